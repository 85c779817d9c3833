// The T-order page against the fake service: its list query and query words, query bar and
// columns, tool buttons by rights, account and offline state, button states and the row menu by
// the orders' states, the data events of other dialogs, the new-order poll on the test clock,
// the tracking page through the shell seam, the editor it opens, and a picture of the page.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/tms/torders/TOrderPageHarness.h"

#include "Tavo/schema/registry/ItemFlags.h"
#include "Tavo/schema/registry/UITableDef.h"
#include "platform/system/Shell.h"
#include "src/json/Json.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace
{

// Parses the JSON body of the latest call the fake service recorded for the path; with no call
// recorded the tree stays empty. A later call to the same path replaces what this returns, so a
// test that means a particular request first waits for it and reads the result before causing
// another.
std::unique_ptr<CAPPParamItem> LastTOrderParams(FakeService& fake, const std::string& path)
{
    auto params = std::make_unique<CAPPParamItem>();
    const auto calls = fake.CallsTo(path);
    if (!calls.empty())
        (void)ParseJsonText(params.get(), calls.back().json.c_str(),
                            static_cast<int>(calls.back().json.size()));
    return params;
}

// Names come in child order, so an index in the result is the column's place in the grid. Unnamed
// columns stay in as empty strings and keep the later indexes right; a caller that looks names up
// has to skip them.
std::vector<std::string> TOrderColumnNames(CControlItem* list)
{
    std::vector<std::string> names;
    for (CControlItem* column : list->GetChildren())
        names.push_back(column->name.str());
    return names;
}

// Lives at file scope because the shell launcher is set as a plain function, which can't capture a
// test's locals. It outlives each page, so a test clears it before the launch it wants to see.
std::vector<std::string> g_tOrderLaunched;

// Keeps just the last argument, which the tracking test compares with the whole URL. The list must
// not be empty, since back() needs an element.
bool RecordTOrderLaunch(const std::vector<std::string>& argv)
{
    g_tOrderLaunched.push_back(argv.back());
    return true;
}

TEST_F(TOrderPageTest, ListsTheOrdersWithTheQueryBarAndTheColumnsInTheirOrder)
{
    auto page = OpenOrderPage();
    const auto sent = LastTOrderParams(fake, "/api/queryRZTOrder");
    // The grid shows fee columns, so the fees are asked for after the fixed words.
    EXPECT_EQ(sent->GetChildValue("rz_query_type"), "income|cargo|fee");

    CControlItem* bar = page->FindItem("query_condition");
    ASSERT_NE(bar, nullptr);
    for (const char* name :
         {"rz_start_date", "rz_stop_date", "order_number", "customer_name", "tos", "dest_station"})
        EXPECT_NE(bar->FindItemSz(name), nullptr) << name;
    EXPECT_EQ(bar->FindItemSz("customer_name")->type, "combo");
    // The two fields touch: the value box of the order number ends at the very x where the
    // customer's caption begins.
    EXPECT_EQ(bar->FindItemSz("order_number")->value_rc.right,
              bar->FindItemSz("customer_name")->name_rc.left);
    EXPECT_NE(page->FindItemById(kCmdQuery), nullptr);
    EXPECT_NE(page->FindItemById(1565), nullptr);

    CControlItem* list = page->FindItem(CRZTMSTOrderMgSubDlg::kMainList);
    const std::vector<std::string> columns = TOrderColumnNames(list);
    // A name that isn't found gives columns.size(), one past the last valid place. The assertion
    // below therefore proves that order_number is really present before its position is compared
    // with others.
    const auto at = [&](const char* name) {
        return std::find(columns.begin(), columns.end(), name) - columns.begin();
    };
    ASSERT_LT(at("order_number"), static_cast<long>(columns.size()));
    EXPECT_LT(at("order_time"), at("order_number"));
    EXPECT_LT(at("tos"), at("p_state"));
    EXPECT_LT(at("customer_name"), at("dest_station"));
    EXPECT_LT(at("consignor_address"), at("remark"));
    // Every shown column is one the layout defines.
    const UITableDef* layout = theTableContainer.FindUITable("ui_table_rz_t_order");
    for (const std::string& name : columns)
        if (name != "seq" && !name.empty()) {
            EXPECT_NE(layout->FindColumn(name.c_str()), nullptr) << name;
        }
    EXPECT_EQ(RecordOf(*page, "TO2612100103")->GetValue("tos"), "r");
    page->DestroyWindow();
}

TEST_F(TOrderPageTest, TheQueryFieldsKeepTheirFrameAndCaptionsWhenLaidOutAgain)
{
    auto page = OpenOrderPage();
    struct Look {
        const char* field;
        unsigned flags; // besides the frame
    };
    // The flags are those that must survive, not the full format: a field with 0 here is checked
    // for its frame alone, while tos must also stay read-only, coded and set to select its first
    // entry.
    const Look looks[] = {{"order_number", 0},
                          {"customer_name", kFmtComboEmptyEntry},
                          {"tos", kFmtReadOnly | kFmtCoded | kFmtComboSelectFirst},
                          {"dest_station", kFmtComboEmptyEntry}};
    // Each width lays the page out again, a narrow one wrapping the bar.
    for (const int width : {1340, 1574, 1000}) {
        page->MoveWindow(0, 0, width, 620);
        platform::test::ProcessEvents();
        for (const Look& look : looks) {
            SCOPED_TRACE(std::string(look.field) + " at " + std::to_string(width));
            // Looked up again after each move rather than held from before, so the check reads the
            // item the page has after the new layout.
            const CControlItem* item = page->FindItemIn(page->m_queryContainerName, look.field);
            ASSERT_NE(item, nullptr);
            // Masking with the expected bits makes the comparison fail on a lost bit but ignore
            // extra ones, so a field may carry further format flags.
            EXPECT_EQ(item->fmt & (kFmtFramed | look.flags), kFmtFramed | look.flags);
            EXPECT_EQ(item->namealign & kAlignRight, kAlignRight);
        }
    }
    page->DestroyWindow();
}

TEST_F(TOrderPageTest, QueryWordsFollowTheColumnsTheGridShows)
{
    struct Case {
        const char* business;
        std::vector<const char*> columns;
        const char* words;
    };
    // The words have a fixed order: income and cargo first, then fee, then dispatch, whatever the
    // order of the columns. In the last case dispatch_time stands before total_fee, yet fee is
    // sent before dispatch. The business type matters too: driver_name adds dispatch for IWD but
    // nothing for LTL.
    const Case cases[] = {
        {"LTL", {"order_number"}, "income|cargo"},
        {"LTL", {"order_number", "total_fee"}, "income|cargo|fee"},
        {"LTL", {"order_number", "driver_name"}, "income|cargo"},
        {"IWD", {"order_number", "driver_name"}, "income|cargo|dispatch"},
        {"3PL", {"dispatch_time", "total_fee"}, "income|cargo|fee|dispatch"},
    };
    for (const Case& c : cases) {
        login->companyBusinessType = c.business;
        // A page without windows whose grid shows just these columns.
        CRZTMSTOrderMgSubDlg page(nullptr);
        // The grid is built by hand from a list item with named column children, under the name
        // the page uses for its main list. That is enough for AddQueryType, which is called
        // directly here, so no window is created and no request is awaited.
        auto* list = new CControlItem;
        list->name = CRZTMSTOrderMgSubDlg::kMainList;
        list->type = "list";
        for (const char* name : c.columns) {
            auto* column = new CControlItem;
            column->name = name;
            list->AddChild(column);
        }
        page.AddItem(list);
        CAPPParamItem params;
        page.AddQueryType(&params);
        EXPECT_EQ(params.GetChildValue("rz_query_type"), c.words) << c.business << " " << c.columns.back();
    }
}

TEST_F(TOrderPageTest, ToolButtonsFollowRightsAccountAndOfflineState)
{
    const std::vector<const char*> every = {
        "rz_t_order_new",           "rz_t_order_invalid", "rz_t_order_delete",  "wms_order_in_insert",
        "wms_order_out_insert",     "transport_pickup",   "transport_pick_box", "transport_delivery",
        "transport_delivery_box",   "transport_disp",     "rz_t_order_done",    "rz_t_order_undone",
        "rz_t_order_weight_update", "rz_t_order_submit",  "rz_t_order_reject"};
    // Seventeen buttons for fifteen rights: rz_t_order_weight_update brings two, 1360 and 1361,
    // and 1344 needs no right, as the cases with no rights and with weights only show.
    const std::vector<int> all = {1900, 1450, 1903, 1344, 1518, 1541, 1989, 1362, 1603,
                                  1363, 1487, 1357, 1358, 1360, 1361, 1395, 1384};
    // What remains for a customer account or an offline session even when every right is granted,
    // so these two conditions override the rights instead of adding to them.
    const std::vector<int> own = {1900, 1450, 1903, 1344, 1518, 1541};
    struct Case {
        const char* name;
        std::vector<const char*> rights;
        const char* userType;
        bool offline;
        std::vector<int> shown;
    };
    const Case cases[] = {
        {"operator with every right", every, "", false, all},
        {"no rights", {}, "", false, {1344}},
        {"customer account", every, "custom", false, own},
        {"offline", every, "", true, own},
        {"weights only", {"rz_t_order_weight_update"}, "", false, {1344, 1360, 1361}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The environment is shared by all the cases, so rights left from the one before would add
        // up. Rights, account type and offline state are all set before the page opens, because
        // the buttons are looked for right after it does.
        env.rights.Clear();
        for (const char* right : c.rights)
            env.Grant(right);
        env.userType = c.userType;
        env.offline = c.offline;
        // Offline the page lists what the computer keeps, and it keeps no T orders.
        auto page = OpenOrderPage(c.offline ? 0 : kSampleRows);
        // Goes through the full list rather than the expected one, so a button that should be
        // missing is checked as well as one that should be there.
        for (const int id : all) {
            const bool expected = std::find(c.shown.begin(), c.shown.end(), id) != c.shown.end();
            EXPECT_EQ(page->FindItemById(id) != nullptr, expected) << id;
        }
        page->DestroyWindow();
    }
}

TEST_F(TOrderPageTest, ButtonsSpacedByTheirGapsWithAWiderInvalidate)
{
    for (const char* right :
         {"rz_t_order_new", "rz_t_order_invalid", "wms_order_in_insert", "rz_t_order_done", "transport_disp"})
        env.Grant(right);
    auto page = OpenOrderPage();
    const CRect fresh = page->FindItemById(kCmdNew)->name_rc;
    const CRect invalidate = page->FindItemById(kCmdInvalidate)->name_rc;
    const CRect operations = page->FindItemById(1344)->name_rc;
    const CRect in = page->FindItemById(1518)->name_rc;
    const CRect dispatch = page->FindItemById(1487)->name_rc;
    const CRect done = page->FindItemById(kCmdDone)->name_rc;
    // The width of the New button is the unit for the widths below. The division is on integers: a
    // width of 64 would give 64 + 12 = 76 for Invalidate.
    const int w = fresh.Width();
    EXPECT_EQ(invalidate.Width(), w + w / 5);
    EXPECT_EQ(invalidate.left, fresh.right + 6);
    // Neighbours within a group stand 6 apart, and a group break adds 8, which makes 14. The same
    // 14 separates dispatch from 1518 below: the buttons missing between them add no gaps of their
    // own.
    EXPECT_EQ(in.left, operations.right + 6 + 8);
    // The gap after 出库 stands though 出库 and the pickup buttons are not there.
    EXPECT_EQ(dispatch.left, in.right + 6 + 8);
    EXPECT_EQ(done.left, dispatch.right + 6 + 8);
    page->DestroyWindow();
}

TEST_F(TOrderPageTest, ButtonStatesFollowTheCurrentOrTickedOrders)
{
    // Without its right a button isn't created and ButtonState answers "absent", which would match
    // neither "on" nor "off", so each button the cases name by right is granted here.
    for (const char* right :
         {"rz_t_order_invalid", "rz_t_order_delete", "wms_order_in_insert", "wms_order_out_insert",
          "rz_t_order_reject", "transport_pickup", "transport_delivery"})
        env.Grant(right);
    auto page = OpenOrderPage();
    struct Case {
        const char* name;
        std::vector<const char*> ticked;
        const char* current;
        std::map<int, std::string> states;
    };
    // With nothing ticked the current row decides; once rows are ticked they decide alone.
    // TO2612110108 as the current row turns 1518 on, but with two other orders ticked 1518 is off.
    // One fitting row among the ticked ones is enough: the picked-up order and the invalid one
    // together still enable Delete. Pickup and 1603 stay on with no row at all.
    const Case cases[] = {
        {"waiting order",
         {},
         "TO2612100101",
         {{kCmdInvalidate, "on"}, {kCmdDelete, "off"}, {1518, "off"}, {kCmdReject, "off"}}},
        {"invalid order", {}, "TO2612120111", {{kCmdInvalidate, "off"}, {kCmdDelete, "on"}}},
        {"submitted finished order", {}, "TO2612100105", {{kCmdInvalidate, "off"}, {kCmdReject, "on"}}},
        {"finished order not submitted", {}, "TO2612110106", {{kCmdReject, "off"}}},
        {"purchase to receive", {}, "TO2612110108", {{1518, "on"}, {1541, "off"}}},
        {"purchase with no warehouse state", {}, "TO2612110110", {{1518, "off"}}},
        {"sales to ship", {}, "TO2612110109", {{1518, "off"}, {1541, "on"}}},
        {"no row",
         {},
         nullptr,
         {{kCmdInvalidate, "off"},
          {kCmdDelete, "off"},
          {1518, "off"},
          {1541, "off"},
          {kCmdReject, "off"},
          {kCmdPickUp, "on"},
          {1603, "on"}}},
        // A ticked row whose pickup has not started enables 作废 though no ticked row waits.
        {"ticked finished and pickup-less",
         {"TO2612100105", "TO2612120112"},
         "TO2612110108",
         {{kCmdInvalidate, "on"}, {kCmdDelete, "off"}, {kCmdReject, "on"}, {1518, "off"}, {1541, "off"}}},
        {"ticked picked up and invalid",
         {"TO2612110107", "TO2612120111"},
         nullptr,
         {{kCmdInvalidate, "on"}, {kCmdDelete, "on"}, {kCmdReject, "off"}}},
        {"ticked picked up only",
         {"TO2612110107", "TO2612120113"},
         nullptr,
         {{kCmdInvalidate, "off"}, {kCmdDelete, "off"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The ticks of the case before are still set while the current row moves. Tick then
        // unchecks everything, even for an empty list, and updates the buttons last, so the states
        // read below belong to this case alone.
        MakeCurrent(*page, c.current);
        Tick(*page, c.ticked);
        for (const auto& [id, state] : c.states)
            EXPECT_EQ(ButtonState(*page, id), state) << id;
    }
    // A waiting order that was invalidated reads as invalid.
    Tick(*page, {});
    // Only the invalid flag changes; the order's other values stay those of the first case, where
    // Invalidate was on and Delete off. Both must flip. Writing to the record updates no button by
    // itself, which is why MakeCurrent follows.
    RecordOf(*page, "TO2612100101")->SetValue("is_invalid", "1");
    MakeCurrent(*page, "TO2612100101");
    EXPECT_EQ(ButtonState(*page, 1450), "off");
    EXPECT_EQ(ButtonState(*page, 1903), "on");
    page->DestroyWindow();
}

TEST_F(TOrderPageTest, RowMenuByScopeStatesAndRights)
{
    const std::vector<const char*> rights = {
        "rz_t_order_invalid", "rz_t_order_verify", "rz_t_order_unverify",
        "rz_t_order_done",    "rz_t_order_undone", "rz_t_order_mark",
        "rz_t_order_unmark",  "rz_t_order_accept", "rz_t_order_expense_new"};
    for (const char* right : rights)
        env.Grant(right);
    auto page = OpenOrderPage();
    struct Case {
        const char* name;
        std::vector<const char*> ticked;
        const char* current;
        std::map<UINT, std::string> states;
    };
    // Two rules meet here. Entries such as verify and finish look at the ticked rows, or at the
    // current row when none is ticked, while 33025 and 33094 look at the current row. In the last
    // case both verify and unverify are on: TO2612110106 is verified and greys verify when alone,
    // so TO2612100105 must be what enables it. 33025 is grey because the current order is the
    // picked-up one.
    const Case cases[] = {
        {"waiting order",
         {},
         "TO2612100101",
         {{kCmdMenuInvalidate, "on"},
          {32920, "grey"},
          {kCmdMenuVerify, "on"},
          {kCmdMenuUnverify, "grey"},
          {kCmdMenuDone, "on"},
          {kCmdMenuUndone, "grey"},
          {33025, "on"},
          {33094, "on"},
          {32951, "on"}}},
        {"order to accept",
         {},
         "TO2612100103",
         {{32920, "on"}, {kCmdMenuInvalidate, "grey"}, {kCmdMenuVerify, "grey"}, {kCmdMenuDone, "grey"}}},
        {"delivered order",
         {},
         "TO2612100104",
         {{kCmdMenuDone, "on"}, {kCmdMenuVerify, "on"}, {33025, "on"}, {33094, "on"}, {32951, "on"}}},
        {"verified finished order",
         {},
         "TO2612110106",
         {{kCmdMenuUnverify, "on"}, {kCmdMenuVerify, "grey"}, {kCmdMenuUndone, "on"}}},
        {"picked-up order", {}, "TO2612110107", {{33025, "grey"}, {33094, "on"}}},
        {"loaded trunk leg", {}, "TO2612120113", {{33025, "on"}, {33094, "grey"}, {32951, "on"}}},
        {"no row",
         {},
         nullptr,
         {{33025, "grey"},
          {33094, "grey"},
          {32951, "grey"},
          {kCmdMenuInvalidate, "grey"},
          {kCmdMenuSetMark, "on"}}},
        // The ticked rows decide the counts, the current row the legs.
        {"ticked finished, current picked up",
         {"TO2612100105", "TO2612110106"},
         "TO2612110107",
         {{kCmdMenuInvalidate, "grey"},
          {kCmdMenuUndone, "on"},
          {kCmdMenuUnverify, "on"},
          {kCmdMenuVerify, "on"},
          {33025, "grey"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MakeCurrent(*page, c.current);
        Tick(*page, c.ticked);
        const auto states = MenuStates(*page);
        // An entry that was left out of the menu isn't in the map, so it is reported as "absent"
        // and fails as a plain mismatch instead of throwing from at().
        for (const auto& [id, state] : c.states)
            EXPECT_EQ(states.count(id) ? states.at(id) : "absent", state) << id;
        // 查看支出 lists the current order's expenses.
        EXPECT_EQ(states.count(33095) ? states.at(33095) : "absent", c.current != nullptr ? "on" : "grey");
        EXPECT_EQ(states.at(32775), "on");
    }
    // Without its right, 接收 stays greyed and 审核 goes; 添加支出 greys.
    Tick(*page, {});
    // The page stays open while the rights go, so this also shows that the menu heeds rights
    // changed after the page was created: 32920 was on for this same order in the cases above.
    env.rights.Clear();
    MakeCurrent(*page, "TO2612100103");
    const auto bare = MenuStates(*page);
    EXPECT_EQ(bare.at(32920), "grey");
    EXPECT_EQ(bare.at(32935), "grey");
    for (const UINT removed : {32778u, 32929u, 32930u, 32927u, 32928u, 32780u, 32782u})
        EXPECT_EQ(bare.count(removed), 0u) << removed;
    page->DestroyWindow();
}

TEST_F(TOrderPageTest, OrderEventRereadsThatOrderAndMergesItInPlace)
{
    auto page = OpenOrderPage();
    // A marker that only a fresh answer from the service can replace. The wait below ends when it
    // is gone, which proves that the reply was merged and not just that a request went out.
    RecordOf(*page, "TO2612100104")->SetValue("remark", "old");
    const size_t before = fake.CallsTo("/api/queryRZTOrder").size();
    // RowsFormatted is a running total, so the cost of the event is the difference from this
    // reading. Exactly 1 means the other thirteen rows were not formatted again.
    const long long formatted = page->RowsFormatted();
    CAPPParamItem event;
    event.AddArray("items")->AddObject("item")->AddChild("id", "88104");
    page->DeliverDataEvent("rz_t_order", 2, &event);
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return RecordOf(*page, "TO2612100104")->GetValue("remark") != "old"; }, 5000));
    const auto sent = LastTOrderParams(fake, "/api/queryRZTOrder");
    EXPECT_EQ(fake.CallsTo("/api/queryRZTOrder").size(), before + 1);
    EXPECT_EQ(sent->GetChildValue("id"), "88104");
    // A search that may match only at position 0 is a starts-with test, so further words such as
    // fee may follow.
    EXPECT_EQ(sent->GetChildValue("rz_query_type").rfind("income|cargo", 0), 0u);
    EXPECT_EQ(Grid(*page)->GetItemCount(), kSampleRows);
    EXPECT_EQ(page->RowsFormatted() - formatted, 1);
    page->DestroyWindow();
}

TEST_F(TOrderPageTest, TransportEventRereadsItsOrdersWithAScratchCopyOfTheKeptQuery)
{
    auto page = OpenOrderPage();
    // Typed into the bar but never queried. If the event gathered the bar's fields into the kept
    // query, the comparison of its JSON before and after would show it.
    page->FindItem("query_condition")->FindItemSz("order_number")->value = "TO26";
    RecordOf(*page, "TO2612110107")->SetValue("p_state", "old");
    CAPPParamItem kept;
    ASSERT_TRUE(page->CopyRememberedParams(CRZTMSTOrderMgSubDlg::kMainList, &kept));
    const std::string keptJson = kept.ToJson();
    const size_t before = fake.CallsTo("/api/queryRZTOrder").size();

    CAPPParamItem event;
    event.AddArray("items")->AddObject("item")->AddChild("id", "95001");
    page->DeliverDataEvent("rz_transport", 2, &event);
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return fake.CallsTo("/api/queryRZTOrder").size() > before; }, 5000));
    const auto sent = LastTOrderParams(fake, "/api/queryRZTOrder");
    EXPECT_EQ(sent->GetChildValue("transport_id"), "95001");
    // No fee word here, although this grid shows fee columns and its full list query asks for
    // them: the reread for a transport sends only the two fixed words.
    EXPECT_EQ(sent->GetChildValue("rz_query_type"), "income|cargo");
    EXPECT_EQ(sent->GetChildValue("offset"), "0");
    // The kept query keeps its words and has no transport in it.
    CAPPParamItem after;
    ASSERT_TRUE(page->CopyRememberedParams(CRZTMSTOrderMgSubDlg::kMainList, &after));
    EXPECT_EQ(after.ToJson(), keptJson);
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return RecordOf(*page, "TO2612110107")->GetValue("p_state") == "pk"; }, 5000));
    EXPECT_EQ(Grid(*page)->GetItemCount(), kSampleRows);

    // Ids that are not positive whole numbers send nothing; other events neither.
    const size_t quiet = fake.CallsTo("/api/queryRZTOrder").size();
    // Empty, zero, negative and partly numeric. The last one matters because a lenient conversion
    // would read "9x" as 9 and send a query for it.
    for (const char* id : {"", "0", "-3", "9x"}) {
        CAPPParamItem bad;
        bad.AddArray("items")->AddObject("item")->AddChild("id", id);
        page->DeliverDataEvent("rz_transport", 2, &bad);
    }
    // This event carries the valid id 95001, so it is the table name alone that keeps it from
    // sending anything.
    page->DeliverDataEvent("rz_shipping_order", 2, &event);
    // Requests are answered asynchronously, so an unchanged count proves something only after
    // pending work has had the chance to run.
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_EQ(fake.CallsTo("/api/queryRZTOrder").size(), quiet);
    page->DestroyWindow();
}

TEST_F(TOrderPageTest, NewOrderPollRunsOnTheClockOnlyWhenTheOptionIsOn)
{
    // Switched on before the page opens, so that the poll's whole waiting time is counted on the
    // clock the test moves.
    platform::test::UseManualClock(true);
    for (const bool option : {false, true}) {
        SCOPED_TRACE(option);
        login->newOrderNotify = option;
        // The fake service keeps its calls across both passes, so each pass counts from its own
        // start.
        const size_t before = fake.CallsTo("/api/queryRZTOrderNew").size();
        const auto polls = [&] { return fake.CallsTo("/api/queryRZTOrderNew").size() - before; };
        auto page = OpenOrderPage();
        // Stops 1000 short of the period, where no poll may have gone out yet. The next 1000
        // reaches the period exactly, so the two steps pin the moment from both sides.
        platform::test::AdvanceClock(CRZTMSTOrderMgSubDlg::kPollPeriod - 1000);
        EXPECT_TRUE(WaitUntilDone());
        EXPECT_EQ(polls(), 0u);
        platform::test::AdvanceClock(1000);
        if (option) {
            ASSERT_TRUE(platform::test::PumpUntil([&] { return polls() == 1; }, 5000));
            const auto sent = LastTOrderParams(fake, "/api/queryRZTOrderNew");
            EXPECT_EQ(sent->GetChildValue("offset"), "0");
            EXPECT_EQ(sent->GetChildValue("rows"), "20");
            // A second full period must bring a second poll, which shows that the poll repeats and
            // isn't a single delayed request.
            platform::test::AdvanceClock(CRZTMSTOrderMgSubDlg::kPollPeriod);
            ASSERT_TRUE(platform::test::PumpUntil([&] { return polls() == 2; }, 5000));
        } else {
            EXPECT_TRUE(WaitUntilDone());
            EXPECT_EQ(polls(), 0u);
        }
        // The poll changes no row.
        EXPECT_EQ(Grid(*page)->GetItemCount(), kSampleRows);
        page->DestroyWindow();
    }
    platform::test::UseManualClock(false);
}

TEST_F(TOrderPageTest, TrackingPageOpensTheOrderPageOfTheConfiguredHostOnly)
{
    struct Case {
        const char* host;
        const char* number;
        const char* url;
    };
    // A host ending in a slash must not give a double one. In the number, space, & and = become
    // %20, %26 and %3D, so the whole text stays the value of gn and can't start another parameter.
    // A host that is not a web address, or none at all, launches nothing.
    const Case cases[] = {
        {"https://www.tavo56.com", "GN2612880104", "https://www.tavo56.com/odpc.html?gn=GN2612880104"},
        {"http://10.0.0.8:8080/", "GN 26&x=1", "http://10.0.0.8:8080/odpc.html?gn=GN%2026%26x%3D1"},
        {"javascript:alert(1)", "GN2612880104", ""},
        {"", "GN2612880104", ""},
    };
    // From here launches land in the recording list instead of reaching the system's shell.
    // Passing nullptr at the end takes the recorder out again.
    platform::SetShellLauncher(&RecordTOrderLaunch);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.host);
        env.webHost = c.host;
        g_tOrderLaunched.clear();
        auto page = OpenOrderPage();
        MakeCurrent(*page, "TO2612100104");
        // The sample number is overwritten in the record itself, so the command must build the
        // address from the current row's data when it runs.
        RecordOf(*page, "TO2612100104")->SetValue("global_number", c.number);
        page->OnCommandId(0, 33066);
        // An empty url in the table stands for no launch at all, not for a launch with an empty
        // argument, hence the empty list.
        EXPECT_EQ(g_tOrderLaunched,
                  std::string(c.url).empty() ? std::vector<std::string>{} : std::vector<std::string>{c.url});
        page->DestroyWindow();
    }
    platform::SetShellLauncher(nullptr);
}

TEST_F(TOrderPageTest, NewEnterAndViewOpenTheOrderEditor)
{
    env.Grant("rz_t_order_new");
    // Makes the fixture record the editor when the page opens it. The list of opened dialogs grows
    // through the whole test, so each step asserts the new size before reading its own entry.
    RecordDialogs({"CRZTMSTOrderDlg"});
    auto page = OpenOrderPage();
    page->OnCommandId(0, 1900);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_TRUE(opened[0].args.newRecord);
    // 1100 x 770, fitted to the screen.
    EXPECT_GT(opened[0].args.width, 0);
    EXPECT_LE(opened[0].args.width, 1100);

    MakeCurrent(*page, "TO2612100104");
    // The position arguments are both 0, yet order 88104 must open: the current row decides, not
    // the place that was passed in.
    page->OnListActivate(0, 0);
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_FALSE(opened[1].args.newRecord);
    EXPECT_EQ(opened[1].dialog->m_record.GetValue("id"), "88104");

    // 查看 opens the current order as Enter does.
    MakeCurrent(*page, "TO2612100101");
    page->OnCommandId(0, 32775);
    ASSERT_EQ(opened.size(), 3u);
    EXPECT_EQ(opened[2].dialog->m_record.GetValue("id"), "88101");
    page->DestroyWindow();
}

TEST_F(TOrderPageTest, OrderEventCostsOneRowOnLongLists)
{
    for (const int count : {400, 4000}) {
        SCOPED_TRACE(count);
        // Serves both requests of the test. Without an id it returns all the rows with tos "w";
        // with an id it returns that row alone with "d", so the merged value can't be confused
        // with the listed one. The reread also reports a total of 1, which must not shrink the
        // list.
        fake.ServePath("/api/queryRZTOrder", [count](const CAPPParamItem& params) {
            CAPPParamItem reply;
            reply.AddChild("code", "0");
            CAPPParamItem* items = reply.AddArray("items");
            const std::string wanted = params.GetChildValue("id");
            for (int i = 0; i < count; ++i) {
                const std::string id = std::to_string(500000 + i);
                if (!wanted.empty() && wanted != id)
                    continue;
                CAPPParamItem* row = items->AddObject("item");
                row->AddChild("id", id);
                row->AddChild("order_number", "TO" + id);
                row->AddChild("tos", wanted.empty() ? "w" : "d");
            }
            reply.AddObject("sum")->AddChild("total_rows", std::to_string(wanted.empty() ? count : 1));
            return reply.ToJson();
        });
        auto page = std::make_unique<CRZTMSTOrderMgSubDlg>(&host);
        // Has to be set between construction and Create, so that the first query already asks for
        // the whole list. OpenOrderPage does both in one step, which is why it isn't used here.
        page->m_pageSize = count;
        ASSERT_TRUE(page->Create(CRZMainClientSubDlg::kTemplate, &host));
        ASSERT_TRUE(platform::test::PumpUntil([&] { return Grid(*page)->GetItemCount() == count; }, 30000));
        const long long formatted = page->RowsFormatted();
        // A row from the middle of the list: 500200 for 400 rows and 502000 for 4000.
        const std::string changed = std::to_string(500000 + count / 2);
        CAPPParamItem event;
        event.AddArray("items")->AddObject("item")->AddChild("id", changed);
        page->DeliverDataEvent("rz_t_order", 2, &event);
        ASSERT_TRUE(platform::test::PumpUntil(
            [&] { return RecordOf(*page, ("TO" + changed).c_str())->GetValue("tos") == "d"; }, 10000));
        // The same cost of 1 at both lengths shows that the work of an event doesn't grow with the
        // list.
        EXPECT_EQ(page->RowsFormatted() - formatted, 1);
        EXPECT_EQ(Grid(*page)->GetItemCount(), count);
        page->DestroyWindow();
    }
}

TEST_F(TOrderPageTest, PictureShowsQueryBarToolbarAndRows)
{
    for (const char* right : {"rz_t_order_new", "rz_t_order_invalid", "rz_t_order_delete", "transport_pickup",
                              "transport_delivery", "rz_t_order_done", "rz_t_order_submit"})
        env.Grant(right);
    auto page = OpenOrderPage();
    // Two rows are ticked and a third is made current, so both kinds of row marking are in the
    // picture.
    Tick(*page, {"TO2612100102", "TO2612100105"});
    MakeCurrent(*page, "TO2612100104");
    EXPECT_TRUE(WaitUntilDone());
    const platform::test::Snapshot shot = platform::test::RenderWindow(page->GetSafeHwnd());
    // The picture is written only when the variable names a path. The result of saving is ignored,
    // so a failed write doesn't fail the test.
    if (const char* keep = std::getenv("TAVO_KEEP_T_ORDER_PNG"))
        (void)shot.SavePng(keep);
    ASSERT_EQ(shot.width, 1180);
    // A pixel 5 from the right and bottom edges of the 1180 by 620 window stands for the
    // background. The width is asserted first because this position depends on it.
    const COLORREF background = shot.Pixel(1175, 615);
    // Each band must differ from the background in about one percent of its pixels: 300 of 690 x
    // 32 = 22080 here, and 3000 of 1090 x 290 = 316100 for the rows. That catches an area left
    // blank without depending on exact glyph shapes.
    EXPECT_GT(shot.CountDifferent(CRect(10, 8, 700, 40), background), 300);
    EXPECT_GT(shot.CountDifferent(CRect(10, 53, 900, 81), background), 300);
    EXPECT_GT(shot.CountDifferent(CRect(10, 90, 1100, 380), background), 3000);
    page->DestroyWindow();
}

} // namespace
