// The transport-order editor with its windows against the fake service: its tabs by rights,
// mode and transport type; an order opened by id alone read for its type first; a sample order
// loaded with its waybills into the route tree; waybills taken through the real goods picker;
// and the save bodies of a first save and the update after it.

#include "Tavo/controls/Palette.h"
#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/tms/torders/TOrderPageHarness.h"

#include "Tavo/controls/WarningDlg.h"
#include "Tavo/controls/combo/MyComboBox.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/core/CoreItemServices.h"
#include "Tavo/framework/dialog/ChildPageTemplate.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/forms/RZTab.h"
#include "Tavo/framework/forms/RZTabItem.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/framework/pickers/SelectOilCardDlg.h"
#include "Tavo/framework/pickers/SelectProvinceCityDlg.h"
#include "Tavo/schema/registry/ItemFlags.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "Tavo/tms/LoadedGoodsMenu.h"
#include "Tavo/tms/goodspicker/GoodsPickerCreators.h"
#include "Tavo/tms/goodspicker/StowageAddGoodsSubDlg.h"
#include "Tavo/tms/loading/ArrivedConfirmDlg.h"
#include "Tavo/tms/loading/LoadingCreators.h"
#include "Tavo/tms/transportorder/RZTMSTransportOrderDirectListSubPage.h"
#include "Tavo/tms/transportorder/RZTMSTransportOrderDlg.h"
#include "Tavo/tms/transportorder/RZTMSTransportOrderInfoSubPage.h"
#include "Tavo/tms/transportorder/RZTMSTransportOrderStubSubPage.h"
#include "Tavo/tms/transportorder/TransportOrderCreators.h"
#include "Tavo/tms/transportorder/TransportOrderMoveCityDlg.h"
#include "platform/system/Shell.h"
#include "platform/windows/Menu.h"
#include "src/json/Json.h"
#include "src/numbers/FixedPoint.h"
#include "src/params/ParamItem.h"
#include "tests/Tavo/framework/items/ItemWindowsScope.h"
#include "tests/support/FakeServiceTransportChain.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <list>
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
        itemWindows.Restore();
        platform::test::ClearModalScript();
        TOrderPageTest::TearDown();
    }
    std::unique_ptr<CRZTMSTransportOrderDlg> Open(bool newOrder, const char* type, const char* id,
                                                  int dcMode = 0)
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
        EXPECT_TRUE(WaitUntilDone(client));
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
                [&] {
                    return picker->StockGrid() &&
                           picker->StockGrid()->GetItemCount() >= static_cast<int>(offered);
                },
                20000));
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
    // Installed by the tests that save a form: its save sends what its combos show.
    ItemWindowsScope itemWindows;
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
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return Goods(page) && Goods(page)->GetItemCount() == 3; }, 10000));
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

// A new through order made for one waybill asks the stock for that waybill alone and shows it
// loaded for the truck to deliver, with no route tree; a stored through order asks no stock.
TEST_F(TransportOrderDlgTest, ANewThroughOrderForOneWaybillShowsItFromTheStockWithoutATree)
{
    itemWindows.Install();
    DialogOpenArgs args;
    args.owner = &host;
    args.width = 1400;
    args.height = 800;
    args.newRecord = true;
    args.SetField("transport_type", "throuth");
    args.SetField("shipping_order_id", "64002");
    std::unique_ptr<CMyDialog> made = CreateDialogByName("CRZTMSTransportOrderDlg", args);
    auto* editor = dynamic_cast<CRZTMSTransportOrderDlg*>(made.get());
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(editor->Create(CRZBaseDlg::kEmptyTemplate, &host));
    CRZTMSTransportOrderInfoSubPage& page = *editor->InfoPage();
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return Goods(page) && Goods(page)->GetItemCount() == 1; }, 10000));
    ASSERT_EQ(fake.CallsTo("/api/queryRZSOrderInventory").size(), 1u);
    const auto asked = Parse(fake.CallsTo("/api/queryRZSOrderInventory").back().json);
    EXPECT_EQ(asked->GetChildValue("id"), "64002");
    EXPECT_EQ(asked->GetChildValue("throuth"), "wms");
    EXPECT_EQ(asked->GetChildValue("department_id"), "12");
    EXPECT_EQ(asked->GetChildValue("rz_query_type"), "fee");
    const CRZTable* loaded = Goods(page)->GetRowRecord(0);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(std::string(loaded->GetValue("shipping_order_id")), "64002");
    EXPECT_EQ(std::string(loaded->GetValue("is_truck_delivery")), "1");
    EXPECT_EQ(page.RouteTree(), nullptr);
    // Saved flat: the one waybill numbered 1, delivered by the truck.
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
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return !fake.CallsTo("/api/insertRZTransportOrder").empty(); }, 20000));
    const auto saved = Parse(fake.CallsTo("/api/insertRZTransportOrder").back().json);
    const CAPPParamItem* order = saved->FindChild("items")->FindChild("item");
    ASSERT_NE(order, nullptr);
    EXPECT_EQ(order->GetChildValue("transport_type"), "throuth");
    const CAPPParamItem* lines = order->FindChild(CRZTMSTransportOrderInfoSubPage::kGoodsList);
    ASSERT_NE(lines, nullptr);
    ASSERT_EQ(lines->children.size(), 1u);
    EXPECT_EQ(lines->children[0]->GetChildValue("shipping_order_id"), "64002");
    EXPECT_EQ(lines->children[0]->GetChildValue("iseq"), "1");
    EXPECT_EQ(lines->children[0]->GetChildValue("is_truck_delivery"), "1");
    editor->DestroyWindow();
    made.reset();

    const size_t before = fake.CallsTo("/api/queryRZSOrderInventory").size();
    auto stored = Open(false, "throuth", "71004");
    ASSERT_TRUE(stored);
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return Goods(*stored->InfoPage()) && Goods(*stored->InfoPage())->GetItemCount() == 1; },
        10000));
    EXPECT_EQ(fake.CallsTo("/api/queryRZSOrderInventory").size(), before);
    stored->DestroyWindow();
}

TEST_F(TransportOrderDlgTest, PickedWaybillsGoToTheSelectedStopOnceAndASaveCarriesThemInTreeOrder)
{
    itemWindows.Install();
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
    RouteNode* stop =
        page.Route().AddStop(RouteNode::kUnloadingPoint, reinterpret_cast<const char*>(u8"上海分公司"));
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
    ASSERT_TRUE(platform::test::PumpUntil([&] { return Goods(page)->GetItemCount() == 8; }, 20000));
    EXPECT_EQ(stop->CountWaybills(), 8);
    // The same waybills picked again are not loaded twice.
    PickAll(0);
    page.OnCommandId(0, 1912);
    EXPECT_EQ(Goods(page)->GetItemCount(), 8);
    // The freight is what the ways of payment add up to.
    page.SetItemValue(CRZTMSTransportOrderInfoSubPage::kTable, "prepay", "700");
    page.OnItemModified(0, page.FindItemIn(CRZTMSTransportOrderInfoSubPage::kTable, "prepay")->id);
    EXPECT_EQ(std::string(page.FindItemIn(CRZTMSTransportOrderInfoSubPage::kTable, "freight")->GetValue()),
              "700.00");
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
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return !fake.CallsTo("/api/insertRZTransportOrder").empty(); }, 20000));
    EXPECT_EQ(fake.CallsTo("/api/insertRZTransportOrder").size(), 1u)
        << "no second save while one is pending";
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
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return page.m_editNew == 0 && !page.m_record.GetValue("id").IsEmpty(); }, 10000));
    ASSERT_TRUE(platform::test::PumpUntil([&] { return Goods(page)->GetItemCount() == 8; }, 10000));
    EXPECT_EQ(LoadedWaybillIds(fake.RecordStore(), page.m_record.GetValue("id").str()), order);
    EXPECT_EQ(editor->GetCaptionText(), "运输单信息") << "a saved order is no longer new";
    editor->DestroyWindow();
}

// Parts of three waybills split off in the real goods picker, each by its own quantity: the
// part loads with the quantity split off as the one the order records, and carries its share of
// the waybill's income (the part over the waybill's whole quantity, times its fee).
TEST_F(TransportOrderDlgTest, PartsSplitInThePickerLoadWithTheirShareOfTheWaybillsIncome)
{
    auto editor = Open(true, "ltll", nullptr);
    ASSERT_TRUE(editor);
    CRZTMSTransportOrderInfoSubPage& page = *editor->InfoPage();
    RouteNode* stop =
        page.Route().AddStop(RouteNode::kUnloadingPoint, reinterpret_cast<const char*>(u8"上海分公司"));
    ASSERT_NE(stop, nullptr);
    const struct {
        const char* waybill;
        const char* kind;
        const char* edit; // the picker's split box typed into
        const char* typed;
        const char* loaded; // the order's own quantity field that takes it
        const char* share;  // of the fee: 315 × 3/9, 360 × 66.2/165.5, 450 × 0.6/1.8
    } cases[] = {
        {"64004", "piece", "SPLIT_PIECE", "3", "r_piece", "105"},
        {"64005", "weight", "SPLIT_WEIGHT", "66.2", "r_weight", "144"},
        {"64007", "volume", "SPLIT_VOLUME", "0.6", "r_volume", "150"},
    };
    platform::test::PushModalAction([&cases](HWND window) {
        auto* picker = dynamic_cast<CStowageAddGoodsSubDlg*>(CWnd::FromHandle(window));
        ASSERT_NE(picker, nullptr);
        CMyListCtrl* stock = picker->StockGrid();
        ASSERT_TRUE(platform::test::PumpUntil([&] { return stock && stock->GetItemCount() >= 8; }, 20000));
        for (const auto& c : cases) {
            SCOPED_TRACE(c.waybill);
            int at = -1;
            for (int pos = 0; pos < stock->GetItemCount(); ++pos)
                if (stock->GetRowRecord(pos)->GetValue("id") == c.waybill)
                    at = pos;
            ASSERT_GE(at, 0);
            stock->SetCurSel(at);
            platform::test::ProcessEvents();
            CControlItem* type = picker->FindFormItem("SPLIT_TYPE");
            ASSERT_NE(type, nullptr);
            type->SetValue(c.kind);
            picker->OnItemChanged(0, type->id);
            CControlItem* edit = picker->FindFormItem(c.edit);
            ASSERT_NE(edit, nullptr);
            edit->SetValue(c.typed);
            picker->OnItemModified(0, edit->id);
            picker->OnCommandId(0, 1996);
        }
        EXPECT_EQ(picker->LoadedGrid()->GetItemCount(), 3);
        picker->OnCommandId(0, 1911);
    });
    page.OnCommandId(0, 1912);
    ASSERT_TRUE(platform::test::PumpUntil([&] { return Goods(page)->GetItemCount() == 3; }, 10000));
    EXPECT_EQ(stop->CountWaybills(), 3);
    EXPECT_EQ(std::string(page.FieldValue("total_orders")), "3");
    CMyListCtrl& grid = *Goods(page);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.waybill);
        const CRZTable* part = nullptr;
        for (int pos = 0; pos < grid.GetItemCount(); ++pos)
            if (grid.GetRowRecord(pos)->GetValue("shipping_order_id") == c.waybill)
                part = grid.GetRowRecord(pos);
        ASSERT_NE(part, nullptr);
        EXPECT_EQ(std::string(part->GetValue("split_type")), c.kind);
        EXPECT_EQ(ParseFixedPoint(part->GetValue(c.loaded).str(), 4), ParseFixedPoint(c.typed, 4));
        EXPECT_EQ(std::string(part->GetValue("s_total_fee")), c.share);
    }
    editor->DestroyWindow();
}

// The picker may hand back a waybill twice (and a row that names none): the order loads it once,
// whole, for the picked stop, without the stock's truck-delivery mark.
// A picked truck or truck type fills the rest of its group: each picker's list shows the columns
// the group is filled from. (The driver's list follows the fleet: an own fleet's drivers are staff.)
TEST_F(TransportOrderDlgTest, ThePickersListTheColumnsTheirGroupIsFilledFrom)
{
    auto editor = Open(true, "ltll", nullptr);
    ASSERT_TRUE(editor);
    CRZTMSTransportOrderInfoSubPage& page = *editor->InfoPage();
    const struct {
        const char* field;
        const char* columns;
    } pickers[] = {{"vehicle_number", "vehicle_number|driver_name"},
                   {"vehicle_type", "name|spec|max_weight|max_volume"}};
    for (const auto& picker : pickers) {
        const CControlItem* item = page.FindItemIn(CRZTMSTransportOrderInfoSubPage::kTable, picker.field);
        ASSERT_NE(item, nullptr) << picker.field;
        EXPECT_EQ(item->type.str(), "combo") << picker.field;
        EXPECT_NE(item->fmt & kFmtColumnList, 0U) << picker.field;
        EXPECT_EQ(std::string(item->default_value), picker.columns) << picker.field;
    }
    editor->DestroyWindow();
}

TEST_F(TransportOrderDlgTest, AWaybillPickedTwiceIsLoadedOnceWholeForThePickedStop)
{
    auto editor = Open(true, "ltll", nullptr);
    ASSERT_TRUE(editor);
    CRZTMSTransportOrderInfoSubPage& page = *editor->InfoPage();
    ASSERT_NE(page.Route().AddStop(RouteNode::kUnloadingPoint, reinterpret_cast<const char*>(u8"上海分公司")),
              nullptr);
    platform::test::PushModalAction([](HWND window) {
        auto* picker = dynamic_cast<CStowageAddGoodsSubDlg*>(CWnd::FromHandle(window));
        ASSERT_NE(picker, nullptr);
        for (const char* waybill : {"64004", "", "64004"}) {
            auto* row = new CRZTable;
            row->SetValue("shipping_order_id", waybill);
            row->SetValue("number", "YD64004");
            row->SetValue("piece", "9");
            row->SetValue("weight", "12.5");
            row->SetValue("volume", "1.8");
            row->SetValue("total_fee", "315");
            row->SetValue("is_truck_delivery", "1");
            picker->resultSet.AddTable(row);
        }
        picker->OnCommandId(0, 1911);
    });
    page.OnCommandId(0, 1912);
    ASSERT_TRUE(platform::test::PumpUntil([&] { return Goods(page)->GetItemCount() >= 1; }, 10000));
    EXPECT_TRUE(WaitUntilDone());
    ASSERT_EQ(Goods(page)->GetItemCount(), 1);
    const CRZTable& loaded = *Goods(page)->GetRowRecord(0);
    EXPECT_EQ(std::string(loaded.GetValue("shipping_order_id")), "64004");
    EXPECT_EQ(std::string(loaded.GetValue("r_piece")), "9");
    EXPECT_EQ(std::string(loaded.GetValue("r_weight")), "12.5");
    EXPECT_EQ(std::string(loaded.GetValue("r_volume")), "1.8");
    EXPECT_EQ(std::string(loaded.GetValue("s_total_fee")), "315");
    EXPECT_EQ(std::string(loaded.GetValue("dest_station_name")),
              reinterpret_cast<const char*>(u8"上海分公司"));
    EXPECT_TRUE(loaded.GetValue("is_truck_delivery").IsEmpty());
    editor->DestroyWindow();
}

TEST_F(TransportOrderDlgTest, ACostAndARemarkTypedIntoWaybillLinesReachTheirRecordsTheTotalAndTheSave)
{
    itemWindows.Install();
    auto editor = Open(false, "ltll", "71001");
    ASSERT_TRUE(editor);
    CRZTMSTransportOrderInfoSubPage& page = *editor->InfoPage();
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return Goods(page) != nullptr && Goods(page)->GetItemCount() >= 2; }, 10000));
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
    EXPECT_EQ(std::string(grid.GetItemData(second)->GetValue("r_remark")),
              reinterpret_cast<const char*>(u8"轻放"));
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
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return !fake.CallsTo("/api/updateRZTransportOrder").empty(); }, 20000));
    const auto sent = Parse(fake.CallsTo("/api/updateRZTransportOrder").back().json);
    const CAPPParamItem* loaded =
        sent->FindChild("items")->FindChild("item")->FindChild(CRZTMSTransportOrderInfoSubPage::kGoodsList);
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
    EXPECT_EQ(page->m_backgroundColor, kPaletteButtonFace);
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
    for (const int id :
         std::initializer_list<int>{kCmdMenuView, kCmdMenuReturnToStock, kCmdMenuSetDirectDelivery,
                                    kCmdMenuConfirmArrival, kCmdMenuCancelArrival})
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
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return Goods(page) && Goods(page)->GetItemCount() == 1; }, 10000));
    CMyListCtrl& grid = *Goods(page);
    EXPECT_TRUE(GoodsMenuEntries(page).empty()) << "no menu without a current row";
    (void)grid.SetCurSel(0);
    // A through order's truck delivers its waybills already.
    const std::map<int, std::string> working = {{kCmdMenuView, "on"},
                                                {kCmdMenuReturnToStock, "on"},
                                                {kCmdMenuSetDirectDelivery, "grey"},
                                                {kCmdMenuConfirmArrival, "on"},
                                                {kCmdMenuCancelArrival, "grey"}};
    EXPECT_EQ(GoodsMenuEntries(page), working);

    // 取消到货 of a row still on the way sends nothing.
    page.OnCommandId(0, kCmdMenuCancelArrival);
    EXPECT_TRUE(WaitUntilDone(client));
    EXPECT_TRUE(fake.CallsTo("/api/unarrivedRZTransportOrderRelateGoods").empty());

    // 到货确认 closed with 取消 sends nothing; with 确定 the row arrives at the date chosen.
    platform::test::PushModalAnswer(IDCANCEL);
    page.OnCommandId(0, kCmdMenuConfirmArrival);
    EXPECT_TRUE(WaitUntilDone(client));
    EXPECT_TRUE(fake.CallsTo("/api/arrivedRZTransportOrderRelateGoods").empty());
    std::string chosenDate;
    platform::test::PushModalAction([&chosenDate, this](HWND box) {
        auto* dialog = dynamic_cast<CArrivedConfirmDlg*>(CWnd::FromHandle(box));
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(WaitUntilDone(client));
        dialog->SendMessage(WM_COMMAND, MAKEWPARAM(1911, BN_CLICKED), 0);
        chosenDate = dialog->m_record.GetValue("arrived_date").str();
    });
    page.OnCommandId(0, kCmdMenuConfirmArrival);
    platform::test::ClearModalScript();
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return !fake.CallsTo("/api/arrivedRZTransportOrderRelateGoods").empty(); }, 20000));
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
        [&] { return grid.GetItemData(grid.GetRowId(0))->GetValue("transport_order_state") == "arrived"; },
        10000));
    (void)grid.SetCurSel(0);
    EXPECT_EQ(GoodsMenuEntries(page).at(kCmdMenuConfirmArrival), "grey");
    EXPECT_EQ(GoodsMenuEntries(page).at(kCmdMenuCancelArrival), "on");
    page.OnCommandId(0, kCmdMenuCancelArrival);
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return !fake.CallsTo("/api/unarrivedRZTransportOrderRelateGoods").empty(); }, 10000));
    const std::string undone = fake.CallsTo("/api/unarrivedRZTransportOrderRelateGoods").back().json;
    EXPECT_NE(undone.find(R"("transport_order_state":"working")"), std::string::npos) << undone;
    EXPECT_EQ(undone.find("arrived_time"), std::string::npos) << undone;
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return grid.GetItemData(grid.GetRowId(0))->GetValue("transport_order_state") == "working"; },
        10000));

    editor->DestroyWindow();

    // On an LTL order: 大车送货 once; after the reply the entry is grey and a second one sends
    // nothing.
    editor = Open(false, "ltll", "71001");
    ASSERT_TRUE(editor);
    CRZTMSTransportOrderInfoSubPage& ltl = *editor->InfoPage();
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return Goods(ltl) && Goods(ltl)->GetItemCount() == 3; }, 10000));
    CMyListCtrl& rows = *Goods(ltl);
    (void)rows.SetCurSel(0);
    const std::string rowId = rows.GetItemData(rows.GetRowId(0))->GetValue("id").str();
    EXPECT_EQ(GoodsMenuEntries(ltl).at(kCmdMenuSetDirectDelivery), "on");
    EXPECT_EQ(GoodsMenuEntries(ltl).at(kCmdMenuConfirmArrival), "grey")
        << "a loaded waybill is not on its way yet";
    ltl.OnCommandId(0, kCmdMenuSetDirectDelivery);
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return !fake.CallsTo("/api/setTruckDelivery").empty(); }, 10000));
    const std::string delivery = fake.CallsTo("/api/setTruckDelivery").back().json;
    EXPECT_NE(delivery.find(R"("id":")" + rowId + "\""), std::string::npos) << delivery;
    EXPECT_NE(delivery.find(R"("is_truck_delivery":"1")"), std::string::npos) << delivery;
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return rows.GetItemData(rows.GetRowId(0))->GetValue("is_truck_delivery") == "1"; }, 10000));
    (void)rows.SetCurSel(0);
    EXPECT_EQ(GoodsMenuEntries(ltl).at(kCmdMenuSetDirectDelivery), "grey");
    ltl.OnCommandId(0, kCmdMenuSetDirectDelivery);
    EXPECT_TRUE(WaitUntilDone(client));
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
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return Goods(page) && Goods(page)->GetItemCount() == 3; }, 10000));
    CMyListCtrl& grid = *Goods(page);
    CRZTable* record = grid.GetItemData(grid.GetRowId(0));
    const struct {
        const char* what;
        const char* field;
        const char* value;
    } cases[] = {
        {"no id yet", "id", ""}, {"an id that is no number", "id", "9x"}, {"invalidated", "is_invalid", "1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const CString kept = record->GetValue(c.field);
        record->SetValue(c.field, c.value);
        (void)grid.SetCurSel(0);
        page.OnCommandId(0, kCmdMenuSetDirectDelivery);
        EXPECT_TRUE(WaitUntilDone(client));
        record->SetValue(c.field, kept);
    }
    EXPECT_TRUE(fake.CallsTo("/api/setTruckDelivery").empty());
    (void)grid.SetCurSel(0);
    page.OnCommandId(0, kCmdMenuSetDirectDelivery);
    EXPECT_TRUE(
        platform::test::PumpUntil([&] { return fake.CallsTo("/api/setTruckDelivery").size() == 1; }, 10000));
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
        ASSERT_TRUE(platform::test::PumpUntil([&] { return cards->GetItemCount() >= 2; }, 20000));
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
    page.OnCommandId(0, kCmdOilCard);
    platform::test::ClearModalScript();
    ASSERT_FALSE(numbers.empty());
    EXPECT_EQ(std::string(page.FieldValue("oil_card_number")), numbers);
    EXPECT_EQ(ParseFixedPoint(page.FieldValue("advance_oil").str(), 2), balances);
    EXPECT_NE(balances, 0);
    editor->DestroyWindow();
}

// The program's own item windows for one scope: every item of a form made then gets the window
// the program gives it. Declared before the dialogs of the scope, so that they are gone first.
struct ProgramItemWindows {
    ProgramItemWindows() : saved(InstallControlItemContext(windows.get())) {}
    ~ProgramItemWindows() { (void)InstallControlItemContext(saved); }
    std::unique_ptr<CItemWindowsContext> windows = std::make_unique<CItemWindowsContext>();
    CControlItemContext* saved;
};

// The region rows of the session, in UTF-8 as the service sends them.
void AddRegion(CAPPParamItem& regions, const char* id, const char* pid, const char* level,
               const char8_t* name)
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
    ProgramItemWindows programWindows;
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
    EXPECT_EQ(picker.m_record.GetValue("region").str(),
              reinterpret_cast<const char*>(u8"浙江省-杭州市-西湖区"));
    picker.DestroyWindow();
}

} // namespace

namespace
{

// Vehicle and driver typed into a new order are looked up on the page's 100 ms tick of the test's
// clock, once for each new text (the text trimmed).
TEST_F(TransportOrderDlgTest, TypedVehiclesAndDriversAreLookedUpOnTheNextTickOnceForEachNewText)
{
    struct ManualClock {
        ManualClock() { platform::test::UseManualClock(true); }
        ~ManualClock() { platform::test::UseManualClock(false); }
    } clock;
    // The form's combos with their windows, as a user types into them.
    ProgramItemWindows programWindows;
    auto editor = Open(true, "ltll", nullptr);
    ASSERT_TRUE(editor);
    CRZTMSTransportOrderInfoSubPage& page = *editor->InfoPage();
    // The look-ups of vehicles and drivers, counted after the page's start has filled its lists.
    const auto lookups = [&] {
        std::vector<FakeCall> found;
        for (const FakeCall& call : fake.Calls())
            if (call.path == "/api/queryVehicle" || call.path == "/api/queryVehicleDriver" ||
                call.path == "/api/queryEmployee")
                found.push_back(call);
        return found;
    };
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] {
            return fake.CallsTo("/api/queryVehicle").size() >= 1 &&
                   fake.CallsTo("/api/queryEmployee").size() >= 2;
        },
        10000));
    const struct {
        const char* field;
        const char* typed;
        const char* path; // null: nothing is asked
    } steps[] = {
        {"vehicle_number", "ZA12345", "/api/queryVehicle"},
        {"vehicle_number", "ZA12345", nullptr},
        {"vehicle_number", " ZA12345 ", nullptr},
        {"driver_name", "Wang", "/api/queryVehicleDriver"},
        {"driver_name", "Wang", nullptr},
        {"vehicle_number", "ZB67890", "/api/queryVehicle"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(std::string(step.field) + " '" + step.typed + "'");
        CControlItem* item = page.FindItemIn(CRZTMSTransportOrderInfoSubPage::kTable, step.field);
        ASSERT_NE(item, nullptr);
        ASSERT_NE(item->window, nullptr);
        const size_t calls = lookups().size();
        item->SetValue(step.typed);
        page.OnItemModified(25, item->id);
        // Nothing goes out while the user types; the next tick, at most 100 ms on, asks.
        EXPECT_TRUE(WaitUntilDone(client));
        ASSERT_EQ(lookups().size(), calls);
        platform::test::AdvanceClock(100);
        if (step.path == nullptr) {
            EXPECT_TRUE(WaitUntilDone(client));
            EXPECT_EQ(lookups().size(), calls);
            continue;
        }
        ASSERT_TRUE(platform::test::PumpUntil([&] { return lookups().size() > calls; }, 10000));
        const std::vector<FakeCall> asked = lookups();
        EXPECT_EQ(asked.size(), calls + 1);
        EXPECT_EQ(asked.back().path, step.path);
        const auto sent = Parse(asked.back().json);
        const bool vehicle = std::string(step.field) == "vehicle_number";
        EXPECT_EQ(sent->GetChildValue(vehicle ? "number" : "driver_name"), step.typed);
        EXPECT_EQ(sent->GetChildValue("department_id"), "12");
        if (std::string(step.path) == "/api/queryVehicleDriver") {
            EXPECT_EQ(sent->GetChildValue("vehicle_business_type"), "line");
        }
        if (std::string(step.path) == "/api/queryVehicle") {
            EXPECT_EQ(sent->GetChildValue("rz_query_type"), "driver");
        }
    }
    editor->DestroyWindow();
}

// The company's own trucks are driven by its staff: with the order given out to its own fleet
// (out_type "self") or an own vehicle on it (vehicle_source "own"), a typed driver is looked up
// among the employees of the driver position and they fill the driver's list by their names;
// any other order asks the vehicle drivers. Giving the order out to its own fleet lists the
// staff drivers at once.
TEST_F(TransportOrderDlgTest, AnOwnFleetsDriverIsLookedUpAmongTheEmployees)
{
    struct ManualClock {
        ManualClock() { platform::test::UseManualClock(true); }
        ~ManualClock() { platform::test::UseManualClock(false); }
    } clock;
    // The coded boxes offer the service's own codes, as after a login.
    const std::string constants = FakeService::FixtureText("api_queryGlobalParams.json");
    CAPPParamItem reply;
    ASSERT_NE(ParseJsonText(&reply, constants.c_str(), static_cast<int>(constants.size())), nullptr);
    (void)login->StoreConstants(reply.FindChild("RZ_CONSTANT"), false);
    // The program's own item windows, with the constants behind them.
    CCoreItemServices services;
    auto editor = Open(true, "ltll", nullptr);
    ASSERT_TRUE(editor);
    CRZTMSTransportOrderInfoSubPage& page = *editor->InfoPage();
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] {
            return fake.CallsTo("/api/queryVehicle").size() >= 1 &&
                   fake.CallsTo("/api/queryEmployee").size() >= 2;
        },
        10000));
    const auto lookups = [&] {
        return fake.CallsTo("/api/queryEmployee").size() + fake.CallsTo("/api/queryVehicleDriver").size();
    };
    CControlItem* driver = page.FindItemIn(CRZTMSTransportOrderInfoSubPage::kTable, "driver_name");
    ASSERT_NE(driver, nullptr);
    auto* box = dynamic_cast<CMyComboBox*>(driver->window);
    ASSERT_NE(box, nullptr);
    const struct {
        const char* outType;
        const char* vehicleSource;
        const char* typed;
        bool staff;
    } cases[] = {
        {"self", "", "Sun", true},
        {"outsource", "own", "Lin", true},
        // A vehicle driver's family name, as the wire carries it: the service offers the drivers holding it.
        {"outsource", "out", reinterpret_cast<const char*>(u8"王"), false},
        {"", "", reinterpret_cast<const char*>(u8"刘"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.outType) + "/" + c.vehicleSource + " " + c.typed);
        page.SetItemValue(CRZTMSTransportOrderInfoSubPage::kTable, "out_type", c.outType);
        page.SetItemValue(CRZTMSTransportOrderInfoSubPage::kTable, "vehicle_source", c.vehicleSource);
        ASSERT_EQ(std::string(page.GetItemValue(CRZTMSTransportOrderInfoSubPage::kTable, "out_type")),
                  c.outType);
        ASSERT_EQ(std::string(page.GetItemValue(CRZTMSTransportOrderInfoSubPage::kTable, "vehicle_source")),
                  c.vehicleSource);
        const size_t staffBefore = fake.CallsTo("/api/queryEmployee").size();
        const size_t driversBefore = fake.CallsTo("/api/queryVehicleDriver").size();
        driver->SetValue(c.typed);
        page.OnItemModified(25, driver->id);
        platform::test::AdvanceClock(100);
        ASSERT_TRUE(
            platform::test::PumpUntil([&] { return lookups() > staffBefore + driversBefore; }, 10000));
        EXPECT_EQ(fake.CallsTo("/api/queryEmployee").size(), staffBefore + (c.staff ? 1 : 0));
        EXPECT_EQ(fake.CallsTo("/api/queryVehicleDriver").size(), driversBefore + (c.staff ? 0 : 1));
        const auto sent = Parse(c.staff ? fake.CallsTo("/api/queryEmployee").back().json
                                        : fake.CallsTo("/api/queryVehicleDriver").back().json);
        EXPECT_EQ(sent->GetChildValue("department_id"), "12");
        if (c.staff) {
            EXPECT_EQ(sent->GetChildValue("position"), "driver");
            // The reply lists the staff in the driver's drop list.
            ASSERT_TRUE(platform::test::PumpUntil(
                [&] {
                    for (int i = 0; i < box->GetCount(); ++i)
                        if (std::string(box->GetItemText(i)) == "孙立伟")
                            return true;
                    return false;
                },
                10000))
                << "no employee in the driver's list";
        } else {
            EXPECT_EQ(sent->GetChildValue("driver_name"), c.typed);
            EXPECT_EQ(sent->GetChildValue("vehicle_business_type"), "line");
            // The list holds vehicle drivers again, by their driver names.
            EXPECT_TRUE(platform::test::PumpUntil(
                [&] {
                    if (box->GetCount() == 0)
                        return false;
                    for (int i = 0; i < box->GetCount(); ++i)
                        if (std::string(box->GetItemText(i)) == "孙立伟")
                            return false;
                    return true;
                },
                10000))
                << "the driver's list still shows the staff";
        }
    }
    // Given out to the own fleet, the order lists the staff drivers at once; given out to
    // others, it asks nobody.
    CControlItem* outType = page.FindItemIn(CRZTMSTransportOrderInfoSubPage::kTable, "out_type");
    ASSERT_NE(outType, nullptr);
    for (const auto& [code, staff] : {std::pair{"self", true}, std::pair{"outsource", false}}) {
        SCOPED_TRACE(code);
        const size_t before = fake.CallsTo("/api/queryEmployee").size();
        outType->SetValue(code);
        page.OnItemChanged(0, outType->id);
        platform::test::PumpUntil([&] { return fake.CallsTo("/api/queryEmployee").size() > before; },
                                  staff ? 10000 : 300);
        ASSERT_EQ(fake.CallsTo("/api/queryEmployee").size(), before + (staff ? 1 : 0));
        if (staff) {
            EXPECT_EQ(Parse(fake.CallsTo("/api/queryEmployee").back().json)->GetChildValue("position"),
                      "driver");
        }
        EXPECT_EQ(std::string(driver->table_descr_item_name), staff ? "name" : "driver_name");
    }
    editor->DestroyWindow();
}

// The page's two load gauges, weight (left) then volume.
std::vector<CProgressCtrl*> Gauges(CRZTMSTransportOrderInfoSubPage& page)
{
    std::vector<CProgressCtrl*> gauges;
    for (HWND child = GetWindow(page.GetSafeHwnd(), GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT))
        if (auto* gauge = dynamic_cast<CProgressCtrl*>(CWnd::FromHandlePermanent(child)))
            gauges.push_back(gauge);
    std::sort(gauges.begin(), gauges.end(), [](CProgressCtrl* a, CProgressCtrl* b) {
        CRect left;
        CRect right;
        a->GetWindowRect(&left);
        b->GetWindowRect(&right);
        return left.left < right.left;
    });
    return gauges;
}

// Eight sample waybills (1,204 kg, so 1.204 tonnes; 9.4 cubic metres) on a truck of the capacity
// typed in tonnes: its load in whole percent, truncated, on the gauge and in the label below it;
// not capped above 100.
TEST_F(TransportOrderDlgTest, TheGaugesShowTheLoadAsAPercentOfTheCapacityTruncated)
{
    auto editor = Open(true, "ltll", nullptr);
    ASSERT_TRUE(editor);
    CRZTMSTransportOrderInfoSubPage& page = *editor->InfoPage();
    ASSERT_NE(page.Route().AddStop(RouteNode::kUnloadingPoint, reinterpret_cast<const char*>(u8"上海分公司")),
              nullptr);
    PickAll(8);
    page.OnCommandId(0, 1912);
    ASSERT_TRUE(platform::test::PumpUntil([&] { return Goods(page)->GetItemCount() == 8; }, 10000));
    EXPECT_EQ(ParseFixedPoint(page.m_record.GetValue("total_weight").str(), 4), 12040);
    EXPECT_EQ(ParseFixedPoint(page.m_record.GetValue("total_volume").str(), 2), 940);
    // 总票数 counts the waybills loaded.
    EXPECT_EQ(std::string(page.FieldValue("total_orders")), "8");
    const std::vector<CProgressCtrl*> gauges = Gauges(page);
    ASSERT_EQ(gauges.size(), 2u);
    const struct {
        const char* field;
        const char* capacity;
        int shown;
    } cases[] = {{"max_weight", "1.204", 100}, {"max_weight", "1.2041", 99}, {"max_weight", "0.602", 200},
                 {"max_weight", "abc", 0},     {"max_weight", "0", 0},       {"max_volume", "10", 94},
                 {"max_volume", "4.7", 200}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + c.capacity);
        CControlItem* capacity = page.FindItemIn(CRZTMSTransportOrderInfoSubPage::kTable, c.field);
        ASSERT_NE(capacity, nullptr);
        page.SetItemValue(CRZTMSTransportOrderInfoSubPage::kTable, c.field, c.capacity);
        page.OnItemModified(0, capacity->id);
        const bool weight = std::string(c.field) == "max_weight";
        EXPECT_EQ(std::string(page.FindItem(weight ? "percent_weight" : "percent_volume")->GetValue()),
                  std::to_string(c.shown) + "%");
        EXPECT_EQ(gauges[weight ? 0 : 1]->GetPos(), std::min(c.shown, 100));
    }
    editor->DestroyWindow();
}

// A change of a loaded waybill reloads a stored order; a new order has nothing to reload, so the
// waybill's record takes the changed values. A waybill the order does not carry changes nothing.
TEST_F(TransportOrderDlgTest, AWaybillEventReloadsAStoredOrderAndRefreshesTheRecordOfANewOne)
{
    const auto event = [](const char* waybill, const char* remark) {
        auto row = std::make_unique<CAPPParamItem>();
        row->AddChild("id", waybill);
        row->AddChild("remark", remark);
        return row;
    };
    auto stored = Open(false, "ltll", "71001");
    ASSERT_TRUE(stored);
    CRZTMSTransportOrderInfoSubPage& storedPage = *stored->InfoPage();
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return Goods(storedPage) && Goods(storedPage)->GetItemCount() == 3; }, 10000));
    size_t queries = fake.CallsTo("/api/queryRZTransportOrder").size();
    storedPage.OnRecordChanged("rz_shipping_order", event("99999", "x").get());
    storedPage.OnRecordChanged("rz_shipping_order", event("abc", "x").get());
    EXPECT_TRUE(WaitUntilDone(client));
    EXPECT_EQ(fake.CallsTo("/api/queryRZTransportOrder").size(), queries);
    storedPage.OnRecordChanged("rz_shipping_order", event("61312", "x").get());
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return fake.CallsTo("/api/queryRZTransportOrder").size() == queries + 1; }, 10000));
    EXPECT_NE(fake.CallsTo("/api/queryRZTransportOrder").back().json.find(R"("id":"71001")"),
              std::string::npos);
    ASSERT_TRUE(platform::test::PumpUntil([&] { return Goods(storedPage)->GetItemCount() == 3; }, 10000));
    stored->DestroyWindow();

    auto fresh = Open(true, "ltll", nullptr);
    ASSERT_TRUE(fresh);
    CRZTMSTransportOrderInfoSubPage& page = *fresh->InfoPage();
    ASSERT_NE(page.Route().AddStop(RouteNode::kUnloadingPoint, reinterpret_cast<const char*>(u8"上海分公司")),
              nullptr);
    PickAll(8);
    page.OnCommandId(0, 1912);
    ASSERT_TRUE(platform::test::PumpUntil([&] { return Goods(page)->GetItemCount() == 8; }, 10000));
    CRZTable* record = page.GoodsRecords()->FindTable("shipping_order_id", "64002");
    ASSERT_NE(record, nullptr);
    queries = fake.CallsTo("/api/queryRZTransportOrder").size();
    page.OnRecordChanged("rz_shipping_order", event("64002", "Handle with care").get());
    page.OnRecordChanged("rz_shipping_order", event("99999", "x").get());
    EXPECT_TRUE(WaitUntilDone(client));
    EXPECT_EQ(fake.CallsTo("/api/queryRZTransportOrder").size(), queries);
    EXPECT_EQ(std::string(record->GetValue("remark")), "Handle with care");
    EXPECT_EQ(std::string(record->GetValue("shipping_order_id")), "64002");
    EXPECT_EQ(Goods(page)->GetItemCount(), 8);
    int shown = 0;
    for (int pos = 0; pos < Goods(page)->GetItemCount(); ++pos)
        shown += Goods(page)->GetItemTextByName(Goods(page)->GetRowId(pos), "remark") == "Handle with care"
                     ? 1
                     : 0;
    EXPECT_EQ(shown, 1);
    fresh->DestroyWindow();
}

// The records a grid's rows point at, in row order.
std::vector<const CRZTable*> RowRecords(CMyListCtrl& grid)
{
    std::vector<const CRZTable*> records;
    for (int pos = 0; pos < grid.GetItemCount(); ++pos)
        records.push_back(grid.GetItemData(grid.GetRowId(pos)));
    return records;
}

// A reload without a notice is sent while the user goes from tab to tab: when the reply comes,
// the old records are gone from every page and each page shows the new ones.
TEST_F(TransportOrderDlgTest, AQuietReloadWhileTheUserSwitchesTabsLeavesEveryPageOnTheNewRecords)
{
    auto editor = Open(false, "ltll", "71001");
    ASSERT_TRUE(editor);
    CRZTMSTransportOrderInfoSubPage& page = *editor->InfoPage();
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return Goods(page) && Goods(page)->GetItemCount() == 3; }, 10000));
    auto* direct = dynamic_cast<CRZTMSTransportOrderDirectListSubPage*>(editor->m_directPage);
    ASSERT_NE(direct, nullptr);
    CMyListCtrl* truck = ListGridOf(direct->FindItem(CRZTMSTransportOrderDirectListSubPage::kTruckList));
    ASSERT_NE(truck, nullptr);
    const size_t queries = fake.CallsTo("/api/queryRZTransportOrder").size();
    page.ReloadOrder(true);
    // Until the reply the pages hold no rows of the records being dropped.
    EXPECT_EQ(Goods(page)->GetItemCount(), 0);
    EXPECT_EQ(truck->GetItemCount(), 0);
    EXPECT_TRUE(page.SharedGoods()->Records().empty());
    for (CMyDialog* shown :
         {static_cast<CMyDialog*>(direct), static_cast<CMyDialog*>(&page),
          static_cast<CMyDialog*>(editor->m_loadingListPage), static_cast<CMyDialog*>(direct)}) {
        editor->m_sheet.SelectTabByWindow(shown);
        platform::test::ProcessEvents();
    }
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] {
            return fake.CallsTo("/api/queryRZTransportOrder").size() > queries &&
                   Goods(page)->GetItemCount() == 3;
        },
        10000));
    ASSERT_TRUE(platform::test::PumpUntil([&] { return truck->GetItemCount() == 3; }, 10000));
    const std::vector<const CRZTable*> shown = RowRecords(*Goods(page));
    const auto& held = page.GoodsRecords()->Records();
    for (const CRZTable* record : RowRecords(*truck))
        EXPECT_NE(std::find(held.begin(), held.end(), record), held.end())
            << "大车直送 shows a record the order no longer holds";
    for (const CRZTable* record : shown)
        EXPECT_NE(std::find(held.begin(), held.end(), record), held.end());
    EXPECT_EQ(page.SharedGoods()->Records().size(), 3u);
    editor->DestroyWindow();
}

// An unloading point deleted while it is the selected stop: the page keeps no pointer to it; the
// stop the tree selects instead takes the next 添加.
TEST_F(TransportOrderDlgTest, AStopDeletedWhileSelectedLeavesNoSelectionBehind)
{
    auto editor = Open(true, "ltll", nullptr);
    ASSERT_TRUE(editor);
    CRZTMSTransportOrderInfoSubPage& page = *editor->InfoPage();
    CTreeCtrl* tree = page.RouteTree();
    ASSERT_NE(tree, nullptr);
    RouteNode* kept =
        page.Route().AddStop(RouteNode::kUnloadingPoint, reinterpret_cast<const char*>(u8"上海分公司"));
    RouteNode* gone =
        page.Route().AddStop(RouteNode::kUnloadingPoint, reinterpret_cast<const char*>(u8"南京分公司"));
    ASSERT_NE(kept, nullptr);
    ASSERT_NE(gone, nullptr);
    ASSERT_TRUE(tree->SelectItem(gone->Item()));
    platform::test::ProcessEvents();
    ASSERT_EQ(page.SelectedStop(), gone);
    // 否 keeps it; 是 (the question box's OK) deletes it.
    platform::test::PushModalAnswer(IDCANCEL);
    page.OnCommandId(0, kCmdMenuDeleteUnloadingPoint);
    ASSERT_EQ(page.Route().Children().size(), 2u);
    platform::test::PushModalAnswer(IDOK);
    page.OnCommandId(0, kCmdMenuDeleteUnloadingPoint);
    platform::test::ClearModalScript();
    ASSERT_EQ(page.Route().Children().size(), 1u);
    EXPECT_EQ(page.Route().FindStop(reinterpret_cast<const char*>(u8"南京分公司")), nullptr);
    // The tree selects the stop that is left, and so does the page: 添加 fills that stop.
    EXPECT_EQ(page.SelectedStop(), kept);
    ASSERT_EQ(page.Route().NodeOfItem(tree->GetSelectedItem()), kept);
    PickAll(8);
    page.OnCommandId(0, 1912);
    platform::test::ClearModalScript();
    ASSERT_TRUE(platform::test::PumpUntil([&] { return Goods(page)->GetItemCount() == 8; }, 10000));
    EXPECT_EQ(kept->CountWaybills(), 8);
    editor->DestroyWindow();
}

// A city moved to another stop of a stored order through 转移站点 is saved at once: one update,
// its waybill under the new stop.
TEST_F(TransportOrderDlgTest, ACityMovedOnAStoredOrderIsSavedAtOnce)
{
    itemWindows.Install();
    auto editor = Open(false, "ltll", "71001");
    ASSERT_TRUE(editor);
    CRZTMSTransportOrderInfoSubPage& page = *editor->InfoPage();
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return Goods(page) && Goods(page)->GetItemCount() == 3; }, 10000));
    const char* shanghai = reinterpret_cast<const char*>(u8"上海分公司");
    ASSERT_NE(page.Route().AddStop(RouteNode::kUnloadingPoint, shanghai), nullptr);
    RouteNode* stop = page.Route().FindStop(reinterpret_cast<const char*>(u8"宁波分公司"));
    ASSERT_NE(stop, nullptr);
    RouteNode* city = stop->FindCity(reinterpret_cast<const char*>(u8"余姚"));
    ASSERT_NE(city, nullptr);
    ASSERT_TRUE(page.RouteTree()->SelectItem(city->Item()));
    platform::test::ProcessEvents();
    std::vector<std::string> offered;
    platform::test::PushModalAction([&offered, shanghai](HWND window) {
        auto* mover = dynamic_cast<CTransportOrderMoveCityDlg*>(CWnd::FromHandle(window));
        ASSERT_NE(mover, nullptr);
        CControlItem* target = mover->FindItem(CTransportOrderMoveCityDlg::kTarget);
        ASSERT_NE(target, nullptr);
        for (const CControlItem* option : target->GetChildren())
            offered.push_back(option->name.str());
        target->SetValue(shanghai);
        mover->SendMessage(WM_COMMAND, MAKEWPARAM(1911, BN_CLICKED), 0);
    });
    const size_t updates = fake.CallsTo("/api/updateRZTransportOrder").size();
    page.OnCommandId(0, kCmdMenuMoveCity);
    platform::test::ClearModalScript();
    EXPECT_EQ(offered, std::vector<std::string>{shanghai}) << "only the other stops are offered";
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return fake.CallsTo("/api/updateRZTransportOrder").size() == updates + 1; }, 20000));
    const auto sent = Parse(fake.CallsTo("/api/updateRZTransportOrder").back().json);
    const CAPPParamItem* item = sent->FindChild("items")->FindChild("item");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->GetChildValue("id"), "71001");
    const CAPPParamItem* loaded = item->FindChild(CRZTMSTransportOrderInfoSubPage::kGoodsList);
    ASSERT_NE(loaded, nullptr);
    ASSERT_EQ(loaded->children.size(), 3u);
    int moved = 0;
    for (const auto& row : loaded->children)
        moved += row->GetChildValue("dest_station_name") == shanghai ? 1 : 0;
    EXPECT_EQ(moved, 1);
    editor->DestroyWindow();
}

// The transport-order editors the waybill page opened.
const std::list<CMyDialog*>& OpenedTransportEditors(CRZMainClientSubDlg& page)
{
    return page.GetEditors(CRZMainClientSubDlg::kTransportOrderEditors);
}

// 零担 on the waybill page opens the editor at 1400 × 800, 1500 × 800 at the largest font, fitted
// to the screen, and the info page's captions widen with the font.
TEST_F(TransportOrderDlgTest, TheEditorTakesItsSizeFromTheFontSetting)
{
    const struct {
        int fontSize;
        int width;
        int captionWidth;
    } cases[] = {{0, 1400, 80}, {1, 1400, 80}, {2, 1500, 84}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fontSize);
        login->fontSize = c.fontSize;
        auto page = OpenTmsPage(kWaybillPage, kBranchWaybills);
        page->OnCommandId(0, 1908);
        ASSERT_EQ(OpenedTransportEditors(*page).size(), 1u);
        auto* editor = dynamic_cast<CRZTMSTransportOrderDlg*>(OpenedTransportEditors(*page).front());
        ASSERT_NE(editor, nullptr);
        ASSERT_TRUE(platform::test::PumpUntil([&] { return editor->InfoPage() != nullptr; }, 10000));
        const CSize fitted = page->FitSizeToScreen(c.width, 800);
        CRect frame;
        editor->GetWindowRect(&frame);
        EXPECT_EQ(frame.Width(), fitted.cx);
        EXPECT_EQ(frame.Height(), fitted.cy);
        const CControlItem* number =
            editor->InfoPage()->FindItemIn(CRZTMSTransportOrderInfoSubPage::kTable, "number");
        ASSERT_NE(number, nullptr);
        EXPECT_EQ(number->name_rc.Width(), c.captionWidth);
        page->DestroyWindow();
    }
    login->fontSize = 0;
}

// The caption and value of a form field as one box.
CRect FieldBox(const CControlItem& field)
{
    CRect box = field.value_rc;
    if (!field.name_rc.IsRectEmpty())
        box.UnionRect(&box, &field.name_rc);
    return box;
}

// The info page, LTL and flat, at two widths: every field of the form inside the page and clear
// of the others; the grid between the tree column (LTL only) and the gauges at the right edge;
// 退出 at the right end of the button bar; the cost fields wider on the wider page.
TEST_F(TransportOrderDlgTest, TheInfoPageFitsItsWidthLtlAndFlat)
{
    std::map<std::string, int> freightWidth;
    const struct {
        const char* type;
        int width;
    } cases[] = {{"ltll", 1400}, {"ltll", 1800}, {"throuth", 1400}, {"throuth", 1800}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + std::to_string(c.width));
        DialogOpenArgs args;
        args.owner = &host;
        args.width = c.width;
        args.height = 800;
        args.newRecord = true;
        args.SetField("transport_type", c.type);
        std::unique_ptr<CMyDialog> made = CreateDialogByName("CRZTMSTransportOrderDlg", args);
        auto* editor = dynamic_cast<CRZTMSTransportOrderDlg*>(made.get());
        ASSERT_NE(editor, nullptr);
        ASSERT_TRUE(editor->Create(CRZBaseDlg::kEmptyTemplate, &host));
        EXPECT_TRUE(WaitUntilDone(client));
        CRZTMSTransportOrderInfoSubPage& page = *editor->InfoPage();
        // The page is laid out at the width the dialog gave it, and stands whole in its window.
        EXPECT_EQ(page.m_requestedWidth, c.width - 2 * CRZTMSTransportOrderDlg::kLeftMargin);
        const int right = page.m_requestedWidth - CRZTMSTransportOrderInfoSubPage::kLeftMargin;
        CRect client;
        page.GetClientRect(&client);
        EXPECT_LE(right, client.Width());

        const CControlItem* form = page.FindItem(CRZTMSTransportOrderInfoSubPage::kTable);
        ASSERT_NE(form, nullptr);
        std::vector<const CControlItem*> placed;
        for (const CControlItem* field : form->GetChildren())
            if (!field->value_rc.IsRectEmpty())
                placed.push_back(field);
        ASSERT_GT(placed.size(), 40u);
        for (size_t i = 0; i < placed.size(); ++i) {
            const CRect box = FieldBox(*placed[i]);
            EXPECT_GE(box.left, CRZTMSTransportOrderInfoSubPage::kLeftMargin) << placed[i]->name.str();
            EXPECT_LE(box.right, right) << placed[i]->name.str();
            for (size_t j = i + 1; j < placed.size(); ++j) {
                const CRect other = FieldBox(*placed[j]);
                CRect both;
                EXPECT_FALSE(both.IntersectRect(&box, &other))
                    << placed[i]->name.str() << " meets " << placed[j]->name.str();
            }
        }

        const bool ltl = std::string(c.type) == "ltll";
        ASSERT_EQ(page.RouteTree() != nullptr, ltl);
        const CControlItem* list = page.GoodsList();
        ASSERT_NE(list, nullptr);
        const int gridLeft = CRZTMSTransportOrderInfoSubPage::kLeftMargin + (ltl ? page.m_treeWidth + 8 : 8);
        EXPECT_EQ(list->value_rc.left, gridLeft);
        EXPECT_EQ(list->value_rc.right, right - 2 * LoadGauges::kColumn - 3);
        if (ltl) {
            CRect tree;
            page.RouteTree()->GetWindowRect(&tree);
            EXPECT_EQ(tree.Width(), CRZTMSTransportOrderInfoSubPage::kTreeWidth);
        }
        const CControlItem* exit = page.FindItemById(kCmdExit);
        ASSERT_NE(exit, nullptr);
        ASSERT_NE(exit->window, nullptr);
        CRect button;
        exit->window->GetWindowRect(&button);
        page.ScreenToClient(&button);
        EXPECT_EQ(button.right, right - 8);
        const CControlItem* freight = page.FindItemIn(CRZTMSTransportOrderInfoSubPage::kTable, "freight");
        ASSERT_NE(freight, nullptr);
        freightWidth[std::string(c.type) + std::to_string(c.width)] = freight->value_rc.Width();
        editor->DestroyWindow();
    }
    EXPECT_GT(freightWidth["ltll1800"], freightWidth["ltll1400"]);
    EXPECT_GT(freightWidth["throuth1800"], freightWidth["throuth1400"]);
}

// A dialog of another folder as the factory would make it; a modal one ends as the script answers.
class CSeamRecordedDlg : public CRZBaseDlg
{
  public:
    CSeamRecordedDlg() : CRZBaseDlg(kEmptyTemplate, nullptr) {}
};

struct SeamOpening {
    std::string name;
    DialogOpenArgs args;
};

bool ButtonEnabled(CMyDialog& page, int id)
{
    const CControlItem* button = page.FindItemById(id);
    return button != nullptr && button->window != nullptr && button->window->IsWindowEnabled();
}

// 发送短信, 购买保险 and the two entries of 货损's menu open their dialogs by name through the
// factory, handed the stored order and, for the waybill-bound ones, the ticked or current row.
TEST_F(TransportOrderDlgTest, SmsInsuranceAndDamageOpenThroughTheFactoryForTheOrderAtHand)
{
    std::vector<SeamOpening> opened;
    const char* const recorded[] = {"CSendSMSDlg", "CPolicyBillDlg", "CRZDamagedInfoDlg",
                                    "CRZDamagedListDlg"};
    for (const char* name : recorded)
        RegisterDialogCreator(name, [&opened, name](const DialogOpenArgs& args) {
            auto dialog = std::make_unique<CSeamRecordedDlg>();
            ApplyDialogOpenArgs(*dialog, args);
            // What the SMS dialog hands back when 确定 closes it.
            dialog->m_record.SetValue("sms_type", "transport_order_depart");
            dialog->m_record.SetValue("sms_receiver", "consignee");
            opened.push_back({name, args});
            return std::unique_ptr<CMyDialog>(std::move(dialog));
        });
    auto editor = Open(false, "ltll", "71001");
    ASSERT_TRUE(editor);
    CRZTMSTransportOrderInfoSubPage& page = *editor->InfoPage();
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return Goods(page) && Goods(page)->GetItemCount() == 3; }, 10000));
    CMyListCtrl& grid = *Goods(page);

    // 发送短信 waits for ticked waybills; the message goes for the order and those waybills only.
    page.UpdateButtons();
    EXPECT_FALSE(ButtonEnabled(page, 1929));
    std::vector<std::string> ticked;
    for (const int pos : {0, 2}) {
        grid.SetCheck(grid.GetRowId(pos), 0, 1);
        ticked.push_back(grid.GetItemData(grid.GetRowId(pos))->GetValue("shipping_order_id").str());
    }
    page.UpdateButtons();
    EXPECT_TRUE(ButtonEnabled(page, 1929));
    platform::test::PushModalAnswer(IDOK);
    page.OnCommandId(0, 1929);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].name, "CSendSMSDlg");
    EXPECT_EQ(opened[0].args.GetField("table_name"), "RZ_TRANSPORT_ORDER");
    ASSERT_TRUE(platform::test::PumpUntil([&] { return !fake.CallsTo("/api/sendRZSMS").empty(); }, 10000));
    const auto sms = Parse(fake.CallsTo("/api/sendRZSMS").back().json);
    const CAPPParamItem* message = sms->FindChild("items")->FindChild("item");
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->GetChildValue("order_id"), "71001");
    EXPECT_EQ(message->GetChildValue("order_type"), "transport_order");
    EXPECT_EQ(message->GetChildValue("sms_type"), "transport_order_depart");
    std::vector<std::string> receivers;
    for (const auto& receiver : message->FindChild("receiver")->children)
        receivers.push_back(receiver->GetChildValue("id"));
    EXPECT_EQ(receivers, ticked);

    // 购买保险 of the loaded order: a new policy for it.
    EXPECT_TRUE(ButtonEnabled(page, 1417));
    platform::test::PushModalAnswer(IDOK);
    page.OnCommandId(0, 1417);
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[1].name, "CPolicyBillDlg");
    EXPECT_TRUE(opened[1].args.newRecord);
    EXPECT_EQ(opened[1].args.GetField("order_id"), "71001");
    EXPECT_EQ(opened[1].args.GetField("mark_number"), "YS202612170001");
    EXPECT_EQ(opened[1].args.GetField("order_type"), "RZ_TRANSPORT_ORDER");

    // 货损 offers its menu; 货损登记 registers damage on the current waybill of the order, 查看货损
    // lists the order's damage.
    (void)grid.SetCurSel(1);
    const CString current = grid.GetItemData(grid.GetRowId(1))->GetValue("shipping_order_id");
    platform::test::PushMenuAnswer(33195);
    platform::test::PushModalAnswer(IDOK);
    page.OnCommandId(0, 1694);
    platform::test::PumpUntil([&] { return opened.size() == 3; }, 2000);
    ASSERT_EQ(opened.size(), 3u);
    EXPECT_EQ(opened[2].name, "CRZDamagedInfoDlg");
    EXPECT_TRUE(opened[2].args.newRecord);
    EXPECT_EQ(opened[2].args.GetField("order_type"), "transport_order");
    EXPECT_EQ(opened[2].args.GetField("order_id"), "71001");
    EXPECT_EQ(opened[2].args.GetField("order_number"), "YS202612170001");
    EXPECT_EQ(opened[2].args.GetField("shipping_order_id"), current);
    platform::test::PushMenuAnswer(33196);
    platform::test::PushModalAnswer(IDOK);
    page.OnCommandId(0, 1694);
    platform::test::PumpUntil([&] { return opened.size() == 4; }, 2000);
    ASSERT_EQ(opened.size(), 4u);
    EXPECT_EQ(opened[3].name, "CRZDamagedListDlg");
    EXPECT_EQ(opened[3].args.GetField("order_id"), "71001");
    EXPECT_EQ(opened[3].args.GetField("order_type"), "transport_order");
    platform::test::ClearModalScript();
    editor->DestroyWindow();
    for (const char* name : recorded)
        RegisterDialogCreator(name, {});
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
