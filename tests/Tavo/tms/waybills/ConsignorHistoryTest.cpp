// The consignor's shipping history and remark against the fake service: the unsettled amounts
// asked before the list (and the list even when they fail), unsettled rows painted while the
// box is ticked and the choice kept, the T-order list and its columns, the waybill detail
// from a row, and the remark that opens read-only, is asked and saved for the opener's
// department, never by id, and can be sent again after a refusal.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/tms/waybills/WaybillNotesHarness.h"

#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/store/EntryPoints.h"
#include "Tavo/tms/waybills/ConsigmentListDlg.h"
#include "Tavo/tms/waybills/ConsignorRemarkDlg.h"

#include "platform/testing/TestSeams.h"
#include "platform/windows/Dialog.h"

#include <gtest/gtest.h>

namespace
{

// Runs the history and remark dialogs against the fake service and compares what they sent with
// what they then show. The Open helpers fill a dialog's public members before Show, so its first
// requests already carry them. Tests then act through the dialog's own handlers and read back the
// grid, the form items or the recorded calls. GreenRows and Tick work on history and Remark on
// remark, so the matching Open helper has to run first, and CloseDialogs comes before the next
// dialog of a test. The F1 and seam tests go through the program's entry points instead and leave
// both fixture dialogs empty.
constexpr COLORREF kGreen = RGB(152, 245, 152);

class ConsignorHistoryTest : public WaybillNotesTest
{
  protected:
    void CloseDialogs() override
    {
        // The casts give the two pointers one type for the list. Either may be null, since most
        // tests open one kind only, and tests also call this midway; after the reset a further
        // call does nothing. The window is destroyed while its object still exists.
        for (auto* dialog : {static_cast<CMyDialog*>(history.get()), static_cast<CMyDialog*>(remark.get())})
            if (dialog != nullptr && dialog->GetSafeHwnd())
                dialog->DestroyWindow();
        history.reset();
        remark.reset();
    }
    CConsigmentListDlg& OpenHistory(const char8_t* consignor, const char8_t* consignee, int rows,
                                    const char* table = nullptr)
    {
        history = std::make_unique<CConsigmentListDlg>(&host);
        // With null the dialog keeps the table name it was built with, which the tests expect to
        // be the waybill list.
        if (table != nullptr)
            history->m_tableName = table;
        history->m_consignorName = Utf8(consignor);
        history->m_consigneeName = Utf8(consignee);
        history->m_departmentId = "12";
        Show(*history, 1200, 700, rows);
        return *history;
    }
    CConsignorRemarkDlg& OpenRemark(const char* department)
    {
        remark = std::make_unique<CConsignorRemarkDlg>(&host);
        remark->m_consignorName = Utf8(u8"杭州恒达纺织有限公司");
        remark->m_departmentId = department;
        Show(*remark, 720, 480, 0);
        // A remark has no rows to wait for, so the request itself is awaited, for up to 20
        // seconds. Before it has gone out, the client could already count as done and the remark
        // would be read too early.
        EXPECT_TRUE(platform::test::PumpUntil(
            [&] { return !fake.CallsTo("/api/queryConsignorRemark").empty(); }, 20000));
        EXPECT_TRUE(WaitUntilDone(client));
        return *remark;
    }
    // The rows of the grid painted as unsettled, by goods-line id.
    std::vector<std::string> GreenRows()
    {
        std::vector<std::string> ids;
        CMyListCtrl* grid = history->GetMainListControl();
        for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
            const int rowId = grid->GetRowId(pos);
            RowInfo* row = grid->FindRow(rowId);
            // Only the second cell's colour is looked at, standing for the whole row. The ids come
            // out in display order, so a comparison with this list checks the order as well.
            if (row != nullptr && row->m_cells[1].m_bkColor == kGreen)
                ids.push_back(grid->GetItemData(rowId)->GetValue("id").str());
        }
        return ids;
    }
    void Tick(bool on)
    {
        CControlItem* box = history->FindItemById(kCmdMarkBox);
        // A failed ASSERT leaves this helper only; the calling test runs on.
        ASSERT_NE(box, nullptr);
        box->SetValue(on ? "1" : "0");
        // Setting the item's value does not go through the window, so the change is reported by
        // hand; the tests expect the repaint and the stored choice to follow from this call.
        history->OnItemModified(0, kCmdMarkBox);
    }
    std::string Remark() { return remark->GetItemValue(CConsignorRemarkDlg::kRemarkForm, "remark").str(); }

    std::unique_ptr<CConsigmentListDlg> history;
    std::unique_ptr<CConsignorRemarkDlg> remark;
};

TEST_F(ConsignorHistoryTest, AsksTheUnsettledAmountsFirstAndMarksUnsettledRows)
{
    // Stored before the dialog is built: the test never touches the box, so its tick can come only
    // from here.
    ASSERT_TRUE(SetConfigValue("mark_no_verification", "true"));
    CConsigmentListDlg& dialog = OpenHistory(u8"杭州恒达纺织有限公司", u8"宁波港城商贸有限公司", 6);

    // The amounts are asked for the opener's department, and only then the list.
    const auto calls = fake.Calls();
    // Other calls are left out, so only the order of these two counts. Comparing the whole list
    // also fails when either is asked twice.
    std::vector<std::string> order;
    for (const FakeCall& call : calls)
        if (call.path == "/api/queryConsignorUnpaid" || call.path == "/api/queryRZSOrderGoodsList")
            order.push_back(call.path);
    EXPECT_EQ(order, (std::vector<std::string>{"/api/queryConsignorUnpaid", "/api/queryRZSOrderGoodsList"}));
    EXPECT_EQ(LastParam("/api/queryConsignorUnpaid", "consignor_name"), Utf8(u8"杭州恒达纺织有限公司"));
    EXPECT_EQ(LastParam("/api/queryConsignorUnpaid", "department_id"), "12");
    EXPECT_EQ(LastParam("/api/queryRZSOrderGoodsList", "rz_query_type"), "s_order|fee|history");
    EXPECT_EQ(LastParam("/api/queryRZSOrderGoodsList", "strict"), "1");
    EXPECT_EQ(LastParam("/api/queryRZSOrderGoodsList", "consignee_name"), Utf8(u8"宁波港城商贸有限公司"));

    // The card amount is zero and must appear as "0"; an empty item means that no amount came, as
    // the failure test expects.
    const std::pair<const char*, const char*> amounts[] = {
        {"collect", "1280.5"}, {"receipt_pay", "860"}, {"monthly", "15600"}, {"card", "0"}};
    for (const auto& [name, value] : amounts)
        EXPECT_EQ(dialog.GetItemValue(CConsigmentListDlg::kUnpaidForm, name), CString(value)) << name;

    // Ticked from the stored choice: every row without is_closed "1" is green, a row without
    // the field too.
    EXPECT_EQ(dialog.FindItemById(kCmdMarkBox)->GetValue(), CString("1"));
    // Six rows are loaded and three listed, so this also proves that the others, such as 910002
    // and 910004, stay unpainted.
    EXPECT_EQ(GreenRows(), (std::vector<std::string>{"910001", "910003", "910005"}));
    // A row without rebate shows no paid mark; one with a rebate keeps it.
    CMyListCtrl* grid = dialog.GetMainListControl();
    EXPECT_TRUE(grid->GetItemData(RowWith(dialog, "id", "910001"))->GetValue("is_rebate_paid").IsEmpty());
    EXPECT_EQ(grid->GetItemData(RowWith(dialog, "id", "910004"))->GetValue("is_rebate_paid"), CString("1"));
    // An unpaid rebate stays "0", distinct from the empty value of 910001, which has no rebate at
    // all.
    EXPECT_EQ(grid->GetItemData(RowWith(dialog, "id", "910002"))->GetValue("is_rebate_paid"), CString("0"));
    SavePicture(dialog, "consignor_history.png");
}

TEST_F(ConsignorHistoryTest, TickingTheBoxPaintsAtOnceAndIsRemembered)
{
    // Starting from "false" makes the first tick a real change, and the empty list below shows
    // that nothing was painted before it.
    ASSERT_TRUE(SetConfigValue("mark_no_verification", "false"));
    OpenHistory(u8"杭州恒达纺织有限公司", u8"", 6);
    EXPECT_TRUE(GreenRows().empty());

    Tick(true);
    EXPECT_EQ(GreenRows(), (std::vector<std::string>{"910001", "910003", "910005"}));
    // Read while the dialog is still open, so the choice has to be stored at the tick and not on
    // closing.
    EXPECT_EQ(GetConfigValue("mark_no_verification"), CString("true"));

    Tick(false);
    EXPECT_TRUE(GreenRows().empty());
    EXPECT_EQ(GetConfigValue("mark_no_verification"), CString("false"));
}

TEST_F(ConsignorHistoryTest, WithoutAConsignorOrWithAFailedAnswerTheListStillComes)
{
    // Only a consignee: the list at once, the amounts untouched.
    OpenHistory(u8"", u8"宁波港城商贸有限公司", 6);
    // The fake's calls add up over the whole test, so this check has to come before the loop,
    // which opens the list with a consignor.
    EXPECT_TRUE(fake.CallsTo("/api/queryConsignorUnpaid").empty());
    for (const char* name : {"collect", "receipt_pay", "monthly", "card"})
        EXPECT_TRUE(history->GetItemValue(CConsigmentListDlg::kUnpaidForm, name).IsEmpty()) << name;
    CloseDialogs();

    // The amounts fail in each way the service can fail; the list follows all the same.
    for (const FakeFault fault : {FakeFault::ServiceError, FakeFault::CutConnection, FakeFault::Malformed}) {
        // Every try fails, the client's own retries included.
        fake.FailPath("/api/queryConsignorUnpaid", fault, 10);
        // Counted afresh in each round because the calls add up; one more afterwards means the
        // list was asked exactly once despite the failed amounts.
        const size_t lists = fake.CallsTo("/api/queryRZSOrderGoodsList").size();
        OpenHistory(u8"宁波海润电器有限公司", u8"", 6);
        EXPECT_EQ(fake.CallsTo("/api/queryRZSOrderGoodsList").size(), lists + 1);
        EXPECT_TRUE(history->GetItemValue(CConsigmentListDlg::kUnpaidForm, "monthly").IsEmpty());
        // Drops whatever is left of the ten failures, so that the next round meets its own fault
        // alone.
        fake.ClearFailures();
        CloseDialogs();
    }
}

TEST_F(ConsignorHistoryTest, TheListAndItsColumnsFollowTheKindOfOrder)
{
    // A null table stands for the default list. The first columns are a prefix, not the full set:
    // what follows them in the grid is not compared.
    const struct {
        const char* table;
        bool places;
        const char8_t* caption;
        const char* path;
        const char* queryType;
        std::vector<std::string> firstColumns;
    } cases[] = {
        // clang-format off
        {nullptr, false, u8"运单列表:", "/api/queryRZSOrderGoodsList", "s_order|fee|history",
         {"accept_date", "number", "dest_station", "goods_name"}},
        {"RZ_T_ORDER", false, u8"订单列表:", "/api/queryRZTOrderCargo", "cargo|order",
         {"order_time", "order_type", "customer_name", "origin_station", "dest_station", "consignee_name"}},
        // The places take the stations' place.
        {"RZ_T_ORDER", true, u8"订单列表:", "/api/queryRZTOrderCargo", "cargo|order",
         {"order_time", "order_type", "customer_name", "consignor_province", "consignor_city",
          "consignor_county", "consignee_province", "consignee_city", "consignee_county", "consignee_name"}},
        // clang-format on
    };
    for (const auto& c : cases) {
        // Set before the dialog opens, because the columns are expected to follow it from the
        // start.
        notesEnv.tOrderPlaces = c.places;
        CConsigmentListDlg& dialog = OpenHistory(u8"宁波海润电器有限公司", u8"", c.table ? 3 : 6, c.table);
        CControlItem* list = dialog.FindItem(dialog.m_mainListName);
        ASSERT_NE(list, nullptr);
        // The caption is held in GBK and has to be converted before it can be compared with the
        // UTF-8 text.
        EXPECT_EQ(platform::GbkToUtf8String(list->displayname.str()), Utf8(c.caption));
        EXPECT_EQ(LastParam(c.path, "rz_query_type"), c.queryType);
        std::vector<std::string> columns;
        CMyListCtrl* grid = dialog.GetMainListControl();
        // Stops once as many names are gathered as the case lists, four for the waybills. Columns
        // without an item and "seq" are passed over; a grid with too few columns leaves the list
        // short and fails the comparison.
        for (int i = 0; i < grid->GetColumnCount() && columns.size() < c.firstColumns.size(); ++i) {
            const ColumnInfo* column = grid->GetColumn(i);
            if (column->m_item != nullptr && column->Name() != "seq")
                columns.push_back(column->Name().str());
        }
        EXPECT_EQ(columns, c.firstColumns) << (c.table ? c.table : "waybill");
        if (c.places) {
            // The column names alone would not show that the places reach the cells, so one
            // province and one county are read from the first row.
            const int first = grid->GetRowId(0);
            EXPECT_EQ(platform::GbkToUtf8String(grid->GetItemTextByName(first, "consignor_province").str()),
                      Utf8(u8"浙江省"));
            EXPECT_EQ(platform::GbkToUtf8String(grid->GetItemTextByName(first, "consignee_county").str()),
                      Utf8(u8"江宁区"));
            SavePicture(dialog, "consignor-history-places.png");
        }
        CloseDialogs();
    }
}

TEST_F(ConsignorHistoryTest, EnterOnAWaybillRowOpensItsDetailButNotOnAnOrder)
{
    RecordDialogs({"CShippingOrderInfoDlg"});
    CConsigmentListDlg& waybills = OpenHistory(u8"杭州恒达纺织有限公司", u8"", 6);
    CMyListCtrl* grid = waybills.GetMainListControl();
    // RowWith gives a row id while SetCurSel takes a position, hence the conversion.
    grid->SetCurSel(grid->GetRowIndex(RowWith(waybills, "id", "910002")));
    platform::test::ProcessEvents();
    // Queued before the activation, since a modal dialog holds its caller until it is answered.
    platform::test::PushModalAnswer(IDOK);
    waybills.OnListActivate(0, waybills.FindItem(waybills.m_mainListName)->id);
    ASSERT_EQ(opened.size(), 1U);
    // Row 910002 is a goods line of waybill 61005, and the detail has to be opened with the
    // waybill's id, not with the row's own.
    EXPECT_EQ(opened[0].args.GetField("id"), CString("61005"));
    EXPECT_EQ(opened[0].args.GetField("department_id"), CString("12"));
    CloseDialogs();

    CConsigmentListDlg& orders = OpenHistory(u8"宁波海润电器有限公司", u8"", 3, "RZ_T_ORDER");
    // A current row is set so that a missing selection cannot be the reason why nothing opens.
    orders.GetMainListControl()->SetCurSel(0);
    platform::test::ProcessEvents();
    orders.OnListActivate(0, orders.FindItem(orders.m_mainListName)->id);
    // Still the one entry from the waybill list: the order row added none.
    EXPECT_EQ(opened.size(), 1U);
}

// F1 of a waybill or T-order editor: the remark of the form's consignor, asked for the form's
// department or, where the form has none yet, the user's own; a form without a consignor opens
// nothing.
TEST_F(ConsignorHistoryTest, F1OpensTheConsignorsRemarkInTheFormsDepartmentOrTheUsers)
{
    const std::string path = "/api/queryConsignorRemark";
    // The form holds its texts as the program stores them.
    const CString consignor(platform::Utf8ToGbkString(Utf8(u8"杭州恒达纺织有限公司")).c_str());
    // Counts the modal windows and hides the fixture's record of the same name. The watcher below
    // holds it and the path by reference, so the watcher is cleared before the test ends.
    int opened = 0;
    (void)platform::test::WatchUnscriptedModals(
        {[&](HWND window) {
             ++opened;
             // Runs inside the modal loop: the nth window must have brought the requests to n, and
             // its answer is awaited before the dialog is ended, which lets OpenConsignorRemark
             // return.
             EXPECT_TRUE(platform::test::PumpUntil(
                 [&] { return fake.CallsTo(path).size() == static_cast<size_t>(opened); }, 20000));
             EXPECT_TRUE(WaitUntilDone(client));
             if (auto* dialog = dynamic_cast<CDialog*>(CWnd::FromHandle(window)))
                 dialog->EndDialog(IDCANCEL);
         },
         0});
    const std::string own = DialogEnvironment().GetLoginDepartmentId().str();
    ASSERT_FALSE(own.empty());
    // If the user's own department were "7" as well, the two calls below could not be told apart.
    ASSERT_NE(own, "7");
    OpenConsignorRemark(host, consignor, "7");
    EXPECT_EQ(LastParam(path, "consignor_name"), Utf8(u8"杭州恒达纺织有限公司"));
    EXPECT_EQ(LastParam(path, "department_id"), "7");

    OpenConsignorRemark(host, consignor, "");
    EXPECT_EQ(LastParam(path, "department_id"), own);

    OpenConsignorRemark(host, CString(), "12");
    (void)platform::test::WatchUnscriptedModals({});
    // Two windows and two requests for three calls: the one with the empty consignor neither
    // opened nor asked anything.
    EXPECT_EQ(opened, 2);
    EXPECT_EQ(fake.CallsTo(path).size(), 2U);
}

TEST_F(ConsignorHistoryTest, TheRemarkOpensReadOnlyAndIsSavedByNameAndDepartment)
{
    CConsignorRemarkDlg& dialog = OpenRemark("12");
    EXPECT_EQ(LastParam("/api/queryConsignorRemark", "consignor_name"), Utf8(u8"杭州恒达纺织有限公司"));
    // The opener's department goes out although the dialog's record holds none yet.
    EXPECT_EQ(LastParam("/api/queryConsignorRemark", "department_id"), "12");
    EXPECT_EQ(Remark(), Utf8(u8"老客户，月结。每周三固定发货，超过2吨需提前一天预约车辆。"));
    CControlItem* text = dialog.FindItemIn(CConsignorRemarkDlg::kRemarkForm, "remark");
    EXPECT_EQ(text->state & 0x4, 0U);
    // At first only 1938 is enabled. Running it sets bit 0x4 in the item's state and enables 1901,
    // which sends the text.
    EXPECT_TRUE(Enabled(dialog, 1938));
    EXPECT_FALSE(Enabled(dialog, 1901));
    SavePicture(dialog, "consignor_remark.png");

    dialog.OnCommandId(0, 1938);
    EXPECT_NE(text->state & 0x4, 0U);
    EXPECT_TRUE(Enabled(dialog, 1901));
    text->SetValue(Utf8(u8"月结客户，发货前确认库存。"));
    // The text was put into the item directly, so the dialog is told of the change by hand, as in
    // Tick.
    dialog.OnItemModified(0, text->id);
    dialog.OnCommandId(0, 1901);
    ASSERT_TRUE(AwaitPost("/api/updateConsignorRemark"));
    const SentItems sent = ItemsSentTo("/api/updateConsignorRemark");
    ASSERT_EQ(sent.size(), 1U);
    // The complete list is compared, so an additional field such as an id would fail here, and so
    // would another order.
    EXPECT_EQ(sent[0],
              (std::vector<std::string>{"consignor_name=" + std::string(Utf8(u8"杭州恒达纺织有限公司")),
                                        "remark=" + std::string(Utf8(u8"月结客户，发货前确认库存。")),
                                        "department_id=12"}));
    // After an accepted save neither command is offered; after a refusal 1901 stays enabled, as
    // the next test shows.
    EXPECT_FALSE(Enabled(dialog, 1901));
    EXPECT_FALSE(Enabled(dialog, 1938));
    CloseDialogs();

    // Another department keeps its own remark, and this one the saved text.
    OpenRemark("13");
    EXPECT_EQ(Remark(), Utf8(u8"义乌分部：只收现付。"));
    CloseDialogs();
    OpenRemark("12");
    EXPECT_EQ(Remark(), Utf8(u8"月结客户，发货前确认库存。"));
}

TEST_F(ConsignorHistoryTest, ARefusedRemarkKeepsItsTextAndCanBeSentAgain)
{
    CConsignorRemarkDlg& dialog = OpenRemark("12");
    dialog.OnCommandId(0, 1938);
    CControlItem* text = dialog.FindItemIn(CConsignorRemarkDlg::kRemarkForm, "remark");
    text->SetValue(Utf8(u8"周末停发。"));
    dialog.OnItemModified(0, text->id);

    // Fails one request only, so the second send gets through with no further preparation.
    fake.FailPath("/api/updateConsignorRemark", FakeFault::ServiceError, 1);
    AnswerNextBox();
    dialog.OnCommandId(0, 1901);
    ASSERT_TRUE(AwaitPost("/api/updateConsignorRemark"));
    // The request's arrival does not mean that its refusal has been handled; the message box is
    // the sign of that, and only then are the text and the button worth checking.
    ASSERT_TRUE(platform::test::PumpUntil([&] { return !boxes.empty(); }, 20000));
    EXPECT_EQ(Remark(), Utf8(u8"周末停发。"));
    EXPECT_TRUE(Enabled(dialog, 1901));

    dialog.OnCommandId(0, 1901);
    // The refused request still counts, so the second send is awaited as number 2. It goes without
    // a new 1938 or another edit.
    ASSERT_TRUE(AwaitPost("/api/updateConsignorRemark", 2));
    EXPECT_FALSE(Enabled(dialog, 1901));
    EXPECT_FALSE(Enabled(dialog, 1938));
}

TEST_F(ConsignorHistoryTest, TheSeamHandsTheEditorsNamesOver)
{
    DialogOpenArgs args;
    args.owner = &host;
    // The names go in as GBK, as the editors hold them, and are compared below as UTF-8, so the
    // conversion has to happen while the dialog is created.
    args.SetField("consignor_name",
                  CString(platform::Utf8ToGbkString(Utf8(u8"杭州恒达纺织有限公司")).c_str()));
    args.SetField("consignee_name", CString(platform::Utf8ToGbkString(Utf8(u8"李红")).c_str()));
    args.SetField("department_id", "12");
    args.SetField("table_name", "RZ_T_ORDER");
    std::unique_ptr<CMyDialog> made = CreateDialogByName("CConsigmentListDlg", args);
    // The cast gives null both when nothing was created and when the name led to another class.
    auto* list = dynamic_cast<CConsigmentListDlg*>(made.get());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->m_consignorName, CString(Utf8(u8"杭州恒达纺织有限公司")));
    EXPECT_EQ(list->m_consigneeName, CString(Utf8(u8"李红")));
    EXPECT_EQ(list->m_departmentId, CString("12"));
    EXPECT_TRUE(list->IsTOrderMode());

    // The same arguments serve both dialogs. The assignment destroys the first one, so list must
    // not be used from here on.
    made = CreateDialogByName("CConsignorRemarkDlg", args);
    auto* note = dynamic_cast<CConsignorRemarkDlg*>(made.get());
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->m_consignorName, CString(Utf8(u8"杭州恒达纺织有限公司")));
    EXPECT_EQ(note->m_departmentId, CString("12"));
}

} // namespace
