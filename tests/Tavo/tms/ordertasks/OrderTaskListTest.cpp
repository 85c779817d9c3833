// The order-task list against the fake service's sample tasks: the buttons by the acting rows'
// states, commands refused without their right whichever way they come, a row's total
// recomputed over its fees at the fee precision (a fee beyond range leaving it as it was), and
// 费用保存 sending only the edited rows.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/tms/torders/TOrderPageHarness.h"

#include "Tavo/controls/WarningDlg.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/tms/ordertasks/RZTMSTOrderTaskMgSubDlg.h"
#include "src/json/Json.h"
#include "src/numbers/FixedPoint.h"
#include "src/params/ParamItem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace
{

// Runs the order-task page against the fake service and compares its grid, buttons and requests
// with known tasks. SetUp puts taskEnv in force with the rights below, OpenList creates the page
// and waits for its eight rows, and the tests then act through OnCommandId or Edit. Rights and fee
// precision are set before OpenList. Tasks are named by their id field, which RowOfTask turns into
// the grid's row id. Saves are sent asynchronously, so the tests wait before reading the calls.
constexpr const char* kOrderTaskListRights[] = {
    "order_task_invalid", "order_task_delete",  "order_task_depart",    "order_task_undepart",
    "track_new",          "order_task_arrived", "order_task_unarrived", "order_task_fee_update",
    "order_task_verify",  "order_task_unverify"};

constexpr int kOrderTaskButtons[] = {1977, 1903, 1451, 1452, 1910, 1921, 1922, 1360, 1361, 1548, 1544};

// The fee precision of the session, as the tests choose it.
class OrderTaskEnvironment : public TOrderEnvironment
{
  public:
    int GetFeeDecimals(bool /*waybill*/) const override { return feeDecimals; }
    int feeDecimals = 2;
};

class OrderTaskListTest : public TOrderPageTest
{
  protected:
    void SetUp() override
    {
        TOrderPageTest::SetUp();
        // Comes after the base SetUp, so taskEnv is the environment in force when a test starts,
        // whatever the base installed.
        InstallDialogEnvironment(&taskEnv);
        taskEnv.client = &client;
        for (const char* right : kOrderTaskListRights)
            taskEnv.Grant(right);
    }
    OrderTaskEnvironment taskEnv;
    void TearDown() override
    {
        platform::test::ClearModalScript();
        TOrderPageTest::TearDown();
    }
    // Uses EXPECT because gtest's ASSERT macros need a function returning void, so a page that
    // failed to load is still returned to the test.
    std::unique_ptr<CRZTMSTOrderTaskMgSubDlg> OpenList()
    {
        auto page = std::make_unique<CRZTMSTOrderTaskMgSubDlg>(&host);
        EXPECT_TRUE(page->Create(CRZMainClientSubDlg::kTemplate, &host));
        page->MoveWindow(0, 0, 1500, 640);
        EXPECT_TRUE(platform::test::PumpUntil(
            [&] { return page->GetMainListControl() && page->GetMainListControl()->GetItemCount() == 8; },
            10000));
        EXPECT_TRUE(WaitUntilDone());
        return page;
    }
    // Walks positions but returns a row id. SetCheck, SetItemTextByName and GetItemData take that
    // id, while SetCurSel takes a position and needs GetRowIndex first. An unknown task fails the
    // test and gives 0.
    static int RowOfTask(CRZTMSTOrderTaskMgSubDlg& page, const char* id)
    {
        CMyListCtrl* grid = page.GetMainListControl();
        for (int pos = 0; grid && pos < grid->GetItemCount(); ++pos) {
            const int rowId = grid->GetRowId(pos);
            if (const CRZTable* record = grid->GetItemData(rowId); record && record->GetValue("id") == id)
                return rowId;
        }
        ADD_FAILURE() << "no task " << id;
        return 0;
    }
    // Tells a button that is missing or has no window from a disabled one, so a button lost with
    // its right reads absent, not off.
    static std::map<int, std::string> States(CRZTMSTOrderTaskMgSubDlg& page)
    {
        std::map<int, std::string> states;
        for (const int id : kOrderTaskButtons) {
            const CControlItem* button = page.FindItemById(id);
            states[id] = button == nullptr || button->window == nullptr ? "absent"
                         : button->window->IsWindowEnabled()            ? "on"
                                                                        : "off";
        }
        return states;
    }
    // The cell typed as a person types it in fee-entry mode, then the grid's change notice.
    static void Edit(CRZTMSTOrderTaskMgSubDlg& page, const char* id, const char* column, const char* text)
    {
        CMyListCtrl* grid = page.GetMainListControl();
        const int rowId = RowOfTask(page, id);
        const ColumnInfo* info = grid->FindColumnByName(column);
        ASSERT_NE(info, nullptr) << column;
        grid->SetItemTextByName(rowId, column, text, 0);
        const CControlItem* list = page.FindItem(CRZTMSTOrderTaskMgSubDlg::kList);
        // The handler is called directly, with the column index and row id packed into one
        // parameter, so the total is already recomputed when Edit returns.
        page.OnListRowChanged(static_cast<WPARAM>(list->id), MakeGridCellParam(info->m_index, rowId));
    }
};

TEST_F(OrderTaskListTest, ButtonsFollowTheStatesOfTheActingRows)
{
    auto page = OpenList();
    CMyListCtrl* grid = page->GetMainListControl();
    struct Case {
        const char* what;
        std::vector<const char*> ticked; // none: the current row stands in
        const char* current;             // null: no current row
        std::vector<int> on;
    };
    // With several rows ticked, a button is on if one of them allows it: 57003 is working and
    // 57004 arrived, so 1921 and 1922 are both on. 1361 is in no list, as no case enters fee entry
    // with 1360.
    const Case cases[] = {
        {"nothing chosen", {}, nullptr, {1360}},
        {"one loaded, unverified", {}, "57001", {1977, 1451, 1910, 1548, 1360}},
        // Working and verified, arrived and verified, invalid.
        {"three ticked",
         {"57003", "57004", "57006"},
         nullptr,
         {1977, 1452, 1921, 1922, 1903, 1548, 1544, 1910, 1360}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Ticks left from the previous case would act in place of the current row, so they are
        // cleared first.
        grid->UncheckAll();
        grid->SetCurSel(c.current != nullptr ? grid->GetRowIndex(RowOfTask(*page, c.current)) : -1);
        for (const char* id : c.ticked)
            grid->SetCheck(RowOfTask(*page, id), 0, 1);
        platform::test::ProcessEvents();
        page->UpdateButtons();
        const std::map<int, std::string> states = States(*page);
        for (const int id : kOrderTaskButtons) {
            const bool on = std::find(c.on.begin(), c.on.end(), id) != c.on.end();
            EXPECT_EQ(states.at(id), on ? "on" : "off") << id;
        }
    }
}

TEST_F(OrderTaskListTest, ACommandWithoutItsRightIsRefusedHoweverItComes)
{
    // SetUp granted all ten rights; they are cleared before the page opens because its buttons are
    // built from them.
    taskEnv.rights.children.clear();
    taskEnv.Grant("order_task_depart");
    auto page = OpenList();
    page->GetMainListControl()->SetCurSel(page->GetMainListControl()->GetRowIndex(RowOfTask(*page, "57001")));
    // 审核 arrives without its button, as a key or a posted command would bring it.
    page->OnCommandId(0, 1548);
    page->OnCommandId(0, 1977);
    // Gives a request sent by mistake time to arrive; without the wait the empty checks below
    // could pass too early.
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_TRUE(fake.CallsTo("/api/v1/OrderTask/verify").empty());
    EXPECT_TRUE(fake.CallsTo("/api/v1/OrderTask/invalid").empty());
    EXPECT_EQ(page->FindItemById(kCmdVerify), nullptr);
    EXPECT_NE(page->FindItemById(kCmdDepart), nullptr);
}

TEST_F(OrderTaskListTest, AnEditedFeeMakesTheRowsTotalAtTheFeePrecision)
{
    for (const int decimals : {2, 3}) {
        SCOPED_TRACE(decimals);
        taskEnv.feeDecimals = decimals;
        auto page = OpenList();
        page->OnCommandId(0, 1360);
        // 57002 shows 1200 freight and 50 other fee.
        Edit(*page, "57002", "r_other_fee", "20.5");
        Edit(*page, "57002", "r_pickup_fee", "3.25");
        Edit(*page, "57002", "r_freight", "100");
        CMyListCtrl* grid = page->GetMainListControl();
        const CString total = grid->GetItemTextByName(RowOfTask(*page, "57002"), "r_total_fee");
        // 100 + 20.5 + 3.25 is 123.75. Read at three decimals it is 123750 for either precision,
        // so one expected value serves both passes.
        EXPECT_EQ(ParseFixedPoint(total.str(), 3), 123750) << total.str();
        // All 28 fees are read once per edit, whatever the grid holds.
        EXPECT_EQ(page->CellsReadForTotal(), 28);
        EXPECT_EQ(grid->GetItemData(RowOfTask(*page, "57002"))->GetValue("is_dirty"), "1");
        page->DestroyWindow();
    }
}

TEST_F(OrderTaskListTest, AFeeBeyondRangeLeavesTheRowsTotalAndSaysSo)
{
    auto page = OpenList();
    page->OnCommandId(0, 1360);
    CMyListCtrl* grid = page->GetMainListControl();
    const CString before = grid->GetItemTextByName(RowOfTask(*page, "57002"), "r_total_fee");
    // Beyond 64 bits as typed, and within them alone but not once added to the row's other fees.
    const char* const tooLarge[] = {"99999999999999999999", "92233720368547758.07"};
    // At two decimals the second text is 9223372036854775807, the largest signed 64-bit value, so
    // the row's 50 of other fee takes the sum past it.
    for (const char* text : tooLarge) {
        SCOPED_TRACE(text);
        std::vector<std::string> warnings;
        // Any box is closed so that Edit can return, but only a CWarningDlg leaves its text;
        // another kind of box makes the comparison below fail.
        platform::test::PushModalAction([&warnings](HWND box) {
            if (auto* dialog = dynamic_cast<CWarningDlg*>(CWnd::FromHandle(box)))
                warnings.push_back(dialog->m_text.str());
            static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK);
        });
        Edit(*page, "57002", "r_freight", text);
        // An action left unused holds a reference to this pass's warnings and must not outlive
        // them.
        platform::test::ClearModalScript();
        EXPECT_EQ(grid->GetItemTextByName(RowOfTask(*page, "57002"), "r_total_fee"), before);
        // Exactly one entry is expected: no warning and a repeated warning both fail.
        EXPECT_EQ(warnings, std::vector<std::string>{"金额或数量过大，无法计算！"});
    }
}

TEST_F(OrderTaskListTest, FeeSaveSendsTheEditedRowsOnlyAndTheCarrierNumberKeepsTheTotal)
{
    auto page = OpenList();
    page->OnCommandId(0, 1360);
    CMyListCtrl* grid = page->GetMainListControl();
    const CString before = grid->GetItemTextByName(RowOfTask(*page, "57005"), "r_total_fee");
    // The carrier number is not a fee, so the total stays, yet the row still counts as edited and
    // must be sent.
    Edit(*page, "57005", "carrier_number", "CY-9");
    EXPECT_EQ(grid->GetItemTextByName(RowOfTask(*page, "57005"), "r_total_fee"), before);
    Edit(*page, "57002", "r_freight", "1300");
    page->OnCommandId(0, 1361);
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return !fake.CallsTo("/api/v1/OrderTask/fee/update").empty(); }, 20000));
    CAPPParamItem sent;
    const std::string json = fake.CallsTo("/api/v1/OrderTask/fee/update").back().json;
    ASSERT_TRUE(ParseJsonText(&sent, json.c_str(), static_cast<int>(json.size())));
    const CAPPParamItem* items = sent.FindChild("items");
    ASSERT_NE(items, nullptr);
    ASSERT_EQ(items->children.size(), 2u) << json;
    std::map<std::string, const CAPPParamItem*> byId;
    for (const auto& item : items->children)
        byId[item->GetChildValue("id")] = item.get();
    // Must come before the lookups below, where operator[] on a missing id would insert a null
    // pointer that is then followed.
    ASSERT_TRUE(byId.count("57002") && byId.count("57005")) << json;
    EXPECT_EQ(byId["57005"]->GetChildValue("carrier_number"), "CY-9");
    // 1300 freight plus the row's 50 of other fee is 1350, or 135000 at two decimals.
    EXPECT_EQ(ParseFixedPoint(byId["57002"]->GetChildValue("r_total_fee"), 2), 135000);
}

} // namespace
