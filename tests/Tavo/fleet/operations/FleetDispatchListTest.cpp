// The fleet dispatch lists against the fake service's sample orders: the query bar, the columns
// and the query words of both lists, the command buttons by rights, the row menu by state and
// rights, the posts of the commands, the dialogs they open, the editors beside the page, and a
// "dispatch" event on long lists costing the changed row only.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/core/lists/TmsListPageSample.h"

#include "Tavo/controls/grid/GridRecords.h"
#include "Tavo/core/Session.h"
#include "Tavo/fleet/FleetCreators.h"
#include "Tavo/fleet/operations/RZFleetDispatchGoodsMgSubDlg.h"
#include "Tavo/fleet/operations/RZFleetDispatchMgSubDlg.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "platform/windows/Menu.h"
#include "src/json/Json.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace
{

// Parses the body of the newest recorded call to the path. With no call the result is an empty
// object, never null, so a caller may dereference it at once and a request that was not sent shows
// up as a value that differs.
std::unique_ptr<CAPPParamItem> LastListParams(FakeService& fake, const std::string& path)
{
    auto params = std::make_unique<CAPPParamItem>();
    const auto calls = fake.CallsTo(path);
    if (!calls.empty())
        (void)ParseJsonText(params.get(), calls.back().json.c_str(),
                            static_cast<int>(calls.back().json.size()));
    return params;
}

// The names keep the order of the list's children, so an index in the result is a column's
// position from the left-hand end of the child list. A column without a name gives an empty
// string, which the layout check skips.
std::vector<std::string> ListColumnNames(const CControlItem* list)
{
    std::vector<std::string> names;
    for (const CControlItem* column : list->GetChildren())
        names.push_back(column->name.str());
    return names;
}

// The ids of the items of a posted request.
std::vector<std::string> PostedIds(const CAPPParamItem& params)
{
    std::vector<std::string> ids;
    // Without an "items" array the result is empty. The posted order and any duplicates are kept,
    // so comparing with a whole vector also proves that nothing further was sent.
    if (const CAPPParamItem* items = params.FindChild("items"))
        for (const auto& item : items->children)
            ids.push_back(item->GetChildValue("id"));
    return ids;
}

// A page has two separate selections, and the tests set them apart: Tick() sets the check marks,
// MakeCurrent() the current row. In these tests 作废 posts the current row, while 审核 and 删除 post
// from the ticked ones.
class FleetDispatchListTest : public TmsListPageTest
{
  protected:
    // The register's 8 sample orders, each with one goods line, and the write-off page's 4 without.
    static constexpr int kSampleOrders = 12;
    static constexpr int kSampleGoodsLines = 8;

    // The table definitions are global to the process, so they are loaded only if the dispatch
    // layout is not there yet. Clearing first keeps a partly filled container from mixing with the
    // fresh load.
    static void SetUpTestSuite()
    {
        if (theTableContainer.FindUITable("ui_table_fleet_dispatch") == nullptr) {
            theTableContainer.Clear();
            theTableContainer.LoadDefinitions();
        }
    }
    void SetUp() override
    {
        TmsListPageTest::SetUp();
        login = std::make_unique<CSession>();
        login->departmentId = "12";
        // theSession only borrows the object; login owns it for the length of the test.
        theSession = login.get();
    }
    void TearDown() override
    {
        // The fixture, and with it login, is destroyed after TearDown, so the global pointer is
        // dropped here before it could dangle.
        theSession = nullptr;
        TmsListPageTest::TearDown();
    }
    // Returns a page whose list is filled and whose requests are finished. The row count must
    // match exactly: the goods list needs 8 passed in, since with the default of 12 the wait would
    // run its full 10 seconds and fail. Failures here do not stop the test, and the caller
    // destroys the window.
    template <class Page> std::unique_ptr<Page> Open(int rows = kSampleOrders)
    {
        auto page = std::make_unique<Page>(&host);
        EXPECT_TRUE(page->Create(CRZMainClientSubDlg::kTemplate, &host));
        // A fixed size, because tests compare the laid-out rectangles of the query bar and of the
        // buttons.
        page->MoveWindow(0, 0, 1180, 620);
        EXPECT_TRUE(platform::test::PumpUntil([&] { return Grid(*page)->GetItemCount() == rows; }, 10000));
        EXPECT_TRUE(WaitUntilDone());
        return page;
    }
    // The cast is to a reference, so a page of another class throws std::bad_cast instead of
    // giving a null grid.
    static CMyListCtrl* Grid(CMyDialog& page)
    {
        return dynamic_cast<CRZMainClientSubDlg&>(page).GetMainListControl();
    }
    // Walks the positions 0 to GetItemCount() - 1 and returns the row id of the first record with
    // this number. The id is what SetCheck and GetItemData take; it is not the position. 0 means
    // that no row matched.
    static int RowOf(CMyDialog& page, const char* number)
    {
        CMyListCtrl* grid = Grid(page);
        for (int pos = 0; grid && pos < grid->GetItemCount(); ++pos) {
            const int rowId = grid->GetRowId(pos);
            if (CRZTable* record = grid->GetItemData(rowId); record && record->GetValue("number") == number)
                return rowId;
        }
        return 0;
    }
    // Replaces the ticks: the old ones are removed first, or rows from an earlier step would be
    // posted along with the new ones. The buttons are refreshed last, when the final set of ticks
    // is in place.
    static void Tick(CMyDialog& page, std::initializer_list<const char*> numbers)
    {
        CMyListCtrl* grid = Grid(page);
        grid->UncheckAll();
        for (const char* number : numbers)
            grid->SetCheck(RowOf(page, number), 0, 1);
        page.UpdateButtons();
    }
    // SetCurSel takes a position, so the row id is turned back into one; a null number selects -1,
    // no current row. Events are pumped before UpdateButtons so that anything the change of row
    // has queued is handled before the button states are worked out.
    static void MakeCurrent(CMyDialog& page, const char* number)
    {
        CMyListCtrl* grid = Grid(page);
        grid->SetCurSel(number ? grid->GetRowIndex(RowOf(page, number)) : -1);
        platform::test::ProcessEvents();
        page.UpdateButtons();
    }
    // Builds the row menu as it would appear now and maps each command id to "on" or "grey". If
    // the page builds no menu the map is empty.
    static std::map<UINT, std::string> MenuStates(CRZFleetDispatchMgSubDlg& page)
    {
        std::map<UINT, std::string> states;
        CMenu menu;
        if (!page.BuildContextMenu(menu))
            return states;
        CMenu* popup = menu.GetSubMenu(0);
        for (UINT pos = 0; popup && pos < popup->GetMenuItemCount(); ++pos) {
            const UINT id = popup->GetMenuItemID(static_cast<int>(pos));
            // Separators have the id 0 and are left out.
            if (id != 0)
                states[id] = (popup->GetMenuState(id, MF_BYCOMMAND) & MF_GRAYED) ? "grey" : "on";
        }
        // Destroying the menu takes its popup with it; the states are already copied into the map.
        menu.DestroyMenu();
        return states;
    }

    std::unique_ptr<CSession> login;
};

TEST_F(FleetDispatchListTest, ListsOrdersWithTheBarTheColumnsAndTheQueryWords)
{
    auto page = Open<CRZFleetDispatchMgSubDlg>();
    auto sent = LastListParams(fake, "/api/queryDispatch");
    EXPECT_EQ(sent->GetChildValue("rz_query_type"), "fee|receipt|finance|goods");
    CControlItem* bar = page->FindItem(page->m_queryContainerName);
    ASSERT_NE(bar, nullptr);
    for (const char* name :
         {"rz_start_date", "rz_stop_date", "number", "consignor_name", "vehicle_number", "dispatch_state"})
        EXPECT_NE(bar->FindItemSz(name), nullptr) << name;
    EXPECT_EQ(bar->FindItemSz("consignor_name")->type, "combo");
    EXPECT_EQ(bar->FindItemSz("number")->type, "edit");
    // The value box of the number ends exactly where the caption of the consignor begins: the two
    // fields are neighbours on one line with no gap.
    EXPECT_EQ(bar->FindItemSz("number")->value_rc.right, bar->FindItemSz("consignor_name")->name_rc.left);

    // The name lookups of the bar: consignors of this table, vehicles; no driver field, no driver lookup.
    auto consignors = LastListParams(fake, "/api/queryConsignorName");
    EXPECT_EQ(consignors->GetChildValue("table_name"), "DISPATCH");
    EXPECT_EQ(consignors->GetChildValue("rows"), "500");
    EXPECT_EQ(LastListParams(fake, "/api/queryDispatchVehicle")->GetChildValue("rows"), "200");
    EXPECT_TRUE(fake.CallsTo("/api/queryDispatchDriver").empty());

    const std::vector<std::string> columns = ListColumnNames(page->FindItem(CRZFleetDispatchMgSubDlg::kList));
    // Gives the index of a column, and for an unknown name columns.size(), one past the last
    // index.
    const auto at = [&](const char* name) {
        return std::find(columns.begin(), columns.end(), name) - columns.begin();
    };
    // Establishes that "number" is really among the columns before its index serves as the upper
    // bound below. The cast matches the signed difference that at() returns.
    ASSERT_LT(at("number"), static_cast<long>(columns.size()));
    EXPECT_LT(at("dispatch_time"), at("number"));
    EXPECT_LT(at("consignor_name"), at("goods_name"));
    EXPECT_LT(at("consignee_name"), at("remark"));
    const UITableDef* layout = theTableContainer.FindUITable("ui_table_fleet_dispatch");
    // Each named column must exist in the table layout, except "seq", which the layout is not
    // asked for. Unnamed columns are skipped too.
    for (const std::string& name : columns)
        if (name != "seq" && !name.empty()) {
            EXPECT_NE(layout->FindColumn(name), nullptr) << name;
        }

    // The order list stays open meanwhile. The goods list queries its own path, so its last
    // request can't be confused with the other list's. Its query words end in "order" where the
    // order list has "goods": each asks for the other's part.
    auto goods = Open<CRZFleetDispatchGoodsMgSubDlg>(kSampleGoodsLines);
    EXPECT_EQ(LastListParams(fake, "/api/queryDispatchGoods")->GetChildValue("rz_query_type"),
              "fee|receipt|finance|order");
    for (const std::string& name : ListColumnNames(goods->FindItem(CRZFleetDispatchGoodsMgSubDlg::kList)))
        EXPECT_TRUE(name != "subtotal" && name != "gross_profit" && name != "profit_rate" &&
                    name != "profit_perc")
            << name;
    goods->DestroyWindow();
    page->DestroyWindow();
}

// Compares the exact set of six buttons for each set of rights. 1576 is there even without rights.
// 1446 takes dispatch_note together with dispatch_note_insert; the last case shows that the insert
// and query rights bring neither note button without dispatch_note.
TEST_F(FleetDispatchListTest, CommandButtonsFollowTheRights)
{
    struct Case {
        std::vector<const char*> rights;
        std::set<int> buttons;
    };
    const Case cases[] = {
        {{}, {1576}},
        {{"dispatch_insert", "dispatch_invalid", "dispatch_delete"}, {1900, 1977, 1903, 1576}},
        {{"dispatch_note"}, {1576}},
        {{"dispatch_note", "dispatch_note_insert"}, {1576, 1446}},
        {{"dispatch_note", "dispatch_note_insert", "dispatch_note_query"}, {1576, 1446, 1447}},
        {{"dispatch_note_insert", "dispatch_note_query"}, {1576}},
    };
    for (const Case& c : cases) {
        // Rights would otherwise add up from case to case: dispatch_note, left over from the fifth
        // case, would bring 1446 and 1447 into the last one, where they must be missing.
        tms.rights.children.clear();
        std::string label;
        for (const char* right : c.rights) {
            tms.Grant(right);
            label += std::string(right) + " ";
        }
        SCOPED_TRACE(label);
        // The page is opened after the rights are granted and anew for each case, so the buttons
        // found belong to this set of rights alone.
        auto page = Open<CRZFleetDispatchMgSubDlg>();
        // This tests whether a button exists, not whether it is enabled. An expected button that
        // is missing and an unexpected one that is there both fail, with the id in the message.
        for (const int id : {1900, 1977, 1903, 1576, 1446, 1447})
            EXPECT_EQ(page->FindItemById(id) != nullptr, c.buttons.count(id) == 1) << id;
        // Without the first three, 备注维护 comes first.
        if (c.buttons.count(1900) == 0) {
            const CControlItem* remark = page->FindItemById(kCmdEditRemarks);
            // A note button that the rights leave out is not compared, so a case without either
            // passes this loop with nothing to check.
            for (const int id : {1446, 1447})
                if (const CControlItem* note = page->FindItemById(id)) {
                    EXPECT_LT(remark->name_rc.left, note->name_rc.left);
                }
        }
        page->DestroyWindow();
    }
}

// Unlike the buttons, the menu is checked on one open page while the rights change under it, so
// the page has to consult the rights each time it builds the menu.
TEST_F(FleetDispatchListTest, RowMenuFollowsTheStateAndTheRights)
{
    struct Case {
        const char* number;
        std::vector<const char*> rights;
        std::map<UINT, std::string> states;
    };
    const std::vector<const char*> all = {"dispatch_invalid", "dispatch_verify", "dispatch_unverify"};
    // Only the ids listed in a case are compared. 33211 stays "on" even without a current row; the
    // command itself then opens nothing, which the test of the openers checks.
    const Case cases[] = {
        {"PC2612180001",
         all,
         {{kCmdMenuView, "on"},
          {kCmdMenuInvalidate, "on"},
          {kCmdMenuVerify, "on"},
          {kCmdMenuUnverify, "grey"},
          {33211, "on"}}},
        {"PC2612160011", all, {{kCmdMenuInvalidate, "on"}, {kCmdMenuVerify, "on"}}}, // working: 作废 offered
        {"PC2612180002", all, {{kCmdMenuInvalidate, "grey"}, {kCmdMenuVerify, "on"}}}, // to_departure
        {"PC2612150002", all, {{kCmdMenuVerify, "grey"}, {kCmdMenuUnverify, "on"}}},   // verified
        {"PC2612160008",
         all,
         {{kCmdMenuInvalidate, "grey"}, {kCmdMenuVerify, "grey"}, {kCmdMenuUnverify, "grey"}}}, // invalid
        {"PC2612180001",
         {},
         {{kCmdMenuView, "on"},
          {kCmdMenuInvalidate, "grey"},
          {kCmdMenuVerify, "grey"},
          {33022, "on"},
          {33024, "on"}}},
        {nullptr,
         all,
         {{kCmdMenuView, "grey"}, {kCmdMenuVerify, "grey"}, {kCmdMenuUnverify, "grey"}, {33211, "on"}}},
    };
    auto page = Open<CRZFleetDispatchMgSubDlg>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number ? c.number : "no row");
        tms.rights.children.clear();
        for (const char* right : c.rights)
            tms.Grant(right);
        // The rights are in place before this call, since MakeCurrent also refreshes the buttons
        // from them.
        MakeCurrent(*page, c.number);
        const auto states = MenuStates(*page);
        // at() throws for an id the menu lacks, so a missing entry fails the test instead of
        // counting as some state.
        for (const auto& [id, state] : c.states)
            EXPECT_EQ(states.at(id), state) << id;
    }
    page->DestroyWindow();
}

// Each command is followed through to the ids the service received, since a row that a rule
// rejects is left out of the post without stopping the others.
TEST_F(FleetDispatchListTest, CommandsPostTheRowsTheirRulesTake)
{
    for (const char* right : {"dispatch_invalid", "dispatch_delete", "dispatch_verify", "dispatch_unverify"})
        tms.Grant(right);
    auto page = Open<CRZFleetDispatchMgSubDlg>();

    // 作废: the question, then the current row's id under the list's tag.
    MakeCurrent(*page, "PC2612180001");
    // The answer is queued before the command, because the question runs its modal loop inside
    // OnCommandId and the test gets no turn until it closes. IDNO must leave the service without a
    // call.
    platform::test::PushModalAnswer(IDNO);
    page->OnCommandId(0, 1977);
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_TRUE(fake.CallsTo("/api/invalidDispatch").empty());
    platform::test::PushModalAnswer(IDOK);
    // 32778 is a second command id for the same action as 1977 and must end in the same request.
    // No row is ticked here, so the one id posted, 73001, comes from the current row.
    page->OnCommandId(0, 32778);
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return fake.CallsTo("/api/invalidDispatch").size() == 1; }, 10000));
    EXPECT_EQ(PostedIds(*LastListParams(fake, "/api/invalidDispatch")), std::vector<std::string>{"73001"});

    // 审核: the ticked rows waiting, each with the login department.
    Tick(*page, {"PC2612150004", "PC2612180002", "PC2612160008"});
    // No answer is queued, as this command asks nothing. Of the three ticked rows only
    // PC2612150004, id 73006, is posted; the to_departure row and the invalid one are dropped.
    page->OnCommandId(0, 32929);
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return fake.CallsTo("/api/verifyDispatch").size() == 1; }, 10000));
    auto verify = LastListParams(fake, "/api/verifyDispatch");
    EXPECT_EQ(PostedIds(*verify), std::vector<std::string>{"73006"});
    EXPECT_FALSE(verify->FindChild("items")->children.front()->GetChildValue("department_id").empty());

    // 删除: only invalidated rows go.
    EXPECT_TRUE(WaitUntilDone());
    // PC2612160008 is the invalidated order, id 73004, and is the only id posted. PC2612150002 is
    // verified and stays behind although it is ticked.
    Tick(*page, {"PC2612160008", "PC2612150002"});
    platform::test::PushModalAnswer(IDOK);
    page->OnCommandId(0, 1903);
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return fake.CallsTo("/api/deleteDispatch").size() == 1; }, 10000));
    EXPECT_EQ(PostedIds(*LastListParams(fake, "/api/deleteDispatch")), std::vector<std::string>{"73004"});
    page->DestroyWindow();
}

TEST_F(FleetDispatchListTest, OpenersHandTheirDialogsTheCurrentOrder)
{
    tms.Grant("dispatch_insert");
    // From here on `opened` collects each of these dialogs with the arguments it was given, in the
    // order of opening.
    RecordDialogs(
        {"CRZFleetDispatchInfoDlg", "CFleetInputExpenseDlg", "CRemarkMgDlg", "CRZFleetDispatchDlg"});
    auto page = Open<CRZFleetDispatchMgSubDlg>();

    // Without a current row nothing opens.
    MakeCurrent(*page, nullptr);
    // No modal answer is queued for these two, so a dialog that ran here would have nothing to
    // close it.
    page->OnCommandId(0, 32775);
    page->OnCommandId(0, 33211);
    EXPECT_TRUE(opened.empty());

    MakeCurrent(*page, "PC2612170015");
    for (const int command : {32775, 33211, 1576}) {
        platform::test::PushModalAnswer(IDOK); // each runs modally
        page->OnCommandId(0, command);
    }
    // The order of names pairs with the order of commands: 32775, 33211, 1576. As an ASSERT it
    // also guards the indexes 0 to 2 used next.
    ASSERT_EQ(OpenedNames(),
              (std::vector<std::string>{"CRZFleetDispatchInfoDlg", "CFleetInputExpenseDlg", "CRemarkMgDlg"}));
    EXPECT_EQ(opened[0].args.GetField("id"), "73003");
    EXPECT_LE(opened[0].args.width, 1024);
    // The expense is a new record of its own, so the order's id travels as "dispatch_id" and
    // newRecord is set; the info dialog above gets the same 73003 as plain "id".
    EXPECT_EQ(opened[1].args.GetField("dispatch_id"), "73003");
    EXPECT_TRUE(opened[1].args.newRecord);
    EXPECT_EQ(opened[1].args.mode, 1);
    EXPECT_EQ(opened[2].args.GetField("remark_type"), "dispatch");

    // 新建 and Enter open the editor beside the page, a new one and the row's.
    page->OnCommandId(0, 1900);
    // The editor does not run modally, so no answer is queued and OnCommandId returns with it
    // open. The size is asserted before opened[3] is read.
    ASSERT_EQ(opened.size(), 4u);
    EXPECT_TRUE(opened[3].args.newRecord);
    page->OnListActivate(0, 0);
    ASSERT_EQ(opened.size(), 5u);
    // For an existing order the id is read from the dialog's own record, not from its arguments.
    EXPECT_EQ(opened[4].dialog->m_record.GetValue("id"), "73003");
    page->DestroyWindow();
}

TEST_F(FleetDispatchListTest, AtMostThreeEditorsStayAndAReopenedOrderReplacesItsEditor)
{
    // Registers the real dialogs, as this test needs living editors with their records and not
    // just a log of what was opened.
    RegisterFleetCreators();
    auto page = Open<CRZFleetDispatchMgSubDlg>();
    // Held by reference, so the wait and the loops below see editors come and go.
    const auto& editors = page->GetEditors(CRZMainClientSubDlg::kFleetDispatchEditors);
    // Four orders, ids 73001, 73002, 73003 and 73005, are opened in this order against a limit of
    // three, so 73001 has to make room for 73005.
    for (const char* number : {"PC2612180001", "PC2612180002", "PC2612170015", "PC2612160011"}) {
        MakeCurrent(*page, number);
        page->OnListActivate(0, 0);
        EXPECT_TRUE(WaitUntilDone());
    }
    ASSERT_TRUE(platform::test::PumpUntil([&] { return editors.size() == 3; }, 10000));
    std::vector<std::string> ids;
    for (CMyDialog* editor : editors)
        ids.push_back(editor->m_record.GetValue("id").str());
    EXPECT_EQ(std::count(ids.begin(), ids.end(), "73001"), 0); // the oldest went
    // The same order again: its editor is replaced, not doubled.
    MakeCurrent(*page, "PC2612160011");
    page->OnListActivate(0, 0);
    EXPECT_TRUE(WaitUntilDone());
    // The vector is reused. Without the clear, 73005 from the first pass would be counted with the
    // second, giving 2 instead of 1.
    ids.clear();
    for (CMyDialog* editor : editors)
        ids.push_back(editor->m_record.GetValue("id").str());
    EXPECT_EQ(std::count(ids.begin(), ids.end(), "73005"), 1);
    EXPECT_LE(editors.size(), 3u);
    page->DestroyWindow();
    // The registrations outlast the test, so they are overwritten with empty creators; otherwise a
    // later test could get the real dialogs.
    for (const char* name : {"CRZFleetDispatchDlg", "CRZFleetDispatchInfoDlg", "CRZFleetDispatchMgSubDlg",
                             "CRZFleetDispatchGoodsMgSubDlg"})
        RegisterDialogCreator(name, {});
}

TEST_F(FleetDispatchListTest, GoodsListButtonsAndRowsOpenNothing)
{
    // The right is granted so that a missing right can't be the reason why nothing opens: the 新建
    // button is present and still has no effect.
    tms.Grant("dispatch_insert");
    RecordDialogs({"CRZFleetDispatchDlg", "CRemarkMgDlg"});
    auto goods = Open<CRZFleetDispatchGoodsMgSubDlg>(kSampleGoodsLines);
    EXPECT_NE(goods->FindItemById(kCmdNew), nullptr);
    MakeCurrent(*goods, "PC2612180001");
    // No modal answer is queued, so a question put by one of these commands would block here.
    for (const int id : {1900, 1977, 1903, 1576, 1446, 1447})
        goods->OnCommandId(0, id);
    goods->OnListActivate(0, 0);
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(fake.CallsTo("/api/invalidDispatch").empty());
    goods->DestroyWindow();
}

// A command reaches the page from its button, a key or a post: without the button's rights,
// all of them, it opens nothing.
TEST_F(FleetDispatchListTest, CommandsWithoutTheirButtonsRightsOpenNothing)
{
    // `opens` is the class name of the one dialog expected, or null when the command must be
    // refused.
    struct Case {
        std::vector<const char*> rights;
        int command;
        const char* opens;
    };
    // Each note command needs dispatch_note and its own right together. The insert right does not
    // stand in for the query right, as the last but one case shows.
    const Case cases[] = {
        {{}, kCmdNew, nullptr},
        {{"dispatch_insert"}, kCmdNew, "CRZFleetDispatchDlg"},
        {{"dispatch_note"}, kCmdAddNote, nullptr},
        {{"dispatch_note_insert"}, kCmdAddNote, nullptr},
        {{"dispatch_note", "dispatch_note_insert"}, kCmdAddNote, "CRZOrderNoteDlg"},
        {{"dispatch_note", "dispatch_note_insert"}, kCmdViewNotes, nullptr},
        {{"dispatch_note", "dispatch_note_query"}, kCmdViewNotes, "CRZOrderNoteListDlg"},
    };
    for (const Case& c : cases) {
        tms.rights.children.clear();
        std::string label = std::to_string(c.command) + ": ";
        for (const char* right : c.rights) {
            tms.Grant(right);
            label += std::string(right) + " ";
        }
        SCOPED_TRACE(label);
        // The log of opened dialogs runs on from case to case, so it is emptied before each one.
        opened.clear();
        RecordDialogs({"CRZFleetDispatchDlg", "CRZOrderNoteDlg", "CRZOrderNoteListDlg"});
        auto page = Open<CRZFleetDispatchMgSubDlg>();
        MakeCurrent(*page, "PC2612170015");
        // The notes open modally; the editor beside the page.
        if (c.opens != nullptr && c.command != kCmdNew)
            platform::test::PushModalAnswer(IDOK);
        // Only the note dialogs got an answer queued. One queued for 新建 would not be used up, as
        // its editor isn't modal, and would answer some later box.
        page->OnCommandId(0, c.command);
        ASSERT_EQ(OpenedNames(),
                  c.opens != nullptr ? std::vector<std::string>{c.opens} : std::vector<std::string>{});
        // A null `opens` becomes "" first, since a string_view must not be built from a null
        // pointer.
        if (std::string_view(c.opens != nullptr ? c.opens : "") == "CRZOrderNoteDlg") {
            EXPECT_EQ(opened[0].args.GetField("table_name"), "DISPATCH_NOTE");
            EXPECT_EQ(opened[0].args.GetField("dispatch_id"), "73003");
        }
        page->DestroyWindow();
    }
    for (const char* name : {"CRZFleetDispatchDlg", "CRZOrderNoteDlg", "CRZOrderNoteListDlg"})
        RegisterDialogCreator(name, {});
}

TEST_F(FleetDispatchListTest, DispatchEventCostsTheChangedRowOnLongLists)
{
    // Two lengths a factor of ten apart: the cost must be one row for both, so work that grows
    // with the list can't pass.
    for (const int count : {400, 4000}) {
        SCOPED_TRACE(count);
        // Without an id the service returns the whole list, all "waiting". With an id it returns
        // just that row, as "working" and with total_rows 1. The new state can therefore reach the
        // grid only through a query for the single row.
        fake.ServePath("/api/queryDispatch", [count](const CAPPParamItem& params) {
            CAPPParamItem reply;
            reply.AddChild("code", "0");
            CAPPParamItem* items = reply.AddArray("items");
            const std::string wanted = params.GetChildValue("id");
            for (int i = 0; i < count; ++i) {
                // Ids count up from 600000, so 400 rows end at 600399.
                const std::string id = std::to_string(600000 + i);
                if (!wanted.empty() && wanted != id)
                    continue;
                CAPPParamItem* row = items->AddObject("item");
                row->AddChild("id", id);
                row->AddChild("number", "PC" + id);
                row->AddChild("dispatch_state", wanted.empty() ? "waiting" : "working");
            }
            reply.AddObject("sum")->AddChild("total_rows", std::to_string(wanted.empty() ? count : 1));
            return reply.ToJson();
        });
        // Built by hand and not with Open(), because the page size has to be set between the
        // constructor and Create, which leads to the first query. The longer list also gets a
        // longer wait.
        auto page = std::make_unique<CRZFleetDispatchMgSubDlg>(&host);
        page->m_pageSize = count;
        ASSERT_TRUE(page->Create(CRZMainClientSubDlg::kTemplate, &host));
        ASSERT_TRUE(platform::test::PumpUntil([&] { return Grid(*page)->GetItemCount() == count; }, 30000));
        // Filling the list has already formatted rows, so the count up to here is the base for the
        // difference below.
        const long long formatted = page->RowsFormatted();
        // A row in the middle: 600200 for 400 rows, 602000 for 4000.
        const std::string changed = std::to_string(600000 + count / 2);
        CAPPParamItem event;
        event.AddArray("items")->AddObject("item")->AddChild("id", changed);
        // The event carries the id alone, not the new state, so the page has to fetch the row
        // itself.
        page->DeliverDataEvent("dispatch", 2, &event);
        ASSERT_TRUE(platform::test::PumpUntil(
            [&] {
                // Row and record are looked up anew on each turn, as the update may swap the
                // record; the null check covers a turn in which the row isn't found.
                CRZTable* record = Grid(*page)->GetItemData(RowOf(*page, ("PC" + changed).c_str()));
                return record != nullptr && record->GetValue("dispatch_state") == "working";
            },
            10000));
        // Reloading the list of 400 would add 400 here. The next check shows that the row was
        // replaced in place and not appended.
        EXPECT_EQ(page->RowsFormatted() - formatted, 1);
        EXPECT_EQ(Grid(*page)->GetItemCount(), count);
        page->DestroyWindow();
    }
}

} // namespace
