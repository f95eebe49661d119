/*
 * Mixes tones into a buffer of doubles and turns the result into the bytes of a WAV file. Each
 * Track::add sums one tone onto what is already there, so tones may overlap and the buffer may go
 * beyond full scale for a while. Track::render then finds the peak of the whole mix and converts
 * to 16 bits, so it belongs after the last add. encodeWav puts the header in front of those
 * samples.
 */
#include "tools/artgen/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace artgen {

// The length is fixed here: 0.5 seconds gives 11025 silent samples, and add never makes the buffer
// longer.
Track::Track(double seconds) : _samples(static_cast<std::size_t>(std::lround(seconds * kSampleRate)), 0.0) {}

// Equal temperament: 12 semitones double the frequency, so 12 gives 880 Hz and -12 gives 220 Hz.
double Track::noteFrequency(int semitones) { return 440.0 * std::pow(2.0, semitones / 12.0); }

void Track::add(const Tone& t) {
    const auto first = static_cast<std::size_t>(std::lround(t.start * kSampleRate));
    const auto count = static_cast<std::size_t>(std::lround(t.length * kSampleRate));
    double phase = 0.0;
    // The noise is seeded from the start sample, so the same tone gives the same samples on each
    // run.
    std::uint32_t noise = 0x2545F491u ^ static_cast<std::uint32_t>(first);
    // The part of a tone that runs past the end of the track is dropped.
    for (std::size_t i = 0; i < count && first + i < _samples.size(); ++i) {
        const double time = static_cast<double>(i) / kSampleRate;
        const double progress = static_cast<double>(i) / static_cast<double>(count);
        // The sweep is geometric, equal ratios in equal times: from 440 to 880 Hz it passes about
        // 622 Hz halfway, not 660.
        const double freq = t.endFrequency > 0 ? t.frequency * std::pow(t.endFrequency / t.frequency, progress) : t.frequency;
        // Phase is summed step by step and kept in [0, 1), so the wave stays continuous while the
        // frequency changes.
        phase += freq / kSampleRate;
        phase -= std::floor(phase);
        double v = 0.0;
        switch (t.wave) {
        case Wave::Sine: v = std::sin(2.0 * std::numbers::pi * phase); break;
        case Wave::Square: v = phase < 0.5 ? 0.6 : -0.6; break;
        case Wave::Triangle: v = 1.0 - 4.0 * std::fabs(phase - 0.5); break;
        case Wave::Saw: v = (2.0 * phase - 1.0) * 0.7; break;
        case Wave::Noise:
            noise ^= noise << 13;
            noise ^= noise >> 17;
            noise ^= noise << 5;
            v = static_cast<double>(noise) / 2147483648.0 - 1.0;
            break;
        }
        const double remaining = t.length - time;
        double env = 1.0;
        if (time < t.attack) env = time / t.attack;
        // The smaller of the two ramps wins, so a tone shorter than attack plus release still
        // fades out. An attack or release of 0 skips its division.
        if (remaining < t.release) env = std::min(env, std::max(remaining, 0.0) / t.release);
        _samples[first + i] += v * env * t.volume;
    }
}

std::vector<std::int16_t> Track::render() const {
    double peak = 0.0;
    for (double s : _samples) peak = std::max(peak, std::fabs(s));
    // One gain for the whole track keeps the balance between tones: a peak of 1.9 halves
    // everything, while a peak of 0.95 or less is left alone.
    const double gain = peak > 0.95 ? 0.95 / peak : 1.0;
    std::vector<std::int16_t> out;
    out.reserve(_samples.size());
    for (double s : _samples)
        out.push_back(static_cast<std::int16_t>(std::lround(std::clamp(s * gain, -1.0, 1.0) * 32767.0)));
    return out;
}

std::string encodeWav(const std::vector<std::int16_t>& samples) {
    std::string out;
    auto put32 = [&out](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    auto put16 = [&out](std::uint16_t v) {
        out += static_cast<char>(v & 0xFF);
        out += static_cast<char>((v >> 8) & 0xFF);
    };
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    out += "RIFF";
    // The RIFF size leaves out its own 8 bytes: 4 for "WAVE", 24 for the format chunk and 8 for
    // the data header make 36. One second has 44100 data bytes, so 44136 is written.
    put32(36 + dataBytes);
    out += "WAVEfmt ";
    put32(16);
    put16(1); // PCM
    put16(1); // mono
    put32(kSampleRate);
    put32(kSampleRate * 2);
    put16(2);
    put16(16);
    out += "data";
    put32(dataBytes);
    for (std::int16_t s : samples) put16(static_cast<std::uint16_t>(s));
    return out;
}

} // namespace artgen
