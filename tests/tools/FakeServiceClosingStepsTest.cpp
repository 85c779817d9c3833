// The stand-in's closings of fees and whole documents and its deposit returns, as steps of the
// stored records: 核销's page closes and reopens its documents, their fees and deposits, 到车记录
// the collect freight of a truck, a statement list one fee of its statements. Each is refused for
// a record the store does not hold, without the fields it needs, or from the wrong state, and a
// batch with one refused item moves none; what a closing moved is what the other pages read.

#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeRecordTables.h"
#include "tests/support/FakeService.h"
#include "tests/support/StoreReplies.h"
#include "tests/tools/AskStandIn.h"
#include "tests/tools/StoreRefusalCase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace closing_steps_test
{

std::string Items(const std::vector<std::string>& items)
{
    std::string joined;
    for (const std::string& item : items)
        joined += (joined.empty() ? "" : ",") + item;
    return R"({"items":[)" + joined + "]}";
}

std::string Document(const std::string& id, const std::string& more = {})
{
    return R"({"id":")" + id + R"(","department_id":"12")" + more + "}";
}

std::string Fee(const std::string& id, const std::string& fee, const std::string& table = "RZ_SHIPPING_ORDER")
{
    return R"({"id":")" + id + R"(","fee_type":")" + fee + R"(","table_name":")" + table + R"("})";
}

// A field of the write-off page's document as its list reads it.
std::string PageField(FakeService& fake, const std::string& id, const std::string& field)
{
    const auto listed = Ask(fake, "/api/queryRZFinanceVerification", R"({"id":")" + id + R"("})");
    const CAPPParamItem* row = RowOf(*listed, id);
    return row != nullptr ? row->GetChildValue(field) : "(none)";
}

// Sample documents of the page: 70001 open with its deposit held, 70002 with its deposit returned,
// 70003 with its collect fee closed, 70004 closed; the truck 52003 comes in with its collect freight open.
TEST(FakeServiceClosingSteps, AClosingOutOfOrderOrOfAnUnknownRecordIsRefusedAndMovesNothing)
{
    FakeService fake;
    const char* const documents[] = {"70001", "70002", "70003", "70004"};
    const char* const flags[] = {"is_closed", "is_deposit_closed", "is_consumable_deposit_closed",
                                 "is_collect_closed"};
    const auto snapshot = [&] {
        std::vector<std::string> held;
        for (const char* id : documents)
            for (const char* flag : flags)
                held.push_back(PageField(fake, id, flag));
        held.push_back(store_replies::Field(*fake.RecordStore().Find(kTransportOrderRecords, "52003"),
                                            "is_collect_closed"));
        return held;
    };
    const std::vector<std::string> before = snapshot();
    const StoreRefusal cases[] = {
        {"a fee closed without naming it", "/api/closeFee", Items({Document("70001")}), "400"},
        {"a document closed without its id", "/api/closeRZShippingOrder", Items({Document("")}), "400"},
        {"a deposit of a document the store does not hold", "/api/closeRZTransportOrderDeposit",
         Items({Document("99999")}), "404"},
        {"a fee of a statement the store does not hold", "/api/closeFee",
         Items({Fee("69999", "collect", "RZ_SHIPPING_ORDER_STATEMENT")}), "404"},
        {"closing a closed document", "/api/closeRZShippingOrder", Items({Document("70004")}), "409"},
        {"reopening an open document", "/api/uncloseRZTransportOrder", Items({Document("70001")}), "409"},
        {"returning a returned deposit", "/api/closeRZTransportOrderDeposit", Items({Document("70002")}),
         "409"},
        {"taking back a deposit never returned", "/api/uncloseRZTransportOrderMDeposit",
         Items({Document("70001")}), "409"},
        {"closing a closed fee", "/api/closeFee", Items({Fee("70003", "collect")}), "409"},
        {"reopening a fee never closed", "/api/uncloseFee", Items({Fee("70001", "collect")}), "409"},
        {"reopening the open collect freight of a truck", "/api/uncloseRCollect",
         Items({Fee("52003", "collect")}), "409"},
        {"a batch with a closed document", "/api/closeRZShippingOrder",
         Items({Document("70001", R"(,"closed_remark":"x")"), Document("70004")}), "409"},
        {"a batch with an unknown document", "/api/closeRZTransportOrderMDeposit",
         Items({Document("70001"), Document("99999")}), "404"},
    };
    for (const StoreRefusal& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Ask(fake, c.path, c.json)->GetChildValue("code"), c.code);
        EXPECT_EQ(snapshot(), before);
    }
    // From the other state each is taken; the answer names what it set, and the page lists it so.
    const auto closed = Ask(fake, "/api/closeRZShippingOrder",
                            Items({Document("70001", R"(,"closed_remark":"x")"), Document("70003")}));
    ASSERT_EQ(closed->GetChildValue("code"), "0");
    ASSERT_NE(RowOf(*closed, "70001"), nullptr);
    EXPECT_EQ(RowOf(*closed, "70001")->GetChildValue("is_closed"), "1");
    EXPECT_EQ(RowOf(*closed, "70001")->GetChildValue("closed_remark"), "x");
    EXPECT_EQ(PageField(fake, "70001", "closed_remark"), "x");
    const auto listed = Ask(fake, "/api/queryRZFinanceVerification", R"({"is_closed":"1"})");
    for (const char* id : {"70001", "70003", "70004"})
        EXPECT_NE(RowOf(*listed, id), nullptr) << id;
    EXPECT_EQ(RowOf(*listed, "70002"), nullptr);
    EXPECT_EQ(Ask(fake, "/api/uncloseFee", Items({Fee("70003", "collect")}))->GetChildValue("code"), "0");
    EXPECT_EQ(PageField(fake, "70003", "is_collect_closed"), "0");
    // The page sends its closing when every row it ticked is closed already: nothing moves.
    const auto none = Ask(fake, "/api/closeRZShippingOrder", R"({"items":[]})");
    EXPECT_EQ(none->GetChildValue("code"), "0");
    EXPECT_TRUE(none->FindChild("items")->children.empty());
}

// What a closing moved is what the later pages read: 到车记录's collect freight closed is closed
// on the transport order; a statement list's fee closed is closed on the statement 对账单核销 reads.
TEST(FakeServiceClosingSteps, AClosedFeeIsReadBackByTheOtherPagesOfItsRecord)
{
    FakeService fake;
    ASSERT_EQ(
        Ask(fake, "/api/closeRCollect",
            Items(
                {R"({"id":"52003","fee_type":"collect","table_name":"RZ_TRANSPORT_ORDER","closed_remark":"cash"})"}))
            ->GetChildValue("code"),
        "0");
    const auto order = Ask(fake, "/api/queryRZTransportOrder", R"({"id":"52003"})");
    ASSERT_NE(RowOf(*order, "52003"), nullptr);
    EXPECT_EQ(RowOf(*order, "52003")->GetChildValue("is_collect_closed"), "1");
    EXPECT_EQ(RowOf(*order, "52003")->GetChildValue("collect_closed_remark"), "cash");

    ASSERT_EQ(Ask(fake, "/api/closeFee", Items({Fee("61009", "taxes", "RZ_SHIPPING_ORDER_STATEMENT")}))
                  ->GetChildValue("code"),
              "0");
    const auto statement =
        Ask(fake, "/api/queryRZSOrderStatement", R"({"id":"61009","rz_query_type":"verification"})");
    ASSERT_NE(RowOf(*statement, "61009"), nullptr);
    EXPECT_EQ(RowOf(*statement, "61009")->GetChildValue("is_taxes_closed"), "1");
    EXPECT_EQ(Ask(fake, "/api/closeFee", Items({Fee("61009", "taxes", "RZ_SHIPPING_ORDER_STATEMENT")}))
                  ->GetChildValue("code"),
              "409");
}

} // namespace closing_steps_test
