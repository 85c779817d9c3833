// The transport-order editor with its windows against the fake service: its tabs by rights,
// mode and transport type; an order opened by id alone read for its type first; a sample order
// loaded with its waybills into the route tree; waybills taken through the real goods picker;
// and the save bodies of a first save and the update after it.

#include "tests/Tavo/tms/torders/TOrderPageHarness.h"

#include "Tavo/controls/WarningDlg.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/forms/ChildPageTemplate.h"
#include "Tavo/framework/forms/RZTab.h"
#include "Tavo/framework/forms/RZTabItem.h"
#include "Tavo/tms/goodspicker/GoodsPickerCreators.h"
#include "Tavo/tms/goodspicker/StowageAddGoodsSubDlg.h"
#include "Tavo/tms/LoadedGoodsMenu.h"
#include "Tavo/tms/loading/ArrivedConfirmDlg.h"
#include "Tavo/tms/loading/LoadingCreators.h"
#include "Tavo/controls/combo/MyComboBox.h"
#include "Tavo/framework/pickers/SelectOilCardDlg.h"
#include "Tavo/framework/pickers/SelectProvinceCityDlg.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "platform/Menu.h"
#include "platform/Shell.h"
#include "Tavo/tms/transportorder/RZTMSTransportOrderDlg.h"
#include "Tavo/tms/transportorder/RZTMSTransportOrderInfoSubPage.h"
#include "Tavo/tms/transportorder/RZTMSTransportOrderStubSubPage.h"
#include "Tavo/tms/transportorder/TransportOrderCreators.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "src/FixedPoint.h"
#include "src/Json.h"
#include "src/ParamItem.h"
#include "tests/support/FakeTransportOrderBook.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace
{

class TransportOrderDlgTest : public TOrderPageTest
{
  protected:
    void SetUp() override
    {
        TOrderPageTest::SetUp();
        env.departmentId = "12";
        login->departmentId = "12";
        RegisterGoodsPickerCreators();
        RegisterTransportOrderCreators();
        RegisterLoadingCreators();
    }
    void TearDown() override
    {
        platform::test::ClearModalScript();
        TOrderPageTest::TearDown();
    }
    std::unique_ptr<CRZTMSTransportOrderDlg> Open(bool newOrder, const char* type, const char* id, int dcMode = 0)
    {
        DialogOpenArgs args;
        args.owner = &host;
        args.width = 1400;
        args.height = 800;
        args.newRecord = newOrder;
        args.dcMode = dcMode;
        if (type != nullptr)
            args.SetField("transport_type", type);
        std::unique_ptr<CMyDialog> made = CreateDialogByName("CRZTMSTransportOrderDlg", args);
        auto* editor = dynamic_cast<CRZTMSTransportOrderDlg*>(made.get());
        EXPECT_NE(editor, nullptr);
        if (editor == nullptr)
            return nullptr;
        (void)made.release();
        std::unique_ptr<CRZTMSTransportOrderDlg> owned(editor);
        if (id != nullptr)
            owned->SetRecordId(id);
        EXPECT_TRUE(owned->Create(CRZBaseDlg::kEmptyTemplate, &host));
        platform::test::PumpUntil([] { return false; }, 100);
        return owned;
    }
    static std::vector<std::string> Tabs(CRZTMSTransportOrderDlg& editor)
    {
        std::vector<std::string> captions;
        for (const CRZTabItem* tab = editor.m_sheet.GetFirstTab(); tab != nullptr; tab = tab->m_next)
            captions.push_back(tab->m_title.str());
        return captions;
    }
    static CMyListCtrl* Goods(CRZTMSTransportOrderInfoSubPage& page) { return page.GoodsGrid(); }
    void PickAll(size_t offered)
    {
        platform::test::PushModalAction([offered](HWND window) {
            auto* picker = dynamic_cast<CStowageAddGoodsSubDlg*>(CWnd::FromHandle(window));
            ASSERT_NE(picker, nullptr);
            EXPECT_TRUE(platform::test::PumpUntil(
                [&] { return picker->StockGrid() && picker->StockGrid()->GetItemCount() >= static_cast<int>(offered); },
                10000));
            picker->OnCommandId(0, 1946);
            picker->OnCommandId(0, 1911);
        });
    }
    static std::unique_ptr<CAPPParamItem> Parse(const std::string& json)
    {
        auto tree = std::make_unique<CAPPParamItem>();
        EXPECT_TRUE(ParseJsonText(tree.get(), json.c_str(), static_cast<int>(json.size())));
        return tree;
    }
};

struct TabCase {
    const char* type;
    int dcMode;
    bool distributionRight;
    std::vector<std::string> tabs;
};

TEST_F(TransportOrderDlgTest, TheTabsFollowTheRightsTheModeAndTheTransportType)
{
    const TabCase cases[] = {
        {"ltll", 0, false, {"配载信息", "大车直送", "装车清单", "运输协议"}},
        {"ltll", 0, true, {"配载信息", "分流费", "大车直送", "装车清单", "运输协议"}},
        {"throuth", 0, false, {"配载信息", "装车清单", "运输协议"}},
        {"ltll ", 0, false, {"配载信息", "装车清单", "运输协议"}},
        {"LTLL", 0, false, {"配载信息", "装车清单", "运输协议"}},
        {"ltll", 1, true, {"配载信息", "分流费", "装车清单"}},
        {"ltll", 1, false, {"配载信息", "装车清单"}},
    };
    for (const TabCase& c : cases) {
        env.rights.Clear();
        if (c.distributionRight)
            env.Grant("rz_transport_order_distribution");
        auto editor = Open(true, c.type, nullptr, c.dcMode);
        ASSERT_TRUE(editor);
        EXPECT_EQ(Tabs(*editor), c.tabs) << c.type << " " << c.dcMode << " " << c.distributionRight;
        EXPECT_EQ(editor->GetCaptionText(), "新建运输单");
        ASSERT_NE(editor->InfoPage(), nullptr);
        ASSERT_NE(editor->m_sheet.GetCurrentTab(), nullptr);
        EXPECT_EQ(editor->m_sheet.GetCurrentTab()->m_page, editor->InfoPage());
        editor->DestroyWindow();
    }
}

TEST_F(TransportOrderDlgTest, AnOrderOpenedByIdAloneIsReadForItsTypeBeforeItsPagesAreMade)
{
    auto editor = Open(false, nullptr, "71001");
    ASSERT_TRUE(editor);
    ASSERT_TRUE(platform::test::PumpUntil([&] { return editor->InfoPage() != nullptr; }, 10000));
    EXPECT_EQ(Tabs(*editor), (std::vector<std::string>{"配载信息", "大车直送", "装车清单", "运输协议"}));
    EXPECT_EQ(editor->GetCaptionText(), "运输单信息");
    CRZTMSTransportOrderInfoSubPage& page = *editor->InfoPage();
    ASSERT_TRUE(platform::test::PumpUntil([&] { return Goods(page) && Goods(page)->GetItemCount() == 3; }, 10000));
    // The loaded waybills stand under the order's destination by city.
    RouteNode* station = page.Route().FindStop(reinterpret_cast<const char*>(u8"宁波分公司"));
    ASSERT_NE(station, nullptr);
    EXPECT_EQ(station->Kind(), RouteNode::kDestStation);
    EXPECT_EQ(station->CountChildren(), 2);
    EXPECT_EQ(station->CountWaybills(), 3);
    ASSERT_NE(page.RouteTree(), nullptr);
    EXPECT_EQ(std::string(page.RouteTree()->GetItemText(station->Item())), "目的网点(宁波分公司)(3)");
    // The other pages are shown the rows the grid shows.
    EXPECT_EQ(page.SharedGoods()->Records().size(), 3u);
    const std::string query = fake.CallsTo("/api/queryRZTransportOrder").back().json;
    EXPECT_NE(query.find(R"("rz_query_type":"fee|goods|s_order|s_fee")"), std::string::npos) << query;
    editor->DestroyWindow();
}

TEST_F(TransportOrderDlgTest, PickedWaybillsGoToTheSelectedStopOnceAndASaveCarriesThemInTreeOrder)
{
    auto editor = Open(true, "ltll", nullptr);
    ASSERT_TRUE(editor);
    CRZTMSTransportOrderInfoSubPage& page = *editor->InfoPage();
    // 添加 without a stop only warns.
    bool warned = false;
    platform::test::PushModalAction([&warned](HWND box) {
        warned = true;
        static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK);
    });
    page.OnCommandId(0, 1912);
    platform::test::ClearModalScript();
    EXPECT_TRUE(warned);
    EXPECT_TRUE(fake.CallsTo("/api/queryRZSOrderInventory").empty());
    RouteNode* stop = page.Route().AddStop(RouteNode::kUnloadingPoint, reinterpret_cast<const char*>(u8"上海分公司"));
    ASSERT_NE(stop, nullptr);
    ASSERT_EQ(page.SelectedStop(), stop);
    page.SetItemValue(CRZTMSTransportOrderInfoSubPage::kTable, "dest_station_name",
                      reinterpret_cast<const char*>(u8"上海分公司"));
    page.SetItemValue(CRZTMSTransportOrderInfoSubPage::kTable, "dispatch_station_name",
                      reinterpret_cast<const char*>(u8"杭州分公司"));
    // As typed by the user: the form sends what changed.
    for (const char* typed : {"dest_station_name", "dispatch_station_name"})
        page.FindItemIn(CRZTMSTransportOrderInfoSubPage::kTable, typed)->SetModified(TRUE);
    PickAll(8);
    page.OnCommandId(0, 1912);
    ASSERT_TRUE(platform::test::PumpUntil([&] { return Goods(page)->GetItemCount() == 8; }, 10000));
    EXPECT_EQ(stop->CountWaybills(), 8);
    // The same waybills picked again are not loaded twice.
    PickAll(0);
    page.OnCommandId(0, 1912);
    EXPECT_EQ(Goods(page)->GetItemCount(), 8);
    // The freight is what the ways of payment add up to.
    page.SetItemValue(CRZTMSTransportOrderInfoSubPage::kTable, "prepay", "700");
    page.OnItemModified(0, page.FindItemIn(CRZTMSTransportOrderInfoSubPage::kTable, "prepay")->id);
    EXPECT_EQ(std::string(page.FindItemIn(CRZTMSTransportOrderInfoSubPage::kTable, "freight")->GetValue()), "700.00");
    // Saving a new order posts it to the insert path with its waybills in tree order; the reply
    // rebuilds the tree, so the order is read first.
    std::vector<std::string> order;
    for (const auto& city : stop->Children())
        for (const CRZTable* record : city->Waybills())
            order.push_back(record->GetValue("shipping_order_id").str());
    // The sample order names no dispatching branch, which a save needs.
    page.SetItemValue(CRZTMSTransportOrderInfoSubPage::kTable, "dispatch_station_name",
                      reinterpret_cast<const char*>(u8"杭州分公司"));
    page.FindItemIn(CRZTMSTransportOrderInfoSubPage::kTable, "dispatch_station_name")->SetModified(TRUE);
    std::string refused;
    platform::test::PushModalAction([&refused](HWND box) {
        if (auto* shown = dynamic_cast<CWarningDlg*>(CWnd::FromHandle(box)))
            refused = shown->m_text.str();
        static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK);
    });
    page.SaveForm(0, 1901);
    platform::test::ClearModalScript();
    ASSERT_EQ(refused, "");
    page.SaveForm(0, 1901);
    ASSERT_TRUE(platform::test::PumpUntil([&] { return !fake.CallsTo("/api/insertRZTransportOrder").empty(); }, 10000));
    EXPECT_EQ(fake.CallsTo("/api/insertRZTransportOrder").size(), 1u) << "no second save while one is pending";
    const auto first = Parse(fake.CallsTo("/api/insertRZTransportOrder").back().json);
    const CAPPParamItem* item = first->FindChild("items")->FindChild("item");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->FindChild("id") == nullptr || item->GetChildValue("id").empty(), true);
    const CAPPParamItem* loaded = item->FindChild(CRZTMSTransportOrderInfoSubPage::kGoodsList);
    ASSERT_NE(loaded, nullptr);
    ASSERT_EQ(loaded->children.size(), 8u);
    for (size_t i = 0; i < order.size(); ++i)
        EXPECT_EQ(loaded->children[i]->GetChildValue("shipping_order_id"), order[i]) << i;
    // The reply gives the order its id and the waybills their rows on the service.
    ASSERT_TRUE(platform::test::PumpUntil([&] { return page.m_editNew == 0 && !page.m_record.GetValue("id").IsEmpty(); },
                                          10000));
    ASSERT_TRUE(platform::test::PumpUntil([&] { return Goods(page)->GetItemCount() == 8; }, 10000));
    EXPECT_EQ(fake.TransportOrders().WaybillsOf(page.m_record.GetValue("id").str()), order);
    EXPECT_EQ(editor->GetCaptionText(), "运输单信息") << "a saved order is no longer new";
    editor->DestroyWindow();
}

TEST_F(TransportOrderDlgTest, ACostAndARemarkTypedIntoWaybillLinesReachTheirRecordsTheTotalAndTheSave)
{
    auto editor = Open(false, "ltll", "71001");
    ASSERT_TRUE(editor);
    CRZTMSTransportOrderInfoSubPage& page = *editor->InfoPage();
    ASSERT_TRUE(platform::test::PumpUntil([&] { return Goods(page) != nullptr && Goods(page)->GetItemCount() >= 2; },
                                          10000));
    CMyListCtrl& grid = *Goods(page);
    // As the cell editor commits them: the grid tells the page which cell changed.
    const int first = grid.GetRowId(0);
    const int second = grid.GetRowId(1);
    for (int pos = 2; pos < grid.GetItemCount(); ++pos)
        (void)grid.SetItemTextByName(grid.GetRowId(pos), "r_cost", "10", 1);
    (void)grid.SetItemTextByName(first, "r_cost", "120", 1);
    (void)grid.SetItemTextByName(second, "r_cost", "35.5", 1);
    (void)grid.SetItemTextByName(second, "r_remark", reinterpret_cast<const char*>(u8"轻放"), 1);
    platform::test::ProcessEvents();
    const std::string firstWaybill = grid.GetItemData(first)->GetValue("shipping_order_id").str();
    const std::string secondWaybill = grid.GetItemData(second)->GetValue("shipping_order_id").str();
    EXPECT_EQ(std::string(grid.GetItemData(first)->GetValue("r_cost")), "120");
    EXPECT_EQ(std::string(grid.GetItemData(second)->GetValue("r_cost")), "35.5");
    EXPECT_EQ(std::string(grid.GetItemData(second)->GetValue("r_remark")), reinterpret_cast<const char*>(u8"轻放"));
    EXPECT_EQ(ParseFixedPoint(grid.GetColumnTotal("r_cost"), 2), 15550 + 1000 * (grid.GetItemCount() - 2));
    // The sample order names no dispatching branch, which a save needs.
    page.SetItemValue(CRZTMSTransportOrderInfoSubPage::kTable, "dispatch_station_name",
                      reinterpret_cast<const char*>(u8"杭州分公司"));
    page.FindItemIn(CRZTMSTransportOrderInfoSubPage::kTable, "dispatch_station_name")->SetModified(TRUE);
    std::string refused;
    platform::test::PushModalAction([&refused](HWND box) {
        if (auto* shown = dynamic_cast<CWarningDlg*>(CWnd::FromHandle(box)))
            refused = shown->m_text.str();
        static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK);
    });
    page.SaveForm(0, 1901);
    platform::test::ClearModalScript();
    ASSERT_EQ(refused, "");
    ASSERT_TRUE(platform::test::PumpUntil([&] { return !fake.CallsTo("/api/updateRZTransportOrder").empty(); }, 10000));
    const auto sent = Parse(fake.CallsTo("/api/updateRZTransportOrder").back().json);
    const CAPPParamItem* loaded = sent->FindChild("items")->FindChild("item")->FindChild(
        CRZTMSTransportOrderInfoSubPage::kGoodsList);
    ASSERT_NE(loaded, nullptr);
    std::string firstCost;
    std::string secondCost;
    for (const auto& line : loaded->children) {
        if (line->GetChildValue("shipping_order_id") == firstWaybill)
            firstCost = line->GetChildValue("r_cost");
        if (line->GetChildValue("shipping_order_id") == secondWaybill)
            secondCost = line->GetChildValue("r_cost");
    }
    EXPECT_EQ(ParseFixedPoint(firstCost, 2), 12000);
    EXPECT_EQ(ParseFixedPoint(secondCost, 2), 3550);
    editor->DestroyWindow();
}

TEST_F(TransportOrderDlgTest, ANewDestinationNamedLikeAnotherStopMergesTheStops)
{
    auto editor = Open(true, "ltll", nullptr);
    ASSERT_TRUE(editor);
    CRZTMSTransportOrderInfoSubPage& page = *editor->InfoPage();
    const CString ningbo = reinterpret_cast<const char*>(u8"宁波分公司");
    const CString shanghai = reinterpret_cast<const char*>(u8"上海分公司");
    CControlItem* destination = page.FindItemIn(CRZTMSTransportOrderInfoSubPage::kTable, "dest_station_name");
    ASSERT_NE(destination, nullptr);
    page.SetItemValue(CRZTMSTransportOrderInfoSubPage::kTable, "dest_station_name", ningbo);
    page.OnItemChanged(0, destination->id);
    RouteNode* old = page.Route().FindStop(ningbo);
    ASSERT_NE(old, nullptr);
    page.RouteTree()->SelectItem(old->Item());
    platform::test::ProcessEvents();
    ASSERT_EQ(page.SelectedStop(), old);
    PickAll(8);
    page.OnCommandId(0, 1912);
    ASSERT_TRUE(platform::test::PumpUntil([&] { return Goods(page)->GetItemCount() == 8; }, 10000));
    const int cities = old->CountChildren();
    RouteNode* point = page.Route().AddStop(RouteNode::kUnloadingPoint, shanghai);
    ASSERT_NE(point, nullptr);
    ASSERT_EQ(page.Route().CountChildren(), 2);

    page.SetItemValue(CRZTMSTransportOrderInfoSubPage::kTable, "dest_station_name", shanghai);
    page.OnItemChanged(0, destination->id);
    // One stop of that name, the destination, holding every city and waybill.
    ASSERT_EQ(page.Route().CountChildren(), 1);
    RouteNode* merged = page.Route().FindStop(shanghai);
    ASSERT_EQ(merged, point);
    EXPECT_EQ(page.Route().FindStop(ningbo), nullptr);
    EXPECT_EQ(merged->Kind(), RouteNode::kDestStation);
    EXPECT_EQ(merged->CountChildren(), cities);
    EXPECT_EQ(merged->CountWaybills(), 8);
    EXPECT_NE(page.SelectedStop(), old);
    for (const CRZTable* record : page.GoodsRecords()->Records())
        EXPECT_EQ(record->GetValue("dest_station_name"), shanghai);
    EXPECT_EQ(Goods(page)->GetItemCount(), 8);
    editor->DestroyWindow();
}

// The page with nothing of its own: made by name, it shows the base's colour and keeps the
// dialog's record and goods without copying them, then goes cleanly.
TEST_F(TransportOrderDlgTest, TheEmptyPageIsMadeByNameSharesTheOrderAndGoesCleanly)
{
    DialogOpenArgs args;
    args.owner = &host;
    std::unique_ptr<CMyDialog> made = CreateDialogByName("CRZTMSTransportOrderStubSubPage", args);
    auto* page = dynamic_cast<CRZTMSTransportOrderStubSubPage*>(made.get());
    ASSERT_NE(page, nullptr);
    CRZTable order;
    order.SetValue("transport_order_id", "71001");
    CRZTableContainer goods;
    page->SetParentRecord(order);
    page->SetGoodsRows(&goods);
    ASSERT_TRUE(page->Create(kChildPageTemplateId, &host));
    page->MoveWindow(0, 0, 800, 500);
    page->ShowWindow(SW_SHOW);
    page->LoadParentRecord();
    page->ReloadPage();
    platform::test::ProcessEvents();
    EXPECT_EQ(page->m_backgroundColor, CRZTMSTransportOrderSubPage::kPageColor);
    EXPECT_EQ(page->TransportOrder(), &order);
    EXPECT_EQ(page->Goods(), &goods);
    EXPECT_EQ(order.GetValue("transport_order_id"), "71001");
    page->DestroyWindow();
    EXPECT_EQ(page->GetSafeHwnd(), nullptr);
}

} // namespace

namespace
{

// The row menu's entries by command: "on" or "grey".
std::map<int, std::string> GoodsMenuEntries(CRZTMSTransportOrderInfoSubPage& page)
{
    std::map<int, std::string> entries;
    CMenu menu;
    if (!page.BuildGoodsMenu(menu))
        return entries;
    CMenu* popup = menu.GetSubMenu(0);
    for (const int id : {kLoadedGoodsView, kLoadedGoodsReturnToStock, kLoadedGoodsTruckDelivery, kLoadedGoodsArrived,
                         kLoadedGoodsUnarrived})
        entries[id] = (popup->GetMenuState(id, MF_BYCOMMAND) & MF_GRAYED) ? "grey" : "on";
    return entries;
}

// Order 71004 (a through order on the way) carries waybill row 920041, working and not yet the
// truck's to deliver.
TEST_F(TransportOrderDlgTest, TheRowMenuPostsArrivalItsUndoingAndTruckDeliveryForTheRowInItsState)
{
    auto editor = Open(false, "throuth", "71004");
    ASSERT_TRUE(editor);
    CRZTMSTransportOrderInfoSubPage& page = *editor->InfoPage();
    ASSERT_TRUE(platform::test::PumpUntil([&] { return Goods(page) && Goods(page)->GetItemCount() == 1; }, 10000));
    CMyListCtrl& grid = *Goods(page);
    EXPECT_TRUE(GoodsMenuEntries(page).empty()) << "no menu without a current row";
    (void)grid.SetCurSel(0);
    // A through order's truck delivers its waybills already.
    const std::map<int, std::string> working = {{kLoadedGoodsView, "on"},
                                                {kLoadedGoodsReturnToStock, "on"},
                                                {kLoadedGoodsTruckDelivery, "grey"},
                                                {kLoadedGoodsArrived, "on"},
                                                {kLoadedGoodsUnarrived, "grey"}};
    EXPECT_EQ(GoodsMenuEntries(page), working);

    // 取消到货 of a row still on the way sends nothing.
    page.OnCommandId(0, kLoadedGoodsUnarrived);
    platform::test::PumpUntil([] { return false; }, 100);
    EXPECT_TRUE(fake.CallsTo("/api/unarrivedRZTransportOrderRelateGoods").empty());

    // 到货确认 closed with 取消 sends nothing; with 确定 the row arrives at the date chosen.
    platform::test::PushModalAnswer(IDCANCEL);
    page.OnCommandId(0, kLoadedGoodsArrived);
    platform::test::PumpUntil([] { return false; }, 100);
    EXPECT_TRUE(fake.CallsTo("/api/arrivedRZTransportOrderRelateGoods").empty());
    std::string chosenDate;
    platform::test::PushModalAction([&chosenDate](HWND box) {
        auto* dialog = dynamic_cast<CArrivedConfirmDlg*>(CWnd::FromHandle(box));
        ASSERT_NE(dialog, nullptr);
        platform::test::PumpUntil([] { return false; }, 100);
        dialog->SendMessage(WM_COMMAND, MAKEWPARAM(1911, BN_CLICKED), 0);
        chosenDate = dialog->m_record.GetValue("arrived_date").str();
    });
    page.OnCommandId(0, kLoadedGoodsArrived);
    platform::test::ClearModalScript();
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return !fake.CallsTo("/api/arrivedRZTransportOrderRelateGoods").empty(); }, 10000));
    EXPECT_FALSE(chosenDate.empty());
    const auto arrived = Parse(fake.CallsTo("/api/arrivedRZTransportOrderRelateGoods").back().json);
    const CAPPParamItem* items = arrived->FindChild("items");
    ASSERT_NE(items, nullptr);
    ASSERT_EQ(items->children.size(), 1u);
    const CAPPParamItem& item = *items->children.front();
    EXPECT_EQ(item.GetChildValue("id"), "920041");
    EXPECT_EQ(item.GetChildValue("department_id"), "12");
    EXPECT_EQ(item.GetChildValue("transport_order_state"), "arrived");
    EXPECT_EQ(item.GetChildValue("arrived_time"), chosenDate);
    // The reply's row state reaches the record: now only its undoing is offered.
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return grid.GetItemData(grid.GetRowId(0))->GetValue("transport_order_state") == "arrived"; }, 10000));
    (void)grid.SetCurSel(0);
    EXPECT_EQ(GoodsMenuEntries(page).at(kLoadedGoodsArrived), "grey");
    EXPECT_EQ(GoodsMenuEntries(page).at(kLoadedGoodsUnarrived), "on");
    page.OnCommandId(0, kLoadedGoodsUnarrived);
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return !fake.CallsTo("/api/unarrivedRZTransportOrderRelateGoods").empty(); }, 10000));
    const std::string undone = fake.CallsTo("/api/unarrivedRZTransportOrderRelateGoods").back().json;
    EXPECT_NE(undone.find(R"("transport_order_state":"working")"), std::string::npos) << undone;
    EXPECT_EQ(undone.find("arrived_time"), std::string::npos) << undone;
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return grid.GetItemData(grid.GetRowId(0))->GetValue("transport_order_state") == "working"; }, 10000));

    editor->DestroyWindow();

    // On an LTL order: 大车送货 once; after the reply the entry is grey and a second one sends
    // nothing.
    editor = Open(false, "ltll", "71001");
    ASSERT_TRUE(editor);
    CRZTMSTransportOrderInfoSubPage& ltl = *editor->InfoPage();
    ASSERT_TRUE(platform::test::PumpUntil([&] { return Goods(ltl) && Goods(ltl)->GetItemCount() == 3; }, 10000));
    CMyListCtrl& rows = *Goods(ltl);
    (void)rows.SetCurSel(0);
    const std::string rowId = rows.GetItemData(rows.GetRowId(0))->GetValue("id").str();
    EXPECT_EQ(GoodsMenuEntries(ltl).at(kLoadedGoodsTruckDelivery), "on");
    EXPECT_EQ(GoodsMenuEntries(ltl).at(kLoadedGoodsArrived), "grey") << "a loaded waybill is not on its way yet";
    ltl.OnCommandId(0, kLoadedGoodsTruckDelivery);
    ASSERT_TRUE(platform::test::PumpUntil([&] { return !fake.CallsTo("/api/setTruckDelivery").empty(); }, 10000));
    const std::string delivery = fake.CallsTo("/api/setTruckDelivery").back().json;
    EXPECT_NE(delivery.find(R"("id":")" + rowId + "\""), std::string::npos) << delivery;
    EXPECT_NE(delivery.find(R"("is_truck_delivery":"1")"), std::string::npos) << delivery;
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return rows.GetItemData(rows.GetRowId(0))->GetValue("is_truck_delivery") == "1"; }, 10000));
    (void)rows.SetCurSel(0);
    EXPECT_EQ(GoodsMenuEntries(ltl).at(kLoadedGoodsTruckDelivery), "grey");
    ltl.OnCommandId(0, kLoadedGoodsTruckDelivery);
    platform::test::PumpUntil([] { return false; }, 100);
    EXPECT_EQ(fake.CallsTo("/api/setTruckDelivery").size(), 1u);
    editor->DestroyWindow();
}

// A waybill row not yet stored on the service, or invalidated, is never posted; the same row as
// it came is.
TEST_F(TransportOrderDlgTest, RowsNotStoredOrInvalidTakeNoPartInTruckDelivery)
{
    auto editor = Open(false, "ltll", "71001");
    ASSERT_TRUE(editor);
    CRZTMSTransportOrderInfoSubPage& page = *editor->InfoPage();
    ASSERT_TRUE(platform::test::PumpUntil([&] { return Goods(page) && Goods(page)->GetItemCount() == 3; }, 10000));
    CMyListCtrl& grid = *Goods(page);
    CRZTable* record = grid.GetItemData(grid.GetRowId(0));
    const struct {
        const char* what;
        const char* field;
        const char* value;
    } cases[] = {{"no id yet", "id", ""}, {"an id that is no number", "id", "9x"}, {"invalidated", "is_invalid", "1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const CString kept = record->GetValue(c.field);
        record->SetValue(c.field, c.value);
        (void)grid.SetCurSel(0);
        page.OnCommandId(0, kLoadedGoodsTruckDelivery);
        platform::test::PumpUntil([] { return false; }, 50);
        record->SetValue(c.field, kept);
    }
    EXPECT_TRUE(fake.CallsTo("/api/setTruckDelivery").empty());
    (void)grid.SetCurSel(0);
    page.OnCommandId(0, kLoadedGoodsTruckDelivery);
    EXPECT_TRUE(platform::test::PumpUntil([&] { return fake.CallsTo("/api/setTruckDelivery").size() == 1; }, 10000));
    editor->DestroyWindow();
}

TEST_F(TransportOrderDlgTest, PickedOilCardsGiveTheirNumbersAndTheirBalancesAsTheOilAdvance)
{
    auto editor = Open(true, "ltll", nullptr);
    ASSERT_TRUE(editor);
    CRZTMSTransportOrderInfoSubPage& page = *editor->InfoPage();
    std::string numbers;
    INT64 balances = 0;
    platform::test::PushModalAction([&](HWND box) {
        auto* picker = dynamic_cast<CSelectOilCardDlg*>(CWnd::FromHandle(box));
        ASSERT_NE(picker, nullptr);
        CMyListCtrl* cards = ListGridOf(picker->FindItem(CSelectOilCardDlg::kList));
        ASSERT_NE(cards, nullptr);
        ASSERT_TRUE(platform::test::PumpUntil([&] { return cards->GetItemCount() >= 2; }, 10000));
        for (int pos = 0; pos < 2; ++pos) {
            const int rowId = cards->GetRowId(pos);
            cards->SetCheck(rowId, 0, 1, 0);
            const CRZTable* card = cards->GetItemData(rowId);
            // Without a preset the picker joins the numbers by "/".
            numbers += (numbers.empty() ? "" : "/") + card->GetValue("number").str();
            balances += ParseFixedPoint(card->GetValue("balance").str(), 2);
        }
        picker->SendMessage(WM_COMMAND, MAKEWPARAM(1911, BN_CLICKED), 0);
    });
    page.OnCommandId(0, CRZTMSTransportOrderInfoSubPage::kOilCardCommand);
    platform::test::ClearModalScript();
    ASSERT_FALSE(numbers.empty());
    EXPECT_EQ(std::string(page.FieldValue("oil_card_number")), numbers);
    EXPECT_EQ(ParseFixedPoint(page.FieldValue("advance_oil").str(), 2), balances);
    EXPECT_NE(balances, 0);
    editor->DestroyWindow();
}

// The region rows of the session, in UTF-8 as the service sends them.
void AddRegion(CAPPParamItem& regions, const char* id, const char* pid, const char* level, const char8_t* name)
{
    CAPPParamItem* row = regions.AddObject("item");
    row->AddChild("id", id);
    row->AddChild("pid", pid);
    row->AddChild("level", level);
    row->AddChild("name", reinterpret_cast<const char*>(name));
}

// The texts a combo lists.
std::vector<std::string> ComboEntries(const CControlItem* item)
{
    std::vector<std::string> texts;
    const auto* box = item != nullptr ? dynamic_cast<const CMyComboBox*>(item->window) : nullptr;
    for (int i = 0; box != nullptr && i < box->GetCount(); ++i)
        texts.emplace_back(box->GetItemText(i));
    return texts;
}

// Picks the combo's entry of that text as a click would, and tells the dialog.
void PickEntry(CMyDialog& dialog, const char* name, const std::string& text)
{
    CControlItem* item = dialog.FindItem(name);
    auto* box = item != nullptr ? dynamic_cast<CMyComboBox*>(item->window) : nullptr;
    ASSERT_NE(box, nullptr) << name;
    ASSERT_GE(box->SelectString(text.c_str(), TRUE), 0) << name;
    platform::test::ProcessEvents();
}

TEST_F(TransportOrderDlgTest, TheRegionPickerRefusesAMissingLevelAndJoinsTheRegionOnceComplete)
{
    AddRegion(env.regions, "330000", "0", "1", u8"浙江省");
    AddRegion(env.regions, "320000", "0", "1", u8"江苏省");
    AddRegion(env.regions, "330100", "330000", "2", u8"杭州市");
    AddRegion(env.regions, "330200", "330000", "2", u8"宁波市");
    AddRegion(env.regions, "320100", "320000", "2", u8"南京市");
    AddRegion(env.regions, "330106", "330100", "3", u8"西湖区");
    AddRegion(env.regions, "320102", "320100", "3", u8"玄武区");
    // The program's own item windows while the picker lives, so that its combos fill and read
    // as a user's picks.
    // (Never freed: windows released after the test may still reach it.)
    struct ProgramWindows {
        ProgramWindows() : saved(InstallControlItemContext(windows)) {}
        ~ProgramWindows() { (void)InstallControlItemContext(saved); }
        CItemWindowsContext* windows = new CItemWindowsContext;
        CControlItemContext* saved;
    } programWindows;
    CSelectProvinceCityDlg picker(&host);
    picker.SetDialogSize(320, 400);
    ASSERT_TRUE(picker.Create(CRZBaseDlg::kEmptyTemplate, &host));
    EXPECT_EQ(picker.GetCaptionText(), "选择省市区");
    EXPECT_EQ(ComboEntries(picker.FindItem("province")), (std::vector<std::string>{"浙江省", "江苏省"}));
    PickEntry(picker, "province", "江苏省");
    PickEntry(picker, "province", "浙江省");
    // A new province lists its own cities only.
    EXPECT_EQ(ComboEntries(picker.FindItem("city")), (std::vector<std::string>{"杭州市", "宁波市"}));
    PickEntry(picker, "city", "杭州市");
    EXPECT_EQ(ComboEntries(picker.FindItem("county")), (std::vector<std::string>{"西湖区"}));
    // Without a county: its own warning, the levels before it written, the region unchanged.
    picker.m_record.SetValue("region", "old");
    std::vector<std::string> warnings;
    platform::test::PushModalAction([&warnings](HWND warning) {
        if (auto* shown = dynamic_cast<CWarningDlg*>(CWnd::FromHandle(warning)))
            warnings.push_back(shown->m_text.str());
        static_cast<CDialog*>(CWnd::FromHandle(warning))->EndDialog(IDOK);
    });
    EXPECT_FALSE(picker.ValidateForm());
    platform::test::ClearModalScript();
    EXPECT_EQ(warnings, (std::vector<std::string>{"请选择正确的区!"}));
    EXPECT_EQ(picker.m_record.GetValue("region").str(), "old");
    EXPECT_FALSE(picker.m_record.GetValue("city").IsEmpty());
    PickEntry(picker, "county", "西湖区");
    // Should a level still read empty, its warning is answered rather than waited on.
    platform::test::PushModalAnswer(IDOK);
    EXPECT_TRUE(picker.ValidateForm());
    platform::test::ClearModalScript();
    // The record keeps the service's UTF-8, as the page's field then does.
    EXPECT_EQ(picker.m_record.GetValue("region").str(), reinterpret_cast<const char*>(u8"浙江省-杭州市-西湖区"));
    picker.DestroyWindow();
}

} // namespace

namespace
{

std::vector<std::string> g_transportOrderOpened;

bool RecordTransportOrderOpened(const std::vector<std::string>& argv)
{
    g_transportOrderOpened.push_back(argv.size() > 1 ? argv[1] : std::string());
    return true;
}

// 1418 opens the insurance notes of the service's web host, and nothing for a host that is no
// plain http(s) address.
TEST_F(TransportOrderDlgTest, TheInsuranceNotesOpenOnlyOnAPlainWebHost)
{
    platform::SetShellLauncher(&RecordTransportOrderOpened);
    const struct {
        const char* host;
        const char* opened; // null: nothing
    } cases[] = {{"https://www.tavo56.com/", "https://www.tavo56.com/support/policyhelp.html"},
                 {"http://10.0.0.8:8080", "http://10.0.0.8:8080/support/policyhelp.html"},
                 {"file:///etc", nullptr},
                 {"https://a.com/x y", nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.host);
        g_transportOrderOpened.clear();
        env.webHost = c.host;
        auto editor = Open(true, "ltll", nullptr);
        ASSERT_TRUE(editor);
        editor->InfoPage()->OnCommandId(0, 1418);
        EXPECT_EQ(g_transportOrderOpened,
                  c.opened != nullptr ? std::vector<std::string>{c.opened} : std::vector<std::string>{});
        editor->DestroyWindow();
    }
    platform::SetShellLauncher(nullptr);
}

} // namespace
