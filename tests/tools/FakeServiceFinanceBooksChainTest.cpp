// The stand-in's stock transfers, account sets, accounting items, fee set-up and the centre's
// distribution fees in its one set of books: what a save or a step writes is what the lists read
// back (a verified transfer moves the stock the stock page lists); a request naming a record the
// store does not hold, lacking a field the record needs or out of order is refused, and changes
// nothing.

#include "tests/support/FakeRecordTables.h"
#include "tests/support/FakeService.h"
#include "tests/support/FakeServiceAccountSets.h"
#include "tests/support/FakeServiceAccountingItems.h"
#include "tests/support/FakeServiceFeeSetup.h"
#include "tests/support/FakeServiceStockTransfers.h"
#include "tests/tools/AskStandIn.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace finance_books_chain_test
{

// In C++20 a u8 literal is made of char8_t, which does not convert to std::string. Its bytes may
// be read as char, and the returned string is a copy of them.
std::string U8(const char8_t* text)
{
    return reinterpret_cast<const char*>(text);
}

// Builds the body that names records by id, as the step and delete requests take it. Ids 9501 and
// 9502 give {"items":[{"id":"9501"},{"id":"9502"}]}, and no ids give an empty items array.
std::string Ids(const std::vector<std::string>& ids)
{
    // The text ends in "[" only before the first id, so that test decides on the comma: the first
    // id gets none, and each later one follows a "}" and gets one.
    std::string json = R"({"items":[)";
    for (const std::string& id : ids)
        json += (json.back() == '[' ? "" : ",") + std::string(R"({"id":")") + id + R"("})";
    return json + "]}";
}

// The stock of the HD-DT150 row at A-02-05 of warehouse 301 the customer holds, as the location
// stock list shows it; "(none)" when it lists no such row.
std::string ListedStock(FakeService& fake, const std::string& customer)
{
    // The query narrows by warehouse and goods number only. Customer and location are matched in
    // the loop, because the same goods can be listed for both sides of a transfer.
    const auto reply = Ask(fake, "/api/queryWMSLocationStock",
                           R"({"warehouse_id":"301","number":"HD-DT150","offset":"0","rows":"100"})");
    const CAPPParamItem* items = reply->FindChild("items");
    // The null test sits in the loop condition, so a reply without items falls through to
    // "(none)". The first matching row wins; further rows of the same customer and place are not
    // added up.
    for (size_t n = 0; items != nullptr && n < items->children.size(); ++n) {
        const CAPPParamItem& row = *items->children[n];
        if (row.GetChildValue("customer_name") == customer &&
            row.GetChildValue("warehouse_location_code") == "A-02-05")
            return row.GetChildValue("stock");
    }
    return "(none)";
}

// A transfer of that many of the HD-DT150 row 8131 from 杭州恒达 to 宁波海润.
std::string TransferOf(const std::string& quantity, const std::string& stockRow = "8131")
{
    // The one quantity goes out as both quantity and piece, so the two cannot disagree. An empty
    // stockRow still sends the wms_gs_id field, with an empty value, which the refusal test uses
    // as a line lacking its stock row.
    return U8(u8R"({"items":[{"customer_name":"杭州恒达纺织有限公司","to_customer_name":"宁波海润电器有限公司",)") +
           R"("op_time":"2026-12-19 09:00:00","department_id":"12","quantity":")" + quantity +
           R"(","wms_gs_id":")" + stockRow + R"(","piece":")" + quantity + R"("}]})";
}

// Both names must stay spelled exactly as in TransferOf, since ListedStock compares the whole
// customer name. A difference would read as "(none)" and not as an error in the name.
const std::string kGiver = U8(u8"杭州恒达纺织有限公司");
const std::string kTaker = U8(u8"宁波海润电器有限公司");

// Follows 4 pieces out of a row of 9: saving leaves 9, verifying gives 5 and 4, undoing gives 9
// and 0, and verifying again brings the receiver back to 4.
TEST(FakeServiceFinanceBooksChain, AVerifiedTransferMovesTheStockTheStockListShowsAndUndoingMovesItBack)
{
    FakeService fake;
    ASSERT_EQ(ListedStock(fake, kGiver), "9");
    // The receiver starts with no row at all, which is a different answer from a row holding "0".
    // The checks after the undo rely on that difference.
    ASSERT_EQ(ListedStock(fake, kTaker), "(none)");
    const auto saved = Ask(fake, "/api/insertWMSTransfer", TransferOf("4"));
    ASSERT_EQ(saved->GetChildValue("code"), "0") << saved->ToJson();
    const CAPPParamItem& line = *saved->FindChild("items")->children.front();
    const std::string id = line.GetChildValue("id");
    // Numbered by the service's day; the line takes its goods and place from the stock row.
    EXPECT_EQ(line.GetChildValue("batch_number"), std::string("GH") + FakeRecordStore::kServiceDay + "0001");
    EXPECT_EQ(line.GetChildValue("warehouse_location_code"), "A-02-05");
    EXPECT_EQ(line.GetChildValue("number"), "HD-DT150");
    const auto listed = Ask(fake, "/api/queryWMSTransfer", R"({"id":")" + id + R"("})");
    ASSERT_NE(RowOf(*listed, id), nullptr) << listed->ToJson();
    EXPECT_EQ(RowOf(*listed, id)->GetChildValue("wms_order_state"), "waiting");
    // Saved is not moved.
    EXPECT_EQ(ListedStock(fake, kGiver), "9");

    const auto verified = Ask(fake, "/api/verifyWMSTransfer", Ids({id}));
    ASSERT_EQ(verified->GetChildValue("code"), "0") << verified->ToJson();
    EXPECT_EQ(ListedStock(fake, kGiver), "5");
    EXPECT_EQ(ListedStock(fake, kTaker), "4");
    // Read from the record store itself, so the flag is known to be kept and not merely put into
    // the reply.
    EXPECT_EQ(StockTransferRow(fake.RecordStore(), id)["is_verified"], "1");

    ASSERT_EQ(Ask(fake, "/api/unverifyWMSTransfer", Ids({id}))->GetChildValue("code"), "0");
    EXPECT_EQ(ListedStock(fake, kGiver), "9");
    // The receiver shows "0" and no longer "(none)": undoing empties the row that the first
    // verification made but leaves it in place.
    EXPECT_EQ(ListedStock(fake, kTaker), "0");
    // Verified again, the receiving customer's row is the one made the first time.
    ASSERT_EQ(Ask(fake, "/api/verifyWMSTransfer", Ids({id}))->GetChildValue("code"), "0");
    EXPECT_EQ(ListedStock(fake, kTaker), "4");
    // ListedStock stops at its first match, so a second row for the receiver could go unnoticed
    // there. The count comes back through the last argument, and the rows returned are not needed.
    int rows = 0;
    (void)fake.RecordStore().Query(kStockRecords, {{"customer_name", {kTaker}}, {"number", {"HD-DT150"}}}, 0,
                                   0, &rows);
    EXPECT_EQ(rows, 1);
}

TEST(FakeServiceFinanceBooksChain, TransferRequestsTheStoreCannotTakeAreRefusedAndMoveNoStock)
{
    FakeService fake;
    // Saving a transfer of 12 from a row of 9 succeeds, because the quantity is held against the
    // stock only when the line is verified. The saved line then serves the cases that ask for too
    // much.
    const auto big = Ask(fake, "/api/insertWMSTransfer", TransferOf("12"));
    ASSERT_EQ(big->GetChildValue("code"), "0") << big->ToJson();
    const std::string tooMany = big->FindChild("items")->children.front()->GetChildValue("id");
    // The codes fall into three kinds: 404 for a record that is not stored, 400 for a request
    // lacking something it needs, and 409 for a step that the record's state or the stock does not
    // allow.
    const struct {
        const char* label;
        const char* path;
        std::string json;
        const char* code;
    } cases[] = {
        {"a line of no stored transfer", "/api/verifyWMSTransfer", Ids({"99999"}), "404"},
        {"a stock row the warehouse does not hold", "/api/insertWMSTransfer", TransferOf("1", "99999"),
         "404"},
        {"a line without its stock row", "/api/insertWMSTransfer", TransferOf("1", ""), "400"},
        {"a step naming no line", "/api/verifyWMSTransfer", R"({"items":[]})", "400"},
        {"a verified line verified again", "/api/verifyWMSTransfer", Ids({"9503"}), "409"},
        {"an invalidated line verified", "/api/verifyWMSTransfer", Ids({"9504"}), "409"},
        {"a verified line invalidated", "/api/invalidWMSTransfer", Ids({"9503"}), "409"},
        {"a valid line deleted", "/api/deleteWMSTransfer", Ids({"9502"}), "409"},
        {"more than the row holds", "/api/verifyWMSTransfer", Ids({tooMany}), "409"},
        {"two lines taking more than the row holds together", "/api/verifyWMSTransfer",
         Ids({"9501", tooMany}), "409"},
    };
    // All cases run against the same store, so each depends on the refusals before it having
    // changed nothing. The stock is read again after every one, which ties a stray movement to the
    // case that caused it.
    for (const auto& c : cases) {
        const auto reply = Ask(fake, c.path, c.json);
        EXPECT_EQ(reply->GetChildValue("code"), c.code) << c.label << "\n" << reply->ToJson();
        EXPECT_FALSE(reply->GetChildValue("msg").empty()) << c.label;
        EXPECT_EQ(ListedStock(fake, kGiver), "9") << c.label;
        EXPECT_EQ(ListedStock(fake, kTaker), "(none)") << c.label;
    }
    EXPECT_EQ(StockTransferRow(fake.RecordStore(), "9501")["wms_order_state"], "waiting");
    // Deleting 9502 was refused because it is valid, and the refusal must not have invalidated it
    // on the way.
    EXPECT_EQ(StockTransferRow(fake.RecordStore(), "9502")["is_invalid"], "0");
}

// The order of steps matters: a set can be deleted only while stopped, so after being started
// again for the grant it is stopped a second time before the delete.
TEST(FakeServiceFinanceBooksChain, AnAccountSetSavedIsListedStoppedStartedGivenAUserAndDeletedOnceStopped)
{
    FakeService fake;
    // The body sends an init_balance of 800.00 beside a balance of 999.99, so the listing tells
    // which of the two opens the set. The id to work with is taken from the reply, not from the
    // "0" that was sent.
    const auto saved =
        Ask(fake, "/api/insertRZAccountSet",
            U8(u8R"({"items":[{"id":"0","number":"ZT009","name":"温州分公司账套","init_balance":"800.00",)"
               u8R"("balance":"999.99","department_id":"12"}]})"));
    ASSERT_EQ(saved->GetChildValue("code"), "0") << saved->ToJson();
    const std::string id = saved->FindChild("items")->children.front()->GetChildValue("id");
    const auto listed = Ask(fake, "/api/queryRZAccountSet", R"({"number":"ZT009"})");
    ASSERT_NE(RowOf(*listed, id), nullptr) << listed->ToJson();
    // Opened with its opening balance, in use.
    EXPECT_EQ(RowOf(*listed, id)->GetChildValue("balance"), "800.00");
    EXPECT_EQ(RowOf(*listed, id)->GetChildValue("is_stoped"), "0");
    // The listed set repeats its own id as account_set_id, the field by which a user's grant names
    // its set.
    EXPECT_EQ(RowOf(*listed, id)->GetChildValue("account_set_id"), id);

    ASSERT_EQ(Ask(fake, "/api/disableRZAccountSet", Ids({id}))->GetChildValue("code"), "0");
    // Filtering on is_stoped checks the stored state and the list's filter together: the set must
    // be found among the stopped ones.
    EXPECT_EQ(
        RowOf(*Ask(fake, "/api/queryRZAccountSet", R"({"is_stoped":"1"})"), id)->GetChildValue("number"),
        "ZT009");
    ASSERT_EQ(Ask(fake, "/api/enableRZAccountSet", Ids({id}))->GetChildValue("code"), "0");
    const auto granted = Ask(fake, "/api/insertRZUserAccountSet",
                             R"({"items":[{"account_set_id":")" + id + R"(","username":"lina"}]})");
    ASSERT_EQ(granted->GetChildValue("code"), "0") << granted->ToJson();
    // The user's sets list the grant.
    const auto users = Ask(fake, "/api/queryRZUserAccountSet", R"({"username":"lina"})");
    // The row is sought by account_set_id because a grant is a record of its own, and the id known
    // here is the set's.
    ASSERT_NE(RowOf(*users, "account_set_id", id), nullptr) << users->ToJson();
    // The grant was sent with only the set's id and a username, so the name listed with it has to
    // come from the stored set.
    EXPECT_EQ(RowOf(*users, "account_set_id", id)->GetChildValue("name"), U8(u8"温州分公司账套"));

    ASSERT_EQ(Ask(fake, "/api/disableRZAccountSet", Ids({id}))->GetChildValue("code"), "0");
    ASSERT_EQ(Ask(fake, "/api/deleteRZAccountSet", Ids({id}))->GetChildValue("code"), "0");
    EXPECT_EQ(RowOf(*Ask(fake, "/api/queryRZAccountSet", "{}"), id), nullptr);
}

// Adds one item, deletes it together with one of the samples, then resets the chart and checks
// that the default items stand in place of what was there.
TEST(FakeServiceFinanceBooksChain, AnAccountingItemAddedIsListedAndTheResetBringsTheDefaultChart)
{
    FakeService fake;
    const auto saved =
        Ask(fake, "/api/insertRZAccountingItem",
            U8(u8R"({"items":[{"code":"660104","parent_code":"6601","name":"装卸费","dir":"out"}]})"));
    ASSERT_EQ(saved->GetChildValue("code"), "0") << saved->ToJson();
    const std::string id = saved->FindChild("items")->children.front()->GetChildValue("id");
    ASSERT_NE(RowOf(*Ask(fake, "/api/queryRZAccountingItem", R"({"rows":"100"})"), id), nullptr);
    // One request deletes the new item and the sample 9007. Item 9001 is looked for afterwards to
    // show that only the named ones went.
    ASSERT_EQ(Ask(fake, "/api/deleteRZAccountingItem", Ids({id, "9007"}))->GetChildValue("code"), "0");
    const auto left = Ask(fake, "/api/queryRZAccountingItem", R"({"rows":"100"})");
    EXPECT_EQ(RowOf(*left, id), nullptr);
    EXPECT_EQ(RowOf(*left, "9007"), nullptr);
    EXPECT_NE(RowOf(*left, "9001"), nullptr);

    ASSERT_EQ(Ask(fake, "/api/resetRZAccountingItem", R"({"department_id":"12"})")->GetChildValue("code"),
              "0");
    // The reset chart is checked by its total and by account codes, not by ids, so the test does
    // not depend on which ids the default items are given.
    const auto reset = Ask(fake, "/api/queryRZAccountingItem", R"({"rows":"100"})");
    EXPECT_EQ(reset->GetChildValue("total"), "15");
    EXPECT_NE(RowOf(*reset, "code", "660201"), nullptr);
    // An item coded 990101 must not outlast the reset: the default chart replaces the items held
    // and is not merged into them.
    EXPECT_EQ(RowOf(*reset, "code", "990101"), nullptr);
}

// Account sets and accounting items share one table of refusals, grouped by code: 404 for unknown
// records, 400 for missing fields, 409 for a state or a duplicate that stands in the way.
TEST(FakeServiceFinanceBooksChain, AccountSetAndAccountingItemRequestsTheStoreCannotTakeAreRefused)
{
    FakeService fake;
    const struct {
        const char* label;
        const char* path;
        std::string json;
        const char* code;
    } cases[] = {
        {"a set the store does not hold changed", "/api/updateRZAccountSet",
         R"({"items":[{"id":"899","number":"ZT899","name":"x"}]})", "404"},
        {"a set the store does not hold stopped", "/api/disableRZAccountSet", Ids({"899"}), "404"},
        {"a user given a set the store does not hold", "/api/insertRZUserAccountSet",
         R"({"items":[{"account_set_id":"899","username":"lina"}]})", "404"},
        {"an item the chart does not hold deleted", "/api/deleteRZAccountingItem", Ids({"9999"}), "404"},
        {"a set without its name", "/api/insertRZAccountSet", R"({"items":[{"number":"ZT011"}]})", "400"},
        {"a set changed without its id", "/api/updateRZAccountSet",
         R"({"items":[{"number":"ZT001","name":"x"}]})", "400"},
        {"an item without its code", "/api/insertRZAccountingItem", R"({"items":[{"name":"x"}]})", "400"},
        {"a set in use started", "/api/enableRZAccountSet", Ids({"801"}), "409"},
        {"a stopped set stopped", "/api/disableRZAccountSet", Ids({"803"}), "409"},
        {"a set in use deleted", "/api/deleteRZAccountSet", Ids({"801"}), "409"},
        {"a second set of a number held", "/api/insertRZAccountSet",
         R"({"items":[{"number":"ZT002","name":"x"}]})", "409"},
        {"a second item of a code held", "/api/insertRZAccountingItem",
         R"({"items":[{"code":"1001","name":"x"}]})", "409"},
    };
    // The store is shared by all cases and checked once after the loop, so the checks below speak
    // for the whole run and not for a single case.
    for (const auto& c : cases) {
        const auto reply = Ask(fake, c.path, c.json);
        EXPECT_EQ(reply->GetChildValue("code"), c.code) << c.label << "\n" << reply->ToJson();
        EXPECT_FALSE(reply->GetChildValue("msg").empty()) << c.label;
    }
    // Nothing changed.
    EXPECT_EQ(Ask(fake, "/api/queryRZAccountSet", "{}")->GetChildValue("total"), "3");
    // Set 801 is in use and 803 is stopped. The cases tried to start the one, stop the other and
    // delete 801, and both must keep the state they began with.
    EXPECT_EQ(AccountSetRow(fake.RecordStore(), "801")["is_stoped"], "0");
    EXPECT_EQ(AccountSetRow(fake.RecordStore(), "803")["is_stoped"], "1");
    // Counting the items with code 1001 shows that the duplicate was not stored beside the one
    // already there.
    EXPECT_EQ(AccountingItemsCoded(fake.RecordStore(), "1001"), 1);
}

// The fee-name page's list: every name of the state asked for.
std::string ListedFeeState(FakeService& fake, const std::string& id)
{
    // No is_deactive is sent, so names in use and disabled names are both listed and the caller
    // learns the state from the row. With that filter, a disabled name could not be told from one
    // that is not stored.
    const auto reply = Ask(fake, "/api/queryFeeName", R"({"shipping_order_state":"","rows":"100"})");
    const CAPPParamItem* row = RowOf(*reply, id);
    return row != nullptr ? row->GetChildValue("is_deactive") : "(none)";
}

// Takes one new fee through the set-up: it is named, disabled and enabled, then bound to an order
// type by its fee_code. A fee item is added and deleted separately at the end.
TEST(FakeServiceFinanceBooksChain, AFeeNameSavedIsListedDisabledAndEnabledAndAnOrderFeeAddedGoesLastOfItsType)
{
    FakeService fake;
    const auto saved = Ask(fake, "/api/insertFeeName",
                           U8(u8R"({"items":[{"fee_code":"dock_fee","fee_name":"码头费","fee_type":"2"}]})"));
    ASSERT_EQ(saved->GetChildValue("code"), "0") << saved->ToJson();
    const std::string id = saved->FindChild("items")->children.front()->GetChildValue("id");
    EXPECT_EQ(ListedFeeState(fake, id), "0");
    ASSERT_EQ(Ask(fake, "/api/deactiveFeeName", Ids({id}))->GetChildValue("code"), "0");
    EXPECT_EQ(ListedFeeState(fake, id), "1");
    // The same name is sought once more through the is_deactive filter, so the flag is seen to
    // select rows and not only to be shown on them.
    const auto disabled = Ask(fake, "/api/queryFeeName", R"({"shipping_order_state":"","is_deactive":"1"})");
    EXPECT_NE(RowOf(*disabled, id), nullptr) << disabled->ToJson();
    ASSERT_EQ(Ask(fake, "/api/activeFeeName", Ids({id}))->GetChildValue("code"), "0");
    EXPECT_EQ(ListedFeeState(fake, id), "0");

    // The request asks for iseq 1, a place that is not free to take: the type has three fees
    // already, and the new one is expected behind them.
    const auto bound =
        Ask(fake, "/api/insertOrderRFee",
            U8(u8R"({"items":[{"order_name_id":"1204","order_name":"WMS_ORDER_IN","fee_code":"dock_fee",)"
               u8R"("fee_name":"码头费","iseq":"1"}]})"));
    ASSERT_EQ(bound->GetChildValue("code"), "0") << bound->ToJson();
    const std::string feeId = bound->FindChild("items")->children.front()->GetChildValue("id");
    const auto typeFees = Ask(fake, "/api/queryOrderRFee", R"({"order_name_id":"1204"})");
    const CAPPParamItem* items = typeFees->FindChild("items");
    ASSERT_NE(items, nullptr);
    // A fatal check, since the lines after it read the last element: four means the three fees
    // held before and the new one.
    ASSERT_EQ(items->children.size(), 4u) << typeFees->ToJson();
    EXPECT_EQ(items->children.back()->GetChildValue("id"), feeId);
    // The place is given by the service: "1" was sent and "4" is stored, one past the three fees
    // before it.
    EXPECT_EQ(items->children.back()->GetChildValue("iseq"), "4");

    const auto item = Ask(
        fake, "/api/insertFeeItem",
        U8(u8R"({"items":[{"department_id":"12","expense_type_id":"7302","fee_type":"adblue","fee_name":"车用尿素","price":"4.5"}]})"));
    ASSERT_EQ(item->GetChildValue("code"), "0") << item->ToJson();
    const std::string itemId = item->FindChild("items")->children.front()->GetChildValue("id");
    // The list is asked by the expense type the item was saved under, so finding it shows that the
    // type was stored as well. The same query is repeated after the delete.
    EXPECT_NE(RowOf(*Ask(fake, "/api/queryFeeItem", R"({"expense_type_id":"7302"})"), itemId), nullptr);
    ASSERT_EQ(Ask(fake, "/api/deleteFeeItem", Ids({itemId}))->GetChildValue("code"), "0");
    EXPECT_EQ(RowOf(*Ask(fake, "/api/queryFeeItem", R"({"expense_type_id":"7302"})"), itemId), nullptr);
}

// The same three kinds of refusal for fee names, order fees and fee items, followed by a look at
// the stored names to see that none was added or switched.
TEST(FakeServiceFinanceBooksChain, FeeSetUpRequestsTheStoreCannotTakeAreRefused)
{
    FakeService fake;
    const struct {
        const char* label;
        const char* path;
        std::string json;
        const char* code;
    } cases[] = {
        {"a fee name the store does not hold changed", "/api/updateFeeName",
         R"({"items":[{"id":"1499","fee_code":"x","fee_name":"x"}]})", "404"},
        {"a fee item the store does not hold deleted", "/api/deleteFeeItem", Ids({"1699"}), "404"},
        {"an order fee the store does not hold put in order", "/api/updateOrderRFee",
         R"({"items":[{"id":"1399","iseq":"1"}]})", "404"},
        {"a fee name without its code", "/api/insertFeeName",
         R"({"items":[{"fee_name":"x","fee_type":"2"}]})", "400"},
        {"an order fee without its fee", "/api/insertOrderRFee", R"({"items":[{"order_name_id":"1204"}]})",
         "400"},
        {"a fee name in use enabled", "/api/activeFeeName", Ids({"1401"}), "409"},
        {"a disabled fee name disabled", "/api/deactiveFeeName", Ids({"1431"}), "409"},
    };
    for (const auto& c : cases) {
        const auto reply = Ask(fake, c.path, c.json);
        EXPECT_EQ(reply->GetChildValue("code"), c.code) << c.label << "\n" << reply->ToJson();
        EXPECT_FALSE(reply->GetChildValue("msg").empty()) << c.label;
    }
    // Name 1401 was already in use and 1431 already disabled. Repeating a step is refused with 409
    // and leaves the state as it was.
    EXPECT_EQ(ListedFeeState(fake, "1401"), "0");
    EXPECT_EQ(ListedFeeState(fake, "1431"), "1");
    // The samples hold eight names, so the insert without a fee code left no row behind.
    EXPECT_EQ(FeeNameRows(fake.RecordStore()).size(), 8u);
}

TEST(FakeServiceFinanceBooksChain,
     TheCentresDistributionFeesAreEditedAuditedAndReadBackAndAnAuditedRowKeepsItsFees)
{
    FakeService fake;
    // Each call asks the service anew, so the value is the stored one at that moment. The order
    // and the row are fixed, and only the field varies.
    const auto listedFee = [&fake](const char* field) {
        const auto reply = Ask(fake, "/api/queryRZDistribution", R"({"shipping_order_id":"64001"})");
        const CAPPParamItem* row = RowOf(*reply, "79001");
        return row != nullptr ? row->GetChildValue(field) : std::string("(none)");
    };
    // Only the id and the one fee are sent. The fee must be changed before the audit, since an
    // audited row takes no further changes.
    ASSERT_EQ(Ask(fake, "/api/updateRZDistributionFee", R"({"items":[{"id":"79001","r_freight":"66"}]})")
                  ->GetChildValue("code"),
              "0");
    EXPECT_EQ(listedFee("r_freight"), "66");
    ASSERT_EQ(Ask(fake, "/api/verifyRZDistribution", Ids({"79001"}))->GetChildValue("code"), "0");
    // The audit is read back through another list, asked by number and not by order id, to show
    // that both lists draw on the same row.
    const auto list = Ask(fake, "/api/queryRZDistributionList", R"({"number":"HZ2612150021"})");
    ASSERT_NE(RowOf(*list, "79001"), nullptr) << list->ToJson();
    EXPECT_EQ(RowOf(*list, "79001")->GetChildValue("is_verified"), "1");
    // These cases need row 79001 to be audited, so they must stay between the verify above and the
    // unverify below. Row 79003, by contrast, is one that was never audited.
    const struct {
        const char* label;
        const char* path;
        std::string json;
        const char* code;
    } refused[] = {
        {"an audited row's fees changed", "/api/updateRZDistributionFee",
         R"({"items":[{"id":"79001","r_freight":"1"}]})", "409"},
        {"an audited row audited again", "/api/verifyRZDistribution", Ids({"79001"}), "409"},
        {"a row never audited unaudited", "/api/unverifyRZDistribution", Ids({"79003"}), "409"},
        {"a row the store does not hold audited", "/api/verifyRZDistribution", Ids({"79999"}), "404"},
        {"fees sent without their row", "/api/updateRZDistributionFee", R"({"items":[{"r_freight":"1"}]})",
         "400"},
    };
    for (const auto& c : refused)
        EXPECT_EQ(Ask(fake, c.path, c.json)->GetChildValue("code"), c.code) << c.label;
    // Still 66, the fee set before the audit: the refused change to 1 left no trace.
    EXPECT_EQ(listedFee("r_freight"), "66");
    ASSERT_EQ(Ask(fake, "/api/unverifyRZDistribution", Ids({"79001"}))->GetChildValue("code"), "0");
    EXPECT_EQ(listedFee("is_verified"), "0");
}

} // namespace finance_books_chain_test
