#pragma once

#include "elements/BagGridSub2.h"

namespace Vorna {

/// The cell of one kungfu, or of one kind of kungfu. Its model's `userValue` is the id last given to `setIcon`.
class BagGridSub2Logic final : public ItemLogicOf<BagGridSub2> {
public:
    /// Shows a kungfu; a negative id empties the cell.
    void setIcon(int id);
    /// Shows a `KungfuKind`.
    void setType(int type);
    void setIconImg(std::string_view icon) { model().setIcon(icon); }

    bool itemLock() const { return _itemLock; }
    /// A locked cell keeps what it shows and takes no touches.
    void setItemLock(bool locked);

private:
    void showFace(std::string_view icon, std::string_view title, std::string_view badge);

    bool _itemLock = false;
};

}  // namespace Vorna
