// The distribution centre's lists and the T-order poll read the stand-in's one set of books: what
// a step changes through the branch's paths is what the centre and the poll list next.

#include "src/params/ParamItem.h"
#include "tests/support/FakeService.h"
#include "tests/tools/AskStandIn.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

std::vector<std::string> Numbers(const CAPPParamItem& reply, const char* field = "number")
{
    std::vector<std::string> numbers;
    if (const CAPPParamItem* items = reply.FindChild("items"))
        for (const auto& item : items->children)
            numbers.push_back(item->GetChildValue(field));
    return numbers;
}

TEST(FakeServiceCentreLists, TheCentresReceiptsAreTheBranchsAsTheirStepsLeaveThem)
{
    FakeService fake;
    EXPECT_EQ(Ask(fake, "/api/queryDCSOrderReceipt", "{}")->GetChildValue("total"), "8");
    ASSERT_EQ(Ask(fake, "/api/signedRZSOrderReceipt", R"({"items":[{"id":"61001","receipt_signer":"Wang"}]})")
                  ->GetChildValue("code"),
              "0");
    const auto signedOnes = Ask(fake, "/api/queryDCSOrderReceipt", R"({"receipt_state":"signed"})");
    EXPECT_EQ(Numbers(*signedOnes), (std::vector<std::string>{"HZ2612180001", "HZ2612180003"}));
    EXPECT_EQ(RowOf(*signedOnes, "61001")->GetChildValue("receipt_signer"), "Wang");
    // Paged as asked.
    const auto second = Ask(fake, "/api/queryDCSOrderReceipt", R"({"offset":"2","rows":"2"})");
    EXPECT_EQ(Numbers(*second), (std::vector<std::string>{"HZ2612180003", "HZ2612180004"}));
    EXPECT_EQ(second->GetChildValue("total"), "8");
}

TEST(FakeServiceCentreLists, TheCentresTransfersAreItsOwnAndNarrowedByState)
{
    FakeService fake;
    EXPECT_EQ(Numbers(*Ask(fake, "/api/queryDCTransferOrder", R"({"rz_query_type":"fee|finance"})")),
              (std::vector<std::string>{"ZZ2612180101", "ZZ2612180102", "ZZ2612180103"}));
    EXPECT_EQ(Numbers(*Ask(fake, "/api/queryDCTransferOrder", R"({"transfer_order_state":"working"})")),
              (std::vector<std::string>{"ZZ2612180102"}));
    const auto branch = Ask(fake, "/api/queryRZTransferOrder", R"({"rz_query_type":"fee|finance","rows":"100"})");
    EXPECT_EQ(RowOf(*branch, "number", "ZZ2612180101"), nullptr);
}

TEST(FakeServiceCentreLists, TheNewOrderPollListsTheOrdersNotYetAccepted)
{
    FakeService fake;
    EXPECT_EQ(Numbers(*Ask(fake, "/api/queryRZTOrderNew", R"({"offset":"0","rows":"20"})"), "order_number"),
              (std::vector<std::string>{"TO2612100103"}));
    ASSERT_EQ(Ask(fake, "/api/acceptRZTOrder", R"({"items":[{"id":"88103"}]})")->GetChildValue("code"), "0");
    EXPECT_TRUE(Numbers(*Ask(fake, "/api/queryRZTOrderNew", R"({"offset":"0","rows":"20"})")).empty());
}

} // namespace
