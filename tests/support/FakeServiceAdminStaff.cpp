// The stand-in's departments and employees: a Hangzhou head office with its outlets in Ningbo
// and Yiwu and a seasonal one, and the staff of the two branches the sample login works in
// (杭州总部 7 and 义乌分部 9), which the employee list asks for by its 网点. The books keep
// what the service did (new and changed records, deletes, the receiving point, the published
// menu) as records of the store, so that a list queried again shows it; each command needs its
// right. Rows of employees sent by an Excel import are stored there by the import ledger.

#include "tests/support/FakeServiceAdminStaff.h"

#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeRecordTables.h"
#include "tests/support/FakeService.h"
#include "tests/support/StoreReplies.h"

#include "src/json/Json.h"
#include "src/params/ParamItem.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace
{

using StaffRow = std::map<std::string, std::string>;

// In C++20 a u8 literal is made of char8_t and does not convert to std::string, so its bytes are
// read here as plain char. The text must end in a null character, because the string's length is
// found that way.
std::string StaffText(const char8_t* text)
{
    return reinterpret_cast<const char*>(text);
}

// The name fills both "name" and "title". State and flags start at plain defaults: enabled, not
// the receiver, not temporary. A sample that differs is patched by SampleStaffRecords after the
// list is built.
StaffRow SampleDepartment(const char* id, const char8_t* name, const char8_t* shortName, const char* type,
                          const char8_t* address, const char* phone, const char8_t* province,
                          const char8_t* city)
{
    return {{"id", id},
            {"name", StaffText(name)},
            {"title", StaffText(name)},
            {"short_name", StaffText(shortName)},
            {"department_type", type},
            {"department_state", "enabled"},
            {"d_business_type", "tms"},
            {"is_receiver", "0"},
            {"is_project", "0"},
            {"is_temp", "0"},
            {"address", StaffText(address)},
            {"phone", phone},
            {"province", StaffText(province)},
            {"city", StaffText(city)},
            {"contact", StaffText(u8"王晓明")}};
}

// Carries the sample rows from SampleStaffRecords to SeedAdminStaff, one vector per store table.
// It has no employees.
struct SampleStaff {
    std::vector<StaffRow> departments;
    std::vector<StaffRow> approvals;
};

// Builds the rows in two steps: a common shape from the helpers, then changes made by position.
// The order of the entries therefore matters: inserting a department or an approval in the middle
// shifts the indexes used further down.
SampleStaff SampleStaffRecords()
{
    SampleStaff books;
    books.departments = {
        SampleDepartment("12", u8"杭州总部", u8"杭州", "branch", u8"杭州市余杭区仁和街道东安路9号",
                         "0571-82861234", u8"浙江省", u8"杭州市"),
        SampleDepartment("15", u8"宁波北仑网点", u8"北仑", "site", u8"宁波市北仑区新碶街道明州路66号",
                         "0574-86881234", u8"浙江省", u8"宁波市"),
        SampleDepartment("18", u8"义乌国际商贸城网点", u8"义乌", "site", u8"义乌市福田街道商城大道88号",
                         "0579-85201234", u8"浙江省", u8"金华市"),
        SampleDepartment("21", u8"双十一临时网点", u8"临时", "site", u8"杭州市萧山区宁围街道通惠路300号",
                         "0571-82869999", u8"浙江省", u8"杭州市"),
    };
    // Index 0 is department 12. It is the one sample marked as receiving point, which is the state
    // that /api/setReceiver keeps when the mark moves on.
    books.departments[0]["is_receiver"] = "1";
    // Index 3 is department 21, the seasonal outlet. Being disabled as well, it drops out of a
    // list that filters by department_state "enabled".
    books.departments[3]["is_temp"] = "1";
    books.departments[3]["department_state"] = "disabled";
    // approve_state starts at "1" whatever myState says. A sample that is already decided needs
    // its approve_state set afterwards, or the two states disagree.
    const auto approval = [](const char* id, const char* type, const char* billId, const char* table,
                             const char* myState, const char8_t* applicant, const char8_t* remark) {
        return StaffRow{{"id", id},
                        {"approve_type", type},
                        {"bill_id", billId},
                        {"table_name", table},
                        {"approve_state", "1"},
                        {"my_state", myState},
                        {"username", "demo"},
                        {"name", StaffText(u8"王晓明")},
                        {"op_name", StaffText(applicant)},
                        {"submit_remark", StaffText(remark)},
                        {"submit_time", "2026-12-26 16:20:00"},
                        {"department_id", "7"}};
    };
    // my_state decides what can be done with a row in ApprovalAnswer: 9101 and 9102 ("1") can be
    // approved or rejected, 9103 ("3") can only be retracted, and 9104 ("4") is refused for all
    // three.
    books.approvals = {
        approval("9101", "t_order", "61201", "RZ_T_ORDER_STATEMENT", "1", u8"李娜", u8"十二月天禾对账单"),
        approval("9102", "expense", "66102", "RZ_EXPENSE", "1", u8"郑晓明", u8"义乌出差报销"),
        approval("9103", "wms_bill", "68103", "WMS_BILL", "3", u8"林芳", u8"仓储费账单"),
        approval("9104", "t_order_expense", "62104", "RZ_T_SUPPLIER_STATEMENT", "4", u8"何静",
                 u8"承运商对账"),
    };
    // The approval chain of the waybill statement DZ2026120001: its first approver agreed, the
    // second has yet to decide. Neither is the signed-in user, so 审批管理 does not list them.
    const auto chainStep = [&approval](const char* id, const char* userName, const char8_t* approver,
                                       const char* state) {
        // Starts from the common shape and then replaces the approver. With another username than
        // "demo", the row stays out of a query that filters by the signed-in user.
        StaffRow row = approval(id, "s_order_statement", "61001", "RZ_SHIPPING_ORDER_STATEMENT", state,
                                u8"张会计", u8"十一月恒达对账单");
        row["username"] = userName;
        row["name"] = StaffText(approver);
        row["approve_state"] = state;
        row["submit_time"] = "2026-12-01 09:30:00";
        return row;
    };
    books.approvals.push_back(chainStep("9105", "zhaoht", u8"赵海涛", "3"));
    // back() is the step just pushed, 9105, so these two lines must stay ahead of the next
    // push_back. The waiting step 9106 gets neither a remark nor a decision time.
    books.approvals.back()["approve_remark"] = StaffText(u8"金额无误");
    books.approvals.back()["approved_time"] = "2026-12-01 15:40:00";
    books.approvals.push_back(chainStep("9106", "zhengxm", u8"郑晓明", "1"));
    // Indexes 2 and 3 are still 9103 and 9104, since the chain steps were appended behind them.
    // Their approve_state is brought in line with the my_state given above.
    books.approvals[2]["approve_state"] = "3";
    books.approvals[2]["bill_value"] = "storage";
    books.approvals[3]["approve_state"] = "4"; // rejected
    return books;
}

// Maps a request path to the right it needs. A path that is not listed, such as
// /api/queryEmployee, goes on without a check. The map is built on the first call and returned by
// reference, so iterators taken from separate calls belong to the same container and may be
// compared.
const std::map<std::string, std::string>& StaffGuards()
{
    static const std::map<std::string, std::string> guards = {
        {"/api/insertDepartment", "department_new"}, {"/api/deleteDepartment", "department_delete"},
        {"/api/setReceiver", "set_receiver"},        {"/api/insertEmployee", "employee_new"},
        {"/api/updateEmployee", "employee_update"},  {"/api/deleteEmployee", "employee_delete"},
        {"/api/approveApprove", "approve_approve"},  {"/api/rejectApprove", "approve_reject"},
        {"/api/retractApprove", "approve_retract"},  {"/api/insertApproveList", "approve_new"},
    };
    return guards;
}

// A refusal with code "400" in the body, for input that breaks a rule of this file. Missing fields
// and unknown records get their replies from FakeRecordStore instead.
std::string StaffRefusal(const char8_t* message)
{
    CAPPParamItem reply;
    reply.AddChild("code", "400");
    reply.AddChild("msg", StaffText(message));
    return reply.ToJson();
}

// The answer to a list query, cut to the page the request asks for. Filtering must be finished
// before this call, or the page is taken from the wrong rows. The commands call RowsReply
// directly, without the request's paging.
std::string StaffRowsReply(const std::vector<StaffRow>& rows, const CAPPParamItem& params)
{
    const auto [offset, count] = store_replies::PageOf(params);
    return store_replies::RowsReply(rows, offset, count);
}

// An insert or update from the sent fields; required names the fields the service insists on.
std::string SaveStaffRow(FakeRecordStore& store, const StoreTable& table, const CAPPParamItem& params,
                         bool insert, const StaffRow& defaults)
{
    // Only the first item sent is saved; further items in the same request are ignored.
    const CAPPParamItem* sent = store_replies::FirstItem(params);
    if (sent == nullptr)
        return FakeRecordStore::MissingField(table, "items");
    // The required fields are checked for updates too, so an update has to send them even when
    // their values have not changed.
    for (const char* field : table.required)
        if (sent->GetChildValue(field).empty())
            return StaffRefusal(u8"必填项不能为空");
    StaffRow fields = store_replies::FieldsOf(*sent);
    // operator[] adds an empty "id" when none was sent, so the read yields "" instead of failing.
    // The erase then removes it either way, which keeps the id out of the fields to be written.
    const std::string id = fields["id"];
    fields.erase("id");
    // An update with no id, or with "0", is taken as a new record. On an insert the sent id has no
    // effect, as it was erased above.
    if (insert || id.empty() || id == "0") {
        // Sent fields win over the defaults: a department sent with is_temp "1" keeps that, while
        // a department_state that was not sent becomes "enabled".
        StaffRow made = defaults;
        for (const auto& [field, value] : fields)
            made[field] = value;
        const std::optional<StaffRow> kept = store.Insert(table, *store_replies::NodeOf(made));
        return store_replies::RowsReply({*kept}, 0, 0);
    }
    // Only the sent fields go to the store and the defaults are left out, so an update that does
    // not mention is_receiver does not reset it.
    if (!store.Update(table, id, fields))
        return FakeRecordStore::UnknownRecord(table, id);
    // The record is read back, so the reply shows what the store holds after the update and not
    // just the fields sent.
    return store_replies::RowsReply({*store.Find(table, id)}, 0, 0);
}

// The records named are deleted; one the store does not hold refuses the request, and none goes.
std::string RemoveStaffRows(FakeRecordStore& store, const StoreTable& table, const CAPPParamItem& params)
{
    const std::vector<std::string> ids = store_replies::SentIds(params);
    if (ids.empty())
        return FakeRecordStore::MissingField(table, "items");
    // A full pass of checks comes before the first removal, which is what makes the request all or
    // nothing. Merging the two loops would leave earlier records deleted when a later id turns out
    // to be unknown.
    for (const std::string& id : ids) {
        if (id.empty())
            return FakeRecordStore::MissingField(table, "id");
        if (!store.Find(table, id))
            return FakeRecordStore::UnknownRecord(table, id);
    }
    std::vector<StaffRow> removed;
    for (const std::string& id : ids) {
        (void)store.Remove(table, id);
        // The reply row is made from the id alone, since the record was just removed and cannot be
        // read back as it is after a save.
        removed.push_back({{"id", id}, {"is_deleted", "1"}});
    }
    return store_replies::RowsReply(removed, 0, 0);
}

// The rows meeting the exact and the partial filters the request sends.
std::vector<StaffRow> Listed(FakeRecordStore& store, const StoreTable& table, const CAPPParamItem& params,
                             std::initializer_list<const char*> exact,
                             std::initializer_list<const char*> partial = {})
{
    std::vector<FakeRecordStore::Condition> where;
    // The store applies the exact filters. A field that is absent or empty adds no condition: with
    // department_state "enabled" and no id there is one condition, and with neither the query has
    // none.
    for (const char* field : exact)
        if (const std::string value = params.GetChildValue(field); !value.empty())
            where.push_back({field, {value}});
    std::vector<StaffRow> rows;
    // Partial filters are tested here, on the rows the store returned. With an empty partial list
    // all_of is true, so callers that pass none, such as the approval query, keep all those rows.
    for (StaffRow& row : store.Query(table, where))
        if (std::all_of(partial.begin(), partial.end(),
                        [&](const char* field) { return store_replies::Matches(row, params, field, false); }))
            rows.push_back(std::move(row));
    return rows;
}

// Returns an empty string for a path it does not handle. AdminStaffAnswer relies on that to try
// the next group, so a handled request has to give some text, even when it is refused.
std::string DepartmentAnswer(FakeRecordStore& store, const std::string& path, const CAPPParamItem& params)
{
    if (path == "/api/queryDepartment")
        return StaffRowsReply(Listed(store, kDepartmentRecords, params, {"id", "department_state"}, {"name"}),
                              params);
    // The path decides whether the row is new. The defaults matter only when a record is created.
    if (path == "/api/insertDepartment" || path == "/api/updateDepartment")
        return SaveStaffRow(store, kDepartmentRecords, params, path == "/api/insertDepartment",
                            {{"department_state", "enabled"}, {"is_receiver", "0"}, {"is_temp", "0"}});
    if (path == "/api/deleteDepartment")
        return RemoveStaffRows(store, kDepartmentRecords, params);
    if (path == "/api/setReceiver") {
        const CAPPParamItem* sent = store_replies::FirstItem(params);
        // A request without items yields an empty id and so gets the same reply as one without an
        // id. Past that check sent cannot be null, which the read of is_receiver below depends on.
        const std::string id = sent != nullptr ? sent->GetChildValue("id") : std::string();
        if (id.empty())
            return FakeRecordStore::MissingField(kDepartmentRecords, "id");
        if (!store.Find(kDepartmentRecords, id))
            return FakeRecordStore::UnknownRecord(kDepartmentRecords, id);
        // Any value other than "1" takes the mark away, and then no other department is touched,
        // so there may be no receiving point at all.
        const bool receiver = sent->GetChildValue("is_receiver") == "1";
        // One receiving point: the former one gives up its mark.
        std::vector<StaffRow> changed;
        // With 12 marked and 15 sent as the new receiver, 12 is set to "0" first, then 15 to "1",
        // and the reply lists 12 and 15 in that order. The id itself is skipped, so marking the
        // current receiver again does not list it twice.
        if (receiver)
            for (const StaffRow& other : store.Query(kDepartmentRecords, {{"is_receiver", {"1"}}}))
                if (store_replies::Field(other, "id") != id) {
                    (void)store.Update(kDepartmentRecords, store_replies::Field(other, "id"),
                                       StaffRow{{"is_receiver", "0"}});
                    // The department that lost its mark goes into the reply as well, so the caller
                    // learns of both changes from one answer.
                    changed.push_back(*store.Find(kDepartmentRecords, store_replies::Field(other, "id")));
                }
        (void)store.Update(kDepartmentRecords, id, StaffRow{{"is_receiver", receiver ? "1" : "0"}});
        changed.push_back(*store.Find(kDepartmentRecords, id));
        return store_replies::RowsReply(changed, 0, 0);
    }
    if (path == "/weixin/set_menu") {
        CAPPParamItem menu;
        const std::string text = params.GetChildValue("menu");
        // The menu arrives as JSON text inside a parameter. It must parse and have a "button"
        // entry; the parsed tree serves only for this check, and the text is stored as sent.
        if (!ParseJsonText(&menu, text.c_str(), static_cast<int>(text.size())) ||
            menu.FindChild("button") == nullptr)
            return StaffRefusal(u8"菜单格式错误");
        (void)store.Insert(kOfficialMenuRecords, *store_replies::NodeOf({{"menu", text}}));
        // Publishing adds a record instead of replacing the former one. AdminStaffPublishedMenu
        // reads the last of them.
        return R"({"code":"0","msg":"ok"})";
    }
    return {};
}

// An application for a goods record's downstream data: one waiting request per record and kind.
std::string ApplyForApproval(FakeRecordStore& store, const CAPPParamItem& params)
{
    const CAPPParamItem* sent = store_replies::FirstItem(params);
    if (sent == nullptr)
        return FakeRecordStore::MissingField(kApprovalRecords, "items");
    // The request's order_id becomes the bill_id of the approval, the field that the duplicate
    // check and the approval list search by.
    const std::string billId = sent->GetChildValue("order_id");
    const std::string type = sent->GetChildValue("approve_type");
    if (billId.empty() || (type != "carrier_price" && type != "carrier_size"))
        return StaffRefusal(u8"没有要申请审批的单据");
    // Only a waiting request ("1") for the same bill and the same kind blocks. An approved or
    // rejected one does not, and a waiting carrier_price leaves carrier_size open for the same
    // record.
    if (!store
             .Query(kApprovalRecords,
                    {{"bill_id", {billId}}, {"approve_type", {type}}, {"approve_state", {"1"}}}, 0, 1)
             .empty())
        return FakeRecordStore::Refusal("409", StaffText(u8"该单据已有待审批的申请"));
    // my_state is left empty, which matches neither "1" nor "3", so the approve, reject and
    // retract commands refuse this row as it is first stored.
    const std::optional<StaffRow> made = store.Insert(
        kApprovalRecords, *store_replies::NodeOf({{"approve_type", type},
                                                  {"bill_id", billId},
                                                  {"table_name", "RZ_SHIPPING_ORDER_GOODS"},
                                                  {"my_state", ""},
                                                  {"username", "demo"},
                                                  {"name", StaffText(u8"王晓明")},
                                                  {"op_name", StaffText(u8"王晓明")},
                                                  {"submit_remark", sent->GetChildValue("submit_remark")},
                                                  {"submit_time", "2026-12-28 09:30:00"},
                                                  {"department_id", sent->GetChildValue("department_id")}}));
    return store_replies::RowsReply({*made}, 0, 0);
}

// Decisions of the signed-in approver: approve and reject take a request waiting for that user
// ("1"), retract one that user approved ("3"); any other is refused, whatever the client sent.
std::string ApprovalAnswer(FakeRecordStore& store, const std::string& path, const CAPPParamItem& params)
{
    // The username filter is what narrows the list to one approver; without it, the steps of other
    // approvers are returned too.
    if (path == "/api/queryApproveList")
        return StaffRowsReply(
            Listed(store, kApprovalRecords, params,
                   {"id", "approve_type", "approve_state", "table_name", "bill_id", "username"}),
            params);
    if (path == "/api/insertApproveList")
        return ApplyForApproval(store, params);
    const bool approve = path == "/api/approveApprove";
    const bool reject = path == "/api/rejectApprove";
    // An empty result passes the path on to EmployeeAnswer. Below this line a request that is
    // neither approve nor reject must be a retract.
    if (!approve && !reject && path != "/api/retractApprove")
        return {};
    const std::vector<const CAPPParamItem*> items = store_replies::ItemsOf(params);
    if (items.empty())
        return FakeRecordStore::MissingField(kApprovalRecords, "items");
    // All items are checked before the first one is changed, so a batch with one bad id or one
    // wrong state leaves the store as it was.
    for (const CAPPParamItem* item : items) {
        const std::string id = item->GetChildValue("id");
        if (id.empty())
            return FakeRecordStore::MissingField(kApprovalRecords, "id");
        const std::optional<StaffRow> row = store.Find(kApprovalRecords, id);
        if (!row)
            return FakeRecordStore::UnknownRecord(kApprovalRecords, id);
        // Approving 9103, whose my_state is "3", is refused, while retracting it passes. A row at
        // "4" fails both ways.
        if (store_replies::Field(*row, "my_state") != (approve || reject ? "1" : "3"))
            return StaffRefusal(u8"您不是该申请的当前审批人");
    }
    std::vector<StaffRow> changed;
    for (const CAPPParamItem* item : items) {
        const std::string id = item->GetChildValue("id");
        // The service's approval states are digit codes: 3 approved, 4 rejected, 1 waiting.
        const std::string state = approve ? "3" : reject ? "4" : "1";
        (void)store.Update(kApprovalRecords, id,
                           StaffRow{{"my_state", state},
                                    {"approve_state", state},
                                    {"approve_remark", item->GetChildValue("approve_remark")},
                                    {"approved_time", approve || reject ? "2026-12-27 10:00:00" : ""}});
        // Read after the update, so the reply carries the new state together with the fields the
        // command did not touch.
        changed.push_back(*store.Find(kApprovalRecords, id));
    }
    return store_replies::RowsReply(changed, 0, 0);
}

// A list asked strictly ("strict" "1", as the employee list asks by its 网点) holds the staff of
// the branches named, one id or several joined by ","; other lookups keep every branch's staff.
bool InAskedBranch(const StaffRow& row, const CAPPParamItem& params)
{
    const std::string asked = params.GetChildValue("department_id");
    if (params.GetChildValue("strict") != "1" || asked.empty())
        return true;
    // A row without a department_id counts as "", so it does not match a branch id such as "7".
    const std::string own = row.count("department_id") != 0 ? row.at("department_id") : std::string();
    size_t start = 0;
    // For "7,9" the pieces are "7" (0 to 1) and "9" (2 to 3); start then becomes 4, past the size
    // of 3, and the loop ends. Whole pieces are compared, so a row of branch "1" does not match
    // "15".
    while (start <= asked.size()) {
        size_t end = asked.find(',', start);
        if (end == std::string::npos)
            end = asked.size();
        if (asked.compare(start, end - start, own) == 0)
            return true;
        start = end + 1;
    }
    return false;
}

// The name of a branch the sign-in's departments hold, as the service names an employee's 网点
// by its id; empty for a branch it does not hold.
std::string SignInBranchName(const std::string& id)
{
    // The login fixture is read and parsed anew on each call. When it has no dp_privilege list,
    // the result is an empty name.
    const std::string text = FakeService::FixtureText("api_login.json");
    CAPPParamItem login;
    (void)ParseJsonText(&login, text.c_str(), static_cast<int>(text.size()));
    const CAPPParamItem* departments = login.FindChild("dp_privilege");
    // The id is tested before the search, so a row without a branch cannot pick up a department by
    // an empty id.
    const CAPPParamItem* branch =
        departments != nullptr && !id.empty() ? departments->FindChildWhere("id", id) : nullptr;
    return branch != nullptr ? branch->GetChildValue("name") : std::string();
}

// An employee saved by its editor; an update names an employee the store holds.
std::string SaveEmployee(FakeRecordStore& store, const CAPPParamItem& params, bool insert)
{
    const CAPPParamItem* sent = store_replies::FirstItem(params);
    if (sent == nullptr)
        return FakeRecordStore::MissingField(kEmployeeRecords, "items");
    // Both fields are needed on updates as well as inserts. The editor must send the branch name,
    // although imported rows may lack it.
    for (const char* field : {"name", "department_name"})
        if (sent->GetChildValue(field).empty())
            return StaffRefusal(u8"必填项不能为空");
    const std::string id = sent->GetChildValue("id");
    StaffRow fields = store_replies::FieldsOf(*sent);
    fields.erase("id");
    std::optional<StaffRow> kept;
    if (insert || id.empty() || id == "0") {
        // emplace does not overwrite, so a state the editor sent is kept and "on" is used only
        // when the field is absent. Updates do not get this default.
        fields.emplace("state", "on");
        kept = store.Insert(kEmployeeRecords, *store_replies::NodeOf(fields));
    } else if (store.Update(kEmployeeRecords, id, fields)) {
        kept = store.Find(kEmployeeRecords, id);
    } else {
        return FakeRecordStore::UnknownRecord(kEmployeeRecords, id);
    }
    return store_replies::RowsReply({*kept}, 0, 0);
}

std::string EmployeeAnswer(FakeRecordStore& store, const std::string& path, const CAPPParamItem& params)
{
    if (path == "/api/queryEmployee") {
        std::vector<StaffRow> rows;
        // The text filters run first, then the branch test, and the page is cut last. Paging
        // before the branch test would leave pages short, with staff of other branches using up
        // places.
        for (StaffRow& row : Listed(store, kEmployeeRecords, params, {"id", "state"}, {"name", "job_number"}))
            if (InAskedBranch(row, params)) {
                // An imported employee comes with its 网点's id alone.
                if (store_replies::Field(row, "department_name").empty())
                    row["department_name"] = SignInBranchName(store_replies::Field(row, "department_id"));
                rows.push_back(std::move(row));
            }
        return StaffRowsReply(rows, params);
    }
    const CAPPParamItem* first = store_replies::FirstItem(params);
    // An import gets an empty answer here, which AdminStaffAnswer returns unchanged, and nothing
    // is stored. This test must stay ahead of the insert below, which would save the first row of
    // the import as a single employee.
    if (path == "/api/insertEmployee" && first != nullptr && first->GetChildValue("is_import") == "1")
        return {};
    if (path == "/api/insertEmployee" || path == "/api/updateEmployee")
        return SaveEmployee(store, params, path == "/api/insertEmployee");
    if (path == "/api/deleteEmployee")
        return RemoveStaffRows(store, kEmployeeRecords, params);
    return {};
}

} // namespace

// Puts departments and approvals into the store; employees and menus are not seeded here. The
// commands above find samples such as 12 or 9101 only after this has run.
void SeedAdminStaff(FakeRecordStore& store)
{
    const SampleStaff samples = SampleStaffRecords();
    store_replies::Adopt(store, kDepartmentRecords, samples.departments);
    store_replies::Adopt(store, kApprovalRecords, samples.approvals);
}

// The text of the last menu the store lists, or an empty string when none has been published.
std::string AdminStaffPublishedMenu(FakeRecordStore& store)
{
    const std::vector<StaffRow> menus = store.Query(kOfficialMenuRecords, {});
    return menus.empty() ? std::string() : store_replies::Field(menus.back(), "menu");
}

std::string AdminStaffAnswer(const std::string& path, const CAPPParamItem& params, FakeService& service)
{
    const auto guard = StaffGuards().find(path);
    // The right is checked before any handler runs, so a refused command changes nothing, and
    // imports are covered as well. The JSON is joined by hand, which works because the message has
    // no quotes or backslashes.
    if (guard != StaffGuards().end() && service.RightWithheld(guard->second))
        return R"({"code":"403","msg":")" + StaffText(u8"没有该操作的权限") + R"("})";
    FakeRecordStore& store = service.RecordStore();
    // The groups are tried in turn and the first text that is not empty is the answer. If the
    // employee group has none either, the caller gets an empty string, meaning that the request
    // was not answered here.
    if (std::string department = DepartmentAnswer(store, path, params); !department.empty())
        return department;
    if (std::string approval = ApprovalAnswer(store, path, params); !approval.empty())
        return approval;
    return EmployeeAnswer(store, path, params);
}
