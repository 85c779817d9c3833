// The rows of the Excel imports in the stand-in's one set of books: imported lines are the lines
// 线路管理 lists, with their regions, a line of a number held taking the regions on; imported
// goods and locations are those their pages list; a row the
// store refuses is answered with its message and stores nothing; what was received is the
// store's, so a new stand-in starts without it.

#include "tests/support/FakeImportRecords.h"
#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeRecordTables.h"
#include "tests/support/FakeService.h"
#include "tests/tools/AskStandIn.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace import_chain_test
{

// In C++20 a u8 literal is made of char8_t, which std::string does not take. The cast reads the
// same UTF-8 bytes as char; the text must end in a null character, as a literal does.
std::string U8(const char8_t* text)
{
    return reinterpret_cast<const char*>(text);
}

// Collects one field from each item of the reply, in the reply's order. A reply without items
// gives an empty list, just as one with no rows does.
std::vector<std::string> Values(FakeService& fake, const std::string& path, const std::string& json,
                                const char* field)
{
    std::vector<std::string> values;
    // The reply is kept in a variable because the items read below belong to it.
    const auto answer = Ask(fake, path, json);
    if (const CAPPParamItem* items = answer->FindChild("items"))
        for (const auto& item : items->children)
            values.push_back(item->GetChildValue(field));
    return values;
}

// The import of two lines, the first new with two regions, the second the held XL001 with one.
const std::string kLines =
    U8(u8R"({"items":[{"iseq":"1","is_import":"1","number":"XL101","name":"杭甬快线","RZ_DEST_REGION":[)"
       u8R"({"type":"C","province":"浙江","city":"宁波"},{"type":"C","province":"浙江","city":"绍兴"}]},)"
       u8R"({"iseq":"2","is_import":"1","number":"XL001","name":"杭州城西配送线","RZ_DEST_REGION":[)"
       u8R"({"type":"C","province":"浙江","city":"湖州"}]}]})");

TEST(FakeServiceImportChain, ImportedLinesAreListedWithTheirRegionsAndAHeldLineTakesItsRegionsOn)
{
    FakeService fake;
    const auto answer = Ask(fake, "/api/insertRZLine", kLines);
    ASSERT_EQ(answer->GetChildValue("code"), "0") << answer->ToJson();
    // Each row is answered with its own error_code besides the code of the whole request, so both
    // are checked. The lambda runs at once, which lets the list be const.
    const std::vector<std::string> codes = [&] {
        std::vector<std::string> values;
        for (const auto& item : answer->FindChild("items")->children)
            values.push_back(item->GetChildValue("error_code"));
        return values;
    }();
    EXPECT_EQ(codes, (std::vector<std::string>{"0", "0"}));

    // The query gives only the beginning of the number, XL1, and must still find XL101.
    const auto lines = Ask(fake, "/api/queryRZLine", R"({"number":"XL1"})");
    const CAPPParamItem* imported = RowOf(*lines, "number", "XL101");
    ASSERT_NE(imported, nullptr) << lines->ToJson();
    EXPECT_EQ(imported->GetChildValue("name"), U8(u8"杭甬快线"));
    // The import did not send this field, so the "0" is what a new line is given.
    EXPECT_EQ(imported->GetChildValue("is_deactive"), "0");
    const std::string id = imported->GetChildValue("id");
    // The import's reply has to name the id the list shows, otherwise a caller could not find the
    // line it has just imported.
    EXPECT_EQ(answer->FindChild("items")->children.front()->GetChildValue("id"), id);
    EXPECT_EQ(Values(fake, "/api/queryDestRegion", R"({"line_id":")" + id + R"("})", "city"),
              (std::vector<std::string>{U8(u8"宁波"), U8(u8"绍兴")}));
    // XL001 stays one line, with the sample's two regions and the imported one.
    EXPECT_EQ(Values(fake, "/api/queryRZLine", R"({"number":"XL001"})", "id"),
              std::vector<std::string>{"8101"});
    // The two held regions come first and the imported 湖州 is added after them, 2 + 1 = 3; the
    // import neither replaces nor reorders what the line had.
    EXPECT_EQ(Values(fake, "/api/queryDestRegion", R"({"line_id":"8101"})", "city"),
              (std::vector<std::string>{U8(u8"杭州市"), U8(u8"杭州市"), U8(u8"湖州")}));
    // What the service received, and what it made of each row.
    ASSERT_EQ(fake.Imports().Created().size(), 2u);
    // Created() follows the order of the rows sent. The second entry carries 8101, the id the line
    // already had, so a row that adds to a held line is counted here as well.
    EXPECT_EQ(fake.Imports().Created()[0].at("id"), id);
    EXPECT_EQ(fake.Imports().Created()[1].at("id"), "8101");
}

TEST(FakeServiceImportChain, ImportedGoodsAndLocationsAreTheRecordsTheirPagesList)
{
    // The key differs by kind: goods are found by their number, a location by its code.
    const struct {
        const char* importPath;
        const char* listPath;
        const char* key;
        const char* value;
    } kinds[] = {
        {"/api/importWMSGoods", "/api/queryWMSGoods", "number", "G-2001"},
        {"/api/importWMSLocation", "/api/queryWMSLocation", "code", "A-09-01"},
        {"/api/importPSSGoods", "/api/queryPSSGoods", "number", "P-7001"},
    };
    for (const auto& kind : kinds) {
        FakeService fake;
        // For the first kind this gives
        // {"items":[{"iseq":"1","is_import":"1","number":"G-2001","name":"imported"}]}.
        const std::string row = std::string(R"({"items":[{"iseq":"1","is_import":"1",")") + kind.key +
                                R"(":")" + kind.value + R"(","name":"imported"}]})";
        const auto answer = Ask(fake, kind.importPath, row);
        ASSERT_NE(answer->FindChild("items"), nullptr) << kind.importPath << ": " << answer->ToJson();
        const CAPPParamItem& answered = *answer->FindChild("items")->children.front();
        ASSERT_EQ(answered.GetChildValue("error_code"), "0") << kind.importPath << ": " << answer->ToJson();
        // The large page keeps the new record from falling outside the rows returned, wherever the
        // list puts it.
        const auto listed = Ask(fake, kind.listPath, R"({"rows":"500"})");
        const CAPPParamItem* record = RowOf(*listed, kind.key, kind.value);
        ASSERT_NE(record, nullptr) << kind.listPath;
        EXPECT_EQ(record->GetChildValue("id"), answered.GetChildValue("id")) << kind.listPath;
        EXPECT_EQ(record->GetChildValue("name"), "imported") << kind.listPath;
    }
}

TEST(FakeServiceImportChain, ARowTheStoreRefusesIsAnsweredWithItsMessageAndStoresNothing)
{
    // The first case fails on the line itself. In the second the line is complete and only its
    // region is at fault, so it shows that a line is not stored when one of its regions is
    // refused.
    const struct {
        const char* label;
        std::string json;
    } cases[] = {
        {"a line without its number",
         R"({"items":[{"iseq":"1","is_import":"1","name":"X","RZ_DEST_REGION":[{"type":"C","city":"Y"}]}]})"},
        {"a region without its type",
         R"({"items":[{"iseq":"1","is_import":"1","number":"XL109","RZ_DEST_REGION":[{"city":"Y"}]}]})"},
    };
    for (const auto& c : cases) {
        FakeService fake;
        FakeRecordStore& store = fake.RecordStore();
        // Both tables are read straight from the store before the request, as a line and its
        // regions are kept apart and either could be left behind alone.
        const auto lines = store.Query(kRouteRecords, {});
        const auto regions = store.Query(kDestRegionRecords, {});
        const auto answer = Ask(fake, "/api/insertRZLine", c.json);
        ASSERT_NE(answer->FindChild("items"), nullptr) << c.label;
        const CAPPParamItem& row = *answer->FindChild("items")->children.front();
        // The refused row is still answered under its iseq, which tells the sender which row the
        // message belongs to.
        EXPECT_EQ(row.GetChildValue("iseq"), "1") << c.label;
        EXPECT_EQ(row.GetChildValue("error_code"), "1") << c.label;
        EXPECT_FALSE(row.GetChildValue("msg").empty()) << c.label;
        EXPECT_EQ(store.Query(kRouteRecords, {}), lines) << c.label;
        EXPECT_EQ(store.Query(kDestRegionRecords, {}), regions) << c.label;
        // A refused row counts as received but not as created, so the two lists differ by the rows
        // the store turned down.
        EXPECT_EQ(fake.Imports().Received().size(), 1u) << c.label;
        EXPECT_TRUE(fake.Imports().Created().empty()) << c.label;
    }
}

TEST(FakeServiceImportChain, EveryNewStandInStartsWithoutTheRowsAnotherReceived)
{
    {
        FakeService first;
        ASSERT_EQ(Ask(first, "/api/insertRZLine", kLines)->GetChildValue("code"), "0");
        // Makes sure the first one really took the rows; without this the empty lists below would
        // prove nothing.
        ASSERT_EQ(first.Imports().Received().size(), 2u);
    }
    FakeService second;
    EXPECT_TRUE(second.Imports().Received().empty());
    EXPECT_EQ(Values(second, "/api/queryRZLine", R"({"number":"XL101"})", "id"), std::vector<std::string>{});
}

// One import of a kind a page lists: the row sent, and the page's query that lists it.
struct ListedImport {
    const char* label;
    const char* importPath;
    std::string row; // the row's own fields, after its iseq and import mark
    const char* listPath;
    const char* listJson;
    const char* key; // the field the listed record is found by, and its value
    std::string value;
    // May also name fields the row did not send, such as a waybill's shipping_order_state, to
    // check what the service fills in.
    std::vector<std::pair<const char*, std::string>> stored; // what the listed record holds
};

// Wraps bare fields, written without braces, into a request of one row: "s_number":"W9" becomes
// {"items":[{"iseq":"1","is_import":"1","department_id":"7","s_number":"W9"}]}. The fields must
// not be empty, because a comma already stands before them.
std::string ImportRow(const std::string& fields)
{
    return R"({"items":[{"iseq":"1","is_import":"1","department_id":"7",)" + fields + "}]}";
}

TEST(FakeServiceImportChain, ImportedWaybillsOrdersAndRatesAreTheRecordsTheirPagesList)
{
    // The transfer order and the rate send no number of their own, so they are found by s_number
    // and customer_name. The transport order's state "working" is expected back as sent, unlike
    // the unknown state in the next test.
    const ListedImport kinds[] = {
        {"a waybill",
         "/api/insertRZSOrder",
         U8(u8R"("number":"XK00001","consignor_name":"杭州织造厂","consignee_name":"宁波港","piece":"6")"),
         "/api/queryRZSOrder",
         R"({"site_type":"origin","offset":"0","rows":"500"})",
         "number",
         "XK00001",
         {{"consignee_name", U8(u8"宁波港")}, {"shipping_order_state", "waiting_accept"}}},
        {"a transport order",
         "/api/importRZTransportOrder",
         U8(u8R"("number":"T1","vehicle_number":"浙A12345","dispatch_time":"2026-12-18 08:00:00",)"
            u8R"("transport_order_state":"working","RZ_TRANSPORT_ORDER_RELATE_GOODS":[)"
            u8R"({"s_number":"W1","consignee_name":"甲公司"},{"s_number":"W2","consignee_name":"乙公司"}])"),
         "/api/queryRZTransportOrder",
         R"({"rz_query_type":"fee|finance","offset":"0","rows":"100"})",
         "number",
         "T1",
         {{"vehicle_number", U8(u8"浙A12345")}, {"transport_order_state", "working"}}},
        {"a transfer order",
         "/api/insertRZTransferOrder",
         U8(u8R"("s_number":"W100","carrier_name":"顺达物流","settlement_type":"monthly","transfer_fee":"1200.50")"),
         "/api/queryRZTransferOrder",
         R"({"offset":"0","rows":"100"})",
         "s_number",
         "W100",
         {{"carrier_name", U8(u8"顺达物流")}, {"transfer_fee", "1200.50"}}},
        {"a rate",
         "/api/insertWMSRate",
         U8(u8R"("customer_name":"杭州织造厂","fee_name":"仓储费","q_type":"1","price":"2.50")"),
         "/api/queryWMSRate",
         R"({"offset":"0","rows":"500"})",
         "customer_name",
         U8(u8"杭州织造厂"),
         {{"fee_name", U8(u8"仓储费")}, {"price", "2.50"}, {"is_disabled", "0"}}},
    };
    for (const ListedImport& kind : kinds) {
        FakeService fake;
        const auto answer = Ask(fake, kind.importPath, ImportRow(kind.row));
        ASSERT_NE(answer->FindChild("items"), nullptr) << kind.label << ": " << answer->ToJson();
        const CAPPParamItem& answered = *answer->FindChild("items")->children.front();
        ASSERT_EQ(answered.GetChildValue("error_code"), "0") << kind.label << ": " << answer->ToJson();
        const auto listed = Ask(fake, kind.listPath, kind.listJson);
        const CAPPParamItem* record = RowOf(*listed, kind.key, kind.value);
        // The list can be long, so the failure message shows only its first 2000 bytes.
        ASSERT_NE(record, nullptr) << kind.label << ": " << listed->ToJson().substr(0, 2000);
        // Equal ids show that the row found is the one this import made, not a sample record that
        // happens to share the key's value.
        EXPECT_EQ(record->GetChildValue("id"), answered.GetChildValue("id")) << kind.label;
        for (const auto& [field, value] : kind.stored)
            EXPECT_EQ(record->GetChildValue(field), value) << kind.label << " " << field;
    }
}

TEST(FakeServiceImportChain, AnImportedTransportOrdersLinesAreItsGoodsRowsAndARatesNumberIsTheServices)
{
    FakeService fake;
    const auto order =
        Ask(fake, "/api/importRZTransportOrder",
            ImportRow(U8(u8R"("number":"T1","vehicle_number":"浙A12345","transport_order_state":"on_way",)"
                         u8R"("RZ_TRANSPORT_ORDER_RELATE_GOODS":[{"s_number":"W1"},{"s_number":"W2"}])")));
    const std::string id = order->FindChild("items")->children.front()->GetChildValue("id");
    // The order is read back by its id, so the reply's first item is the order just imported.
    const auto read =
        Ask(fake, "/api/queryRZTransportOrder", R"({"id":")" + id + R"(","rz_query_type":"fee"})");
    const CAPPParamItem* held = read->FindChild("items")->FindChild("item");
    ASSERT_NE(held, nullptr) << read->ToJson();
    // A state the life cycle does not know leaves the order loaded, as a new one is.
    EXPECT_EQ(held->GetChildValue("transport_order_state"), "loaded");
    // The goods rows come nested inside the order that holds them, under the same name the import
    // used.
    const CAPPParamItem* goods = held->FindChild("RZ_TRANSPORT_ORDER_RELATE_GOODS");
    ASSERT_NE(goods, nullptr) << read->ToJson();
    std::vector<std::string> numbers;
    for (const auto& line : goods->children) {
        numbers.push_back(line->GetChildValue("s_number"));
        // The lines were sent without ids, so the service has to give each of them one.
        EXPECT_FALSE(line->GetChildValue("id").empty());
    }
    EXPECT_EQ(numbers, (std::vector<std::string>{"W1", "W2"}));

    const auto rate =
        Ask(fake, "/api/insertWMSRate",
            ImportRow(U8(u8R"("customer_name":"杭州织造厂","fee_name":"仓储费","price":"2.50")")));
    const std::string rateId = rate->FindChild("items")->children.front()->GetChildValue("id");
    // The rate's number is not in the request; it is made from the id, so a rate with id 12 would
    // hold FL12. It is read from the store, where at() throws if the field is missing.
    EXPECT_EQ(fake.RecordStore().Find(kWmsRateRecords, rateId)->at("rate_no"), "FL" + rateId);
}

TEST(FakeServiceImportChain, ARowWithoutAFieldItsRecordNeedsIsRefusedAndStoresNothing)
{
    const struct {
        const char* label;
        const char* path;
        std::string row;
        // Points to the table the kind is stored in, so that one loop can check all four kinds.
        const StoreTable* table;
    } cases[] = {
        {"a waybill without its consignor", "/api/insertRZSOrder", R"("number":"XK00009","piece":"1")",
         &kWaybillRecords},
        {"a transport order without its vehicle", "/api/importRZTransportOrder",
         R"("number":"T9","RZ_TRANSPORT_ORDER_RELATE_GOODS":[{"s_number":"W9"}])", &kTransportOrderRecords},
        {"a transfer order without its carrier", "/api/insertRZTransferOrder", R"("s_number":"W9")",
         &kTransferOrderRecords},
        {"a rate without its fee", "/api/insertWMSRate", U8(u8R"("customer_name":"杭州织造厂","price":"1")"),
         &kWmsRateRecords},
    };
    for (const auto& c : cases) {
        FakeService fake;
        FakeRecordStore& store = fake.RecordStore();
        const auto before = store.Query(*c.table, {});
        // The goods table is compared in each case, but it matters most for the transport order:
        // its line W9 must not be stored when the order itself is refused.
        const auto goods = store.Query(kTransportOrderGoodsRecords, {});
        const auto answer = Ask(fake, c.path, ImportRow(c.row));
        ASSERT_NE(answer->FindChild("items"), nullptr) << c.label << ": " << answer->ToJson();
        const CAPPParamItem& row = *answer->FindChild("items")->children.front();
        EXPECT_EQ(row.GetChildValue("iseq"), "1") << c.label;
        EXPECT_EQ(row.GetChildValue("error_code"), "1") << c.label;
        EXPECT_FALSE(row.GetChildValue("msg").empty()) << c.label;
        // The whole table is compared, not just its size, so a change to a record already held
        // would be noticed too.
        EXPECT_EQ(store.Query(*c.table, {}), before) << c.label;
        EXPECT_EQ(store.Query(kTransportOrderGoodsRecords, {}), goods) << c.label;
        EXPECT_TRUE(fake.Imports().Created().empty()) << c.label;
    }
}

} // namespace import_chain_test
