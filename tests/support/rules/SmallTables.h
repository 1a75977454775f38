#pragma once

#include "vorna-data/config/Tables.h"

namespace Vorna {

/// Installs a whole game in a few rows, with round numbers and no chance in its fights. A new player has 1000 hit
/// points, 100 attack and 20 defence, 100 gold and 50 diamonds.
void installSmallTables();

/// Sets columns from a text such as "id=3 name=sword pack=[[1,2,3]]".
void setColumns(BaseConfig& row, std::string_view columns);

/// Adds a row, or changes the columns named of the row with that key.
template <class Config>
void setRow(const typename Config::Dic::Key& key, std::string_view columns) {
    const auto known = Config::getG(key);
    const auto row = known ? make<Config>(*known) : make<Config>();
    *std::get<typename Config::Dic::Key*>(row->columns().front().value) = key;
    setColumns(*row, columns);
    typename Config::Dic one;
    one.put(key, row);
    Config::addGDic(one);
}

/// Takes the row with that key away, as an update of the tables may.
template <class Config>
void dropRow(const typename Config::Dic::Key& key) {
    auto rows = Config::getGDic();
    rows.remove(key);
    Config::setGDic(std::move(rows));
}

inline void setConstant(const std::string& key, const std::string& value) {
    setRow<GConstantConfig>(key, "value=" + value);
}

}  // namespace Vorna
