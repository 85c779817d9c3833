// The stand-in's departments and employees: a Hangzhou head office with its outlets in Ningbo
// and Yiwu and a seasonal one, and the staff of the two branches the sample login works in
// (杭州总部 7 and 义乌分部 9), which the employee list asks for by its 网点. The books keep
// what the service did (new and changed records, deletes, the receiving point, the published
// menu), so that a list queried again shows it; each command needs its right. The employees are
// records of the store; rows sent by an Excel import are stored there by the import ledger.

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
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace
{

using StaffRow = std::map<std::string, std::string>;

std::string StaffText(const char8_t* text)
{
    return reinterpret_cast<const char*>(text);
}

struct StaffBooks {
    std::vector<StaffRow> departments;
    std::vector<StaffRow> approvals;
    std::string menu;
    int nextId = 7300;
};

std::mutex g_staffLock;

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

StaffBooks SampleStaffBooks()
{
    StaffBooks books;
    books.departments = {
        SampleDepartment("12", u8"杭州总部", u8"杭州", "branch", u8"杭州市余杭区仁和街道东安路9号", "0571-82861234",
                         u8"浙江省", u8"杭州市"),
        SampleDepartment("15", u8"宁波北仑网点", u8"北仑", "site", u8"宁波市北仑区新碶街道明州路66号",
                         "0574-86881234", u8"浙江省", u8"宁波市"),
        SampleDepartment("18", u8"义乌国际商贸城网点", u8"义乌", "site", u8"义乌市福田街道商城大道88号",
                         "0579-85201234", u8"浙江省", u8"金华市"),
        SampleDepartment("21", u8"双十一临时网点", u8"临时", "site", u8"杭州市萧山区宁围街道通惠路300号",
                         "0571-82869999", u8"浙江省", u8"杭州市"),
    };
    books.departments[0]["is_receiver"] = "1";
    books.departments[3]["is_temp"] = "1";
    books.departments[3]["department_state"] = "disabled";
    const auto approval = [](const char* id, const char* type, const char* billId, const char* table,
                             const char* myState, const char8_t* applicant, const char8_t* remark) {
        return StaffRow{{"id", id},           {"approve_type", type},   {"bill_id", billId},
                        {"table_name", table}, {"approve_state", "1"},  {"my_state", myState},
                        {"username", "demo"},  {"name", StaffText(u8"王晓明")},
                        {"op_name", StaffText(applicant)}, {"submit_remark", StaffText(remark)},
                        {"submit_time", "2026-12-26 16:20:00"}, {"department_id", "7"}};
    };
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
        StaffRow row = approval(id, "s_order_statement", "61001", "RZ_SHIPPING_ORDER_STATEMENT", state,
                                u8"张会计", u8"十一月恒达对账单");
        row["username"] = userName;
        row["name"] = StaffText(approver);
        row["approve_state"] = state;
        row["submit_time"] = "2026-12-01 09:30:00";
        return row;
    };
    books.approvals.push_back(chainStep("9105", "zhaoht", u8"赵海涛", "3"));
    books.approvals.back()["approve_remark"] = StaffText(u8"金额无误");
    books.approvals.back()["approved_time"] = "2026-12-01 15:40:00";
    books.approvals.push_back(chainStep("9106", "zhengxm", u8"郑晓明", "1"));
    books.approvals[2]["approve_state"] = "3";
    books.approvals[2]["bill_value"] = "storage";
    books.approvals[3]["approve_state"] = "4"; // rejected
    return books;
}

StaffBooks& StaffBooksNow()
{
    static StaffBooks books = SampleStaffBooks();
    return books;
}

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

std::string StaffRefusal(const char8_t* message)
{
    CAPPParamItem reply;
    reply.AddChild("code", "400");
    reply.AddChild("msg", StaffText(message));
    return reply.ToJson();
}

void AddStaffRow(CAPPParamItem& items, const StaffRow& row)
{
    CAPPParamItem* item = items.AddObject("item");
    for (const auto& [field, value] : row)
        item->AddChild(field, value);
}

std::string StaffRowsReply(const std::vector<const StaffRow*>& rows, const CAPPParamItem& params)
{
    const int offset = std::max(0, std::atoi(params.GetChildValue("offset").c_str()));
    int count = std::atoi(params.GetChildValue("rows").c_str());
    if (count <= 0)
        count = 40;
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* items = reply.AddArray("items");
    for (int n = offset; n < static_cast<int>(rows.size()) && n < offset + count; ++n)
        AddStaffRow(*items, *rows[n]);
    reply.AddChild("offset", std::to_string(offset));
    reply.AddChild("rows", std::to_string(items->children.size()));
    reply.AddChild("total", std::to_string(rows.size()));
    return reply.ToJson();
}

bool StaffMatches(const StaffRow& row, const CAPPParamItem& params, const char* field, bool exact)
{
    const std::string wanted = params.GetChildValue(field);
    if (wanted.empty())
        return true;
    const auto found = row.find(field);
    const std::string value = found != row.end() ? found->second : std::string();
    return exact ? value == wanted : value.find(wanted) != std::string::npos;
}

StaffRow* FindStaffRow(std::vector<StaffRow>& rows, const std::string& id)
{
    for (StaffRow& row : rows)
        if (!id.empty() && row["id"] == id)
            return &row;
    return nullptr;
}

const CAPPParamItem* FirstStaffItem(const CAPPParamItem& params)
{
    const CAPPParamItem* items = params.FindChild("items");
    return items != nullptr && !items->children.empty() ? items->children.front().get() : nullptr;
}

// An insert or update from the sent fields; required names the fields the service insists on.
std::string SaveStaffRow(std::vector<StaffRow>& rows, const CAPPParamItem& params, int& nextId,
                         std::initializer_list<const char*> required, const StaffRow& defaults)
{
    const CAPPParamItem* sent = FirstStaffItem(params);
    if (sent == nullptr)
        return StaffRefusal(u8"没有记录");
    for (const char* field : required)
        if (sent->GetChildValue(field).empty())
            return StaffRefusal(u8"必填项不能为空");
    StaffRow* row = FindStaffRow(rows, sent->GetChildValue("id"));
    if (row == nullptr) {
        rows.push_back(defaults);
        row = &rows.back();
        (*row)["id"] = std::to_string(nextId++);
    }
    for (const auto& field : sent->children)
        if (field->name != "id" && field->children.empty())
            (*row)[field->name] = field->value;
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    AddStaffRow(*reply.AddArray("items"), *row);
    return reply.ToJson();
}

std::string RemoveStaffRows(std::vector<StaffRow>& rows, const CAPPParamItem& params)
{
    const CAPPParamItem* items = params.FindChild("items");
    if (items == nullptr || items->children.empty())
        return StaffRefusal(u8"没有记录");
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* removed = reply.AddArray("items");
    for (const auto& item : items->children) {
        const std::string id = item->GetChildValue("id");
        const auto gone = std::remove_if(rows.begin(), rows.end(), [&id](StaffRow& row) { return row["id"] == id; });
        if (gone == rows.end())
            continue;
        rows.erase(gone, rows.end());
        CAPPParamItem* row = removed->AddObject("item");
        row->AddChild("id", id);
        row->AddChild("is_deleted", "1");
    }
    return reply.ToJson();
}

std::string DepartmentAnswer(StaffBooks& books, const std::string& path, const CAPPParamItem& params)
{
    if (path == "/api/queryDepartment") {
        std::vector<const StaffRow*> rows;
        for (const StaffRow& row : books.departments)
            if (StaffMatches(row, params, "id", true) && StaffMatches(row, params, "name", false) &&
                StaffMatches(row, params, "department_state", true))
                rows.push_back(&row);
        return StaffRowsReply(rows, params);
    }
    if (path == "/api/insertDepartment" || path == "/api/updateDepartment")
        return SaveStaffRow(books.departments, params, books.nextId, {"name", "department_type"},
                            {{"department_state", "enabled"}, {"is_receiver", "0"}, {"is_temp", "0"}});
    if (path == "/api/deleteDepartment")
        return RemoveStaffRows(books.departments, params);
    if (path == "/api/setReceiver") {
        const CAPPParamItem* sent = FirstStaffItem(params);
        StaffRow* row = sent != nullptr ? FindStaffRow(books.departments, sent->GetChildValue("id")) : nullptr;
        if (row == nullptr)
            return StaffRefusal(u8"网点不存在");
        const bool receiver = sent->GetChildValue("is_receiver") == "1";
        // One receiving point: the former one gives up its mark.
        CAPPParamItem reply;
        reply.AddChild("code", "0");
        CAPPParamItem* items = reply.AddArray("items");
        for (StaffRow& other : books.departments)
            if (receiver && &other != row && other["is_receiver"] == "1") {
                other["is_receiver"] = "0";
                AddStaffRow(*items, other);
            }
        (*row)["is_receiver"] = receiver ? "1" : "0";
        AddStaffRow(*items, *row);
        return reply.ToJson();
    }
    if (path == "/weixin/set_menu") {
        CAPPParamItem menu;
        const std::string text = params.GetChildValue("menu");
        if (!ParseJsonText(&menu, text.c_str(), static_cast<int>(text.size())) || menu.FindChild("button") == nullptr)
            return StaffRefusal(u8"菜单格式错误");
        books.menu = text;
        return R"({"code":"0","msg":"ok"})";
    }
    return {};
}

// An application for a goods record's downstream data: one waiting request per record and kind.
std::string ApplyForApproval(StaffBooks& books, const CAPPParamItem& params)
{
    const CAPPParamItem* sent = FirstStaffItem(params);
    if (sent == nullptr)
        return StaffRefusal(u8"没有记录");
    const std::string billId = sent->GetChildValue("order_id");
    const std::string type = sent->GetChildValue("approve_type");
    if (billId.empty() || (type != "carrier_price" && type != "carrier_size"))
        return StaffRefusal(u8"没有要申请审批的单据");
    for (const StaffRow& row : books.approvals)
        if (row.at("bill_id") == billId && row.at("approve_type") == type && row.at("approve_state") == "1")
            return StaffRefusal(u8"该单据已有待审批的申请");
    books.approvals.push_back(StaffRow{{"id", std::to_string(books.nextId++)},
                                       {"approve_type", type},
                                       {"bill_id", billId},
                                       {"table_name", "RZ_SHIPPING_ORDER_GOODS"},
                                       {"approve_state", "1"},
                                       {"my_state", ""},
                                       {"username", "demo"},
                                       {"name", StaffText(u8"王晓明")},
                                       {"op_name", StaffText(u8"王晓明")},
                                       {"submit_remark", sent->GetChildValue("submit_remark")},
                                       {"submit_time", "2026-12-28 09:30:00"},
                                       {"department_id", sent->GetChildValue("department_id")}});
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    AddStaffRow(*reply.AddArray("items"), books.approvals.back());
    return reply.ToJson();
}

// Decisions of the signed-in approver: approve and reject take a request waiting for that user
// ("1"), retract one that user approved ("3"); any other is refused, whatever the client sent.
std::string ApprovalAnswer(StaffBooks& books, const std::string& path, const CAPPParamItem& params)
{
    if (path == "/api/queryApproveList") {
        std::vector<const StaffRow*> rows;
        for (const StaffRow& row : books.approvals)
            if (StaffMatches(row, params, "id", true) && StaffMatches(row, params, "approve_type", true) &&
                StaffMatches(row, params, "approve_state", true) && StaffMatches(row, params, "table_name", true) &&
                StaffMatches(row, params, "bill_id", true) && StaffMatches(row, params, "username", true))
                rows.push_back(&row);
        return StaffRowsReply(rows, params);
    }
    if (path == "/api/insertApproveList")
        return ApplyForApproval(books, params);
    const bool approve = path == "/api/approveApprove";
    const bool reject = path == "/api/rejectApprove";
    if (!approve && !reject && path != "/api/retractApprove")
        return {};
    const CAPPParamItem* items = params.FindChild("items");
    if (items == nullptr || items->children.empty())
        return StaffRefusal(u8"没有记录");
    for (const auto& item : items->children) {
        const StaffRow* row = FindStaffRow(books.approvals, item->GetChildValue("id"));
        if (row == nullptr || row->at("my_state") != (approve || reject ? "1" : "3"))
            return StaffRefusal(u8"您不是该申请的当前审批人");
    }
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* changed = reply.AddArray("items");
    for (const auto& item : items->children) {
        StaffRow& row = *FindStaffRow(books.approvals, item->GetChildValue("id"));
        // The service's approval states are digit codes: 3 approved, 4 rejected, 1 waiting.
        row["my_state"] = approve ? "3" : reject ? "4" : "1";
        row["approve_state"] = row["my_state"];
        row["approve_remark"] = item->GetChildValue("approve_remark");
        row["approved_time"] = approve || reject ? "2026-12-27 10:00:00" : "";
        AddStaffRow(*changed, row);
    }
    return reply.ToJson();
}

// A list asked strictly ("strict" "1", as the employee list asks by its 网点) holds the staff of
// the branches named, one id or several joined by ","; other lookups keep every branch's staff.
bool InAskedBranch(const StaffRow& row, const CAPPParamItem& params)
{
    const std::string asked = params.GetChildValue("department_id");
    if (params.GetChildValue("strict") != "1" || asked.empty())
        return true;
    const std::string own = row.count("department_id") != 0 ? row.at("department_id") : std::string();
    size_t start = 0;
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
    const std::string text = FakeService::FixtureText("api_login.json");
    CAPPParamItem login;
    (void)ParseJsonText(&login, text.c_str(), static_cast<int>(text.size()));
    const CAPPParamItem* departments = login.FindChild("dp_privilege");
    const CAPPParamItem* branch = departments != nullptr && !id.empty() ? departments->FindChildWhere("id", id) : nullptr;
    return branch != nullptr ? branch->GetChildValue("name") : std::string();
}

// An employee saved by its editor; an update names an employee the store holds.
std::string SaveEmployee(FakeRecordStore& store, const CAPPParamItem& params, bool insert)
{
    const CAPPParamItem* sent = FirstStaffItem(params);
    if (sent == nullptr)
        return StaffRefusal(u8"没有记录");
    for (const char* field : {"name", "department_name"})
        if (sent->GetChildValue(field).empty())
            return StaffRefusal(u8"必填项不能为空");
    const std::string id = sent->GetChildValue("id");
    StaffRow fields = store_replies::FieldsOf(*sent);
    fields.erase("id");
    std::optional<StaffRow> kept;
    if (insert || id.empty() || id == "0") {
        fields.emplace("state", "on");
        kept = store.Insert(kEmployeeRecords, *store_replies::NodeOf(fields));
    } else if (store.Update(kEmployeeRecords, id, fields)) {
        kept = store.Find(kEmployeeRecords, id);
    } else {
        return FakeRecordStore::UnknownRecord(kEmployeeRecords, id);
    }
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    AddStaffRow(*reply.AddArray("items"), *kept);
    return reply.ToJson();
}

std::string RemoveEmployees(FakeRecordStore& store, const CAPPParamItem& params)
{
    const CAPPParamItem* items = params.FindChild("items");
    if (items == nullptr || items->children.empty())
        return StaffRefusal(u8"没有记录");
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* removed = reply.AddArray("items");
    for (const auto& item : items->children) {
        const std::string id = item->GetChildValue("id");
        if (!store.Remove(kEmployeeRecords, id))
            continue;
        CAPPParamItem* row = removed->AddObject("item");
        row->AddChild("id", id);
        row->AddChild("is_deleted", "1");
    }
    return reply.ToJson();
}

std::string EmployeeAnswer(FakeRecordStore& store, const std::string& path, const CAPPParamItem& params)
{
    if (path == "/api/queryEmployee") {
        std::vector<StaffRow> rows;
        for (StaffRow& row : store.Query(kEmployeeRecords, {}))
            if (StaffMatches(row, params, "id", true) && StaffMatches(row, params, "name", false) &&
                StaffMatches(row, params, "job_number", false) && StaffMatches(row, params, "state", true) &&
                InAskedBranch(row, params)) {
                // An imported employee comes with its 网点's id alone.
                if (store_replies::Field(row, "department_name").empty())
                    row["department_name"] = SignInBranchName(store_replies::Field(row, "department_id"));
                rows.push_back(std::move(row));
            }
        std::vector<const StaffRow*> listed;
        for (const StaffRow& row : rows)
            listed.push_back(&row);
        return StaffRowsReply(listed, params);
    }
    const CAPPParamItem* first = FirstStaffItem(params);
    if (path == "/api/insertEmployee" && first != nullptr && first->GetChildValue("is_import") == "1")
        return {};
    if (path == "/api/insertEmployee" || path == "/api/updateEmployee")
        return SaveEmployee(store, params, path == "/api/insertEmployee");
    if (path == "/api/deleteEmployee")
        return RemoveEmployees(store, params);
    return {};
}

} // namespace

void ResetAdminStaffBooks()
{
    std::lock_guard<std::mutex> lock(g_staffLock);
    StaffBooksNow() = SampleStaffBooks();
}

std::string AdminStaffPublishedMenu()
{
    std::lock_guard<std::mutex> lock(g_staffLock);
    return StaffBooksNow().menu;
}

std::string AdminStaffAnswer(const std::string& path, const CAPPParamItem& params, FakeService& service)
{
    const auto guard = StaffGuards().find(path);
    if (guard != StaffGuards().end() && service.RightWithheld(guard->second))
        return R"({"code":"403","msg":")" + StaffText(u8"没有该操作的权限") + R"("})";
    std::lock_guard<std::mutex> lock(g_staffLock);
    StaffBooks& books = StaffBooksNow();
    if (std::string department = DepartmentAnswer(books, path, params); !department.empty())
        return department;
    if (std::string approval = ApprovalAnswer(books, path, params); !approval.empty())
        return approval;
    return EmployeeAnswer(service.RecordStore(), path, params);
}
