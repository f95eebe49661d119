/*
 * Supplies 32-bit values from the system, from a 64-bit seeded state, or from a queue set by a
 * test.
 */
#include "engine/platform/Random.h"

#include <random>

namespace eng {

uint32_t SystemRandom::next() {
    static thread_local std::random_device device;
    return device();
}

void SeededRandom::reseed(uint64_t seed) {
    // splitmix64 spreads small seeds over the whole state; the state is never 0.
    uint64_t z = seed + 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    // A zero state would stay zero through every shift and give only zeros.
    _state = z ? z : 0x2545F4914F6CDD1Dull;
}

uint32_t SeededRandom::next() {
    _state ^= _state >> 12;
    _state ^= _state << 25;
    _state ^= _state >> 27;
    return static_cast<uint32_t>((_state * 0x2545F4914F6CDD1Dull) >> 32);
}

uint32_t ScriptedRandom::next() {
    // Queued values leave the seeded state untouched, so its sequence resumes where it stood.
    if (_queue.empty()) return SeededRandom::next();
    const uint32_t value = _queue.front();
    _queue.pop_front();
    return value;
}

}  // namespace eng
