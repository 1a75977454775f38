#pragma once

#include "elements/ItemBubble.h"
#include "elements/LayerHouse.h"
#include "vorna-framework/engine/core/BigInteger.h"
#include "vorna-system/currency/Currency.h"

namespace Vorna {

class Button5;
class houseButton1;
class houseButton2;
struct EventAddVideoRewardData;
struct EventRemoveVideoRewardData;
struct EventSetCapacityData;
struct EventSetRedLockData;
struct EventSetRedPositionData;

/// The first page of the main screen: the home scene under the practice panel, the house bar and the ways into the
/// features. Those and the visitors are in FeatureButtons.cpp.
class LayerHouseLogic final : public ViewLogic<LayerHouseLogic, LayerHouse> {
public:
    static inline Weak<LayerHouseLogic> instance;

    /// Back from the furnishing page.
    void onButton1();

    /// The feature buttons by their place in their list.
    Ref<Button5> getRightBtn(int index) const;
    Ref<houseButton1> getTopBtn(int index) const;
    Ref<houseButton2> getLeftBtn(int index) const;

private:
    /// The pages of `c2`.
    enum class Practice { none = -1, practising, ready, locked };

    void bindEvents(EventBinder& events) override;
    void onCreate() override { instance = refOf(this); }
    void onShow() override;
    void onUpdate(int dt) override { bubbleUpdate(dt); }
    std::string_view shownLine() const override { return "model 显示dfdf ..."; }
    void setRedpos(int type);
    void setButtonLock(int type);

    // The practice panel.
    void initKungfu();
    void initState();
    void setKungfuState(Practice state);
    void initLevel();
    void initExp();
    void initExpSpeed();
    void initUplevelPrice();
    void initUnlockPrice();
    void initUnlockText();
    void onButton5();
    void onButton6();
    void onButton7();
    void playupleveleffect(const BigInteger& price);
    void finishUplevel(const BigInteger& price);
    void playunlockeffect(ECurrencyType pricetype, const BigInteger& price);
    void finishUnlock(ECurrencyType pricetype, const BigInteger& price);
    void flashIcon();

    // The house bar.
    void initHouseIcon();
    void initHouseBar();
    void onButton8();
    void onButton9();

    // What the hero says while not practising.
    void initBubble(int bubbleid, const Ref<ui::Widget>& anchor, int height);
    void setBubbleOpen(bool isOpen);
    void bubbleUpdate(int dt);
    void removeBubble();

    // The ways into the features, and the visitors.
    void initFeatureButtons();
    void setFeatureRedpos(int type);
    void setFeatureLock(int type);
    void openFeature(int type);
    void showFurnishing();
    void updateWheel2Btn();
    void initVisitors();
    void addVideoReward(int id);
    void removeVideoReward(int id);

    void handlesetHoseLevel();
    void handleSetExpSpeed();
    void handleUnlockFurniture();
    void handleSetCurKungfuExp();
    void handleSetCurKungfu();
    void handleSetLevel();
    void handleUnlock();
    void handleSetCapacity(EventSetCapacityData& event);
    void handleSetCurrency();
    void handleSetState();
    void handleSetRedlock(EventSetRedLockData& event);
    void handleSetRedPos(EventSetRedPositionData& event);
    void handleAddVideoReward(EventAddVideoRewardData& event);
    void handleRemoveVideoReward(EventRemoveVideoRewardData& event);

    Practice _curstate = Practice::none;
    bool _isupleveleffecting = false;
    /// From the tap until the board that celebrates the kungfu has closed.
    bool _isUnlockPending = false;

    bool isBubble = false;
    Ref<ui::Widget> bubblemodel;
    /// The bubble's height above `bubblemodel`.
    int modelH = 0;
    int bubbleID = 0;
    /// Milliseconds until the next bubble, and until the present one goes.
    int bubbleCD = 0;
    int showTime = 0;
    Ref<ItemBubble> itembubble;
};

}  // namespace Vorna
