// The stand-in's invoice lines, customers' titles, regions and invoicing applications on its one
// set of books: the lines of an invoice the store holds, the titles of a customer by name, the
// cities by their regions; an application marks the transport order the store holds, once; unknown
// records, missing fields and steps out of order are refused and change nothing.

#include "tests/support/FakeServiceInvoiceChain.h"
#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeRecordTables.h"
#include "tests/support/FakeService.h"
#include "tests/tools/AskStandIn.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace invoice_chain_test
{

// A u8 literal is an array of char8_t in C++20 and does not convert to std::string. The cast reads
// the same bytes as char, so the UTF-8 goes through unchanged; the text must end in a null
// character.
std::string U8(const char8_t* text)
{
    return reinterpret_cast<const char*>(text);
}

// The rest of the reply is dropped here, so a failed comparison shows the code alone and not the
// message.
std::string CodeOf(FakeService& fake, const std::string& path, const std::string& json)
{
    return Ask(fake, path, json)->GetChildValue("code");
}

// The ids keep the order of the reply, so comparing the result checks order and count together. A
// reply without an items list and one with an empty list both give an empty vector.
std::vector<std::string> Ids(const CAPPParamItem& reply)
{
    std::vector<std::string> ids;
    if (const CAPPParamItem* items = reply.FindChild("items"))
        for (const auto& item : items->children)
            ids.push_back(item->GetChildValue("id"));
    return ids;
}

// An application of the order from Hangzhou (330100) to the city named.
std::string Application(const std::string& order, const std::string& to = "330200")
{
    // Order and city are spliced in unescaped, so they must hold no quotes or backslashes. The
    // amount of 1750.00 differs from the 1800.00 of freight that order 71001 shows, which lets the
    // tests tell what was applied for from what the order carried already.
    return R"({"items":[{"id":")" + order + R"(","consignor_city_code":"330100","consignee_city_code":")" +
           to + R"(","inv_freight":"1750.00","transport_type":"ltll"}]})";
}

// Reads the store directly, past the service's replies. An unknown order and a missing field both
// come back as an empty string, so an expected "" does not prove that the order exists.
std::string Held(FakeService& fake, const std::string& order, const char* field)
{
    // The count comes before at(), which would throw for a field the record does not have.
    const auto held = fake.RecordStore().Find(kTransportOrderRecords, order);
    return held && held->count(field) != 0 ? held->at(field) : std::string();
}

TEST(FakeServiceInvoiceChain, AnInvoicesLinesTheTitlesAndRegionsAreTheStoresAndAnApplicationMarksItsOrderOnce)
{
    FakeService fake;
    const std::string lines = R"({"invoice_id":"9701","rz_query_type":"s_fee|s_finance"})";
    EXPECT_EQ(Ids(*Ask(fake, "/api/queryRZInvoiceItem", lines)), (std::vector<std::string>{"9901", "9902"}));
    ASSERT_EQ(CodeOf(fake, "/api/deleteRZInvoiceItem", R"({"items":[{"id":"9901"}]})"), "0");
    EXPECT_EQ(Ids(*Ask(fake, "/api/queryRZInvoiceItem", lines)), (std::vector<std::string>{"9902"}));

    const auto customer =
        Ask(fake, "/api/queryRZCustomer",
            R"({"rz_query_type":"search","name":")" + U8(u8"杭州恒达纺织有限公司") + R"("})");
    // The titles are the customer's of the master data, the warehouse's 杭州恒达 among them.
    ASSERT_EQ(Ids(*customer), (std::vector<std::string>{"3001"}));
    // The id check above has to come first: it ends the test if row 3001 is missing, before the
    // pointer from RowOf is followed.
    EXPECT_EQ(RowOf(*customer, "3001")->GetChildValue("tax_number2"), "91330109MA2KD61E3N");
    const auto city = Ask(fake, "/api/queryRegion", R"({"level":"2","name":")" + U8(u8"宁波") + R"("})");
    ASSERT_EQ(Ids(*city), (std::vector<std::string>{"330200"}));
    // The coordinate is compared as text, so a change in the number of decimals fails here too.
    EXPECT_EQ(RowOf(*city, "330200")->GetChildValue("Lat"), "29.874557");

    // The invoicing form reads the store's transport order with its parties and cities.
    const std::string read = R"({"id":"71001","rz_query_type":"invoice|fee"})";
    // The same request is sent again after the application, so the two readings differ by what the
    // application wrote.
    const auto order = Ask(fake, "/api/queryRZTransportOrder", read);
    ASSERT_NE(RowOf(*order, "71001"), nullptr);
    EXPECT_EQ(RowOf(*order, "71001")->GetChildValue("number"), "YS202612170001");
    EXPECT_EQ(RowOf(*order, "71001")->GetChildValue("freight"), "1800.00");
    EXPECT_EQ(RowOf(*order, "71001")->GetChildValue("consignor_city"), U8(u8"杭州"));
    // The state is still empty before the application, which makes the later "applied" a result of
    // the request and not of the sample.
    EXPECT_EQ(RowOf(*order, "71001")->GetChildValue("inv_state"), "");

    const auto applied = Ask(fake, "/api/v1/invoice/order/insert", Application("71001"));
    ASSERT_EQ(applied->GetChildValue("code"), "0");
    EXPECT_EQ(RowOf(*applied, "71001")->GetChildValue("inv_state"), "applied");
    // The reply alone could show a state that was never kept, so the stored order is read as well.
    EXPECT_EQ(Held(fake, "71001", "inv_state"), "applied");
    EXPECT_EQ(Held(fake, "71001", "inv_pay"), "unpaid");
    // The amount comes from the application, 1750.00, and not from the order's own freight of
    // 1800.00.
    EXPECT_EQ(Held(fake, "71001", "inv_freight"), "1750.00");
    EXPECT_EQ(Held(fake, "71001", "consignee_city_code"), "330200");
    // Read again, the order shows what was applied for; a second application is refused.
    EXPECT_EQ(RowOf(*Ask(fake, "/api/queryRZTransportOrder", read), "71001")->GetChildValue("inv_freight"),
              "1750.00");
    // The body is the one accepted above; what has changed is the order's state, hence a conflict
    // and not a bad request.
    EXPECT_EQ(CodeOf(fake, "/api/v1/invoice/order/insert", Application("71001")), "409");
    const auto kept = fake.RecordStore().Query(kInvoiceApplicationRecords, {});
    // One record after two requests shows that the refused one added nothing. The size is asserted
    // first because front() on an empty list is undefined.
    ASSERT_EQ(kept.size(), 1U);
    EXPECT_EQ(kept.front().at("transport_order_id"), "71001");
    EXPECT_EQ(kept.front().at("inv_freight"), "1750.00");
}

TEST(FakeServiceInvoiceChain, RefusalsOfEveryKindChangeNothing)
{
    FakeService fake;
    FakeRecordStore& store = fake.RecordStore();
    const auto lines = store.Query(kInvoiceLineRecords, {});
    const auto orders = store.Query(kTransportOrderRecords, {});
    const struct {
        const char* label;
        const char* path;
        std::string json;
        const char* code;
    } cases[] = {
        {"lines of no invoice held", "/api/queryRZInvoiceItem", R"({"invoice_id":"99999"})", "404"},
        {"deleting a line not held", "/api/deleteRZInvoiceItem",
         R"({"items":[{"id":"9902"},{"id":"99999"}]})", "404"},
        {"applying for no order held", "/api/v1/invoice/order/insert", Application("79999"), "404"},
        {"lines of no invoice named", "/api/queryRZInvoiceItem", R"({"rz_query_type":"s_fee"})", "400"},
        {"deleting no line named", "/api/deleteRZInvoiceItem", R"({"items":[]})", "400"},
        {"applying without an order", "/api/v1/invoice/order/insert", R"({"items":[{"inv_freight":"1"}]})",
         "400"},
        {"a city of no region", "/api/v1/invoice/order/insert", Application("71001", "999999"), "400"},
        {"applying for an order issued already", "/api/v1/invoice/order/insert", Application("71004"), "409"},
    };
    // A wrong code is reported with its label. A change to the books shows up after the loop,
    // without telling which case made it.
    for (const auto& c : cases)
        EXPECT_EQ(CodeOf(fake, c.path, c.json), c.code) << c.label;
    // Whole records are compared, so an altered field is caught as well as a lost or added line.
    EXPECT_EQ(store.Query(kInvoiceLineRecords, {}), lines);
    EXPECT_EQ(store.Query(kTransportOrderRecords, {}), orders);
    EXPECT_TRUE(store.Query(kInvoiceApplicationRecords, {}).empty());
}

TEST(FakeServiceInvoiceChain, EveryNewStandInStartsTheLinesAndApplicationsFromTheirSamples)
{
    {
        FakeService fake;
        ASSERT_EQ(CodeOf(fake, "/api/deleteRZInvoiceItem", R"({"items":[{"id":"9903"}]})"), "0");
        ASSERT_EQ(CodeOf(fake, "/api/v1/invoice/order/insert", Application("71001")), "0");
    }
    FakeService fresh;
    // The three are 9901, 9902 and 9903; with the deletion above carried over there would be two.
    EXPECT_EQ(fresh.RecordStore().Query(kInvoiceLineRecords, {}).size(), 3U);
    EXPECT_EQ(Held(fresh, "71001", "inv_state"), "");
    // This sample state is what the refusal of an application for 71004 rests on.
    EXPECT_EQ(Held(fresh, "71004", "inv_state"), "issued");
    EXPECT_EQ(Held(fresh, "71004", "inv_amount"), "2289.00");
}

} // namespace invoice_chain_test
