/*
 * Carries out script commands against the running game. The first word of a command picks a
 * handler, which reads its arguments and checks that nothing follows before it acts, so a
 * malformed line changes nothing. Handlers that act on the game go through the one session, which
 * the monkey shares, while targets are looked up through the inspector at the moment they are
 * needed. An answer is a JSON object, left empty by commands that only act, and a command that
 * cannot be carried out raises Failure.
 */
#include "tools/drive/Driver.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "vorna-framework/app/flow/AudioControl.h"
#include "vorna-framework/app/flow/GameC.h"
#include "vorna-framework/app/flow/MainC.h"
#include "vorna-framework/app/save/GameOfflineControl.h"
#include "vorna-framework/app/save/Player.h"
#include "vorna-framework/engine/load/LoadControl.h"
#include "vorna-platform/base/Fault.h"
#include "vorna-platform/base/Numbers.h"
#include "vorna-platform/engine/Application.h"
#include "vorna-platform/engine/Clock.h"
#include "vorna-platform/render/Offscreen.h"
#include "vorna-platform/render/Renderer.h"
#include "vorna-platform/render/Texture.h"
#include "vorna-platform/sdk/Publisher.h"

namespace Vorna::drive {

using namespace platform;
using VornaEngine::JsonType;

namespace {

// How long "until" waits when the script gives no time of its own.
constexpr double DefaultPatienceMs = 10'000;

// Reads one word and gives the value listed beside it. The list of names serves both messages, the
// one for a missing word and the one for an unknown word, so a new choice shows up in them by
// itself.
template <class Value>
Value choose(Command& command, std::initializer_list<std::pair<std::string_view, Value>> choices) {
    std::vector<std::string_view> names;
    for (const auto& choice : choices) names.push_back(choice.first);
    const std::string expected = fmt::format("one of: {}", fmt::join(names, ", "));
    const std::string word = command.word(expected);
    for (const auto& [name, value] : choices) {
        if (name == word) return value;
    }
    throw Failure(fmt::format("{} is not {}", word, expected));
}

template <class Items, class Convert>
JsonData arrayOf(const Items& items, Convert convert) {
    JsonData array;
    // Set before anything is added, so that no items still give an array.
    array.SetJsonType(JsonType::Array);
    for (const auto& item : items) array.Add(convert(item));
    return array;
}

// Rounds the rectangle to whole units, so 10.6 is reported as 11. What covers the object is left
// out; only tappable hints at it.
JsonData toJson(const Sighting& object) {
    const Rect& rect = object.rect;
    JsonData json;
    json["path"] = object.path;
    json["text"] = object.text;
    json["rect"] =
        arrayOf(std::array{rect.x, rect.y, rect.width, rect.height}, [](float v) { return toInt(std::round(v)); });
    json["tappable"] = object.tappable;
    return json;
}

// Finds the target as it is now, without waiting. The failure names the open views, which helps to
// tell a wrong path from a view that has not opened yet.
Sighting sight(const Target& target) {
    if (std::optional<Sighting> found = Inspector::find(target)) return std::move(*found);
    throw Failure(
        fmt::format("{} is not visible; open views: {}", target.describe(), fmt::join(Inspector::views(), " ")));
}

// Gives the point to touch, the centre of the part that shows. Only a named cover stops it: an
// object that is not tappable but has nothing over it is still touched.
Vec2 reach(const Target& target) {
    const Sighting found = sight(target);
    if (!found.coveredBy.empty()) throw Failure(fmt::format("{} is covered by {}", target.describe(), found.coveredBy));
    return found.rect.center();
}

}  // namespace

JsonData Driver::run(Command& command) {
    using Handler = JsonData (Driver::*)(Command&);
    const auto handler = choose<Handler>(command, {{"wait", &Driver::wait},
                                                   {"until", &Driver::until},
                                                   {"away", &Driver::away},
                                                   {"tap", &Driver::tap},
                                                   {"drag", &Driver::drag},
                                                   {"type", &Driver::type},
                                                   {"key", &Driver::key},
                                                   {"expect", &Driver::expect},
                                                   {"absent", &Driver::absent},
                                                   {"ad", &Driver::ad},
                                                   {"shot", &Driver::shot},
                                                   {"redrawn", &Driver::redrawn},
                                                   {"screen", &Driver::screen},
                                                   {"record", &Driver::record},
                                                   {"stats", &Driver::stats},
                                                   {"monkey", &Driver::monkey}});
    return (this->*handler)(command);
}

JsonData Driver::wait(Command& command) {
    const double milliseconds = command.number("milliseconds");
    command.end();
    _session.wait(milliseconds);
    return {};
}

JsonData Driver::until(Command& command) {
    const Target target = command.target();
    // With 500 given at clock time 1000, frames run until 1500. A target that is already there
    // costs no frame, and the last frame may end past the deadline. A request to quit also ends
    // the loop.
    const int64_t deadline =
        Clock::nowMs() + toLong(command.atEnd() ? DefaultPatienceMs : command.number("milliseconds"));
    command.end();
    while (!Inspector::find(target) && Clock::nowMs() < deadline && !Application::quitRequested()) _session.frame();
    // Looks once more, so running out of time raises the same failure as a plain "expect".
    return toJson(sight(target));
}

JsonData Driver::away(Command& command) {
    const double seconds = command.number("seconds");
    command.end();
    _session.away(seconds);
    return {};
}

JsonData Driver::tap(Command& command) {
    const Target target = command.target();
    command.end();
    _session.tap(reach(target));
    return {};
}

JsonData Driver::drag(Command& command) {
    const Target from = command.target();
    const Target to = command.target();
    command.end();
    // Both ends are looked up before the drag begins, so a hidden or covered end fails without a
    // touch having been made.
    const Vec2 start = reach(from);
    _session.drag(start, reach(to));
    return {};
}

JsonData Driver::type(Command& command) {
    std::string text = command.text("a text");
    command.end();
    _session.type(std::move(text));
    return {};
}

JsonData Driver::key(Command& command) {
    const Key key =
        choose<Key>(command, {{"escape", Key::Escape}, {"return", Key::Return}, {"backspace", Key::Backspace}});
    command.end();
    _session.press(key);
    return {};
}

// Being visible is enough here. A covered target passes, whereas "tap" would refuse it.
JsonData Driver::expect(Command& command) {
    const Target target = command.target();
    command.end();
    return toJson(sight(target));
}

JsonData Driver::absent(Command& command) {
    const Target target = command.target();
    command.end();
    // Judges the present moment only. A target that is covered still counts as visible and fails
    // the command.
    if (const auto found = Inspector::find(target)) {
        throw Failure(fmt::format("{} is visible, as {}", target.describe(), found->path));
    }
    return {};
}

JsonData Driver::ad(Command& command) {
    using enum sdk::VideoOutcome;
    constexpr int SlowLoadMs = 8000;
    // Outcome and delay are set as a pair, so "watch" after "slow" also brings the delay back to
    // 0.
    const auto [outcome, loadMs] = choose<std::pair<sdk::VideoOutcome, int>>(
        command, {{"watch", {Watch, 0}}, {"skip", {Skip, 0}}, {"fail", {Fail, 0}}, {"slow", {Watch, SlowLoadMs}}});
    command.end();
    sdk::Publisher::videoOutcome = outcome;
    sdk::Publisher::loadDelayMs = loadMs;
    return {};
}

JsonData Driver::shot(Command& command) {
    const std::string file = command.text("a file name");
    command.end();
    Image picture;
    try {
        // Trouble with rendering becomes a Failure, so that it is reported like that of other
        // commands.
        picture = Offscreen::renderScreenKept();
    } catch (const std::runtime_error& error) {
        throw Failure(error.what());
    }
    if (!picture.savePng(file)) throw Failure("cannot write " + file);
    return {};
}

/// Frame by frame, the share of the picture that the window redraws beside the share that differs from the frame
/// before, and the most pixels in which a frame drawn so differs from drawing it all.
JsonData Driver::redrawn(Command& command) {
    const long frames = toLong(command.number("a number of frames"));
    const std::string file = command.atEnd() ? std::string() : command.text("a file name");
    command.end();
    double redrawnPixels = 0, shadedPixels = 0, changedPixels = 0, changedSquares = 0, pixels = 0, rectangles = 0;
    int mostDiffering = 0, wholeFrames = 0;
    try {
        // The picture before the first counted frame, which gives that frame something to be
        // compared with.
        Image last = Offscreen::renderScreenKept();
        const Renderer& renderer = Renderer::instance();
        for (long frame = 0; frame < frames; ++frame) {
            _session.frame();
            int differing = 0;
            Image now = Offscreen::renderScreenKept(&differing);
            mostDiffering = std::max(mostDiffering, differing);
            double redrawnNow = 0;
            for (const PixelRect& rect : renderer.redrawn()) {
                // Right and bottom lie outside the rectangle: 10 to 30 by 0 to 5 is 20 * 5 = 100
                // pixels.
                redrawnNow += static_cast<double>(rect.right - rect.left) * (rect.bottom - rect.top);
            }
            redrawnPixels += redrawnNow;
            shadedPixels += renderer.shadedPixels();
            rectangles += static_cast<double>(renderer.redrawn().size());
            // Adds 1 when the redrawn area is at least that of the picture.
            wholeFrames += redrawnNow >= static_cast<double>(now.width) * now.height;
            // The quarters of squares of damage that hold a pixel that changed: the least that damage redraws.
            constexpr int Side = Damage::QuarterSide;
            // Rounds up, so that a partial square at the edge has a place. If Side were 16, a
            // width of 100 would give (100 + 15) / 16 = 7 columns.
            const int columns = (now.width + Side - 1) / Side;
            std::vector<uint8_t> squares(static_cast<size_t>(columns) * ((now.height + Side - 1) / Side));
            // Steps by pixel, four bytes each. After a change of size the pictures cannot be
            // matched, and the frame counts as having no changed pixels.
            for (size_t at = 0; at < now.pixels.size() && now.pixels.size() == last.pixels.size(); at += 4) {
                if (std::memcmp(&now.pixels[at], &last.pixels[at], 4) == 0) continue;
                ++changedPixels;
                const auto pixel = static_cast<int>(at / 4);
                // From pixel to square, again with Side as 16 and a width of 100: pixel 1670 is in
                // row 16, column 70, so in square row 1, column 4, at index 1 * 7 + 4 = 11.
                // Setting 1 again for further pixels keeps each square counted once.
                squares[static_cast<size_t>(pixel / now.width / Side) * columns + pixel % now.width / Side] = 1;
            }
            // Squares at the edge count in full, so this share can come out slightly above 1.
            changedSquares += static_cast<double>(std::ranges::count(squares, 1)) * Side * Side;
            pixels += static_cast<double>(now.width) * now.height;
            if (!file.empty() && frame + 1 == frames) {
                // The last frame, dimmed, with what it redrew in red and what changed in white.
                Image marked = now;
                for (size_t at = 0; at < marked.pixels.size(); at += 4) {
                    const bool changed = std::memcmp(&now.pixels[at], &last.pixels[at], 4) != 0;
                    for (size_t channel = 0; channel < 3; ++channel) {
                        // Alpha is left alone. An unchanged 90 becomes 30, and where it was
                        // redrawn the step below lifts its red to 150, while the white of a
                        // changed pixel stays white.
                        marked.pixels[at + channel] = changed ? 255 : marked.pixels[at + channel] / 3;
                    }
                }
                for (const PixelRect& rect : renderer.redrawn()) {
                    for (int y = rect.top; y < rect.bottom; ++y) {
                        for (int x = rect.left; x < rect.right; ++x) {
                            uint8_t* pixel = &marked.pixels[(static_cast<size_t>(y) * marked.width + x) * 4];
                            pixel[0] = static_cast<uint8_t>(std::min(255, pixel[0] + 120));
                        }
                    }
                }
                // The handler below catches this Failure too, as it is a runtime_error, and raises
                // it again with the same message.
                if (!marked.savePng(file)) throw Failure("cannot write " + file);
            }
            // Has to come after the marking, which still needs both pictures.
            last = std::move(now);
        }
    } catch (const std::runtime_error& error) {
        throw Failure(error.what());
    }
    JsonData answer;
    // The shares are over the pixels of all frames together. The checks for zero let a run of 0
    // frames answer with zeros.
    answer["redrawnShare"] = pixels > 0 ? redrawnPixels / pixels : 0.0;
    // How often a redrawn pixel was shaded on average: 300 shaded for 100 redrawn gives 3.
    answer["layersShaded"] = redrawnPixels > 0 ? shadedPixels / redrawnPixels : 0.0;
    answer["changedShare"] = pixels > 0 ? changedPixels / pixels : 0.0;
    answer["mostDiffering"] = mostDiffering;
    answer["wholeFrames"] = wholeFrames;
    answer["rectangles"] = frames > 0 ? rectangles / static_cast<double>(frames) : 0.0;
    answer["changedSquaresShare"] = pixels > 0 ? changedSquares / pixels : 0.0;
    return answer;
}

JsonData Driver::screen(Command& command) {
    command.end();
    JsonData answer;
    answer["views"] = arrayOf(Inspector::views(), std::identity());
    answer["objects"] = arrayOf(Inspector::objects(), toJson);
    return answer;
}

JsonData Driver::record(Command& command) {
    command.end();
    // Without player data there is nothing to save, so this is checked before the save is asked
    // for.
    if (!GameC::player || !GameC::player->getData()) throw Failure("the player has not logged in yet");
    // The answer is read back out of a save, from base64 to bytes to decoded JSON, so it shows
    // what the save holds and not what the objects in memory hold.
    const Bytes save = GameOfflineControl::getByteArrayFromBase64SaveData(GameC::offline->getBase64SaveData());
    JsonData answer;
    answer["record"] = JsonData::parse(GameOfflineControl::decodeSaveData(save).data);
    return answer;
}

JsonData Driver::stats(Command& command) {
    command.end();
    // A canvas of its own, drawn only so that its draw calls can be counted.
    Canvas canvas;
    Application::draw(canvas);
    const Session::Timing timing = _session.takeTiming();
    JsonData answer;
    answer["faults"] = faultCount();
    answer["liveObjects"] = Object::liveCount();
    answer["textureBytes"] = Texture::totalBytes();
    answer["drawCalls"] = canvas.drawCalls();
    answer["frames"] = timing.frames;
    answer["frameUsP50"] = timing.medianUs;
    answer["frameUsP99"] = timing.slowUs;
    // The audio control may not exist yet; then, as in silence, the answer holds an empty name.
    const bool playing = MainC::audio && MainC::audio->isMusicPlaying();
    answer["music"] = playing ? LoadControl::getResourceNameByID(MainC::audio->curMusic()) : std::string();
    return answer;
}

JsonData Driver::monkey(Command& command) {
    const double moves = command.number("a number of moves");
    command.end();
    _monkey.play(toLong(moves));
    return {};
}

}  // namespace Vorna::drive
