// The fleet's loading points, gate passes and driver certifications as records of the store: a
// small trucking company's yards and their destinations, the outbound orders whose vehicles stand
// at the gate, and its drivers' papers.
//
// Rules chosen where the program does not say (also in the closing note):
// - only a vehicle that may go ("veh_status" "PS") is let out, and then it has left ("PO");
// - a certification already authorised is not authorised again.

#include "tests/support/FakeServiceFleetRecords.h"

#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeService.h"
#include "tests/support/StoreReplies.h"

#include "src/params/ParamItem.h"

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

const StoreTable kLoadingPointRecords = {"rz_loading_point", "装货点", nullptr, nullptr, "", nullptr, nullptr,
                                         {"name"},           85101};
const StoreTable kUnloadingPointRecords = {
    "rz_unloading_point", "卸货点", nullptr, nullptr, "", nullptr, nullptr, {"name"}, 86101};
// The gate's view of the outbound orders, kept apart from the stock-out orders' own table.
const StoreTable kGatePassRecords = {"wms_order_out_pass", "出库放行", nullptr, nullptr, "",
                                     "veh_status",         nullptr,    {},      83101};
const StoreTable kDriverCertifyRecords = {
    "driver_certify", "司机认证", nullptr, nullptr, "", nullptr, nullptr, {"drv_name", "drv_mobile"}, 84101};

namespace fleet_records
{

using ClaimRow = FakeRecordStore::Record;
using store_replies::Field;

std::string ClaimText(const char8_t* text)
{
    return reinterpret_cast<const char*>(text);
}

std::string Refusal(const char8_t* message)
{
    return FakeRecordStore::Refusal("400", ClaimText(message));
}

const StoreStep kPassGate = {"/api/passWMSOrderOut", &kGatePassRecords, {"PS"}, "PO"};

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
std::vector<ClaimRow> LoadingPointSamples()
{
    return {
        PointRow("85001", nullptr, u8"萧山经济开发区三号仓", "0571-82716633", u8"杭州市萧山区鸿达路158号",
                 u8"夜间不收货"),
        PointRow("85002", nullptr, u8"北仑港区集装箱堆场", "0574-86225510", u8"宁波市北仑区明州路2号", u8""),
        PointRow("85003", nullptr, u8"柯桥纺织物流园", "0575-84125566", u8"绍兴市柯桥区鉴湖路99号",
                 u8"需提前预约"),
    };
}

std::vector<ClaimRow> UnloadingPointSamples()
{
    return {
        PointRow("86001", "85001", u8"上海嘉定配送中心", "021-59912345", u8"上海市嘉定区曹安公路4680号",
                 u8""),
        PointRow("86002", "85001", u8"苏州工业园区仓", "0512-62801234", u8"苏州市工业园区星龙街428号",
                 u8"卸货平台2号"),
        PointRow("86003", "85002", u8"合肥经开区仓", "0551-63821155", u8"合肥市经开区繁华大道18号", u8""),
    };
}

ClaimRow GateRow(const char* id, const char* note, const char8_t* vehicle, const char8_t* driver,
                 const char* mobile, const char* escort, const char* state, const char* planned)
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
std::vector<ClaimRow> GateSamples()
{
    return {
        GateRow("83001", "CK2612270001", u8"浙A3K821", u8"陈建国", "13857112233", "0", "PS",
                "2026-12-27 09:30:00"),
        GateRow("83002", "CK2612270002", u8"浙A7M305", u8"刘海波", "13967145520", "1", "PD",
                "2026-12-27 10:00:00"),
        GateRow("83003", "CK2612270003", u8"浙D2B617", u8"王志强", "15857566781", "0", "ES",
                "2026-12-27 10:30:00"),
        GateRow("83004", "CK2612270004", u8"浙G5T630", u8"周海涛", "13905798812", "0", "PS",
                "2026-12-27 11:00:00"),
    };
}

ClaimRow CertifyRow(const char* id, const char8_t* name, const char* mobile, const char* type,
                    const char* auth, const char* pictures, const char8_t* vehicle, const char* color,
                    const char* created)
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
    const char* kinds[] = {"drv_id_front", "drv_id_back", "drv_license",     "drv_license_sub", "drv_qca",
                           "drv_face",     "veh_license", "veh_license_sub", "veh_transport",   "drv_veh"};
    const int stored = std::atoi(pictures);
    for (int n = 0; n < 10; ++n)
        row[std::string(kinds[n]) + "_count"] = n < stored ? "1" : "0";
    return row;
}

std::vector<ClaimRow> CertifySamples()
{
    return {
        CertifyRow("84001", u8"陈建国", "13857112233", "C", "1", "4", u8"浙A3K821", "yellow",
                   "2026-12-20 09:12:00"),
        CertifyRow("84002", u8"刘海波", "13967145520", "C", "0", "2", u8"浙A7M305", "yellow",
                   "2026-12-22 14:40:00"),
        CertifyRow("84003", u8"钱卫东", "13857166032", "C", "0", "0", u8"浙A5C318", "blue",
                   "2026-12-26 16:05:00"),
    };
}

bool ClaimMatches(const ClaimRow& row, const CAPPParamItem& params)
{
    for (const char* field :
         {"id", "fleet_operation_id", "dispatch_id", "vehicle_number", "driver_name", "note_number",
          "driver_mobile", "order_type", "drv_name", "drv_mobile", "veh_number"})
        if (!store_replies::Matches(row, params, field))
            return false;
    // 结清 or 未结; "2" (全部) and no value take both.
    if (const std::string settled = params.GetChildValue("is_closed"); settled == "0" || settled == "1")
        return Field(row, "is_closed") == settled;
    return true;
}

// The list answer of the rows meeting the request, in the order given, with its paging.
std::string ClaimList(const std::vector<ClaimRow>& rows, const CAPPParamItem& params)
{
    std::vector<ClaimRow> met;
    for (const ClaimRow& row : rows)
        if (ClaimMatches(row, params))
            met.push_back(row);
    const int count = store_replies::NumberOf(params, "rows");
    CAPPParamItem reply;
    const std::string answer =
        store_replies::RowsReply(met, store_replies::NumberOf(params, "offset"), count > 0 ? count : 0);
    (void)ParseJsonText(&reply, answer.c_str(), static_cast<int>(answer.size()));
    reply.AddObject("sum")->AddChild("total_rows", std::to_string(met.size()));
    return reply.ToJson();
}

// The table's records, the day's new ones first (as the service lists them), then the samples.
std::vector<ClaimRow> Newest(FakeRecordStore& store, const StoreTable& table)
{
    std::vector<ClaimRow> rows;
    std::vector<ClaimRow> samples;
    for (ClaimRow& row : store.Query(table, {}))
        (std::atoll(Field(row, "id").c_str()) >= table.firstId ? rows : samples).push_back(std::move(row));
    std::vector<ClaimRow> listed(rows.rbegin(), rows.rend());
    listed.insert(listed.end(), samples.begin(), samples.end());
    return listed;
}

// The list's rows: each loading point with one of its unloading points, or alone without any.
std::string LoadingPointList(FakeRecordStore& store, const CAPPParamItem& params)
{
    const std::string id = params.GetChildValue("id");
    const std::string name = params.GetChildValue("name");
    std::vector<ClaimRow> rows;
    const std::vector<ClaimRow> unloadings = Newest(store, kUnloadingPointRecords);
    for (const ClaimRow& point : Newest(store, kLoadingPointRecords)) {
        if ((!id.empty() && Field(point, "id") != id) || Field(point, "name").find(name) == std::string::npos)
            continue;
        bool unloaded = false;
        for (const ClaimRow& unloading : unloadings) {
            if (Field(unloading, "loading_point_id") != Field(point, "id"))
                continue;
            ClaimRow row = point;
            row["unloading_point_id"] = Field(unloading, "id");
            for (const char* field : {"name", "phone", "address", "remark"})
                row[std::string("u_") + field] = Field(unloading, field);
            rows.push_back(row);
            unloaded = true;
        }
        if (!unloaded)
            rows.push_back(point);
    }
    CAPPParamItem paging;
    for (const char* key : {"offset", "rows"})
        paging.AddChild(key, params.GetChildValue(key));
    return ClaimList(rows, paging);
}

// A posted record into its table: a new id for a new one, the posted fields over a stored one.
std::string Keep(FakeRecordStore& store, const StoreTable& table, const CAPPParamItem& posted, ClaimRow fresh,
                 bool insert)
{
    const std::string id = posted.GetChildValue("id");
    if (insert != (id.empty() || id == "0"))
        return FakeRecordStore::Refusal("400", ClaimText(u8"记录不符"));
    for (const char* field : table.required)
        if (posted.GetChildValue(field).empty())
            return FakeRecordStore::MissingField(table, field);
    ClaimRow fields;
    for (const auto& child : posted.children)
        if (child->children.empty() && child->name != "id" && child->name != "iseq")
            fields[child->name] = child->value;
    std::string kept = id;
    if (insert) {
        fresh.erase("id");
        for (const auto& [name, value] : fields)
            fresh[name] = value;
        kept = Field(*store.Insert(table, *store_replies::NodeOf(fresh)), "id");
    } else if (!store.Update(table, id, fields)) {
        return FakeRecordStore::UnknownRecord(table, id);
    }
    return store_replies::RecordsReply(store, {*store.Find(table, kept)});
}

std::string SavePoint(FakeRecordStore& store, const StoreTable& table, const CAPPParamItem& params,
                      bool insert)
{
    const CAPPParamItem* first = store_replies::FirstItem(params);
    return Keep(store, table, first != nullptr ? *first : params, PointRow("", nullptr, u8"", "", u8"", u8""),
                insert);
}

std::string DeleteUnloadingPoint(FakeRecordStore& store, const CAPPParamItem& params)
{
    const std::string id = params.GetChildValue("id");
    if (id.empty())
        return FakeRecordStore::MissingField(kUnloadingPointRecords, "id");
    if (!store.Remove(kUnloadingPointRecords, id))
        return FakeRecordStore::UnknownRecord(kUnloadingPointRecords, id);
    return store_replies::RecordsReply(store, {{{"id", id}, {"is_deleted", "1"}}});
}

std::string SaveCertify(FakeRecordStore& store, const CAPPParamItem& params, bool insert)
{
    const CAPPParamItem* posted = store_replies::FirstItem(params);
    if (posted == nullptr)
        return FakeRecordStore::MissingField(kDriverCertifyRecords, "items");
    return Keep(store, kDriverCertifyRecords, *posted,
                CertifyRow("", u8"", "", "C", "0", "0", u8"", "", "2026-12-27 10:00:00"), insert);
}

// 认证 of drivers not yet authorised, or 删除; an unknown id refuses the whole request.
std::string CertifyAction(FakeRecordStore& store, const CAPPParamItem& params, bool remove)
{
    const std::vector<std::string> ids = store_replies::SentIds(params);
    if (ids.empty())
        return FakeRecordStore::MissingField(kDriverCertifyRecords, "id");
    for (const std::string& id : ids) {
        const std::optional<ClaimRow> held = store.Find(kDriverCertifyRecords, id);
        if (!held)
            return FakeRecordStore::UnknownRecord(kDriverCertifyRecords, id);
        if (!remove && Field(*held, "is_auth") == "1")
            return FakeRecordStore::OutOfOrder(kDriverCertifyRecords, Field(*held, "drv_name"));
    }
    std::vector<ClaimRow> changed;
    for (const std::string& id : ids) {
        if (remove)
            (void)store.Remove(kDriverCertifyRecords, id);
        else
            (void)store.Update(kDriverCertifyRecords, id, ClaimRow{{"is_auth", "1"}});
        changed.push_back({{"id", id}, {remove ? "is_deleted" : "is_auth", "1"}});
    }
    return store_replies::RecordsReply(store, changed);
}

} // namespace fleet_records

void SeedFleetRecords(FakeRecordStore& store)
{
    using namespace fleet_records;
    store_replies::Adopt(store, kLoadingPointRecords, LoadingPointSamples());
    store_replies::Adopt(store, kUnloadingPointRecords, UnloadingPointSamples());
    store_replies::Adopt(store, kGatePassRecords, GateSamples());
    store_replies::Adopt(store, kDriverCertifyRecords, CertifySamples());
}

std::string FleetClaimAnswer(FakeRecordStore& store, const std::string& path, const CAPPParamItem& params)
{
    using namespace fleet_records;
    if (path == "/api/queryDriverCertify")
        return ClaimList(Newest(store, kDriverCertifyRecords), params);
    if (path == "/api/insertDriverCertify" || path == "/api/updateDriverCertify")
        return SaveCertify(store, params, path == "/api/insertDriverCertify");
    if (path == "/api/deleteDriverCertify")
        return CertifyAction(store, params, true);
    if (path == "/api/authDriverCertify")
        return CertifyAction(store, params, false);
    if (path == "/api/queryWMSOrderOutPass")
        return ClaimList(Newest(store, kGatePassRecords), params);
    if (path == kPassGate.path)
        return store.Apply(kPassGate, params);
    if (path == "/api/queryFleetLoadingPoint")
        return LoadingPointList(store, params);
    if (path == "/api/queryFleetUnloadingPoint")
        return ClaimList(Newest(store, kUnloadingPointRecords), params);
    if (path == "/api/insertFleetLoadingPoint" || path == "/api/updateFleetLoadingPoint")
        return SavePoint(store, kLoadingPointRecords, params, path == "/api/insertFleetLoadingPoint");
    if (path == "/api/insertFleetUnloadingPoint" || path == "/api/updateFleetUnloadingPoint")
        return SavePoint(store, kUnloadingPointRecords, params, path == "/api/insertFleetUnloadingPoint");
    if (path == "/api/deleteFleetUnloadingPoint")
        return DeleteUnloadingPoint(store, params);
    return {};
}
