// The waybill management page against the fake service: its list query, query bar, grid
// columns and toolbar, the query type, the refresh on data events, the new-waybill notice, the
// row colours and a picture of the page.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/tms/waybills/WaybillPageHarness.h"

#include "Tavo/core/ProgramResources.h"
#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/events/RZEventManager.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/UITableDef.h"
#include "platform/base/CodePage.h"
#include "src/json/Json.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string_view>

namespace
{

std::unique_ptr<CAPPParamItem> LastParams(FakeService& fake, const std::string& path)
{
    auto params = std::make_unique<CAPPParamItem>();
    const auto calls = fake.CallsTo(path);
    if (!calls.empty())
        (void)ParseJsonText(params.get(), calls.back().json.c_str(),
                            static_cast<int>(calls.back().json.size()));
    return params;
}

size_t Occurrences(const std::string& text, const std::string& part)
{
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

std::vector<std::string> ColumnNames(CControlItem* list)
{
    std::vector<std::string> names;
    for (CControlItem* column : list->GetChildren())
        names.push_back(column->name.str());
    return names;
}

TEST_F(WaybillPageTest, ListsTheBranchWaybillsWithTheQueryBarAndTheColumnsOfItsLayout)
{
    env.Grant("rz_s_order_assign");
    auto page = OpenWaybillPage();
    const auto sentTree = LastParams(fake, "/api/queryRZSOrder");
    const CAPPParamItem& sent = *sentTree;
    EXPECT_EQ(sent.GetChildValue("site_type"), "origin");
    // The fee columns of the grid ask for the waybills' fees.
    EXPECT_NE(sent.GetChildValue("rz_query_type").find("fee"), std::string::npos);
    EXPECT_FALSE(sent.GetChildValue("department_id").empty());

    // The query bar: dates, number, consignor, state, destination, department, query buttons.
    CControlItem* bar = page->FindItem("query_condition");
    ASSERT_NE(bar, nullptr);
    for (const char* name : {"rz_start_date", "rz_stop_date", "number", "consignor_name",
                             "shipping_order_state", "dest_station", "department_id"})
        EXPECT_NE(bar->FindItemSz(name), nullptr) << name;
    EXPECT_EQ(bar->FindItemSz("shipping_order_state")->fmt & 0x1203u, 0x1203u);
    EXPECT_NE(page->FindItemById(kCmdQuery), nullptr);
    // Each field starts where the one before it ends.
    const CControlItem* number = bar->FindItemSz("number");
    const CControlItem* consignor = bar->FindItemSz("consignor_name");
    EXPECT_EQ(number->value_rc.right, consignor->name_rc.left);

    // The grid's columns are the fixed list, in order, as far as the layout holds them.
    CControlItem* list = page->FindItem(CRZTMSShippingOrderMgSubDlg::kMainList);
    const std::vector<std::string> columns = ColumnNames(list);
    const auto at = [&](const char* name) {
        return std::find(columns.begin(), columns.end(), name) - columns.begin();
    };
    ASSERT_LT(at("number"), static_cast<long>(columns.size()));
    EXPECT_LT(at("accept_date"), at("number"));
    EXPECT_LT(at("dest_station"), at("consignor_name"));
    EXPECT_LT(at("consignor_name"), at("fleet_name"));
    EXPECT_LT(at("fleet_name"), at("goods_name"));
    EXPECT_EQ(at("consignor_province"), static_cast<long>(columns.size()));
    // Number cells open for copying only.
    EXPECT_NE(list->FindItemSz("number")->fmt & 0x200u, 0u);
    EXPECT_EQ(list->FindItemSz("goods_name")->fmt & 0x200u, 0u);
    page->DestroyWindow();
}

TEST_F(WaybillPageTest, ProvinceCityAndCountyColumnsTakeThePlaceOfTheStations)
{
    login->sOrderWithProvinceCityCounty = true;
    auto page = OpenWaybillPage();
    const std::vector<std::string> columns =
        ColumnNames(page->FindItem(CRZTMSShippingOrderMgSubDlg::kMainList));
    const auto has = [&](const char* name) {
        return std::find(columns.begin(), columns.end(), name) != columns.end();
    };
    EXPECT_FALSE(has("dest_station"));
    EXPECT_FALSE(has("fleet_name")); // only with the assignment right
    for (const char* name : {"consignor_province", "consignor_city", "consignee_county"})
        EXPECT_EQ(has(name),
                  theTableContainer.FindUITable("ui_table_rz_shipping_order")->FindColumn(name) != nullptr)
            << name;
    page->DestroyWindow();
}

TEST_F(WaybillPageTest, ToolbarFollowsRightsAccountSessionAndBusinessOptions)
{
    struct Case {
        const char* name;
        std::vector<const char*> rights;
        const char* userType;
        const char* departmentType;
        const char* drayageType;
        UINT privileges;
        std::vector<int> shown;
        std::vector<int> absent;
    };
    const Case cases[] = {
        {"operator of a branch",
         {"rz_s_order_new", "rz_s_order_invalid", "rz_transport_order_new", "rz_transfer_order_out",
          "rz_drayage_order_new", "rz_s_order_state_set"},
         "",
         "LTL",
         "",
         0x200,
         {1900, 2003, 1450, 1344, 1908, 1504, 1813, 1814, 1989, 1603, 1367, 1693},
         {1903, 1815, 1909, 1578, 1369, 1770}},
        {"direct-delivery branch with the plain transfer right",
         {"rz_transport_order_new", "rz_transfer_order_new", "rz_drayage_order_new"},
         "",
         "V_DIRECT",
         "pickup",
         0,
         {1344, 1504, 1909, 1529, 1989, 1693},
         {1908, 2003, 1603, 1813}},
        {"customer login",
         {"rz_s_order_new", "rz_transport_order_new", "rz_transfer_order_out", "rz_s_order_warehouse_set"},
         "custom",
         "LTL",
         "delivery",
         0,
         {1900, 1369, 1693},
         {1344, 1504, 1908, 1813, 1603}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        env.rights.Clear();
        for (const char* right : c.rights)
            env.Grant(right);
        env.userType = c.userType;
        env.businessType = c.departmentType;
        login->drayageType = c.drayageType;
        env.privilegeMask = c.privileges;
        auto page = OpenWaybillPage();
        for (const int id : c.shown)
            EXPECT_NE(page->FindItemById(id), nullptr) << id;
        for (const int id : c.absent)
            EXPECT_EQ(page->FindItemById(id), nullptr) << id;
        page->DestroyWindow();
    }
}

// A toolbar command reaches the page from a key or a post as well as from its button: where the
// button is hidden (a right withheld, the account's option off, the plain transfer given way to
// outsourcing) the command opens nothing; where the button shows it opens its dialog.
TEST_F(WaybillPageTest, ToolbarCommandsNeedWhatShowsTheirButtons)
{
    struct Case {
        const char* name;
        int command;
        const char* withheld; // of the page's rights below
        const char* added;    // besides them
        UINT privileges;
        const char* dialog;
    };
    const Case cases[] = {
        {"开单 without its right", kCmdNew, "rz_s_order_new", "", 0x200, "CRZTMSShippingOrderDlg"},
        {"补单 without the account's option", kCmdSupplementWaybill, "", "", 0, "CRZTMSShippingOrderDlg"},
        {"设置状态 without its right", kCmdSetWaybillState, "rz_s_order_state_set", "", 0x200,
         "CSelectConstantDlg"},
        {"设置仓库 without its right", kCmdSetWarehouse, "rz_s_order_warehouse_set", "", 0x200,
         "CSelectConstantDlg"},
        {"批中转 without its right", kCmdBatchTransfer, "rz_transfer_order_new", "", 0x200,
         "CRZTMSTransferOrderBatchDlg"},
        {"批中转 where the user outsources", kCmdBatchTransfer, "", "rz_transfer_order_out", 0x200,
         "CRZTMSTransferOrderBatchDlg"},
    };
    const auto grant = [&](const char* withheld, const char* added) {
        env.rights.Clear();
        for (const char* right : {"rz_s_order_new", "rz_s_order_state_set", "rz_s_order_warehouse_set",
                                  "rz_transfer_order_new", added})
            if (*right != '\0' && std::string_view(right) != withheld)
                env.Grant(right);
    };
    RecordDialogs({"CRZTMSShippingOrderDlg", "CSelectConstantDlg", "CRZTMSTransferOrderBatchDlg"});
    env.businessType = "LTL";
    std::unique_ptr<CRZTMSShippingOrderMgSubDlg> page;
    // Runs the command, ending any modal dialog it opens; the names of the dialogs it opened.
    const auto run = [&](int command) {
        opened.clear();
        platform::test::PushModalAction(
            [](HWND box) { static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDCANCEL); });
        page->OnCommandId(0, command);
        platform::test::ClearModalScript();
        return OpenedNames();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        grant(c.withheld, c.added);
        env.privilegeMask = c.privileges;
        // A page of its own: an editor it opened would take the next opening of its kind.
        page = OpenWaybillPage();
        MakeCurrent(*page, "HZ2612170001");
        Tick(*page, {"HZ2612170001"});
        EXPECT_EQ(run(c.command), std::vector<std::string>{});
        // Given what shows the button, the same command opens its dialog.
        grant("", "");
        env.privilegeMask = 0x200;
        EXPECT_EQ(run(c.command), std::vector<std::string>{c.dialog});
        EXPECT_TRUE(WaitUntilDone(client));
        page->DestroyWindow();
    }
}

// With every toolbar right, at the widths clerks' screens give the page (1340 and 1574 are
// full-screen windows at 1366x768 and 1600x900): the caption row's buttons stand side by side
// inside the list's width, none over another and none cut off, each wide enough for its caption.
TEST_F(WaybillPageTest, TheToolbarFitsThePageWidthWithNoButtonOverAnother)
{
    for (const char* right :
         {"rz_s_order_new", "rz_s_order_invalid", "rz_s_order_delete", "rz_transport_order_new",
          "rz_transfer_order_out", "rz_transfer_order_self", "rz_s_order_roll_over", "rz_drayage_order_new",
          "s_order_transfer", "rz_s_order_state_set", "rz_s_order_warehouse_set"})
        env.Grant(right);
    env.businessType = "LTL";
    env.privilegeMask = 0x200;
    constexpr int kToolbar[] = {1900, 2003, 1450, 1903, 1344, 1908, 1504, 1813, 1814,
                                1815, 1816, 1578, 1989, 1603, 1770, 1367, 1369, 1693};
    for (const int width : {1000, 1180, 1340, 1574, 1900}) {
        SCOPED_TRACE(width);
        auto page = OpenWaybillPage();
        page->MoveWindow(0, 0, width, 620);
        platform::test::ProcessEvents();
        const CControlItem* list = page->FindItem(CRZTMSShippingOrderMgSubDlg::kMainList);
        ASSERT_NE(list, nullptr);
        std::vector<std::pair<int, CRect>> shown;
        for (const int id : kToolbar) {
            const CControlItem* item = page->FindItemById(id);
            ASSERT_NE(item, nullptr) << id;
            if (item->visible == 0 || item->window == nullptr || (item->window->GetStyle() & WS_VISIBLE) == 0)
                continue;
            CRect box;
            item->window->GetWindowRect(&box);
            page->ScreenToClient(&box);
            EXPECT_LE(box.right, list->value_rc.right) << id;
            int least = 0;
            int height = 0;
            page->MeasureButtonText("small_button", item->displayname, least, height, nullptr);
            EXPECT_GE(box.Width(), least) << id;
            shown.emplace_back(id, box);
        }
        for (size_t i = 0; i < shown.size(); ++i) {
            for (size_t j = i + 1; j < shown.size(); ++j) {
                CRect both;
                EXPECT_FALSE(both.IntersectRect(&shown[i].second, &shown[j].second))
                    << shown[i].first << " covers " << shown[j].first;
            }
        }
        if (width >= 1340) {
            EXPECT_EQ(shown.size(), std::size(kToolbar))
                << "every command has room; list right " << list->value_rc.right;
        }
        page->DestroyWindow();
    }
}

TEST_F(WaybillPageTest, QueryTypeNamesThePartsTheListShows)
{
    auto page = OpenWaybillPage();
    CControlItem* list = page->FindItem(CRZTMSShippingOrderMgSubDlg::kMainList);
    // Each case shows only its own columns.
    const std::vector<CControlItem*> kept(list->GetChildren().begin(), list->GetChildren().end());
    for (CControlItem* column : kept)
        list->RemoveChild(column);
    struct Case {
        std::vector<const char*> extraColumns;
        const char* business;
        const char* expected; // empty: no "rz_query_type"
    };
    const Case cases[] = {
        {{}, "LTL", ""},
        {{"accept_date", "urgent"}, "LTL", ""},
        {{"prepay"}, "LTL", "fee"},
        {{"po_number"}, "LTL", "ponumber"},
        {{"t_number", "ts_carrier_name", "v_remark"}, "LTL", "transport|transfer|v_remark"},
        {{"driver_name"}, "LTL", "transport"},
        {{"driver_name"}, "IWD", "dispatch|transport"},
        {{"volume_k", "invoice_number", "d_total_fee", "track_time", "transfer_out_op"},
         "3PL",
         "finance|drayage|track|transfer_op|inv|vk"},
        {{"statement_number"}, "LTL", "fee"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        std::vector<CControlItem*> added;
        for (const char* name : c.extraColumns) {
            auto* column = new CControlItem;
            column->name = name;
            list->AddChild(column);
            added.push_back(column);
        }
        login->companyBusinessType = c.business;
        login->fleetId = "31";
        login->newWaybillMark = true;
        CAPPParamItem params;
        page->AddQueryType(&params);
        EXPECT_EQ(params.GetChildValue("rz_query_type"), c.expected);
        EXPECT_EQ(params.FindChild("rz_query_type") != nullptr, *c.expected != '\0');
        EXPECT_EQ(params.GetChildValue("site_type"), "origin");
        EXPECT_EQ(params.GetChildValue("fleet_id"), "31");
        EXPECT_FALSE(login->newWaybillMark); // a list query acknowledges the notice
        for (CControlItem* column : added) {
            list->RemoveChild(column);
            delete column;
        }
    }
    login->fleetId = "0";
    CAPPParamItem params;
    page->AddQueryType(&params);
    EXPECT_EQ(params.FindChild("fleet_id"), nullptr);
    for (CControlItem* column : kept)
        list->AddChild(column);
    page->DestroyWindow();
}

TEST_F(WaybillPageTest, DocumentEventsRereadTheirWaybillsWithOneQueryTypeAndNoCopiedPaging)
{
    auto page = OpenWaybillPage();
    CControlItem* list = page->FindItem(CRZTMSShippingOrderMgSubDlg::kMainList);
    auto* column = new CControlItem;
    column->name = "t_number";
    list->AddChild(column);
    page->OnQuery(0, 0); // the remembered query now carries a query type
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return fake.CallsTo("/api/queryRZSOrder").size() >= 2; }, 5000));
    EXPECT_TRUE(WaitUntilDone(client));
    RecordOf(*page, "HZ2612170001")->SetValue("consignee_name", "old");
    const size_t before = fake.CallsTo("/api/queryRZSOrder").size();

    CAPPParamItem event;
    event.AddArray("items")->AddObject("item")->AddChild("id", "71001");
    page->DeliverDataEvent("rz_transport_order", 2, &event);
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return fake.CallsTo("/api/queryRZSOrder").size() > before; }, 5000));
    const std::string json = fake.CallsTo("/api/queryRZSOrder").back().json;
    EXPECT_EQ(Occurrences(json, "\"rz_query_type\""), 1u);
    EXPECT_LE(Occurrences(json, "\"offset\""), 1u);
    EXPECT_LE(Occurrences(json, "\"rows\""), 1u);
    CAPPParamItem params;
    (void)ParseJsonText(&params, json.c_str(), static_cast<int>(json.size()));
    EXPECT_EQ(params.GetChildValue("transport_order_id"), "71001");
    EXPECT_NE(params.GetChildValue("rz_query_type").find("|transport"), std::string::npos);
    // The two waybills of that transport are refreshed in place; the list keeps its rows.
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return RecordOf(*page, "HZ2612170001")->GetValue("consignee_name") != "old"; }, 5000));
    EXPECT_EQ(Grid(*page)->GetItemCount(), 38);

    // Ids that are not positive whole numbers send nothing.
    const size_t after = fake.CallsTo("/api/queryRZSOrder").size();
    for (const char* id : {"", "0", "7x"}) {
        CAPPParamItem bad;
        bad.AddArray("items")->AddObject("item")->AddChild("id", id);
        page->DeliverDataEvent("rz_drayage_order", 2, &bad);
    }
    EXPECT_TRUE(WaitUntilDone(client));
    EXPECT_EQ(fake.CallsTo("/api/queryRZSOrder").size(), after);
    page->DestroyWindow();
}

TEST_F(WaybillPageTest, NewWaybillNoticeBlinksUntilAListQuery)
{
    auto first = OpenWaybillPage();
    auto second = OpenWaybillPage();
    const auto label = [](CRZTMSShippingOrderMgSubDlg& page) {
        return page.FindItem("new_order_notify")->value.str();
    };
    const std::string notice = platform::GbkToUtf8String("新订单");
    login->newWaybillMark = true;
    std::vector<std::string> shown;
    for (int tick = 0; tick < 4; ++tick) {
        first->SendMessage(WM_TIMER, CRZTMSShippingOrderMgSubDlg::kNoticeTimer, 0);
        shown.push_back(label(*first));
    }
    EXPECT_EQ(shown, (std::vector<std::string>{notice, "", notice, ""}));
    // Each page blinks on its own: ticking together, both show the notice on one tick and
    // clear it on the next, whatever the other page's ticks did.
    std::vector<std::string> both;
    for (int tick = 0; tick < 4; ++tick) {
        first->SendMessage(WM_TIMER, CRZTMSShippingOrderMgSubDlg::kNoticeTimer, 0);
        second->SendMessage(WM_TIMER, CRZTMSShippingOrderMgSubDlg::kNoticeTimer, 0);
        both.push_back(label(*first) + "|" + label(*second));
    }
    const std::string on = notice + "|" + notice;
    EXPECT_EQ(both, (std::vector<std::string>{on, "|", on, "|"}));
    first->SendMessage(WM_TIMER, CRZTMSShippingOrderMgSubDlg::kNoticeTimer, 0);

    // A query on either page acknowledges it; both labels go blank on their next tick.
    second->OnQuery(0, 0);
    EXPECT_FALSE(login->newWaybillMark);
    first->SendMessage(WM_TIMER, CRZTMSShippingOrderMgSubDlg::kNoticeTimer, 0);
    second->SendMessage(WM_TIMER, CRZTMSShippingOrderMgSubDlg::kNoticeTimer, 0);
    EXPECT_EQ(label(*first), "");
    EXPECT_EQ(label(*second), "");
    first->DestroyWindow();
    second->DestroyWindow();
}

// The notice's blink timer ticks only while new waybills wait to be seen: not on the open page
// without them, from the main window's word of them until a list query has them seen.
TEST_F(WaybillPageTest, TheNewWaybillNoticeTicksOnlyWhileNewWaybillsWaitToBeSeen)
{
    platform::test::UseManualClock(true);
    // The page paints its background picture, as in the program.
    RegisterProgramResources();
    auto page = OpenWaybillPage();
    platform::test::MessageRecorder timers(page->GetSafeHwnd());
    const auto noticeTicks = [&timers] {
        const std::vector<MSG> ticks = timers.Messages(WM_TIMER);
        return std::count_if(ticks.begin(), ticks.end(), [](const MSG& tick) {
            return tick.wParam == CRZTMSShippingOrderMgSubDlg::kNoticeTimer;
        });
    };
    // Whether the page shows the notice as it paints now: its red text in the label's place.
    const auto showsNotice = [&page] {
        const platform::test::Snapshot shot = platform::test::RenderWindow(page->GetSafeHwnd());
        const CRect label = page->FindItem("new_order_notify")->name_rect;
        int red = 0;
        for (int y = label.top; y < label.bottom; ++y)
            for (int x = label.left; x < label.right; ++x) {
                const COLORREF c = shot.Pixel(x, y);
                red += GetRValue(c) > 200 && GetGValue(c) < 80 && GetBValue(c) < 80 ? 1 : 0;
            }
        return red > 30;
    };
    const auto run = [](DWORD milliseconds) {
        platform::test::AdvanceClock(milliseconds);
        platform::test::ProcessEvents();
    };
    run(3000);
    EXPECT_EQ(noticeTicks(), 0);
    EXPECT_FALSE(showsNotice());

    // What the main window does on a reply that counts new waybills.
    login->newWaybillMark = true;
    CAPPParamItem noted;
    EXPECT_TRUE(env.events.Publish(kNewWaybillsEvent, 2, 0, &noted));
    std::vector<bool> shown;
    for (int tick = 0; tick < 4; ++tick) {
        run(CRZTMSShippingOrderMgSubDlg::kNoticePeriod);
        shown.push_back(showsNotice());
    }
    EXPECT_EQ(noticeTicks(), 4);
    // It blinks: shown on every other tick.
    EXPECT_EQ(std::count(shown.begin(), shown.end(), true), 2);
    EXPECT_NE(shown[0], shown[1]);
    EXPECT_NE(shown[1], shown[2]);

    // A list query has them seen: the next tick clears the notice, and nothing ticks after it.
    page->OnQuery(0, 0);
    EXPECT_TRUE(WaitUntilDone(client));
    run(CRZTMSShippingOrderMgSubDlg::kNoticePeriod);
    EXPECT_FALSE(showsNotice());
    const auto ticks = noticeTicks();
    run(3000);
    EXPECT_EQ(noticeTicks(), ticks);
    platform::test::UseManualClock(false);
    page->DestroyWindow();
}

TEST_F(WaybillPageTest, MarkedRowsWinOverTickedRowsInTheirColours)
{
    auto page = OpenWaybillPage();
    Tick(*page, {"HZ2612170010", "HZ2612170001"});
    const auto colours = [&](const char* number) {
        RowInfo* row = Grid(*page)->FindRow(RowOf(*page, number));
        return std::pair<COLORREF, COLORREF>(row->Cell(1)->m_textColor, row->Cell(1)->m_bkColor);
    };
    EXPECT_EQ(colours("HZ2612170010"), std::make_pair(RGB(55, 255, 255), RGB(200, 0, 0)));
    EXPECT_EQ(colours("HZ2612170001"), std::make_pair(RGB(10, 10, 10), RGB(192, 255, 192)));
    EXPECT_NE(colours("HZ2612170002").second, RGB(192, 255, 192));
    page->DestroyWindow();
}

TEST_F(WaybillPageTest, SelectingAllColoursTheRowsAndUpdatesTheButtons)
{
    env.Grant("rz_s_order_delete");
    auto page = OpenWaybillPage();
    MakeCurrent(*page, "HZ2612170001");
    EXPECT_FALSE(IsEnabled(*page, 1903));
    CMyListCtrl* grid = Grid(*page);
    const int listId = page->FindItem(CRZTMSShippingOrderMgSubDlg::kMainList)->id;
    grid->CheckColumn(0, 1);
    page->OnListCheckAll(static_cast<WPARAM>(listId), 0);
    const auto background = [&](const char* number) {
        return grid->FindRow(RowOf(*page, number))->Cell(1)->m_bkColor;
    };
    EXPECT_EQ(background("HZ2612170001"), RGB(192, 255, 192));
    EXPECT_EQ(background("HZ2612170010"), RGB(200, 0, 0));
    EXPECT_TRUE(IsEnabled(*page, 1903)); // the invalidated waybill is among the shown rows
    // Unticking all brings the state colours back.
    grid->CheckColumn(0, 0);
    page->OnListCheckAll(static_cast<WPARAM>(listId), 0);
    EXPECT_NE(background("HZ2612170001"), RGB(192, 255, 192));
    EXPECT_EQ(background("HZ2612170010"), RGB(200, 0, 0));
    page->DestroyWindow();
}

// With rows ticked, 作废 and 删除 count every shown row as it stands now: a row an event changed
// or a row that left the grid no longer counts, however often it was formatted before.
TEST_F(WaybillPageTest, TickedButtonsFollowTheShownRowsAsEventsChangeAndRemoveThem)
{
    env.Grant("rz_s_order_invalid");
    env.Grant("rz_s_order_delete");
    auto page = OpenWaybillPage();
    CControlItem* list = page->FindItem(CRZTMSShippingOrderMgSubDlg::kMainList);
    const auto event = [&](const char* id,
                           std::initializer_list<std::pair<const char*, const char*>> fields) {
        CAPPParamItem items;
        CAPPParamItem* row = items.AddObject("item");
        row->AddChild("id", id);
        for (const auto& [name, value] : fields)
            row->AddChild(name, value);
        page->ApplyRowsToList(list, &items);
        page->UpdateButtons();
    };
    Tick(*page, {"HZ2612170012"});
    EXPECT_TRUE(IsEnabled(*page, 1450));
    EXPECT_TRUE(IsEnabled(*page, 1903));

    // Every waybill 作废 could take arrives, and the invalidated ones are restored.
    for (const char* id : {"61001", "61002", "61003", "61005", "61006", "61007", "61010"})
        event(id, {{"shipping_order_state", "arrived"}});
    // The waybill list's samples, waiting or on their way.
    for (int id = 60001; id <= 60008; ++id)
        event(std::to_string(id).c_str(), {{"shipping_order_state", "arrived"}});
    // The departure warehouse's stock, waiting there.
    for (int id = 64001; id <= 64008; ++id)
        event(std::to_string(id).c_str(), {{"shipping_order_state", "arrived"}});
    for (const char* id : {"61008", "60008"})
        event(id, {{"shipping_order_state", "arrived"}, {"is_invalid", "0"}});
    EXPECT_FALSE(IsEnabled(*page, 1450));
    EXPECT_FALSE(IsEnabled(*page, 1903));

    // One waits again, many times over; then its row leaves the grid.
    for (int n = 0; n < 300; ++n)
        event("61001", {{"shipping_order_state", n % 2 == 0 ? "arrived" : "waiting"}});
    EXPECT_TRUE(IsEnabled(*page, 1450));
    EXPECT_EQ(Grid(*page)->GetItemCount(), 38);
    Grid(*page)->DeleteItem(RowOf(*page, "HZ2612170001"));
    page->UpdateButtons();
    EXPECT_FALSE(IsEnabled(*page, 1450));
    page->DestroyWindow();
}

// The program's own item windows, so that the picture shows the page as users see it.
void MakeProgramControls(CControlItem& item, CMyDialog& dialog, int mode)
{
    item_windows::CreateControls(item, &dialog, mode);
}

TEST_F(WaybillPageTest, PictureShowsQueryBarToolbarAndRows)
{
    for (const char* right :
         {"rz_s_order_new", "rz_s_order_invalid", "rz_s_order_delete", "rz_transport_order_new",
          "rz_transfer_order_out", "rz_drayage_order_new", "rz_s_order_state_set"})
        env.Grant(right);
    testWindows.makeControls = &MakeProgramControls;
    auto page = OpenWaybillPage();
    Tick(*page, {"HZ2612170002", "HZ2612170005"});
    MakeCurrent(*page, "HZ2612170003");
    EXPECT_TRUE(WaitUntilDone(client));
    const platform::test::Snapshot shot = platform::test::RenderWindow(page->GetSafeHwnd());
    if (const char* keep = std::getenv("TAVO_KEEP_WAYBILL_PNG"))
        (void)shot.SavePng(keep);
    ASSERT_EQ(shot.width, 1180);
    const COLORREF background = shot.Pixel(1175, 615);
    // The query bar, the toolbar row and the rows each draw something of their own.
    EXPECT_GT(shot.CountDifferent(CRect(10, 8, 700, 40), background), 300);
    EXPECT_GT(shot.CountDifferent(CRect(10, 53, 900, 81), background), 300);
    EXPECT_GT(shot.CountDifferent(CRect(10, 90, 1100, 380), background), 3000);
    // The ticked rows show the checked colour.
    const CControlItem* list = page->FindItem(CRZTMSShippingOrderMgSubDlg::kMainList);
    int green = 0;
    for (int y = list->value_rc.top; y < list->value_rc.top + 330; ++y) {
        const COLORREF c = shot.Pixel(list->value_rc.left + 950, y);
        green += GetGValue(c) > GetRValue(c) + 30 && GetGValue(c) > GetBValue(c) + 30 ? 1 : 0;
    }
    EXPECT_GT(green, 10);
    page->DestroyWindow();
}

} // namespace

// A layout the user's store holds is held to what the list can show: widths no screen holds
// are cut to the screen, codes the list does not know cost no column.
TEST_F(WaybillPageTest, AStoredLayoutShowsEveryColumnItKnowsWhateverItsWidthsAndCodes)
{
    const std::vector<std::pair<std::string, std::string>> known = {{"accept_date", "2147483647"},
                                                                    {"number", "2147483647"},
                                                                    {"consignor_name", "100"},
                                                                    {"goods_name", "80"}};
    const auto layout = [&](int unknownCodes) {
        std::string items;
        int id = 0;
        const auto add = [&](const std::string& code, const std::string& width) {
            ++id;
            items += (items.empty() ? "" : ",") + std::string(R"({"id":")") + std::to_string(id) +
                     R"(","parent_code":"","code":")" + code + R"(","width":")" + width + R"(","seq":")" +
                     std::to_string(id) + R"("})";
        };
        for (const auto& [code, width] : known)
            add(code, width);
        for (int i = 0; i < unknownCodes; ++i)
            add("gone_" + std::to_string(i), "90");
        const std::string json =
            std::string(
                R"({"id":"501","company_id":"1001","ui_table_code":"ui_table_rz_shipping_order","code":")") +
            CRZTMSShippingOrderMgSubDlg::kMainList +
            R"(","username":"demo","name":"mine","version":"3","UI_TABLE_USER_ITEM":[)" + items + "]}";
        auto tree = std::make_unique<CAPPParamItem>();
        EXPECT_TRUE(ParseJsonText(tree.get(), json.c_str(), static_cast<int>(json.size())));
        return tree;
    };
    for (const int unknown : {0, 50000}) {
        SCOPED_TRACE(unknown);
        CMyDialog saver(kTestTemplate, nullptr);
        ASSERT_TRUE(saver.StoreUITableUserLocally(layout(unknown).get()));
        testWindows.makeControls = &MakeProgramControls;
        auto page = OpenWaybillPage();
        if (const char* keep = std::getenv("TAVO_KEEP_WAYBILL_PNG"); keep != nullptr && unknown == 0)
            (void)platform::test::RenderWindow(page->GetSafeHwnd()).SavePng(keep);
        CControlItem* list = page->FindItem(CRZTMSShippingOrderMgSubDlg::kMainList);
        ASSERT_NE(list, nullptr);
        std::vector<std::string> expected = {"seq"};
        for (const auto& entry : known)
            expected.push_back(entry.first);
        EXPECT_EQ(ColumnNames(list), expected);
        CMyListCtrl* grid = Grid(*page);
        ASSERT_EQ(grid->GetColumnCount(), static_cast<int>(expected.size()));
        CRect client;
        grid->GetClientRect(&client);
        for (int i = 0; i < grid->GetColumnCount(); ++i) {
            const ColumnInfo* column = grid->GetColumn(i);
            SCOPED_TRACE(column->m_item != nullptr ? column->m_item->name.str() : std::string("?"));
            // Every column shows on the page at once, each after the one before it.
            EXPECT_GE(column->m_rect.left, 0);
            EXPECT_GT(column->m_rect.right, column->m_rect.left);
            EXPECT_LE(column->m_rect.right, client.right);
            if (i > 0) {
                EXPECT_EQ(column->m_rect.left, grid->GetColumn(i - 1)->m_rect.right);
            }
        }
        // The widths no screen holds were the registry's, the others as the layout has them.
        EXPECT_EQ(list->FindItemSz("consignor_name")->name_rc.Width(), 100);
        EXPECT_EQ(list->FindItemSz("goods_name")->name_rc.Width(), 80);
        page->DestroyWindow();
    }
}
