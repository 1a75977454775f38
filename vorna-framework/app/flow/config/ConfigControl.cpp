#include "vorna-framework/app/flow/config/ConfigControl.h"

#include <fmt/format.h>

#include "vorna-framework/app/flow/CommonSetting.h"
#include "vorna-framework/app/flow/GameC.h"
#include "vorna-framework/app/flow/GameFactoryControl.h"
#include "vorna-framework/app/flow/config/ConfigReadData.h"
#include "vorna-framework/engine/core/BytesReadStream.h"
#include "vorna-framework/engine/core/BytesWriteStream.h"
#include "vorna-framework/engine/core/Ctrl.h"
#include "vorna-framework/engine/core/FileUtils.h"
#include "vorna-framework/engine/core/ThreadControl.h"
#include "vorna-framework/engine/core/VornaGlobal.h"
#include "vorna-framework/engine/core/VornaSetup.h"
#include "vorna-framework/engine/load/LoadControl.h"
#include "vorna-framework/engine/load/ResourceInfoControl.h"
#include "vorna-framework/engine/load/VornaLoader.h"
#include "vorna-platform/io/Asset.h"

namespace Vorna {
namespace {

/// Inflates a configuration stream and takes its format version.
bool openStream(BytesReadStream& stream) {
    if (CommonSetting::configNeedCompress) stream.unCompress();
    if (stream.checkVersion(VornaGlobal::configVersion)) return true;
    Ctrl::errorLog("config结构版本不对");
    return false;
}

int splitResourceID(const std::string& configName, int key) {
    return LoadControl::getResourceIDByNameAbs(ConfigControl::getSplitConfigPath(configName, key));
}

}  // namespace

void ConfigControl::preInit() {
    _useData = createReadData();
    _useData->makeConstSize();
}

Ref<ConfigReadData> ConfigControl::createReadData() const { return GameC::factory->createConfigReadData(); }

void ConfigControl::load(Action overCall, Action failCall) {
    _overCall = std::move(overCall);
    _loader = make<VornaLoader>();
    _loader->setCompleteCall(bind(this, &ConfigControl::loadOver));
    _loader->setIoErrorCall(std::move(failCall));
    _loader->loadStreamingAsset(VornaGlobal::configPath);
}

void ConfigControl::loadOver() {
    platform::Bytes bytes = _loader->getBytes();
    _loader->unload();
    loadBytes(std::move(bytes), _overCall);
}

void ConfigControl::loadBytes(std::vector<uint8_t> bytes, Action over) {
    _overCall = std::move(over);
    ThreadControl::addAssistFunc([self = refOf(this), bytes = std::move(bytes), startTime = Ctrl::getTimer()] {
        BytesReadStream stream(bytes);
        if (const auto data = self->toRead(stream)) {
            ThreadControl::addMainFunc([self, data, startTime] { self->finishLoad(data, startTime); });
        }
    });
}

Ref<ConfigReadData> ConfigControl::toRead(BytesReadStream& stream) const {
    Ref<ConfigReadData> data = doRead(stream);
    if (!data) VornaSetup::exit();
    return data;
}

Ref<ConfigReadData> ConfigControl::doRead(BytesReadStream& stream) const {
    try {
        if (!openStream(stream) || !checkStream(stream)) return nullptr;
        Ref<ConfigReadData> data = createReadData();
        data->readBytes(stream);
        return data;
    } catch (const VornaException&) {
        // Logged where it was raised.
    } catch (const std::exception& error) {
        Ctrl::errorLog(VornaGlobal::configPath, error);
    }
    return nullptr;
}

bool ConfigControl::checkStream(BytesReadStream& stream) const {
    const int version = stream.readInt();
    Ctrl::print(fmt::format("config.bin版本号：{}", version));
    if (_useData->checkConfigVersion(version)) return true;
    Ctrl::throwError("配置表生成代码与生成配置文件不对应，请先导出excel表，或者尝试刷新资源");
    return false;
}

void ConfigControl::finishLoad(const Ref<ConfigReadData>& data, int64_t startTime) {
    if (isDisposed()) return;
    afterReadConfig(data);
    Ctrl::debugLog("配置表加载耗时", Ctrl::getTimerSpan(startTime, Ctrl::getTimer()));
    initConfigEx();
    if (const Action over = std::exchange(_overCall, nullptr)) over();
}

void ConfigControl::afterReadConfig(const Ref<ConfigReadData>& data) {
    _readData = data;
    _initing = true;
    data->setToConfig();
    data->refreshData();
    refreshConfig();
    data->afterReadConfigAll();
    _initing = false;
}

void ConfigControl::refreshConfigForLanguage() {
    if (!_readData) return;
    _readData->refreshData();
    refreshConfig();
    _readData->afterReadConfigAll();
}

void ConfigControl::loadHotfix(std::optional<std::vector<uint8_t>> bytes) {
    if (!bytes) return;
    BytesReadStream stream(std::move(*bytes));
    if (const auto data = doRead(stream)) {
        afterReadConfigForHotfix(*data);
        Ctrl::print("ok");
    } else {
        Ctrl::warnLog("configLoadHotfix失败");
    }
}

void ConfigControl::afterReadConfigForHotfix(ConfigReadData& data) {
    data.addToConfig();
    data.refreshData();
    data.afterReadConfigAll();
}

void ConfigControl::loadSyncForEditor() { loadSync(VornaGlobal::configForEditorPath); }

void ConfigControl::loadSyncForEditorAll() { loadSync(VornaGlobal::configPath); }

void ConfigControl::loadSync(const std::string& path) {
    const auto stream = FileUtils::readFileForBytesReadStream(ResourceInfoControl::getStreamingAssetsPath(path));
    if (!stream) {
        Ctrl::throwError(fmt::format("未找到{},需要执行configExport", path));
    } else if (const auto data = toRead(*stream)) {
        afterReadConfig(data);
    }
}

void ConfigControl::writeConfigVersion(BytesWriteStream& stream) const {
    stream.writeVersion(VornaGlobal::configVersion);
    stream.writeInt(CodeCheckRecord::configVersion);
    stream.writeInt(getGameConfigVersion());
    if (CommonSetting::clientNeedHotfix) stream.writeInt(getHotfixConfigVersion());
}

std::string ConfigControl::getSplitConfigPath(const std::string& configName, int key) {
    return fmt::format("{}/{}/{}.bin", VornaGlobal::configDirPath, configName, key);
}

void ConfigControl::loadSplit(int type, const std::string& configName, int key,
                              Callback<void(Ref<BaseConfig>)> overFunc) {
    const int id = splitResourceID(configName, key);
    LoadControl::loadOne(id, guarded(this, [this, type, id, overFunc] {
                             if (Ref<BaseConfig> record; readSplit(type, id, record)) overFunc(record);
                         }));
}

Ref<BaseConfig> ConfigControl::getSplitConfigSync(int type, const std::string& configName, int key) {
    Ref<BaseConfig> record;
    readSplit(type, splitResourceID(configName, key), record);
    return record;
}

bool ConfigControl::readSplit(int type, int resourceID, Ref<BaseConfig>& record) {
    const auto file = LoadControl::getResource(resourceID).as<platform::BytesAsset>();
    if (!file) return false;
    BytesReadStream stream(file->bytes);
    if (!openStream(stream) || !checkSplitStream(stream)) return false;
    record = _useData->readBytesOneSplit(type, stream);
    return true;
}

bool ConfigControl::checkSplitStream(BytesReadStream& stream) const {
    if (stream.readInt() == splitConfigVersion) return true;
    Ctrl::throwError("split版本与配置文件版本不一致,需要执行SceneEditor重新导入");
    return false;
}

void ConfigControl::unloadSplit(const std::string& configName, int key) {
    LoadControl::unloadOne(splitResourceID(configName, key));
}

void ConfigControl::writeSplitConfigVersion(BytesWriteStream& stream) const {
    stream.writeVersion(VornaGlobal::configVersion);
    stream.writeInt(splitConfigVersion);
}

// The split-table operations of a row live here, so that tools can link the rows without the resource loader.

Ref<BaseConfig> BaseConfig::toGetSync(int type, const std::string& configName, int id, SplitRows& dic) {
    if (!dic.get(id)) dic.put(id, GameC::config->getSplitConfigSync(type, configName, id));
    return dic.get(id);
}

void BaseConfig::toLoadSplit(int type, const std::string& configName, int id, SplitRows& dic,
                             Callback<void(Ref<BaseConfig>)> func) {
    if (const auto row = dic.get(id)) {
        func(row);
        return;
    }
    GameC::config->loadSplit(type, configName, id, [&dic, id, func](Ref<BaseConfig> row) {
        dic.put(id, row);
        func(row);
    });
}

void BaseConfig::toUnloadSplit(int /*type*/, const std::string& configName, int id) {
    GameC::config->unloadSplit(configName, id);
}

}  // namespace Vorna
