// The fleet's master data, repair orders, tyres, devices, gate passes, certifications and the
// payables in the stand-in's one set of books: what one path writes another reads, and a request
// for a record the store does not hold, without a field the record needs, or out of order is
// refused and leaves the records as they were.

#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeService.h"
#include "tests/support/FakeServicePayables.h"
#include "tests/tools/AskStandIn.h"

#include <gtest/gtest.h>

#include <string>

namespace fleet_records_chain_test
{

std::string Utf8(const char8_t* text)
{
    return reinterpret_cast<const char*>(text);
}

std::string Ids(const std::string& id)
{
    return R"({"items":[{"id":")" + id + R"("}]})";
}

// The field of the record the list answers for that id; "(none)" when it lists none.
std::string Listed(FakeService& fake, const std::string& path, const std::string& id, const char* field)
{
    const auto reply = Ask(fake, path, R"({"id":")" + id + R"(","offset":"0","rows":"40"})");
    const CAPPParamItem* row = RowOf(*reply, id);
    return row != nullptr ? row->GetChildValue(field) : "(none)";
}

TEST(FakeServiceFleetRecordsChain, ARequestTheServiceWouldRefuseIsRefusedAndChangesNothing)
{
    struct Case {
        const char* what;
        const char* path;
        std::string body;
        const char* code;
        // A list that shows the record the request names, and its field that must stay.
        const char* list;
        const char* id;
        const char* field;
        std::string kept;
    };
    const Case cases[] = {
        {"an unknown brand", "/api/v1/VehicleBrand/update", R"({"items":[{"id":"399","name":"X"}]})", "404",
         "/api/v1/VehicleBrand/query", "310", "number", "JF"},
        {"an unknown device", "/api/enableLocationDevice", Ids("9599"), "404", "/api/queryLocationDevice",
         "9503", "device_state", "disabled"},
        {"an unknown payable", "/api/v2/updateExpense",
         R"({"items":[{"id":"98599","supplier_name":"A","fee_code":"freight","amount":"1","payment_type":"cash"}]})",
         "404", "/api/v2/queryExpense", "98501", "amount", "1800"},
        {"an unknown repair order", "/api/v1/VehicleMaintenanceOrder/update", R"({"items":[{"id":"81099"}]})",
         "404", "/api/v1/VehicleMaintenanceOrder/query", "81001", "maintenance_state", "waiting"},
        {"a payable without its supplier", "/api/v2/insertExpense",
         R"({"items":[{"fee_code":"freight","amount":"10","payment_type":"cash"}]})", "400",
         "/api/v2/queryExpense", "98601", "amount", "(none)"},
        {"a certification without its driver", "/api/insertDriverCertify",
         R"({"items":[{"drv_mobile":"13800000000"}]})", "400", "/api/queryDriverCertify", "84101",
         "drv_mobile", "(none)"},
        {"a device without its number", "/api/insertLocationDevice", R"({"items":[{"remark":"spare"}]})",
         "400", "/api/queryLocationDevice", "9601", "remark", "(none)"},
        {"a verified payable verified again", "/api/v2/verifyExpense", Ids("98502"), "409",
         "/api/v2/queryExpense", "98502", "is_verified", "1"},
        {"a verified payable changed", "/api/v2/updateExpense",
         R"({"items":[{"id":"98502","supplier_name":"A","fee_code":"freight","amount":"1","payment_type":"cash"}]})",
         "409", "/api/v2/queryExpense", "98502", "amount", "150"},
        {"a valid payable deleted", "/api/v2/deleteExpense", Ids("98501"), "409", "/api/v2/queryExpense",
         "98501", "is_invalid", "0"},
        {"an enabled device enabled", "/api/enableLocationDevice", Ids("9501"), "409",
         "/api/queryLocationDevice", "9501", "device_state", "enabled"},
        {"a pending vehicle let out", "/api/passWMSOrderOut", Ids("83002"), "409",
         "/api/queryWMSOrderOutPass", "83002", "veh_status", "PD"},
        {"an authorised driver authorised", "/api/authDriverCertify", Ids("84001"), "409",
         "/api/queryDriverCertify", "84001", "is_auth", "1"},
        {"a mounted tyre mounted", "/api/v1/Tyre/put", R"({"items":[{"id":"6301","vehicle_number":"X"}]})",
         "409", "/api/v1/TyreList/query", "6301", "vehicle_number", Utf8(u8"浙A3K821")},
        {"an invalid item invalidated", "/api/v1/VehicleMaintenanceItem/invalid", Ids("4204"), "409",
         "/api/v1/VehicleMaintenanceItem/query", "4204", "is_invalid", "1"},
        {"an invalid repair order changed", "/api/v1/VehicleMaintenanceOrder/update",
         R"({"items":[{"id":"81004","supplier":"X"}]})", "409", "/api/v1/VehicleMaintenanceOrder/query",
         "81004", "supplier", Utf8(u8"义乌宏达汽修")},
    };
    // One stand-in for every case: a refusal leaves nothing behind that the next case would meet.
    FakeService fake;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto reply = Ask(fake, c.path, c.body);
        EXPECT_EQ(reply->GetChildValue("code"), c.code) << reply->ToJson();
        EXPECT_FALSE(reply->GetChildValue("msg").empty());
        EXPECT_EQ(Listed(fake, c.list, c.id, c.field), c.kept);
    }
}

// A vehicle entered at 车辆管理 is one a repair order may name; the order saved with its item and
// material is numbered by the service, its lines read back under it and on the lines' lists with
// the order's vehicle; voided, it takes no more changes.
TEST(FakeServiceFleetRecordsChain, ARepairOrderOfANewVehicleReadsBackWithItsLinesUntilVoided)
{
    FakeService fake;
    const std::string plate = Utf8(u8"浙A9Q107");
    const auto vehicle =
        Ask(fake, "/api/insertVehicle", R"({"items":[{"vehicle_number":")" + plate + R"("}]})");
    ASSERT_EQ(vehicle->GetChildValue("code"), "0") << vehicle->ToJson();
    EXPECT_NE(RowOf(*Ask(fake, "/api/v1/queryMaintenanceVehicle", "{}"), "vehicle_number", plate), nullptr);

    const auto saved =
        Ask(fake, "/api/v1/VehicleMaintenanceOrder/insert",
            R"({"items":[{"id":"","number":"","maintenance_state":"done","vehicle_number":")" + plate +
                R"(","total_fee":"205.00","VEHICLE_MAINTENANCE_ORDER_ITEM":[{"number":"GZ-001",)"
                R"("man_hour":"2","man_fee":"200"}],"VEHICLE_MAINTENANCE_ORDER_PARTS":[{"number":)"
                R"("LX-1012","quantity":"1","parts_fee":"5"}]}]})");
    ASSERT_EQ(saved->GetChildValue("code"), "0") << saved->ToJson();
    const CAPPParamItem* order = saved->FindChild("items")->children.front().get();
    const std::string id = order->GetChildValue("id");
    EXPECT_EQ(order->GetChildValue("number"), std::string("WX") + FakeRecordStore::kServiceDay + "0001");
    EXPECT_EQ(order->GetChildValue("maintenance_state"), "waiting");

    const auto all =
        Ask(fake, "/api/v1/VehicleMaintenanceOrder/query", R"({"id":")" + id + R"(","rz_query_type":"all"})");
    const CAPPParamItem* listed = RowOf(*all, id);
    ASSERT_NE(listed, nullptr) << all->ToJson();
    EXPECT_EQ(listed->GetChildValue("vehicle_number"), plate);
    ASSERT_NE(listed->FindChild("VEHICLE_MAINTENANCE_ORDER_ITEM"), nullptr);
    ASSERT_EQ(listed->FindChild("VEHICLE_MAINTENANCE_ORDER_ITEM")->children.size(), 1U);
    EXPECT_EQ(listed->FindChild("VEHICLE_MAINTENANCE_ORDER_ITEM")->children.front()->GetChildValue("man_fee"),
              "200");
    const auto parts =
        Ask(fake, "/api/v1/VehicleMaintenanceOrderParts/query", R"({"vehicle_number":")" + plate + R"("})");
    const CAPPParamItem* part = RowOf(*parts, "number", "LX-1012");
    ASSERT_NE(part, nullptr) << parts->ToJson();
    EXPECT_EQ(part->GetChildValue("m_number"), order->GetChildValue("number"));
    EXPECT_EQ(part->GetChildValue("parts_fee"), "5");

    // Saved again with one item and no material: the order holds exactly what it was sent.
    ASSERT_EQ(Ask(fake, "/api/v1/VehicleMaintenanceOrder/update",
                  R"({"items":[{"id":")" + id +
                      R"(","VEHICLE_MAINTENANCE_ORDER_ITEM":[{"number":"BY-001",)"
                      R"("man_fee":"120"}],"VEHICLE_MAINTENANCE_ORDER_PARTS":[]}]})")
                  ->GetChildValue("code"),
              "0");
    EXPECT_EQ(RowOf(*Ask(fake, "/api/v1/VehicleMaintenanceOrderParts/query",
                         R"({"vehicle_number":")" + plate + R"("})"),
                    "number", "LX-1012"),
              nullptr);
    const auto items =
        Ask(fake, "/api/v1/VehicleMaintenanceOrderItem/query", R"({"vehicle_number":")" + plate + R"("})");
    ASSERT_EQ(items->FindChild("items")->children.size(), 1U) << items->ToJson();
    EXPECT_EQ(items->FindChild("items")->children.front()->GetChildValue("number"), "BY-001");

    ASSERT_EQ(Ask(fake, "/api/v1/VehicleMaintenanceOrder/invalid", Ids(id))->GetChildValue("code"), "0");
    EXPECT_EQ(Listed(fake, "/api/v1/VehicleMaintenanceOrder/query", id, "maintenance_state"), "invalid");
    EXPECT_EQ(Ask(fake, "/api/v1/VehicleMaintenanceOrder/invalid", Ids(id))->GetChildValue("code"), "409");
}

// A payable entered by hand is numbered by the service and listed first; verified, it is neither
// changed nor voided, and only a voided one leaves the list.
TEST(FakeServiceFleetRecordsChain, AnEnteredPayableIsListedFirstAndFollowsItsSteps)
{
    FakeService fake;
    const auto saved = Ask(fake, "/api/v2/insertExpense",
                           R"({"items":[{"supplier_name":"S1","fee_code":"freight","amount":"88",)"
                           R"("payment_type":"cash"}]})");
    ASSERT_EQ(saved->GetChildValue("code"), "0") << saved->ToJson();
    const CAPPParamItem* payable = saved->FindChild("items")->children.front().get();
    const std::string id = payable->GetChildValue("id");
    EXPECT_EQ(payable->GetChildValue("bill_no"), std::string("YF") + FakeRecordStore::kServiceDay + "0001");
    const auto list = Ask(fake, "/api/v2/queryExpense", R"({"offset":"0","rows":"40"})");
    ASSERT_FALSE(list->FindChild("items")->children.empty());
    EXPECT_EQ(list->FindChild("items")->children.front()->GetChildValue("id"), id);
    EXPECT_EQ(list->GetChildValue("total"), "7");

    ASSERT_EQ(Ask(fake, "/api/v2/verifyExpense", Ids(id))->GetChildValue("code"), "0");
    EXPECT_EQ(Ask(fake, "/api/v2/invalidExpense", Ids(id))->GetChildValue("code"), "409");
    ASSERT_EQ(Ask(fake, "/api/v2/unverifyExpense", Ids(id))->GetChildValue("code"), "0");
    ASSERT_EQ(Ask(fake, "/api/v2/invalidExpense", Ids(id))->GetChildValue("code"), "0");
    ASSERT_EQ(Ask(fake, "/api/v2/deleteExpense", Ids(id))->GetChildValue("code"), "0");
    EXPECT_EQ(Listed(fake, "/api/v2/queryExpense", id, "amount"), "(none)");
    EXPECT_EQ(fake.RecordStore().Query(kPayableRecords, {}).size(), 6U);
}

} // namespace fleet_records_chain_test
