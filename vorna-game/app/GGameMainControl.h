/*
 * Declares what the game overrides in the start-up flow. The overrides are private, since the base
 * class reaches them by virtual call. A hook that is given a `finishFunc` reports success by
 * running it, perhaps long after the hook has returned.
 */
#pragma once

#include "vorna-framework/app/flow/GameMainControl.h"

namespace Vorna {

/// The game-start flow with the game's font, dialogs, SDKs and first screen.
class GGameMainControl final : public GameMainControl {
public:
    // The same number for every player, so it cannot tell two of them apart.
    int64_t getPlayerID() const override { return 3; }

private:
    void stepLoadFirstResource() override;
    void onPrivacyAndEula(const Action& finishFunc) override;
    void stepInputUser() override;
    void onInitSDK(const Action& finishFunc) override;
    void onRegistUser() override;
    void onPlayerSaveDataError(const std::string& message) override;
    void onLocalSaveDataVersionError(const std::string& message) override;
    void onSaveWritesChanged(bool written) override;
    void onRealName(const Action& finishFunc) override;
    void stepGameStart() override;

    // Shared by both failures of `stepInputUser`: no answer, and an answer without a usable time.
    void offerToSyncAgain(std::string_view reason);
    static void _initVornaSDK();
};

}  // namespace Vorna
