/*
 * Turns an ABC score into a levelled MP3 by way of outside programs: abc2midi writes the MIDI
 * file, fluidsynth plays it into raw floats, and lame encodes the result. In between, the samples
 * are changed in memory: music marked as a loop is folded to its exact length, and anything else
 * is trimmed and faded. The level is set last, because folding and trimming both change the peak
 * and the loudness. The cache keeps the finished MP3 under a digest of the score's text, and the
 * files in between live in a scratch folder.
 */
#include "tools/content/Score.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <sstream>

namespace content {

namespace {

constexpr size_t SampleRate = 44100;
constexpr size_t Channels = 2;
constexpr float HighestPeak = 0.85f;
/// The loudness, as a root mean square, that nothing exceeds. Music stays behind the effects.
constexpr float EffectLoudness = 0.16f;
constexpr float MusicLoudness = 0.075f;
/// As a share of the peak.
constexpr float Silence = 0.008f;
// Counted in samples of both channels: 44100 / 25 * 2 = 3528, which is 40 ms.
constexpr size_t FadeLength = SampleRate / 25 * Channels;

/// Interleaved stereo.
using Samples = std::vector<float>;

/// What follows the words of a comment line; none when the score has no such line.
std::optional<std::string_view> directive(std::string_view score, std::string_view words) {
    // Matches only at the start of a line, which is why performScore puts a line break before the
    // text. The first such line counts. The 3 covers the break, the percent sign and the space;
    // the view returned runs on to the end of the score.
    const size_t at = score.find(fmt::format("\n% {}", words));
    if (at == std::string_view::npos) return std::nullopt;
    return score.substr(at + words.size() + 3);
}

Bytes compose(const std::string& name, const Path& score, const std::string& midi) {
    const ProgramResult result = runProgram({"abc2midi", score, "-o", midi});
    std::istringstream lines(result.output);
    for (std::string line; std::getline(lines, line);) {
        // "Error in line-char 7-12 : Unrecognized character"
        if (!line.starts_with("Error")) continue;
        const size_t number = std::min(line.find_first_of("0123456789"), line.size());
        throw Mistake(fmt::format("{}:{}:{}", name, std::max(1, std::atoi(line.c_str() + number)),
                                  line.substr(line.find(':') + 1)));
    }
    if (!std::filesystem::exists(midi)) throw Mistake(name + ":1: no tune; a score starts with X:1");
    return readBytes(midi);
}

/// Walks a MIDI file to find how long it plays.
class MidiLength {
public:
    explicit MidiLength(const Bytes& file) : _file(file) {
        // The header chunk ends with the ticks a beat, so reading those two bytes leaves the
        // position at the first track.
        _at = TicksABeatAt;
        _ticksABeat = fixed(2);
        while (_at < _file.size()) readTrack();
    }

    /// To the nearest beat, at the tempo that the tune starts with.
    double seconds() const { return std::round(static_cast<double>(_ticks) / _ticksABeat) * _beatMicroseconds / 1e6; }

private:
    static constexpr size_t TicksABeatAt = 12;
    static constexpr uint8_t Meta = 0xFF, Tempo = 0x51, SystemExclusive = 0xF0;

    uint32_t fixed(int length) {
        uint32_t value = 0;
        while (length-- > 0) value = value << 8 | _file.at(_at++);
        return value;
    }

    // Seven bits a byte, highest first; a set top bit means that another byte follows. 0x81 0x48
    // is 1 * 128 + 72 = 200.
    uint32_t varying() {
        uint32_t value = 0;
        do {
            value = value << 7 | (_file.at(_at) & 0x7Fu);
        } while (_file.at(_at++) & 0x80);
        return value;
    }

    // Steps over the chunk's four-letter tag, then adds up the time before each event. The longest
    // track decides the length.
    void readTrack() {
        _at += 4;
        const size_t length = fixed(4);
        uint32_t ticks = 0;
        uint8_t status = 0;
        for (const size_t end = _at + length; _at < end;) {
            ticks += varying();
            // A byte without its top bit is already data: the event then repeats the previous
            // status.
            if (_file.at(_at) & 0x80) status = _file.at(_at++);
            if (status < SystemExclusive) {
                // Statuses 0xC0 to 0xDF, program change and channel pressure, carry one data byte;
                // the other channel messages carry two.
                const bool oneByte = (status & 0xE0) == 0xC0;
                _at += oneByte ? 1 : 2;
                continue;
            }
            // Only a meta event has a type byte, and the short circuit keeps a system exclusive
            // one from losing a byte here.
            const bool isTempo = status == Meta && _file.at(_at++) == Tempo;
            const size_t size = varying();
            const size_t after = _at + size;
            if (isTempo && ticks == 0) _beatMicroseconds = fixed(3);
            _at = after;
        }
        _ticks = std::max(_ticks, ticks);
    }

    const Bytes& _file;
    size_t _at = 0;
    uint32_t _ticksABeat = 1;
    // MIDI's default of 120 beats a minute, for a file that sets no tempo at its start.
    uint32_t _beatMicroseconds = 500'000;
    uint32_t _ticks = 0;
};

void runStep(const std::string& name, const std::vector<std::string>& command) {
    const ProgramResult result = runProgram(command);
    if (!result.succeeded) throw Mistake(fmt::format("{}:1: {} failed: {}", name, command.front(), result.output));
}

Samples synthesise(const std::string& name, const std::string& midi, const std::string& raw) {
    runStep(name, {"fluidsynth", "-niq", "-o", "synth.dynamic-sample-loading=1", "-r", std::to_string(SampleRate), "-T",
                   "raw", "-O", "float", "-F", raw, VORNA_SOUND_FONT, midi});
    const Bytes bytes = readBytes(raw);
    // Cut to whole stereo frames, so that left and right stay paired: 20 bytes are 5 floats, of
    // which 4 are kept.
    Samples samples(bytes.size() / sizeof(float) / Channels * Channels);
    std::copy_n(bytes.data(), samples.size() * sizeof(float), reinterpret_cast<uint8_t*>(samples.data()));
    return samples;
}

float peakOf(const Samples& samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

// Cuts both ends at frame borders, the start rounded down and the end up. With the first audible
// sample at 5 and the last at 8, samples 4 to 9 stay. The end goes first, since erasing the front
// would shift it. The fade takes at most a quarter of what is left, so that a short effect is not
// swallowed.
void trim(Samples& samples) {
    const auto audible = [floor = peakOf(samples) * Silence](float sample) { return std::abs(sample) > floor; };
    const auto first = static_cast<size_t>(std::ranges::find_if(samples, audible) - samples.begin());
    const auto last = static_cast<size_t>(samples.rend() - std::find_if(samples.rbegin(), samples.rend(), audible));
    samples.resize((last + Channels - 1) / Channels * Channels);
    samples.erase(samples.begin(), samples.begin() + static_cast<ptrdiff_t>(first / Channels * Channels));
    const size_t fade = std::min(FadeLength, samples.size() / 4);
    for (size_t i = 0; i < fade; ++i)
        samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
}

// Adds whatever rings on after the last beat to the start, where the next round would hear it. The
// length is a multiple of the channels, so left lands on left: at 8 s it is 705600, and sample
// 705601 is added to sample 1. Audio that is too short is filled up with silence.
void foldIntoLoop(Samples& samples, double seconds) {
    const size_t length = std::max<size_t>(1, static_cast<size_t>(seconds * SampleRate)) * Channels;
    for (size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    samples.resize(length);
}

/// As 16-bit samples.
Bytes levelled(const Samples& samples, float loudness, float volume) {
    double energy = 0;
    for (const float sample : samples) energy += sample * sample;
    const auto present = static_cast<float>(std::sqrt(energy / static_cast<double>(samples.size())));
    const float fullest = HighestPeak / peakOf(samples);
    // The inner limit comes before the volume, so that a quiet score with a high peak still obeys
    // it. With peak 0.85 and loudness 0.05, an effect's gain is min(1, 3.2) = 1, and volume 0.5
    // halves it; 3.2 * 0.5 would be capped back to 1.
    const float gain = std::min(fullest, std::min(fullest, loudness / present) * volume);
    Bytes bytes;
    for (const float sample : samples) {
        const long value = std::lround(sample * gain * 32767);
        bytes.push_back(static_cast<uint8_t>(value));
        bytes.push_back(static_cast<uint8_t>(value >> 8));
    }
    return bytes;
}

Bytes perform(const std::string& name, const Path& file, const std::string& score) {
    const ScratchFolder scratch;
    const Bytes midi = compose(name, file, scratch / "score.mid");
    Samples samples = synthesise(name, scratch / "score.mid", scratch / "played.raw");
    // Trimming and levelling need a peak to measure against, and levelling divides by it.
    if (peakOf(samples) < 1e-5f) throw Mistake(name + ":1: the score is silent");

    const bool loops = directive(score, "loop").has_value();
    loops ? foldIntoLoop(samples, MidiLength(midi).seconds()) : trim(samples);
    float volume = 1;
    // A volume that does not parse leaves the value at 1.
    if (const auto stated = directive(score, "volume ")) std::from_chars(stated->begin(), stated->end(), volume);
    writeBytes(scratch / "level.raw", levelled(samples, loops ? MusicLoudness : EffectLoudness, volume));
    runStep(name, {"lame", "--quiet", "-r", "-s", "44.1", "-V", "4", scratch / "level.raw", scratch / "sound.mp3"});
    return readBytes(scratch / "sound.mp3");
}

}  // namespace

Bytes performScore(const Workshop& workshop, const Path& score) {
    const std::string text = "\n" + readText(score);
    // The text holds both directives, so changing one makes a new key. The constants and steps
    // above are not in the key: a change to them needs a new recipe text, or the old sounds are
    // found again.
    return workshop.cache.obtain(Digest("score 1").add(text).finish(),
                                 [&] { return perform(workshop.shown(score), score, text); });
}

}  // namespace content
