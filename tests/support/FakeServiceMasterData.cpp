// The stand-in's master data (the customers narrowed by a typed name; the other books' lists
// whole, as the sample look-ups of their pages expect them): a Zhejiang trading company's customers (a virtual one, one whose
// warehouse rate ran out, switched-off ones), their interface records, and the clean-up
// requests against their stock and goods. The books keep what the service did to them, so that
// a list queried again shows it; a command the account lacks the right for is refused.

#include "tests/support/FakeService.h"
#include "tests/support/FakeServiceMasterData.h"

#include "src/json/Json.h"
#include "src/params/ParamItem.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace
{

using MasterRow = std::map<std::string, std::string>;

std::string MasterText(const char8_t* text)
{
    return reinterpret_cast<const char*>(text);
}

struct MasterBooks {
    std::vector<MasterRow> carriers;
    std::vector<MasterRow> companies;
    std::vector<MasterRow> carrierInterfaces;
    std::vector<MasterRow> suppliers;
    std::vector<MasterRow> customers;
    std::vector<MasterRow> interfaces;
    std::vector<MasterRow> cleanups;
    int nextId = 3900;
};

std::mutex g_masterLock;

MasterRow SampleCustomer(const char* id, const char* code, const char8_t* name, const char8_t* shortName,
                   const char8_t* contact, const char* phone, const char* mobile, const char8_t* address)
{
    return {{"id", id},
            {"company_id", "1001"},
            {"code", code},
            {"name", MasterText(name)},
            {"short_name", MasterText(shortName)},
            {"contact", MasterText(contact)},
            {"phone", phone},
            {"mobile", mobile},
            {"address", MasterText(address)},
            {"classify", "A"},
            {"credit", "1"},
            {"settlement_type", "monthly"},
            {"warehouse_charge_type", "1"},
            {"tax_rate", "9"},
            {"storage_price", "1.2"},
            {"mon_days", "30"},
            {"customer_state", "on"},
            {"is_virtual", "0"},
            {"rate_expires", "0"},
            {"s_dp_name", MasterText(u8"杭州总部")},
            {"created_time", "2026-03-02 09:15:00"}};
}

MasterRow SampleCarrier(const char* id, const char* number, const char8_t* name, const char8_t* contact,
                        const char* phone, const char8_t* address, const char* type, const char* level)
{
    return {{"id", id},
            {"number", number},
            {"name", MasterText(name)},
            {"carrier_contact", MasterText(contact)},
            {"contact", MasterText(contact)},
            {"carrier_phone", phone},
            {"phone", phone},
            {"address", MasterText(address)},
            {"carrier_type", type},
            {"level", level},
            {"settlement_type", "monthly"},
            {"is_invalid", "0"},
            {"bind_company_id", "0"},
            {"bind_company_name", ""},
            {"department_id", "12"},
            {"created_time", "2026-05-11 14:30:00"}};
}

MasterBooks SampleMasterBooks()
{
    MasterBooks books;
    books.carriers = {
        SampleCarrier("4101", "CYS001", u8"浙江安吉物流有限公司", u8"徐斌", "0572-5123366",
                      u8"湖州市安吉县递铺街道天目路155号", "line", "A"),
        SampleCarrier("4102", "CYS002", u8"上海佳吉快运", u8"朱红", "021-56781234",
                      u8"上海市青浦区华新镇华志路1688号", "express", "B"),
        SampleCarrier("4103", "CYS003", u8"德邦物流杭州分拨中心", u8"孙浩", "0571-88230011",
                      u8"杭州市余杭区仁和街道东安路9号", "line", "A"),
    };
    books.carriers[0]["bank_name"] = MasterText(u8"中国工商银行安吉支行");
    books.carriers[0]["bank_number"] = "1205280009200112233";
    books.carriers[0]["bank_account"] = MasterText(u8"浙江安吉物流有限公司");
    // One bound to its own company on the platform; one no longer used.
    books.carriers[0]["bind_company_id"] = "90017";
    books.carriers[0]["bind_company_name"] = MasterText(u8"安吉物流（平台）");
    books.carriers[2]["is_invalid"] = "1";
    books.suppliers = {
        {{"id", "4201"}, {"company_id", "1001"}, {"number", "GYS001"}, {"code", "GYS001"},
         {"name", MasterText(u8"浙江通途运输有限公司")}, {"supplier_type", "line"}, {"level", "A"},
         {"supplier_contact", MasterText(u8"王强")}, {"contact", MasterText(u8"王强")},
         {"supplier_phone", "0571-88230011"}, {"phone", "0571-88230011"}, {"mobile", "13906510022"},
         {"address", MasterText(u8"杭州市萧山区宁围街道通惠路300号")}, {"is_invalid", "0"},
         {"bind_company_id", "90041"}, {"department_id", "12"}},
        {{"id", "4202"}, {"company_id", "1001"}, {"number", "GYS002"}, {"code", "GYS002"},
         {"name", MasterText(u8"金华速达货运代理部")}, {"supplier_type", "express"}, {"level", "B"},
         {"supplier_contact", MasterText(u8"赵凯")}, {"contact", MasterText(u8"赵凯")},
         {"supplier_phone", "0579-82331900"}, {"phone", "0579-82331900"}, {"mobile", "13516891234"},
         {"address", MasterText(u8"金华市婺城区八一南街520号")}, {"is_invalid", "0"}, {"bind_company_id", "0"},
         {"department_id", "12"}},
        {{"id", "4203"}, {"company_id", "1001"}, {"number", "GYS003"}, {"code", "GYS003"},
         {"name", MasterText(u8"上海申联物流有限公司")}, {"supplier_type", "line"}, {"level", "C"},
         {"supplier_contact", MasterText(u8"孙丽")}, {"contact", MasterText(u8"孙丽")},
         {"supplier_phone", "021-56781234"}, {"phone", "021-56781234"}, {"mobile", "13817745566"},
         {"address", MasterText(u8"上海市宝山区沪太路2999号")}, {"is_invalid", "1"}, {"bind_company_id", ""},
         {"department_id", "12"}},
    };
    books.companies = {
        {{"id", "90017"}, {"name", MasterText(u8"安吉物流（平台）")}},
        {{"id", "90021"}, {"name", MasterText(u8"佳吉快运上海有限公司")}},
        {{"id", "90022"}, {"name", MasterText(u8"佳吉快运杭州分公司")}},
        {{"id", "90035"}, {"name", MasterText(u8"德邦物流股份有限公司")}},
    };
    books.customers = {
        SampleCustomer("3101", "KH001", u8"杭州天禾电器有限公司", u8"天禾电器", u8"陈立", "0571-86701234", "13805718821",
                 u8"杭州市余杭区良渚街道好运路18号"),
        SampleCustomer("3102", "KH002", u8"义乌市恒丰小商品贸易公司", u8"恒丰小商品", u8"周敏", "0579-85523366",
                 "13957912240", u8"义乌市福田街道商城大道88号"),
        SampleCustomer("3103", "KH003", u8"宁波港城五金制品厂", u8"港城五金", u8"李建国", "0574-87791155", "13736051169",
                 u8"宁波市北仑区新碶街道明州路66号"),
        SampleCustomer("3104", "KH004", u8"绍兴柯桥锦纶纺织有限公司", u8"锦纶纺织", u8"吴倩", "0575-84120870",
                 "15857523316", u8"绍兴市柯桥区笛扬路1217号"),
    };
    // A customer kept only for bookings of the company itself; one whose warehouse rate ran
    // out two days ago and who no longer trades; one switched off.
    books.customers[1]["is_virtual"] = "1";
    books.customers[1]["rate_expires"] = "1";
    books.customers[2]["customer_state"] = "off";
    books.customers[2]["rate_expires"] = "2";
    books.customers[3]["customer_state"] = "off";
    books.customers[3]["s_dp_name"] = MasterText(u8"义乌分部");
    books.interfaces = {
        {{"id", "7101"}, {"customer_id", "3101"}, {"customer_name", books.customers[0]["name"]},
         {"if_type", "DEBANG"}, {"if_open", "1"}, {"if_host", "dpapi.deppon.com"}, {"if_port", "443"},
         {"if_appid", "TH20260311"}, {"if_appkey", "9f3c1a77e2"}, {"if_account", "tianhe_wh"},
         {"if_passwd", "Th#2026pw"}, {"if_param1", "DB0571882"}, {"is_get_order", "1"}, {"is_back_track", "1"},
         {"department_id", "7"}},
    };
    // A carrier's courier interface: its own credentials and the account its collections go to.
    books.carrierInterfaces = {
        {{"id", "7201"}, {"carrier_id", "4101"}, {"carrier_name", books.carriers[0]["name"]},
         {"if_type", "ZHANYAN"}, {"if_open", "1"}, {"if_host", "open.zhanyan56.com"}, {"if_port", "8443"},
         {"if_appid", "ZY0571003"}, {"if_appkey", "c7e1b2d94a"}, {"if_account", "anji_wl"},
         {"if_passwd", "Aj#2026zy"}, {"if_param3", "https://tms.anji56.com/zy/back"},
         {"if_bank_account", "6222021202009988776"}, {"if_bank_name", MasterText(u8"中国工商银行安吉支行")},
         {"is_sms", "1"}, {"department_id", "7"}},
    };
    books.cleanups = {
        {{"id", "8801"}, {"number", "CL20261201001"}, {"clean_type", "I"}, {"clean_status", "E"},
         {"customer_id", "3104"}, {"op_name", MasterText(u8"王晓明")}, {"op_time", "2026-12-01 10:20:00"},
         {"remark", MasterText(u8"停止合作，清空库存")}, {"created_time", "2026-12-01 10:20:00"}},
        {{"id", "8802"}, {"number", "CL20261128002"}, {"clean_type", "G"}, {"clean_status", "D"},
         {"customer_id", "3103"}, {"op_name", MasterText(u8"王晓明")}, {"op_time", "2026-11-28 16:05:00"},
         {"remark", MasterText(u8"货品资料重建")}, {"created_time", "2026-11-28 16:05:00"}},
    };
    return books;
}

MasterBooks& MasterBooksNow()
{
    static MasterBooks books = SampleMasterBooks();
    return books;
}

// The right each guarded command needs; the service checks it whatever the client shows.
const std::map<std::string, std::string>& MasterGuards()
{
    static const std::map<std::string, std::string> guards = {
        {"/api/deleteRZCustomer", "rz_customer_delete"}, {"/api/sdpRZCustomer", "rz_customer_sdp"},
        {"/api/recalcStorageFee", "recalc_storage_fee"}, {"/api/v1/cleanup/insert", "cleanup_insert"},
        {"/api/v1/cleanup/delete", "cleanup_delete"},    {"/api/v1/cleanup/restore", "cleanup_restore"},
        {"/api/insertOrderIF", "order_if_mg"},           {"/api/setCustomerIF", "customer_if_set"},
        {"/api/invalidRZCarrier", "rz_carrier_invalid"}, {"/api/deleteRZCarrier", "rz_carrier_delete"},
        {"/api/bindRZCarrier", "rz_carrier_bind"},       {"/api/unbindRZCarrier", "rz_carrier_unbind"},
        {"/api/setCarrierIF", "carrier_if_set"},
        {"/api/invalidRZSupplier", "supplier_invalid"},  {"/api/deleteRZSupplier", "supplier_delete"},
    };
    return guards;
}

void AddMasterRow(CAPPParamItem& items, const MasterRow& row)
{
    CAPPParamItem* item = items.AddObject("item");
    for (const auto& [field, value] : row)
        item->AddChild(field, value);
}

std::string MasterRowsReply(const std::vector<const MasterRow*>& rows, const CAPPParamItem& params)
{
    const int offset = std::max(0, std::atoi(params.GetChildValue("offset").c_str()));
    int count = std::atoi(params.GetChildValue("rows").c_str());
    if (count <= 0)
        count = 40;
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* items = reply.AddArray("items");
    for (int n = offset; n < static_cast<int>(rows.size()) && n < offset + count; ++n)
        AddMasterRow(*items, *rows[n]);
    reply.AddChild("offset", std::to_string(offset));
    reply.AddChild("rows", std::to_string(items->children.size()));
    reply.AddChild("total", std::to_string(rows.size()));
    return reply.ToJson();
}

bool MasterMatches(const MasterRow& row, const CAPPParamItem& params, const char* field, bool exact)
{
    const std::string wanted = params.GetChildValue(field);
    if (wanted.empty())
        return true;
    const auto found = row.find(field);
    const std::string value = found != row.end() ? found->second : std::string();
    return exact ? value == wanted : value.find(wanted) != std::string::npos;
}

// The sent condition of that name holds in another field of the row (a part of its text).
bool MasterMatchesAs(const MasterRow& row, const CAPPParamItem& params, const char* sent, const char* field)
{
    const std::string wanted = params.GetChildValue(sent);
    const auto found = row.find(field);
    return !wanted.empty() && found != row.end() && found->second.find(wanted) != std::string::npos;
}

const CAPPParamItem* FirstMasterItem(const CAPPParamItem& params)
{
    const CAPPParamItem* items = params.FindChild("items");
    return items != nullptr && !items->children.empty() ? items->children.front().get() : nullptr;
}

MasterRow* FindMasterRow(std::vector<MasterRow>& rows, const std::string& id)
{
    for (MasterRow& row : rows)
        if (!id.empty() && row["id"] == id)
            return &row;
    return nullptr;
}

// An insert or update of one record from its sent fields; the saved row comes back.
std::string SaveMasterRow(std::vector<MasterRow>& rows, const CAPPParamItem& params, int& nextId)
{
    const CAPPParamItem* sent = FirstMasterItem(params);
    if (sent == nullptr)
        return R"({"code":"400","msg":"no record"})";
    MasterRow* row = FindMasterRow(rows, sent->GetChildValue("id"));
    if (row == nullptr) {
        rows.push_back({{"id", std::to_string(nextId++)}});
        row = &rows.back();
    }
    for (const auto& field : sent->children)
        if (field->name != "id" && field->children.empty())
            (*row)[field->name] = field->value;
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    AddMasterRow(*reply.AddArray("items"), *row);
    return reply.ToJson();
}

// Each sent record's row changed by change; the changed rows come back.
template <class Change>
std::string ChangeMasterRows(std::vector<MasterRow>& rows, const CAPPParamItem& params, Change change)
{
    const CAPPParamItem* items = params.FindChild("items");
    if (items == nullptr || items->children.empty())
        return R"({"code":"400","msg":"no record"})";
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* changed = reply.AddArray("items");
    for (const auto& item : items->children) {
        MasterRow* row = FindMasterRow(rows, item->GetChildValue("id"));
        if (row == nullptr)
            continue;
        change(*row, *item);
        AddMasterRow(*changed, *row);
    }
    return reply.ToJson();
}

std::string RemoveMasterRows(std::vector<MasterRow>& rows, const CAPPParamItem& params)
{
    const CAPPParamItem* items = params.FindChild("items");
    if (items == nullptr || items->children.empty())
        return R"({"code":"400","msg":"no record"})";
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* removed = reply.AddArray("items");
    for (const auto& item : items->children) {
        const std::string id = item->GetChildValue("id");
        const auto gone = std::remove_if(rows.begin(), rows.end(), [&id](MasterRow& row) { return row["id"] == id; });
        if (gone == rows.end())
            continue;
        rows.erase(gone, rows.end());
        CAPPParamItem* row = removed->AddObject("item");
        row->AddChild("id", id);
        row->AddChild("is_deleted", "1");
    }
    return reply.ToJson();
}

// A typed name finds the customers whose name or short name holds it; the other conditions the
// look-ups send narrow as the service narrows them.
std::string CustomerQuery(MasterBooks& books, const CAPPParamItem& params)
{
    std::vector<const MasterRow*> rows;
    for (const MasterRow& row : books.customers)
        if (MasterMatches(row, params, "id", true) && MasterMatches(row, params, "code", false) &&
            (MasterMatches(row, params, "name", false) || MasterMatchesAs(row, params, "name", "short_name")) &&
            MasterMatches(row, params, "is_virtual", true) && MasterMatches(row, params, "customer_state", true))
            rows.push_back(&row);
    return MasterRowsReply(rows, params);
}

// The consignees the branch's waybills named, as the waybill editor's 收货单位 offers them while a
// name is typed: those whose name holds what was typed.
std::string ConsigneesTyped(const CAPPParamItem& params)
{
    const std::string text = FakeService::FixtureText("api_queryHistory_consignee_name.json");
    CAPPParamItem all;
    (void)ParseJsonText(&all, text.c_str(), static_cast<int>(text.size()));
    std::vector<MasterRow> known;
    if (const CAPPParamItem* items = all.FindChild("items"))
        for (const auto& item : items->children) {
            MasterRow row;
            for (const auto& field : item->children)
                row[field->name] = field->value;
            known.push_back(std::move(row));
        }
    std::vector<const MasterRow*> rows;
    for (const MasterRow& row : known)
        if (MasterMatches(row, params, "consignee_name", false))
            rows.push_back(&row);
    return MasterRowsReply(rows, params);
}

std::string InterfaceQuery(MasterBooks& books, const CAPPParamItem& params)
{
    std::vector<const MasterRow*> rows;
    for (const MasterRow& row : books.interfaces)
        if (MasterMatches(row, params, "id", true) && MasterMatches(row, params, "customer_id", true))
            rows.push_back(&row);
    return MasterRowsReply(rows, params);
}

std::string CarrierQuery(MasterBooks& books, const CAPPParamItem& params)
{
    std::vector<const MasterRow*> rows;
    for (const MasterRow& row : books.carriers)
        if (MasterMatches(row, params, "id", true) && MasterMatches(row, params, "is_invalid", true))
            rows.push_back(&row);
    return MasterRowsReply(rows, params);
}

std::string CompanyQuery(MasterBooks& books, const CAPPParamItem& params)
{
    std::vector<const MasterRow*> rows;
    for (const MasterRow& row : books.companies)
        if (MasterMatches(row, params, "name", false))
            rows.push_back(&row);
    return MasterRowsReply(rows, params);
}

std::string CarrierInterfaceQuery(MasterBooks& books, const CAPPParamItem& params)
{
    std::vector<const MasterRow*> rows;
    for (const MasterRow& row : books.carrierInterfaces)
        if (MasterMatches(row, params, "carrier_id", true))
            rows.push_back(&row);
    return MasterRowsReply(rows, params);
}

// The carrier answers: the service binds only to a company it knows and deletes only
// invalidated carriers.
std::string CarrierAnswer(MasterBooks& books, const std::string& path, const CAPPParamItem& params)
{
    if (path == "/api/queryRZCarrier")
        return CarrierQuery(books, params);
    if (path == "/api/insertRZCarrier" || path == "/api/updateRZCarrier")
        return SaveMasterRow(books.carriers, params, books.nextId);
    if (path == "/api/invalidRZCarrier")
        return ChangeMasterRows(books.carriers, params,
                                [](MasterRow& row, const CAPPParamItem&) { row["is_invalid"] = "1"; });
    if (path == "/api/deleteRZCarrier") {
        if (const CAPPParamItem* items = params.FindChild("items"))
            for (const auto& item : items->children)
                if (const MasterRow* row = FindMasterRow(books.carriers, item->GetChildValue("id"));
                    row != nullptr && row->at("is_invalid") != "1")
                    return R"({"code":"400","msg":")" + MasterText(u8"承运商未作废，不能删除") + R"("})";
        return RemoveMasterRows(books.carriers, params);
    }
    if (path == "/api/bindRZCarrier") {
        const CAPPParamItem* sent = FirstMasterItem(params);
        const MasterRow* company = sent != nullptr ? FindMasterRow(books.companies, sent->GetChildValue("bind_company_id"))
                                                   : nullptr;
        if (company == nullptr)
            return R"({"code":"400","msg":")" + MasterText(u8"绑定的公司不存在") + R"("})";
        const std::string name = company->at("name");
        return ChangeMasterRows(books.carriers, params, [&name](MasterRow& row, const CAPPParamItem& item) {
            row["bind_company_id"] = item.GetChildValue("bind_company_id");
            row["bind_company_name"] = name;
        });
    }
    if (path == "/api/unbindRZCarrier")
        return ChangeMasterRows(books.carriers, params, [](MasterRow& row, const CAPPParamItem&) {
            row["bind_company_id"] = "0";
            row["bind_company_name"] = "";
        });
    if (path == "/api/queryCompanyInfo")
        return CompanyQuery(books, params);
    if (path == "/api/queryRZCarrierIF")
        return CarrierInterfaceQuery(books, params);
    if (path == "/api/setCarrierIF")
        return SaveMasterRow(books.carrierInterfaces, params, books.nextId);
    return {};
}

std::string SupplierAnswer(MasterBooks& books, const std::string& path, const CAPPParamItem& params)
{
    if (path == "/api/queryRZSupplier") {
        std::vector<const MasterRow*> rows;
        for (const MasterRow& row : books.suppliers)
            if (MasterMatches(row, params, "id", true) && MasterMatches(row, params, "is_invalid", true))
                rows.push_back(&row);
        return MasterRowsReply(rows, params);
    }
    if (path == "/api/insertRZSupplier" || path == "/api/updateRZSupplier")
        return SaveMasterRow(books.suppliers, params, books.nextId);
    if (path == "/api/invalidRZSupplier")
        return ChangeMasterRows(books.suppliers, params,
                                [](MasterRow& row, const CAPPParamItem&) { row["is_invalid"] = "1"; });
    if (path == "/api/deleteRZSupplier")
        return RemoveMasterRows(books.suppliers, params);
    return {};
}

std::string CleanupQuery(MasterBooks& books, const CAPPParamItem& params)
{
    std::vector<const MasterRow*> rows;
    for (const MasterRow& row : books.cleanups)
        rows.push_back(&row);
    return MasterRowsReply(rows, params);
}

} // namespace

void ResetMasterDataBooks()
{
    std::lock_guard<std::mutex> lock(g_masterLock);
    MasterBooksNow() = SampleMasterBooks();
}

std::string FakeService::MasterDataAnswer(const std::string& path, const CAPPParamItem& params)
{
    const auto guard = MasterGuards().find(path);
    if (guard != MasterGuards().end() && RightWithheld(guard->second))
        return R"({"code":"403","msg":")" + MasterText(u8"没有该操作的权限") + R"("})";
    std::lock_guard<std::mutex> lock(g_masterLock);
    MasterBooks& books = MasterBooksNow();
    if (std::string carrier = CarrierAnswer(books, path, params); !carrier.empty())
        return carrier;
    if (std::string supplier = SupplierAnswer(books, path, params); !supplier.empty())
        return supplier;
    if (path == "/api/queryRZCustomer")
        return CustomerQuery(books, params);
    if (path == "/api/queryHistory" && params.GetChildValue("type") == "consignee_name" &&
        !params.GetChildValue("consignee_name").empty())
        return ConsigneesTyped(params);
    if (path == "/api/insertRZCustomer" || path == "/api/updateRZCustomer")
        return SaveMasterRow(books.customers, params, books.nextId);
    if (path == "/api/deleteRZCustomer")
        return RemoveMasterRows(books.customers, params);
    if (path == "/api/sdpRZCustomer")
        return ChangeMasterRows(books.customers, params, [](MasterRow& row, const CAPPParamItem& item) {
            row["s_dp_name"] = item.GetChildValue("s_dp_name");
        });
    if (path == "/api/recalcStorageFee") {
        const CAPPParamItem* first = FirstMasterItem(params);
        if (first == nullptr)
            return R"({"code":"400","msg":"no customer"})";
        return R"({"code":"0","msg":"ok","long_tag":"customer-storage-)" + first->GetChildValue("id") +
               R"(","percent":"20"})";
    }
    if (path == "/api/insertOrderIF")
        return FirstMasterItem(params) != nullptr ? R"({"code":"0","msg":"ok"})" : R"({"code":"400","msg":"no customer"})";
    if (path == "/api/queryRZCustomerIF")
        return InterfaceQuery(books, params);
    if (path == "/api/setCustomerIF")
        return SaveMasterRow(books.interfaces, params, books.nextId);
    if (path == "/api/v1/cleanup/query")
        return CleanupQuery(books, params);
    if (path == "/api/v1/cleanup/insert") {
        const CAPPParamItem* sent = FirstMasterItem(params);
        if (sent == nullptr || sent->GetChildValue("customer_id").empty())
            return R"({"code":"400","msg":"no customer"})";
        const std::string id = std::to_string(books.nextId++);
        books.cleanups.push_back({{"id", id},
                                  {"number", "CL20261220" + id},
                                  {"clean_type", sent->GetChildValue("clean_type")},
                                  {"clean_status", "E"},
                                  {"customer_id", sent->GetChildValue("customer_id")},
                                  {"op_name", MasterText(u8"王晓明")},
                                  {"op_time", "2026-12-20 09:00:00"},
                                  {"created_time", "2026-12-20 09:00:00"}});
        return R"({"code":"0","msg":"ok"})";
    }
    if (path == "/api/v1/cleanup/delete")
        return RemoveMasterRows(books.cleanups, params);
    if (path == "/api/v1/cleanup/restore")
        return ChangeMasterRows(books.cleanups, params,
                          [](MasterRow& row, const CAPPParamItem&) { row["clean_status"] = "R"; });
    return {};
}
