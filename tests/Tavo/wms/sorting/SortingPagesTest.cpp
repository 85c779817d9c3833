// 分拣管理 against the fake service's sorting orders: the state buttons by the selected order
// (near-miss codes included), 完成 for the current waiting order only, 取消完成 over the ticked
// done orders with its question, 计算费用 over the done ones, and the commands refused without
// their right.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/framework/items/ItemWindowsScope.h"
#include "tests/Tavo/wms/orders/WmsStockPageSample.h"

#include "Tavo/controls/combo/MyComboBox.h"
#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/forms/InputDateDlg.h"
#include "Tavo/wms/sorting/RZWMSSortingMgSubDlg.h"
#include "tests/support/FakeServiceSorting.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace
{

// Differs from the stock pages' environment only in its fixed department id; the user type,
// warehouse and rights are fields that SetUp fills for each test.
class SortingEnvironment : public WmsStockEnvironment
{
  public:
    CString GetCurrentDepartmentId() const override { return "7"; }
};

// SetUp grants this whole set; a test about missing rights clears it and grants its own before
// opening the page.
constexpr const char* kSortingRights[] = {
    "wms_sorting_mg",     "wms_sorting_new",      "wms_sorting_invalid",
    "wms_sorting_delete", "wms_sorting_done",     "wms_sorting_undone",
    "wms_sorting_verify", "wms_sorting_unverify", "wms_sorting_charge_calc",
};

} // namespace

// Fixture for the sorting page: a test opens the page, puts ticks and the selection in a known
// state with Tick, sends a command id, then reads what the fake service received. Ticks and
// selection are set separately because some commands go by one and some by the other.
class SortingPagesTest : public WmsStockPageTest
{
  protected:
    void SetUp() override
    {
        // The base runs first, so that the environment installed at the end of this method is the
        // sorting one.
        WmsStockPageTest::SetUp();
        sorting.client = &client;
        sorting.userType = "company";
        sorting.warehouseId = "301";
        // Clearing first makes kSortingRights the complete set of rights, whatever the environment
        // held before.
        sorting.rights.children.clear();
        for (const char* right : kSortingRights)
            sorting.Grant(right);
        // Installed by address, so tests go on to change the rights, warehouses or font size in
        // this same object; they do so before creating the page.
        InstallDialogEnvironment(&sorting);
    }
    std::unique_ptr<CRZWMSSortingMgSubDlg> OpenSortingPage()
    {
        auto page = std::make_unique<CRZWMSSortingMgSubDlg>(&host);
        EXPECT_TRUE(page->Create(CRZMainClientSubDlg::kTemplate, &host));
        page->MoveWindow(0, 0, 1180, 620);
        // Waits for exactly four rows, the orders 9101 to 9104, so the stored set must keep that
        // size. The method returns a value and so cannot use ASSERT: on a timeout the failure is
        // recorded and the page is still handed back.
        EXPECT_TRUE(platform::test::PumpUntil(
            [&] { return page->GetMainListControl() && page->GetMainListControl()->GetItemCount() == 4; },
            10000));
        return page;
    }
    // Returns the grid's row id, not the position: the loop walks positions and converts each with
    // GetRowId. 0 means that no row has this order id, or that the page has no grid.
    static int RowOfId(CMyDialog& page, const char* id)
    {
        CMyListCtrl* grid = page.GetMainListControl();
        for (int pos = 0; grid && pos < grid->GetItemCount(); ++pos) {
            if (grid->GetItemData(grid->GetRowId(pos))->GetValue("id") == id)
                return grid->GetRowId(pos);
        }
        return 0;
    }
    // Leaves exactly the given ticks and selection, with nothing kept from an earlier call. A null
    // current order selects nothing.
    static void Tick(CMyDialog& page, std::initializer_list<const char*> ids, const char* current)
    {
        CMyListCtrl* grid = page.GetMainListControl();
        grid->UncheckAll();
        for (const char* id : ids)
            grid->SetCheck(RowOfId(page, id), 0, 1);
        // SetCheck takes a row id but SetCurSel takes a position, hence the conversion back
        // through GetRowIndex; -1 clears the selection.
        grid->SetCurSel(current ? grid->GetRowIndex(RowOfId(page, current)) : -1);
        platform::test::ProcessEvents();
        // Called after the pending events are processed, so that the buttons are worked out from
        // the final ticks and selection.
        page.UpdateButtons();
    }
    // Returns those of the given ids whose button can be pressed. A button that is absent, has no
    // window or is disabled is left out alike, so a test that must tell absent from disabled asks
    // FindItemById instead.
    static std::set<int> Enabled(CMyDialog& page, std::initializer_list<int> ids)
    {
        std::set<int> on;
        for (const int id : ids) {
            const CControlItem* button = page.FindItemById(id);
            if (button && button->window && ::IsWindowEnabled(button->window->GetSafeHwnd()))
                on.insert(id);
        }
        return on;
    }
    // Gives one string for each item sent, its fields joined by commas in the order sent, such as
    // "id=9102". Comparing the whole vector thus also catches an extra order or an extra field.
    std::vector<std::string> Posted(const std::string& path)
    {
        std::vector<std::string> posted;
        for (const auto& fields : ItemsSentTo(path)) {
            std::string item;
            for (const std::string& field : fields)
                item += (item.empty() ? "" : ",") + field;
            posted.push_back(item);
        }
        return posted;
    }
    // Needed before checking that nothing was sent: without the wait, an empty call list could
    // just mean that the request had not gone out yet.
    static void Settle() { EXPECT_TRUE(WaitUntilDone()); }
    // The next date dialog confirms the time it starts with.
    static void ConfirmDate()
    {
        // Has to be queued before the command that opens the dialog, because a modal dialog holds
        // that command until it closes. The cast is unchecked, so the next modal window must be a
        // CInputDateDlg.
        platform::test::PushModalAction([](HWND box) {
            auto* dialog = static_cast<CInputDateDlg*>(CWnd::FromHandle(box));
            dialog->ConfirmForm(0, 0);
        });
    }

    // A fixture member because the installed environment points to it, so it has to outlive the
    // pages the tests open.
    SortingEnvironment sorting;
};

TEST_F(SortingPagesTest, StateButtonsFollowTheSelectedOrderOnly)
{
    auto page = OpenSortingPage();
    ASSERT_TRUE(page);
    // 9101 waits, 9102 is done, 9103 done and verified, 9104 invalidated while waiting.
    const std::initializer_list<int> state = {1903, 1357, 1358, 1548, 1544};
    struct Case {
        std::initializer_list<const char*> ticked;
        const char* current;
        std::set<int> enabled;
    };
    // Each set is the full answer for the five ids, so a button wrongly on fails as surely as one
    // wrongly off. 9101, waiting and unverified, gives 1357 (done) and 1548 (verify); 9103, once
    // verified, leaves 1544 alone.
    const Case cases[] = {
        {{}, "9101", {1357, 1548}},
        {{}, "9102", {1358, 1548}},
        {{}, "9103", {1544}},
        {{}, "9104", {1903}},
        // Ticked rows play no part: the selected order decides.
        {{"9102", "9104"}, "9103", {1544}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.current);
        Tick(*page, test.ticked, test.current);
        EXPECT_EQ(Enabled(*page, state), test.enabled);
    }
    // Always on, whatever is selected.
    EXPECT_EQ(Enabled(*page, {1900, 1977, 1389, 1399}), (std::set<int>{1900, 1977, 1389, 1399}));
    // Without a selection 完成 and 取消完成 keep what they showed.
    Tick(*page, {}, "9101");
    // Relies on the call just before it: 9101 had lit 1357 and 1548, and dropping the selection
    // turns 1548 off while 1357 stays.
    Tick(*page, {}, nullptr);
    EXPECT_EQ(Enabled(*page, state), (std::set<int>{1357}));
    CMyListCtrl* grid = page->GetMainListControl();
    // State codes are compared exactly, case and trailing blanks included. The codes are written
    // into the grid's row data, which spoils 9101 for the state checks above, so this loop comes
    // last.
    for (const char* nearMiss : {"Waiting", "waiting ", "wait", "done\t"}) {
        SCOPED_TRACE(nearMiss);
        grid->GetItemData(RowOfId(*page, "9101"))->SetValue("wms_order_state", nearMiss);
        Tick(*page, {}, "9101");
        EXPECT_EQ(Enabled(*page, {1357, 1358}), std::set<int>{});
    }
    page->DestroyWindow();
}

TEST_F(SortingPagesTest, DoneTakesOnlyTheCurrentWaitingOrderAtTheTimeEntered)
{
    auto page = OpenSortingPage();
    ASSERT_TRUE(page);
    // Two ticked rows and a done current row: nothing happens.
    Tick(*page, {"9101", "9104"}, "9102");
    // OnCommandId reaches the handler without going through the button, so this tests the
    // command's own check of the order's state, not the disabled button.
    page->OnCommandId(0, 1357);
    Settle();
    EXPECT_TRUE(fake.CallsTo("/api/doneWMSSorting").empty());
    // The waiting current row: the time entered goes with its id, no question asked.
    ConfirmDate();
    Tick(*page, {"9102"}, "9101");
    questions.clear();
    page->OnCommandId(0, 1357);
    ASSERT_TRUE(AwaitPost("/api/doneWMSSorting"));
    EXPECT_TRUE(questions.empty());
    const std::vector<std::string> posted = Posted("/api/doneWMSSorting");
    // A single item shows that the ticked 9102 did not go along with the current 9101.
    ASSERT_EQ(posted.size(), 1u);
    // A prefix check: the rest of the time depends on the moment the dialog opened, so only its
    // leading "20" is compared.
    EXPECT_EQ(posted[0].rfind("id=9101,op_time=20", 0), 0u) << posted[0];
    page->DestroyWindow();
}

TEST_F(SortingPagesTest, UndoneCollectsTheTickedDoneOrdersOrTheCurrentOneAndAsksFirst)
{
    struct Case {
        std::initializer_list<const char*> ticked;
        const char* current;
        const char* question; // null: nothing asked or sent
        std::vector<std::string> posted;
    };
    // In the first case 9101 is dropped as waiting and 9103 as verified, so the question counts 1,
    // not the 3 ticked. With ticks the question gives a count; without them it names the current
    // order's number.
    const Case cases[] = {
        // The verified one among them stays done.
        {{"9101", "9102", "9103"}, "9101", "您确认要对选择的1分拣单做【取消完成】操作吗？", {"id=9102"}},
        // Ticked rows none of which is done: nothing, though the current one is.
        {{"9101", "9104"}, "9102", nullptr, {}},
        {{}, "9102", "您确认要对单号为FJ2612170001的分拣单做【取消完成】操作吗？", {"id=9102"}},
        {{}, "9101", nullptr, {}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.current);
        // An undo that went through in one case must not leave 9102 changed for the next. The
        // reset comes before the page opens, since the page loads its rows then.
        ResetSortingOrders(fake.RecordStore());
        // The call log runs on through all the cases, so each one compares with the count at its
        // own start.
        const size_t before = fake.CallsTo("/api/undoneWMSSorting").size();
        auto page = OpenSortingPage();
        ASSERT_TRUE(page);
        Tick(*page, test.ticked, test.current);
        questions.clear();
        // Queued ahead of the command, since the question is modal.
        AnswerQuestion(true);
        page->OnCommandId(0, 1358);
        Settle();
        if (!test.question) {
            EXPECT_TRUE(questions.empty());
            EXPECT_EQ(fake.CallsTo("/api/undoneWMSSorting").size(), before);
            // The answer was not used here; left in the queue, it would be taken by the next modal
            // window.
            platform::test::ClearModalScript();
        } else {
            EXPECT_EQ(questions, std::vector<std::string>{test.question});
            ASSERT_TRUE(AwaitPost("/api/undoneWMSSorting", before + 1));
            EXPECT_EQ(Posted("/api/undoneWMSSorting"), test.posted);
        }
        page->DestroyWindow();
    }
}

TEST_F(SortingPagesTest, CommandsWithoutTheirRightSendNothingAndConvertSendsTheWarehouseAlone)
{
    // Done before the page opens, because the page's buttons depend on the rights too.
    sorting.rights.children.clear();
    sorting.Grant("wms_sorting_mg");
    auto page = OpenSortingPage();
    ASSERT_TRUE(page);
    // No button but 转换, and the commands refused by key too.
    EXPECT_EQ(page->FindItemById(kCmdCalculateFees), nullptr);
    EXPECT_NE(page->FindItemById(1399), nullptr);
    Tick(*page, {}, "9101");
    // 9101 is waiting and unverified, which would allow done and verify, so the missing rights are
    // what stops them.
    for (const int id : {1357, 1548, 1977})
        page->OnCommandId(0, id);
    Settle();
    for (const char* path : {"/api/doneWMSSorting", "/api/verifyWMSSorting", "/api/invalidWMSSorting"})
        EXPECT_TRUE(fake.CallsTo(path).empty()) << path;
    page->OnCommandId(0, 1399);
    ASSERT_TRUE(AwaitPost("/api/convertWMSSorting"));
    const auto calls = fake.CallsTo("/api/convertWMSSorting");
    // The exact body shows that the current order 9101 is not sent, only the warehouse id set in
    // SetUp.
    EXPECT_EQ(calls.back().json, R"({"warehouse_id":"301"})");
    page->DestroyWindow();
}

// 计算费用 takes the ticked done orders, else the current one when it is done, asks once and
// sends them; with none done it asks and sends nothing.
TEST_F(SortingPagesTest, ChargeCalculationAsksThenSendsTheDoneOrdersAmongTheTickedOrTheCurrentOne)
{
    struct Case {
        std::initializer_list<const char*> ticked;
        const char* current;
        std::vector<std::string> posted; // empty: nothing asked or sent
    };
    // Unlike undoing, this accepts the verified 9103, so four ticked orders give two. In the
    // second case the ticked 9101 is not done, and since something is ticked the current 9102 is
    // not used in its place.
    const Case cases[] = {
        {{"9101", "9102", "9103", "9104"}, "9101", {"id=9102", "id=9103"}},
        {{"9101"}, "9102", {}},
        {{}, "9102", {"id=9102"}},
        {{}, "9101", {}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.current);
        ResetSortingOrders(fake.RecordStore());
        const size_t before = fake.CallsTo("/api/v1/wms/sorting/charge/calc").size();
        auto page = OpenSortingPage();
        ASSERT_TRUE(page);
        Tick(*page, test.ticked, test.current);
        questions.clear();
        AnswerQuestion(true);
        page->OnCommandId(0, 1389);
        Settle();
        if (test.posted.empty()) {
            EXPECT_TRUE(questions.empty());
            EXPECT_EQ(fake.CallsTo("/api/v1/wms/sorting/charge/calc").size(), before);
            platform::test::ClearModalScript();
        } else {
            // The wording is the same for one order or several and carries no count.
            EXPECT_EQ(questions, std::vector<std::string>{"您是否确认要对所选分拣单做【计算费用】操作？"});
            ASSERT_TRUE(AwaitPost("/api/v1/wms/sorting/charge/calc", before + 1));
            EXPECT_EQ(Posted("/api/v1/wms/sorting/charge/calc"), test.posted);
        }
        page->DestroyWindow();
    }
}

// 查询 stands 8 px after the bar's last field: the state, or the warehouse box where the account
// works in several warehouses, at both screen widths and the smallest and largest font.
TEST_F(SortingPagesTest, QueryStandsEightPixelsAfterTheLastField)
{
    for (const char* warehouses : {"", "multi"}) {
        for (int font : {0, 2}) {
            for (int width : {1340, 1574}) {
                SCOPED_TRACE(std::string(warehouses) + " font " + std::to_string(font) + " at " +
                             std::to_string(width));
                sorting.multiWarehouse = warehouses;
                // The environment lasts through all eight combinations, so the warehouses are
                // added once to avoid duplicates. They are there in the single-warehouse runs as
                // well, which leaves multiWarehouse to decide whether the box shows.
                if (sorting.warehouses.children.empty()) {
                    sorting.AddWarehouse("301", u8"杭州一号仓");
                    sorting.AddWarehouse("302", u8"宁波二号仓");
                }
                sorting.fontSize = font;
                // Built by hand instead of through OpenSortingPage, since font and width vary and
                // the layout can be checked without waiting for rows.
                auto page = std::make_unique<CRZWMSSortingMgSubDlg>(&host);
                page->m_autoQuery = 0;
                ASSERT_TRUE(page->Create(CRZMainClientSubDlg::kTemplate, &host));
                page->MoveWindow(0, 0, width, 620);
                platform::test::ProcessEvents();
                const CControlItem* last =
                    page->FindItem(*warehouses != '\0' ? "warehouse_id" : "sorting_status");
                const CControlItem* query = page->FindItemById(kCmdQuery);
                ASSERT_NE(last, nullptr);
                ASSERT_NE(query, nullptr);
                EXPECT_EQ(query->name_rc.left, last->value_rc.right + 8);
                page->DestroyWindow();
            }
        }
    }
}

// A company of several warehouses picks one by the name it knows, and the service is asked for
// the warehouse picked by its id.
TEST_F(SortingPagesTest, TheWarehouseChoiceShowsTheWarehousesByNameAndAsksForThePickedOne)
{
    // Installed before the page opens, because the test needs the warehouse item to have a real
    // combo box window behind it.
    ItemWindowsScope itemWindows;
    itemWindows.Install();
    sorting.multiWarehouse = "multi";
    sorting.AddWarehouse("301", u8"杭州一号仓");
    sorting.AddWarehouse("302", u8"宁波二号仓");
    auto page = OpenSortingPage();
    CControlItem* warehouse = page->FindItemIn(page->m_queryContainerName, "warehouse_id");
    ASSERT_NE(warehouse, nullptr);
    auto* box = dynamic_cast<CMyComboBox*>(warehouse->window);
    ASSERT_NE(box, nullptr);
    std::vector<std::string> shown;
    for (int i = 0; i < box->GetCount(); ++i)
        shown.emplace_back(box->GetItemText(i));
    // The whole list is compared, so an empty entry, a bare id or another order would fail.
    EXPECT_EQ(shown, (std::vector<std::string>{"杭州一号仓", "宁波二号仓"}));
    // The second warehouse is picked because 301 is already the environment's own: 302 in the
    // request can only come from this choice.
    ASSERT_GE(box->SelectString("宁波二号仓", TRUE), 0);
    platform::test::ProcessEvents();
    // Opening the page has already sent a query, so the test waits for the count to grow before
    // reading the last request.
    const size_t queries = fake.CallsTo("/api/queryWMSSorting").size();
    (void)page->OnCommandId(0, kCmdQuery);
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return fake.CallsTo("/api/queryWMSSorting").size() > queries; }, 10000));
    EXPECT_NE(fake.CallsTo("/api/queryWMSSorting").back().json.find(R"("warehouse_id":"302")"),
              std::string::npos)
        << fake.CallsTo("/api/queryWMSSorting").back().json;
    page->DestroyWindow();
}
