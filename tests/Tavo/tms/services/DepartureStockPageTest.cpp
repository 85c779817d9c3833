// The departure stock page: its query conditions, the toolbar by business type and rights, the
// rows kept current by waybill, transport-order and transfer-order events, the waiting days,
// and a page of thousands of rows whose events cost their own rows, not the rows listed.
#include "tests/Tavo/tms/waybills/WaybillOpsHarness.h"

#include "Tavo/framework/dialog/DateOffsets.h"
#include "Tavo/tms/services/RZTMSDepartureWarehouseMgSubDlg.h"

#include <algorithm>
#include <set>

namespace
{

constexpr int kStockRows = 8;

class DepartureStockPage : public WaybillOpsTest
{
  protected:
    std::unique_ptr<CRZTMSDepartureWarehouseMgSubDlg> OpenStock()
    {
        return OpenOpsPage<CRZTMSDepartureWarehouseMgSubDlg>(kStockRows);
    }
    // The event another page publishes for one changed order or waybill.
    static void Announce(CMyDialog& page, const char* event, const char* id)
    {
        CAPPParamItem params;
        CAPPParamItem* item = params.AddChild("items", "")->AddChild("item", "");
        if (id != nullptr)
            item->AddChild("id", id);
        page.OnDataEvent(event, 2, &params);
    }
    // Waybills of an order as the service reads them for an event: these ids in that state.
    void ServeOrderWaybills(const char* key, std::vector<std::string> ids, const char* state)
    {
        const std::string wanted = key;
        const std::string shown = state;
        fake.ServePath("/api/queryRZSOrder", [wanted, ids, shown](const CAPPParamItem& params) {
            std::string json = R"({"code":"0","items":[)";
            if (!params.GetChildValue(wanted.c_str()).empty()) {
                for (size_t n = 0; n < ids.size(); ++n)
                    json += std::string(n ? "," : "") + R"({"id":")" + ids[n] + R"(","number":"HZ26121900)" +
                            std::to_string(n) + R"(","shipping_order_state":")" + shown +
                            R"(","dest_station":"SZ"})";
            }
            return json + R"(],"offset":"0","rows":"3","total":"3"})";
        });
    }
    static std::vector<std::string> ShownIds(CMyDialog& page)
    {
        std::vector<std::string> ids;
        CMyListCtrl* grid = page.GetMainListControl();
        for (int pos = 0; pos < grid->GetItemCount(); ++pos)
            if (const CRZTable* record = grid->GetItemData(grid->GetRowId(pos)))
                ids.push_back(record->GetValue("id").str());
        return ids;
    }
};

struct StockToolbarCase {
    const char* name;
    const char* business;
    std::vector<const char*> rights;
    std::vector<int> shown;
    std::vector<int> absent;
};

class DepartureToolbar : public DepartureStockPage, public ::testing::WithParamInterface<StockToolbarCase>
{
};

} // namespace

TEST_P(DepartureToolbar, FollowsTheBusinessTypeAndTheTransferRights)
{
    const StockToolbarCase& c = GetParam();
    tms.businessType = c.business;
    for (const char* right : c.rights)
        tms.Grant(right);
    auto page = OpenStock();
    for (const int id : c.shown)
        EXPECT_NE(page->FindItemById(id), nullptr) << id;
    for (const int id : c.absent)
        EXPECT_EQ(page->FindItemById(id), nullptr) << id;
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, DepartureToolbar,
    ::testing::Values(
        StockToolbarCase{"DirectVehicles", "V_DIRECT", {"rz_transport_order_new"}, {1504}, {1908}},
        StockToolbarCase{"LessThanTruckload", "LTL", {"rz_transport_order_new"}, {1908, 1504}, {}},
        StockToolbarCase{"OutsourceOnly",
                         "LTL",
                         {"rz_transfer_order_out", "rz_transfer_order_new"},
                         {1813, 1814},
                         {1815, 1816, 1909, 1529}},
        StockToolbarCase{"PlainTransfer",
                         "LTL",
                         {"rz_transfer_order_new", "rz_customer_take"},
                         {1909, 1529, 1966},
                         {1813, 1815}}),
    [](const ::testing::TestParamInfo<StockToolbarCase>& info) { return std::string(info.param.name); });

TEST_F(DepartureStockPage, ListQueriesAskForWaitingStockOfTheOriginWithFeesAndReceipts)
{
    auto page = OpenStock();
    EXPECT_EQ(SentValue("/api/queryRZSOrderInventory", "rz_query_type"), "fee|receipt");
    EXPECT_EQ(SentValue("/api/queryRZSOrderInventory", "site_type"), "origin");
    EXPECT_EQ(SentValue("/api/queryRZSOrderInventory", "shipping_order_state"), "waiting");
    EXPECT_EQ(SentValue("/api/queryRZSOrderInventory", "wms"), "depart");
    EXPECT_NE(page->GetMainListControl()->FindColumnByName("split_type"), nullptr);
    EXPECT_TRUE(Shot(*page, "departure_page.png"));
}

TEST_F(DepartureStockPage, ACommandWhoseRightTheUserLacksOpensNothingFromAKeyOrAPost)
{
    RecordDialogs({"CRZTMSTransferOrderDlg", "CRZTMSTransportOrderDlg", "CRZTMSTransportDlg",
                   "CRZTMSDrayageOrderDlg", "CRZTMSShippingOrderDlg"});
    auto page = OpenStock();
    CMyListCtrl* grid = page->GetMainListControl();
    grid->SetCurSel(0);
    grid->SetCheck(grid->GetRowId(0), 0, 1);
    page->UpdateButtons();
    // 派车 and 直送, 零担, 外包, 批量外包, 自营, 批量自营, 中转, 批中转, 送货, 转库 and 客户自提.
    for (const int id : {1504, 1908, 1813, 1814, 1815, 1816, 1909, 1529, 1603, 1578, 1966}) {
        platform::test::PushModalAnswer(IDCANCEL);
        page->OnCommandId(0, id);
        platform::test::ClearModalScript();
    }
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_TRUE(opened.empty()) << opened.front().name;
}

TEST_F(DepartureStockPage, ATransportOrderTakingListedWaybillsRemovesTheirRows)
{
    auto page = OpenStock();
    ServeOrderWaybills("transport_order_id", {"64002", "64004", "64007"}, "loaded");
    Announce(*page, "rz_transport_order", "52077");
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return page->GetMainListControl()->GetItemCount() == kStockRows - 3; }, 30000));
    const auto ids = ShownIds(*page);
    for (const char* gone : {"64002", "64004", "64007"})
        EXPECT_EQ(std::count(ids.begin(), ids.end(), gone), 0) << gone;
    // The look-up names the order only: none of the list's own conditions.
    EXPECT_EQ(SentValue("/api/queryRZSOrder", "transport_order_id"), "52077");
    for (const char* condition : {"rz_query_type", "site_type", "shipping_order_state", "wms"})
        EXPECT_EQ(SentValue("/api/queryRZSOrder", condition), "<absent>") << condition;
}

TEST_F(DepartureStockPage, ATransferOrderEventAppendsWaitingWaybillsAtTheEnd)
{
    auto page = OpenStock();
    ServeOrderWaybills("transfer_order_id", {"64101", "64102"}, "waiting");
    Announce(*page, "rz_transfer_order", "7001");
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return page->GetMainListControl()->GetItemCount() == kStockRows + 2; }, 30000));
    const auto ids = ShownIds(*page);
    EXPECT_EQ(ids[kStockRows], "64101");
    EXPECT_EQ(ids[kStockRows + 1], "64102");
    // The same waybills again are merged, not listed twice.
    Announce(*page, "rz_transfer_order", "7001");
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return fake.CallsTo("/api/queryRZSOrder").size() == 2; }, 30000));
    Settle();
    EXPECT_EQ(page->GetMainListControl()->GetItemCount(), kStockRows + 2);
}

TEST_F(DepartureStockPage, AnEventWithoutAnIdAsksNothing)
{
    auto page = OpenStock();
    Announce(*page, "rz_transport_order", nullptr);
    Announce(*page, "rz_transfer_order", "");
    Announce(*page, "rz_something_else", "5");
    Settle();
    EXPECT_TRUE(fake.CallsTo("/api/queryRZSOrder").empty());
}

TEST_F(DepartureStockPage, AWaybillEventRereadsThatWaybill)
{
    auto page = OpenStock();
    Announce(*page, "rz_shipping_order", "64003");
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return fake.CallsTo("/api/queryRZSOrderInventory").size() >= 2; }, 30000));
    EXPECT_EQ(SentValue("/api/queryRZSOrderInventory", "id", true), "64003");
}

struct WaitingCase {
    int secondsAgo;
    const char* days;
};

class WaitingDays : public DepartureStockPage, public ::testing::WithParamInterface<WaitingCase>
{
};

TEST_P(WaitingDays, CountWholeDaysSinceAcceptance)
{
    CRZTMSDepartureWarehouseMgSubDlg page(&host);
    CAPPParamItem row;
    row.AddChild("accept_date", FormatDateTimeOffset(-GetParam().secondsAgo));
    page.FormatRecord(&row);
    EXPECT_EQ(row.GetChildValue("days_in_wms"), GetParam().days);
}

INSTANTIATE_TEST_SUITE_P(Ages, WaitingDays,
                         ::testing::Values(WaitingCase{30 * 3600, "1"}, WaitingCase{10 * 3600, ""},
                                           WaitingCase{-5 * 3600, ""}, WaitingCase{73 * 3600, "3"}));

namespace
{

// The stock page counting the rows it formats: what filling it and each event cost in rows.
class CountingStockPage : public CRZTMSDepartureWarehouseMgSubDlg
{
  public:
    using CRZTMSDepartureWarehouseMgSubDlg::CRZTMSDepartureWarehouseMgSubDlg;

    void FormatRow(CMyListCtrl* grid, int rowId, CRZTable* record) override
    {
        ++formatted;
        CRZTMSDepartureWarehouseMgSubDlg::FormatRow(grid, rowId, record);
    }

    size_t formatted = 0;
};

// What filling a page and merging its events cost.
struct MergeWork {
    size_t filled = 0;  // rows formatted by the fill
    size_t merged = 0;  // rows formatted by the events
    size_t changed = 0; // event rows that stay on the page (changed in place or new)
};

// Fills the page with `rows` waiting waybills, then merges rows / 4 re-read rows as the events
// bring them: most change in place, every fifth leaves the stock, every tenth is new. `left`
// receives the ids the page should show afterwards.
MergeWork FillAndMerge(CountingStockPage& page, int rows, std::set<std::string>& left)
{
    left.clear();
    MergeWork work;
    CControlItem* list = page.FindItem(CRZTMSDepartureWarehouseMgSubDlg::kList);
    CAPPParamItem reply;
    CAPPParamItem* items = reply.AddChild("items", "");
    for (int n = 1; n <= rows; ++n) {
        CAPPParamItem* item = items->AddChild("item", "");
        item->AddChild("id", std::to_string(100000 + n));
        left.insert(std::to_string(100000 + n));
        item->AddChild("number", "HZ" + std::to_string(500000 + n));
        item->AddChild("shipping_order_state", "waiting");
        item->AddChild("accept_date", "2026-12-10 08:00:00");
        item->AddChild("piece", "3");
    }
    page.formatted = 0;
    page.FillListFromReply(list, items, 0);
    work.filled = page.formatted;
    page.formatted = 0;
    const int events = rows / 4;
    for (int n = 0; n < events; ++n) {
        CAPPParamItem event;
        CAPPParamItem* row = event.AddChild("items", "")->AddChild("item", "");
        const int which = (n * 7919) % rows + 1;
        const std::string id = std::to_string(n % 10 == 9 ? 900000 + n : 100000 + which);
        const bool leaves = n % 5 == 2;
        row->AddChild("id", id);
        row->AddChild("shipping_order_state", leaves ? "loaded" : "waiting");
        if (leaves) {
            left.erase(id);
        } else {
            left.insert(id);
            ++work.changed;
        }
        row->AddChild("piece", std::to_string(n % 9 + 1));
        page.ApplyReplyRows(list, event.FindChild("items"));
    }
    work.merged = page.formatted;
    return work;
}

} // namespace

TEST_F(DepartureStockPage, AFourThousandRowPageTakesAThousandEventsInLinearTime)
{
    // Work counted in rows formatted: an event costs its own rows, never the rows listed, so ten
    // times the rows and the events cost ten times the work. (Times are in bench/.)
    auto page = OpenOpsPage<CountingStockPage>(kStockRows);
    std::set<std::string> left;
    for (const int rows : {400, 4000}) {
        SCOPED_TRACE(rows);
        const MergeWork work = FillAndMerge(*page, rows, left);
        EXPECT_EQ(work.filled, static_cast<size_t>(rows));
        EXPECT_EQ(work.merged, work.changed);
        // The events merged: the leavers are gone, the newcomers appended, the others kept once.
        const auto shown = ShownIds(*page);
        EXPECT_EQ(std::set<std::string>(shown.begin(), shown.end()), left);
        EXPECT_EQ(shown.size(), left.size());
    }
}
