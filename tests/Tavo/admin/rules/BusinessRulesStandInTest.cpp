// The stand-in's business rules as the service keeps them: a company-wide rule saved from one
// branch is what every branch's query answers, a branch's own rule and option stay its own, and
// a save without its branch, a rule without its table or an option without its name is refused
// whole, changing nothing.

#include "tests/support/FakeService.h"
#include "tests/support/FakeServiceBusinessRules.h"
#include "tests/support/StandInAnswer.h"

#include "src/json/Json.h"
#include "src/params/ParamItem.h"

#include <gtest/gtest.h>

#include <string>

namespace rules_stand_in
{

// The stand-in's answer to the request as the sample account sends it, signed and in session.
std::string Said(const std::string& answer, const char* field)
{
    CAPPParamItem reply;
    EXPECT_NE(ParseJsonText(&reply, answer.c_str(), static_cast<int>(answer.size())), nullptr) << answer;
    return reply.GetChildValue(field);
}

// The field of the rule of that table in a rules answer; "<none>" when the answer has no such rule.
std::string RuleIn(const std::string& answer, const char* table, const char* field)
{
    CAPPParamItem reply;
    (void)ParseJsonText(&reply, answer.c_str(), static_cast<int>(answer.size()));
    if (const CAPPParamItem* rules = reply.FindChild("ORDER_NUMBER"))
        for (const auto& rule : rules->children)
            if (rule->GetChildValue("table_name") == table)
                return rule->GetChildValue(field);
    return "<none>";
}

std::string OptionIn(const std::string& answer, const char* name)
{
    CAPPParamItem reply;
    (void)ParseJsonText(&reply, answer.c_str(), static_cast<int>(answer.size()));
    if (const CAPPParamItem* options = reply.FindChild("RZ_PARAMS_SETTING"))
        for (const auto& option : options->children)
            if (option->GetChildValue("name") == name)
                return option->GetChildValue("value");
    return "<none>";
}

TEST(BusinessRulesStandInTest, ACompanyRuleSavedFromOneBranchIsEveryBranchsAndABranchRuleStaysItsOwn)
{
    FakeService fake;
    const std::string saved = StandInAnswer(
        fake, "/api/v1/updateRule",
        R"({"items":[{"department_id":"9","ORDER_NUMBER":[{"s_num":7,"department_id":"0","table_name":"C_SHIPPING_ORDER"},)"
        R"({"seq":600,"table_name":"RZ_SHIPPING_ORDER"}],)"
        R"("RZ_PARAMS_SETTING":[{"type":"config","name":"billing_window","value":"9"}]}]})");
    EXPECT_EQ(Said(saved, "code"), "0") << saved;
    // The save answers what branch 9 holds then.
    EXPECT_EQ(RuleIn(saved, "RZ_SHIPPING_ORDER", "seq"), "600");
    EXPECT_EQ(RuleIn(saved, "RZ_SHIPPING_ORDER", "dp_code"), "YW");
    EXPECT_EQ(OptionIn(saved, "billing_window"), "9");

    const std::string headOffice = StandInAnswer(fake, "/api/queryRule", R"({"department_id":"7"})");
    EXPECT_EQ(RuleIn(headOffice, "C_SHIPPING_ORDER", "s_num"), "7");
    EXPECT_EQ(RuleIn(headOffice, "C_SHIPPING_ORDER", "dp_code"), "HZ");
    EXPECT_EQ(RuleIn(headOffice, "RZ_SHIPPING_ORDER", "seq"), "1287");
    EXPECT_EQ(OptionIn(headOffice, "billing_window"), "3");
    const std::string yiwu = StandInAnswer(fake, "/api/queryRule", R"({"department_id":"9"})");
    EXPECT_EQ(RuleIn(yiwu, "RZ_SHIPPING_ORDER", "seq"), "600");
    EXPECT_EQ(OptionIn(yiwu, "billing_window"), "9");
    // A branch rule for a table the branch had none of is a new rule of that branch alone.
    (void)StandInAnswer(
        fake, "/api/v1/updateRule",
        R"({"items":[{"department_id":"15","ORDER_NUMBER":[{"dp_code":"NR","table_name":"RZ_HAND_OVER"}]}]})");
    EXPECT_EQ(KeptNumberRuleField(fake.RecordStore(), "15", "RZ_HAND_OVER", "dp_code"), "NR");
    EXPECT_EQ(KeptNumberRuleField(fake.RecordStore(), "7", "RZ_HAND_OVER", "dp_code"), "JZ");
}

TEST(BusinessRulesStandInTest, ASaveMissingWhatItNamesIsRefusedWholeAndChangesNothing)
{
    struct Case {
        const char* path;
        const char* json;
        const char* missing; // the field the refusal names
    };
    const Case cases[] = {
        {"/api/v1/updateRule",
         R"({"items":[{"ORDER_NUMBER":[{"seq":5,"table_name":"RZ_SHIPPING_ORDER"}],)"
         R"("RZ_PARAMS_SETTING":[{"type":"config","name":"billing_window","value":"8"}]}]})",
         "department_id"},
        {"/api/v1/updateRule",
         R"({"items":[{"department_id":"7","ORDER_NUMBER":[{"seq":5,"table_name":"RZ_SHIPPING_ORDER"},{"seq":6}],)"
         R"("RZ_PARAMS_SETTING":[{"type":"config","name":"billing_window","value":"8"}]}]})",
         "table_name"},
        {"/api/v1/updateRule",
         R"({"items":[{"department_id":"7","ORDER_NUMBER":[{"seq":5,"table_name":"RZ_SHIPPING_ORDER"}],)"
         R"("RZ_PARAMS_SETTING":[{"type":"config","name":"billing_window","value":"8"},{"type":"config","value":"1"}]}]})",
         "name"},
        {"/api/queryRule", R"({})", "department_id"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        FakeService fake;
        const std::string answer = StandInAnswer(fake, c.path, c.json);
        EXPECT_EQ(Said(answer, "code"), "400") << answer;
        EXPECT_NE(Said(answer, "msg").find(c.missing), std::string::npos) << answer;
        EXPECT_EQ(KeptNumberRuleField(fake.RecordStore(), "7", "RZ_SHIPPING_ORDER", "seq"), "1287");
        EXPECT_EQ(KeptBusinessOption(fake.RecordStore(), "7", "billing_window"), "3");
    }
}

} // namespace rules_stand_in
