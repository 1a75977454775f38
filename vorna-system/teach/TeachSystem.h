#pragma once

#include "vorna-system/common/GameSystem.h"

#include <algorithm>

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
    /// A save that names no step (a record without it holds 0) has finished none: its first step is the current one.
    static int getCurTeach() { return std::max(GPlayer::data->teach->teachIndex, 1); }
    static bool isCurTeach(int id) { return id == getCurTeach(); }
    /// Whether a step is finished.
    static bool isTeachEnd(int index) { return index < getCurTeach(); }
    /// Asks the main screen to show a step.
    static void showTeach(int id);
    /// Stores the present step and announces it.
    static void setCurTeach(int index);
};

}  // namespace Vorna
