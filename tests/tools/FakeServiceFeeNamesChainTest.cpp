// The fee names are one table: a name saved on the fee-name page is among those the start-up
// reads, and leaves them once disabled.

#include "tests/support/FakeService.h"
#include "tests/tools/AskStandIn.h"

#include <gtest/gtest.h>

#include <string>

namespace fee_names_chain_test
{

const char* U8(const char8_t* text)
{
    return reinterpret_cast<const char*>(text);
}

// The start-up's read of the names in use, as it asks.
bool StartUpReads(FakeService& fake, const std::string& id)
{
    const auto reply = Ask(fake, "/api/queryFeeName", R"({"is_deactive":"0","offset":"0","rows":"100"})");
    return RowOf(*reply, id) != nullptr;
}

TEST(FakeServiceFeeNamesChain, ANameSavedOnTheFeeNamePageIsReadAtStartUpUntilDisabled)
{
    FakeService fake;
    EXPECT_TRUE(StartUpReads(fake, "1401"));
    EXPECT_FALSE(StartUpReads(fake, "1431")); // disabled among the samples
    const auto saved = Ask(fake, "/api/insertFeeName",
                           U8(u8R"({"items":[{"fee_code":"dock_fee","fee_name":"码头费","fee_type":"2"}]})"));
    ASSERT_EQ(saved->GetChildValue("code"), "0") << saved->ToJson();
    const std::string id = saved->FindChild("items")->children.front()->GetChildValue("id");
    EXPECT_TRUE(StartUpReads(fake, id));
    ASSERT_EQ(
        Ask(fake, "/api/deactiveFeeName", R"({"items":[{"id":")" + id + R"("}]})")->GetChildValue("code"),
        "0");
    EXPECT_FALSE(StartUpReads(fake, id));
}

} // namespace fee_names_chain_test
