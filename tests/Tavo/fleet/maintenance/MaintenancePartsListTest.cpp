// The maintenance materials list against the fake service: one row per parts line carrying its
// order, the columns in their fixed order, the query words, the order's save merging its lines
// without 查询, the branch switch asking again, and no record commands.

#include "tests/Tavo/fleet/FleetListPageFixture.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/fleet/maintenance/RZFleetVehicleMaintenancePartsSubDlg.h"
#include "src/json/Json.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace
{

// Checks the materials list page against a fake service that builds its rows anew for each
// request. SetUp installs a handler for this path, and the tests then look at the grid's rows and
// columns and at the requests recorded under the same path. The handler and the tests share the
// flag lineAdded: once it is set, the next answer carries a fourth line, as if the order had been
// saved with one more. Opening the page already sends a query, so a test that counts requests
// notes the number before it acts.
constexpr const char* kPartsPath = "/api/v1/VehicleMaintenanceOrderParts/query";

// Takes the call itself, so a test can pick the first request, sent on opening, or the last. A
// parse failure is not reported here and shows up in the caller's expectations.
std::unique_ptr<CAPPParamItem> PartsParams(const FakeCall& call)
{
    auto params = std::make_unique<CAPPParamItem>();
    (void)ParseJsonText(params.get(), call.json.c_str(), static_cast<int>(call.json.size()));
    return params;
}

// One parts line of order WX2612200005 (id 81005) as the service joins it with its order.
std::string PartsLineJson(const char* id, const char* number, const char8_t* name)
{
    // Only id, number and name differ between lines. The rest is repeated, so that each line
    // carries the same order.
    CAPPParamItem line;
    for (const auto& [field, value] :
         std::vector<std::pair<const char*, std::string>>{{"id", id},
                                                          {"number", number},
                                                          {"name", Utf8Text(name)},
                                                          {"quantity", "2"},
                                                          {"sale_price", "45.00"},
                                                          {"parts_fee", "90"},
                                                          {"unit", Utf8Text(u8"个")},
                                                          {"maintenance_order_id", "81005"},
                                                          {"maintenance_time", "2026-12-20 10:15:00"},
                                                          {"m_number", "WX2612200005"},
                                                          {"supplier", Utf8Text(u8"杭州通达汽修厂")},
                                                          {"supplier_phone", "0571-86912233"},
                                                          {"vehicle_number", Utf8Text(u8"浙A3K821")}})
        line.AddChild(field, value);
    return line.ToJson();
}

class MaintenancePartsListTest : public FleetListPageTest
{
  protected:
    // The handler goes in after the base set-up and before a test opens the page, because the
    // page's first query already needs its answer.
    void SetUp() override
    {
        FleetListPageTest::SetUp();
        fake.ServePath(kPartsPath, [this](const CAPPParamItem& params) {
            std::string rows = PartsLineJson("92101", "LX-1012", u8"机油滤清器") + "," +
                               PartsLineJson("92102", "KL-0301", u8"空气滤芯") + "," +
                               PartsLineJson("92103", "CY-0155", u8"柴油滤芯");
            // Read when a request arrives, not when the handler is installed, so a test can set
            // the flag with the page already open.
            if (lineAdded)
                rows += "," + PartsLineJson("92104", "SC-2201", u8"刹车片");
            // The refresh after an order's save asks for that order's lines only.
            if (!params.GetChildValue("id").empty() && params.GetChildValue("id") != "81005")
                rows.clear();
            // With rows cleared this is still valid JSON, with an empty items array.
            return R"({"code":"0","items":[)" + rows + R"(],"offset":"0","total":"3"})";
        });
    }
    // False gives three lines, true adds SC-2201. Each test gets its own fixture object, so the
    // flag starts out false again.
    bool lineAdded = false;
};

TEST_F(MaintenancePartsListTest, EachPartsLineIsARowCarryingItsOrderInTheFixedColumns)
{
    auto page = Open<CRZFleetVehicleMaintenancePartsSubDlg>(3);
    for (const char* number : {"LX-1012", "KL-0301", "CY-0155"}) {
        // Looks at the record behind the row instead of the cell text, to show that the order's
        // fields came along with the parts line.
        const CRZTable* record = page->GetMainListControl()->GetItemData(RowOf(*page, number));
        ASSERT_NE(record, nullptr) << number;
        EXPECT_EQ(record->GetValue("m_number"), CString("WX2612200005")) << number;
        EXPECT_EQ(record->GetValue("maintenance_time"), CString("2026-12-20 10:15:00")) << number;
        EXPECT_EQ(record->GetValue("vehicle_number").str(), Utf8Text(u8"浙A3K821")) << number;
    }
    std::vector<std::string> columns;
    for (const CControlItem* column :
         page->FindItem(CRZFleetVehicleMaintenancePartsSubDlg::kList)->GetChildren())
        columns.push_back(column->name.str());
    // Erasing the first element of an empty vector is undefined behaviour, so the test stops here
    // if there are no columns.
    ASSERT_FALSE(columns.empty());
    columns.erase(columns.begin()); // the sequence column
    // The whole sequence is compared, so a missing, extra or moved column fails. The columns
    // origin and classify_name have to be there although the fake lines carry no such fields.
    EXPECT_EQ(columns, (std::vector<std::string>{"maintenance_time", "m_number", "supplier", "supplier_phone",
                                                 "vehicle_number", "number", "name", "origin", "quantity",
                                                 "sale_price", "parts_fee", "unit", "classify_name"}));

    const auto query = PartsParams(fake.CallsTo(kPartsPath).front());
    EXPECT_EQ(query->GetChildValue("rz_query_type"), "order");
    // Only the presence of the two dates is checked, not their values.
    for (const char* field : {"rz_start_date", "rz_stop_date"})
        EXPECT_NE(query->FindChild(field), nullptr) << field;
    // The plate choices: up to 200 plates of the date range and branch.
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return !fake.CallsTo("/api/v1/queryMaintenanceVehicle").empty(); }, 5000));
    // The plates come from a request of their own that may be sent after the query for the rows,
    // hence the wait above.
    const auto plates = PartsParams(fake.CallsTo("/api/v1/queryMaintenanceVehicle").front());
    EXPECT_EQ(plates->GetChildValue("rows"), "200");
    EXPECT_NE(plates->FindChild("department_id"), nullptr);
    EXPECT_NE(plates->FindChild("rz_start_date"), nullptr);
    page->DestroyWindow();
}

TEST_F(MaintenancePartsListTest, OrderNumberAndPlateGoOutWithTheQuery)
{
    auto page = Open<CRZFleetVehicleMaintenancePartsSubDlg>(3);
    // Looked up inside the query container, because the list has a column of the same name.
    page->FindItemIn(page->m_queryContainerName, "m_number")->SetValue("WX2612200005");
    page->FindItemIn(page->m_queryContainerName, "vehicle_number")->SetValue(Utf8Text(u8"浙A3K821").c_str());
    // Counted after the fields are filled and before the command, so the one extra request is the
    // answer to command 1978.
    const size_t before = fake.CallsTo(kPartsPath).size();
    page->OnCommandId(0, 1978);
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return fake.CallsTo(kPartsPath).size() == before + 1; }, 10000));
    const auto query = PartsParams(fake.CallsTo(kPartsPath).back());
    EXPECT_EQ(query->GetChildValue("m_number"), "WX2612200005");
    EXPECT_EQ(query->GetChildValue("vehicle_number"), Utf8Text(u8"浙A3K821"));
    EXPECT_EQ(query->GetChildValue("rz_query_type"), "order");
    page->DestroyWindow();
}

TEST_F(MaintenancePartsListTest, SavedOrderMergesItsLinesWithoutAQuery)
{
    auto page = Open<CRZFleetVehicleMaintenancePartsSubDlg>(3);
    const size_t before = fake.CallsTo(kPartsPath).size();
    // Set after the opening query has been answered with three lines, so SC-2201 can reach the
    // grid only through the refresh.
    lineAdded = true;
    CAPPParamItem event;
    // The event names the order, not a parts line: 81005 is the order id that the three lines
    // share.
    event.AddArray("items")->AddObject("item")->AddChild("id", "81005");
    page->OnDataEvent("vehicle_maintenance_order", 2, &event);
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return page->GetMainListControl()->GetItemCount() == 4; }, 10000));
    const auto calls = fake.CallsTo(kPartsPath);
    // The grid showed 3 lines and the refresh brings 4. Replacing the known ones gives 4 rows,
    // while plain appending would give 7. Exactly one request may have been used for it.
    ASSERT_EQ(calls.size(), before + 1);
    const auto refresh = PartsParams(calls.back());
    // The refresh is narrowed to the saved order. For a different id the handler would have
    // returned no lines.
    EXPECT_EQ(refresh->GetChildValue("id"), "81005");
    EXPECT_EQ(refresh->GetChildValue("rz_query_type"), "order");
    EXPECT_NE(RowOf(*page, "SC-2201"), 0);
    // The lines already shown are replaced, not doubled.
    EXPECT_NE(RowOf(*page, "LX-1012"), 0);
    page->DestroyWindow();
}

TEST_F(MaintenancePartsListTest, BranchSwitchAsksAgainAndTheListHasNoRecordCommands)
{
    auto page = Open<CRZFleetVehicleMaintenancePartsSubDlg>(3);
    const size_t before = fake.CallsTo(kPartsPath).size();
    // The branch event carries no data, so the page has to cope with a null parameter here.
    page->OnDataEvent("event_department_changed", 2, nullptr);
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return fake.CallsTo(kPartsPath).size() == before + 1; }, 10000));
    // These commands have to be absent from the page. A button that is merely disabled would fail.
    for (int command : {1900, 1903, 1977, 1670, 1671})
        EXPECT_EQ(page->FindItemById(command), nullptr) << command;
    EXPECT_NE(page->FindItem("show_select_only"), nullptr);
    EXPECT_NE(page->FindItemById(kCmdExportWorkbook), nullptr);
    page->DestroyWindow();
}

} // namespace
