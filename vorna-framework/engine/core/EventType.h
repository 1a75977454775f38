#pragma once

namespace VornaEngine {

/// The framework's own kinds of event.
struct EventType {
    static constexpr int Resize = 1;
    static constexpr int UIInit = 21;
    static constexpr int UIEnter = 22;
    static constexpr int UIExit = 23;
    static constexpr int UIShowOver = 25;
    static constexpr int UIHideOver = 26;
};

/// The order in which listeners hear an event; `num` is the number of priorities.
struct EventPriorityType {
    static constexpr int Pre = 0;
    static constexpr int Default = 1;
    static constexpr int After = 2;
    static constexpr int num = 3;
};

}  // namespace VornaEngine
