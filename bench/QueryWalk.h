#pragma once
// 查询 on 运单管理 timed as a user waits for it (QueryWalkBench.cpp): the lists the stand-in
// answers, the clock of the click's release, and the program's side, which drives the whole
// program through the walkthroughs' harness in a source of its own (its texts are the program's
// code page, where Qt's headers cannot be compiled).

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class FakeService;

namespace platform::test
{
class LargePaints;
}

namespace query_walk
{

constexpr int kWidth = 1600;
constexpr int kHeight = 900;
constexpr const char* kPath = "/api/queryRZSOrder";
// What counts as the page painted again, as the walkthroughs count it.
constexpr int kLargeWidth = 800;
constexpr int kLargeHeight = 300;

// The number of a list's waybill; `series` sets one list's numbers apart from another's.
std::string NumberOf(int series, int row);

// Two lists of about 1 MB, pressed in turn, so that each press shows rows the one before did not.
struct Lists {
    Lists();
    std::string reply[2];
    std::atomic<int> next{0};
    // The answers served, and when the last one was (on platform::test::LargePaints's clock).
    std::atomic<int> served{0};
    std::atomic<int64_t> servedAt{0};
};
// The stand-in answers the list's path with the list `next` names.
void ServeLists(FakeService& service, const std::shared_ptr<Lists>& lists);

// When the click's button came up: the first release the application sees after Arm.
class ReleaseClock
{
  public:
    // Made, and taken off, on the application's thread, from any thread.
    ReleaseClock();
    ~ReleaseClock();
    ReleaseClock(const ReleaseClock&) = delete;
    ReleaseClock& operator=(const ReleaseClock&) = delete;
    void Arm();
    [[nodiscard]] int64_t At() const;

  private:
    class Filter;
    Filter* m_filter = nullptr;
};

// The program's side waits for its list as the plain program does, on the event loop going idle:
// the walkthroughs' waits look in on the program's thread every 20 ms, and a look that fell
// between the release and the paint took the timed program's time on its one core.
class PaintedAfterServed
{
  public:
    // Made before the click, from any thread; `paints` counts the press's large paints.
    PaintedAfterServed(const Lists& lists, const platform::test::LargePaints& paints);
    ~PaintedAfterServed();
    PaintedAfterServed(const PaintedAfterServed&) = delete;
    PaintedAfterServed& operator=(const PaintedAfterServed&) = delete;
    // Until the program is about to wait for events with a large paint after the next answer;
    // false when none came within ms.
    bool Wait(int ms);

  private:
    struct Hook;
    std::unique_ptr<Hook> m_hook;
};

// How long a side may take to show a list before its press fails.
constexpr int kWaitMs = 20000;

double ProcessCpuMs();

// One press as measured: from the release to the last large paint.
struct Press {
    double seconds = 0;
    int paints = 0;
    double cpuMs = 0; // the process's CPU from the click until the program is idle again
    std::string error;
};

// The whole program logged in with 运单管理 open; `presses` is handed the press, which it calls
// as often as it times 查询.
void ProgramPresses(const std::shared_ptr<Lists>& lists,
                    const std::function<void(const std::function<Press()>& press)>& presses);

} // namespace query_walk
