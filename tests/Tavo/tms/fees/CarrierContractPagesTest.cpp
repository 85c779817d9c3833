// The master-data carrier contracts against the fake service: the contract list opening on the
// contracts in force with its tools by right, state actions that post only the rows in their
// state (and the service's refusal without the right), restoring and deleting invalidated
// contracts, the read-only item list, the header dialog's buttons by right and its items, the
// item dialog's od_type checks, and Excel items that join the current contract or none.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/tms/waybills/ProgramWindowsPageTest.h"

#include "Tavo/controls/WarningDlg.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/tms/fees/RZCarrierContractDlg.h"
#include "Tavo/tms/fees/RZCarrierContractItemDlg.h"
#include "Tavo/tms/fees/RZCarrierContractItemMgSubDlg.h"
#include "Tavo/tms/fees/RZCarrierContractMgSubDlg.h"
#include "platform/base/CodePage.h"
#include "src/text/Utf8Literal.h"
#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeRecordTables.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

namespace
{

// Drives the carrier contract list, the item list, the contract dialog and the item dialog against
// a fake service that holds the contracts, and checks both what is posted and what the grids show
// afterwards. A test grants rights first, since they decide which tools a page is created with,
// then opens the page and waits for its exact row count. Target ticks or selects rows, a command
// is run by its id, and the ids posted to its path are compared. Modal windows are answered from a
// script that has to be filled before the command that opens them, because the command returns
// only when they close.
constexpr const char* kCarrierContractRightSuffixes[] = {"_mg",     "_new",     "_update",  "_invalid",
                                                         "_delete", "_submit",  "_approve", "_reject",
                                                         "_pend",   "_disable", "_enable"};
// The sample contracts: nine in all, five of them valid (6701, 6706 and the project contracts
// 6707 to 6709), whose items number 31: 6707 holds the project's 24 parts.
constexpr int kContracts = 9;
// The row count the contract list is awaited with on opening, as it starts filtered to valid
// contracts.
constexpr int kValidContracts = 5;
// Taking away the 24 items of 6707 leaves seven for the other four valid contracts, two of them
// under 6701. Changing the sample items means changing this number, or the item list test waits
// until it times out.
constexpr int kItemsOfValidContracts = 31;

// Owns up to three dialogs, of which a test fills only those it needs. The helpers find rows by
// record id, so the tests do not depend on the order in which the service lists them.
class CarrierContractPagesTest : public ProgramWindowsPageTest
{
  protected:
    // Closes windows that are still open before their objects are freed, and skips dialogs that a
    // test never made or has already destroyed.
    void CloseDialogs() override
    {
        for (auto* dialog : std::initializer_list<CMyDialog*>{list.get(), items.get(), header.get()}) {
            if (dialog != nullptr && dialog->GetSafeHwnd())
                dialog->DestroyWindow();
        }
        list.reset();
        items.reset();
        header.reset();
        // Replaces the import creators with empty ones. The import test registers one that holds a
        // reference to a local vector, which is gone once that test returns.
        for (const char* name : {"CImportSelectTempDlg", "CImportOrderDlg"})
            RegisterDialogCreator(name, {});
    }
    void GrantAll()
    {
        // The full name is the prefix plus the suffix, as in carrier_contract_approve. The carrier
        // query right granted below does not share the prefix and is named in full.
        for (const char* suffix : kCarrierContractRightSuffixes)
            env.Grant((std::string("carrier_contract") + suffix).c_str());
        env.Grant("rz_carrier_query");
    }
    // Returns the page once it shows exactly the given number of rows and the work it started is
    // done. The checks are EXPECT because the ASSERT macros return without a value and cannot be
    // used in a function that returns one, so a page with the wrong count still reaches the test.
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
    // Every contract, whatever its state.
    void ListEveryContract()
    {
        list->FindItemIn(list->m_queryContainerName, "contract_state")->SetValue("");
        // The old rows are removed before the query. On a second call the grid already holds nine
        // rows, and the wait below would be met by them before the new answer arrived.
        list->GetMainListControl()->DeleteAllItems();
        list->OnQuery(0, 0);
        ASSERT_TRUE(platform::test::PumpUntil(
            [&] { return list->GetMainListControl()->GetItemCount() == kContracts; }, 10000));
        EXPECT_TRUE(WaitUntilDone());
    }
    // Returns the grid's row id, not the position, and 0 when no row holds the record. Callers
    // take 0 as "not listed", and a dialog without a grid gives the same answer.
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
    // Reads the state from the grid and not from the service, so it also proves that the page was
    // refreshed. A contract that is not listed gives "(none)", which matches no expected state.
    static std::string StateOf(CMyDialog& dialog, const char* id)
    {
        const int rowId = RowOfId(dialog, id);
        CRZTable* record = rowId != 0 ? dialog.GetMainListControl()->GetItemData(rowId) : nullptr;
        return record != nullptr ? record->GetValue("contract_state").str() : std::string("(none)");
    }
    // Sets the two kinds of choice a command can act on: the ticked rows and the current row.
    // Earlier ticks are cleared first, and a null current removes the selection. The ids must be
    // listed already, so contracts that are not valid need ListEveryContract before this.
    static void Target(CMyDialog& dialog, std::vector<const char*> ticked, const char* current)
    {
        CMyListCtrl* grid = dialog.GetMainListControl();
        grid->UncheckAll();
        for (const char* id : ticked)
            grid->SetCheck(RowOfId(dialog, id), 0, 1);
        // The selection goes by position while RowOfId gives a row id, hence the conversion; -1
        // selects nothing.
        grid->SetCurSel(current ? grid->GetRowIndex(RowOfId(dialog, current)) : -1);
        // Lets the events of the ticks and the selection run before the buttons are updated from
        // them.
        platform::test::ProcessEvents();
        dialog.UpdateButtons();
    }
    // Takes the first field of each posted item, which reads like "id=6702". The comparisons
    // therefore also fix the id as the first field, and the order of the items.
    std::vector<std::string> IdsSentTo(const std::string& path)
    {
        std::vector<std::string> ids;
        for (const auto& item : ItemsSentTo(path))
            ids.push_back(item.front());
        return ids;
    }
    // The id is put into the record before Create, so the window starts out as that contract's.
    // The failing ASSERTs leave only this helper, not the test that called it.
    void OpenHeader(const char* id, int itemRows)
    {
        header = std::make_unique<CRZCarrierContractDlg>(&host);
        header->SetDialogSize(1200, 720);
        header->m_record.SetValue("id", id);
        ASSERT_TRUE(header->Create(CRZCarrierContractDlg::kEmptyTemplate, &host));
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
        platform::test::PushModalAction([&](HWND box) {
            // A box of another kind is closed as well but leaves the text empty, so an empty
            // result means that no warning was shown, not that no window was.
            if (auto* shown = dynamic_cast<CWarningDlg*>(CWnd::FromHandle(box)))
                warning = platform::GbkToUtf8String(shown->m_text.str());
            static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK);
        });
        command();
        // When the command raised no box, the action is still waiting. It refers to the local text
        // above, so it must be dropped before this function returns.
        platform::test::ClearModalScript();
        return warning;
    }

    std::unique_ptr<CRZCarrierContractMgSubDlg> list;
    std::unique_ptr<CRZCarrierContractItemMgSubDlg> items;
    // Held through the base type, though OpenHeader creates the carrier dialog.
    std::unique_ptr<CRZContractDlg> header;
};

TEST_F(CarrierContractPagesTest, ListOpensOnTheContractsInForceWithItsTools)
{
    GrantAll();
    list = OpenList<CRZCarrierContractMgSubDlg>(kValidContracts);
    // The first recorded call is the query the page sent by itself on opening, before the test
    // touched a filter.
    const auto calls = fake.CallsTo("/api/queryCarrierContract");
    ASSERT_FALSE(calls.empty());
    EXPECT_NE(calls.front().json.find("\"contract_state\":\"valid\""), std::string::npos);
    for (const char* id : {"6701", "6706"})
        EXPECT_NE(RowOfId(*list, id), 0) << id;
    for (const char* field : {"project_name", "carrier_name", "carrier_code", "contract_state"})
        EXPECT_NE(list->FindItemIn(list->m_queryContainerName, field), nullptr) << field;
    // The tools of a user who holds every right. The next test opens the same page with two rights
    // and finds only three of these.
    for (const int id : {1900, 1450, 1445, 1903, 1395, 1382, 1384, 1396, 1670, 1671, 1402, 1933})
        EXPECT_NE(list->FindItemById(id), nullptr) << id;
    // The buttons that act through a right of their own carry it.
    for (const auto& [id, right] :
         {std::pair{kCmdDelete, "carrier_contract_delete"}, std::pair{kCmdReject, "carrier_contract_reject"},
          std::pair{1396, "carrier_contract_pend"}, std::pair{kCmdDisable, "carrier_contract_disable"},
          std::pair{kCmdEnable, "carrier_contract_enable"}, std::pair{kCmdSubmit, ""}, std::pair{1445, ""}})
        EXPECT_EQ(list->FindItemById(id)->value, CString(right)) << id;
}

TEST_F(CarrierContractPagesTest, ToolsFollowTheRights)
{
    // Granted before the page is opened, and only these two. Command 1395 posts to the submit path
    // and 1445 restores, as the tests below show.
    env.Grant("carrier_contract_submit");
    env.Grant("carrier_contract_invalid");
    list = OpenList<CRZCarrierContractMgSubDlg>(kValidContracts);
    for (const int id : {1450, 1445, 1395})
        EXPECT_NE(list->FindItemById(id), nullptr) << id;
    // A tool without its right is left out of the page altogether; it is not merely disabled.
    for (const int id : {1900, 1903, 1382, 1384, 1396, 1670, 1671})
        EXPECT_EQ(list->FindItemById(id), nullptr) << id;
}

TEST_F(CarrierContractPagesTest, StateActionsPostOnlyRowsInTheirStateToTheCarrierPaths)
{
    GrantAll();
    list = OpenList<CRZCarrierContractMgSubDlg>(kValidContracts);
    // 6701 valid, 6702 draft, 6703 waiting, 6704 disabled, 6705 invalidated, 6706 to 6709 valid.
    const struct {
        int id;
        std::vector<const char*> ticked;
        // Used when nothing is ticked: with no ticks and 6706 current, command 1396 posts 6706.
        const char* current;
        const char* path;
        // The rows left after those in another state are dropped. Command 1670 with 6701, 6704 and
        // 6706 ticked sends 6701 and 6706, because 6704 is disabled already.
        std::vector<std::string> sent; // empty: nothing goes out
        const char* changed;           // the row the service moved, and its new state
        const char* state;
    } cases[] = {
        {1395, {"6702", "6703"}, nullptr, "/api/submitCarrierContract", {"id=6702"}, "6702", "waiting"},
        {1382, {"6701", "6703"}, nullptr, "/api/approveCarrierContract", {"id=6703"}, "6703", "valid"},
        {1384, {}, "6701", "/api/rejectCarrierContract", {}, nullptr, nullptr},
        {1396, {}, "6706", "/api/pendCarrierContract", {"id=6706"}, "6706", "waiting"},
        {1670,
         {"6701", "6704", "6706"},
         nullptr,
         "/api/disableCarrierContract",
         {"id=6701", "id=6706"},
         "6701",
         "disabled"},
        {1671, {"6701", "6704"}, nullptr, "/api/enableCarrierContract", {"id=6704"}, "6704", "valid"},
        {1671, {}, "6706", "/api/enableCarrierContract", {}, nullptr, nullptr},
    };
    // Each case starts from the contracts as the service holds them now.
    const std::vector<FakeRecordStore::Record> held = fake.RecordStore().Query(kCarrierContractRecords, {});
    for (const auto& c : cases) {
        // Writes the contracts back as they were before the first case. Otherwise 6701, disabled
        // by the 1670 case, would be posted along with 6704 in the next one, which expects 6704
        // alone.
        for (const FakeRecordStore::Record& contract : held)
            (void)fake.RecordStore().Update(kCarrierContractRecords, contract.at("id"), contract);
        ListEveryContract();
        Target(*list, c.ticked, c.current);
        // Counted per path and per case, since the enable path is used twice: the first enable
        // case posts once, and the second must leave the count at 1.
        const size_t before = fake.CallsTo(c.path).size();
        list->OnCommandId(0, c.id);
        if (c.sent.empty()) {
            // Gives a post that should not happen the time to show up before the counts are
            // compared.
            EXPECT_TRUE(WaitUntilDone());
            EXPECT_EQ(fake.CallsTo(c.path).size(), before) << c.id;
            continue;
        }
        ASSERT_TRUE(AwaitPost(c.path, before + 1)) << c.path;
        EXPECT_EQ(IdsSentTo(c.path), c.sent) << c.path;
        // The last field of the posted item is the department, so the service receives it together
        // with the id.
        EXPECT_EQ(ItemsSentTo(c.path).front().back(), "department_id=12");
        EXPECT_EQ(StateOf(*list, c.changed), c.state) << c.path;
    }
    EXPECT_TRUE(fake.CallsTo("/api/v1/submitCarrierContract").empty());
    // The test scripts no answers, and the list stays empty as long as none of these commands asks
    // for confirmation.
    EXPECT_TRUE(questions.empty()) << "state actions ask nothing";
}

TEST_F(CarrierContractPagesTest, TheServiceRefusesAStateActionWithoutItsRight)
{
    GrantAll();
    // Only the service withholds the right. The page was granted it, so the tool is there and the
    // command goes out; the refusal comes back in the answer.
    fake.WithholdRight("carrier_contract_approve");
    list = OpenList<CRZCarrierContractMgSubDlg>(kValidContracts);
    // Contract 6703 is waiting and so not among the valid ones shown at first; it has to be listed
    // before it can be selected.
    ListEveryContract();
    Target(*list, {}, "6703");
    const std::string warning = WarningOf([&] {
        // The wait belongs inside the command: the warning appears while the answer is being
        // handled, and WarningOf drops its scripted reply as soon as the command returns.
        list->OnCommandId(0, 1382);
        (void)AwaitPost("/api/approveCarrierContract");
    });
    EXPECT_EQ(warning, Utf8(u8"【没有该操作的权限】"));
    EXPECT_EQ(StateOf(*list, "6703"), "waiting");
}

TEST_F(CarrierContractPagesTest, RestoreAndDeleteTakeOnlyInvalidatedContracts)
{
    GrantAll();
    list = OpenList<CRZCarrierContractMgSubDlg>(kValidContracts);
    ListEveryContract();
    // One invalidated contract and one draft. Only 6705 may go out, and the question must speak of
    // one record although two are ticked.
    Target(*list, {"6705", "6702"}, nullptr);
    AnswerQuestion(true);
    list->OnCommandId(0, 1445);
    ASSERT_TRUE(AwaitPost("/api/uninvalidCarrierContract"));
    EXPECT_EQ(IdsSentTo("/api/uninvalidCarrierContract"), (std::vector<std::string>{"id=6705"}));
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(platform::GbkToUtf8String(questions[0]), Utf8(u8"您确认要【恢复】所选的1条记录吗？"));
    // Restored, 6705 is a draft again and no longer deletable.
    EXPECT_EQ(StateOf(*list, "6705"), "draft");
    Target(*list, {"6705", "6702"}, nullptr);
    // The answer is yes, so a refused question cannot be the reason why nothing is deleted. Both
    // ticked contracts are drafts by now.
    AnswerQuestion(true);
    list->OnCommandId(0, 1903);
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_TRUE(fake.CallsTo("/api/deleteCarrierContract").empty());
}

TEST_F(CarrierContractPagesTest, ItemListShowsTheItemsOfContractsInForceAndOnlyExports)
{
    GrantAll();
    items = OpenList<CRZCarrierContractItemMgSubDlg>(kItemsOfValidContracts);
    const auto calls = fake.CallsTo("/api/queryCarrierContractItem");
    ASSERT_FALSE(calls.empty());
    EXPECT_NE(calls.front().json.find("\"rz_query_type\":\"contract\""), std::string::npos);
    // The waiting contract's item is not among them.
    EXPECT_EQ(RowOfId(*items, "6904"), 0);
    EXPECT_NE(items->FindItemById(kCmdExportWorkbook), nullptr);
    for (const int id : {1900, 1450, 1445, 1903, 1395, 1671, 1933})
        EXPECT_EQ(items->FindItemById(id), nullptr) << id;
    bool opened = false;
    // Closes a window should one open, so that the test fails on the flag and does not hang in a
    // modal loop.
    platform::test::PushModalAction([&](HWND box) {
        opened = true;
        static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDCANCEL);
    });
    Target(*items, {}, "6901");
    items->OnListActivate(0, items->FindItem(items->m_mainListName)->id);
    platform::test::ClearModalScript();
    EXPECT_FALSE(opened);
}

TEST_F(CarrierContractPagesTest, HeaderButtonsFollowTheRightsAndNoneInvalidates)
{
    const struct {
        std::vector<const char*> rights;
        // Which of the five ids tried below should be present. 1937 stands in no case, so it must
        // be missing under each set of rights; 1938 comes with the update right but not with the
        // new right.
        std::vector<int> shown;
    } cases[] = {
        {{"carrier_contract_update"}, {1912, 1903, 1938, 1901}},
        {{"carrier_contract_new"}, {1912, 1903, 1901}},
        {{"carrier_contract_invalid"}, {}},
        {{}, {}},
    };
    for (const auto& c : cases) {
        // Rights add up, so those of the previous case are cleared before this one grants its own.
        env.rights.Clear();
        for (const char* right : c.rights)
            env.Grant(right);
        CRZCarrierContractDlg dialog(&host);
        dialog.SetDialogSize(1200, 720);
        dialog.m_editNew = 1;
        ASSERT_TRUE(dialog.Create(CRZContractDlg::kEmptyTemplate, &host));
        for (const int id : {1912, 1903, 1938, 1901, 1937}) {
            const bool expected = std::find(c.shown.begin(), c.shown.end(), id) != c.shown.end();
            EXPECT_EQ(dialog.FindItemById(id) != nullptr, expected) << id;
        }
        // These are present in each case, even the one without rights, so they do not depend on
        // the rights tried here.
        for (const int id : {1998, 1936, 1620, 1403, 1933})
            EXPECT_NE(dialog.FindItemById(id), nullptr) << id << " with " << c.rights.size() << " rights";
        for (const char* name : {"project_name", "project_type", "supplier", "start_date", "end_date",
                                 "carrier_name", "remark", "id", "department_id"})
            EXPECT_NE(dialog.FindItemIn(dialog.m_tableName, name), nullptr) << name;
        dialog.DestroyWindow();
    }
}

TEST_F(CarrierContractPagesTest, ListOpensTheRowsContractWithItsItemsAndItsItemsOpenAt800By600)
{
    GrantAll();
    list = OpenList<CRZCarrierContractMgSubDlg>(kValidContracts);
    Target(*list, {}, "6701");
    // Filled in from inside the scripted actions, because both windows are closed by the time the
    // activation returns. The starting values of -1 and 0 cannot pass for a result if an action
    // did not run.
    std::string caption;
    int rows = -1;
    CRect size;
    struct Seen {
        std::string contract;
        int isNew = -1;
        int width = 0;
        int height = 0;
    } added;
    platform::test::PushModalAction([&](HWND box) {
        auto* opened = dynamic_cast<CRZCarrierContractDlg*>(CWnd::FromHandle(box));
        ASSERT_NE(opened, nullptr);
        platform::test::PumpUntil(
            [&] { return opened->GetMainListControl() && opened->GetMainListControl()->GetItemCount() == 2; },
            20000);
        caption = platform::GbkToUtf8String(opened->m_captionText.str());
        rows = opened->GetMainListControl()->GetItemCount();
        opened->GetWindowRect(&size);
        // Scripted from within the outer action, because the item dialog opens while the contract
        // dialog is still running. It is read and closed first, then the command returns and the
        // contract dialog ends itself.
        platform::test::PushModalAction([&](HWND itemBox) {
            auto* editor = dynamic_cast<CRZCarrierContractItemDlg*>(CWnd::FromHandle(itemBox));
            ASSERT_NE(editor, nullptr);
            added.contract = editor->m_record.GetValue("contract_id").str();
            added.isNew = editor->m_editNew;
            CRect rect;
            editor->GetWindowRect(&rect);
            added.width = rect.Width();
            added.height = rect.Height();
            editor->EndDialog(IDCANCEL);
        });
        opened->OnCommandId(0, 1912);
        opened->EndDialog(IDCANCEL);
    });
    // Blocks until the contract dialog, and the item dialog opened from it, have been closed by
    // the script.
    list->OnListActivate(0, list->FindItem(list->m_mainListName)->id);
    platform::test::ClearModalScript();
    EXPECT_EQ(caption, Utf8(u8"承运商合同信息"));
    EXPECT_EQ(rows, 2);
    EXPECT_EQ(size.Width(), 1200);
    EXPECT_EQ(size.Height(), 720);
    EXPECT_EQ(added.contract, "6701");
    EXPECT_EQ(added.isNew, 1);
    EXPECT_EQ(added.width, 800);
    EXPECT_EQ(added.height, 600);
    // The latest item query must name the contract, which ties the two rows seen in the dialog to
    // 6701.
    const auto calls = fake.CallsTo("/api/queryCarrierContractItem");
    ASSERT_FALSE(calls.empty());
    EXPECT_NE(calls.back().json.find("\"contract_id\":\"6701\""), std::string::npos);
}

TEST_F(CarrierContractPagesTest, HeaderDeletesItemRowsWhetherOrNotInvalidated)
{
    GrantAll();
    OpenHeader("6701", 2);
    Target(*header, {"6901", "6902"}, nullptr);
    AnswerQuestion(true);
    header->OnCommandId(0, 1903);
    ASSERT_TRUE(AwaitPost("/api/deleteCarrierContractItem"));
    EXPECT_EQ(IdsSentTo("/api/deleteCarrierContractItem"), (std::vector<std::string>{"id=6901", "id=6902"}));
    // The same command id deletes contracts on the list page. Here it must reach the item path
    // only and leave the contract itself alone.
    EXPECT_TRUE(fake.CallsTo("/api/deleteCarrierContract").empty());
    EXPECT_TRUE(
        platform::test::PumpUntil([&] { return header->GetMainListControl()->GetItemCount() == 0; }, 5000));
}

TEST_F(CarrierContractPagesTest, ItemDialogChecksItsTypeAndSavesIntoItsContract)
{
    CRZCarrierContractItemDlg editor(&host);
    editor.SetDialogSize(800, 600);
    // A new item, with its contract and department set before Create so that the form starts with
    // them; the contract_id check below reads it back from the form.
    editor.m_editNew = 1;
    editor.m_record.SetValue("contract_id", "6701");
    editor.m_record.SetValue("department_id", "12");
    ASSERT_TRUE(editor.Create(CRZContractItemDlg::kEmptyTemplate, &host));
    const CString form = editor.m_tableName;
    // The two reds differ by one step and are compared exactly, so the fields fall into two groups
    // that look alike on screen. serial, from the second group, turns out to be required below
    // once od_type is "ltll".
    const struct {
        const char* name;
        COLORREF colour;
    } marks[] = {{"od_type", RGB(255, 0, 0)},
                 {"price_type", RGB(255, 0, 0)},
                 {"factory", RGB(254, 0, 0)},
                 {"vehicle_type", RGB(254, 0, 0)},
                 {"serial", RGB(254, 0, 0)}};
    for (const auto& mark : marks) {
        CControlItem* item = editor.FindItemIn(form, mark.name);
        ASSERT_NE(item, nullptr) << mark.name;
        EXPECT_EQ(item->value_color, mark.colour) << mark.name;
    }
    for (const char* name :
         {"box_weight", "pickup_value", "pickup_fee", "delivery_value", "delivery_fee", "contract_id"})
        EXPECT_NE(editor.FindItemIn(form, name), nullptr) << name;
    EXPECT_EQ(editor.FindItemIn(form, "contract_id")->value, CString("6701"));
    // Fills in what this type needs except the serial, so the save is stopped by that one field
    // and nothing is posted. With the serial set, the same command goes through.
    editor.FindItemIn(form, "od_type")->SetValue("ltll");
    editor.FindItemIn(form, "price_type")->SetValue("weight");
    editor.FindItemIn(form, "price")->SetValue("3.2");
    EXPECT_EQ(WarningOf([&] { editor.OnCommandId(0, 1901); }), Utf8(u8"【零件号】不能为空!"));
    EXPECT_TRUE(fake.CallsTo("/api/insertCarrierContractItem").empty());
    editor.FindItemIn(form, "serial")->SetValue("TH-KT-3502");
    EXPECT_EQ(WarningOf([&] { editor.OnCommandId(0, 1901); }), "");
    ASSERT_TRUE(AwaitPost("/api/insertCarrierContractItem"));
    const SentItems sent = ItemsSentTo("/api/insertCarrierContractItem");
    ASSERT_EQ(sent.size(), 1u);
    // Searches for each field anywhere in the item, so neither its place nor further fields
    // matter.
    for (const char* field : {"contract_id=6701", "od_type=ltll", "serial=TH-KT-3502", "price=3.2"})
        EXPECT_NE(std::find(sent[0].begin(), sent[0].end(), field), sent[0].end()) << field;
    editor.DestroyWindow();
}

TEST_F(CarrierContractPagesTest, ListImportTakesTheCurrentContractOrNone)
{
    GrantAll();
    std::vector<DialogOpenArgs> importers;
    RegisterDialogCreator("CImportSelectTempDlg", [](const DialogOpenArgs& args) {
        auto chooser = std::make_unique<CRecordingEditor>();
        ApplyDialogOpenArgs(*chooser, args);
        // Stands for a template already chosen, so the import can go on as soon as the chooser is
        // closed with 1.
        chooser->m_record.SetValue("id", "88");
        chooser->m_record.SetValue("type", "carrier_contract_item");
        return std::unique_ptr<CMyDialog>(std::move(chooser));
    });
    RegisterDialogCreator("CImportOrderDlg", [&](const DialogOpenArgs& args) {
        // Keeps a copy of the arguments, as they are checked after the importer has closed.
        importers.push_back(args);
        auto importer = std::make_unique<CRecordingEditor>();
        ApplyDialogOpenArgs(*importer, args);
        return std::unique_ptr<CMyDialog>(std::move(importer));
    });
    const std::string workbook = store.File("carrier_contract_items.xls");
    {
        // The unnamed stream is closed at the end of the statement, so the file is complete on
        // disk before the import is given its path.
        std::ofstream(workbook) << "xls";
    }
    // Runs the import command once and returns its warning and whether an importer was opened. The
    // count is compared with the one before: the first run stays at 0 and gives false, the second
    // goes from 0 to 1 and gives true.
    const auto import = [&](CMyDialog& dialog) {
        const size_t before = importers.size();
        std::string warning = WarningOf([&] {
            platform::test::PushFileAnswer({workbook});
            platform::test::PushModalAnswer(1);
            dialog.OnCommandId(0, 1933);
        });
        platform::test::ClearModalScript();
        return std::pair{warning, importers.size() > before};
    };
    list = OpenList<CRZCarrierContractMgSubDlg>(kValidContracts);
    // Neither ticks nor a current row, so there is no contract for the items to join and the
    // import must stop at the warning.
    Target(*list, {}, nullptr);
    const auto [noRowWarning, noRowImported] = import(*list);
    EXPECT_EQ(noRowWarning, Utf8(u8"请先选择要导入明细的合同!"));
    EXPECT_FALSE(noRowImported);
    Target(*list, {}, "6706");
    const auto [rowWarning, rowImported] = import(*list);
    EXPECT_EQ(rowWarning, "");
    ASSERT_TRUE(rowImported);
    // The importer gets the current contract's id and the path that item rows are posted to, so
    // the imported rows join 6706.
    EXPECT_EQ(importers.back().GetField("contract_id"), "6706");
    EXPECT_EQ(importers.back().GetField("import_api"), "/api/insertCarrierContractItem");
}

} // namespace
