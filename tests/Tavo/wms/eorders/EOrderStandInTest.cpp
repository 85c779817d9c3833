// The stand-in's e-commerce orders as the service keeps them: a new order is numbered and waits
// for review, its goods lines are the ones it was saved with when it is opened again, and a
// request naming an order the store lacks, missing its id, or taking a step the order's state
// does not allow is refused whole, moving nothing.

#include "tests/support/FakeService.h"
#include "tests/support/StandInAnswer.h"

#include "src/json/Json.h"
#include "src/params/ParamItem.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace e_order_stand_in
{

// The order as its form opens it, with its goods lines.
std::unique_ptr<CAPPParamItem> Opened(FakeService& fake, const std::string& id)
{
    auto reply = ParsedAnswer(
        StandInAnswer(fake, "/api/queryWMSEOrder", R"({"id":")" + id + R"(","rz_query_type":"goods"})"));
    const CAPPParamItem* items = reply->FindChild("items");
    auto order = std::make_unique<CAPPParamItem>();
    if (items != nullptr && !items->children.empty())
        order->CopyFrom(items->children.front().get());
    return order;
}

std::vector<std::string> Lines(const CAPPParamItem& order, const char* field)
{
    std::vector<std::string> values;
    if (const CAPPParamItem* lines = order.FindChild("WMS_E_ORDER_GOODS_LIST"))
        for (const auto& line : lines->children)
            values.push_back(line->GetChildValue(field));
    return values;
}

TEST(EOrderStandInTest, ANewOrderIsNumberedWaitsForReviewAndOpensWithTheLinesItWasSavedWith)
{
    FakeService fake;
    const auto saved = ParsedAnswer(StandInAnswer(
        fake, "/api/insertWMSEOrder",
        R"({"items":[{"id":"0","department_id":"12","pf_number":"TB1","wos":"sv",)"
        R"("WMS_E_ORDER_GOODS_LIST":[{"number":"A-1","quantity":"3"},{"number":"B-2","quantity":"1"}]}]})"));
    const CAPPParamItem* made = saved->FindChild("items")->children.front().get();
    const std::string id = made->GetChildValue("id");
    EXPECT_EQ(id, "95901");
    EXPECT_EQ(made->GetChildValue("order_number"), "EO2612190001");
    EXPECT_EQ(made->GetChildValue("wos"), "wr");
    auto order = Opened(fake, id);
    EXPECT_EQ(Lines(*order, "number"), (std::vector<std::string>{"A-1", "B-2"}));
    const std::vector<std::string> ids = Lines(*order, "id");
    ASSERT_EQ(ids.size(), 2u);

    // One line changed by its id, the other dropped, a third added.
    (void)StandInAnswer(fake, "/api/updateWMSEOrder",
                        R"({"items":[{"id":")" + id + R"(","remark":"r","WMS_E_ORDER_GOODS_LIST":[{"id":")" +
                            ids[0] +
                            R"(","number":"A-1","quantity":"5"},{"number":"C-3","quantity":"2"}]}]})");
    order = Opened(fake, id);
    EXPECT_EQ(order->GetChildValue("remark"), "r");
    EXPECT_EQ(Lines(*order, "number"), (std::vector<std::string>{"A-1", "C-3"}));
    EXPECT_EQ(Lines(*order, "quantity"), (std::vector<std::string>{"5", "2"}));
    EXPECT_EQ(Lines(*order, "id").front(), ids[0]);
    // A sample order's lines are its own still.
    EXPECT_EQ(Lines(*Opened(fake, "95002"), "number"), (std::vector<std::string>{"HD-DT150", "HD-DT300"}));
}

TEST(EOrderStandInTest, AStepTheOrdersDoNotAllowIsRefusedWholeAndMovesNothing)
{
    // 95001 waits for review, 95002 is reviewed, 95013 is invalidated.
    struct Case {
        const char* path;
        const char* json;
        const char* code;
    };
    const Case cases[] = {
        {"/api/reviewWMSEOrder", R"({"items":[{"id":"95001"},{"id":"95002"}]})", "409"},
        {"/api/reviewWMSEOrder", R"({"items":[{"id":"95001"},{"id":"99999"}]})", "404"},
        {"/api/pickingWMSEOrder", R"({"items":[{"id":"95013"}]})", "409"},
        {"/api/invalidWMSEOrder", R"({"items":[{"id":"95001"},{"id":"95013"}]})", "409"},
        {"/api/deleteWMSEOrder", R"({"items":[{"id":"95013"},{"id":"95001"}]})", "409"},
        {"/api/updateWMSEOrder", R"({"items":[{"remark":"r"}]})", "400"},
        {"/api/updateWMSEOrder", R"({"items":[{"id":"99999","remark":"r"}]})", "404"},
        {"/api/reviewWMSEOrder", R"({"items":[]})", "400"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.path) + " " + c.json);
        FakeService fake;
        EXPECT_EQ(ParsedAnswer(StandInAnswer(fake, c.path, c.json))->GetChildValue("code"), c.code);
        EXPECT_EQ(Opened(fake, "95001")->GetChildValue("wos"), "wr");
        EXPECT_EQ(Opened(fake, "95001")->GetChildValue("is_invalid"), "0");
        EXPECT_EQ(Opened(fake, "95002")->GetChildValue("wos"), "rv");
        EXPECT_EQ(Opened(fake, "95013")->GetChildValue("is_invalid"), "1");
    }
}

} // namespace e_order_stand_in
