/*
 * Writes player and ad statistics through Ctrl::log, and sends the start, login and logout events
 * to the app log. The two groups do not touch each other and keep no state, so the calls need no
 * order here. The stat methods answer the analytics interface, while the app-log events are static
 * and can be sent without an object.
 */
#include "vorna-plugin/PellanAnalytics.h"

#include "vorna-framework/engine/core/Ctrl.h"
#include "vorna-plugin/AppLog.h"

namespace Vorna {

void PellanAnalytics::statRegister(std::string_view userId) { Ctrl::log("pellan statRegister", userId); }

void PellanAnalytics::statLogin(std::string_view userId) { Ctrl::log("pellan statLogin", userId); }

void PellanAnalytics::statCreateRole(std::string_view userId, std::string_view roleName) {
    Ctrl::log("pellan statCreateRole", userId, roleName);
}

void PellanAnalytics::statAdStart(std::string_view userId, std::string_view adType, std::string_view adName) {
    Ctrl::log("pellan statAdStart", userId, adType, adName);
}

void PellanAnalytics::statAdFinish(std::string_view userId, std::string_view adType, std::string_view adName) {
    Ctrl::log("pellan statAdFinish", userId, adType, adName);
}

void PellanAnalytics::statAdFail(std::string_view userId, std::string_view adType, std::string_view adName,
                                 std::string_view detail) {
    Ctrl::log("pellan statAdFail", userId, adType, adName, detail);
}

void PellanAnalytics::setGameInit(int initId, std::string_view initName, std::string_view initResult) {
    // The result is sent twice, as initresult and as network, so the two fields agree.
    sendAppLog("init",
               {{"initid", initId}, {"initname", initName}, {"initresult", initResult}, {"network", initResult}});
}

void PellanAnalytics::setLogIn(std::string_view mes, std::string_view isnewplayer) {
    sendAppLog("login", {{"username", mes}, {"isNewPlayer", isnewplayer}});
}

void PellanAnalytics::setLogOut(int time) { sendAppLog("logout", {{"onlinetime", time}}); }

}  // namespace Vorna
