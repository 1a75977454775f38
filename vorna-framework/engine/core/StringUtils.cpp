#include "vorna-framework/engine/core/StringUtils.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <utf8.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cwctype>
#include <stdexcept>

namespace VornaEngine {

namespace {

constexpr char16_t LastLatin1 = 255;

/// Character classes and case mappings of all of Unicode, whatever locale the process runs in.
locale_t unicodeLocale() {
    static const locale_t locale = [] {
        const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
        return unicode ? unicode : newlocale(LC_CTYPE_MASK, "C", nullptr);
    }();
    return locale;
}

bool isWhiteSpace(char16_t ch) {
    constexpr std::u16string_view noBreakSpaces = u"\u0085\u00A0\u2007\u202F";
    return iswspace_l(ch, unicodeLocale()) != 0 || noBreakSpaces.find(ch) != std::u16string_view::npos;
}

bool isHexDigit(char ch) {
    return StringUtils::isCharIsNumber(ch) || (ch >= 'a' && ch <= 'f') || (ch >= 'A' && ch <= 'F');
}

std::string mapFirstChar(std::string_view str, wint_t (*map)(wint_t, locale_t)) {
    std::u16string units = StringUtils::toUtf16(str);
    if (!units.empty()) units.front() = static_cast<char16_t>(map(units.front(), unicodeLocale()));
    return StringUtils::toUtf8(units);
}

template <class T>
T parseWhole(std::string_view str) {
    const std::string trimmed = StringUtils::trim(str);
    std::string_view digits = trimmed;
    if (digits.starts_with('+') && !digits.starts_with("+-")) digits.remove_prefix(1);
    T value = 0;
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), value);
    if (error != std::errc() || end != digits.end()) {
        throw std::invalid_argument(fmt::format("not a whole number: \"{}\"", str));
    }
    return value;
}

/// Adds one to the last digit of a decimal text.
void incrementDigits(std::string& digits) {
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        if (*digit == '.') continue;
        if (*digit != '9') {
            ++*digit;
            return;
        }
        *digit = '0';
    }
    digits.insert(0, 1, '1');
}

/// Rounds the value itself, every binary digit of it: 2.675 is stored a little below the half and so gives 2.67,
/// while 0.125, stored exactly, is a half and goes away from zero.
std::string roundFixed(double value, int wei) {
    if (!std::isfinite(value)) return fmt::to_string(value);
    // A double has at most 1074 binary places, each of which takes one decimal place to write out exactly.
    constexpr int exactPlaces = 1074;
    std::array<char, 310 + 1 + exactPlaces> buffer{};
    std::string digits(buffer.data(), std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::abs(value),
                                                    std::chars_format::fixed, exactPlaces)
                                          .ptr);
    digits.resize(digits.find('.') + 1 + std::max(wei, 0) + 1, '0');

    const bool roundUp = digits.back() >= '5';
    digits.pop_back();
    if (roundUp) incrementDigits(digits);
    if (digits.back() == '.') digits.pop_back();
    const bool isZero = digits.find_first_not_of("0.") == std::string::npos;
    return value < 0 && !isZero ? "-" + digits : digits;
}

std::string hundredthsText(double hundredths) { return fmt::to_string(std::floor(hundredths) / 100.0 + 0.0); }

}  // namespace

bool StringUtils::isNoneContent(std::string_view str) {
    return str.find_first_not_of(" ^\n\r\t") == std::string_view::npos;
}

bool StringUtils::isLetterAndNumber(std::string_view str) {
    return !str.empty() && std::ranges::all_of(str, [](char ch) {
        return isCharIsNumber(ch) || (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z');
    });
}

int StringUtils::getCharMachineNum(std::string_view str) {
    int width = 0;
    for (const char16_t ch : toUtf16(str)) width += ch > LastLatin1 ? 2 : 1;
    return width;
}

int StringUtils::getCharCount(std::string_view str, char value) {
    return static_cast<int>(std::ranges::count(str, value));
}

int StringUtils::positiveHashCode(std::string_view str) {
    return static_cast<int>(std::hash<std::string_view>()(str) & INT32_MAX);
}

std::string StringUtils::trim(std::string_view str) {
    const size_t first = str.find_first_not_of(' ');
    if (first == std::string_view::npos) return "";
    return std::string(str.substr(first, str.find_last_not_of(' ') - first + 1));
}

std::string StringUtils::trimAll(std::string_view str) {
    std::u16string units = toUtf16(str);
    std::erase_if(units, isWhiteSpace);
    return toUtf8(units);
}

std::string StringUtils::firstCharUpper(std::string_view str) { return mapFirstChar(str, towupper_l); }

std::string StringUtils::firstCharLower(std::string_view str) { return mapFirstChar(str, towlower_l); }

std::string StringUtils::toLower(std::string_view str) {
    std::u16string units = toUtf16(str);
    for (char16_t& ch : units) ch = toLower(ch);
    return toUtf8(units);
}

char16_t StringUtils::toLower(char16_t ch) { return static_cast<char16_t>(towlower_l(ch, unicodeLocale())); }

std::string StringUtils::stringToUnicode(std::string_view s) {
    std::string text;
    for (const int code : toUtf16(s)) text += code > LastLatin1 ? fmt::format("\\u{:x}", code) : std::to_string(code);
    return text;
}

std::string StringUtils::replaceUnicodePlusToString(std::string_view str) {
    constexpr std::string_view prefix = "U+";
    std::string text;
    while (!str.empty()) {
        const std::string_view candidate = str.starts_with(prefix) ? str.substr(prefix.size(), 5) : "";
        const size_t digits = std::ranges::find_if_not(candidate, isHexDigit) - candidate.begin();
        uint32_t code = 0;
        std::from_chars(candidate.begin(), candidate.end(), code, 16);
        const bool isSurrogate = code >= 0xD800 && code <= 0xDFFF;
        if (digits >= 4 && !isSurrogate) {
            utf8::append(code, std::back_inserter(text));
            str.remove_prefix(prefix.size() + digits);
        } else {
            text += str.front();
            str.remove_prefix(1);
        }
    }
    return text;
}

std::string StringUtils::md5(std::string_view str) {
    return md5(std::span(reinterpret_cast<const uint8_t*>(str.data()), str.size()));
}

std::string StringUtils::md5(std::span<const uint8_t> bytes) {
    std::array<uint8_t, 16> digest{};
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr) != 1) {
        throw std::runtime_error("MD5 is not available");
    }
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::u16string StringUtils::toUtf16(std::string_view str) {
    // The spaces end a sequence that the text cuts off, which is then replaced like any other damage.
    constexpr std::string_view padding = "   ";
    const std::string padded = std::string(str).append(padding);
    std::string valid;
    utf8::replace_invalid(padded.begin(), padded.end(), std::back_inserter(valid));
    std::u16string units;
    utf8::utf8to16(valid.begin(), valid.end() - padding.size(), std::back_inserter(units));
    return units;
}

std::string StringUtils::toUtf8(std::u16string_view str) {
    const auto isLead = [](char32_t unit) { return (unit & 0xFC00) == 0xD800; };
    const auto isTrail = [](char32_t unit) { return (unit & 0xFC00) == 0xDC00; };
    std::string text;
    for (size_t i = 0; i < str.size(); ++i) {
        if (isLead(str[i]) && i + 1 < str.size() && isTrail(str[i + 1])) {
            utf8::utf16to8(str.begin() + i, str.begin() + i + 2, std::back_inserter(text));
            ++i;
        } else {
            utf8::append(isLead(str[i]) || isTrail(str[i]) ? u'\uFFFD' : str[i], std::back_inserter(text));
        }
    }
    return text;
}

std::string StringUtils::cutTo(std::string_view str, size_t count) {
    size_t seen = 0;
    for (size_t i = 0; i < str.size(); ++i) {
        const bool startsCharacter = (str[i] & 0xC0) != 0x80;
        if (startsCharacter && seen++ == count) return std::string(str.substr(0, i)) + "...";
    }
    return std::string(str);
}

int StringUtils::parseInt(std::string_view str) { return parseWhole<int>(str); }

int64_t StringUtils::parseLong(std::string_view str) { return parseWhole<int64_t>(str); }

std::string StringUtils::getDoubleNumStr(int num) { return (num > 9 ? "" : "0") + std::to_string(num); }

int StringUtils::intStrSize(int arg) {
    int size = 1;
    for (; arg > 9; arg /= 10) ++size;
    return size;
}

void StringUtils::writeIntWei(std::string& sb, int num, int wei) {
    sb.append(std::max(wei - intStrSize(num), 0), '0').append(std::to_string(num));
}

std::string StringUtils::roundStrF(float value, int wei) { return roundFixed(static_cast<double>(value), wei); }

std::string StringUtils::roundStrD(double value, int wei) { return roundFixed(value, wei); }

std::string StringUtils::floorStrF2(float value) { return hundredthsText(value * 100.0F); }

std::string StringUtils::floorStrD2(double value) { return hundredthsText(value * 100.0); }

std::string StringUtils::toMBString(int64_t num, int wei) {
    constexpr std::pair<int64_t, const char*> units[] = {{1 << 30, "GB"}, {1 << 20, "MB"}, {1 << 10, "KB"}};
    for (const auto& [size, name] : units) {
        if (num >= size) return roundStrF(static_cast<float>(num) / static_cast<float>(size), wei) + name;
    }
    return std::to_string(num) + "B";
}

std::string StringUtils::replaceWithSign(std::string_view str, const std::vector<std::string>& args) {
    std::string text(str);
    int number = 0;
    for (const std::string& arg : args) text = replaceAll(text, fmt::format("${}", ++number), arg);
    return text;
}

std::string StringUtils::replaceAll(std::string_view str, std::string_view from, std::string_view to) {
    return fmt::to_string(fmt::join(split(str, from), to));
}

StringUtils::IndexOfResult StringUtils::indexOfEx(std::string_view str, const std::vector<std::string>& arr,
                                                  int fromIndex) {
    IndexOfResult result;
    size_t earliest = std::string_view::npos;
    for (const std::string& text : arr) {
        if (const size_t position = str.find(text, fromIndex); position < earliest) {
            earliest = position;
            result = {static_cast<int>(position), text};
        }
    }
    return result;
}

int StringUtils::indexOf(std::string_view str, const std::vector<std::string>& arr, int fromIndex) {
    return indexOfEx(str, arr, fromIndex).index;
}

int StringUtils::getAnotherIndex(std::string_view str, std::string_view left, std::string_view right, int fromIndex) {
    if (left.empty() || right.empty()) return -1;
    const std::vector<std::string> brackets = {std::string(left), std::string(right)};
    IndexOfResult found = indexOfEx(str, {brackets.front()}, fromIndex);
    for (int depth = 1; depth > 0 && found.index != -1;) {
        found = indexOfEx(str, brackets, found.index + static_cast<int>(found.content.size()));
        depth += found.content == left ? 1 : -1;
    }
    return found.index;
}

std::vector<std::string> StringUtils::split(std::string_view str, std::string_view parten) {
    std::vector<std::string> parts;
    for (size_t end = 0; !parten.empty() && (end = str.find(parten)) != std::string_view::npos;) {
        parts.emplace_back(str.substr(0, end));
        str.remove_prefix(end + parten.size());
    }
    parts.emplace_back(str);
    return parts;
}

std::vector<std::string> StringUtils::split(std::string_view str, char parten) {
    return split(str, std::string_view(&parten, 1));
}

std::string ExtendMethod::slice(std::string_view str, int startIndex) { return std::string(str.substr(startIndex)); }

std::string ExtendMethod::slice(std::string_view str, int startIndex, int endIndex) {
    if (endIndex < startIndex || endIndex > std::ssize(str)) throw std::out_of_range("slice outside the text");
    return std::string(str.substr(startIndex, endIndex - startIndex));
}

}  // namespace VornaEngine
