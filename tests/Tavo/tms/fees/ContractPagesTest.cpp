// The TMS contract pages and dialogs against the fake service: the buttons of the contract lists
// by the states of the target rows, the state actions, the volume arithmetic of edited cells,
// the carrier item quantities sent by 保存数量, the header dialog's buttons by right and its
// items, the item editor of each kind, and the od_type rules of the item dialogs.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/tms/waybills/ProgramWindowsPageTest.h"

#include "Tavo/controls/WarningDlg.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/tms/fees/RZContractItemDlg.h"
#include "Tavo/tms/fees/RZTMSCarrierContractDlg.h"
#include "Tavo/tms/fees/RZTMSCarrierContractItemMgSubDlg.h"
#include "Tavo/tms/fees/RZTMSContractItemDlg.h"
#include "Tavo/tms/fees/RZTMSCustomerContractDlg.h"
#include "Tavo/tms/fees/RZTMSCustomerContractMgSubDlg.h"
#include "Tavo/tms/fees/TmsContractKinds.h"
#include "platform/base/CodePage.h"
#include "src/text/Utf8Literal.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace
{

// Holds at most one customer contract list, one carrier item list and one header dialog. A list
// test opens its page with OpenList, picks rows with Target, sends commands through OnCommandId
// and reads back what the fake service received.
class ContractPagesTest : public ProgramWindowsPageTest
{
  protected:
    // Leaves all three pointers empty, so a test may call it between cases and open a fresh page.
    // Pointers that were never filled are skipped.
    void CloseDialogs() override
    {
        // The list spells out the common base because the three pointers have different types.
        for (auto* dialog :
             std::initializer_list<CMyDialog*>{customerList.get(), itemList.get(), header.get()}) {
            // The window is destroyed while its C++ object still exists; the resets below then
            // only free the objects.
            if (dialog != nullptr && dialog->GetSafeHwnd())
                dialog->DestroyWindow();
        }
        customerList.reset();
        itemList.reset();
        header.reset();
    }
    // Creates the page and returns once its grid holds exactly the given number of rows and the
    // running work has ended. It checks with EXPECT because the ASSERT macros return without a
    // value, so a failed wait is reported but the page still comes back.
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
    // Walks the grid by position but returns the row id, which is what SetCheck, GetItemData and
    // the cell calls take. Returns 0 when the grid is missing or no record has that id.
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
    // Sets the rows a command works on: the ticked ones, and the current row. Clearing old ticks
    // first keeps one case of a table from leaking into the next.
    static void Target(CMyDialog& dialog, std::vector<const char*> ticked, const char* current)
    {
        CMyListCtrl* grid = dialog.GetMainListControl();
        grid->UncheckAll();
        for (const char* id : ticked)
            grid->SetCheck(RowOfId(dialog, id), 0, 1);
        // SetCurSel takes a position, so the row id is turned back into an index; -1 leaves no
        // current row.
        grid->SetCurSel(current ? grid->GetRowIndex(RowOfId(dialog, current)) : -1);
        platform::test::ProcessEvents();
        // Button states are worked out here again, so a test can read them straight after this
        // call.
        dialog.UpdateButtons();
    }
    // A missing button counts as not enabled. Tests that care about the difference look for a null
    // FindItemById instead.
    static bool Enabled(CMyDialog& dialog, int id)
    {
        CControlItem* button = dialog.FindItemById(id);
        return button && button->window && button->window->IsWindowEnabled();
    }
    // Takes the first field of each sent item as a whole, for example "id=6102", so it relies on
    // the id leading every item.
    std::vector<std::string> IdsSentTo(const std::string& path)
    {
        std::vector<std::string> ids;
        for (const auto& item : ItemsSentTo(path))
            ids.push_back(item.front());
        return ids;
    }
    // A committed cell of the grid, as the grid reports it.
    static void Commit(CMyDialog& page, int rowId, const char* column, const char* text)
    {
        CMyListCtrl* grid = page.GetMainListControl();
        grid->SetItemTextByName(rowId, column, text);
        // Setting the text does not count as an edit by itself here; the notice below carries the
        // list's control id and the cell, packed as column index and row id. An unknown column
        // name falls back to index 0.
        const ColumnInfo* info = grid->FindColumnByName(column);
        page.OnListRowChanged(static_cast<WPARAM>(page.FindItem(page.m_mainListName)->id),
                              MakeGridCellParam(info ? info->m_index : 0, rowId));
    }
    // Builds full right names from prefix and suffix, for example tms_customer_contract plus
    // _submit. It must run before the page is opened, since a button without its right is not
    // there at all.
    void GrantAll(const char* prefix)
    {
        for (const char* suffix : {"_mg", "_new", "_update", "_invalid", "_delete", "_submit", "_approve",
                                   "_reject", "_pend", "_disable", "_enable"})
            env.Grant((std::string(prefix) + suffix).c_str());
    }

    std::unique_ptr<CRZTMSCustomerContractMgSubDlg> customerList;
    std::unique_ptr<CRZTMSCarrierContractItemMgSubDlg> itemList;
    // Kept by the shared base type, so the same pointer can hold a customer or a carrier contract
    // dialog.
    std::unique_ptr<CRZTMSContractDlg> header;
};

TEST_F(ContractPagesTest, ListButtonsFollowTheStatesOfTheTargetRows)
{
    GrantAll("tms_customer_contract");
    customerList = OpenList<CRZTMSCustomerContractMgSubDlg>(5);
    // 6101 valid and verified, 6102 draft, 6103 waiting, 6104 disabled, 6105 draft but invalidated.
    const int ids[] = {1450, 1903, 1445, 1548, 1544, 1395, 1382, 1384, 1670, 1396, 1671};
    // One ticked row in the right state is enough to enable a button: with 6102 and 6103 ticked,
    // 1395 is on because of the draft and 1382 because of the waiting row. With nothing ticked the
    // current row is the target, and with neither, every button is off.
    const struct {
        std::vector<const char*> ticked;
        const char* current;
        std::vector<int> enabled;
    } cases[] = {
        {{}, nullptr, {}},
        {{"6102", "6103"}, nullptr, {1450, 1548, 1395, 1382, 1384}},
        {{"6105"}, nullptr, {1903, 1445}},
        {{}, "6101", {1544, 1670, 1396}},
        {{}, "6104", {1450, 1548, 1671}},
    };
    for (const auto& c : cases) {
        Target(*customerList, c.ticked, c.current);
        for (const int id : ids) {
            // An id that has no button on this page is passed over, so only buttons that exist are
            // compared.
            if (customerList->FindItemById(id) == nullptr)
                continue;
            // Both directions are checked: a listed button must be on and an unlisted one must be
            // off.
            const bool expected = std::find(c.enabled.begin(), c.enabled.end(), id) != c.enabled.end();
            EXPECT_EQ(Enabled(*customerList, id), expected)
                << id << " current " << (c.current ? c.current : "-");
        }
    }
}

TEST_F(ContractPagesTest, StateActionsPostOnlyRowsInTheirState)
{
    GrantAll("tms_customer_contract");
    customerList = OpenList<CRZTMSCustomerContractMgSubDlg>(5);
    // The order of these cases matters because the service remembers each step. Disabling with
    // 6101 and 6104 ticked sends only 6101, as 6104 is disabled already; enabling then sends both;
    // and 1396 finds 6101 valid again only because of that enabling.
    const struct {
        int id;
        std::vector<const char*> ticked;
        const char* current;
        const char* path;
        std::vector<std::string> sent; // empty: nothing goes out
    } cases[] = {
        {1395, {"6102", "6103"}, nullptr, "/api/v1/submitCustomerContract", {"id=6102"}},
        {1395, {}, "6103", "/api/v1/rejectCustomerContract", {}},
        {1382, {"6101", "6103"}, nullptr, "/api/v1/approveCustomerContract", {"id=6103"}},
        {1670, {"6101", "6104"}, nullptr, "/api/v1/disableCustomerContract", {"id=6101"}},
        // The service keeps each step: 6101 is disabled now beside 6104.
        {1671, {"6101", "6104"}, nullptr, "/api/v1/enableCustomerContract", {"id=6101", "id=6104"}},
        {1396, {}, "6101", "/api/v1/pendCustomerContract", {"id=6101"}},
    };
    for (const auto& c : cases) {
        // Emptied first, so that the rows waited for are the new query's, not the last one's.
        customerList->GetMainListControl()->DeleteAllItems();
        customerList->OnQuery(0, 0);
        ASSERT_TRUE(platform::test::PumpUntil(
            [&] { return customerList->GetMainListControl()->GetItemCount() == 5; }, 10000));
        EXPECT_TRUE(WaitUntilDone());
        Target(*customerList, c.ticked, c.current);
        // Calls pile up in the fake for the whole test, so each case compares with the count taken
        // just before its command.
        const size_t before = fake.CallsTo(c.path).size();
        customerList->OnCommandId(0, c.id);
        // With no post expected there is nothing to wait for, so the test lets the work finish and
        // then checks that the count has not moved.
        if (c.sent.empty()) {
            EXPECT_TRUE(WaitUntilDone());
            EXPECT_EQ(fake.CallsTo(c.path).size(), before) << c.id;
            continue;
        }
        ASSERT_TRUE(AwaitPost(c.path, before + 1)) << c.path;
        // The whole list is compared, so a ticked row in the wrong state must be left out and not
        // merely sent along.
        EXPECT_EQ(IdsSentTo(c.path), c.sent) << c.path;
        const SentItems items = ItemsSentTo(c.path);
        // The department closes each item just as the id opens it; the check depends on that field
        // order.
        EXPECT_EQ(items.front().back(), "department_id=12");
    }
    EXPECT_TRUE(questions.empty()) << "state actions ask nothing";
}

TEST_F(ContractPagesTest, ToolButtonsFollowTheRights)
{
    env.Grant("tms_customer_contract_submit");
    env.Grant("tms_customer_contract_enable");
    customerList = OpenList<CRZTMSCustomerContractMgSubDlg>(5);
    // Without its right a button is not created, which is stricter than being greyed out, hence
    // the null checks.
    for (const int id : {1900, 1450, 1903, 1382, 1384, 1396, 1670})
        EXPECT_EQ(customerList->FindItemById(id), nullptr) << id;
    EXPECT_NE(customerList->FindItemById(kCmdSubmit), nullptr);
    EXPECT_NE(customerList->FindItemById(kCmdEnable), nullptr);
}

TEST_F(ContractPagesTest, EditedDimensionsGiveTheVolumes)
{
    env.Grant("tms_carrier_contract_update");
    itemList = OpenList<CRZTMSCarrierContractItemMgSubDlg>(3);
    // The row id is looked up once and stays good for all the edits below, which change cells but
    // not rows.
    const int row = RowOfId(*itemList, "6301");
    CMyListCtrl* grid = itemList->GetMainListControl();
    const auto cell = [&](const char* name) { return std::string(grid->GetItemTextByName(row, name).str()); };
    // Opens the quantity columns for typing, as a user must do before editing.
    itemList->OnCommandId(0, 1360);
    // The volumes follow from the four values: 2 x 1.5 x 0.5 gives an item volume of 1.5, and 4
    // pieces of that give a package volume of 6. Results are read only after the last edit, since
    // the steps between still mix in the row's stored dimensions.
    Commit(*itemList, row, "package_piece", "4");
    Commit(*itemList, row, "length", "2");
    Commit(*itemList, row, "width", "1.5");
    Commit(*itemList, row, "height", "0.5");
    EXPECT_EQ(cell("item_volume"), "1.5");
    EXPECT_EQ(cell("package_volume"), "6");
    // The edit must also mark the row's record, not just change the cell texts.
    EXPECT_EQ(grid->GetItemData(row)->GetValue("is_dirty"), CString("1"));
    // A height of 0 keeps the volume as it was and works the package volume out from it.
    Commit(*itemList, row, "height", "0");
    EXPECT_EQ(cell("item_volume"), "1.5");
    EXPECT_EQ(cell("package_volume"), "6");
    // A volume typed by hand is taken as it is and only the package volume is worked out: 0.25 x 4
    // pieces is 1.
    Commit(*itemList, row, "item_volume", "0.25");
    EXPECT_EQ(cell("item_volume"), "0.25");
    EXPECT_EQ(cell("package_volume"), "1");
    // Dimensions whose volume leaves the 64-bit range change nothing.
    Commit(*itemList, row, "length", "900000000");
    // Height is still 0 from above, so the length and width edits fall under the zero rule. Only
    // the height edit below reaches the product of about 7.3e26, far over the 64-bit limit of
    // about 9.2e18.
    Commit(*itemList, row, "width", "900000000");
    Commit(*itemList, row, "height", "900000000");
    EXPECT_EQ(cell("item_volume"), "0.25");
}

TEST_F(ContractPagesTest, SaveQuantitiesSendsTheEditedRowsOnce)
{
    env.Grant("tms_carrier_contract_update");
    itemList = OpenList<CRZTMSCarrierContractItemMgSubDlg>(3);
    // The list's control item carries the typing switch: bit 0x4 of its state is clear while the
    // grid is read-only and set once command 1360 has run.
    CControlItem* list = itemList->FindItem(itemList->m_mainListName);
    EXPECT_EQ(list->state & 0x4, 0u) << "read-only until 修改数量";
    ASSERT_NE(itemList->FindItemById(kCmdEnterFees), nullptr);
    itemList->OnCommandId(0, 1360);
    EXPECT_NE(list->state & 0x4, 0u);
    // Only the eight dimension and package columns take typing.
    for (CControlItem* column : list->GetChildren()) {
        const bool editable = column->type == "edit";
        const bool quantity = column->name == "length" || column->name == "width" ||
                              column->name == "height" || column->name == "item_weight" ||
                              column->name == "item_volume" || column->name == "package_piece" ||
                              column->name == "package_weight" || column->name == "package_volume";
        // Comparing for equality catches a quantity column that stayed closed as well as any other
        // column that was opened by mistake.
        EXPECT_EQ(editable, quantity) << column->name.str();
    }
    const int row = RowOfId(*itemList, "6302");
    Commit(*itemList, row, "package_weight", "33.5");
    itemList->OnCommandId(0, 1361);
    ASSERT_TRUE(AwaitPost("/api/v1/updateCarrierContractItem"));
    const SentItems sent = ItemsSentTo("/api/v1/updateCarrierContractItem");
    // Three rows are loaded but only 6302 was edited, so exactly one item may go out.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].front(), "id=6302");
    EXPECT_NE(std::find(sent[0].begin(), sent[0].end(), "package_weight=33.5"), sent[0].end());
    // One changed cell still sends nine fields: the id and eight more, the same number as the
    // editable columns.
    EXPECT_EQ(sent[0].size(), 9u);
    // Nothing is left to send.
    itemList->OnCommandId(0, 1361);
    // A second save must post nothing, so the test waits for idle and expects the total to remain
    // at one call.
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_EQ(fake.CallsTo("/api/v1/updateCarrierContractItem").size(), 1u);
}

TEST_F(ContractPagesTest, CarrierItemListWithoutUpdateRightHasNoQuantityButtons)
{
    itemList = OpenList<CRZTMSCarrierContractItemMgSubDlg>(3);
    EXPECT_EQ(itemList->FindItemById(kCmdEnterFees), nullptr);
    EXPECT_EQ(itemList->FindItemById(kCmdSaveFees), nullptr);
    // The page's own first query must ask for the contract kind of rows. The ASSERT guards the
    // front() call, which needs at least one recorded call.
    const auto calls = fake.CallsTo("/api/v1/queryCarrierContractItem");
    ASSERT_FALSE(calls.empty());
    EXPECT_NE(calls.front().json.find("\"rz_query_type\":\"contract\""), std::string::npos);
}

// A command can arrive without its button, so the right has to be checked in the action too. Each
// case grants the other rights listed in the loop and ticks a row in the state the action wants,
// leaving the withheld right as the only reason for nothing to be sent.
TEST_F(ContractPagesTest, AStateActionWithoutItsRightSendsNothingFromAKeyOrAPost)
{
    // 6101 valid, 6102 draft, 6103 waiting, 6104 disabled: each row is in its action's state.
    const struct {
        const char* withheld;
        int id;
        const char* row;
        const char* path;
    } cases[] = {
        {"_submit", kCmdSubmit, "6102", "/api/v1/submitCustomerContract"},
        {"_approve", kCmdApprove, "6103", "/api/v1/approveCustomerContract"},
        {"_reject", kCmdReject, "6103", "/api/v1/rejectCustomerContract"},
        {"_pend", kCmdPending, "6101", "/api/v1/pendCustomerContract"},
        {"_disable", kCmdDisable, "6101", "/api/v1/disableCustomerContract"},
        {"_enable", kCmdEnable, "6104", "/api/v1/enableCustomerContract"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.withheld);
        // Rights from the case before are wiped, otherwise the withheld one would still be
        // granted.
        env.rights.Clear();
        for (const char* suffix : {"_mg", "_new", "_invalid", "_delete", "_submit", "_approve", "_reject",
                                   "_pend", "_disable", "_enable"})
            if (std::string(suffix) != c.withheld)
                env.Grant((std::string("tms_customer_contract") + suffix).c_str());
        customerList = OpenList<CRZTMSCustomerContractMgSubDlg>(5);
        EXPECT_EQ(customerList->FindItemById(c.id), nullptr) << "the button shows only with its right";
        Target(*customerList, {c.row}, nullptr);
        const size_t before = fake.CallsTo(c.path).size();
        // As a key or a posted message delivers it.
        customerList->OnCommandId(0, c.id);
        EXPECT_TRUE(WaitUntilDone());
        EXPECT_EQ(fake.CallsTo(c.path).size(), before);
        // The page is torn down before the next turn assigns a new one, so every case opens its
        // window under its own set of rights.
        CloseDialogs();
    }
}

TEST_F(ContractPagesTest, QuantitiesStayClosedToTypingWithoutTheUpdateRightFromAKeyOrAPost)
{
    itemList = OpenList<CRZTMSCarrierContractItemMgSubDlg>(3);
    CControlItem* list = itemList->FindItem(itemList->m_mainListName);
    // No right is granted in this test, so the command arrives although the page has no button for
    // it. Neither the typing bit nor the editing flag may change.
    itemList->OnCommandId(0, kCmdEnterFees);
    EXPECT_EQ(list->state & 0x4, 0u) << "read-only without the right";
    EXPECT_EQ(itemList->m_editingQuantities, 0);
}

TEST_F(ContractPagesTest, QueryFieldsKeepTheirFrameAndRightCaptionsWhenLaidOutAgain)
{
    customerList = OpenList<CRZTMSCustomerContractMgSubDlg>(5);
    const CControlItem* bar = customerList->FindItem(customerList->m_queryContainerName);
    ASSERT_NE(bar, nullptr);
    // OpenList sized the page to 1180 wide, so going to 1400 first and then back makes both moves
    // real size changes that lay the bar out again.
    for (const int width : {1400, 1180}) {
        customerList->MoveWindow(0, 0, width, 620);
        for (const char* name : {"project_name", "customer_name", "contract_state"}) {
            const CControlItem* field = bar->FindItemSz(name);
            ASSERT_NE(field, nullptr) << name;
            EXPECT_NE(field->fmt & kFmtFramed, 0u) << name << " at " << width;
            // Compared with the full mask, so every bit of the alignment has to survive and not
            // just one of them.
            EXPECT_EQ(field->namealign & kAlignRight, kAlignRight) << name << " at " << width;
        }
    }
}

TEST_F(ContractPagesTest, HeaderButtonsFollowTheRights)
{
    // For a new contract the update right shows all three edit buttons, the new right leaves out
    // 1938, and the invalid right alone shows none. 1903 and 1937 stay away in all three cases.
    const struct {
        std::vector<const char*> rights;
        std::vector<int> shown;
    } cases[] = {
        {{"tms_carrier_contract_update"}, {1912, 1938, 1901}},
        {{"tms_carrier_contract_new"}, {1912, 1901}},
        {{"tms_carrier_contract_invalid"}, {}},
    };
    for (const auto& c : cases) {
        env.rights.Clear();
        for (const char* right : c.rights)
            env.Grant(right);
        CRZTMSCarrierContractDlg dialog(&host);
        dialog.SetDialogSize(1200, 720);
        // Size, mode and rights are set before Create, as the buttons are looked up right after
        // it.
        dialog.m_editNew = 1;
        ASSERT_TRUE(dialog.Create(CRZTMSContractDlg::kEmptyTemplate, &host));
        for (const int id : {1912, 1938, 1901, 1903, 1937}) {
            const bool expected = std::find(c.shown.begin(), c.shown.end(), id) != c.shown.end();
            EXPECT_EQ(dialog.FindItemById(id) != nullptr, expected) << id;
        }
        // Printing and leaving need no right: both buttons are there in every case, even with only
        // the invalid right.
        EXPECT_NE(dialog.FindItemById(kCmdPrintList), nullptr);
        EXPECT_NE(dialog.FindItemById(kCmdExit), nullptr);
        dialog.DestroyWindow();
    }
}

TEST_F(ContractPagesTest, NewContractAddsNoItemBeforeItIsSaved)
{
    env.Grant("tms_customer_contract_new");
    header = std::make_unique<CRZTMSCustomerContractDlg>(&host);
    header->SetDialogSize(1200, 720);
    header->m_editNew = 1;
    ASSERT_TRUE(header->Create(CRZTMSContractDlg::kEmptyTemplate, &host));
    EXPECT_TRUE(WaitUntilDone());
    // The new right creates the button, but it stays off as long as the contract has no id.
    EXPECT_FALSE(Enabled(*header, 1912));
    // Even asked directly, no item editor opens for a contract without an id.
    bool opened = false;
    // Should an editor open after all, this closes it and records the fact, so the test fails
    // instead of hanging in a modal loop.
    platform::test::PushModalAction([&](HWND box) {
        opened = true;
        static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDCANCEL);
    });
    header->OnCommandId(0, 1912);
    platform::test::ProcessEvents();
    // The action is expected to remain unused and is removed, so that it cannot answer a later
    // dialog.
    platform::test::ClearModalScript();
    EXPECT_FALSE(opened);
    EXPECT_TRUE(fake.CallsTo("/api/v1/queryCustomerContractItem").empty());
}

TEST_F(ContractPagesTest, StoredContractLoadsItsItemsAndOpensThemByKind)
{
    env.Grant("tms_carrier_contract_update");
    header = std::make_unique<CRZTMSCarrierContractDlg>(&host);
    header->SetDialogSize(1200, 720);
    // A contract waiting for approval, not yet verified: its form is not locked.
    header->m_record.SetValue("id", "6203");
    ASSERT_TRUE(header->Create(CRZTMSContractDlg::kEmptyTemplate, &host));
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return header->GetMainListControl() && header->GetMainListControl()->GetItemCount() == 1; },
        20000));
    const auto items = fake.CallsTo("/api/v1/queryCarrierContractItem");
    // Loading asks for the items exactly once, which is why the refresh at the end waits for a
    // count of two.
    ASSERT_EQ(items.size(), 1u);
    EXPECT_NE(items.front().json.find("\"contract_id\":\"6203\""), std::string::npos);
    EXPECT_TRUE(Enabled(*header, 1912));
    // 添加: the carrier item editor of this contract, new.
    std::string table;
    std::string contract;
    int isNew = 0;
    // The editor runs modally inside OnCommandId, so its values are copied out here before it
    // closes and are checked after the command returns. The cast relies on the box being the item
    // editor.
    platform::test::PushModalAction([&](HWND box) {
        auto* editor = static_cast<CRZTMSContractItemDlg*>(CWnd::FromHandle(box));
        table = editor->m_tableName.str();
        contract = editor->m_record.GetValue("contract_id").str();
        isNew = editor->m_editNew;
        editor->EndDialog(IDCANCEL);
    });
    header->OnCommandId(0, 1912);
    EXPECT_EQ(table, "TMS_CARRIER_CONTRACT_ITEM");
    EXPECT_EQ(contract, "6203");
    EXPECT_EQ(isNew, 1);
    // 刷新 asks for the items again.
    header->OnCommandId(0, 1913);
    EXPECT_TRUE(platform::test::PumpUntil(
        [&] { return fake.CallsTo("/api/v1/queryCarrierContractItem").size() == 2; }, 20000));
}

TEST_F(ContractPagesTest, ItemEditorTakesItsKindFromTheTableName)
{
    // Only the customer table name selects the customer paths; the carrier name and any unknown
    // name, as in the last case, give the carrier ones.
    const struct {
        const char* table;
        const char* insert;
    } cases[] = {
        {"TMS_CUSTOMER_CONTRACT_ITEM", "/api/v1/insertCustomerContractItem"},
        {"TMS_CARRIER_CONTRACT_ITEM", "/api/v1/insertCarrierContractItem"},
        {"SOMETHING_ELSE", "/api/v1/insertCarrierContractItem"},
    };
    for (const auto& c : cases) {
        CRZTMSContractItemDlg editor(&host);
        // The table name must be in place before Create, which picks the paths from it.
        editor.m_tableName = c.table;
        editor.m_editNew = 1;
        editor.m_record.SetValue("contract_id", "6101");
        editor.SetDialogSize(900, 640);
        ASSERT_TRUE(editor.Create(CRZTMSContractItemDlg::kEmptyTemplate, &host));
        EXPECT_TRUE(WaitUntilDone());
        EXPECT_EQ(editor.m_apiPaths[kPathInsert], CString(c.insert)) << c.table;
        // The form is looked up by the name the editor holds after Create, so the checks do not
        // depend on the name passed in.
        const CString form = editor.m_tableName;
        // range captions carry no colon; q_type renames the range prices.
        EXPECT_EQ(editor.FindItemIn(form, "range1")->displayname.Find(':'), -1);
        CControlItem* qType = editor.FindItemIn(form, "q_type");
        qType->SetValue("3");
        platform::test::ProcessEvents();
        // SetValue is followed by a direct call of the change handler, so the captions are checked
        // after it has surely run.
        editor.OnItemChanged(0, qType->id);
        // Captions are held in GBK and are converted before being compared with the UTF-8 literal.
        EXPECT_EQ(platform::GbkToUtf8String(editor.FindItemIn(form, "price4")->displayname.str()),
                  Utf8(u8"区间费4:"));
        qType->SetValue("1");
        platform::test::ProcessEvents();
        editor.OnItemChanged(0, qType->id);
        EXPECT_EQ(platform::GbkToUtf8String(editor.FindItemIn(form, "price4")->displayname.str()),
                  Utf8(u8"区间费4:"));
        for (const char* name : {"b_t", "price_type", "vehicle_type", "back_price_type", "q_type"})
            EXPECT_NE(editor.FindItemIn(form, name)->fmt & 0x200, 0u) << name;
        EXPECT_EQ(editor.FindItemIn(form, "box_type")->fmt & 0x200, 0u);
        // The contract id given in the record has to reach the form field, which ties a new item
        // to its contract.
        EXPECT_EQ(editor.FindItemIn(form, "contract_id")->value, CString("6101"));
        editor.DestroyWindow();
    }
}

// An item dialog with the od_type fields, as the contract item dialogs build them.
class CSampleOdTypeDlg : public CRZContractItemDlg
{
  public:
    // The kind is fixed to carrier; the od_type rules tested with this dialog are those of the
    // base class.
    explicit CSampleOdTypeDlg(CWnd* owner) : CRZContractItemDlg(owner, CarrierContractKind()) {}

  protected:
    // Supplies only the five fields the rules touch. The container takes its name from
    // m_tableName, because the test finds the fields through that name.
    void BuildForm() override
    {
        auto* form = new CControlItem;
        form->name = m_tableName;
        form->type = "container";
        form->db_type = "table";
        // Each field has a caption 60 wide and a value 100 wide, and the next starts 170 further
        // on. The fifth ends at 10 + 4 x 170 + 160 = 850, inside the dialog width of 900.
        int x = 10;
        for (const char* name : {"od_type", "box_type", "vehicle_type", "factory", "serial"}) {
            CControlItem* item = form->AddItem(name, name, nullptr, "string", "edit", 16);
            item->name_rc.SetRect(x, 10, x + 60, 36);
            item->value_rc.SetRect(x + 60, 10, x + 160, 36);
            x += 170;
        }
        // The form was made with new and is handed over here; nothing in this class deletes it.
        AddItem(form);
    }
};

TEST_F(ContractPagesTest, OdTypeOpensItsFieldsAndRefusesWhatItLacks)
{
    CSampleOdTypeDlg dialog(&host);
    dialog.m_editNew = 1;
    dialog.SetDialogSize(900, 300);
    ASSERT_TRUE(dialog.Create(CRZContractItemDlg::kEmptyTemplate, &host));
    const CString form = dialog.m_tableName;
    const auto open = [&](const char* name) { return (dialog.FindItemIn(form, name)->state & 0x4) != 0; };
    // All cases run on one dialog, so each also shows that the fields of the type before are
    // closed again: vehicle_type opens for "vehicle" and must be shut for "ltll".
    const struct {
        const char* odType;
        bool box, vehicle, factory, serial;
    } cases[] = {
        {"back_box", true, false, false, false}, {"ocean", true, false, false, false},
        {"vehicle", false, true, false, false},  {"ltll", false, false, true, true},
        {"other", false, false, false, false},
    };
    for (const auto& c : cases) {
        dialog.EnableOdTypeFields(c.odType);
        EXPECT_EQ(open("box_type"), c.box) << c.odType;
        EXPECT_EQ(open("vehicle_type"), c.vehicle) << c.odType;
        EXPECT_EQ(open("factory"), c.factory) << c.odType;
        EXPECT_EQ(open("serial"), c.serial) << c.odType;
    }
    // An open field is not always a required one: "ltll" insists on serial but passes with an
    // empty factory, and "ocean" passes with an empty box_type.
    const struct {
        const char* odType;
        const char* serial;
        const char* vehicle;
        const char8_t* warning; // null: the checks pass
    } checks[] = {
        {"ltll", "", "", u8"【零件号】不能为空!"},
        {"ltll", "P-100", "", nullptr},
        {"vehicle", "", "", u8"【车型】不能为空!"},
        {"vehicle", "", "9.6米", nullptr},
        {"ocean", "", "", nullptr},
    };
    for (const auto& c : checks) {
        // All three values are written every time, so no text from the case before can satisfy or
        // fail a check.
        dialog.FindItemIn(form, "od_type")->SetValue(c.odType);
        dialog.FindItemIn(form, "serial")->SetValue(c.serial);
        dialog.FindItemIn(form, "vehicle_type")->SetValue(c.vehicle);
        std::string warning;
        platform::test::PushModalAction([&](HWND box) {
            // Only a warning dialog fills the text; any other box leaves it empty, and the
            // comparison below then fails if a warning was expected.
            if (auto* shown = dynamic_cast<CWarningDlg*>(CWnd::FromHandle(box)))
                warning = platform::GbkToUtf8String(shown->m_text.str());
            // The box has to be closed here, or CheckRequiredFields would not return.
            static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK);
        });
        const int passed = dialog.CheckRequiredFields();
        // When the checks pass no box appears, so the unused action is dropped before the next
        // case adds its own.
        platform::test::ClearModalScript();
        EXPECT_EQ(passed != 0, c.warning == nullptr) << c.odType;
        EXPECT_EQ(warning, c.warning ? Utf8(c.warning) : "") << c.odType;
    }
    dialog.DestroyWindow();
}

TEST_F(ContractPagesTest, ContractHeaderPicture)
{
    for (const char* suffix : {"_new", "_update", "_invalid"})
        env.Grant((std::string("tms_customer_contract") + suffix).c_str());
    header = std::make_unique<CRZTMSCustomerContractDlg>(&host);
    header->SetDialogSize(1200, 720);
    header->m_record.SetValue("id", "6101");
    ASSERT_TRUE(header->Create(CRZTMSContractDlg::kEmptyTemplate, &host));
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return header->GetMainListControl() && header->GetMainListControl()->GetItemCount() == 2; },
        20000));
    // The window is shown and its pending paint work handled before it is drawn into the snapshot.
    header->ShowWindow(SW_SHOW);
    platform::test::ProcessEvents();
    const platform::test::Snapshot shot = platform::test::RenderWindow(header->GetSafeHwnd());
    // Setting this variable to a file path keeps the picture for viewing. A failed save is
    // ignored, as the checks use the snapshot in memory.
    if (const char* keep = std::getenv("TAVO_KEEP_CONTRACT_PNG"))
        (void)shot.SavePng(keep);
    EXPECT_EQ(shot.width, 1200);
    EXPECT_EQ(shot.height, 720);
    EXPECT_EQ(header->FindItemIn(header->m_tableName, "customer_name")->GetValue(),
              CString(Utf8(u8"杭州天禾电器有限公司")));
    const int band = header->m_captionHeight;
    // A loose test that something was drawn: below the caption more than 2000 of 1180 x 70 = 82600
    // pixels must differ from the background, and in the bottom strip more than 1000 of 44840.
    // Small changes of font or layout do not break it, but an empty form does.
    EXPECT_GT(shot.CountDifferent(CRect(10, band + 10, 1190, band + 80), header->m_backgroundColor), 2000);
    EXPECT_GT(shot.CountDifferent(CRect(10, 680, 1190, 718), header->m_backgroundColor), 1000);
}

} // namespace
