// The stand-in's quotations as the service keeps them: a quotation saved with its ranges is the
// one the editor opens again, each range a record of its own under it, and a save naming a
// quotation or a range the store lacks, missing what it needs, or changing a voided quotation is
// refused whole, changing nothing.

#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeRecordTables.h"
#include "tests/support/FakeService.h"
#include "tests/support/FakeServiceQuotationSaves.h"
#include "tests/support/StandInAnswer.h"

#include "src/json/Json.h"
#include "src/params/ParamItem.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace quotation_stand_in
{

// The quotation as the editor opens it: its field, and its ranges' prices in their order.
struct Opened {
    std::string startingPrice;
    std::vector<std::string> rangePrices;
};

Opened Open(FakeService& fake, const char* id)
{
    const auto reply = ParsedAnswer(StandInAnswer(
        fake, "/api/queryQuotation", std::string(R"({"id":")") + id + R"(","department_id":"12"})"));
    Opened opened;
    const CAPPParamItem* items = reply->FindChild("items");
    if (items == nullptr || items->children.empty())
        return opened;
    const CAPPParamItem& quotation = *items->children.front();
    opened.startingPrice = quotation.GetChildValue("starting_price");
    if (const CAPPParamItem* ranges = quotation.FindChild("RZ_QUOTATION_RANGE"))
        for (const auto& range : ranges->children)
            opened.rangePrices.push_back(range->GetChildValue("price"));
    return opened;
}

TEST(QuotationStandInTest, AQuotationSavedWithItsRangesIsTheOneTheEditorOpensAgain)
{
    FakeService fake;
    // One range changed by its id, one added, the third deleted apart as the editor deletes it.
    const auto updated = ParsedAnswer(StandInAnswer(
        fake, "/api/updateQuotation",
        R"({"items":[{"id":"9601","starting_price":"90","RZ_QUOTATION_RANGE":[)"
        R"({"id":"9202","begin_range":"1","range_op_type":"to","end_range":"5","price":"155","iseq":"2"},)"
        R"({"begin_range":"10","range_op_type":"gt","end_range":"","price":"120","iseq":"4"}]}]})"));
    ASSERT_EQ(updated->GetChildValue("code"), "0");
    const CAPPParamItem* added =
        updated->FindChild("items")->children.front()->FindChild("RZ_QUOTATION_RANGE");
    ASSERT_NE(added, nullptr);
    ASSERT_EQ(added->children.size(), 4u);
    EXPECT_EQ(added->children[3]->GetChildValue("id"), "9301");
    ASSERT_EQ(ParsedAnswer(StandInAnswer(fake, "/api/deleteQuotationRange", R"({"items":[{"id":"9203"}]})"))
                  ->GetChildValue("code"),
              "0");
    const Opened opened = Open(fake, "9601");
    EXPECT_EQ(opened.startingPrice, "90");
    EXPECT_EQ(opened.rangePrices, (std::vector<std::string>{"180", "155", "120"}));
    // An id the store lacks finds no quotation.
    EXPECT_TRUE(Open(fake, "9999").startingPrice.empty());
}

TEST(QuotationStandInTest, ASaveTheQuotationsDoNotAllowIsRefusedWholeAndChangesNothing)
{
    struct Case {
        const char* path;
        const char* json;
        const char* code;
    };
    const Case cases[] = {
        {"/api/updateQuotation", R"({"items":[{"id":"9999","starting_price":"1"}]})", "404"},
        {"/api/updateQuotation", R"({"items":[{"starting_price":"1"}]})", "400"},
        {"/api/insertQuotation", R"({"items":[]})", "400"},
        // A voided offer takes no change.
        {"/api/updateQuotation", R"({"items":[{"id":"9603","starting_price":"1"}]})", "409"},
        // A range the quotation does not hold, with a change of the quotation itself.
        {"/api/updateQuotation",
         R"({"items":[{"id":"9601","starting_price":"1","RZ_QUOTATION_RANGE":[{"id":"9999","price":"1"}]}]})",
         "404"},
        {"/api/updateQuotation",
         R"({"items":[{"id":"9602","starting_price":"1","RZ_QUOTATION_RANGE":[{"id":"9201","price":"1"}]}]})",
         "404"},
        {"/api/deleteQuotationRange", R"({"items":[{"id":"9201"},{"id":"9999"}]})", "404"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.path) + " " + c.json);
        FakeService fake;
        EXPECT_EQ(ParsedAnswer(StandInAnswer(fake, c.path, c.json))->GetChildValue("code"), c.code);
        const Opened opened = Open(fake, "9601");
        EXPECT_EQ(opened.startingPrice, "180");
        EXPECT_EQ(opened.rangePrices, (std::vector<std::string>{"180", "160", "140"}));
        EXPECT_EQ(Open(fake, "9602").startingPrice, "60");
        EXPECT_EQ(fake.RecordStore().Query(kCustomerQuotationRecords, {}).size(), 3u);
    }
}

} // namespace quotation_stand_in
