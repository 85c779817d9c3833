// The manufacturing records in the stand-in's one set of books: a production plan saved is read
// back with its material lines under the service's number and goes through its steps in order; a
// design bill-of-materials line saved, changed and deleted is what the goods' list reads;
// refusals change nothing; every new stand-in starts from the samples. A new plan's editor reads
// the design lines saved for its goods, and the plan list is paged.

#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeRecordTables.h"
#include "tests/support/FakeService.h"
#include "tests/tools/AskStandIn.h"

#include <gtest/gtest.h>

#include <string>

namespace mes_chain_test
{

// The wire's texts are UTF-8, whatever the narrow literals of this file are compiled to.
std::string U8(const char8_t* text)
{
    // Looking at char8_t bytes through a char pointer is allowed by the language and converts
    // nothing.
    return reinterpret_cast<const char*>(text);
}

// Reads the store and keeps two cases apart that a bare string would merge: "(none)" when no such
// plan is held, and an empty string when the plan has no state.
std::string PlanState(FakeService& fake, const std::string& id)
{
    const auto plan = fake.RecordStore().Find(kMesPlanRecords, id);
    if (!plan)
        return "(none)";
    // The field is counted first because at() would throw where it is missing.
    return plan->count("process_state") ? plan->at("process_state") : std::string();
}

// The path picks the step, and the body names a single record. The answer's code is returned
// unchecked, so the same helper serves steps that should pass and steps that should be refused.
std::string Stepped(FakeService& fake, const std::string& path, const std::string& id)
{
    return Ask(fake, path, R"({"items":[{"id":")" + id + R"("}]})")->GetChildValue("code");
}

// One plan goes from saved to done, and sample 9702 is then invalidated to show the step that the
// done plan is refused.
TEST(FakeServiceMesChain, APlanIsReadBackWithItsMaterialsUnderItsNumberAndGoesThroughItsStepsInOrder)
{
    FakeService fake;
    // The id and pp_number are sent empty, and the service must fill in both. The material's
    // quantities are JSON numbers here, while the plan's own quantity is a string.
    const auto saved = Ask(
        fake, "/api/insertMESProductionPlan",
        U8(u8R"({"items":[{"id":"","pp_number":"","number":"TH-3002","name":"电饭煲 4L",)"
           u8R"("quantity":"10","process_state":"waiting","warehouse_id":"301","MES_M_BOM":[)"
           u8R"({"sub_part_no":"HR-2001","sub_part_name":"电饭煲内胆","item_quantity":1,"quantity":10}]}]})"));
    ASSERT_EQ(saved->GetChildValue("code"), "0") << saved->ToJson();
    const CAPPParamItem* made = RowOf(*saved, "9801");
    ASSERT_NE(made, nullptr) << saved->ToJson();
    // This is the plan's own number; the field called number holds the goods' number, TH-3002, and
    // the two must not be mixed up.
    EXPECT_EQ(made->GetChildValue("pp_number"), "SC2612190001");

    // The plan is asked for again instead of trusting the reply to the save, so what is checked
    // below was really kept.
    const auto read = Ask(fake, "/api/queryMESProductionPlan", R"({"id":"9801"})");
    const CAPPParamItem* plan = RowOf(*read, "9801");
    ASSERT_NE(plan, nullptr) << read->ToJson();
    EXPECT_EQ(plan->GetChildValue("number"), "TH-3002");
    // The request did not send this flag, so its value comes from the service.
    EXPECT_EQ(plan->GetChildValue("is_invalid"), "0");
    const CAPPParamItem* materials = plan->FindChild("MES_M_BOM");
    ASSERT_NE(materials, nullptr);
    // The count is asserted before children[0] is used, which would be undefined on an empty list.
    ASSERT_EQ(materials->children.size(), 1u);
    EXPECT_EQ(materials->children[0]->GetChildValue("sub_part_no"), "HR-2001");
    // Sent as the number 10 and read as the text "10".
    EXPECT_EQ(materials->children[0]->GetChildValue("quantity"), "10");
    const auto listed = Ask(fake, "/api/queryMESProductionPlan", R"({"process_state":"waiting"})");
    // This form of RowOf searches by a named field in place of the id, here the number the service
    // gave.
    EXPECT_NE(RowOf(*listed, "pp_number", "SC2612190001"), nullptr) << listed->ToJson();

    // The step is open to a plan that is waiting. The refusal test below shows a draft and a
    // finished plan both turned away with 409.
    ASSERT_EQ(Stepped(fake, "/api/doneMESProductionPlan", "9801"), "0");
    EXPECT_EQ(PlanState(fake, "9801"), "done");
    // Done, it is no longer invalidated.
    EXPECT_EQ(Stepped(fake, "/api/invalidMESProductionPlan", "9801"), "409");
    // The refusal is followed by a look at the store, as a code of 409 does not by itself show
    // that the state was left alone.
    EXPECT_EQ(PlanState(fake, "9801"), "done");
    // The draft sample is.
    const auto voided = Ask(fake, "/api/invalidMESProductionPlan", R"({"items":[{"id":"9702"}]})");
    ASSERT_EQ(voided->GetChildValue("code"), "0");
    EXPECT_EQ(RowOf(*voided, "9702")->GetChildValue("is_invalid"), "1");
    // Invalidating sets two things, the is_invalid flag seen in the reply and the process_state in
    // the store.
    EXPECT_EQ(PlanState(fake, "9702"), "invalid");
}

TEST(FakeServiceMesChain, ADesignLineSavedChangedAndDeletedIsWhatTheGoodsListReads)
{
    FakeService fake;
    const auto saved = Ask(
        fake, "/api/insertMESEBom",
        U8(u8R"({"items":[{"part_no":"TH-3001","part_name":"电热水壶 1.7L","sub_part_no":"HR-2001","quantity":"2"}]})"));
    ASSERT_EQ(saved->GetChildValue("code"), "0") << saved->ToJson();
    ASSERT_NE(RowOf(*saved, "9601"), nullptr) << saved->ToJson();
    // The request says nothing of is_stop; a new line starts with 0.
    EXPECT_EQ(RowOf(*saved, "9601")->GetChildValue("is_stop"), "0");
    // The change names the id and the quantity alone. The line must keep its other fields,
    // otherwise the listing by part_no below would not find it.
    ASSERT_EQ(
        Ask(fake, "/api/updateMESEBom", R"({"items":[{"id":"9601","quantity":"3"}]})")->GetChildValue("code"),
        "0");
    const auto listed = Ask(fake, "/api/queryMESEBom", R"({"part_no":"TH-3001","offset":"0","rows":"40"})");
    ASSERT_NE(RowOf(*listed, "9601"), nullptr) << listed->ToJson();
    EXPECT_EQ(RowOf(*listed, "9601")->GetChildValue("quantity"), "3");
    EXPECT_EQ(listed->GetChildValue("total"), "3");
    // A new line and a sample go in one request, so deleting covers several items and lines of
    // either origin.
    ASSERT_EQ(
        Ask(fake, "/api/deleteMESEBom", R"({"items":[{"id":"9601"},{"id":"9501"}]})")->GetChildValue("code"),
        "0");
    const auto left = Ask(fake, "/api/queryMESEBom", R"({"part_no":"TH-3001","offset":"0","rows":"40"})");
    // Three less two; the line left must be 9502, the sample that was not named.
    EXPECT_EQ(left->GetChildValue("total"), "1") << left->ToJson();
    EXPECT_NE(RowOf(*left, "9502"), nullptr);
}

// Follows the data from one record to the next: a design line is saved, read back, and its part
// number goes into the plan, which is then found on the second page of the plan list.
TEST(FakeServiceMesChain, ANewPlanReadsTheDesignLinesSavedForItsGoodsAndThePlanListIsPaged)
{
    FakeService fake;
    // What the new plan's editor asks for the goods item's design lines.
    const std::string designQuery = R"({"part_no":"TH-3002","department_id":"","offset":"0","rows":"40"})";
    // No sample line belongs to TH-3002, so the one found below must be the line saved here.
    EXPECT_EQ(Ask(fake, "/api/queryMESEBom", designQuery)->GetChildValue("total"), "0");
    ASSERT_EQ(Ask(fake, "/api/insertMESEBom",
                  U8(u8R"({"items":[{"part_no":"TH-3002","part_name":"电饭煲 4L","sub_part_no":"HR-2001",)"
                     u8R"("sub_part_name":"电饭煲内胆","quantity":"1"}]})"))
                  ->GetChildValue("code"),
              "0");
    const auto design = Ask(fake, "/api/queryMESEBom", designQuery);
    // Fatal on failure, since the next line takes the front of the list, which must not be empty.
    ASSERT_EQ(design->GetChildValue("total"), "1") << design->ToJson();
    // A borrowed pointer into design, which owns the row and has to live as long as line is used.
    const CAPPParamItem* line = design->FindChild("items")->children.front().get();
    EXPECT_EQ(line->GetChildValue("sub_part_no"), "HR-2001");
    // The material's part number is taken from the line just read and not written out again, so
    // the plan depends on what the list returned. U8 yields a std::string, which is what lets the
    // pieces after it be joined with a plus sign.
    ASSERT_EQ(
        Ask(fake, "/api/insertMESProductionPlan",
            U8(u8R"({"items":[{"number":"TH-3002","name":"电饭煲 4L","quantity":"6","process_state":"waiting",)"
               u8R"("MES_M_BOM":[{"sub_part_no":")") +
                line->GetChildValue("sub_part_no") + R"(","item_quantity":"1","quantity":"6"}]}]})")
            ->GetChildValue("code"),
        "0");

    // Two plans wait: 9701 and the new one, one row a page.
    const auto first =
        Ask(fake, "/api/queryMESProductionPlan", R"({"process_state":"waiting","offset":"0","rows":"1"})");
    // The total counts all plans that match, 2, although the page holds a single row.
    EXPECT_EQ(first->GetChildValue("total"), "2") << first->ToJson();
    ASSERT_EQ(first->FindChild("items")->children.size(), 1u);
    EXPECT_NE(RowOf(*first, "9701"), nullptr);
    // The filter and page size stay the same and the offset moves to 1, past plan 9701, so the new
    // plan should come next.
    const auto second =
        Ask(fake, "/api/queryMESProductionPlan", R"({"process_state":"waiting","offset":"1","rows":"1"})");
    ASSERT_EQ(second->FindChild("items")->children.size(), 1u) << second->ToJson();
    // The reply repeats the offset it was asked for.
    EXPECT_EQ(second->GetChildValue("offset"), "1");
    const CAPPParamItem* plan = RowOf(*second, "9801");
    ASSERT_NE(plan, nullptr) << second->ToJson();
    // The materials are read by the plan's id, not from the paged row. The check above has already
    // shown that 9801 exists.
    const auto read = Ask(fake, "/api/queryMESProductionPlan", R"({"id":"9801","rz_query_type":"all"})");
    const CAPPParamItem* materials = RowOf(*read, "9801")->FindChild("MES_M_BOM");
    ASSERT_NE(materials, nullptr);
    ASSERT_EQ(materials->children.size(), 1u);
    EXPECT_EQ(materials->children[0]->GetChildValue("sub_part_no"), "HR-2001");
}

// Samples 9701, 9702 and 9703 are waiting, draft and done. Several cases name a record that allows
// the step before one that does not, as with 9701 and then 9799; a handler that worked item by
// item would leave 9701 done.
TEST(FakeServiceMesChain, RefusalsOfEveryKindChangeNothing)
{
    struct Case {
        const char* name;
        const char* path;
        std::string json;
        const char* code;
    };
    const Case cases[] = {
        {"completing an unknown plan", "/api/doneMESProductionPlan",
         R"({"items":[{"id":"9701"},{"id":"9799"}]})", "404"},
        {"changing an unknown design line", "/api/updateMESEBom",
         R"({"items":[{"id":"9599","quantity":"1"}]})", "404"},
        {"deleting an unknown design line", "/api/deleteMESEBom",
         R"({"items":[{"id":"9501"},{"id":"9599"}]})", "404"},
        {"completing without an id", "/api/doneMESProductionPlan", R"({"items":[{"id":""}]})", "400"},
        {"a plan without its goods", "/api/insertMESProductionPlan", R"({"items":[{"quantity":"5"}]})",
         "400"},
        {"a design line without its part", "/api/insertMESEBom",
         R"({"items":[{"part_no":"TH-3001","quantity":"1"}]})", "400"},
        {"completing a draft", "/api/doneMESProductionPlan", R"({"items":[{"id":"9701"},{"id":"9702"}]})",
         "409"},
        {"completing a done plan", "/api/doneMESProductionPlan", R"({"items":[{"id":"9703"}]})", "409"},
        {"invalidating a done plan", "/api/invalidMESProductionPlan",
         R"({"items":[{"id":"9702"},{"id":"9703"}]})", "409"},
    };
    for (const Case& c : cases) {
        FakeService fake;
        const auto plans = fake.RecordStore().Query(kMesPlanRecords, {});
        const auto design = fake.RecordStore().Query(kMesDesignBomRecords, {});
        const auto answer = Ask(fake, c.path, c.json);
        EXPECT_EQ(answer->GetChildValue("code"), c.code) << c.name << ": " << answer->ToJson();
        // A refusal must also carry a message; its wording is left open here.
        EXPECT_FALSE(answer->GetChildValue("msg").empty()) << c.name;
        // Both tables are compared in full after each case, whichever of them the request was
        // aimed at.
        EXPECT_EQ(fake.RecordStore().Query(kMesPlanRecords, {}), plans) << c.name;
        EXPECT_EQ(fake.RecordStore().Query(kMesDesignBomRecords, {}), design) << c.name;
    }
}

TEST(FakeServiceMesChain, EveryNewStandInStartsTheRecordsFromTheirSamples)
{
    {
        // Lives in the inner block and is gone before the second is built, so the changes below
        // could reach that one only through shared state.
        FakeService first;
        ASSERT_EQ(Stepped(first, "/api/doneMESProductionPlan", "9701"), "0");
        ASSERT_EQ(Ask(first, "/api/deleteMESEBom", R"({"items":[{"id":"9501"}]})")->GetChildValue("code"),
                  "0");
    }
    FakeService second;
    EXPECT_EQ(PlanState(second, "9701"), "waiting");
    // Counts alone would miss a changed record, so the state of 9701 is checked above and the
    // design lines below.
    EXPECT_EQ(second.RecordStore().Query(kMesPlanRecords, {}).size(), 3u);
    EXPECT_EQ(second.RecordStore().Query(kMesDesignBomRecords, {}).size(), 2u);
    const auto read = Ask(second, "/api/queryMESProductionPlan", R"({"id":"9701"})");
    ASSERT_NE(RowOf(*read, "9701"), nullptr);
    EXPECT_EQ(RowOf(*read, "9701")->GetChildValue("pp_number"), "SC20261229701");
    // The sample plan has two material lines, which must come back nested in the plan as a saved
    // plan's do.
    EXPECT_EQ(RowOf(*read, "9701")->FindChild("MES_M_BOM")->children.size(), 2u);
}

} // namespace mes_chain_test
