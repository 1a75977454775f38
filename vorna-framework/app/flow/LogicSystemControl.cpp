/*
 * Builds the declared game systems on a player's save and walks them through their life cycle.
 * `declare` only fills a static list of types; `initSystem` turns it into systems, binds their
 * events and initialises them. The later hooks then run over the list in walk order, with a frame
 * callback driving the updates until `dispose`.
 */
#include "vorna-framework/app/flow/LogicSystemControl.h"

#include <cctype>
#include <map>
#include <optional>
#include <stdexcept>

#include "vorna-framework/app/save/Player.h"
#include "vorna-framework/app/save/PlayerBaseSaveData.h"
#include "vorna-framework/engine/core/Ctrl.h"
#include "vorna-framework/engine/core/TimeDriver.h"

namespace Vorna {

namespace {

/// "TimeManageSystem" keeps its record in "timeManage".
std::string saveFieldOf(std::string systemName) {
    // Only names the missing record in a log line; the record itself is found through the field
    // pointer given to `declare`.
    constexpr std::string_view Suffix = "System";
    if (systemName.ends_with(Suffix)) systemName.resize(systemName.size() - Suffix.size());
    // A system named just "System" leaves an empty string here, which has no front character to
    // change.
    if (!systemName.empty()) systemName.front() = static_cast<char>(std::tolower(systemName.front()));
    return systemName;
}

/// One system's fault must not keep the hook from the others.
template <class... Args>
void callEach(const std::vector<Ref<IBSystem>>& systems, void (IBSystem::*hook)(Args...), Args... args) {
    // By index, because a system may end the game, which empties the list.
    for (size_t i = 0; i < systems.size(); ++i) {
        const Ref<IBSystem> system = systems[i];  // NOLINT(performance-unnecessary-copy-initialization): kept alive
        Ctrl::catchFault([&] { ((*system).*hook)(args...); });
    }
}

}  // namespace

std::vector<LogicSystemControl::SystemType>& LogicSystemControl::systemTypes() {
    // Made at first use, so `declare` can be called from static initialisers of other files,
    // whatever order they run in.
    static std::vector<SystemType> types;
    return types;
}

void LogicSystemControl::declare(SystemType type) { systemTypes().push_back(std::move(type)); }

void LogicSystemControl::init() { _isInit = true; }

void LogicSystemControl::dispose() {
    if (!std::exchange(_isInit, false)) return;
    BaseSystemEventControl::dispose();
    // The systems hear `onDispose` while the list is still whole. It is then emptied before they
    // are disposed one by one, so a walk started meanwhile finds nothing.
    callEach(_systems, &IBSystem::onDispose);
    for (const Ref<IBSystem>& system : std::exchange(_systems, {})) system->dispose();
    if (_frameIndex != -1) TimeDriver::instance.clearFrame(std::exchange(_frameIndex, -1));
}

void LogicSystemControl::initSystem(const Ref<Player>& player) {
    if (systemTypes().empty()) return Ctrl::throwError("找不到system工程");
    const size_t known = _systems.size();
    registSystems(player->getData());
    // Each declared type already has its system, so binding and initialising are not repeated.
    if (_systems.size() == known) return;
    bindSysEvent();
    std::optional<std::string> unserved;
    for (size_t i = 0; i < _systems.size(); ++i) {
        const Ref<IBSystem> system = _systems[i];  // NOLINT(performance-unnecessary-copy-initialization): kept alive
        try {
            system->onInitSystem();
        } catch (const std::exception& e) {
            // The name tells which system refused the save; `GameMainControl::stepPlayerLogin`
            // catches the message and passes it to its save-error hook.
            if (!unserved) unserved = system->name() + ": " + e.what();
        }
    }
    if (unserved) throw std::runtime_error(*unserved);
}

void LogicSystemControl::registSystems(const Ref<PlayerBaseSaveData>& save) {
    std::multimap<int, Ref<IBSystem>> byWalk;
    for (const SystemType& type : systemTypes()) {
        if (std::ranges::count(_systems, type.name, &IBSystem::name) > 0) {
            Ctrl::errorLog("不可重复注册系统");
            continue;
        }
        bool hasRecord = false;
        const Ref<IBSystem> system = type.create(save, hasRecord);
        // A system without a record is logged but still kept, so it takes part in the later walks
        // with an empty `saveData`.
        if (!hasRecord) Ctrl::errorLog("存档数据中不该找不到" + saveFieldOf(type.name));
        system->_name = type.name;
        system->log("系统初始化");
        _systems.push_back(system);
        byWalk.emplace(type.walk, system);
    }
    // Rewrites only the newly added tail in walk order. With 2 systems present and 3 new ones of
    // walk 30, 10 and 20, `place` starts at index 5 - 3 = 2 and the tail becomes 10, 20, 30. Equal
    // walks keep the order of declaring, as a multimap does for equal keys.
    auto place = _systems.end() - std::ssize(byWalk);
    for (const auto& [walk, system] : byWalk) *place++ = system;
}

void LogicSystemControl::bindSysEvent() {
    for (const Ref<IBSystem>& system : _systems) {
        system->log("注册系统监听事件回调");
        system->bindEvents(system->_events);
        system->_events.subscribe(refOf(this));
    }
}

void LogicSystemControl::onRegist() { callEach(_systems, &IBSystem::onRegist); }

void LogicSystemControl::onStartUpdate() {
    callEach(_systems, &IBSystem::onStartUpdate);
    // -1 means that no frame callback is set. Without the check, a second start would update the
    // systems twice a frame.
    if (_frameIndex == -1) _frameIndex = TimeDriver::instance.setFrame(bind(this, &LogicSystemControl::onFrame));
}

void LogicSystemControl::onFrame(int delay) { callEach(_systems, &IBSystem::onUpdate, delay); }

}  // namespace Vorna
