// What the fleet lists ask and show as they open: their query bars' choices from the stand-in
// (fee items, claimants, consignors and vehicles, each through its own path and with the body
// it needs), and the columns of their layouts.

#include "tests/Tavo/fleet/FleetListPageFixture.h"

#include "Tavo/fleet/accidents/RZFleetAccidentMgSubDlg.h"
#include "Tavo/fleet/dispatch/RZDispatchMgSubDlg.h"
#include "Tavo/fleet/dispatch/RZDispatchVehicleMgSubDlg.h"
#include "Tavo/fleet/expenses/RZFleetExpenseManageFeeSubDlg.h"
#include "Tavo/fleet/expenses/RZFleetExpenseOperationFeeSubDlg.h"
#include "Tavo/fleet/expenses/RZFleetExpenseSubDlg.h"
#include "Tavo/fleet/fuel/RZOilCardFuelListMgSubDlg.h"
#include "Tavo/fleet/maintenance/RZFleetVehicleMaintenanceItemSubDlg.h"
#include "Tavo/fleet/maintenance/RZFleetVehicleMaintenanceOrderMgSubDlg.h"
#include "Tavo/fleet/maintenance/RZFleetVehicleMaintenancePartsSubDlg.h"
#include "Tavo/fleet/operations/RZFleetDispatchMgSubDlg.h"
#include "Tavo/fleet/receipts/RZFleetReceiptMgSubDlg.h"
#include "Tavo/fleet/tyres/RZFleetTyreUsedListSubDlg.h"
#include "Tavo/fleet/violations/RZFleetViolationMgSubDlg.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/UITableDef.h"
#include "src/json/Json.h"
#include "src/params/ParamItem.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace
{

// A lookup the page sends at opening; field, when set, holds value in its body.
struct ExpectedLookup {
    // The path is what the test looks up in the fake service's record of calls, so it has to match
    // the page's request exactly.
    const char* path;
    // Null means that the call alone is enough; the test then skips the body, and value is not
    // read.
    const char* field = nullptr;
    const char* value = nullptr;
};

// One page and the lookups it must send at opening. The list is a minimum: each path in it is
// looked up, and further calls the page makes are not objected to.
struct OpeningLookupCase {
    const char* page;
    // A plain function pointer, so that unrelated page classes fit into one array; the caller owns
    // the page it returns.
    std::unique_ptr<CRZMainClientSubDlg> (*make)(CWnd* owner);
    std::vector<ExpectedLookup> lookups;
};

// GoogleTest finds this overload through the argument's namespace and prints the page's name for a
// failing row instead of the bytes of the struct.
void PrintTo(const OpeningLookupCase& row, std::ostream* out)
{
    *out << row.page;
}

// Gives each page class the same signature, so &Make<Page> can stand in a table. The result
// converts to the base type, and the page is later deleted through that base.
template <class Page> std::unique_ptr<CRZMainClientSubDlg> Make(CWnd* owner)
{
    return std::make_unique<Page>(owner);
}

// The department is the one the fixture gives its login in SetUp, so this row also shows that the
// page takes it from the session.
constexpr ExpectedLookup kFeeTypes{"/api/queryFeeItem", "department_id", "12"};
constexpr ExpectedLookup kClaimants{"/api/queryEmployee"};
constexpr ExpectedLookup kLineVehicles{"/api/queryVehicle", "vehicle_business_type", "line"};
constexpr ExpectedLookup kMaintenanceVehicles{"/api/v1/queryMaintenanceVehicle"};
constexpr ExpectedLookup kDispatchVehicles{"/api/queryDispatchVehicle"};

// Line, maintenance and dispatch vehicles come through three different paths, so a page that asks
// through a neighbour's path fails on an empty call list.
const OpeningLookupCase kPages[] = {
    {"expenses", &Make<CRZFleetExpenseSubDlg>, {kFeeTypes, kClaimants}},
    {"management_fees", &Make<CRZFleetExpenseManageFeeSubDlg>, {kFeeTypes, kClaimants}},
    {"operating_costs", &Make<CRZFleetExpenseOperationFeeSubDlg>, {kClaimants, kDispatchVehicles}},
    {"maintenance_orders", &Make<CRZFleetVehicleMaintenanceOrderMgSubDlg>, {kMaintenanceVehicles}},
    {"maintenance_items", &Make<CRZFleetVehicleMaintenanceItemSubDlg>, {kMaintenanceVehicles}},
    {"maintenance_parts", &Make<CRZFleetVehicleMaintenancePartsSubDlg>, {kMaintenanceVehicles}},
    {"tyre_uses", &Make<CRZFleetTyreUsedListSubDlg>, {kLineVehicles}},
    {"fuel", &Make<CRZOilCardFuelListMgSubDlg>, {kLineVehicles}},
    {"accidents", &Make<CRZFleetAccidentMgSubDlg>, {kLineVehicles}},
    {"violations", &Make<CRZFleetViolationMgSubDlg>, {kLineVehicles}},
    {"receipts", &Make<CRZFleetReceiptMgSubDlg>, {{"/api/queryConsignorName", "table_name", "DISPATCH"}}},
    {"dispatch_orders",
     &Make<CRZFleetDispatchMgSubDlg>,
     {{"/api/queryConsignorName", "table_name", "DISPATCH"}, kDispatchVehicles}},
};

// TEST_P needs the parameter interface beside the fixture. SetUp still runs for each row, so each
// page opens with a new login.
class FleetListLookupsTest : public FleetListPageTest, public ::testing::WithParamInterface<OpeningLookupCase>
{
};

TEST_P(FleetListLookupsTest, AsksForTheBarsChoicesAtOpening)
{
    const OpeningLookupCase& row = GetParam();
    std::unique_ptr<CRZMainClientSubDlg> page = row.make(&host);
    ASSERT_TRUE(page->Create(CRZMainClientSubDlg::kTemplate, &host));
    page->MoveWindow(0, 0, 1180, 620);
    ASSERT_TRUE(WaitUntilDone());
    // Order among the lookups does not matter: each one is searched by its own path.
    for (const ExpectedLookup& lookup : row.lookups) {
        const auto calls = fake.CallsTo(lookup.path);
        // This has to be an ASSERT: calls.back() further down is undefined on an empty vector.
        ASSERT_FALSE(calls.empty()) << lookup.path;
        if (lookup.field == nullptr)
            continue;
        // Only the latest call to the path is examined, so an earlier one with another body goes
        // unnoticed.
        CAPPParamItem body;
        (void)ParseJsonText(&body, calls.back().json.c_str(), static_cast<int>(calls.back().json.size()));
        EXPECT_EQ(body.GetChildValue(lookup.field), lookup.value) << lookup.path;
    }
    page->DestroyWindow();
}

INSTANTIATE_TEST_SUITE_P(Pages, FleetListLookupsTest, ::testing::ValuesIn(kPages),
                         [](const ::testing::TestParamInfo<OpeningLookupCase>& info) {
                             // The string becomes the end of the test's name. GoogleTest takes
                             // only letters, digits and underscores there and wants each name
                             // once, so a new row's page must keep to that.
                             return info.param.page;
                         });

// The expense and simple-dispatch lists show every column their layout captions, in its order.
TEST_F(FleetListPageTest, ListsShowEveryCaptionedColumnOfTheirLayout)
{
    // Two expense pages share one layout and must therefore show the same columns.
    struct Page {
        std::unique_ptr<CRZMainClientSubDlg> (*make)(CWnd* owner);
        const char* layout;
    };
    for (const Page& row : {Page{&Make<CRZFleetExpenseSubDlg>, "ui_table_dispatch_expense"},
                            Page{&Make<CRZFleetExpenseManageFeeSubDlg>, "ui_table_dispatch_expense"},
                            Page{&Make<CRZFleetExpenseOperationFeeSubDlg>, "ui_table_fleet_operation"},
                            Page{&Make<CRZDispatchMgSubDlg>, "ui_table_rz_dispatch"},
                            Page{&Make<CRZDispatchVehicleMgSubDlg>, "ui_table_vehicle"}}) {
        std::vector<std::string> captioned;
        // A column without a caption is not meant for the grid and is not expected there. The
        // layout has to be registered, since the pointer is used directly.
        for (const CControlItem* column : theTableContainer.FindUITable(row.layout)->columns)
            if (!column->displayname.IsEmpty())
                captioned.push_back(column->name.str());
        // With an empty or tiny layout the comparison below would prove little, so at least four
        // captioned columns are required.
        ASSERT_GT(captioned.size(), 3u) << row.layout;
        std::unique_ptr<CRZMainClientSubDlg> page = row.make(&host);
        ASSERT_TRUE(page->Create(CRZMainClientSubDlg::kTemplate, &host));
        page->MoveWindow(0, 0, 1180, 620);
        ASSERT_TRUE(WaitUntilDone());
        std::vector<std::string> shown;
        const CMyListCtrl* grid = page->GetMainListControl();
        // The grid may carry nameless columns and one called seq beyond the layout; both are left
        // out of the comparison.
        for (int i = 0; i < grid->GetColumnCount(); ++i)
            if (const ColumnInfo* column = grid->GetColumn(i);
                !column->Name().IsEmpty() && column->Name() != "seq")
                shown.push_back(column->Name().str());
        // Whole vectors are compared, so a missing column, an extra one and a changed order each
        // fail.
        EXPECT_EQ(shown, captioned) << row.layout;
        page->DestroyWindow();
    }
}

} // namespace
