// 中转核销, 外包核销 and 自营核销: the tabs' captions and out_type conditions, the fees typed into
// the grid re-adding the row's total over all nine transfer fees, and the fee save: the rows
// edited sent once, their marks cleared only when the service took them.

#include "Tavo/controls/ButtonStyle.h"
#include "Tavo/controls/WarningDlg.h"
#include "Tavo/controls/combo/MyComboBox.h"
#include "Tavo/finance/writeofflists/RZFinanceVerificationTransferOrderSubDlg.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/framework/lists/RZManageSubDlg.h"
#include "Tavo/schema/registry/UITableDef.h"
#include "src/numbers/FixedPoint.h"
#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/finance/writeofflists/WriteOffListFixture.h"
#include "tests/Tavo/framework/items/ItemWindowsScope.h"

#include <string_view>

namespace
{

// The page as a user sees it whose layout adds the fee columns the default set lacks.
class CTransferListWithFees : public CRZFinanceVerificationTransferOrderSubDlg
{
  public:
    using CRZFinanceVerificationTransferOrderSubDlg::CRZFinanceVerificationTransferOrderSubDlg;
    // The base class builds its own columns first, then three fee columns are added from the
    // layout of the transfer table. TypeCell needs them: it fails on a column that the grid does
    // not have.
    void BuildListColumns(CControlItem* list) override
    {
        CRZFinanceVerificationTransferOrderSubDlg::BuildListColumns(list);
        const UITableDef* layout = theTableContainer.FindUITable("ui_table_rz_transfer_order");
        for (const char* fee : {"freight", "loading_fee", "advanced_fee"})
            (void)AddTableItem(list, layout, fee);
    }
};

// Puts the transfer list into a tab host as the program does, types fees into its grid and follows
// them through the row's total, the row's "is_dirty" mark, the save request and the service's
// record. A test grants its rights, opens the page with OpenInTab, sends 1360 to start entering
// fees, types with TypeCell and sends 1361 to save. The host belongs to the fixture and the page
// to the test.
class TransferWriteOffListTest : public WriteOffListTest
{
  protected:
    // The page inside a tab host of the page id, as the tab area makes it.
    std::unique_ptr<CRZFinanceVerificationTransferOrderSubDlg> OpenInTab(UINT tab, const char* list,
                                                                         size_t rows, bool withFees = false)
    {
        RegisterFormTemplate(CRZMainClientSubDlg::kTemplate);
        tabHost = std::make_unique<CRZManageSubDlg>(&host);
        // The page id is given before either window is created, so it is in place while they are
        // being built.
        tabHost->SetPageId(tab);
        EXPECT_TRUE(tabHost->Create(CRZMainClientSubDlg::kTemplate, &host));
        tabHost->MoveWindow(0, 0, 1180, 620);
        DialogOpenArgs args;
        args.owner = tabHost.get();
        // Without a list name the argument stays unset and the page uses its default list,
        // "ui_table_rz_transfer_order_verification_mg".
        if (list != nullptr)
            args.SetField("ui_table", list);
        std::unique_ptr<CRZFinanceVerificationTransferOrderSubDlg> page;
        // The page with fee columns is built directly and not from the arguments, so a list name
        // given together with withFees has no effect. The tests that ask for fees pass none.
        if (withFees) {
            page = std::make_unique<CTransferListWithFees>(tabHost.get());
        } else {
            std::unique_ptr<CMyDialog> made = CRZFinanceVerificationTransferOrderSubDlg::MakeForOpener(args);
            // Ownership passes from the base class pointer to one of the page's own class. The
            // cast is unchecked and relies on MakeForOpener making exactly this class.
            page.reset(static_cast<CRZFinanceVerificationTransferOrderSubDlg*>(made.release()));
        }
        EXPECT_TRUE(page->Create(CRZMainClientSubDlg::kTemplate, tabHost.get()));
        page->MoveWindow(0, 0, 1180, 600);
        // rows 0: the tab's own sample orders, however many; the query is what counts.
        EXPECT_TRUE(platform::test::PumpUntil(
            [&] {
                CMyListCtrl* grid = page->GetMainListControl();
                return grid != nullptr && (rows == 0 ? !fake.CallsTo("/api/queryRZTransferOrder").empty()
                                                     : static_cast<size_t>(grid->GetItemCount()) == rows);
            },
            10000));
        // The rows or the query may be there while other work of the opening is still running, so
        // that is waited for before the test acts on the page.
        EXPECT_TRUE(WaitUntilDone());
        return page;
    }
    // The tab host is a child of the fixture's own window, so it has to go before the base class
    // takes that one down. Tests that close the host themselves reset the pointer, and nothing is
    // left to do here.
    void TearDown() override
    {
        if (tabHost)
            tabHost->DestroyWindow();
        WriteOffListTest::TearDown();
    }
    // Types the text into the row's cell and commits it as the grid does.
    static void TypeCell(CRZFinanceVerificationTransferOrderSubDlg& page, int rowId, const char* column,
                         const char* text)
    {
        // Setting the text does not by itself re-add the total. OnListRowChanged does that, and it
        // needs the id of the list item and the column index and row id packed into one parameter.
        CMyListCtrl* grid = page.GetMainListControl();
        const int index = ColumnIndex(grid, column);
        ASSERT_GE(index, 0) << column;
        grid->SetItemTextByName(rowId, column, text);
        page.OnListRowChanged(static_cast<WPARAM>(page.FindItem(page.m_mainListName)->id),
                              MakeGridCellParam(index, rowId));
    }
    // Finds a column by the name of the item behind it. Columns without an item are skipped, and
    // -1 means that the grid does not show the name.
    static int ColumnIndex(CMyListCtrl* grid, const char* name)
    {
        for (int index = 0; index < grid->GetColumnCount(); ++index) {
            const ColumnInfo* column = grid->GetColumn(index);
            if (column != nullptr && column->m_item != nullptr && column->m_item->name == name)
                return index;
        }
        return -1;
    }
    // Parent of the page's window, kept here because OpenInTab returns only the page. A test that
    // opens several tabs destroys the page's window first, then this one, and resets the pointer
    // before the next round.
    std::unique_ptr<CRZManageSubDlg> tabHost;
};

TEST_F(TransferWriteOffListTest, EachTabCaptionsItsListAndQueriesOnlyItsKind)
{
    const struct {
        UINT tab;
        const char* list;
        const char* caption;
        const char* outType;
        size_t rows;
    } cases[] = {
        {262, nullptr, "中转单列表:", "", 6},
        {195, "rz_transfer_order_out_v_table", "外包记录:", "outsource", 0},
        {194, "rz_transfer_order_self_v_table", "自营记录:", "self", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tab);
        auto page = OpenInTab(c.tab, c.list, c.rows);
        EXPECT_EQ(page->m_mainListName, c.list ? c.list : "ui_table_rz_transfer_order_verification_mg");
        EXPECT_EQ(page->FindItem(page->m_mainListName)->displayname, c.caption);
        const CControlItem* outType = page->FindItemIn(page->m_queryContainerName, "out_type");
        // A tab without a kind has no "out_type" condition, which reads as the empty text of its
        // case.
        EXPECT_EQ(outType ? outType->value.str() : std::string(), c.outType);
        // Every query of the tab carries its kind.
        EXPECT_EQ(fake.CallsTo("/api/queryRZTransferOrder")
                          .back()
                          .json.find(std::string("\"") + c.outType + "\"") != std::string::npos,
                  *c.outType != 0);
        // A layout run again keeps one condition.
        page->OnLayout();
        // Counted over the children, since a lookup by name returns one item and would not show a
        // second condition.
        int conditions = 0;
        for (const CControlItem* item : page->FindItem(page->m_queryContainerName)->GetChildren())
            conditions += item->name == "out_type" ? 1 : 0;
        EXPECT_EQ(conditions, *c.outType ? 1 : 0);
        page->DestroyWindow();
        tabHost->DestroyWindow();
        tabHost.reset();
    }
}

// The bar's 承运商 offers the carriers of the branch's transfers, asked for when the page opens.
TEST_F(TransferWriteOffListTest, TheCarrierChoiceOffersTheTransfersCarriers)
{
    // The bar's entries read from its windows, as in the program.
    ItemWindowsScope itemWindows;
    // Installed before the page opens, so that the choice below has a live combo box to be read
    // from.
    itemWindows.Install();
    auto page = OpenInTab(262, nullptr, 6);
    CControlItem* choice = page->FindItemIn(page->m_queryContainerName, "carrier_name");
    ASSERT_NE(choice, nullptr);
    CMyComboBox* box = item_windows::LiveComboOf(choice);
    ASSERT_NE(box, nullptr);
    const auto offers = [box](const char* carrier) {
        for (int index = 0; index < box->GetCount(); ++index)
            if (std::string_view(box->GetItemText(index)) == carrier)
                return true;
        return false;
    };
    // The carriers come with a reply that may arrive after the page is ready, so each name is
    // waited for and not just looked up once.
    for (const char* carrier : {"顺达物流", "远通快运"})
        EXPECT_TRUE(platform::test::PumpUntil([&] { return offers(carrier); }, 10000))
            << "no entry " << carrier << " among " << box->GetCount();
    page->DestroyWindow();
}

TEST_F(TransferWriteOffListTest, ATypedFeeReaddsTheTotalOverAllNineTransferFees)
{
    GrantAll({"rz_transfer_order_fee_update"});
    auto page = OpenInTab(262, nullptr, 6, true);
    CMyListCtrl* grid = page->GetMainListControl();
    // TypeCell checks only the column it types into, so the total's column is checked here.
    ASSERT_GE(ColumnIndex(grid, "total_fee"), 0);
    page->SendMessage(WM_COMMAND, 1360, 0);
    // The order carries a pickup fee of 15 that the list does not show; it stays in the total.
    const int rowId = RowOfNumber(*page, "ZZ2612170001");
    // The order's other fees make 55, so 320 gives 375.00 and 320.5 gives 375.50. An empty cell
    // counts as 0 and leaves 55.00, and -20 is taken as it stands and gives 35.00. The cases
    // replace one another in the same cell, so a total that was added to instead of added anew
    // would drift.
    const struct {
        const char* freight;
        const char* total;
    } cases[] = {{"320", "375.00"}, {"", "55.00"}, {"320.5", "375.50"}, {"-20", "35.00"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.freight);
        TypeCell(*page, rowId, "freight", c.freight);
        // Both sides are read as numbers with two decimals, so the way the cell writes the amount
        // does not matter.
        EXPECT_EQ(ParseFixedPoint(grid->GetItemTextByName(rowId, "total_fee").str(), 2),
                  ParseFixedPoint(c.total, 2));
        // The mark on the record is what later puts the row into the save request.
        EXPECT_EQ(grid->GetItemData(rowId)->GetValue("is_dirty"), "1");
    }
    // Another row stays as it was.
    EXPECT_NE(grid->GetItemData(RowOfNumber(*page, "ZZ2612170002"))->GetValue("is_dirty"), "1");
}

TEST_F(TransferWriteOffListTest, TheFeeSaveSendsTheEditedRowsOnceAndClearsTheirMarksOnSuccessOnly)
{
    GrantAll({"rz_transfer_order_fee_update"});
    auto page = OpenInTab(262, nullptr, 6, true);
    CMyListCtrl* grid = page->GetMainListControl();
    const int first = RowOfNumber(*page, "ZZ2612170001");
    const int second = RowOfNumber(*page, "ZZ2612170004");

    // Refused: the marks and the typed cells stay for the next save.
    fake.FailPath("/api/updateRZTransferOrder", FakeFault::ServiceError, 1);
    // Entering fees has to be started before the typing, and it also turns the save command on.
    page->SendMessage(WM_COMMAND, 1360, 0);
    TypeCell(*page, first, "freight", "320");
    // Queued before the save, so that a message box about the refusal is answered and does not
    // hold up the test.
    platform::test::PushModalAnswer(IDOK);
    page->SendMessage(WM_COMMAND, 1361, 0);
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return fake.CallsTo("/api/updateRZTransferOrder").size() == 1; }, 5000));
    // The call is logged when it arrives, before the page has dealt with the reply. The marks are
    // worth checking only after this wait.
    EXPECT_TRUE(WaitUntilDone());
    platform::test::ClearModalScript();
    EXPECT_EQ(grid->GetItemData(first)->GetValue("is_dirty"), "1");
    EXPECT_EQ(grid->GetItemTextByName(first, "freight"), "320");
    // 费用保存 is off until the fees are entered again: a second click sends nothing.
    page->SendMessage(WM_COMMAND, 1361, 0);
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_EQ(fake.CallsTo("/api/updateRZTransferOrder").size(), 1u);

    // Starts the entry again. The first row is not typed into a second time: its mark from the
    // refused save must be enough to send it along.
    page->SendMessage(WM_COMMAND, 1360, 0);
    TypeCell(*page, second, "advanced_fee", "40");
    page->SendMessage(WM_COMMAND, 1361, 0);
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return fake.CallsTo("/api/updateRZTransferOrder").size() == 2; }, 5000));
    // 75001 comes from the refused save and 75004 from the new typing; both go out in one request.
    EXPECT_EQ(SentIds("/api/updateRZTransferOrder"), (std::vector<std::string>{"75001", "75004"}));
    const auto body = LastBody("/api/updateRZTransferOrder");
    const CAPPParamItem* sent = body->FindChild("items")->children.front().get();
    // The amount is read in hundredths: 320 typed plus the order's other 55 is 375.00, hence
    // 37500.
    EXPECT_EQ(ParseFixedPoint(sent->GetChildValue("total_fee"), 2), 37500);
    // The pickup fee has no column in this list, yet it goes out with the row, since it is part of
    // the total.
    EXPECT_EQ(sent->GetChildValue("pickup_fee"), "15.00");
    // The marks go when the reply has been handled, which is after the call was logged, so the
    // change is waited for.
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return grid->GetItemData(first)->GetValue("is_dirty") != "1"; }, 5000));
    EXPECT_NE(grid->GetItemData(second)->GetValue("is_dirty"), "1");
    EXPECT_EQ(ParseFixedPoint(WriteOffDocumentField(fake.RecordStore(), "75001", "total_fee"), 2), 37500);
    // 455.00 in hundredths, the second order's total with the 40 typed into "advanced_fee".
    EXPECT_EQ(ParseFixedPoint(WriteOffDocumentField(fake.RecordStore(), "75004", "total_fee"), 2), 45500);
}

TEST_F(TransferWriteOffListTest, ThePrintButtonAndTheFeeButtonsFollowTheRowOfTheFamily)
{
    GrantAll({"rz_transfer_order_verification_new", "rz_transfer_order_fee_update"});
    auto page = OpenInTab(262, nullptr, 6);
    const auto row = ToolRow(*page);
    ASSERT_EQ(row.size(), 3u);
    const CControlItem* entry = page->FindItemById(kCmdEnterFees);
    const CControlItem* save = page->FindItemById(kCmdSaveFees);
    const CControlItem* print = page->FindItemById(kCmdPrintList);
    ASSERT_TRUE(entry && save && print);
    // The fee buttons stand 30 from the write-off button, and the print button 14 from the save
    // button.
    EXPECT_EQ(entry->name_rc.left - page->FindItemById(kCmdWriteOff)->name_rc.right, 6 + 16 + 8);
    EXPECT_EQ(print->name_rc.left - save->name_rc.right, 6 + 8);
    // 打印 wears the print buttons' coral face, the fee buttons the small buttons' blue.
    for (const auto& [button, style] : {std::pair{print, "print_button"}, std::pair{entry, "small_button"}}) {
        // The expected colour is taken by applying the named style to a blank item with the
        // button's rectangle, so a changed style needs no change here.
        CControlItem look;
        look.value_rc = button->value_rc;
        ApplyButtonStyle(style, look);
        EXPECT_EQ(static_cast<COLORREF>(button->bk_color), static_cast<COLORREF>(look.bk_color)) << style;
    }
    // Were the two styles of one colour, the comparisons above would also pass with the styles
    // exchanged.
    EXPECT_NE(static_cast<COLORREF>(print->bk_color), static_cast<COLORREF>(entry->bk_color));
    EXPECT_EQ(page->m_printType, "transfer_order_list");
    EXPECT_TRUE(page->FindItem("show_select_only") != nullptr);
}

// The session's fee precision (fee_decimal_2), as a test sets it.
class FeeDecimalsEnvironment : public TmsEnvironment
{
  public:
    // Gives the same precision for both kinds of fee. The test changes it while the page is open,
    // so the page has to ask again at each typing.
    int GetFeeDecimals(bool /*waybill*/) const override { return decimals; }
    int decimals = 2;
};

TEST_F(TransferWriteOffListTest, TheRowTotalAddsEachFeeRoundedHalfUpAtTheFeePrecision)
{
    // Takes the place of the fixture's environment for this test, so it needs the client and the
    // fee right of its own. It is installed before the page opens.
    FeeDecimalsEnvironment session;
    session.client = &client;
    session.Grant("rz_transfer_order_fee_update");
    InstallDialogEnvironment(&session);
    auto page = OpenInTab(262, nullptr, 6, true);
    CMyListCtrl* grid = page->GetMainListControl();
    page->SendMessage(WM_COMMAND, 1360, 0);
    const int rowId = RowOfNumber(*page, "ZZ2612170001");
    // Beside the two fees typed: 派送 20, 提货 15, 装货 10 and 卸货 10 of the order, 55 at any precision.
    const struct {
        // Each fee is rounded before the adding, and the second case shows it: at 0 decimals -20.4
        // becomes -20 and 0.5 becomes 1, which with 55 makes 36. Rounding the plain sum of 35.1
        // would give 35. In the fourth case 320.555 becomes 320.56 and 0.004 becomes 0, which
        // makes 375.56.
        int decimals;
        const char* freight;
        const char* advanced;
        const char* total;
    } cases[] = {
        {0, "320.5", "", "376"},
        {0, "-20.4", "0.5", "36"},
        {1, "320.55", "0.04", "375.6"},
        {2, "320.555", "0.004", "375.56"},
        {2, "-500", "", "-445"},
        {3, "10.005", "0.004", "65.009"},
        {3, "", "", "55"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.decimals) + " " + c.freight + " " + c.advanced);
        session.decimals = c.decimals;
        // After this first cell the total still contains the advanced fee of the case before, so
        // it is compared only once both cells are typed.
        TypeCell(*page, rowId, "freight", c.freight);
        TypeCell(*page, rowId, "advanced_fee", c.advanced);
        // Compared as text: the total is written without trailing zeros, "55" and not "55.000" at
        // three decimals.
        EXPECT_EQ(grid->GetItemTextByName(rowId, "total_fee"), c.total);
    }
    page->DestroyWindow();
    // The local session ends with the test, so the fixture's environment must be back in place
    // before that, and the page is destroyed first.
    InstallDialogEnvironment(&tms);
}

TEST_F(TransferWriteOffListTest, AFeeTooLargeForTheTotalIsTakenBackWithAMessageAndNeverSent)
{
    GrantAll({"rz_transfer_order_fee_update"});
    auto page = OpenInTab(262, nullptr, 6, true);
    CMyListCtrl* grid = page->GetMainListControl();
    page->SendMessage(WM_COMMAND, 1360, 0);
    const int rowId = RowOfNumber(*page, "ZZ2612170001");
    // Each fee fits on its own; together they pass 64 bits.
    TypeCell(*page, rowId, "freight", "50000000000000000");
    EXPECT_EQ(grid->GetItemTextByName(rowId, "total_fee"), "50000000000000055");
    std::string warning;
    // Keeps the text of the message before closing it. The page shows it while TypeCell is still
    // running, so the action must be queued before the second typing.
    platform::test::PushModalAction([&](HWND box) {
        warning = static_cast<CWarningDlg*>(CWnd::FromHandle(box))->m_text.str();
        static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK);
    });
    // In hundredths one such fee is 5 × 10^18, below the signed 64-bit limit of about 9.22 ×
    // 10^18. Two of them make 10^19 and pass it.
    TypeCell(*page, rowId, "advanced_fee", "50000000000000000");
    platform::test::ClearModalScript();
    EXPECT_EQ(warning, kAmountOverflowMessage);
    // The cell returns to an amount of zero and the total keeps the value from the first typing,
    // so the row still adds up.
    EXPECT_EQ(grid->GetItemTextByName(rowId, "advanced_fee"), "0.00");
    EXPECT_EQ(grid->GetItemTextByName(rowId, "total_fee"), "50000000000000055");

    page->SendMessage(WM_COMMAND, 1361, 0);
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return fake.CallsTo("/api/updateRZTransferOrder").size() == 1; }, 20000));
    // The row is still sent because of the freight that was accepted. What matters is that the
    // refused amount is in neither the fee nor the total.
    const auto body = LastBody("/api/updateRZTransferOrder");
    const CAPPParamItem* sent = body->FindChild("items")->children.front().get();
    EXPECT_EQ(sent->GetChildValue("advanced_fee"), "0.00");
    EXPECT_EQ(sent->GetChildValue("total_fee"), "50000000000000055");
}

// Whatever becomes of the reply to 费用保存, the fees go to the service once: a second click
// while the first is on its way, and a click after a reply that was lost or unreadable, send
// nothing more.
TEST_F(TransferWriteOffListTest, TheFeeSaveIsSentOnceWhateverBecomesOfItsReply)
{
    GrantAll({"rz_transfer_order_fee_update"});
    for (const FakeFault fault : {FakeFault::Silent, FakeFault::CutConnection, FakeFault::Malformed}) {
        SCOPED_TRACE(static_cast<int>(fault));
        auto page = OpenInTab(262, nullptr, 6, true);
        // The log of calls runs on through the three rounds, so the count is taken relative to
        // this one.
        const size_t before = fake.CallsTo("/api/updateRZTransferOrder").size();
        const int rowId = RowOfNumber(*page, "ZZ2612170001");
        page->SendMessage(WM_COMMAND, 1360, 0);
        TypeCell(*page, rowId, "freight", "320");
        fake.FailPath("/api/updateRZTransferOrder", fault, 1);
        platform::test::PushModalAnswer(IDOK);
        page->SendMessage(WM_COMMAND, 1361, 0);
        // Sent with no events processed by the test in between, so it reaches the page before the
        // reply to the first click has been waited for.
        page->SendMessage(WM_COMMAND, 1361, 0);
        ASSERT_TRUE(platform::test::PumpUntil(
            [&] { return fake.CallsTo("/api/updateRZTransferOrder").size() == before + 1; }, 5000));
        // A silent service holds the request open. It has to be made to time out, so that the page
        // sees the request end and the wait below can finish.
        if (fault == FakeFault::Silent) {
            ASSERT_TRUE(TimeOutHeldRequests(fake.Server(), "/api/updateRZTransferOrder"));
        }
        EXPECT_TRUE(WaitUntilDone());
        // The third click, after the reply was lost or could not be read. It must not send the
        // fees again, since the service may have booked them already.
        page->SendMessage(WM_COMMAND, 1361, 0);
        EXPECT_TRUE(WaitUntilDone());
        platform::test::ClearModalScript();
        fake.ClearFailures();
        EXPECT_EQ(fake.CallsTo("/api/updateRZTransferOrder").size(), before + 1);
        // The service booked the fees the one time it was asked.
        if (fault != FakeFault::Silent) {
            EXPECT_EQ(ParseFixedPoint(WriteOffDocumentField(fake.RecordStore(), "75001", "total_fee"), 2),
                      37500);
        }
        // The page's window is a child of the host's, so it goes first; the next round makes a new
        // host.
        page->DestroyWindow();
        tabHost->DestroyWindow();
        tabHost.reset();
    }
}

} // namespace
