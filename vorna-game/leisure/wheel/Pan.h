#pragma once

#include "vorna-framework/app/view/ALogic.h"

namespace Vorna {

/// The turning disc of a prize wheel, with `numitem` slots and the pointer at the top.
struct Pan {
    /// Stands the children of `items` in a circle round its origin, facing outwards.
    void layOut(const ui::Component& items) const;
    /// Spins the disc until that slot is under the pointer. `onStop` dies with the disc.
    void spin(ui::Component& pan, int slot, Action onStop) const;

    int numitem;

private:
    /// Degrees clockwise from the top, while the disc is not turned.
    float bearingOf(int slot) const;
};

}  // namespace Vorna
