/*
 * Gives access to resources by id or name and keeps them loaded for as long as they are counted.
 * Registration comes first and ends with registBundleOver; until then loads and unloads only warn.
 * The load calls meet in loadGroup, which counts each id in the resource table and queues those
 * without an asset, and each unload takes one count back. The getters count nothing, so a caller
 * needs a load of its own to rely on what they return. The frame callback drives the queue and the
 * periodic removal of expired resources.
 */
#include "vorna-framework/engine/load/LoadControl.h"

#include "vorna-framework/engine/core/Ctrl.h"
#include "vorna-framework/engine/core/TimeDriver.h"
#include "vorna-framework/engine/load/LoadQueue.h"
#include "vorna-platform/engine/Application.h"
#include "vorna-platform/engine/SceneObject.h"
#include "vorna-platform/render/Texture.h"

namespace VornaEngine {

namespace {

using platform::Sprite;

constexpr std::string_view NotReady = "LoadControl未就绪";

// Grows when registration ends and when everything is cleared, so a caller that remembers it can
// tell that its ids and counts are from before.
int version = 0;
bool ready = false;
// The handle of the frame callback; -1 means that init has not run or that dispose has undone it.
int frameIndex = -1;
/// Milliseconds until the next keep check.
int checkResourceTime = 0;

// Declared ahead because table and queue refer to each other.
LoadQueue& queue();

// Neither is ever destroyed, so that anything may release its resources while the program ends.
ResourceTable& table() {
    // The lambda asks for the queue only when it is called, so the table can be finished before
    // the queue, which needs it, is built.
    static auto& instance = *new ResourceTable([](const ResourceNodeData& node) { queue().cancel(node); });
    return instance;
}

LoadQueue& queue() {
    static auto& instance = *new LoadQueue(table());
    return instance;
}

// The setting is in seconds and the countdown in milliseconds: a setting of 10 gives 10000.
void restartKeepCheck() { checkResourceTime = VornaSetting::resourceKeepCheckDelay * 1000; }

void onFrame(int delay) {
    queue().onFrame(delay);
    checkResourceTime -= delay;
    if (checkResourceTime > 0) return;
    restartKeepCheck();
    table().deleteExpired(VornaSetting::resourceKeepCheckDelay);
}

bool checkReady() {
    if (!ready) Ctrl::warnLog(NotReady);
    return ready;
}

void callbackFunc(const Action& func) {
    // In this mode the callback runs inside the load call, so callers must have their state in
    // place before they load.
    if (!VornaSetting::loaderCallbackAsync) return func();
    if (func) TimeDriver::instance.callLater(func);
}

bool checkLoadable(int id, bool needCheckPack) {
    // Bundles are refused here unless the caller has switched this check off.
    if (needCheckPack && table().typeOf(id) == ResourceType::Bundle) {
        Ctrl::throwError("不该有包资源", id, table().nameOf(id));
        return false;
    }
    return table().checkCountable(id);
}

/// Nothing is counted or queued unless every id can be loaded.
void loadGroup(std::vector<int> ids, Action callback, int priority, bool needCheckPack) {
    if (!checkReady()) return;
    // Ids of zero or below stand for no resource and are skipped: of -1 and 5 only 5 is counted,
    // and a group of just -1 completes at once.
    std::erase_if(ids, [](int id) { return id <= 0; });
    // A single refused id ends the whole group, and its callback is not called.
    if (!std::ranges::all_of(ids, [&](int id) { return checkLoadable(id, needCheckPack); })) return;

    const auto group = make<LoadInfoObj>(LoadInfoObj{std::move(callback)});
    for (const int id : ids) {
        const Ref<ResourceNodeData> node = table().getNode(id);
        // Counted whether or not the asset is there, and once per entry, so an id listed twice
        // needs two unloads.
        table().addNodeRef(*node);
        if (!node->asset) queue().addOne(id, group, priority);
    }
    // With nothing left to wait for, no finishing load would report to this group, so the callback
    // is issued here.
    if (group->missing == 0) callbackFunc(group->complete);
}

std::vector<int> idsOf(const IntSet& set) {
    std::vector<int> ids;
    set.forEach([&](int id) { ids.push_back(id); });
    return ids;
}

}  // namespace

void LoadControl::init() {
    // A second call changes nothing, which keeps the frame and low memory callbacks from being
    // registered twice.
    if (frameIndex != -1) return;
    frameIndex = TimeDriver::instance.setFrame(&onFrame);
    restartKeepCheck();
    platform::Application::onLowMemory.add(&onLowMemory);
}

void LoadControl::dispose() {
    if (frameIndex == -1) return;
    // Going back to -1 lets init start again later.
    TimeDriver::instance.clearFrame(std::exchange(frameIndex, -1));
    platform::Application::onLowMemory.remove(&onLowMemory);
}

void LoadControl::onLowMemory() {
    // An asset is freed with the last reference to it, so that no unreferenced one is left to sweep.
}

void LoadControl::clearAllResource() {
    queue().clear();
    table().deleteAllNodes();
    // Callbacks and holders that compare versions now see that their load belongs to the past.
    ++version;
    // From here on loads and unloads only warn, until registBundleOver is called again.
    ready = false;
    if (!queue().isClear()) Ctrl::throwError("未清理干净");
}

void LoadControl::registResource(const std::string& name, int id) {
    registResource(name, id, ResourceType::getFileResourceType(name));
}

void LoadControl::registResource(const std::string& name, int id, int type) {
    table().regist(ResourceInfoData{id, name, type});
}

void LoadControl::registBundleInfo(BundleInfoData data) { table().regist(std::move(data)); }

// Call this after the last registration; the new version marks whatever was loaded earlier as
// outdated.
void LoadControl::registBundleOver() {
    ++version;
    ready = true;
}

void LoadControl::clearResourceInfo() { table().clearRegistry(); }

int LoadControl::getVersion() { return version; }

int LoadControl::getResourceIDByName(std::string_view name, bool needCheck) {
    if (name.empty()) return -1;
    std::string fullName(name);
    // A name without a dot is taken for a prefab: ui/Main becomes ui/Main.prefab, while
    // ui/Main.png stays as it is.
    if (name.find('.') == std::string_view::npos) fullName += ".prefab";
    if (VornaSetting::localLoadWithOutBundle) return getResourceIDByNameAbs(fullName);

    const int id = table().idOf(fullName);
    if (id == -1 && needCheck && VornaSetting::openCheck) Ctrl::errorLog("找不到该名字的资源编号:", fullName);
    return id;
}

// Takes the name as it stands, without adding an ending, and gives -1 until registration is over.
int LoadControl::getResourceIDByNameAbs(std::string_view name) {
    if (ready) return table().ensureID(name);
    if (!VornaSetting::isEditor) Ctrl::warnLog(NotReady);
    return -1;
}

std::vector<int> LoadControl::getResourceIDsByNames(const std::vector<std::string>& names) {
    std::vector<int> ids;
    ids.reserve(names.size());
    // A name without an id still adds its -1, so positions in the result match those in names.
    for (const std::string& name : names) ids.push_back(getResourceIDByName(name));
    return ids;
}

// Gives the id of the bundle that holds the resource, or the resource's own id when it has none.
int LoadControl::getResourceLoadID(int id) { return table().packOf(id) > 0 ? table().packOf(id) : id; }

Ref<ResourceInfoData> LoadControl::getResourceInfoByID(int id) { return table().infoOf(id); }

std::string LoadControl::getResourceNameByID(int id) { return table().nameOf(id); }

Ref<BundleInfoData> LoadControl::getBundleInfo(int id) { return table().bundles().get(id); }

const IntObjectMap<Ref<BundleInfoData>>& LoadControl::getBundleInfoDic() { return table().bundles(); }

void LoadControl::loadOne(std::string_view name, Action callback, int priority) {
    // An empty name becomes -1, which loadGroup skips, so the callback still comes.
    if (checkReady()) loadOne(name.empty() ? -1 : getResourceIDByNameAbs(name), std::move(callback), priority);
}

void LoadControl::loadOne(int id, Action callback, int priority) {
    loadGroup({id}, std::move(callback), priority, true);
}

void LoadControl::loadList(const IntList& list, Action callback, int priority, bool needCheckPack) {
    loadGroup(list.toArray(), std::move(callback), priority, needCheckPack);
}

void LoadControl::loadList(const std::vector<int>& array, Action callback, int priority) {
    // The ids are handed over from last to first: 3, 5, 9 go in as 9, 5, 3. Bundles are let
    // through when bundleAnalysisAll is set.
    loadGroup({array.rbegin(), array.rend()}, std::move(callback), priority, !VornaSetting::bundleAnalysisAll);
}

void LoadControl::loadSet(const IntSet& set, Action callback, int priority) {
    loadGroup(idsOf(set), std::move(callback), priority, true);
}

void LoadControl::unloadOne(std::string_view name) {
    if (!name.empty() && checkReady()) unloadOne(getResourceIDByNameAbs(name));
}

void LoadControl::unloadOne(int id) {
    // Ids below 1 are ignored just as loadGroup skips them, so a caller can unload exactly what it
    // passed to a load.
    if (!checkReady() || id < 1) return;
    if (const Ref<ResourceNodeData> node = table().getNode(id)) return table().subNodeRef(*node);
    Ctrl::warnLog("出现unload时,找不到资源node", id);
}

void LoadControl::unloadList(const IntList& list) { unloadList(list.getValues()); }

void LoadControl::unloadList(const std::vector<int>& array) {
    // Each entry takes back one count, which mirrors loadGroup for duplicates.
    for (const int id : array) unloadOne(id);
}

void LoadControl::unloadSet(const IntSet& set) { unloadList(idsOf(set)); }

void LoadControl::analysisBundle(int packID) { table().analysisBundle(packID); }

Ref<platform::Asset> LoadControl::getResource(int id) { return table().assetOf(id); }

Ref<XML> LoadControl::getXML(int id) {
    const auto asset = getEngineObjectByType<XMLAsset>(id);
    return asset ? asset->xml : nullptr;
}

Ref<XML> LoadControl::getXML(std::string_view url) { return getXML(getResourceIDByName(url)); }

Ref<Sprite> LoadControl::getSprite(int id) {
    const Ref<platform::Asset> asset = getResource(id);
    // A texture is wrapped in a new Sprite on each call, whereas a Sprite asset is returned itself
    // and shared.
    if (auto texture = asset.as<platform::Texture>()) return make<Sprite>(std::move(texture));
    return asset.as<Sprite>();
}

Ref<Sprite> LoadControl::getSprite(std::string_view name) { return getSprite(getResourceIDByName(name)); }

Ref<platform::SceneObject> LoadControl::getAsset(int id) {
    const auto original = getResource(id).as<platform::SceneObject>();
    // The loaded object serves as the template and stays untouched; each call makes a new copy.
    // The result is null if the asset is absent or of another type.
    return original ? original->instantiate() : nullptr;
}

Ref<platform::SceneObject> LoadControl::getAsset(std::string_view name) { return getAsset(getResourceIDByName(name)); }

}  // namespace VornaEngine
