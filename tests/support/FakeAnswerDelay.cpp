#include "tests/support/FakeAnswerDelay.h"

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <random>

namespace
{

// A well-mixed 64-bit value of the input (splitmix64's finaliser).
uint64_t Mix(uint64_t value)
{
    value += 0x9e3779b97f4a7c15ULL;
    value = (value ^ (value >> 30)) * 0xbf58476d1ce4e5b9ULL;
    value = (value ^ (value >> 27)) * 0x94d049bb133111ebULL;
    return value ^ (value >> 31);
}

// One seed for the process, so every stand-in of a test program waits alike.
uint64_t ProcessSeed()
{
    static const uint64_t seed = [] {
        if (const char* given = std::getenv("TAVO_FAKE_DELAY_SEED"); given != nullptr && *given != '\0')
            return std::strtoull(given, nullptr, 10);
        return static_cast<uint64_t>(std::random_device{}()) % 1000000000ULL;
    }();
    return seed;
}

} // namespace

FakeAnswerDelay::FakeAnswerDelay()
{
    const char* max = std::getenv("TAVO_FAKE_DELAY_MS");
    m_maxMs = max != nullptr ? std::atoi(max) : 0;
    if (m_maxMs <= 0) {
        m_maxMs = 0;
        return;
    }
    m_seed = ProcessSeed();
    // Said once per process, so that a run that hangs past its time names its seed as well.
    static const bool said = [this] {
        std::fprintf(stderr, "The stand-in answers 0-%d ms late; %s replays the waits.\n", m_maxMs,
                     Replay().c_str());
        return true;
    }();
    (void)said;
}

int FakeAnswerDelay::Next(const std::string& path)
{
    if (m_maxMs <= 0)
        return 0;
    uint64_t count = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        count = m_counts[path]++;
    }
    const uint64_t draw = Mix(m_seed ^ Mix(std::hash<std::string>{}(path) ^ Mix(count)));
    return static_cast<int>(draw % static_cast<uint64_t>(m_maxMs + 1));
}

std::string FakeAnswerDelay::Replay() const
{
    return "TAVO_FAKE_DELAY_MS=" + std::to_string(m_maxMs) +
           " TAVO_FAKE_DELAY_SEED=" + std::to_string(m_seed);
}
