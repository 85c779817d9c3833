// The master-data customer contracts against the fake service: the contract list opening on the
// contracts in force, its state actions and tool buttons by right, the read-only item list, the
// header dialog's buttons by right, its items, deletion of item rows and project cascade, the
// item dialog's checks and save, and Excel items that join the chosen contract (or none at all).

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/tms/waybills/ProgramWindowsPageTest.h"

#include "Tavo/controls/WarningDlg.h"
#include "Tavo/controls/combo/MyComboBox.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/tms/fees/RZCustomerContractDlg.h"
#include "Tavo/tms/fees/RZCustomerContractItemDlg.h"
#include "Tavo/tms/fees/RZCustomerContractItemMgSubDlg.h"
#include "Tavo/tms/fees/RZCustomerContractMgSubDlg.h"
#include "Tavo/tms/fees/RZTMSCustomerContractDlg.h"
#include "platform/base/CodePage.h"
#include "src/text/Utf8Literal.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>

namespace
{

// Opens the contract windows for real and runs them against an in-process fake service that
// records each call. A test sets up rights and record ids first, creates the window, pumps events
// until the expected rows have arrived, then sends commands by their numeric ids and compares what
// the fake received. Rights come before creation because a button without its right is expected to
// be missing, not greyed. Modal boxes hold up the command that raises them, so their answers are
// queued beforehand and any left over are cleared afterwards.
constexpr const char* kCustomerContractRights[] = {"_mg",     "_new",     "_update",  "_invalid",
                                                   "_delete", "_submit",  "_approve", "_reject",
                                                   "_pend",   "_disable", "_enable"};

// Fixture holding the windows a test opens, with helpers to fill, target and read them. The
// helpers wait on conditions with a time limit rather than sleeping, since rows arrive through the
// event loop.
class CustomerContractPagesTest : public ProgramWindowsPageTest
{
  protected:
    // Destroys each window before its object is released. The dialog creators are emptied too: the
    // import test registers one that captures its local list of importers by reference, and that
    // must not be called once the test has ended.
    void CloseDialogs() override
    {
        for (auto* dialog : std::initializer_list<CMyDialog*>{list.get(), items.get(), header.get()}) {
            // An object may exist without a window, for instance when its creation failed, so both
            // the pointer and the handle are checked.
            if (dialog != nullptr && dialog->GetSafeHwnd())
                dialog->DestroyWindow();
        }
        list.reset();
        items.reset();
        header.reset();
        for (const char* name : {"CImportSelectTempDlg", "CImportOrderDlg"})
            RegisterDialogCreator(name, {});
    }
    // Grants the contract rights by joining prefix and suffix: "_new" gives
    // "customer_contract_new". Rights with the "tms_customer_contract" prefix are not among them,
    // and a test that needs those grants them itself.
    void GrantAll()
    {
        for (const char* suffix : kCustomerContractRights)
            env.Grant((std::string("customer_contract") + suffix).c_str());
    }
    // Creates a list page and waits for exactly the given number of rows, so the count also checks
    // the page's opening filter. A timeout is recorded as a failure but the page is still
    // returned.
    template <class Page> std::unique_ptr<Page> OpenList(int rows)
    {
        auto page = std::make_unique<Page>(&host);
        EXPECT_TRUE(page->Create(CRZMainClientSubDlg::kTemplate, &host));
        page->MoveWindow(0, 0, 1180, 620);
        EXPECT_TRUE(platform::test::PumpUntil(
            [&] { return page->GetMainListControl() && page->GetMainListControl()->GetItemCount() == rows; },
            10000));
        EXPECT_TRUE(WaitUntilDone());
        return page;
    }
    // Every contract, whatever its state: the state filter emptied and the list asked again.
    void ListEveryContract()
    {
        list->FindItemIn(list->m_queryContainerName, "contract_state")->SetValue("");
        // The old rows go first. When the list already shows six, the wait below would otherwise
        // be met at once by stale rows, and a test would read states from before the last step.
        list->GetMainListControl()->DeleteAllItems();
        list->OnQuery(0, 0);
        // A fatal failure here leaves only this helper; the calling test carries on with whatever
        // the list holds.
        ASSERT_TRUE(platform::test::PumpUntil([&] { return list->GetMainListControl()->GetItemCount() == 6; },
                                              10000));
        EXPECT_TRUE(WaitUntilDone());
    }
    // Looks a record up by its id field and returns the grid's row id, not its position;
    // GetRowIndex turns one into the other. 0 stands for "not in the list", which the tests use to
    // check that a record is absent.
    static int RowOfId(CMyDialog& dialog, const char* id)
    {
        CMyListCtrl* grid = dialog.GetMainListControl();
        for (int pos = 0; grid && pos < grid->GetItemCount(); ++pos) {
            const int rowId = grid->GetRowId(pos);
            if (CRZTable* record = grid->GetItemData(rowId); record && record->GetValue("id") == id)
                return rowId;
        }
        return 0;
    }
    // Sets ticks and current row separately, because the commands treat them differently: ticked
    // rows are the target, and the current row serves when nothing is ticked. A null current
    // clears the selection. The ids should be in the grid, as a missing one is passed on as row 0.
    static void Target(CMyDialog& dialog, std::vector<const char*> ticked, const char* current)
    {
        CMyListCtrl* grid = dialog.GetMainListControl();
        // Ticks from an earlier case would otherwise join this one.
        grid->UncheckAll();
        for (const char* id : ticked)
            grid->SetCheck(RowOfId(dialog, id), 0, 1);
        grid->SetCurSel(current ? grid->GetRowIndex(RowOfId(dialog, current)) : -1);
        platform::test::ProcessEvents();
        // Refreshes the buttons explicitly, so that their state can be read straight after this
        // call.
        dialog.UpdateButtons();
    }
    // False for a missing button as well as a greyed one; a test that must tell them apart asks
    // FindItemById.
    static bool Enabled(CMyDialog& dialog, int id)
    {
        CControlItem* button = dialog.FindItemById(id);
        return button && button->window && button->window->IsWindowEnabled();
    }
    // Takes the first field of each posted item, in the form "id=6502". It relies on the id being
    // sent first, so a change in field order shows up here as wrong ids.
    std::vector<std::string> IdsSentTo(const std::string& path)
    {
        std::vector<std::string> ids;
        for (const auto& item : ItemsSentTo(path))
            ids.push_back(item.front());
        return ids;
    }
    // A stored contract in its header dialog, its items loaded.
    void OpenHeader(const char* id, int itemRows)
    {
        header = std::make_unique<CRZCustomerContractDlg>(&host);
        header->SetDialogSize(1200, 720);
        // The id has to be in the record before Create, as nothing later tells the dialog which
        // contract to load.
        header->m_record.SetValue("id", id);
        ASSERT_TRUE(header->Create(CRZCustomerContractDlg::kEmptyTemplate, &host));
        ASSERT_TRUE(platform::test::PumpUntil(
            [&] {
                return header->GetMainListControl() &&
                       header->GetMainListControl()->GetItemCount() == itemRows;
            },
            10000));
        EXPECT_TRUE(WaitUntilDone());
    }
    // Runs the command and answers the warning it raises; its text (UTF-8), empty when none.
    static std::string WarningOf(const std::function<void()>& command)
    {
        std::string warning;
        // Queued before the command runs, since the command does not return until its box is
        // closed. A box of another kind is closed as well but leaves the text empty, so an empty
        // result means no warning, not no box.
        platform::test::PushModalAction([&](HWND box) {
            if (auto* shown = dynamic_cast<CWarningDlg*>(CWnd::FromHandle(box)))
                warning = platform::GbkToUtf8String(shown->m_text.str());
            static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK);
        });
        command();
        // Drops the action if no box came up. It refers to the local text above and would
        // otherwise answer some later box after that text is gone.
        platform::test::ClearModalScript();
        return warning;
    }

    // Kept as members rather than locals so that CloseDialogs can still destroy the windows when a
    // fatal assertion ends a test early.
    std::unique_ptr<CRZCustomerContractMgSubDlg> list;
    std::unique_ptr<CRZCustomerContractItemMgSubDlg> items;
    std::unique_ptr<CRZContractDlg> header;
};

// The filter must travel in the first request, not only show in the grid: the fake holds six
// contracts, and 6501 and 6506 are the two in force.
TEST_F(CustomerContractPagesTest, ContractListOpensOnTheContractsInForce)
{
    GrantAll();
    list = OpenList<CRZCustomerContractMgSubDlg>(2);
    const auto calls = fake.CallsTo("/api/queryCustomerContract");
    ASSERT_FALSE(calls.empty());
    EXPECT_NE(calls.front().json.find("\"contract_state\":\"valid\""), std::string::npos);
    for (const char* id : {"6501", "6506"})
        EXPECT_NE(RowOfId(*list, id), 0) << id;
    // Every tool button for a user holding every right, with the Excel export and import.
    for (const int id : {1900, 1450, 1903, 1395, 1382, 1384, 1396, 1670, 1671, 1402, 1933})
        EXPECT_NE(list->FindItemById(id), nullptr) << id;
    // The buttons that act through a right of their own carry it.
    EXPECT_EQ(list->FindItemById(kCmdEnable)->value, CString("customer_contract_enable"));
    EXPECT_EQ(list->FindItemById(kCmdSubmit)->value, CString());
}

TEST_F(CustomerContractPagesTest, ItemListShowsEveryContractsItemsAndOnlyExports)
{
    GrantAll();
    items = OpenList<CRZCustomerContractItemMgSubDlg>(4);
    const auto calls = fake.CallsTo("/api/queryCustomerContractItem");
    ASSERT_FALSE(calls.empty());
    EXPECT_NE(calls.front().json.find("\"rz_query_type\":\"contract\""), std::string::npos);
    // The items of the contracts in force: not the waiting contract's.
    EXPECT_EQ(RowOfId(*items, "6604"), 0);
    EXPECT_NE(items->FindItemById(kCmdExportWorkbook), nullptr);
    for (const int id : {1900, 1450, 1903, 1395, 1671, 1933})
        EXPECT_EQ(items->FindItemById(id), nullptr) << id;
    // Enter on an item opens nothing.
    bool opened = false;
    // Should a dialog open after all, this closes it, and the test fails on the flag instead of
    // waiting inside a modal loop.
    platform::test::PushModalAction([&](HWND box) {
        opened = true;
        static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDCANCEL);
    });
    Target(*items, {}, "6601");
    items->OnListActivate(0, items->FindItem(items->m_mainListName)->id);
    platform::test::ClearModalScript();
    EXPECT_FALSE(opened);
}

// The list must pick out the rows a step applies to before posting. With 6502 (draft) and 6503
// (waiting) ticked, submit sends 6502 alone; approve with 6501 and 6503 ticked sends 6503 alone.
// The order of the cases matters: 6506 is pended in the fourth, so disabling in the fifth leaves
// it out and sends 6501 and 6503.
TEST_F(CustomerContractPagesTest, StateActionsPostOnlyRowsInTheirStateToTheMasterDataPaths)
{
    GrantAll();
    list = OpenList<CRZCustomerContractMgSubDlg>(2);
    // 6501 valid, 6502 draft, 6503 waiting, 6504 disabled, 6505 draft but invalidated, 6506 valid;
    // each step stays in the books, so a later case meets the states the earlier ones left.
    const struct {
        int id;
        std::vector<const char*> ticked;
        // Used when no row is ticked: pend with only 6506 current sends 6506.
        const char* current;
        const char* path;
        std::vector<std::string> sent; // empty: nothing goes out
    } cases[] = {
        {1395, {"6502", "6503"}, nullptr, "/api/submitCustomerContract", {"id=6502"}},
        {1382, {"6501", "6503"}, nullptr, "/api/approveCustomerContract", {"id=6503"}},
        {1384, {}, "6504", "/api/rejectCustomerContract", {}},
        {1396, {}, "6506", "/api/pendCustomerContract", {"id=6506"}},
        // 6503 is in force since its approval; 6506 waits again.
        {1670,
         {"6501", "6503", "6504", "6506"},
         nullptr,
         "/api/disableCustomerContract",
         {"id=6501", "id=6503"}},
        {1671, {"6502", "6504"}, nullptr, "/api/enableCustomerContract", {"id=6504"}},
        {1671, {}, "6506", "/api/enableCustomerContract", {}},
    };
    for (const auto& c : cases) {
        // Reloads before each case, so the rows carry the states left by the step before.
        ListEveryContract();
        Target(*list, c.ticked, c.current);
        // The fake keeps its calls for the whole test and enable comes up twice. The last case
        // starts with one call already recorded and passes only if it stays at one.
        const size_t before = fake.CallsTo(c.path).size();
        list->OnCommandId(0, c.id);
        if (c.sent.empty()) {
            // Lets pending work finish first; otherwise a request still on its way would be missed
            // and the unchanged count would prove nothing.
            EXPECT_TRUE(WaitUntilDone());
            EXPECT_EQ(fake.CallsTo(c.path).size(), before) << c.id;
            continue;
        }
        ASSERT_TRUE(AwaitPost(c.path, before + 1)) << c.path;
        EXPECT_EQ(IdsSentTo(c.path), c.sent) << c.path;
        // The row's department goes along with its id, as the last field of the item.
        EXPECT_EQ(ItemsSentTo(c.path).front().back(), "department_id=12");
    }
    // The same steps exist under /api/v1 for the TMS contracts; a post there would move a contract
    // in the wrong set of records.
    for (const char* v1 : {"/api/v1/submitCustomerContract", "/api/v1/enableCustomerContract"})
        EXPECT_TRUE(fake.CallsTo(v1).empty()) << v1;
    EXPECT_TRUE(questions.empty()) << "state actions ask nothing";
}

// Only three rights are granted, so the other tool buttons must not exist at all, while the three
// that do are enabled by the chosen rows.
TEST_F(CustomerContractPagesTest, ListButtonsFollowTheStatesAndToolsTheRights)
{
    env.Grant("customer_contract_submit");
    env.Grant("customer_contract_enable");
    env.Grant("customer_contract_delete");
    list = OpenList<CRZCustomerContractMgSubDlg>(2);
    for (const int id : {1900, 1450, 1382, 1384, 1396, 1670})
        EXPECT_EQ(list->FindItemById(id), nullptr) << id;
    ListEveryContract();
    const struct {
        std::vector<const char*> ticked;
        const char* current;
        std::vector<int> enabled;
    } cases[] = {
        {{}, nullptr, {}},
        {{"6502", "6504"}, nullptr, {1395, 1671}},
        {{"6505"}, nullptr, {1903}},
        {{}, "6501", {}},
    };
    // One fitting row is enough: 6502 (draft) and 6504 (disabled) ticked together enable both
    // submit and enable. Delete needs an invalidated contract, so it stays off there and comes on
    // for 6505, which in turn cannot be submitted although it is a draft.
    for (const auto& c : cases) {
        Target(*list, c.ticked, c.current);
        for (const int id : {1395, 1671, 1903}) {
            const bool expected = std::find(c.enabled.begin(), c.enabled.end(), id) != c.enabled.end();
            EXPECT_EQ(Enabled(*list, id), expected) << id << " current " << (c.current ? c.current : "-");
        }
    }
}

// Each case grants a different right and creates a fresh dialog, as the buttons are settled when
// the window is created. "update" brings 1938 and "new" does not; print and exit are there even in
// the last case, which has no right at all.
TEST_F(CustomerContractPagesTest, HeaderButtonsFollowTheRights)
{
    const struct {
        std::vector<const char*> rights;
        std::vector<int> shown;
    } cases[] = {
        {{"customer_contract_update"}, {1912, 1903, 1938, 1901}},
        {{"customer_contract_new"}, {1912, 1903, 1901}},
        {{"customer_contract_invalid"}, {1937}},
        {{}, {}},
    };
    for (const auto& c : cases) {
        // The rights are shared by all rounds of the loop, so those of the previous case must go
        // first.
        env.rights.Clear();
        for (const char* right : c.rights)
            env.Grant(right);
        CRZCustomerContractDlg dialog(&host);
        dialog.SetDialogSize(1200, 720);
        // Opens as a new contract, so no stored record is needed to look at the buttons.
        dialog.m_editNew = 1;
        ASSERT_TRUE(dialog.Create(CRZContractDlg::kEmptyTemplate, &host));
        for (const int id : {1912, 1903, 1938, 1901, 1937}) {
            const bool expected = std::find(c.shown.begin(), c.shown.end(), id) != c.shown.end();
            EXPECT_EQ(dialog.FindItemById(id) != nullptr, expected) << id;
        }
        EXPECT_NE(dialog.FindItemById(kCmdPrintList), nullptr);
        EXPECT_NE(dialog.FindItemById(kCmdExit), nullptr);
        // The four first-row combos and both dates are required.
        for (const char* name :
             {"project_name", "project_type", "customer_name", "supplier", "start_date", "end_date"})
            EXPECT_EQ(dialog.FindItemIn(dialog.m_tableName, name)->value_color, RGB(255, 0, 0)) << name;
        // The counter-check: an optional field must not carry the red of the required ones.
        EXPECT_NE(dialog.FindItemIn(dialog.m_tableName, "remark")->value_color, RGB(255, 0, 0));
        dialog.DestroyWindow();
    }
}

TEST_F(CustomerContractPagesTest, ListOpensTheRowsContractWithItsItems)
{
    GrantAll();
    list = OpenList<CRZCustomerContractMgSubDlg>(2);
    Target(*list, {}, "6501");
    std::string table;
    std::string contract;
    // These start at -1 so that the checks fail if the dialog never opens; a start of 0 would let
    // the isEdit check pass unseen.
    int rows = -1;
    int isEdit = -1;
    CRect size;
    // Reads everything while the dialog is still up, because OnListActivate returns only after it
    // has closed. The item rows load inside the modal loop, hence the nested pump.
    platform::test::PushModalAction([&](HWND box) {
        auto* opened = static_cast<CRZContractDlg*>(CWnd::FromHandle(box));
        platform::test::PumpUntil(
            [&] { return opened->GetMainListControl() && opened->GetMainListControl()->GetItemCount() == 3; },
            20000);
        table = opened->m_tableName.str();
        contract = opened->m_record.GetValue("id").str();
        rows = opened->GetMainListControl() ? opened->GetMainListControl()->GetItemCount() : -1;
        isEdit = opened->m_editModify;
        opened->GetWindowRect(&size);
        opened->EndDialog(IDCANCEL);
    });
    list->OnListActivate(0, list->FindItem(list->m_mainListName)->id);
    platform::test::ClearModalScript();
    EXPECT_EQ(table, "RZ_CUSTOMER_CONTRACT");
    EXPECT_EQ(contract, "6501");
    EXPECT_EQ(rows, 3);
    EXPECT_EQ(isEdit, 0) << "Enter opens the contract to look at";
    EXPECT_EQ(size.Width(), 1200);
    EXPECT_EQ(size.Height(), 720);
    const auto calls = fake.CallsTo("/api/queryCustomerContractItem");
    ASSERT_FALSE(calls.empty());
    EXPECT_NE(calls.back().json.find("\"contract_id\":\"6501\""), std::string::npos);
}

// Covers both ways into the item dialog: command 1912 opens a new item already tied to the
// header's contract, and activating a grid row opens that stored item without edit mode.
TEST_F(CustomerContractPagesTest, HeaderAddsItemsToItselfAndShowsThemToLookAt)
{
    GrantAll();
    OpenHeader("6501", 3);
    struct Seen {
        std::string caption;
        std::string contract;
        std::string record;
        int isNew = -1;
        int isEdit = -1;
        int width = 0;
        int height = 0;
    };
    // Queues a single visit to the next item dialog, which copies its state into the given record
    // and cancels it. It must be called again before each command that opens one.
    const auto opened = [&](Seen& seen) {
        platform::test::PushModalAction([&](HWND box) {
            auto* editor = dynamic_cast<CRZCustomerContractItemDlg*>(CWnd::FromHandle(box));
            ASSERT_NE(editor, nullptr);
            seen.caption = platform::GbkToUtf8String(editor->m_captionText.str());
            seen.contract = editor->m_record.GetValue("contract_id").str();
            seen.record = editor->m_record.GetValue("id").str();
            seen.isNew = editor->m_editNew;
            seen.isEdit = editor->m_editModify;
            CRect rect;
            editor->GetWindowRect(&rect);
            seen.width = rect.Width();
            seen.height = rect.Height();
            editor->EndDialog(IDCANCEL);
        });
    };
    Seen added;
    opened(added);
    header->OnCommandId(0, 1912);
    EXPECT_EQ(added.caption, Utf8(u8"零件基础信息"));
    EXPECT_EQ(added.contract, "6501");
    EXPECT_EQ(added.isNew, 1);
    EXPECT_EQ(added.width, 900);
    EXPECT_EQ(added.height, 600);
    // A second record, so nothing read from the first dialog can satisfy the checks on this one.
    Seen shown;
    opened(shown);
    Target(*header, {}, "6602");
    header->OnListActivate(0, header->FindItem(header->m_mainListName)->id);
    EXPECT_EQ(shown.record, "6602");
    EXPECT_EQ(shown.isNew, 0);
    EXPECT_EQ(shown.isEdit, 0) << "an item from the grid opens to look at";
}

// Command 1903 deletes contracts in the list but item rows in this dialog. Both ticked rows go out
// in one post after a single question, and the contract's own delete path must stay unused.
TEST_F(CustomerContractPagesTest, HeaderDeletesItemRowsWhetherOrNotInvalidated)
{
    GrantAll();
    OpenHeader("6501", 3);
    Target(*header, {"6601", "6602"}, nullptr);
    // The answer has to be ready before the command, which asks for confirmation before it posts.
    AnswerQuestion(true);
    header->OnCommandId(0, 1903);
    ASSERT_TRUE(AwaitPost("/api/deleteCustomerContractItem"));
    EXPECT_EQ(IdsSentTo("/api/deleteCustomerContractItem"), (std::vector<std::string>{"id=6601", "id=6602"}));
    EXPECT_EQ(questions.size(), 1u);
    EXPECT_TRUE(fake.CallsTo("/api/deleteCustomerContract").empty());
}

TEST_F(CustomerContractPagesTest, ChoosingAProjectFillsItsTypeAndCustomer)
{
    GrantAll();
    header = std::make_unique<CRZCustomerContractDlg>(&host);
    header->SetDialogSize(1200, 720);
    header->m_editNew = 1;
    ASSERT_TRUE(header->Create(CRZContractDlg::kEmptyTemplate, &host));
    CControlItem* project = header->FindItemIn(header->m_tableName, "project_name");
    auto* box = static_cast<CMyComboBox*>(project->window);
    // The stand-in's four projects: two in use, one stopped, one voided.
    ASSERT_TRUE(platform::test::PumpUntil([&] { return box->GetCount() == 4; }, 10000));
    const auto value = [&](const char* name) {
        return std::string(header->FindItemIn(header->m_tableName, name)->GetValue().str());
    };
    box->SetCurSel(1, FALSE);
    // The selection is made in code, so the change is handed to the dialog directly; this is the
    // step that fills type and customer.
    header->OnItemChanged(0, project->id);
    EXPECT_EQ(value("project_type"), "trunk");
    EXPECT_EQ(value("customer_name"), Utf8(u8"义乌市恒丰小商品贸易公司"));
    // Index -1 takes the project away again, and both filled fields must empty rather than keep
    // the values of the last project.
    box->SetCurSel(-1, FALSE);
    header->OnItemChanged(0, project->id);
    EXPECT_EQ(value("project_type"), "");
    EXPECT_EQ(value("customer_name"), "");
    // A new contract takes no item before it is saved.
    EXPECT_FALSE(Enabled(*header, 1912));
}

// Walks a new item through a refused save and an accepted one. Which fields must be filled depends
// on the chosen type: with "vehicle" and no vehicle type, the save stops at a warning and posts
// nothing.
TEST_F(CustomerContractPagesTest, ItemDialogChecksItsTypeAndSavesIntoItsContract)
{
    // The service's pricing methods among the constants, for the pick-only combo.
    const std::string text = FakeService::FixtureText("api_queryGlobalParams.json");
    CAPPParamItem reply;
    ASSERT_NE(ParseJsonText(&reply, text.c_str(), static_cast<int>(text.size())), nullptr);
    CAPPParamItem* constants = reply.FindChild("RZ_CONSTANT");
    // The pricing methods are added to the parsed copy and stored before the dialog is created, so
    // its combo finds them; the fixture file itself does not change.
    CAPPParamItem* priceTypes = constants->AddArray("price_type");
    for (const auto& [code, descr] : {std::pair{"piece", u8"按件"}, std::pair{"vehicle_type", u8"按车型"}}) {
        CAPPParamItem* constant = priceTypes->AddObject("item");
        constant->AddChild("code", code);
        constant->AddChild("descr", Utf8(descr));
    }
    (void)login->StoreConstants(constants, false);
    CRZCustomerContractItemDlg editor(&host);
    editor.SetDialogSize(900, 600);
    editor.m_editNew = 1;
    // The contract and department are set before Create, as an item has no other way to learn
    // where it belongs; the form's contract_id is checked against this below.
    editor.m_record.SetValue("contract_id", "6501");
    editor.m_record.SetValue("department_id", "12");
    ASSERT_TRUE(editor.Create(CRZContractItemDlg::kEmptyTemplate, &host));
    const CString form = editor.m_tableName;
    // Required by the framework, or red for the od_type check only.
    const struct {
        const char* name;
        COLORREF colour;
    } marks[] = {{"od_type", RGB(255, 0, 0)}, {"price_type", RGB(255, 0, 0)},
                 {"factory", RGB(254, 0, 0)}, {"vehicle_type", RGB(254, 0, 0)},
                 {"serial", RGB(254, 0, 0)},  {"price", 0}};
    for (const auto& mark : marks) {
        CControlItem* item = editor.FindItemIn(form, mark.name);
        ASSERT_NE(item, nullptr) << mark.name;
        if (mark.colour != 0) {
            EXPECT_EQ(item->value_color, mark.colour) << mark.name;
        }
    }
    EXPECT_EQ(editor.FindItemIn(form, "contract_id")->value, CString("6501"));
    editor.FindItemIn(form, "od_type")->SetValue("vehicle");
    editor.FindItemIn(form, "price_type")->SetValue("vehicle_type");
    editor.FindItemIn(form, "price")->SetValue("2600");
    // Type, pricing method and price are filled in by now, so the missing vehicle type is the one
    // thing left to stop the save.
    EXPECT_EQ(WarningOf([&] { editor.OnCommandId(0, 1901); }), Utf8(u8"【车型】不能为空!"));
    EXPECT_TRUE(fake.CallsTo("/api/insertCustomerContractItem").empty());
    auto* vehicles = static_cast<CMyComboBox*>(editor.FindItemIn(form, "vehicle_type")->window);
    // Waits for the vehicle list to load, since the value set next is to be one of its entries.
    ASSERT_TRUE(platform::test::PumpUntil([&] { return vehicles->GetCount() == 5; }, 10000));
    editor.FindItemIn(form, "vehicle_type")->SetValue(Utf8(u8"6.8米厢式"));
    EXPECT_EQ(WarningOf([&] { editor.OnCommandId(0, 1901); }), "");
    ASSERT_TRUE(AwaitPost("/api/insertCustomerContractItem"));
    const SentItems sent = ItemsSentTo("/api/insertCustomerContractItem");
    ASSERT_EQ(sent.size(), 1u);
    // Looks the fields up anywhere in the item, so their order in the post does not matter here.
    for (const char* field : {"contract_id=6501", "od_type=vehicle", "price=2600"})
        EXPECT_NE(std::find(sent[0].begin(), sent[0].end(), field), sent[0].end()) << field;
    editor.DestroyWindow();
}

// Excel items join the contract they are imported into: the list's current contract or the
// header dialog's own; with none to join, nothing is imported.
TEST_F(CustomerContractPagesTest, ImportedItemsCarryTheirContract)
{
    GrantAll();
    // The TMS dialog further down goes by its own rights, which GrantAll does not cover.
    for (const char* suffix : {"_new", "_update"})
        env.Grant((std::string("tms_customer_contract") + suffix).c_str());
    std::vector<DialogOpenArgs> importers;
    // Replaces the template chooser with a recording dialog that already holds template 88, so no
    // template list has to be loaded.
    RegisterDialogCreator("CImportSelectTempDlg", [](const DialogOpenArgs& args) {
        auto chooser = std::make_unique<CRecordingEditor>();
        ApplyDialogOpenArgs(*chooser, args);
        chooser->m_record.SetValue("id", "88");
        chooser->m_record.SetValue("type", "customer_contract_item");
        return std::unique_ptr<CMyDialog>(std::move(chooser));
    });
    // Keeps the arguments each importer is opened with; the contract and the target path are
    // checked from these, without running an import.
    RegisterDialogCreator("CImportOrderDlg", [&](const DialogOpenArgs& args) {
        importers.push_back(args);
        auto importer = std::make_unique<CRecordingEditor>();
        ApplyDialogOpenArgs(*importer, args);
        return std::unique_ptr<CMyDialog>(std::move(importer));
    });
    const std::string workbook = store.File("contract_items.xls");
    {
        // The file only has to exist to be picked. A few letters do, because the importer that
        // would read it is replaced above.
        std::ofstream(workbook) << "xls";
    }
    // Runs 1933 in the dialog; the warning it gave (UTF-8) and whether an importer opened.
    const auto import = [&](CMyDialog& dialog) {
        const size_t before = importers.size();
        // A refusal's warning takes the first answer; otherwise the template chooser does.
        std::string warning = WarningOf([&] {
            // These queue behind the action WarningOf has already pushed. If the command refuses,
            // its warning takes that action. Otherwise the chooser takes it and is closed with
            // IDOK, leaving the text empty, and the importer gets the answer 1.
            platform::test::PushFileAnswer({workbook});
            platform::test::PushModalAnswer(1);
            dialog.OnCommandId(0, 1933);
        });
        platform::test::ClearModalScript();
        return std::pair{warning, importers.size() > before};
    };

    // With neither a tick nor a current row there is no contract to join, so the import must stop
    // before an importer opens. Making 6506 current is then enough to let it through.
    list = OpenList<CRZCustomerContractMgSubDlg>(2);
    Target(*list, {}, nullptr);
    const auto [noRowWarning, noRowImported] = import(*list);
    EXPECT_EQ(noRowWarning, Utf8(u8"请先选择要导入明细的合同!"));
    EXPECT_FALSE(noRowImported);
    Target(*list, {}, "6506");
    const auto [rowWarning, rowImported] = import(*list);
    EXPECT_EQ(rowWarning, "");
    ASSERT_TRUE(rowImported);
    EXPECT_EQ(importers.back().GetField("contract_id"), "6506");
    EXPECT_EQ(importers.back().GetField("import_api"), "/api/insertCustomerContractItem");

    const struct {
        const char* kind;
        const char* id; // empty: a contract not yet saved
        // Null marks a case that must be refused. The path also tells the two kinds of contract
        // apart: items for 6501 go to /api, those for 6101 to /api/v1.
        const char* importPath;
    } dialogs[] = {
        {"RZ", "6501", "/api/insertCustomerContractItem"},
        {"TMS", "6101", "/api/v1/insertCustomerContractItem"},
        {"RZ", "", nullptr},
        {"TMS", "", nullptr},
    };
    for (const auto& c : dialogs) {
        std::unique_ptr<CRZContractDlg> dialog;
        if (std::string(c.kind) == "RZ")
            dialog = std::make_unique<CRZCustomerContractDlg>(&host);
        else
            dialog = std::make_unique<CRZTMSCustomerContractDlg>(&host);
        dialog->SetDialogSize(1200, 720);
        // An empty id opens a contract not yet saved, which has no id for the imported items to
        // carry.
        if (*c.id != '\0')
            dialog->m_record.SetValue("id", c.id);
        else
            dialog->m_editNew = 1;
        ASSERT_TRUE(dialog->Create(CRZContractDlg::kEmptyTemplate, &host));
        EXPECT_TRUE(WaitUntilDone());
        const auto [warning, imported] = import(*dialog);
        if (c.importPath == nullptr) {
            EXPECT_EQ(warning, Utf8(u8"请先保存合同，再导入明细!")) << c.kind;
            EXPECT_FALSE(imported) << c.kind;
        } else {
            EXPECT_EQ(warning, "") << c.kind;
            ASSERT_TRUE(imported) << c.kind;
            EXPECT_EQ(importers.back().GetField("contract_id"), c.id) << c.kind;
            EXPECT_EQ(importers.back().GetField("import_api"), c.importPath) << c.kind;
        }
        dialog->DestroyWindow();
    }
}

// Draws each window off its handle and checks size or content roughly, to catch a blank or wrongly
// sized one without comparing against stored pictures.
TEST_F(CustomerContractPagesTest, Pictures)
{
    GrantAll();
    // Writes the picture only when the environment variable names a folder; an ordinary run leaves
    // no files, and a failed save does not fail the test.
    const auto keep = [](const platform::test::Snapshot& shot, const char* name) {
        if (const char* folder = std::getenv("TAVO_KEEP_CONTRACT_PNG_DIR"))
            (void)shot.SavePng((std::string(folder) + "/" + name).c_str());
    };
    list = OpenList<CRZCustomerContractMgSubDlg>(2);
    list->ShowWindow(SW_SHOW);
    platform::test::ProcessEvents();
    const platform::test::Snapshot page = platform::test::RenderWindow(list->GetSafeHwnd());
    keep(page, "customer_contract_list.png");
    // The area is 1160 by 100 pixels, 116000 in all; more than 1000 that are not white show that
    // something was drawn there.
    EXPECT_GT(page.CountDifferent(CRect(10, 100, 1170, 200), RGB(255, 255, 255)), 1000);

    items = OpenList<CRZCustomerContractItemMgSubDlg>(4);
    items->ShowWindow(SW_SHOW);
    platform::test::ProcessEvents();
    keep(platform::test::RenderWindow(items->GetSafeHwnd()), "customer_contract_items.png");

    OpenHeader("6501", 3);
    header->ShowWindow(SW_SHOW);
    platform::test::ProcessEvents();
    const platform::test::Snapshot shot = platform::test::RenderWindow(header->GetSafeHwnd());
    keep(shot, "customer_contract_header.png");
    EXPECT_EQ(shot.width, 1200);
    EXPECT_EQ(shot.height, 720);
    // Measures from below the caption, so that the caption's own colours cannot pass for form
    // content. The strip is 1180 by 70 pixels, and over 2000 of its 82600 must differ from the
    // background.
    const int band = header->m_captionHeight;
    EXPECT_GT(shot.CountDifferent(CRect(10, band + 10, 1190, band + 80), header->m_backgroundColor), 2000);

    CRZCustomerContractItemDlg editor(&host);
    editor.SetDialogSize(900, 600);
    editor.SetRecordId("6601");
    ASSERT_TRUE(editor.Create(CRZContractItemDlg::kEmptyTemplate, &host));
    // Waits for a value only the stored item can supply; a picture taken earlier could show an
    // empty form.
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return editor.FindItemIn(editor.m_tableName, "serial")->GetValue() == "TH-35-0012"; }, 10000));
    editor.ShowWindow(SW_SHOW);
    platform::test::ProcessEvents();
    const platform::test::Snapshot item = platform::test::RenderWindow(editor.GetSafeHwnd());
    keep(item, "customer_contract_item.png");
    EXPECT_EQ(item.width, 900);
    EXPECT_EQ(item.height, 600);
    editor.DestroyWindow();
}

} // namespace
