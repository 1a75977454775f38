/*
 * Runs the steps around a record's own hooks for writing, reading, copying, comparing, printing
 * and release. In the full forms an exception from a hook is logged and the work goes on, so one
 * bad record does not stop the records around it; the simple forms let it reach the caller.
 * `beforeWrite` comes ahead of any output or copying, and `afterRead` follows once the fields are
 * filled.
 */
#include "vorna-framework/engine/core/BaseData.h"

#include "vorna-framework/engine/core/BytesControl.h"
#include "vorna-framework/engine/core/BytesReadStream.h"
#include "vorna-framework/engine/core/BytesWriteStream.h"
#include "vorna-framework/engine/core/Ctrl.h"

#include <fmt/format.h>

namespace VornaEngine {

namespace {

/// Records may hold records of any class, so damaged input could otherwise nest until the stack overflows.
constexpr int maxRecordDepth = 200;

// Catches only `std::exception`; anything else passes through. What the step did before failing
// stays done.
template <class Step>
void logged(Step&& step) {
    try {
        step();
    } catch (const std::exception& e) {
        Ctrl::errorLog(e);
    }
}

}  // namespace

void BaseData::writeBytesFull(BytesWriteStream& stream) {
    logged([&] { beforeWrite(); });
    stream.startWriteObj();
    writeFullBody(stream);
    stream.endWriteObj();
}

void BaseData::writeBytesFullWithoutLen(BytesWriteStream& stream) {
    logged([&] { beforeWrite(); });
    writeFullBody(stream);
}

void BaseData::writeFullBody(BytesWriteStream& stream) {
    // Taken after the record's own frame was opened, so the loop closes only those above it. If
    // the depth is 1 and the body fails with 3 open, two are closed here and `writeBytesFull`
    // closes the last.
    const int depth = stream.openObjects();
    logged([&] { toWriteBytesFull(stream); });
    while (stream.openObjects() > depth) {  // A body that failed has left its frames open.
        stream.endWriteObj();
    }
}

void BaseData::writeBytesSimple(BytesWriteStream& stream) {
    beforeWrite();
    toWriteBytesSimple(stream);
}

void BaseData::readBytesFull(BytesReadStream& stream) {
    stream.startReadObj();
    readFullBody(stream);
    stream.endReadObj();
    // Runs even when the body failed, so `afterRead` must cope with fields that were only partly
    // read.
    logged([&] { afterRead(); });
}

void BaseData::readBytesFullWithoutLen(BytesReadStream& stream) {
    readFullBody(stream);
    logged([&] { afterRead(); });
}

void BaseData::readFullBody(BytesReadStream& stream) {
    const int depth = stream.openObjects();
    logged([&] { readBody(stream, &BaseData::toReadBytesFull); });
    while (stream.openObjects() > depth) {  // A body that failed has left its frames open.
        stream.endReadObj();
    }
}

void BaseData::readBytesSimple(BytesReadStream& stream) {
    readBody(stream, &BaseData::toReadBytesSimple);
    afterRead();
}

void BaseData::readBody(BytesReadStream& stream, void (BaseData::*body)(BytesReadStream&)) {
    // The count belongs to the stream and so spans records of all classes: 200 nested records are
    // read and the next one inside them is refused.
    if (stream._recordDepth >= maxRecordDepth) {
        Ctrl::throwError(fmt::format("records are nested more than {} deep", maxRecordDepth));
        return;
    }
    // The destructor lowers the count even when the body throws; otherwise each failure would use
    // up part of the limit for later records.
    struct Level {
        int& depth;
        ~Level() { --depth; }
    } const level{++stream._recordDepth};
    (this->*body)(stream);
}

void BaseData::copy(BaseData& other) {
    // The source gets the hook, and may change in it, which is why `other` is not const.
    logged([&] { other.beforeWrite(); });
    logged([&] { toCopy(other); });
    logged([&] { afterRead(); });
}

void BaseData::shadowCopy(BaseData& other) {
    logged([&] { other.beforeWrite(); });
    logged([&] { toShadowCopy(other); });
    logged([&] { afterRead(); });
}

Ref<BaseData> BaseData::clone() {
    // An empty result is passed on to the caller. Errors while copying are only logged, so a clone
    // may be incomplete.
    Ref<BaseData> result = BytesControl::getDataByID(_dataID);
    if (result) {
        result->copy(*this);
    }
    return result;
}

bool BaseData::dataEquals(const Ref<BaseData>& other) const {
    // Stays false when the comparison throws. The type is checked first, so `toDataEquals`
    // receives only an object of the same type.
    bool equal = false;
    logged([&] { equal = other && isSameType(*other) && toDataEquals(*other); });
    return equal;
}

std::string BaseData::toDataString() {
    DataWriter writer;
    writeDataString(writer);
    return writer.releaseStr();
}

void BaseData::writeDataString(DataWriter& writer) {
    writer.sb += getDataClassName();
    writer.writeEnter();
    writer.writeLeftBrace();
    logged([&] { beforeWrite(); });
    logged([&] { toWriteDataString(writer); });
    writer.writeRightBrace();
}

void BaseData::release(DataPool& pool) {
    toRelease(pool);
    // `shared_from_this` needs a record that is already held by a shared pointer. The hook runs
    // first, while the record is not yet in the pool.
    pool.releaseData(Ref<BaseData>(shared_from_this()));
}

void BaseData::nullObjError(std::string_view fieldName) const {
    Ctrl::throwError(fmt::format("数据写入时为空,dataName:{}fieldName:{}", getDataClassName(), fieldName));
}

std::string BaseData::className(const std::type_info& type) {
    const std::string name = ValueText::typeName(type);
    // Looks for the last colon before any template arguments: "A::Box<B::C>" gives "Box<B::C>".
    // With no colon, `npos + 1` wraps to 0 and the whole name remains.
    return name.substr(name.rfind(':', name.find('<')) + 1);
}

void DataWriter::writeEnter() { sb += VornaSetting::needDataStringOneLine ? " " : Enter; }

void DataWriter::writeSomeTab(int num) {
    for (int i = 0; i < num && !VornaSetting::needDataStringOneLine; ++i) {
        sb += Tab;
    }
}

void DataWriter::writeLeftBrace() {
    writeCustom("{");
    ++_off;
}

void DataWriter::writeRightBrace() {
    // Lowered before the tabs are written, so the brace lines up with its opening one. No line end
    // follows; the caller adds it.
    --_off;
    writeTabs();
    sb += '}';
}

void DataWriter::writeCustom(std::string_view text) {
    writeTabs();
    sb += text;
    writeEnter();
}

}  // namespace VornaEngine
