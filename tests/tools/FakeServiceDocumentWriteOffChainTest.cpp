// The single write-off's documents on the record store: a collection written off is seen when the
// document is read again, in both its views, and booked once among the write-off records; what
// is refused changes nothing. A voided write-off record reads back voided.

#include "tests/support/FakeService.h"
#include "tests/support/StoreStatements.h"
#include "tests/tools/AskStandIn.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace document_write_off_chain_test
{

// The waybill 95001 as the collection page reads it: 到付 1000.00 of which 400.00 verified,
// 货款 1500.00 of which 500.00.
const char* kCollectionRead = R"({"id":"95001","rz_query_type":"fee|finance"})";
// Asks for the same waybill as kCollectionRead with settlement added to the query type. The first
// test sends it to the transport-order list, so one stored figure is checked through two different
// requests.
const char* kWaybillRead = R"({"id":"95001","rz_query_type":"fee|finance|settlement"})";

// Builds a write-off of a single item paid in cash. The arguments are joined in unescaped, so they
// must not contain quotes or backslashes. The amount travels as JSON text, which lets a case send
// something that is no number, such as 1-2.
std::string WriteOff(const std::string& id, const std::string& fee, const std::string& amount)
{
    return R"({"items":[{"bill_id":")" + id + R"(","fee_type":")" + fee + R"(","amount":")" + amount +
           R"(","payment_type":"cash"}]})";
}

TEST(DocumentWriteOffChain, ACollectionWrittenOffIsReadBackInBothViewsAndBookedOnce)
{
    FakeService fake;
    const auto before = Ask(fake, "/api/queryCollection", kCollectionRead);
    ASSERT_NE(RowOf(*before, "95001"), nullptr);
    // The sums below rest on this starting figure, so the test stops here if the sample waybill
    // has changed.
    ASSERT_EQ(RowOf(*before, "95001")->GetChildValue("v_collect"), "400.00");

    // The amount is sent with one decimal, while the totals and the booking are expected with two:
    // 650.50 and 250.50.
    const auto booked = Ask(fake, "/api/verificationCollection", WriteOff("95001", "collect", "250.5"));
    ASSERT_EQ(booked->GetChildValue("code"), "0") << booked->ToJson();
    ASSERT_NE(RowOf(*booked, "95001"), nullptr);
    EXPECT_EQ(RowOf(*booked, "95001")->GetChildValue("v_collect"), "650.50");

    // Read again by the collection page and by the waybill's own write-off, as the clerk would.
    for (const auto& [path, body] : {std::pair{"/api/queryCollection", kCollectionRead},
                                     std::pair{"/api/queryRZSOrder", kWaybillRead}}) {
        // Both passes run the same assertions, so the trace tells which path failed.
        SCOPED_TRACE(path);
        const auto read = Ask(fake, path, body);
        ASSERT_NE(RowOf(*read, "95001"), nullptr) << read->ToJson();
        EXPECT_EQ(RowOf(*read, "95001")->GetChildValue("v_collect"), "650.50");
    }
    // Bookings are counted under document id and fee type joined by a bar. Comparing the whole map
    // also catches a booking made under another key.
    EXPECT_EQ(fake.WriteOffBookings(), (std::map<std::string, int>{{"95001|collect", 1}}));
    const auto bookings = fake.Statements().Bookings();
    // Must stop the test when the count is wrong, because the next lines index the first booking.
    ASSERT_EQ(bookings.size(), 1U);
    EXPECT_EQ(bookings[0].table, "RZ_SHIPPING_ORDER");
    EXPECT_EQ(bookings[0].amount, "250.50");
}

// Each case books one good write-off first and then sends the refused one. The bookings must still
// hold just the first, and waybill 95001 must still show 400.00 verified.
TEST(DocumentWriteOffChain, ARefusedWriteOffChangesNothing)
{
    struct Case {
        const char* what;
        std::string body;
        const char* code;
    };
    // The cases expect 400 for a request that is incomplete or does not read, 404 for an unknown
    // document and 409 for more than is open. Waybill 95001 has 1000.00 less 400.00 open, so
    // 600.01 is one hundredth too much.
    const Case cases[] = {
        {"no items", R"({"items":[]})", "400"},
        {"no amount", R"({"items":[{"bill_id":"95001","fee_type":"collect"}]})", "400"},
        {"no fee", R"({"items":[{"bill_id":"95001","amount":"10"}]})", "400"},
        {"no document", R"({"items":[{"fee_type":"collect","amount":"10"}]})", "400"},
        {"an amount that does not read", WriteOff("95001", "collect", "1-2"), "400"},
        {"a document the store does not hold", WriteOff("95999", "collect", "10"), "404"},
        {"beyond what is open", WriteOff("95001", "collect", "600.01"), "409"},
        // 95003's 现付 156.00, 56.00 verified before and the rest by the first write-off.
        {"a fee written off in full", WriteOff("95003", "prepay", "1"), "409"},
        // One good item and one refused: neither is booked.
        {"one refused among good ones",
         R"({"items":[{"bill_id":"95001","fee_type":"collect","amount":"10"},)"
         R"({"bill_id":"95999","fee_type":"collect","amount":"10"}]})",
         "404"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FakeService fake;
        // Takes the last 100 of 95003's prepay (156.00 less 56.00), so the case that later asks
        // for 1 finds nothing open. It is booked through another path than the refused request, so
        // that case also needs both paths to work on the same stored figures.
        const auto first =
            Ask(fake, "/api/insertRZTransferOrderVerification", WriteOff("95003", "prepay", "100"));
        ASSERT_EQ(first->GetChildValue("code"), "0") << first->ToJson();
        const auto refused = Ask(fake, "/api/verificationCollection", c.body);
        EXPECT_EQ(refused->GetChildValue("code"), c.code) << refused->ToJson();
        EXPECT_FALSE(refused->GetChildValue("msg").empty());
        // In the mixed case a partly applied request would add 95001|collect here and raise the
        // verified amount below to 410.00.
        EXPECT_EQ(fake.WriteOffBookings(), (std::map<std::string, int>{{"95003|prepay", 1}}));
        const auto read = Ask(fake, "/api/queryCollection", kCollectionRead);
        ASSERT_NE(RowOf(*read, "95001"), nullptr);
        EXPECT_EQ(RowOf(*read, "95001")->GetChildValue("v_collect"), "400.00");
    }
}

// Closing and reopening use the write-off item form, with closed or unclosed as the fee type, and
// are counted among the same bookings.
TEST(DocumentWriteOffChain, AClosedDocumentClosesOnceAndReopensOnce)
{
    FakeService fake;
    const std::string close = R"({"items":[{"bill_id":"95002","fee_type":"closed","closed_remark":"x"}]})";
    const std::string reopen = R"({"items":[{"bill_id":"95002","fee_type":"unclosed"}]})";
    // Has to run before the close: reopening a document that is still open is refused with 400.
    EXPECT_EQ(Ask(fake, "/api/uncloseRZTransportOrder", reopen)->GetChildValue("code"), "400");
    EXPECT_EQ(Ask(fake, "/api/closeRZTransportOrder", close)->GetChildValue("code"), "0");
    const auto read =
        Ask(fake, "/api/queryRZTransportOrder", R"({"id":"95002","rz_query_type":"fee|finance"})");
    ASSERT_NE(RowOf(*read, "95002"), nullptr) << read->ToJson();
    EXPECT_EQ(RowOf(*read, "95002")->GetChildValue("is_closed"), "1");
    // Closing again is refused with 417, and the reopening that follows still succeeds, so the
    // refusal left the document closed.
    EXPECT_EQ(Ask(fake, "/api/closeRZTransportOrder", close)->GetChildValue("code"), "417");
    EXPECT_EQ(Ask(fake, "/api/uncloseRZTransportOrder", reopen)->GetChildValue("code"), "0");
    // Four requests were sent and two accepted. The refused ones leave no count behind.
    EXPECT_EQ(fake.WriteOffBookings(),
              (std::map<std::string, int>{{"95002|closed", 1}, {"95002|unclosed", 1}}));
}

TEST(DocumentWriteOffChain, AVoidedRecordIsListedVoidedAndIsNotVoidedTwice)
{
    FakeService fake;
    const std::string voiding = R"({"items":[{"id":"91001"}]})";
    const auto voided = Ask(fake, "/api/invalidRZVerification", voiding);
    ASSERT_EQ(voided->GetChildValue("code"), "0") << voided->ToJson();
    const auto listed = Ask(fake, "/api/queryRZVerification", R"({"is_invalid":"1"})");
    ASSERT_NE(RowOf(*listed, "91001"), nullptr) << listed->ToJson();
    // The total covers 91001 and one other voided record, so it depends on the sample data as well
    // as on this step.
    EXPECT_EQ(listed->GetChildValue("total"), "2");
    EXPECT_EQ(RowOf(*Ask(fake, "/api/queryRZVerification", R"({"is_invalid":"0"})"), "91001"), nullptr);
    const struct {
        std::string body;
        const char* code;
    } refusals[] = {{voiding, "409"}, {R"({"items":[{"id":"91999"}]})", "404"}, {R"({"items":[]})", "400"}};
    for (const auto& refusal : refusals)
        EXPECT_EQ(Ask(fake, "/api/invalidRZVerification", refusal.body)->GetChildValue("code"), refusal.code)
            << refusal.body;
}

} // namespace document_write_off_chain_test
