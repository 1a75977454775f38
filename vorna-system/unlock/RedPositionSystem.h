#pragma once

#include "vorna-system/common/GameSystem.h"

#include <map>

namespace Vorna {

/// One feature or button: whether it is unlocked, which is saved, and the counts behind its red dot, which are not.
/// A node's dot includes its children's. A number as a tag stands for its decimal text.
class redPosition {
public:
    explicit redPosition(int id) : _id(id), _key(std::to_string(id)) {}

    int id() const { return _id; }
    bool isUnlock() const;
    /// Announces the change; unlocking an unlocked position, or locking one that was never unlocked, does nothing.
    void setIsUnlock(bool value);
    bool isUnlock_tag(const std::string& tag) const;

    /// Unlocked, and something is counted here or below.
    bool isRed() const { return getRedPositionNum() > 0; }
    bool isRed_tag(std::string_view tag) const { return isUnlock() && getRedPositionNum(tag) > 0; }
    bool isRed_tag(int tag) const { return isRed_tag(std::to_string(tag)); }

    /// The own count, all tags and all children; 0 while locked.
    int getRedPositionNum() const;
    int getRedPositionNum(std::string_view tag) const;
    int getRedPositionNum(int tag) const { return getRedPositionNum(std::to_string(tag)); }

    /// The own count.
    int redPositionNum() const { return _rednum; }
    /// Sets the own count and announces it when it changed.
    void setRedPositionNum(int num);
    /// Sets a tag's count and announces it even when unchanged.
    void setRedPositionNum(std::string_view tag, int num);
    void setRedPositionNum(int tag, int num) { setRedPositionNum(std::to_string(tag), num); }

    void addChild(int id);
    void addChild(const std::string& tag, int id);

private:
    /// The saved state, or null.
    const RedPositionData* savedState() const;
    void announceUpwards() const;
    /// Adds `change` to `_countedBelow` here and in every ancestor, once per path.
    void addCountedBelow(int change);

    int _id;
    /// The id as the save's key.
    std::string _key;
    int _rednum = 0;
    std::map<std::string, int, std::less<>> _rednums;
    /// The sum of `_rednums`, kept as they change: totals are asked for many times a frame.
    int _taggedTotal = 0;
    std::map<std::string, std::vector<Ref<redPosition>>> _tagchilds;
    std::vector<Ref<redPosition>> _childs;
    std::vector<int> _parents;
    /// How many counts other than 0 this node and the nodes below hold, once per path. A subtree without any adds
    /// nothing to a total, whether it is unlocked or not, so a total need not walk it.
    int _countedBelow = 0;
};

/// Builds the tree of positions and unlocks them as unlock events arrive.
class RedPositionSystem final : public GameSystem<RedPositionSystem, SDRedPositionData> {
public:
    RedPositionSystem();
    void onInitSystem() override;

private:
    void bindEvents(EventBinder& events) override;
    void handleUnlock(EventUnLockData& event);
};

struct RedPositionSystemUtils {
    /// The node of a `RedDot` position, made on first use.
    static const Ref<redPosition>& getRedPosition(int id);
    /// The tower floor that unlocks a position, whatever the unlock-all switch says; 0 when none does.
    static int getTowerLayer(int id);
};

/// Short for `*RedPositionSystemUtils::getRedPosition(id)`.
inline redPosition& redDot(int id) { return *RedPositionSystemUtils::getRedPosition(id); }

}  // namespace Vorna
