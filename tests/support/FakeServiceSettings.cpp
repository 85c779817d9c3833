// The service's side of the approvers and the saved column names: the head office's approvers of expense claims, of the
// T-order and carrier statements and of warehouse bills.

#include "tests/support/FakeServiceSettings.h"
#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeRecordTables.h"
#include "tests/support/FakeService.h"
#include "tests/support/FakeServiceAccountSets.h"
#include "tests/support/StoreReplies.h"

#include "src/json/Json.h"
#include "src/params/ParamItem.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <mutex>
#include <tuple>

namespace
{

using LateRow = std::map<std::string, std::string>;

std::mutex g_lateBookLock;

std::string LateU8(const char8_t* text)
{
    return reinterpret_cast<const char*>(text);
}

struct LateBooks {
    std::vector<LateRow> approvers;
    std::map<std::string, LateRow> me;          // by user name
    std::vector<LateRow> opLog;
    std::map<std::string, std::string> ownDigests; // a password each account set for itself
    std::vector<LateRow> setGrants;                // users granted an account set
    std::vector<std::pair<std::string, std::string>> withdrawnGrants; // set id, user name
    std::vector<std::string> migrations;           // "path|start|stop|company|department"
    std::vector<LateRow> lines;                    // the company's dedicated lines
    int nextId = 6100;
};

// The accounts of the sample employees, by user name.
const std::map<std::string, std::string>& LateAccountNames()
{
    static const std::map<std::string, std::string> names = {
        {"demo", LateU8(u8"王晓明")},   {"zhengxm", LateU8(u8"郑晓明")}, {"linfang", LateU8(u8"林芳")},
        {"zhaoht", LateU8(u8"赵海涛")}, {"wangqiang", LateU8(u8"王强")},
    };
    return names;
}

LateBooks SampleLateBooks()
{
    LateBooks books;
    const struct {
        const char* id;
        const char* type;
        const char* user;
    } samples[] = {
        {"6001", "expense", "demo"},   {"6002", "expense", "zhaoht"}, {"6003", "t_order", "demo"},
        {"6004", "t_order_expense", "zhaoht"}, {"6005", "wms_bill", "demo"},
    };
    for (const auto& s : samples)
        books.approvers.push_back({{"id", s.id},
                                   {"approve_type", s.type},
                                   {"username", s.user},
                                   {"name", LateAccountNames().at(s.user)},
                                   {"department_id", "7"},
                                   {"company_id", "1001"}});
    books.me["demo"] = {{"id", "3001"},
                        {"username", "demo"},
                        {"name", LateU8(u8"王晓明")},
                        {"display_name", LateU8(u8"小王")},
                        {"user_type", "admin"},
                        {"sex", "1"},
                        {"birthday", "1988-05-16"},
                        {"email", "wangxm@shunyuan56.com"},
                        {"mobile_bk", "13857112345"},
                        {"address", LateU8(u8"杭州市西湖区文三路90号")},
                        {"city", LateU8(u8"杭州")},
                        {"evaluate", "96"},
                        {"likes", "128"},
                        {"vehicle_number", LateU8(u8"浙A8K321")},
                        {"vehicle_type", ""},
                        {"vehicle_license", "330106198805160011"},
                        {"driving_license", "330106198805160011"},
                        {"font_size", "1"}};
    const struct {
        const char* table;
        const char* number;
        const char* item;
        const char8_t* oldValue;
        const char8_t* newValue;
        const char* type;
        const char8_t* op;
        const char* time;
    } changes[] = {
        {"RZ_SHIPPING_ORDER", "YD2612270001", "consignor_name", u8"杭州华通电器有限公司", u8"杭州华通电器股份有限公司",
         "update", u8"王晓明", "2026-12-27 09:12:40"},
        {"RZ_SHIPPING_ORDER", "YD2612270001", "shipping_order_state", u8"new", u8"accepted", "update", u8"王晓明",
         "2026-12-27 09:15:02"},
        {"RZ_SHIPPING_ORDER_GOODS_LIST", "YD2612270001", "goods_name", u8"电机", u8"三相异步电机", "update",
         u8"郑晓明", "2026-12-27 10:03:11"},
        {"RZ_OIL_CARD", "YK88001", "password", u8"361905", u8"582047", "update", u8"赵海涛", "2026-12-27 11:20:45"},
        {"RZ_TRANSPORT_ORDER", "YS2612270003", "batch_number", u8"B01", u8"B02", "update", u8"王晓明",
         "2026-12-27 13:40:08"},
        {"OLD_ARCHIVE", "GD0001", "remark", u8"旧", u8"新", "update", u8"王晓明", "2026-12-27 14:01:00"},
        {"RZ_SHIPPING_ORDER", "YD2612270002", "", u8"", u8"", "delete", u8"林芳", "2026-12-27 15:30:00"},
    };
    for (const auto& [id, set, user] : {std::tuple{"7101", "801", "demo"}, std::tuple{"7102", "801", "zhengxm"},
                                        std::tuple{"7103", "802", "linfang"}})
        books.setGrants.push_back({{"id", id}, {"account_set_id", set}, {"username", user}});
    books.lines.push_back({{"id", "4101"},
                           {"company_id", "1001"},
                           {"origin", LateU8(u8"杭州")},
                           {"dest", LateU8(u8"成都")},
                           {"distance", "1720"},
                           {"phone", "0571-86901234"},
                           {"mobile", "13906512345"},
                           {"fax", "0571-86901235"},
                           {"email", "hzcd@shunyuan56.com"},
                           {"contact", LateU8(u8"周建国")},
                           {"address", LateU8(u8"杭州市余杭区东湖北路1号物流园")}});
    int id = 9001;
    for (const auto& c : changes)
        books.opLog.push_back({{"id", std::to_string(id++)},
                               {"table_name", c.table},
                               {"item_number", c.number},
                               {"item", c.item},
                               {"old_value", LateU8(c.oldValue)},
                               {"new_value", LateU8(c.newValue)},
                               {"op_type", c.type},
                               {"op_name", LateU8(c.op)},
                               {"op_time", c.time}});
    return books;
}

LateBooks& LateBooksNow()
{
    static LateBooks books = SampleLateBooks();
    return books;
}

std::string LateRefusal(const char8_t* message)
{
    CAPPParamItem reply;
    reply.AddChild("code", "400");
    reply.AddChild("msg", LateU8(message));
    return reply.ToJson();
}

void AddLateRow(CAPPParamItem& items, const LateRow& row)
{
    CAPPParamItem* item = items.AddObject("item");
    for (const auto& [name, value] : row)
        item->AddChild(name, value);
}

// The rows of one page, as the service pages a list.
std::string LateRowsReply(const std::vector<const LateRow*>& rows, const CAPPParamItem* params = nullptr)
{
    const int offset = params != nullptr ? std::max(0, std::atoi(params->GetChildValue("offset").c_str())) : 0;
    int count = params != nullptr ? std::atoi(params->GetChildValue("rows").c_str()) : 0;
    if (count <= 0)
        count = 40;
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* items = reply.AddArray("items");
    for (int n = offset; n < static_cast<int>(rows.size()) && n < offset + count; ++n)
        AddLateRow(*items, *rows[n]);
    reply.AddChild("offset", std::to_string(offset));
    reply.AddChild("rows", std::to_string(items->children.size()));
    reply.AddChild("total", std::to_string(rows.size()));
    return reply.ToJson();
}

std::string ApproverAnswer(LateBooks& books, const std::string& path, const CAPPParamItem& params)
{
    if (path == "/api/queryApproveAuth") {
        const std::string type = params.GetChildValue("approve_type");
        const std::string department = params.GetChildValue("department_id");
        // Strict: only the type asked for; an empty type lists none.
        std::vector<const LateRow*> rows;
        for (const LateRow& row : books.approvers)
            if (row.at("approve_type") == type && row.at("department_id") == department)
                rows.push_back(&row);
        return LateRowsReply(rows, &params);
    }
    const CAPPParamItem* items = params.FindChild("items");
    if (path == "/api/insertApproveAuth") {
        if (items == nullptr || items->children.empty())
            return LateRefusal(u8"没有审批人");
        CAPPParamItem reply;
        reply.AddChild("code", "0");
        CAPPParamItem* added = reply.AddArray("items");
        for (const auto& item : items->children) {
            const std::string user = item->GetChildValue("username");
            const auto name = LateAccountNames().find(user);
            if (name == LateAccountNames().end() || item->GetChildValue("approve_type").empty())
                return LateRefusal(u8"审批人账号不存在");
            LateRow row{{"id", std::to_string(books.nextId++)},
                        {"approve_type", item->GetChildValue("approve_type")},
                        {"username", user},
                        {"name", name->second},
                        {"department_id", item->GetChildValue("department_id")},
                        {"company_id", "1001"}};
            books.approvers.push_back(row);
            AddLateRow(*added, row);
        }
        return reply.ToJson();
    }
    if (path == "/api/deleteApproveAuth") {
        if (items == nullptr || items->children.empty())
            return LateRefusal(u8"没有记录");
        CAPPParamItem reply;
        reply.AddChild("code", "0");
        CAPPParamItem* removed = reply.AddArray("items");
        for (const auto& item : items->children) {
            const std::string id = item->GetChildValue("id");
            const auto gone = std::remove_if(books.approvers.begin(), books.approvers.end(),
                                             [&id](const LateRow& row) { return row.at("id") == id; });
            if (gone == books.approvers.end())
                continue;
            books.approvers.erase(gone, books.approvers.end());
            CAPPParamItem* row = removed->AddObject("item");
            row->AddChild("id", id);
            row->AddChild("is_deleted", "1");
        }
        return reply.ToJson();
    }
    return {};
}

std::string MyInfoAnswer(LateBooks& books, const FakeCall& call, const CAPPParamItem& params)
{
    if (call.path == "/api/queryMe") {
        std::vector<const LateRow*> rows;
        const auto found = books.me.find(call.userName);
        if (found != books.me.end())
            rows.push_back(&found->second);
        return LateRowsReply(rows);
    }
    // An account that changes its own password (the administrators' resets are the account book's).
    if (call.path == "/api/changePassword") {
        const CAPPParamItem* items = params.FindChild("items");
        const CAPPParamItem* sent = items != nullptr && !items->children.empty() ? items->children.front().get() : nullptr;
        if (sent == nullptr || sent->GetChildValue("username") != call.userName || books.me.count(call.userName) == 0)
            return {};
        const std::string digest = sent->GetChildValue("password");
        if (digest.size() != 32)
            return LateRefusal(u8"密码格式错误");
        books.ownDigests[call.userName] = digest;
        return R"({"code":"0","msg":"ok"})";
    }
    if (call.path == "/api/updateMe") {
        const CAPPParamItem* items = params.FindChild("items");
        const CAPPParamItem* sent = items != nullptr && !items->children.empty() ? items->children.front().get() : nullptr;
        const auto found = books.me.find(call.userName);
        if (sent == nullptr || found == books.me.end())
            return LateRefusal(u8"用户不存在");
        // The service keeps what the user may change; the account name, type and scores are its own.
        for (const auto& field : sent->children)
            if (field->name != "username" && field->name != "user_type" && field->name != "evaluate" &&
                field->name != "likes" && field->name != "id")
                found->second[field->name] = field->value;
        std::vector<const LateRow*> rows{&found->second};
        return LateRowsReply(rows);
    }
    return {};
}

std::string OpLogAnswer(const LateBooks& books, const std::string& path, const CAPPParamItem& params)
{
    // The change log of one record (its table_id named) comes from that record's own book.
    if (path != "/api/queryOpLog" || !params.GetChildValue("table_id").empty())
        return {};
    const auto matches = [&params](const LateRow& row, const char* field) {
        const std::string wanted = params.GetChildValue(field);
        return wanted.empty() || row.at(field).find(wanted) != std::string::npos;
    };
    const std::string from = params.GetChildValue("rz_start_date");
    const std::string to = params.GetChildValue("rz_stop_date");
    std::vector<const LateRow*> rows;
    for (const LateRow& row : books.opLog) {
        const std::string day = row.at("op_time").substr(0, 10);
        if ((!from.empty() && day < from.substr(0, 10)) || (!to.empty() && day > to.substr(0, 10)))
            continue;
        const std::string table = params.GetChildValue("table_name");
        if (!table.empty() && row.at("table_name") != table)
            continue;
        if (matches(row, "op_type") && matches(row, "item_number") && matches(row, "op_name"))
            rows.push_back(&row);
    }
    return LateRowsReply(rows, &params);
}

std::string SetGrantAnswer(FakeRecordStore& store, LateBooks& books, const std::string& path,
                           const CAPPParamItem& params)
{
    // Other pages list a user's account sets by user name; this dialog asks by account set.
    if (path == "/api/queryRZUserAccountSet" && !params.GetChildValue("account_set_id").empty()) {
        const std::string set = params.GetChildValue("account_set_id");
        // Grants the account-set list made since are the service's too.
        for (const std::string& user : AccountSetUsers(store, set)) {
            const auto same = [&](const LateRow& row) { return row.at("account_set_id") == set && row.at("username") == user; };
            const bool withdrawn = std::find(books.withdrawnGrants.begin(), books.withdrawnGrants.end(),
                                             std::pair{set, user}) != books.withdrawnGrants.end();
            if (!withdrawn && std::none_of(books.setGrants.begin(), books.setGrants.end(), same))
                books.setGrants.push_back(
                    {{"id", std::to_string(books.nextId++)}, {"account_set_id", set}, {"username", user}});
        }
        const std::map<std::string, std::string> account = AccountSetRow(store, set);
        std::vector<LateRow> shown;
        for (const LateRow& row : books.setGrants)
            if (row.at("account_set_id") == set) {
                LateRow full = row;
                full["number"] = account.count("number") != 0 ? account.at("number") : std::string();
                full["name"] = account.count("name") != 0 ? account.at("name") : std::string();
                shown.push_back(full);
            }
        std::vector<const LateRow*> rows;
        for (const LateRow& row : shown)
            rows.push_back(&row);
        return LateRowsReply(rows, &params);
    }
    if (path == "/api/deleteRZUserAccountSet") {
        const CAPPParamItem* items = params.FindChild("items");
        if (items == nullptr || items->children.empty())
            return LateRefusal(u8"没有记录");
        CAPPParamItem reply;
        reply.AddChild("code", "0");
        CAPPParamItem* removed = reply.AddArray("items");
        for (const auto& item : items->children) {
            const std::string id = item->GetChildValue("id");
            const auto gone = std::find_if(books.setGrants.begin(), books.setGrants.end(),
                                           [&id](const LateRow& row) { return row.at("id") == id; });
            if (gone == books.setGrants.end())
                continue;
            books.withdrawnGrants.emplace_back(gone->at("account_set_id"), gone->at("username"));
            books.setGrants.erase(gone);
            CAPPParamItem* row = removed->AddObject("item");
            row->AddChild("id", id);
            row->AddChild("is_deleted", "1");
        }
        return reply.ToJson();
    }
    return {};
}

} // namespace

void ResetSettingsBooks()
{
    std::lock_guard<std::mutex> lock(g_lateBookLock);
    LateBooksNow() = SampleLateBooks();
}

// A line of the lines page's list, taken into this book the first time it is changed, so that
// reading it again by its id shows the change.
LateRow* AdoptListedLine(LateBooks& books, const std::string& id)
{
    if (id.empty())
        return nullptr;
    const std::string listed = FakeService::PagedFixture("api_queryLine.json", 0, 1, {{"id", id}});
    CAPPParamItem reply;
    if (!ParseJsonText(&reply, listed.c_str(), static_cast<int>(listed.size())))
        return nullptr;
    const CAPPParamItem* items = reply.FindChild("items");
    if (items == nullptr || items->children.empty())
        return nullptr;
    LateRow line;
    for (const auto& field : items->children.front()->children)
        line[field->name] = field->value;
    books.lines.push_back(std::move(line));
    return &books.lines.back();
}

std::string SettingsAnswer(FakeRecordStore& store, const FakeCall& call, const CAPPParamItem& params)
{
    const std::string& path = call.path;
    std::lock_guard<std::mutex> lock(g_lateBookLock);
    LateBooks& books = LateBooksNow();
    if (std::string me = MyInfoAnswer(books, call, params); !me.empty())
        return me;
    if (std::string log = OpLogAnswer(books, path, params); !log.empty())
        return log;
    if (std::string grant = SetGrantAnswer(store, books, path, params); !grant.empty())
        return grant;
    // A line read again by its id, when it is one of this book's; the line list itself comes from
    // the lines page's book.
    if (path == "/api/queryLine" && !params.GetChildValue("id").empty()) {
        std::vector<const LateRow*> rows;
        for (const LateRow& row : books.lines)
            if (row.at("id") == params.GetChildValue("id"))
                rows.push_back(&row);
        if (!rows.empty())
            return LateRowsReply(rows, &params);
    }
    if (path == "/api/insertLine" || path == "/api/updateLine") {
        const CAPPParamItem* items = params.FindChild("items");
        const CAPPParamItem* sent = items != nullptr && !items->children.empty() ? items->children.front().get() : nullptr;
        if (sent == nullptr || sent->GetChildValue("origin").empty() || sent->GetChildValue("dest").empty())
            return LateRefusal(u8"发站和到站不能为空");
        LateRow* row = nullptr;
        if (path == "/api/updateLine") {
            for (LateRow& line : books.lines)
                if (line.at("id") == sent->GetChildValue("id"))
                    row = &line;
            if (row == nullptr)
                row = AdoptListedLine(books, sent->GetChildValue("id"));
            if (row == nullptr)
                return LateRefusal(u8"专线不存在");
        } else {
            books.lines.push_back({{"id", std::to_string(books.nextId++)}});
            row = &books.lines.back();
        }
        for (const auto& field : sent->children)
            if (field->name != "id")
                (*row)[field->name] = field->value;
        std::vector<const LateRow*> rows{row};
        return LateRowsReply(rows);
    }
    if (path == "/api/transferShippingOrder" || path == "/api/transferCustomer") {
        const CAPPParamItem* items = params.FindChild("items");
        const CAPPParamItem* item = items != nullptr && !items->children.empty() ? items->children.front().get() : nullptr;
        if (item == nullptr || item->GetChildValue("company_id").empty())
            return LateRefusal(u8"公司不能为空");
        books.migrations.push_back(path + "|" + item->GetChildValue("rz_start_date") + "|" +
                                   item->GetChildValue("rz_stop_date") + "|" + item->GetChildValue("company_id") + "|" +
                                   item->GetChildValue("department_id"));
        CAPPParamItem reply;
        reply.AddChild("code", "0");
        reply.AddChild("msg", LateU8(u8"迁移任务已提交"));
        return reply.ToJson();
    }
    if (std::string approver = ApproverAnswer(books, path, params); !approver.empty())
        return approver;
    return {};
}

std::vector<std::string> ApproverNames(const std::string& departmentId, const std::string& type)
{
    std::lock_guard<std::mutex> lock(g_lateBookLock);
    std::vector<std::string> names;
    for (const LateRow& row : LateBooksNow().approvers)
        if (row.at("department_id") == departmentId && row.at("approve_type") == type)
            names.push_back(row.at("username"));
    return names;
}

std::string MyInfoField(const std::string& userName, const std::string& field)
{
    std::lock_guard<std::mutex> lock(g_lateBookLock);
    const auto found = LateBooksNow().me.find(userName);
    if (found == LateBooksNow().me.end())
        return {};
    const auto value = found->second.find(field);
    return value != found->second.end() ? value->second : std::string();
}


std::string OwnPasswordDigest(const std::string& userName)
{
    std::lock_guard<std::mutex> lock(g_lateBookLock);
    const auto found = LateBooksNow().ownDigests.find(userName);
    return found != LateBooksNow().ownDigests.end() ? found->second : std::string();
}

std::vector<std::string> AccountSetGrantees(const std::string& setId)
{
    std::lock_guard<std::mutex> lock(g_lateBookLock);
    std::vector<std::string> users;
    for (const LateRow& row : LateBooksNow().setGrants)
        if (row.at("account_set_id") == setId)
            users.push_back(row.at("username"));
    return users;
}

std::vector<std::string> MigrationsStarted()
{
    std::lock_guard<std::mutex> lock(g_lateBookLock);
    return LateBooksNow().migrations;
}

std::string LineField(const std::string& id, const std::string& field)
{
    std::lock_guard<std::mutex> lock(g_lateBookLock);
    for (const LateRow& row : LateBooksNow().lines)
        if (row.at("id") == id) {
            const auto value = row.find(field);
            return value != row.end() ? value->second : std::string();
        }
    return {};
}

size_t LineCount()
{
    std::lock_guard<std::mutex> lock(g_lateBookLock);
    return LateBooksNow().lines.size();
}

// A layout is one account's for one list: the query names it by id (the start-up), or by code and
// account; saved again, the account's layout of the code takes the columns sent and the next
// version, and the start-up's next version list shows it.
std::string UserLayoutAnswer(FakeRecordStore& store, const FakeCall& call, const CAPPParamItem& params)
{
    if (call.path == "/api/queryUITableUserVersion") {
        std::vector<FakeRecordStore::Record> versions;
        for (const FakeRecordStore::Record& layout : store.Query(kUserLayoutRecords, {}, 0, 0, nullptr,
                                                                 {"id", "code", "version"}))
            versions.push_back(layout);
        return store_replies::RowsReply(versions, store_replies::NumberOf(params, "offset"),
                                        store_replies::NumberOf(params, "rows"));
    }
    if (call.path == "/api/queryUITableUser") {
        std::vector<FakeRecordStore::Condition> where;
        for (const char* field : {"id", "code", "username"})
            if (const std::string value = params.GetChildValue(field); !value.empty())
                where.push_back({field, {value}});
        return store.ListReply(kUserLayoutRecords, where, store_replies::NumberOf(params, "offset"),
                               store_replies::NumberOf(params, "rows"));
    }
    if (call.path != "/api/updateUITableUser")
        return {};
    const std::vector<const CAPPParamItem*> sent = store_replies::ItemsOf(params);
    if (sent.empty())
        return FakeRecordStore::MissingField(kUserLayoutRecords, "items");
    for (const CAPPParamItem* layout : sent)
        if (layout->GetChildValue("code").empty())
            return FakeRecordStore::MissingField(kUserLayoutRecords, "code");
    std::vector<FakeRecordStore::Record> saved;
    for (const CAPPParamItem* layout : sent) {
        const std::string code = layout->GetChildValue("code");
        const std::vector<FakeRecordStore::Record> held =
            store.Query(kUserLayoutRecords, {{"username", {call.userName}}, {"code", {code}}});
        CAPPParamItem record;
        record.AddChild("company_id", "1001");
        record.AddChild("username", call.userName);
        record.AddChild("code", code);
        record.AddChild("ui_table_code", layout->GetChildValue("ui_table_code"));
        record.AddChild("name", code);
        record.AddChild("version",
                        std::to_string(held.empty() ? 1 : std::atoi(store_replies::Field(held.front(), "version").c_str()) + 1));
        std::string id;
        if (held.empty()) {
            const std::optional<FakeRecordStore::Record> made = store.Insert(kUserLayoutRecords, record);
            id = made ? store_replies::Field(*made, "id") : std::string();
        } else {
            id = store_replies::Field(held.front(), "id");
        }
        // The columns sent, each numbered under its layout.
        CAPPParamItem* columns = record.AddArray("UI_TABLE_USER_ITEM");
        if (const CAPPParamItem* columnsSent = layout->FindChild("UI_TABLE_USER_ITEM"))
            for (const auto& node : columnsSent->children) {
                if (node->children.empty())
                    continue;
                CAPPParamItem* column = columns->AddObject("item");
                column->CopyFrom(node.get());
                column->name = "item";
                column->SetChildValue("id", id + std::to_string(100 + columns->children.size()));
                column->SetChildValue("ui_table_user_id", id);
            }
        (void)store.Update(kUserLayoutRecords, id, record);
        saved.push_back(*store.Find(kUserLayoutRecords, id));
    }
    return store_replies::RecordsReply(store, saved);
}

void SeedLayouts(FakeRecordStore& store)
{
    // The head office calls its transport orders' numbers and batches its own way.
    CAPPParamItem layout;
    layout.AddChild("id", "511");
    layout.AddChild("company_id", "1001");
    layout.AddChild("code", "RZ_TRANSPORT_ORDER");
    layout.AddChild("name", LateU8(u8"运输单"));
    layout.AddChild("department_id", "7");
    layout.AddChild("version", "1");
    CAPPParamItem* columns = layout.AddArray("UI_TABLE_ITEM");
    for (const auto& [code, name, seq] : {std::tuple{"number", u8"车次单号", "1"}, std::tuple{"batch_number", u8"发车批号", "3"},
                                          std::tuple{"no_such_column", u8"旧列", "9"}}) {
        CAPPParamItem* column = columns->AddObject("item");
        column->AddChild("code", code);
        column->AddChild("name", LateU8(name));
        column->AddChild("seq", seq);
    }
    (void)store.Adopt(kLayoutRecords, layout);
}

// The start-up caches the layouts by id and a list checks its version by its code
// ("ui_table_code"); the layout page reads and saves them by code. Saved again, a layout keeps its
// record and takes the columns sent and the next version; deleted, the list's own columns apply.
std::string LayoutAnswer(FakeRecordStore& store, const std::string& path, const CAPPParamItem& params)
{
    if (path == "/api/queryUITableVersion")
        return store_replies::RowsReply(store.Query(kLayoutRecords, {}, 0, 0, nullptr, {"id", "code", "version"}),
                                        store_replies::NumberOf(params, "offset"),
                                        store_replies::NumberOf(params, "rows"));
    if (path == "/api/queryUITable") {
        std::vector<FakeRecordStore::Condition> where;
        if (const std::string id = params.GetChildValue("id"); !id.empty())
            where.push_back({"id", {id}});
        const std::string code = params.GetChildValue("ui_table_code").empty() ? params.GetChildValue("code")
                                                                              : params.GetChildValue("ui_table_code");
        if (!code.empty())
            where.push_back({"code", {code}});
        return store.ListReply(kLayoutRecords, where, store_replies::NumberOf(params, "offset"),
                               store_replies::NumberOf(params, "rows"));
    }
    if (path != "/api/updateUITable" && path != "/api/deleteUITable")
        return {};
    const CAPPParamItem* first = store_replies::FirstItem(params);
    const std::string code = first != nullptr ? first->GetChildValue("code") : std::string();
    if (code.empty())
        return LateRefusal(u8"界面编码不能为空");
    const std::vector<FakeRecordStore::Record> held = store.Query(kLayoutRecords, {{"code", {code}}});
    if (path == "/api/deleteUITable") {
        for (const FakeRecordStore::Record& layout : held)
            (void)store.Remove(kLayoutRecords, store_replies::Field(layout, "id"));
        return R"({"code":"0","msg":"ok"})";
    }
    CAPPParamItem layout;
    layout.AddChild("code", code);
    layout.AddChild("name", first->GetChildValue("name"));
    layout.AddChild("department_id", first->GetChildValue("department_id"));
    layout.AddChild("version", std::to_string(
                                   held.empty() ? 1 : std::atoi(store_replies::Field(held.front(), "version").c_str()) + 1));
    CAPPParamItem* columns = layout.AddArray("UI_TABLE_ITEM");
    if (const CAPPParamItem* sent = first->FindChild("UI_TABLE_ITEM"))
        for (const auto& column : sent->children) {
            CAPPParamItem* kept = columns->AddObject("item");
            kept->AddChild("code", column->GetChildValue("code"));
            kept->AddChild("name", column->GetChildValue("name"));
            kept->AddChild("seq", column->GetChildValue("iseq"));
        }
    std::string id;
    if (held.empty()) {
        layout.AddChild("company_id", "1001");
        const std::optional<FakeRecordStore::Record> made = store.Insert(kLayoutRecords, layout);
        id = made ? store_replies::Field(*made, "id") : std::string();
    } else {
        id = store_replies::Field(held.front(), "id");
        (void)store.Update(kLayoutRecords, id, layout);
    }
    return store_replies::RecordsReply(store, {*store.Find(kLayoutRecords, id)});
}

std::vector<std::string> SavedLayoutNames(FakeRecordStore& store, const std::string& code)
{
    std::vector<std::string> names;
    for (const FakeRecordStore::Record& layout : store.Query(kLayoutRecords, {{"code", {code}}})) {
        CAPPParamItem node;
        store.WriteRecord(layout, node);
        if (const CAPPParamItem* columns = node.FindChild("UI_TABLE_ITEM"))
            for (const auto& column : columns->children)
                names.push_back(column->GetChildValue("code") + "=" + column->GetChildValue("name"));
    }
    return names;
}

bool HasSavedLayout(FakeRecordStore& store, const std::string& code)
{
    return !store.Query(kLayoutRecords, {{"code", {code}}}).empty();
}
