#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "vorna-framework/engine/core/ValueText.h"

namespace VornaEngine {

/// Tests, conversions and searches of UTF-8 text. Positions are byte offsets.
struct StringUtils {
    struct IndexOfResult {
        int index = -1;
        /// Which of the texts was found.
        std::string content;
    };

    static bool isNullOrEmpty(std::string_view str) { return str.empty(); }
    static bool strToBoolean(std::string_view str) { return str == "true" || str == "1"; }
    static std::string booleanToStr(bool value) { return value ? "1" : "0"; }
    /// Holds nothing but spaces, carets, line breaks and tabs.
    static bool isNoneContent(std::string_view str);
    static bool isLetterAndNumber(std::string_view str);
    static bool isCharIsNumber(char ch) { return ch >= '0' && ch <= '9'; }
    /// The width of the text, where a character beyond Latin-1 counts twice.
    static int getCharMachineNum(std::string_view str);
    static int getCharCount(std::string_view str, char value);
    static int positiveHashCode(std::string_view str);
    /// Without leading and trailing spaces; other white space stays.
    static std::string trim(std::string_view str);
    /// Without any white space.
    static std::string trimAll(std::string_view str);
    static std::string firstCharUpper(std::string_view str);
    static std::string firstCharLower(std::string_view str);
    static std::string toLower(std::string_view str);
    static char16_t toLower(char16_t ch);
    static std::string stringToUnicode(std::string_view s);
    /// Turns each `U+1F600` into its character.
    static std::string replaceUnicodePlusToString(std::string_view str);
    /// 32 lower-case hexadecimal digits.
    static std::string md5(std::string_view str);
    static std::string md5(std::span<const uint8_t> bytes);

    /// Damaged sequences become U+FFFD in both directions.
    static std::u16string toUtf16(std::string_view str);
    static std::string toUtf8(std::u16string_view str);
    /// The first `count` characters and "...", or the whole text if it has no more.
    static std::string cutTo(std::string_view str, size_t count);

    /// Reads a whole decimal number, with an optional sign and spaces around it. Throws `std::invalid_argument`.
    static int parseInt(std::string_view str);
    static int64_t parseLong(std::string_view str);
    static std::string getDoubleNumStr(int num);
    static int intStrSize(int arg);
    /// Appends `num` with zeros in front, up to `wei` digits.
    static void writeIntWei(std::string& sb, int num, int wei);
    /// Exactly `wei` decimals of the value as stored, to the nearest; a half goes away from zero.
    static std::string roundStrF(float value, int wei);
    static std::string roundStrD(double value, int wei);
    static std::string roundStrF2(float value) { return roundStrF(value, 2); }
    static std::string roundStrD2(double value) { return roundStrD(value, 2); }
    /// At most two decimals, floored.
    static std::string floorStrF2(float value);
    static std::string floorStrD2(double value);
    /// A byte count with its unit: `1.50KB`.
    static std::string toMBString(int64_t num, int wei = 2);

    template <class... Values>
    static std::string objectsToString(const Values&... objs) {
        return ValueText::join(objs...);
    }
    template <class... Values>
    static void writeObjectsToStringBuilder(std::string& sb, const Values&... objs) {
        ValueText::writeAll(sb, objs...);
    }

    /// Replaces `$1`, then `$2` and so on, each pass over the result of the last.
    static std::string replaceWithSign(std::string_view str, const std::vector<std::string>& args);
    static std::string replaceAll(std::string_view str, std::string_view from, std::string_view to);
    /// The earliest occurrence of any of the texts.
    static IndexOfResult indexOfEx(std::string_view str, const std::vector<std::string>& arr, int fromIndex = 0);
    static int indexOf(std::string_view str, const std::vector<std::string>& arr, int fromIndex = 0);
    /// Where the `right` that closes the first `left` stands, or -1.
    static int getAnotherIndex(std::string_view str, std::string_view left, std::string_view right, int fromIndex = 0);
    /// Empty parts included; never an empty list.
    static std::vector<std::string> split(std::string_view str, std::string_view parten);
    static std::vector<std::string> split(std::string_view str, char parten);
    /// The texts between matches of the regular expressions `s` and `e`.
    static std::vector<std::string> getValueBetween(std::string_view str, std::string_view s, std::string_view e);
};

/// Slices of text by byte offsets; a range outside the text throws.
struct ExtendMethod {
    static bool isEmpty(std::string_view str) { return str.empty(); }
    static std::string slice(std::string_view str, int startIndex);
    static std::string slice(std::string_view str, int startIndex, int endIndex);
};

using ExtendMethodUtils = ExtendMethod;

}  // namespace VornaEngine
