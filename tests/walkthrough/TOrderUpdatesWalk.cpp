// 订单管理 keeping up with the service: the new-order poll that the company option
// new_order_notify switches on, and an order changed in its editor coming back into the list
// as that one row.

#include "tests/walkthrough/CompanyOptionSteps.h"
#include "tests/walkthrough/Walkthrough.h"

#include "platform/base/CodePage.h"
#include "platform/windows/Wnd.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>

namespace torder_updates_walk
{

constexpr size_t kSampleOrders = 14;
// The poll's period, as the company sees it: every two minutes.
constexpr DWORD kPollMs = 120000;

HWND OpenTOrders(Walkthrough& w)
{
    w.LogIn("dispatcher");
    w.OpenTile("订单管理");
    HWND grid = w.Grid("TO2612100101");
    EXPECT_NE(grid, nullptr);
    w.ExpectRows(grid, kSampleOrders);
    return grid;
}

size_t RowOfOrder(Walkthrough& w, HWND grid, const std::string& number)
{
    const std::vector<GridRow> rows = w.Rows(grid);
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].Has(number))
            return i;
    ADD_FAILURE() << "no row shows " << number;
    return 0;
}

// The program's timers on a clock the script moves, from now on.
void StopTheClock(Walkthrough& w)
{
    w.WaitUntil([] {
        platform::test::UseManualClock(true);
        return true;
    });
}

void MoveTheClock(Walkthrough& w, DWORD ms)
{
    w.WaitUntil([ms] {
        platform::test::AdvanceClock(ms);
        return true;
    });
}

size_t Polls(Walkthrough& w)
{
    return w.Service().CallsTo("/api/queryRZTOrderNew").size();
}

// A new order the service holds since the list was read.
std::string NewOrderAnswer()
{
    return platform::GbkToUtf8String(
        R"({"code":"0","total":"1","items":[{"id":"88190","order_number":"TO2612290190","order_time":"2026-12-29 09:12:00",)"
        R"("tos":"w","order_type":"transport","customer_name":"宁波海润电器有限公司","origin_station":"杭州","dest_station":"宁波"}]})");
}

// Shows: 订单管理 polls for new orders every two minutes only with new_order_notify at 1
TEST(TOrderUpdatesWalk, TheNewOrderPollAsksQuietlyEveryTwoMinutesOnlyWhenTheCompanyOptionIsOn)
{
    const struct {
        const char* option;
        bool polls;
    } cases[] = {{"1", true}, {"0", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.option);
        Walkthrough walk;
        ServeCompanyOptions(walk.Service(), {{"new_order_notify", c.option}});
        std::atomic<bool> failNext{false};
        walk.Service().ServePath("/api/queryRZTOrderNew", [&failNext](const CAPPParamItem&) {
            return failNext ? std::string(R"({"code":"500","msg":"service busy"})") : NewOrderAnswer();
        });
        walk.Run([&](Walkthrough& w) {
            HWND grid = OpenTOrders(w);
            StopTheClock(w);
            // Not before its period is up (the page opened a moment before the clock stopped).
            MoveTheClock(w, kPollMs - 20000);
            EXPECT_EQ(Polls(w), 0U);
            MoveTheClock(w, 20000);
            if (!c.polls) {
                MoveTheClock(w, 2 * kPollMs);
                ASSERT_TRUE(w.WaitUntilDone());
                EXPECT_EQ(Polls(w), 0U);
                return;
            }
            const FakeCall poll = w.ExpectCall("/api/queryRZTOrderNew");
            for (const char* asked : {"offset", "rows"}) {
                const std::string value = asked == std::string("offset") ? "0" : "20";
                const bool sent =
                    poll.json.find("\"" + std::string(asked) + "\":\"" + value + "\"") != std::string::npos ||
                    poll.json.find("\"" + std::string(asked) + "\":" + value) != std::string::npos;
                EXPECT_TRUE(sent) << asked << "\n" << poll.json;
            }
            // The answer leaves the list as the user asked for it: no row comes or goes.
            ASSERT_TRUE(w.WaitUntilDone());
            EXPECT_EQ(w.Rows(grid).size(), kSampleOrders);
            EXPECT_FALSE(w.Find("TO2612290190"));
            w.SavePng(w.Root(grid), "torders-after-poll");
            // A failed poll says nothing; the next period polls again.
            failNext = true;
            w.MarkCalls();
            MoveTheClock(w, kPollMs);
            (void)w.ExpectCall("/api/queryRZTOrderNew");
            EXPECT_EQ(Polls(w), 2U);
            ASSERT_TRUE(w.WaitUntilDone());
            EXPECT_FALSE(w.Find("service busy"));
            EXPECT_FALSE(w.Find("确定"));
            failNext = false;
            w.MarkCalls();
            MoveTheClock(w, kPollMs);
            (void)w.ExpectCall("/api/queryRZTOrderNew");
            EXPECT_EQ(Polls(w), 3U);
        });
        platform::test::UseManualClock(false);
    }
}

// Shows: a stored order opened from 订单管理 offers 修改 only once its record is in: while the service has not answered, nothing can be typed that the record would overwrite
TEST(TOrderUpdatesWalk, AStoredOrderOffersModifyOnlyOnceItsRecordIsIn)
{
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        HWND grid = OpenTOrders(w);
        const size_t row = RowOfOrder(w, grid, "TO2612100102");
        // The order's reading is held back (and the client's second asking).
        w.Service().HoldAnswers("/api/queryRZTOrder");
        w.MarkCalls();
        w.ClickAt(w.Rows(grid)[row].cells.front().Centre());
        w.Key(VK_RETURN);
        // The form shows its number in its title only once the record is in.
        HWND waiting = w.ExpectWindow("订单信息");
        const FakeCall asked = w.ExpectCall("/api/queryRZTOrder");
        EXPECT_NE(asked.json.find(R"("id":"88102")"), std::string::npos) << asked.json;
        w.ExpectDisabled("修改", waiting);
        w.Click("退出", waiting);
        ASSERT_TRUE(w.WaitFor([&w] { return w.Window("订单信息") == nullptr; }));
        // The record comes once its form has gone, and is handled without a window to show it in.
        w.Service().ReleaseAnswers();
        ASSERT_TRUE(w.WaitUntilDone());

        // Opened again, the record comes, and with it 修改.
        w.ClickAt(w.Rows(grid)[row].cells.front().Centre());
        w.Key(VK_RETURN);
        HWND editor = w.ExpectWindow("订单信息【TO2612100102】");
        w.ExpectEnabled("修改", editor);
    });
}

// Shows: an order changed in its editor comes back into 订单管理 as that one row
TEST(TOrderUpdatesWalk, AnOrderChangedInItsEditorComesBackIntoTheListAsThatOneRow)
{
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        HWND grid = OpenTOrders(w);
        const size_t row = RowOfOrder(w, grid, "TO2612100102");
        const std::vector<GridRow> before = w.Rows(grid);
        ASSERT_TRUE(before[row].Has("2026-12-10 09:13:00"));
        w.ClickAt(before[row].cells.front().Centre());
        w.Key(VK_RETURN);
        HWND editor = w.ExpectForm("订单信息【TO2612100102】");
        w.Click("修改", editor);
        w.TypeInto("备注:", "改走宁波仓");
        w.MarkCalls();
        w.Click("保存", editor);
        const FakeCall update = w.ExpectCall("/api/updateRZTOrder");
        EXPECT_NE(update.json.find(R"("id":"88102")"), std::string::npos) << update.json;
        // 下单时间 was left alone: the order keeps its time of day, not the date box's date alone.
        EXPECT_NE(update.json.find(R"("order_time":"2026-12-10 09:13:00")"), std::string::npos)
            << update.json;
        // The list asks again for that order alone, by its id.
        const FakeCall reread = w.ExpectCall("/api/queryRZTOrder");
        EXPECT_NE(reread.json.find(R"("id":"88102")"), std::string::npos) << reread.json;
        w.Click("退出", editor);
        w.ExpectGone("订单信息【TO2612100102】");
        // The other rows stand as they were; the changed order keeps its place.
        const std::vector<GridRow> after = w.ExpectRows(grid, kSampleOrders);
        ASSERT_EQ(after.size(), before.size());
        for (size_t i = 0; i < after.size(); ++i) {
            if (i == row)
                continue;
            ASSERT_EQ(after[i].cells.size(), before[i].cells.size()) << i;
            for (size_t j = 0; j < after[i].cells.size(); ++j)
                EXPECT_EQ(after[i].cells[j].text, before[i].cells[j].text) << i << "/" << j;
        }
        w.ExpectInRow(grid, row, "TO2612100102");
        w.ExpectInRow(grid, row, "2026-12-10 09:13:00");
        // The scroll bar's thumb dragged to the right end: the remark as it was saved.
        RECT box{};
        w.WaitUntil([&] { return GetWindowRect(grid, &box) != FALSE; });
        w.Drag(POINT{box.left + 40, box.bottom - 8}, POINT{box.right - 4, box.bottom - 8});
        w.ExpectInRow(grid, row, "改走宁波仓");
        EXPECT_FALSE(w.Rows(grid)[row].Has("需要尾板车"));
        w.SavePng(w.Root(grid), "torders-row-back");
    });
}

} // namespace torder_updates_walk
