/*
 * Changes balances in two steps, so that the save can run ahead of the screen.
 * `addCurrencyPackage` writes the new balance to the save and files the change under a serial id;
 * `useCurrecycPackage` later takes it off the pending list, applies it to the cached balance on
 * show and announces the old and new values. `addCurrency` and `reduceCurrency` do both at once,
 * and `setCurrencyNum` reaches a target through one of them.
 */
#include "vorna-system/currency/CurrencySystem.h"

#include "vorna-data/NumberExtension.h"
#include "vorna-data/config/ItemTables.h"
#include "vorna-system/common/Constants.h"
#include "vorna-system/user/UserSystem.h"

#include <map>

namespace Vorna {

namespace {

std::map<ECurrencyType, BigInteger> shownBalances;
LongObjectMap<Ref<const currencyPackage>> pendingPackages;

BigInteger savedBalance(ECurrencyType type) {
    return NumberExtension::fromStr(GPlayer::data->currency->currencys.get(static_cast<int>(type)));
}

BigInteger& shownBalance(ECurrencyType type) {
    const auto cached = shownBalances.find(type);
    // The save is read only on the first request for a currency; from then on the cached value
    // moves by packages alone. The reference stays valid when other currencies are added, as
    // `std::map` does not move its elements.
    return (cached != shownBalances.end() ? cached : shownBalances.emplace(type, savedBalance(type)).first)->second;
}

BigInteger applied(const BigInteger& balance, const currencyPackage& package) {
    return package.isAdd ? balance + package.num : balance - package.num;
}

}  // namespace

CurrencySystem::CurrencySystem() {
    // Both maps are file-wide and outlive the system, so a new one must drop the balances and
    // packages left by the last.
    shownBalances.clear();
    pendingPackages.clear();
}

void CurrencySystem::onRegist() {
    IBSystem::onRegist();
    CurrencySystemUtils::setGold(Constants::initialGold());
    CurrencySystemUtils::setDiamond(Constants::initialDiamonds());
}

BigInteger CurrencySystemUtils::getCurrencyNum(ECurrencyType type) { return shownBalance(type); }

void CurrencySystemUtils::addCurrency(ECurrencyType type, const BigInteger& num, Tag tag) {
    useCurrecycPackage(addCurrencyPackage(type, true, num, tag));
}

void CurrencySystemUtils::reduceCurrency(ECurrencyType type, const BigInteger& num, Tag tag) {
    useCurrecycPackage(addCurrencyPackage(type, false, num, tag));
}

void CurrencySystemUtils::setCurrencyNum(ECurrencyType type, const BigInteger& num, Tag tag) {
    const BigInteger current = getCurrencyNum(type);
    // From 120 to 100 this books a reduction of 20; an equal target books nothing and announces
    // nothing. The gap is measured from the balance on show, so packages still pending come on top
    // of the target.
    if (num > current) {
        addCurrency(type, num - current, tag);
    } else if (num < current) {
        reduceCurrency(type, current - num, tag);
    }
}

int64_t CurrencySystemUtils::addCurrencyPackage(ECurrencyType type, bool isAdd, const BigInteger& num, Tag tag) {
    shownBalance(type);  // cached before the save moves, or using the package would count it a second time
    const auto package = make<currencyPackage>(currencyPackage{type, isAdd, num, tag});
    // Starts from the saved balance, not the one on show, so that pending packages add up: with
    // 100 on show, two packages of 50 bring the save to 200.
    const BigInteger balance = applied(savedBalance(type), *package);
    GPlayer::data->currency->currencys.put(static_cast<int>(type), NumberExtension::toStr(balance));
    pendingPackages.put(package->SerialID, package);
    return package->SerialID;
}

Ref<const currencyPackage> CurrencySystemUtils::getCurrecycPackage(int64_t id) { return pendingPackages.get(id); }

void CurrencySystemUtils::useCurrecycPackage(int64_t id) {
    // Removed before the event goes out, so a second use of the id, even by a listener, finds no
    // package and cannot count it twice.
    const auto package = pendingPackages.remove(id);
    if (!package) return;
    const BigInteger before = shownBalance(package->type);
    const BigInteger after = shownBalance(package->type) = applied(before, *package);
    announce<EventSetCurrencyData>([&](auto& event) {
        event.type = static_cast<int>(package->type);
        event.tag = static_cast<int>(package->tag);
        event.oldcurrency = before;
        event.newcurrency = after;
    });
}

std::string CurrencySystemUtils::getCurrencyName(ECurrencyType type) {
    return GCurrencyConfig::getG(static_cast<int>(type))->name;
}

std::string CurrencySystemUtils::getCurrencyIcon(ECurrencyType type) {
    return UserSystemUtils::getResUrl(GCurrencyConfig::getG(static_cast<int>(type))->icon);
}

}  // namespace Vorna
