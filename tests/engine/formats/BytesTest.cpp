/*
 * Fixes the byte format of the streams and records by comparing it with hexadecimal text, and
 * checks how reading copes with damaged, shorter or longer input. Values go into a
 * BytesWriteStream, and its bytes then feed a BytesReadStream. Records add length frames on top,
 * which let a reader skip what it does not know. Expected bytes are part of the format, so
 * changing one means that data written before would be read differently.
 */
#include <gmock/gmock.h>

#include "tests/engine/formats/SampleRecords.h"
#include "vorna-framework/engine/core/Ctrl.h"

namespace {

using namespace samples;
using namespace testing;
using platform::toBytes;
using VornaEngine::Ref;

auto Reports(const char* text) { return ThrowsMessage<VornaException>(HasSubstr(text)); }

// Takes two hexadecimal digits per byte, so the text needs an even length.
BytesReadStream readerOf(std::string_view hex) {
    Bytes bytes;
    for (size_t i = 0; i < hex.size(); i += 2) bytes.push_back(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16));
    return BytesReadStream(bytes);
}

template <class Value>
void expectForms(void (BytesWriteStream::*write)(Value), Value (BytesReadStream::*read)(),
                 std::vector<std::pair<Value, std::string>> cases) {
    // Checks both directions against the fixed text, not against each other, so an error made
    // alike in writing and reading still shows. The final check makes sure that the read consumed
    // the whole form.
    for (const auto& [value, hex] : cases) {
        BytesWriteStream out;
        (out.*write)(value);
        EXPECT_EQ(out.ToString(), hex) << value;
        BytesReadStream in = readerOf(hex);
        EXPECT_EQ((in.*read)(), value);
        EXPECT_TRUE(in.isEmpty()) << value;
    }
}

TEST(Bytes, EveryValueHasItsExactForm) {
    using W = BytesWriteStream;
    using R = BytesReadStream;
    // The highest set bit below the sign gives the size: 0x40 leaves six bits for the value,
    // 0x2000 thirteen and 0x10000000 twenty-eight, while a leading 08 is followed by four full
    // bytes. So 64 becomes 0x2000 + 0x40, or 2040. A negative number stores its magnitude with
    // 0x80 added to the first byte, turning 1, 41, into c1 for -1.
    expectForms(&W::writeInt, &R::readInt,
                {{0, "40"},
                 {63, "7f"},
                 {64, "2040"},
                 {-1, "c1"},
                 {-64, "a040"},
                 {8191, "3fff"},
                 {-8192, "90002000"},
                 {268435455, "1fffffff"},
                 {268435456, "0810000000"},
                 {INT_MAX, "087fffffff"},
                 {INT_MIN, "8880000000"}});
    // INT_MAX itself already takes the eight-byte form, one step earlier than its size requires.
    expectForms(&W::writeLong, &R::readLong,
                {{2147483646, "087ffffffe"},
                 {2147483647, "04000000007fffffff"},
                 {-1099511627776, "840000010000000000"},
                 {INT64_MIN, "848000000000000000"}});
    expectForms(&W::writeShort, &R::readShort,
                {{-6, "c6"}, {300, "212c"}, {8192, "102000"}, {-32767, "907fff"}, {-32768, "908000"}});
    // Values without a sign can use the top bit as the shortest marker: 0x80 + 127 gives ff, and
    // 128 moves to 0x4000 + 0x80. Lengths begin the same way.
    expectForms(&W::writeUnsignedShort, &R::readUnsignedShort, {{127, "ff"}, {128, "4080"}, {65535, "20ffff"}});
    expectForms(&W::writeLen, &R::readLen,
                {{0, "80"}, {128, "4080"}, {16383, "7fff"}, {16384, "20004000"}, {536870912, "1020000000"}});
    expectForms(&W::writeRawShort, &R::readRawShort, {{-2, "fffe"}});
    expectForms(&W::writeFloat, &R::readFloat, {{1.5f, "3fc00000"}});
    expectForms(&W::writeDouble, &R::readDouble, {{-2.0, "c000000000000000"}});
    // A text is its length in bytes, here 3, followed by its UTF-8 bytes.
    EXPECT_EQ(readerOf("83e4b8ad").readUTF(), "中");
}

TEST(Bytes, DamageIsReportedAtTheTopLevel) {
    EXPECT_THAT([] { readerOf("").readInt(); }, Reports("遇到文件尾,pos:0 length:0"));
    EXPECT_THAT([] { readerOf("04000000007fffffff").readInt(); }, Reports("readShort,invalid number:4"));
    EXPECT_THAT([] { readerOf("00").readLen(); }, Reports("readLen,invalid number:0"));
    EXPECT_THAT([] { readerOf("10ffffffff").readLen(); }, Reports("遇到文件尾"));
    // The object claims five bytes but only one follows.
    EXPECT_THAT([] { readerOf("8541").startReadObj(); }, Reports("遇到文件尾"));
    // The count decodes to 536870911 with no bytes left, so it is refused before anything of that
    // size is made.
    EXPECT_THAT([] { readerOf("3fffffff").readCount(); }, Reports("cannot fit"));
    EXPECT_THAT([] { readerOf("").endReadObj(); }, Reports("不该出现的"));
    EXPECT_EQ(readerOf("40").readLen(), 0);
    EXPECT_FALSE(readerOf("000001").checkVersion(1));

    std::array<uint8_t, 2> room{};
    // Four bytes do not fit into a room of two, and the unchanged array shows that the check comes
    // before the first byte is written.
    EXPECT_THAT([&] { BytesWriteStream(room).writeRawInt(-1); }, Reports("遇到文件尾,pos:0 length:2"));
    EXPECT_THAT(room, Each(0));
}

TEST(Bytes, ObjectsMayBeReadShortOrLong) {
    BytesWriteStream out;
    for (const int size : {200, 0}) {
        out.startWriteObj();
        out.writeInt(1);
        // The bytes go in without a length of their own: 1 for the int plus 200 makes 201, written
        // as 40c9 in front of the object.
        out.writeByteArr(Bytes(size));
        out.endWriteObj();
    }
    out.writeInt(9);
    EXPECT_THAT(out.ToString(), AllOf(StartsWith("40c941"), EndsWith("814149")));

    BytesReadStream in(out.getByteArray());
    in.startReadObj();
    // Ending an object skips whatever was not read of it. Inside the second object, reads past its
    // end give 0 and an empty text instead of a report, and the 9 behind it is still found.
    in.endReadObj();
    in.startReadObj();
    EXPECT_THAT((std::array{in.readInt(), in.readInt()}), ElementsAre(1, 0));
    EXPECT_EQ(in.readUTF(), "");
    in.endReadObj();
    EXPECT_EQ(in.readInt(), 9);
}

TEST(Bytes, PackedBooleansKeepTheirByteAcrossValuesAndObjects) {
    BytesWriteStream out;
    out.setUseBitBoolean(true);
    out.writeBoolean(true);
    out.writeInt(5);
    out.startWriteObj();
    out.writeBoolean(true);
    out.endWriteObj();
    // The first boolean opened a byte that stays open across the int and the object, which has its
    // own. Seven of these eight fill it up: bits 0, 2, 4 and 6 make 0x55. The eighth, true, opens
    // the last byte, 01.
    for (int i = 0; i < 8; ++i) out.writeBoolean(i % 2 == 1);
    EXPECT_EQ(out.ToString(), "5545810101");

    BytesReadStream in(out.getByteArray());
    in.setUseBitBoolean(true);
    EXPECT_TRUE(in.readBoolean() && in.readInt() == 5);
    in.startReadObj();
    EXPECT_TRUE(in.readBoolean());
    in.endReadObj();
    for (int i = 0; i < 8; ++i) EXPECT_EQ(in.readBoolean(), i % 2 == 1);
}

TEST(Bytes, ChecksumCompressionAndScrambling) {
    EXPECT_EQ(BytesUtils::getHashCheck(toBytes("abc")), 55042);
    EXPECT_EQ(BytesUtils::getHashCheck(Bytes{0x80, 0x01}), 3614);

    const Bytes plain(100'000, 'x');
    Bytes packed = BytesUtils::compressByteArr(plain);
    EXPECT_EQ(BytesUtils::uncompressByteArr(packed), plain);
    // Losing a single byte at the end must be reported and not yield shorter data.
    packed.pop_back();
    EXPECT_THROW(BytesUtils::uncompressByteArr(packed), std::runtime_error);
    EXPECT_THROW(BytesUtils::uncompressByteArr({}), std::runtime_error);

    Bytes data{0, 0, 1};
    // The key is repeated along the data and combined by exclusive or: the third byte is 1 ^ 5 =
    // 4. The failed call with an empty key leaves the data as it was.
    Encrypt::signData(data, Bytes{5, 6});
    EXPECT_THROW(Encrypt::signData(data, {}), VornaException);
    EXPECT_THAT(data, ElementsAre(5, 6, 4));
}

class Records : public Test {
protected:
    // The constructor runs before each test, so registering the records has to tolerate
    // repetition.
    Records() { registerRecords(); }

    BytesReadStream written() { return BytesReadStream(out.getByteArray()); }

    BytesWriteStream out;
};

TEST_F(Records, ExactFormsAndDump) {
    const auto pair = DIntData::create(1, 2);
    pair->writeBytesFull(out);
    out.writeDataFull(pair);
    out.writeDataSimple(pair);
    out.writeDataFull(nullptr);
    out.writeDataFullNotNull(make<BaseData>());
    // The first form frames the body twice, with lengths 3 and 2. The second puts 01 for presence
    // and the type number 41 in front, the third drops the lengths, and null is a single 00. The
    // last form has no presence byte, just length 1 and the number -1.
    EXPECT_EQ(out.ToString(),
              "83824142"
              "018441824142"
              "01414142"
              "00"
              "81c1");
    EXPECT_EQ(pair->toDataString(), "DIntData\r\n{\r\n\tkey:1\r\n\tvalue:2\r\n}");
    EXPECT_EQ(richData()->number->toDataString(),
              "BigNumberData\r\n{\r\n\tvalues:List<int>(2)\r\n\t{\r\n\t\t0:1\r\n\t\t1:70000\r\n\t}\r\n}");
    EXPECT_THAT([] { BytesControl::getDataByID(99); }, Reports("找不到Data类型99"));
}

TEST_F(Records, EveryKindOfFieldSurvivesBothFormsAndCopying) {
    const auto data = richData();
    out.writeDataFull(data);
    out.writeDataSimple(data);
    BytesReadStream in = written();
    EXPECT_TRUE(data->dataEquals(in.readDataFull()));
    EXPECT_TRUE(data->dataEquals(in.readDataSimple()));

    const auto deep = data->clone();
    const auto shallow = make<RichData>();
    shallow->shadowCopy(*data);
    EXPECT_TRUE(data->dataEquals(deep));
    // The change is made in a nested record. The shallow copy shares that record and stays equal,
    // while the clone has its own and now differs.
    data->next.as<RichData>()->number->values->add(3);
    EXPECT_FALSE(data->dataEquals(deep));
    EXPECT_TRUE(data->dataEquals(shallow));
}

TEST_F(Records, OlderAndNewerVersionsReadEachOther) {
    richData()->writeBytesFull(out);
    NodeData older;
    older.id = 4;
    older.writeBytesFull(out);

    BytesReadStream in = written();
    older.readBytesFull(in);
    EXPECT_EQ(older.id, -70000);
    // Reading the older form into a full record takes over the id, and a field that form lacks
    // comes out empty. Both frames must have been consumed exactly.
    const auto newer = richData();
    newer->readBytesFull(in);
    EXPECT_TRUE(newer->id == 4 && newer->name.empty() && in.isEmpty());
}

TEST_F(Records, AFailingBodyLeavesTheFramesInStep) {
    BigNumberData withoutList;
    withoutList.writeBytesFull(out);
    out.writeInt(9);
    // The missing list leaves an empty inner frame, 80, inside a valid outer one, so the 9 follows
    // in its place. The simple form has no frame to fall back on and reports the class and field.
    EXPECT_EQ(out.ToString(), "818049");
    EXPECT_THAT([&] { withoutList.writeBytesSimple(out); }, Reports("dataName:BigNumberDatafieldName:values"));

    // The body's 01 begins none of the int forms, so reading the record fails inside its frame of
    // three bytes, and the stream still goes on at 49.
    BytesReadStream in = readerOf("8382010149");
    DIntData().readBytesFull(in);
    EXPECT_EQ(in.readInt(), 9);
}

TEST_F(Records, AVaryingFieldTakesABaseClassButNoStranger) {
    const auto base = make<NodeData>();
    base->id = 8;
    // A record of the base class is turned into the wanted class with its id kept, whereas an
    // unrelated class is refused by name.
    EXPECT_EQ(DataField::Reader::narrow<RichData>(base)->id, 8);
    EXPECT_THAT([] { DataField::Reader::narrow<RichData>(make<DIntData>()); },
                Reports("读取时，类型升级失败RichData DIntData"));
}

TEST_F(Records, EndlessNestingIsRefused) {
    // Each group says present, type number 600 and id 1, and the next group then starts the nested
    // record. The depth has to be limited by a check, since 100,000 recursive reads could exhaust
    // the stack.
    for (int i = 0; i < 100'000; ++i) out.writeByteArr(Bytes{0x01, 0x22, 0x58, 0x41});
    EXPECT_THAT([&] { written().readDataSimple(); }, Reports("nested"));
}

TEST_F(Records, PoolsResetRecordsAndKeepALimitedNumber) {
    DataPool pool;
    for (int i = 0; i < 130; ++i) DIntData::create(1, 2)->release(pool);
    // A record from the pool comes back with key 0 instead of 1, while a newly made one has
    // another key and ends the loop. Of the 130 released records, 128 were kept.
    int reused = 0;
    while (pool.createData(DIntData::dataID).as<DIntData>()->key == 0) ++reused;
    EXPECT_EQ(reused, 128);
}

}  // namespace
