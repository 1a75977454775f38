#pragma once

#include "vorna-system/common/GameSystem.h"

namespace Vorna {

/// A view of one item id, whether or not the bag holds any. It reads and writes the save live.
class BagItemInfo {
public:
    explicit BagItemInfo(int id = 0) : _id(id) {}

    int id() const { return _id; }
    std::string name() const;
    std::string desc() const;
    /// The icon's address.
    std::string icon() const;
    int quality() const;
    /// The bag's tab that lists it.
    int type() const;
    /// What one sells for.
    BigInteger price() const;

    int num() const;
    /// Stores the count, removing the item below 1, and announces it even when unchanged.
    void setNum(int value) const;

private:
    int _id;
};

/// The bag has a record but no rules of its own.
class BagSystem final : public GameSystem<BagSystem, SDBagData> {};

struct BagSystemUtils {
    /// The distinct items that the bag is said to hold; nothing is refused beyond it.
    static int capacity();
    /// The distinct items held.
    static int count();
    static BagItemInfo getItem(int id) { return BagItemInfo(id); }
    static void addItem(int id, int num);
    static void removeItem(int id, int num) { addItem(id, -num); }
    /// The items of a tab in display order; tab 0 lists all.
    static std::vector<BagItemInfo> getItems(int type = 0);
    /// Counts one more expansion; the caller takes the diamonds.
    static void addCapacity();
    /// The diamonds that the next expansion costs.
    static BigInteger getPrice();
};

}  // namespace Vorna
