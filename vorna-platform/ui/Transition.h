#pragma once

#include "vorna-platform/ui/Widget.h"

namespace platform::ui {

struct TrackPlan;
struct TransitionPlan;

/// An animation that a layout defines over a component's children.
class Transition final : public Animator {
public:
    static constexpr int Endless = -1;

    /// `targets` has the widgets of each track.
    Transition(std::shared_ptr<const TransitionPlan> plan, const Ref<Widget>& owner,
               std::vector<std::vector<Weak<Widget>>> targets);

    /// Starts from the beginning, whose values show at once. No hook and no completion runs inside this call, and the
    /// completion of a play that it cuts short never does.
    void play(Action onComplete = nullptr);
    void play(int times, float delay = 0, Action onComplete = nullptr);
    /// Leaves everything where it is, and does not call back.
    void stop();
    bool playing() const { return _playing; }
    bool paused() const { return _paused; }
    void setPaused(bool paused) { _paused = paused; }
    /// Runs whenever play reaches the label. Raises when there is no such label.
    void setHook(std::string_view label, Action hook);

    const std::string& name() const;
    bool playsItself() const;
    void dispose() override;

private:
    struct Track {
        std::vector<Weak<Widget>> targets;
        /// Where each target stood when a track of one key began.
        std::vector<Value> origins{};
        Action hook{};
        bool begun = false, done = false;
    };

    bool step(float seconds) override;
    void rewind();
    void showTime(bool withCues);
    void showTrack(const TrackPlan& plan, Track& track);

    std::shared_ptr<const TransitionPlan> _plan;
    Weak<Widget> _owner;
    std::vector<Track> _tracks;
    Action _onComplete;
    double _time = 0;
    float _length = 0;
    int _timesLeft = 0;
    /// Counts plays and stops, so that a step notices when a hook has made one.
    unsigned _run = 0;
    bool _playing = false, _paused = false;
};

}  // namespace platform::ui
