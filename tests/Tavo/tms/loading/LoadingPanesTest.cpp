// The panes of the workbench: the three arrangements with their toggles and vertical fill
// bars, the goods per unloading point with its tabs, and the dispatch header's save.
#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/tms/loading/LoadingHarness.h"

#include "Tavo/controls/MyPushButton.h"
#include "Tavo/controls/WarningDlg.h"
#include "Tavo/framework/pickers/SelectDestStationDlg.h"
#include "Tavo/framework/pickers/SelectOilCardDlg.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "platform/base/CodePage.h"
#include "tests/Tavo/framework/items/ItemWindowsScope.h"

#include <cstdlib>

namespace
{

// Drives the loading workbench against the fake service: each test opens the page, makes a vehicle
// current by its document id and then works the panes through commands, clicks or direct calls.
// Results are read from the windows, from the vehicle records and from the requests the service
// received. Saves and selections finish through later replies, so the tests wait for these before
// they read. Pickers and warnings are modal, so the action that answers them is queued before the
// step that opens them.
struct ArrangementCase {
    const char* name;
    // Sent in this order before anything is checked; an empty list tests the arrangement the page
    // opens with.
    std::vector<int> commands;
    bool list;
    bool info;
    std::vector<int> toggles; // the visible ones of 1992, 1993, 1915, 1916
};

class Arrangements : public LoadingTest, public ::testing::WithParamInterface<ArrangementCase>
{
};

// The window's own visible style (the test's host itself is never shown).
bool Showing(HWND hwnd)
{
    // IsWindowVisible would also require every parent to be visible and so report false for all
    // panes here. A null handle counts as not shown.
    return hwnd != nullptr && (::GetWindowLong(hwnd, GWL_STYLE) & WS_VISIBLE) != 0;
}

// GetDlgItem returns null for an id the page does not have, so a missing button and a hidden one
// give the same answer.
bool ShownById(CMyDialog& page, int id)
{
    return Showing(::GetDlgItem(page.GetSafeHwnd(), id));
}

// A goods record of the vehicle to that unloading point (UTF-8).
void AddGoodsTo(CDispatchVehicle& vehicle, const char* waybill, const char* station)
{
    auto* goods = new CRZTable;
    // The record id comes from the last three digits of the waybill: 65101 gives 90000 + 101 =
    // 90101. Waybills that share those digits would get the same id.
    goods->SetValue("id", std::to_string(90000 + std::atoi(waybill) % 1000).c_str());
    goods->SetValue("shipping_order_id", waybill);
    goods->SetValue("dest_station_name", station);
    goods->SetValue("r_weight", "1000");
    goods->SetValue("unit_of_weight", "kg");
    vehicle.m_goods.AddTable(goods);
}

// Picks the station in the next unloading-point picker; the warning after it, if any, is kept.
void PickStation(const char* station, std::string& warning)
{
    // The picker opens after this function has returned, so the action keeps its own copy of the
    // station name.
    const std::string chosen = station;
    platform::test::PushModalAction([chosen](HWND box) {
        auto* picker = dynamic_cast<CSelectDestStationDlg*>(CWnd::FromHandle(box));
        ASSERT_NE(picker, nullptr);
        picker->FindItem(CSelectDestStationDlg::kCombo)->SetValue(chosen.c_str());
        picker->SendMessage(WM_COMMAND, MAKEWPARAM(1911, BN_CLICKED), 0);
    });
    // Queued second because a warning can only follow the picker. It writes to the caller's string
    // by reference, so that string must live until the action has run or the script is cleared.
    platform::test::PushModalAction([&warning](HWND box) {
        if (auto* shown = dynamic_cast<CWarningDlg*>(CWnd::FromHandle(box)))
            warning = shown->m_text.str();
        // Any box that turns up here is closed, even one that is not a warning, so that its modal
        // loop ends.
        static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK);
    });
}

} // namespace

TEST_P(Arrangements, KeepOneOfListAndInfoShownWithTheirTogglesAndFillBars)
{
    const ArrangementCase& c = GetParam();
    auto page = OpenBench("RZ_TRANSPORT_ORDER");
    ASSERT_NE(Choose(*page, "72001"), nullptr);
    // Each command is handled before the next is sent, so 1993 followed by 1992 first hides the
    // info pane and then brings it back.
    for (int command : c.commands)
        page->SendMessage(WM_COMMAND, MAKEWPARAM(command, BN_CLICKED), 0);
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_EQ(page->IsListShown(), c.list);
    EXPECT_EQ(page->IsInfoShown(), c.info);
    // The page's flags and the window styles are checked separately, so a flag that changes
    // without its pane being shown or hidden is caught.
    EXPECT_EQ(Showing(page->GetMainListControl()->GetSafeHwnd()), c.list);
    EXPECT_EQ(Showing(page->InfoPane().GetSafeHwnd()), c.info);
    // All four toggles are checked both ways: a button that should be hidden fails just like one
    // that is missing.
    for (int id : {1992, 1993, 1915, 1916})
        EXPECT_EQ(ShownById(*page, id), std::find(c.toggles.begin(), c.toggles.end(), id) != c.toggles.end())
            << id;
    if (!c.list) {
        // The info pane takes the page up to the button column at the right edge.
        CRect client;
        CRect info;
        page->GetClientRect(&client);
        page->InfoPane().GetWindowRect(&info);
        // Computed from the live client width, so window borders do not matter. A client width of
        // 1200 would ask for 984.
        EXPECT_EQ(info.Width(), client.Width() - 160 - 2 - 54);
    }
    // 2.8 t of 12 t fills the weight bar along its length from the left: 23 of its hundred.
    CProgressCtrl& weight = page->VehiclePane().WeightBar();
    EXPECT_EQ(weight.GetPos(), 23);
    const platform::test::Snapshot bar = platform::test::RenderWindow(weight.GetSafeHwnd());
    // Keeps the division below away from zero and the bar wide enough for a share within two
    // hundredths to mean something.
    ASSERT_GT(bar.width, 40);
    int filled = 0;
    for (int x = 0; x < bar.width; ++x)
        filled += bar.Pixel(x, bar.height / 2) == RGB(0, 200, 0) ? 1 : 0;
    EXPECT_NEAR(static_cast<double>(filled) / bar.width, 0.23, 0.02);
    // The share alone would also fit a bar filled from the right. These two points, at a tenth and
    // at nine tenths of the width, settle the direction.
    EXPECT_EQ(bar.Pixel(bar.width / 10, bar.height / 2), RGB(0, 200, 0));
    EXPECT_EQ(bar.Pixel(bar.width * 9 / 10, bar.height / 2), RGB(80, 80, 80));
    EXPECT_TRUE(Shot(*page, (std::string("loading_") + c.name + ".png").c_str()));
}

// Each command removes one pane and leaves a single toggle, the one for getting it back: 1993
// leaves 1992, and 1916 leaves 1915.
INSTANTIATE_TEST_SUITE_P(
    Pages, Arrangements,
    ::testing::Values(ArrangementCase{"Both", {}, true, true, {1993, 1916}},
                      ArrangementCase{"ListOnly", {1993}, true, false, {1992}},
                      ArrangementCase{"InfoOnly", {1916}, false, true, {1915}},
                      ArrangementCase{"BothAgain", {1993, 1992}, true, true, {1993, 1916}}),
    [](const ::testing::TestParamInfo<ArrangementCase>& info) { return std::string(info.param.name); });

TEST_F(LoadingTest, GoodsShowByUnloadingPointWithAtMostFourAddedByHand)
{
    auto page = OpenBench("RZ_TRANSPORT_ORDER");
    CDispatchVehicle* vehicle = Choose(*page, "72001");
    ASSERT_NE(vehicle, nullptr);
    // Replaces the seeded goods with four known records: two for A, one for B and one without a
    // station.
    vehicle->m_goods.Clear();
    for (const auto& [waybill, station] : std::vector<std::pair<const char*, const char*>>{
             {"65101", "A"}, {"65102", "B"}, {"65103", "A"}, {"65104", ""}})
        AddGoodsTo(*vehicle, waybill, station);
    CRZTMSSmartDispatchLoadingGoodsSubDlg* goods = page->InfoPane().GoodsPane();
    // A null vehicle empties the tabs, so the next call builds them from the goods put in above.
    goods->SetVehicle(nullptr);
    EXPECT_TRUE(goods->SiteTabs().empty());
    goods->SetVehicle(vehicle);
    std::vector<std::string> tabs;
    for (const CControlItem* tab : goods->SiteTabs())
        tabs.push_back(tab->name.str() + "/" + std::to_string(tab->id) + "/" + tab->displayname.str());
    // The two records for A share one tab, and the record without a station gets none. It appears
    // only under "all", which therefore counts four goods.
    EXPECT_EQ(tabs, (std::vector<std::string>{"all/1000/全部", "site_1001/1001/A", "site_1002/1002/B"}));
    EXPECT_EQ(goods->PressedTab()->name, "all");
    EXPECT_EQ(goods->GetGoodsCount(), 4);
    EXPECT_TRUE(vehicle->m_unloadingPoint.IsEmpty());

    // A click on B lists B's goods and makes B the vehicle's point.
    goods->SendMessage(WM_COMMAND, MAKEWPARAM(1002, BN_CLICKED), 0);
    EXPECT_EQ(goods->GetGoodsCount(), 1);
    EXPECT_EQ(vehicle->m_unloadingPoint, "B");

    std::string warning;
    PickStation("C", warning);
    // The picker runs inside this call, so the tab and the vehicle's point can be checked as soon
    // as it returns.
    goods->AddUnloadingPoint();
    platform::test::ClearModalScript();
    EXPECT_TRUE(warning.empty());
    EXPECT_EQ(goods->PressedTab()->id, 1003);
    // No record goes to C, so its list is empty, but the new tab is still pressed and becomes the
    // vehicle's point.
    EXPECT_EQ(goods->GetGoodsCount(), 0);
    EXPECT_EQ(vehicle->m_unloadingPoint, "C");

    // D fills the fourth and last place. A is then still reported as a duplicate rather than as
    // one too many, so the duplicate check comes before the limit; E is new and meets the limit.
    const struct {
        const char* station;
        const char* warning;
    } picks[] = {
        {"A", "该卸货点已经存在！"}, {"D", ""}, {"A", "该卸货点已经存在！"}, {"E", "卸货点最多4个！"}};
    for (const auto& pick : picks) {
        // A pick that raises no warning leaves the string untouched, so the text from the pick
        // before would otherwise still be there when D is checked.
        warning.clear();
        PickStation(pick.station, warning);
        goods->AddUnloadingPoint();
        platform::test::ClearModalScript();
        EXPECT_EQ(warning, pick.warning) << pick.station;
    }
    // The "all" tab plus A, B, C and D; the refused picks added nothing.
    EXPECT_EQ(goods->SiteTabs().size(), 5U);
    // Shown again, the vehicle keeps its hand-added points and its pressed tab.
    const CString pressed = goods->PressedTab()->name;
    goods->SetVehicle(vehicle);
    EXPECT_EQ(goods->SiteTabs().size(), 5U);
    EXPECT_EQ(goods->PressedTab()->name, pressed);
}

TEST_F(LoadingTest, TheDispatchHeaderSavesOnTheUpdatePathAndTheVehicleTakesItsCapacity)
{
    // The header's fields are the program's windows: its save sends what its combos show.
    ItemWindowsScope itemWindows;
    itemWindows.Install();
    auto page = OpenBench("RZ_TMS_DISPATCH");
    CDispatchVehicle* vehicle = Choose(*page, "73001");
    ASSERT_NE(vehicle, nullptr);
    CRZTMSSmartDispatchBaseInfoSubDlg* header = page->InfoPane().BaseInfoPane();
    ASSERT_NE(header, nullptr);
    CControlItem* form = header->FindItem("RZ_TMS_DISPATCH");
    ASSERT_NE(form, nullptr);
    for (const char* field :
         {"dispatch_station_name", "dest_station_name", "vehicle_type", "total_fee", "settlement_type"})
        EXPECT_NE(form->FindItemSz(field), nullptr) << field;
    // This field belongs to the transport order's header, where the oil card test reads it.
    EXPECT_EQ(form->FindItemSz("oil_card_number"), nullptr);
    EXPECT_TRUE(Enabled(*header, 1901));
    header->SetItemValue("RZ_TMS_DISPATCH", "max_weight", "20");
    header->SaveForm(0, 1901);
    // Waiting for the request comes first and shows that the save was sent; draining then lets its
    // reply reach the vehicle.
    ASSERT_TRUE(AwaitPost("/api/v1/tms/dispatch/base/update"));
    Drain();
    const SentItems sent = ItemsSentTo("/api/v1/tms/dispatch/base/update");
    // Stops the test before sent[0] is read if nothing arrived, and also catches a save that was
    // sent twice.
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_NE(std::find(sent[0].begin(), sent[0].end(), "id=73001"), sent[0].end());
    // The vehicle is looked up again by its id instead of through the pointer taken before the
    // save.
    EXPECT_DOUBLE_EQ(page->VehiclePane().FindVehicleById("73001")->m_maxWeight, 20.0);
    EXPECT_EQ(fake.Loading().DocumentField("73001", "max_weight"), "20");
}

TEST_F(LoadingTest, ALateHeaderSaveUpdatesItsOwnVehicleNotTheOneShown)
{
    auto page = OpenBench("RZ_TRANSPORT_ORDER");
    CRZTMSSmartDispatchVehicleSubDlg& pane = page->VehiclePane();
    CRZTable picked;
    const CString plate = platform::GbkToUtf8String("浙A9P251").c_str();
    picked.SetValue("vehicle_number", plate);
    (void)pane.AddVehicle(picked);
    // The new vehicle counts as saved only once it has an id, so the insert and its reply have to
    // be over before IsSaved is asked.
    ASSERT_TRUE(AwaitPost("/api/insertRZTransportOrder"));
    Drain();
    CDispatchVehicle* other = pane.FindVehicle(plate);
    ASSERT_TRUE(other != nullptr && other->IsSaved());
    ASSERT_NE(Choose(*page, "72001"), nullptr);
    CRZTMSSmartDispatchBaseInfoSubDlg* header = page->InfoPane().BaseInfoPane();
    header->SetItemValue("RZ_TRANSPORT_ORDER", "max_weight", "15");
    // The selection after this save is made directly and not through Choose, which waits for
    // outstanding replies and would let the save finish while its own vehicle is still shown.
    header->SaveForm(0, 1901);
    // Another vehicle is shown before the save comes back.
    pane.SelectVehicle(other);
    ASSERT_TRUE(AwaitPost("/api/updateRZTransportOrder"));
    Drain();
    EXPECT_DOUBLE_EQ(pane.FindVehicleById("72001")->m_maxWeight, 15.0);
    // The reply changes vehicle 72001 but must leave the header on the other vehicle, with that
    // vehicle's plate in the field.
    EXPECT_EQ(header->GetVehicle(), other);
    EXPECT_EQ(header->FindItemIn("RZ_TRANSPORT_ORDER", "vehicle_number")->GetValue(), plate);
}

TEST_F(LoadingTest, OilCardsChosenInThePickerFillTheHeaderWithTheirExactBalanceSum)
{
    auto page = OpenBench("RZ_TRANSPORT_ORDER");
    ASSERT_NE(Choose(*page, "72001"), nullptr);
    CRZTMSSmartDispatchBaseInfoSubDlg* header = page->InfoPane().BaseInfoPane();
    ASSERT_NE(header, nullptr);
    CControlItem* button = header->FindItemById(kCmdOilCard);
    ASSERT_NE(button, nullptr);
    // Stays at -1 until the picker has been read, which lets the wait below tell "not yet" from an
    // empty list.
    int listed = -1;
    platform::test::PushModalAction([&](HWND box) {
        auto* picker = dynamic_cast<CSelectOilCardDlg*>(CWnd::FromHandle(box));
        // Some other box is cancelled so that its modal loop ends; listed then stays at -1 and the
        // count check fails.
        if (picker == nullptr) {
            static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDCANCEL);
            return;
        }
        CMyListCtrl* grid = picker->GetMainListControl();
        (void)platform::test::PumpUntil([&] { return grid != nullptr && grid->GetItemCount() == 2; }, 20000);
        listed = grid != nullptr ? grid->GetItemCount() : -1;
        for (int pos = 0; grid != nullptr && pos < grid->GetItemCount(); ++pos) {
            // The grid addresses data and check marks by row id, not by position, so each position
            // is translated first.
            const int rowId = grid->GetRowId(pos);
            const CString number = grid->GetItemData(rowId)->GetValue("number");
            if (number == "1000113300012345678" || number == "9030012200098765432")
                grid->SetCheck(rowId, 0, 1);
        }
        picker->ConfirmForm(0, IDOK);
    });
    platform::test::Click(button->window->GetSafeHwnd(), POINT{10, 10});
    platform::test::PumpUntil([&] { return listed >= 0; }, 5000);
    platform::test::ClearModalScript();
    EXPECT_EQ(listed, 2);
    EXPECT_EQ(SentValue("/api/queryOilCard", "state", true), "take_back|hold");
    EXPECT_EQ(SentValue("/api/queryOilCard", "oil_card_type", true), "single");
    EXPECT_EQ(header->GetItemValue("RZ_TRANSPORT_ORDER", "oil_card_number"),
              CString("1000113300012345678/9030012200098765432"));
    // 500.00 and 312.00, added at two decimals.
    EXPECT_EQ(header->GetItemValue("RZ_TRANSPORT_ORDER", "advance_oil"), CString("812"));
}
