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
#include <vector>

namespace import_chain_test
{

std::string U8(const char8_t* text)
{
    return reinterpret_cast<const char*>(text);
}

std::vector<std::string> Values(FakeService& fake, const std::string& path, const std::string& json,
                                const char* field)
{
    std::vector<std::string> values;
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
    const std::vector<std::string> codes = [&] {
        std::vector<std::string> values;
        for (const auto& item : answer->FindChild("items")->children)
            values.push_back(item->GetChildValue("error_code"));
        return values;
    }();
    EXPECT_EQ(codes, (std::vector<std::string>{"0", "0"}));

    const auto lines = Ask(fake, "/api/queryRZLine", R"({"number":"XL1"})");
    const CAPPParamItem* imported = RowOf(*lines, "number", "XL101");
    ASSERT_NE(imported, nullptr) << lines->ToJson();
    EXPECT_EQ(imported->GetChildValue("name"), U8(u8"杭甬快线"));
    EXPECT_EQ(imported->GetChildValue("is_deactive"), "0");
    const std::string id = imported->GetChildValue("id");
    EXPECT_EQ(answer->FindChild("items")->children.front()->GetChildValue("id"), id);
    EXPECT_EQ(Values(fake, "/api/queryDestRegion", R"({"line_id":")" + id + R"("})", "city"),
              (std::vector<std::string>{U8(u8"宁波"), U8(u8"绍兴")}));
    // XL001 stays one line, with the sample's two regions and the imported one.
    EXPECT_EQ(Values(fake, "/api/queryRZLine", R"({"number":"XL001"})", "id"), std::vector<std::string>{"8101"});
    EXPECT_EQ(Values(fake, "/api/queryDestRegion", R"({"line_id":"8101"})", "city"),
              (std::vector<std::string>{U8(u8"杭州市"), U8(u8"杭州市"), U8(u8"湖州")}));
    // What the service received, and what it made of each row.
    ASSERT_EQ(fake.Imports().Created().size(), 2u);
    EXPECT_EQ(fake.Imports().Created()[0].at("id"), id);
    EXPECT_EQ(fake.Imports().Created()[1].at("id"), "8101");
}

TEST(FakeServiceImportChain, ImportedGoodsAndLocationsAreTheRecordsTheirPagesList)
{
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
        const std::string row = std::string(R"({"items":[{"iseq":"1","is_import":"1",")") + kind.key + R"(":")" +
                                kind.value + R"(","name":"imported"}]})";
        const auto answer = Ask(fake, kind.importPath, row);
        ASSERT_NE(answer->FindChild("items"), nullptr) << kind.importPath << ": " << answer->ToJson();
        const CAPPParamItem& answered = *answer->FindChild("items")->children.front();
        ASSERT_EQ(answered.GetChildValue("error_code"), "0") << kind.importPath << ": " << answer->ToJson();
        const auto listed = Ask(fake, kind.listPath, R"({"rows":"500"})");
        const CAPPParamItem* record = RowOf(*listed, kind.key, kind.value);
        ASSERT_NE(record, nullptr) << kind.listPath;
        EXPECT_EQ(record->GetChildValue("id"), answered.GetChildValue("id")) << kind.listPath;
        EXPECT_EQ(record->GetChildValue("name"), "imported") << kind.listPath;
    }
}

TEST(FakeServiceImportChain, ARowTheStoreRefusesIsAnsweredWithItsMessageAndStoresNothing)
{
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
        const auto lines = store.Query(kRouteRecords, {});
        const auto regions = store.Query(kDestRegionRecords, {});
        const auto answer = Ask(fake, "/api/insertRZLine", c.json);
        ASSERT_NE(answer->FindChild("items"), nullptr) << c.label;
        const CAPPParamItem& row = *answer->FindChild("items")->children.front();
        EXPECT_EQ(row.GetChildValue("iseq"), "1") << c.label;
        EXPECT_EQ(row.GetChildValue("error_code"), "1") << c.label;
        EXPECT_FALSE(row.GetChildValue("msg").empty()) << c.label;
        EXPECT_EQ(store.Query(kRouteRecords, {}), lines) << c.label;
        EXPECT_EQ(store.Query(kDestRegionRecords, {}), regions) << c.label;
        EXPECT_EQ(fake.Imports().Received().size(), 1u) << c.label;
        EXPECT_TRUE(fake.Imports().Created().empty()) << c.label;
    }
}

TEST(FakeServiceImportChain, EveryNewStandInStartsWithoutTheRowsAnotherReceived)
{
    {
        FakeService first;
        ASSERT_EQ(Ask(first, "/api/insertRZLine", kLines)->GetChildValue("code"), "0");
        ASSERT_EQ(first.Imports().Received().size(), 2u);
    }
    FakeService second;
    EXPECT_TRUE(second.Imports().Received().empty());
    EXPECT_EQ(Values(second, "/api/queryRZLine", R"({"number":"XL101"})", "id"), std::vector<std::string>{});
}

} // namespace import_chain_test
