/*
 * Pins down the field order of the version record in its two byte forms and in its text dump. The
 * least and current versions get different numbers, so swapped fields show up.
 */
#include <gtest/gtest.h>

#include "vorna-framework/app/flow/ClientVersionData.h"
#include "vorna-framework/engine/core/BytesReadStream.h"
#include "vorna-framework/engine/core/BytesWriteStream.h"

namespace Vorna {

namespace {

// The version file gives the oldest app version first, while the record lists the newest first, as its dump shows.
TEST(VersionRecord, TravelsOldestAppFirstAndDumpsNewestFirst) {
    ClientVersionData record;
    record.type = 9;
    record.currentAppVersion = 5;
    record.leastAppVersion = 3;
    record.leastResourceVersion = 6;
    record.currentResourceVersion = 7;
    record.version = "1.2";

    BytesWriteStream out;
    record.writeBytesSimple(out);
    BytesReadStream in(out.getByteArray());
    // A braced list evaluates its items from left to right, so the five reads happen in stream
    // order.
    EXPECT_EQ(std::vector<int>({in.readInt(), in.readInt(), in.readInt(), in.readInt(), in.readInt()}),
              std::vector<int>({9, 3, 5, 6, 7}));
    EXPECT_EQ(in.readUTF(), "1.2");
    // Nothing may follow the version string.
    EXPECT_TRUE(in.isEmpty());

    BytesWriteStream full;
    record.writeBytesFull(full);
    BytesReadStream fullIn(full.getByteArray());
    ClientVersionData read;
    read.readBytesFull(fullIn);
    // This shows that the full writer and reader agree with each other; the order itself is
    // checked on the simple form above.
    EXPECT_EQ(std::tuple(read.leastAppVersion, read.currentAppVersion, read.version), std::tuple(3, 5, "1.2"));

    EXPECT_EQ(record.toDataString(),
              "ClientVersionData\r\n{\r\n\ttype:9\r\n\tcurrentAppVersion:5\r\n\tleastAppVersion:3\r\n"
              "\tleastResourceVersion:6\r\n\tcurrentResourceVersion:7\r\n\tversion:1.2\r\n}");
}

}  // namespace

}  // namespace Vorna
