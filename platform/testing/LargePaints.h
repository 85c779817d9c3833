#pragma once
// Counting the paints the toolkit hands to large widgets (a page, a grid): what repaints a whole
// page, not a button or a box.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform::test
{

class LargePaints
{
  public:
    // Counts from now on the paints of widgets of at least minWidth × minHeight pixels. Made and
    // read on any thread: the counting itself runs on the UI thread, and has begun when this
    // returns, after the paints asked for before it were made.
    explicit LargePaints(int minWidth = 800, int minHeight = 300);
    ~LargePaints();
    LargePaints(const LargePaints&) = delete;
    LargePaints& operator=(const LargePaints&) = delete;

    [[nodiscard]] int Count() const;
    // When the last one was handed over, on the clock of SteadyNanoseconds; 0 when none was.
    [[nodiscard]] int64_t LastAt() const;
    // The steady clock's time now, in nanoseconds.
    [[nodiscard]] static int64_t SteadyNanoseconds();
    // Each one counted: the widget's kind, its size and the box painted, as "Kind 1600x860 [0,0 1600x860]".
    [[nodiscard]] std::vector<std::string> Painted() const;

    struct State;

  private:
    std::shared_ptr<State> m_state;
    class Filter;
    Filter* m_filter = nullptr;
};

} // namespace platform::test
