// The stand-in's roles: a Hangzhou carrier's four roles (管理员, 调度员, 财务, 仓管员), which rights
// each holds and which columns of the waybill and customer tables each may not see or change,
// records of the store. A save replaces what the store holds, so a role queried again shows it
// and the next login of an account of the role holds the role's rights; a role save without the
// right to change roles is refused as the service refuses it, and a role an account still holds
// cannot be deleted (the plain rule: the account would be left without its rights).

#include "tests/support/FakeServiceAdminRoles.h"
#include "tests/support/FakeServiceAdminAccounts.h"

#include "tests/support/FakeRecordTables.h"
#include "tests/support/FakeService.h"
#include "tests/support/StoreReplies.h"

#include "src/params/ParamItem.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace
{

using Row = FakeRecordStore::Record;
using store_replies::Field;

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

struct PartnerPaths {
    const char* type;
    const StoreTable* table;
    const char* query;
    const char* insert;
    const char* remove;
};
const PartnerPaths kPartnerPaths[] = {
    {"customer", &kManagedCustomerRecords, "/api/queryUserRCustomer", "/api/insertUserRCustomer",
     "/api/deleteUserRCustomer"},
    {"supplier", &kManagedSupplierRecords, "/api/queryUserRSupplier", "/api/insertUserRSupplier",
     "/api/deleteUserRSupplier"},
    {"carrier", &kManagedCarrierRecords, "/api/queryUserRCarrier", "/api/insertUserRCarrier",
     "/api/deleteUserRCarrier"},
};

// The master data's partners by id, as the relation rows name them.
std::string PartnerName(const std::string& id)
{
    static const std::map<std::string, std::string> kNames = {
        {"3101", RoleText(u8"杭州天禾电器有限公司")}, {"3102", RoleText(u8"义乌市恒丰小商品贸易公司")},
        {"3103", RoleText(u8"宁波港城五金制品厂")},   {"3104", RoleText(u8"绍兴柯桥锦纶纺织有限公司")},
        {"3001", RoleText(u8"杭州恒达纺织有限公司")}, {"3002", RoleText(u8"宁波海润电器有限公司")},
        {"4101", RoleText(u8"浙江安吉物流有限公司")}, {"4102", RoleText(u8"上海佳吉快运")},
        {"4103", RoleText(u8"德邦物流杭州分拨中心")}, {"4201", RoleText(u8"浙江通途运输有限公司")},
        {"4202", RoleText(u8"金华速达货运代理部")},   {"4203", RoleText(u8"上海申联物流有限公司")}};
    const auto found = kNames.find(id);
    return found != kNames.end() ? found->second : std::string();
}

std::string BranchName(const std::string& id)
{
    static const std::map<std::string, std::string> kNames = {{"7", RoleText(u8"杭州总部")},
                                                              {"12", RoleText(u8"杭州总部")},
                                                              {"15", RoleText(u8"宁波北仑网点")},
                                                              {"18", RoleText(u8"义乌国际商贸城网点")},
                                                              {"21", RoleText(u8"双十一临时网点")}};
    const auto found = kNames.find(id);
    return found != kNames.end() ? found->second : std::string();
}

// The warehouse clerks' rights: their business group and the finance and basic-data groups their
// warehouse pages sit in, and the actions and table entries the pages of other roles name.
const std::vector<const char*> kStorekeeperRights = {"business_mg",
                                                     "rz_finance_mg",
                                                     "basic_setting",
                                                     "rz_s_order_new",
                                                     "rz_s_order_view",
                                                     "rz_s_order_query_columns",
                                                     "rz_s_order_update",
                                                     "rz_s_order_update_columns",
                                                     "rz_s_order_delete",
                                                     "rz_transport_order_new",
                                                     "rz_drayage_order_new",
                                                     "rz_s_order_statement_new",
                                                     "rz_s_order_statement_verify",
                                                     "rz_customer_new",
                                                     "rz_customer_update",
                                                     "rz_customer_query_columns",
                                                     "rz_customer_update_columns",
                                                     "rz_customer_delete",
                                                     "user_role_new",
                                                     "user_role_update",
                                                     "user_role_delete",
                                                     "rz_table_privilege"};

struct SampleRole {
    const char* id;
    const char8_t* name;
    const char8_t* remark;
    std::vector<const char*> rights;
    std::vector<std::tuple<const char*, const char*, const char*>> masks; // table, column, mask
};

const std::vector<SampleRole>& SampleRoles()
{
    static const std::vector<SampleRole> roles = {
        {"61", u8"管理员", u8"全部权限", {}, {}},
        {"62",
         u8"调度员",
         u8"运单与车队",
         {"business_mg", "rz_s_order_mg", "rz_s_order_new", "rz_s_order_view", "rz_s_order_update",
          "rz_transport_order_mg", "rz_transport_order_new", "fleet_mg", "vehicle_mg", "dispatch_mg"},
         {{"RZ_SHIPPING_ORDER", "consignor_name", "5"},
          {"RZ_SHIPPING_ORDER", "consignee_name", "1"},
          {"RZ_SHIPPING_ORDER", "dest_station", "4"}}},
        {"63",
         u8"财务",
         u8"应收应付与对账",
         {"rz_finance_mg", "charge_mg", "v2_expense_mg", "rz_s_order_statement_mg",
          "rz_s_order_statement_new", "rz_s_order_statement_verify"},
         {}},
        {"64",
         u8"仓管员",
         u8"客户资料",
         kStorekeeperRights,
         {{"RZ_CUSTOMER", "credit", "4"}, {"RZ_CUSTOMER", "mobile", "1"}}},
    };
    return roles;
}

std::optional<Row> FindRole(FakeRecordStore& store, const std::string& id)
{
    return id.empty() ? std::nullopt : store.Find(kRoleRecords, id);
}

Row RoleRow(const Row& role)
{
    return {{"id", Field(role, "id")},
            {"company_id", "1001"},
            {"name", Field(role, "name")},
            {"remark", Field(role, "remark")}};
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

std::set<std::string> HeldRights(FakeRecordStore& store, const std::string& roleId)
{
    std::set<std::string> held;
    for (const Row& right :
         store.Query(kRoleRightRecords, {{"user_role_id", {roleId}}}, 0, 0, nullptr, {"name"}))
        held.insert(Field(right, "name"));
    return held;
}

void RemoveAll(FakeRecordStore& store, const StoreTable& table,
               const std::vector<FakeRecordStore::Condition>& where)
{
    for (const Row& held : store.Query(table, where, 0, 0, nullptr, {"id"}))
        (void)store.Remove(table, Field(held, "id"));
}

std::string RoleList(FakeRecordStore& store, const CAPPParamItem& params)
{
    std::vector<Row> rows;
    for (const Row& role : store.Query(kRoleRecords, {}))
        rows.push_back(RoleRow(role));
    return store_replies::RowsReply(rows, store_replies::NumberOf(params, "offset"),
                                    store_replies::NumberOf(params, "rows"));
}

std::string RoleRights(FakeRecordStore& store, const CAPPParamItem& params)
{
    const std::string id = params.GetChildValue("user_role_id");
    if (id.empty())
        return FakeRecordStore::MissingField(kRoleRecords, "user_role_id");
    if (!FindRole(store, id))
        return FakeRecordStore::UnknownRecord(kRoleRecords, id);
    const std::set<std::string> held = HeldRights(store, id);
    std::vector<Row> rows;
    for (const CatalogueRight& right : kRoleCatalogue)
        rows.push_back({{"name", right.name}, {"is_used", held.count(right.name) ? "1" : "0"}});
    return store_replies::RowsReply(rows, 0, 0);
}

std::string RoleMasks(FakeRecordStore& store, const CAPPParamItem& params)
{
    const std::string id = params.GetChildValue("user_role_id");
    if (id.empty())
        return FakeRecordStore::MissingField(kRoleRecords, "user_role_id");
    if (!FindRole(store, id))
        return FakeRecordStore::UnknownRecord(kRoleRecords, id);
    std::vector<Row> rows;
    for (const Row& mask : store.Query(kRoleColumnRecords, {{"user_role_id", {id}}}))
        rows.push_back({{"table_name", Field(mask, "table_name")},
                        {"column_name", Field(mask, "column_name")},
                        {"mask", Field(mask, "mask")}});
    return store_replies::RowsReply(rows, 0, 0);
}

// The rights sent ("1") replace those the role held.
std::string SaveRoleRights(FakeRecordStore& store, const CAPPParamItem& params)
{
    const CAPPParamItem* sent = store_replies::FirstItem(params);
    const std::string id = sent != nullptr ? sent->GetChildValue("id") : std::string();
    if (id.empty())
        return FakeRecordStore::MissingField(kRoleRecords, "id");
    if (!FindRole(store, id))
        return FakeRecordStore::UnknownRecord(kRoleRecords, id);
    RemoveAll(store, kRoleRightRecords, {{"user_role_id", {id}}});
    for (const auto& field : sent->children)
        if (field->name == "name")
            (void)store.Update(kRoleRecords, id, Row{{"name", field->value}});
        else if (IsCatalogueRight(field->name) && field->value == "1")
            (void)store.Insert(kRoleRightRecords,
                               *store_replies::NodeOf({{"user_role_id", id}, {"name", field->name}}));
    return store_replies::RowsReply({RoleRow(*store.Find(kRoleRecords, id))}, 0, 0);
}

// Each table's columns sent replace those the role held of that table; a column of mask "0"
// is free again.
std::string SaveRoleMasks(FakeRecordStore& store, const CAPPParamItem& params)
{
    const std::vector<const CAPPParamItem*> items = store_replies::ItemsOf(params);
    if (items.empty())
        return FakeRecordStore::MissingField(kRoleColumnRecords, "items");
    for (const CAPPParamItem* item : items) {
        const std::string id = item->GetChildValue("user_role_id");
        for (const char* field : {"user_role_id", "table_name"})
            if (item->GetChildValue(field).empty())
                return FakeRecordStore::MissingField(kRoleColumnRecords, field);
        if (item->FindChild("RZ_TABLE_PRIVILEGE") == nullptr)
            return FakeRecordStore::MissingField(kRoleColumnRecords, "RZ_TABLE_PRIVILEGE");
        if (!FindRole(store, id))
            return FakeRecordStore::UnknownRecord(kRoleRecords, id);
    }
    for (const CAPPParamItem* item : items) {
        const std::string id = item->GetChildValue("user_role_id");
        const std::string table = item->GetChildValue("table_name");
        RemoveAll(store, kRoleColumnRecords, {{"user_role_id", {id}}, {"table_name", {table}}});
        for (const auto& column : item->FindChild("RZ_TABLE_PRIVILEGE")->children)
            if (column->GetChildValue("mask") != "0")
                (void)store.Insert(
                    kRoleColumnRecords,
                    *store_replies::NodeOf({{"user_role_id", id},
                                            {"table_name", table},
                                            {"column_name", column->GetChildValue("column_name")},
                                            {"mask", column->GetChildValue("mask")}}));
    }
    return R"({"code":"0","msg":"ok"})";
}

std::optional<Row> FindGrant(FakeRecordStore& store, const std::string& from, const std::string& to)
{
    std::vector<Row> held =
        store.Query(kBranchGrantRecords, {{"department_id", {from}}, {"dest_id", {to}}}, 0, 1);
    if (held.empty())
        return std::nullopt;
    return held.front();
}

std::string BranchGrant(FakeRecordStore& store, const CAPPParamItem& params)
{
    const std::string from = params.GetChildValue("department_id");
    const std::string to = params.GetChildValue("dest_id");
    std::vector<Row> rows;
    if (const std::optional<Row> grant = FindGrant(store, from, to))
        rows.push_back({{"department_id", from},
                        {"dest_id", to},
                        {"dest_name", BranchName(to)},
                        {"privileges", Field(*grant, "privileges")}});
    return store_replies::RowsReply(rows, 0, 0);
}

std::string SaveBranchGrant(FakeRecordStore& store, const CAPPParamItem& params)
{
    const CAPPParamItem* sent = store_replies::FirstItem(params);
    for (const char* field : {"department_id", "dest_id"})
        if (sent == nullptr || sent->GetChildValue(field).empty())
            return FakeRecordStore::MissingField(kBranchGrantRecords, field);
    const std::string from = sent->GetChildValue("department_id");
    const std::string to = sent->GetChildValue("dest_id");
    const Row fields = {
        {"department_id", from}, {"dest_id", to}, {"privileges", sent->GetChildValue("privileges")}};
    if (const std::optional<Row> grant = FindGrant(store, from, to))
        (void)store.Update(kBranchGrantRecords, Field(*grant, "id"), fields);
    else
        (void)store.Insert(kBranchGrantRecords, *store_replies::NodeOf(fields));
    return R"({"code":"0","msg":"ok"})";
}

// The relations of an account to its partners: listed, added (a partner already related is not
// added twice) and removed by the relation's id.
std::string PartnerAnswer(FakeRecordStore& store, const std::string& path, const CAPPParamItem& params)
{
    for (const PartnerPaths& paths : kPartnerPaths) {
        const StoreTable& table = *paths.table;
        const std::string idField = std::string(paths.type) + "_id";
        if (path == paths.query)
            return store_replies::RowsReply(
                store.Query(table, {{"username", {params.GetChildValue("username")}}}), 0, 0);
        const std::vector<const CAPPParamItem*> items = store_replies::ItemsOf(params);
        if (path == paths.insert) {
            if (items.empty())
                return FakeRecordStore::MissingField(table, "items");
            for (const CAPPParamItem* item : items) {
                for (const char* field : {"username", idField.c_str()})
                    if (item->GetChildValue(field).empty())
                        return FakeRecordStore::MissingField(table, field);
                if (PartnerName(item->GetChildValue(idField)).empty())
                    return R"({"code":"400","msg":")" + RoleText(u8"合作方不存在") + R"("})";
            }
            std::vector<Row> made;
            for (const CAPPParamItem* item : items) {
                const std::string user = item->GetChildValue("username");
                const std::string partner = item->GetChildValue(idField);
                if (!store.Query(table, {{"username", {user}}, {idField, {partner}}}, 0, 1).empty())
                    continue;
                made.push_back(*store.Insert(
                    table,
                    *store_replies::NodeOf({{"username", user},
                                            {idField, partner},
                                            {std::string(paths.type) + "_name", PartnerName(partner)}})));
            }
            return made.empty() ? R"({"code":"0","msg":"ok"})" : store_replies::RowsReply(made, 0, 0);
        }
        if (path == paths.remove) {
            const std::string id = items.empty() ? std::string() : items.front()->GetChildValue("id");
            if (id.empty())
                return FakeRecordStore::MissingField(table, "id");
            if (!store.Remove(table, id))
                return FakeRecordStore::UnknownRecord(table, id);
            return store_replies::RowsReply({{{"id", id}, {"is_deleted", "1"}}}, 0, 0);
        }
    }
    return {};
}

std::string InsertRole(FakeRecordStore& store, const CAPPParamItem& params)
{
    const CAPPParamItem* sent = store_replies::FirstItem(params);
    if (sent == nullptr || sent->GetChildValue("name").empty())
        return FakeRecordStore::Refusal("400", RoleText(u8"角色名称不能为空"));
    const std::optional<Row> made = store.Insert(
        kRoleRecords, *store_replies::NodeOf(
                          {{"company_id", "1001"}, {"name", sent->GetChildValue("name")}, {"remark", ""}}));
    return store_replies::RowsReply({RoleRow(*made)}, 0, 0);
}

std::string DeleteRole(FakeRecordStore& store, const CAPPParamItem& params)
{
    const CAPPParamItem* sent = store_replies::FirstItem(params);
    const std::string id = sent != nullptr ? sent->GetChildValue("id") : std::string();
    if (id.empty())
        return FakeRecordStore::MissingField(kRoleRecords, "id");
    const std::optional<Row> role = FindRole(store, id);
    if (!role)
        return FakeRecordStore::UnknownRecord(kRoleRecords, id);
    if (!store.Query(kAccountRecords, {{"user_role_id", {id}}}, 0, 1, nullptr, {"id"}).empty())
        return FakeRecordStore::Refusal("409", Field(*role, "name") + RoleText(u8"已分配给账号，不能删除"));
    RemoveAll(store, kRoleRightRecords, {{"user_role_id", {id}}});
    RemoveAll(store, kRoleColumnRecords, {{"user_role_id", {id}}});
    (void)store.Remove(kRoleRecords, id);
    return store_replies::RowsReply({{{"id", id}, {"is_deleted", "1"}}}, 0, 0);
}

} // namespace

void SeedAdminRoles(FakeRecordStore& store)
{
    // Seeded once: a demo's file that holds the roles keeps them as they were left.
    if (!store.Query(kRoleRecords, {}, 0, 1, nullptr, {"id"}).empty())
        return;
    int right = 1;
    for (const SampleRole& sample : SampleRoles()) {
        (void)store.Adopt(kRoleRecords, *store_replies::NodeOf({{"id", sample.id},
                                                                {"company_id", "1001"},
                                                                {"name", RoleText(sample.name)},
                                                                {"remark", RoleText(sample.remark)}}));
        std::vector<const char*> rights = sample.rights;
        // The administrator holds every right of the catalogue.
        if (rights.empty())
            for (const CatalogueRight& entry : kRoleCatalogue)
                rights.push_back(entry.name);
        for (const char* name : rights)
            (void)store.Adopt(kRoleRightRecords, *store_replies::NodeOf({{"id", std::to_string(right++)},
                                                                         {"user_role_id", sample.id},
                                                                         {"name", name}}));
        for (const auto& [table, column, mask] : sample.masks)
            (void)store.Adopt(kRoleColumnRecords, *store_replies::NodeOf({{"id", std::to_string(right++)},
                                                                          {"user_role_id", sample.id},
                                                                          {"table_name", table},
                                                                          {"column_name", column},
                                                                          {"mask", mask}}));
    }
    // Ningbo may see the consignor and fees of the head office's waybills and change them;
    // Yiwu sees the fees only, and does not see the actual distribution fee.
    store_replies::Adopt(
        store, kBranchGrantRecords,
        {{{"id", "1"}, {"department_id", "7"}, {"dest_id", "15"}, {"privileges", "50331664"}},
         {{"id", "2"}, {"department_id", "7"}, {"dest_id", "18"}, {"privileges", "553648128"}}});
    // 李娜 looks after two customers and a carrier.
    store_replies::Adopt(store, kManagedCustomerRecords,
                         {{{"id", "8701"},
                           {"username", "lina"},
                           {"customer_id", "3101"},
                           {"customer_name", PartnerName("3101")}},
                          {{"id", "8702"},
                           {"username", "lina"},
                           {"customer_id", "3103"},
                           {"customer_name", PartnerName("3103")}}});
    store_replies::Adopt(store, kManagedCarrierRecords,
                         {{{"id", "8703"},
                           {"username", "lina"},
                           {"carrier_id", "4102"},
                           {"carrier_name", PartnerName("4102")}}});
}

std::vector<std::string> ManagedPartnerIds(FakeRecordStore& store, const std::string& type,
                                           const std::string& user)
{
    std::vector<std::string> ids;
    for (const PartnerPaths& paths : kPartnerPaths)
        if (type == paths.type)
            for (const Row& row : store.Query(*paths.table, {{"username", {user}}}))
                ids.push_back(Field(row, type + "_id"));
    return ids;
}

std::string BranchGrantText(FakeRecordStore& store, const std::string& from, const std::string& to)
{
    const std::optional<Row> grant = FindGrant(store, from, to);
    return grant ? Field(*grant, "privileges") : std::string();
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

std::string AdminRoleName(FakeRecordStore& store, const std::string& roleId)
{
    const std::optional<Row> role = FindRole(store, roleId);
    return role ? Field(*role, "name") : std::string();
}

bool RoleHoldsRight(FakeRecordStore& store, const std::string& roleId, const std::string& right)
{
    return HeldRights(store, roleId).count(right) != 0;
}

std::string RoleColumnMask(FakeRecordStore& store, const std::string& roleId, const std::string& table,
                           const std::string& column)
{
    if (!FindRole(store, roleId))
        return {};
    const std::vector<Row> mask =
        store.Query(kRoleColumnRecords,
                    {{"user_role_id", {roleId}}, {"table_name", {table}}, {"column_name", {column}}}, 0, 1);
    return mask.empty() ? "0" : Field(mask.front(), "mask");
}

void HoldLoginRights(FakeRecordStore& store, CAPPParamItem& rights, const std::string& user)
{
    const auto hold = [&rights](const std::string& name) {
        if (rights.FindChildWhere("name", name) == nullptr)
            rights.AddObject("item")->AddChild("name", name);
    };
    const auto drop = [&rights](const std::string& name) {
        while (rights.RemoveChildWhere("name", name)) {
        }
    };
    // The rights the role page sets are the role's: those it holds (with their titles and places
    // in the catalogue), none it does not.
    const std::string roleId = StoredAccountField(store, user, "user_role_id");
    if (!roleId.empty() && FindRole(store, roleId)) {
        const std::set<std::string> held = HeldRights(store, roleId);
        AddRoleCatalogue(rights);
        for (const CatalogueRight& right : kRoleCatalogue)
            if (held.count(right.name) == 0)
                drop(right.name);
    }
    // The tests' switches: given to every account or to this one, and withheld from every one.
    for (const Row& held : store.Query(kRightSwitchRecords, {{"held", {"1"}}, {"username", {"", user}}}))
        hold(Field(held, "name"));
    for (const Row& withheld : store.Query(kRightSwitchRecords, {{"held", {"0"}}}))
        drop(Field(withheld, "name"));
}

void FakeService::WithholdRight(const std::string& right)
{
    (void)m_records->Insert(kRightSwitchRecords,
                            *store_replies::NodeOf({{"username", ""}, {"name", right}, {"held", "0"}}));
}

bool FakeService::RightWithheld(const std::string& right) const
{
    return !m_records->Query(kRightSwitchRecords, {{"held", {"0"}}, {"name", {right}}}, 0, 1).empty();
}

void FakeService::GrantRight(const std::string& right)
{
    RemoveAll(*m_records, kRightSwitchRecords, {{"held", {"0"}}, {"name", {right}}});
    (void)m_records->Insert(kRightSwitchRecords,
                            *store_replies::NodeOf({{"username", ""}, {"name", right}, {"held", "1"}}));
}

void FakeService::GrantRightTo(const std::string& user, const std::string& right)
{
    (void)m_records->Insert(kRightSwitchRecords,
                            *store_replies::NodeOf({{"username", user}, {"name", right}, {"held", "1"}}));
}

std::string AdminRoleAnswer(FakeService& service, const std::string& path, const CAPPParamItem& params)
{
    static const std::map<std::string, std::string> kGuards = {
        {"/api/insertUserRole", "user_role_new"},
        {"/api/updateUserRole", "user_role_update"},
        {"/api/deleteUserRole", "user_role_delete"},
        {"/api/updateTablePrivilege", "user_role_update"},
    };
    static const std::set<std::string> kPaths = {"/api/queryUserRole", "/api/queryRoleRelateMenu",
                                                 "/api/queryTablePrivilege", "/api/queryDepartmentPrivileges",
                                                 "/api/updateDepartmentPrivileges"};
    const auto guard = kGuards.find(path);
    const bool partnerPath =
        std::any_of(std::begin(kPartnerPaths), std::end(kPartnerPaths), [&path](const PartnerPaths& p) {
            return path == p.query || path == p.insert || path == p.remove;
        });
    if (guard == kGuards.end() && kPaths.count(path) == 0 && !partnerPath)
        return {};
    if (guard != kGuards.end() && service.RightWithheld(guard->second))
        return RoleRefusal(u8"没有修改角色权限的权限");
    FakeRecordStore& store = service.RecordStore();
    if (partnerPath)
        return PartnerAnswer(store, path, params);
    if (path == "/api/queryUserRole")
        return RoleList(store, params);
    if (path == "/api/queryRoleRelateMenu")
        return RoleRights(store, params);
    if (path == "/api/queryTablePrivilege")
        return RoleMasks(store, params);
    if (path == "/api/updateUserRole")
        return SaveRoleRights(store, params);
    if (path == "/api/updateTablePrivilege")
        return SaveRoleMasks(store, params);
    if (path == "/api/queryDepartmentPrivileges")
        return BranchGrant(store, params);
    if (path == "/api/updateDepartmentPrivileges")
        return SaveBranchGrant(store, params);
    if (path == "/api/insertUserRole")
        return InsertRole(store, params);
    return DeleteRole(store, params);
}
