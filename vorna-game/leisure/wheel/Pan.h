#pragma once

#include "vorna-framework/app/view/ALogic.h"

namespace Vorna {

/// The turning disc of a prize wheel, with `numitem` slots and the pointer at the top.
struct Pan {
    /// Stands the children of `items` in a circle round its origin, facing outwards, or upright while the disc is
    /// turned by `discRotation` when they hang.
    void layOut(const ui::Component& items, float discRotation) const;
    /// Spins the disc until that slot is under the pointer; hanging slots in `items` stay upright all the while.
    /// `onStop` dies with the disc.
    void spin(ui::Component& pan, const ui::Component& items, int slot, Action onStop) const;

    int numitem;
    /// The slots hang upright, as cabins do, so that their words never turn over.
    bool hanging = false;

private:
    /// Degrees clockwise from the top, while the disc is not turned.
    float bearingOf(int slot) const;
};

}  // namespace Vorna
