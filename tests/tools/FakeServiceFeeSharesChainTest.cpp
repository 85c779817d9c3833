// The fee share types are one table: the rows the share type dialog saves for a department's
// document table are what every editor of that table reads, and a refused save changes none.

#include "tests/support/FakeService.h"
#include "tests/tools/AskStandIn.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fee_shares_chain_test
{

// (fee, share) of the rows an editor of the department's table reads, in their order.
std::vector<std::string> SharesRead(FakeService& fake, const std::string& department,
                                    const std::string& table)
{
    // The query body is spliced from raw strings with nothing escaped, so department and table
    // must hold no quotes or backslashes.
    const auto reply = Ask(fake, "/api/queryFeeShareType",
                           R"({"department_id":")" + department + R"(","table_name":")" + table +
                               R"(","offset":"0","rows":"50"})");
    std::vector<std::string> read;
    // A reply without items gives an empty list, which then fails the caller's comparison instead
    // of dereferencing null.
    if (const CAPPParamItem* items = reply->FindChild("items"))
        for (const auto& item : items->children) {
            // These are EXPECT and not ASSERT because a fatal gtest assertion returns void, which
            // does not compile in a function that returns a vector.
            EXPECT_EQ(item->GetChildValue("department_id"), department);
            EXPECT_EQ(item->GetChildValue("table_name"), table);
            read.push_back(item->GetChildValue("fee_type") + ":" + item->GetChildValue("share_type"));
        }
    return read;
}

std::string Row(const std::string& department, const std::string& fee, const std::string& share)
{
    // The table and the iseq are the same for every row built here, so tests tell rows apart by
    // fee and share alone, and rows saved together tie on iseq.
    return R"({"department_id":")" + department + R"(","table_name":"RZ_TRANSPORT","fee_type":")" + fee +
           R"(","share_type":")" + share + R"(","iseq":"1"})";
}

TEST(FakeServiceFeeSharesChain, TheRowsSavedForATableAreWhatItsEditorsReadAndReplaceTheKeptOnes)
{
    FakeService fake;
    // The kept row must be known first: the save below sends the same fee with another share, so a
    // leftover "weight" would show that rows were added and not replaced.
    ASSERT_EQ(SharesRead(fake, "12", "RZ_TRANSPORT"), std::vector<std::string>{"r_freight:weight"});
    const auto saved =
        Ask(fake, "/api/updateFeeShareType",
            R"({"items":[)" + Row("12", "r_freight", "volume") + "," + Row("12", "pick_fee", "bill") + "]}");
    ASSERT_EQ(saved->GetChildValue("code"), "0") << saved->ToJson();
    // Appending would read back three entries, with r_freight twice. The rows tie on iseq, so the
    // expected order is the one they were sent in. The vector is parenthesised because the macro
    // would otherwise split its arguments at the comma inside the braces.
    EXPECT_EQ(SharesRead(fake, "12", "RZ_TRANSPORT"),
              (std::vector<std::string>{"r_freight:volume", "pick_fee:bill"}));
    // Another department's and another table's rows are left as they were.
    EXPECT_EQ(SharesRead(fake, "7", "RZ_TRANSPORT"), std::vector<std::string>{"r_freight:weight"});
    EXPECT_EQ(SharesRead(fake, "12", "RZ_T_ORDER_TASK"), std::vector<std::string>{"r_freight:bill"});
    EXPECT_EQ(SharesRead(fake, "7", "RZ_TMS_DISPATCH").size(), 4U);
}

struct RefusedSave {
    const char* what;
    std::string items;
};

TEST(FakeServiceFeeSharesChain, ASaveWithARowUnfitToStoreIsRefusedWholeAndChangesNothing)
{
    // This row could be saved on its own and would turn the kept "weight" into "piece". It stands
    // first in every case but the empty one, so a save that stored rows until it met the bad one
    // would be caught.
    const std::string good = Row("12", "r_freight", "piece");
    const RefusedSave refused[] = {
        {"no rows", ""},
        {"a row without its department",
         good + R"(,{"table_name":"RZ_TRANSPORT","fee_type":"x","share_type":"bill"})"},
        {"a row without its table", good + R"(,{"department_id":"12","fee_type":"x","share_type":"bill"})"},
        {"a row without its fee",
         good + R"(,{"department_id":"12","table_name":"RZ_TRANSPORT","share_type":"bill"})"},
        {"a row without its share type",
         good + R"(,{"department_id":"12","table_name":"RZ_TRANSPORT","fee_type":"x"})"},
        {"a share type the service does not know", good + "," + Row("12", "pick_fee", "by_mood")},
    };
    for (const RefusedSave& save : refused) {
        SCOPED_TRACE(save.what);
        // Each case gets its own store, so a save wrongly accepted in one cannot alter the
        // starting rows of the next.
        FakeService fake;
        const auto answer = Ask(fake, "/api/updateFeeShareType", R"({"items":[)" + save.items + "]}");
        // Any code but "0" passes: the test fixes that the save is refused with a message, not
        // which code it gives.
        EXPECT_NE(answer->GetChildValue("code"), "0") << answer->ToJson();
        EXPECT_FALSE(answer->GetChildValue("msg").empty());
        EXPECT_EQ(SharesRead(fake, "12", "RZ_TRANSPORT"), std::vector<std::string>{"r_freight:weight"});
    }
}

} // namespace fee_shares_chain_test
