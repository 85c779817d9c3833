// The stand-in's board notes and consignor remarks as the service keeps them: a note pinned to a
// waybill is listed with that waybill's notes only, a consignor's remark is one per branch, and a
// request naming a note the store lacks or missing what it needs is refused whole.

#include "tests/support/FakeService.h"
#include "tests/support/FakeServiceBoardNotes.h"
#include "tests/support/StandInAnswer.h"

#include "src/json/Json.h"
#include "src/params/ParamItem.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace board_notes_stand_in
{

// The field of each item of the answer, in order.
std::vector<std::string> Each(const std::string& answer, const char* field)
{
    // An answer without an `items` child gives an empty vector, so a refused request and a list
    // with nothing in it look alike here. A test that has to tell them apart reads the answer's
    // `code`. `reply` has to stay in scope through the loop, because `items` points into it.
    std::vector<std::string> values;
    const auto reply = ParsedAnswer(answer);
    if (const CAPPParamItem* items = reply->FindChild("items"))
        for (const auto& item : items->children)
            values.push_back(item->GetChildValue(field));
    return values;
}

TEST(BoardNotesStandInTest, ANoteIsListedWithItsWaybillAndARemarkIsOnePerBranch)
{
    // A new fake already holds notes 530001 and 530002 for waybill 61001 and note 530003 for
    // waybill 61002; the ids expected below count on from there.
    FakeService fake;
    const std::string made = StandInAnswer(
        fake, "/api/insertSOrderNote",
        R"({"items":[{"shipping_order_id":"61002","department_id":"12","level":"1","remark":"fragile"}]})");
    // The new note gets the next free number after 530003. A dispatch note with the same id 530004
    // is expected further down, so an id identifies a note only within its own kind.
    EXPECT_EQ(Each(made, "id"), (std::vector<std::string>{"530004"}));
    // The stored note comes first and the new one last. The check of the changed text relies on
    // this order when it takes `back()`.
    EXPECT_EQ(Each(StandInAnswer(fake, "/api/querySOrderNote", R"({"shipping_order_id":"61002"})"), "id"),
              (std::vector<std::string>{"530003", "530004"}));
    (void)StandInAnswer(fake, "/api/updateSOrderNote",
                        R"({"items":[{"id":"530004","remark":"fragile, keep dry"}]})");
    (void)StandInAnswer(fake, "/api/deleteSOrderNote", R"({"items":[{"id":"530001"}]})");
    // The deleted note 530001 belongs to the other waybill, so this list still ends with 530004,
    // now with its new text.
    EXPECT_EQ(Each(StandInAnswer(fake, "/api/querySOrderNote", R"({"shipping_order_id":"61002"})"), "remark")
                  .back(),
              "fragile, keep dry");
    // Of the two notes of 61001 only 530001 was deleted, which leaves 530002.
    EXPECT_EQ(Each(StandInAnswer(fake, "/api/querySOrderNote", R"({"shipping_order_id":"61001"})"), "id"),
              (std::vector<std::string>{"530002"}));
    // The dispatch notes are apart from the waybills'.
    EXPECT_EQ(Each(StandInAnswer(fake, "/api/queryDispatchNote", R"({"dispatch_id":"6201"})"), "id"),
              (std::vector<std::string>{"530004"}));

    (void)StandInAnswer(fake, "/api/updateConsignorRemark",
                        R"({"items":[{"consignor_name":"ACME","department_id":"12","remark":"cash only"}]})");
    (void)StandInAnswer(fake, "/api/updateConsignorRemark",
                        R"({"items":[{"consignor_name":"ACME","department_id":"12","remark":"monthly"}]})");
    // Both updates name the same consignor and department, so the second replaces the first: one
    // remark comes back, not two.
    EXPECT_EQ(Each(StandInAnswer(fake, "/api/queryConsignorRemark",
                                 R"({"consignor_name":"ACME","department_id":"12"})"),
                   "remark"),
              (std::vector<std::string>{"monthly"}));
    // The department is part of the key, so the same consignor has no remark at 13.
    EXPECT_TRUE(Each(StandInAnswer(fake, "/api/queryConsignorRemark",
                                   R"({"consignor_name":"ACME","department_id":"13"})"),
                     "remark")
                    .empty());
}

TEST(BoardNotesStandInTest, ARequestForANoteTheStoreLacksOrWithoutWhatItNeedsIsRefusedWhole)
{
    struct Case {
        const char* path;
        const char* json;
        const char* code;
    };
    // A well-formed request for an id that is not stored expects 404, and one without a required
    // field expects 400. The delete of two ids mixes a stored note with an unknown one, so it
    // fails only because of its second item.
    const Case cases[] = {
        {"/api/updateSOrderNote", R"({"items":[{"id":"539999","remark":"x"}]})", "404"},
        {"/api/updateSOrderNote", R"({"items":[{"remark":"x"}]})", "400"},
        {"/api/insertSOrderNote", R"({"items":[{"department_id":"12","remark":"x"}]})", "400"},
        {"/api/deleteSOrderNote", R"({"items":[{"id":"530001"},{"id":"539999"}]})", "404"},
        // A dispatch note is not a waybill's.
        {"/api/deleteDispatchNote", R"({"items":[{"id":"530001"}]})", "404"},
        {"/api/querySOrderNote", R"({})", "400"},
        {"/api/updateConsignorRemark", R"({"items":[{"consignor_name":"ACME","remark":"x"}]})", "400"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.path) + " " + c.json);
        // Each case gets its own fake, so what one request does to the store cannot hide or cause
        // a failure in the next.
        FakeService fake;
        EXPECT_EQ(ParsedAnswer(StandInAnswer(fake, c.path, c.json))->GetChildValue("code"), c.code);
        // Both notes of 61001 must still be there. For the delete of 530001 together with 539999
        // this shows that the valid half was not carried out before the refusal.
        EXPECT_EQ(Each(StandInAnswer(fake, "/api/querySOrderNote", R"({"shipping_order_id":"61001"})"), "id"),
                  (std::vector<std::string>{"530001", "530002"}));
    }
}

} // namespace board_notes_stand_in
