#pragma once

#include "vorna-framework/app/flow/config/ConfigTable.h"

#include <optional>

namespace Vorna {

/// A text in the three languages.
struct GLanguageConfig : TextConfigTable<GLanguageConfig> {
    std::string key;
    std::string zh_CN;
    std::string en_US;
    std::string zh_TW;

    /// The text in a GLanguageType; nothing for a language that the table has no column for.
    virtual std::optional<std::string> getStr(int type) const;
    /// The text of a key in the current language, or the key itself when there is none.
    static std::string getText(std::string_view key);

    BOOST_DESCRIBE_CLASS(GLanguageConfig, (), (key, zh_CN, en_US, zh_TW), (), ())
};

/// No rule reads it.
struct GLanguageTypeConfig : ConfigTable<GLanguageTypeConfig> {
    int id = 0;
    std::string showText;
    bool disable = false;
    BOOST_DESCRIBE_CLASS(GLanguageTypeConfig, (), (id, showText, disable), (), ())
};

/// A named tuning constant.
struct GConstantConfig : TextConfigTable<GConstantConfig> {
    std::string key;
    std::string value;
    std::string name;  ///< what it is for
    float valueFloat = 0;

    /// The value of a constant that must exist. These throw when it is missing or does not parse.
    static int getInt(const std::string& key);
    static float getFloat(const std::string& key);
    /// The value read as the decimal fraction it is written as, times 100 and cut toward zero: 0.53 gives 53.
    static int getHundredths(const std::string& key);

    BOOST_DESCRIBE_CLASS(GConstantConfig, (), (key, value, name, valueFloat), (), ())
};

/// A named constant of the offline earnings.
struct GOfflineConstantConfig : TextConfigTable<GOfflineConstantConfig> {
    std::string key;
    std::string value;
    std::string name;  ///< what it is for

    /// The value of a constant that must exist. These throw when it is missing or does not parse.
    static int getInt(const std::string& key);
    static double getDouble(const std::string& key);

    BOOST_DESCRIBE_CLASS(GOfflineConstantConfig, (), (key, value, name), (), ())
};

/// A quality level. Level 1 doubles as the grey of disabled texts.
struct GColorConfig : ConfigTable<GColorConfig> {
    int id = 0;
    std::string color;  ///< hex digits without "#"
    std::string name;
    int sellstate = 0;  ///< non-zero starts selected on the bulk-sell board
    std::string name2;  ///< the colour word of artifact names
    BOOST_DESCRIBE_CLASS(GColorConfig, (), (id, color, name, sellstate, name2), (), ())
};

/// The battle effect of a kungfu kind.
struct GEffectConfig : ConfigTable<GEffectConfig> {
    int id = 0;
    std::string name;
    std::string des;
    BOOST_DESCRIBE_CLASS(GEffectConfig, (), (id, name, des), (), ())
};

/// No rule reads it.
struct GQualityTypeConfig : ConfigTable<GQualityTypeConfig> {
    int id = 0;
    std::string name;
    std::string describe;
    std::string color;
    BOOST_DESCRIBE_CLASS(GQualityTypeConfig, (), (id, name, describe, color), (), ())
};

/// No rule reads it.
struct GUnitConfig : ConfigTable<GUnitConfig> {
    int id = 0;
    std::string name;
    int unit = 0;
    BOOST_DESCRIBE_CLASS(GUnitConfig, (), (id, name, unit), (), ())
};

}  // namespace Vorna
