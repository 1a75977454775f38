#include "vorna-framework/app/sdk/AIAPSDK.h"

#include "vorna-framework/engine/core/ThreadControl.h"

namespace Vorna {

void AIAPSDK::addProductFinishCallBack(TransactionFunc callback) {
    _onBuyProductFinishCallBack.add(callback);
    for (const TransactionSucessData& transaction : std::exchange(_cacheTransactionSucessDateDict, {})) {
        deliver(transaction);
    }
}

void AIAPSDK::removeProductFinishCallBack(const TransactionFunc& callback) {
    _onBuyProductFinishCallBack.remove(callback);
}

void AIAPSDK::addUpdateProductInfoCallBack(ProductsFunc callback) {
    callback(IAPPruductsData());
    _onUpdateProductInfoCallBack.add(callback);
}

void AIAPSDK::removeUpdateProductInfoCallBack(const ProductsFunc& callback) {
    _onUpdateProductInfoCallBack.remove(callback);
}

void AIAPSDK::onBuyProductFinish(const TransactionSucessData& transaction) {
    ThreadControl::addMainFunc(guarded(this, [this, transaction] { deliver(transaction); }));
}

void AIAPSDK::deliver(const TransactionSucessData& transaction) {
    if (!_onBuyProductFinishCallBack.empty()) {
        _onBuyProductFinishCallBack(transaction);
    } else if (transaction.transactionToken.empty()) {
        collections::reportEmptyKey();
    } else {
        _cacheTransactionSucessDateDict.put(transaction.transactionToken, transaction);
    }
}

}  // namespace Vorna
