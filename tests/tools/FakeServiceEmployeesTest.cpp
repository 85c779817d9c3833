// The branches' employees in the stand-in's one set of books: the rows of an employee import are
// stored employees 员工管理 lists at the 网点 the import was made in; a row without a field the
// service needs is refused with its message and stores nothing, as is a change of an employee the
// store does not hold.

#include "tests/support/FakeImportRecords.h"
#include "tests/support/FakeService.h"
#include "tests/tools/AskStandIn.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace employees_test
{

// In C++20 a u8 literal is made of char8_t and does not convert to std::string. Reading it through
// a char pointer is allowed and keeps the UTF-8 bytes as they are. The text must end in a zero and
// must not be null.
std::string U8(const char8_t* text)
{
    return reinterpret_cast<const char*>(text);
}

// The employee list of 杭州总部 as 员工管理 asks for it.
constexpr const char* kHeadOfficeStaff = R"({"department_id":"7","strict":"1","offset":"0","rows":"40"})";

// Gives the names in the order the service lists them, which the import test compares exactly. An
// answer without items gives an empty list. The request asks for 40 rows, so the comparison holds
// only while the branch's staff fits into them.
std::vector<std::string> Names(FakeService& fake)
{
    std::vector<std::string> names;
    const auto listed = Ask(fake, "/api/queryEmployee", kHeadOfficeStaff);
    if (const CAPPParamItem* items = listed->FindChild("items"))
        for (const auto& item : items->children)
            names.push_back(item->GetChildValue("name"));
    return names;
}

// Reads the branch's list before and after importing two rows. The new employees must follow the
// existing ones, in the order of the import.
TEST(FakeServiceEmployees, ImportedRowsAreStoredEmployeesListedAtTheirBranch)
{
    FakeService fake;
    const std::vector<std::string> before = Names(fake);
    const std::string rows = R"({"items":[{"name":")" + U8(u8"赵海峰") +
                             R"(","job_number":"A1021","mobile":"13805711234","iseq":"1","is_import":"1",)"
                             R"("department_id":"7"},{"name":")" +
                             U8(u8"钱晓燕") +
                             R"(","job_number":"A1022","iseq":"2","is_import":"1","department_id":"7"}]})";
    const auto answer = Ask(fake, "/api/insertEmployee", rows);
    ASSERT_EQ(answer->GetChildValue("code"), "0");
    // An import reports on each row in the row's own error_code, so the answer's code is not
    // enough to show that both were stored.
    for (const auto& row : answer->FindChild("items")->children)
        EXPECT_EQ(row->GetChildValue("error_code"), "0") << row->GetChildValue("msg");

    std::vector<std::string> expected = before;
    expected.push_back(U8(u8"赵海峰"));
    expected.push_back(U8(u8"钱晓燕"));
    EXPECT_EQ(Names(fake), expected);
    // Asks by job number without naming a branch, so the fields checked below come from the stored
    // employee.
    const auto listed = Ask(fake, "/api/queryEmployee", R"({"job_number":"A1021"})");
    const CAPPParamItem* employee = RowOf(*listed, "job_number", "A1021");
    ASSERT_NE(employee, nullptr);
    EXPECT_EQ(employee->GetChildValue("mobile"), "13805711234");
    // The import sent only department_id 7; the branch's name is filled in by the service.
    EXPECT_EQ(employee->GetChildValue("department_name"), U8(u8"杭州总部"));
    // Not sent by the import either: a new employee starts as on.
    EXPECT_EQ(employee->GetChildValue("state"), "on");
    // The flag only marks the request as an import and must not become a field of the employee.
    EXPECT_EQ(employee->FindChild("is_import"), nullptr);
    // Another branch's list does not hold them.
    const auto yiwu = Ask(fake, "/api/queryEmployee", R"({"department_id":"9","strict":"1"})");
    EXPECT_EQ(RowOf(*yiwu, "job_number", "A1021"), nullptr);
}

// The hand-over sheet's receivers, as its receiver box asks for them.
std::vector<std::string> Receivers(FakeService& fake)
{
    std::vector<std::string> names;
    const auto listed = Ask(fake, "/api/queryEmployee",
                            R"({"rz_query_type":"account","department_id":"7","offset":"0","rows":"100"})");
    if (const CAPPParamItem* items = listed->FindChild("items"))
        for (const auto& item : items->children)
            names.push_back(item->GetChildValue("username"));
    return names;
}

// One employee is added with an account, another loses his and the first is then deleted, with the
// full receiver list compared after each step. The steps build on each other, so their order
// matters.
TEST(FakeServiceEmployees, AnEmployeeGivenAnAccountOnTheEmployeePageReceivesHandOversUntilDeleted)
{
    FakeService fake;
    const std::vector<std::string> before = Receivers(fake);
    EXPECT_EQ(before, (std::vector<std::string>{"zhengxm", "linfang", "zhaoht", "demo", "zhangkj"}));
    // This is a save from the page, without is_import. It has to send the branch's name as well as
    // its id, since a save without the name is refused with 400.
    const auto saved = Ask(fake, "/api/insertEmployee",
                           R"({"items":[{"name":")" + U8(u8"周文斌") + R"(","department_name":")" +
                               U8(u8"杭州总部") + R"(","department_id":"7","username":"zhouwb"}]})");
    ASSERT_EQ(saved->GetChildValue("code"), "0") << saved->ToJson();
    ASSERT_FALSE(saved->FindChild("items")->children.empty());
    // The service assigns the id, and the deletion at the end needs it.
    const std::string id = saved->FindChild("items")->children[0]->GetChildValue("id");
    // The new account is listed after zhaoht and before demo, not at the end, so the position is
    // part of what is checked.
    EXPECT_EQ(Receivers(fake),
              (std::vector<std::string>{"zhengxm", "linfang", "zhaoht", "zhouwb", "demo", "zhangkj"}));
    // An employee whose account is taken off receives no more.
    ASSERT_EQ(Ask(fake, "/api/updateEmployee",
                  R"({"items":[{"id":"5105","name":")" + U8(u8"赵海涛") + R"(","department_name":")" +
                      U8(u8"杭州总部") + R"(","username":""}]})")
                  ->GetChildValue("code"),
              "0");
    // Only zhaoht, the account of employee 5105, drops out; the others keep their order.
    EXPECT_EQ(Receivers(fake), (std::vector<std::string>{"zhengxm", "linfang", "zhouwb", "demo", "zhangkj"}));
    ASSERT_EQ(
        Ask(fake, "/api/deleteEmployee", R"({"items":[{"id":")" + id + R"("}]})")->GetChildValue("code"),
        "0");
    // Deleting the new employee takes zhouwb off the list, and zhaoht does not come back.
    EXPECT_EQ(Receivers(fake), (std::vector<std::string>{"zhengxm", "linfang", "demo", "zhangkj"}));
}

struct Refusal {
    const char* name;
    const char* path;
    // A string rather than a pointer, because several bodies are joined at run time with Chinese
    // names.
    std::string json;
    const char* code;    // of the answer, or of the row for an import
    const char* message; // a part of the message
};

// Covers both ways an employee is refused. An import answers 1 on the row concerned, while a page
// save or a change answers with a code for the whole request. In both cases the number of
// employees must stay the same.
TEST(FakeServiceEmployees, ARowWithoutWhatTheServiceNeedsIsRefusedAndStoresNothing)
{
    // The message has to name what was wrong: the missing field for an import, or the id 4711 for
    // an employee who is not stored.
    const Refusal refusals[] = {
        {"ImportedWithoutName", "/api/insertEmployee",
         R"({"items":[{"job_number":"A1031","iseq":"1","is_import":"1","department_id":"7"}]})", "1", "name"},
        {"ImportedWithoutBranch", "/api/insertEmployee",
         R"({"items":[{"name":")" + U8(u8"孙志远") +
             R"(","job_number":"A1032","iseq":"1","is_import":"1"}]})",
         "1", "department_id"},
        {"SavedWithoutBranchName", "/api/insertEmployee",
         R"({"items":[{"name":")" + U8(u8"孙志远") + R"("}]})", "400", ""},
        {"UnknownEmployee", "/api/updateEmployee",
         R"({"items":[{"id":"4711","name":")" + U8(u8"孙志远") + R"(","department_name":")" +
             U8(u8"杭州总部") + R"("}]})",
         "404", "4711"},
    };
    for (const Refusal& refusal : refusals) {
        // Each refusal gets fresh books, so the total read first is the sample's own.
        FakeService fake;
        const std::string before = Ask(fake, "/api/queryEmployee", "{}")->GetChildValue("total");
        const auto answer = Ask(fake, refusal.path, refusal.json);
        const CAPPParamItem* items = answer->FindChild("items");
        // The expected code decides where to look: "1" means the first row of an import, anything
        // else the answer itself. Without any items the answer is used too, so the test fails on a
        // comparison instead of reading a missing row. The std::string makes this a comparison of
        // text, not of addresses.
        const CAPPParamItem* row =
            refusal.code == std::string("1") && items != nullptr && !items->children.empty()
                ? items->children.front().get()
                : nullptr;
        const std::string code =
            row != nullptr ? row->GetChildValue("error_code") : answer->GetChildValue("code");
        const std::string message = row != nullptr ? row->GetChildValue("msg") : answer->GetChildValue("msg");
        EXPECT_EQ(code, refusal.code) << refusal.name;
        EXPECT_NE(message.find(refusal.message), std::string::npos) << refusal.name << ": " << message;
        // Asked without conditions, so an employee stored under any branch, or under none, would
        // show in the total.
        EXPECT_EQ(Ask(fake, "/api/queryEmployee", "{}")->GetChildValue("total"), before) << refusal.name;
        // Checks the import's own record of what it created, besides the employee list.
        EXPECT_TRUE(fake.Imports().Created().empty()) << refusal.name;
    }
}

} // namespace employees_test
