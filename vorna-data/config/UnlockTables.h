#pragma once

#include "vorna-framework/app/flow/config/ConfigTable.h"

namespace Vorna {

/// Something that becomes available; other tables list events in their unlocknum.
struct GEventConfig : ConfigTable<GEventConfig> {
    int id = 0;
    int type = 0;  ///< 1 feature, 7 kungfu, 20 girl, 30 equipment slot, 40 artifact
    int num = 0;   ///< the target
    std::string eventName;
    BOOST_DESCRIBE_CLASS(GEventConfig, (), (id, type, num, eventName), (), ())
};

/// No rule reads it.
struct GEventBaseConfig : ConfigTable<GEventBaseConfig> {
    int id = 0;
    int type = 0;
    std::string eventName;
    BOOST_DESCRIBE_CLASS(GEventBaseConfig, (), (id, type, eventName), (), ())
};

/// A feature, which is a red-dot position (GEventType).
struct GEventTypeConfig : ConfigTable<GEventTypeConfig> {
    int id = 0;
    std::string name;
    std::string describe;
    int openOr = 0;            ///< 1 is open from the start
    std::vector<int> contain;  ///< child positions
    std::string gnicon;        ///< shown by the unlock notice; empty for no notice
    int romeyeq = 0;           ///< 2 flies the icon to the main screen's second target
    BOOST_DESCRIBE_CLASS(GEventTypeConfig, (), (id, name, describe, openOr, contain, gnicon, romeyeq), (), ())
};

/// A step of the tutorial.
struct GQydConfig : ConfigTable<GQydConfig> {
    int id = 0;
    std::string name;  ///< the text shown
    int isSave = 0;    ///< 1 stores nextid as the saved progress
    int nextid = 0;
    BOOST_DESCRIBE_CLASS(GQydConfig, (), (id, name, isSave, nextid), (), ())
};

/// Indexes the events after each full load.
struct GEventConfigEx final : IConfigEx {
    static SMap<int, SMap<int, Ref<const GEventConfig>>> configs;  ///< by type, then number

    void onInit() override;
};

}  // namespace Vorna
