// The stand-in stamps what it records on the program's wall clock, so that a test that moves
// or pins the program's day sees the stand-in's records made on that day too.

#include "src/json/Json.h"
#include "src/params/ParamItem.h"
#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeService.h"
#include "tests/tools/AskStandIn.h"

#include "platform/testing/TestSeams.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace fake_service_clock_test
{

const StoreTable kNotes = {"rz_clock_note", "单据", nullptr, "number", "TN", "note_state", "new", {}, 10};
const std::vector<StoreStep> kNoteSteps = {
    {"/api/submitNote", &kNotes, {"new"}, "submitted", {{"submit_time", "$now"}, {"submit_date", "$today"}}},
};

// The wire's texts are UTF-8, whatever the narrow literals of this file are compiled to.
std::string U8(const char8_t* text)
{
    return reinterpret_cast<const char*>(text);
}

std::unique_ptr<CAPPParamItem> Parsed(const std::string& json)
{
    auto node = std::make_unique<CAPPParamItem>();
    (void)ParseJsonText(node.get(), json.c_str(), static_cast<int>(json.size()));
    return node;
}

TEST(FakeServiceClock, AStepStampsThePinnedMomentAndDay)
{
    const platform::test::PinnedWallClock clock(2026, 6, 15, 9, 30, 0);
    FakeRecordStore store;
    const auto stored = store.Insert(kNotes, *Parsed(R"({"remark":"x"})"));
    ASSERT_TRUE(stored.has_value());
    const std::string id = stored->at("id");
    (void)store.Apply(kNoteSteps[0], *Parsed(R"({"id":")" + id + R"("})"));
    const auto held = store.Find(kNotes, id);
    ASSERT_TRUE(held.has_value());
    EXPECT_EQ(held->at("submit_time"), "2026-06-15 09:30:00");
    EXPECT_EQ(held->at("submit_date"), "2026-06-15");
}

TEST(FakeServiceClock, ANewRecordOfTheServiceIsMadeAtThePinnedMoment)
{
    const platform::test::PinnedWallClock clock(2026, 6, 15, 9, 30, 0);
    FakeService fake;
    const auto saved =
        Ask(fake, "/api/insertPSSGoods",
            U8(u8R"({"items":[{"supplier_id":"4203","supplier_name":"上海申联物流有限公司",)"
               u8R"("number":"SL-3090","name":"挂面 龙须 1kg","unit":"包","stock_meter":"piece"}]})"));
    ASSERT_EQ(saved->GetChildValue("code"), "0") << saved->ToJson();
    EXPECT_EQ(saved->FindChild("items")->children.front()->GetChildValue("created_time"),
              "2026-06-15 09:30:00");
}

} // namespace fake_service_clock_test
