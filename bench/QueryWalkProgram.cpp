// The program's side of the 查询 benchmark: the whole program offscreen, driven as the
// walkthroughs drive it. Its texts are the program's code page, as the walkthroughs' are.

#include "bench/QueryWalk.h"

#include "platform/testing/LargePaints.h"
#include "tests/walkthrough/NthTile.h"
#include "tests/walkthrough/Walkthrough.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

namespace query_walk
{

void ProgramPresses(const std::shared_ptr<Lists>& lists,
                    const std::function<void(const std::function<Press()>& press)>& presses)
{
    Walkthrough walk(kWidth, kHeight);
    ServeLists(walk.Service(), lists);
    walk.Run([&](Walkthrough& w) {
        w.LogIn("demo");
        OpenNthTile(w, "运单管理", 0);
        const HWND grid = w.Grid("托运单号");
        if (grid == nullptr) {
            presses([] { return Press{0, 0, 0, "no list on the waybill page"}; });
            return;
        }
        ExpectIdle(w, grid);
        const HWND page = w.Root(grid);
        const Spot query = w.Expect("查询", page);
        ReleaseClock clock;
        presses([&] {
            Press one;
            const int series = lists->next.load() ^ 1;
            lists->next.store(series);
            // A second press on the same spot within the double-click time would be its second half.
            w.LetDoubleClickTimePass();
            clock.Arm();
            platform::test::LargePaints paints(kLargeWidth, kLargeHeight);
            w.MarkCalls();
            PaintedAfterServed painted(*lists, paints);
            const double cpu = ProcessCpuMs();
            w.ClickAt(query.Centre());
            const bool answered = painted.Wait(kWaitMs);
            (void)w.ExpectCall(kPath);
            const bool shown = answered && static_cast<bool>(w.Expect(NumberOf(series, 0), page));
            ExpectIdle(w, grid);
            one.cpuMs = ProcessCpuMs() - cpu;
            one.paints = paints.Count();
            if (!shown || clock.At() == 0 || paints.LastAt() == 0)
                one.error = "the list was not painted after the release";
            one.seconds = static_cast<double>(paints.LastAt() - clock.At()) / 1e9;
            return one;
        });
    });
}

} // namespace query_walk
