#pragma once

#include "vorna-framework/engine/core/DataField.h"
#include "vorna-framework/engine/core/VornaDataType.h"

#include <boost/describe/class.hpp>
#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>

#include <tuple>

namespace VornaEngine {

/// Gives a record both binary forms, copies, comparison and its dump, all from its list of public members. The order of
/// that list is the order on the wire, so a new field goes last. DataField.h names the kinds of field.
///
///     struct PointData : DataRecord<PointData> {
///         static constexpr int dataID = 500;
///         int x = 0;
///         BOOST_DESCRIBE_CLASS(PointData, (), (x), (), ())
///     };
///
/// A deep copy gives the copy collections and nested records of its own; a shallow copy shares them. So a record holds
/// its collections through a `Ref` (`Ref<IntList>`, `NullableRef<SList<...>>`): one held by value cannot be shared.
///
/// A record whose fields travel in another order than it lists them names every field once in that order:
///
///     static constexpr auto wireOrder() { return std::tuple(&PointData::y, &PointData::x); }
template <class Self, class Base = BaseData>
class DataRecord : public Base {
public:
    using BaseRecord = Base;

    DataRecord() { this->_dataID = Self::dataID; }

    std::string getDataClassName() const override { return BaseData::className(typeid(Self)); }

    void initDefault() override {
        Base::initDefault();
        forEachField([&](auto field) { DataField::fillDefault(self().*field.pointer); });
    }

protected:
    void toWriteBytesFull(BytesWriteStream& stream) override {
        Base::toWriteBytesFull(stream);
        stream.startWriteObj();
        writeFields({stream, DataField::Form::Full});
        stream.endWriteObj();
    }

    void toReadBytesFull(BytesReadStream& stream) override {
        Base::toReadBytesFull(stream);
        stream.startReadObj();
        readFields({stream, DataField::Form::Full});
        stream.endReadObj();
    }

    void toWriteBytesSimple(BytesWriteStream& stream) override {
        Base::toWriteBytesSimple(stream);
        writeFields({stream, DataField::Form::Simple});
    }

    void toReadBytesSimple(BytesReadStream& stream) override {
        Base::toReadBytesSimple(stream);
        readFields({stream, DataField::Form::Simple});
    }

    void toCopy(const BaseData& other) override {
        Base::toCopy(other);
        if (const auto* source = dynamic_cast<const Self*>(&other)) {
            forEachField([&](auto field) {
                self().*field.pointer = source->*field.pointer;
                DataField::unshare(self().*field.pointer, {*this, field.name, false, "U"});
            });
        }
    }

    void toShadowCopy(const BaseData& other) override {
        Base::toShadowCopy(other);
        if (const auto* source = dynamic_cast<const Self*>(&other)) {
            forEachField([&](auto field) { self().*field.pointer = source->*field.pointer; });
        }
    }

    bool toDataEquals(const BaseData& other) const override {
        const auto* theirs = dynamic_cast<const Self*>(&other);
        bool same = theirs && Base::toDataEquals(other);
        forEachField(
            [&](auto field) { same = same && DataField::equal(self().*field.pointer, theirs->*field.pointer); });
        return same;
    }

    void toWriteDataString(DataWriter& writer) override {
        Base::toWriteDataString(writer);
        forEachField([&](auto field) { DataField::dumpLine(writer, field.name, self().*field.pointer); });
    }

    void toRelease(DataPool& pool) override {
        Base::toRelease(pool);
        forEachField([&](auto field) {
            auto& value = self().*field.pointer;
            value = std::remove_reference_t<decltype(value)>();
        });
    }

private:
    Self& self() { return static_cast<Self&>(*this); }
    const Self& self() const { return static_cast<const Self&>(*this); }

    template <class F>
    static void forEachField(F&& visit) {
        boost::mp11::mp_for_each<boost::describe::describe_members<Self, boost::describe::mod_public>>(visit);
    }

    /// The fields in the order of the binary forms.
    template <class F>
    static void forEachWireField(F&& visit) {
        if constexpr (requires { Self::wireOrder(); }) {
            using Fields = boost::describe::describe_members<Self, boost::describe::mod_public>;
            static_assert(std::tuple_size_v<decltype(Self::wireOrder())> == boost::mp11::mp_size<Fields>::value,
                          "the wire order names every field");
            std::apply([&](auto... pointers) { (visitField(pointers, visit), ...); }, Self::wireOrder());
        } else {
            forEachField(visit);
        }
    }

    template <class Pointer, class F>
    static void visitField(Pointer pointer, F& visit) {
        forEachField([&](auto field) {
            if constexpr (std::is_same_v<std::remove_cv_t<decltype(field.pointer)>, Pointer>) {
                if (field.pointer == pointer) visit(field);
            }
        });
    }

    void writeFields(DataField::Writer writer) {
        forEachWireField([&](auto field) { writer.write(self().*field.pointer, {*this, field.name}); });
    }

    void readFields(DataField::Reader reader) {
        forEachWireField([&](auto field) { reader.read(self().*field.pointer); });
    }
};

}  // namespace VornaEngine
