#include "vorna-framework/app/save/Player.h"

#include "vorna-framework/app/flow/ClientVersionData.h"
#include "vorna-framework/app/flow/CommonSetting.h"
#include "vorna-framework/app/flow/GameC.h"
#include "vorna-framework/app/flow/LocalSetting.h"
#include "vorna-framework/app/flow/MainC.h"
#include "vorna-framework/app/flow/MainLoginControl.h"
#include "vorna-framework/app/flow/config/ConfigControl.h"
#include "vorna-framework/app/save/LocalSaveControl.h"
#include "vorna-framework/app/save/PlayerBaseSaveData.h"
#include "vorna-framework/app/sdk/NativeSDKControl.h"
#include "vorna-framework/engine/core/BytesUtils.h"
#include "vorna-framework/engine/core/BytesWriteStream.h"
#include "vorna-framework/engine/core/Ctrl.h"
#include "vorna-framework/engine/core/JsonData.h"
#include "vorna-framework/engine/core/SystemControl.h"
#include "vorna-platform/io/Bytes.h"

namespace Vorna {

Ref<PlayerBaseSaveData> Player::getData() {
    Ctrl::errorLog("需要G层实现数据定义");
    return nullptr;
}

JsonData Player::createArchiveInfo() { return {}; }

Callback<void(BytesWriteStream&)> Player::takePayload() {
    BytesWriteStream now;
    writeToStream(now);
    return [bytes = make<const platform::Bytes>(now.getByteArray())](BytesWriteStream& stream) {
        stream.writeByteArr(*bytes);
    };
}

std::vector<uint8_t> Player::onEncryptData(std::string_view json) {
    platform::Bytes bytes = BytesUtils::compressByteArr(platform::toBytes(json));
    Encrypt::signData(bytes, platform::toBytes(LocalSetting::config.saveKey));
    return bytes;
}

std::string Player::onDencryptData(std::vector<uint8_t> bytes) {
    Encrypt::signData(bytes, platform::toBytes(LocalSetting::config.saveKey));
    return std::string(platform::asText(BytesUtils::uncompressByteArr(bytes)));
}

void Player::withoutSecrets(const Action& write) {
    const Ref<PlayerBaseSaveData> root = getData();
    if (!root || !root->syncData || !root->syncData->nativeUser) return write();

    struct Hidden {
        std::string& place;
        std::string secret = std::exchange(place, {});
        ~Hidden() { place = std::move(secret); }
    } const token{root->syncData->nativeUser->accessToken};
    write();
}

void Player::setLanguage(int type) {
    const std::string chosen = std::to_string(type);
    const bool hasChosen = MainC::save->hasString(LocalSaveType::LanguageType);
    if (chosen == (hasChosen ? MainC::save->getString(LocalSaveType::LanguageType) : "0")) return;
    CommonSetting::languageType = type;
    GameC::config->refreshConfigForLanguage();
    dispatchNormal(EnumCommonEvent::refreshLanguage);
    MainC::save->setString(LocalSaveType::LanguageType, chosen);
}

std::string Player::getPlayerDesInfo() {
    const Ref<PlayerBaseSaveData> root = getData();
    std::string info = fmt::format("oid:{}\ndid:{}\nsdid:{}\nuuid:{}\nchannel:{}\nos:{}\n", root->boundOpenID(),
                                   GameC::nativeSdk->getDeviceID(), root->saveDid, root->uuidText(),
                                   LocalSetting::channel(), SystemControl::os);
    if (const Ref<ClientVersionData> version = MainC::mainLogin->getVersionData()) {
        info +=
            fmt::format("ver:{}\naVer:{}\nrVer:{}\nsVer:{}\n", LocalSetting::config.gameVersion,
                        version->currentAppVersion, version->currentResourceVersion, GameC::config->getDBDataVersion());
    }
    return info;
}

}  // namespace Vorna
