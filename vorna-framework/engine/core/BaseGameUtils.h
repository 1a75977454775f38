#pragma once

#include "vorna-framework/engine/collections/SList.h"
#include "vorna-framework/engine/core/GameUtilSetting.h"
#include "vorna-framework/engine/core/MathUtils.h"
#include "vorna-framework/engine/core/Prelude.h"
#include "vorna-platform/engine/World.h"

namespace VornaEngine {

/// Odds and ends for any game: the word filter, player ids, the ground of a 3D world and image materials.
struct BaseGameUtils {
    static void initStrFilter(const SList<std::string>& list);
    static bool hasSensitiveWord(std::string_view str);
    static std::string replaceSensitiveWord(std::string_view str);

    /// Up to `num` different elements, in random order.
    template <class T>
    static SList<T> randomDataList(SList<T> list, int num) {
        SList<T> picked;
        while (picked.size() < num && !list.isEmpty()) picked.add(list.remove(MathUtils::randomRange(0, list.size())));
        return picked;
    }

    /// -1, after a report, when the area has no room for that index.
    static int64_t makePlayerID(int areaID, int index);
    static int64_t makeCustomPlayerID(int type, int index);
    static int getAreaIDByPlayerID(int64_t playerID);

    /// Looks straight down from `fromHeight`. `y` is the height of what is hit, or 0.
    static bool getHeight(float x, float z, float& y, int mask, float fromHeight);
    static platform::Vec3 getTerrainPos(platform::Vec3 vec, float fromHeight = GameUtilSetting::findTerrainHeight);
    /// Whether there is walkable ground near the position.
    static bool isPosEnabled(int areaMask, platform::Vec3 pos);
    /// Where the main camera's ray through a screen point meets the level plane at that height.
    static platform::Vec3 getScreenToTerrainPoint(platform::Vec2 pos, float terrainHeight);

    /// These do nothing for an empty image.
    static void removeMaterial(const Ref<platform::Graphic>& img);
    static void turnGray(const Ref<platform::Graphic>& img);
    static void addImageMaterial(const Ref<platform::Graphic>& img, const std::string& materialName);

    static int getUIModelResourceID(std::string_view name, bool needCheck);
    /// A UI model's path as the current way of loading spells it.
    static std::string getURLReplace(std::string_view url);
};

}  // namespace VornaEngine
