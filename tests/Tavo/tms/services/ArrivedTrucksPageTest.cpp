// The arrived trucks page: its query and columns, the toolbar by rights, the buttons by the
// ticked rows' states and the current row's collect freight, arrival and its cancellation
// through the arrival dialog, and no change announced for them.
#include "tests/Tavo/tms/waybills/WaybillOpsHarness.h"

#include "Tavo/tms/services/RZTMSArrivedTransportOrderMgSubDlg.h"

namespace
{

// The other branch's five trucks on their way here or arrived (its sixth is still loading) and the
// five of the branch's own on their way or arrived.
constexpr int kTruckRows = 10;
constexpr const char* kArrivedRights[] = {"track_new",
                                          "rz_inbound_transport_ordr_arrived",
                                          "rz_inbound_transport_order_cancel_arrived",
                                          "verification_arrived_collect",
                                          "close_arrived_collect",
                                          "unclose_arrived_collect"};

class ArrivedTrucksPage : public WaybillOpsTest
{
  protected:
    std::unique_ptr<CRZTMSArrivedTransportOrderMgSubDlg> OpenTrucks(bool rights = true)
    {
        if (rights)
            for (const char* right : kArrivedRights)
                tms.Grant(right);
        return OpenOpsPage<CRZTMSArrivedTransportOrderMgSubDlg>(kTruckRows);
    }
    static std::vector<int> EnabledOf(CMyDialog& page, std::initializer_list<int> ids)
    {
        std::vector<int> on;
        for (const int id : ids)
            if (Enabled(page, id))
                on.push_back(id);
        return on;
    }
};

} // namespace

TEST_F(ArrivedTrucksPage, AsksForInboundOrdersWithSumsAndShowsTheirColumns)
{
    auto page = OpenTrucks();
    EXPECT_EQ(SentValue("/api/queryInboundRZTransportOrder", "rz_query_type"), "sum");
    CMyListCtrl* grid = page->GetMainListControl();
    for (const char* column : {"dispatch_time", "vehicle_number", "is_collect_closed", "batch_number"})
        EXPECT_NE(grid->FindColumnByName(column), nullptr) << column;
    // 运输跟踪 is there for a user with its right, but never enabled here.
    ASSERT_NE(page->FindItemById(kCmdTrack), nullptr);
    CurrentId(*page, "52001");
    EXPECT_FALSE(Enabled(*page, 1910));
    // 取消到付结清 is 40 px wider than the others.
    EXPECT_EQ(page->FindItemById(1812)->name_rc.Width(), page->FindItemById(1811)->name_rc.Width() + 40);
    EXPECT_TRUE(Shot(*page, "arrived_page.png"));
}

TEST_F(ArrivedTrucksPage, AUserWithoutTheTrackingRightGetsNoTrackingButton)
{
    tms.Grant("rz_inbound_transport_ordr_arrived");
    auto page = OpenTrucks(false);
    EXPECT_EQ(page->FindItemById(kCmdTrack), nullptr);
    EXPECT_NE(page->FindItemById(kCmdConfirmArrival), nullptr);
    EXPECT_EQ(page->FindItemById(kCmdCancelArrival), nullptr);
}

TEST_F(ArrivedTrucksPage, ButtonsFollowTheStatesAndTheCollectFreight)
{
    auto page = OpenTrucks();
    struct ButtonCase {
        std::vector<const char*> ticked;
        const char* current;
        std::vector<int> enabled;
    };
    const ButtonCase cases[] = {
        // An arrived row alone: only cancel arrival, and the open collect freight.
        {{}, "52003", {1922, 1810, 1811}},
        {{}, "52001", {1921, 1810, 1811}},
        // Closed collect freight: only its reopening of the three.
        {{}, "52006", {1922, 1812}},
        {{"52001", "52003"}, "52004", {1921, 1922, 1810, 1811}},
        {{}, nullptr, {}},
    };
    for (const ButtonCase& c : cases) {
        CurrentId(*page, c.current);
        TickIds(*page, c.ticked);
        EXPECT_EQ(EnabledOf(*page, {1910, 1921, 1922, 1810, 1811, 1812}), c.enabled)
            << (c.current ? c.current : "none");
    }
}

TEST_F(ArrivedTrucksPage, ArrivalOfTheCurrentTruckGoesThroughTheArrivalDialog)
{
    auto page = OpenTrucks();
    RecordDialogs({"CArrivedConfirmDlg"});
    unloadingPoints = {"HZ"};
    platform::test::PushModalAction(
        [](HWND box) { static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(1); });
    CurrentId(*page, "52004");
    page->SendMessage(WM_COMMAND, MAKEWPARAM(1921, BN_CLICKED), 0);
    ASSERT_TRUE(AwaitPost("/api/arrivedInboundRZTransportOrder"));
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].args.mode, 1);
    EXPECT_EQ(opened[0].args.width, 320);
    EXPECT_EQ(opened[0].args.height, 400);
    const SentItems sent = ItemsSentTo("/api/arrivedInboundRZTransportOrder");
    ASSERT_EQ(sent.size(), 1u);
    const auto has = [&](const std::string& field) {
        return std::find(sent[0].begin(), sent[0].end(), field) != sent[0].end();
    };
    EXPECT_TRUE(has("id=52004"));
    EXPECT_TRUE(has("arrived_time=" + std::string(confirmedTime.str())));
    // The service's answer moves the row to arrived.
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] {
            return page->GetMainListControl()
                       ->GetItemData(RowWith(*page, "id", "52004"))
                       ->GetValue("transport_order_state") == "arrived";
        },
        30000));
    // Neither the page's table nor the destination event is announced for an arrival.
    for (const auto& event : tms.published) {
        EXPECT_NE(event.name, "rz_dest_transport_order");
        EXPECT_NE(event.name, "rz_transport_order");
    }
}

TEST_F(ArrivedTrucksPage, TickedTrucksArriveAndCancelOnlyInTheirStates)
{
    auto page = OpenTrucks();
    RecordDialogs({"CArrivedConfirmDlg"});
    platform::test::PushModalAction(
        [](HWND box) { static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(1); });
    // Two on the road (one without an unloading station) and one arrived.
    TickIds(*page, {"52001", "52002", "52003"});
    page->SendMessage(WM_COMMAND, MAKEWPARAM(1921, BN_CLICKED), 0);
    ASSERT_TRUE(AwaitPost("/api/arrivedInboundRZTransportOrder"));
    EXPECT_EQ(SentIds("/api/arrivedInboundRZTransportOrder"), (std::vector<std::string>{"52001"}));

    Settle();
    TickIds(*page, {"52002", "52003", "52004"});
    AnswerQuestion(true);
    page->SendMessage(WM_COMMAND, MAKEWPARAM(1922, BN_CLICKED), 0);
    ASSERT_TRUE(AwaitPost("/api/unarrivedInboundRZTransportOrder"));
    EXPECT_EQ(questions.back(), "您确认要对选择的1票做【取消到货】操作吗？");
    EXPECT_EQ(SentIds("/api/unarrivedInboundRZTransportOrder"), (std::vector<std::string>{"52003"}));
}

// A command reaches the page from its button, a key or a post: without the right that builds the
// button no dialog opens and nothing is sent, whichever way it comes.
TEST_F(ArrivedTrucksPage, ACommandWithoutTheRightOfItsButtonRunsNothing)
{
    tms.Grant("track_new");
    auto page = OpenTrucks(false);
    RecordDialogs({"CArrivedConfirmDlg", "CRZFinanceVerificationDlg"});
    int shown = 0;
    for (int i = 0; i < 4; ++i)
        platform::test::PushModalAction([&shown](HWND box) {
            ++shown;
            static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDCANCEL);
        });
    const struct {
        const char* current;
        int command;
    } cases[] = {{"52004", kCmdConfirmArrival},
                 {"52003", kCmdCancelArrival},
                 {"52001", kCmdWriteOffCollect},
                 {"52001", kCmdSettleCollect}};
    for (const auto& c : cases) {
        CurrentId(*page, c.current);
        page->SendMessage(WM_COMMAND, MAKEWPARAM(c.command, BN_CLICKED), 0);
        Settle();
    }
    EXPECT_EQ(shown, 0);
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(fake.CallsTo("/api/arrivedInboundRZTransportOrder").empty());
    EXPECT_TRUE(fake.CallsTo("/api/unarrivedInboundRZTransportOrder").empty());
    platform::test::ClearModalScript();
}

// A row of buttons that does not fit the page closes up: the gaps between its buttons halve.
TEST_F(ArrivedTrucksPage, TheButtonsCloseUpWhereTheirRowDoesNotFitThePage)
{
    auto page = OpenTrucks();
    const auto gapAfterArrival = [&] {
        return page->FindItemById(kCmdCancelArrival)->name_rc.left -
               page->FindItemById(kCmdConfirmArrival)->name_rc.right;
    };
    const struct {
        int width;
        long gap;
    } cases[] = {{1500, 6}, {900, 3}, {1500, 6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        page->MoveWindow(0, 0, c.width, 620);
        platform::test::ProcessEvents();
        EXPECT_EQ(gapAfterArrival(), c.gap);
    }
}
