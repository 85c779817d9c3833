// The stand-in's transfer orders on its one set of books: an order saved at the transfer desk is
// numbered by the day, kept with its waybill, read back and listed by the stand-in that took it
// alone (a second stand-in started meanwhile starts from the samples and leaves the first one's
// orders as they were); a step naming an order not held is refused and moves none of the others.

#include "tests/support/FakeService.h"
#include "tests/tools/AskStandIn.h"

#include <gtest/gtest.h>

#include <string>

namespace transfer_chain_test
{

std::unique_ptr<CAPPParamItem> Listed(FakeService& fake)
{
    return Ask(fake, "/api/queryRZTransferOrder", R"({"offset":"0","rows":"100"})");
}

std::string StateOf(FakeService& fake, const std::string& id)
{
    const auto read = Ask(fake, "/api/queryRZTransferOrder", R"({"id":")" + id + R"("})");
    const CAPPParamItem* row = RowOf(*read, id);
    return row != nullptr ? row->GetChildValue("transfer_order_state") : std::string();
}

TEST(FakeServiceTransferChain, ASavedOrderIsNumberedKeptWithItsWaybillAndHeldByItsOwnStandInAlone)
{
    FakeService fake;
    const auto saved =
        Ask(fake, "/api/insertRZTransferOrder",
            R"({"items":[{"shipping_order_id":"61001","carrier_name":"NB-Shunda","out_type":"out",)"
            R"("freight":"500","prepay":"500"}]})");
    ASSERT_EQ(saved->GetChildValue("code"), "0") << saved->ToJson();
    const CAPPParamItem& order = *saved->FindChild("items")->children.front();
    const std::string id = order.GetChildValue("id");
    EXPECT_EQ(order.GetChildValue("number"), "ZZ2612190001");
    EXPECT_EQ(order.GetChildValue("transfer_order_state"), "draft");

    const auto read = Ask(fake, "/api/queryRZTransferOrder", R"({"id":")" + id + R"("})");
    const CAPPParamItem* row = RowOf(*read, id);
    ASSERT_NE(row, nullptr) << read->ToJson();
    EXPECT_EQ(row->GetChildValue("prepay"), "500");
    const CAPPParamItem* waybill = row->FindChild("RZ_SHIPPING_ORDER");
    ASSERT_NE(waybill, nullptr) << read->ToJson();
    EXPECT_EQ(waybill->GetChildValue("id"), "61001");
    EXPECT_EQ(Listed(fake)->GetChildValue("total"), "7");

    // Another stand-in, started while this one runs, holds only the samples; this one keeps its order.
    FakeService other;
    EXPECT_EQ(Listed(other)->GetChildValue("total"), "6");
    EXPECT_EQ(RowOf(*Listed(other), id), nullptr);
    EXPECT_EQ(Listed(fake)->GetChildValue("total"), "7");
    EXPECT_EQ(StateOf(fake, id), "draft");
}

TEST(FakeServiceTransferChain, AStepNamingAnOrderNotHeldIsRefusedAndMovesNoneOfTheOthers)
{
    FakeService fake;
    ASSERT_EQ(StateOf(fake, "75002"), "working");
    const auto refused =
        Ask(fake, "/api/arrivedRZTransferOrder", R"({"items":[{"id":"75002"},{"id":"99999"}]})");
    EXPECT_EQ(refused->GetChildValue("code"), "404") << refused->ToJson();
    EXPECT_EQ(StateOf(fake, "75002"), "working");
    const auto moved = Ask(fake, "/api/arrivedRZTransferOrder", R"({"items":[{"id":"75002"}]})");
    EXPECT_EQ(moved->GetChildValue("code"), "0") << moved->ToJson();
    EXPECT_EQ(StateOf(fake, "75002"), "arrived");
}

TEST(FakeServiceTransferChain, AWaybillEnteredTodayIsTheStockOfANewTransferAndTravelsWithIt)
{
    FakeService fake;
    const auto entered =
        Ask(fake, "/api/insertRZSOrder",
            R"({"items":[{"consignor_name":"HZ-Hengyuan","consignee_name":"NB-Port","piece":"6",)"
            R"("department_id":"7","weight":"300","remark":"fragile"}]})");
    ASSERT_EQ(entered->GetChildValue("code"), "0") << entered->ToJson();
    const std::string waybill = entered->FindChild("items")->children.front()->GetChildValue("id");

    // The transfer desk reads it as a stock record, as it was saved.
    const auto stock = Ask(fake, "/api/queryRZSOrderInventory", R"({"id":")" + waybill + R"("})");
    const CAPPParamItem* row = RowOf(*stock, waybill);
    ASSERT_NE(row, nullptr) << stock->ToJson();
    EXPECT_EQ(row->GetChildValue("consignee_name"), "NB-Port");
    EXPECT_EQ(row->GetChildValue("piece"), "6");
    EXPECT_EQ(row->GetChildValue("remark"), "fragile");

    // Saved on a transfer order, the order is read back with it.
    const auto saved = Ask(fake, "/api/insertRZTransferOrder",
                           R"({"items":[{"shipping_order_id":")" + waybill +
                               R"(","carrier_name":"NB-Shunda",)"
                               R"("out_type":"out","freight":"90"}]})");
    ASSERT_EQ(saved->GetChildValue("code"), "0") << saved->ToJson();
    const std::string order = saved->FindChild("items")->children.front()->GetChildValue("id");
    const auto read = Ask(fake, "/api/queryRZTransferOrder", R"({"id":")" + order + R"("})");
    const CAPPParamItem* held = RowOf(*read, order);
    ASSERT_NE(held, nullptr) << read->ToJson();
    const CAPPParamItem* carried = held->FindChild("RZ_SHIPPING_ORDER");
    ASSERT_NE(carried, nullptr) << read->ToJson();
    EXPECT_EQ(carried->GetChildValue("id"), waybill);
    EXPECT_EQ(carried->GetChildValue("consignor_name"), "HZ-Hengyuan");
}

} // namespace transfer_chain_test
