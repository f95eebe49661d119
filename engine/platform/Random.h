#pragma once
// The random source: uniform 32-bit values. The game draws every random number
// through this service, so a test can script the values and a seed replays a run.

#include <cstdint>
#include <cstddef>
#include <deque>

namespace eng {

class Random {
public:
    virtual ~Random() = default;
    virtual uint32_t next() = 0;
};

// Unpredictable values from the operating system.
class SystemRandom final : public Random {
public:
    uint32_t next() override;
};

// A deterministic generator (xorshift*): the same seed gives the same values.
class SeededRandom : public Random {
public:
    explicit SeededRandom(uint64_t seed = 1) { reseed(seed); }
    void reseed(uint64_t seed);
    uint32_t next() override;

private:
    uint64_t _state = 1;
};

// Hands out queued values first, then continues as a seeded generator.
class ScriptedRandom final : public SeededRandom {
public:
    using SeededRandom::SeededRandom;
    void push(uint32_t value) { _queue.push_back(value); }
    size_t pending() const { return _queue.size(); }
    uint32_t next() override;

private:
    std::deque<uint32_t> _queue;
};

}  // namespace eng
