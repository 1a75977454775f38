#pragma once

#include "vorna-data/config/RoleTables.h"
#include "vorna-system/common/GameSystem.h"
#include "vorna-system/reward/RewardInfo.h"

namespace Vorna {

/// The player as a whole: the gift of a new player, the stored stage and the combat power. Whoever changes the
/// player's strength dispatches `EventSetCapacityData`, which this system fills in before the screens see it.
class UserSystem final : public GameSystem<UserSystem, SDUserData> {
public:
    void onRegist() override;
    void onStartUpdate() override;

private:
    void bindEvents(EventBinder& events) override;
    void handleSetStage(EventSetStageData& event);
    void handleSetCapacity(EventSetCapacityData& event);
};

struct UserSystemUtils {
    /// The tower floors won, plus 1.
    static int stage();
    /// Announces the present stage, after a tower floor was claimed.
    static void setStage();
    /// The name of the present stage: the last floor's after the tables lose floors that were won.
    static std::string stageName();
    static std::string getStageName(int stage);
    /// The rank of the present stage, which gives the role's look; the last floor's after the tables lose floors won.
    static Row<GLeadConfig> rank();
    static int model() { return rank()->model; }
    static float scale() { return rank()->zoom; }
    /// The icon's name, not its address.
    static std::string icon() { return rank()->icon; }

    /// An `Attribute` of the role, summed over everything that raises it.
    static int getRoleAttr(int type);
    /// All nine, in order.
    static std::vector<int> getRoleAttrs();
    static std::string getRoleAttrName(int type);

    /// Works the combat power out again.
    static void initCapacity();
    /// Has the combat power worked out again and tells the screens.
    static void announceCapacity();
    /// The combat power with so many countering kungfus; at least 1.
    static int getCapacity(int kezhiCount = 0);
    /// The combat power of nine attribute values.
    static int makeCapacity(const std::vector<int>& values, int kezhiCount = 0);
    /// The same, attribute by attribute in their order.
    static int makeCapacity(int hp, int ap, int def, int dodge, int hit, int frenzy, int defrenzy, int blocking,
                            int deblocking, int kezhiCount);

    /// The rewards of a `GRewardConfig` id, drawn anew where it draws; empty for an unknown id.
    static RewardList getRewards(int id);
    /// What a screen shows for that id.
    static RewardList getShowRewards(int id);
    /// The rewards of several ids, with equal ones merged.
    static RewardList getRewardsTotal(const std::vector<int>& ids);
    static void receiveReward(const RewardList& rewards);

    /// Today's claims of a currency box.
    static int getCurrencyBoxNum(int boxid);
    static void setCurrencyBoxNum(int boxid, int num);
    /// The gold that one such box pays now.
    static BigInteger getCurrencyBoxGold(int boxid);

    // What a `GSkillConfig` row adds, in four lengths; "null" for an unknown id.
    static std::string getAddEffectTextSimple(int id);   ///< "吸血概率+5%回合+2"
    static std::string getAddEffectTextSimple1(int id);  ///< "吸血概率:5%回合:2"
    static std::string getAddEffectTextSimple2(int id);  ///< "5%2"
    static std::string getAddEffectText(int id);         ///< "吸血效果触发几率增加5%持续回合增加2"

    /// The address of an image of a UI package.
    static std::string getResUrl(std::string_view pkname, std::string_view imgname);
    static std::string getResUrl(std::string_view imgname) { return getResUrl("Common", imgname); }

    /// The test switch that opens every feature.
    static bool isUnLockGame();
};

}  // namespace Vorna
