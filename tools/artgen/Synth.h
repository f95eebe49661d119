#pragma once
// A small deterministic synthesiser for the game's placeholder sounds: tones with an
// envelope, noise bursts and frequency sweeps mixed into a mono sample buffer.

#include <cstdint>
#include <string>
#include <vector>

namespace artgen {

inline constexpr int kSampleRate = 22050;

enum class Wave { Sine, Square, Triangle, Saw, Noise };

struct Tone {
    double start = 0;    // seconds
    double length = 0.2; // seconds
    double frequency = 440;
    double endFrequency = 0; // 0: steady; otherwise a sweep to this frequency
    Wave wave = Wave::Sine;
    double volume = 0.3;
    double attack = 0.005;
    double release = 0.05;
};

class Track {
public:
    explicit Track(double seconds);

    void add(const Tone& tone);
    // A note by semitones from A4 (0 = 440 Hz).
    static double noteFrequency(int semitonesFromA4);

    double seconds() const { return static_cast<double>(_samples.size()) / kSampleRate; }
    // 16-bit samples, clipped; the mix is scaled down only if it would clip.
    std::vector<std::int16_t> render() const;

private:
    std::vector<double> _samples;
};

// A RIFF/WAVE file: 16-bit PCM, mono, kSampleRate.
std::string encodeWav(const std::vector<std::int16_t>& samples);

} // namespace artgen
