#pragma once

#include "vorna-framework/app/save/BaseSaveData.h"
#include "vorna-framework/app/sdk/NativeUser.h"
#include "vorna-framework/engine/collections/SMap.h"

#include <optional>

namespace Vorna {

/// The save's tie to the cloud.
struct SyncData {
    /// The bound account; empty when there is none.
    Ref<NativeUser> nativeUser;
    /// Where the save of each player id was uploaded.
    SMap<int, std::string> archivePlayerUrls;
    int64_t lastSaveUploadTime = 0;
    BOOST_DESCRIBE_CLASS(SyncData, (), (nativeUser, archivePlayerUrls, lastSaveUploadTime), (), ())
};

struct EnumRealNameType {
    static constexpr int none = 0;
    static constexpr int nonage = 1;
    static constexpr int ok = 2;
};

/// Base of the save's root: its identity and its online state.
struct PlayerBaseSaveData : BaseSaveData {
    ~PlayerBaseSaveData() override = default;

    /// The device on which the save was made.
    std::string saveDid;
    // These three may hold null, as a record read from text may; the game takes none for the empty text.
    std::optional<std::string> saveUuid = "";
    /// Milliseconds, as decimal text.
    std::optional<std::string> createTime = "";
    Ref<SyncData> syncData = make<SyncData>();
    /// An `EnumRealNameType`.
    int realNameType = EnumRealNameType::none;
    /// The server's id of a verified minor.
    std::optional<std::string> cid = "";
    BOOST_DESCRIBE_CLASS(PlayerBaseSaveData, (BaseSaveData),
                         (saveDid, saveUuid, createTime, syncData, realNameType, cid), (), ())

    /// The open id of the bound account; empty when there is none.
    std::string boundOpenID() const { return syncData && syncData->nativeUser ? syncData->nativeUser->openID : ""; }
    std::string uuidText() const { return saveUuid.value_or(""); }
};

}  // namespace Vorna
