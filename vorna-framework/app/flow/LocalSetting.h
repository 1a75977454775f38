#pragma once

#include <boost/describe/class.hpp>

#include "vorna-framework/engine/core/Prelude.h"

namespace Vorna {

/// The content of `setting.json`. A member that the file leaves out keeps its default.
struct LocalSettingData {
    std::string gameVersion = "0.0.0";
    std::string serverAppId;
    std::string tsUrl = "local://service/ping/tm";
    std::string cdnURL;
    std::string biURL;
    std::string serverHttpURL;
    /// Where to get a newer game; opened when the save is newer than this one.
    std::string channelGameUrl;
    /// Whether the player must accept the agreements first.
    bool privacy = false;
    std::string storeVersion = "0.0.0";
    std::string channel;

    /// Base address of the agreement pages, and the publisher named on them.
    std::string agreementURL;
    std::string companyName;
    std::string logEndpoint;
    std::string logProject;

    // Keys; never logged. The first two are 8 digits shared with the game server, the third is 5 characters.
    std::string signKey;
    std::string headerKey;
    std::string saveKey;
    std::string analyticsKey;

    BOOST_DESCRIBE_CLASS(LocalSettingData, (),
                         (gameVersion, serverAppId, tsUrl, cdnURL, biURL, serverHttpURL, channelGameUrl, privacy,
                          storeVersion, channel, agreementURL, companyName, logEndpoint, logProject, signKey, headerKey,
                          saveKey, analyticsKey),
                         (), ())
};

/// The settings that ship beside the content.
struct LocalSetting {
    static LocalSettingData config;

    /// Reads the file and runs `func`; when it is missing or invalid, keeps the defaults and runs `fail`.
    static void load(Action func, Action fail);
    static const std::string& channel() { return config.channel; }
    static void setLoginURL(std::string_view host, int port);
};

/// Release and debug presets of the framework's settings.
struct AppSetting {
    static void init();
    static void initRelease();
    static void initDebug();
};

}  // namespace Vorna
