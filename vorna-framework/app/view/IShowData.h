#pragma once

#include <map>

#include "vorna-framework/engine/core/Prelude.h"

namespace Vorna {

/// The layer that a view opens in, from the bottom up.
struct EnumViewType {
    static constexpr int None = 0;
    static constexpr int Scene = 1;
    static constexpr int Layer = 2;
    static constexpr int UI = 3;
    static constexpr int Board = 4;
    static constexpr int Tips = 5;
    static constexpr int Dynamic = 6;
    static constexpr int Top = 7;
    static constexpr int System = 8;
    static constexpr int Debug = 9;
    static constexpr int Count = 9;

    static constexpr const char* strArrs[] = {"None", "Scene",   "Layer", "UI",     "Board",
                                              "Tips", "Dynamic", "Top",   "System", "Debug"};
};

/// The parameters of one opened view. A screen that needs some derives its own.
struct IShowData {
    virtual ~IShowData() = default;

    int serialID = -1;
    int viewType = EnumViewType::None;
    /// The data of nested views, by their names.
    std::map<std::string, Ref<IShowData>> childDataDict;
};

}  // namespace Vorna
