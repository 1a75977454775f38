// The few operations that rows have of their own.

#include "vorna-data/config/Tables.h"

#include <fmt/format.h>

#include <array>
#include <charconv>

#include "vorna-framework/app/flow/CommonSetting.h"
#include "vorna-framework/engine/core/Ctrl.h"

namespace Vorna {
namespace {

template <class Number, class Table>
Number parseConstant(const std::string& key) {
    const auto row = Table::getG(key);
    if (!row) throw std::out_of_range(fmt::format("the constant {} is missing", key));
    const char* end = row->value.data() + row->value.size();
    Number number = 0;
    if (const auto parsed = std::from_chars(row->value.data(), end, number);
        parsed.ec != std::errc() || parsed.ptr != end) {
        throw std::invalid_argument(fmt::format("the constant {} is not a number: {}", key, row->value));
    }
    return number;
}

std::vector<int> listAt(std::initializer_list<const std::vector<int>*> lists, int index) {
    return index >= 0 && index < std::ssize(lists) ? *lists.begin()[index] : std::vector<int>();
}

GGlobalReadData& globalValues() {
    static GGlobalReadData values;
    return values;
}

}  // namespace

const GGlobalReadData& GGlobal::values() { return globalValues(); }

void GGlobal::readFromData(const GGlobalReadData& data) { globalValues() = data; }

std::optional<std::string> GLanguageConfig::getStr(int type) const {
    switch (type) {
        case GLanguageType::Zh_CN: return zh_CN;
        case GLanguageType::En_US: return en_US;
        case GLanguageType::Zh_TW: return zh_TW;
        default: return std::nullopt;
    }
}

std::string GLanguageConfig::getText(std::string_view key) {
    if (key.empty()) return "";
    if (const auto row = getG(std::string(key))) {
        if (auto text = row->getStr(CommonSetting::languageType)) return *text;
    }
    if (CommonSetting::useMultiLanguage) Ctrl::throwError("找不到LanguageConfig", key);
    return std::string(key);
}

int GConstantConfig::getInt(const std::string& key) { return parseConstant<int, GConstantConfig>(key); }

float GConstantConfig::getFloat(const std::string& key) { return parseConstant<float, GConstantConfig>(key); }

int GOfflineConstantConfig::getInt(const std::string& key) { return parseConstant<int, GOfflineConstantConfig>(key); }

double GOfflineConstantConfig::getDouble(const std::string& key) {
    return parseConstant<double, GOfflineConstantConfig>(key);
}

std::vector<int> GTreasureConfig::grid(int n) const {
    return listAt({&grid1, &grid2, &grid3, &grid4, &grid5, &grid6, &grid7, &grid8, &grid9, &grid10, &grid11, &grid12,
                   &grid13, &grid14, &grid15, &grid16},
                  n);
}

std::vector<int> GMonsterConfig::move(int kind) const {
    return listAt({&move1, &move2, &move3, &move4, &move5, &move6, &move7, &move8, &move9, &move10}, kind - 1);
}

}  // namespace Vorna
