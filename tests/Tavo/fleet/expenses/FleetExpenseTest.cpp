// The fleet expense pages against the stand-in's operating costs and expenses: the tabs of the
// expense page by rights, the three query bodies, the buttons by rights, the opened editors and
// the expense-type commands, and the write-off list's own rules (no editor, no row menu).

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/core/lists/TmsListPageSample.h"

#include "Tavo/core/Session.h"
#include "Tavo/fleet/expenses/RZFleetExpenseManageFeeSubDlg.h"
#include "Tavo/fleet/expenses/RZFleetExpenseMgPage.h"
#include "Tavo/fleet/expenses/RZFleetExpenseOperationFeeSubDlg.h"
#include "Tavo/fleet/expenses/RZFleetExpenseSubDlg.h"
#include "Tavo/framework/dialog/ChildPageTemplate.h"
#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/lists/RZMainSheetSubPage.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/ItemFlags.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "platform/windows/Menu.h"
#include "src/json/Json.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace
{

std::unique_ptr<CAPPParamItem> ExpenseLastParams(FakeService& fake, const std::string& path)
{
    auto params = std::make_unique<CAPPParamItem>();
    const auto calls = fake.CallsTo(path);
    if (!calls.empty())
        (void)ParseJsonText(params.get(), calls.back().json.c_str(),
                            static_cast<int>(calls.back().json.size()));
    return params;
}

class FleetExpenseTest : public TmsListPageTest
{
  protected:
    static void SetUpTestSuite()
    {
        if (theTableContainer.FindUITable("ui_table_dispatch_expense") == nullptr) {
            theTableContainer.Clear();
            theTableContainer.LoadDefinitions();
        }
    }
    void SetUp() override
    {
        TmsListPageTest::SetUp();
        login = std::make_unique<CSession>();
        login->departmentId = "12";
        theSession = login.get();
    }
    void TearDown() override
    {
        theSession = nullptr;
        TmsListPageTest::TearDown();
    }
    void Grant(const std::vector<const char*>& rights)
    {
        tms.rights.children.clear();
        for (const char* right : rights)
            tms.Grant(right);
    }
    template <class Page> std::unique_ptr<Page> Open(int rows)
    {
        auto page = std::make_unique<Page>(&host);
        EXPECT_TRUE(page->Create(CRZMainClientSubDlg::kTemplate, &host));
        page->MoveWindow(0, 0, 1180, 620);
        EXPECT_TRUE(platform::test::PumpUntil(
            [&] { return page->GetMainListControl()->GetItemCount() == rows; }, 10000));
        EXPECT_TRUE(WaitUntilDone());
        return page;
    }
    // 0 the operating costs, 1 the management fees, 2 the write-off list, each with its rows in.
    std::unique_ptr<CRZMainClientSubDlg> OpenList(int page)
    {
        if (page == 0)
            return Open<CRZFleetExpenseOperationFeeSubDlg>(4);
        if (page == 1)
            return Open<CRZFleetExpenseManageFeeSubDlg>(2);
        return Open<CRZFleetExpenseSubDlg>(5);
    }
    static void MakeCurrent(CRZMainClientSubDlg& page, const char* id)
    {
        CMyListCtrl* grid = page.GetMainListControl();
        for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
            const int rowId = grid->GetRowId(pos);
            if (grid->GetItemData(rowId)->GetValue("id") == id)
                grid->SetCurSel(pos);
        }
        platform::test::ProcessEvents();
        page.UpdateButtons();
    }
    // Runs a query of the page after setting a bar value, and returns what was sent.
    std::unique_ptr<CAPPParamItem> QueryWith(CMyDialog& page, const char* path, const char* item,
                                             const char* value)
    {
        const size_t before = fake.CallsTo(path).size();
        if (CControlItem* field = page.FindItemIn(page.m_queryContainerName, item))
            field->SetValue(value);
        page.SendMessage(WM_COMMAND, 1978, 0);
        EXPECT_TRUE(platform::test::PumpUntil([&] { return fake.CallsTo(path).size() > before; }, 10000));
        return ExpenseLastParams(fake, path);
    }

    std::unique_ptr<CSession> login;
};

TEST_F(FleetExpenseTest, TheExpensePageShowsItsSubPagesByRights)
{
    struct Case {
        std::vector<const char*> rights;
        std::vector<std::string> tabs;
    };
    const Case cases[] = {
        {{"fleet_operating_cost_mg"}, {"运营费", "报销记录"}},
        {{"fleet_expense_mg"}, {"管理费", "报销记录"}},
        {{"fleet_operating_cost_mg", "fleet_expense_mg"}, {"运营费", "管理费", "报销记录"}},
        {{}, {}},
    };
    RegisterChildPageTemplate();
    for (const Case& c : cases) {
        Grant(c.rights);
        auto page = std::make_unique<CRZFleetExpenseMgPage>();
        page->SetDialogSize(1180, 620);
        ASSERT_TRUE(page->Create(kChildPageTemplateId, &host));
        page->MoveWindow(0, 0, 1180, 620);
        platform::test::ProcessEvents();
        std::vector<std::string> tabs;
        for (CRZTabItem* tab = page->m_sheet.GetFirstTab(); tab != nullptr; tab = tab->m_next)
            tabs.emplace_back(tab->m_title.str());
        EXPECT_EQ(tabs, c.tabs) << c.rights.size();
        if (!c.tabs.empty()) {
            ASSERT_NE(page->m_sheet.GetCurrentTab(), nullptr);
            EXPECT_EQ(page->m_sheet.GetCurrentTab()->m_title.str(), c.tabs.front());
            // Each tab holds its list page, which fills its sheet page.
            auto* holder = dynamic_cast<CRZMainSheetSubPage*>(page->m_sheet.GetCurrentTab()->m_page);
            ASSERT_NE(holder, nullptr);
            EXPECT_NE(holder->GetHostedDialog(), nullptr);
        }
        page->DestroyWindow();
        platform::test::ProcessEvents();
    }
}

TEST_F(FleetExpenseTest, EachListSendsItsOwnQueryBody)
{
    auto operating = Open<CRZFleetExpenseOperationFeeSubDlg>(4);
    auto sent = ExpenseLastParams(fake, "/api/queryOperation");
    for (const char* name : {"rz_start_date", "rz_stop_date"})
        EXPECT_NE(sent->FindChild(name), nullptr) << name;
    for (const char* name : {"number", "vehicle_number", "claimant", "department_id"})
        EXPECT_NE(operating->FindItemIn(operating->m_queryContainerName, name), nullptr) << name;
    EXPECT_EQ(QueryWith(*operating, "/api/queryOperation", "number", "YY2612170004")->GetChildValue("number"),
              "YY2612170004");
    EXPECT_EQ(sent->FindChild("is_manage_fee"), nullptr);
    // The combos' lookups: employees, and the vehicles of the period through the page's path.
    EXPECT_FALSE(fake.CallsTo("/api/queryEmployee").empty());
    EXPECT_EQ(ExpenseLastParams(fake, "/api/queryDispatchVehicle")->GetChildValue("rows"), "200");
    EXPECT_NE(ExpenseLastParams(fake, "/api/queryDispatchVehicle")->FindChild("rz_start_date"), nullptr);
    operating->DestroyWindow();

    // The management fees: is_manage_fee "1" with every query, the bar showing no such field.
    auto manage = Open<CRZFleetExpenseManageFeeSubDlg>(2);
    EXPECT_EQ(ExpenseLastParams(fake, "/api/queryExpense")->GetChildValue("is_manage_fee"), "1");
    const CControlItem* hidden = manage->FindItemIn(manage->m_queryContainerName, "is_manage_fee");
    ASSERT_NE(hidden, nullptr);
    EXPECT_EQ(hidden->window, nullptr);
    EXPECT_EQ(QueryWith(*manage, "/api/queryExpense", "is_manage_fee", "0")->GetChildValue("is_manage_fee"),
              "1");
    EXPECT_FALSE(fake.CallsTo("/api/queryFeeItem").empty());
    manage->DestroyWindow();

    // The write-off list: the bar's kind as chosen, and no query-type words.
    auto expenses = Open<CRZFleetExpenseSubDlg>(5);
    sent = ExpenseLastParams(fake, "/api/queryExpense");
    EXPECT_EQ(sent->GetChildValue("is_manage_fee"), "-1");
    EXPECT_EQ(sent->FindChild("rz_query_type"), nullptr);
    const CControlItem* kind = expenses->FindItemIn(expenses->m_queryContainerName, "is_manage_fee");
    ASSERT_NE(kind, nullptr);
    ASSERT_EQ(kind->GetChildCount(), 3);
    EXPECT_EQ(kind->GetChild(1)->displayname, "运营费");
    const CControlItem* claimant = expenses->FindItemIn(expenses->m_queryContainerName, "claimant");
    EXPECT_EQ(claimant->table_code_item_name, "id");
    EXPECT_EQ(claimant->table_descr_item_name, "name");
    const CControlItem* feeType = expenses->FindItemIn(expenses->m_queryContainerName, "fee_type");
    EXPECT_EQ(feeType->table_code_item_name, "fee_type");
    EXPECT_EQ(feeType->table_descr_item_name, "fee_name");
    EXPECT_EQ(feeType->length, 16);
    for (const char* value : {"0", "1", "-1"}) {
        sent = QueryWith(*expenses, "/api/queryExpense", "is_manage_fee", value);
        EXPECT_EQ(sent->GetChildValue("is_manage_fee"), value);
        EXPECT_EQ(sent->FindChild("rz_query_type"), nullptr);
    }
    expenses->DestroyWindow();
}

TEST_F(FleetExpenseTest, ButtonsFollowTheRights)
{
    struct Case {
        int page; // 0 operating costs, 1 management fees, 2 write-off list
        std::vector<const char*> rights;
        std::set<int> buttons;
    };
    const std::vector<int> every = {1900, 1977, 1450, 1903, 1548, 1544, 1528, 1501, 1502, 1503, 1513, 1483};
    const Case cases[] = {
        {0, {}, {}},
        {0, {"fleet_operation_insert", "fleet_operation_delete", "fee_item_mg"}, {1900, 1903, 1483}},
        {0, {"fleet_operation_invalid", "expense_type_mg"}, {1977, 1513}},
        {1,
         {"fleet_expense_insert", "fleet_expense_invalid", "fleet_expense_delete", "expense_type_mg"},
         {1900, 1977, 1903}},
        {2, {"fleet_expense_verification"}, {1528, 1501}},
        {2,
         {"fleet_expense_invalid", "fleet_expense_verify", "fleet_expense_close", "fee_item_mg"},
         {1450, 1548, 1502, 1483}},
        {2, {"fleet_expense_unverify", "fleet_expense_unclose", "fleet_expense_insert"}, {1544, 1503}},
    };
    for (const Case& c : cases) {
        Grant(c.rights);
        SCOPED_TRACE(c.page);
        std::unique_ptr<CRZMainClientSubDlg> page = OpenList(c.page);
        std::vector<int> shown;
        for (const int id : every) {
            EXPECT_EQ(page->FindItemById(id) != nullptr, c.buttons.count(id) == 1) << id;
            if (page->FindItemById(id) != nullptr)
                shown.push_back(id);
        }
        // Left to right in the order of the table, none over another.
        for (size_t n = 1; n < shown.size(); ++n)
            EXPECT_GT(page->FindItemById(shown[n])->name_rc.left,
                      page->FindItemById(shown[n - 1])->name_rc.right);
        page->DestroyWindow();
    }
}

TEST_F(FleetExpenseTest, EditorsOpenForNewRecordsAndRowsWithPositiveIds)
{
    RecordDialogs({"CFleetInputExpenseDlg", "CFleetExpenseDlg"});
    auto operating = Open<CRZFleetExpenseOperationFeeSubDlg>(4);
    platform::test::PushModalAnswer(IDCANCEL);
    operating->OnNew(0, 1900);
    platform::test::PushModalAnswer(IDCANCEL);
    MakeCurrent(*operating, "76002");
    operating->OnListActivate(0, 0);
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_TRUE(opened[0].args.newRecord);
    EXPECT_EQ(opened[1].args.GetField("id"), "76002");
    EXPECT_FALSE(opened[1].args.newRecord);
    // A row whose id is not a positive integer opens nothing.
    for (const char* id : {"", "0", "7a"}) {
        operating->GetCurrentRecord(operating->FindItem(CRZFleetExpenseOperationFeeSubDlg::kList))
            ->SetValue("id", id);
        operating->OnListActivate(0, 0);
        EXPECT_EQ(opened.size(), 2u) << id;
    }
    operating->DestroyWindow();

    // The management fees open the expense editor as a management fee.
    auto manage = Open<CRZFleetExpenseManageFeeSubDlg>(2);
    platform::test::PushModalAnswer(IDCANCEL);
    manage->OnNew(0, 1900);
    ASSERT_EQ(opened.size(), 3u);
    EXPECT_EQ(opened[2].name, "CFleetExpenseDlg");
    EXPECT_TRUE(opened[2].args.newRecord);
    EXPECT_EQ(opened[2].args.mode, 1);
    manage->DestroyWindow();

    // The write-off list opens no editor, and its right button shows no menu.
    auto expenses = Open<CRZFleetExpenseSubDlg>(5);
    MakeCurrent(*expenses, "77001");
    expenses->OnNew(0, 1900);
    expenses->OnListActivate(0, 0);
    EXPECT_EQ(opened.size(), 3u);
    expenses->DestroyWindow();
}

TEST_F(FleetExpenseTest, FeeItemsOpenForThePickedExpenseTypeOnly)
{
    RecordDialogs({"CRZFeeItemMgDlg", "CRZExpenseTypeMgDlg"});
    recorded.emplace_back("CSelectExpenseTypeDlg");
    RegisterDialogCreator("CSelectExpenseTypeDlg", [](const DialogOpenArgs& args) {
        auto picker = std::make_unique<CRecordingEditor>();
        ApplyDialogOpenArgs(*picker, args);
        picker->m_record.SetValue("id", "7302");
        picker->m_record.SetValue("name", "油费");
        return std::unique_ptr<CMyDialog>(std::move(picker));
    });
    Grant({"expense_type_mg", "fee_item_mg"});
    auto operating = Open<CRZFleetExpenseOperationFeeSubDlg>(4);
    platform::test::PushModalAnswer(IDCANCEL);
    EXPECT_EQ(operating->OnCommandId(0, 1483), 1);
    EXPECT_TRUE(opened.empty());

    platform::test::PushModalAnswer(IDOK);
    platform::test::PushModalAnswer(IDCANCEL);
    EXPECT_EQ(operating->OnCommandId(0, 1483), 1);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].name, "CRZFeeItemMgDlg");
    EXPECT_EQ(opened[0].args.GetField("expense_type_id"), "7302");
    EXPECT_EQ(opened[0].args.GetField("name"), "油费");
    EXPECT_EQ(opened[0].args.width, 1000);

    platform::test::PushModalAnswer(IDCANCEL);
    auto expenses = Open<CRZFleetExpenseSubDlg>(5);
    EXPECT_EQ(expenses->OnCommandId(0, 1513), 1);
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[1].name, "CRZExpenseTypeMgDlg");
    expenses->DestroyWindow();
    operating->DestroyWindow();
}

TEST_F(FleetExpenseTest, WriteOffCommandsPostTheTickedExpenses)
{
    Grant({"fleet_expense_invalid", "fleet_expense_verify", "fleet_expense_unverify", "fleet_expense_close"});
    auto expenses = Open<CRZFleetExpenseSubDlg>(5);
    CMyListCtrl* grid = expenses->GetMainListControl();
    const auto tick = [&](std::initializer_list<const char*> ids) {
        grid->UncheckAll();
        for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
            const int rowId = grid->GetRowId(pos);
            for (const char* id : ids)
                if (grid->GetItemData(rowId)->GetValue("id") == id)
                    grid->SetCheck(rowId, 0, 1);
        }
        expenses->UpdateButtons();
    };
    tick({"77005"});
    platform::test::PushModalAnswer(IDOK);
    expenses->OnCommandId(0, 1450);
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return !fake.CallsTo("/api/invalidExpense").empty(); }, 10000));
    EXPECT_EQ(ItemsSentTo("/api/invalidExpense").size(), 1u);

    tick({"77001", "77004"});
    platform::test::PushModalAnswer(IDOK);
    expenses->OnCommandId(0, 1548);
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return !fake.CallsTo("/api/verifyExpense").empty(); }, 10000));
    // The verified claim is left out.
    EXPECT_EQ(ItemsSentTo("/api/verifyExpense").size(), 1u);
    expenses->DestroyWindow();
}

// A button withheld for lack of a right leaves its command dead from a key or a post as well: no
// request, no question, no dialog. The same post with the right does what the button does.
TEST_F(FleetExpenseTest, ACommandWithoutItsButtonsRightDoesNothingFromAPost)
{
    struct Case {
        int page; // 0 operating costs, 1 management fees, 2 write-off list
        int command;
        const char* right;
        const char* ticked; // the row ticked first; null: none
        // What the command posts with the right (after its question); null: it opens the dialog.
        const char* path;
        const char* dialog;
    };
    const Case cases[] = {
        {0, kCmdExpenseTypes, "expense_type_mg", nullptr, nullptr, "CRZExpenseTypeMgDlg"},
        {0, kCmdFeeItems, "fee_item_mg", nullptr, nullptr, "CSelectExpenseTypeDlg"},
        {1, kCmdNew, "fleet_expense_insert", nullptr, nullptr, "CFleetExpenseDlg"},
        {2, kCmdVerify, "fleet_expense_verify", "77001", "/api/verifyExpense", nullptr},
        {2, kCmdInvalidate, "fleet_expense_invalid", "77005", "/api/invalidExpense", nullptr},
        {2, kCmdBatchWriteOff, "fleet_expense_verification", nullptr, nullptr,
         "CRZFinanceDispatchExpenseBatchVerificationDlg"},
        {2, kCmdExpenseTypes, "expense_type_mg", nullptr, nullptr, "CRZExpenseTypeMgDlg"},
    };
    RecordDialogs({"CRZExpenseTypeMgDlg", "CSelectExpenseTypeDlg", "CFleetExpenseDlg",
                   "CRZFinanceDispatchExpenseBatchVerificationDlg"});
    for (const Case& c : cases)
        for (const bool held : {false, true}) {
            SCOPED_TRACE(std::string(c.right) + (held ? " held" : " not held"));
            Grant(held ? std::vector<const char*>{c.right} : std::vector<const char*>{});
            std::unique_ptr<CRZMainClientSubDlg> page = OpenList(c.page);
            ASSERT_EQ(page->FindItemById(c.command) != nullptr, held);
            if (c.ticked != nullptr) {
                CMyListCtrl* grid = page->GetMainListControl();
                for (int pos = 0; pos < grid->GetItemCount(); ++pos)
                    if (grid->GetItemData(grid->GetRowId(pos))->GetValue("id") == c.ticked)
                        grid->SetCheck(grid->GetRowId(pos), 0, 1);
                page->UpdateButtons();
            }
            const size_t sent = c.path != nullptr ? fake.CallsTo(c.path).size() : 0;
            const size_t dialogs = opened.size();
            platform::test::ClearMessageBoxLog();
            if (held)
                platform::test::PushModalAnswer(c.path != nullptr ? IDOK : IDCANCEL);
            page->PostMessage(WM_COMMAND, static_cast<WPARAM>(c.command), 0);
            if (held && c.path != nullptr) {
                EXPECT_TRUE(
                    platform::test::PumpUntil([&] { return fake.CallsTo(c.path).size() > sent; }, 10000));
            }
            EXPECT_TRUE(WaitUntilDone());
            if (held) {
                if (c.dialog != nullptr) {
                    ASSERT_EQ(opened.size(), dialogs + 1);
                    EXPECT_EQ(opened.back().name, c.dialog);
                }
            } else {
                if (c.path != nullptr) {
                    EXPECT_EQ(fake.CallsTo(c.path).size(), sent);
                }
                EXPECT_EQ(opened.size(), dialogs);
                EXPECT_TRUE(platform::test::MessageBoxLog().empty());
            }
            platform::test::ClearModalScript();
            page->DestroyWindow();
        }
}

// The query bar looks the same after the page is resized as when it opened: every field framed,
// its caption right-aligned before it, on each of the three lists.
TEST_F(FleetExpenseTest, TheQueryFieldsKeepTheirFramesAndCaptionsWhenThePageIsResized)
{
    const struct {
        int page; // 0 operating costs, 1 management fees, 2 write-off list
        std::vector<const char*> fields;
    } cases[] = {
        {0, {"number", "vehicle_number", "claimant"}},
        {1, {"number", "fee_type", "claimant"}},
        {2, {"is_manage_fee", "fee_type", "claimant"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        std::unique_ptr<CRZMainClientSubDlg> page = OpenList(c.page);
        for (const int width : {1340, 1574}) {
            page->MoveWindow(0, 0, width, 700);
            platform::test::ProcessEvents();
            for (const char* name : c.fields) {
                const CControlItem* field = page->FindItemIn(page->m_queryContainerName, name);
                ASSERT_NE(field, nullptr) << name;
                ASSERT_NE(field->window, nullptr) << name;
                EXPECT_NE(field->fmt & kFmtFramed, 0u) << name << " " << width;
                EXPECT_NE(field->namealign & kAlignRight, 0u) << name << " " << width;
            }
        }
        page->DestroyWindow();
    }
}

} // namespace
