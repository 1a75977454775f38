#pragma once

#include <string_view>

namespace VornaEngine {

/// The kinds of resource. The numbers are stored in the bundle manifest.
struct ResourceType {
    static constexpr int Unknown = 0;
    static constexpr int XML = 1;
    static constexpr int Bundle = 2;
    static constexpr int Prefab = 3;
    static constexpr int Scene = 4;
    static constexpr int Font = 5;
    static constexpr int Texture2D = 6;
    static constexpr int Other = 9;
    static constexpr int Bin = 10;

    /// The kind that a name's extension stands for.
    static int getFileResourceType(std::string_view name);
    static constexpr bool isAsset(int type) { return type != XML && type != Bin; }
};

/// The load queues; a lower one runs first. A priority of -1 means `Default`.
struct LoadPriorityType {
    static constexpr int Top = 0;
    static constexpr int Loaded = 1;
    static constexpr int UI = 2;
    static constexpr int Default = 3;
    static constexpr int SceneVexo = 4;
    static constexpr int UIAnimation = 5;
    static constexpr int Back = 6;
    static constexpr int SceneUnit = 7;
    static constexpr int SceneAnimation = 8;
    static constexpr int Sound = 9;
    static constexpr int SceneSource = 10;
    static constexpr int Font = 11;
    static constexpr int Bottom = 12;
};

enum class LoadWayType { Default = 0, Loaded = 1 };

/// Where a file of the version record is expected to live.
struct ResourceSaveType {
    /// In the package, and needed before the game starts.
    static constexpr int InStreamingAsset = 1;
    /// Not in the package, and needed before the game starts.
    static constexpr int InPersistentAsset = 2;
    /// Fetched on first use.
    static constexpr int InNet = 3;
    /// Always read from the package.
    static constexpr int OnlyStreamingAsset = 4;

    static constexpr bool needFirst(int type) { return type == InStreamingAsset || type == InPersistentAsset; }
    static constexpr bool isStreamingAsset(int type) { return type == InStreamingAsset || type == OnlyStreamingAsset; }
};

/// Where the current copy of such a file is.
struct ResourceSaveStateType {
    /// Only on the content server.
    static constexpr int None = 0;
    static constexpr int Downloaded = 1;
    static constexpr int StreamingAssetsReady = 2;
};

}  // namespace VornaEngine
