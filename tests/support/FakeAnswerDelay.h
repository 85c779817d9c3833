#pragma once
// The stand-in's slow mode: each answer waits a random 0-N ms before it goes out
// (TAVO_FAKE_DELAY_MS=N), as on a slow link, so that answers come in another order than their
// requests went and a reply may land after the user's next input. The waits are drawn from a seed
// (TAVO_FAKE_DELAY_SEED, or one of the process's own) by path and by the count of requests to that
// path, so the same seed gives each request the same wait whatever order the connections come in:
// a failing run is replayed with the seed it printed.

#include <cstdint>
#include <map>
#include <mutex>
#include <string>

class FakeAnswerDelay
{
  public:
    // Off unless TAVO_FAKE_DELAY_MS holds a positive number.
    FakeAnswerDelay();

    [[nodiscard]] bool On() const { return m_maxMs > 0; }
    // The wait of the next answer to the path; thread-safe.
    [[nodiscard]] int Next(const std::string& path);
    // The settings that replay this run's waits ("TAVO_FAKE_DELAY_MS=200 TAVO_FAKE_DELAY_SEED=42").
    [[nodiscard]] std::string Replay() const;

  private:
    int m_maxMs = 0;
    uint64_t m_seed = 0;
    std::mutex m_mutex;
    std::map<std::string, uint64_t> m_counts;
};
