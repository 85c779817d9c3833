// The write-off list family against the fake service: each page's row of configuration, its
// query, query bar, list and default columns, the tool row by rights with its gaps, a layout
// run again, closing and reopening the chosen documents, and the page seam.

#include "Tavo/controls/combo/MyComboBox.h"
#include "Tavo/finance/FinanceCreators.h"
#include "Tavo/finance/writeofflists/RZFinanceDrayageV1VerificationMgSubDlg.h"
#include "Tavo/finance/writeofflists/RZFinanceVerificationDrayageOrderSubDlg.h"
#include "Tavo/finance/writeofflists/RZFinanceVerificationShippingOrderSubDlg.h"
#include "Tavo/finance/writeofflists/RZFinanceVerificationTransportOrderSubDlg.h"
#include "Tavo/finance/writeofflists/TransportWriteOffMenus.h"
#include "Tavo/finance/writeofflists/WriteOffListPageDefs.h"
#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/UITableDef.h"
#include "platform/base/CodePage.h"
#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/core/lists/NumbersHeldAndListed.h"
#include "tests/Tavo/finance/writeofflists/WriteOffListFixture.h"
#include "tests/Tavo/framework/items/ItemWindowsScope.h"
#include "tests/support/FakeServiceDrayage.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <set>

namespace
{

// Each page's configuration is written out here a second time, so a changed path, state column or
// query word in the table fails until the change is made on purpose in both places.
TEST(WriteOffListPageTable, EveryRowHoldsItsPagesConfiguration)
{
    // The five paths stand in the order query, verify, unverify, close, unclose. A null pointer
    // means the page has no such path, lookup or event.
    struct Expected {
        const char* className;
        const char* table;
        const char* uiTable;
        const char* state;
        const char* event;
        const char* words;
        const char* paths[5];
        const char* driver;
        const char* vehicle;
        // Rows that end before this member keep "number". The T order pages name "order_number"
        // and the WMS order page "note_number".
        const char* key = "number";
    };
    const Expected expected[] = {
        {"CRZFinanceVerificationTransportOrderSubDlg",
         "RZ_TRANSPORT_ORDER",
         "ui_table_rz_transport_order_verification_mg",
         "statement_state",
         "rz_transport_order",
         "fee|finance",
         {"/api/queryRZTransportOrder", "/api/verifyRZTransportOrder", "/api/unverifyRZTransportOrder",
          "/api/closeRZTransportOrder", "/api/uncloseRZTransportOrder"},
         "/api/queryRZTransportOrderDriver",
         "/api/queryRZTransportOrderVehicle"},
        {"CRZFinanceVerificationTransferOrderSubDlg",
         "RZ_TRANSFER_ORDER",
         "ui_table_rz_transfer_order_verification_mg",
         "statement_state",
         "rz_transfer_order",
         "fee|finance",
         {"/api/queryRZTransferOrder", "/api/verifyRZTransferOrder", "/api/unverifyRZTransferOrder",
          "/api/closeRZTransferOrder", "/api/uncloseRZTransferOrder"},
         nullptr,
         nullptr},
        {"CRZFinanceVerificationShippingOrderSubDlg",
         "RZ_SHIPPING_ORDER",
         "ui_table_rz_shipping_order_verification_mg",
         "statement_state",
         "rz_shipping_order",
         "fee|finance|receipt|settlement",
         {"/api/queryRZSOrder", "/api/verifyRZSOrder", "/api/unverifyRZSOrder", "/api/closeRZSOrder",
          "/api/uncloseRZSOrder"},
         nullptr,
         nullptr},
        {"CRZFinanceVerificationDispatchSubDlg",
         "DISPATCH",
         "ui_table_rz_dispatch_verification_mg",
         "delivery_statement_state",
         "dispatch",
         "fee|finance",
         {"/api/queryDispatch", "/api/verifyDispatch", "/api/unverifyDispatch", "/api/closeDispatch",
          "/api/uncloseDispatch"},
         nullptr,
         nullptr},
        {"CRZFinanceVerificationTOrderMgSubDlg",
         "RZ_T_ORDER",
         "ui_table_rz_t_order_verification_mg",
         "statement_state",
         nullptr,
         "fee|finance",
         {"/api/queryRZTOrder", "/api/verifyRZTOrder", "/api/unverifyRZTOrder", "/api/closeRZTOrder",
          "/api/uncloseRZTOrder"},
         nullptr,
         nullptr,
         "order_number"},
        {"CRZFinanceVerificationTOrderExpenseMgSubDlg",
         "RZ_T_ORDER_EXPENSE",
         "ui_table_rz_t_order_expense_verification_mg",
         "statement_state",
         nullptr,
         "fee|finance|order",
         {"/api/queryRZTOrderExpense", "/api/verifyRZTOrderExpense", "/api/unverifyRZTOrderExpense",
          "/api/closeRZTOrderExpense", "/api/uncloseRZTOrderExpense"},
         nullptr,
         nullptr,
         "order_number"},
        {"CRZFinanceTMSDispatchVerificationMgSubDlg",
         "RZ_TMS_DISPATCH",
         "ui_table_rz_tms_dispatch_verification_mg",
         "delivery_statement_state",
         "dispatch",
         "fee|finance",
         {"/api/v1/tms/dispatch/query", "/api/v1/tms/dispatch/verify", "/api/v1/tms/dispatch/unverify",
          "/api/v1/tms/dispatch/close", "/api/v1/tms/dispatch/unclose"},
         nullptr,
         nullptr},
        {"CRZFinanceVerificationWMSOrderPMgSubDlg",
         "WMS_ORDER",
         "ui_table_wms_order_verification_mg",
         "statement_state",
         "wms_order",
         "fee|finance",
         {"/api/v1/wms/order/query", "/api/v1/wms/order/verify", "/api/v1/wms/order/unverify",
          "/api/v1/wms/order/close", "/api/v1/wms/order/unclose"},
         nullptr,
         nullptr,
         "note_number"},
        {"CRZFinanceDrayageV1VerificationMgSubDlg",
         "RZ_DRAYAGE_ORDER_RELATE_GOODS",
         "verification_drayage_v1_mg_table",
         "drayage_statement_state",
         nullptr,
         "fee|finance",
         {"/api/v1/queryRZDrayage", "/api/v1/verifyRZDrayage", "/api/v1/unverifyRZDrayage",
          "/api/v1/closeRZDrayage", "/api/v1/uncloseRZDrayage"},
         "/api/queryRZDrayageOrderDriver",
         "/api/queryRZDrayageOrderVehicle"},
        {"CRZFinanceVerificationDrayageOrderSubDlg",
         "RZ_DRAYAGE_ORDER",
         "verification_drayage_order_mg_table",
         "drayage_statement_state",
         nullptr,
         "fee|finance",
         {"/api/queryRZDrayageOrder", "/api/verifyRZDrayageOrder", "/api/unverifyRZDrayageOrder",
          "/api/closeRZDrayageOrder", "/api/uncloseRZDrayageOrder"},
         "/api/queryRZDrayageOrderDriver",
         "/api/queryRZDrayageOrderVehicle"},
        {"CRZFinanceVerificationDistributionSubDlg",
         "RZ_DISTRIBUTION_FEE",
         "ui_table_rz_distribution_verification_mg",
         "is_verified",
         "rz_distribution_fee",
         "fee|finance",
         {"/api/queryRZDistributionFinance", "/api/verifyRZDistribution", "/api/unverifyRZDistribution",
          "/api/closeRZDistribution", "/api/uncloseRZDistribution"},
         nullptr,
         nullptr},
        // The two that no page offers: the collected fees have a query path alone.
        {"CRZFinanceVerificationCollectFeeSubDlg",
         "RZ_SHIPPING_ORDER",
         "ui_table_collect_fee_verification_mg",
         "shipping_order_state",
         nullptr,
         "fee|finance",
         {"/api/queryDCSOrder", nullptr, nullptr, nullptr, nullptr},
         nullptr,
         nullptr},
        {"CRZFinanceTMSOrderVerificationMgSubDlg",
         "RZ_ORDER",
         "ui_table_rz_order_verification_mg",
         "statement_state",
         "rz_order",
         "fee|finance|receipt",
         {"/api/queryRZOrder", "/api/verifyRZOrder", "/api/unverifyRZOrder", "/api/closeRZOrder",
          "/api/uncloseRZOrder"},
         nullptr,
         nullptr},
    };
    // Building a std::string from a null pointer is undefined, so null is turned into "" first.
    // The table may therefore hold either null or "" for an absent value.
    auto same = [](const char* a, const char* b) {
        return std::string(a ? a : "") == std::string(b ? b : "");
    };
    // A page added to the table alone fails here, because the loop below only looks up the names
    // it already knows.
    ASSERT_EQ(WriteOffPageDefs().size(), std::size(expected));
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.className);
        const WriteOffPageDef* def = FindWriteOffPageDef(e.className);
        // The lines after it read through def, so a missing row has to stop the test.
        ASSERT_NE(def, nullptr);
        EXPECT_TRUE(same(def->table, e.table));
        EXPECT_TRUE(same(def->uiTable, e.uiTable));
        EXPECT_TRUE(same(def->stateField, e.state));
        EXPECT_TRUE(same(def->eventKey, e.event));
        EXPECT_TRUE(same(def->queryType, e.words));
        // The order must match Expected::paths, as the two arrays are compared by index.
        const char* paths[] = {def->queryPath, def->verifyPath, def->unverifyPath, def->closePath,
                               def->unclosePath};
        for (int n = 0; n < 5; ++n)
            EXPECT_TRUE(same(paths[n], e.paths[n])) << n;
        EXPECT_TRUE(same(def->driverLookup, e.driver));
        EXPECT_TRUE(same(def->vehicleLookup, e.vehicle));
        EXPECT_TRUE(same(def->keyColumn, e.key));
        // The print type and the carrier lookup belong to the transfer orders alone. They are
        // derived from the table name instead of adding two columns that would be null in every
        // other row.
        EXPECT_TRUE(same(def->printType,
                         std::string(e.table) == "RZ_TRANSFER_ORDER" ? "transfer_order_list" : nullptr));
        EXPECT_TRUE(same(def->carrierLookup, std::string(e.table) == "RZ_TRANSFER_ORDER"
                                                 ? "/api/queryRZTransferOrderCarrier"
                                                 : nullptr));
    }
    // An unknown class name gives null and not some default row, so callers have to check the
    // result.
    EXPECT_EQ(FindWriteOffPageDef("CRZUnknownSubDlg"), nullptr);
}

// It adds nothing to the shared fixture and only gives the tests of this file a suite name of
// their own.
class WriteOffListPagesTest : public WriteOffListTest
{
};

// The waybills the branch has accepted: 31 of its samples (the 4 on its sample trucks among
// them), the departure warehouse's 8, 7 of the waybill list's own and the 6 its customers'
// statements drill down into; the first page shows 40 of them.
constexpr int kAcceptedWaybills = 40;
// 31 + 8 + 7 + 6 = 52, so 12 waybills are left for the second page. Both constants have to change
// together with the samples of the fake service.
constexpr int kAllAcceptedWaybills = 52;

TEST_F(WriteOffListPagesTest, EachPageQueriesItsPathWithItsWordsAndShowsItsDocuments)
{
    {
        // The transport orders ask with the two plain words and no site, while the waybills below
        // add receipt and settlement and limit the site to the origin.
        auto page = Open<CRZFinanceVerificationTransportOrderSubDlg>(kTransportOrders);
        const auto body = LastBody("/api/queryRZTransportOrder");
        EXPECT_EQ(body->GetChildValue("rz_query_type"), "fee|finance");
        EXPECT_EQ(body->FindChild("site_type"), nullptr);
        // Row id 0 stands for a number the list does not show.
        EXPECT_NE(RowOfNumber(*page, "YS2612100001"), 0);
        // The name lookups of the bar ask their own paths.
        for (const char* lookup : {"/api/queryRZTransportOrderDriver", "/api/queryRZTransportOrderVehicle"})
            EXPECT_TRUE(platform::test::PumpUntil([&] { return !fake.CallsTo(lookup).empty(); }, 20000))
                << lookup;
        // The first page is gone before the waybill page opens, so no late request of it can mix
        // with those checked next.
        page->DestroyWindow();
    }
    auto page = Open<CRZFinanceVerificationShippingOrderSubDlg>(kAcceptedWaybills);
    const auto body = LastBody("/api/queryRZSOrder");
    EXPECT_EQ(body->GetChildValue("rz_query_type"), "fee|finance|receipt|settlement");
    EXPECT_EQ(body->GetChildValue("site_type"), "origin");
    // The bar's name lookup goes out once the page is up, not necessarily before its rows.
    EXPECT_TRUE(
        platform::test::PumpUntil([&] { return !fake.CallsTo("/api/queryConsignorName").empty(); }, 20000));
    EXPECT_NE(RowOfNumber(*page, "HZ2612100021"), 0);
}

TEST_F(WriteOffListPagesTest, QueryBarItemsTakeTheirCaptionsAndMeasuredWidths)
{
    // The widths are given as parts of two measures, W for captions and F for values. A caption is
    // W * captionW / captionWDen + captionOffset wide, a value box F * valueF + W * valueWNum /
    // valueWDen + valueOffset. With W = 80 and F = 100 the driver's caption is 80 - 40 = 40 and
    // its box 100, 结清 takes 40 and 60, and the consignor's box takes 100 + 40 = 140.
    struct Bar {
        const char* name;
        const char* caption;
        int captionW; // of W
        int captionWDen;
        int captionOffset;
        int valueF; // of F
        int valueWNum;
        int valueWDen;
        int valueOffset;
    };
    // Both pages stay open together, since the table below keeps plain pointers to them and the
    // comparisons run over both.
    auto page = Open<CRZFinanceVerificationTransportOrderSubDlg>(kTransportOrders);
    auto shipping = Open<CRZFinanceVerificationShippingOrderSubDlg>(kAcceptedWaybills);
    // The text that yields W is kept apart from the first caption because the two differ: the
    // transport bar measures with a trailing colon but shows its date caption without one.
    struct PageBars {
        CRZWriteOffListPage* page;
        const char* measured;
        std::vector<Bar> bars;
    };
    const PageBars pages[] = {
        {page.get(),
         "发车时间从:",
         {{"rz_start_date", "发车时间从", 1, 1, 0, 1, 0, 1, 0},
          {"driver_name", "司机:", 1, 1, -40, 1, 0, 1, 0},
          {"vehicle_number", "车牌:", 1, 1, -40, 1, 0, 1, 0},
          {"is_closed", "结清:", 1, 2, 0, 1, 0, 1, -40},
          {"is_reconciled", "对账:", 1, 2, 0, 1, 0, 1, -40}}},
        {shipping.get(),
         "受理日期从:",
         {{"rz_start_date", "受理时间从", 1, 1, 0, 1, 0, 1, 0},
          {"consignor_name", "发货单位:", 1, 1, -16, 1, 1, 2, 0},
          {"settlement_type", "结算方式:", 1, 1, -16, 1, 0, 1, 0},
          {"is_closed", "结清:", 1, 2, 0, 1, 0, 1, -40},
          {"is_reconciled", "对账:", 1, 2, 0, 1, 0, 1, -40}}},
    };
    for (const PageBars& p : pages) {
        SCOPED_TRACE(p.measured);
        CSize measured;
        // The sizes are measured through the page itself, so the expected numbers follow whatever
        // font the session has.
        p.page->MeasureText(p.measured, measured);
        // W never falls below 80. A text of 70 px gives 80, one of 90 px gives 94.
        const int w = std::max(80, static_cast<int>(measured.cx) + 4);
        p.page->MeasureTextExact("2017-07-21", measured);
        // F never falls below 100. A date of 70 px gives 100, one of 90 px gives 114.
        const int f = std::max(100, static_cast<int>(measured.cx) + 24);
        // x runs along the row: each caption has to begin exactly where the value box before it
        // ends, so one wrong width shows up at every item after it.
        int x = kListPageLeft;
        for (const Bar& bar : p.bars) {
            SCOPED_TRACE(bar.name);
            const CControlItem* item = p.page->FindItemIn(p.page->m_queryContainerName, bar.name);
            ASSERT_NE(item, nullptr);
            EXPECT_EQ(item->displayname, bar.caption);
            EXPECT_EQ(item->name_rc.left, x);
            // The product is taken before the whole-number division, so an odd W loses its half
            // pixel: 85 * 1 / 2 is 42. The page has to round the same way.
            EXPECT_EQ(item->name_rc.Width(), w * bar.captionW / bar.captionWDen + bar.captionOffset);
            const int width = f * bar.valueF + w * bar.valueWNum / bar.valueWDen + bar.valueOffset;
            // A date box is at least as wide as its whole date needs at the session's font; a box
            // of the service's records widens towards its longest entry once those came, as far
            // as the row has room.
            const bool dates = std::strcmp(bar.name, "rz_start_date") == 0;
            if (dates) {
                EXPECT_EQ(item->value_rc.Width(), p.page->FitDateWidth(width));
            } else {
                EXPECT_GE(item->value_rc.Width(), width);
                // The upper bound is the wider of the planned width and the width the entries
                // need. The exact value depends on whether the entries have arrived and on the
                // room left in the row.
                EXPECT_LE(item->value_rc.Width(), std::max(width, p.page->QueryRecordsWidth(bar.name)));
            }
            x = item->value_rc.right;
            // The date item is followed by a second box, rz_stop_date, which has no entry of its
            // own in the table. The next caption begins after that box.
            if (std::strcmp(bar.name, "rz_start_date") == 0)
                x = p.page->FindItemIn(p.page->m_queryContainerName, "rz_stop_date")->value_rc.right;
        }
        // The state filters offer 全部, and choose it.
        for (const char* name : {"is_closed", "is_reconciled"}) {
            const CControlItem* combo = p.page->FindItemIn(p.page->m_queryContainerName, name);
            ASSERT_NE(combo, nullptr);
            // Three entries are required before the first is read: the choice for all, coded "2",
            // and the two states.
            ASSERT_EQ(combo->GetChildCount(), 3);
            EXPECT_EQ(combo->GetChild(0)->name, "2");
            EXPECT_EQ(combo->GetChild(0)->displayname, "全部");
        }
    }
    EXPECT_EQ(page->FindItem(page->m_mainListName)->displayname, "运输单列表:");
    EXPECT_EQ(shipping->FindItem(shipping->m_mainListName)->displayname, "运单列表:");
    // The list's table name has no RZ_ prefix here, although the page's row of configuration names
    // RZ_SHIPPING_ORDER.
    EXPECT_EQ(shipping->FindItem(shipping->m_mainListName)->table_name, "SHIPPING_ORDER");
}

// A layout whose state columns carry a lookup list (as the service's layouts do) must not turn
// the filters' 全部 into "no condition": the write-off lists always ask with "2".
TEST_F(WriteOffListPagesTest, StateFiltersAskForAllWhenTheLayoutGivesTheirColumnsALookup)
{
    // The bar's values read from its windows, as in the program; the tests after this one meet
    // the windows they set up themselves (declared first, the scope ends after the pages).
    ItemWindowsScope itemWindows;
    // The scope has to be installed before the pages open, because their combo windows are looked
    // up through it further down.
    itemWindows.Install();
    // The layouts sit in the global table container and outlive this test. The three members
    // changed in each column are kept here so that they can be put back.
    struct Saved {
        CControlItem* column;
        CString table;
        CString group;
        UINT fmt;
    };
    std::vector<Saved> saved;
    // These are the layouts of the documents themselves and not the verification_mg names of the
    // pages' lists.
    for (const char* layoutName : {"ui_table_rz_transport_order", "ui_table_rz_shipping_order"}) {
        UITableDef* layout = theTableContainer.FindUITable(layoutName);
        ASSERT_NE(layout, nullptr);
        for (const char* name : {"is_closed", "is_reconciled"}) {
            CControlItem* column = layout->FindColumn(name);
            ASSERT_NE(column, nullptr) << layoutName << " " << name;
            // The old values are copied before the assignments below overwrite them.
            saved.push_back({column, column->table_name, column->table_type_item_value, column->fmt});
            column->table_name = "RZ_CONSTANT";
            column->table_type_item_value = name;
            // The bits are added to those the column already has, so the restore needs the whole
            // saved value and cannot simply clear them again.
            column->fmt |= 0x209;
        }
    }
    // The pages open only after the columns were changed, so that their bars are built from the
    // layout with lookups.
    auto transport = Open<CRZFinanceVerificationTransportOrderSubDlg>(kTransportOrders);
    auto shipping = Open<CRZFinanceVerificationShippingOrderSubDlg>(kAcceptedWaybills);
    const struct {
        CRZWriteOffListPage* page;
        const char* path;
    } cases[] = {{transport.get(), "/api/queryRZTransportOrder"}, {shipping.get(), "/api/queryRZSOrder"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // This is the query sent on opening, before anyone has touched a filter.
        const auto first = LastBody(c.path);
        EXPECT_EQ(first->GetChildValue("is_closed"), "2");
        EXPECT_EQ(first->GetChildValue("is_reconciled"), "2");
        // A choice of the filter goes as its code.
        CControlItem* closed = c.page->FindItemIn(c.page->m_queryContainerName, "is_closed");
        ASSERT_NE(closed, nullptr);
        // The choice has to be made in the live window, because with the scope installed the query
        // reads its values from there.
        CMyComboBox* box = item_windows::LiveComboOf(closed);
        ASSERT_NE(box, nullptr);
        ASSERT_EQ(box->GetCount(), 3);
        // Index 1 is the entry after 全部, and its code is "1", which the request is checked for
        // below.
        box->SetCurSel(1, FALSE);
        // The count is taken before the query. Without waiting for it to rise, LastBody would
        // still return the opening request and its "2".
        const size_t before = fake.CallsTo(c.path).size();
        c.page->QueryList(0, 1, 0, "", "");
        ASSERT_TRUE(platform::test::PumpUntil([&] { return fake.CallsTo(c.path).size() > before; }, 10000));
        EXPECT_EQ(LastBody(c.path)->GetChildValue("is_closed"), "1");
        // The other filter was not touched and must go on asking for all, so one choice does not
        // disturb its neighbour.
        EXPECT_EQ(LastBody(c.path)->GetChildValue("is_reconciled"), "2");
    }
    // Later tests in the same process read the same layouts and would otherwise meet the lookups
    // set above.
    for (const Saved& s : saved) {
        s.column->table_name = s.table;
        s.column->table_type_item_value = s.group;
        s.column->fmt = s.fmt;
    }
}

// 查看 acts only where the list base views the document: a waybill opens, a transport order has
// no view, so its button stays disabled rather than doing nothing.
TEST_F(WriteOffListPagesTest, ViewIsDisabledOnTablesWithoutAView)
{
    // One page of each kind is needed: if 查看 were disabled everywhere, or enabled everywhere, one
    // of the two cases would fail.
    auto transport = Open<CRZFinanceVerificationTransportOrderSubDlg>(kTransportOrders);
    auto shipping = Open<CRZFinanceVerificationShippingOrderSubDlg>(kAcceptedWaybills);
    const struct {
        CRZWriteOffListPage* page;
        const char* number;
        bool enabled;
    } cases[] = {{transport.get(), "YS2612100001", false}, {shipping.get(), "HZ2612100021", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        // The state of the button depends on the current row, so a known document is made current
        // before the button is read.
        MakeCurrent(*c.page, c.number);
        const CControlItem* view = c.page->FindItemById(kCmdView);
        ASSERT_NE(view, nullptr);
        ASSERT_NE(view->window, nullptr);
        // The window answers with a BOOL, which may be any non-zero value. Comparing it with FALSE
        // gives a real bool to set against the expected one.
        EXPECT_EQ(view->window->IsWindowEnabled() != FALSE, c.enabled);
    }
}

TEST_F(WriteOffListPagesTest, DefaultColumnsFollowThePagesOrderAndSkipNamesTheLayoutLacks)
{
    auto page = Open<CRZFinanceVerificationTransportOrderSubDlg>(kTransportOrders);
    // The columns are looked up in the transport order layout, a different name from the page's
    // own list, ui_table_rz_transport_order_verification_mg.
    const UITableDef* layout = theTableContainer.FindUITable("ui_table_rz_transport_order");
    ASSERT_NE(layout, nullptr);
    std::vector<std::string> shown;
    // The seq column is shown by the list but is not one of the page's configured columns, so it
    // is left out of the comparison.
    for (const CControlItem* column : page->FindItem(page->m_mainListName)->GetChildren())
        if (column->name != "seq")
            shown.push_back(column->name.str());
    std::vector<std::string> expected;
    size_t lacking = 0;
    // The expected list is built by walking the page's columns in their order and dropping the
    // names the layout lacks. A dropped name must not shift the order of the others.
    for (const char* name : page->Def().columns) {
        if (layout->FindColumn(name) != nullptr)
            expected.push_back(name);
        else
            ++lacking;
    }
    // Comparing the vectors checks the order as well as the names.
    EXPECT_EQ(shown, expected);
    // Without a lower bound, a layout that lost its columns would make both lists short and still
    // equal.
    EXPECT_GT(expected.size(), 40u);
    EXPECT_EQ(shown.front(), "dispatch_time");
    EXPECT_EQ(shown.back(), "remark");
    // The layout defines nearly all of them; none that it lacks slipped in.
    EXPECT_LT(lacking, 10u);
}

// One set of rights and the row it must produce. The gaps lie between neighbours, so there is one
// fewer than there are ids, and none for a single button.
struct ToolCase {
    const char* label;
    std::vector<const char*> rights;
    std::vector<int> ids;
    // Pixels between one button's right edge and the next one's left edge.
    std::vector<int> gaps;
};

// A button the rights hide must leave no hole, and the wider gap that sets off a group must go or
// stay with that group.
TEST_F(WriteOffListPagesTest, ToolRowShowsTheButtonsTheRightsAllowWithTheirGaps)
{
    // Plain neighbours stand 6 px apart. 14 is 6 + 8 before the next group and 22 is 6 + 16 after
    // the write-off pair 1528 and 1501. The one verification_new right shows both buttons of that
    // pair, each other right shows one button, and 1944 needs none.
    const ToolCase cases[] = {
        {"every right",
         {"rz_transport_order_verify", "rz_transport_order_unverify", "rz_transport_order_verification_new",
          "rz_transport_order_close", "rz_transport_order_unclose"},
         {1944, 1548, 1544, 1528, 1501, 1502, 1503},
         {6, 6, 14, 6, 22, 6}},
        // The 8 px stay; the 16 px go with the pair.
        {"no write-off right",
         {"rz_transport_order_verify", "rz_transport_order_unverify", "rz_transport_order_close",
          "rz_transport_order_unclose"},
         {1944, 1548, 1544, 1502, 1503},
         {6, 6, 14, 6}},
        {"write-off and closing only",
         {"rz_transport_order_verification_new", "rz_transport_order_close"},
         {1944, 1528, 1501, 1502},
         {14, 6, 22}},
        {"no right", {}, {1944}, {}},
    };
    for (const ToolCase& c : cases) {
        SCOPED_TRACE(c.label);
        // The rights are shared by all rounds, so those of the round before are removed first.
        // They have to be complete before the page opens.
        tms.rights.children.clear();
        for (const char* right : c.rights)
            tms.Grant(right);
        auto page = Open<CRZFinanceVerificationTransportOrderSubDlg>(kTransportOrders);
        const auto row = ToolRow(*page);
        std::vector<int> ids;
        std::vector<int> gaps;
        // The first button has no left neighbour, so gaps are taken from the second one on. Two
        // buttons at 100 to 160 and 166 to 226 give 6.
        for (size_t n = 0; n < row.size(); ++n) {
            ids.push_back(row[n].first);
            if (n > 0)
                gaps.push_back(row[n].second.left - row[n - 1].second.right);
        }
        EXPECT_EQ(ids, c.ids);
        EXPECT_EQ(gaps, c.gaps);
        // 只显选中 comes first, 10 px after the list's caption.
        const CControlItem* box = page->FindItem("show_select_only");
        ASSERT_NE(box, nullptr);
        const CControlItem* list = page->FindItem(page->m_mainListName);
        // The check box hangs on the right edge of the caption, so the caption must be only as
        // wide as its text.
        EXPECT_EQ(box->name_rc.left, list->name_rc.right + 10);
        // This keeps the line above from passing with a caption that has no real width.
        EXPECT_GT(list->name_rc.Width(), 40);
        EXPECT_GT(row.front().second.left, box->name_rc.left);
        // Every button has one size, 25 px above the list.
        for (const auto& [id, rect] : row) {
            EXPECT_EQ(rect.Width(), row.front().second.Width()) << id;
            // The distance is 25 px for buttons up to 24 px high. A taller one keeps 1 px clear of
            // the list, so a height of 30 puts the top 31 px above it.
            EXPECT_EQ(rect.top, list->value_rc.top - std::max(25, rect.Height() + 1)) << id;
        }
        // The page goes before the next round changes the rights under it.
        page->DestroyWindow();
    }
}

TEST_F(WriteOffListPagesTest, WaybillRowStartsWithoutTheCheckBoxAndUsesTheWaybillRights)
{
    // The right to unverify transport orders is granted on purpose: button 1544 must stay away,
    // because the waybill page asks for a right of its own. The verify right is spelled
    // rz_s_order, the others rz_shipping_order.
    GrantAll({"rz_s_order_verify", "rz_shipping_order_verification_new", "rz_shipping_order_unclose",
              "rz_transport_order_unverify"});
    auto page = Open<CRZFinanceVerificationShippingOrderSubDlg>(kAcceptedWaybills);
    const auto row = ToolRow(*page);
    std::vector<int> ids;
    for (const auto& entry : row)
        ids.push_back(entry.first);
    // The write-off right brings both 1528 and 1501. 1544 and 1502 are missing because their
    // waybill rights were not granted.
    EXPECT_EQ(ids, (std::vector<int>{1944, 1548, 1528, 1501, 1503}));
    EXPECT_EQ(page->FindItem("show_select_only"), nullptr);
    // With no check box in the row, the first button takes the place right after the caption, at
    // the same 10 px.
    EXPECT_EQ(row.front().second.left, page->FindItem(page->m_mainListName)->name_rc.right + 10);
    EXPECT_NE(page->FindItemById(kCmdExportWorkbook), nullptr);
}

TEST_F(WriteOffListPagesTest, WaybillExportButtonGoesOnlyWhenTheNoExportRightIsInUse)
{
    // The mere presence of the entry must not hide the button; only is_used "1" does. Both values
    // are tried on the same entry.
    for (const char* used : {"1", "0"}) {
        SCOPED_TRACE(used);
        tms.rights.children.clear();
        // The entry is put together by hand because is_used is the very value that varies here.
        CAPPParamItem* entry = tms.rights.AddObject("item");
        entry->AddChild("name", "so_no_exp");
        entry->AddChild("is_used", used);
        auto page = Open<CRZFinanceVerificationShippingOrderSubDlg>(kAcceptedWaybills);
        // The button is there exactly when the right is present but not in use.
        EXPECT_EQ(page->FindItemById(kCmdExportWorkbook) != nullptr, std::string(used) == "0");
        page->DestroyWindow();
    }
}

// The numbers of the waybills the page shows.
std::set<std::string> ShownNumbers(CRZWriteOffListPage& page)
{
    // A set drops repeated numbers, so a caller that compares its size with the row count also
    // learns of a document listed twice.
    std::set<std::string> numbers;
    CMyListCtrl* grid = page.GetMainListControl();
    // A page without a grid gives an empty set. The grid hands out records by row id and not by
    // position, so each position is translated first.
    for (int pos = 0; grid != nullptr && pos < grid->GetItemCount(); ++pos)
        if (const CRZTable* record = grid->GetItemData(grid->GetRowId(pos)))
            numbers.insert(record->GetValue("number").str());
    return numbers;
}

// Past the first page the page bar's '>' asks the service for the next rows, and they replace
// the first page's.
TEST_F(WriteOffListPagesTest, TheNextPageButtonAsksForTheWaybillsPastTheFirstPage)
{
    // The page shows its first 40 waybills at this point, and their numbers are kept to compare
    // with the next page.
    auto page = Open<CRZFinanceVerificationShippingOrderSubDlg>(kAcceptedWaybills);
    const std::set<std::string> first = ShownNumbers(*page);
    const size_t asked = fake.CallsTo("/api/queryRZSOrder").size();
    // The command goes straight to the page bar, which sends the query for the page.
    page->m_pageBar.OnCommandId(0, kCmdNextPage);
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return fake.CallsTo("/api/queryRZSOrder").size() > asked; }, 10000));
    const auto body = LastBody("/api/queryRZSOrder");
    // The offset counts rows and not pages: the second page begins after the 40 rows of the first.
    EXPECT_EQ(body->GetChildValue("offset"), "40");
    EXPECT_EQ(body->GetChildValue("rows"), "40");
    const int rest = kAllAcceptedWaybills - kAcceptedWaybills;
    // The request is counted before its answer reaches the grid, so the first page's rows can
    // still be there. The wait ends when 52 - 40 = 12 rows are shown.
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return page->GetMainListControl()->GetItemCount() == rest; }, 10000))
        << page->GetMainListControl()->GetItemCount();
    const std::set<std::string> second = ShownNumbers(*page);
    // Twelve different numbers in twelve rows mean that no waybill is repeated within the page.
    EXPECT_EQ(second.size(), static_cast<size_t>(rest));
    // An offset that was wrong by a few rows would bring some of the first page's numbers back
    // here.
    for (const std::string& number : second)
        EXPECT_EQ(first.count(number), 0u) << number << " on both pages";
}

// A consignor picked in 发货单位 goes into the query by name, and the list holds its waybills alone.
TEST_F(WriteOffListPagesTest, AConsignorPickedInTheBarNarrowsTheWaybillsToItsOwn)
{
    ItemWindowsScope itemWindows;
    // The scope comes before the page, so that the combo of the bar has a live window to choose
    // in.
    itemWindows.Install();
    auto page = Open<CRZFinanceVerificationShippingOrderSubDlg>(kAcceptedWaybills);
    CControlItem* consignor = page->FindItemIn(page->m_queryContainerName, "consignor_name");
    ASSERT_NE(consignor, nullptr);
    CMyComboBox* box = item_windows::LiveComboOf(consignor);
    ASSERT_NE(box, nullptr);
    const char* name = "宁波海润电器有限公司";
    // The names come from the service after the page is up. Choosing is tried again until the
    // entry exists, and a negative index means it does not yet.
    ASSERT_TRUE(platform::test::PumpUntil([&] { return box->SelectString(name, TRUE) >= 0; }, 10000))
        << "no entry " << name << " among " << box->GetCount();
    // The opening query is already counted, so the wait below looks for one more call.
    const size_t asked = fake.CallsTo("/api/queryRZSOrder").size();
    page->QueryList(0, 1, 0, "", "");
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return fake.CallsTo("/api/queryRZSOrder").size() > asked; }, 10000));
    const auto body = LastBody("/api/queryRZSOrder");
    // The request carries UTF-8 and the box shows GBK, so the value is converted before it is
    // compared with the name chosen.
    EXPECT_EQ(platform::Utf8ToGbkString(body->GetChildValue("consignor_name")), name);
    CMyListCtrl* grid = page->GetMainListControl();
    // The number of waybills of this consignor is not fixed here. Fewer than the 40 of the full
    // page, but more than none, shows that the narrowed answer has arrived.
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return grid->GetItemCount() > 0 && grid->GetItemCount() < kAcceptedWaybills; }, 10000))
        << grid->GetItemCount();
    // The records are read only when nothing is pending, so the rows cannot change during the
    // loop.
    EXPECT_TRUE(WaitUntilDone());
    for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
        const CRZTable* record = grid->GetItemData(grid->GetRowId(pos));
        // A row without a record would crash the comparison after it.
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(platform::Utf8ToGbkString(record->GetValue("consignor_name").str()), name)
            << record->GetValue("number").str();
    }
}

// The ids of the documents the page shows, each with the value of the field.
std::map<std::string, std::string> ShownField(CRZWriteOffListPage& page, const char* field)
{
    // The id is the key because several documents may share a driver or a plate. The values stay
    // in UTF-8, as the records hold them.
    std::map<std::string, std::string> shown;
    CMyListCtrl* grid = page.GetMainListControl();
    for (int pos = 0; grid != nullptr && pos < grid->GetItemCount(); ++pos)
        if (const CRZTable* record = grid->GetItemData(grid->GetRowId(pos)))
            shown[record->GetValue("id").str()] = record->GetValue(field).str();
    return shown;
}

// A driver or plate picked in 司机 or 车牌 goes into the query as the name or plate shown, and the
// list holds that driver's or truck's documents alone: on 大车核销 and on both 短驳核销 lists.
TEST_F(WriteOffListPagesTest, ADriverOrPlatePickedInTheBarNarrowsTheDocumentsToItsOwn)
{
    ItemWindowsScope itemWindows;
    itemWindows.Install();
    // A case holds a function that opens its page and not the page itself, so just one page is
    // alive at a time and each starts with an untouched bar.
    struct Narrowing {
        const char* label;
        std::function<std::unique_ptr<CRZWriteOffListPage>()> open;
        const char* path;
        // The words the request must carry. Both drayage pages send "fee|finance|s_number", one
        // word more than their rows of configuration hold.
        const char* words;
        const char* field;
        // The name lookup left alone. Its value must go out empty, or the query would be narrowed
        // twice.
        const char* otherField;
    };
    // Open returns the page's own class. The lambda turns it into a pointer to the common base, so
    // that all pages fit one table.
    const auto transport = [this] {
        return std::unique_ptr<CRZWriteOffListPage>(
            Open<CRZFinanceVerificationTransportOrderSubDlg>(kTransportOrders));
    };
    // Every goods line and every run the service holds.
    const auto drayageGoods = [this] {
        // The count comes from the service's own records, so samples added there need no change
        // here.
        return std::unique_ptr<CRZWriteOffListPage>(Open<CRZFinanceDrayageV1VerificationMgSubDlg>(
            HeldNumbers(fake.RecordStore(), kDrayageLineRecords).size()));
    };
    const auto drayageOrders = [this] {
        return std::unique_ptr<CRZWriteOffListPage>(Open<CRZFinanceVerificationDrayageOrderSubDlg>(
            HeldNumbers(fake.RecordStore(), kDrayageOrderRecords).size()));
    };
    const Narrowing cases[] = {
        {"transport driver", transport, "/api/queryRZTransportOrder", "fee|finance", "driver_name",
         "vehicle_number"},
        {"transport plate", transport, "/api/queryRZTransportOrder", "fee|finance", "vehicle_number",
         "driver_name"},
        {"drayage goods driver", drayageGoods, "/api/v1/queryRZDrayage", "fee|finance|s_number",
         "driver_name", "vehicle_number"},
        {"drayage order plate", drayageOrders, "/api/queryRZDrayageOrder", "fee|finance|s_number",
         "vehicle_number", "driver_name"},
    };
    for (const Narrowing& c : cases) {
        SCOPED_TRACE(c.label);
        auto page = c.open();
        // The whole list is read before anything is chosen, and what the narrowed list must hold
        // is worked out from it.
        const std::map<std::string, std::string> all = ShownField(*page, c.field);
        // The first document's driver or plate, held by some documents and not by all.
        std::string chosen;
        // The map is sorted by id as text, so this takes the first document that has a value.
        // Empty ones are passed over, since an empty choice would set no condition.
        for (const auto& [id, value] : all)
            if (chosen.empty() && !value.empty())
                chosen = value;
        // All ids with the chosen value are expected, not just the one it was taken from.
        std::set<std::string> expected;
        for (const auto& [id, value] : all)
            if (value == chosen)
                expected.insert(id);
        ASSERT_FALSE(chosen.empty());
        // If every document had the value, a filter that did nothing would pass as well.
        ASSERT_LT(expected.size(), all.size());
        CControlItem* combo = page->FindItemIn(page->m_queryContainerName, c.field);
        ASSERT_NE(combo, nullptr);
        CMyComboBox* box = item_windows::LiveComboOf(combo);
        ASSERT_NE(box, nullptr);
        // The record's UTF-8 value becomes GBK to find the entry in the box; the request below is
        // compared with the unconverted one.
        const std::string shown = platform::Utf8ToGbkString(chosen);
        ASSERT_TRUE(
            platform::test::PumpUntil([&] { return box->SelectString(shown.c_str(), TRUE) >= 0; }, 10000))
            << "no entry " << shown << " among " << box->GetCount();
        const size_t asked = fake.CallsTo(c.path).size();
        page->QueryList(0, 1, 0, "", "");
        ASSERT_TRUE(platform::test::PumpUntil([&] { return fake.CallsTo(c.path).size() > asked; }, 10000));
        const auto body = LastBody(c.path);
        // The request names the driver or plate itself and not an id or a position in the box.
        EXPECT_EQ(body->GetChildValue(c.field), chosen);
        EXPECT_EQ(body->GetChildValue(c.otherField), "");
        EXPECT_EQ(body->GetChildValue("rz_query_type"), c.words);
        // The state filters keep asking for all, so open and closed documents of the driver both
        // count towards the expected rows.
        EXPECT_EQ(body->GetChildValue("is_closed"), "2");
        EXPECT_EQ(body->GetChildValue("is_reconciled"), "2");
        EXPECT_EQ(body->GetChildValue("strict"), "1");
        // The wait is for the exact number of rows, because the unnarrowed rows stay in the grid
        // until the answer is in.
        ASSERT_TRUE(platform::test::PumpUntil(
            [&] { return page->GetMainListControl()->GetItemCount() == static_cast<int>(expected.size()); },
            10000))
            << page->GetMainListControl()->GetItemCount() << " rows, expected " << expected.size();
        EXPECT_TRUE(WaitUntilDone());
        std::set<std::string> listed;
        // The values show that nothing foreign is listed; the comparison of the ids after the loop
        // shows that nothing is missing.
        for (const auto& [id, value] : ShownField(*page, c.field)) {
            listed.insert(id);
            EXPECT_EQ(value, chosen) << id;
        }
        EXPECT_EQ(listed, expected);
        page->DestroyWindow();
    }
}

TEST_F(WriteOffListPagesTest, LayingOutAgainMovesWhatExistsAndMakesNothingTwice)
{
    // With these rights the tool row has buttons besides the free one, and 核销 among them can be
    // followed through the layouts.
    GrantAll({"rz_transport_order_verification_new", "rz_transport_order_close"});
    auto page = Open<CRZFinanceVerificationTransportOrderSubDlg>(kTransportOrders);
    // The pointers are kept to compare identity: an item removed and made anew would leave the
    // counts right but have another address.
    const CControlItem* bar = page->FindItem(page->m_queryContainerName);
    const size_t barItems = bar->GetChildren().size();
    const size_t items = page->GetItems().size();
    const CControlItem* button = page->FindItemById(kCmdWriteOff);
    const CControlItem* list = page->FindItem(page->m_mainListName);
    // The window is made smaller, laid out again by an explicit call and then made larger, so both
    // ways into the layout are used.
    page->MoveWindow(0, 0, 900, 500);
    page->OnLayout();
    page->MoveWindow(0, 0, 1180, 620);
    // A second layout that added the items of the bar again would show here as a larger count.
    EXPECT_EQ(bar->GetChildren().size(), barItems);
    EXPECT_EQ(page->GetItems().size(), items);
    EXPECT_EQ(page->FindItemById(kCmdWriteOff), button);
    EXPECT_EQ(page->FindItem(page->m_mainListName), list);
    // The columns are counted after the resizing, and one more layout must not append the default
    // columns a second time.
    const int listColumns = list->GetChildCount();
    page->OnLayout();
    EXPECT_EQ(list->GetChildCount(), listColumns);
}

// The test runs in two halves on one page: closing with a remark first, then reopening with a
// question answered No, answered Yes, and answered Yes with nothing to reopen.
TEST_F(WriteOffListPagesTest, ClosingAsksForARemarkAndSkipsClosedAndInvalidatedDocuments)
{
    GrantAll({"rz_transport_order_close", "rz_transport_order_unclose"});
    auto page = Open<CRZFinanceVerificationTransportOrderSubDlg>(kTransportOrders);
    // Open, closed and invalidated documents ticked together.
    Tick(*page, {"YS2612100001", "YS2612120003", "YS2612140005", "YS2612150006"});
    // The prompt runs inside the SendMessage below, which does not return until it is closed. What
    // to do with it has to be queued beforehand.
    platform::test::PushModalAction([](HWND box) {
        auto* prompt = dynamic_cast<CInputNameDlg*>(CWnd::FromHandle(box));
        ASSERT_NE(prompt, nullptr);
        // The remark is put into the member the prompt returns, since there is no one to type it.
        prompt->m_value = "月底结清";
        prompt->EndDialog(IDOK);
    });
    page->SendMessage(WM_COMMAND, 1502, 0);
    // A step left over would be taken by the next box, so the script is emptied once the command
    // is done.
    platform::test::ClearModalScript();
    ASSERT_TRUE(platform::test::PumpUntil([&] { return !fake.CallsTo("/api/closeRZTransportOrder").empty(); },
                                          20000));
    // Four were ticked and two are sent: the closed one and the invalidated one are left out, and
    // the others still go.
    EXPECT_EQ(SentIds("/api/closeRZTransportOrder"), (std::vector<std::string>{"71101", "71106"}));
    const auto body = LastBody("/api/closeRZTransportOrder");
    const CAPPParamItem* first = body->FindChild("items")->children.front().get();
    // The remark was typed as GBK and has to arrive as UTF-8, in each item of the request.
    EXPECT_EQ(first->GetChildValue("closed_remark"), platform::GbkToUtf8String("月底结清"));
    EXPECT_EQ(first->GetChildValue("department_id"), "7");

    // Reopening takes only the closed valid one; No sends nothing.
    Tick(*page, {"YS2612120003", "YS2612130004", "YS2612160007"});
    platform::test::PushModalAnswer(IDCANCEL);
    page->SendMessage(WM_COMMAND, 1503, 0);
    // A request would go out after the message returns, so the empty call list says something only
    // once everything is done.
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_TRUE(fake.CallsTo("/api/uncloseRZTransportOrder").empty());
    platform::test::PushModalAnswer(IDOK);
    page->SendMessage(WM_COMMAND, 1503, 0);
    platform::test::ClearModalScript();
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return !fake.CallsTo("/api/uncloseRZTransportOrder").empty(); }, 5000));
    // Of the three ticked, one goes out. Documents that are not closed are dropped without
    // stopping the rest.
    EXPECT_EQ(SentIds("/api/uncloseRZTransportOrder"), (std::vector<std::string>{"71103"}));
    // When none qualifies the request still goes, empty.
    Tick(*page, {"YS2612140005"});
    platform::test::PushModalAnswer(IDOK);
    page->SendMessage(WM_COMMAND, 1503, 0);
    platform::test::ClearModalScript();
    // The count includes the reopening before, so the empty request is the second call.
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return fake.CallsTo("/api/uncloseRZTransportOrder").size() == 2; }, 5000));
    // An invalidated document does not qualify, and the request is sent with no ids instead of
    // being held back.
    EXPECT_TRUE(SentIds("/api/uncloseRZTransportOrder").empty());
}

TEST_F(WriteOffListPagesTest, TheSeamOpensEachPageByItsClassName)
{
    // Class names can be turned into pages only after the creators are registered, so this comes
    // first.
    RegisterFinanceCreators();
    for (const WriteOffPageDef& def : WriteOffPageDefs()) {
        SCOPED_TRACE(def.className);
        DialogOpenArgs args;
        args.owner = &host;
        std::unique_ptr<CMyDialog> made = CreateDialogByName(def.className, args);
        // The seam hands out the general dialog type. The cast shows that the name led to a page
        // of this family.
        auto* page = dynamic_cast<CRZWriteOffListPage*>(made.get());
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->m_tableName, def.table);
        EXPECT_EQ(page->m_mainListName, def.uiTable);
        EXPECT_EQ(page->event_name, def.eventKey);
    }
}

// A command reaches a page from a key or a post as well as from its button: where the button is
// hidden for lack of its right, the command sends nothing, asks nothing and opens nothing.
TEST_F(WriteOffListPagesTest, ACommandWhoseButtonTheRightsHideDoesNothingFromAKeyOrAPost)
{
    RegisterFinanceCreators();
    // These are the forms a write-off command can open. They are recorded by name instead of
    // shown, so an unwanted one appears in OpenedNames().
    RecordDialogs(
        {"CRZFinanceVerificationDlg", "CRZTMSFinanceShippingOrderBatchVerificationDlg",
         "CRZTMSFinanceTransportOrderBatchVerificationDlg", "CRZTMSFinanceTransferOrderBatchVerificationDlg",
         "CRZTMSFinanceDrayageOrderBatchVerificationDlg", "CRZFinanceDrayageV1BatchVerificationDlg",
         "CRZTMSFinanceDistributionBatchVerificationDlg", "CRZTMSFinanceDispatchBatchVerificationDlg",
         "CRZFinanceWMSOrderPBatchVeificationDlg", "CRZTMSFinanceTOrderBatchVerificationDlg",
         "CRZTMSFinanceTOrderExpenseBatchVerificationDlg"});
    // The family's pages and the claims' write-off page, which keeps its row beside its class.
    std::vector<const char*> classes{"CRZFinanceVerificationExpenseSubDlg"};
    for (const WriteOffPageDef& def : WriteOffPageDefs())
        classes.push_back(def.className);
    // No right is granted anywhere in this test, so every button that wants one must be missing on
    // every page.
    for (const char* className : classes) {
        SCOPED_TRACE(className);
        DialogOpenArgs args;
        args.owner = &host;
        std::unique_ptr<CMyDialog> made = CreateDialogByName(className, args);
        auto* page = dynamic_cast<CRZWriteOffListPage*>(made.get());
        ASSERT_NE(page, nullptr);
        // The row is asked from the page and not looked up by name, because the claims' page is
        // not in the common table.
        const WriteOffPageDef& def = page->Def();
        ASSERT_TRUE(page->Create(CRZMainClientSubDlg::kTemplate, &host));
        page->MoveWindow(0, 0, 1340, 620);
        // The grid exists only once the window is laid out, so the pointer is tested before the
        // count. At least one row is needed, or the commands would have nothing to act on anyway.
        ASSERT_TRUE(platform::test::PumpUntil(
            [&] {
                return page->GetMainListControl() != nullptr &&
                       page->GetMainListControl()->GetItemCount() > 0;
            },
            10000));
        ASSERT_TRUE(WaitUntilDone());
        // Every row ticked and the first current: each command would have documents to act on.
        CMyListCtrl* grid = page->GetMainListControl();
        grid->SetCurSel(0);
        for (int pos = 0; pos < grid->GetItemCount(); ++pos)
            grid->SetCheck(grid->GetRowId(pos), 0, 1);
        // The buttons are brought up to date by hand after the choice, so a missing one is missing
        // for its right and not for want of a document.
        page->UpdateButtons();
        for (const ToolButtonDef& tool : def.tools) {
            // A tool without a right is shown to everyone and may act, so it is not part of this
            // test.
            if (tool.right == nullptr)
                continue;
            SCOPED_TRACE(tool.id);
            EXPECT_EQ(page->FindItemById(tool.id), nullptr);
            // An unscripted question fails the test at once.
            page->SendMessage(WM_COMMAND, static_cast<WPARAM>(tool.id), 0);
            EXPECT_TRUE(WaitUntilDone());
        }
        // A page without an operation has a null path, as the collected fees have for all but the
        // query, and there is nothing to look up for it.
        for (const char* path :
             {def.verifyPath, def.unverifyPath, def.closePath, def.unclosePath, def.deletePath})
            EXPECT_TRUE(path == nullptr || fake.CallsTo(path).empty()) << path;
        EXPECT_EQ(OpenedNames(), std::vector<std::string>{});
        page->DestroyWindow();
    }
}

// The items of the batch menu open under 批量核销 alone, but their ids come by a post as well:
// where the rights hide the button (or the page has none), each of them opens nothing and sends
// nothing. With the right the same posts open the batch write-off (TransportWriteOffMenusTest).
TEST_F(WriteOffListPagesTest, ABatchMenuItemUnderAHiddenBatchButtonDoesNothingFromAPost)
{
    RegisterFinanceCreators();
    RecordDialogs(
        {"CRZFinanceVerificationDlg", "CRZTMSFinanceShippingOrderBatchVerificationDlg",
         "CRZTMSFinanceTransportOrderBatchVerificationDlg", "CRZTMSFinanceTransferOrderBatchVerificationDlg",
         "CRZTMSFinanceDrayageOrderBatchVerificationDlg", "CRZFinanceDrayageV1BatchVerificationDlg",
         "CRZTMSFinanceDistributionBatchVerificationDlg", "CRZTMSFinanceDispatchBatchVerificationDlg",
         "CRZFinanceWMSOrderPBatchVeificationDlg", "CRZTMSFinanceTOrderBatchVerificationDlg",
         "CRZTMSFinanceTOrderExpenseBatchVerificationDlg"});
    std::vector<const char*> classes{"CRZFinanceVerificationExpenseSubDlg"};
    for (const WriteOffPageDef& def : WriteOffPageDefs())
        classes.push_back(def.className);
    // The page is set up as in the test above, with all rows ticked and no right held. Only the
    // ids posted to it differ.
    for (const char* className : classes) {
        SCOPED_TRACE(className);
        DialogOpenArgs args;
        args.owner = &host;
        std::unique_ptr<CMyDialog> made = CreateDialogByName(className, args);
        auto* page = dynamic_cast<CRZWriteOffListPage*>(made.get());
        ASSERT_NE(page, nullptr);
        const WriteOffPageDef& def = page->Def();
        ASSERT_TRUE(page->Create(CRZMainClientSubDlg::kTemplate, &host));
        page->MoveWindow(0, 0, 1340, 620);
        ASSERT_TRUE(platform::test::PumpUntil(
            [&] {
                return page->GetMainListControl() != nullptr &&
                       page->GetMainListControl()->GetItemCount() > 0;
            },
            10000));
        ASSERT_TRUE(WaitUntilDone());
        CMyListCtrl* grid = page->GetMainListControl();
        grid->SetCurSel(0);
        for (int pos = 0; pos < grid->GetItemCount(); ++pos)
            grid->SetCheck(grid->GetRowId(pos), 0, 1);
        page->UpdateButtons();
        // This is the state the test depends on: were the button there, the posts below would be
        // allowed to act.
        ASSERT_EQ(page->FindItemById(kCmdBatchWriteOff), nullptr);

        // The ids of the batch menu the button would show.
        std::vector<UINT> ids;
        // The transport page takes its batch items from a table of its own. Every other page
        // builds a menu, and the ids are read out of that, so a new item is covered without a
        // change here.
        if (dynamic_cast<CRZFinanceVerificationTransportOrderSubDlg*>(page) != nullptr) {
            for (const TransportBatchItem& item : TransportBatchItems())
                ids.push_back(item.id);
        } else {
            CMenu menu;
            ASSERT_TRUE(page->MakeBatchVerifyMenu(menu));
            for (const WriteOffMenuItem& item : WriteOffMenuItems(menu)) {
                // An entry with id 0 carries no command that could be posted.
                if (item.id != 0)
                    ids.push_back(item.id);
            }
        }
        // With no ids the loop below would do nothing and the page would seem to pass.
        ASSERT_FALSE(ids.empty());
        for (const UINT id : ids) {
            SCOPED_TRACE(id);
            // An unscripted question fails the test at once.
            page->SendMessage(WM_COMMAND, static_cast<WPARAM>(id), 0);
            EXPECT_TRUE(WaitUntilDone());
            // Checking after each post, within the trace, names the very id that opened a form.
            EXPECT_EQ(OpenedNames(), std::vector<std::string>{});
        }
        for (const char* path :
             {def.verifyPath, def.unverifyPath, def.closePath, def.unclosePath, def.deletePath})
            EXPECT_TRUE(path == nullptr || fake.CallsTo(path).empty()) << path;

        page->DestroyWindow();
    }
}

// The row menu's items come by a post as well as from the menu. Where the user may not open the
// menu (the right mouse button and 核销 want the page's write-off right), no item of the
// write-off menus acts; where the menu opens to everyone, 整单结清 still wants the right that
// enables it there. With the rights the same post opens the write-off form for the row.
TEST_F(WriteOffListPagesTest, ARowMenuItemTheUserCannotChooseDoesNothingFromAPost)
{
    // What each page's menu asks of the user. The first two flags decide which ids must stay
    // without effect when no right is held, the last what happens when all are.
    struct Case {
        const char* className;
        // The menu opens only to holders of a right.
        bool menuWantsRight;
        // 整单结清 on an open document wants a right where the menu opens to everyone.
        bool wholeWantsRight;
        // The menu holds 整单结清 for a holder of every right.
        bool offersWhole;
    };
    // The pages fall into three kinds. Most open the menu only to holders of the write-off right,
    // some open it to everyone but want a right for 整单结清, and the claims' page wants none for
    // either.
    const Case cases[] = {
        {"CRZFinanceVerificationTransportOrderSubDlg", true, true, true},
        {"CRZFinanceVerificationTransferOrderSubDlg", true, true, true},
        {"CRZFinanceVerificationShippingOrderSubDlg", true, true, true},
        {"CRZFinanceVerificationDispatchSubDlg", false, true, false},
        {"CRZFinanceVerificationTOrderMgSubDlg", false, true, true},
        {"CRZFinanceVerificationTOrderExpenseMgSubDlg", false, true, true},
        {"CRZFinanceTMSDispatchVerificationMgSubDlg", true, true, true},
        {"CRZFinanceVerificationWMSOrderPMgSubDlg", true, true, true},
        {"CRZFinanceDrayageV1VerificationMgSubDlg", false, true, true},
        {"CRZFinanceVerificationDrayageOrderSubDlg", true, true, true},
        {"CRZFinanceVerificationDistributionSubDlg", true, true, true},
        {"CRZFinanceVerificationCollectFeeSubDlg", true, true, true},
        {"CRZFinanceTMSOrderVerificationMgSubDlg", true, false, true},
        {"CRZFinanceVerificationExpenseSubDlg", false, false, true},
    };
    RegisterFinanceCreators();
    RecordDialogs(
        {"CRZFinanceVerificationDlg", "CRZTMSVerificationListDlg",
         "CRZTMSFinanceShippingOrderBatchVerificationDlg", "CRZTMSFinanceTransportOrderBatchVerificationDlg",
         "CRZTMSFinanceTransferOrderBatchVerificationDlg", "CRZTMSFinanceDrayageOrderBatchVerificationDlg",
         "CRZFinanceDrayageV1BatchVerificationDlg", "CRZTMSFinanceDistributionBatchVerificationDlg",
         "CRZTMSFinanceDispatchBatchVerificationDlg", "CRZFinanceWMSOrderPBatchVeificationDlg",
         "CRZTMSFinanceTOrderBatchVerificationDlg", "CRZTMSFinanceTOrderExpenseBatchVerificationDlg"});
    // Every right the write-off pages name, and the closing rights of their row menus.
    std::set<std::string> rights{"rz_drayage_order_close", "rz_transfer_order_close", "dispatch_close",
                                 "rz_drayage_order_verification_new", "expense_close"};
    for (const WriteOffPageDef& def : WriteOffPageDefs()) {
        for (const ToolButtonDef& tool : def.tools) {
            if (tool.right != nullptr)
                rights.insert(tool.right);
        }
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.className);
        DialogOpenArgs args;
        args.owner = &host;
        std::unique_ptr<CMyDialog> made = CreateDialogByName(c.className, args);
        auto* page = dynamic_cast<CRZWriteOffListPage*>(made.get());
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(page->Create(CRZMainClientSubDlg::kTemplate, &host));
        page->MoveWindow(0, 0, 1340, 620);
        ASSERT_TRUE(platform::test::PumpUntil(
            [&] {
                return page->GetMainListControl() != nullptr &&
                       page->GetMainListControl()->GetItemCount() > 0;
            },
            10000));
        ASSERT_TRUE(WaitUntilDone());
        // An open document current, none ticked.
        CMyListCtrl* grid = page->GetMainListControl();
        // The first row that is not closed is taken, and the search stops there. -1 remains if
        // every row is closed, and the check below then ends the test.
        int open = -1;
        for (int pos = 0; pos < grid->GetItemCount() && open < 0; ++pos) {
            if (grid->GetItemData(grid->GetRowId(pos))->GetValue("is_closed") != "1")
                open = pos;
        }
        ASSERT_GE(open, 0);
        grid->SetCurSel(open);
        page->UpdateButtons();
        // The count is taken when the page is loaded and idle, so every later call must come from
        // one of the posts.
        const size_t calls = fake.Calls().size();

        // No right held. An unscripted question fails the test at once.
        std::vector<UINT> ids{kCmdMenuWriteOffClosed, kCmdMenuWriteOffUnclosed};
        if (c.menuWantsRight) {
            // The range of the write-off items also contains 查看, which is no write-off and is left
            // out.
            for (int id = kCmdMenuFirstWriteOff; id <= kCmdMenuLastWriteOff; ++id) {
                if (id != kCmdMenuView)
                    ids.push_back(static_cast<UINT>(id));
            }
        }
        // Where the menu opens to everyone and no right greys 整单结清, its items act for all.
        if (!c.menuWantsRight && !c.wholeWantsRight)
            ids.clear();
        // A form opens while the post is handled; a request would go after it.
        std::vector<UINT> acted;
        // The ids that acted are collected and compared once, so a failure lists all of them and
        // not just the first.
        for (const UINT id : ids) {
            page->SendMessage(WM_COMMAND, static_cast<WPARAM>(id), 0);
            if (!opened.empty())
                acted.push_back(id);
            // Emptied after each id, so that a form opened by one is not charged to the next.
            opened.clear();
        }
        EXPECT_EQ(acted, std::vector<UINT>{});
        EXPECT_TRUE(WaitUntilDone());
        // The total over all paths is compared, which also catches a request that is none of the
        // page's five.
        EXPECT_EQ(fake.Calls().size(), calls);

        // Every right held: 整单结清 opens the write-off form for the whole document.
        for (const std::string& right : rights)
            tms.Grant(right.c_str());
        // A cancel is ready for a box the command may bring up, and whatever is not used is
        // cleared right after.
        platform::test::PushModalAnswer(IDCANCEL);
        page->SendMessage(WM_COMMAND, static_cast<WPARAM>(kCmdMenuWriteOffClosed), 0);
        platform::test::ClearModalScript();
        EXPECT_TRUE(WaitUntilDone());
        // The dispatch page has no 整单结清 in its menu, so even with every right held the post must
        // open nothing there.
        if (c.offersWhole) {
            // It has to be an ASSERT, because the next line reads the first element of opened.
            ASSERT_EQ(OpenedNames(), std::vector<std::string>{"CRZFinanceVerificationDlg"});
            EXPECT_EQ(opened.front().args.GetField("fee_type"), "closed");
        } else {
            EXPECT_EQ(OpenedNames(), std::vector<std::string>{});
        }
        opened.clear();
        // The next page starts its first half without any right, so those granted here are taken
        // away again.
        tms.rights.children.clear();
        page->DestroyWindow();
    }
}

} // namespace

namespace
{

// The pages' session, noting the data events the pages subscribe to.
class HearingEnvironment : public TmsEnvironment
{
  public:
    // Both the subscription and its success are simulated: the name is noted and true returned.
    // The dialog's id is not needed.
    bool SubscribeDataEvent(const CString& name, UINT /*dialogId*/) override
    {
        heard.insert(name.str());
        return true;
    }
    // A set, so subscribing twice to one name still counts as 1 in the checks below.
    std::set<std::string> heard;
};

// A page whose rows are chosen and ticked, never typed into, opens with its grid locked; a page
// of documents edited elsewhere hears their changes.
TEST_F(WriteOffListPagesTest, EachPageLocksItsGridAndHearsItsDocumentsAsItsKindWants)
{
    struct Case {
        const char* className;
        bool locked;
        // Null means that the case says nothing about a document event, not that the page must
        // hear none.
        const char* hears;
    };
    const Case cases[] = {
        {"CRZFinanceVerificationExpenseSubDlg", true, "rz_expense"},
        {"CRZFinanceVerificationTOrderMgSubDlg", true, "rz_t_order"},
        {"CRZFinanceVerificationTOrderExpenseMgSubDlg", true, "rz_t_order_expense"},
        {"CRZFinanceVerificationTransferOrderSubDlg", true, nullptr},
        {"CRZFinanceDrayageV1VerificationMgSubDlg", false, "rz_drayage_order_relate_goods"},
        {"CRZFinanceVerificationDrayageOrderSubDlg", false, "rz_drayage_order"},
        {"CRZFinanceVerificationShippingOrderSubDlg", false, nullptr},
    };
    RegisterFinanceCreators();
    HearingEnvironment hearing;
    // The substitute session uses the fixture's client, so the pages still talk to the fake
    // service.
    hearing.client = &client;
    // It is installed before any page is made, since a page may subscribe as early as its
    // creation.
    InstallDialogEnvironment(&hearing);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.className);
        // The names heard by the page before would otherwise satisfy the checks for this one.
        hearing.heard.clear();
        DialogOpenArgs args;
        args.owner = &host;
        std::unique_ptr<CMyDialog> page = CreateDialogByName(c.className, args);
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(page->Create(CRZMainClientSubDlg::kTemplate, &host));
        page->MoveWindow(0, 0, 1340, 620);
        ASSERT_TRUE(WaitUntilDone());
        // The grid opens no cell for typing.
        const CMyListCtrl* grid = page->GetMainListControl();
        ASSERT_NE(grid, nullptr);
        // A locked grid must refuse typing and the drayage and waybill grids must allow it, so a
        // lock put on every page fails too.
        EXPECT_EQ(grid->IsEditable(), !c.locked);
        // Every page listed hears a change of department, whatever documents it shows.
        EXPECT_EQ(hearing.heard.count("event_department_changed"), 1u);
        if (c.hears != nullptr) {
            EXPECT_EQ(hearing.heard.count(c.hears), 1u) << c.hears;
        }
        page->DestroyWindow();
    }
    // The session above is a local object that ends with this test. The fixture's own is put back
    // so that nothing goes on pointing at it.
    InstallDialogEnvironment(&tms);
}

} // namespace
