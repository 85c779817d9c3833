// The warehouse fee book in the stand-in's one set of books: the production and expiry dates
// 过期设置 saves are the stock row's own, so the stock lists show them; a rate saved is listed
// under its number, disabled, enabled and, disabled, deleted in order; refusals change nothing;
// every new stand-in starts from the samples. The charges and expenses of an order are records
// of the store too: a fee entered for an order saved at its page is named after that order,
// listed under it page by page and moved through its steps in order.

#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeRecordTables.h"
#include "tests/support/FakeService.h"
#include "tests/support/FakeServiceWmsFees.h"
#include "tests/tools/AskStandIn.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace wms_fee_chain_test
{

// Reads the stored row itself, without a service call, so a test can tell what was saved apart
// from what the lists answer. "(none)" stands both for a row that is not held and for a row
// without an expiry_date.
std::string Expiry(FakeService& fake, const std::string& id)
{
    const auto row = fake.RecordStore().Find(kStockRecords, id);
    return row && row->count("expiry_date") ? row->at("expiry_date") : "(none)";
}

TEST(FakeServiceWmsFeeChain, TheDatesSetOnAStockRowAreWhatTheStockListsShow)
{
    FakeService fake;
    // The request names the row by its id and carries both dates. The checks below look for them
    // in the store, in the location stock list and in the stock query by id, so a copy of the
    // dates kept for one of these alone would fail.
    const auto saved =
        Ask(fake, "/api/setGoodsExpired",
            R"({"items":[{"id":"8101","production_date":"2026-06-30","expiry_date":"2028-06-30"}]})");
    ASSERT_EQ(saved->GetChildValue("code"), "0") << saved->ToJson();
    EXPECT_EQ(Expiry(fake, "8101"), "2028-06-30");
    const auto listed = Ask(fake, "/api/queryWMSLocationStock", R"({"offset":"0","rows":"100"})");
    const CAPPParamItem* row = RowOf(*listed, "8101");
    ASSERT_NE(row, nullptr) << listed->ToJson();
    EXPECT_EQ(row->GetChildValue("expiry_date"), "2028-06-30");
    EXPECT_EQ(row->GetChildValue("production_date"), "2026-06-30");
    const auto one = Ask(fake, "/api/queryWMSStock", R"({"id":"8101"})");
    ASSERT_NE(RowOf(*one, "8101"), nullptr) << one->ToJson();
    EXPECT_EQ(RowOf(*one, "8101")->GetChildValue("expiry_date"), "2028-06-30");
}

TEST(FakeServiceWmsFeeChain, DatesForARowTheBooksDoNotHoldOrForNoRowChangeNothing)
{
    // In the first two cases a good change to 8101 comes before the bad entry. Saving entry by
    // entry would move 8101 to 2030-01-01 before the refusal, so finding its date unchanged shows
    // that the request is checked whole before anything is written.
    const struct {
        const char* name;
        const char* json;
        const char* code;
    } cases[] = {
        {"an unknown row",
         R"({"items":[{"id":"8101","expiry_date":"2030-01-01"},{"id":"8999","expiry_date":"2030-01-01"}]})",
         "404"},
        {"a row without its id",
         R"({"items":[{"id":"8101","expiry_date":"2030-01-01"},{"expiry_date":"2030-01-01"}]})", "400"},
        {"no row", R"({"items":[]})", "400"},
    };
    for (const auto& c : cases) {
        FakeService fake;
        const std::string before = Expiry(fake, "8101");
        const auto answer = Ask(fake, "/api/setGoodsExpired", c.json);
        EXPECT_EQ(answer->GetChildValue("code"), c.code) << c.name << ": " << answer->ToJson();
        EXPECT_FALSE(answer->GetChildValue("msg").empty()) << c.name;
        EXPECT_EQ(Expiry(fake, "8101"), before) << c.name;
    }
}

TEST(FakeServiceWmsFeeChain, EveryNewStandInStartsTheDatesFromTheSamples)
{
    std::string sample;
    {
        FakeService first;
        sample = Expiry(first, "8101");
        ASSERT_EQ(
            Ask(first, "/api/setGoodsExpired", R"({"items":[{"id":"8101","expiry_date":"2030-01-01"}]})")
                ->GetChildValue("code"),
            "0");
    }
    FakeService second;
    EXPECT_EQ(Expiry(second, "8101"), sample);
    EXPECT_NE(sample, "2030-01-01");
}

// The rates come into the store as the stand-in starts.
FakeRecordStore& Rates(FakeService& fake)
{
    return fake.RecordStore();
}

// Gives the stored flag, "0" for a rate in force and "1" for a disabled one, or "(none)" when the
// store holds no such rate. That third value is how a test sees that a deletion took place.
std::string RateDisabled(FakeService& fake, const std::string& id)
{
    const auto rate = Rates(fake).Find(kWmsRateRecords, id);
    return rate ? rate->at("is_disabled") : "(none)";
}

// The steps build on each other and their order matters: the rate must exist before it is changed,
// and it must be disabled at the moment it is deleted. Most steps are ASSERTs, since a later check
// says little once an earlier step has failed.
TEST(FakeServiceWmsFeeChain, ARateSavedIsListedDisabledEnabledAndOnceDisabledDeleted)
{
    FakeService fake;
    // The empty id asks for a new rate. The form also sends is_disabled as "1", so that the "0"
    // expected below can come only from the service and not from the request.
    const auto saved = Ask(
        fake, "/api/insertWMSRate",
        R"({"items":[{"id":"","customer_id":"3001","f_type":"2","fee_name":"in_fee","price":"1.6","is_disabled":"1"}]})");
    ASSERT_EQ(saved->GetChildValue("code"), "0") << saved->ToJson();
    const CAPPParamItem* made = RowOf(*saved, "5101");
    ASSERT_NE(made, nullptr) << saved->ToJson();
    EXPECT_EQ(made->GetChildValue("rate_no"), "FL5101");
    // A new rate is in force, whatever the form sent.
    EXPECT_EQ(made->GetChildValue("is_disabled"), "0");
    // The change sends just the id and the new price. The list is then asked by customer_id, which
    // this request leaves out, so finding the rate there also shows that the fields not sent were
    // kept.
    ASSERT_EQ(
        Ask(fake, "/api/updateWMSRate", R"({"items":[{"id":"5101","price":"1.8"}]})")->GetChildValue("code"),
        "0");
    const auto listed = Ask(fake, "/api/queryWMSRate", R"({"customer_id":"3001","offset":"0","rows":"100"})");
    ASSERT_NE(RowOf(*listed, "5101"), nullptr) << listed->ToJson();
    EXPECT_EQ(RowOf(*listed, "5101")->GetChildValue("price"), "1.8");

    const auto disabled = Ask(fake, "/api/disableWMSRate", R"({"items":[{"id":"5101"}]})");
    ASSERT_EQ(disabled->GetChildValue("code"), "0");
    // The request held nothing but the id, so the price in the answer shows that a step answers
    // with the stored record, including the change from 1.6 to 1.8 made before.
    EXPECT_EQ(RowOf(*disabled, "5101")->GetChildValue("price"), "1.8");
    EXPECT_EQ(RateDisabled(fake, "5101"), "1");
    ASSERT_EQ(Ask(fake, "/api/enableWMSRate", R"({"items":[{"id":"5101"}]})")->GetChildValue("code"), "0");
    EXPECT_EQ(RateDisabled(fake, "5101"), "0");
    // The enabling above put the rate back in force, and deleting a rate in force is refused with
    // 409, so it has to be disabled once more before the deletion.
    ASSERT_EQ(Ask(fake, "/api/disableWMSRate", R"({"items":[{"id":"5101"}]})")->GetChildValue("code"), "0");
    ASSERT_EQ(Ask(fake, "/api/deleteWMSRate", R"({"items":[{"id":"5101"}]})")->GetChildValue("code"), "0");
    EXPECT_EQ(RateDisabled(fake, "5101"), "(none)");
}

// The ids of the storage rates the bill-type form offers the customer, as the form asks for them.
std::vector<std::string> OfferedStorageRates(FakeService& fake, const std::string& customer)
{
    // The form asks by the customer's name, not its id. The name is put into the JSON as it is, so
    // it must hold no quote or backslash. The page is 20 rows, enough for the few rates expected
    // here.
    const auto offered =
        Ask(fake, "/api/queryWMSRate",
            R"({"f_type":"1","t":"1","customer_name":")" + customer + R"(","offset":"0","rows":"20"})");
    std::vector<std::string> ids;
    if (const CAPPParamItem* items = offered->FindChild("items"))
        for (const auto& item : items->children)
            ids.push_back(item->GetChildValue("id"));
    return ids;
}

TEST(FakeServiceWmsFeeChain, TheBillFormOffersTheStorageRatesTheRatePagesStoredAndKeepInForce)
{
    FakeService fake;
    // The cast keeps the UTF-8 bytes of the literal and changes just the pointer's type, because
    // in C++20 a u8 literal is made of char8_t and does not convert to std::string by itself.
    const std::string customer = reinterpret_cast<const char*>(u8"宁波海润电器有限公司");
    EXPECT_EQ(OfferedStorageRates(fake, customer), (std::vector<std::string>{"5061", "5062"}));
    // A storage rate of a goods item and a rate of another fee are not the form's.
    ASSERT_EQ(Ask(fake, "/api/insertWMSRate",
                  R"({"items":[{"customer_id":"3002","customer_name":")" + customer +
                      R"(","f_type":"1","fee_name":"storage_fee","c_type":"2","price":"0.3"}]})")
                  ->GetChildValue("code"),
              "0");
    // This rate differs from the one before in its c_type and in naming a goods number. Customer,
    // f_type and fee are the same, so those alone cannot be what keeps it off the form.
    ASSERT_EQ(
        Ask(fake, "/api/insertWMSRate",
            R"({"items":[{"customer_id":"3002","customer_name":")" + customer +
                R"(","f_type":"1","fee_name":"storage_fee","c_type":"3","number":"SP-1001","price":"0.3"}]})")
            ->GetChildValue("code"),
        "0");
    ASSERT_EQ(Ask(fake, "/api/insertWMSRate",
                  R"({"items":[{"customer_id":"3002","customer_name":")" + customer +
                      R"(","f_type":"2","fee_name":"unloading_fee","c_type":"1","price":"9"}]})")
                  ->GetChildValue("code"),
              "0");
    // Three rates were saved but one id is added. 5101 is the first of them, the storage rate
    // without a goods number; the other two stay out of the offer.
    EXPECT_EQ(OfferedStorageRates(fake, customer), (std::vector<std::string>{"5061", "5062", "5101"}));
    // Disabled, a rate is offered no more; enabled again, it is.
    ASSERT_EQ(Ask(fake, "/api/disableWMSRate", R"({"items":[{"id":"5061"}]})")->GetChildValue("code"), "0");
    EXPECT_EQ(OfferedStorageRates(fake, customer), (std::vector<std::string>{"5062", "5101"}));
    ASSERT_EQ(Ask(fake, "/api/enableWMSRate", R"({"items":[{"id":"5061"}]})")->GetChildValue("code"), "0");
    // Enabled again, 5061 is back in its old first place and not at the end, so the order of the
    // offer does not follow the order of the latest changes.
    EXPECT_EQ(OfferedStorageRates(fake, customer), (std::vector<std::string>{"5061", "5062", "5101"}));
    // A customer without storage rates of its own is offered none.
    EXPECT_EQ(OfferedStorageRates(fake, reinterpret_cast<const char*>(u8"杭州天禾电器有限公司")),
              std::vector<std::string>{});
}

TEST(FakeServiceWmsFeeChain, RateRefusalsOfEveryKindChangeNothing)
{
    // Several cases put an id that could take the step before one that cannot. Deleting 5058 alone
    // would succeed, as it is disabled, but together with the unknown 5999 the answer is 404 and
    // 5058 must still be there afterwards.
    const struct {
        const char* name;
        const char* path;
        const char* json;
        const char* code;
    } cases[] = {
        {"changing an unknown rate", "/api/updateWMSRate", R"({"items":[{"id":"5999","price":"1"}]})", "404"},
        {"deleting an unknown rate", "/api/deleteWMSRate", R"({"items":[{"id":"5058"},{"id":"5999"}]})",
         "404"},
        {"disabling an unknown rate", "/api/disableWMSRate", R"({"items":[{"id":"5001"},{"id":"5999"}]})",
         "404"},
        {"disabling without an id", "/api/disableWMSRate", R"({"items":[{"id":""}]})", "400"},
        {"disabling a disabled rate", "/api/disableWMSRate", R"({"items":[{"id":"5001"},{"id":"5058"}]})",
         "409"},
        {"enabling a rate in force", "/api/enableWMSRate", R"({"items":[{"id":"5001"}]})", "409"},
        {"deleting a rate in force", "/api/deleteWMSRate", R"({"items":[{"id":"5058"},{"id":"5001"}]})",
         "409"},
    };
    for (const auto& c : cases) {
        FakeService fake;
        // The empty filter reads the whole table, and whole records are compared, so a lost rate,
        // an added one or a single altered field on a rate outside the request would all show.
        const auto before = Rates(fake).Query(kWmsRateRecords, {});
        const auto answer = Ask(fake, c.path, c.json);
        EXPECT_EQ(answer->GetChildValue("code"), c.code) << c.name << ": " << answer->ToJson();
        EXPECT_FALSE(answer->GetChildValue("msg").empty()) << c.name;
        EXPECT_EQ(fake.RecordStore().Query(kWmsRateRecords, {}), before) << c.name;
    }
}

TEST(FakeServiceWmsFeeChain, EveryNewStandInStartsTheRatesFromTheSamples)
{
    {
        FakeService first;
        ASSERT_EQ(Ask(first, "/api/disableWMSRate", R"({"items":[{"id":"5001"}]})")->GetChildValue("code"),
                  "0");
        ASSERT_EQ(Ask(first, "/api/deleteWMSRate", R"({"items":[{"id":"5058"}]})")->GetChildValue("code"),
                  "0");
    }
    FakeService second;
    EXPECT_EQ(RateDisabled(second, "5001"), "0");
    EXPECT_EQ(RateDisabled(second, "5058"), "1");
    EXPECT_EQ(Rates(second).Query(kWmsRateRecords, {}).size(), 62u);
    // The sample's rates carry what their editor shows.
    EXPECT_EQ(Rates(second).Find(kWmsRateRecords, "5001")->at("rate_no"), "FL5001");
}

TEST(FakeServiceWmsFeeChain, AnOrderTypesFeeItemsAreListedInTheOrderSavedAndAnUnknownItemChangesNothing)
{
    FakeService fake;
    const auto before = Ask(fake, "/api/queryOrderFeeItem", R"({"id":"1501"})");
    const CAPPParamItem* item = RowOf(*before, "1501");
    ASSERT_NE(item, nullptr) << before->ToJson();
    // The order type is taken from the item's own record, so the list asked for below is sure to
    // be the one that item belongs to, whichever type the samples give it.
    const std::string type = item->GetChildValue("order_name_id");
    ASSERT_FALSE(type.empty());
    ASSERT_EQ(
        Ask(fake, "/api/updateOrderFeeItem", R"({"items":[{"id":"1501","iseq":"99","fee_price_descr":"A"}]})")
            ->GetChildValue("code"),
        "0");
    const auto listed =
        Ask(fake, "/api/queryOrderFeeItem", R"({"order_name_id":")" + type + R"(","offset":"0"})");
    const CAPPParamItem* items = listed->FindChild("items");
    ASSERT_NE(items, nullptr);
    ASSERT_FALSE(items->children.empty());
    // Last in the saved order.
    EXPECT_EQ(items->children.back()->GetChildValue("id"), "1501") << listed->ToJson();
    EXPECT_EQ(items->children.back()->GetChildValue("fee_price_descr"), "A");

    // 1501 is known and comes first with a new place of 1, while 1999 is unknown. The stored place
    // must still be 99 afterwards, which shows that the first change was not kept when the second
    // was refused.
    const auto refused = Ask(fake, "/api/updateOrderFeeItem",
                             R"({"items":[{"id":"1501","iseq":"1"},{"id":"1999","iseq":"2"}]})");
    EXPECT_EQ(refused->GetChildValue("code"), "404") << refused->ToJson();
    EXPECT_EQ(StoredField(fake.RecordStore(), kOrderFeeItemRecords, "1501", "iseq"), "99");
    EXPECT_EQ(Ask(fake, "/api/updateOrderFeeItem", R"({"items":[{"iseq":"1"}]})")->GetChildValue("code"),
              "400");
    FakeService second;
    EXPECT_NE(StoredField(second.RecordStore(), kOrderFeeItemRecords, "1501", "iseq"), "99");
    // Differing from 99 would also be true of an empty value, so this check shows that the item is
    // really there with its sample fields.
    EXPECT_FALSE(StoredField(second.RecordStore(), kOrderFeeItemRecords, "1501", "order_name_id").empty());
}

// The wire's texts are UTF-8, whatever the narrow literals of this file are compiled to.
std::string U8(const char8_t* text)
{
    return reinterpret_cast<const char*>(text);
}

// The table is passed in because charges and expenses are stored apart. "(none)" means that the
// fee is not held, while an empty string means that it is held without this field, so a wrong id
// is not mistaken for a blank value.
std::string FeeField(FakeService& fake, const StoreTable& fees, const std::string& id, const char* field)
{
    const auto fee = fake.RecordStore().Find(fees, id);
    if (!fee)
        return "(none)";
    return fee->count(field) ? fee->at(field) : std::string();
}

// Sends a request for one id to the path of a step and returns just the answer's code. The caller
// decides whether a code is fatal: ASSERT where later steps depend on it, EXPECT where a refusal
// is what is wanted.
std::string Stepped(FakeService& fake, const std::string& path, const std::string& id)
{
    return Ask(fake, path, R"({"items":[{"id":")" + id + R"("}]})")->GetChildValue("code");
}

// What the stock-out order's picker offers the customer in the demo's warehouse: "number/batch"
// and its stock, in the order offered.
std::vector<std::string> OfferedForOut(FakeService& fake)
{
    // Customer and warehouse are the same ones that Moved uses for its orders, so stock moved
    // there shows up here. The result is plain text such as "SP-1003/B2612-01:11", which lets a
    // test compare goods, batch, stock and order at once.
    const auto reply = Ask(fake, "/api/queryWMSStock",
                           R"({"customer_id":"3001","warehouse_id":"301","rz_query_type":"select|number",)"
                           R"("strict":"1","offset":"0","rows":"100"})");
    std::vector<std::string> offered;
    if (const CAPPParamItem* items = reply->FindChild("items"))
        for (const auto& item : items->children)
            offered.push_back(item->GetChildValue("number") + "/" + item->GetChildValue("batch") + ":" +
                              item->GetChildValue("stock"));
    return offered;
}

// Moves stock in two requests: one saves an order with the given goods line, the next carries it
// out. The kind names both the order type and the step, so "in" posts to /api/v1/wms/in/insert and
// then to /api/v1/wms/in/in. The code returned is that of the second request.
std::string Moved(FakeService& fake, const std::string& kind, const std::string& line)
{
    const auto saved =
        Ask(fake, "/api/v1/wms/" + kind + "/insert",
            R"({"items":[{"id":"","customer_id":"3001","warehouse_id":"301","WMS_ORDER_GOODS_LIST":[)" +
                line + "]}]}");
    // An ASSERT cannot be used here, since it returns without a value and this function returns a
    // string.
    EXPECT_EQ(saved->GetChildValue("code"), "0") << saved->ToJson();
    const std::string id = saved->FindChild("items")->children.front()->GetChildValue("id");
    return Ask(fake, "/api/v1/wms/" + kind + "/" + kind, R"({"items":[{"id":")" + id + R"("}]})")
        ->GetChildValue("code");
}

TEST(FakeServiceWmsFeeChain, TheStockOutPickerOffersWhatWasStockedInAndNotWhatWasStockedOutToZero)
{
    FakeService fake;
    // The rows of one goods and batch are offered as one; the held row is not.
    const std::vector<std::string> before = {"SP-1003/B2612-01:11", "SP-1003/B2612-02:12",
                                             "HD-DT150/20261201:9", "SP-1004/B2612-05:20"};
    ASSERT_EQ(OfferedForOut(fake), before);
    // The batch B2612-03 is not offered yet, so the 50 stocked in make a new entry instead of
    // raising the stock of an existing one.
    ASSERT_EQ(
        Moved(
            fake, "in",
            R"({"number":"SP-1003","quantity":"50","batch":"B2612-03","warehouse_location_code":"B-02-08"})"),
        "0");
    std::vector<std::string> stockedIn = before;
    // The new entry is expected at the end, not beside the other SP-1003 batches, so the offer is
    // not sorted by goods number.
    stockedIn.push_back("SP-1003/B2612-03:50");
    EXPECT_EQ(OfferedForOut(fake), stockedIn);
    // The line takes 20 from stock row 8111, and 20 is all that is offered of SP-1004. The rest is
    // 0, so the entry must disappear and not be listed with a stock of zero.
    ASSERT_EQ(Moved(fake, "out", R"({"number":"SP-1004","quantity":"20","wms_goods_stock_id":"8111"})"), "0");
    EXPECT_EQ(OfferedForOut(fake), (std::vector<std::string>{"SP-1003/B2612-01:11", "SP-1003/B2612-02:12",
                                                             "HD-DT150/20261201:9", "SP-1003/B2612-03:50"}));
    // Page by page, and another customer's stock is not offered.
    const auto second = Ask(
        fake, "/api/queryWMSStock",
        R"({"customer_id":"3001","warehouse_id":"301","rz_query_type":"select|batch","offset":"1","rows":"1"})");
    // Offsets start at 0, so with one row to a page an offset of 1 gives the second entry of the
    // list above, SP-1003 in batch B2612-02.
    ASSERT_EQ(second->FindChild("items")->children.size(), 1u);
    EXPECT_EQ(second->FindChild("items")->children.front()->GetChildValue("batch"), "B2612-02");
    const auto other = Ask(fake, "/api/queryWMSStock",
                           R"({"customer_id":"3002","warehouse_id":"301","rz_query_type":"select|number"})");
    for (const auto& item : other->FindChild("items")->children)
        EXPECT_EQ(item->GetChildValue("customer_id"), "3002");
}

TEST(FakeServiceWmsFeeChain, AFeeEnteredForAnOrderSavedAtItsPageIsListedUnderItAndGoesThroughItsStepsInOrder)
{
    FakeService fake;
    const auto order =
        Ask(fake, "/api/v1/wms/in/insert",
            U8(u8R"({"items":[{"id":"","customer_id":"3001","customer_name":"杭州恒达纺织有限公司",)"
               u8R"("warehouse_id":"301","WMS_ORDER_GOODS_LIST":[{"number":"SP-1003","quantity":"50"}]}]})"));
    ASSERT_EQ(order->GetChildValue("code"), "0") << order->ToJson();
    const std::string orderId = order->FindChild("items")->children.front()->GetChildValue("id");
    // The order was sent without a number, so the one it was given is read from the store and
    // compared below with the number written on the charge.
    const std::string orderNumber = fake.RecordStore().Find(kStockInOrderRecords, orderId)->at("note_number");

    // Two charges are entered in one request. The first also sends a number "X" and is_verified
    // "1", values the service must replace with its own; neither charge sends the names of the
    // order, the customer or the fee.
    const auto entered = Ask(
        fake, "/api/insertCharge",
        R"({"items":[{"transaction_id":")" + orderId +
            R"(","transaction_type":"wms_order","fee_code":"in_fee","qty":"50","rate":"1.5",)"
            R"("total_fee":"75","charge_no":"X","is_verified":"1"},)"
            R"({"transaction_id":")" +
            orderId + R"(","transaction_type":"wms_order","fee_code":"forklift_fee","total_fee":"18"}]})");
    ASSERT_EQ(entered->GetChildValue("code"), "0") << entered->ToJson();
    const CAPPParamItem* first = RowOf(*entered, "96101");
    ASSERT_NE(first, nullptr) << entered->ToJson();
    // The number and the state are the service's, the names those of the stored order and fee link.
    EXPECT_EQ(first->GetChildValue("charge_no"), "SF2612190001");
    EXPECT_EQ(RowOf(*entered, "96102")->GetChildValue("charge_no"), "SF2612190002");
    EXPECT_EQ(first->GetChildValue("is_verified"), "0");
    EXPECT_EQ(first->GetChildValue("order_number"), orderNumber);
    EXPECT_EQ(first->GetChildValue("customer_name"), U8(u8"杭州恒达纺织有限公司"));
    EXPECT_EQ(first->GetChildValue("fee_name"), U8(u8"入库费"));

    // Listed under its order only, page by page.
    const auto page1 =
        Ask(fake, "/api/queryCharge", R"({"transaction_id":")" + orderId + R"(","offset":"0","rows":"1"})");
    // The total counts both charges of the order although the page holds one row, which is what
    // lets a page control know that there is more to fetch.
    EXPECT_EQ(page1->GetChildValue("total"), "2") << page1->ToJson();
    ASSERT_EQ(page1->FindChild("items")->children.size(), 1u);
    EXPECT_NE(RowOf(*page1, "96101"), nullptr);
    const auto page2 =
        Ask(fake, "/api/queryCharge", R"({"transaction_id":")" + orderId + R"(","offset":"1","rows":"1"})");
    ASSERT_EQ(page2->FindChild("items")->children.size(), 1u);
    EXPECT_NE(RowOf(*page2, "96102"), nullptr) << page2->ToJson();
    // 71001 is a sample order with charges of its own, so a query that ignored the order would
    // bring 96101 back here.
    EXPECT_EQ(RowOf(*Ask(fake, "/api/queryCharge", R"({"transaction_id":"71001","rows":"50"})"), "96101"),
              nullptr);
    // The last argument chooses the table: false gives the ids of the order's charges, true those
    // of its expenses.
    EXPECT_EQ(WmsOrderFeeIds(fake.RecordStore(), orderId, false),
              (std::vector<std::string>{"96101", "96102"}));

    // The steps walk through the states in turn. A verified charge can be neither verified again
    // nor invalidated; once unverified it can be invalidated, and after that it can no longer be
    // verified. Each 409 depends on the state left by the step before it, so the order must stay.
    ASSERT_EQ(Stepped(fake, "/api/verifyCharge", "96101"), "0");
    EXPECT_EQ(FeeField(fake, kWmsOrderChargeRecords, "96101", "is_verified"), "1");
    EXPECT_EQ(Stepped(fake, "/api/verifyCharge", "96101"), "409");
    EXPECT_EQ(Stepped(fake, "/api/invalidCharge", "96101"), "409");
    ASSERT_EQ(Stepped(fake, "/api/unverifyCharge", "96101"), "0");
    ASSERT_EQ(Stepped(fake, "/api/invalidCharge", "96101"), "0");
    EXPECT_EQ(FeeField(fake, kWmsOrderChargeRecords, "96101", "is_invalid"), "1");
    EXPECT_EQ(Stepped(fake, "/api/verifyCharge", "96101"), "409");
    // The same state is read once more through the query, by id and without an order. is_verified
    // is "0" because the charge had to be unverified before it could be made invalid.
    const auto read = Ask(fake, "/api/queryCharge", R"({"id":"96101"})");
    ASSERT_NE(RowOf(*read, "96101"), nullptr) << read->ToJson();
    EXPECT_EQ(RowOf(*read, "96101")->GetChildValue("is_invalid"), "1");
    EXPECT_EQ(RowOf(*read, "96101")->GetChildValue("is_verified"), "0");
}

TEST(FakeServiceWmsFeeChain, AnExpenseIsOwedToTheSupplierNamedAndListedUnderItsStockOutOrder)
{
    FakeService fake;
    // The supplier_name field carries the supplier's id, 4201. The service must resolve it, so the
    // answer holds that id as supplier_id and the supplier's full name as supplier_name.
    const auto entered = Ask(fake, "/api/v2/insertExpense",
                             R"({"items":[{"transaction_id":"72001","transaction_type":"wms_order",)"
                             R"("fee_code":"unloading_fee","supplier_name":"4201","amount":"12"}]})");
    ASSERT_EQ(entered->GetChildValue("code"), "0") << entered->ToJson();
    const CAPPParamItem* made = RowOf(*entered, "97101");
    ASSERT_NE(made, nullptr) << entered->ToJson();
    EXPECT_EQ(made->GetChildValue("bill_no"), "YF2612190001");
    EXPECT_EQ(made->GetChildValue("supplier_id"), "4201");
    EXPECT_EQ(made->GetChildValue("supplier_name"), U8(u8"浙江通途运输有限公司"));
    // The transaction type is wms_order here as it is for a stock-in order, so it does not tell
    // which kind of order is meant. Matching the number stored for 72001 shows that the stock-out
    // order was found by its id.
    EXPECT_EQ(made->GetChildValue("order_number"),
              fake.RecordStore().Find(kStockOutOrderRecords, "72001")->at("note_number"));
    const auto listed =
        Ask(fake, "/api/v2/queryExpense", R"({"transaction_id":"72001","offset":"0","rows":"50"})");
    EXPECT_NE(RowOf(*listed, "97101"), nullptr) << listed->ToJson();
    ASSERT_EQ(Stepped(fake, "/api/v2/verifyExpense", "97101"), "0");
    EXPECT_EQ(FeeField(fake, kWmsOrderExpenseRecords, "97101", "is_verified"), "1");
    // The charges are another table: the expense's id names no charge.
    EXPECT_EQ(Stepped(fake, "/api/verifyCharge", "97101"), "404");
}

TEST(FakeServiceWmsFeeChain, AFeeOfASortingOrderOrATransferIsEnteredUnderIt)
{
    for (const char* order : {"9101", "9501"}) {
        FakeService fake;
        const auto entered =
            Ask(fake, "/api/insertCharge",
                std::string(R"({"items":[{"transaction_id":")") + order +
                    R"(","transaction_type":"wms_order","fee_code":"in_fee","total_fee":"8"}]})");
        ASSERT_EQ(entered->GetChildValue("code"), "0") << order << ": " << entered->ToJson();
        EXPECT_EQ(WmsOrderFeeIds(fake.RecordStore(), order, false), (std::vector<std::string>{"96101"}))
            << order;
    }
}

TEST(FakeServiceWmsFeeChain, FeeRefusalsOfEveryKindChangeNothing)
{
    // The samples hold 96001 verified and 96002 not verified. Where two ids are sent, the one that
    // could take the step comes first: verifying 96002 and then 96001 answers 409, and 96002 must
    // still be unverified afterwards.
    const struct {
        const char* name;
        const char* path;
        const char* json;
        const char* code;
    } cases[] = {
        {"verifying an unknown charge", "/api/verifyCharge", R"({"items":[{"id":"96002"},{"id":"96999"}]})",
         "404"},
        {"invalidating an unknown expense", "/api/v2/invalidExpense", R"({"items":[{"id":"97999"}]})", "404"},
        {"verifying without an id", "/api/verifyCharge", R"({"items":[{"id":"96002"},{"id":""}]})", "400"},
        {"a charge without its fee", "/api/insertCharge",
         R"({"items":[{"transaction_id":"71001","fee_code":"in_fee","total_fee":"5"},{"transaction_id":"71001","total_fee":"5"}]})",
         "400"},
        {"an expense without its supplier", "/api/v2/insertExpense",
         R"({"items":[{"transaction_id":"71001","fee_code":"unloading_fee","amount":"5"}]})", "400"},
        {"a charge for an order not held", "/api/insertCharge",
         R"({"items":[{"transaction_id":"71001","fee_code":"in_fee"},{"transaction_id":"79999","fee_code":"in_fee"}]})",
         "404"},
        {"an expense for an order not held", "/api/v2/insertExpense",
         R"({"items":[{"transaction_id":"9199","fee_code":"unloading_fee","supplier_name":"4201"}]})", "404"},
        {"verifying a verified charge", "/api/verifyCharge", R"({"items":[{"id":"96002"},{"id":"96001"}]})",
         "409"},
        {"unverifying a charge not verified", "/api/unverifyCharge",
         R"({"items":[{"id":"96001"},{"id":"96002"}]})", "409"},
        {"invalidating a verified charge", "/api/invalidCharge",
         R"({"items":[{"id":"96002"},{"id":"96001"}]})", "409"},
    };
    for (const auto& c : cases) {
        FakeService fake;
        // Both tables are read in full before each request, whichever one it is aimed at, so a
        // refused charge that left something among the expenses would be noticed too.
        const auto charges = fake.RecordStore().Query(kWmsOrderChargeRecords, {});
        const auto expenses = fake.RecordStore().Query(kWmsOrderExpenseRecords, {});
        const auto answer = Ask(fake, c.path, c.json);
        EXPECT_EQ(answer->GetChildValue("code"), c.code) << c.name << ": " << answer->ToJson();
        EXPECT_FALSE(answer->GetChildValue("msg").empty()) << c.name;
        EXPECT_EQ(fake.RecordStore().Query(kWmsOrderChargeRecords, {}), charges) << c.name;
        EXPECT_EQ(fake.RecordStore().Query(kWmsOrderExpenseRecords, {}), expenses) << c.name;
    }
}

TEST(FakeServiceWmsFeeChain, EveryNewStandInStartsTheFeesFromTheSamples)
{
    {
        FakeService first;
        ASSERT_EQ(Stepped(first, "/api/invalidCharge", "96002"), "0");
        ASSERT_EQ(
            Ask(first, "/api/insertCharge", R"({"items":[{"transaction_id":"71001","fee_code":"in_fee"}]})")
                ->GetChildValue("code"),
            "0");
    }
    FakeService second;
    EXPECT_EQ(FeeField(second, kWmsOrderChargeRecords, "96002", "is_invalid"), "0");
    EXPECT_EQ(WmsOrderFeeIds(second.RecordStore(), "71001", false),
              (std::vector<std::string>{"96001", "96002"}));
    EXPECT_EQ(WmsOrderFeeIds(second.RecordStore(), "71001", true), (std::vector<std::string>{"97001"}));
}

} // namespace wms_fee_chain_test
