// The column layouts of the lists, an account's and the head office's, in the stand-in's one set of
// books: a layout saved is the one the next query of its code reads, saved again it keeps its
// record and takes the next version, which the start-up's version list shows; a layout without
// its code is refused and changes nothing; one deleted is gone.

#include "tests/support/FakeService.h"
#include "tests/tools/AskStandIn.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace user_layouts_test
{

std::string SaveLayout(FakeService& fake, const std::string& columns)
{
    const auto saved = Ask(fake, "/api/updateUITableUser",
                           R"({"items":[{"code":"ui_table_rz_vehicle","ui_table_code":"ui_table_rz_vehicle",)"
                           R"("UI_TABLE_USER_ITEM":[)" +
                               columns + "]}]}");
    EXPECT_EQ(saved->GetChildValue("code"), "0") << saved->ToJson();
    const CAPPParamItem* items = saved->FindChild("items");
    return items != nullptr && !items->children.empty() ? items->children.front()->GetChildValue("id") : "";
}

// The codes of the columns of the account's layout of the vehicle list, as the list reads them.
std::vector<std::string> ColumnsRead(FakeService& fake)
{
    const auto read = Ask(fake, "/api/queryUITableUser",
                          R"({"code":"ui_table_rz_vehicle","username":"demo","rz_query_type":"all"})");
    std::vector<std::string> codes;
    const CAPPParamItem* items = read->FindChild("items");
    if (items == nullptr || items->children.size() != 1)
        return {"(" + std::to_string(items != nullptr ? items->children.size() : 0) + " layouts)"};
    if (const CAPPParamItem* columns = items->children.front()->FindChild("UI_TABLE_USER_ITEM"))
        for (const auto& column : columns->children)
            codes.push_back(column->GetChildValue("code"));
    return codes;
}

std::string VersionListed(FakeService& fake, const std::string& id)
{
    const auto versions = Ask(fake, "/api/queryUITableUserVersion", "{}");
    const CAPPParamItem* row = RowOf(*versions, id);
    return row != nullptr ? row->GetChildValue("version") : "(not listed)";
}

TEST(FakeServiceUserLayouts, ALayoutSavedIsReadBackAndSavedAgainTakesTheNextVersion)
{
    FakeService fake;
    EXPECT_EQ(ColumnsRead(fake), std::vector<std::string>{"(0 layouts)"});
    const std::string id = SaveLayout(fake, R"({"code":"number","width":"120","seq":"1","is_used":"1"},)"
                                            R"({"code":"driver_name","width":"90","seq":"2","is_used":"1"})");
    ASSERT_FALSE(id.empty());
    EXPECT_EQ(ColumnsRead(fake), (std::vector<std::string>{"number", "driver_name"}));
    EXPECT_EQ(VersionListed(fake, id), "1");
    // The samples' layouts stay listed beside it.
    EXPECT_EQ(VersionListed(fake, "801"), "2");

    EXPECT_EQ(SaveLayout(fake, R"({"code":"driver_name","width":"90","seq":"1","is_used":"1"})"), id);
    EXPECT_EQ(ColumnsRead(fake), std::vector<std::string>{"driver_name"});
    EXPECT_EQ(VersionListed(fake, id), "2");
}

TEST(FakeServiceUserLayouts, ALayoutWithoutItsCodeIsRefusedAndChangesNothing)
{
    FakeService fake;
    for (const char* sent : {R"({"items":[]})", R"({"items":[{"ui_table_code":"ui_table_rz_vehicle"}]})"}) {
        const auto refused = Ask(fake, "/api/updateUITableUser", sent);
        EXPECT_EQ(refused->GetChildValue("code"), "400") << sent;
    }
    EXPECT_EQ(ColumnsRead(fake), std::vector<std::string>{"(0 layouts)"});
    const auto versions = Ask(fake, "/api/queryUITableUserVersion", "{}");
    EXPECT_EQ(versions->FindChild("items")->children.size(), 2u);
}

// The head office's layout of a list, as a list checking its version reads it by its code.
std::string ListLayoutVersion(FakeService& fake, const char* code)
{
    const auto read =
        Ask(fake, "/api/queryUITable", std::string(R"({"ui_table_code":")") + code + R"(","rows":"1"})");
    const CAPPParamItem* items = read->FindChild("items");
    return items != nullptr && items->children.size() == 1
               ? items->children.front()->GetChildValue("version")
               : "(" + std::to_string(items ? items->children.size() : 0) + " layouts)";
}

TEST(FakeServiceUserLayouts, TheHeadOfficesLayoutSavedTakesTheNextVersionAndDeletedIsGone)
{
    FakeService fake;
    EXPECT_EQ(ListLayoutVersion(fake, "ui_table_rz_vehicle"), "5");
    const auto saved = Ask(fake, "/api/updateUITable",
                           R"({"items":[{"code":"ui_table_rz_vehicle","name":"vehicles","department_id":"7",)"
                           R"("UI_TABLE_ITEM":[{"code":"number","name":"plate","iseq":"1"}]}]})");
    ASSERT_EQ(saved->GetChildValue("code"), "0") << saved->ToJson();
    EXPECT_EQ(ListLayoutVersion(fake, "ui_table_rz_vehicle"), "6");
    const auto versions = Ask(fake, "/api/queryUITableVersion", "{}");
    const CAPPParamItem* listed = RowOf(*versions, "504");
    ASSERT_NE(listed, nullptr);
    EXPECT_EQ(listed->GetChildValue("version"), "6");
    const auto byId = Ask(fake, "/api/queryUITable", R"({"id":"504","rz_query_type":"all"})");
    const CAPPParamItem* layout = RowOf(*byId, "504");
    ASSERT_NE(layout, nullptr);
    const CAPPParamItem* columns = layout->FindChild("UI_TABLE_ITEM");
    ASSERT_NE(columns, nullptr);
    ASSERT_EQ(columns->children.size(), 1u);
    EXPECT_EQ(columns->children.front()->GetChildValue("name"), "plate");

    ASSERT_EQ(Ask(fake, "/api/deleteUITable", R"({"items":[{"code":"ui_table_rz_vehicle"}]})")
                  ->GetChildValue("code"),
              "0");
    EXPECT_EQ(ListLayoutVersion(fake, "ui_table_rz_vehicle"), "(0 layouts)");
    EXPECT_EQ(RowOf(*Ask(fake, "/api/queryUITableVersion", "{}"), "504"), nullptr);
}

} // namespace user_layouts_test
