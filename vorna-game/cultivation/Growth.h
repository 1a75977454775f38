#pragma once

// What the screens that make the hero stronger have in common.

#include "vorna-platform/ui/Ui.h"
#include "vorna-system/bag/BagSystem.h"

namespace Vorna {

class Button11_1;

/// "3/5", in red when the bag is short; the button's dot shows when it is not.
void showCost(Button11_1& button, const BagItemInfo& item, int need);
/// Takes the items, or refuses with a toast such as "强化石不足".
bool spendItems(const BagItemInfo& item, int need);

/// A row of up to `perRow` stars. Each time the row is full it starts again with the next kind of star.
void showStars(platform::ui::List& row, int stars, int perRow);
/// "攻击:120"
std::string attributeText(int type, int value);

/// On a tall screen, moves a heading down from under the notch.
void lowerForNotch(platform::ui::Widget& heading);
/// The same for what lies below the heading, whose bottom edge stays.
void shortenForNotch(platform::ui::Widget& body);

}  // namespace Vorna
