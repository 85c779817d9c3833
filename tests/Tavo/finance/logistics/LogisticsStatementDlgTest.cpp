// The warehouse logistics-fee statement against the fake service: its rows of the statement
// family, a new statement's carrier lookup under the statement's department, a saved one's orders
// under the session's department, the payable to the cent over every line, stock orders picked
// and saved at once, Enter opening the stock-in or stock-out editor by the exact order type, and
// the print layout with its named heading values.

#include "tests/Tavo/finance/statements/StatementHeadingChecks.h"
#include "tests/Tavo/finance/transport/TransportStatementHarness.h"

#include "Tavo/controls/MyCheckBox.h"
#include "Tavo/controls/combo/MyComboBox.h"
#include "Tavo/finance/logistics/LogisticsStatementFamily.h"
#include "Tavo/finance/logistics/RZFinanceWMSTransportFeeStatementDlg.h"
#include "platform/base/CodePage.h"
#include "src/numbers/FixedPoint.h"
#include "tests/support/FakeServiceDrayageStatements.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace
{

// Each dialog test opens the editor through OpenEditor, with nullptr for a new statement or an id
// for a saved one, and then compares the header fields and grid lines with what the fake service
// received and holds. The fake's statement book, looked up by this table name, supplies many of
// the expected values, so they follow its sample data. Session values that the opening query uses
// must be set before OpenEditor, while the print layout reads them when it is built. Saves and
// lookups finish later than the call that starts them, so the tests wait with PumpUntil,
// PressAndWait or Settle before they look.
constexpr const char* kLogistics = "WMS_TRANSPORT_STATEMENT";

class LogisticsStatementDlgTest : public TransportStatementTest<CRZFinanceWMSTransportFeeStatementDlg>
{
  protected:
    void SetUp() override
    {
        TransportStatementTest::SetUp();
        // The rights are the family's buttonRights prefix, wms_transport_statement_, followed by
        // new, update and invalid. A changed prefix in the family has to be followed here.
        for (const char* right : {"wms_transport_statement_new", "wms_transport_statement_update",
                                  "wms_transport_statement_invalid"})
            busEnvironment.Grant(right);
    }
    // The creators registered by the Enter test hold a reference to a vector local to that test.
    // Replacing them with empty ones keeps a later test from calling into a vector that is gone.
    void TearDown() override
    {
        for (const char* name : {"CRZWMSOrderInDlg", "CRZWMSOrderOutDlg"})
            RegisterDialogCreator(name, {});
        TransportStatementTest::TearDown();
    }
    // Gives the amount as whole hundredths, so "12.5" becomes 1250 and sums compare exactly,
    // without floating point.
    static long long Cents(const std::string& text) { return ParseFixedPoint(text, 2); }
    FakeService::OrderStatementBook& Orders() { return fake.OrderStatements(); }
};

TEST(LogisticsStatementFamilyTest, TheEditorAndListRowsHoldTheLogisticsFeeValues)
{
    const StatementEditorType& type = LogisticsStatementType();
    EXPECT_STREQ(type.className, "CRZFinanceWMSTransportFeeStatementDlg");
    EXPECT_STREQ(type.headerTable, "WMS_TRANSPORT_STATEMENT");
    EXPECT_STREQ(type.itemTable, "WMS_TRANSPORT_STATEMENT_ITEM");
    EXPECT_STREQ(type.printType, "wms_transport_statement");
    EXPECT_STREQ(type.sourceKey, "wms_order_id");
    EXPECT_STREQ(type.itemQueryPath, "/api/queryWMSTransportStatementItem");
    EXPECT_STREQ(type.itemQueryType, "order");
    EXPECT_STREQ(type.statementIdKey, "wms_transport_statement_id");
    EXPECT_EQ(type.pickerKind, 286);
    EXPECT_STREQ(type.documentEvent, "wms_order");
    EXPECT_STREQ(type.statementEvent, "wms_transport_statement");
    EXPECT_STREQ(type.buttonRights, "wms_transport_statement_");
    EXPECT_EQ(type.pageWidth, 2800);
    const StatementListType& list = LogisticsStatementList();
    // The page shares the transfer statement list's stored layout.
    EXPECT_STREQ(list.variants.back().listName, "ui_table_transfer_order_statement_mg_table");
    // The same 286 is the editor's pickerKind above and the mode that the picking test expects in
    // pickerArgs, so the three change together.
    EXPECT_EQ(list.variants.back().pageId, 286);
    EXPECT_STREQ(list.variants.back().right, "wms_transport_statement");
    EXPECT_STREQ(list.counterpartPath, "/api/queryWMSTransportStatementCarrier");
    EXPECT_FALSE(list.departmentCombo);
    EXPECT_FALSE(list.editorDepartment);
    // Null is the expected value here and for insertPath, not an empty text: a pointer to "" would
    // fail the comparison.
    EXPECT_EQ(list.numberCaption, nullptr);
    EXPECT_EQ(list.queryButtonGap, 24);
    EXPECT_EQ(list.insertPath, nullptr);
    EXPECT_EQ(list.editorWidth, 1200);
    EXPECT_EQ(list.editorHeight, 700);
}

TEST_F(LogisticsStatementDlgTest,
       ANewStatementAsksForTheCarriersUnderItsOwnDepartmentEvenWithABackwardsPeriod)
{
    auto& dlg = OpenEditor(nullptr);
    EXPECT_EQ(dlg.GetCaptionText(), CString("新建物流对账单"));
    EXPECT_EQ(Header("statement_state"), "waiting");
    // Opening a new statement already sends the lookup, with both header dates and the department.
    EXPECT_EQ(QueryParams("/api/queryWMSOrderCarrierForTransportStatement"),
              (std::vector<std::string>{"rz_start_date=" + Header("statement_start_date"),
                                        "rz_stop_date=" + Header("statement_date"), "department_id=12"}));
    // The start, 2026-12-31, now lies after the stop, 2026-12-01. The next lookup is expected to
    // leave out both dates and keep department_id=12, rather than send or swap a backwards period.
    dlg.SetItemValue(dlg.m_tableName, "statement_start_date", "2026-12-31");
    dlg.SetItemValue(dlg.m_tableName, "statement_date", "2026-12-01");
    dlg.QueryParties();
    Settle();
    // Two calls are one from opening and one from QueryParties. Without this check, the parameters
    // read next could still be those of the first call.
    ASSERT_EQ(fake.CallsTo("/api/queryWMSOrderCarrierForTransportStatement").size(), 2U);
    EXPECT_EQ(QueryParams("/api/queryWMSOrderCarrierForTransportStatement"),
              (std::vector<std::string>{"department_id=12"}));
    // No header field is required: a statement without a carrier is sent.
    EXPECT_EQ(dlg.FindItemIn(dlg.m_tableName, "pay_limit_date")->value_color, RGB(250, 0, 0));
}

TEST_F(LogisticsStatementDlgTest, ANewStatementsCarrierComboListsTheCarriersOfTheWarehouseOrders)
{
    auto& dlg = OpenEditor(nullptr);
    const CControlItem* carrier = dlg.FindItemIn(dlg.m_tableName, "carrier_name");
    ASSERT_NE(carrier, nullptr);
    const auto* box = dynamic_cast<const CMyComboBox*>(carrier->window);
    ASSERT_NE(box, nullptr);
    // The carriers arrive after the editor has opened, so the test pumps messages until both are
    // in the box. A timeout ends the test here, before the texts are read.
    ASSERT_TRUE(platform::test::PumpUntil([&] { return box->GetCount() == 2; }, 10000));
    // The combo shows its texts in the program's code page.
    EXPECT_EQ(box->GetItemText(0),
              platform::Utf8ToGbkString(reinterpret_cast<const char*>(u8"顺丰快运杭州分部")));
    EXPECT_EQ(box->GetItemText(1),
              platform::Utf8ToGbkString(reinterpret_cast<const char*>(u8"德邦物流余杭网点")));
}

TEST_F(LogisticsStatementDlgTest, ASavedStatementLoadsItsOrdersUnderTheSessionsDepartment)
{
    // Set before OpenEditor because the query for the lines goes out while the editor opens. The 9
    // differs from the 12 a new statement sends, so a mix-up of the two departments shows.
    session->departmentId = "9";
    auto& dlg = OpenEditor("89001");
    EXPECT_EQ(dlg.GetCaptionText(),
              CString("物流对账单【") + Orders().Field(kLogistics, "89001", "number").c_str() + "】");
    EXPECT_EQ(QueryParams("/api/queryWMSTransportStatementItem"),
              (std::vector<std::string>{"rz_query_type=order", "department_id=9",
                                        "wms_transport_statement_id=89001"}));
    EXPECT_EQ(Lines(), 2U);
    EXPECT_EQ(Header("payable"), Orders().Field(kLogistics, "89001", "payable"));
    // A saved statement already has its carrier, so opening one must not ask for the list of
    // carriers.
    EXPECT_TRUE(fake.CallsTo("/api/queryWMSOrderCarrierForTransportStatement").empty());
}

TEST_F(LogisticsStatementDlgTest, ThePayableCountsEveryValidLineToTheCent)
{
    struct Case {
        const char* what;
        std::vector<std::map<std::string, std::string>> rows;
        long long payable;
        long long paid;
    };
    // Amounts are in cents. In the first case 10.005 gives 1001 and 0.004 gives 0, together 1001.
    // The invalid line's 50 and 20 are both left out, which leaves 700 and nothing paid. An amount
    // such as "abc" counts as zero and does not stop the 3 beside it from giving 300.
    const Case cases[] = {
        {"each value rounded half up on its own",
         {{{"r_total_fee", "10.005"}}, {{"r_total_fee", "0.004"}}},
         1001,
         0},
        {"an invalid line counts nowhere",
         {{{"r_total_fee", "50"}, {"v_r_total_fee", "20"}, {"is_invalid", "1"}}, {{"r_total_fee", "7"}}},
         700,
         0},
        {"more written off than payable", {{{"r_total_fee", "10"}, {"v_r_total_fee", "12.5"}}}, 1000, 1250},
        {"an amount that does not parse", {{{"r_total_fee", "abc"}}, {{"r_total_fee", "3"}}}, 300, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto& dlg = OpenEditor(nullptr);
        for (const auto& row : c.rows) {
            auto* line = new CRZTable;
            for (const auto& [name, value] : row)
                line->SetValue(name.c_str(), value.c_str());
            dlg.AddItemRow(dlg.FindItem(dlg.m_itemTable), line);
        }
        // Totals are computed by an explicit call once the rows are in, and the header is read
        // only afterwards.
        dlg.ComputeTotals();
        EXPECT_EQ(Cents(Header("payable")), c.payable);
        EXPECT_EQ(Cents(Header("v_payable")), c.paid);
        // The open amount may go below zero: 1000 payable less 1250 written off must show as -250,
        // not be cut to 0.
        EXPECT_EQ(Cents(dlg.FindItem("c_v_payable")->GetValue().str()), c.payable - c.paid);
        // Each case starts from a new editor, so the rows of one case never reach the totals of
        // the next.
        editor->DestroyWindow();
    }
}

TEST_F(LogisticsStatementDlgTest, OrdersPickedIntoASavedStatementAreSavedAtOnceWithTheirOrderIds)
{
    auto& dlg = OpenEditor("89001");
    // Both answers start as false, so a true for 69301 can only have been written during the
    // picking. It is an order already on the statement, while 69303 is not.
    existingProbe = {{"69301", false}, {"69303", false}};
    // The choice is laid down before OnAdd, since the picker is asked for its rows during that
    // call.
    PickDocuments({{{"id", "69303"}, {"order_type", "out"}, {"r_total_fee", "440.00"}}});
    dlg.OnAdd(0, 1912);
    EXPECT_EQ(pickerArgs.mode, 286);
    EXPECT_EQ(pickerArgs.GetField("customer_name"), dlg.GetItemValue(dlg.m_tableName, "carrier_name"));
    EXPECT_TRUE(existingProbe["69301"]);
    EXPECT_FALSE(existingProbe["69303"]);
    // Adding to a saved statement posts by itself, with no press of a save button. The test waits
    // for that save to end and then settles before it reads the book.
    EXPECT_TRUE(platform::test::PumpUntil([&] { return !dlg.IsSaveInFlight(); }, 15000));
    Settle();
    ASSERT_EQ(fake.CallsTo("/api/updateWMSTransportStatement").size(), 1U);
    const auto lines = Orders().Lines(kLogistics, "89001");
    ASSERT_EQ(lines.size(), 3U);
    EXPECT_EQ(lines[2].at("wms_order_id"), "69303");
    // The statement had two lines, so the picked order is appended as the third, with sequence
    // number 3.
    EXPECT_EQ(lines[2].at("iseq"), "3");
    EXPECT_EQ(Lines(), 3U);
}

TEST_F(LogisticsStatementDlgTest, AWriteToADoneStatementIsRefusedAndChangesNothing)
{
    auto& dlg = OpenEditor("89002");
    // A copy taken before the attempt. A warning alone would not prove that nothing was written,
    // so the book's line count and state are checked as well.
    const auto before = Orders().Lines(kLogistics, "89002");
    dlg.OnModify(0, 1938);
    const std::string warning = PressAndWait(1901);
    EXPECT_FALSE(warning.empty());
    EXPECT_EQ(Orders().Lines(kLogistics, "89002").size(), before.size());
    EXPECT_EQ(Orders().Field(kLogistics, "89002", "statement_state"), "done");
}

TEST_F(LogisticsStatementDlgTest, EnterOpensTheStockInEditorOnlyForTheExactTypeIn)
{
    struct Case {
        const char* type;
        const char* editor;
    };
    // Only the exact lower-case "in" leads to the stock-in editor. An empty type and "IN" both go
    // to the stock-out editor, so the comparison must stay case-sensitive with stock-out as the
    // fallback.
    const Case cases[] = {{"in", "CRZWMSOrderInDlg"},
                          {"out", "CRZWMSOrderOutDlg"},
                          {"", "CRZWMSOrderOutDlg"},
                          {"IN", "CRZWMSOrderOutDlg"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        auto& dlg = OpenEditor("89001");
        std::vector<std::string> opened;
        // Registered again in each pass because the creators refer to that pass's own list. They
        // note the arguments and return no dialog, so no order editor really opens.
        for (const char* name : {"CRZWMSOrderInDlg", "CRZWMSOrderOutDlg"})
            RegisterDialogCreator(name, [&opened, name](const DialogOpenArgs& args) {
                opened.push_back(std::string(name) + ":" + args.GetField("id").str() + ":" +
                                 args.GetField("order_type").str() + "@" + std::to_string(args.height));
                return std::unique_ptr<CMyDialog>();
            });
        Line(0)->SetValue("order_type", c.type);
        Grid()->SetCurSel(0);
        dlg.OnListActivate(29, dlg.FindItem(dlg.m_itemTable)->id);
        ASSERT_EQ(opened.size(), 1U);
        // For "in" the text is the class name, the line's wms_order_id, "in" and "@780", which
        // checks the editor, the order, its type and the height in one comparison.
        EXPECT_EQ(opened[0], std::string(c.editor) + ":" + Line(0)->GetValue("wms_order_id").str() + ":" +
                                 c.type + "@780");
        editor->DestroyWindow();
    }
}

TEST_F(LogisticsStatementDlgTest, ThePrintLayoutNamesItsHeadingValuesAndIsTitledByTheDepartmentOrTheCarrier)
{
    auto& dlg = OpenEditor("89001");
    session->departmentTitle = Utf8(u8"顺远物流杭州总部");
    // BuildPrintLayout returns a raw pointer that the caller must free, hence the unique_ptr
    // around each layout.
    std::unique_ptr<CControlItem> root(dlg.BuildPrintLayout("wms_transport_statement", 1));
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->value_rc, CRect(0, 0, 2800, 2100));
    EXPECT_EQ(root->FindItemSz("title")->displayname, CString("顺远物流杭州总部物流【对账单】"));
    EXPECT_EQ(root->FindItemSz("amount")->displayname, CString("应收:"));
    for (const char* name : {"start_date", "stop_date", "amount", "carrier_name", "carrier_phone", "number"})
        EXPECT_NE(root->FindItemSz(name), nullptr) << name;
    // The heading row keeps every box between the margins and clear of the next, across and upright.
    for (const int landscape : {1, 0}) {
        SCOPED_TRACE(landscape);
        std::unique_ptr<CControlItem> page(dlg.BuildPrintLayout("wms_transport_statement", landscape));
        EXPECT_EQ(StatementHeadingFaults(*page, {"start_date", "stop_date", "amount", "carrier_name",
                                                 "carrier_phone", "number"}),
                  std::vector<std::string>{});
    }
    const CControlItem* list = root->FindItemSz("WMS_TRANSPORT_STATEMENT_ITEM");
    ASSERT_NE(list, nullptr);
    // On the 2800 wide page the list runs from 100 to 2700, which leaves a margin of 100 on both
    // sides.
    EXPECT_EQ(list->value_rc, CRect(100, 260, 2700, 2000));
    EXPECT_EQ(list->GetChild(0)->name_rc.bottom, 26);
    EXPECT_NE(root->FindItemSz("bottom_bar")->FindItemSz("carrier_sign"), nullptr);
    // Fills the dialog's record under the names that the heading items carry, which is how a value
    // finds its box. The amount must be the payable held in the book.
    dlg.SupplyPrintValues();
    EXPECT_EQ(dlg.m_record.GetValue("start_date"), CString("2026-12-01"));
    EXPECT_EQ(dlg.m_record.GetValue("stop_date"), CString("2026-12-31"));
    EXPECT_EQ(dlg.m_record.GetValue("amount"),
              CString(Orders().Field(kLogistics, "89001", "payable").c_str()));

    // The tick's events are processed before a new layout is built. The earlier layout keeps its
    // department title, so the carrier title has to be read from a second one.
    static_cast<CMyCheckBox*>(dlg.FindItem("title_use_custom")->window)->SetCheck(TRUE, TRUE);
    platform::test::ProcessEvents();
    std::unique_ptr<CControlItem> ticked(dlg.BuildPrintLayout("wms_transport_statement", 1));
    EXPECT_EQ(ticked->FindItemSz("title")->displayname, CString("顺丰快运杭州分部物流【对账单】"));
    // The title choice is not saved with the statement.
    CAPPParamItem request;
    ASSERT_TRUE(dlg.BuildSaveRequest(request));
    EXPECT_EQ(request.ToJson().find("title_use_custom"), std::string::npos);
    const int width = 1123;
    const int height = 794;
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap bitmap;
    bitmap.CreateCompatibleBitmap(&dc, width, height);
    CBitmap* old = dc.SelectObject(&bitmap);
    // A white ground is needed because the checks below count the pixels that are not white.
    dc.FillSolidRect(0, 0, width, height, RGB(255, 255, 255));
    (void)dlg.PrintTemplatePage(&dc, "wms_transport_statement", 0, 0, 0, ticked.get(), 0, 0, 1, nullptr,
                                nullptr, 1, 1);
    const platform::test::Snapshot shot = platform::test::RenderDC(dc.GetSafeHdc());
    // The picture is kept only when the variable is set, and its value is the start of the file
    // name. A failed write does not fail the test.
    if (const char* keep = std::getenv("TAVO_KEEP_STATEMENT_PRINT_PNG"))
        (void)shot.SavePng((std::string(keep) + "-logistics.png").c_str());
    // Three bands down the top of the page, for title, heading row and list, must each have
    // something drawn in them. The counts are lower bounds, so small changes in font rendering do
    // not matter.
    EXPECT_GT(shot.CountDifferent(CRect(40, 15, width - 40, 70), RGB(255, 255, 255)), 200);
    EXPECT_GT(shot.CountDifferent(CRect(30, 72, width - 40, 98), RGB(255, 255, 255)), 200);
    EXPECT_GT(shot.CountDifferent(CRect(40, 100, width - 40, 185), RGB(255, 255, 255)), 500);
    // The bitmap is destroyed before the device context, being declared after it, and a bitmap
    // must not be deleted while still selected. The old one therefore goes back first.
    dc.SelectObject(old);
}

} // namespace
