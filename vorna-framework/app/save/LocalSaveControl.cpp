/*
 * Stores small values under the caller's keys in one of two places picked by a setting: the
 * platform's preferences, or a record held in memory and mirrored to localSave.bin. In file mode a
 * change only alters the record and marks it dirty; a frame callback then queues one write for all
 * changes since the last, and flush() does the same at quit and waits for it. The preferences mode
 * uses neither the record nor the callback.
 */
#include "vorna-framework/app/save/LocalSaveControl.h"

#include "vorna-framework/app/flow/CommonSetting.h"
#include "vorna-framework/app/save/KeepSaveData.h"
#include "vorna-framework/engine/core/BytesReadStream.h"
#include "vorna-framework/engine/core/BytesWriteStream.h"
#include "vorna-framework/engine/core/Ctrl.h"
#include "vorna-framework/engine/core/FileUtils.h"
#include "vorna-framework/engine/core/SystemControl.h"
#include "vorna-framework/engine/core/ThreadControl.h"
#include "vorna-framework/engine/core/TimeDriver.h"
#include "vorna-framework/engine/core/VornaGlobal.h"
#include "vorna-platform/engine/Folders.h"
#include "vorna-platform/engine/Preferences.h"

namespace Vorna {

namespace {

using platform::Preferences;

std::string localSavePath() { return platform::Folders::persistent() + "/localSave.bin"; }

bool usesPreferences() { return CommonSetting::localSaveUsePlayerPrefs; }

void doSave(const std::string& path, KeepSaveData& data) {
    BytesWriteStream stream;
    // load() checks this version before it reads the record, so it must stay first in the stream.
    stream.writeVersion(VornaGlobal::localSaveVersion);
    data.writeBytesFull(stream);
    FileUtils::writeFileForBytesWriteStreamSafe(path, stream);
}

}  // namespace

LocalSaveControl::LocalSaveControl() : _data(make<KeepSaveData>()) {}

void LocalSaveControl::init() {
    if (usesPreferences()) return;
    load();
    TimeDriver::instance.setFrame(bind(this, &LocalSaveControl::saveIfDirty));
    SystemControl::applicationQuitFunc.add(bind(this, &LocalSaveControl::flush));
}

void LocalSaveControl::load() {
    _data = make<KeepSaveData>();
    // A missing file or a refused version leaves the maps empty, and an exception is only logged,
    // so the game still starts.
    try {
        const Ref<BytesReadStream> stream = FileUtils::readFileForBytesReadStreamSafe(localSavePath());
        if (stream && stream->checkVersion(VornaGlobal::localSaveVersion)) _data->readBytesFull(*stream);
    } catch (const std::exception& e) {
        Ctrl::errorLog(localSavePath(), e);
    }
}

void LocalSaveControl::saveIfDirty() {
    // Testing and clearing the flag in one step means that ten changes between two calls cost one
    // write, and none cost nothing.
    if (std::exchange(_dirty, false)) save();
}

void LocalSaveControl::save() {
    // A copy with maps of its own: the main thread goes on changing the live ones while the IO thread writes.
    const auto copy = make<KeepSaveData>();
    copy->copy(*_data);
    ThreadControl::addIOFunc([path = localSavePath(), copy] { doSave(path, *copy); });
}

void LocalSaveControl::flush() {
    saveIfDirty();
    ThreadControl::waitUntilIdle();
}

// The setters and removers reach the record through here in file mode; a change made to _data
// directly would not be marked for saving.
KeepSaveData& LocalSaveControl::edit() {
    _dirty = true;
    return *_data;
}

void LocalSaveControl::setBool(int key, bool value) {
    // In the preferences mode a bool is stored as the int 1 or 0, so bools and ints share their
    // keys there: setBool(5, true) followed by setInt(5, 9) makes getBool(5) false. The file mode
    // keeps them in separate maps.
    usesPreferences() ? setInt(key, value) : edit().booleanDic->put(key, value);
}

bool LocalSaveControl::getBool(int key) const {
    return usesPreferences() ? getInt(key) == 1 : _data->booleanDic->get(key);
}

bool LocalSaveControl::hasBool(int key) const {
    return usesPreferences() ? hasInt(key) : _data->booleanDic->contains(key);
}

void LocalSaveControl::removeBool(int key) {
    if (usesPreferences()) return removeInt(key);
    edit().booleanDic->remove(key);
}

void LocalSaveControl::setInt(int key, int value) {
    usesPreferences() ? Preferences::setInt(std::to_string(key), value) : edit().intDic->put(key, value);
}

int LocalSaveControl::getInt(int key) const {
    return usesPreferences() ? Preferences::getInt(std::to_string(key)) : _data->intDic->get(key);
}

bool LocalSaveControl::hasInt(int key) const {
    return usesPreferences() ? Preferences::hasKey(std::to_string(key)) : _data->intDic->contains(key);
}

void LocalSaveControl::removeInt(int key) {
    if (usesPreferences()) return Preferences::deleteKey(std::to_string(key));
    edit().intDic->remove(key);
}

void LocalSaveControl::setString(std::string_view key, std::string_view value) {
    usesPreferences() ? Preferences::setString(key, value)
                      : edit().stringDic->put(std::string(key), std::string(value));
}

std::string LocalSaveControl::getString(std::string_view key) const {
    return usesPreferences() ? Preferences::getString(key) : _data->stringDic->get(std::string(key));
}

bool LocalSaveControl::hasString(std::string_view key) const {
    // In the preferences mode only the text of the key counts, so hasString("5") and hasInt(5) ask
    // the same question.
    return usesPreferences() ? Preferences::hasKey(key) : _data->stringDic->contains(std::string(key));
}

void LocalSaveControl::removeString(std::string_view key) {
    if (usesPreferences()) return Preferences::deleteKey(key);
    edit().stringDic->remove(std::string(key));
}

}  // namespace Vorna
