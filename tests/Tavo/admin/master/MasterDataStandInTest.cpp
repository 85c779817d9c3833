// The stand-in's master data as the service keeps it: a saved customer is the one the customer
// list, the customer look-up and the waybill editor's consignor look-up then find; a request
// naming a record the service does not hold, a new record without the field it needs, or a step
// the record's state does not allow is refused in the service's manner and changes nothing.

#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeRecordTables.h"
#include "tests/support/FakeService.h"
#include "tests/support/FakeServiceMasterData.h"
#include "tests/support/FakeServiceRememberedInputs.h"
#include "tests/support/StandInAnswer.h"

#include "src/json/Json.h"
#include "src/params/ParamItem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{

// The answer of whichever master-data route takes the path.
std::string MasterAnswer(FakeService& fake, const std::string& path, const std::string& json)
{
    CAPPParamItem params;
    EXPECT_NE(ParseJsonText(&params, json.c_str(), static_cast<int>(json.size())), nullptr) << json;
    for (std::string answer :
         {fake.MasterDataAnswer(path, params), fake.MasterContractAnswer(path, params),
          fake.MasterProjectAnswer(path, params), MasterRouteAnswer(fake, path, params),
          MasterQuotationAnswer(fake, path, params), MasterBasicDataAnswer(fake, path, params),
          RememberedInputsAnswer(fake.RecordStore(), path, params)})
        if (!answer.empty())
            return answer;
    // The customers' order interfaces are the order side's books: asked as the program asks.
    return StandInAnswer(fake, path, json);
}

// A top-level field of the answer ("code", "msg").
std::string Said(const std::string& answer, const char* field)
{
    CAPPParamItem reply;
    EXPECT_NE(ParseJsonText(&reply, answer.c_str(), static_cast<int>(answer.size())), nullptr) << answer;
    return reply.GetChildValue(field);
}

// The field of each record the answer names, in its order.
std::vector<std::string> Names(const std::string& answer, const char* field)
{
    CAPPParamItem reply;
    EXPECT_NE(ParseJsonText(&reply, answer.c_str(), static_cast<int>(answer.size())), nullptr) << answer;
    std::vector<std::string> names;
    if (const CAPPParamItem* items = reply.FindChild("items"))
        for (const auto& item : items->children)
            names.push_back(item->GetChildValue(field));
    return names;
}

// Every record of the master tables, as the store holds them: what a refused request leaves.
std::vector<FakeRecordStore::Record> Everything(FakeService& fake)
{
    std::vector<FakeRecordStore::Record> all;
    for (const StoreTable* table :
         {&kCustomerRecords, &kCustomerInterfaceRecords, &kCleanupRecords, &kCarrierRecords,
          &kSupplierRecords, &kCarrierInterfaceRecords, &kRouteRecords, &kDestRegionRecords, &kProjectRecords,
          &kProjectSupplierRecords, &kProjectUserRecords, &kCarrierContractRecords,
          &kCarrierContractItemRecords, &kCarrierQuotationRecords, &kCustomerQuotationRecords,
          &kSuperDataRecords, &kBilledInvoiceRecords, &kInvoicedWaybillRecords})
        for (FakeRecordStore::Record& record : fake.RecordStore().Query(*table, {})) {
            record["table"] = table->name;
            all.push_back(std::move(record));
        }
    return all;
}

} // namespace

TEST(MasterDataStandInTest, ASavedCustomerIsTheOneTheListAndBothLookUpsFind)
{
    FakeService fake;
    const std::string saved = (MasterAnswer(
        fake, "/api/insertRZCustomer",
        R"({"items":[{"name":"温州瓯江鞋业有限公司","code":"KH005","contact":"林海","mobile":"13905770001"}]})"));
    ASSERT_EQ(Said(saved, "code"), "0");
    const std::vector<std::string> ids = Names(saved, "id");
    ASSERT_EQ(ids.size(), 1u);
    EXPECT_EQ(ids[0], "3901");
    // A new customer is in use and no virtual one.
    EXPECT_EQ(Names(saved, "customer_state"), std::vector<std::string>{"on"});
    EXPECT_EQ(Names(saved, "is_virtual"), std::vector<std::string>{"0"});

    const std::string listed = (MasterAnswer(fake, "/api/queryRZCustomer", R"({"offset":"0","rows":"40"})"));
    const std::vector<std::string> codes = Names(listed, "code");
    EXPECT_EQ(std::count(codes.begin(), codes.end(), "KH005"), 1);
    const std::string found =
        (MasterAnswer(fake, "/api/queryRZCustomer", R"({"rz_query_type":"search","name":"瓯江"})"));
    EXPECT_EQ(Names(found, "id"), ids);
    const std::string consignors =
        (MasterAnswer(fake, "/api/queryHistory", R"({"type":"consignor_name","consignor_name":"瓯江"})"));
    EXPECT_EQ(Names(consignors, "consignor_name"), std::vector<std::string>{"温州瓯江鞋业有限公司"});
    EXPECT_EQ(Names(consignors, "consignor_contact"), std::vector<std::string>{"林海"});
    EXPECT_EQ(Names(consignors, "consignor_phone"), std::vector<std::string>{"13905770001"});

    // Changed, then deleted: every list reads the record as it now is.
    ASSERT_EQ(
        Said(MasterAnswer(fake, "/api/updateRZCustomer", R"({"items":[{"id":"3901","contact":"林海涛"}]})"),
             "code"),
        "0");
    EXPECT_EQ(Names((MasterAnswer(fake, "/api/queryRZCustomer", R"({"id":"3901"})")), "contact"),
              std::vector<std::string>{"林海涛"});
    ASSERT_EQ(Said(MasterAnswer(fake, "/api/deleteRZCustomer", R"({"items":[{"id":"3901"}]})"), "code"), "0");
    EXPECT_TRUE(Names((MasterAnswer(fake, "/api/queryRZCustomer", R"({"id":"3901"})")), "id").empty());
    EXPECT_TRUE(Names((MasterAnswer(fake, "/api/queryHistory",
                                    R"({"type":"consignor_name","consignor_name":"瓯江"})")),
                      "id")
                    .empty());
}

TEST(MasterDataStandInTest, RefusedRequestsChangeNothing)
{
    const struct {
        const char* label;
        const char* path;
        const char* json;
        const char* code;
    } cases[] = {
        // A record the service does not hold, alone or among held ones.
        {"customer changed", "/api/updateRZCustomer", R"({"items":[{"id":"3999","contact":"x"}]})", "404"},
        {"customers deleted", "/api/deleteRZCustomer", R"({"items":[{"id":"3101"},{"id":"3999"}]})", "404"},
        {"branch of a customer", "/api/sdpRZCustomer", R"({"items":[{"id":"3999","s_dp_name":"x"}]})", "404"},
        {"order interface", "/api/insertOrderIF", R"({"items":[{"customer_id":"3999"}]})", "404"},
        {"carrier invalidated", "/api/invalidRZCarrier", R"({"items":[{"id":"4999"}]})", "404"},
        {"carrier bound", "/api/bindRZCarrier", R"({"items":[{"id":"4101","bind_company_id":"99999"}]})",
         "400"},
        {"region of a route", "/api/insertDestRegion", R"({"items":[{"line_id":"8999","type":"C"}]})", "404"},
        {"project account", "/api/addProjectUser", R"({"items":[{"project_id":"7999","username":"lina"}]})",
         "404"},
        {"contract item", "/api/insertCarrierContractItem", R"({"items":[{"contract_id":"6999"}]})", "404"},
        {"contract approved", "/api/approveCarrierContract", R"({"items":[{"id":"6999"}]})", "404"},
        {"quotation stopped", "/api/disableQuotation", R"({"items":[{"id":"9999"}]})", "404"},
        {"basic entry", "/api/updateSuperData", R"({"items":[{"id":"9999","descr":"x"}]})", "404"},
        {"invoice billed", "/api/insertRZInvoiceItem",
         R"({"items":[{"invoice_id":"9799","RZ_INVOICE_R_BILL":[{"bill_id":"61001"}]}]})", "404"},
        // A new record without the field it needs.
        {"customer without name", "/api/insertRZCustomer", R"({"items":[{"code":"KH009"}]})", "400"},
        {"route without name", "/api/insertRZLine", R"({"items":[{"number":"XL009"}]})", "400"},
        {"project without name", "/api/insertProject", R"({"items":[{"customer_name":"x"}]})", "400"},
        {"item without contract", "/api/insertCarrierContractItem", R"({"items":[{"goods_name":"x"}]})",
         "400"},
        {"clean-up without customer", "/api/v1/cleanup/insert", R"({"items":[{"clean_type":"I"}]})", "400"},
        {"order interface without customer", "/api/insertOrderIF", R"({"items":[{"remark":"x"}]})", "400"},
        {"nothing sent", "/api/invalidRZSupplier", R"({"items":[]})", "400"},
        // A step the record's state does not allow.
        {"draft approved", "/api/approveCarrierContract", R"({"items":[{"id":"6702"}]})", "409"},
        {"valid and draft submitted", "/api/submitCarrierContract",
         R"({"items":[{"id":"6702"},{"id":"6701"}]})", "409"},
        {"valid contract restored", "/api/uninvalidCarrierContract", R"({"items":[{"id":"6701"}]})", "409"},
        {"running route deleted", "/api/deleteRZLine", R"({"items":[{"id":"8101"}]})", "400"},
        {"standing contract deleted", "/api/deleteCarrierContract", R"({"items":[{"id":"6701"}]})", "400"},
        {"project in use deleted", "/api/deleteProject", R"({"items":[{"id":"7101"}]})", "400"},
        {"carrier in use deleted", "/api/deleteRZCarrier", R"({"items":[{"id":"4101"}]})", "400"},
        {"waybill billed twice", "/api/insertRZInvoiceItem",
         R"({"items":[{"invoice_id":"9701","RZ_INVOICE_R_BILL":[{"bill_id":"61001"},{"bill_id":"61001"}]}]})",
         "400"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        FakeService fake;
        const std::vector<FakeRecordStore::Record> before = Everything(fake);
        const std::string reply = MasterAnswer(fake, c.path, c.json);
        EXPECT_EQ(Said(reply, "code"), c.code) << reply;
        if (std::string(c.code) != "0") {
            EXPECT_FALSE(Said(reply, "msg").empty());
            EXPECT_EQ(Everything(fake), before);
        }
    }
}
