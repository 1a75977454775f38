#pragma once

#include <boost/describe/class.hpp>
#include <boost/describe/members.hpp>

#include "vorna-framework/app/flow/config/BaseConfig.h"

namespace Vorna {

/// A row whose columns are the members named by its BOOST_DESCRIBE_CLASS.
template <class Row>
struct DescribedConfig : BaseConfig {
    std::vector<ConfigColumn> columns() override {
        return columnsOf(boost::describe::describe_members<Row, boost::describe::mod_public>());
    }

    /// Runs once the tables of a load are installed. A table that has work to do then hides it with its own.
    static void afterReadConfigAll() {}

private:
    template <template <class...> class List, class... Members>
    std::vector<ConfigColumn> columnsOf(List<Members...>) {
        return {ConfigColumn{Members::name, &(static_cast<Row*>(this)->*Members::pointer)}...};
    }
};

/// Gives a row class its table, keyed by its first column. The table is empty until a load installs it.
template <class Row, class Key = int, class Map = IntObjectMap<Ref<const Row>>>
struct ConfigTable : DescribedConfig<Row> {
    using Dic = Map;

    /// The row with this key. Empty when there is none: test it, or use it and let that throw.
    static Ref<const Row> getG(const Key& key) { return _dic().get(key); }
    static const Dic& getGDic() { return _dic(); }

    static void setGDic(Dic dic) { _dic() = std::move(dic); }
    /// Merges rows in; one with a known key replaces the old row.
    static void addGDic(const Dic& dic) { _dic().putAll(dic); }

private:
    static Dic& _dic() {
        static Dic dic;
        return dic;
    }
};

/// A table whose first column is a text.
template <class Row>
using TextConfigTable = ConfigTable<Row, std::string, SMap<std::string, Ref<const Row>>>;

/// A table held as an array indexed by `id`, with empty slots for the ids that no row has.
template <class Row>
struct ArrayConfigTable : DescribedConfig<Row> {
    using Dic = std::vector<Ref<const Row>>;

    static Ref<const Row> getG(int id) { return id >= 0 && id < std::ssize(_dic()) ? _dic().at(id) : nullptr; }
    static const Dic& getGDic() { return _dic(); }

    static void setGDic(Dic dic) { _dic() = std::move(dic); }
    static void addGDic(const Dic& dic) {
        if (_dic().size() < dic.size()) _dic().resize(dic.size());
        for (size_t id = 0; id < dic.size(); ++id) {
            if (dic.at(id)) _dic().at(id) = dic.at(id);
        }
    }

private:
    static Dic& _dic() {
        static Dic dic;
        return dic;
    }
};

}  // namespace Vorna
