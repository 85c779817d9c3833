// The pickers on real item windows, with replies made from the fake service's sample data: the
// employee, expense-type and account pickers with their current and ticked rows, the accounting
// tree with deep and late parents, and the dispatch-order picker's build, moves and closing.
// Also the pictures of a picker and of the two-list picker.

#include "Tavo/controls/WindowMessages.h"
#include "Tavo/controls/grid/GridRecords.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/pickers/FrameworkPickers.h"
#include "Tavo/framework/pickers/SelectAccountingItemDlg.h"
#include "Tavo/framework/pickers/SelectEmployeeDlg.h"
#include "Tavo/framework/pickers/SelectExpenseTypeDlg.h"
#include "Tavo/framework/pickers/SelectTMSDispatchDlg.h"
#include "Tavo/framework/pickers/SelectUsernameDlg.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "src/json/Json.h"
#include "src/params/ParamItem.h"
#include "src/text/Utf8Literal.h"
#include "tests/Tavo/framework/dialog/DialogHarness.h"
#include "tests/Tavo/framework/forms/PickerViews.h"
#include "tests/Tavo/framework/items/ItemWindowsScope.h"
#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeService.h"
#include "tests/support/FakeServiceVehicleDispatch.h"
#include "tests/support/TempDir.h"

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace platform::test;

namespace
{

// A query reply as the API client hands it on: the sample rows of a fixture (or the rows
// given), under the tag of the list that asked.
std::unique_ptr<CAPPParamItem> PickerReply(const std::string& json, const char* tag, int offset)
{
    // A parse failure is recorded as a test failure but does not stop the test, so the caller
    // still gets a reply with the three fields below.
    auto reply = std::make_unique<CAPPParamItem>();
    EXPECT_NE(ParseJsonText(reply.get(), json.c_str(), static_cast<int>(json.size())), nullptr);
    // The tag must equal the name of the list that the rows are meant for. The offset goes in as
    // decimal text, so 40 becomes "40".
    reply->SetChildValue("tag", tag);
    reply->SetChildValue("offset", std::to_string(offset));
    reply->SetChildValue("cmd", "1");
    return reply;
}

// Rows of accounting items, "code>parent" each ("code>" for a top-level item).
std::string AccountingRows(const std::vector<std::string>& items)
{
    // Each string needs its ">": "100201>1002" gives code 100201 under parent 1002. Without the
    // mark, find returns npos, and both the code and the parent would become the whole string.
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* rows = reply.AddArray("items");
    for (const std::string& item : items) {
        const size_t cut = item.find('>');
        CAPPParamItem* row = rows->AddObject("item");
        row->AddChild("code", item.substr(0, cut));
        row->AddChild("name", "item " + item.substr(0, cut));
        // For "1>" the cut is at 1, so this is substr(2) on a string of length 2. That is allowed
        // and gives the empty parent code that marks a top-level item.
        row->AddChild("parent_code", item.substr(cut + 1));
        row->AddChild("dir", "in");
    }
    return reply.ToJson();
}

// Shared ground for the picker tests: a real owner window, installed item windows and loaded table
// definitions. Modal tests queue an action first and then call DoModal, which blocks until that
// action closes the dialog. The action captures locals by reference, so they have to be declared
// outside it and outlive the DoModal call.
class PickerDialogsTest : public DialogTestBase
{
  protected:
    void SetUp() override
    {
        DialogTestBase::SetUp();
        ClearModalScript();
        // The table container is global and outlives a single test, so the definitions are loaded
        // only when the accounting table is not there yet.
        if (theTableContainer.FindUITable("ui_table_rz_account_item") == nullptr)
            theTableContainer.LoadDefinitions();
        itemWindows.Install();
        // These two departments reach a picker only through a CDepartmentsEnvironment that points
        // at them. Their order matters, because the employee test expects "12|18".
        departments.AddObject("item")->AddChild("id", "12");
        departments.AddObject("item")->AddChild("id", "18");
        // A fatal failure in SetUp makes the framework skip the test body, so no picker is opened
        // without a valid owner.
        ASSERT_TRUE(
            owner.CreateEx(0, nullptr, "owner", WS_POPUP | WS_VISIBLE, CRect(0, 0, 1300, 800), nullptr, 0));
    }
    void TearDown() override
    {
        // The owner window goes before the item windows are restored. Clearing the modal script
        // keeps an action that never ran from firing in the next test's dialog.
        owner.DestroyWindow();
        ClearModalScript();
        itemWindows.Restore();
        DialogTestBase::TearDown();
    }

    // The name must belong to an existing item whose window is a CMyListCtrl. Neither the lookup
    // nor the cast is checked, so a test that is unsure asserts on FindItem first.
    static CMyListCtrl& Grid(CMyDialog& dlg, const char* name)
    {
        return *static_cast<CMyListCtrl*>(dlg.FindItem(name)->window);
    }
    // The values come in the container's record order, which lets a test check order and content
    // with one comparison.
    static std::vector<std::string> Values(const CRZTableContainer& container, const char* field)
    {
        std::vector<std::string> values;
        for (const CRZTable* record : container.Records())
            values.push_back(record->GetValue(field).str());
        return values;
    }
    static std::vector<std::string> Columns(const CMyListCtrl& grid)
    {
        std::vector<std::string> names;
        for (int index = 0; index < grid.GetColumnCount(); ++index) {
            // A column without a control item behind it has no name and is left out, so the result
            // can be shorter than the column count.
            if (const CControlItem* item = grid.GetColumn(index)->m_item)
                names.push_back(item->name.str());
        }
        return names;
    }
    // Keeps the picture for people when TAVO_PICKER_SHOTS names a folder.
    static void KeepPicture(const Snapshot& shot, const char* name)
    {
        // A failed ASSERT here leaves only this helper, and the calling test goes on with its own
        // checks.
        ASSERT_TRUE(shot.SavePng((std::string(::testing::TempDir()) + name).c_str()));
        if (const char* folder = std::getenv("TAVO_PICKER_SHOTS")) {
            EXPECT_TRUE(shot.SavePng((std::string(folder) + "/" + name).c_str()));
        }
    }
    // Gives the last query's parameters as "name=value" in the order they were sent, so comparing
    // the whole vector also catches a missing, extra or reordered parameter. It reads the
    // fixture's own environment, not one that a test has installed in its place.
    std::vector<std::string> SentParams() const
    {
        CAPPParamItem params;
        (void)ParseJsonText(&params, environment.lastParams.c_str(), 0);
        std::vector<std::string> out;
        for (const auto& child : params.children)
            out.push_back(child->name + "=" + child->value);
        return out;
    }

    ItemWindowsScope itemWindows;
    CAPPParamItem departments;
    CWnd owner;
};

// Stands in for a session with a department list of the test's choosing. The pointer is borrowed,
// so the list has to outlive this object, and until a test sets it the session has no list.
class CDepartmentsEnvironment : public TestEnvironment
{
  public:
    const CAPPParamItem* GetDepartmentList() const override { return list; }
    const CAPPParamItem* list = nullptr;
};

// ---- accounting items -----------------------------------------------------------------------

TEST_F(PickerDialogsTest, AccountingTreeHangsEveryItemUnderItsParentWhereverTheParentCame)
{
    struct Case {
        const char* name;
        std::vector<std::vector<std::string>> chunks; // rows per chunk, offsets 0, 40, 80
        std::vector<std::string> tree;
    };
    // Expected rows are written "code/depth" from top to bottom. In the order case, 2 is placed at
    // once while 12 and 11 wait for 1. When 1 arrives it goes after 2 and takes its children in
    // arrival order, giving 2/0, 1/0, 12/1, 11/1. In the last case, item 5 waits for 9, but the
    // third chunk is a new load, so 9 appears alone. A leftover 5/1 would show that waiting items
    // survived the reload.
    const Case cases[] = {
        {"child before parent before grandparent", {{"3>2", "2>1", "1>"}}, {"1/0", "2/1", "3/2"}},
        {"six levels deepest first",
         {{"6>5", "5>4", "4>3", "3>2", "2>1", "1>"}},
         {"1/0", "2/1", "3/2", "4/3", "5/4", "6/5"}},
        {"children keep the order they were placed in",
         {{"12>1", "2>", "11>1", "1>"}},
         {"2/0", "1/0", "12/1", "11/1"}},
        {"an unknown parent is never shown", {{"9>77", "1>", "2>1"}}, {"1/0", "2/1"}},
        {"items naming each other are never shown", {{"7>8", "8>7", "1>"}}, {"1/0"}},
        {"a parent in a later chunk", {{"2>1", "3>2"}, {"4>", "1>"}}, {"4/0", "1/0", "2/1", "3/2"}},
        {"a new load forgets the items still waiting", {{"5>9"}, {}, {"9>"}}, {"9/0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new dialog for each case keeps items still waiting for a parent from leaking into the
        // next one.
        CSelectAccountingItemDlg dlg(&owner);
        dlg.SetDialogSize(700, 520);
        ASSERT_TRUE(dlg.Create(CRZBaseDlg::kEmptyTemplate, &owner));
        CControlItem* list = dlg.FindItem("ui_table_select_accounting_item_list");
        // Chunks are fed in turn as scrolling would deliver them. With {"2>1", "3>2"} and then
        // {"4>", "1>"}, the first chunk shows nothing, and the arrival of 1 in the second brings
        // in 2 and then 3 below it.
        for (size_t chunk = 0; chunk < c.chunks.size(); ++chunk) {
            // The last case starts a new load with its third chunk.
            const int offset = chunk == 2 ? 0 : static_cast<int>(chunk) * 40;
            // The reply is destroyed at the end of each round, so the picker must keep what it
            // needs of a waiting row itself and not point into the reply.
            auto reply = PickerReply(AccountingRows(c.chunks[chunk]), list->name, offset);
            dlg.FillListFromReply(list, reply->FindChild("items"), offset);
        }
        const CMyListCtrl& grid = Grid(dlg, list->name);
        EXPECT_EQ(TreeRows(grid), c.tree);
        // Every shown row carries its record, owned by the list's container and knowing its row.
        const CRZTableContainer* container = dlg.FindTableContainer(list->name);
        // Items without a reachable parent must be absent from the container as well as from the
        // grid: the unknown-parent case sends three rows and ends with two records. The assert
        // also guards the row lookups below.
        ASSERT_EQ(container->Records().size(), c.tree.size());
        for (const CRZTable* record : container->Records())
            EXPECT_EQ(grid.GetItemData(static_cast<const RowInfo*>(record->m_treeRow)->m_id), record);
        dlg.DestroyWindow();
    }
}

TEST_F(PickerDialogsTest, AccountingPickerAsksOnceAndTrimsItsColumns)
{
    CSelectAccountingItemDlg dlg(&owner);
    dlg.SetDialogSize(700, 520);
    // The department has to be in the record before Create, because the query goes out while the
    // dialog is being created.
    dlg.m_record.SetValue("department_id", "18");
    ASSERT_TRUE(dlg.Create(CRZBaseDlg::kEmptyTemplate, &owner));
    EXPECT_EQ(environment.queries, 1);
    EXPECT_EQ(environment.lastApi, "/api/queryRZAccountingItem");
    EXPECT_EQ(environment.lastTag, "ui_table_select_accounting_item_list");
    EXPECT_EQ(environment.lastFlags, 1);
    EXPECT_EQ(environment.lastRows, 40);
    // Department 18 comes from the record set above. Without a pick of direction by the caller,
    // both directions are asked for in one value, joined by a bar.
    EXPECT_EQ(SentParams(), (std::vector<std::string>{"department_id=18", "dir=in|out"}));

    const CMyListCtrl& grid = Grid(dlg, "ui_table_select_accounting_item_list");
    const std::vector<std::string> columns = Columns(grid);
    // Both columns are ones the picker must not show. The seq column has to remain, with its own
    // width of 100.
    EXPECT_EQ(std::count(columns.begin(), columns.end(), "sequence"), 0);
    EXPECT_EQ(std::count(columns.begin(), columns.end(), "account_set_name"), 0);
    ASSERT_NE(grid.FindColumnByName("seq"), nullptr);
    EXPECT_EQ(grid.FindColumnByName("seq")->Width(), 100);
    const CControlItem* registryName =
        theTableContainer.FindUITable("ui_table_rz_account_item")->FindColumn("name");
    // A registry width below 1 counts as zero, and the check of the name column is then skipped.
    // Otherwise the column must be half as wide again in integer arithmetic: 75 would give 75 + 37
    // = 112.
    const int registryWidth = registryName->name_rc.Width() >= 1 ? registryName->name_rc.Width() : 0;
    if (registryWidth > 0) {
        ASSERT_NE(grid.FindColumnByName("name"), nullptr);
        EXPECT_EQ(grid.FindColumnByName("name")->Width(), registryWidth + registryWidth / 2);
    }
    dlg.DestroyWindow();
}

TEST_F(PickerDialogsTest, AccountingChoiceClosesAtOnceWithoutTellingTheParent)
{
    const std::string sample = FakeService::FixtureText("api_queryRZAccountingItem.json");
    // Each act runs inside the modal loop and must close the dialog, or DoModal would not return.
    // The three strings are what the picker should hold afterwards. OK without a row still ends in
    // IDOK with all three empty, so a caller has to look at the code and not only at the result.
    struct Case {
        const char* name;
        std::function<void(CSelectAccountingItemDlg&, CMyListCtrl&)> act;
        const char* code;
        const char* name8;
        const char* dir;
    };
    const Case cases[] = {
        {"OK on a child row",
         [](CSelectAccountingItemDlg& d, CMyListCtrl& g) {
             g.SetCurSel(2); // 1002 银行存款, 100201 工商银行, ...
             d.OnCommandId(0, 1911);
         },
         "100201", Utf8(u8"工商银行"), "in"},
        {"Enter on a row",
         [](CSelectAccountingItemDlg& d, CMyListCtrl& g) {
             g.SetCurSel(0);
             // Activating the row is enough to confirm it: no OK command follows, yet DoModal
             // returns IDOK.
             d.OnListActivate(29, d.FindItem("ui_table_select_accounting_item_list")->id);
         },
         "1001", Utf8(u8"库存现金"), "in"},
        {"OK without a row", [](CSelectAccountingItemDlg& d, CMyListCtrl&) { d.OnCommandId(0, 1911); }, "",
         "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CSelectAccountingItemDlg dlg(&owner);
        dlg.SetDialogSize(700, 520);
        // The recorder has to be on the owner before the dialog runs, since a closing message
        // would be sent or posted while the dialog is going away.
        MessageRecorder ownerLog(owner.m_hWnd);
        PushModalAction([&](HWND) {
            CControlItem* list = dlg.FindItem("ui_table_select_accounting_item_list");
            auto reply = PickerReply(sample, list->name, 0);
            dlg.FillListFromReply(list, reply->FindChild("items"), 0);
            CMyListCtrl& grid = Grid(dlg, list->name);
            // The cases select by row number, so this order is a precondition: row 0 must be 1001
            // and row 2 must be 100201. If it differs, the act is not run.
            ASSERT_EQ(TreeRows(grid),
                      (std::vector<std::string>{"1001/0", "1002/0", "100201/1", "10020101/2", "6601/0",
                                                "660101/1", "66010101/2", "2202/0"}));
            dlg.UpdateButtons();
            // No row is current yet, so the button is disabled. The case without a row calls the
            // command handler directly and so does not depend on the button.
            EXPECT_FALSE(dlg.FindItemById(kCmdOk)->window->IsWindowEnabled());
            c.act(dlg, grid);
        });
        ASSERT_EQ(dlg.DoModal(), IDOK);
        // Drains the message queue first. A message that was merely posted would otherwise not be
        // counted yet, and the zero below would prove nothing.
        ProcessEvents();
        EXPECT_EQ(dlg.item_code.str(), c.code);
        EXPECT_EQ(dlg.item_name.str(), c.name8);
        EXPECT_EQ(dlg.item_dir.str(), c.dir);
        EXPECT_EQ(ownerLog.Count(WM_EDITOR_CLOSED), 0);
    }
}

// ---- employees, expense types, accounts -----------------------------------------------------

TEST_F(PickerDialogsTest, EmployeePickerAsksForTheSessionsDepartmentsAndAccountsOnlyWhenTold)
{
    CDepartmentsEnvironment session;
    session.list = &departments;
    // Replaces the fixture's environment for this test. The session is a local object, so the
    // fixture's own is installed again at the end, before the session goes out of scope.
    InstallDialogEnvironment(&session);
    const struct {
        int accountsOnly;
        std::vector<std::string> params;
    } cases[] = {{0, {"department_id=12|18"}}, {1, {"department_id=12|18", "rz_query_type=account"}}};
    for (const auto& c : cases) {
        CSelectEmployeeDlg dlg(&owner);
        dlg.SetDialogSize(800, 600);
        // Has to be set before Create, which builds and sends the query. The value 1 adds the
        // account query type after the departments, while 0 leaves it out.
        dlg.accounts_only = c.accountsOnly;
        ASSERT_TRUE(dlg.Create(CRZBaseDlg::kEmptyTemplate, &owner));
        EXPECT_EQ(session.lastApi, "/api/queryEmployee");
        EXPECT_EQ(session.lastFlags, 1);
        // Parsed here because SentParams reads the fixture's environment, and this query went to
        // the session.
        CAPPParamItem sent;
        (void)ParseJsonText(&sent, session.lastParams.c_str(), 0);
        std::vector<std::string> params;
        for (const auto& child : sent.children)
            params.push_back(child->name + "=" + child->value);
        EXPECT_EQ(params, c.params);
        dlg.DestroyWindow();
    }
    InstallDialogEnvironment(&environment);
}

TEST_F(PickerDialogsTest, EmployeePickerReturnsTheCurrentRowAndTheTickedRowsInDisplayOrder)
{
    CSelectEmployeeDlg dlg(&owner);
    dlg.SetDialogSize(800, 600);
    PushModalAction([&](HWND) {
        // The temporary reply is gone when this statement ends, so the rows used below must
        // already have been taken over by the list.
        dlg.OnQueryData(PickerReply(FakeService::FixtureText("api_queryEmployee.json"),
                                    "ui_table_select_employee_list", 0)
                            .get());
        // Laid out again (as a resize does): still one list and one OK/Cancel pair.
        const size_t items = dlg.GetItems().size();
        dlg.RecalcLayout();
        EXPECT_EQ(dlg.GetItems().size(), items);
        CMyListCtrl& grid = Grid(dlg, "ui_table_select_employee_list");
        ASSERT_EQ(grid.GetItemCount(), 5);
        // Rows are ticked in the order 3, 0, 2, but the result must be 5101, 5103, 5104, which is
        // display order. SetCheck wants a row id, so each position is translated first.
        for (const int pos : {3, 0, 2})
            grid.SetCheck(grid.GetRowId(pos), 0, 1, 1);
        // The current row is deliberately one that is not ticked. It must come back as the
        // selected record and stay out of the ticked ones.
        grid.SetCurSel(4);
        dlg.OnCommandId(0, 1911);
    });
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(Values(dlg.ticked_records, "id"), (std::vector<std::string>{"5101", "5103", "5104"}));
    EXPECT_EQ(dlg.selected_record.GetValue("name").str(), Utf8(u8"赵海涛"));
    // The copies are the picker's own: the list's records are gone with its window.
    EXPECT_EQ(dlg.ticked_records.Records().front()->GetValue("mobile").str(), "13588001122");
}

TEST_F(PickerDialogsTest, ExpenseTypePickerShowsOneColumnAndEnterConfirmsASelectedRow)
{
    CSelectExpenseTypeDlg dlg(&owner);
    dlg.SetDialogSize(480, 400);
    MessageRecorder ownerLog(owner.m_hWnd);
    PushModalAction([&](HWND) {
        // The query is already out when the modal action runs, so the test can check it before
        // feeding any rows.
        EXPECT_EQ(environment.lastApi, "/api/queryExpenseType");
        EXPECT_EQ(SentParams(), (std::vector<std::string>{"department_id=12"}));
        CMyListCtrl& grid = Grid(dlg, "select_expense_type");
        std::vector<std::string> captions;
        for (int index = 0; index < grid.GetColumnCount(); ++index) {
            // The sequence column is left out, so the caption list holds just the columns that
            // carry data.
            if (const CControlItem* item = grid.GetColumn(index)->m_item; item && item->name != "seq")
                captions.push_back(item->displayname.str());
        }
        EXPECT_EQ(captions, (std::vector<std::string>{"报销类型"}));
        dlg.OnQueryData(
            PickerReply(FakeService::FixtureText("rz_expense_types.json"), "select_expense_type", 0).get());
        const int listId = dlg.FindItem("select_expense_type")->id;
        dlg.OnListActivate(29, listId); // no selected row: nothing happens
        EXPECT_TRUE(dlg.m_record.GetValue("id").IsEmpty());
        // With a current row the same call confirms and closes. The whole row lands in m_record,
        // which the caller reads after the window is gone.
        grid.SetCurSel(1);
        dlg.OnListActivate(29, listId);
    });
    ASSERT_EQ(dlg.DoModal(), IDOK);
    ProcessEvents();
    EXPECT_EQ(dlg.m_record.GetValue("id").str(), "7302");
    EXPECT_EQ(dlg.m_record.GetValue("expense_type").str(), "fuel");
    EXPECT_EQ(dlg.m_record.GetValue("accounting_item_code").str(), "660102");
    EXPECT_EQ(dlg.m_record.GetValue("dir").str(), "out");
    EXPECT_EQ(ownerLog.Count(WM_EDITOR_CLOSED), 0);
}

TEST_F(PickerDialogsTest, AccountPickerReturnsCheckedNamesElseTheCurrentOneAndNeverAnEmptyName)
{
    // In the first case row 0 is current but not checked, and just the two checked names may come
    // back. The last case still closes with IDOK but hands over no names at all, not one empty
    // name.
    const struct {
        const char* name;
        std::vector<int> checked;
        int current; // -1: none
        std::vector<std::string> names;
    } cases[] = {
        {"checked rows win over the current row", {3, 1}, 0, {"lina", "chenfang"}},
        {"the current row when none is checked", {}, 2, {"wangqiang"}},
        {"nothing without a current row", {}, -1, {}},
    };
    // The picker is opened by its class name further down, so the name has to be registered before
    // that.
    RegisterFrameworkPickers();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CAPPParamItem picked;
        DialogOpenArgs args;
        args.owner = &owner;
        args.width = 500;
        args.height = 480;
        // The names chosen are written into this tree as children with a username each. It is new
        // for each case, so names from an earlier case cannot add up.
        args.resultTree = &picked;
        std::vector<std::string> names;
        PushModalAction([&](HWND dialog) {
            // The factory creates the dialog, so the test has no object of its own and gets it
            // from the window handle. The checked cast confirms that the registered name produced
            // the right class.
            auto* dlg = dynamic_cast<CSelectUsernameDlg*>(CWnd::FromHandle(dialog));
            ASSERT_NE(dlg, nullptr);
            EXPECT_EQ(environment.lastApi, "/api/queryAccount");
            dlg->OnQueryData(
                PickerReply(FakeService::FixtureText("api_queryAccount.json"), "select_account_list", 0)
                    .get());
            CMyListCtrl& grid = Grid(*dlg, "select_account_list");
            EXPECT_EQ(Columns(grid), (std::vector<std::string>{"seq", "username"}));
            for (const int pos : c.checked)
                grid.SetCheck(grid.GetRowId(pos), 0, 1, 1);
            if (c.current >= 0)
                grid.SetCurSel(c.current);
            dlg->OnCommandId(0, 1911);
            // The names are copied while the dialog object is still at hand, because the test
            // holds no pointer to it once OpenDialogModal returns. Both routes, the dialog's
            // member and the result tree, must agree with the case.
            for (const CString& name : dlg->m_chosenUserNames)
                names.push_back(name.str());
        });
        ASSERT_EQ(OpenDialogModal("CSelectUsernameDlg", args), IDOK);
        EXPECT_EQ(names, c.names);
        std::vector<std::string> handed;
        for (const auto& item : picked.children)
            handed.push_back(item->GetChildValue("username"));
        EXPECT_EQ(handed, c.names);
    }
}

// ---- dispatch orders --------------------------------------------------------------------------

class DispatchPickerTest : public PickerDialogsTest
{
  protected:
    static constexpr const char* kSource = "FLEET_SOURCE_DISPATCH_LIST";
    static constexpr const char* kChosen = "FLEET_DEST_DISPATCH_LIST";

    // The dispatch bills as the service lists them: five bills its store holds, the claim's 6203
    // among them.
    std::unique_ptr<CAPPParamItem> Dispatches() const
    {
        // The order of these bills matters: the tests select by row number and count on the list
        // showing them as written here.
        const struct {
            const char* id;
            const char* number;
            const char8_t* carrier;
            const char8_t* vehicle;
            const char8_t* driver;
            const char* state;
            const char* fee;
        } bills[] = {
            {"6201", "PC2612150001", u8"顺达物流", u8"浙A3K281", u8"孙立伟", "working", "1850.00"},
            {"6202", "PC2612150002", u8"顺达物流", u8"浙A7D905", u8"钱国华", "working", "2600.00"},
            {"6203", "PC2612160001", u8"自有车队", u8"浙A3K281", u8"孙立伟", "arrived", "1700.00"},
            {"6204", "PC2612160002", u8"沪杭快运", u8"浙B1M660", u8"吴建军", "working", "2100.00"},
            {"6205", "PC2612170001", u8"自有车队", u8"浙A7D905", u8"钱国华", "loaded", "1980.00"},
        };
        // The rows go through the fake store so that the reply has the form of its list replies.
        // The store can go when the function returns, because the reply is parsed from text.
        FakeRecordStore store;
        for (const auto& bill : bills) {
            CAPPParamItem node;
            node.AddChild("id", bill.id);
            node.AddChild("number", bill.number);
            node.AddChild("carrier_name", Utf8(bill.carrier));
            node.AddChild("vehicle_number", Utf8(bill.vehicle));
            node.AddChild("driver_name", Utf8(bill.driver));
            node.AddChild("transport_state", bill.state);
            node.AddChild("total_fee", bill.fee);
            (void)store.Adopt(kTmsDispatchRecords, node);
        }
        return PickerReply(store.ListReply(kTmsDispatchRecords, {}, 0, 0), kSource, 0);
    }
};

TEST_F(DispatchPickerTest, BuildsTwoListsOfOneLayoutAndAsksNothingUntilQueried)
{
    CSelectTMSDispatchDlg dlg(&owner);
    dlg.SetDialogSize(1200, 700);
    ASSERT_TRUE(dlg.Create(CRZBaseDlg::kEmptyTemplate, &owner));
    // Unlike the other pickers here, this one sends nothing on creation. The query goes out when
    // its command comes.
    EXPECT_EQ(environment.queries, 0);
    CControlItem* source = dlg.FindItem(kSource);
    CControlItem* chosen = dlg.FindItem(kChosen);
    ASSERT_NE(source, nullptr);
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(dlg.m_mainListName, kSource);
    EXPECT_EQ(dlg.m_selectedListName, kChosen);
    EXPECT_EQ(source->linked_item, chosen);
    // Both lists show the dispatch layout's columns, the chosen one made under the source's name.
    EXPECT_EQ(Columns(Grid(dlg, kChosen)), Columns(Grid(dlg, kSource)));
    // Keeps the comparison above from passing on two lists that are equal because both are nearly
    // empty.
    EXPECT_GT(Columns(Grid(dlg, kSource)).size(), 3u);
    // The lists share the height left by the query bar and the move buttons' row.
    const int L = (700 - 80 - 85) / 2;
    // The height is (700 - 80 - 85) / 2 = 267 after rounding down, so the source list runs from 55
    // to 322, with a margin of 10 on either side of the 1200 width.
    EXPECT_EQ(source->value_rc, CRect(10, 55, 1190, 55 + L));
    EXPECT_EQ(chosen->value_rc.Height(), L);
    for (const int id : {1912, 1946, 1947, 1948})
        EXPECT_NE(dlg.FindItemById(id), nullptr) << id;
    // One department: no department combo, the vehicle field follows the date range.
    EXPECT_EQ(dlg.FindItemIn(dlg.m_queryContainerName, "department_id"), nullptr);
    // The left edge is 10 + 340 + 8 = 358: margin, date range and gap. A department combo in
    // between would push the field further right.
    EXPECT_EQ(dlg.FindItemIn(dlg.m_queryContainerName, "vehicle_number")->name_rc.left, 10 + 340 + 8);
    // 查询 sends the dispatch query with the bar's conditions and the query type.
    dlg.FindItemIn(dlg.m_queryContainerName, "vehicle_number")->SetValue(Utf8(u8"浙A3K281"));
    dlg.OnCommandId(0, 1978);
    EXPECT_EQ(environment.lastApi, "/api/v1/tms/dispatch/query");
    EXPECT_EQ(environment.lastTag, kSource);
    // This picker asks for 80 rows at a time, twice as many as the accounting picker.
    EXPECT_EQ(environment.lastRows, 80);
    CAPPParamItem sent;
    (void)ParseJsonText(&sent, environment.lastParams.c_str(), 0);
    EXPECT_EQ(sent.GetChildValue("vehicle_number"), Utf8(u8"浙A3K281"));
    EXPECT_EQ(sent.GetChildValue("rz_query_type"), "operation");
    EXPECT_FALSE(sent.GetChildValue("rz_start_date").empty());
    dlg.DestroyWindow();
}

TEST_F(DispatchPickerTest, OkHandsTheChosenOrdersOverAndEveryCloseSkipsTheParent)
{
    const struct {
        int command;
        INT_PTR result;
    } closes[] = {{1911, IDOK}, {1905, IDCANCEL}, {1904, IDCANCEL}};
    for (const auto& close : closes) {
        SCOPED_TRACE(close.command);
        CRZTableContainer claim; // the expense claim already holds dispatch 6203
        // Allocated with new and never deleted here, because the container takes it over in
        // AddTable.
        auto* held = new CRZTable;
        held->SetValue("id", "6203");
        claim.AddTable(held);
        CSelectTMSDispatchDlg dlg(&owner);
        dlg.SetDialogSize(1200, 700);
        // The claim's rows are matched by id and have to be known before the reply is filled in.
        // Of the five bills, 6203 is held back, which leaves four in the source list.
        dlg.SetExistingRows(&claim, "id", 0);
        MessageRecorder ownerLog(owner.m_hWnd);
        PushModalAction([&](HWND) {
            dlg.OnQueryData(Dispatches().get());
            CMyListCtrl& source = Grid(dlg, kSource);
            EXPECT_EQ(source.GetItemCount(), 4);
            dlg.OnCommandId(0, 1944); // view: nothing here
            // With 6203 left out the rows are 6201, 6202, 6204, 6205, so position 2 is 6204.
            // Activating it moves it to the chosen list, and position 0 is still 6201 for the
            // second move.
            source.SetCurSel(2);      // 6204
            dlg.OnListActivate(29, dlg.FindItem(kSource)->id);
            source.SetCurSel(0); // 6201
            // The move command does for the current row what activation did for the first one, so
            // both ways of choosing are covered.
            dlg.OnCommandId(0, 1912);
            EXPECT_EQ(Grid(dlg, kChosen).GetItemCount(), 2);
            dlg.OnCommandId(0, close.command);
        });
        ASSERT_EQ(dlg.DoModal(), close.result);
        ProcessEvents();
        EXPECT_EQ(ownerLog.Count(WM_EDITOR_CLOSED), 0);
        if (close.result != IDOK)
            continue; // the picker deletes what it held
        // The claim takes the orders in the order chosen; from now on they are its own.
        std::vector<std::string> taken;
        // The front record is read anew each time because DetachTable takes it out of the list
        // being walked. Detaching comes before AddTable so that a record never has two owners,
        // which would delete it twice.
        while (!dlg.m_selectedRecords.Records().empty()) {
            CRZTable* record = dlg.m_selectedRecords.Records().front();
            dlg.m_selectedRecords.DetachTable(record);
            taken.push_back(record->GetValue("number").str());
            claim.AddTable(record);
        }
        // 6204 was chosen first, so its number leads although 6201 stands above it in the source
        // list. With the order held from the start, the claim ends at 1 + 2 = 3.
        EXPECT_EQ(taken, (std::vector<std::string>{"PC2612160002", "PC2612150001"}));
        EXPECT_EQ(claim.Records().size(), 3u);
    }
}

// ---- pictures ---------------------------------------------------------------------------------

TEST_F(PickerDialogsTest, AccountingPickerPictureShowsTheTreeUnderItsCaption)
{
    CSelectAccountingItemDlg dlg(&owner);
    dlg.SetDialogSize(700, 520);
    ASSERT_TRUE(dlg.Create(CRZBaseDlg::kEmptyTemplate, &owner));
    dlg.ShowWindow(SW_SHOW);
    CControlItem* list = dlg.FindItem("ui_table_select_accounting_item_list");
    CMyListCtrl& grid = Grid(dlg, list->name);
    CRect gridRect;
    // GetWindowRect answers in screen coordinates, while the pixels are counted within the
    // dialog's picture, so the rectangle is converted first.
    grid.GetWindowRect(&gridRect);
    dlg.ScreenToClient(&gridRect);
    // The ink of the empty grid, such as its header, is measured before the rows arrive, so the
    // later check counts what the rows add.
    const int emptyInk = DarkPixels(RenderWindow(dlg.m_hWnd), gridRect);
    auto reply = PickerReply(FakeService::FixtureText("api_queryRZAccountingItem.json"), list->name, 0);
    dlg.FillListFromReply(list, reply->FindChild("items"), 0);
    grid.SetCurSel(2);
    // The buttons are refreshed before the picture is taken, so that it shows OK enabled for the
    // row just selected.
    dlg.UpdateButtons();
    const Snapshot shot = RenderWindow(dlg.m_hWnd);
    KeepPicture(shot, "accounting_item_picker.png");
    EXPECT_EQ(shot.width, 700);
    EXPECT_EQ(shot.height, 520);
    // The caption band carries the title in light text.
    EXPECT_EQ(shot.Pixel(350, 3), dlg.m_captionColor);
    EXPECT_GT(shot.CountDifferent(CRect(0, 0, 300, 30), dlg.m_captionColor), 40);
    // Eight items of two and three levels: the grid carries their names, codes and tree marks.
    EXPECT_GT(DarkPixels(shot, gridRect), emptyInk + 8 * 60);
    EXPECT_TRUE(dlg.FindItemById(kCmdOk)->window->IsWindowEnabled());
    dlg.DestroyWindow();
}

} // namespace
