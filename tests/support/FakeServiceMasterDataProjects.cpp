// The stand-in's projects: a Zhejiang trading company's recurring business per customer (in
// use, stopped, voided), the service providers and accounts of each, and the commands on them:
// deletions of voided projects only, stopping and starting, relations added by name. A command
// the account lacks the right for is refused. The sign-in user's own projects (the lookup of
// other pages) stay the sample file's.

#include "tests/support/FakeService.h"
#include "tests/support/FakeServiceMasterDataBook.h"
#include "tests/support/FakeServiceMasterDataBooks.h"

#include <mutex>
#include <utility>

namespace
{

using masterbook::Row;
using masterbook::Rows;
using masterbook::Text;

struct ProjectBooks {
    Rows projects;
    Rows suppliers;
    Rows users;
    int nextId = 7300;
};

std::mutex g_projectLock;

Row SampleProject(const char* id, const char8_t* name, const char* type, const char8_t* customer, const char* taxRate,
                  const char8_t* origin, const char8_t* dest)
{
    return {{"id", id},
            {"department_id", "7"},
            {"project_name", Text(name)},
            {"project_type", type},
            {"customer_name", Text(customer)},
            {"is_disabled", "0"},
            {"is_invalid", "0"},
            {"tax_rate", taxRate},
            {"origin_address", Text(origin)},
            {"dest_address", Text(dest)},
            {"remark", ""},
            {"created_time", "2026-02-10 09:30:00"}};
}

ProjectBooks SampleProjectBooks()
{
    ProjectBooks books;
    books.projects = {
        SampleProject("7101", u8"华东仓配项目", "distribution", u8"杭州天禾电器有限公司", "9",
                      u8"杭州市余杭区良渚街道好运路18号", u8"上海市青浦区华新镇华志路1688号"),
        SampleProject("7102", u8"义乌小商品集拼", "trunk", u8"义乌市恒丰小商品贸易公司", "6",
                      u8"义乌市福田街道商城大道88号", u8"宁波市北仑区新碶街道明州路66号"),
        SampleProject("7103", u8"港城五金零担", "milk_run", u8"宁波港城五金制品厂", "9", u8"宁波市北仑区新碶街道明州路66号",
                      u8"杭州市萧山区宁围街道通惠路300号"),
        SampleProject("7104", u8"锦纶纺织整车", "drayage", u8"绍兴柯桥锦纶纺织有限公司", "9", u8"绍兴市柯桥区笛扬路1217号",
                      u8"金华市婺城区八一南街520号"),
    };
    // One stopped for the winter; one entered by mistake and voided.
    books.projects[2]["is_disabled"] = "1";
    books.projects[3]["is_invalid"] = "1";
    books.suppliers = {
        {{"id", "7401"}, {"project_id", "7101"}, {"project_name", books.projects[0]["project_name"]},
         {"supplier_name", Text(u8"浙江通途运输有限公司")}},
        {{"id", "7402"}, {"project_id", "7102"}, {"project_name", books.projects[1]["project_name"]},
         {"supplier_name", Text(u8"金华速达货运代理部")}},
    };
    books.users = {
        {{"id", "7501"}, {"project_id", "7101"}, {"project_name", books.projects[0]["project_name"]},
         {"username", "zhengxm"}, {"employee_name", Text(u8"郑晓明")}},
    };
    return books;
}

ProjectBooks& ProjectBooksNow()
{
    static ProjectBooks books = SampleProjectBooks();
    return books;
}

const std::pair<const char*, const char*> kProjectGuards[] = {
    {"/api/insertProject", "project_new"},           {"/api/invalidProject", "project_invalid"},
    {"/api/deleteProject", "project_delete"},        {"/api/disableProject", "project_disable"},
    {"/api/enableProject", "project_enable"},        {"/api/addProjectSupplier", "project_supplier_add"},
    {"/api/deleteProjectSupplier", "project_supplier_delete"}, {"/api/addProjectUser", "project_user_add"},
    {"/api/deleteProjectUser", "project_user_delete"},
};

// "project_state": 0 in use, 1 stopped, 2 voided; empty for all.
bool ProjectInState(const Row& row, const std::string& state)
{
    const bool invalid = masterbook::Field(row, "is_invalid") == "1";
    if (state.empty())
        return true;
    if (state == "2")
        return invalid;
    return !invalid && masterbook::Field(row, "is_disabled") == state;
}

// Relations added by name: each sent item a new row of its project, unless already related.
std::string AddRelations(ProjectBooks& books, Rows& rows, const CAPPParamItem& params, const char* nameField)
{
    const CAPPParamItem* items = masterbook::SentItems(params);
    if (items == nullptr)
        return R"({"code":"400","msg":"no record"})";
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* added = reply.AddArray("items");
    for (const auto& item : items->children) {
        const std::string project = item->GetChildValue("project_id");
        const std::string name = item->GetChildValue(nameField);
        const Row* owner = masterbook::Find(books.projects, project);
        if (owner == nullptr || name.empty())
            return masterbook::Refusal("400", u8"项目不存在");
        const bool known = std::any_of(rows.begin(), rows.end(), [&](const Row& row) {
            return masterbook::Field(row, "project_id") == project && masterbook::Field(row, nameField) == name;
        });
        if (known)
            continue;
        rows.push_back({{"id", std::to_string(books.nextId++)},
                        {"project_id", project},
                        {"project_name", masterbook::Field(*owner, "project_name")},
                        {nameField, name}});
        masterbook::AddRow(*added, rows.back());
    }
    return reply.ToJson();
}

} // namespace

void ResetMasterDataProjectBooks()
{
    std::lock_guard<std::mutex> lock(g_projectLock);
    ProjectBooksNow() = SampleProjectBooks();
}

std::string FakeService::MasterProjectAnswer(const std::string& path, const CAPPParamItem& params)
{
    for (const auto& [guarded, right] : kProjectGuards)
        if (path == guarded && RightWithheld(right))
            return masterbook::Refusal("403", u8"没有该操作的权限");
    std::lock_guard<std::mutex> lock(g_projectLock);
    ProjectBooks& books = ProjectBooksNow();
    if (path == "/api/queryProject")
        return masterbook::Query(books.projects, params, [&params](const Row& row) {
            return masterbook::Matches(row, params, "id") && masterbook::Matches(row, params, "project_name", false) &&
                   ProjectInState(row, params.GetChildValue("project_state"));
        });
    if (path == "/api/insertProject" || path == "/api/updateProject")
        return masterbook::Save(books.projects, params, books.nextId, [](Row& row) {
            row["is_disabled"] = "0";
            row["is_invalid"] = "0";
            row["created_time"] = "2026-12-28 09:00:00";
        });
    if (path == "/api/invalidProject")
        return masterbook::Change(books.projects, params, [](Row& row) {
            row["is_invalid"] = "1";
            return true;
        });
    if (path == "/api/enableProject" || path == "/api/disableProject") {
        const std::string disabled = path == "/api/disableProject" ? "1" : "0";
        return masterbook::Change(books.projects, params, [&disabled](Row& row) {
            row["is_disabled"] = disabled;
            return true;
        });
    }
    if (path == "/api/deleteProject") {
        const CAPPParamItem* items = masterbook::SentItems(params);
        if (items != nullptr)
            for (const auto& item : items->children)
                if (const Row* row = masterbook::Find(books.projects, item->GetChildValue("id"));
                    row != nullptr && masterbook::Field(*row, "is_invalid") != "1")
                    return masterbook::Refusal("400", u8"项目未作废，不能删除");
        return masterbook::Remove(books.projects, params);
    }
    if (path == "/api/queryProjectSupplier")
        return masterbook::Query(books.suppliers, params,
                                 [&params](const Row& row) { return masterbook::Matches(row, params, "project_id"); });
    if (path == "/api/addProjectSupplier")
        return AddRelations(books, books.suppliers, params, "supplier_name");
    if (path == "/api/deleteProjectSupplier")
        return masterbook::Remove(books.suppliers, params);
    // The accounts of one project; the sign-in user's project lookup is the sample file's.
    if (path == "/api/queryProjectUser" && !params.GetChildValue("project_id").empty())
        return masterbook::Query(books.users, params,
                                 [&params](const Row& row) { return masterbook::Matches(row, params, "project_id"); });
    if (path == "/api/addProjectUser") {
        std::string reply = AddRelations(books, books.users, params, "username");
        // The account's holder, as the list shows it.
        for (Row& row : books.users)
            if (masterbook::Field(row, "employee_name").empty())
                row["employee_name"] = masterbook::Field(row, "username");
        return reply;
    }
    if (path == "/api/deleteProjectUser")
        return masterbook::Remove(books.users, params);
    return {};
}
