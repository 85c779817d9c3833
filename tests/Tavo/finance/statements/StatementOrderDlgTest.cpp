// The customer statement of customer orders against the fake service: a new statement's
// defaults and its customer query, a saved statement's lines under its own branch, exact totals
// without the invalid lines, orders added through a recording picker, and the events of its
// orders.

#include "tests/Tavo/finance/statements/StatementWriteOffFixture.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/finance/FinanceCreators.h"
#include "Tavo/finance/statements/RZFinanceBatchStatementDlg.h"
#include "Tavo/finance/statements/RZFinanceOrderStatementDlg.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/pickers/SelectOrderDlg.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "src/dates/DateTime.h"
#include "src/numbers/FixedPoint.h"

#include <map>

namespace
{

// Keeps the picker's handling of existing keys and selected records but starts up as a plain
// dialog: OnInitDialog goes straight to CMyDialog and passes over the one of CSelectOrderDlg. The
// test then puts the selected record in by hand.
class COrderPicker : public CSelectOrderDlg
{
  public:
    COrderPicker() : CSelectOrderDlg(CRZFinanceStatementDlg::kTemplate, nullptr) {}
    BOOL OnInitDialog() override { return CMyDialog::OnInitDialog(); }
};

// Holds one statement editor whose branch (12) differs from the session's (15), so a request that
// took the session's branch would show up. Open creates the editor and lets its requests settle;
// Lines and Field read it back through the member statement, so they need Open to have run.
class StatementOrderDlgTest : public StatementWriteOffTest
{
  protected:
    static void SetUpTestSuite()
    {
        if (theTableContainer.FindUITable("ui_table_rz_order_statement_item") == nullptr) {
            theTableContainer.Clear();
            theTableContainer.LoadDefinitions();
        }
    }
    void SetUp() override
    {
        StatementWriteOffTest::SetUp();
        busEnvironment.departmentId = "15"; // the session works in another branch
        for (const char* right : {"rz_order_statement_new", "rz_order_statement_update"})
            busEnvironment.Grant(right);
        RegisterFinanceCreators();
    }
    void TearDown() override
    {
        // The window goes first, then the object, and both before the base fixture is torn down. A
        // dialog whose window was never created has no handle and is just freed.
        if (statement && statement->GetSafeHwnd())
            statement->DestroyWindow();
        statement.reset();
        // Registered creators outlast a test, so empty ones are put back. A test's own creator may
        // capture its locals by reference, and those are gone once the test has ended.
        for (const char* name : {"CRZTMSSelectOrderForAddDlg", "CRZTMSOrderDlg"})
            RegisterDialogCreator(name, {});
        StatementWriteOffTest::TearDown();
    }
    CRZFinanceOrderStatementDlg& Open(const char* id)
    {
        statement = std::make_unique<CRZFinanceOrderStatementDlg>();
        statement->SetDialogSize(1200, 700);
        if (id == nullptr) {
            statement->m_editNew = 1;
            statement->m_record.SetValue("department_id", "12");
        } else {
            statement->SetRecordId(id);
            statement->m_record.SetValue("department_id", "12");
        }
        EXPECT_TRUE(statement->Create(CRZFinanceStatementDlg::kTemplate, nullptr));
        if (id != nullptr) {
            // Waits until the lines are complete and there is at least one, so a saved statement
            // without lines would fail here after 15 seconds.
            EXPECT_TRUE(platform::test::PumpUntil(
                [&] { return statement->AreLinesComplete() && Lines() > 0; }, 15000));
        }
        Settle();
        return *statement;
    }
    size_t Lines()
    {
        const CRZTableContainer* lines = statement->FindTableContainer(CRZFinanceOrderStatementDlg::kLines);
        return lines ? lines->Records().size() : 0;
    }
    std::string Field(const char* name)
    {
        return statement->GetItemValue(statement->m_tableName, name).str();
    }

    std::unique_ptr<CRZFinanceOrderStatementDlg> statement;
};

TEST_F(StatementOrderDlgTest, ANewStatementAsksForTheCustomersOfItsMonthOnly)
{
    auto& dlg = Open(nullptr);
    EXPECT_EQ(dlg.GetCaptionText(), CString("新建客户对账单"));
    std::string first;
    std::string last;
    // The expected period is worked out from today's date, so the test is not tied to one month.
    // The customer query must carry the same two dates as the form, and the record's branch 12.
    ASSERT_TRUE(MonthOfDate(GetTodayString(), first, last));
    EXPECT_EQ(Field("statement_start_date"), first);
    EXPECT_EQ(Field("statement_date"), last);
    EXPECT_EQ(Field("pay_limit_date"), GetTodayString());
    EXPECT_EQ(QueryParams("/api/queryStatementConsignor"),
              (std::vector<std::string>{"rz_start_date=" + first, "rz_stop_date=" + last, "table_name=order",
                                        "department_id=12"}));
    EXPECT_TRUE(fake.CallsTo("/api/queryRZOrderStatementItem").empty());
    // Without the right to invalidate there is no 作废.
    EXPECT_EQ(dlg.FindItemById(kCmdInvalidateForm), nullptr);
    EXPECT_NE(dlg.FindItemById(kCmdAdd), nullptr);
}

TEST_F(StatementOrderDlgTest, ASavedStatementLoadsItsLinesUnderItsOwnBranchAndTotalsThemExactly)
{
    auto& dlg = Open("62001");
    EXPECT_EQ(Lines(), 12U);
    // The statement's branch, not the session's.
    EXPECT_EQ(QueryParams("/api/queryRZOrderStatementItem"),
              (std::vector<std::string>{"rz_query_type=order|fee|finance", "department_id=12",
                                        "order_statement_id=62001"}));
    EXPECT_EQ(dlg.GetCaptionText(), CString("客户对账单【KD2026120001】"));
    // The invalid line counts nowhere; 应收待核 is what is left.
    dlg.ComputeTotals();
    // Amounts are compared as whole hundredths, so no binary rounding enters. A receivable of
    // 16765.10 less a v_receivable of 2286.15 leaves 14478.95: 1676510 - 228615 = 1447895.
    const auto cents = [](const std::string& text) { return ParseFixedPoint(text, 2); };
    EXPECT_EQ(cents(Field("receivable")), 1676510);
    EXPECT_EQ(cents(Field("v_receivable")), 228615);
    EXPECT_EQ(cents(dlg.FindItem("c_v_receivable")->GetValue().str()), 1447895);
    // Every money column of the order's fees shows in the grid.
    const CControlItem* list = dlg.FindItem(CRZFinanceOrderStatementDlg::kLines);
    for (const char* column : {"po_time", "freight", "total_fee", "remark"})
        EXPECT_NE(list->FindItemSz(column), nullptr) << column;
}

TEST_F(StatementOrderDlgTest, OrdersAddedToASavedStatementAreSavedAtOnceUnderTheirOrderIds)
{
    auto& dlg = Open("62001");
    dlg.m_record.SetValue("statement_state", "waiting");
    DialogOpenArgs given;
    bool existing = false;
    // Takes the place of the real picker's creator: it keeps a copy of the arguments for the mode
    // check below and applies them to the new picker.
    RegisterDialogCreator("CRZTMSSelectOrderForAddDlg", [&given](const DialogOpenArgs& args) {
        given = args;
        auto picker = std::make_unique<COrderPicker>();
        ApplyDialogOpenArgs(*picker, args);
        return std::unique_ptr<CMyDialog>(std::move(picker));
    });
    // Queued before OnAdd, which does not return until the picker closes. The cast to COrderPicker
    // holds because the creator above builds that type.
    platform::test::PushModalAction([&existing](HWND box) {
        auto* picker = static_cast<COrderPicker*>(CWnd::FromHandle(box));
        // The picker must have been told which orders the statement already holds, 9101 among
        // them.
        existing = picker->IsExistingKey("9101") != FALSE;
        // An order the service holds: the save names it.
        auto* order = new CRZTable;
        order->SetValue("id", "66003");
        order->SetValue("total_fee", "88.80");
        picker->m_selectedRecords.AddTable(order);
        picker->EndDialog(IDOK);
    });
    dlg.OnAdd(0, 1912);
    EXPECT_EQ(given.mode, kCmdPickOrders);
    EXPECT_TRUE(existing);
    // No save command is given: OnAdd alone must lead to the request, which is awaited by pumping
    // the message loop.
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return !fake.CallsTo("/api/updateRZOrderStatement").empty(); }, 20000));
    CAPPParamItem params;
    const auto call = fake.CallsTo("/api/updateRZOrderStatement").back();
    (void)ParseJsonText(&params, call.json.c_str(), static_cast<int>(call.json.size()));
    const CAPPParamItem* lines =
        params.FindChild("items")->FindChild("item")->FindChild(CRZFinanceOrderStatementDlg::kLines);
    ASSERT_NE(lines, nullptr);
    // The whole list is sent and not just the addition: 12 loaded lines plus 1 picked make 13, the
    // new one last with iseq 13. Its order_id is the picked record's id, while its own id is empty
    // because the line has not been stored yet.
    ASSERT_EQ(lines->children.size(), 13U);
    const auto& added = lines->children.back();
    EXPECT_EQ(added->GetChildValue("order_id"), "66003");
    EXPECT_EQ(added->GetChildValue("id"), "");
    EXPECT_EQ(added->GetChildValue("iseq"), "13");
    // 应收待核 stands outside the form and is not sent.
    EXPECT_EQ(params.FindChild("items")->FindChild("item")->FindChild("c_v_receivable"), nullptr);
}

TEST_F(StatementOrderDlgTest, AnEventOfAnOrderOnTheStatementReloadsItWithEverything)
{
    auto& dlg = Open("62001");
    // Queries made while opening are the baseline. The event for 9999, an order not on the
    // statement, must leave the count as it is; the one for 9103 must add exactly one.
    const size_t before = fake.CallsTo("/api/queryRZOrderStatement").size();
    CAPPParamItem row;
    row.AddChild("id", "9999");
    dlg.RefreshEventRow("rz_order", &row);
    Settle();
    EXPECT_EQ(fake.CallsTo("/api/queryRZOrderStatement").size(), before);
    row.SetChildValue("id", "9103");
    dlg.RefreshEventRow("rz_order", &row);
    Settle();
    ASSERT_EQ(fake.CallsTo("/api/queryRZOrderStatement").size(), before + 1);
    EXPECT_NE(fake.CallsTo("/api/queryRZOrderStatement").back().json.find("\"rz_query_type\":\"all\""),
              std::string::npos);
}

TEST_F(StatementOrderDlgTest, ThePrintLayoutShowsTheTaxOnlyWhenThereIsOne)
{
    session->departmentTitle = Utf8(u8"杭州恒达物流").c_str();
    CRZFinanceOrderStatementDlg designer;
    // The layout can be built from a dialog that has no window and no statement loaded, which
    // gives the form without tax. The returned tree belongs to the caller, here through root. The
    // second argument turns the page: 1 gives 2800 by 2100, 0 gives 2100 by 2800.
    std::unique_ptr<CControlItem> root(designer.BuildPrintLayout("order_statement", 1));
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->value_rc, CRect(0, 0, 2800, 2100));
    // Holds plain pointers into the tree that root owns, so it has to be cleared and filled again
    // whenever root is reset.
    std::map<std::string, const CControlItem*> elements;
    for (const CControlItem* child : root->GetChildren())
        elements[child->name.str()] = child;
    EXPECT_EQ(elements["title"]->displayname, CString("杭州恒达物流客户【对账单】"));
    EXPECT_EQ(elements.count("receivable"), 1U);
    EXPECT_EQ(elements.count("tax_rate"), 0U);
    EXPECT_EQ(elements["customer_name"]->name_rc.left, 881);
    ASSERT_EQ(elements.count("FINANCE_STATEMENT_ORDER_LIST"), 1U);
    EXPECT_GT(elements["FINANCE_STATEMENT_ORDER_LIST"]->GetChildCount(), 5);
    EXPECT_EQ(elements.count("bottom_bar"), 1U);

    auto& dlg = Open(nullptr);
    // A tax_value on the form brings both tax_value and tax_rate into the layout. With
    // title_use_custom set, the title starts with the customer's name where the session's
    // departmentTitle stood before.
    dlg.SetItemValue(dlg.m_tableName, "customer_name", Utf8(u8"宁波海润电器有限公司").c_str());
    dlg.SetItemValue(dlg.m_tableName, "tax_value", "1060.00");
    dlg.FindItem("title_use_custom")->SetValue("1");
    root.reset(dlg.BuildPrintLayout("order_statement", 0));
    elements.clear();
    for (const CControlItem* child : root->GetChildren())
        elements[child->name.str()] = child;
    EXPECT_EQ(root->value_rc, CRect(0, 0, 2100, 2800));
    EXPECT_EQ(elements["title"]->displayname, CString("宁波海润电器有限公司客户【对账单】"));
    EXPECT_EQ(elements.count("tax_value"), 1U);
    EXPECT_EQ(elements.count("tax_rate"), 1U);
    EXPECT_EQ(elements["customer_name"]->name_rc.left, 1181);
}

} // namespace
