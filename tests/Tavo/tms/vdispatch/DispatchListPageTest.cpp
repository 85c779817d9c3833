// The dispatch list against the fake service's sample bills: tool buttons by right, buttons by
// the states of the acting rows, the row menu by the current row's state and the guarded rights,
// the page's own state actions with their prompts, departure through a recording arrival
// dialog, verification of the unverified rows, and the editor opened for new and current bills.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/tms/torders/TOrderPageHarness.h"

#include "Tavo/framework/forms/InputNameDlg.h"
#include "Tavo/tms/vdispatch/RZTMSDispatchMgSubDlg.h"
#include "platform/base/CodePage.h"
#include "src/json/Json.h"
#include "src/params/ParamItem.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace
{

// The branch's seven sample bills, the four its write-off list starts with and the one the loading
// workbench loaded this morning: one set of bills.
constexpr int kSampleBills = 12;

// The rights GrantAllBut hands out. It picks the withheld one by comparing text, so a name that
// matches none of these leaves all nine granted.
constexpr const char* kToolRights[] = {
    "tms_dispatch_insert",    "tms_dispatch_invalid",  "tms_dispatch_delete",
    "tms_dispatch_depart",    "tms_dispatch_undepart", "tms_dispatch_arrived",
    "tms_dispatch_unarrived", "tms_dispatch_verify",   "tms_dispatch_unverify"};

// Tests grant rights first, then open the page, then choose the acting rows with MakeCurrent and
// Tick, and last start a command by its id. What went out is read from the fake service, and what
// was opened from the recorded dialogs. The rows in play carry fixed ids in the sample data:
// PC2612150001 is 6201 and PC2612150002 is 6202.
class DispatchListPageTest : public TOrderPageTest
{
  protected:
    void SetUp() override
    {
        TOrderPageTest::SetUp();
        env.departmentId = "7";
        login->departmentId = "7";
    }
    void TearDown() override
    {
        // Drops modal answers a test queued but did not use, so that they cannot answer a dialog
        // in the next test.
        platform::test::ClearModalScript();
        TOrderPageTest::TearDown();
    }
    // Null withholds nothing. The null check has to come first in the condition, because comparing
    // a std::string with a null pointer is undefined.
    void GrantAllBut(const char* withheld)
    {
        for (const char* right : kToolRights)
            if (withheld == nullptr || std::string(right) != withheld)
                env.Grant(right);
    }
    // Uses EXPECT rather than ASSERT because GoogleTest's fatal assertions need a function
    // returning void. After a failed wait the page is still returned and the test goes on.
    std::unique_ptr<CRZTMSDispatchMgSubDlg> OpenPage()
    {
        auto page = std::make_unique<CRZTMSDispatchMgSubDlg>(&host);
        EXPECT_TRUE(page->Create(CRZMainClientSubDlg::kTemplate, &host));
        page->MoveWindow(0, 0, 1500, 620);
        // The row count is compared exactly, so a bill added to or removed from the sample set
        // needs kSampleBills changed with it.
        EXPECT_TRUE(
            platform::test::PumpUntil([&] { return Rows(*page)->GetItemCount() == kSampleBills; }, 10000));
        // The rows may be in while other requests are still running. Tests read the recorded calls
        // straight after this function, so those requests are waited for here.
        EXPECT_TRUE(WaitUntilDone());
        return page;
    }
    static CMyListCtrl* Rows(CRZTMSDispatchMgSubDlg& page) { return page.GetMainListControl(); }
    // Gives the grid's row id, not the position: GetItemData and SetCheck take the id, while
    // SetCurSel takes a position. Zero means no row has that number, and the long-list test relies
    // on this while it polls.
    static int RowOf(CRZTMSDispatchMgSubDlg& page, const char* number)
    {
        CMyListCtrl* grid = Rows(page);
        for (int pos = 0; grid && pos < grid->GetItemCount(); ++pos) {
            const int rowId = grid->GetRowId(pos);
            if (CRZTable* record = grid->GetItemData(rowId); record && record->GetValue("number") == number)
                return rowId;
        }
        return 0;
    }
    // Replaces the ticks instead of adding to them, so an empty list leaves nothing ticked and the
    // current row becomes the acting one.
    static void Tick(CRZTMSDispatchMgSubDlg& page, const std::vector<const char*>& numbers)
    {
        CMyListCtrl* grid = Rows(page);
        grid->UncheckAll();
        for (const char* number : numbers)
            grid->SetCheck(RowOf(page, number), 0, 1);
        page.UpdateButtons();
    }
    // A null number clears the selection through position -1. Otherwise the row id is turned back
    // into a position, which is what SetCurSel expects.
    static void MakeCurrent(CRZTMSDispatchMgSubDlg& page, const char* number)
    {
        CMyListCtrl* grid = Rows(page);
        grid->SetCurSel(number ? grid->GetRowIndex(RowOf(page, number)) : -1);
        // Pending selection events are handled before the buttons are worked out again.
        platform::test::ProcessEvents();
        page.UpdateButtons();
    }
    // Keeps a button that was not created ("absent") apart from one that is merely disabled
    // ("off"), since a missing right gives the first and an unsuitable row state the second.
    static std::string State(CRZTMSDispatchMgSubDlg& page, int id)
    {
        CControlItem* button = page.FindItemById(id);
        if (button == nullptr || button->window == nullptr)
            return "absent";
        return button->window->IsWindowEnabled() ? "on" : "off";
    }
    // Maps each command id of the row menu to "on" or "grey". The map is empty when the page
    // builds no menu.
    static std::map<UINT, std::string> MenuStates(CRZTMSDispatchMgSubDlg& page)
    {
        std::map<UINT, std::string> states;
        CMenu menu;
        if (!page.BuildRowMenu(menu))
            return states;
        // The commands sit in the first submenu of the built menu, not at its top level.
        CMenu* popup = menu.GetSubMenu(0);
        for (UINT pos = 0; popup && pos < popup->GetMenuItemCount(); ++pos) {
            const UINT id = popup->GetMenuItemID(static_cast<int>(pos));
            // Separators report the id 0 and are left out.
            if (id != 0)
                states[id] = (popup->GetMenuState(id, MF_BYCOMMAND) & MF_GRAYED) ? "grey" : "on";
        }
        menu.DestroyMenu();
        return states;
    }
    // Reads the ids from the last call to the path only, in the order they were sent. No call and
    // a body without items both give an empty list.
    std::vector<std::string> SentIds(const char* path)
    {
        std::vector<std::string> ids;
        const std::vector<FakeCall> calls = fake.CallsTo(path);
        if (calls.empty())
            return ids;
        CAPPParamItem sent;
        (void)ParseJsonText(&sent, calls.back().json.c_str(), static_cast<int>(calls.back().json.size()));
        if (const CAPPParamItem* items = sent.FindChild("items"))
            for (const auto& item : items->children)
                ids.push_back(item->GetChildValue("id"));
        return ids;
    }
};

TEST_F(DispatchListPageTest, EveryQueryAsksForFeesAndSums)
{
    GrantAllBut(nullptr);
    auto page = OpenPage();
    const std::string sent = fake.CallsTo("/api/v1/tms/dispatch/query").back().json;
    // The body is searched as plain text, so the match depends on the exact spelling of the pair,
    // with no space after the colon.
    EXPECT_NE(sent.find(R"("rz_query_type":"fee|sum")"), std::string::npos) << sent;
    EXPECT_FALSE(fake.CallsTo("/api/v1/tms/dispatch/driver/query").empty());
    EXPECT_FALSE(fake.CallsTo("/api/v1/tms/dispatch/vehicle/query").empty());
}

TEST_F(DispatchListPageTest, AToolButtonExistsOnlyWithItsRightAndTheOthersCloseUp)
{
    GrantAllBut("tms_dispatch_depart");
    auto page = OpenPage();
    EXPECT_EQ(State(*page, 1451), "absent");
    for (const int id : {1900, 1977, 1903, 1452, 1921, 1922, 1548, 1544})
        EXPECT_NE(State(*page, id), "absent") << id;
    // 取消发车 takes 发车's place after the gap.
    const CControlItem* deleted = page->FindItemById(kCmdDelete);
    const CControlItem* undepart = page->FindItemById(kCmdUndepart);
    // The right-hand side is the ordinary gap between two neighbouring buttons plus 8 for the
    // start of a group. With a gap of 2 the distance must be 10; had the missing button kept its
    // place, its width would be added to that.
    EXPECT_EQ(undepart->name_rc.left - deleted->name_rc.right,
              deleted->name_rc.left - page->FindItemById(kCmdInvalidateEntry)->name_rc.right + 8);
}

TEST_F(DispatchListPageTest, TheButtonsFollowTheStatesOfTheActingRows)
{
    GrantAllBut(nullptr);
    auto page = OpenPage();
    // The order matters: the letters in each states string below follow it. For the working bill
    // "10011010" means 1977, 1452, 1921 and 1548 are on and the other four are off.
    const int ids[] = {1977, 1903, 1451, 1452, 1921, 1922, 1548, 1544};
    const struct {
        std::vector<const char*> ticked;
        const char* current;
        const char* states; // one letter per id: 1 on, 0 off
    } cases[] = {
        {{}, "PC2612150001", "10011010"},                               // working
        {{}, "PC2612150002", "10100010"},                               // loaded
        {{}, "PC2612140003", "00000101"},                               // arrived, verified
        {{}, "PC2612120007", "01000010"},                               // invalidated while working
        {{}, "PC2612140004", "00000010"},                               // cancelled
        {{"PC2612150002", "PC2612140003"}, "PC2612150001", "10100111"}, // ticked rows rule
    };
    // In the last case the result is the union of the two ticked rows: loaded "10100010" and
    // verified "00000101" give "10100111". The current working row would have switched on 1452 and
    // 1921, and both stay off.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.current);
        MakeCurrent(*page, c.current);
        // Ticking comes after the current row is set and clears the ticks of the previous case, so
        // the buttons are last worked out with both in place.
        Tick(*page, c.ticked);
        std::string seen;
        for (const int id : ids)
            seen += State(*page, id) == "on" ? "1" : "0";
        EXPECT_EQ(seen, c.states);
    }
}

TEST_F(DispatchListPageTest, TheRowMenuFollowsTheCurrentRowAndTheGuardedRights)
{
    GrantAllBut("tms_dispatch_depart");
    auto page = OpenPage();
    // Lists the commands that must be on for each current row; any other command found in the menu
    // must be grey. 32775 is on whenever there is a current row, as it only opens the bill.
    const struct {
        const char* current;
        std::vector<UINT> on;
    } cases[] = {
        {"PC2612150001", {32775, 33069, 32795, 33071, 32922, 33073}},
        // Loaded, but 发车 needs its right.
        {"PC2612150002", {32775}},
        {"PC2612140003", {32775, 33067}},
        {"PC2612140004", {32775, 33072}},
        {"PC2612130005", {32775, 33070}},
        {"PC2612130006", {32775, 33074}},
        // An invalidated bill takes no state action, whatever its state field holds.
        {"PC2612120007", {32775}},
        {nullptr, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.current != nullptr ? c.current : "none");
        MakeCurrent(*page, c.current);
        for (const auto& [id, state] : MenuStates(*page)) {
            const bool on = std::find(c.on.begin(), c.on.end(), id) != c.on.end();
            EXPECT_EQ(state, on ? "on" : "grey") << id;
        }
    }
}

TEST_F(DispatchListPageTest, AGuardedActionDoesNothingWithoutItsRightHoweverItIsStarted)
{
    GrantAllBut("tms_dispatch_depart");
    RecordDialogs({"CArrivedConfirmDlg"});
    auto page = OpenPage();
    // This bill is loaded, the state departure accepts, so the withheld right is the only thing
    // left to stop the command.
    MakeCurrent(*page, "PC2612150002");
    // The tool button's command and the row menu's command for the same action. Calling
    // OnCommandId directly goes past the absent button and the grey menu entry, so the handler
    // itself has to check the right.
    for (const int id : {1451, 33068})
        page->OnCommandId(0, id);
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(fake.CallsTo("/api/v1/tms/dispatch/depart").empty());
}

TEST_F(DispatchListPageTest, DepartureTakesTheLoadedActingRowsAtTheConfirmedTime)
{
    GrantAllBut(nullptr);
    RecordDialogs({"CArrivedConfirmDlg"});
    auto page = OpenPage();
    MakeCurrent(*page, "PC2612150001");
    Tick(*page, {"PC2612150001", "PC2612150002"});
    // The answer is queued before the command, because a modal dialog holds the command until it
    // is closed.
    platform::test::PushModalAnswer(IDOK);
    page->OnCommandId(0, 1451);
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return !fake.CallsTo("/api/v1/tms/dispatch/depart").empty(); }, 10000));
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].args.mode, 4);
    // Both ticked rows were offered, but 6201 is already working, so only the loaded 6202 is sent.
    EXPECT_EQ(SentIds("/api/v1/tms/dispatch/depart"), std::vector<std::string>{"6202"});
    const std::string sent = fake.CallsTo("/api/v1/tms/dispatch/depart").back().json;
    EXPECT_NE(sent.find(R"("dispatch_time":"2026-12-17 15:20:00")"), std::string::npos) << sent;
    // The list changes only some time after the request goes out, hence a second wait. The row is
    // looked up afresh on each poll, so no row id is held across a refresh.
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] {
            return Rows(*page)->GetItemData(RowOf(*page, "PC2612150002"))->GetValue("transport_state") ==
                   "working";
        },
        10000));
}

TEST_F(DispatchListPageTest, TheOwnActionsTakeOnlyTheRowsInTheirState)
{
    GrantAllBut(nullptr);
    auto page = OpenPage();
    MakeCurrent(*page, "PC2612150001");
    // 放空 over ticked rows: only the working one goes; the invalidated working bill does not.
    Tick(*page, {"PC2612150001", "PC2612150002", "PC2612120007"});
    page->OnCommandId(0, 33071);
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return !fake.CallsTo("/api/v1/tms/dispatch/cancel").empty(); }, 10000));
    EXPECT_EQ(SentIds("/api/v1/tms/dispatch/cancel"), std::vector<std::string>{"6201"});
    // 取消拒收 with no rejected row among the acting ones sends nothing.
    Tick(*page, {"PC2612150002"});
    page->OnCommandId(0, 1385);
    // A call that must not happen cannot be polled for, so the test lets all work finish and then
    // checks that nothing was sent.
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_TRUE(fake.CallsTo("/api/v1/tms/dispatch/unreject").empty());
}

TEST_F(DispatchListPageTest, RejectSendsItsRemarkOnlyAfterOk)
{
    GrantAllBut(nullptr);
    auto page = OpenPage();
    MakeCurrent(*page, "PC2612150001");
    // With nothing ticked, the command acts on the current row.
    Tick(*page, {});
    // Cancel runs first and OK second. The same remark is typed both times, so only the answer
    // differs, and the total number of calls goes from 0 to 1.
    for (const bool confirmed : {false, true}) {
        platform::test::PushModalAction([confirmed](HWND window) {
            auto* prompt = dynamic_cast<CInputNameDlg*>(CWnd::FromHandle(window));
            ASSERT_NE(prompt, nullptr);
            EXPECT_EQ(prompt->GetCaptionText(), "拒收备注");
            EXPECT_EQ(prompt->m_lengthLimit, 128);
            prompt->m_value = "外箱破损";
            prompt->EndDialog(confirmed ? IDOK : IDCANCEL);
        });
        page->OnCommandId(0, 32922);
        EXPECT_TRUE(WaitUntilDone());
        EXPECT_EQ(fake.CallsTo("/api/v1/tms/dispatch/reject").size(), confirmed ? 1u : 0u);
    }
    const std::string rejected = fake.CallsTo("/api/v1/tms/dispatch/reject").back().json;
    // The page holds its text in GBK while the request body is UTF-8, so the expected remark is
    // converted before the search.
    EXPECT_NE(rejected.find(R"("reject_remark":")" + platform::GbkToUtf8String("外箱破损") + "\""),
              std::string::npos)
        << rejected;
}

// Unlike a rejection, where Cancel stops the request, a return goes ahead on Cancel and leaves the
// back_remark field out altogether instead of sending it empty.
TEST_F(DispatchListPageTest, AReturnClosedWithoutOkStillSendsTheWorkingRowsWithoutARemark)
{
    GrantAllBut(nullptr);
    auto page = OpenPage();
    MakeCurrent(*page, "PC2612150001");
    Tick(*page, {});
    platform::test::PushModalAnswer(IDCANCEL);
    page->OnCommandId(0, 33073);
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return !fake.CallsTo("/api/v1/tms/dispatch/back").empty(); }, 10000));
    const std::string sent = fake.CallsTo("/api/v1/tms/dispatch/back").back().json;
    EXPECT_EQ(SentIds("/api/v1/tms/dispatch/back"), std::vector<std::string>{"6201"});
    EXPECT_EQ(sent.find("back_remark"), std::string::npos) << sent;
}

TEST_F(DispatchListPageTest, ArrivalTakesTheWorkingActingRowsOnlyOnceItsDialogIsConfirmed)
{
    GrantAllBut(nullptr);
    RecordDialogs({"CArrivedConfirmDlg"});
    auto page = OpenPage();
    MakeCurrent(*page, "PC2612150001");
    Tick(*page, {"PC2612150001", "PC2612150002"});
    // Closed without OK: nothing arrives.
    platform::test::PushModalAnswer(IDCANCEL);
    page->OnCommandId(0, 1921);
    EXPECT_TRUE(WaitUntilDone());
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_TRUE(fake.CallsTo("/api/v1/tms/dispatch/arrived").empty());
    // Confirmed: only the bill on the road arrives, at the dialog's time.
    platform::test::PushModalAnswer(IDOK);
    page->OnCommandId(0, 1921);
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return !fake.CallsTo("/api/v1/tms/dispatch/arrived").empty(); }, 10000));
    // The list of opened dialogs adds up over the test, so 2 means the second command opened a
    // dialog of its own.
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(SentIds("/api/v1/tms/dispatch/arrived"), std::vector<std::string>{"6201"});
    const std::string sent = fake.CallsTo("/api/v1/tms/dispatch/arrived").back().json;
    // Only the presence of a text value is checked here, not the time itself.
    EXPECT_NE(sent.find(R"("arrived_time":")"), std::string::npos) << sent;
}

TEST_F(DispatchListPageTest, VerifySendsOnlyTheUnverifiedTickedRows)
{
    GrantAllBut(nullptr);
    auto page = OpenPage();
    MakeCurrent(*page, "PC2612150001");
    Tick(*page, {"PC2612150001", "PC2612140003"});
    // One unverified and one verified row are ticked. Each button needs just one row it can act
    // on, so both are on, and the command then picks out its own rows.
    EXPECT_EQ(State(*page, 1548), "on");
    EXPECT_EQ(State(*page, 1544), "on");
    page->OnCommandId(0, 1548);
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return !fake.CallsTo("/api/v1/tms/dispatch/verify").empty(); }, 10000));
    EXPECT_EQ(SentIds("/api/v1/tms/dispatch/verify"), std::vector<std::string>{"6201"});
}

TEST_F(DispatchListPageTest, NewAndViewOpenTheBillEditorThroughTheSeam)
{
    GrantAllBut(nullptr);
    RecordDialogs({"CRZTMSDispatchDlg"});
    auto page = OpenPage();
    MakeCurrent(*page, "PC2612150001");
    page->OnCommandId(0, 1900);
    page->OnCommandId(0, 32775);
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_TRUE(opened[0].args.newRecord);
    // A new bill opens without a preset transport type.
    EXPECT_FALSE(opened[0].args.HasField("transport_type"));
    EXPECT_FALSE(opened[1].args.newRecord);
    EXPECT_EQ(opened[1].dialog->m_record.GetValue("id"), "6201");
}

// Checks that the cost of one changed bill does not grow with the list: the same event is sent to
// lists of 400 and 4000 rows, and each may format a single row.
TEST_F(DispatchListPageTest, ABillEventCostsOneRowOnLongLists)
{
    for (const int count : {400, 4000}) {
        SCOPED_TRACE(count);
        // Replaces the sample reply. A query without an id gets all the rows as loaded, and a
        // query with an id gets that one row as working, so the changed state can only reach the
        // list through a query for the single bill.
        fake.ServePath("/api/v1/tms/dispatch/query", [count](const CAPPParamItem& params) {
            CAPPParamItem reply;
            reply.AddChild("code", "0");
            CAPPParamItem* items = reply.AddArray("items");
            const std::string wanted = params.GetChildValue("id");
            for (int i = 0; i < count; ++i) {
                const std::string id = std::to_string(620000 + i);
                if (!wanted.empty() && wanted != id)
                    continue;
                CAPPParamItem* row = items->AddObject("item");
                row->AddChild("id", id);
                row->AddChild("number", "PC" + id);
                row->AddChild("transport_state", wanted.empty() ? "loaded" : "working");
            }
            reply.AddObject("sum")->AddChild("total_rows", std::to_string(wanted.empty() ? count : 1));
            return reply.ToJson();
        });
        // The page is built by hand because OpenPage waits for the twelve sample bills. The page
        // size is set before Create so that the whole list fits on one page.
        auto page = std::make_unique<CRZTMSDispatchMgSubDlg>(&host);
        page->m_pageSize = count;
        ASSERT_TRUE(page->Create(CRZMainClientSubDlg::kTemplate, &host));
        page->MoveWindow(0, 0, 1500, 620);
        ASSERT_TRUE(platform::test::PumpUntil([&] { return Rows(*page)->GetItemCount() == count; }, 60000));
        // Taken once the list is full, so the formatting done while loading is not counted in the
        // difference.
        const long long formatted = page->RowsFormatted();
        // The bill in the middle of the list: for 400 rows it is 620000 + 200, so id 620200 and
        // number PC620200.
        const std::string changed = std::to_string(620000 + count / 2);
        CAPPParamItem event;
        // The event names only the id and carries no new state, so the page has to ask the service
        // for it.
        event.AddArray("items")->AddObject("item")->AddChild("id", changed);
        page->DeliverDataEvent("rz_tms_dispatch", 2, &event);
        ASSERT_TRUE(platform::test::PumpUntil(
            [&] {
                const int rowId = RowOf(*page, ("PC" + changed).c_str());
                // A missing row gives id 0 and counts as not ready yet, which keeps the lookup
                // after it from running on no record.
                return rowId != 0 &&
                       Rows(*page)->GetItemData(rowId)->GetValue("transport_state") == "working";
            },
            10000));
        EXPECT_EQ(page->RowsFormatted() - formatted, 1);
        // The changed row must replace the old one; adding it beside the old one would make the
        // list a row longer.
        EXPECT_EQ(Rows(*page)->GetItemCount(), count);
        page->DestroyWindow();
    }
}

} // namespace
