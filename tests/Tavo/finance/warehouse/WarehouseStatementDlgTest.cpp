// The warehouse purchase and sales statement editors against the fake service: their rows of
// the statement family, a new statement's counterparts from the service's statement lookups,
// a saved one's order expenses under the session's department (the sales statement naming its
// id as the purchase statement does), the payable to the cent over the whole record list,
// expenses picked and saved, and the print layout titled by the department or the counterpart
// with no bank line.

#include "tests/Tavo/finance/statements/StatementHeadingChecks.h"
#include "tests/Tavo/finance/transport/TransportStatementHarness.h"

#include "Tavo/controls/MyCheckBox.h"
#include "Tavo/finance/warehouse/RZFinanceWMSStatementDlg.h"
#include "Tavo/finance/warehouse/WarehouseStatementFamily.h"
#include "src/numbers/FixedPoint.h"
#include "tests/support/FakeServiceSettlementChain.h"
#include "tests/support/StoreReplies.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace
{

// Shared fixture for both editors: the transport statement harness supplies the fake service, the
// session and the helpers, and this class adds the statement rights. Both editors run under the
// same grants, because their types carry the same button rights prefix. The harness is a base that
// depends on Editor, so its members have to be reached through this-> or they are not found when
// the template is parsed.
template <class Editor> class WarehouseStatementTest : public TransportStatementTest<Editor>
{
  protected:
    void SetUp() override
    {
        TransportStatementTest<Editor>::SetUp();
        for (const char* right :
             {"rz_supplier_statement_new", "rz_supplier_statement_update", "rz_supplier_statement_invalid"})
            this->busEnvironment.Grant(right);
    }
    // Turns an amount into whole cents so that totals are compared as integers, without
    // floating-point error: "980.50" becomes 98050.
    static long long Cents(const std::string& text) { return ParseFixedPoint(text, 2); }
};

using PurchaseStatementDlgTest = WarehouseStatementTest<CRZFinanceWMSPurchaseStatementDlg>;
using SalesStatementDlgTest = WarehouseStatementTest<CRZFinanceWMSSalesStatementDlg>;

// Pins the constants of the two editor types side by side. A table, key or picker number changed
// for one twin shows up here before it shows up as a wrong request in the editor tests below.
TEST(WarehouseStatementFamilyTest, TheTwinsDifferOnlyInTheirTablesTextsAndPickerModes)
{
    const StatementEditorType& purchase = WarehousePurchaseStatementType();
    const StatementEditorType& sales = WarehouseSalesStatementType();
    EXPECT_STREQ(purchase.headerTable, "WMS_PURCHASE_STATEMENT");
    EXPECT_STREQ(sales.headerTable, "WMS_SALES_STATEMENT");
    EXPECT_EQ(purchase.pickerKind, 1831);
    EXPECT_EQ(sales.pickerKind, 1832);
    // These values must stay equal in both twins. The sales type, too, names its statement id
    // supplier_statement_id, and that is the name its item query is expected to send.
    for (const StatementEditorType* type : {&purchase, &sales}) {
        EXPECT_STREQ(type->sourceKey, "order_expense_id");
        EXPECT_STREQ(type->statementIdKey, "supplier_statement_id");
        EXPECT_STREQ(type->itemQueryType, "order");
        EXPECT_STREQ(type->buttonRights, "rz_supplier_statement_");
        EXPECT_STREQ(type->documentEvent, "rz_order_expenses");
        EXPECT_FALSE(type->printBankLine);
        EXPECT_EQ(type->pageWidth, 2800);
    }
    EXPECT_STREQ(WarehouseStatementVariantOf(purchase).counterpartPath, "/api/queryStatementPurchase");
    EXPECT_STREQ(WarehouseStatementVariantOf(sales).counterpartPath, "/api/queryStatementSales");
    EXPECT_EQ(WarehouseStatementVariantOf(sales).titleBoxCaption, nullptr);
    EXPECT_STREQ(WarehousePurchaseStatementList().partyField, "purchase_name");
    EXPECT_STREQ(WarehouseSalesStatementList().partyField, "sales_name");
    EXPECT_FALSE(WarehousePurchaseStatementList().departmentCombo);
}

// Opening without an id makes a new statement: it takes today as its payment limit, looks up its
// counterparts once under the session's department, and asks for no items since there is no saved
// id to ask by.
TEST_F(PurchaseStatementDlgTest, ANewStatementAsksTheServiceForItsSuppliers)
{
    auto& dlg = OpenEditor(nullptr);
    EXPECT_EQ(dlg.GetCaptionText(), CString("新建供应商对账单"));
    EXPECT_EQ(Header("pay_limit_date"), GetTodayString());
    ASSERT_EQ(fake.CallsTo("/api/queryStatementPurchase").size(), 1U);
    EXPECT_TRUE(Has(QueryParams("/api/queryStatementPurchase"), "department_id=12"));
    EXPECT_TRUE(fake.CallsTo("/api/queryPurchaseStatementItem").empty());
    // The suppliers arrive with the service's reply, after the editor has opened, so messages are
    // pumped until they are in. The container is checked for null first because it may not exist
    // yet.
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] {
            return dlg.FindTableContainer("supplier_name") != nullptr &&
                   !dlg.FindTableContainer("supplier_name")->Records().empty();
        },
        10000));
}

// Rows are put straight into the grid's table, then filtered, then totalled. The total has to come
// from the whole record list, so a row that the filter hides still adds its amount while an
// invalid one adds nothing.
TEST_F(PurchaseStatementDlgTest, ThePayableCountsEveryValidLineToTheCentWhateverTheFilterShows)
{
    auto& dlg = OpenEditor(nullptr);
    struct Line {
        const char* total;
        const char* done;
        const char* invalid;
        const char* closed;
    };
    const Line lines[] = {
        {"1580.005", "100", "0", "1"}, // hidden by 未结 below, counted all the same
        {"980.50", "0", "0", "0"},
        {"5000", "5000", "1", "0"}, // invalid: counts nowhere
        {"-30.10", "0", "0", "0"},
    };
    for (const Line& l : lines) {
        auto* line = new CRZTable;
        line->SetValue("r_total_fee", l.total);
        line->SetValue("v_r_total_fee", l.done);
        line->SetValue("is_invalid", l.invalid);
        line->SetValue("is_closed", l.closed);
        dlg.AddItemRow(dlg.FindItem(dlg.m_itemTable), line);
    }
    // The filter goes on before the totals are computed. The other way round, the closed line
    // would still be showing and the test would prove nothing about hidden rows.
    dlg.FilterItemsByClosed(dlg.FindItem("settlement_info")->FindItemSz("s_not"));
    dlg.ComputeTotals();
    // 1580.005 rounds up to 158001 cents. With 98050 added and 3010 taken off, the payable is
    // 253041 cents; the invalid 5000 is left out.
    EXPECT_EQ(Cents(Header("payable")), 158001 + 98050 - 3010);
    // Just the first line's 100 counts as settled, since the 5000 settled on the invalid line is
    // dropped together with its total.
    EXPECT_EQ(Cents(Header("v_payable")), 10000);
    // What is still open is the payable less the settled part: 253041 - 10000 = 243041 cents.
    EXPECT_EQ(Cents(dlg.FindItem("c_v_payable")->GetValue().str()), 158001 + 98050 - 3010 - 10000);
}

// A saved statement goes straight to its items and skips the counterpart lookup that a new one
// makes.
TEST_F(SalesStatementDlgTest, ASavedSalesStatementLoadsItsExpensesUnderTheSupplierStatementsName)
{
    auto& dlg = OpenEditor("87001");
    // The comparison stops after the first ten units of the caption, so whatever follows the title
    // is left open.
    EXPECT_EQ(dlg.GetCaptionText().Left(10), CString("客户对账单"));
    // The whole parameter list is compared, order included, so an added or reordered parameter
    // fails here.
    EXPECT_EQ(
        QueryParams("/api/querySalesStatementItem"),
        (std::vector<std::string>{"rz_query_type=order", "department_id=12", "supplier_statement_id=87001"}));
    EXPECT_EQ(Lines(), 1U);
    EXPECT_TRUE(fake.CallsTo("/api/queryStatementSales").empty());
}

// On a statement that already has an id, adding documents starts the save by itself; the test
// never gives a save command.
TEST_F(PurchaseStatementDlgTest, ExpensesPickedIntoASavedStatementAreSavedAtOnce)
{
    auto& dlg = OpenEditor("86001");
    // The picker's answer has to be in place before OnAdd, which asks for it during the call.
    PickDocuments({{{"id", "68102"}, {"r_total_fee", "980.50"}}});
    dlg.OnAdd(0, 1912);
    EXPECT_EQ(pickerArgs.mode, 1831);
    // The picker takes the counterpart under customer_name even on the purchase side, where the
    // editor holds it as supplier_name.
    EXPECT_EQ(pickerArgs.GetField("customer_name"), dlg.GetItemValue(dlg.m_tableName, "supplier_name"));
    // The save runs on after OnAdd returns, so the calls and the stored lines are read once it has
    // finished.
    EXPECT_TRUE(platform::test::PumpUntil([&] { return !dlg.IsSaveInFlight(); }, 15000));
    Settle();
    ASSERT_EQ(fake.CallsTo("/api/updatePurchaseStatement").size(), 1U);
    const auto lines =
        fake.RecordStore().Query(kPurchaseStatementLineRecords, {{"supplier_statement_id", {"86001"}}});
    // The line stored earlier plus the picked one. The size is asserted because the next checks
    // index the second line, which must carry on the numbering with 2.
    ASSERT_EQ(lines.size(), 2U);
    EXPECT_EQ(lines[1].at("order_expense_id"), "68102");
    EXPECT_EQ(lines[1].at("iseq"), "2");
}

TEST_F(PurchaseStatementDlgTest, ThePrintIsTitledByTheDepartmentOrTheSupplierAndHasNoBankLine)
{
    // Set before the editor opens and the layout is built, as the printed title starts with this
    // text.
    session->departmentTitle = Utf8(u8"顺远物流杭州总部");
    auto& dlg = OpenEditor("86001");
    // The caller owns the tree that BuildPrintLayout returns, hence the unique_ptr here and around
    // the later layouts.
    std::unique_ptr<CControlItem> root(dlg.BuildPrintLayout("purchase_statement", 1));
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->value_rc, CRect(0, 0, 2800, 2100));
    EXPECT_EQ(root->FindItemSz("title")->displayname, CString("顺远物流杭州总部供应商【对账单】"));
    EXPECT_EQ(root->FindItemSz("payable")->displayname, CString("应付:"));
    EXPECT_EQ(root->FindItemSz("supplier_name")->displayname, CString("供应商名称:"));
    // The heading row keeps every box between the margins and clear of the next, across and upright.
    for (const int landscape : {1, 0}) {
        // Names the orientation in a failure message, since both passes run the same check.
        SCOPED_TRACE(landscape);
        std::unique_ptr<CControlItem> page(dlg.BuildPrintLayout("purchase_statement", landscape));
        EXPECT_EQ(StatementHeadingFaults(*page, {"statement_start_date", "statement_date", "payable",
                                                 "supplier_name", "supplier_phone", "number"}),
                  std::vector<std::string>{});
    }
    const CControlItem* bar = root->FindItemSz("bottom_bar");
    ASSERT_NE(bar, nullptr);
    EXPECT_NE(bar->FindItemSz("supplier_sign"), nullptr);
    EXPECT_EQ(bar->FindItemSz("bank_account_info"), nullptr);
    EXPECT_EQ(root->FindItemSz("WMS_PURCHASE_STATEMENT_ITEM")->GetChild(0)->name_rc.bottom, 26);
    // Ticking the box switches the title from the department to the counterpart. The layout built
    // earlier keeps its old title, so a new one is built once the events of the tick have run.
    static_cast<CMyCheckBox*>(dlg.FindItem("title_use_custom")->window)->SetCheck(TRUE, TRUE);
    platform::test::ProcessEvents();
    std::unique_ptr<CControlItem> ticked(dlg.BuildPrintLayout("purchase_statement", 1));
    EXPECT_EQ(ticked->FindItemSz("title")->displayname, CString("宁波仓配供应链有限公司供应商【对账单】"));
    const int width = 1123;
    const int height = 794;
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap bitmap;
    bitmap.CreateCompatibleBitmap(&dc, width, height);
    CBitmap* old = dc.SelectObject(&bitmap);
    // A new bitmap's contents are not defined, so it is painted white first; the ink checks below
    // count the pixels that differ from white.
    dc.FillSolidRect(0, 0, width, height, RGB(255, 255, 255));
    (void)dlg.PrintTemplatePage(&dc, "purchase_statement", 0, 0, 0, ticked.get(), 0, 0, 1, nullptr, nullptr,
                                1, 1);
    const platform::test::Snapshot shot = platform::test::RenderDC(dc.GetSafeHdc());
    // When the variable is set, its value is used as a path prefix and the page is kept as a PNG
    // to look at. Unset, nothing is written.
    if (const char* keep = std::getenv("TAVO_KEEP_STATEMENT_PRINT_PNG"))
        (void)shot.SavePng((std::string(keep) + "-purchase.png").c_str());
    // Title band, heading row and the list all carry ink.
    EXPECT_GT(shot.CountDifferent(CRect(40, 15, width - 40, 70), RGB(255, 255, 255)), 200);
    EXPECT_GT(shot.CountDifferent(CRect(30, 72, width - 40, 98), RGB(255, 255, 255)), 200);
    EXPECT_GT(shot.CountDifferent(CRect(40, 100, width - 40, 185), RGB(255, 255, 255)), 1000);
    // The bitmap is declared after the DC and so is destroyed first. GDI does not delete a bitmap
    // that is still selected, so the old one is put back before the scope ends.
    dc.SelectObject(old);
}

} // namespace
