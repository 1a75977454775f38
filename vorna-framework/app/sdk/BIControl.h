#pragma once

#include <utility>

#include "vorna-framework/engine/core/PooledRecord.h"

namespace VornaEngine {

class UrlBuilder;

/// The parameters of a dictionary event, in the order in which they were added.
class BIParams {
public:
    using Entries = std::vector<std::pair<std::string, std::string>>;

    /// Throws for a key that is there already.
    void add(std::string key, std::string value);
    void add(std::string key, int value) { add(std::move(key), std::to_string(value)); }
    void clear() { _entries.clear(); }
    const Entries& entries() const { return _entries; }

private:
    Entries _entries;
};

/// An analytics event. It renders its parameters either as a dictionary or as an address.
class BaseBIDynamicData : public BaseDynamicData {
public:
    explicit BaseBIDynamicData(std::string logKey) : BaseDynamicData(0), _logKey(std::move(logKey)) {}

    /// The event's name.
    const std::string& logKey() const { return _logKey; }
    /// Empty when there is nowhere to send it.
    virtual std::string getUrl() = 0;
    virtual void onSetParams(BIParams& paramDict) = 0;
    void sendAndDispose();

private:
    std::string _logKey;
};

/// An event for the game SDK.
class BIDictDynamicData : public BaseBIDynamicData {
public:
    using BaseBIDynamicData::BaseBIDynamicData;

    std::string getUrl() override;
    /// Adds the standard parameters; a subclass calls it first. Needs the player's record.
    void onSetParams(BIParams& paramDict) override;
};

/// An event that is sent as one GET request to `VornaGlobal::biUrlPath`.
class BISampleUrlDynamicData : public BaseBIDynamicData {
public:
    using BaseBIDynamicData::BaseBIDynamicData;

    std::string getUrl() override { return buildUrl(true); }
    void onSetParams(BIParams& paramDict) override;

protected:
    /// Puts the standard parameters, and throws at the first whose source does not exist yet.
    virtual void onGetUrlParams(UrlBuilder& urlBuilder);
    std::string buildUrl(bool withTopic);

    std::string _topic;
};

/// The crash event: one line of the error log.
class ExpressionDynamicData final : public PooledRecord<ExpressionDynamicData, BISampleUrlDynamicData> {
public:
    ExpressionDynamicData() : PooledRecord("__crash__") {}

    static void send(std::string cause, std::string message);
    std::string getUrl() override { return buildUrl(false); }

    std::string cause;
    std::string message;

private:
    void onGetUrlParams(UrlBuilder& urlBuilder) override;
};

/// Carries analytics events to their handlers or to the log service.
struct BIControl {
    using TextFunc = Callback<void(const std::string&)>;
    using Handler = Callback<void(BIDictDynamicData& data, const TextFunc& completeFunc, const TextFunc& errorFunc)>;

    /// Extra parameters, after the standard ones.
    static inline Callback<void(UrlBuilder&)> appedUrlParamAction;
    static inline Callback<void(BIParams&)> appedDictParamAction;

    /// From now on every error line becomes a crash event.
    static void init();
    static void dispose() {}

    /// Every handler gets every dictionary event; with none, those are dropped.
    static void addHandleDataFunc(Handler handle);
    static void send(BaseBIDynamicData& data, const TextFunc& completeFunc = nullptr,
                     const TextFunc& errorFunc = nullptr);

private:
    static inline std::vector<Handler> handleDataFunc;
};

}  // namespace VornaEngine
