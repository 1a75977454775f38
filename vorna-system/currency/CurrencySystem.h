#pragma once

#include "vorna-system/common/GameSystem.h"
#include "vorna-system/currency/Currency.h"

namespace Vorna {

/// A change of a balance that is in the save already but not yet on show.
struct currencyPackage {
    ECurrencyType type = ECurrencyType::gold;
    bool isAdd = true;
    BigInteger num;
    ECurrencyAddTag tag = ECurrencyAddTag::def;
    int64_t SerialID = BaseSerialData::newSerialID();
};

/// Gives a new player the starting balances.
class CurrencySystem final : public GameSystem<CurrencySystem, SDCurrencyData> {
public:
    CurrencySystem();
    void onRegist() override;

private:
    void bindEvents(EventBinder& events) override { bindNothing<EventSetCurrencyData>(events); }
};

/// The balances. The save always holds the true one; the one on show, which spending is tested against, lags behind by
/// the packages that are still pending.
struct CurrencySystemUtils {
    using Tag = ECurrencyAddTag;

    /// The balance on show.
    static BigInteger getCurrencyNum(ECurrencyType type);
    static BigInteger gold() { return getCurrencyNum(ECurrencyType::gold); }
    static BigInteger diamond() { return getCurrencyNum(ECurrencyType::diamond); }
    static bool isEnough(ECurrencyType type, const BigInteger& v) { return getCurrencyNum(type) >= v; }

    static void addCurrency(ECurrencyType type, const BigInteger& num, Tag tag = Tag::def);
    /// Does not stop at 0: test `isEnough` first.
    static void reduceCurrency(ECurrencyType type, const BigInteger& num, Tag tag = Tag::def);
    static void setCurrencyNum(ECurrencyType type, const BigInteger& num, Tag tag = Tag::def);
    static void setGold(const BigInteger& num) { setCurrencyNum(ECurrencyType::gold, num); }
    static void setDiamond(const BigInteger& num) { setCurrencyNum(ECurrencyType::diamond, num); }

    /// Changes the save and gives the id of a pending package.
    static int64_t addCurrencyPackage(ECurrencyType type, bool isAdd, const BigInteger& num, Tag tag = Tag::def);
    /// Empty unless the package is pending.
    static Ref<const currencyPackage> getCurrecycPackage(int64_t id);
    /// Moves the balance on show by a pending package and announces it. Any other id does nothing.
    static void useCurrecycPackage(int64_t id);

    static std::string getCurrencyName(ECurrencyType type);
    /// The icon's address.
    static std::string getCurrencyIcon(ECurrencyType type);
};

}  // namespace Vorna
