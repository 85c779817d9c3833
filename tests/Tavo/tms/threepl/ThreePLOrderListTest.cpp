// The 3PL order list against the fake service's sample orders: which buttons the considered
// rows enable (ticked rows, else the current row, an invalidated order counted as invalid),
// storage taking only the rows its button counted, done asking first and sending the query
// conditions strictly, 自运 and 外包 starting nothing, and 提交 following its job on the clock.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/tms/torders/TOrderPageHarness.h"

#include "Tavo/framework/forms/RZProgressDlg.h"
#include "Tavo/tms/threepl/RZTMS3PLOrderMgSubDlg.h"
#include "platform/testing/TestSeams.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace
{

// Drives the order list page against the fake service and judges it by the enabled state of its
// buttons and by the requests the service recorded. Tests open the page, pick rows through the
// fixture's helpers, call a page command and then let pending work finish before counting calls.
// Questions and dialogs are answered from a modal script that has to be filled before the command
// runs. The submit test also moves a manual clock by hand, and the last test checks only where the
// buttons stand.
constexpr const char* kThreePLListRights[] = {"3pl_order_new",     "3pl_order_invalid",   "3pl_order_delete",
                                              "transport_new",     "3pl_order_done",      "3pl_order_undone",
                                              "3pl_order_storage", "3pl_order_unstorage", "3pl_order_submit",
                                              "3pl_order_verify",  "3pl_order_unverify"};

class ThreePLOrderListTest : public TOrderPageTest
{
  protected:
    void SetUp() override
    {
        TOrderPageTest::SetUp();
        env.departmentId = "7";
        // This department comes back as department_id in the done and submit requests, where the
        // tests look for it.
        login->departmentId = "7";
        for (const char* right : kThreePLListRights)
            env.Grant(right);
    }
    void TearDown() override
    {
        // A failed ASSERT leaves a test body early, so leftover modal answers and the manual clock
        // are undone here, where the next test cannot inherit them.
        platform::test::ClearModalScript();
        platform::test::UseManualClock(false);
        TOrderPageTest::TearDown();
    }
    std::unique_ptr<CRZTMS3PLOrderMgSubDlg> Open()
    {
        auto page = std::make_unique<CRZTMS3PLOrderMgSubDlg>(&host);
        EXPECT_TRUE(page->Create(CRZMainClientSubDlg::kTemplate, &host));
        page->MoveWindow(0, 0, 1500, 620);
        // The sample list has 12 orders; the tests find theirs by number, so the page is handed
        // out after the rows are in.
        EXPECT_TRUE(platform::test::PumpUntil(
            [&] { return page->GetMainListControl()->GetItemCount() == 12; }, 10000));
        EXPECT_TRUE(WaitUntilDone());
        return page;
    }
    // Gives the grid's row id, not the position, or 0 when no record has the number. Callers use
    // the result directly, so the order has to be in the loaded list.
    static int Row(CRZTMS3PLOrderMgSubDlg& page, const char* number)
    {
        CMyListCtrl* grid = page.GetMainListControl();
        for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
            const int rowId = grid->GetRowId(pos);
            if (CRZTable* record = grid->GetItemData(rowId);
                record && record->GetValue("order_number") == number)
                return rowId;
        }
        return 0;
    }
    // Ticks the orders and makes one current (null: none), then asks the page for its buttons.
    static void Consider(CRZTMS3PLOrderMgSubDlg& page, const std::vector<const char*>& ticked,
                         const char* current)
    {
        CMyListCtrl* grid = page.GetMainListControl();
        // Cases share one page, so ticks of the case before must go first, or they would count
        // among the considered rows.
        grid->UncheckAll();
        for (const char* number : ticked)
            grid->SetCheck(Row(page, number), 0, 1);
        // SetCurSel takes a position while Row gives an id, hence the conversion; -1 leaves no row
        // current.
        grid->SetCurSel(current != nullptr ? grid->GetRowIndex(Row(page, current)) : -1);
        // Messages raised by the ticks and the selection are handled before the buttons are worked
        // out.
        platform::test::ProcessEvents();
        page.UpdateButtons();
    }
    // A missing button reads "absent" rather than "off", so an expected "off" cannot pass because
    // the button was never made.
    static std::string State(CRZTMS3PLOrderMgSubDlg& page, int id)
    {
        CControlItem* button = page.FindItemById(id);
        if (button == nullptr || button->window == nullptr)
            return "absent";
        return button->window->IsWindowEnabled() ? "on" : "off";
    }
};

TEST_F(ThreePLOrderListTest, TheButtonsFollowTheConsideredRows)
{
    auto page = Open();
    // SD26120181 and -82 wait to be arranged, -85 is done, -88 verified.
    const struct {
        // Ticks win over the current row: with -85 ticked and -81 current, button 1518 stays off,
        // though -81 alone would allow it. One fitting row is enough: -81 with the verified -88
        // turns both verify and unverify on.
        std::vector<const char*> ticked;
        const char* current;
        // The order marked invalid for this case, or null. With -82 marked beside a valid -81,
        // 1518 stays on because -81 still fits.
        const char* invalidated;
        // Buttons left out of the map are not checked. With no row at all, done, submit and new
        // are still expected on.
        std::map<int, std::string> expected;
    } cases[] = {
        {{"SD26120185"}, "SD26120181", nullptr, {{kCmdUndone, "on"}, {1518, "off"}, {kCmdInvalidate, "off"}}},
        {{},
         nullptr,
         nullptr,
         {{kCmdVerify, "off"},
          {kCmdUnverify, "off"},
          {kCmdDone, "on"},
          {kCmdSubmit, "on"},
          {kCmdNew, "on"},
          {1518, "off"}}},
        {{"SD26120181", "SD26120188"}, nullptr, nullptr, {{kCmdVerify, "on"}, {kCmdUnverify, "on"}}},
        {{"SD26120181", "SD26120182"},
         nullptr,
         "SD26120182",
         {{kCmdInvalidate, "on"}, {1518, "on"}, {kCmdDelete, "on"}}},
        {{}, "SD26120183", nullptr, {{1519, "on"}, {1518, "off"}, {kCmdUndone, "off"}}},
    };
    int n = 0;
    for (const auto& c : cases) {
        CMyListCtrl* grid = page->GetMainListControl();
        // The marks live in the grid's own records and outlast a case, so both orders are made
        // valid again before the next mark is set.
        for (const char* number : {"SD26120181", "SD26120182"})
            grid->GetItemData(Row(*page, number))->SetValue("is_invalid", "0");
        if (c.invalidated != nullptr)
            grid->GetItemData(Row(*page, c.invalidated))->SetValue("is_invalid", "1");
        Consider(*page, c.ticked, c.current);
        for (const auto& [id, state] : c.expected)
            EXPECT_EQ(State(*page, id), state) << "case " << n << ", button " << id;
        ++n;
    }
}

TEST_F(ThreePLOrderListTest, StorageTakesOnlyTheRowsItsButtonCounted)
{
    auto page = Open();
    // Changes the record in the grid, not the service's copy; a reload before StoreSelected would
    // lose the mark.
    page->GetMainListControl()->GetItemData(Row(*page, "SD26120182"))->SetValue("is_invalid", "1");
    // Three rows are ticked but one qualifies: -82 is invalid and -83 is not in the state, so the
    // request may name id 7301 and neither 7302 nor 7303.
    Consider(*page, {"SD26120181", "SD26120182", "SD26120183"}, nullptr);
    page->StoreSelected();
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return fake.CallsTo("/api/storage3PLOrder").size() == 1; }, 5000));
    const std::string sent = fake.CallsTo("/api/storage3PLOrder").back().json;
    EXPECT_NE(sent.find(R"("id":"7301")"), std::string::npos) << sent;
    EXPECT_EQ(sent.find(R"("id":"7302")"), std::string::npos) << sent;
    EXPECT_EQ(sent.find(R"("id":"7303")"), std::string::npos) << sent;

    // Nothing in the state: nothing is sent.
    Consider(*page, {"SD26120183"}, nullptr);
    page->StoreSelected();
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_EQ(fake.CallsTo("/api/storage3PLOrder").size(), 1U);
}

TEST_F(ThreePLOrderListTest, DoneAsksFirstAndSendsTheConditionsStrictly)
{
    auto page = Open();
    // The question is modal and holds DoneSelected until answered, so its answer has to be queued
    // beforehand.
    platform::test::PushModalAnswer(IDCANCEL);
    CString unused;
    page->DoneSelected(unused);
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_TRUE(fake.CallsTo("/api/done3PLOrder").empty());

    platform::test::PushModalAnswer(IDOK);
    page->DoneSelected(unused);
    ASSERT_TRUE(platform::test::PumpUntil([&] { return !fake.CallsTo("/api/done3PLOrder").empty(); }, 5000));
    const std::string sent = fake.CallsTo("/api/done3PLOrder").back().json;
    EXPECT_NE(sent.find(R"("strict":"1")"), std::string::npos) << sent;
    EXPECT_NE(sent.find(R"("department_id":"7")"), std::string::npos) << sent;
    EXPECT_NE(sent.find(R"("rz_start_date")"), std::string::npos) << sent;
    // Done works on the query conditions, not on picked rows, so the request must carry no items
    // list.
    EXPECT_EQ(sent.find(R"("items")"), std::string::npos) << sent;
}

TEST_F(ThreePLOrderListTest, SelfRunAndOutsourceStartNothing)
{
    auto page = Open();
    // Counts calls to every path, so a request of whatever kind would show.
    const size_t before = fake.Calls().size();
    for (const int id : {1908, 1909})
        EXPECT_EQ(page->OnCommandId(0, id), 1) << id;
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_EQ(fake.Calls().size(), before);
}

} // namespace

namespace
{

// 提交 follows the service's job on the test clock: the question first (No sends nothing), then
// the progress dialog, which polls every 3 seconds until the job reaches 100 and closes; 提交
// stays off while the job runs and comes back once it ends, and the list is not read again.
TEST_F(ThreePLOrderListTest, SubmitFollowsTheJobOnTheClockAndFreesItsButtonWhenItEnds)
{
    constexpr int kPoll = 3000;
    // Set before the page opens; from here the polling period passes only through AdvanceClock.
    platform::test::UseManualClock(true);
    auto page = Open();
    const auto polls = [&] { return fake.CallsTo("/api/queryLongTime").size(); };

    platform::test::PushModalAnswer(IDCANCEL);
    page->SubmitAll();
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_TRUE(fake.CallsTo("/api/submit3PLOrder").empty());
    EXPECT_EQ(State(*page, kCmdSubmit), "on");

    // Taken after the cancelled attempt and just before the real one, to show at the end that the
    // job caused no new list query.
    const size_t listQueries = fake.CallsTo("/api/query3PLOrder").size();
    std::vector<std::string> seen;
    std::vector<size_t> pollsSeen;
    // Script entries are used in order: OK answers the question, then the action below runs inside
    // the progress dialog while SubmitAll is still waiting.
    platform::test::PushModalAnswer(IDOK);
    platform::test::PushModalAction([&](HWND dialog) {
        auto* progress = dynamic_cast<CRZProgressDlg*>(CWnd::FromHandle(dialog));
        // An ASSERT in here leaves the lambda, not the test; a run cut short shows up later as too
        // few entries in seen and pollsSeen.
        ASSERT_NE(progress, nullptr);
        ASSERT_TRUE(
            platform::test::PumpUntil([&] { return !fake.CallsTo("/api/submit3PLOrder").empty(); }, 20000));
        EXPECT_TRUE(WaitUntilDone());
        seen.push_back(State(*page, kCmdSubmit));
        // Nothing is polled before the period is up.
        platform::test::AdvanceClock(kPoll - 1);
        EXPECT_TRUE(WaitUntilDone());
        pollsSeen.push_back(polls());
        // 2999 + 1 = 3000 ms completes the first period: one poll, answered with 50. The next 3000
        // ms bring the second poll and 100, so the counts read 0, 1, 2.
        platform::test::AdvanceClock(1);
        ASSERT_TRUE(platform::test::PumpUntil([&] { return progress->GetProgress() == 50; }, 5000));
        pollsSeen.push_back(polls());
        seen.push_back(State(*page, kCmdSubmit));
        EXPECT_TRUE(::IsWindowVisible(dialog));
        platform::test::AdvanceClock(kPoll);
        ASSERT_TRUE(platform::test::PumpUntil([&] { return progress->GetProgress() == 100; }, 5000));
        pollsSeen.push_back(polls());
    });
    page->SubmitAll();
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_EQ(seen, (std::vector<std::string>{"off", "off"}));
    EXPECT_EQ(pollsSeen, (std::vector<size_t>{0, 1, 2}));
    ASSERT_EQ(fake.CallsTo("/api/submit3PLOrder").size(), 1U);
    const std::string sent = fake.CallsTo("/api/submit3PLOrder").back().json;
    for (const char* part : {R"("strict":"1")", R"("department_id":"7")", R"("rz_start_date")"})
        EXPECT_NE(sent.find(part), std::string::npos) << part << " in " << sent;
    EXPECT_EQ(sent.find(R"("items")"), std::string::npos) << sent;
    const std::string poll = fake.CallsTo("/api/queryLongTime").back().json;
    EXPECT_NE(poll.find("submit3pl-"), std::string::npos) << poll;
    EXPECT_EQ(State(*page, kCmdSubmit), "on");
    EXPECT_EQ(fake.CallsTo("/api/query3PLOrder").size(), listQueries);
    // Once the job has ended, time going on polls no more.
    platform::test::AdvanceClock(3 * kPoll);
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_EQ(polls(), 2U);
    platform::test::UseManualClock(false);
}

// The caption row at the widths of full-screen windows at 1366x768 and 1600x900 and at each font:
// the three Excel buttons show, on the row or on a line under it, none over another button, past
// the grid's right edge or over the grid.
TEST_F(ThreePLOrderListTest, TheExcelButtonsShowClearOfTheRowAtEveryWidthAndFont)
{
    // Each width is 26 pixels less than its screen: 1366 - 26 = 1340 and 1600 - 26 = 1574.
    for (const int width : {1340, 1574}) {
        for (const int font : {0, 1, 2}) {
            SCOPED_TRACE(std::to_string(width) + " wide, font " + std::to_string(font));
            // Set before the page is made, and each pairing of width and font gets a page of its
            // own.
            env.fontSize = font;
            auto page = std::make_unique<CRZTMS3PLOrderMgSubDlg>(&host);
            ASSERT_TRUE(page->Create(CRZMainClientSubDlg::kTemplate, &host));
            page->MoveWindow(0, 0, width, 620);
            EXPECT_TRUE(WaitUntilDone());
            CRect grid;
            page->GetMainListControl()->GetWindowRect(&grid);
            // Window rectangles come in screen coordinates; grid and buttons are all brought into
            // the page's before being compared.
            page->ScreenToClient(&grid);
            std::vector<std::pair<std::string, CRect>> row;
            int excel = 0;
            for (CControlItem* item : page->GetItems()) {
                // Tests the button's own visible style; IsWindowVisible would also depend on its
                // parents being shown.
                if (item->type != "button" || item->window == nullptr ||
                    item->window->GetSafeHwnd() == nullptr || (item->window->GetStyle() & WS_VISIBLE) == 0)
                    continue;
                CRect box;
                item->window->GetWindowRect(&box);
                page->ScreenToClient(&box);
                // Buttons starting at or below the grid's bottom edge are no part of the caption
                // row.
                if (box.top >= grid.bottom)
                    continue;
                const std::string caption = item->displayname.str();
                if (caption == "EXCEL导入" || caption == "导出EXCEL" || caption == "模版管理") {
                    ++excel;
                    EXPECT_LE(box.right, grid.right) << caption;
                }
                CRect over;
                // IntersectRect is true only for a non-empty overlap, so a button whose bottom
                // equals the grid's top passes.
                EXPECT_FALSE(over.IntersectRect(&box, &grid)) << caption << " stands over the grid";
                row.emplace_back(caption, box);
            }
            EXPECT_EQ(excel, 3);
            for (size_t i = 0; i < row.size(); ++i)
                for (size_t j = i + 1; j < row.size(); ++j) {
                    CRect both;
                    EXPECT_FALSE(both.IntersectRect(&row[i].second, &row[j].second))
                        << row[i].first << " covers " << row[j].first;
                }
            page->DestroyWindow();
        }
    }
}

} // namespace
