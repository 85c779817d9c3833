// The stand-in's record store keeps one record per id: what an insert stored is what a query
// reads, numbered as the service numbers, moved only in the order its life cycle allows.

#include "tests/support/FakeRecordStore.h"
#include "platform/base/CodePage.h"
#include "src/json/Json.h"
#include "src/params/ParamItem.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{

// Read by position: the table's name, the word its refusals use, no sample file, the field and
// prefix of the number, the state field with the first state, the required fields, and the first
// id. The tests below count on 500 as that id and on "TO" plus the day plus 0001 as the first
// number.
const StoreTable kOrders = {"rz_test_order", "订单", nullptr,      "number", "TO",
                            "order_state",   "new",  {"customer"}, 500};
// This table names a sample file, so a new store already holds records in it. The closing 1 is
// therefore not the id an insert gets: the sample's ids are higher and lead. No field is required
// here, unlike customer above.
const StoreTable kSampled = {"rz_shipping_order",
                             "运单",
                             "api_queryRZSOrder_origin.json",
                             "number",
                             "HZ",
                             "shipping_order_state",
                             "waiting_accept",
                             {},
                             1};

// A step holds its path, its table, the states it may start from, the state it leads to and the
// fields it sets. "$now" stores a time, "$sent:approver" copies approver from the request's item.
// The two chain as new, submitted, approved; a test also reaches them by index, so their order
// matters.
const std::vector<StoreStep> kSteps = {
    {"/api/submitOrder", &kOrders, {"new"}, "submitted", {{"submit_time", "$now"}}},
    {"/api/approveOrder", &kOrders, {"submitted"}, "approved", {{"approver", "$sent:approver"}}},
};

// Gives a node even when the text does not parse, since the parser's result is dropped; a broken
// answer shows as failed expectations on its values. Callers may dereference at once.
std::unique_ptr<CAPPParamItem> Parsed(const std::string& json)
{
    auto node = std::make_unique<CAPPParamItem>();
    (void)ParseJsonText(node.get(), json.c_str(), static_cast<int>(json.size()));
    return node;
}

// The store's fixed day rather than the machine's, so the expected numbers hold on whatever date
// the tests run.
std::string Today()
{
    return FakeRecordStore::kServiceDay;
}

std::string InsertedId(FakeRecordStore& store, const std::string& json)
{
    const auto stored = store.Insert(kOrders, *Parsed(json));
    return stored ? stored->at("id") : std::string();
}

TEST(FakeRecordStore, InsertGivesIdNumberAndFirstStateAndKeepsTheSentFields)
{
    FakeRecordStore store;
    const auto first =
        store.Insert(kOrders, *Parsed(R"({"customer":"杭州衡远","piece":"3","lines":[{"sku":"A1"}]})"));
    const auto second = store.Insert(kOrders, *Parsed(R"({"customer":"宁波港","order_state":"approved"})"));
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->at("id"), "500");
    EXPECT_EQ(second->at("id"), "501");
    EXPECT_EQ(first->at("number"), "TO" + Today() + "0001");
    EXPECT_EQ(second->at("number"), "TO" + Today() + "0002");
    // The service sets the first state, whatever was sent.
    EXPECT_EQ(second->at("order_state"), "new");

    // Rows 0 does not ask for an empty page: the matching record is still listed. The filter is
    // the same literal that was inserted, so both sides agree byte for byte.
    const auto reply = Parsed(store.ListReply(kOrders, {{"customer", {"杭州衡远"}}}, 0, 0));
    EXPECT_EQ(reply->GetChildValue("total"), "1");
    const CAPPParamItem* items = reply->FindChild("items");
    ASSERT_TRUE(items != nullptr && items->children.size() == 1u);
    const CAPPParamItem& row = *items->children.front();
    EXPECT_EQ(row.GetChildValue("piece"), "3");
    EXPECT_EQ(row.GetChildValue("number"), first->at("number"));
    // The nested goods lines come back with the record.
    const CAPPParamItem* lines = row.FindChild("lines");
    ASSERT_TRUE(lines != nullptr && lines->children.size() == 1u);
    EXPECT_EQ(lines->children.front()->GetChildValue("sku"), "A1");
}

TEST(FakeRecordStore, ARecordBringingNewFieldsKeepsTheRecordsStoredBeforeIt)
{
    FakeRecordStore store;
    const std::string first = InsertedId(store, R"({"customer":"杭州衡远"})");
    const std::string second = InsertedId(store, R"({"customer":"宁波港","piece":"3","weight":"12.5"})");
    const auto held = store.Find(kOrders, first);
    ASSERT_TRUE(held);
    EXPECT_EQ(held->at("customer"), "杭州衡远");
    const auto later = store.Find(kOrders, second);
    ASSERT_TRUE(later);
    EXPECT_EQ(later->at("piece"), "3");
    EXPECT_EQ(later->at("weight"), "12.5");
    EXPECT_EQ(Parsed(store.ListReply(kOrders, {}, 0, 0))->GetChildValue("total"), "2");
}

TEST(FakeRecordStore, InsertWithoutARequiredFieldIsRefusedAndStoresNothing)
{
    FakeRecordStore store;
    std::string refusal;
    EXPECT_FALSE(store.Insert(kOrders, *Parsed(R"({"piece":"3"})"), &refusal));
    const auto answer = Parsed(refusal);
    EXPECT_EQ(answer->GetChildValue("code"), "400");
    // The literal is in the source's GBK while the refusal is UTF-8, hence the conversion before
    // comparing.
    EXPECT_EQ(answer->GetChildValue("msg"), platform::GbkToUtf8String("订单缺少customer"));
    EXPECT_TRUE(store.Query(kOrders, {}).empty());
}

TEST(FakeRecordStore, UpdateChangesTheStoredRecordAndRefusesAnUnknownOne)
{
    FakeRecordStore store;
    const std::string id = InsertedId(store, R"({"customer":"杭州衡远","piece":"3","remark":"易碎"})");
    // An update merges: piece is overwritten, driver is added, and remark, which was not sent,
    // stays.
    EXPECT_TRUE(store.Update(kOrders, id, *Parsed(R"({"piece":"5","driver":"王师傅"})")));
    EXPECT_FALSE(store.Update(kOrders, "999999", *Parsed(R"({"piece":"5"})")));
    const auto held = store.Find(kOrders, id);
    ASSERT_TRUE(held);
    EXPECT_EQ(held->at("piece"), "5");
    EXPECT_EQ(held->at("driver"), "王师傅");
    EXPECT_EQ(held->at("remark"), "易碎");
    EXPECT_FALSE(store.Find(kOrders, "999999"));
}

TEST(FakeRecordStore, RemoveDeletesOnlyThatRecordAndRefusesAnUnknownOne)
{
    FakeRecordStore store;
    const std::string gone = InsertedId(store, R"({"customer":"杭州衡远"})");
    const std::string kept = InsertedId(store, R"({"customer":"宁波港"})");
    EXPECT_TRUE(store.Remove(kOrders, gone));
    EXPECT_FALSE(store.Remove(kOrders, gone));
    EXPECT_FALSE(store.Find(kOrders, gone));
    ASSERT_TRUE(store.Find(kOrders, kept));
    int total = 0;
    EXPECT_EQ(store.Query(kOrders, {}, 0, 0, &total).size(), 1u);
    EXPECT_EQ(total, 1);
}

// A number is given once: the day's last record removed, whether the store numbered it or it
// came numbered, the next one goes on past it.
TEST(FakeRecordStore, ARemovedRecordsNumberIsNotGivenAgain)
{
    FakeRecordStore store;
    const std::string day = "TO" + Today();
    const std::string given = InsertedId(store, R"({"customer":"杭州衡远"})");
    ASSERT_TRUE(store.Remove(kOrders, given));
    // The table is empty again at this point, so a serial counted from the stored records would
    // give 0001; 0002 shows that the store remembers the numbers it has given.
    EXPECT_EQ(store.Insert(kOrders, *Parsed(R"({"customer":"宁波港"})"))->at("number"), day + "0002");

    // Adopt takes a record with its own id and number. Its serial 7 lifts the day's mark past the
    // 2 given so far, and the mark stays after the removal, so the next insert gets 8.
    ASSERT_TRUE(
        store.Adopt(kOrders, *Parsed(R"({"id":"900","number":")" + day + R"(0007","customer":"A"})")));
    ASSERT_TRUE(store.Remove(kOrders, "900"));
    EXPECT_EQ(store.Insert(kOrders, *Parsed(R"({"customer":"B"})"))->at("number"), day + "0008");
}

TEST(FakeRecordStore, QueryPagesByOffsetAndRowsAndCountsTheWholeMatch)
{
    FakeRecordStore store;
    for (const char* customer : {"甲", "乙", "甲", "甲", "乙"})
        (void)InsertedId(store, std::string(R"({"customer":")") + customer + R"("})");
    int total = 0;
    // The inserts get ids 500 to 504, and 甲 is at 500, 502 and 503. Offset 1 skips 500 and one row
    // ends the page at 502, while total still counts all three.
    const auto page = store.Query(kOrders, {{"customer", {"甲"}}}, 1, 1, &total);
    EXPECT_EQ(total, 3);
    ASSERT_EQ(page.size(), 1u);
    EXPECT_EQ(page.front().at("id"), "502");
    // Several values in one condition match as alternatives: three 甲 and two 乙.
    EXPECT_EQ(store.Query(kOrders, {{"customer", {"甲", "乙"}}}).size(), 5u);
    // A field no record holds reads as empty.
    EXPECT_EQ(store.Query(kOrders, {{"fleet_id", {""}}}).size(), 5u);
    EXPECT_TRUE(store.Query(kOrders, {{"fleet_id", {"7"}}}).empty());
}

TEST(FakeRecordStore, ASampledTableStartsWithTheSampleAndNumbersOnFromIt)
{
    FakeRecordStore store;
    const auto sample = store.Find(kSampled, "61001");
    ASSERT_TRUE(sample);
    EXPECT_EQ(sample->at("number"), "HZ2612170001");
    const auto saved = store.Insert(kSampled, *Parsed(R"({"consignor_name":"杭州衡远"})"));
    ASSERT_TRUE(saved);
    // On from the highest sample id, the warehouse's 65012.
    EXPECT_EQ(saved->at("id"), "65013");
    EXPECT_EQ(saved->at("shipping_order_state"), "waiting_accept");
}

// One request against a store holding a single fresh order in state new, with the answer and the
// state expected afterwards.
struct StepCase {
    const char* name;
    const char* path;
    const char* request;    // %ID% stands for the record's id
    const char* code;       // the answer's code
    const char* msg;        // its message, empty for "ok"
    const char* stateAfter; // the stored record's state afterwards
};

// OutOfOrder approves an order still in new, which that step does not start from. UnknownRecord
// puts a valid id before the unknown 4711: the valid one staying new shows that the refusal of a
// later item keeps the earlier one from moving. OneId sends the id without an items list, which is
// accepted too.
const StepCase kStepCases[] = {
    {"InOrder", "/api/submitOrder", R"({"items":[{"id":"%ID%"}]})", "0", "ok", "submitted"},
    {"OneId", "/api/submitOrder", R"({"id":"%ID%"})", "0", "ok", "submitted"},
    {"OutOfOrder", "/api/approveOrder", R"({"items":[{"id":"%ID%","approver":"李"}]})", "409",
     "订单TO%DAY%0001当前状态不能进行该操作", "new"},
    {"UnknownRecord", "/api/submitOrder", R"({"items":[{"id":"%ID%"},{"id":"4711"}]})", "404",
     "订单不存在(4711)", "new"},
    {"MissingId", "/api/submitOrder", R"({"items":[{"remark":"x"}]})", "400", "订单缺少id", "new"},
};

class FakeRecordStoreStep : public testing::TestWithParam<StepCase>
{
};

// The search starts over after each replacement, so a value containing its own mark would loop
// without end. For id 500, {"id":"%ID%"} becomes {"id":"500"}.
std::string Filled(std::string text, const std::string& id)
{
    for (const auto& [mark, value] : {std::pair<std::string, std::string>{"%ID%", id}, {"%DAY%", Today()}})
        for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark))
            text.replace(at, mark.size(), value);
    return text;
}

TEST_P(FakeRecordStoreStep, MovesOnlyInOrderAndABatchWithARefusalChangesNothing)
{
    const StepCase& c = GetParam();
    FakeRecordStore store;
    const std::string id = InsertedId(store, R"({"customer":"杭州衡远"})");
    const StoreStep* step = FakeRecordStore::StepOf(kSteps, c.path);
    ASSERT_NE(step, nullptr);
    const auto answer = Parsed(store.Apply(*step, *Parsed(Filled(c.request, id))));
    EXPECT_EQ(answer->GetChildValue("code"), c.code);
    // The service's words travel in UTF-8.
    EXPECT_EQ(answer->GetChildValue("msg"), platform::GbkToUtf8String(Filled(c.msg, id)));
    // Read back from the store, not from the answer, so a refusal that still moved the record
    // would fail here.
    EXPECT_EQ(store.Find(kOrders, id)->at("order_state"), c.stateAfter);
}

// The case's name becomes part of the test's name, so it must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Kinds, FakeRecordStoreStep, testing::ValuesIn(kStepCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FakeRecordStore, AStepSetsItsFieldsAndAnswersThem)
{
    FakeRecordStore store;
    const std::string id = InsertedId(store, R"({"customer":"杭州衡远"})");
    (void)store.Apply(kSteps[0], *Parsed(Filled(R"({"id":"%ID%"})", id)));
    // Approval starts from submitted, so the submit step above has to come first; without it this
    // answer would be a 409 refusal.
    const auto answer = Parsed(
        store.Apply(kSteps[1], *Parsed(Filled(R"({"items":[{"id":"%ID%","approver":"李经理"}]})", id))));
    const CAPPParamItem* items = answer->FindChild("items");
    ASSERT_TRUE(items != nullptr && items->children.size() == 1u);
    EXPECT_EQ(items->children.front()->GetChildValue("order_state"), "approved");
    EXPECT_EQ(items->children.front()->GetChildValue("approver"), "李经理");
    const auto held = store.Find(kOrders, id);
    EXPECT_EQ(held->at("approver"), "李经理");
    EXPECT_FALSE(held->at("submit_time").empty());
    // Signing twice: the second is out of order.
    EXPECT_EQ(Parsed(store.Apply(kSteps[1], *Parsed(Filled(R"({"id":"%ID%"})", id))))->GetChildValue("code"),
              "409");
}

TEST(FakeRecordStore, AFileKeepsTheRecordsForTheNextStart)
{
    TempDir dir;
    const std::string file = dir.File("records.db");
    std::string id;
    {
        // The inner block ends the first store before the second opens the same file; dir is
        // declared outside it and so outlives both stores.
        FakeRecordStore store(file);
        id = InsertedId(store, R"({"customer":"杭州衡远"})");
    }
    FakeRecordStore again(file);
    const auto held = again.Find(kOrders, id);
    ASSERT_TRUE(held);
    EXPECT_EQ(held->at("customer"), "杭州衡远");
    EXPECT_EQ(InsertedId(again, R"({"customer":"宁波港"})"), std::to_string(std::stoi(id) + 1));
}

// A kept file opened again goes on past what the last run removed: the day's last order deleted
// before the store was closed leaves its number and its id behind it, never given to the next.
TEST(FakeRecordStore, AFileOpenedAgainGivesNoRemovedNumberOrIdAgain)
{
    TempDir dir;
    const std::string file = dir.File("records.db");
    const std::string day = "TO" + Today();
    std::string removedId;
    {
        FakeRecordStore store(file);
        (void)InsertedId(store, R"({"customer":"杭州衡远"})");
        removedId = InsertedId(store, R"({"customer":"宁波港"})");
        ASSERT_EQ(store.Find(kOrders, removedId)->at("number"), day + "0002");
        ASSERT_TRUE(store.Remove(kOrders, removedId));
    }
    FakeRecordStore again(file);
    const auto next = again.Insert(kOrders, *Parsed(R"({"customer":"绍兴新港"})"));
    ASSERT_TRUE(next);
    // The file still holds the order with 500 and 0001, so numbering from the remaining records
    // would give 501 and 0002 again. Getting 502 and 0003 means the highest values given are kept
    // in the file themselves.
    EXPECT_EQ(next->at("number"), day + "0003");
    EXPECT_EQ(next->at("id"), std::to_string(std::stoll(removedId) + 1));
}

} // namespace
