#pragma once

#include "vorna-system/common/GameSystem.h"

namespace Vorna {

/// Keeps the tutorial's present step.
class TeachSystem final : public GameSystem<TeachSystem, SDTeachData> {
public:
    void onRegist() override;
};

/// Has a record in the save, and no rules.
class SetTeachIDSystem final : public GameSystem<SetTeachIDSystem, SDSetTeachIDData> {};

/// Has a record in the save, and no rules.
class SettingsystemSystem final : public GameSystem<SettingsystemSystem, SDSettingsystemData> {};

struct TeachSystemUtils {
    static int getCurTeach() { return GPlayer::data->teach->teachIndex; }
    static bool isCurTeach(int id) { return id == getCurTeach(); }
    /// Whether a step is finished.
    static bool isTeachEnd(int index) { return index < getCurTeach(); }
    /// Asks the main screen to show a step.
    static void showTeach(int id);
    /// Stores the present step and announces it.
    static void setCurTeach(int index);
};

}  // namespace Vorna
