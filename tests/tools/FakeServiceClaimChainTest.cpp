// The branch's expense claims in the stand-in's one set of books: a claim of a type the store
// holds is saved with its lines, listed, read back, submitted and withdrawn in order, and once
// approved written off and paid out; each refusal leaves the books as they were.

#include "tests/support/FakeServiceClaimChain.h"
#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeService.h"
#include "tests/support/FakeServiceClaims.h"
#include "tests/tools/AskStandIn.h"
#include "tests/tools/ChainReplies.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace claim_chain_test
{

using chain_replies::Listed;
using chain_replies::U8;

// Reads a field straight from the record store, past the service's paths, so a check does not
// depend on what a query chooses to show. A missing record gives "(none)" and a missing field an
// empty string, which keeps the two apart in a failed comparison.
std::string FieldOf(FakeService& fake, const StoreTable& table, const std::string& id, const char* field)
{
    const auto record = fake.RecordStore().Find(table, id);
    if (!record)
        return "(none)";
    const auto value = record->find(field);
    return value != record->end() ? value->second : std::string();
}

// A claim as the editor sends it: its header and lines numbered from 1.
std::string Claim(const std::string& id, const std::string& type, const std::string& amount,
                  const std::vector<std::string>& lines)
{
    // The header is sent with approve_state "3" on purpose: a claim just saved must still read
    // "0", so the state the editor sends is not taken over. The amount is passed apart from the
    // lines, which lets a case make the two disagree.
    std::string json =
        R"({"items":[{"id":")" + id + R"(","department_id":"7","expense_type_id":")" + type +
        U8(u8R"(","expense_type":"fuel","title":"杭州-南京油费","person":"吴国平","s_date":"2026-12-19 11:00:00","approve_state":"3","is_closed":"","amount":")") +
        amount + R"(","RZ_EXPENSE_ITEM":[)";
    // Each line must be the text of an object ending in "}". That brace is cut off, the sequence
    // number added and the brace put back, so the first line, n = 0, ends in "iseq":"1"}.
    for (size_t n = 0; n < lines.size(); ++n)
        json += (n > 0 ? "," : "") + lines[n].substr(0, lines[n].size() - 1) + R"(,"iseq":")" +
                std::to_string(n + 1) + R"("})";
    return json + "]}]}";
}

std::string Line(const std::string& id, const char8_t* fee, const char* price, const char* quantity,
                 const char* amount)
{
    // An empty id leaves the member out, which makes a new line; a given id names a line already
    // stored. The values go in unescaped, so they must not hold quotes or backslashes.
    return std::string("{") + (id.empty() ? "" : R"("id":")" + id + R"(",)") + R"("fee_name":")" + U8(fee) +
           R"(","price":")" + price + R"(","quantity":")" + quantity + R"(","amount":")" + amount + R"("})";
}

std::string Ids(const std::vector<std::string>& ids)
{
    std::string items;
    // The comma depends on whether anything has been written yet, so it stands between entries
    // only: 9501 and 9699 give {"items":[{"id":"9501"},{"id":"9699"}]}.
    for (const std::string& id : ids)
        items += std::string(items.empty() ? "" : ",") + R"({"id":")" + id + R"("})";
    return R"({"items":[)" + items + "]}";
}

std::string WriteOff(const std::string& claim, const char* amount)
{
    return R"({"items":[{"bill_id":")" + claim + R"(","amount":")" + amount + R"(","bill_type":"expense"}]})";
}

// Follows one claim through its whole life. Its amount goes from 1085 (900 + 185) to 1145 and then
// 960 as its lines change, and the write-offs later add up to that last figure. The steps depend
// on the states left by those before them.
TEST(FakeServiceClaimChain, AClaimIsSavedListedSubmittedInOrderAndOnceApprovedWrittenOffAndPaidOut)
{
    FakeService fake;
    const auto saved =
        Ask(fake, "/api/v1/insertExpense",
            Claim("", "7302", "1085",
                  {Line("", u8"柴油", "7.5", "120", "900"), Line("", u8"高速通行费", "185", "1", "185")}));
    ASSERT_EQ(saved->GetChildValue("code"), "0") << saved->ToJson();
    const std::string claim = Listed(*saved, "id").front();
    EXPECT_EQ(claim, "9601");
    EXPECT_EQ(Listed(*saved, "number").front(), "BX2612190001");
    // The type's name and accounting item are the store's; the state is the service's first.
    EXPECT_EQ(Listed(*saved, "expense_type_name").front(), U8(u8"油费"));
    EXPECT_EQ(Listed(*saved, "accounting_item_code").front(), "660102");
    EXPECT_EQ(Listed(*saved, "approve_state").front(), "0");
    EXPECT_EQ(Listed(*saved, "amount").front(), "1085");

    // The list reads it back first, its editor its lines.
    const auto listed =
        Ask(fake, "/api/v1/queryExpense", R"({"offset":"0","rows":"40","shipping_order_state":"waiting"})");
    EXPECT_EQ(Listed(*listed, "number").front(), "BX2612190001");
    EXPECT_EQ(Listed(*listed, "title").front(), U8(u8"杭州-南京油费"));
    // Eight are the seven sample claims and the new one, so the shipping_order_state in the query
    // does not narrow this list.
    EXPECT_EQ(Listed(*listed, "number").size(), 8u);
    const auto lines = Ask(fake, "/api/v1/queryExpenseItem", R"({"expense_id":")" + claim + R"("})");
    EXPECT_EQ(Listed(*lines, "fee_name"), (std::vector<std::string>{U8(u8"柴油"), U8(u8"高速通行费")}));
    EXPECT_EQ(Listed(*lines, "amount"), (std::vector<std::string>{"900", "185"}));

    // A line changed, one taken off: the claim is what its lines are.
    const std::vector<std::string> lineIds = Listed(*lines, "id");
    // The stored lines' ids are sent back so that the update changes those lines. The fuel line
    // becomes 8 × 120 = 960, and with the toll of 185 the claim must be sent as 1145.
    const auto changed = Ask(fake, "/api/v1/updateExpense",
                             Claim(claim, "7302", "1145",
                                   {Line(lineIds[0], u8"柴油", "8", "120", "960"),
                                    Line(lineIds[1], u8"高速通行费", "185", "1", "185")}));
    ASSERT_EQ(changed->GetChildValue("code"), "0") << changed->ToJson();
    EXPECT_EQ(FieldOf(fake, kClaimRecords, claim, "amount"), "1145");
    // The path that deletes claims takes a line's id as well. Only the toll line goes, and the
    // claim's stored amount follows without an update: 1145 - 185 = 960.
    ASSERT_EQ(Ask(fake, "/api/v1/deleteExpense", Ids({lineIds[1]}))->GetChildValue("code"), "0");
    EXPECT_EQ(FieldOf(fake, kClaimRecords, claim, "amount"), "960");

    ASSERT_EQ(Ask(fake, "/api/v1/submitExpense", Ids({claim}))->GetChildValue("code"), "0");
    EXPECT_EQ(FieldOf(fake, kClaimRecords, claim, "approve_state"), "1");
    // Withdrawing puts the claim back to "0", the state it was saved in, which is why it can be
    // submitted a second time below.
    ASSERT_EQ(Ask(fake, "/api/v1/unsubmitExpense", Ids({claim}))->GetChildValue("code"), "0");
    EXPECT_EQ(FieldOf(fake, kClaimRecords, claim, "approve_state"), "0");
    ASSERT_EQ(Ask(fake, "/api/v1/submitExpense", Ids({claim}))->GetChildValue("code"), "0");
    // Approved on the approval pages, a book of its own.
    ASSERT_TRUE(
        fake.RecordStore().Update(kClaimRecords, claim, FakeRecordStore::Record{{"approve_state", "3"}}));
    // Two partial write-offs, 600 and 360, must add up in v_amount to the 960 the claim is worth;
    // if the second replaced the first, 360 would be read.
    ASSERT_EQ(Ask(fake, "/api/v1/verificationExpense", WriteOff(claim, "600"))->GetChildValue("code"), "0");
    ASSERT_EQ(Ask(fake, "/api/v1/verificationExpense", WriteOff(claim, "360"))->GetChildValue("code"), "0");
    EXPECT_EQ(FieldOf(fake, kClaimRecords, claim, "v_amount"), "960");
    ASSERT_EQ(Ask(fake, "/api/v1/closeExpense", Ids({claim}))->GetChildValue("code"), "0");
    EXPECT_EQ(FieldOf(fake, kClaimRecords, claim, "is_closed"), "1");
}

// Sends requests that must each be refused and checks after every one that the records they aimed
// at are as before.
TEST(FakeServiceClaimChain, RefusalsOfEveryKindChangeNothing)
{
    FakeService fake;
    const std::string line = Line("", u8"柴油", "7.5", "120", "900");
    // Expected codes: 404 for an unknown claim, type or record, or a line belonging to another
    // claim; 400 for content that is incomplete or does not add up, such as 950 claimed over a
    // single line of 900; 409 for a claim whose state or open amount does not allow the step.
    struct Case {
        const char* name;
        const char* path;
        std::string json;
        const char* code;
    };
    // 9501 entered, 9502 waiting, 9503 approved, 9504 approved and paid out, 9506 voided.
    const std::vector<Case> cases = {
        {"a claim of an unknown type", "/api/v1/insertExpense", Claim("", "7399", "900", {line}), "404"},
        {"changing an unknown claim", "/api/v1/updateExpense", Claim("9699", "7302", "900", {line}), "404"},
        {"a line of another claim", "/api/v1/updateExpense",
         Claim("9501", "7301", "1280", {Line("9703", u8"柴油", "7.85", "120", "942")}), "404"},
        {"submitting an unknown claim", "/api/v1/submitExpense", Ids({"9501", "9699"}), "404"},
        {"writing off an unknown claim", "/api/v1/verificationExpense", WriteOff("9699", "10"), "404"},
        {"deleting an unknown record", "/api/v1/deleteExpense", Ids({"9699"}), "404"},
        {"a claim without its type", "/api/v1/insertExpense", Claim("", "", "900", {line}), "400"},
        {"a line without its fee", "/api/v1/insertExpense",
         Claim("", "7302", "900", {Line("", u8"", "7.5", "120", "900")}), "400"},
        {"a claim worth more than its lines", "/api/v1/insertExpense", Claim("", "7302", "950", {line}),
         "400"},
        {"a write-off of nothing", "/api/v1/verificationExpense", WriteOff("9503", "0"), "400"},
        {"changing a submitted claim", "/api/v1/updateExpense", Claim("9502", "7302", "900", {line}), "409"},
        {"submitting a submitted claim", "/api/v1/submitExpense", Ids({"9501", "9502"}), "409"},
        {"submitting a voided claim", "/api/v1/submitExpense", Ids({"9506"}), "409"},
        {"withdrawing a claim never submitted", "/api/v1/unsubmitExpense", Ids({"9501"}), "409"},
        {"paying out a claim not approved", "/api/v1/closeExpense", Ids({"9502"}), "409"},
        {"paying out a paid-out claim", "/api/v1/closeExpense", Ids({"9503", "9504"}), "409"},
        {"writing off a claim not approved", "/api/v1/verificationExpense", WriteOff("9501", "10"), "409"},
        {"writing off more than is owed", "/api/v1/verificationExpense", WriteOff("9503", "345.01"), "409"},
        {"deleting a claim not voided", "/api/v1/deleteExpense", Ids({"9506", "9501"}), "409"},
        {"taking a line off a submitted claim", "/api/v1/deleteExpense", Ids({"9703"}), "409"},
    };
    // Counted before the first case, so a claim or line added or deleted by a refused request
    // shows even when no single field gives it away.
    const size_t claims = fake.RecordStore().Query(kClaimRecords, {}).size();
    const size_t lines = fake.RecordStore().Query(kClaimLineRecords, {}).size();
    for (const Case& c : cases) {
        const auto reply = Ask(fake, c.path, c.json);
        EXPECT_EQ(reply->GetChildValue("code"), c.code) << c.name << ": " << reply->ToJson();
        EXPECT_FALSE(reply->GetChildValue("msg").empty()) << c.name;
        EXPECT_EQ(fake.RecordStore().Query(kClaimRecords, {}).size(), claims) << c.name;
        EXPECT_EQ(fake.RecordStore().Query(kClaimLineRecords, {}).size(), lines) << c.name;
        // Some requests name a claim that could take the step beside one that could not, such as
        // 9501 with 9699. 9501 must still read "0", so nothing is carried out before the whole
        // request has been checked.
        EXPECT_EQ(FieldOf(fake, kClaimRecords, "9501", "approve_state"), "0") << c.name;
        EXPECT_EQ(FieldOf(fake, kClaimRecords, "9501", "amount"), "1280") << c.name;
        EXPECT_EQ(FieldOf(fake, kClaimRecords, "9502", "approve_state"), "1") << c.name;
        EXPECT_EQ(FieldOf(fake, kClaimRecords, "9503", "v_amount"), "0") << c.name;
        // The same for paying out: 9503 is approved and open, but it was asked for together with
        // 9504, which is paid out already.
        EXPECT_EQ(FieldOf(fake, kClaimRecords, "9503", "is_closed"), "0") << c.name;
        EXPECT_EQ(FieldOf(fake, kClaimLineRecords, "9703", "amount"), "942") << c.name;
    }
}

TEST(FakeServiceClaimChain, EveryNewStandInStartsTheClaimsAndTheirTypesFromTheirSamples)
{
    {
        FakeService first;
        ASSERT_EQ(Ask(first, "/api/v1/insertExpense",
                      Claim("", "7302", "900", {Line("", u8"柴油", "7.5", "120", "900")}))
                      ->GetChildValue("code"),
                  "0");
        ASSERT_EQ(Ask(first, "/api/v1/submitExpense", Ids({"9501"}))->GetChildValue("code"), "0");
        ASSERT_EQ(Ask(first, "/api/deleteExpenseType", Ids({"7303"}))->GetChildValue("code"), "0");
    }
    FakeService second;
    const auto listed = Ask(second, "/api/v1/queryExpense", R"({"offset":"0","rows":"40"})");
    EXPECT_EQ(Listed(*listed, "id"),
              (std::vector<std::string>{"9507", "9506", "9505", "9504", "9503", "9502", "9501"}));
    EXPECT_EQ(FieldOf(second, kClaimRecords, "9501", "approve_state"), "0");
    EXPECT_EQ(Listed(*Ask(second, "/api/queryExpenseType", R"({"offset":"0"})"), "id"),
              (std::vector<std::string>{"7301", "7302", "7303", "7304", "7305"}));
}

} // namespace claim_chain_test
