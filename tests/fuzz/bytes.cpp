// The byte reader: records in both forms and both boolean modes, bare values, and compressed data.

#include "tests/engine/formats/SampleRecords.h"
#include "tests/fuzz/Fuzzer.h"

using namespace samples;

namespace {

enum Mode { Full, Simple, Values, Compressed, ModeCount };

// The first byte of an input chooses the mode and these switches.
constexpr int bitBooleans = 0x10;
// Both switches are multiples of four, so taking the first byte modulo ModeCount still yields the
// mode: 0x21 is Simple with this switch on.
constexpr int goOnAfterErrors = 0x20;

void readValues(BytesReadStream& stream) {
    // The step limit is needed because setPosition can send the reader back over bytes it has
    // already read, which could go on for ever.
    for (int step = 0; step < 1000 && !(stream.isEmpty() && stream.openObjects() == 0); ++step) {
        switch (stream.readByte() % 12) {
            case 0: stream.endReadObj(); break;
            case 1: stream.startReadObj(); break;
            case 2: stream.readShort(); break;
            case 3: stream.readUnsignedShort(); break;
            case 4: stream.readInt(); break;
            case 5: stream.readLong(); break;
            case 6: stream.readUTF(); break;
            case 7: stream.readBoolean(); break;
            case 8: stream.readDouble(); break;
            case 9: stream.readByteArr(stream.readInt()); break;
            case 10: stream.setPosition(stream.readInt()); break;
            default: stream.checkVersion(stream.readCount());
        }
        // The length stays strictly below the buffer's size, as the mode byte at the front is not
        // part of the stream.
        fuzzing::require(stream.bytesAvailable() >= 0 && stream.length() < std::ssize(stream.getBuf()),
                         "the reader left its buffer");
    }
}

void feed(const Bytes& input) {
    // An empty input counts as 0, a Full record with no switches. needError is shared by all
    // inputs, so it is set afresh each time.
    const int switches = input.empty() ? 0 : input.front();
    VornaSetting::needError = (switches & goOnAfterErrors) == 0;
    BytesReadStream stream(input, 1, static_cast<int>(input.size()));
    stream.setUseBitBoolean((switches & bitBooleans) != 0);
    switch (switches % ModeCount) {
        case Values: return readValues(stream);
        case Simple: stream.readDataSimple(); break;
        // Inflates first, then reads a full record as the default mode does.
        case Compressed: stream.unCompress(); [[fallthrough]];
        default: stream.readDataFull();
    }
    fuzzing::require(stream.openObjects() == 0, "a frame was left open");
}

Bytes seed(Mode mode, int switches) {
    BytesWriteStream stream;
    stream.setUseBitBoolean((switches & bitBooleans) != 0);
    if (mode == Values) {
        stream.writeByte(1);
        stream.startWriteObj();
        stream.writeByte(5);
        stream.writeLong(int64_t{1} << 40);
        stream.writeByte(6);
        stream.writeUTF("text");
        stream.endWriteObj();
    } else {
        mode == Simple ? stream.writeDataSimple(richData(2)) : stream.writeDataFull(richData(2));
    }
    if (mode == Compressed) stream.compress();
    Bytes bytes = stream.getByteArray();
    // Goes in last, after any compression, because feed() reads this byte before it inflates the
    // rest.
    bytes.insert(bytes.begin(), mode | switches);
    return bytes;
}

}  // namespace

int main(int argc, char** argv) {
    registerRecords();
    std::vector<Bytes> seeds;
    for (const Mode mode : {Full, Simple, Values, Compressed}) {
        // Twelve seeds, four modes by three switches. Fuzzer::run() feeds each one undamaged first
        // and fails the run if one is refused.
        for (const int switches : {0, bitBooleans, goOnAfterErrors}) seeds.push_back(seed(mode, switches));
    }
    return fuzzing::Fuzzer(seeds, feed, {"\x10\x7f\xff\xff\xff", "\x10\xff\xff\xff\xff", "\x01\x22\x58\x41"})
        .run(argc, argv);
}
