// A list page's 查询 repaints its list once to say it waits and once when the answer is in: nothing
// repaints the whole page for each column, state or total it sets, nor the windows under the page,
// and the sign goes in the paint that shows the rows.

#include "tests/walkthrough/NthTile.h"
#include "tests/walkthrough/Walkthrough.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include "Tavo/framework/dialog/MyDialog.h"
#include "platform/base/CodePage.h"
#include "platform/testing/LargePaints.h"
#include "platform/testing/TestSeams.h"
#include "platform/windows/WinUser.h"
#include "platform/windows/Wnd.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <string>

#include <unistd.h>

namespace query_paints_walk
{

constexpr const char* kWaiting = "正在查询，请稍候...";

// What a person sees as the whole page painted again: a widget of at least this size.
constexpr int kLargeWidth = 800;
constexpr int kLargeHeight = 300;
// Before the answer: the page under the pressed button and under the box the click takes the
// focus from, and the list once, to say it waits.
constexpr int kMostPaintsBeforeTheAnswer = 3;
constexpr int kMostListPaintsBeforeTheAnswer = 1;
// With the answer: the list once, its rows without the sign.
constexpr int kMostPaintsWithTheAnswer = 1;
// A press whose answer comes before the program painted anything of it: the page under the
// pressed button and the box the focus left, the list with the sign, the list with the rows.
constexpr int kMostPaintsOfAPress = 3;

struct QueryPaintsCase {
    const char* user;
    const char* right; // the page's right, beside those the account holds
    const char* tile;
    size_t nthTile;    // which of the tiles of that caption (the finance group shows some twice)
    const char* shown; // a text of the page's rows
    const char* path;  // what 查询 asks the service
};

class QueryPaintsWalk : public ::testing::TestWithParam<QueryPaintsCase>
{
};

// The paints counted, one a line, for a failure to show.
std::string Listed(const platform::test::LargePaints& paints)
{
    std::string painted;
    for (const std::string& each : paints.Painted())
        painted += "\n  " + each;
    return painted;
}

// How many of the paints counted were the grid's (told by its size).
int PaintsOf(const platform::test::LargePaints& paints, HWND grid)
{
    RECT place{};
    GetWindowRect(grid, &place);
    const std::string size =
        " " + std::to_string(place.right - place.left) + "x" + std::to_string(place.bottom - place.top) + " ";
    int count = 0;
    for (const std::string& each : paints.Painted())
        count += each.find(size) != std::string::npos ? 1 : 0;
    return count;
}

// Shows: 查询 on 运单管理, on 调拨管理 (WMS) and on 客户对账 (finance), its answer held: the page paints at most three times up to the list saying it waits, and the answer's rows come in one paint of the list, which takes the sign away
TEST_P(QueryPaintsWalk, OneQueryPaintsThePageOnce)
{
    const QueryPaintsCase& c = GetParam();
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    if (c.right != nullptr)
        walk.Service().GrantRight(c.right);
    walk.Run([&](Walkthrough& w) {
        w.LogIn(c.user);
        OpenNthTile(w, c.tile, c.nthTile);
        const HWND grid = w.Grid(c.shown);
        ASSERT_NE(grid, nullptr) << platform::GbkToUtf8String(c.shown);
        ExpectIdle(w, grid);
        const HWND page = w.Root(grid);
        const Spot query = w.Expect("查询", page);
        w.Service().HoldAnswers(c.path);
        const platform::test::LargePaints waiting(kLargeWidth, kLargeHeight);
        w.MarkCalls();
        w.ClickAt(query.Centre());
        (void)w.ExpectCall(c.path);
        w.Expect(kWaiting, page);
        EXPECT_TRUE(w.WaitUntilDoneBut(1));
        // Counting anew begins once the paints asked for so far are made: those go to the wait.
        const platform::test::LargePaints answered(kLargeWidth, kLargeHeight);
        const int before = waiting.Count();
        const int beforeOfTheList = PaintsOf(waiting, grid);
        const std::string beforeListed = Listed(waiting);
        w.Service().ReleaseAnswers();
        w.ExpectGone(kWaiting, page);
        w.Expect(c.shown, page);
        ExpectIdle(w, grid);
        // Made, it has the paints still asked for made first, counted by the others.
        const platform::test::LargePaints settled(kLargeWidth, kLargeHeight);
        const std::string tile = platform::GbkToUtf8String(c.tile);
        EXPECT_LE(before, kMostPaintsBeforeTheAnswer) << tile << beforeListed;
        EXPECT_LE(beforeOfTheList, kMostListPaintsBeforeTheAnswer) << tile << beforeListed;
        EXPECT_LE(answered.Count(), kMostPaintsWithTheAnswer) << tile << Listed(answered);
    });
}

const QueryPaintsCase kQueryPaintsCases[] = {
    {"demo", nullptr, "运单管理", 0, "托运单号", "/api/queryRZSOrder"},
    {"storekeeper", "wms_order_allc_mg", "调拨管理", 0, "义乌国际商贸仓", "/api/v1/wms/allc/query"},
    {"finance", nullptr, "客户对账", 0, "DZ2026120001", "/api/queryRZSOrderStatement"},
};

INSTANTIATE_TEST_SUITE_P(Pages, QueryPaintsWalk, ::testing::ValuesIn(kQueryPaintsCases));

// Until held holds, looked at each millisecond for a step's time at most; false when it never did.
bool HoldsWithin(const std::function<bool()>& held)
{
    for (int looks = 0; looks < Walkthrough::kStepMs; ++looks) {
        if (held())
            return true;
        usleep(1000);
    }
    return held();
}

// Shows: 查询 on 运单管理 whose answer is in before the program had its turn to paint the press (the pressed button, the box the focus left): those are painted before the rows, and the list's paint, with the answer's rows, is the last
TEST(QueryPaintsWalkAnswerFirst, TheListsPaintIsTheLast)
{
    constexpr const char* kPath = "/api/queryRZSOrder";
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([&](Walkthrough& w) {
        w.LogIn("demo");
        OpenNthTile(w, "运单管理", 0);
        const HWND grid = w.Grid("托运单号");
        ASSERT_NE(grid, nullptr);
        ExpectIdle(w, grid);
        const HWND page = w.Root(grid);
        const Spot query = w.Expect("查询", page);
        auto* dialog = dynamic_cast<CMyDialog*>(CWnd::FromHandle(GetParent(grid)));
        ASSERT_NE(dialog, nullptr);
        FakeService& service = w.Service();
        service.HoldAnswers(kPath);
        const size_t held = service.HeldAnswerCount();
        const platform::test::LargePaints paints(kLargeWidth, kLargeHeight);
        w.MarkCalls();
        // The press, and the answer handed to the page, in one turn of the program's thread: the
        // paints the press asked for still wait when the answer is taken.
        std::atomic<bool> answered{false};
        platform::test::PostToUi([&] {
            platform::test::ScreenClick(query.Centre());
            if (HoldsWithin([&] { return service.HeldAnswerCount() > held; })) {
                service.ReleaseAnswers();
                answered = HoldsWithin([&] { return dialog->PendingReplyCount() > 0; });
            }
        });
        (void)w.ExpectCall(kPath);
        w.ExpectGone(kWaiting, page);
        ExpectIdle(w, grid);
        EXPECT_TRUE(answered.load());
        const std::vector<std::string> painted = paints.Painted();
        ASSERT_FALSE(painted.empty());
        RECT place{};
        GetWindowRect(grid, &place);
        const std::string gridSize = " " + std::to_string(place.right - place.left) + "x" +
                                     std::to_string(place.bottom - place.top) + " ";
        EXPECT_NE(painted.back().find(gridSize), std::string::npos) << Listed(paints);
        EXPECT_LE(paints.Count(), kMostPaintsOfAPress) << Listed(paints);
    });
}

} // namespace query_paints_walk
