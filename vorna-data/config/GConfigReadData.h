#pragma once

#include <map>
#include <span>

#include "vorna-framework/app/flow/config/ConfigReadData.h"

namespace Vorna {

/// What the reader, the writer and the table builder need to know of one table, whatever its row class.
struct TableInfo {
    using Rows = std::vector<Ref<BaseConfig>>;
    enum class Kind { Record, Array, Map };

    int id;
    /// The row class without "G" and "Config".
    std::string_view name;
    Kind kind;
    Ref<BaseConfig> (*newRow)();
    /// An array table is made `arrayLength` long, or longer where its rows need it; other tables ignore the length.
    void (*install)(const Rows& rows, int arrayLength, bool merge);
    void (*afterReadConfigAll)();
};

/// The game's tables on their way into or out of `config.bin`.
class GConfigReadData final : public ConfigReadData {
public:
    static std::span<const TableInfo> tables();
    /// Null for an id that carries no table.
    static const TableInfo* findTable(int id);

    void setRows(int type, TableInfo::Rows rows);
    /// The whole file: versions and tables, compressed as the loader expects.
    std::vector<uint8_t> toFile() const;

    bool checkConfigVersion(int configVersion) const override;

private:
    void readBytesOne(int type, BytesReadStream& stream) override;
    void setToConfigOne(int type) override;
    void addToConfigOne(int type) override;
    void refreshDataOne(int type) override;
    void afterReadConfigAllOne(int type) override;
    /// 0 for a table that the file did not give a length.
    int arrayLengthOf(int type) const;

    std::map<int, TableInfo::Rows> _rows;
    /// The length of each array table as its file gave it.
    std::map<int, int> _arrayLengths;
};

}  // namespace Vorna
