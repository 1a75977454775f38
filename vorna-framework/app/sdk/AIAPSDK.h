#pragma once

#include "vorna-framework/app/sdk/SDKInterfaces.h"

namespace Vorna {

/// Base of every store. It keeps the listeners, and holds back the purchases that finish while nobody listens.
class AIAPSDK : public Object, public IIAPSDK {
public:
    /// The first listener receives what was held back.
    void addProductFinishCallBack(TransactionFunc callback) final;
    void removeProductFinishCallBack(const TransactionFunc& callback) final;
    /// Calls the new listener at once, with no products.
    void addUpdateProductInfoCallBack(ProductsFunc callback) final;
    void removeUpdateProductInfoCallBack(const ProductsFunc& callback) final;

protected:
    /// May be called on any thread; the listeners hear of it on the main thread.
    virtual void onBuyProductFinish(const TransactionSucessData& transaction);
    /// Tells the listeners at once, on the caller's thread.
    void onUpdateProductInfo(const IAPPruductsData& data) { _onUpdateProductInfoCallBack(data); }

private:
    void deliver(const TransactionSucessData& transaction);

    Signal<const TransactionSucessData&> _onBuyProductFinishCallBack;
    Signal<const IAPPruductsData&> _onUpdateProductInfoCallBack;
    /// By purchase token.
    SMap<std::string, TransactionSucessData> _cacheTransactionSucessDateDict;
};

}  // namespace Vorna
