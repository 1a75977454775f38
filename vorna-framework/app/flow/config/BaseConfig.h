#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "vorna-framework/engine/collections/SMap.h"
#include "vorna-framework/engine/core/BaseData.h"
#include "vorna-framework/engine/core/Prelude.h"

namespace Vorna {

/// One member of a row, as any of the types that a table can hold.
struct ConfigColumn {
    std::string_view name;
    std::variant<int*, float*, bool*, std::string*, std::vector<int>*, std::vector<float>*, std::vector<std::string>*,
                 std::vector<std::vector<int>>*>
        value;
};

/// Base of every configuration row. In the file a row is its columns back to back.
class BaseConfig : public BaseData {
public:
    /// Rows of a table that is stored one row to a file, by id.
    using SplitRows = IntObjectMap<Ref<BaseConfig>>;

    /// The members in file order. The reader, the writer and the table builder all work from this list.
    virtual std::vector<ConfigColumn> columns() = 0;

    /// Recomputes what the row derives from the current language.
    void refresh() { generateRefresh(); }

    /// The row from `dic`, or else from its split file if that is loaded. Remembers the answer in `dic`.
    static Ref<BaseConfig> toGetSync(int type, const std::string& configName, int id, SplitRows& dic);
    /// Hands `func` the row from `dic`, loading its split file first if need be. `dic` must outlive the load.
    static void toLoadSplit(int type, const std::string& configName, int id, SplitRows& dic,
                            Callback<void(Ref<BaseConfig>)> func);
    static void toUnloadSplit(int type, const std::string& configName, int id);

    /// A count of things that take a byte each at the least. Throws when it is cut short or the stream cannot hold
    /// them.
    static int readCount(BytesReadStream& stream);

protected:
    void toReadBytesSimple(BytesReadStream& stream) override;
    void toWriteBytesSimple(BytesWriteStream& stream) override;
    void afterRead() override { afterReadConfig(); }

    virtual void afterReadConfig() {}
    virtual void generateRefresh() {}
};

/// Work to do once every table of a full load is installed, such as building an index.
struct IConfigEx {
    virtual ~IConfigEx() = default;
    virtual void onInit() = 0;
};

/// Runs every hook of the data module.
void initConfigEx();

}  // namespace Vorna
