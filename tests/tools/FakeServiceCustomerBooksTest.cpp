// The customers and accounts in the stand-in's one set of books: a customer entered on the
// customer page is the one the warehouse's customer picker and order forms find and an account
// is bound to; a warehouse's new user is named by the account as the account page left it; and a
// customer's own login reads only its own stock and warehouse orders, whatever its page sends.

#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeRecordTables.h"
#include "tests/support/FakeService.h"
#include "tests/support/HttpTestServer.h"
#include "tests/tools/AskStandIn.h"

#include "src/crypto/Base64.h"
#include "src/crypto/MD5Builder.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace customer_books_test
{

std::string U8(const char8_t* text)
{
    return reinterpret_cast<const char*>(text);
}

// The answer to a request of the account's own session.
std::unique_ptr<CAPPParamItem> AskAs(FakeService& fake, const std::string& user, const std::string& path,
                                     const std::string& json)
{
    FakeCall call;
    call.path = path;
    call.json = json;
    call.sessionId = FakeService::SessionId(user);
    call.signatureOk = true;
    call.userName = user;
    return ParsedAnswer(fake.Answer(call));
}

std::unique_ptr<CAPPParamItem> LogIn(FakeService& fake, const std::string& user, const std::string& password)
{
    const auto md5 = [](const std::string& text) {
        CMD5Builder builder;
        builder.Append(text);
        return builder.HexDigest();
    };
    const std::string data = Base64Encode(R"({"username":")" + user + R"(","iseq":"1"})");
    HttpRecorded request;
    request.head =
        "GET /api/login?data=" + data + "&result=" + md5(data + md5(password)) + " HTTP/1.1\r\n\r\n";
    return ParsedAnswer(fake.Answer(fake.Read(request)));
}

std::vector<std::string> Values(const CAPPParamItem& reply, const char* field)
{
    std::vector<std::string> values;
    if (const CAPPParamItem* items = reply.FindChild("items"))
        for (const auto& item : items->children)
            values.push_back(item->GetChildValue(field));
    return values;
}

std::set<std::string> Distinct(const CAPPParamItem& reply, const char* field)
{
    const std::vector<std::string> values = Values(reply, field);
    return {values.begin(), values.end()};
}

TEST(FakeServiceCustomerBooks, ACustomerOfTheCustomerPageIsTheWarehousesCustomerAndTheAccountsToBind)
{
    FakeService fake;
    // The warehouse's sample customers are customers of the customer page, once each, under the
    // ids their stock names, with the invoice titles a new invoice offers.
    const auto page = Ask(fake, "/api/queryRZCustomer", R"({"offset":"0","rows":"40"})");
    const std::vector<std::string> ids = Values(*page, "id");
    EXPECT_EQ(std::count(ids.begin(), ids.end(), "3001"), 1);
    EXPECT_EQ(std::count(ids.begin(), ids.end(), "3002"), 1);
    const auto hengda =
        Ask(fake, "/api/queryRZCustomer", U8(u8R"({"name":"杭州恒达纺织有限公司","strict":"1"})"));
    ASSERT_EQ(Values(*hengda, "id"), std::vector<std::string>{"3001"});
    EXPECT_EQ(RowOf(*hengda, "3001")->GetChildValue("loading_rate"), "13.5");
    const auto titles = Ask(fake, "/api/queryRZCustomer",
                            U8(u8R"({"rz_query_type":"search","name":"杭州恒达纺织有限公司"})"));
    ASSERT_EQ(Values(*titles, "id"), std::vector<std::string>{"3001"});
    EXPECT_EQ(RowOf(*titles, "3001")->GetChildValue("invoice_title2"),
              U8(u8"杭州恒达纺织有限公司萧山分公司"));

    // 客户管理 enters a customer with its handling rates.
    const auto saved =
        Ask(fake, "/api/insertRZCustomer",
            U8(u8R"({"items":[{"name":"温州瓯江鞋业有限公司","code":"KH005","loading_rate":"9",)"
               u8R"("unloading_rate":"8","forklift_rate":"5","forklift_u_rate":"4"}]})"));
    ASSERT_EQ(saved->GetChildValue("code"), "0") << saved->ToJson();
    const std::string id = Values(*saved, "id").at(0);
    // The warehouse's customer picker offers it, and the stock order's form finds its rates.
    const auto picker =
        Ask(fake, "/api/queryRZCustomer", R"({"department_id":"12","is_virtual":"0","rows":"100"})");
    ASSERT_NE(RowOf(*picker, id), nullptr) << picker->ToJson();
    EXPECT_NE(RowOf(*picker, "3001"), nullptr);
    EXPECT_EQ(RowOf(*picker, "3102"), nullptr); // the virtual one
    const auto form = Ask(fake, "/api/queryRZCustomer",
                          U8(u8R"({"name":"温州瓯江鞋业有限公司","strict":"1","department_id":"12"})"));
    ASSERT_EQ(Values(*form, "id"), std::vector<std::string>{id});
    for (const auto& [field, rate] : {std::pair{"loading_rate", "9"}, std::pair{"unloading_rate", "8"},
                                      std::pair{"forklift_rate", "5"}, std::pair{"forklift_u_rate", "4"}})
        EXPECT_EQ(RowOf(*form, id)->GetChildValue(field), rate) << field;

    // The account page binds the customer's account to it, by the customer's stored name.
    const auto bound =
        Ask(fake, "/api/bindCustomer", R"({"items":[{"username":"lina","customer_id":")" + id + R"("}]})");
    ASSERT_EQ(bound->GetChildValue("code"), "0") << bound->ToJson();
    const auto account = Ask(fake, "/api/queryAccount", R"({"username":"lina"})");
    EXPECT_EQ(RowOf(*account, "username", "lina")->GetChildValue("binding_custom"), id);
    EXPECT_EQ(RowOf(*account, "username", "lina")->GetChildValue("customer_name"),
              U8(u8"温州瓯江鞋业有限公司"));
    // A carrier likewise, by the carrier page's record.
    ASSERT_EQ(
        Ask(fake, "/api/updateRZCarrier", U8(u8R"({"items":[{"id":"4101","name":"浙江安吉物流股份公司"}]})"))
            ->GetChildValue("code"),
        "0");
    ASSERT_EQ(Ask(fake, "/api/bindCarrier", R"({"items":[{"username":"chenfang","carrier_id":"4101"}]})")
                  ->GetChildValue("code"),
              "0");
    EXPECT_EQ(RowOf(*Ask(fake, "/api/queryAccount", R"({"username":"chenfang"})"), "username", "chenfang")
                  ->GetChildValue("carrier_name"),
              U8(u8"浙江安吉物流股份公司"));
}

TEST(FakeServiceCustomerBooks, EveryCustomerAStockOrderNamesIsACustomerOfTheCustomerPageUnderItsName)
{
    FakeService fake;
    const auto page = Ask(fake, "/api/queryRZCustomer", R"({"offset":"0","rows":"100"})");
    size_t named = 0;
    for (const char* path : {"/api/v1/wms/in/query", "/api/v1/wms/out/query"}) {
        SCOPED_TRACE(path);
        const auto orders = Ask(fake, path, R"({"offset":"0","rows":"200"})");
        const CAPPParamItem* items = orders->FindChild("items");
        ASSERT_NE(items, nullptr) << orders->ToJson();
        for (const auto& order : items->children) {
            // The orders the write-off lists drill into name no customer by its id.
            const std::string customer = order->GetChildValue("customer_id");
            if (customer.empty())
                continue;
            const CAPPParamItem* held = RowOf(*page, customer);
            ASSERT_NE(held, nullptr) << order->GetChildValue("note_number") << " names customer " << customer;
            EXPECT_EQ(held->GetChildValue("name"), order->GetChildValue("customer_name")) << customer;
            ++named;
        }
    }
    EXPECT_EQ(named, 94U) << "the samples' stock-in and stock-out orders, the write-off list's among them";
    // The stock order form's look-up by name finds the one record, the picker offers it.
    const auto jiahe =
        Ask(fake, "/api/queryRZCustomer", U8(u8R"({"name":"嘉兴佳禾食品有限公司","strict":"1"})"));
    EXPECT_EQ(Values(*jiahe, "id"), std::vector<std::string>{"3004"});
    const auto picker =
        Ask(fake, "/api/queryRZCustomer", R"({"department_id":"12","is_virtual":"0","rows":"100"})");
    for (const char* id : {"3003", "3004", "3005", "3006"})
        EXPECT_NE(RowOf(*picker, id), nullptr) << id;
}

// Every record of the store's tables that names a customer by its id, whatever its kind (the
// warehouse's orders, stock and bills, the T orders and their expenses, the waybills and what the
// service holds from the start), names one the customer page holds, under the name the record
// shows; and a warehouse order (its customer's stock and bills hang on the id) names its customer
// by id, not by name alone.
TEST(FakeServiceCustomerBooks, EveryCustomerAStoredRecordNamesIsAStoredCustomerUnderItsName)
{
    FakeService fake;
    // The pages' lists make the tables of their records, samples and all.
    for (const char* path : {"/api/v1/wms/in/query", "/api/v1/wms/out/query", "/api/v1/wms/order/query",
                             "/api/queryWMSStock", "/api/queryWMSLocationStock", "/api/queryWMSGoods",
                             "/api/queryRZCustomerIF", "/api/v1/cleanup/query", "/api/queryRZTOrder",
                             "/api/queryRZTOrderExpense", "/api/queryRZSOrder", "/api/queryWMSBill"})
        (void)Ask(fake, path, R"({"offset":"0","rows":"1"})");
    FakeRecordStore& store = fake.RecordStore();
    std::map<std::string, std::string> customers;
    for (const FakeRecordStore::Record& customer : store.Query(kCustomerRecords, {}))
        customers[customer.at("id")] = customer.at("name");
    const auto field = [](const FakeRecordStore::Record& record, const char* name) {
        const auto found = record.find(name);
        return found != record.end() ? found->second : std::string();
    };
    std::set<std::string> tablesNaming;
    for (const std::string& name : store.TableNames()) {
        const StoreTable table{name.c_str(), ""};
        for (const FakeRecordStore::Record& record : store.Query(table, {})) {
            const std::string id = field(record, "customer_id");
            const std::string shown = field(record, "customer_name");
            const std::string label = name + " " + field(record, "id");
            if (id.empty() || id == "0") {
                const bool warehouseOrder =
                    name == kStockInOrderRecords.name || name == kStockOutOrderRecords.name;
                EXPECT_TRUE(shown.empty() || !warehouseOrder)
                    << label << " names " << shown << " by name alone";
                continue;
            }
            tablesNaming.insert(name);
            const auto held = customers.find(id);
            EXPECT_NE(held, customers.end()) << label << " names customer " << id;
            if (held != customers.end() && !shown.empty())
                EXPECT_EQ(held->second, shown) << label << " names customer " << id;
        }
    }
    // The warehouse's orders and stock are among them.
    for (const StoreTable* naming : {&kStockInOrderRecords, &kStockRecords})
        EXPECT_EQ(tablesNaming.count(naming->name), 1U) << naming->name;
}

TEST(FakeServiceCustomerBooks, ABindingToAPartnerNotHeldOrAUserNotHeldIsRefusedAndChangesNothing)
{
    const struct {
        const char* name;
        const char* path;
        const char* json;
        const char* code;
    } cases[] = {
        {"a customer deleted on the customer page", "/api/bindCustomer",
         R"({"items":[{"username":"lina","customer_id":"3104"}]})", "400"},
        {"a customer never held", "/api/bindCustomer",
         R"({"items":[{"username":"lina","customer_id":"3999"}]})", "400"},
        {"no customer", "/api/bindCustomer", R"({"items":[{"username":"lina"}]})", "400"},
        {"a carrier never held", "/api/bindCarrier",
         R"({"items":[{"username":"chenfang","carrier_id":"4999"}]})", "400"},
        {"a warehouse user without an account", "/api/addWarehouseUser",
         R"({"items":[{"username":"nobody","warehouse_id":"302"}]})", "404"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeService fake;
        ASSERT_EQ(Ask(fake, "/api/deleteRZCustomer", R"({"items":[{"id":"3104"}]})")->GetChildValue("code"),
                  "0");
        const auto before = fake.RecordStore().Query(kAccountRecords, {});
        const auto usersBefore = fake.RecordStore().Query(kWarehouseUserRecords, {});
        EXPECT_EQ(Ask(fake, c.path, c.json)->GetChildValue("code"), c.code);
        EXPECT_EQ(fake.RecordStore().Query(kAccountRecords, {}), before);
        EXPECT_EQ(fake.RecordStore().Query(kWarehouseUserRecords, {}), usersBefore);
    }
}

TEST(FakeServiceCustomerBooks, AWarehousesNewUserIsNamedByTheEmployeeTheAccountPageBoundItTo)
{
    FakeService fake;
    // 李娜's account works as 何静 from the staff page once the account page binds it.
    ASSERT_EQ(Ask(fake, "/api/bindEmployee", R"({"items":[{"username":"lina","employee_id":"5102"}]})")
                  ->GetChildValue("code"),
              "0");
    ASSERT_EQ(
        Ask(fake, "/api/addWarehouseUser",
            R"({"items":[{"username":"lina","warehouse_id":"302"},{"username":"chenfang","warehouse_id":"302"}]})")
            ->GetChildValue("code"),
        "0");
    const auto users = Ask(fake, "/api/queryWarehouseUser", R"({"warehouse_id":"302"})");
    ASSERT_NE(RowOf(*users, "username", "lina"), nullptr) << users->ToJson();
    EXPECT_EQ(RowOf(*users, "username", "lina")->GetChildValue("employee_name"), U8(u8"何静"));
    // An account bound to nobody goes by its own name.
    EXPECT_EQ(RowOf(*users, "username", "chenfang")->GetChildValue("employee_name"), U8(u8"陈芳"));
}

TEST(FakeServiceCustomerBooks, ACustomersOwnLoginReadsOnlyItsOwnStockAndWarehouseOrders)
{
    FakeService fake;
    const auto login = LogIn(fake, "hengda", "demo123");
    ASSERT_EQ(login->GetChildValue("code"), "0") << login->ToJson();
    const CAPPParamItem* session = login->FindChild("data");
    ASSERT_NE(session, nullptr);
    EXPECT_EQ(session->GetChildValue("account_type"), "custom");
    EXPECT_EQ(session->GetChildValue("binding_custom"), "3001");
    EXPECT_EQ(session->GetChildValue("customer_name"), U8(u8"杭州恒达纺织有限公司"));

    const struct {
        const char* path;
        const char* json;
    } lists[] = {
        {"/api/queryWMSLocationStock", R"({"offset":"0","rows":"100"})"},
        {"/api/queryWMSLocationStock", R"({"customer_id":"3002","offset":"0","rows":"100"})"},
        {"/api/queryWMSStock", R"({"offset":"0","rows":"100"})"},
        {"/api/v1/wms/in/query", R"({"offset":"0","rows":"100"})"},
        {"/api/v1/wms/out/query", R"({"customer_id":"3003","offset":"0","rows":"100"})"},
    };
    for (const auto& list : lists) {
        SCOPED_TRACE(std::string(list.path) + " " + list.json);
        // The staff see every customer's rows; the customer's own login only its own.
        const auto staff = Ask(fake, list.path, R"({"offset":"0","rows":"100"})");
        EXPECT_GT(Distinct(*staff, "customer_id").size(), 1U) << staff->ToJson();
        const auto own = AskAs(fake, "hengda", list.path, list.json);
        ASSERT_EQ(own->GetChildValue("code"), "0") << own->ToJson();
        EXPECT_EQ(Distinct(*own, "customer_id"), std::set<std::string>{"3001"}) << own->ToJson();
        const auto asked = Ask(fake, list.path, R"({"customer_id":"3001","offset":"0","rows":"100"})");
        EXPECT_EQ(Values(*own, "id"), Values(*asked, "id"));
    }
    // A stock-in order the staff enter for the customer is among its own the next time it looks.
    const auto saved = Ask(fake, "/api/v1/wms/in/insert",
                           U8(u8R"({"items":[{"customer_id":"3001","customer_name":"杭州恒达纺织有限公司",)"
                              u8R"("warehouse_id":"21","warehouse_name":"杭州下沙一号仓"}]})"));
    ASSERT_EQ(saved->GetChildValue("code"), "0") << saved->ToJson();
    const std::string number = Values(*saved, "note_number").at(0);
    const auto own = AskAs(fake, "hengda", "/api/v1/wms/in/query", R"({"offset":"0","rows":"100"})");
    EXPECT_NE(RowOf(*own, "note_number", number), nullptr) << own->ToJson();
}

TEST(FakeServiceCustomerBooks, ACustomersOwnLoginFindsOnlyTheWaybillsItsCustomerSentInTheCargoSearch)
{
    FakeService fake;
    ASSERT_EQ(LogIn(fake, "hengda", "demo123")->GetChildValue("code"), "0");
    const std::string hengda = U8(u8"杭州恒达纺织有限公司");
    const struct {
        const char* json;
        bool found; // whether the customer's login finds any waybill
    } searches[] = {
        {R"({"offset":"0","rows":"100"})", true},
        {R"({"number":"HZ2612170001","offset":"0","rows":"100"})", true},
        // Another firm's waybill by its number.
        {R"({"number":"HZ2612170003","offset":"0","rows":"100"})", false},
    };
    for (const auto& search : searches) {
        SCOPED_TRACE(search.json);
        const auto own = AskAs(fake, "hengda", "/api/queryRZShippingOrder", search.json);
        ASSERT_EQ(own->GetChildValue("code"), "0") << own->ToJson();
        EXPECT_EQ(!Values(*own, "id").empty(), search.found) << own->ToJson();
        if (search.found)
            EXPECT_EQ(Distinct(*own, "consignor_name"), std::set<std::string>{hengda}) << own->ToJson();
    }
    const std::string otherFirm = U8(u8R"({"consignor_all":"绍兴永盛化纤厂","offset":"0","rows":"100"})");
    EXPECT_TRUE(Values(*AskAs(fake, "hengda", "/api/queryRZShippingOrder", otherFirm), "id").empty());
    // The staff's search still finds every firm's waybills, that one among them.
    EXPECT_FALSE(Values(*Ask(fake, "/api/queryRZShippingOrder", otherFirm), "id").empty());
    EXPECT_GT(
        Distinct(*Ask(fake, "/api/queryRZShippingOrder", R"({"offset":"0","rows":"100"})"), "consignor_name")
            .size(),
        1U);
}

} // namespace customer_books_test
