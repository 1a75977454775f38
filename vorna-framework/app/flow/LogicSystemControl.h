#pragma once

#include "vorna-framework/app/flow/BaseSystem.h"

namespace Vorna {

class Player;
struct PlayerBaseSaveData;

/// Owns the game systems, drives their life cycle and is the first stage of the event bus.
class LogicSystemControl : public BaseSystemEventControl {
public:
    /// Declares a class of system with its field in the save's root:
    ///
    ///     LogicSystemControl::declare<BagSystem>("BagSystem", &PlayerData::bag, 32);
    ///
    /// Systems are made in the order of declaring. Every later walk over them goes by `walk`, lowest first.
    template <class System, class Root>
    static void declare(std::string name, Ref<typename System::SaveData> Root::*field, int walk) {
        declare({std::move(name), walk, [field](const Ref<PlayerBaseSaveData>& save, bool& hasRecord) -> Ref<IBSystem> {
                     auto system = make<System>();
                     if (Ref<Root> root = save.as<Root>()) system->init((*root).*field);
                     hasRecord = static_cast<bool>(system->saveData);
                     return system;
                 }});
    }

    void init() override;
    void dispose() override;

    /// Makes the systems, gives each its record of the player's save, subscribes their handlers and initialises them.
    /// A system that cannot serve its record, such as one naming a row that the tables lack, throws; once all have
    /// been initialised, the first such reason is thrown on, for the save is then one that the game cannot play.
    void initSystem(const Ref<Player>& player);
    void onRegist();
    void onStartUpdate();
    void onFrame(int delay);

    /// In walk order.
    const std::vector<Ref<IBSystem>>& systems() const { return _systems; }

private:
    struct SystemType {
        std::string name;
        int walk = 0;
        Callback<Ref<IBSystem>(const Ref<PlayerBaseSaveData>& save, bool& hasRecord)> create;
    };

    static void declare(SystemType type);
    static std::vector<SystemType>& systemTypes();

    void registSystems(const Ref<PlayerBaseSaveData>& save);
    void bindSysEvent();

    std::vector<Ref<IBSystem>> _systems;
    bool _isInit = false;
    int _frameIndex = -1;
};

}  // namespace Vorna
