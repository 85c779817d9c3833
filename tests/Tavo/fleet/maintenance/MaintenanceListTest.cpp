// The maintenance lists against the fake service's repair orders: the command states over ticked
// and current rows, 作废 posting only the waiting orders it was enabled by, the query words of
// both lists, and the tab page showing its three sheets to every user.

#include "tests/Tavo/fleet/FleetListPageFixture.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/fleet/maintenance/MaintenanceActingRows.h"
#include "Tavo/fleet/maintenance/RZFleetVehicleMaintenanceItemSubDlg.h"
#include "Tavo/fleet/maintenance/RZFleetVehicleMaintenanceOrderMgPage.h"
#include "Tavo/fleet/maintenance/RZFleetVehicleMaintenanceOrderMgSubDlg.h"
#include "Tavo/framework/dialog/ChildPageTemplate.h"
#include "Tavo/framework/forms/RZTabItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "src/json/Json.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

// Opens the maintenance list pages against a fake service and checks which requests they send,
// which command buttons they enable and where their controls stand. A test opens a page through
// the fixture, ticks rows by order number or fires a command, and then reads the JSON the service
// recorded. This helper parses the last request sent to a path, and the next one pulls the posted
// ids out of it. The row-count test needs no page, because it calls the counting function on a
// record built by hand.
std::unique_ptr<CAPPParamItem> MaintLastParams(FakeService& fake, const std::string& path)
{
    auto params = std::make_unique<CAPPParamItem>();
    const auto calls = fake.CallsTo(path);
    // Without a recorded call the returned object stays empty, so a caller's comparison fails as a
    // plain mismatch instead of calling back() on an empty list.
    if (!calls.empty())
        (void)ParseJsonText(params.get(), calls.back().json.c_str(),
                            static_cast<int>(calls.back().json.size()));
    return params;
}

// Keeps the ids in the order they were posted. A request without items gives an empty vector
// rather than a null access.
std::vector<std::string> MaintPostedIds(const CAPPParamItem& params)
{
    std::vector<std::string> ids;
    if (const CAPPParamItem* items = params.FindChild("items"))
        for (const auto& item : items->children)
            ids.push_back(item->GetChildValue("id"));
    return ids;
}

TEST(MaintenanceRowCountsTest, WaitingAndInvalidRowsAreCountedApart)
{
    struct Case {
        const char* state;
        const char* invalid;
        int waiting;
        int invalidated;
    };
    const Case cases[] = {
        {"waiting", "0", 1, 0},
        {"working", "0", 0, 0},
        {"waiting", "1", 0, 1}, // an invalidated row is never waiting, whatever its state says
        {"invalid", "1", 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.state) + " " + c.invalid);
        CRZTable record;
        record.SetValue("maintenance_state", c.state);
        record.SetValue("is_invalid", c.invalid);
        // Fresh counters for each case, so the result is the share of this one row. The working
        // row, expected as 0 and 0, also shows that the counters start at zero.
        MaintenanceRowCounts counts;
        CountMaintenanceRow(record, counts);
        EXPECT_EQ(counts.waiting, c.waiting);
        EXPECT_EQ(counts.invalid, c.invalidated);
    }
}

using MaintenanceListTest = FleetListPageTest;

// Command 1977 has to be on as soon as one ticked order is waiting, even with a working one beside
// it, and 1903 when an invalidated order is ticked.
TEST_F(MaintenanceListTest, InvalidateAndDeleteFollowTheTickedOrders)
{
    // With both rights held, a button that is off below is off because of the rows.
    for (const char* right : {"vehicle_maintenance_order_invalid", "vehicle_maintenance_order_delete"})
        tms.Grant(right);
    auto page = Open<CRZFleetVehicleMaintenanceOrderMgSubDlg>(4);
    struct Case {
        std::initializer_list<const char*> ticked;
        bool invalidate;
        bool remove;
    };
    const Case cases[] = {
        {{"WX2612180001", "WX2612160002"}, true, false}, // one waiting, one working
        {{"WX2612080004"}, false, true},                 // one invalidated
        {{"WX2612160002"}, false, false},
    };
    for (const Case& c : cases) {
        Tick(*page, c.ticked);
        EXPECT_EQ(Enabled(*page, 1977), c.invalidate);
        EXPECT_EQ(Enabled(*page, 1903), c.remove);
    }
    // No ticked row and no current row: both off.
    Tick(*page, {});
    // Clearing the ticks is not enough, since the current row can count for the commands too. The
    // selection goes as well, and the buttons are then recomputed by hand.
    page->GetMainListControl()->SetCurSel(-1);
    page->UpdateButtons();
    EXPECT_FALSE(Enabled(*page, 1977));
    EXPECT_FALSE(Enabled(*page, 1903));
}

TEST_F(MaintenanceListTest, InvalidatePostsOnlyTheWaitingOrders)
{
    tms.Grant("vehicle_maintenance_order_invalid");
    auto page = Open<CRZFleetVehicleMaintenanceOrderMgSubDlg>(4);
    Tick(*page, {"WX2612160002", "WX2612180001", "WX2612120003"});
    // The answer is queued before the command because the question opens while OnCommandId is
    // still running.
    platform::test::PushModalAnswer(IDOK);
    (void)page->OnCommandId(0, 1977);
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return fake.CallsTo("/api/v1/VehicleMaintenanceOrder/invalid").size() == 1; }, 10000));
    // Of the ticked orders 81002, 81001 and 81003 the first is working, so it is dropped and the
    // other two go out. The comparison also fixes their order.
    EXPECT_EQ(MaintPostedIds(*MaintLastParams(fake, "/api/v1/VehicleMaintenanceOrder/invalid")),
              (std::vector<std::string>{"81001", "81003"}));
}

TEST_F(MaintenanceListTest, ShowSelectedOnlyStandsRightOfTheCaptionBeforeTheButtons)
{
    // The New button is one of the three controls compared, so its right is granted before the
    // page is built.
    tms.Grant("vehicle_maintenance_order_insert");
    auto page = Open<CRZFleetVehicleMaintenanceOrderMgSubDlg>(4);
    const CControlItem* list = page->FindItem(CRZFleetVehicleMaintenanceOrderMgSubDlg::kList);
    const CControlItem* check = page->FindItem("show_select_only");
    const CControlItem* add = page->FindItemById(kCmdNew);
    ASSERT_NE(list, nullptr);
    ASSERT_NE(check, nullptr);
    ASSERT_NE(add, nullptr);
    // On the caption row, just right of the caption, and the buttons after it.
    EXPECT_GE(check->name_rc.left, list->name_rc.right);
    // At most 20 units of gap: with a caption ending at 100, the check box has to start between
    // 100 and 120.
    EXPECT_LE(check->name_rc.left, list->name_rc.right + 20);
    EXPECT_GE(check->name_rc.top, list->name_rc.top);
    EXPECT_LT(check->name_rc.top, list->value_rc.top);
    EXPECT_GE(add->name_rc.left, check->name_rc.right);
    EXPECT_LT(add->name_rc.top, list->value_rc.top);
}

// No query command is fired here, so the requests read below are those the pages send while
// opening.
TEST_F(MaintenanceListTest, ListsAskWithTheirQueryWords)
{
    auto orders = Open<CRZFleetVehicleMaintenanceOrderMgSubDlg>(4);
    EXPECT_EQ(MaintLastParams(fake, "/api/v1/VehicleMaintenanceOrder/query")->GetChildValue("rz_query_type"),
              "fee");
    auto lines = Open<CRZFleetVehicleMaintenanceItemSubDlg>(3);
    EXPECT_EQ(
        MaintLastParams(fake, "/api/v1/VehicleMaintenanceOrderItem/query")->GetChildValue("rz_query_type"),
        "order");
    // Both pages are open by now, so this covers the two together and does not tell which of them
    // asked.
    EXPECT_FALSE(fake.CallsTo("/api/v1/queryMaintenanceVehicle").empty());
}

TEST_F(MaintenanceListTest, TheTabPageShowsItsThreeSheetsToEveryone)
{
    // No right of the user's is asked for.
    RegisterChildPageTemplate();
    // Built directly instead of through Open, so the child template has to be registered before
    // Create uses its id.
    auto page = std::make_unique<CRZFleetVehicleMaintenanceOrderMgPage>();
    page->SetDialogSize(1180, 700);
    ASSERT_TRUE(page->Create(kChildPageTemplateId, &host));
    page->MoveWindow(0, 0, 1180, 700);
    platform::test::ProcessEvents();
    std::vector<std::string> tabs;
    // The tabs are chained through m_next, and collecting them in that order makes the test fix
    // the sequence as well as the titles.
    for (CRZTabItem* tab = page->m_sheet.GetFirstTab(); tab != nullptr; tab = tab->m_next)
        tabs.emplace_back(tab->m_title.str());
    EXPECT_EQ(tabs, (std::vector<std::string>{"维修记录", "维修材料", "维修项目"}));
    ASSERT_NE(page->m_sheet.GetCurrentTab(), nullptr);
    EXPECT_EQ(page->m_sheet.GetCurrentTab()->m_title.str(), "维修记录");
    // The window goes while the page object still exists, and the events this raises are handled
    // before the object is freed.
    page->DestroyWindow();
    platform::test::ProcessEvents();
}

} // namespace
