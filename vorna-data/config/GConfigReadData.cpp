/*
 * Turns table rows into the bytes of config.bin and back. On loading, readBytesOne parses a table
 * into _rows, and setToConfigOne or addToConfigOne then installs those rows. On building, setRows
 * collects tables and toFile writes them in _list order. readBytesOne and writeTable must change
 * together, as one reads what the other lays out.
 */
#include "vorna-data/config/GConfigReadData.h"

#include <fmt/format.h>

#include <algorithm>

#include "vorna-data/config/GConfigType.h"
#include "vorna-framework/app/flow/CommonSetting.h"
#include "vorna-framework/engine/core/BytesReadStream.h"
#include "vorna-framework/engine/core/BytesWriteStream.h"
#include "vorna-framework/engine/core/VornaGlobal.h"

namespace Vorna {
namespace {

/// An array table takes memory for every slot of its length: a file that asks for this many slots or more is taken
/// for damage and refused.
constexpr int longestArray = 1 << 20;

const TableInfo& tableOf(int type) {
    const TableInfo* table = GConfigReadData::findTable(type);
    if (!table) throw std::runtime_error(fmt::format("unknown table id {}", type));
    return *table;
}

// The index is the first described field, so an int listed ahead of id would silently move every
// row to another slot.
int arrayIndexOf(BaseConfig& row) { return *std::get<int*>(row.columns().front().value); }

void writeTable(BytesWriteStream& stream, const TableInfo& table, const TableInfo::Rows& rows, int arrayLength) {
    if (table.kind == TableInfo::Kind::Record) {
        (rows.empty() ? table.newRow() : rows.front())->writeBytesSimple(stream);
        return;
    }
    stream.writeLen(static_cast<int>(rows.size()));
    if (table.kind == TableInfo::Kind::Array) {
        // Grows the length to fit the highest index: ids 1, 2 and 5 with a given length of 0 write
        // 6, while a given length of 10 stays 10.
        for (const auto& row : rows) arrayLength = std::max(arrayLength, arrayIndexOf(*row) + 1);
        stream.writeLen(arrayLength);
    }
    for (const auto& row : rows) row->writeBytesSimple(stream);
}

}  // namespace

const TableInfo* GConfigReadData::findTable(int id) {
    const auto all = tables();
    // The span only views the table list, so the returned pointer outlives this local copy of it.
    const auto found = std::ranges::find(all, id, &TableInfo::id);
    return found == all.end() ? nullptr : &*found;
}

bool GConfigReadData::checkConfigVersion(int configVersion) const {
    return configVersion == GCodeCheckRecord::configVersion;
}

void GConfigReadData::readBytesOne(int type, BytesReadStream& stream) {
    const TableInfo& table = tableOf(type);
    const bool isArray = table.kind == TableInfo::Kind::Array;
    const int count = table.kind == TableInfo::Kind::Record ? 1 : BaseConfig::readCount(stream);
    const int arrayLength = isArray ? stream.readLen() : 0;
    if (arrayLength >= longestArray) {
        throw std::runtime_error(
            fmt::format("{} asks for {} slots, more than an array table may hold", table.name, arrayLength));
    }

    // Rows gather here and replace the stored ones only after all have passed, so a throw keeps
    // the earlier rows.
    TableInfo::Rows rows;
    for (int i = 0; i < count; ++i) {
        BaseConfig& row = *rows.emplace_back(table.newRow());
        row.readBytesSimple(stream);
        // A length of 6 admits indexes 0 to 5.
        if (isArray && (arrayIndexOf(row) < 0 || arrayIndexOf(row) >= arrayLength)) {
            throw std::runtime_error(fmt::format("{} {} lies outside its array", table.name, arrayIndexOf(row)));
        }
    }
    _rows[type] = std::move(rows);
    if (isArray) _arrayLengths[type] = arrayLength;
}

int GConfigReadData::arrayLengthOf(int type) const {
    const auto length = _arrayLengths.find(type);
    return length == _arrayLengths.end() ? 0 : length->second;
}

// Replaces the installed table, where addToConfigOne merges into it. Both throw if no rows are
// stored for the type.
void GConfigReadData::setToConfigOne(int type) { tableOf(type).install(_rows.at(type), arrayLengthOf(type), false); }

void GConfigReadData::addToConfigOne(int type) { tableOf(type).install(_rows.at(type), arrayLengthOf(type), true); }

void GConfigReadData::refreshDataOne(int type) {
    for (const auto& row : _rows.at(type)) row->refresh();
}

void GConfigReadData::afterReadConfigAllOne(int type) { tableOf(type).afterReadConfigAll(); }

void GConfigReadData::setRows(int type, TableInfo::Rows rows) {
    // Must run before the assignment below, which creates the key; a type set twice is thus
    // listed, and written, once.
    if (!_rows.contains(type)) _list.push_back(tableOf(type).id);
    _rows[type] = std::move(rows);
    // The old length belonged to the old rows; without it the length comes from the new ones.
    _arrayLengths.erase(type);
}

std::vector<uint8_t> GConfigReadData::toFile() const {
    BytesWriteStream stream;
    stream.writeVersion(VornaGlobal::configVersion);
    stream.writeInt(GCodeCheckRecord::configVersion);
    stream.writeLen(static_cast<int>(_list.size()));
    for (int type : _list) {
        stream.clearBooleanPos();
        stream.writeShort(type);
        writeTable(stream, tableOf(type), _rows.at(type), arrayLengthOf(type));
    }
    if (CommonSetting::configNeedCompress) stream.compress();
    return stream.getByteArray();
}

}  // namespace Vorna
