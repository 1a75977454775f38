#pragma once

namespace VornaEngine {

/// The kinds of value that trigger functions take and give.
struct STriggerObjectType {
    static constexpr int Void = 1;
    static constexpr int Object = 2;
    static constexpr int Boolean = 3;
    static constexpr int Int = 4;
    static constexpr int Float = 5;
    static constexpr int Long = 6;
    static constexpr int String = 7;
    static constexpr int List = 8;
    static constexpr int Map = 9;
    static constexpr int Set = 10;
    static constexpr int Runnable = 11;
};

}  // namespace VornaEngine
