// The few operations that rows have of their own.

#include "vorna-data/config/Tables.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include "vorna-framework/app/flow/CommonSetting.h"
#include "vorna-framework/engine/core/Ctrl.h"

namespace Vorna {
namespace {

// A missing row gives out_of_range, and a value that is not a number of this type gives
// invalid_argument, also when it is too large for the type.
template <class Number, class Table>
Number parseConstant(const std::string& key) {
    const auto row = Table::getG(key);
    if (!row) throw std::out_of_range(fmt::format("the constant {} is missing", key));
    const char* end = row->value.data() + row->value.size();
    Number number = 0;
    // from_chars stops at the first character it cannot use, so the end is compared too: as an
    // int, "12s" and "0.5" are refused and not read as 12 and 0.
    if (const auto parsed = std::from_chars(row->value.data(), end, number);
        parsed.ec != std::errc() || parsed.ptr != end) {
        throw std::invalid_argument(fmt::format("the constant {} is not a number: {}", key, row->value));
    }
    return number;
}

std::vector<int> listAt(std::initializer_list<const std::vector<int>*> lists, int index) {
    return index >= 0 && index < std::ssize(lists) ? *lists.begin()[index] : std::vector<int>();
}

// The record is built on the first call, and references from GGlobal::values() stay valid when
// readFromData assigns new values.
GGlobalReadData& globalValues() {
    static GGlobalReadData values;
    return values;
}

}  // namespace

const GGlobalReadData& GGlobal::values() { return globalValues(); }

void GGlobal::readFromData(const GGlobalReadData& data) { globalValues() = data; }

// An empty column still counts as a text; only an unknown language type gives nullopt.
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

int GConstantConfig::getHundredths(const std::string& key) {
    const auto value = parseConstant<double, GConstantConfig>(key);
    // from_chars also reads "inf" and "nan". The bound keeps the result within int for the cast at
    // the end.
    if (!std::isfinite(value) || std::abs(value) * 100 >= std::numeric_limits<int>::max()) {
        throw std::invalid_argument(fmt::format("the constant {} is out of range: {}", key, value));
    }
    // From the digits as written, with the point moved two places on: a float of 0.53 is a little below it.
    const std::string_view text = getG(key)->value;
    const size_t exponentAt = std::min(text.find_first_of("eE"), text.size());
    const std::string_view mantissa = text.substr(0, exponentAt);
    std::string digits;
    std::ranges::copy_if(mantissa, std::back_inserter(digits), [](char c) { return c >= '0' && c <= '9'; });
    const size_t pointAt = std::min(mantissa.find('.'), mantissa.size());
    // Counts the digits before the moved point, so the sign is taken off. "-0.53" has the digits
    // 053 and its point at 2, which makes 2 - 1 + 2 = 3.
    int64_t point = static_cast<int64_t>(pointAt) - (mantissa.starts_with('-') ? 1 : 0) + 2;
    if (exponentAt < text.size()) {
        std::string_view exponent = text.substr(exponentAt + 1);
        // from_chars takes no leading plus, so "5e+1" would otherwise leave the shift at 0.
        if (exponent.starts_with('+')) exponent.remove_prefix(1);
        int shift = 0;
        std::from_chars(exponent.data(), exponent.data() + exponent.size(), shift);
        point += shift;
    }
    int64_t whole = 0;
    // Digits beyond the point are dropped and missing ones count as 0: "0.539" gives 53 and "7"
    // gives 700. A point at or below 0 skips the loop, so "1e-3" gives 0.
    for (int64_t at = 0; at < point; ++at) {
        whole = whole * 10 + (at < std::ssize(digits) ? digits[at] - '0' : 0);
    }
    return static_cast<int>(value < 0 ? -whole : whole);
}

int GOfflineConstantConfig::getInt(const std::string& key) { return parseConstant<int, GOfflineConstantConfig>(key); }

double GOfflineConstantConfig::getDouble(const std::string& key) {
    return parseConstant<double, GOfflineConstantConfig>(key);
}

std::vector<int> GTreasureConfig::grid(int n) const {
    return listAt({&grid1, &grid2, &grid3, &grid4, &grid5, &grid6, &grid7, &grid8, &grid9, &grid10, &grid11, &grid12,
                   &grid13, &grid14, &grid15, &grid16},
                  n);
}

// Kinds count from 1 while the list counts from 0: kind 10 gives move10, and kind 0 becomes -1 and
// gives an empty list.
std::vector<int> GMonsterConfig::move(int kind) const {
    return listAt({&move1, &move2, &move3, &move4, &move5, &move6, &move7, &move8, &move9, &move10}, kind - 1);
}

}  // namespace Vorna
