// The order tracking view for each kind of order: the header and its request, where the lists
// sit, the related order tasks of a batch (all ticked), the records of a waybill, and the buttons.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/tms/services/TrackingHarness.h"

#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/ItemFlags.h"
#include "Tavo/tms/services/TransportTrackInfoDlg.h"
#include "src/text/Utf8Literal.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

// Opens the tracking view for an order type and id and checks its requests, layout and buttons.
// The tracking records come from one path for all kinds, while the header data comes from a path
// of the kind's own, and a waybill has none. One parameterized test takes the five kinds through
// the same checks; the single tests after it cover batches, the record dialog and a view without
// an order. Replies arrive later, so the tests wait for rows before reading a grid.
constexpr const char* kOrderViewTracks = "TRANSPORT_TRACKING_LIST";
constexpr const char* kOrderViewRelated = "track_transfer_order_list";

class OrderTrackingViewTest : public TrackingTest
{
  protected:
    // The order and department are set before Create. Both strings may be empty, which stands for
    // a view without an order, but they are not meant to be null.
    std::unique_ptr<CTransportTrackInfoDlg> Open(const char* orderType, const char* orderId)
    {
        auto dialog = std::make_unique<CTransportTrackInfoDlg>(&host);
        dialog->SetOrder(orderType, orderId);
        dialog->m_record.SetValue("department_id", "12");
        dialog->SetDialogSize(1200, 720);
        EXPECT_TRUE(dialog->Create(CRZBaseDlg::kEmptyTemplate, &host));
        return dialog;
    }
};

// Expected results for one kind of order. A null path means that no header is requested; header,
// shownField and keyFields are then not looked at.
struct OrderKindCase {
    const char* orderType;
    const char* orderId;
    const char* header;
    const char* path;
    // A field that must exist in the header, though it need not have a place on screen: the task
    // case finds batch_number while keyFields is 0.
    const char* shownField;
    // Whether the view has the second list, the one with related order tasks.
    bool related;
    // The top of the New button in pixels: 40 for the kinds with no key fields on screen, 70 or
    // 100 for those with eight.
    int buttonTop;
    int records;   // the order's tracking records the service holds
    int keyFields; // the header's fields on screen
};

// The order's key data stands in rows of four cells side by side, a row under the other; only a
// date is typed in.
void ExpectKeyDataInTwoRowsOfFour(const CControlItem& header, int count)
{
    // Items whose value rectangle is empty have no place on screen and are skipped, so the index
    // below counts visible cells alone.
    std::vector<const CControlItem*> shown;
    for (const CControlItem* item : header.GetChildren())
        if (!item->value_rc.IsRectEmpty())
            shown.push_back(item);
    // Must stop on a wrong count. With a count of 0 the loop below does not run, so shown[0] is
    // never touched.
    ASSERT_EQ(static_cast<int>(shown.size()), count);
    for (size_t n = 0; n < shown.size(); ++n) {
        const CControlItem& field = *shown[n];
        // Rounds down to the first cell of the row: for n = 6 this is 6 - 2 = 4.
        const CControlItem& rowStart = *shown[n - n % 4];
        // Integer division gives the row: cells 0 to 3 share the first top and cells 4 to 7 lie 30
        // px lower.
        EXPECT_EQ(field.name_rc.top, shown[0]->name_rc.top + static_cast<int>(n / 4) * 30) << field.name;
        EXPECT_EQ(field.name_rc.top, rowStart.name_rc.top) << field.name;
        // Cells join without a gap: cell 5 starts where the value of cell 4 ends, while cell 4
        // goes back to the left edge of cell 0.
        const int left = n % 4 != 0 ? shown[n - 1]->value_rc.right : shown[0]->name_rc.left;
        EXPECT_EQ(field.name_rc.left, left) << field.name;
        EXPECT_EQ(field.name_rc.right, field.value_rc.left) << field.name;
        EXPECT_EQ((field.fmt & kFmtReadOnly) != 0, field.type != "date") << field.name;
        EXPECT_FALSE(field.displayname.IsEmpty()) << field.name;
    }
}

// Adds the parameter to the fixture, which TEST_P needs; the plain fixture stays free for the
// TEST_F tests.
class OrderTrackingKinds : public OrderTrackingViewTest, public ::testing::WithParamInterface<OrderKindCase>
{
};

} // namespace

TEST_P(OrderTrackingKinds, EachKindShowsItsHeaderRecordsAndLists)
{
    const OrderKindCase& c = GetParam();
    auto dialog = Open(c.orderType, c.orderId);
    ASSERT_TRUE(AwaitRows(*dialog, kOrderViewTracks, c.records));
    const auto tracks = SentParams("/api/queryTrack");
    EXPECT_EQ(tracks->GetChildValue("order_type"), c.orderType);
    EXPECT_EQ(tracks->GetChildValue("order_id"), c.orderId);
    // The header checks need a path to look for, so the waybill case takes the other branch.
    if (c.path != nullptr) {
        ASSERT_TRUE(platform::test::PumpUntil([&] { return !fake.CallsTo(c.path).empty(); }, 30000));
        // The first call is read, not the latest, because a task's related orders are asked from
        // the same path as its header.
        const auto header = SentParams(c.path, 0);
        // The whole list of names is compared, so an extra parameter fails as well as a missing
        // one.
        EXPECT_EQ(ChildNames(*header), (std::vector<std::string>{"department_id", "id", "offset", "rows"}));
        EXPECT_EQ(header->GetChildValue("id"), c.orderId);
        EXPECT_NE(dialog->FindItemIn(c.header, c.shownField), nullptr) << c.shownField;
        ExpectKeyDataInTwoRowsOfFour(*dialog->FindItem(c.header), c.keyFields);
    } else {
        // A waybill has no header fields at all.
        EXPECT_EQ(dialog->GetItems().front()->GetChildCount(), 2);
    }
    EXPECT_EQ(dialog->FindItem(kOrderViewRelated) != nullptr, c.related);
    EXPECT_EQ(dialog->FindItemById(kCmdNew)->name_rc.top, c.buttonTop);
    EXPECT_TRUE(Enabled(*dialog, 1900));
    // Without a chosen record there is nothing to open; the same button must be enabled once a row
    // is selected below.
    EXPECT_FALSE(Enabled(*dialog, 1938));
    // Any record can be deleted here, the system's own included.
    ASSERT_TRUE(Select(*dialog, kOrderViewTracks, "op_type", "depart"));
    EXPECT_TRUE(Enabled(*dialog, 1938));
    EXPECT_TRUE(Enabled(*dialog, 1903));
    const std::string shot = std::string("order_tracking_") + c.orderType + ".png";
    EXPECT_TRUE(platform::test::RenderWindow(dialog->GetSafeHwnd())
                    .SavePng(ShotPath(store.Folder(), shot.c_str()).c_str()));
}

// The eight key fields of the first three kinds make two full rows of four. The task used here
// belongs to no batch, yet its related list is still expected on the view, just without rows.
INSTANTIATE_TEST_SUITE_P(
    Kinds, OrderTrackingKinds,
    ::testing::Values(OrderKindCase{"transport", "71001", "RZ_TRANSPORT_ORDER", "/api/queryRZTransportOrder",
                                    "expect_arrived_time", true, 70, 2, 8},
                      OrderKindCase{"transfer", "75001", "RZ_TRANSFER_ORDER", "/api/queryRZTransferOrder",
                                    "dest_station_phone", false, 100, 2, 8},
                      OrderKindCase{"ts", "61001", "RZ_TRANSPORT", "/api/v1/transport/query", "delivery_time",
                                    false, 70, 2, 8},
                      OrderKindCase{"task", "62009", "RZ_T_ORDER_TASK", "/api/v1/OrderTask/query",
                                    "batch_number", true, 40, 2, 0},
                      // A sample waybill was received, loaded and arrived.
                      OrderKindCase{"s_order", "60001", "", nullptr, "", false, 40, 3, 0}),
    [](const ::testing::TestParamInfo<OrderKindCase>& info) {
        // Comparing with a std::string compares the text; two char pointers would be compared by
        // address. The result becomes the last part of the test's name.
        return std::string(info.param.orderType == std::string("s_order") ? "waybill" : info.param.orderType);
    });

TEST_F(OrderTrackingViewTest, ATaskOfABatchListsTheBatchsTasksAllTicked)
{
    auto dialog = Open("task", "62001");
    ASSERT_TRUE(AwaitRows(*dialog, kOrderViewRelated, 3));
    // Rows in the related list mean its request has gone out after the header's, so this reads the
    // one with the batch number.
    const auto related = SentParams("/api/v1/OrderTask/query");
    EXPECT_EQ(related->GetChildValue("batch_number"), "PC20261218-07");
    EXPECT_EQ(related->GetChildValue("strict"), "1");
    EXPECT_EQ(related->GetChildValue("rz_query_type"), "order");
    EXPECT_EQ(related->GetChildValue("rows"), "100");
    CMyListCtrl* grid = GridOf(*dialog, kOrderViewRelated);
    // Waited for separately, because the rows may be there before they are ticked.
    ASSERT_TRUE(platform::test::PumpUntil([&] { return grid->GetCheckedCount() == 3; }, 30000));
    EXPECT_EQ(dialog->FindItem("select_all")->GetValue(), CString("1"));
    // The columns come in the view's own order, the stations standing for the regions.
    ASSERT_GT(grid->GetColumnCount(), 4);
    // Column 0 is left out of the check; the view's own order is tested from column 1 on and at
    // the last column.
    EXPECT_EQ(grid->GetColumnName(1), CString("order_time"));
    EXPECT_EQ(grid->GetColumnName(2), CString("order_number"));
    EXPECT_EQ(grid->GetColumnName(grid->GetColumnCount() - 1), CString("batch_number"));
    EXPECT_NE(grid->FindColumnByName("origin_station"), nullptr);
    EXPECT_EQ(grid->FindColumnByName("consignor_province"), nullptr);

    // 1947 takes the chosen related row out of the list only.
    const size_t asked = fake.Calls().size();
    grid->SetCurSel(0);
    // The current row was set from code, so the buttons are brought up to date by hand.
    dialog->UpdateButtons();
    // Holds in two cases: the command is enabled, or the view has no Remove button at all.
    EXPECT_TRUE(Enabled(*dialog, 1947) || dialog->FindItemById(kCmdRemove) == nullptr);
    dialog->OnCommandId(0, 1947);
    EXPECT_EQ(grid->GetItemCount(), 2);
    // The count of calls is unchanged, so the row left the grid without a request to the service.
    EXPECT_EQ(fake.Calls().size(), asked);
}

TEST_F(OrderTrackingViewTest, ATaskWithoutABatchAsksForNoRelatedOrders)
{
    auto dialog = Open("task", "62009");
    // Waits on the tracking records, because the related list stays empty and offers nothing to
    // wait for.
    ASSERT_TRUE(AwaitRows(*dialog, kOrderViewTracks, 2));
    EXPECT_TRUE(WaitUntilDone());
    // The header is asked from this path too, so calls are expected; what none of them may contain
    // is a batch number.
    for (const FakeCall& call : fake.CallsTo("/api/v1/OrderTask/query"))
        EXPECT_EQ(call.json.find("batch_number"), std::string::npos) << call.json;
    EXPECT_EQ(GridOf(*dialog, kOrderViewRelated)->GetItemCount(), 0);
}

TEST_F(OrderTrackingViewTest, NewAndOpenGoThroughTheRecordDialog)
{
    // Openings are recorded from here on, and the two OK answers are queued before the first
    // command, since each opening blocks until its box is closed.
    RecordDialogs({"CTrackInfoDlg"});
    platform::test::PushModalAction(
        [](HWND box) { static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK); });
    platform::test::PushModalAction(
        [](HWND box) { static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK); });
    auto dialog = Open("s_order", "60001");
    ASSERT_TRUE(AwaitRows(*dialog, kOrderViewTracks, 3));
    dialog->SendMessage(WM_COMMAND, MAKEWPARAM(1900, BN_CLICKED), 0);
    // Opening needs a chosen record, so a row is selected before 1938 is sent.
    ASSERT_TRUE(Select(*dialog, kOrderViewTracks, "op_type", "track"));
    dialog->SendMessage(WM_COMMAND, MAKEWPARAM(1938, BN_CLICKED), 0);
    // Checks number and names together, and guards the two indexes used below.
    ASSERT_EQ(OpenedNames(), (std::vector<std::string>{"CTrackInfoDlg", "CTrackInfoDlg"}));
    EXPECT_TRUE(opened[0].args.newRecord);
    EXPECT_EQ(opened[0].args.GetField("order_type"), CString("s_order"));
    EXPECT_EQ(opened[0].args.GetField("order_id"), CString("60001"));
    EXPECT_FALSE(opened[1].args.newRecord);
    EXPECT_FALSE(opened[1].args.GetField("id").IsEmpty());
}

TEST_F(OrderTrackingViewTest, WithoutAnOrderNothingIsAskedAndNoRecordCanBeMade)
{
    auto dialog = Open("", "");
    // Gives a request time to go out before the list of calls is expected to be empty.
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_TRUE(fake.CallsTo("/api/queryTrack").empty());
    EXPECT_FALSE(Enabled(*dialog, 1900));
}
