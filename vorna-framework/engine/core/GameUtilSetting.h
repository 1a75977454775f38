#pragma once

#include <string>

namespace VornaEngine {

/// The share of the game framework's `CommonSetting` that `BaseGameUtils` reads from the layer below it.
struct GameUtilSetting {
    /// Players in one area, and the number of areas.
    static inline int areaRegistMax = 100'000'000;
    static inline int areaMax = 10'000;
    static inline float findTerrainHeight = 10.0F;
    static inline int mapSamplePositionRadius = 5;
    /// The material that greys an image; empty for none.
    static inline std::string colorGrayMat;
};

}  // namespace VornaEngine
