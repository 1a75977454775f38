#pragma once

#include "vorna-framework/engine/collections/SMap.h"
#include "vorna-framework/engine/load/BundleManifest.h"
#include "vorna-platform/io/Asset.h"

namespace platform {
class SceneObject;
class Sprite;
}  // namespace platform

namespace VornaEngine {

class XML;

/// Knows every resource by id and name, loads it with the bundles that it needs, and frees it some time after its last
/// user has let go. Every load takes a reference, which one unload gives back. Main thread only.
struct LoadControl {
    static void init();
    static void dispose();
    /// What waits out its keep time is kept, low memory or not.
    static void onLowMemory();
    /// Drops every load and resource without callbacks, and begins a new registry generation that is not ready. Fails
    /// when a load is left over.
    static void clearAllResource();

    static void registResource(const std::string& name, int id);
    static void registResource(const std::string& name, int id, int type);
    static void registBundleInfo(BundleInfoData data);
    /// Until this has run, loads and unloads only warn.
    static void registBundleOver();
    static void clearResourceInfo();
    /// The registry generation.
    static int getVersion();

    /// -1 for an unknown name, which `needCheck` logs. A name without a dot is taken as a ".prefab".
    static int getResourceIDByName(std::string_view name, bool needCheck = true);
    /// Registers an unknown name under a new id.
    static int getResourceIDByNameAbs(std::string_view name);
    static std::vector<int> getResourceIDsByNames(const std::vector<std::string>& names);
    /// The id of the file that holds the resource.
    static int getResourceLoadID(int id);
    static Ref<ResourceInfoData> getResourceInfoByID(int id);
    static std::string getResourceNameByID(int id);
    static Ref<BundleInfoData> getBundleInfo(int id);
    static const IntObjectMap<Ref<BundleInfoData>>& getBundleInfoDic();

    /// The callback runs at once when the resource is loaded already, and never when it is unloaded before it arrives.
    static void loadOne(std::string_view name, Action callback, int priority = -1);
    static void loadOne(int id, Action callback, int priority = -1);
    /// One callback for all of them.
    static void loadList(const IntList& list, Action callback, int priority = -1, bool needCheckPack = true);
    static void loadList(const std::vector<int>& array, Action callback, int priority = -1);
    static void loadSet(const IntSet& set, Action callback, int priority = -1);
    static void unloadOne(std::string_view name);
    static void unloadOne(int id);
    static void unloadList(const IntList& list);
    static void unloadList(const std::vector<int>& array);
    static void unloadSet(const IntSet& set);
    /// Takes every asset out of a loaded bundle, with a reference to each.
    static void analysisBundle(int packID);

    static bool hasResource(int id) { return static_cast<bool>(getResource(id)); }
    /// Empty while it is not loaded, like all that follow. A loose ".bin" file is a `BytesAsset`.
    static Ref<platform::Asset> getResource(int id);
    static Ref<platform::Asset> getResource(std::string_view name) { return getResource(getResourceIDByName(name)); }
    static Ref<platform::Asset> getBundleAsset(int id) { return getResource(id); }
    /// Takes an id or a name. Throws when the asset is of another kind.
    template <class T, class Key>
    static Ref<T> getEngineObjectByType(const Key& key) {
        return platform::assetCast<T>(getResource(key));
    }
    static Ref<XML> getXML(int id);
    static Ref<XML> getXML(std::string_view url);
    /// For a texture, a new sprite over the whole of it.
    static Ref<platform::Sprite> getSprite(int id);
    static Ref<platform::Sprite> getSprite(std::string_view name);
    static Ref<platform::Sprite> getSprite2D(int id) { return getSprite(id); }
    /// A new copy of a template.
    static Ref<platform::SceneObject> getAsset(int id);
    static Ref<platform::SceneObject> getAsset(std::string_view name);
};

}  // namespace VornaEngine
