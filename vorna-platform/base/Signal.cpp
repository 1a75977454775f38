#include "vorna-platform/base/Signal.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <unordered_map>

namespace platform::detail {
namespace {

/// What two equal listeners share: the method or function and its object, or else the one closure that both copy.
struct Key {
    std::array<void*, 2> identity{};
    const void* owner = nullptr;

    bool operator==(const Key&) const = default;
};

Key keyOf(const CallHandle& listener) {
    const CallTarget& target = *listener.target();
    if (!target.identity[0]) return {{listener.target(), nullptr}, nullptr};
    return {target.identity, target.owner.address()};
}

struct KeyHash {
    size_t operator()(const Key& key) const {
        const std::hash<const void*> hash;
        return hash(key.identity[0]) ^ (hash(key.identity[1]) * 31) ^ (hash(key.owner) * 1000003);
    }
};

}  // namespace

/// The listeners in the order of adding, each with the serial of its adding; one removed leaves an empty place until
/// the places are closed up. Adding, finding and removing one take the same time however many there are.
struct Listeners::State {
    struct Entry {
        CallHandle listener;
        uint64_t serial = 0;
    };

    bool isEmpty() const { return entries.size() == removed; }

    void take(size_t place) {
        index.erase(keyOf(entries[place].listener));
        entries[place].listener = CallHandle();
        ++removed;
    }

    /// Not while a run walks the places.
    void closeUp() {
        if (runs > 0 || removed * 2 <= entries.size()) return;
        std::erase_if(entries, [](const Entry& entry) { return !entry.listener.target(); });
        removed = 0;
        index.clear();
        for (size_t place = 0; place < entries.size(); ++place) index[keyOf(entries[place].listener)] = place;
    }

    /// Those whose owners have gone are dropped now and then, as many as were added since.
    void dropExpired() {
        if (entries.size() < dropAt) return;
        for (size_t place = 0; place < entries.size(); ++place) {
            if (entries[place].listener.target() && entries[place].listener.expired()) take(place);
        }
        dropAt = std::max<size_t>(2 * (entries.size() - removed), 8);
        closeUp();
    }

    std::vector<Entry> entries;
    std::unordered_map<Key, size_t, KeyHash> index;
    size_t removed = 0, dropAt = 8;
    uint64_t nextSerial = 0;
    int runs = 0;
};

Listeners::Listeners() = default;

Listeners::~Listeners() { clear(); }

void Listeners::add(const CallHandle& listener) {
    if (!listener.target()) return;
    if (!_state) _state = make<State>();
    State& state = *_state;
    state.dropExpired();
    const Key key = keyOf(listener);
    if (const auto found = state.index.find(key); found != state.index.end()) {
        if (state.entries[found->second].listener == listener) return;
        // The same method of a new object where one that has gone lay.
        state.take(found->second);
    }
    state.index[key] = state.entries.size();
    state.entries.push_back({listener, state.nextSerial++});
    state.closeUp();
}

void Listeners::remove(CallHandle listener) {
    if (!_state || !listener.target()) return;
    State& state = *_state;
    const auto found = state.index.find(keyOf(listener));
    if (found == state.index.end() || !(state.entries[found->second].listener == listener)) return;
    state.take(found->second);
    state.closeUp();
}

void Listeners::clear() {
    if (!_state) return;
    _state->entries.clear();
    _state->index.clear();
    _state->removed = 0;
}

bool Listeners::empty() const { return !_state || _state->isEmpty(); }

void Listeners::run(void (*call)(const CallHandle&, void*), void* context) const {
    if (empty()) return;
    const Ref<State> state = _state;
    // Those added from here on wait for the next run; a copy outlives its removal in its own call.
    const uint64_t end = state->nextSerial;
    struct Walk {
        State& state;
        explicit Walk(State& walked) : state(walked) { ++state.runs; }
        Walk(const Walk&) = delete;
        Walk& operator=(const Walk&) = delete;
        ~Walk() {
            --state.runs;
            state.closeUp();
        }
    } walk(*state);
    for (size_t place = 0; place < state->entries.size() && state->entries[place].serial < end; ++place) {
        if (!state->entries[place].listener.target()) continue;
        const CallHandle listener = state->entries[place].listener;
        call(listener, context);
    }
}

}  // namespace platform::detail
