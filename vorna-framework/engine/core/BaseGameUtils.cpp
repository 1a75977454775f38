/*
 * Collects stateless helpers around a few shared services. The word functions share one filter,
 * which `initStrFilter` has to load with the list before lookups can find its words. Player ids
 * pack an area and an index into one number, and the area is recovered by division. The ground
 * functions build on one downward raycast: `isPosEnabled` goes through `getTerrainPos`, which goes
 * through `getHeight`. Materials are set on an image once their load has finished.
 */
#include "vorna-framework/engine/core/BaseGameUtils.h"

#include <fmt/format.h>

#include "vorna-framework/engine/core/ACStringFilter.h"
#include "vorna-framework/engine/core/Ctrl.h"
#include "vorna-framework/engine/core/StringUtils.h"
#include "vorna-framework/engine/load/LoadControl.h"
#include "vorna-framework/engine/ui/CameraControl.h"

namespace VornaEngine {

namespace {

using platform::Graphic;
using platform::Vec3;
using Setting = GameUtilSetting;

// The slashes on both sides keep one folder name from matching inside the other, so a path already
// in the wanted form passes through `getURLReplace` unchanged.
constexpr std::string_view LooseModels = "/models/";
constexpr std::string_view PackedModels = "/generateModels/";

// Built on the first call, so the whole-words setting is read at that moment and later changes to
// it have no effect.
ACStringFilter& strFilter() {
    static ACStringFilter filter(u"\u3000 *-_+/.()&%$#@!", u'*', VornaSetting::acStringFilterKeepWholeWords);
    return filter;
}

// The `& 31` keeps the shift within an int's 32 bits whatever number the layer lookup gives.
int terrainMask() { return 1 << (platform::Scene::layerByName("Terrain") & 31); }

}  // namespace

void BaseGameUtils::initStrFilter(const SList<std::string>& list) { strFilter().init(list); }

bool BaseGameUtils::hasSensitiveWord(std::string_view str) { return strFilter().contain(str); }

std::string BaseGameUtils::replaceSensitiveWord(std::string_view str) { return strFilter().replace(str); }

// Each area owns a block of `areaRegistMax` ids. If that were 1000, area 3 with index 25 would
// give 3025, and 3025 / 1000 gives 3 again. Index 1000 would already be the first id of area 4,
// hence the strict comparison. The product is computed in 64 bits.
int64_t BaseGameUtils::makePlayerID(int areaID, int index) {
    if (index < Setting::areaRegistMax) return int64_t{Setting::areaRegistMax} * areaID + index;
    Ctrl::throwError("没有新角色ID了");
    return -1;
}

// Custom types are numbered from `areaMax` upward, so they stay apart from ordinary areas numbered
// below it. `getAreaIDByPlayerID` returns the type with `areaMax` still added.
int64_t BaseGameUtils::makeCustomPlayerID(int type, int index) { return makePlayerID(type + Setting::areaMax, index); }

int BaseGameUtils::getAreaIDByPlayerID(int64_t playerID) { return static_cast<int>(playerID / Setting::areaRegistMax); }

bool BaseGameUtils::getHeight(float x, float z, float& y, int mask, float fromHeight) {
    const platform::Ray down{{x, fromHeight, z}, {0, -1, 0}};
    const std::optional<Vec3> hit = platform::World::raycast(down, std::numeric_limits<float>::infinity(), mask);
    y = hit ? hit->y : 0;
    return hit.has_value();
}

Vec3 BaseGameUtils::getTerrainPos(Vec3 vec, float fromHeight) {
    // The start height is computed from the old `vec.y` before `getHeight` overwrites it through
    // the reference. On a miss the returned position has height 0.
    getHeight(vec.x, vec.z, vec.y, terrainMask(), vec.y + fromHeight);
    return vec;
}

// Ignores `pos.y`: the ray starts at 200 plus the default `findTerrainHeight`, and the walkable
// search is centred on the ground found there.
bool BaseGameUtils::isPosEnabled(int areaMask, Vec3 pos) {
    constexpr float aboveAllTerrain = 200;
    const Vec3 ground = getTerrainPos({pos.x, aboveAllTerrain, pos.z});
    return platform::World::nearestWalkable(ground, static_cast<float>(Setting::mapSamplePositionRadius), areaMask)
        .has_value();
}

Vec3 BaseGameUtils::getScreenToTerrainPoint(platform::Vec2 pos, float terrainHeight) {
    const platform::Ray ray = CameraControl::mainCamera().camera()->screenPointToRay(pos);
    // A level ray has no single crossing with a level plane, and the division below needs a
    // nonzero slope.
    if (ray.direction.y == 0) return {};
    // Solves origin.y + t * direction.y = terrainHeight for t. From height 10 with slope -0.5 down
    // to 0, t is 20.
    return ray.origin + ray.direction * ((terrainHeight - ray.origin.y) / ray.direction.y);
}

void BaseGameUtils::removeMaterial(const Ref<Graphic>& img) {
    if (img) img->material = nullptr;
}

void BaseGameUtils::turnGray(const Ref<Graphic>& img) {
    if (!Setting::colorGrayMat.empty()) addImageMaterial(img, Setting::colorGrayMat);
}

void BaseGameUtils::addImageMaterial(const Ref<Graphic>& img, const std::string& materialName) {
    if (!img) return;
    // The lambda holds a plain pointer and its own copy of the name, since it may run after this
    // call has returned. A resource that is not a material leaves the image as it was.
    LoadControl::loadOne(materialName, guarded(img.get(), [image = img.get(), materialName] {
                             if (auto material = LoadControl::getResource(materialName).as<platform::Material>()) {
                                 image->material = std::move(material);
                             } else {
                                 Ctrl::print("addImageMaterial material not exist!", materialName);
                             }
                         }));
}

int BaseGameUtils::getUIModelResourceID(std::string_view name, bool needCheck) {
    const std::string_view folder = VornaSetting::localLoadWithOutBundle ? LooseModels : PackedModels;
    return LoadControl::getResourceIDByName(fmt::format("ui{}{}.prefab", folder, name), needCheck);
}

std::string BaseGameUtils::getURLReplace(std::string_view url) {
    return VornaSetting::localLoadWithOutBundle ? StringUtils::replaceAll(url, PackedModels, LooseModels)
                                                : StringUtils::replaceAll(url, LooseModels, PackedModels);
}

}  // namespace VornaEngine
