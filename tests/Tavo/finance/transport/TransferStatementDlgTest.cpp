// The transfer statement editor against the fake service: the carrier lookup of its type, the
// totals with the damage and tax options and the delivery lines, the "back" of picked transfer
// orders, the fee adjustment over the whole record list, refused and lost adjustments, the
// transfer order behind a line and the print title.

#include "tests/Tavo/finance/transport/TransportStatementHarness.h"

#include "Tavo/controls/MyCheckBox.h"
#include "Tavo/controls/grid/GridRecords.h"
#include "Tavo/finance/transport/RZFinanceTransferOrderStatementDlg.h"
#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/schema/registry/UITableDef.h"
#include "src/numbers/FixedPoint.h"

namespace
{

// Runs the transfer statement editor against a fake service and checks both what it shows and what
// it sends. A test opens a new statement or a saved one such as 82001, changes options, lines or
// grid cells, then calls the handler or sends the command behind the user's action. Answers arrive
// through the message loop, so tests that depend on one pump or settle before reading the header,
// the lines, the recorded requests or the fake's book. Loops reuse the fixture's editor, so they
// close its window before the next case, along with any fault or scripted box answer they set.
constexpr const char* kTransfer = "RZ_TRANSFER_ORDER_STATEMENT";

// The editor as a user sees it who keeps the adjustment columns in the grid's layout.
class CAdjustingTransferDlg : public CRZFinanceTransferOrderStatementDlg
{
  public:
    // The base builds its columns first and the two adjustment columns are appended, so the
    // standard ones keep their places. A column is added only if the list's UI table is registered
    // and defines it; otherwise the grid stays as the base built it, and the typed adjustment test
    // stops at its check for adjust_fee.
    void BuildListColumns(CControlItem* list) override
    {
        CRZFinanceTransferOrderStatementDlg::BuildListColumns(list);
        if (const UITableDef* table = theTableContainer.FindUITable(list->ui_table.str()))
            for (const char* name : {"adjust_fee", "adjust_remark"})
                if (table->HasColumn(name))
                    (void)AddTableItem(list, table, name);
    }
};

class TransferStatementDlgTest : public TransportStatementTest<CAdjustingTransferDlg>
{
  protected:
    void SetUp() override
    {
        TransportStatementTest::SetUp();
        for (const char* right : {"rz_transfer_order_statement_new", "rz_transfer_order_statement_update",
                                  "rz_transfer_order_statement_invalid", "rz_s_order_fee_adjust"})
            busEnvironment.Grant(right);
    }
    // Amounts are compared as whole cents, so "1010.5" and "1010.50" both count as 101050 and the
    // tests do not depend on how many decimals the editor writes.
    static long long Cents(const std::string& text) { return ParseFixedPoint(text, 2); }
    // The fields of the last request to the path's items, one string per item.
    std::vector<std::string> SentItems(const std::string& path)
    {
        std::vector<std::string> items;
        for (const auto& fields : Sent(path)) {
            std::string joined;
            // The separator follows the last field too, so an expected string has to end in a
            // semicolon, as in "adjust_fee=12.50;adjust_remark=x;". Field order is kept and is
            // therefore part of the comparison.
            for (const std::string& field : fields)
                joined += field + ";";
            items.push_back(joined);
        }
        return items;
    }
    // Flips the box on the control itself, not through SetItemValue, and then runs the pending
    // events. That lets a test see the recount a tick sets off without calling ComputeTotals. The
    // box must already have its window, since the pointer is used unchecked.
    void Toggle(const char* name)
    {
        auto* box = static_cast<CMyCheckBox*>(editor->FindItemIn(editor->m_tableName, name)->window);
        box->SetCheck(box->GetCheck() ? FALSE : TRUE, TRUE);
        platform::test::ProcessEvents();
    }
};

TEST_F(TransferStatementDlgTest, ANewStatementAsksTheUnreconciledCarriersOfItsType)
{
    struct Case {
        const char* outType;
        std::vector<std::string> extra;
    };
    // With a type, the lookup carries out_type ahead of is_reconciled; without one the parameter
    // is left out altogether and not sent empty. The whole parameter list is compared, so an extra
    // or reordered parameter fails as well.
    const Case cases[] = {{"outsource", {"out_type=outsource", "is_reconciled=0"}},
                          {nullptr, {"is_reconciled=0"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.outType != nullptr ? c.outType : "none");
        auto& dlg = OpenEditor(nullptr, c.outType);
        EXPECT_EQ(dlg.GetCaptionText(), CString("新建供应商对账单"));
        std::vector<std::string> expected = {"rz_start_date=" + Header("statement_start_date"),
                                             "rz_stop_date=" + Header("statement_date"),
                                             "department_id=12|9"};
        expected.insert(expected.end(), c.extra.begin(), c.extra.end());
        EXPECT_EQ(QueryParams("/api/queryRZTransferOrderCarrier"), expected);
        // The statement's type goes with its save.
        EXPECT_EQ(Header("out_type"), c.outType != nullptr ? c.outType : "");
        EXPECT_EQ(Header("pay_limit_date"), GetTodayString());
        editor->DestroyWindow();
    }
}

TEST_F(TransferStatementDlgTest, TotalsFollowTheDamageAndTaxOptionsAndCountDeliveryLinesOnTheReceivableSide)
{
    struct Case {
        bool subDamage;
        bool addTax;
        long long payable;
        long long writtenOff;
    };
    // Two valid lines (one a delivery line) and an invalid one.
    // base payable: (20 + 300 + 0 + 0 + 25.50) + (0 + 0 + 320 + 0 + 0) = 665.50
    const Case cases[] = {
        {false, false, 66550, 5000 + 1000},
        {true, false, 66550 - 6000, 5000 + 1000},
        {false, true, 66550 + 3600, 5000 + 1000 + 1200},
        {true, true, 66550 - 6000 + 3600, 5000 + 1000 + 1200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.subDamage) + std::to_string(c.addTax));
        auto& dlg = OpenEditor(nullptr);
        // Some values are there to prove they stay out of the sums: prepay and card do not enter
        // payable, the second line's c_collection_fee of 900.00 is not receivable because it is no
        // delivery line, and the third line's 5000.00 and 700.00 drop out because it is invalid.
        const std::vector<std::vector<std::pair<const char*, const char*>>> lines = {
            {{"increase_fee", "20.00"},
             {"monthly", "300.00"},
             {"owed", "25.50"},
             {"damaged_fee", "60.00"},
             {"tax_amount", "18.00"},
             {"v_tax_amount", "12.00"},
             {"v_prepay", "50.00"},
             {"prepay", "50.00"},
             {"is_delivery", "1"},
             {"c_collection_fee", "800.00"},
             {"c_collect", "420.00"},
             {"v_c_collect", "100.00"},
             {"v_increase_fee", "0"},
             {"card", "30.00"}},
            {{"collect", "320.00"},
             {"tax_amount", "18.00"},
             {"v_oil_card", "10.00"},
             {"is_delivery", "0"},
             {"c_collection_fee", "900.00"}},
            {{"monthly", "5000.00"}, {"is_invalid", "1"}, {"is_delivery", "1"}, {"c_collect", "700.00"}},
        };
        for (const auto& fields : lines) {
            auto* line = new CRZTable;
            for (const auto& [name, value] : fields)
                line->SetValue(name, value);
            dlg.AddItemRow(dlg.FindItem(dlg.m_itemTable), line);
        }
        dlg.SetItemValue(dlg.m_tableName, "sub_damage", c.subDamage ? "1" : "0");
        dlg.SetItemValue(dlg.m_tableName, "add_tax", c.addTax ? "1" : "0");
        // The options were written as plain values, so the count is asked for here explicitly. The
        // test for the tick itself is TickingTheTaxOrTheDamageRecomputesAtOnce.
        dlg.ComputeTotals();
        EXPECT_EQ(Cents(Header("payable")), c.payable);
        EXPECT_EQ(Cents(Header("v_payable")), c.writtenOff);
        EXPECT_EQ(Cents(dlg.FindItem("c_v_payable")->GetValue().str()), c.payable - c.writtenOff);
        // The increase on both sides; only the delivery line's collections are receivable.
        EXPECT_EQ(Cents(Header("receivable")), 2000 + 80000 + 42000);
        EXPECT_EQ(Cents(Header("v_receivable")), 10000);
        editor->DestroyWindow();
    }
}

TEST_F(TransferStatementDlgTest, TickingTheTaxOrTheDamageRecomputesAtOnce)
{
    auto& dlg = OpenEditor(nullptr);
    auto* line = new CRZTable;
    line->SetValue("monthly", "100.00");
    line->SetValue("tax_amount", "6.00");
    line->SetValue("damaged_fee", "10.00");
    dlg.AddItemRow(dlg.FindItem(dlg.m_itemTable), line);
    dlg.ComputeTotals();
    EXPECT_EQ(Cents(Header("payable")), 10000);
    Toggle("add_tax");
    EXPECT_EQ(Cents(Header("payable")), 10600);
    Toggle("sub_damage");
    EXPECT_EQ(Cents(Header("payable")), 9600);
    EXPECT_EQ(dlg.FindItem("notice")->GetText(), CString("应付金额=回付+月结+欠付+到付－赔款"));
}

// 修改 and 减货损赔款 pressed while the lines are still on their way: the payable shown and
// saved is counted over the lines once they are in, not over the none there were at the tick.
TEST_F(TransferStatementDlgTest, DamagesTickedBeforeTheLinesArriveAreTakenOffThePayableSaved)
{
    // The lines' answer is held until after the tick, however fast the machine.
    fake.HoldAnswers("/api/queryRZTransferOrderStatementItem");
    // The editor is opened step by step here because the test has to act in the gap between the
    // header's arrival and that of the lines.
    editor = std::make_unique<CAdjustingTransferDlg>();
    editor->SetDialogSize(1200, 700);
    editor->SetRecordId("82001");
    editor->m_record.SetValue("department_id", "12");
    ASSERT_TRUE(editor->Create(CRZFinanceStatementDlg::kTemplate, nullptr));
    // A filled number shows that the header has been read. Only from then on is the statement
    // there to be modified, while its lines are still held back.
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return !editor->m_record.GetValue("number").IsEmpty(); }, 15000));
    // Guards the premise of the test: had the lines come in already, the tick would count over
    // them and the late recount would go untested.
    ASSERT_FALSE(editor->AreLinesComplete());
    editor->SendMessage(WM_COMMAND, kCmdModify, 0);
    Toggle("sub_damage");
    fake.ReleaseAnswers();
    ASSERT_TRUE(platform::test::PumpUntil([&] { return editor->AreLinesComplete(); }, 15000));
    Settle();
    // 月结 300 + 到付 320 + 月结 450.50, less the 60 of goods the third order lost.
    EXPECT_EQ(Header("payable"), "1010.5");
    (void)PressAndWait(kCmdSave);
    const auto saved = fake.CallsTo("/api/updateRZTransferOrderStatement");
    ASSERT_EQ(saved.size(), 1U);
    // The option is sent as a JSON boolean but the amount as a string. The searched text leaves
    // out the closing quote after 1010.5, so "1010.50" matches too.
    EXPECT_NE(saved[0].json.find(R"("sub_damage":true)"), std::string::npos) << saved[0].json;
    EXPECT_NE(saved[0].json.find(R"("payable":"1010.5)"), std::string::npos) << saved[0].json;
}

TEST_F(TransferStatementDlgTest, PickedTransferOrdersGetTheirBackAndThePickerTheStatementsType)
{
    auto& dlg = OpenEditor(nullptr, "self");
    // The first order's expected back of 130.00 equals 250.00 + 100 - 220 and replaces the 9.99 it
    // came with. The second order has nothing to collect against its 190, so the same reckoning
    // falls below zero and its 9.99 stays.
    PickDocuments({{{"id", "75107"},
                    {"collect_freight", "250.00"},
                    {"collection_fee", "100"},
                    {"monthly", "220"},
                    {"back", "9.99"}},
                   {{"id", "75108"}, {"collect_freight", "0"}, {"collect", "190"}, {"back", "9.99"}}});
    dlg.OnAdd(0, 1912);
    EXPECT_EQ(pickerArgs.mode, 1822);
    EXPECT_EQ(pickerArgs.GetField("out_type"), CString("self"));
    ASSERT_EQ(Lines(), 2U);
    EXPECT_EQ(Line(0)->GetValue("back"), CString("130.00"));
    EXPECT_EQ(Line(1)->GetValue("back"), CString("9.99")); // not above zero: as it came
    // The picked document's id becomes the line's transfer_order_id, the key that ties the line to
    // its order. Picking changes only the editor: no insert request goes out before the statement
    // is saved.
    EXPECT_EQ(Line(1)->GetValue("transfer_order_id"), CString("75108"));
    EXPECT_TRUE(fake.CallsTo("/api/insertRZTransferOrderStatement").empty());
}

TEST_F(TransferStatementDlgTest,
       SavingAdjustmentsSendsOnlyEditedSavedLinesOfTheWholeListAndClearsTheirMarksOnce)
{
    auto& dlg = OpenEditor("82001");
    ASSERT_EQ(Lines(), 3U);
    dlg.OnAdjust(0, 1374);
    EXPECT_EQ(dlg.m_adjusting, 1);
    // An edited line hidden by the filter, an edited line not yet saved, an untouched line.
    Line(0)->SetValue("is_closed", "1");
    Line(0)->SetValue("adjust_fee", "12.50");
    Line(0)->SetValue("adjust_remark", "x");
    Line(0)->SetValue("is_dirty", "1");
    auto* unsaved = new CRZTable;
    unsaved->SetValue("transfer_order_id", "75110");
    unsaved->SetValue("adjust_fee", "5.00");
    unsaved->SetValue("is_dirty", "1");
    dlg.AddItemRow(dlg.FindItem(dlg.m_itemTable), unsaved);
    // The first line was marked closed above, so showing only the open ones takes it out of the
    // grid. Its adjustment must still be sent, which holds only if the save walks the record list
    // and not the visible rows.
    dlg.FilterItemsByClosed(dlg.FindItem("settlement_info")->FindItemSz("s_not"));
    (void)dlg.OnAdjustFee(0, 1375);
    // The mode ends as soon as the request is on its way, before the answer is in. That is why the
    // wait below asks for the adjustment in flight and not for m_adjusting.
    EXPECT_EQ(dlg.m_adjusting, 0);
    ASSERT_TRUE(platform::test::PumpUntil([&] { return !dlg.IsAdjustmentInFlight(); }, 10000));
    Settle();
    const std::string lineId = Book().Lines(kTransfer, "82001")[0].at("id");
    EXPECT_EQ(SentItems(kTransferFeeAdjustPath),
              (std::vector<std::string>{"id=" + lineId +
                                        ";transfer_order_id=75101;adjust_fee=12.50;adjust_remark=x;"}));
    EXPECT_EQ(Book().Lines(kTransfer, "82001")[0].at("adjust_fee"), "12.50");
    // The sent line lost its mark, the unsaved one kept it; nothing is sent a second time.
    EXPECT_EQ(Line(0)->GetValue("is_dirty"), CString(""));
    // The unsaved line has no id for the service to find it by, so it is skipped and stays marked.
    // It is also the only marked line left, so the second call has nothing to send and the request
    // count stays at one.
    EXPECT_EQ(unsaved->GetValue("is_dirty"), CString("1"));
    (void)dlg.OnAdjustFee(0, 1375);
    Settle();
    EXPECT_EQ(fake.CallsTo(kTransferFeeAdjustPath).size(), 1U);
}

TEST_F(TransferStatementDlgTest, AnAdjustmentTypedInTheGridRecountsOnlyItsLineAndMatchesAWholeCount)
{
    auto& dlg = OpenEditor("82001");
    dlg.OnAdjust(0, 1374);
    CMyListCtrl* grid = Grid();
    ASSERT_NE(grid->FindColumnByName("adjust_fee"), nullptr);
    // Writes the cell text and then reports the change to the dialog by hand, as an edit would.
    // The position is turned into a row id first, because both the cell write and the change
    // parameter go by row id.
    const auto edit = [&](int pos, const char* text) {
        const int rowId = grid->GetRowId(pos);
        grid->SetItemTextByName(rowId, "adjust_fee", text);
        dlg.OnListRowChanged(dlg.FindItem(dlg.m_itemTable)->id,
                             MakeGridCellParam(grid->FindColumnByName("adjust_fee")->m_index, rowId));
    };
    edit(0, "-12.5"); // the first count takes every line
    // The baseline is taken after the first edit, since that one costs a whole count. The second
    // edit may then add exactly one visit; more would mean that the other lines were walked again.
    const long long visited = dlg.LinesVisited();
    edit(1, "3");
    EXPECT_EQ(dlg.LinesVisited(), visited + 1);
    EXPECT_EQ(Line(0)->GetValue("adjust_fee"), CString("-12.50"));
    EXPECT_EQ(Line(1)->GetValue("is_dirty"), CString("1"));
    const std::string kept[] = {Header("payable"), Header("v_payable"), Header("receivable"),
                                Header("v_receivable")};
    // Payable stays at 300 + 320 + 450.50 = 1070.50 although -12.50 and 3 were typed, so
    // adjust_fee is not part of it.
    EXPECT_EQ(Cents(kept[0]), 107050);
    // A whole count gives the same.
    dlg.SetItemValue(dlg.m_tableName, "add_tax", "0");
    dlg.ComputeTotals();
    // One visit for the second edit and three for the whole count over the statement's three
    // lines. This proves that the totals compared below really come from a fresh pass and not from
    // the kept sums.
    EXPECT_EQ(dlg.LinesVisited(), visited + 1 + 3);
    const std::string whole[] = {Header("payable"), Header("v_payable"), Header("receivable"),
                                 Header("v_receivable")};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(kept[i], whole[i]) << i;
}

// The two failures need opposite handling. A refusal is a definite answer, so the typed values and
// marks stay and the editor is back in adjusting mode for another try. With a cut connection the
// editor cannot know whether the service stored the change, so it has to read the lines again.
TEST_F(TransferStatementDlgTest, ARefusedAdjustmentKeepsTheTypedValuesAndALostOneReadsTheLinesAgain)
{
    struct Case {
        const char* id;
        bool lose;
    };
    for (const Case& c : {Case{"82002", false}, Case{"82001", true}}) {
        SCOPED_TRACE(c.id);
        auto& dlg = OpenEditor(c.id);
        if (c.lose)
            fake.FailPath(kTransferFeeAdjustPath, FakeFault::CutConnection, 1);
        Line(0)->SetValue("adjust_fee", "7.00");
        Line(0)->SetValue("is_dirty", "1");
        const size_t reads = fake.CallsTo("/api/queryRZTransferOrderStatementItem").size();
        std::string warning;
        // The answer to the warning is queued before the save, because a modal box keeps control
        // until something closes it. The text is copied out first, as the box is gone afterwards.
        platform::test::PushModalAction([&](HWND box) {
            warning = static_cast<CWarningDlg*>(CWnd::FromHandle(box))->m_text.str();
            static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK);
        });
        (void)dlg.OnAdjustFee(0, 1375);
        ASSERT_TRUE(platform::test::PumpUntil([&] { return !dlg.IsAdjustmentInFlight(); }, 20000));
        Settle();
        // An action that met no box would stay queued and answer one in the next case, and it
        // refers to this pass's local warning text.
        platform::test::ClearModalScript();
        if (c.lose) {
            EXPECT_GT(fake.CallsTo("/api/queryRZTransferOrderStatementItem").size(), reads);
        } else {
            EXPECT_EQ(warning, "【对账单已审核，不能修改！】");
            EXPECT_EQ(Line(0)->GetValue("adjust_fee"), CString("7.00"));
            EXPECT_EQ(Line(0)->GetValue("is_dirty"), CString("1"));
            EXPECT_EQ(dlg.m_adjusting, 1);
        }
        fake.ClearFailures();
        editor->DestroyWindow();
    }
}

// A reload during the adjustment would overwrite fees typed but not yet saved. The event for the
// open statement must therefore cause no new header query and only leave a refresh pending.
TEST_F(TransferStatementDlgTest, AnEventWhileAdjustingWaitsForTheAdjustmentsToBeSaved)
{
    auto& dlg = OpenEditor("82001");
    dlg.OnAdjust(0, 1374);
    const size_t before = fake.CallsTo("/api/queryRZTransferOrderStatement").size();
    CAPPParamItem row;
    row.AddChild("id", "82001");
    dlg.RefreshEventRow("rz_transfer_order_statement", &row);
    Settle();
    EXPECT_EQ(fake.CallsTo("/api/queryRZTransferOrderStatement").size(), before);
    EXPECT_TRUE(dlg.IsRefreshPending());
}

TEST_F(TransferStatementDlgTest, EnterOpensTheTransferOrderWithTheLinesDepartment)
{
    auto& dlg = OpenEditor("82001");
    DialogOpenArgs given;
    RegisterDialogCreator("CRZTMSTransferOrderDlg", [&given](const DialogOpenArgs& args) {
        given = args;
        return std::unique_ptr<CMyDialog>();
    });
    Grid()->SetCurSel(1);
    dlg.OnListActivate(29, dlg.FindItem(dlg.m_itemTable)->id);
    EXPECT_EQ(given.GetField("id"), CString("75102"));
    EXPECT_EQ(given.GetField("department_id"), CString("12"));
}

TEST_F(TransferStatementDlgTest, ThePrintTitleIsTheCarriersWhenAskedAndTheBranchsOtherwise)
{
    session->departmentTitle = Utf8(u8"顺远物流杭州分公司");
    auto& dlg = OpenEditor("82001");
    // The caller owns the layout tree, hence the unique_ptr; the items found in it are borrowed
    // and go with the root at the next reset. The second argument picks the orientation: 1 gives
    // 2970 by 2100 and 0 gives 2100 by 2970.
    std::unique_ptr<CControlItem> root(dlg.BuildPrintLayout("transfer_order_statement", 1));
    EXPECT_EQ(root->FindItemSz("title")->displayname, CString("顺远物流杭州分公司供应商【对账单】"));
    EXPECT_EQ(root->value_rc, CRect(0, 0, 2970, 2100));
    EXPECT_NE(root->FindItemSz("bottom_bar")->FindItemSz("carrier_sign"), nullptr);
    dlg.FindItem("title_use_custom")->SetValue("1");
    root.reset(dlg.BuildPrintLayout("transfer_order_statement", 1));
    EXPECT_EQ(root->FindItemSz("title")->displayname, CString("顺达物流供应商【对账单】"));
    // Without a window the list still has the grid layout's columns.
    CRZFinanceTransferOrderStatementDlg designer;
    root.reset(designer.BuildPrintLayout("transfer_order_statement", 0));
    EXPECT_EQ(root->value_rc, CRect(0, 0, 2100, 2970));
    const CControlItem* list = root->FindItemSz("RZ_TRANSFER_ORDER_STATEMENT_ITEM");
    ASSERT_NE(list, nullptr);
    EXPECT_GT(list->GetChildCount(), 10);
    EXPECT_NE(list->FindItemSz("c_collection_fee"), nullptr);
}

} // namespace

#include "Tavo/finance/transport/RZFinanceTransportOrderStatementDlg.h"

#include <cstdlib>

namespace
{

TEST_F(TransferStatementDlgTest, BothLayoutsBuiltWithoutAWindowDrawThroughThePrintEngine)
{
    session->departmentTitle = Utf8(u8"顺远物流杭州分公司");
    CRZFinanceTransferOrderStatementDlg transfer;
    CRZFinanceTransportOrderStatementDlg truck;
    const std::pair<CRZFinanceFamilyStatementDlg*, const char*> layouts[] = {{&transfer, "transfer"},
                                                                             {&truck, "truck"}};
    for (const auto& [dlg, name] : layouts) {
        SCOPED_TRACE(name);
        std::unique_ptr<CControlItem> root(dlg->BuildPrintLayout(dlg->m_printType, 1));
        const int width = 1123;
        const int height = 794;
        CDC dc;
        dc.CreateCompatibleDC(nullptr);
        CBitmap bitmap;
        bitmap.CreateCompatibleBitmap(&dc, width, height);
        CBitmap* old = dc.SelectObject(&bitmap);
        // The ink checks count pixels that differ from white, so the page has to start out fully
        // white.
        dc.FillSolidRect(0, 0, width, height, RGB(255, 255, 255));
        (void)dlg->PrintTemplatePage(&dc, dlg->m_printType, 0, 0, 0, root.get(), 0, 0, 1, nullptr, nullptr, 1,
                                     1);
        const platform::test::Snapshot shot = platform::test::RenderDC(dc.GetSafeHdc());
        if (const char* keep = std::getenv("TAVO_KEEP_STATEMENT_PRINT_PNG"))
            (void)shot.SavePng((std::string(keep) + "-" + name + "-designer.png").c_str());
        // The title, the heading captions and the list's header row carry ink; no line below.
        EXPECT_GT(shot.CountDifferent(CRect(300, 15, width - 300, 70), RGB(255, 255, 255)), 200);
        EXPECT_GT(shot.CountDifferent(CRect(20, 72, width / 2, 98), RGB(255, 255, 255)), 100);
        EXPECT_GT(shot.CountDifferent(CRect(30, 98, width - 30, 112), RGB(255, 255, 255)), 100);
        // The old bitmap goes back in before the pass ends. The test's bitmap is declared after
        // the DC and so destroyed first, and GDI does not delete a bitmap that is still selected.
        dc.SelectObject(old);
    }
}

// 删除 on a saved line, then 作废 of the statement, each after its question: the service drops
// the line and keeps the statement as invalid.
TEST_F(TransferStatementDlgTest, ASavedLineIsDeletedAndTheStatementInvalidatedAtTheService)
{
    auto& dlg = OpenEditor("82001");
    const size_t before = Book().Lines(kTransfer, "82001").size();
    // At least two lines are needed, so that the statement still has one when it is invalidated.
    ASSERT_GT(before, 1U);
    Grid()->SetCurSel(0);
    platform::test::ProcessEvents();
    const auto answerYes = [] {
        platform::test::PushModalAction(
            [](HWND box) { static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK); });
    };
    // The answer is queued before the command is sent, since SendMessage returns only after the
    // handler has run and its question has been closed.
    answerYes();
    dlg.SendMessage(WM_COMMAND, 1903, 0);
    // An EXPECT and not an ASSERT, so that the script is cleared below even when the wait runs
    // out. The condition reads the service's book, which changes only once the request has been
    // carried out.
    EXPECT_TRUE(platform::test::PumpUntil(
        [&] { return Book().Lines(kTransfer, "82001").size() == before - 1; }, 20000));
    platform::test::ClearModalScript();
    Settle();
    answerYes();
    dlg.SendMessage(WM_COMMAND, 1937, 0);
    EXPECT_TRUE(platform::test::PumpUntil(
        [&] { return Book().Field(kTransfer, "82001", "is_invalid") == "1"; }, 15000));
    platform::test::ClearModalScript();
}

} // namespace
