// The contract, rate, employee, fee and fleet lookups and the record re-query against the fake
// service: each one's path, its parameters in the order the service receives them, its rows and
// flags, what it leaves unsent, and the rows reaching the item its tag names.

#include "src/json/Json.h"
#include "src/text/Utf8Literal.h"
#include "tests/Tavo/core/DialogClientHarness.h"
#include "tests/Tavo/core/FakeClientSettings.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{

// A transport editor's record form with the combos these lookups fill and the driver's phone.
class CFleetFormDlg : public CComboFormDlg
{
  public:
    // The name given first comes back as the tag of the record re-query in the reload test. The
    // listed names are the combos this form really has; a case further down that names another
    // item, such as fee_name, checks the request alone.
    CFleetFormDlg()
        : CComboFormDlg("RZ_VEHICLE",
                        {"vehicle_number", "driver_name", "rate_id", "brand_name", "classify_name"})
    {
        // ReloadRecord takes its path from this slot. The test of unsent lookups empties it to see
        // the re-query held back.
        m_apiPaths[kPathMainQuery] = "/api/queryVehicle";
        // The phone is an edit, not a combo, so it is built by hand and handed to the form. The
        // reload test reads it to see a reply land in the record form itself.
        auto* phone = new CControlItem;
        phone->name = "driver_phone";
        phone->type = "edit";
        phone->value_rc.SetRect(0, 130, 200, 152);
        form->AddChild(phone);
    }
};

// Every test gets a new fixture, so the dialog's reply count starts again at zero and the numbers
// passed to WaitForReplies are totals within one test.
class FleetLookupsTest : public DialogClientTest<CFleetFormDlg>
{
  protected:
    // The count is the total so far, not the number of further replies, and it is compared for
    // equality: a reply too many makes the wait run out. A failed assertion here leaves this
    // helper alone, so the caller goes on to its own checks.
    void WaitForReplies(int count)
    {
        ASSERT_TRUE(platform::test::PumpUntil([&] { return dialog.replies == count; }, 10000));
    }
};

using Call = std::function<void(CFleetFormDlg&)>;

// One dialog runs the whole table in sequence. Each row must add exactly one call, and the
// parameters are compared as an ordered list, so a right set in the wrong order fails too.
TEST_F(FleetLookupsTest, EachLookupSendsItsPathParametersInOrderRowsAndFlags)
{
    // The params hold what the lookup itself contributes; the loop appends the paging pair before
    // comparing. The call is a function because the lookups take different arguments.
    struct Case {
        const char* name;
        Call call;
        const char* path;
        std::vector<std::string> params;
        // Checked twice: as the rows parameter the service receives and as the row count the
        // environment was given.
        int rows;
    };
    // These strings are captured by reference in the calls below and also joined into the expected
    // parameters, so they must outlive the loop over the cases.
    const std::string hz = Utf8(u8"杭州");
    const std::string sh = Utf8(u8"上海");
    const std::string carrier = Utf8(u8"浙江顺程物流有限公司");
    const std::string customer = Utf8(u8"杭州天禾电器有限公司");
    // Stands for an argument that is not given. The cases show that such an argument drops its
    // parameter altogether instead of sending it empty.
    const CString none;
    const Case cases[] = {
        {"carrier contract, every argument",
         [&](CFleetFormDlg& d) {
             // The argument order is not the sending order: ptype is the fourth argument but goes
             // out ninth, as project_type after dest_address. Nearly every value is distinct, so
             // two swapped arguments would show.
             d.QueryCarrierContractItemParams("supplier", "supplier", "P1", "ptype", carrier.c_str(), "bt",
                                              "oa", "da", "weight", "1", "unit", "9.6m");
         },
         "/api/v1/queryCarrierContractItemParams",
         {"item_name=supplier", "strict=1", "department_id=18", "project_name=P1", "carrier_name=" + carrier,
          "b_t=bt", "origin_address=oa", "dest_address=da", "project_type=ptype", "charge_type=weight",
          "price_type=1", "price_mode=unit", "vehicle_type=9.6m"},
         50},
        {"carrier contract, the item name alone",
         [&](CFleetFormDlg& d) {
             // The first argument names the item the rows are for and is not sent; the second
             // becomes item_name. With the other ten arguments empty, strict and the department
             // still go.
             d.QueryCarrierContractItemParams("origin", "supplier", none, none, none, none, none, none, none,
                                              none, none, none);
         },
         "/api/v1/queryCarrierContractItemParams",
         {"item_name=supplier", "strict=1", "department_id=18"},
         50},
        {"customer contract",
         [&](CFleetFormDlg& d) {
             // Gaps between the arguments must not shift anything: the fifth and the eighth are
             // filled, and they arrive as customer_name and dest_address with nothing between
             // them.
             d.QueryCustomerContractItemParams("origin_address", "line", none, none, customer.c_str(), none,
                                               none, "da", none, none, none, none);
         },
         "/api/v1/queryCustomerContractItemParams",
         {"item_name=line", "strict=1", "department_id=18", "customer_name=" + customer, "dest_address=da"},
         50},
        {"customer rate by id",
         [&](CFleetFormDlg& d) {
             // A usable id wins over the name: the customer's name is passed as well, yet neither
             // it nor strict is sent.
             d.QueryCustomerTMSRate("rate_id", "12", customer.c_str(), hz.c_str(), sh.c_str(), none, none);
         },
         "/api/queryCustomerTMSRate",
         {"customer_id=12", "origin_station=" + hz, "dest_station=" + sh, "is_disabled=0",
          "department_id=18"},
         50},
        {"customer rate by name when the id is 0",
         [&](CFleetFormDlg& d) {
             // "0" counts as no id, so the name takes its place, together with strict=1. The
             // address follows those two and comes before is_disabled.
             d.QueryCustomerTMSRate("rate_id", "0", customer.c_str(), none, none, "oa", none);
         },
         "/api/queryCustomerTMSRate",
         {"customer_name=" + customer, "strict=1", "origin_address=oa", "is_disabled=0", "department_id=18"},
         50},
        {"customer rate by name when the id is no number",
         [&](CFleetFormDlg& d) {
             // Text that is no number is treated like "0": it is not sent as customer_id, and the
             // lookup falls back to the name.
             d.QueryCustomerTMSRate("rate_id", "abc", customer.c_str(), none, none, none, none);
         },
         "/api/queryCustomerTMSRate",
         {"customer_name=" + customer, "strict=1", "is_disabled=0", "department_id=18"},
         50},
        {"supplier rate",
         [&](CFleetFormDlg& d) { d.QuerySupplierTMSRate("rate_id", "4101", none, none, none, none, "da"); },
         "/api/querySupplierTMSRate",
         {"supplier_id=4101", "dest_address=da", "is_disabled=0", "department_id=18"},
         50},
        {"project rate",
         [&](CFleetFormDlg& d) { d.QueryProjectTMSRate("rate_id", "880", hz.c_str(), none, none, none); },
         "/api/queryProjectTMSRate",
         {"project_id=880", "is_disabled=0", "department_id=18", "origin_station=" + hz},
         50},
        {"drivers",
         [](CFleetFormDlg& d) { d.QueryDrivers("", "driver_name"); },
         "/api/queryEmployee",
         {"job=driver", "department_id=18"},
         100},
        {"drivers of a position",
         [](CFleetFormDlg& d) { d.QueryDrivers("captain", "driver_name"); },
         "/api/queryEmployee",
         {"job=driver", "position=captain", "department_id=18"},
         100},
        {"employees with accounts",
         [](CFleetFormDlg& d) { d.QueryEmployeesByPosition("salesman", "salesman", true); },
         "/api/queryEmployee",
         {"position=salesman", "rz_query_type=account", "department_id=18"},
         100},
        {"employees",
         [](CFleetFormDlg& d) { d.QueryEmployeesByPosition("", "claimant", false); },
         "/api/queryEmployee",
         {"department_id=18"},
         100},
        {"fee items",
         [](CFleetFormDlg& d) { d.QueryFeeItems("fee_name", "3", "7"); },
         "/api/queryFeeItem",
         {"department_id=12", "expense_type=3", "expense_type_id=7"},
         50},
        {"fee items with an empty type id",
         [](CFleetFormDlg& d) { d.QueryFeeItems("fee_name", "", ""); },
         "/api/queryFeeItem",
         {"department_id=12"},
         50},
        {"fee items with type id 0",
         [](CFleetFormDlg& d) { d.QueryFeeItems("fee_name", "", "0"); },
         "/api/queryFeeItem",
         {"department_id=12"},
         50},
        {"fee names by type",
         [](CFleetFormDlg& d) { d.QueryFeeNamesByType("fee_name", "1", "4"); },
         "/api/queryFeeName",
         {"fee_type=1", "fee_group=4"},
         50},
        {"fee names with group 0",
         [](CFleetFormDlg& d) { d.QueryFeeNamesByType("fee_name", "", "0"); },
         "/api/queryFeeName",
         {},
         50},
        {"fee types",
         [](CFleetFormDlg& d) { d.QueryFeeTypes("fee_name"); },
         "/api/queryFeeType",
         {"department_id=12"},
         50},
        {"vehicles",
         [](CFleetFormDlg& d) { d.QueryVehicles("vehicle_number", "own", "1", ""); },
         "/api/queryVehicle",
         {"vehicle_business_type=own", "is_trailer=1", "rz_query_type=driver", "department_id=18"},
         100},
        {"vehicle drivers",
         [](CFleetFormDlg& d) { d.QueryVehicleDrivers("", "driver_name"); },
         "/api/queryVehicleDriver",
         {"department_id=18"},
         100},
        {"vehicle brands",
         [](CFleetFormDlg& d) { d.QueryVehicleBrands("brand_name"); },
         "/api/v1/VehicleBrand/query",
         {"department_id=12"},
         50},
        {"vehicle models",
         [](CFleetFormDlg& d) { d.QueryVehicleModels("vehicle_model", "310"); },
         "/api/v1/VehicleModel/query",
         {"brand_id=310", "department_id=12"},
         50},
        {"vehicle models without a brand",
         [](CFleetFormDlg& d) { d.QueryVehicleModels("vehicle_model", ""); },
         "/api/v1/VehicleModel/query",
         {"department_id=12"},
         50},
        {"maintenance classes",
         [](CFleetFormDlg& d) { d.QueryVehicleMaintenanceClassify("classify_name"); },
         "/api/v1/VehicleMaintenanceClassify/query",
         {"department_id=12"},
         50},
        {"maintenance items",
         [](CFleetFormDlg& d) { d.QueryVehicleMaintenanceItems("name"); },
         "/api/v1/VehicleMaintenanceItem/query",
         {"department_id=12"},
         50},
        {"parts",
         [](CFleetFormDlg& d) { d.QueryVehicleParts("name", "530", "tyre"); },
         "/api/v1/VehicleParts/query",
         {"department_id=12", "classify_id=530", "classify_name=tyre"},
         50},
        {"part classes",
         [](CFleetFormDlg& d) { d.QueryVehiclePartsClassify("classify_name"); },
         "/api/v1/VehiclePartsClassify/query",
         {"department_id=12"},
         50},
    };
    // The record's department is 18 while other rows of the table expect 12, so a lookup that took
    // its department from the wrong source would fail its row. It is set once, before the first
    // call.
    dialog.m_record.SetValue("department_id", "18");
    // Never reset inside the loop, because the dialog's own count also runs on through the whole
    // table.
    int replies = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Taken before the call, so the difference afterwards belongs to this case alone. A lookup
        // that sent two requests would fail the comparison with calls + 1.
        const size_t calls = fake.Calls().size();
        c.call(dialog);
        // The first case waits for a total of 1, the second for 2, and so on. The reply must be in
        // before the next case starts, or the last call and the environment's last values could
        // belong to another lookup.
        WaitForReplies(++replies);
        ASSERT_EQ(fake.Calls().size(), calls + 1);
        EXPECT_EQ(fake.Calls().back().path, c.path);
        // The client adds the page: always the first, never more than the lookup's rows.
        std::vector<std::string> sent = c.params;
        // For the fee names with group 0 the case's list is empty, so the whole expected request
        // is offset=0 and rows=50.
        sent.push_back("offset=0");
        sent.push_back("rows=" + std::to_string(c.rows));
        EXPECT_EQ(LastParams(), sent);
        EXPECT_EQ(environment.lastRows, c.rows);
        // The flag value is the same for every lookup in the table, which is why the cases have no
        // field for it.
        EXPECT_EQ(environment.lastFlags, 1);
    }
}

// The department has two sources: the record's field and the environment's departmentId. The first
// half leaves the record's field unset; the second gives the two sources different values.
TEST_F(FleetLookupsTest, TheRecordsDepartmentGoesEvenWhenEmptyAndTheSessionsWhereTheCatalogueSaysSo)
{
    // A new record has no department yet: the contract and rate lookups send it empty.
    const CString none;
    // The four empty arguments vanish from the request, but the empty department stays as
    // "department_id=". An empty argument and an empty record field are thus handled differently.
    dialog.QueryProjectTMSRate("rate_id", "880", none, none, none, none);
    WaitForReplies(1);
    EXPECT_EQ(LastParams(), (std::vector<std::string>{"project_id=880", "is_disabled=0",
                                                      "department_id=", "offset=0", "rows=50"}));
    // With 31 in the environment and 18 in the record, the value that arrives tells which of the
    // two the parts lookup read.
    environment.departmentId = "31";
    dialog.m_record.SetValue("department_id", "18");
    // A class id of "0" and an empty class name are both left out, so the department is the one
    // parameter besides the paging pair.
    dialog.QueryVehicleParts("name", "0", "");
    WaitForReplies(2);
    EXPECT_EQ(LastParams(), (std::vector<std::string>{"department_id=31", "offset=0", "rows=50"}));
}

// The calls run one after another on the same dialog, and the changes they make to the record and
// the paths stay for the calls after them. Their order therefore matters.
TEST_F(FleetLookupsTest, LookupsWithoutTheirKeysAndEmployeesOfflineSendNothing)
{
    const CString none;
    // Rate lookups need a customer or a supplier. Stations "a" and "b" alone do not make a
    // request, nor does the supplier id "abc" with every other argument empty.
    const Call calls[] = {
        [&](CFleetFormDlg& d) { d.QueryCustomerTMSRate("rate_id", "0", none, "a", "b", none, none); },
        [&](CFleetFormDlg& d) { d.QueryCustomerTMSRate("rate_id", "", none, none, none, none, none); },
        [&](CFleetFormDlg& d) { d.QuerySupplierTMSRate("rate_id", "abc", none, none, none, none, none); },
        [&](CFleetFormDlg& d) {
            // Offline is switched on around the two employee lookups alone. Left on, it could hold
            // back the re-queries further down and hide whether their missing id or path does so.
            environment.offline = true;
            d.QueryDrivers("", "driver_name");
            d.QueryEmployeesByPosition("salesman", "salesman", true);
            environment.offline = false;
        },
        // A new record (no id) is not asked for again.
        [](CFleetFormDlg& d) { d.ReloadRecord(""); },
        [](CFleetFormDlg& d) {
            // The re-query before this one ran with no id set at all; here the id is present but
            // "0", which must count as a new record too.
            d.m_record.SetValue("id", "0");
            d.ReloadRecord("detail");
        },
        [](CFleetFormDlg& d) {
            // The id is a real one this time, so the emptied path is what must stop the request.
            // This stays last: with the path already gone, the two id cases would pass for the
            // wrong reason.
            d.m_record.SetValue("id", "9102");
            d.m_apiPaths[kPathMainQuery].Empty();
            d.ReloadRecord("");
        },
    };
    for (const auto& call : calls)
        call(dialog);
    // Gives a request that was wrongly queued the chance to show up before the checks that nothing
    // was sent.
    platform::test::ProcessEvents();
    EXPECT_TRUE(fake.Calls().empty());
    // The environment's counter must be zero as well: the lookups stop before they start a query,
    // not merely before the service sees one.
    EXPECT_EQ(environment.queries.load(), 0);
}

// Two lookups fill two combos of one form in turn, and after each reply the other combo is checked
// as well, so rows that went astray would be noticed.
TEST_F(FleetLookupsTest, TheRowsReachTheComboTheTagNames)
{
    dialog.m_record.SetValue("department_id", "12");
    dialog.QueryVehicles("vehicle_number", "own", "", "");
    WaitForReplies(1);
    // The register's own vehicles with a plate, not the carriers' trucks.
    ASSERT_EQ(Box("vehicle_number").GetCount(), 12);
    EXPECT_STREQ(Box("vehicle_number").GetItemText(0), "浙A3K729");
    // Still empty, because no brand lookup has been made yet; the vehicles' rows must not spill
    // into another combo.
    EXPECT_EQ(Box("brand_name").GetCount(), 0);

    dialog.QueryVehicleBrands("brand_name");
    WaitForReplies(2);
    ASSERT_EQ(Box("brand_name").GetCount(), 3);
    EXPECT_STREQ(Box("brand_name").GetItemText(2), "重汽");
    // The brand reply must leave the earlier rows in place: 12 vehicles as before.
    EXPECT_EQ(Box("vehicle_number").GetCount(), 12);
}

// Follows the re-query both ways: what the record's fields and the argument become in the request,
// then where the reply ends up.
TEST_F(FleetLookupsTest, ReloadRecordAsksForTheOneRecordAndTheFormShowsIt)
{
    dialog.m_record.SetValue("id", "8112");
    dialog.m_record.SetValue("department_id", "12");
    // The "0" here and the empty site_id below are in the record but must not appear in the
    // request; the expected list goes from the query type straight to the department.
    dialog.m_record.SetValue("shipping_order_state_id", "0");
    dialog.m_record.SetValue("site_id", "");
    dialog.ReloadRecord("detail");
    WaitForReplies(1);
    EXPECT_EQ(fake.Calls().back().path, "/api/queryVehicle");
    // The argument "detail" is sent as rz_query_type, directly after the id. One row is asked for,
    // since an id stands for one record.
    EXPECT_EQ(LastParams(), (std::vector<std::string>{"id=8112", "rz_query_type=detail", "department_id=12",
                                                      "offset=0", "rows=1"}));
    // The tag is the name the form was constructed with, not a combo's name, so the row goes to
    // the record form.
    EXPECT_EQ(environment.lastTag, "RZ_VEHICLE");
    EXPECT_EQ(environment.lastFlags, 1);
    // The service's row of that id, in the record form.
    EXPECT_EQ(dialog.FindFormItem("driver_phone")->GetValue(), "13906813372");
}

} // namespace
