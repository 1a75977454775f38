#pragma once

#include "vorna-framework/engine/core/StepTool.h"

namespace VornaEngine {
class VornaLoader;
struct VersionSaveData;
}  // namespace VornaEngine

namespace Vorna {

struct ClientVersionData;

/// The login flow: reads the settings, brings the resources up to date and starts the game.
class MainLoginControl : public Object {
public:
    enum Step { ShowLogo = 1, LoadSetting, SelectServer, ShowLoading, GetVersion, UpdateResource, LoadGame };
    enum Alert {
        /// There is a newer app.
        Alert_GetNewApp = 1,
        /// This app is too old to run.
        Alert_GetNewAppMust,
        Alert_GetNewResourceMust,
        Alert_GetNewResource,
    };
    static constexpr int Board_NoNet = 1;
    static constexpr int Notice_GetVersionFailed = 1;

    void regist();
    void init();
    void start();
    bool isComplete(Step step) const { return _stepTool.isComplete(step); }
    /// Starts the game for a tool, without the steps before.
    void loadGameSync() { toLoadGame(true); }
    virtual void exitGame();

    /// The content server's record, or one made from the local record; empty before that.
    const Ref<ClientVersionData>& getVersionData() const { return _versionData; }
    const std::string& getVersionName() const;
    /// The bytes of an optional update.
    int64_t versionReSize() const { return _versionReSize; }
    /// The size of the download that an alert asks about, for people.
    const std::string& downloadSize() const { return _downloadSize; }
    void setGameSendLogFunc(Callback<bool(int, const std::string&)> func) { _gameSendLogFunc = std::move(func); }

protected:
    /// True for the files that all platforms share.
    virtual bool isResourceNeedPlatform(std::string_view url) const;
    virtual void initStep();
    virtual void onSecond(int /*delay*/) {}

    virtual void stepShowLogo();
    virtual void hideLogo();
    virtual void stepLoadSetting();
    virtual void stepSelectServer() { selectServerOver(); }
    void selectServerOver() { _stepTool.completeStep(SelectServer); }
    virtual void stepShowLoading() { _stepTool.completeStep(ShowLoading); }

    virtual void stepGetVersion();
    /// Does nothing while a request is under way.
    void sendGetVersion();
    virtual void doSendGetVersion();
    virtual void doGetVersionFailed();

    virtual void stepLoadResource();
    virtual void toGetNewApp();
    virtual void startVersionDownload(const Action& overFunc);
    virtual void versionUpdateOver() { _stepTool.completeStep(UpdateResource); }
    /// The framework has no dialog of its own, so it agrees after a second.
    virtual void showAlert(Alert type, const Action& okFunc, const Action& cancelFunc);
    virtual void notice(int /*type*/) {}

    virtual void stepLoadGame();

private:
    void onGetVersionResult();
    void onGetVersionSuccess(const Ref<ClientVersionData>& vData);
    void offerNewApp(Alert type, const Action& otherwise);
    void continueCurrentApp();
    void onNewerVersion(const Ref<VersionSaveData>& newer);
    void doVersionNext(bool needAlert);
    /// Asks only when the download could cost money.
    void showAlertInWifi(Alert type, const Action& okFunc, const Action& cancelFunc);

    void toLoadGame(bool isForEditor);
    void loadPatch(const std::string& file);
    void onLoadPatch(bool isForEditor, const std::vector<uint8_t>& dllBytes);
    void doStartGame(bool isForEditor);
    /// Goes on without the update, as when there is no content server.
    void onUpdateOverdue();

    StepTool _stepTool;
    Ref<ClientVersionData> _versionData;
    Ref<VornaLoader> _loader;
    bool _getVersionSended = false;
    bool _updateOverdue = false;
    std::string _downloadSize;
    int64_t _versionReSize = 0;
    std::vector<Ref<VornaLoader>> _patchLoaders;
    size_t _patchesLeft = 0;
    Callback<bool(int, const std::string&)> _gameSendLogFunc;
};

}  // namespace Vorna
