// The stand-in's projects on the record store: a Zhejiang trading company's recurring business
// per customer (in use, stopped, voided), the service providers and accounts of each, and the
// commands on them: deletions of voided projects only, stopping and starting, relations added by
// name. A command the account lacks the right for is refused. The sign-in user's own projects
// (the lookup of other pages) stay the sample file's.

#include "tests/support/FakeRecordTables.h"
#include "tests/support/FakeService.h"
#include "tests/support/FakeServiceMasterData.h"
#include "tests/support/FakeServiceMasterDataStore.h"
#include "tests/support/StoreReplies.h"

#include "src/params/ParamItem.h"

#include <mutex>
#include <string>
#include <utility>
#include <vector>

// A named namespace: the support files are compiled in unity batches.
namespace master_projects
{

using store_replies::Field;
using store_replies::Matches;
using Record = FakeRecordStore::Record;
using master_store::Utf8;

// Seeds the store with sample projects and their supplier and user relations, then answers the
// project requests against those records. A request first passes the table of guarded paths, then
// takes one lock held until its reply is built, then goes to the branch for its path. Lists filter
// stored rows, while saves, state changes and removals go through the master_store helpers.
// Relations have their own two-pass routine, because each new one is checked against the projects
// and against the relations already held. An empty string comes back for a path that no branch
// takes.
struct ProjectSamples {
    std::vector<Record> projects;
    std::vector<Record> suppliers;
    std::vector<Record> users;
};

// A request's checks and writes go together.
std::mutex g_projectLock;

// Every sample starts in use, with both flags "0"; SampleProjects flips them afterwards. Utf8 is
// needed because a char8_t literal does not convert to the std::string values of a record.
Record SampleProject(const char* id, const char8_t* name, const char* type, const char8_t* customer,
                     const char* taxRate, const char8_t* origin, const char8_t* dest)
{
    return {{"id", id},
            {"department_id", "7"},
            {"project_name", Utf8(name)},
            {"project_type", type},
            {"customer_name", Utf8(customer)},
            {"is_disabled", "0"},
            {"is_invalid", "0"},
            {"tax_rate", taxRate},
            {"origin_address", Utf8(origin)},
            {"dest_address", Utf8(dest)},
            {"remark", ""},
            {"created_time", "2026-02-10 09:30:00"}};
}

// The projects must be filled in first: the later statements pick them by position to set flags
// and to copy names into the relations.
ProjectSamples SampleProjects()
{
    ProjectSamples books;
    books.projects = {
        SampleProject("7101", u8"华东仓配项目", "distribution", u8"杭州天禾电器有限公司", "9",
                      u8"杭州市余杭区良渚街道好运路18号", u8"上海市青浦区华新镇华志路1688号"),
        SampleProject("7102", u8"义乌小商品集拼", "trunk", u8"义乌市恒丰小商品贸易公司", "6",
                      u8"义乌市福田街道商城大道88号", u8"宁波市北仑区新碶街道明州路66号"),
        SampleProject("7103", u8"港城五金零担", "milk_run", u8"宁波港城五金制品厂", "9",
                      u8"宁波市北仑区新碶街道明州路66号", u8"杭州市萧山区宁围街道通惠路300号"),
        SampleProject("7104", u8"锦纶纺织整车", "drayage", u8"绍兴柯桥锦纶纺织有限公司", "9",
                      u8"绍兴市柯桥区笛扬路1217号", u8"金华市婺城区八一南街520号"),
    };
    // One stopped for the winter; one entered by mistake and voided.
    books.projects[2]["is_disabled"] = "1";
    // Index 3 is project 7104 and index 2 above is 7103. A sample inserted before them would move
    // the flags to other projects.
    books.projects[3]["is_invalid"] = "1";
    // The name is copied from the project itself, so a relation's project_id and project_name
    // agree. Index 0 has to stay 7101 and index 1 has to stay 7102 for that.
    books.suppliers = {
        {{"id", "7401"},
         {"project_id", "7101"},
         {"project_name", books.projects[0]["project_name"]},
         {"supplier_name", Utf8(u8"浙江通途运输有限公司")}},
        {{"id", "7402"},
         {"project_id", "7102"},
         {"project_name", books.projects[1]["project_name"]},
         {"supplier_name", Utf8(u8"金华速达货运代理部")}},
    };
    books.users = {
        {{"id", "7501"},
         {"project_id", "7101"},
         {"project_name", books.projects[0]["project_name"]},
         {"username", "zhengxm"},
         {"employee_name", Utf8(u8"郑晓明")}},
    };
    return books;
}

// Pairs of exact request path and the right it needs. A path absent from this table is answered
// without a right check here, so a new guarded command needs a row as well as a branch.
const std::pair<const char*, const char*> kProjectGuards[] = {
    {"/api/insertProject", "project_new"},
    {"/api/invalidProject", "project_invalid"},
    {"/api/deleteProject", "project_delete"},
    {"/api/disableProject", "project_disable"},
    {"/api/enableProject", "project_enable"},
    {"/api/addProjectSupplier", "project_supplier_add"},
    {"/api/deleteProjectSupplier", "project_supplier_delete"},
    {"/api/addProjectUser", "project_user_add"},
    {"/api/deleteProjectUser", "project_user_delete"},
};

// "project_state": 0 in use, 1 stopped, 2 voided; empty for all.
bool ProjectInState(const Record& row, const std::string& state)
{
    // Voided outranks stopped. Sample 7104 has is_disabled "0" and is_invalid "1", so it is found
    // under "2" and not under "0".
    const bool invalid = Field(row, "is_invalid") == "1";
    if (state.empty())
        return true;
    if (state == "2")
        return invalid;
    // States "0" and "1" are compared directly with the stored flag, which uses the same two
    // digits: 7103, with is_disabled "1", answers to "1".
    return !invalid && Field(row, "is_disabled") == state;
}

// Relations added by name: each sent item a new record of its project, unless already related;
// a project the store does not hold refuses the request.
std::string AddRelations(FakeRecordStore& store, const StoreTable& table, const CAPPParamItem& params,
                         const char* nameField)
{
    const CAPPParamItem* items = params.FindChild("items");
    if (items == nullptr || items->children.empty())
        return FakeRecordStore::MissingField(table, "items");
    // Every item is checked before anything is written. If the third of three items names an
    // unknown project, the request is refused and the first two are not added either.
    for (const auto& item : items->children) {
        const std::string project = item->GetChildValue("project_id");
        if (project.empty())
            return FakeRecordStore::MissingField(table, "project_id");
        if (item->GetChildValue(nameField).empty())
            return FakeRecordStore::MissingField(table, nameField);
        // The second pass dereferences this same lookup without testing it, so the check must stay
        // ahead of it and under the same lock.
        if (!store.Find(kProjectRecords, project))
            return FakeRecordStore::UnknownRecord(kProjectRecords, project);
    }
    std::vector<Record> added;
    for (const auto& item : items->children) {
        const std::string project = item->GetChildValue("project_id");
        const std::string name = item->GetChildValue(nameField);
        // The lookup runs just before each insert, so it also catches a pair repeated within one
        // request: the second copy finds the first one stored. Sending 7101 with the supplier name
        // of sample 7401 adds nothing.
        if (!store.Query(table, {{"project_id", {project}}, {nameField, {name}}}, 0, 1).empty())
            continue;
        CAPPParamItem node;
        node.AddChild("project_id", project);
        // The project's name is taken from the store, not from the request, so a sent project_name
        // has no effect.
        node.AddChild("project_name", Field(*store.Find(kProjectRecords, project), "project_name"));
        node.AddChild(nameField, name);
        // The account's holder, as the list shows it.
        if (&table == &kProjectUserRecords)
            node.AddChild("employee_name", name);
        if (std::optional<Record> stored = store.Insert(table, node))
            added.push_back(std::move(*stored));
    }
    // Only the newly stored relations are returned; skipped duplicates are not. The empty
    // parameter item keeps the request's own fields from shaping this list.
    return master_store::ListOf(store, added, CAPPParamItem());
}

} // namespace master_projects

// All three tables come from one sample set, so the project ids in the relations refer to projects
// seeded here.
void SeedMasterProjects(FakeRecordStore& store)
{
    using namespace master_projects;
    const ProjectSamples samples = SampleProjects();
    master_store::Adopt(store, kProjectRecords, samples.projects);
    master_store::Adopt(store, kProjectSupplierRecords, samples.suppliers);
    master_store::Adopt(store, kProjectUserRecords, samples.users);
}

std::string FakeService::MasterProjectAnswer(const std::string& path, const CAPPParamItem& params)
{
    using namespace master_projects;
    // The rights are tested before the lock is taken and before any record is read, so a refused
    // command leaves the store as it was.
    for (const auto& [guarded, right] : kProjectGuards)
        if (path == guarded && RightWithheld(right))
            return FakeRecordStore::Refusal("403", Utf8(u8"没有该操作的权限"));
    // Held to the end of the function, so another project request cannot remove a record between a
    // check and the write that relies on it.
    std::lock_guard<std::mutex> lock(g_projectLock);
    FakeRecordStore& store = RecordStore();
    // Builds a change that gives each record the same fields. The inner lambda captures by copy
    // because the parameter is gone once sets returns.
    const auto sets = [](Record fields) {
        return [fields](const Record&, const CAPPParamItem&) { return fields; };
    };
    if (path == "/api/queryProject")
        return master_store::List(store, kProjectRecords, params, [&params](const Record& row) {
            return Matches(row, params, "id") && Matches(row, params, "project_name", false) &&
                   ProjectInState(row, params.GetChildValue("project_state"));
        });
    // The defaults reach new records only; an update writes just the fields sent. A project
    // created here starts in use and not voided unless the request says otherwise.
    if (path == "/api/insertProject" || path == "/api/updateProject")
        return master_store::Save(
            store, kProjectRecords, params,
            {{"is_disabled", "0"}, {"is_invalid", "0"}, {"created_time", "2026-12-28 09:00:00"}});
    if (path == "/api/invalidProject")
        return master_store::ChangeAll(store, kProjectRecords, params, sets({{"is_invalid", "1"}}));
    // Only is_disabled is touched, so starting a voided project leaves it voided.
    if (path == "/api/enableProject" || path == "/api/disableProject")
        return master_store::ChangeAll(store, kProjectRecords, params,
                                       sets({{"is_disabled", path == "/api/disableProject" ? "1" : "0"}}));
    // An empty string from the check allows the removal, any other text is the refusal sent back.
    // With 7104 and 7101 in one request, 7101 is not voided, so neither is removed.
    if (path == "/api/deleteProject")
        return master_store::RemoveAll(store, kProjectRecords, params, [](const Record& held) {
            return Field(held, "is_invalid") == "1"
                       ? std::string()
                       : FakeRecordStore::Refusal("400", Utf8(u8"项目未作废，不能删除"));
        });
    if (path == "/api/queryProjectSupplier")
        return master_store::List(store, kProjectSupplierRecords, params, [&params](const Record& row) {
            return Matches(row, params, "project_id");
        });
    if (path == "/api/addProjectSupplier")
        return AddRelations(store, kProjectSupplierRecords, params, "supplier_name");
    if (path == "/api/deleteProjectSupplier")
        return master_store::RemoveAll(store, kProjectSupplierRecords, params);
    // The accounts of one project; the sign-in user's project lookup is the sample file's.
    if (path == "/api/queryProjectUser" && !params.GetChildValue("project_id").empty())
        return master_store::List(store, kProjectUserRecords, params, [&params](const Record& row) {
            return Matches(row, params, "project_id");
        });
    if (path == "/api/addProjectUser")
        return AddRelations(store, kProjectUserRecords, params, "username");
    if (path == "/api/deleteProjectUser")
        return master_store::RemoveAll(store, kProjectUserRecords, params);
    return {};
}
