// The transport list-page base against the fake service: commands enabled by the states of the
// ticked rows, departure and arrival per kind of document, fees typed into the grid, self-pickup,
// the document editors and the tracking page, seen through recording fakes of their dialogs.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/core/lists/TmsListPageSample.h"
#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeRecordTables.h"
#include "tests/support/FakeServiceTOrderChain.h"

#include "Tavo/controls/WarningDlg.h"
#include "platform/system/Shell.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <utility>

namespace
{

std::vector<std::string> g_tmsListLaunched;

bool RecordTmsListLaunch(const std::vector<std::string>& argv)
{
    g_tmsListLaunched.push_back(argv.size() > 1 ? argv[1] : std::string());
    return true;
}

TEST_F(TmsListPageTest, CommandsFollowTheCurrentRowAndTheTickedRows)
{
    auto page = OpenTmsPage(kWaybillPage, kBranchWaybills);
    struct Case {
        const char* name;
        std::vector<const char*> ticked;
        const char* current;
        std::vector<int> enabled;
        std::vector<int> disabled;
    };
    const Case cases[] = {
        {"no row at all",
         {},
         nullptr,
         {1360, 1989},
         {1977, 1903, 1909, 1910, 1966, 1921, 1922, 1446, 1501, 1361}},
        {"a waiting waybill",
         {},
         "HZ2612130001",
         {1977, 1909, 1813, 1815, 1966, 1910, 1446, 1455, 1548, 1501},
         {1903, 1921, 1617, 1618}},
        // Its pickup not yet made, a waybill needing one may still be voided.
        {"waiting for pickup", {}, "HZ2612130003", {1977}, {1909, 1966}},
        {"pickup needed, state waiting", {}, "HZ2612130005", {1909}, {1977}},
        {"waiting for acceptance", {}, "HZ2612130006", {1617, 1384}, {1618, 1977}},
        {"from a transfer order", {}, "HZ2612130007", {1618}, {1617}},
        {"an invalid waybill", {}, "HZ2612130008", {1903}, {1977, 1909, 1813, 1815, 1966, 1455, 1501}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Tick(*page, {});
        MakeCurrent(*page, c.current);
        for (const int id : c.enabled)
            EXPECT_TRUE(page->IsButtonEnabled(id)) << id;
        for (const int id : c.disabled)
            EXPECT_FALSE(page->IsButtonEnabled(id)) << id;
    }
    // Ticked rows leave the single-row buttons as the current row set them; only the counted
    // buttons follow: one working and one invalid arrived row enable arrival, not its cancel.
    MakeCurrent(*page, "HZ2612130008");
    page->RecordOf("HZ2612130002")->SetValue("shipping_order_state", "working");
    page->RecordOf("HZ2612130008")->SetValue("shipping_order_state", "arrived");
    Tick(*page, {"HZ2612130002", "HZ2612130008"});
    EXPECT_TRUE(page->IsButtonEnabled(kCmdDelete));
    EXPECT_FALSE(page->IsButtonEnabled(kCmdInvalidateEntry));
    EXPECT_TRUE(page->IsButtonEnabled(kCmdConfirmArrival));
    EXPECT_FALSE(page->IsButtonEnabled(kCmdCancelArrival));
    page->DestroyWindow();

    // On a T-order page verify follows the rows handed on ("tos" "o"), whatever they verified.
    auto tOrders = OpenTmsPage(kTOrderPage, 6);
    MakeCurrent(*tOrders, "TD2612170004"); // verified, not handed on
    EXPECT_FALSE(tOrders->IsButtonEnabled(kCmdVerify));
    EXPECT_TRUE(tOrders->IsButtonEnabled(kCmdUnverify));
    MakeCurrent(*tOrders, "TD2612170002");
    EXPECT_TRUE(tOrders->IsButtonEnabled(kCmdVerify));
    int invalid = 0, loaded = 0, working = 0, arrived = 0, verified = 0;
    Tick(*tOrders, {"TD2612170002", "TD2612170003", "TD2612170004"});
    EXPECT_EQ(tOrders->CountSelectedByState(invalid, loaded, working, arrived, verified), 3);
    EXPECT_EQ(working, 1);
    EXPECT_EQ(arrived, 1);
    EXPECT_EQ(verified, 1);
    tOrders->RecordOf("TD2612170003")->SetValue("id", "12abc");
    std::vector<CString> ids;
    tOrders->CollectSelectedIds(ids);
    EXPECT_EQ(ids, (std::vector<CString>{"77002", "77004"}));
    tOrders->DestroyWindow();
}

TEST_F(TmsListPageTest, PageShowsItsRowsAndGreysTheCommandsThatDoNotApply)
{
    auto page = OpenTmsPage(kTransportOrderPage, 8);
    Tick(*page, {"YS202612170003", "YS202612170005"});
    const platform::test::Snapshot shot = platform::test::RenderWindow(page->GetSafeHwnd());
    if (const char* keep = std::getenv("TAVO_KEEP_TMS_PNG"))
        (void)shot.SavePng(keep);
    ASSERT_EQ(shot.width, 1180);
    // Rows fill the grid below the buttons; a greyed button and an enabled one differ.
    EXPECT_GT(shot.CountDifferent(CRect(10, 130, 600, 300), shot.Pixel(1170, 400)), 500);
    CControlItem* depart = page->FindItemById(kCmdDepart);
    CControlItem* arrive = page->FindItemById(kCmdConfirmArrival);
    ASSERT_TRUE(depart && arrive);
    EXPECT_TRUE(page->IsButtonEnabled(kCmdConfirmArrival));
    EXPECT_TRUE(page->IsButtonEnabled(kCmdCancelArrival));
    page->DestroyWindow();
}

TEST_F(TmsListPageTest, WaybillStateChecksOfTheWaybillLists)
{
    CRZTable record;
    record.SetValue("in_count", "2");
    EXPECT_FALSE(CRZTMSMainClientSubDlg::CanInvalidateWaybill("waiting_pickup", &record));
    record.SetValue("in_count", "0");
    EXPECT_TRUE(CRZTMSMainClientSubDlg::CanInvalidateWaybill("waiting_pickup", &record));
    EXPECT_TRUE(CRZTMSMainClientSubDlg::CanInvalidateWaybill("", nullptr));
    EXPECT_FALSE(CRZTMSMainClientSubDlg::CanInvalidateWaybill("arrived", nullptr));
    record.SetValue("is_invalid", "1");
    EXPECT_FALSE(CRZTMSMainClientSubDlg::CanInvalidateWaybill("waiting", &record));
    EXPECT_TRUE(CRZTMSMainClientSubDlg::IsWaybillStateEditable("pickup"));
    EXPECT_FALSE(CRZTMSMainClientSubDlg::IsWaybillStateEditable("signed"));
}

TEST_F(TmsListPageTest, DepartureAndArrivalGoToThePathsOfEachKindOfDocument)
{
    RecordDialogs({"CArrivedConfirmDlg"});
    // The page's sample rows stand for documents of every kind: the service takes their steps.
    for (const char* path :
         {"/api/departRZDrayageOrder", "/api/undepartRZDrayageOrder", "/api/v1/tms/dispatch/depart",
          "/api/v1/tms/dispatch/undepart", "/api/v1/OrderTask/depart", "/api/v1/OrderTask/undepart",
          "/api/v1/transport/depart", "/api/v1/transport/undepart"})
        fake.ServePath(path, [](const CAPPParamItem&) { return std::string(R"({"code":"0","msg":"ok"})"); });
    auto page = OpenTmsPage(kTransportOrderPage, 8);
    struct Case {
        const char* table;
        const char* stateField;
        int mode;
        const char* depart;
        const char* undepart;
    };
    const Case cases[] = {
        {"RZ_TRANSPORT_ORDER", "transport_order_state", 1, "/api/departRZTransportOrder",
         "/api/undepartRZTransportOrder"},
        {"RZ_TRANSFER_ORDER", "transfer_order_state", 2, "/api/departRZTransportOrder",
         "/api/undepartRZTransportOrder"},
        {"RZ_DRAYAGE_ORDER", "drayage_order_state", 3, "/api/departRZDrayageOrder",
         "/api/undepartRZDrayageOrder"},
        {"RZ_TMS_DISPATCH", "transport_state", 10, "/api/v1/tms/dispatch/depart",
         "/api/v1/tms/dispatch/undepart"},
        {"RZ_DISPATCH", "dispatch_state", 11, "/api/departRZTransportOrder", "/api/undepartRZTransportOrder"},
        {"RZ_TRANSPORT", "t_s", 12, "/api/v1/transport/depart", "/api/v1/transport/undepart"},
        {"RZ_T_ORDER_TASK", "t_s", 12, "/api/v1/OrderTask/depart", "/api/v1/OrderTask/undepart"},
    };
    // Rows 01 and 02 are loaded, 03 working, 07 loaded but invalid (the server decides there).
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        page->m_tableName = c.table;
        page->m_stateField = c.stateField;
        for (const char* number : {"YS202612170001", "YS202612170002", "YS202612170003", "YS202612170004"})
            page->RecordOf(number)->SetValue(c.stateField, "loaded");
        page->RecordOf("YS202612170003")->SetValue(c.stateField, "working");
        page->RecordOf("YS202612170004")->SetValue(c.stateField, "working");
        // The stand-in holds the trucks in the states the page shows: it refuses a step out of order.
        for (const auto& [id, state] : {std::pair{"71001", "loaded"}, std::pair{"71002", "loaded"},
                                        std::pair{"71003", "working"}, std::pair{"71004", "working"}})
            (void)fake.RecordStore().Update(kTransportOrderRecords, id,
                                            FakeRecordStore::Record{{"transport_order_state", state}});
        const size_t before = fake.CallsTo(c.depart).size();
        Tick(*page, {"YS202612170001", "YS202612170002", "YS202612170003"});
        platform::test::PushModalAnswer(1);
        page->OnCommandId(0, 1451);
        ASSERT_TRUE(AwaitPost(c.depart, before + 1));
        EXPECT_EQ(opened.back().args.mode, 4);
        EXPECT_EQ(opened.back().args.height, 300);
        EXPECT_EQ(ItemsSentTo(c.depart), (SentItems{{"id=71001", "dispatch_time=2026-12-17 15:20:00"},
                                                    {"id=71002", "dispatch_time=2026-12-17 15:20:00"}}));
        // Cancel departure asks nothing and takes the working rows.
        const size_t undeparted = fake.CallsTo(c.undepart).size();
        Tick(*page, {"YS202612170003", "YS202612170004"});
        page->OnCommandId(0, 33069);
        ASSERT_TRUE(AwaitPost(c.undepart, undeparted + 1));
        EXPECT_EQ(ItemsSentTo(c.undepart), (SentItems{{"id=71003"}, {"id=71004"}}));
        // The arrival dialog opens in the kind's mode for ticked rows.
        page->m_arrivalPath = "/api/arrivedRZTransportOrder";
        Tick(*page, {"YS202612170004"});
        platform::test::PushModalAnswer(2); // cancelled: nothing goes out
        const size_t arrivals = fake.CallsTo("/api/arrivedRZTransportOrder").size();
        page->OnCommandId(0, 1921);
        EXPECT_EQ(opened.back().args.mode, c.mode);
        EXPECT_NE(opened.back().args.options & CRZTMSMainClientSubDlg::kArrivalBatch, 0u);
        EXPECT_TRUE(WaitUntilDone());
        EXPECT_EQ(fake.CallsTo("/api/arrivedRZTransportOrder").size(), arrivals);
    }
    // A table without transport documents departs nothing and opens no dialog.
    page->m_tableName = "RZ_SHIPPING_ORDER";
    const size_t dialogs = opened.size();
    page->OnCommandId(0, 1451);
    page->OnCommandId(0, 1452);
    Tick(*page, {});
    MakeCurrent(*page, "YS202612170003");
    page->OnCommandId(0, 1921);
    EXPECT_EQ(opened.size(), dialogs);
    page->DestroyWindow();
}

TEST_F(TmsListPageTest, DrayageGoodsDepartAndCallBackTheirDrayageOrdersOnce)
{
    RecordDialogs({"CArrivedConfirmDlg"});
    // The page's sample rows name drayage orders of their own: the service takes their steps.
    for (const char* path : {"/api/departRZDrayageOrder", "/api/undepartRZDrayageOrder"})
        fake.ServePath(path, [](const CAPPParamItem&) { return std::string(R"({"code":"0","msg":"ok"})"); });
    auto page = OpenTmsPage(kDrayageGoodsPage, 8);
    // Three goods rows of order 8801, one of 8802 and one without an order (its own id goes).
    Tick(*page, {"TS202612170001", "TS202612170002", "TS202612170003", "TS202612170004", "TS202612170005"});
    platform::test::PushModalAnswer(1);
    page->OnCommandId(0, 33068);
    ASSERT_TRUE(AwaitPost("/api/departRZDrayageOrder"));
    EXPECT_EQ(ItemsSentTo("/api/departRZDrayageOrder"),
              (SentItems{{"id=8801", "dispatch_time=2026-12-17 15:20:00"},
                         {"id=8802", "dispatch_time=2026-12-17 15:20:00"},
                         {"id=73005", "dispatch_time=2026-12-17 15:20:00"}}));
    // Calling back goes to the drayage path with the orders, never a goods id to another table.
    page->RecordOf("TS202612170005")->SetValue("drayage_order_state", "working");
    Tick(*page, {"TS202612170005", "TS202612170006", "TS202612170007"});
    page->OnCommandId(0, 1452);
    ASSERT_TRUE(AwaitPost("/api/undepartRZDrayageOrder"));
    EXPECT_EQ(ItemsSentTo("/api/undepartRZDrayageOrder"), (SentItems{{"id=8803"}}));
    EXPECT_TRUE(fake.CallsTo("/api/undepartRZTransportOrder").empty());
    page->DestroyWindow();
}

TEST_F(TmsListPageTest, ArrivalOfATransportOrderSendsTheChosenUnloadingPointsAndIsAnnounced)
{
    RecordDialogs({"CArrivedConfirmDlg"});
    auto page = OpenTmsPage(kTransportOrderPage, 8);
    MakeCurrent(*page, "YS202612170003");
    const std::string ningbo = Utf8Text(u8"宁波分公司");
    unloadingPoints = {ningbo.c_str(), "Wenzhou"};
    platform::test::PushModalAnswer(1);
    page->OnCommandId(0, 1921);
    ASSERT_TRUE(AwaitPost("/api/arrivedRZTransportOrder"));
    EXPECT_EQ(opened.back().args.mode, 1);
    EXPECT_EQ(opened.back().args.GetField("number"), "YS202612170003"); // the row is merged in
    EXPECT_EQ(ItemsSentTo("/api/arrivedRZTransportOrder"),
              (SentItems{{"dest_station_name=" + ningbo, "arrived_time=2026-12-17 15:20:00", "id=71003"},
                         {"dest_station_name=Wenzhou", "arrived_time=2026-12-17 15:20:00", "id=71003"}}));
    // The reply brings the new state and is announced to the other pages as an update.
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return page->RecordOf("YS202612170003")->GetValue("transport_order_state") == "arrived"; },
        5000));
    ASSERT_FALSE(tms.published.empty());
    EXPECT_EQ(tms.published.back().name, "rz_transport_order");
    EXPECT_EQ(tms.published.back().code, 2);
    EXPECT_NE(tms.published.back().json.find("71003"), std::string::npos);

    // A through transport has no unloading points: the order arrives as a whole.
    unloadingPoints.clear();
    MakeCurrent(*page, "YS202612170004");
    platform::test::PushModalAnswer(1);
    page->OnCommandId(0, 32795);
    ASSERT_TRUE(AwaitPost("/api/arrivedRZTransportOrder", 2));
    EXPECT_EQ(ItemsSentTo("/api/arrivedRZTransportOrder"),
              (SentItems{{"id=71004", "arrived_time=2026-12-17 15:20:00"}}));

    // A row that is not working opens no dialog.
    const size_t dialogs = opened.size();
    MakeCurrent(*page, "YS202612170001");
    page->OnCommandId(0, 1921);
    EXPECT_EQ(opened.size(), dialogs);

    // Cancelling the current row's arrival sends its id, whatever its state on the page (the
    // stand-in, which refuses a step out of order, holds that truck arrived).
    (void)fake.RecordStore().Update(kTransportOrderRecords, "71001",
                                    FakeRecordStore::Record{{"transport_order_state", "arrived"}});
    platform::test::PushModalAnswer(1);
    page->OnCommandId(0, 1922);
    ASSERT_TRUE(AwaitPost("/api/unarrivedRZTransportOrder"));
    EXPECT_NE(opened.back().args.options & CRZTMSMainClientSubDlg::kArrivalCancel, 0u);
    EXPECT_EQ(ItemsSentTo("/api/unarrivedRZTransportOrder"), (SentItems{{"id=71001"}}));

    // Cancelling ticked rows asks with the count of arrived rows; no arrived row, no question.
    Tick(*page, {"YS202612170005", "YS202612170006", "YS202612170001"});
    AnswerQuestion(true);
    page->OnCommandId(0, 33067);
    ASSERT_TRUE(AwaitPost("/api/unarrivedRZTransportOrder", 2));
    EXPECT_EQ(questions.back(), "您确认要对选择的2票做【取消到货】操作吗？");
    EXPECT_EQ(ItemsSentTo("/api/unarrivedRZTransportOrder"),
              (SentItems{{"id=71005", "dest_station_name=" + Utf8Text(u8"宁波分公司")},
                         {"id=71006", "dest_station_name=" + Utf8Text(u8"温州分公司")}}));
    const size_t asked = questions.size();
    Tick(*page, {"YS202612170001"});
    page->OnCommandId(0, 1922);
    EXPECT_EQ(questions.size(), asked);
    page->DestroyWindow();
}

TEST_F(TmsListPageTest, DistributionCentreArrivalSkipsRowsWithoutAStation)
{
    RecordDialogs({"CArrivedConfirmDlg"});
    auto page = OpenTmsPage(kTransportOrderPage, 8);
    page->m_dcMode = 1;
    page->m_arrivalPath = "/api/arrivedInboundRZTransportOrder";
    page->RecordOf("YS202612170004")->SetValue("dest_station_name", "");
    Tick(*page, {"YS202612170003", "YS202612170004", "YS202612170001"});
    platform::test::PushModalAnswer(1);
    page->OnCommandId(0, 1921);
    ASSERT_TRUE(AwaitPost("/api/arrivedInboundRZTransportOrder"));
    EXPECT_EQ(ItemsSentTo("/api/arrivedInboundRZTransportOrder"),
              (SentItems{{"id=71003", "arrived_time=2026-12-17 15:20:00",
                          "dest_station_name=" + Utf8Text(u8"上海转运中心")}}));
    page->DestroyWindow();
}

TEST_F(TmsListPageTest, FeesTypedIntoTheGridAreSavedPerKindOfPage)
{
    auto transfers = OpenTmsPage(kTransferOrderPage, 6);
    transfers->OnCommandId(0, 1360);
    EXPECT_TRUE(transfers->IsGridEditable());
    EXPECT_TRUE(transfers->IsButtonEnabled(kCmdSaveFees));
    EXPECT_FALSE(transfers->IsButtonEnabled(kCmdEnterFees));
    // The second marked row has no dispatch time: nothing goes, editing goes on on that row.
    for (const char* number : {"ZZ2612170001", "ZZ2612170002"})
        transfers->RecordOf(number)->SetValue("is_dirty", "1");
    const int second = transfers->RowOf("ZZ2612170002");
    transfers->Grid()->SetItemText(second, transfers->Grid()->FindColumnByName("dispatch_time")->m_index, "");
    std::string warning;
    platform::test::PushModalAction([&](HWND box) {
        warning = static_cast<CWarningDlg*>(CWnd::FromHandle(box))->m_text.str();
        static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK);
    });
    transfers->OnCommandId(0, 1361);
    EXPECT_EQ(warning, "中转时间有误,");
    EXPECT_EQ(transfers->m_feeEntryMode, 1);
    EXPECT_TRUE(transfers->IsGridEditable());
    EXPECT_EQ(transfers->Grid()->GetSelectedItem(), second);
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_TRUE(fake.CallsTo("/api/updateRZTransferOrder").empty());

    // A time of today is taken; the row of id "0" is not sent; the field absent from the grid
    // comes from the record, and typed Chinese goes out as UTF-8.
    transfers->Grid()->SetItemText(second, transfers->Grid()->FindColumnByName("dispatch_time")->m_index,
                                   "2026-12-17 10:00:00");
    transfers->RecordOf("ZZ2612170003")->SetValue("is_dirty", "1");
    transfers->RecordOf("ZZ2612170003")->SetValue("id", "0");
    transfers->OnCommandId(0, 1361);
    ASSERT_TRUE(AwaitPost("/api/updateRZTransferOrder"));
    const SentItems sent = ItemsSentTo("/api/updateRZTransferOrder");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].front(), "id=75001");
    EXPECT_EQ(sent[1][1], "dispatch_time=2026-12-17 10:00:00");
    EXPECT_EQ(sent[0].size(), 27u);
    EXPECT_NE(std::find(sent[0].begin(), sent[0].end(), "vehicle_number=" + Utf8Text(u8"浙A3K721")),
              sent[0].end());
    EXPECT_NE(std::find(sent[0].begin(), sent[0].end(), "remark=" + Utf8Text(u8"易碎轻放")), sent[0].end());
    EXPECT_EQ(transfers->m_feeEntryMode, 0);
    EXPECT_FALSE(transfers->IsGridEditable());
    // The service took them: their marks go, so the next save sends nothing again.
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return transfers->RecordOf("ZZ2612170001")->GetValue("is_dirty").IsEmpty(); }, 5000));
    transfers->DestroyWindow();

    // The distribution-fee page marks its own edits and sends the columns its grid has.
    auto fees = OpenTmsPage(kDistributionFeePage, 6);
    fees->OnCommandId(0, 1360);
    const int row = fees->RowOf("PS2612170002");
    fees->Grid()->SetItemText(row, fees->Grid()->FindColumnByName("r_remark")->m_index, "夜间送货");
    fees->OnListRowChanged(fees->list->id,
                           MakeGridCellParam(fees->Grid()->FindColumnByName("r_remark")->m_index, row));
    EXPECT_EQ(fees->RecordOf("PS2612170002")->GetValue("is_dirty"), "1");
    fees->OnCommandId(0, 1361);
    ASSERT_TRUE(AwaitPost("/api/updateRZDistributionFee"));
    EXPECT_EQ(ItemsSentTo("/api/updateRZDistributionFee"),
              (SentItems{{"id=78002", "r_total_fee=45.00", "r_remark=" + Utf8Text(u8"夜间送货"),
                          "r_freight=35.00", "r_loading_fee=5.00", "r_other_fee=5.00"}}));
    // Nothing marked: nothing goes, and the cells are read-only again.
    fees->OnCommandId(0, 1360);
    fees->RecordOf("PS2612170002")->SetValue("is_dirty", "0");
    fees->OnCommandId(0, 1361);
    EXPECT_FALSE(fees->IsGridEditable());
    EXPECT_TRUE(fees->IsButtonEnabled(kCmdEnterFees));
    fees->DestroyWindow();

    // The T-order weight goes for every marked row; a layout without the column keeps the
    // stored weight.
    auto tOrders = OpenTmsPage(kTOrderPage, 6);
    // The page's sample orders are orders the service holds.
    for (int pos = 0; pos < tOrders->Grid()->GetItemCount(); ++pos) {
        const std::unique_ptr<CAPPParamItem> held(
            tOrders->Grid()->GetItemData(tOrders->Grid()->GetRowId(pos))->ToItem(true));
        (void)fake.RecordStore().Adopt(kTOrderRecords, *held);
    }
    tOrders->OnCommandId(0, 1360);
    tOrders->RecordOf("TD2612170001")->SetValue("is_dirty", "1");
    tOrders->RecordOf("TD2612170003")->SetValue("is_dirty", "1");
    tOrders->Grid()->DeleteColumn(tOrders->Grid()->FindColumnByName("f_weight")->m_index);
    tOrders->OnCommandId(0, 1361);
    ASSERT_TRUE(AwaitPost("/api/updateRZTOrderWeight"));
    EXPECT_EQ(ItemsSentTo("/api/updateRZTOrderWeight"),
              (SentItems{{"id=77001", "f_weight=12.50"}, {"id=77003", "f_weight=14.50"}}));
    tOrders->DestroyWindow();
}

TEST_F(TmsListPageTest, SelfPickupInABatchAndOneByOne)
{
    RecordDialogs({"CRZTMSCustomerPickupDlg"});
    auto page = OpenTmsPage(kWaybillPage, kBranchWaybills);
    // Ticked rows win over the current row: the remark prompt, then the waiting rows only.
    MakeCurrent(*page, "HZ2612130002");
    Tick(*page, {"HZ2612130001", "HZ2612130003", "HZ2612130004", "HZ2612130005"});
    AnswerPrompt("放门卫");
    page->OnCommandId(0, 1966);
    ASSERT_TRUE(AwaitPost("/api/takeRZSOrder"));
    EXPECT_EQ(prompts.back(), "批量自提");
    const std::string remark = "remark=" + Utf8Text(u8"放门卫");
    EXPECT_EQ(ItemsSentTo("/api/takeRZSOrder"), (SentItems{{"id=60001", "department_id=12", remark},
                                                           {"id=60005", "department_id=12", remark}}));
    EXPECT_TRUE(opened.empty());
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return page->RecordOf("HZ2612130005")->GetValue("shipping_order_state") == "served"; }, 5000));
    page->RecordOf("HZ2612130005")->SetValue("shipping_order_state", "waiting");
    // An empty remark sends no remark; a distribution centre has its waybills fetched through its
    // own path, here one the centre holds waiting to be fetched, which it then shows fetched.
    page->m_dcMode = 1;
    Tick(*page, {"HZ2612160025"});
    AnswerPrompt("");
    page->OnCommandId(0, 32923);
    ASSERT_TRUE(AwaitPost("/api/takeDCSOrder"));
    EXPECT_EQ(ItemsSentTo("/api/takeDCSOrder"), (SentItems{{"id=64005", "department_id=12"}}));
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return page->RecordOf("HZ2612160025")->GetValue("shipping_order_state") == "served"; }, 5000));
    page->m_dcMode = 0;

    // One row: the pickup dialog for a new pickup; OK reads the row again.
    Tick(*page, {});
    MakeCurrent(*page, "HZ2612130002");
    const size_t lookups = fake.CallsTo("/api/queryRZSOrder").size();
    platform::test::PushModalAnswer(1);
    page->OnCommandId(0, 1966);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_TRUE(opened[0].args.newRecord);
    EXPECT_EQ(opened[0].args.width, 800);
    EXPECT_EQ(opened[0].args.GetField("id"), "60002");
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return fake.CallsTo("/api/queryRZSOrder").size() == lookups + 1; }, 5000));
    CAPPParamItem refresh;
    (void)ParseJsonText(&refresh, fake.CallsTo("/api/queryRZSOrder").back().json.c_str(), 0);
    EXPECT_EQ(refresh.GetChildValue("id"), "60002");
    EXPECT_EQ(refresh.GetChildValue("rows"), "1");
    // Cancelled: no refresh.
    platform::test::PushModalAnswer(2);
    page->OnCommandId(0, 1966);
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_EQ(fake.CallsTo("/api/queryRZSOrder").size(), lookups + 1);

    // Taking a pickup back asks first and names the session's department; the stand-in holds
    // the waybill fetched and signed for, as only such a fetch is taken back.
    (void)fake.RecordStore().Update(
        kWaybillRecords, "60002",
        FakeRecordStore::Record{{"shipping_order_state", "served"}, {"receipt_state", "signed"}});
    AnswerQuestion(true);
    page->OnCommandId(0, 1967);
    ASSERT_TRUE(AwaitPost("/api/untakeRZSOrder"));
    EXPECT_EQ(questions.back(), "您确认要取消该运单的【自提】吗？");
    EXPECT_EQ(ItemsSentTo("/api/untakeRZSOrder"), (SentItems{{"department_id=12", "id=60002"}}));
    page->DestroyWindow();
}

TEST_F(TmsListPageTest, EditorsOpenBesideThePageAreBroughtForwardAndReplaced)
{
    RecordDialogs({"CRZTMSDrayageOrderDlg", "CRZTMSTransferOrderDlg", "CRZTMSDispatchDlg", "CRZTMSTOrderDlg",
                   "CRZTMSTransportOrderDlg"});
    auto page = OpenTmsPage(kWaybillPage, kBranchWaybills);
    const auto& drayage = page->GetEditors(CRZMainClientSubDlg::kDrayageOrderEditors);
    // A pickup on a waiting waybill opens without the waybill; a second drayage command brings
    // the unsaved editor back instead of opening another.
    MakeCurrent(*page, "HZ2612130001");
    page->OnCommandId(0, 1989);
    ASSERT_EQ(drayage.size(), 1u);
    EXPECT_EQ(opened.back().args.GetField("transport_type"), "pickup");
    EXPECT_FALSE(opened.back().args.HasField("shipping_order_id"));
    page->OnCommandId(0, 1603);
    EXPECT_EQ(drayage.size(), 1u);
    EXPECT_EQ(opened.size(), 1u);
    // Saved, it no longer counts as new: a pickup on a row waiting for pickup takes the row.
    drayage.front()->m_record.SetValue("id", "8801");
    MakeCurrent(*page, "HZ2612130003");
    page->FindItemById(kCmdPickUp)->name = "transport_round_pickup";
    page->OnCommandId(0, 1989);
    ASSERT_EQ(drayage.size(), 2u);
    EXPECT_EQ(opened.back().args.GetField("t_type"), "pickup");
    EXPECT_EQ(opened.back().args.GetField("shipping_order_id"), "60003");
    EXPECT_EQ(drayage.back()->m_tableName, "RZ_TRANSPORT_ROUND");

    // Transfers: the waybill of the row; a fourth editor makes the oldest close.
    const auto& transfers = page->GetEditors(CRZMainClientSubDlg::kTransferOrderEditors);
    page->OnCommandId(0, 1813);
    ASSERT_EQ(transfers.size(), 1u);
    EXPECT_EQ(opened.back().args.GetField("out_type"), "outsource");
    EXPECT_EQ(opened.back().args.GetField("shipping_order_id"), "60003");
    for (const char* id : {"75001", "75002", "75003"}) {
        transfers.back()->m_record.SetValue("id", id);
        page->OpenTransferDocument("60004");
    }
    transfers.back()->m_record.SetValue("id", "75004");
    ASSERT_TRUE(platform::test::PumpUntil([&] { return transfers.size() == 3; }, 5000));
    EXPECT_EQ(transfers.front()->m_record.GetValue("id"), "75002");

    // A second dispatch replaces an unsaved dispatch editor, unless the user typed into it and
    // keeps what was typed.
    MakeCurrent(*page, "HZ2612130001");
    page->OnCommandId(0, 33080);
    const auto& bills = page->GetEditors(CRZMainClientSubDlg::kDispatchBillEditors);
    ASSERT_EQ(bills.size(), 1u);
    EXPECT_EQ(opened.back().args.GetField("transport_type"), "dispatch_2");
    EXPECT_EQ(opened.back().args.GetField("shipping_order_id"), "60001");
    const UINT first = bills.front()->GetDialogId();
    page->OnCommandId(0, 33080);
    ASSERT_EQ(bills.size(), 1u);
    EXPECT_NE(bills.front()->GetDialogId(), first);
    bills.front()->m_dirty = 1;
    const size_t count = opened.size();
    AnswerQuestion(false);
    page->OnCommandId(0, 33080);
    EXPECT_EQ(opened.size(), count);
    EXPECT_EQ(questions,
              (std::vector<std::string>{"该单据已修改但还没有保存，您确认要放弃修改并重新打开吗？"}));
    AnswerQuestion(true);
    page->OnCommandId(0, 33080);
    EXPECT_EQ(opened.size(), count + 1);
    ASSERT_EQ(bills.size(), 1u);
    EXPECT_EQ(bills.front()->m_dirty, 0);

    // A through transport opened from a waybill editor.
    page->OpenThroughDocument("60002");
    EXPECT_EQ(opened.back().name, "CRZTMSTransportOrderDlg");
    EXPECT_EQ(opened.back().args.GetField("transport_type"), "throuth");
    EXPECT_EQ(opened.back().args.GetField("shipping_order_id"), "60002");
    EXPECT_EQ(page->GetEditors(CRZMainClientSubDlg::kTransportOrderEditors).front()->m_ownerPage, page.get());
    page->DestroyWindow();
}

// The direct dispatch note of a V_DIRECT department: an unsaved note gives way to a new one
// (after a question when something was typed into it), an opened note gives way to the same
// note opened again, and a fourth note beside the page closes the oldest unless it holds input.
TEST_F(TmsListPageTest, DirectDispatchNotesGiveWayToTheirReplacementAndTheOldestOfFourCloses)
{
    RecordDialogs({"CRZTMSTransportOrderLTLDirectDlg"});
    tms.businessType = "V_DIRECT";
    const std::string question = "该单据已修改但还没有保存，您确认要放弃修改并重新打开吗？";
    auto page = OpenTmsPage(kWaybillPage, kBranchWaybills);
    page->m_dcMode = 1;
    const auto& notes = page->GetEditors(CRZMainClientSubDlg::kLtlDirectEditors);

    // A second new note replaces the untouched first, on the waybill now current.
    MakeCurrent(*page, "HZ2612130002");
    page->OnCommandId(0, 1908);
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes.front()->m_ownerPage, page.get());
    EXPECT_EQ(opened.back().args.dcMode, 1);
    const UINT first = notes.front()->GetDialogId();
    MakeCurrent(*page, "HZ2612130003");
    page->OnCommandId(0, 1504);
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_NE(notes.front()->GetDialogId(), first);
    EXPECT_TRUE(opened.back().args.newRecord);
    EXPECT_EQ(opened.back().args.GetField("shipping_order_id"), "60003");
    EXPECT_TRUE(questions.empty());

    // Typed into, it is kept when the user says so, and replaced when the input is given up.
    notes.front()->m_dirty = 1;
    const UINT typed = notes.front()->GetDialogId();
    size_t count = opened.size();
    AnswerQuestion(false);
    page->OnCommandId(0, 1908);
    EXPECT_EQ(opened.size(), count);
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes.front()->GetDialogId(), typed);
    EXPECT_EQ(questions, std::vector<std::string>{question});
    AnswerQuestion(true);
    page->OnCommandId(0, 1908);
    EXPECT_EQ(opened.size(), count + 1);
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_NE(notes.front()->GetDialogId(), typed);
    EXPECT_EQ(notes.front()->m_dirty, 0);

    // Saved notes stay beside new ones; the fourth makes the oldest close.
    for (const char* id : {"72001", "72002", "72003"}) {
        notes.back()->m_record.SetValue("id", id);
        page->OnCommandId(0, 1908);
    }
    ASSERT_TRUE(platform::test::PumpUntil([&] { return notes.size() == 3; }, 5000));
    EXPECT_EQ(notes.front()->m_record.GetValue("id"), "72002");
    // An oldest note holding input stays open rather than lose it.
    notes.front()->m_dirty = 1;
    notes.back()->m_record.SetValue("id", "72004");
    page->OnCommandId(0, 1908);
    EXPECT_TRUE(WaitUntilDone());
    ASSERT_EQ(notes.size(), 4u);
    EXPECT_EQ(notes.front()->m_record.GetValue("id"), "72002");
    EXPECT_EQ(questions.size(), 2u);
    page->DestroyWindow();

    // On the transport-order list a row opens its own note; opening it again replaces the
    // note, after the question when it holds input; a row without a saved id opens nothing.
    questions.clear();
    auto orders = OpenTmsPage(kTransportOrderPage, 8);
    const auto& shown = orders->GetEditors(CRZMainClientSubDlg::kLtlDirectEditors);
    MakeCurrent(*orders, "YS202612170003");
    const CString id = orders->RecordOf("YS202612170003")->GetValue("id");
    count = opened.size();
    orders->OnListActivate(0, 0);
    ASSERT_EQ(opened.size(), count + 1);
    EXPECT_EQ(opened.back().name, "CRZTMSTransportOrderLTLDirectDlg");
    EXPECT_FALSE(opened.back().args.newRecord);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown.front()->m_record.GetValue("id"), id);
    const UINT before = shown.front()->GetDialogId();
    orders->OnListActivate(0, 0);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(shown.front()->GetDialogId(), before);
    EXPECT_TRUE(questions.empty());
    shown.front()->m_dirty = 1;
    const UINT edited = shown.front()->GetDialogId();
    count = opened.size();
    AnswerQuestion(false);
    orders->OnListActivate(0, 0);
    EXPECT_EQ(opened.size(), count);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown.front()->GetDialogId(), edited);
    EXPECT_EQ(questions, std::vector<std::string>{question});
    orders->RecordOf("YS202612170004")->SetValue("id", "0");
    MakeCurrent(*orders, "YS202612170004");
    orders->OnListActivate(0, 0);
    EXPECT_EQ(opened.size(), count);
    orders->DestroyWindow();
    tms.businessType = "LTL";
}

// One opener of the transport lists: what it opens from the current waybill (id 60002).
struct OpenerCase {
    const char* name;
    std::function<void(CSampleTmsPage&)> open;
    const char* businessType;
    bool modal;
    const char* className;
    bool newRecord;
    std::vector<std::pair<const char*, const char*>> fields; // handed over
    std::vector<const char*> absent;                         // not handed over
};

TEST_F(TmsListPageTest, EachOpenerOpensItsEditorWithTheRowsHandOver)
{
    const OpenerCase cases[] = {
        {"dispatch info",
         [](CSampleTmsPage& p) { p.ViewDispatchInfo(); },
         "LTL",
         true,
         "CRZFleetDispatchInfoDlg",
         false,
         {{"id", "60002"}},
         {}},
        {"order info",
         [](CSampleTmsPage& p) { p.ViewOrderInfo(); },
         "LTL",
         true,
         "CRZTMSOrderMainInfoDlg",
         false,
         {{"id", "60002"}},
         {}},
        {"customer order",
         [](CSampleTmsPage& p) { p.EditCustomerOrder(3); },
         "LTL",
         true,
         "CRZTMSOrderDlg",
         false,
         {{"id", "60002"}},
         {}},
        {"new customer order",
         [](CSampleTmsPage& p) { p.EditCustomerOrder(1); },
         "LTL",
         true,
         "CRZTMSOrderDlg",
         true,
         {},
         {"id"}},
        {"order expense",
         [](CSampleTmsPage& p) { p.EditCustomerOrderExpense(3); },
         "LTL",
         true,
         "CRZTMSOrderExpensesDlg",
         false,
         {{"id", "60002"}},
         {"order_id"}},
        {"new order expense",
         [](CSampleTmsPage& p) { p.EditCustomerOrderExpense(1); },
         "LTL",
         true,
         "CRZTMSOrderExpensesDlg",
         true,
         {{"order_id", "60002"}},
         {"id"}},
        {"order task",
         [](CSampleTmsPage& p) { p.EditTOrderTask(3); },
         "LTL",
         true,
         "CRZTMSTOrderTaskDlg",
         false,
         {{"id", "60002"}},
         {}},
        {"drayage documents (33162)",
         [](CSampleTmsPage& p) { p.OnCommandId(0, 33162); },
         "LTL",
         true,
         "CRZTMSDrayageOrderListDlg",
         false,
         {{"transport_order_id", "60002"}},
         {}},
        {"through transport (1504)",
         [](CSampleTmsPage& p) { p.OnCommandId(0, 1504); },
         "LTL",
         false,
         "CRZTMSTransportOrderDlg",
         true,
         {{"transport_type", "throuth"}, {"shipping_order_id", "60002"}},
         {}},
        {"transport (1908)",
         [](CSampleTmsPage& p) { p.OnCommandId(0, 1908); },
         "LTL",
         false,
         "CRZTMSTransportOrderDlg",
         true,
         {{"transport_type", "ltll"}},
         {"shipping_order_id"}},
        {"direct department (1504)",
         [](CSampleTmsPage& p) { p.OnCommandId(0, 1504); },
         "V_DIRECT",
         false,
         "CRZTMSTransportOrderLTLDirectDlg",
         true,
         {{"shipping_order_id", "60002"}},
         {"transport_type"}},
        {"direct department (1908)",
         [](CSampleTmsPage& p) { p.OnCommandId(0, 1908); },
         "V_DIRECT",
         false,
         "CRZTMSTransportOrderLTLDirectDlg",
         true,
         {{"shipping_order_id", "60002"}},
         {}},
    };
    RecordDialogs({"CRZFleetDispatchInfoDlg", "CRZTMSOrderMainInfoDlg", "CRZTMSOrderDlg",
                   "CRZTMSOrderExpensesDlg", "CRZTMSTOrderTaskDlg", "CRZTMSDrayageOrderListDlg",
                   "CRZTMSTransportOrderDlg", "CRZTMSTransportOrderLTLDirectDlg"});
    for (const OpenerCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case on a page of its own, so that no editor of an earlier case is reused.
        auto page = OpenTmsPage(kWaybillPage, kBranchWaybills);
        tms.businessType = c.businessType;
        MakeCurrent(*page, "HZ2612130002");
        opened.clear();
        if (c.modal)
            platform::test::PushModalAnswer(2);
        c.open(*page);
        EXPECT_EQ(OpenedNames(), std::vector<std::string>{c.className});
        if (opened.size() != 1) {
            page->DestroyWindow();
            continue;
        }
        // Sizes are fitted to the screen, so only the hand-over is compared.
        const DialogOpenArgs& args = opened.front().args;
        EXPECT_EQ(args.newRecord, c.newRecord);
        for (const auto& [field, value] : c.fields)
            EXPECT_EQ(args.GetField(field), value) << field;
        for (const char* field : c.absent)
            EXPECT_FALSE(args.HasField(field)) << field;
        page->DestroyWindow();
    }
    tms.businessType = "LTL";
}

TEST_F(TmsListPageTest, RecordOpenersOpenNothingWithoutASavedCurrentRow)
{
    RecordDialogs({"CRZFleetDispatchInfoDlg", "CRZTMSOrderMainInfoDlg", "CRZTMSOrderDlg",
                   "CRZTMSOrderExpensesDlg", "CRZTMSTOrderTaskDlg", "CRZTMSDrayageOrderListDlg"});
    auto page = OpenTmsPage(kWaybillPage, kBranchWaybills);
    MakeCurrent(*page, nullptr);
    page->ViewDispatchInfo();
    page->ViewOrderInfo();
    page->EditCustomerOrder(3);
    page->EditCustomerOrderExpense(1);
    page->EditTOrderTask(3);
    page->OnCommandId(0, 33162);
    // A row whose id is not a saved record's is no better than none.
    MakeCurrent(*page, "HZ2612130002");
    page->RecordOf("HZ2612130002")->SetValue("id", "0");
    page->ViewOrderInfo();
    page->EditCustomerOrderExpense(1);
    EXPECT_TRUE(opened.empty()) << opened.front().name;
    page->DestroyWindow();
}

TEST_F(TmsListPageTest, TOrderEditorsBrowseTheListFromTheirRow)
{
    RecordDialogs({"CRZTMSTOrderDlg"});
    auto page = OpenTmsPage(kTOrderPage, 6);
    MakeCurrent(*page, "TD2612170003");
    page->OnListActivate(0, 0);
    const auto& editors = page->GetEditors(CRZMainClientSubDlg::kTOrderEditors);
    ASSERT_EQ(editors.size(), 1u);
    EXPECT_EQ(editors.front()->m_record.GetValue("id"), "77003");
    EXPECT_EQ(editors.front()->m_browsePosition, 3);
    EXPECT_EQ(editors.front()->m_browseParams.GetChildValue("department_id"), "12");
    // The same row again replaces its editor; a new order has nothing to browse.
    page->OnCommandId(0, 32776);
    EXPECT_EQ(editors.size(), 1u);
    EXPECT_EQ(opened.size(), 2u);
    page->EditTOrder(1);
    ASSERT_EQ(editors.size(), 2u);
    EXPECT_TRUE(opened.back().args.newRecord);
    EXPECT_EQ(editors.back()->m_browsePosition, 0);
    page->DestroyWindow();
}

TEST_F(TmsListPageTest, TrackingPageAddressIsEncodedAndStaysOnTheServiceHost)
{
    platform::SetShellLauncher(&RecordTmsListLaunch);
    g_tmsListLaunched.clear();
    auto page = OpenTmsPage(kWaybillPage, kBranchWaybills);
    EXPECT_EQ(page->m_trackingPagePrefix, "https://www.tavo56.com/spc.html?gn=");
    MakeCurrent(*page, "HZ2612130002");
    page->RecordOf("HZ2612130002")->SetValue("global_number", "G26 1&x=#1");
    page->OnCommandId(0, 33066);
    ASSERT_EQ(g_tmsListLaunched.size(), 1u);
    EXPECT_EQ(g_tmsListLaunched[0], "https://www.tavo56.com/spc.html?gn=G26%201%26x%3D%231");
    // A prefix that points elsewhere, or is not a web address, opens nothing; nor does none.
    for (const char* prefix : {"https://evil.example/spc.html?gn=", "file:///etc/passwd?gn=", ""}) {
        page->m_trackingPagePrefix = prefix;
        page->OnCommandId(0, 33066);
    }
    EXPECT_EQ(g_tmsListLaunched.size(), 1u);
    platform::SetShellLauncher(nullptr);
    page->DestroyWindow();
}

TEST_F(TmsListPageTest, BatchTransferIsPresetByTheCommandAndTheRow)
{
    RecordDialogs({"CRZTMSTransferOrderBatchDlg"});
    auto page = OpenTmsPage(kWaybillPage, kBranchWaybills);
    page->m_dcMode = 1;
    MakeCurrent(*page, "HZ2612130002");
    platform::test::PushModalAnswer(2);
    page->OnCommandId(0, 33189);
    platform::test::PushModalAnswer(2);
    page->OnCommandId(0, 1816);
    MakeCurrent(*page, nullptr);
    platform::test::PushModalAnswer(2);
    page->OnCommandId(0, 1529);
    ASSERT_EQ(opened.size(), 3u);
    EXPECT_EQ(opened[0].args.GetField("out_type"), "self");
    EXPECT_EQ(opened[0].args.options, CRZTMSMainClientSubDlg::kSecondTransfer);
    EXPECT_EQ(opened[0].args.GetField("c_carrier_name"), Utf8Text(u8"顺达物流").c_str());
    EXPECT_EQ(opened[0].args.GetField("dest_warehouse"), Utf8Text(u8"宁波仓").c_str());
    EXPECT_EQ(opened[1].args.options, 0u);
    EXPECT_EQ(opened[1].args.GetField("out_type"), "self");
    EXPECT_TRUE(opened[2].args.fields.empty());
    page->DestroyWindow();
}

} // namespace
