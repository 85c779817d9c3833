// The stand-in's roles: a Hangzhou carrier's four roles (管理员, 调度员, 财务, 仓管员), which rights
// each holds and which columns of the waybill and customer tables each may not see or change.
// A save replaces what the service keeps, so a role queried again shows it; a role save without
// the right to change roles is refused as the service refuses it.

#include "tests/support/FakeServiceAdminRoles.h"

#include "tests/support/FakeService.h"

#include "src/params/ParamItem.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace
{

std::string RoleText(const char8_t* text)
{
    return reinterpret_cast<const char*>(text);
}

struct CatalogueRight {
    const char* name;
    const char8_t* title;
    const char* type;
    const char* parent;
    const char* viewUrl;
};

// Modules ("menu"), their functions, the functions' actions and the actions' table entries.
const CatalogueRight kRoleCatalogue[] = {
    {"business_mg", u8"业务管理", "menu", "", ""},
    {"rz_s_order_mg", u8"运单管理", "function", "business_mg", ""},
    {"rz_s_order_new", u8"新建运单", "action", "rz_s_order_mg", ""},
    {"rz_s_order_view", u8"查看运单", "action", "rz_s_order_mg", ""},
    {"rz_s_order_query_columns", u8"运单查询", "query", "rz_s_order_view", "RZ_SHIPPING_ORDER"},
    {"rz_s_order_update", u8"修改运单", "action", "rz_s_order_mg", ""},
    {"rz_s_order_update_columns", u8"运单修改", "update", "rz_s_order_update", "RZ_SHIPPING_ORDER"},
    {"rz_s_order_delete", u8"删除运单", "action", "rz_s_order_mg", ""},
    {"rz_transport_order_mg", u8"发车记录", "function", "business_mg", ""},
    {"rz_transport_order_new", u8"新建发车", "action", "rz_transport_order_mg", ""},
    {"rz_drayage_mg", u8"短驳管理", "function", "business_mg", ""},
    {"rz_drayage_order_new", u8"新建短驳", "action", "rz_drayage_mg", ""},
    {"rz_finance_mg", u8"财务管理", "menu", "", ""},
    {"charge_mg", u8"应收管理", "function", "rz_finance_mg", ""},
    {"v2_expense_mg", u8"应付管理", "function", "rz_finance_mg", ""},
    {"rz_s_order_statement_mg", u8"客户对账", "function", "rz_finance_mg", ""},
    {"rz_s_order_statement_new", u8"新建对账单", "action", "rz_s_order_statement_mg", ""},
    {"rz_s_order_statement_verify", u8"审核对账单", "action", "rz_s_order_statement_mg", ""},
    {"fleet_mg", u8"车队管理", "menu", "", ""},
    {"vehicle_mg", u8"车辆管理", "function", "fleet_mg", ""},
    {"dispatch_mg", u8"派车管理", "function", "fleet_mg", ""},
    {"tyre_mg", u8"轮胎管理", "function", "fleet_mg", ""},
    {"basic_setting", u8"基础资料", "menu", "", ""},
    {"rz_customer_mg", u8"客户管理", "function", "basic_setting", ""},
    {"rz_customer_new", u8"新建客户", "action", "rz_customer_mg", ""},
    {"rz_customer_update", u8"修改客户", "action", "rz_customer_mg", ""},
    {"rz_customer_query_columns", u8"客户查询", "query", "rz_customer_update", "RZ_CUSTOMER"},
    {"rz_customer_update_columns", u8"客户修改", "update", "rz_customer_update", "RZ_CUSTOMER"},
    {"rz_customer_delete", u8"删除客户", "action", "rz_customer_mg", ""},
    {"rz_carrier_mg", u8"承运商管理", "function", "basic_setting", ""},
    {"system_mg", u8"系统管理", "menu", "", ""},
    {"user_role_mg", u8"角色管理", "function", "system_mg", ""},
    {"user_role_new", u8"新建角色", "action", "user_role_mg", ""},
    {"user_role_update", u8"修改角色", "action", "user_role_mg", ""},
    {"user_role_delete", u8"删除角色", "action", "user_role_mg", ""},
    {"rz_table_privilege", u8"设置表权限", "action", "user_role_mg", ""},
    {"account_mg", u8"账号管理", "function", "system_mg", ""},
};

struct RoleRecord {
    std::string id;
    std::string name;
    std::string remark;
    std::set<std::string> rights;
    // table -> column -> mask
    std::map<std::string, std::map<std::string, std::string>> masks;
};

struct RoleBooks {
    std::vector<RoleRecord> roles;
    int nextId = 65;
    // "granting branch|receiving branch" -> the grant's privileges text.
    std::map<std::string, std::string> grants;
    // "customer", "supplier" or "carrier" -> the relations of accounts to those partners.
    std::map<std::string, std::vector<std::map<std::string, std::string>>> partners;
    int nextRelationId = 8801;
};

struct PartnerPaths {
    const char* type;
    const char* query;
    const char* insert;
    const char* remove;
};
const PartnerPaths kPartnerPaths[] = {
    {"customer", "/api/queryUserRCustomer", "/api/insertUserRCustomer", "/api/deleteUserRCustomer"},
    {"supplier", "/api/queryUserRSupplier", "/api/insertUserRSupplier", "/api/deleteUserRSupplier"},
    {"carrier", "/api/queryUserRCarrier", "/api/insertUserRCarrier", "/api/deleteUserRCarrier"},
};

// The master data's partners by id, as the relation rows name them.
std::string PartnerName(const std::string& id)
{
    static const std::map<std::string, std::string> kNames = {
        {"3101", RoleText(u8"杭州天禾电器有限公司")},     {"3102", RoleText(u8"义乌市恒丰小商品贸易公司")},
        {"3103", RoleText(u8"宁波港城五金制品厂")},       {"3104", RoleText(u8"绍兴柯桥锦纶纺织有限公司")},
        {"3001", RoleText(u8"杭州恒达纺织有限公司")},     {"3002", RoleText(u8"宁波海润电器有限公司")},
        {"4101", RoleText(u8"浙江安吉物流有限公司")},     {"4102", RoleText(u8"上海佳吉快运")},
        {"4103", RoleText(u8"德邦物流杭州分拨中心")},     {"4201", RoleText(u8"浙江通途运输有限公司")},
        {"4202", RoleText(u8"金华速达货运代理部")},       {"4203", RoleText(u8"上海申联物流有限公司")}};
    const auto found = kNames.find(id);
    return found != kNames.end() ? found->second : std::string();
}

std::string BranchName(const std::string& id)
{
    static const std::map<std::string, std::string> kNames = {
        {"7", RoleText(u8"杭州总部")},           {"12", RoleText(u8"杭州总部")},
        {"15", RoleText(u8"宁波北仑网点")},      {"18", RoleText(u8"义乌国际商贸城网点")},
        {"21", RoleText(u8"双十一临时网点")}};
    const auto found = kNames.find(id);
    return found != kNames.end() ? found->second : std::string();
}

std::mutex g_roleLock;

RoleBooks SampleRoleBooks()
{
    RoleBooks books;
    books.roles = {
        {"61", RoleText(u8"管理员"), RoleText(u8"全部权限"), {}, {}},
        {"62", RoleText(u8"调度员"), RoleText(u8"运单与车队"),
         {"business_mg", "rz_s_order_mg", "rz_s_order_new", "rz_s_order_view", "rz_s_order_update",
          "rz_transport_order_mg", "rz_transport_order_new", "fleet_mg", "vehicle_mg", "dispatch_mg"},
         {{"RZ_SHIPPING_ORDER", {{"consignor_name", "5"}, {"consignee_name", "1"}, {"dest_station", "4"}}}}},
        {"63", RoleText(u8"财务"), RoleText(u8"应收应付与对账"),
         {"rz_finance_mg", "charge_mg", "v2_expense_mg", "rz_s_order_statement_mg", "rz_s_order_statement_new",
          "rz_s_order_statement_verify"},
         {}},
        {"64", RoleText(u8"仓管员"), RoleText(u8"客户资料"),
         {"basic_setting", "rz_customer_mg", "rz_customer_new"},
         {{"RZ_CUSTOMER", {{"credit", "4"}, {"mobile", "1"}}}}},
    };
    for (const CatalogueRight& right : kRoleCatalogue)
        books.roles.front().rights.insert(right.name);
    // Ningbo may see the consignor and fees of the head office's waybills and change them;
    // Yiwu sees the fees only, and does not see the actual distribution fee.
    books.grants = {{"7|15", "50331664"}, {"7|18", "553648128"}};
    // 李娜 looks after two customers and a carrier.
    books.partners["customer"] = {
        {{"id", "8701"}, {"username", "lina"}, {"customer_id", "3101"}, {"customer_name", PartnerName("3101")}},
        {{"id", "8702"}, {"username", "lina"}, {"customer_id", "3103"}, {"customer_name", PartnerName("3103")}}};
    books.partners["carrier"] = {
        {{"id", "8703"}, {"username", "lina"}, {"carrier_id", "4102"}, {"carrier_name", PartnerName("4102")}}};
    return books;
}

RoleBooks& Books()
{
    static RoleBooks books = SampleRoleBooks();
    return books;
}

RoleRecord* FindRole(RoleBooks& books, const std::string& id)
{
    const auto found = std::find_if(books.roles.begin(), books.roles.end(),
                                    [&id](const RoleRecord& role) { return !id.empty() && role.id == id; });
    return found != books.roles.end() ? &*found : nullptr;
}

const CAPPParamItem* FirstRoleItem(const CAPPParamItem& params)
{
    const CAPPParamItem* items = params.FindChild("items");
    return items != nullptr && !items->children.empty() ? items->children.front().get() : nullptr;
}

void AddRoleRow(CAPPParamItem& items, const RoleRecord& role)
{
    CAPPParamItem* row = items.AddObject("item");
    row->AddChild("id", role.id);
    row->AddChild("company_id", "1001");
    row->AddChild("name", role.name);
    row->AddChild("remark", role.remark);
}

std::string RoleRefusal(const char8_t* message)
{
    return R"({"code":"403","msg":")" + RoleText(message) + R"("})";
}

bool IsCatalogueRight(const std::string& name)
{
    return std::any_of(std::begin(kRoleCatalogue), std::end(kRoleCatalogue),
                       [&name](const CatalogueRight& right) { return name == right.name; });
}

std::string RoleList(const RoleBooks& books)
{
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* items = reply.AddArray("items");
    for (const RoleRecord& role : books.roles)
        AddRoleRow(*items, role);
    return reply.ToJson();
}

std::string RoleRights(RoleBooks& books, const CAPPParamItem& params)
{
    const RoleRecord* role = FindRole(books, params.GetChildValue("user_role_id"));
    if (role == nullptr)
        return R"({"code":"400","msg":"no role"})";
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* items = reply.AddArray("items");
    for (const CatalogueRight& right : kRoleCatalogue) {
        CAPPParamItem* row = items->AddObject("item");
        row->AddChild("name", right.name);
        row->AddChild("is_used", role->rights.count(right.name) ? "1" : "0");
    }
    return reply.ToJson();
}

std::string RoleMasks(RoleBooks& books, const CAPPParamItem& params)
{
    const RoleRecord* role = FindRole(books, params.GetChildValue("user_role_id"));
    if (role == nullptr)
        return R"({"code":"400","msg":"no role"})";
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* items = reply.AddArray("items");
    for (const auto& [table, columns] : role->masks) {
        for (const auto& [column, mask] : columns) {
            CAPPParamItem* row = items->AddObject("item");
            row->AddChild("table_name", table);
            row->AddChild("column_name", column);
            row->AddChild("mask", mask);
        }
    }
    return reply.ToJson();
}

std::string SaveRoleRights(RoleBooks& books, const CAPPParamItem& params)
{
    const CAPPParamItem* sent = FirstRoleItem(params);
    RoleRecord* role = sent != nullptr ? FindRole(books, sent->GetChildValue("id")) : nullptr;
    if (role == nullptr)
        return R"({"code":"400","msg":"no role"})";
    role->rights.clear();
    for (const auto& field : sent->children) {
        if (field->name == "name")
            role->name = field->value;
        else if (IsCatalogueRight(field->name) && field->value == "1")
            role->rights.insert(field->name);
    }
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    AddRoleRow(*reply.AddArray("items"), *role);
    return reply.ToJson();
}

std::string SaveRoleMasks(RoleBooks& books, const CAPPParamItem& params)
{
    const CAPPParamItem* items = params.FindChild("items");
    if (items == nullptr || items->children.empty())
        return R"({"code":"400","msg":"no table"})";
    for (const auto& item : items->children) {
        RoleRecord* role = FindRole(books, item->GetChildValue("user_role_id"));
        const CAPPParamItem* columns = item->FindChild("RZ_TABLE_PRIVILEGE");
        if (role == nullptr || columns == nullptr)
            return R"({"code":"400","msg":"no role"})";
        auto& kept = role->masks[item->GetChildValue("table_name")];
        kept.clear();
        for (const auto& column : columns->children)
            if (column->GetChildValue("mask") != "0")
                kept[column->GetChildValue("column_name")] = column->GetChildValue("mask");
    }
    return R"({"code":"0","msg":"ok"})";
}

std::string BranchGrant(RoleBooks& books, const CAPPParamItem& params)
{
    const std::string from = params.GetChildValue("department_id");
    const std::string to = params.GetChildValue("dest_id");
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* items = reply.AddArray("items");
    const auto found = books.grants.find(from + "|" + to);
    if (found != books.grants.end()) {
        CAPPParamItem* row = items->AddObject("item");
        row->AddChild("department_id", from);
        row->AddChild("dest_id", to);
        row->AddChild("dest_name", BranchName(to));
        row->AddChild("privileges", found->second);
    }
    return reply.ToJson();
}

std::string SaveBranchGrant(RoleBooks& books, const CAPPParamItem& params)
{
    const CAPPParamItem* sent = FirstRoleItem(params);
    if (sent == nullptr || sent->GetChildValue("dest_id").empty() || sent->GetChildValue("department_id").empty())
        return R"({"code":"400","msg":"no branch"})";
    books.grants[sent->GetChildValue("department_id") + "|" + sent->GetChildValue("dest_id")] =
        sent->GetChildValue("privileges");
    return R"({"code":"0","msg":"ok"})";
}

std::string PartnerRows(const std::vector<std::map<std::string, std::string>>& rows, const std::string& user,
                        const std::vector<std::string>& ids = {})
{
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* items = reply.AddArray("items");
    for (const auto& row : rows) {
        const bool wanted = ids.empty() ? row.at("username") == user
                                        : std::find(ids.begin(), ids.end(), row.at("id")) != ids.end();
        if (!wanted)
            continue;
        CAPPParamItem* item = items->AddObject("item");
        for (const auto& [name, value] : row)
            item->AddChild(name, value);
    }
    return reply.ToJson();
}

// The relations of an account to its partners: listed, added (a partner already related is not
// added twice) and removed by the relation's id.
std::string PartnerAnswer(RoleBooks& books, const std::string& path, const CAPPParamItem& params)
{
    for (const PartnerPaths& paths : kPartnerPaths) {
        auto& rows = books.partners[paths.type];
        const std::string idField = std::string(paths.type) + "_id";
        if (path == paths.query)
            return PartnerRows(rows, params.GetChildValue("username"));
        const CAPPParamItem* items = params.FindChild("items");
        if (path == paths.insert) {
            if (items == nullptr || items->children.empty())
                return R"({"code":"400","msg":"no partner"})";
            std::vector<std::string> made;
            for (const auto& item : items->children) {
                const std::string user = item->GetChildValue("username");
                const std::string partner = item->GetChildValue(idField);
                if (user.empty() || PartnerName(partner).empty())
                    return R"({"code":"400","msg":")" + RoleText(u8"合作方不存在") + R"("})";
                const bool held = std::any_of(rows.begin(), rows.end(), [&](const auto& row) {
                    return row.at("username") == user && row.at(idField) == partner;
                });
                if (held)
                    continue;
                made.push_back(std::to_string(books.nextRelationId++));
                rows.push_back({{"id", made.back()},
                                {"username", user},
                                {idField, partner},
                                {std::string(paths.type) + "_name", PartnerName(partner)}});
            }
            return made.empty() ? R"({"code":"0","msg":"ok"})" : PartnerRows(rows, "", made);
        }
        if (path == paths.remove) {
            const std::string id = items != nullptr && !items->children.empty()
                                       ? items->children.front()->GetChildValue("id")
                                       : std::string();
            const auto found = std::find_if(rows.begin(), rows.end(), [&](const auto& row) { return row.at("id") == id; });
            if (id.empty() || found == rows.end())
                return R"({"code":"400","msg":"no relation"})";
            rows.erase(found);
            CAPPParamItem reply;
            reply.AddChild("code", "0");
            CAPPParamItem* row = reply.AddArray("items")->AddObject("item");
            row->AddChild("id", id);
            row->AddChild("is_deleted", "1");
            return reply.ToJson();
        }
    }
    return {};
}

} // namespace

std::vector<std::string> ManagedPartnerIds(const std::string& type, const std::string& user)
{
    std::lock_guard<std::mutex> lock(g_roleLock);
    std::vector<std::string> ids;
    for (const auto& row : Books().partners[type])
        if (row.at("username") == user)
            ids.push_back(row.at(type + "_id"));
    return ids;
}

std::string BranchGrantText(const std::string& from, const std::string& to)
{
    std::lock_guard<std::mutex> lock(g_roleLock);
    const auto found = Books().grants.find(from + "|" + to);
    return found != Books().grants.end() ? found->second : std::string();
}

void ResetAdminRoleBooks()
{
    std::lock_guard<std::mutex> lock(g_roleLock);
    Books() = SampleRoleBooks();
}

void AddRoleCatalogue(CAPPParamItem& rights)
{
    for (const CatalogueRight& right : kRoleCatalogue) {
        CAPPParamItem* item = nullptr;
        for (const auto& child : rights.children)
            if (child->GetChildValue("name") == right.name)
                item = child.get();
        if (item == nullptr) {
            item = rights.AddObject("item");
            item->AddChild("name", right.name);
        }
        item->SetChildValue("title", RoleText(right.title));
        item->SetChildValue("type", right.type);
        item->SetChildValue("parent", right.parent);
        item->SetChildValue("view_url", right.viewUrl);
    }
}

std::string AdminRoleName(const std::string& roleId)
{
    std::lock_guard<std::mutex> lock(g_roleLock);
    const RoleRecord* role = FindRole(Books(), roleId);
    return role != nullptr ? role->name : std::string();
}

bool RoleHoldsRight(const std::string& roleId, const std::string& right)
{
    std::lock_guard<std::mutex> lock(g_roleLock);
    const RoleRecord* role = FindRole(Books(), roleId);
    return role != nullptr && role->rights.count(right) != 0;
}

std::string RoleColumnMask(const std::string& roleId, const std::string& table, const std::string& column)
{
    std::lock_guard<std::mutex> lock(g_roleLock);
    const RoleRecord* role = FindRole(Books(), roleId);
    if (role == nullptr)
        return {};
    const auto columns = role->masks.find(table);
    if (columns == role->masks.end())
        return "0";
    const auto mask = columns->second.find(column);
    return mask != columns->second.end() ? mask->second : "0";
}

std::string AdminRoleAnswer(const FakeService& service, const std::string& path, const CAPPParamItem& params)
{
    static const std::map<std::string, std::string> kGuards = {
        {"/api/insertUserRole", "user_role_new"},
        {"/api/updateUserRole", "user_role_update"},
        {"/api/deleteUserRole", "user_role_delete"},
        {"/api/updateTablePrivilege", "user_role_update"},
    };
    static const std::set<std::string> kPaths = {"/api/queryUserRole", "/api/queryRoleRelateMenu",
                                                 "/api/queryTablePrivilege",
                                                 "/api/queryDepartmentPrivileges",
                                                 "/api/updateDepartmentPrivileges"};
    const auto guard = kGuards.find(path);
    const bool partnerPath = std::any_of(std::begin(kPartnerPaths), std::end(kPartnerPaths), [&path](const PartnerPaths& p) {
        return path == p.query || path == p.insert || path == p.remove;
    });
    if (guard == kGuards.end() && kPaths.count(path) == 0 && !partnerPath)
        return {};
    if (guard != kGuards.end() && service.RightWithheld(guard->second))
        return RoleRefusal(u8"没有修改角色权限的权限");
    std::lock_guard<std::mutex> lock(g_roleLock);
    RoleBooks& books = Books();
    if (partnerPath)
        return PartnerAnswer(books, path, params);
    if (path == "/api/queryUserRole")
        return RoleList(books);
    if (path == "/api/queryRoleRelateMenu")
        return RoleRights(books, params);
    if (path == "/api/queryTablePrivilege")
        return RoleMasks(books, params);
    if (path == "/api/updateUserRole")
        return SaveRoleRights(books, params);
    if (path == "/api/updateTablePrivilege")
        return SaveRoleMasks(books, params);
    if (path == "/api/queryDepartmentPrivileges")
        return BranchGrant(books, params);
    if (path == "/api/updateDepartmentPrivileges")
        return SaveBranchGrant(books, params);
    if (path == "/api/insertUserRole") {
        const CAPPParamItem* sent = FirstRoleItem(params);
        if (sent == nullptr || sent->GetChildValue("name").empty())
            return RoleRefusal(u8"角色名称不能为空");
        books.roles.push_back({std::to_string(books.nextId++), sent->GetChildValue("name"), "", {}, {}});
        CAPPParamItem reply;
        reply.AddChild("code", "0");
        AddRoleRow(*reply.AddArray("items"), books.roles.back());
        return reply.ToJson();
    }
    // Deleting.
    const CAPPParamItem* sent = FirstRoleItem(params);
    const std::string id = sent != nullptr ? sent->GetChildValue("id") : std::string();
    const auto found = std::find_if(books.roles.begin(), books.roles.end(),
                                    [&id](const RoleRecord& role) { return role.id == id; });
    if (found == books.roles.end())
        return R"({"code":"400","msg":"no role"})";
    books.roles.erase(found);
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* row = reply.AddArray("items")->AddObject("item");
    row->AddChild("id", id);
    row->AddChild("is_deleted", "1");
    return reply.ToJson();
}
