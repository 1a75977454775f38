#pragma once

#include "vorna-framework/engine/collections/PoolObject.h"
#include "vorna-framework/engine/core/Prelude.h"

#include <memory>
#include <typeinfo>

namespace VornaEngine {

class BytesReadStream;
class BytesWriteStream;
class DataPool;
class DataWriter;

/// A record that travels in the binary format, known by its data id. Derive from `DataRecord` (DataRecord.h), which
/// writes all the hooks from the record's member list.
///
/// In the full form each class level frames its fields, so older and newer builds read each other's files, and an error
/// inside the record is logged and goes no further. The simple form has no frames, and its errors reach the caller.
class BaseData : public PoolObject, public std::enable_shared_from_this<BaseData> {
public:
    int getDataID() const { return _dataID; }
    bool isSameType(const BaseData& other) const { return _dataID == other._dataID; }
    virtual std::string getDataClassName() const { return {}; }

    void writeBytesFull(BytesWriteStream& stream);
    void writeBytesFullWithoutLen(BytesWriteStream& stream);
    void writeBytesSimple(BytesWriteStream& stream);
    void readBytesFull(BytesReadStream& stream);
    void readBytesFullWithoutLen(BytesReadStream& stream);
    void readBytesSimple(BytesReadStream& stream);

    /// Takes deep copies of the other record's fields.
    void copy(BaseData& other);
    /// Takes the other record's fields, sharing whatever they refer to.
    void shadowCopy(BaseData& other);
    /// A deep copy made through the registry.
    Ref<BaseData> clone();
    bool dataEquals(const Ref<BaseData>& other) const;

    std::string toDataString();
    void writeDataString(DataWriter& writer);

    /// Resets the fields and gives the record, which must live in a `Ref`, to the pool.
    void release(DataPool& pool);

    /// Reports a required field that is empty.
    void nullObjError(std::string_view fieldName) const;

    /// Fills the required references with empty defaults.
    virtual void initDefault() {}
    virtual void initListData() {}
    /// Runs before any write or copy from this record.
    virtual void beforeWrite() {}
    /// Runs after any read or copy into this record.
    virtual void afterRead() {}

    /// The name of a class without its namespace.
    static std::string className(const std::type_info& type);

protected:
    virtual void toReadBytesFull(BytesReadStream& /*stream*/) {}
    virtual void toWriteBytesFull(BytesWriteStream& /*stream*/) {}
    virtual void toReadBytesSimple(BytesReadStream& /*stream*/) {}
    virtual void toWriteBytesSimple(BytesWriteStream& /*stream*/) {}
    virtual void toCopy(const BaseData& /*other*/) {}
    virtual void toShadowCopy(const BaseData& /*other*/) {}
    virtual bool toDataEquals(const BaseData& /*other*/) const { return true; }
    virtual void toWriteDataString(DataWriter& /*writer*/) {}
    virtual void toRelease(DataPool& /*pool*/) {}

    int _dataID = -1;

private:
    void readBody(BytesReadStream& stream, void (BaseData::*body)(BytesReadStream&));
    void readFullBody(BytesReadStream& stream);
    void writeFullBody(BytesWriteStream& stream);
};

/// Builds the readable dump of a record.
class DataWriter {
public:
    static constexpr std::string_view Enter = "\r\n";
    static constexpr std::string_view Tab = "\t";

    void writeEnter();
    void writeSomeTab(int num);
    void writeTabs() { writeSomeTab(_off); }
    void writeLeftBrace();
    void writeRightBrace();
    void writeEmptyLine() { writeCustom(""); }
    /// One indented line.
    void writeCustom(std::string_view text);

    /// Hands the text over and leaves the writer empty.
    std::string releaseStr() { return std::exchange(sb, {}); }

    std::string sb;

private:
    int _off = 0;
};

}  // namespace VornaEngine
