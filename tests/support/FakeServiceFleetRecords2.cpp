// The fleet's records beside the record store's as the service keeps them: a small trucking
// company's loading points, gate passes and driver certifications.

#include "tests/support/FakeServiceFleetRecords.h"

#include "tests/support/FakeService.h"

#include "src/params/ParamItem.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace
{

using ClaimRow = std::map<std::string, std::string>;

struct ClaimBook {
    std::vector<ClaimRow> rows;
    int nextId = 0;
};

std::mutex g_claimBooksLock;

std::string ClaimText(const char8_t* text)
{
    return reinterpret_cast<const char*>(text);
}

struct ClaimBook;
std::string Refusal(const char8_t* message);
std::string ClaimReply(const std::vector<ClaimRow>& rows);
ClaimRow* KeepPosted(ClaimBook& book, const CAPPParamItem& posted, const ClaimRow& defaults);
std::string ClaimQuery(ClaimBook& book, const CAPPParamItem& params);

ClaimRow PointRow(const char* id, const char* loadingPoint, const char8_t* name, const char* phone,
                 const char8_t* address, const char8_t* remark)
{
    ClaimRow row{{"id", id},
                 {"name", ClaimText(name)},
                 {"phone", phone},
                 {"address", ClaimText(address)},
                 {"remark", ClaimText(remark)},
                 {"department_id", "12"}};
    if (loadingPoint != nullptr)
        row["loading_point_id"] = loadingPoint;
    return row;
}

// The yards the trucks load at, and where their goods go.
ClaimBook LoadingPointSamples()
{
    return ClaimBook{{
        PointRow("85001", nullptr, u8"萧山经济开发区三号仓", "0571-82716633", u8"杭州市萧山区鸿达路158号", u8"夜间不收货"),
        PointRow("85002", nullptr, u8"北仑港区集装箱堆场", "0574-86225510", u8"宁波市北仑区明州路2号", u8""),
        PointRow("85003", nullptr, u8"柯桥纺织物流园", "0575-84125566", u8"绍兴市柯桥区鉴湖路99号", u8"需提前预约"),
    }, 85100};
}

ClaimBook& LoadingPointBook()
{
    static ClaimBook book = LoadingPointSamples();
    return book;
}

ClaimBook UnloadingPointSamples()
{
    return ClaimBook{{
        PointRow("86001", "85001", u8"上海嘉定配送中心", "021-59912345", u8"上海市嘉定区曹安公路4680号", u8""),
        PointRow("86002", "85001", u8"苏州工业园区仓", "0512-62801234", u8"苏州市工业园区星龙街428号", u8"卸货平台2号"),
        PointRow("86003", "85002", u8"合肥经开区仓", "0551-63821155", u8"合肥市经开区繁华大道18号", u8""),
    }, 86100};
}

ClaimBook& UnloadingPointBook()
{
    static ClaimBook book = UnloadingPointSamples();
    return book;
}

// The list's rows: each loading point with one of its unloading points, or alone without any.
std::string LoadingPointList(const CAPPParamItem& params)
{
    const std::string id = params.GetChildValue("id");
    const std::string name = params.GetChildValue("name");
    ClaimBook rows;
    {
        const std::lock_guard<std::mutex> lock(g_claimBooksLock);
        for (const ClaimRow& point : LoadingPointBook().rows) {
            if ((!id.empty() && point.at("id") != id) || point.at("name").find(name) == std::string::npos)
                continue;
            bool unloaded = false;
            for (const ClaimRow& unloading : UnloadingPointBook().rows) {
                const auto owner = unloading.find("loading_point_id");
                if (owner == unloading.end() || owner->second != point.at("id"))
                    continue;
                ClaimRow row = point;
                row["unloading_point_id"] = unloading.at("id");
                for (const char* field : {"name", "phone", "address", "remark"})
                    row[std::string("u_") + field] = unloading.at(field);
                rows.rows.push_back(row);
                unloaded = true;
            }
            if (!unloaded)
                rows.rows.push_back(point);
        }
    }
    CAPPParamItem query;
    for (const char* key : {"offset", "rows"})
        query.AddChild(key, params.GetChildValue(key));
    return ClaimQuery(rows, query);
}

std::string SavePoint(ClaimBook& book, const CAPPParamItem& params, bool insert)
{
    const CAPPParamItem* items = params.FindChild("items");
    const CAPPParamItem* posted = items != nullptr && !items->children.empty() ? items->children.front().get() : &params;
    if (insert != (posted->GetChildValue("id").empty() || posted->GetChildValue("id") == "0"))
        return Refusal(u8"记录不符");
    if (posted->GetChildValue("name").empty())
        return Refusal(u8"名称不能为空");
    const std::lock_guard<std::mutex> lock(g_claimBooksLock);
    ClaimRow* row = KeepPosted(book, *posted, PointRow("", nullptr, u8"", "", u8"", u8""));
    if (row == nullptr)
        return Refusal(u8"记录不存在");
    return ClaimReply({*row});
}

std::string DeleteUnloadingPoint(const CAPPParamItem& params)
{
    const std::string id = params.GetChildValue("id");
    const std::lock_guard<std::mutex> lock(g_claimBooksLock);
    auto& rows = UnloadingPointBook().rows;
    if (std::erase_if(rows, [&id](const ClaimRow& r) { return r.at("id") == id; }) == 0)
        return Refusal(u8"卸货点不存在");
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* item = reply.AddArray("items")->AddObject("item");
    item->AddChild("id", id);
    item->AddChild("is_deleted", "1");
    return reply.ToJson();
}

ClaimRow GateRow(const char* id, const char* note, const char8_t* vehicle, const char8_t* driver, const char* mobile,
                 const char* escort, const char* state, const char* planned)
{
    return {{"id", id},
            {"note_number", note},
            {"order_type", "out"},
            {"vehicle_number", ClaimText(vehicle)},
            {"driver_name", ClaimText(driver)},
            {"driver_mobile", mobile},
            {"is_escort", escort},
            {"veh_status", state},
            {"p_op_time", planned},
            {"department_id", "12"}};
}

// Outbound orders whose vehicles stand at the gate: may go (PS), pending (PD), escorted (ES).
ClaimBook GateSamples()
{
    return ClaimBook{{
        GateRow("83001", "CK2612270001", u8"浙A3K821", u8"陈建国", "13857112233", "0", "PS", "2026-12-27 09:30:00"),
        GateRow("83002", "CK2612270002", u8"浙A7M305", u8"刘海波", "13967145520", "1", "PD", "2026-12-27 10:00:00"),
        GateRow("83003", "CK2612270003", u8"浙D2B617", u8"王志强", "15857566781", "0", "ES", "2026-12-27 10:30:00"),
        GateRow("83004", "CK2612270004", u8"浙G5T630", u8"周海涛", "13905798812", "0", "PS", "2026-12-27 11:00:00"),
    }, 83100};
}

ClaimBook& GateBook()
{
    static ClaimBook book = GateSamples();
    return book;
}

std::string PassGate(const CAPPParamItem& params)
{
    const CAPPParamItem* items = params.FindChild("items");
    if (items == nullptr || items->children.empty())
        return Refusal(u8"没有选择记录");
    const std::lock_guard<std::mutex> lock(g_claimBooksLock);
    std::vector<ClaimRow> passed;
    for (const auto& posted : items->children) {
        const std::string id = posted->GetChildValue("id");
        auto& rows = GateBook().rows;
        const auto row = std::find_if(rows.begin(), rows.end(), [&id](const ClaimRow& r) { return r.at("id") == id; });
        if (row == rows.end())
            return Refusal(u8"记录不存在");
        if ((*row)["veh_status"] != "PS")
            return Refusal(u8"该车辆不能放行");
        // Released: the vehicle has left and waits no longer.
        (*row)["veh_status"] = "PO";
        passed.push_back(*row);
    }
    return ClaimReply(passed);
}

ClaimRow CertifyRow(const char* id, const char8_t* name, const char* mobile, const char* type, const char* auth,
                    const char* pictures, const char8_t* vehicle, const char* color, const char* created)
{
    ClaimRow row{{"id", id},
                 {"drv_name", ClaimText(name)},
                 {"drv_mobile", mobile},
                 {"drv_type", type},
                 {"is_auth", auth},
                 {"pic_count", pictures},
                 {"drv_qca_no", std::string("33010019") + id},
                 {"veh_number", ClaimText(vehicle)},
                 {"veh_color", color},
                 {"veh_type", "truck"},
                 {"veh_size", "9.6"},
                 {"created_time", created},
                 {"department_id", "12"}};
    row["veh_bn"] = std::string(reinterpret_cast<const char*>(u8"浙交运管许可杭字")) + id;
    // The stored pictures: the first kinds hold one each.
    const char* kinds[] = {"drv_id_front", "drv_id_back", "drv_license", "drv_license_sub", "drv_qca",
                           "drv_face", "veh_license", "veh_license_sub", "veh_transport", "drv_veh"};
    const int stored = std::atoi(pictures);
    for (int n = 0; n < 10; ++n)
        row[std::string(kinds[n]) + "_count"] = n < stored ? "1" : "0";
    return row;
}

ClaimBook CertifySamples()
{
    return ClaimBook{{
        CertifyRow("84001", u8"陈建国", "13857112233", "C", "1", "4", u8"浙A3K821", "yellow", "2026-12-20 09:12:00"),
        CertifyRow("84002", u8"刘海波", "13967145520", "C", "0", "2", u8"浙A7M305", "yellow", "2026-12-22 14:40:00"),
        CertifyRow("84003", u8"钱卫东", "13857166032", "C", "0", "0", u8"浙A5C318", "blue", "2026-12-26 16:05:00"),
    }, 84100};
}

ClaimBook& CertifyBook()
{
    static ClaimBook book = CertifySamples();
    return book;
}

std::string CertifyAction(const CAPPParamItem& params, bool remove)
{
    const CAPPParamItem* items = params.FindChild("items");
    if (items == nullptr || items->children.empty())
        return Refusal(u8"没有选择记录");
    const std::lock_guard<std::mutex> lock(g_claimBooksLock);
    auto& rows = CertifyBook().rows;
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* changed = reply.AddArray("items");
    for (const auto& posted : items->children) {
        const std::string id = posted->GetChildValue("id");
        const auto row = std::find_if(rows.begin(), rows.end(), [&id](const ClaimRow& r) { return r.at("id") == id; });
        if (row == rows.end())
            return Refusal(u8"记录不存在");
        CAPPParamItem* item = changed->AddObject("item");
        item->AddChild("id", id);
        if (remove) {
            rows.erase(row);
            item->AddChild("is_deleted", "1");
        } else {
            (*row)["is_auth"] = "1";
            item->AddChild("is_auth", "1");
        }
    }
    return reply.ToJson();
}

std::string SaveCertify(const CAPPParamItem& params, bool insert)
{
    const CAPPParamItem* items = params.FindChild("items");
    const CAPPParamItem* posted = items != nullptr && !items->children.empty() ? items->children.front().get() : nullptr;
    if (posted == nullptr)
        return Refusal(u8"没有认证记录");
    if (posted->GetChildValue("drv_name").empty() || posted->GetChildValue("drv_mobile").empty())
        return Refusal(u8"司机姓名和手机不能为空");
    if (insert != posted->GetChildValue("id").empty())
        return Refusal(u8"认证记录不符");
    const std::lock_guard<std::mutex> lock(g_claimBooksLock);
    ClaimRow* row = KeepPosted(CertifyBook(), *posted,
                               CertifyRow("", u8"", "", "C", "0", "0", u8"", "", "2026-12-27 10:00:00"));
    if (row == nullptr)
        return Refusal(u8"记录不存在");
    return ClaimReply({*row});
}

bool ClaimMatches(const ClaimRow& row, const CAPPParamItem& params)
{
    for (const char* field : {"id", "fleet_operation_id", "dispatch_id", "vehicle_number", "driver_name",
                              "note_number", "driver_mobile", "order_type", "drv_name", "drv_mobile",
                              "veh_number"}) {
        const std::string wanted = params.GetChildValue(field);
        if (wanted.empty())
            continue;
        const auto value = row.find(field);
        if (value == row.end() || value->second != wanted)
            return false;
    }
    // 结清 or 未结; "2" (全部) and no value take both.
    if (const std::string settled = params.GetChildValue("is_closed"); settled == "0" || settled == "1") {
        const auto value = row.find("is_closed");
        if (value == row.end() || value->second != settled)
            return false;
    }
    return true;
}

std::string ClaimQuery(ClaimBook& book, const CAPPParamItem& params)
{
    const int offset = std::max(0, std::atoi(params.GetChildValue("offset").c_str()));
    const std::string rowsText = params.GetChildValue("rows");
    const int rows = rowsText.empty() ? 1000 : std::atoi(rowsText.c_str());
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* items = reply.AddArray("items");
    int matched = 0;
    {
        const std::lock_guard<std::mutex> lock(g_claimBooksLock);
        for (const ClaimRow& row : book.rows) {
            if (!ClaimMatches(row, params))
                continue;
            if (matched >= offset && matched < offset + rows) {
                CAPPParamItem* item = items->AddObject("item");
                for (const auto& [name, value] : row)
                    item->AddChild(name, value);
            }
            ++matched;
        }
    }
    reply.AddChild("offset", std::to_string(offset));
    reply.AddChild("rows", std::to_string(items->children.size()));
    reply.AddChild("total", std::to_string(matched));
    reply.AddObject("sum")->AddChild("total_rows", std::to_string(matched));
    return reply.ToJson();
}

// A posted record into the book: a new id for a new one, the posted fields over a stored one.
// Returns the row as kept, or null for an unknown id.
ClaimRow* KeepPosted(ClaimBook& book, const CAPPParamItem& posted, const ClaimRow& defaults)
{
    const std::string id = posted.GetChildValue("id");
    ClaimRow* row = nullptr;
    if (!id.empty() && id != "0") {
        const auto found = std::find_if(book.rows.begin(), book.rows.end(),
                                        [&id](const ClaimRow& r) { return r.at("id") == id; });
        if (found == book.rows.end())
            return nullptr;
        row = &*found;
    } else {
        ClaimRow fresh = defaults;
        fresh["id"] = std::to_string(++book.nextId);
        book.rows.insert(book.rows.begin(), fresh);
        row = &book.rows.front();
    }
    for (const auto& child : posted.children)
        if (child->children.empty() && child->name != "id" && child->name != "iseq")
            (*row)[child->name] = child->value;
    return row;
}

std::string ClaimReply(const std::vector<ClaimRow>& rows)
{
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* items = reply.AddArray("items");
    for (const ClaimRow& row : rows) {
        CAPPParamItem* item = items->AddObject("item");
        for (const auto& [name, value] : row)
            item->AddChild(name, value);
    }
    return reply.ToJson();
}

std::string Refusal(const char8_t* message)
{
    CAPPParamItem reply;
    reply.AddChild("code", "400");
    reply.AddChild("msg", ClaimText(message));
    return reply.ToJson();
}

} // namespace

void ResetFleetClaimBooks()
{
    const std::lock_guard<std::mutex> lock(g_claimBooksLock);
    LoadingPointBook() = LoadingPointSamples();
    UnloadingPointBook() = UnloadingPointSamples();
    GateBook() = GateSamples();
    CertifyBook() = CertifySamples();
}

std::string FleetClaimAnswer(const std::string& path, const CAPPParamItem& params)
{
    // The fee items of one expense type, as the service picks them.
    if (path == "/api/queryFeeItem" && !params.GetChildValue("expense_type").empty())
        return FakeService::PagedFixture("api_queryFeeItem.json", std::atoi(params.GetChildValue("offset").c_str()),
                                         std::atoi(params.GetChildValue("rows").c_str()),
                                         {{"expense_type", params.GetChildValue("expense_type")}});
    if (path == "/api/queryDriverCertify")
        return ClaimQuery(CertifyBook(), params);
    if (path == "/api/insertDriverCertify" || path == "/api/updateDriverCertify")
        return SaveCertify(params, path == "/api/insertDriverCertify");
    if (path == "/api/deleteDriverCertify")
        return CertifyAction(params, true);
    if (path == "/api/authDriverCertify")
        return CertifyAction(params, false);
    if (path == "/api/queryWMSOrderOutPass")
        return ClaimQuery(GateBook(), params);
    if (path == "/api/passWMSOrderOut")
        return PassGate(params);
    if (path == "/api/queryFleetLoadingPoint")
        return LoadingPointList(params);
    if (path == "/api/queryFleetUnloadingPoint")
        return ClaimQuery(UnloadingPointBook(), params);
    if (path == "/api/insertFleetLoadingPoint" || path == "/api/updateFleetLoadingPoint")
        return SavePoint(LoadingPointBook(), params, path == "/api/insertFleetLoadingPoint");
    if (path == "/api/insertFleetUnloadingPoint" || path == "/api/updateFleetUnloadingPoint")
        return SavePoint(UnloadingPointBook(), params, path == "/api/insertFleetUnloadingPoint");
    if (path == "/api/deleteFleetUnloadingPoint")
        return DeleteUnloadingPoint(params);
    return {};
}
