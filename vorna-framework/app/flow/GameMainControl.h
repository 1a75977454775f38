#pragma once

#include "vorna-framework/engine/core/StepTool.h"

namespace Vorna {

/// The game-start flow, from the bundle manifest to the running systems. Each step starts when the one before it has
/// completed. The game's subclass adds the steps' dialogs.
class GameMainControl : public Object {
public:
    enum Step {
        LoadBundleInfo = 1,
        LoadConfig,
        LoadFirstResource,
        PrivacyAndEula,
        InputUser,
        InitSDK,
        PlayerLogin,
        RemoteConfig,
        RealName,
        PreGameStart,
        /// Never completes.
        GameStart,
    };

    virtual void init();
    virtual void start();
    bool isDoing(Step step) const { return _stepTool.isDoing(step); }
    /// Whose save is played.
    virtual int64_t getPlayerID() const { return 1; }

    /// Quits at once.
    void exit();
    /// Quits after half a second.
    void exitGame();
    void toExitGame() { clear(); }
    virtual void reloadConfig();

    // For a game that plays on a server connection.
    virtual bool isRunning() const { return _running; }
    void setExit() { _running = false; }
    virtual void connectGameSuccess() {}
    virtual void connectGameFailed() {}
    virtual void onGameSocketClosed() {}
    /// The save has stopped reaching the disk, or reaches it again; the game plays on either way.
    virtual void onSaveWritesChanged(bool /*written*/) {}
    /// Runs the flow again from `InputUser`.
    virtual void backToLogin();
    void backForHotfix();
    void backToMain() {}
    virtual void clearToLogin();
    /// Forgets the request that the connection is waiting on.
    void clear();
    void disposeServer();
    void closeServer();

protected:
    virtual void initStep();
    virtual void onSecond(int /*delay*/) {}
    void complete(Step step) { _stepTool.completeStep(step); }
    /// A callback that completes the step.
    Action completion(Step step);

    virtual void stepLoadBundleInfo();
    virtual void stepLoadConfig();
    virtual void stepLoadFirstResource() { complete(LoadFirstResource); }
    virtual void stepInputUser() { complete(InputUser); }
    virtual void stepPlayerLogin();
    virtual void stepRemoteConfig();
    virtual void stepPreGameStart() { complete(PreGameStart); }
    virtual void stepGameStart();

    virtual void configLoadOver();
    virtual void onReloadConfig();
    virtual void onPrivacyAndEula(const Action& finishFunc) { finishFunc(); }
    virtual void onInitSDK(const Action& finishFunc) { finishFunc(); }
    virtual void onRealName(const Action& finishFunc) { finishFunc(); }
    /// For a new player, before the systems' `onRegist`.
    virtual void onRegistUser() {}
    /// The save is damaged or cannot be read; the flow stops.
    virtual void onPlayerSaveDataError(const std::string& /*message*/) {}
    /// The save is of a newer game; the flow stops.
    virtual void onLocalSaveDataVersionError(const std::string& /*message*/) {}
    /// The save was made on another device. True lets the player in.
    virtual bool onSaveDataDidChange() { return true; }

private:
    void stepPrivacyAndEula();
    void stepInitSDK() { onInitSDK(completion(InitSDK)); }
    void stepRealName();

    StepTool _stepTool;
    bool _running = false;
};

}  // namespace Vorna
