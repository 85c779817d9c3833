// Transports of T orders as the service lists them: eight transports of the last days in every
// state a transport passes through, two of them invalidated or verified, with the order lines
// they carry and the expense claims entered on them. The actions change the shelf as the
// service would: departure, arrival and their reverses move the state, verify and invalidate
// set their flags, delete takes invalidated transports away, a fee save keeps the lines' fees
// and an expense insert gives each claim line an id. Claims are written off up to what is still
// owed on them, closed and reopened.

#include "tests/support/FakeServiceTransportLists.h"

#include "src/FixedPoint.h"
#include "src/ParamItem.h"

#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace
{

const char* Text(const char8_t* text)
{
    return reinterpret_cast<const char*>(text);
}

struct TransportSample {
    const char* id;
    const char* number;
    const char* state;
    const char* invalid;
    const char* verified;
    const char* kind;
    const char8_t* supplier;
    const char8_t* vehicle;
    const char8_t* driver;
    const char* phone;
    const char* piece;
    const char* weight;
    const char* freight;
    const char* otherFee;
};

const TransportSample kTransportSamples[] = {
    {"86101", "YS2612180001", "loaded", "0", "0", "m", u8"顺达物流", u8"浙A·T6101", u8"王建国", "13905716101", "42", "3.25", "1800", "120"},
    {"86102", "YS2612180002", "working", "0", "0", "m", u8"顺达物流", u8"浙A·T6102", u8"李长江", "13905716102", "30", "2.10", "1500", "0"},
    {"86103", "YS2612170003", "working", "0", "1", "p", u8"杭州快捷运输", u8"浙A·T6103", u8"赵明", "13905716103", "12", "0.85", "420", "30"},
    {"86104", "YS2612170004", "arrived", "0", "1", "d", u8"杭州快捷运输", u8"浙A·T6104", u8"孙立", "13905716104", "25", "1.60", "650", "0"},
    {"86105", "YS2612170005", "arrived", "0", "0", "m", u8"宁波远航物流", u8"浙B·T6105", u8"周海", "13905716105", "60", "4.80", "2600", "200"},
    {"86106", "YS2612160006", "working", "1", "0", "m", u8"宁波远航物流", u8"浙B·T6106", u8"吴涛", "13905716106", "18", "1.20", "900", "0"},
    {"86107", "YS2612160007", "loaded", "0", "0", "d", u8"顺达物流", u8"浙A·T6107", u8"郑伟", "13905716107", "8", "0.40", "300", "0"},
    {"86108", "YS2612150008", "arrived", "0", "0", "p", u8"杭州快捷运输", u8"浙A·T6108", u8"冯刚", "13905716108", "15", "0.95", "380", "0"},
};

// The order lines carried by the first transports: transport, T order, goods, carrier fees.
struct LineSample {
    const char* id;
    const char* transportIndex; // into kTransportSamples
    const char* orderNumber;
    const char8_t* goods;
    const char* piece;
    const char* weight;
    const char* freight;
    const char* otherFee;
    const char* pickupFee; // a fee the list's grid does not show
    const char8_t* otherFeeRemark;
};

const LineSample kLineSamples[] = {
    {"87101", "0", "TO2612180101", u8"服装", "20", "1.50", "800", "60", "40", u8"装卸费"},
    {"87102", "0", "TO2612180102", u8"家电", "22", "1.75", "1000", "60", "0", u8"上楼费"},
    {"87103", "1", "TO2612180103", u8"化纤", "30", "2.10", "1500", "0", "0", u8""},
    {"87104", "2", "TO2612170104", u8"日用品", "12", "0.85", "420", "30", "25", u8"等候费"},
    {"87105", "3", "TO2612170105", u8"电器", "25", "1.60", "650", "0", "0", u8""},
    {"87106", "4", "TO2612170106", u8"食品", "60", "4.80", "2600", "200", "0", u8"冷藏费"},
};

struct ClaimSample {
    const char* id;
    const char* transportIndex;
    const char* feeType;
    const char8_t* feeName;
    const char* price;
    const char* quantity;
    const char8_t* unit;
    const char* amount;
    const char8_t* claimant;
    const char* invalid;
    const char* verified;
    const char* closed;
};

const ClaimSample kClaimSamples[] = {
    {"88101", "1", "road_toll", u8"高速通行费", "235", "1", u8"次", "235", u8"李长江", "0", "0", "0"},
    {"88102", "1", "fuel_fee", u8"柴油", "7.45", "120", u8"升", "894", u8"李长江", "0", "1", "0"},
    {"88103", "3", "parking_fee", u8"停车费", "20", "2", u8"次", "40", u8"孙立", "0", "0", "1"},
    {"88104", "4", "lodging_fee", u8"住宿费", "150", "1", u8"晚", "150", u8"周海", "1", "0", "0"},
    {"88105", "4", "road_toll", u8"高速通行费", "410", "1", u8"次", "410", u8"周海", "0", "0", "0"},
};

// The company's fee types the claim form adds from, with their units and usual prices.
const struct {
    const char* id;
    const char* feeType;
    const char8_t* feeName;
    const char8_t* unit;
    const char* price;
} kGlobalFeeItems[] = {
    {"1601", "lodging_fee", u8"住宿费", u8"晚", "150"},
    {"1602", "parking_fee", u8"停车费", u8"次", "20"},
    {"1603", "meal_fee", u8"餐费", u8"人", "30"},
    {"1604", "handling_fee", u8"装卸费", u8"吨", "15.5"},
    {"1605", "road_toll", u8"高速通行费", u8"次", "0"},
};

struct TransportShelf {
    std::mutex mutex;
    std::map<std::string, std::unique_ptr<CAPPParamItem>> transports; // by id
    std::map<std::string, std::unique_ptr<CAPPParamItem>> lines;      // by id
    std::map<std::string, std::unique_ptr<CAPPParamItem>> claims;     // by id
    int nextClaimId = 88201;
};

std::unique_ptr<CAPPParamItem> Record(std::initializer_list<std::pair<const char*, std::string>> fields)
{
    auto record = std::make_unique<CAPPParamItem>();
    record->name = "item";
    for (const auto& [name, value] : fields)
        record->SetChildValue(name, value);
    return record;
}

std::string Sum(const char* a, const char* b, const char* c = "0")
{
    return std::to_string(std::atoll(a) + std::atoll(b) + std::atoll(c));
}

void FillShelf(TransportShelf& shelf)
{
    int day = 18;
    for (const TransportSample& s : kTransportSamples) {
        const std::string date = "2026-12-" + std::to_string(day);
        const bool left = std::string(s.state) != "loaded";
        shelf.transports[s.id] = Record({
            {"id", s.id},
            {"t_number", s.number},
            {"t_s", s.state},
            {"is_invalid", s.invalid},
            {"is_verified", s.verified},
            {"t_t", s.kind},
            {"b_t", s.kind == std::string("m") ? "v" : "l"},
            {"making_time", date + " 08:20:00"},
            {"disp_time", left ? date + " 10:30:00" : std::string()},
            {"arrived_time", std::string(s.state) == "arrived" ? date + " 18:40:00" : std::string()},
            {"supplier", Text(s.supplier)},
            {"vehicle_number", Text(s.vehicle)},
            {"vehicle_type", Text(u8"9.6米厢车")},
            {"driver_name", Text(s.driver)},
            {"driver_phone", s.phone},
            {"r_piece", s.piece},
            {"r_weight", s.weight},
            {"r_freight", s.freight},
            {"r_other_fee", s.otherFee},
            {"r_total_fee", Sum(s.freight, s.otherFee)},
            {"batch_number", left ? std::string("PC") + s.number + "-1" : std::string()},
            {"remark", std::string()},
            {"department_id", "7"},
            {"is_closed", "0"},
        });
        if (day > 15 && &s != &kTransportSamples[1])
            --day;
    }
    for (const LineSample& l : kLineSamples) {
        const TransportSample& t = kTransportSamples[std::atoi(l.transportIndex)];
        const CAPPParamItem& transport = *shelf.transports[t.id];
        shelf.lines[l.id] = Record({
            {"id", l.id},
            {"transport_id", t.id},
            {"order_id", std::to_string(std::atoi(l.id) - 1000)},
            {"order_expense_id", std::to_string(std::atoi(l.id) + 1000)},
            {"order_number", l.orderNumber},
            {"order_time", transport.GetChildValue("making_time")},
            {"tos", "d"},
            {"t_number", t.number},
            {"t_t", t.kind},
            {"b_t", transport.GetChildValue("b_t")},
            {"t_s", t.state},
            {"disp_time", transport.GetChildValue("disp_time")},
            {"batch_number", transport.GetChildValue("batch_number")},
            {"supplier", Text(t.supplier)},
            {"carrier_number", std::string("GYS") + (l.id + 2)},
            {"vehicle_number", Text(t.vehicle)},
            {"vehicle_type", Text(u8"9.6米厢车")},
            {"driver_name", Text(t.driver)},
            {"driver_phone", t.phone},
            {"origin_station", Text(u8"杭州")},
            {"dest_station", Text(u8"宁波")},
            {"origin_address", Text(u8"杭州市萧山区红垦路18号")},
            {"dest_address", Text(u8"宁波市北仑区新碶街道明州路66号")},
            {"consignor_name", Text(u8"杭州恒达纺织有限公司")},
            {"consignee_name", Text(u8"宁波海润电器有限公司")},
            {"goods_name", Text(l.goods)},
            {"package_name", Text(u8"箱")},
            {"r_piece", l.piece},
            {"r_weight", l.weight},
            {"r_volume", "2.5"},
            {"r_freight", l.freight},
            {"r_other_fee", l.otherFee},
            {"r_pickup_fee", l.pickupFee},
            {"r_total_fee", Sum(l.freight, l.otherFee, l.pickupFee)},
            {"r_other_fee_remark", Text(l.otherFeeRemark)},
            {"r_remark", std::string()},
            {"consignee_contact", Text(u8"陈海")},
            {"consignee_phone", "13805746608"},
            {"receipt_require", Text(u8"签字回单")},
            {"is_submit", "0"},
            {"department_id", "7"},
        });
    }
    for (const ClaimSample& c : kClaimSamples) {
        const TransportSample& t = kTransportSamples[std::atoi(c.transportIndex)];
        shelf.claims[c.id] = Record({
            {"id", c.id},
            {"transport_id", t.id},
            {"t_number", t.number},
            {"vehicle_number", Text(t.vehicle)},
            {"driver_name", Text(t.driver)},
            {"fee_type", c.feeType},
            {"fee_name", Text(c.feeName)},
            {"price", c.price},
            {"quantity", c.quantity},
            {"unit", Text(c.unit)},
            {"amount", c.amount},
            {"v_amount", "0"},
            {"claimant", Text(c.claimant)},
            {"op_date", "2026-12-17 19:00:00"},
            {"s_date", "2026-12-17"},
            {"op_name", "demo"},
            {"department_id", "7"},
            {"department_name", Text(u8"杭州总部")},
            {"is_invalid", c.invalid},
            {"is_verified", c.verified},
            {"is_closed", c.closed},
        });
    }
}

TransportShelf& TransportShelfOf()
{
    static TransportShelf shelf;
    if (shelf.transports.empty())
        FillShelf(shelf);
    return shelf;
}

std::string Rows(const std::vector<const CAPPParamItem*>& rows, int total)
{
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* items = reply.AddArray("items");
    for (const CAPPParamItem* row : rows) {
        CAPPParamItem* copy = items->AddObject("item");
        copy->CopyFrom(row);
        copy->name = "item";
    }
    reply.AddObject("sum")->AddChild("total_rows", std::to_string(total));
    reply.AddChild("total", std::to_string(total));
    return reply.ToJson();
}

// One page of the records that pass every condition the request names.
std::string Page(const std::map<std::string, std::unique_ptr<CAPPParamItem>>& records, const CAPPParamItem& params,
                 std::initializer_list<const char*> conditions)
{
    std::vector<const CAPPParamItem*> matching;
    for (const auto& [id, record] : records) {
        bool passes = true;
        for (const char* condition : conditions) {
            const std::string wanted = params.GetChildValue(condition);
            passes = passes && (wanted.empty() || record->GetChildValue(condition) == wanted);
        }
        if (passes)
            matching.push_back(record.get());
    }
    const int offset = std::atoi(params.GetChildValue("offset").c_str());
    int rows = std::atoi(params.GetChildValue("rows").c_str());
    if (rows <= 0)
        rows = 40;
    std::vector<const CAPPParamItem*> page;
    for (int i = offset; i < static_cast<int>(matching.size()) && i < offset + rows; ++i)
        page.push_back(matching[static_cast<size_t>(i)]);
    return Rows(page, static_cast<int>(matching.size()));
}

// The reply to a delete: each removed record by id, marked deleted.
std::string Removed(const std::vector<std::string>& ids)
{
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* items = reply.AddArray("items");
    for (const std::string& id : ids) {
        CAPPParamItem* item = items->AddObject("item");
        item->AddChild("id", id);
        item->AddChild("is_deleted", "1");
    }
    return reply.ToJson();
}

std::vector<std::string> SentIds(const CAPPParamItem& params)
{
    std::vector<std::string> ids;
    if (const CAPPParamItem* items = params.FindChild("items")) {
        for (const auto& item : items->children)
            ids.push_back(item->GetChildValue("id"));
    }
    return ids;
}

bool AllOn(const std::map<std::string, std::unique_ptr<CAPPParamItem>>& records, const std::vector<std::string>& ids)
{
    if (ids.empty())
        return false;
    for (const std::string& id : ids) {
        if (records.count(id) == 0)
            return false;
    }
    return true;
}

// A transport with the lines it carries, as the editor and the claim form read it back.
std::string OneTransport(TransportShelf& shelf, const std::string& id)
{
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* item = reply.AddArray("items")->AddObject("item");
    item->CopyFrom(shelf.transports[id].get());
    item->name = "item";
    CAPPParamItem* lines = item->AddArray("RZ_TRANSPORT_RELATE_ORDER");
    for (const auto& [lineId, line] : shelf.lines) {
        if (line->GetChildValue("transport_id") == id) {
            CAPPParamItem* copy = lines->AddObject("item");
            copy->CopyFrom(line.get());
            copy->name = "item";
        }
    }
    reply.AddChild("offset", "0");
    reply.AddChild("rows", "1");
    return reply.ToJson();
}

// Departure, arrival and their reverses, the moves without a button, and the flags.
struct TransportChange {
    const char* verb;
    const char* field;
    const char* value;
    const char* timeField; // the time the request carries and the record keeps
};
const TransportChange kTransportChanges[] = {
    {"depart", "t_s", "working", "disp_time"},   {"undepart", "t_s", "loaded", nullptr},
    {"arrived", "t_s", "arrived", "arrived_time"}, {"unarrived", "t_s", "working", nullptr},
    {"reject", "t_s", "rejected", nullptr},      {"unreject", "t_s", "working", nullptr},
    {"cancel", "t_s", "cancelled", nullptr},     {"uncancel", "t_s", "working", nullptr},
    {"verify", "is_verified", "1", nullptr},     {"unverify", "is_verified", "0", nullptr},
    {"invalid", "is_invalid", "1", nullptr}};

std::string ChangeTransports(TransportShelf& shelf, const std::string& verb, const CAPPParamItem& params)
{
    const std::vector<std::string> ids = SentIds(params);
    if (!AllOn(shelf.transports, ids))
        return {};
    if (verb == "delete") {
        for (const std::string& id : ids) {
            if (shelf.transports[id]->GetChildValue("is_invalid") != "1")
                return R"({"code":"1","msg":"只能删除已作废的运输单"})";
        }
        for (const std::string& id : ids)
            shelf.transports.erase(id);
        return Removed(ids);
    }
    for (const TransportChange& change : kTransportChanges) {
        if (verb != change.verb)
            continue;
        std::vector<const CAPPParamItem*> changed;
        const CAPPParamItem* items = params.FindChild("items");
        for (const auto& sent : items->children) {
            CAPPParamItem& transport = *shelf.transports[sent->GetChildValue("id")];
            transport.SetChildValue(change.field, change.value);
            if (change.timeField != nullptr) {
                std::string time = sent->GetChildValue(change.timeField);
                if (time.empty())
                    time = sent->GetChildValue("dispatch_time");
                transport.SetChildValue(change.timeField, time);
            }
            changed.push_back(&transport);
        }
        return Rows(changed, static_cast<int>(changed.size()));
    }
    return {};
}

// The carrier fees typed into the lines' grid, kept as sent.
std::string SaveLineFees(TransportShelf& shelf, const CAPPParamItem& params)
{
    const std::vector<std::string> ids = SentIds(params);
    if (!AllOn(shelf.lines, ids))
        return R"({"code":"404","msg":"没有该运输明细"})";
    std::vector<const CAPPParamItem*> changed;
    for (const auto& sent : params.FindChild("items")->children) {
        CAPPParamItem& line = *shelf.lines[sent->GetChildValue("id")];
        for (const auto& field : sent->children)
            line.SetChildValue(field->name, field->value);
        changed.push_back(&line);
    }
    return Rows(changed, static_cast<int>(changed.size()));
}

// An operating-expense sheet (a header without a transport) is kept whole, its expense lines
// and dispatch records with it, under an id and a number of the service's; its lines get ids.
const CAPPParamItem* KeepSheet(TransportShelf& shelf, const CAPPParamItem& sent, std::string id)
{
    auto sheet = std::make_unique<CAPPParamItem>();
    sheet->CopyFrom(&sent);
    sheet->name = "item";
    std::string number;
    if (id.empty()) {
        id = std::to_string(shelf.nextClaimId++);
        number = "YY2612" + id;
        sheet->SetChildValue("v_amount", "0");
        sheet->SetChildValue("is_invalid", "0");
        sheet->SetChildValue("is_verified", "0");
        sheet->SetChildValue("is_closed", "0");
    } else {
        number = shelf.claims[id]->GetChildValue("number");
        for (const char* kept : {"v_amount", "is_invalid", "is_verified", "is_closed"})
            sheet->SetChildValue(kept, shelf.claims[id]->GetChildValue(kept));
    }
    sheet->SetChildValue("id", id);
    sheet->SetChildValue("number", number);
    INT64 total = 0;
    if (CAPPParamItem* lines = sheet->FindChild("DISPATCH_EXPENSE")) {
        for (const auto& line : lines->children) {
            if (line->GetChildValue("id").empty())
                line->SetChildValue("id", std::to_string(shelf.nextClaimId++));
            line->SetChildValue("transport_expense_id", id);
            total += ParseFixedPoint(line->GetChildValue("amount"), 2);
        }
    }
    sheet->SetChildValue("amount", FixedToString(total, 2));
    const CAPPParamItem* kept = sheet.get();
    shelf.claims[id] = std::move(sheet);
    return kept;
}

// A stored sheet sent again replaces what was kept; its lines are those it now carries.
std::string UpdateSheets(TransportShelf& shelf, const CAPPParamItem& params)
{
    const CAPPParamItem* items = params.FindChild("items");
    if (items == nullptr || items->children.empty())
        return R"({"code":"400","msg":"没有报销费用"})";
    std::vector<const CAPPParamItem*> kept;
    for (const auto& sent : items->children) {
        const std::string id = sent->GetChildValue("id");
        if (shelf.claims.count(id) == 0)
            return R"({"code":"404","msg":"没有该报销记录"})";
        if (shelf.claims[id]->GetChildValue("is_closed") == "1")
            return R"({"code":"1","msg":"已结清的报销单不能修改"})";
        kept.push_back(KeepSheet(shelf, *sent, id));
    }
    return Rows(kept, static_cast<int>(kept.size()));
}

// Each claim line of the form becomes a record of its own, numbered by the service.
std::string InsertClaims(TransportShelf& shelf, const CAPPParamItem& params)
{
    const CAPPParamItem* items = params.FindChild("items");
    if (items == nullptr || items->children.empty())
        return R"({"code":"400","msg":"没有报销费用"})";
    std::vector<const CAPPParamItem*> made;
    for (const auto& sent : items->children) {
        if (sent->GetChildValue("transport_id").empty() && sent->FindChild("op_name") != nullptr) {
            made.push_back(KeepSheet(shelf, *sent, std::string()));
            continue;
        }
        const std::string transportId = sent->GetChildValue("transport_id");
        if (shelf.transports.count(transportId) == 0)
            return R"({"code":"404","msg":"没有该运输单"})";
        const std::string id = std::to_string(shelf.nextClaimId++);
        auto claim = std::make_unique<CAPPParamItem>();
        claim->CopyFrom(sent.get());
        claim->name = "item";
        claim->SetChildValue("id", id);
        const CAPPParamItem& transport = *shelf.transports[transportId];
        for (const char* field : {"t_number", "vehicle_number", "driver_name"})
            claim->SetChildValue(field, transport.GetChildValue(field));
        for (const auto& [field, value] : {std::pair<const char*, const char*>{"v_amount", "0"},
                                           {"is_invalid", "0"},
                                           {"is_verified", "0"},
                                           {"is_closed", "0"}})
            claim->SetChildValue(field, value);
        made.push_back(claim.get());
        shelf.claims[id] = std::move(claim);
    }
    return Rows(made, static_cast<int>(made.size()));
}

std::string ChangeClaims(TransportShelf& shelf, const std::string& path, const CAPPParamItem& params)
{
    const std::vector<std::string> ids = SentIds(params);
    if (!AllOn(shelf.claims, ids))
        return R"({"code":"404","msg":"没有该报销记录"})";
    if (path == "/api/deleteTransportExpense") {
        for (const std::string& id : ids)
            shelf.claims.erase(id);
        return Removed(ids);
    }
    const struct {
        const char* path;
        const char* field;
        const char* value;
    } changes[] = {{"/api/invalidTransportExpense", "is_invalid", "1"},
                   {"/api/verifyTransportExpense", "is_verified", "1"},
                   {"/api/unverifyTransportExpense", "is_verified", "0"}};
    for (const auto& change : changes) {
        if (path != change.path)
            continue;
        std::vector<const CAPPParamItem*> changed;
        for (const std::string& id : ids) {
            shelf.claims[id]->SetChildValue(change.field, change.value);
            changed.push_back(shelf.claims[id].get());
        }
        return Rows(changed, static_cast<int>(changed.size()));
    }
    return {};
}

// A claim's amount written off in part or in full, never beyond what is still owed on it.
std::string WriteOffClaims(TransportShelf& shelf, const CAPPParamItem& params)
{
    const CAPPParamItem* items = params.FindChild("items");
    if (items == nullptr || items->children.empty())
        return R"({"code":"400","msg":"没有核销记录"})";
    for (const auto& item : items->children) {
        const auto found = shelf.claims.find(item->GetChildValue("bill_id"));
        if (found == shelf.claims.end())
            return R"({"code":"404","msg":"没有该报销记录"})";
        const CAPPParamItem& claim = *found->second;
        if (claim.GetChildValue("is_invalid") == "1" || claim.GetChildValue("is_closed") == "1")
            return R"({"code":"1","msg":"报销记录不能核销"})";
        const INT64 owed = ParseFixedPoint(claim.GetChildValue("amount"), 2) -
                           ParseFixedPoint(claim.GetChildValue("v_amount"), 2);
        const INT64 amount = ParseFixedPoint(item->GetChildValue("amount"), 2);
        if (amount <= 0 || amount > owed)
            return R"({"code":"1","msg":"核销金额超出未核销金额"})";
    }
    std::vector<const CAPPParamItem*> changed;
    for (const auto& item : items->children) {
        CAPPParamItem& claim = *shelf.claims[item->GetChildValue("bill_id")];
        const INT64 done = ParseFixedPoint(claim.GetChildValue("v_amount"), 2) +
                           ParseFixedPoint(item->GetChildValue("amount"), 2);
        claim.SetChildValue("v_amount", FixedToString(done, 2));
        changed.push_back(&claim);
    }
    return Rows(changed, static_cast<int>(changed.size()));
}

// Whole claims closed or reopened.
std::string CloseClaims(TransportShelf& shelf, bool close, const CAPPParamItem& params)
{
    const std::vector<std::string> ids = SentIds(params);
    if (!AllOn(shelf.claims, ids))
        return R"({"code":"404","msg":"没有该报销记录"})";
    std::vector<const CAPPParamItem*> changed;
    for (const std::string& id : ids) {
        shelf.claims[id]->SetChildValue("is_closed", close ? "1" : "0");
        changed.push_back(shelf.claims[id].get());
    }
    return Rows(changed, static_cast<int>(changed.size()));
}

// The valid, open claims with something still owed, for the batch write-off.
std::string UnpaidClaims(TransportShelf& shelf)
{
    std::vector<const CAPPParamItem*> owed;
    for (const auto& [id, claim] : shelf.claims) {
        if (claim->GetChildValue("is_invalid") == "1" || claim->GetChildValue("is_closed") == "1")
            continue;
        if (ParseFixedPoint(claim->GetChildValue("amount"), 2) > ParseFixedPoint(claim->GetChildValue("v_amount"), 2))
            owed.push_back(claim.get());
    }
    return Rows(owed, static_cast<int>(owed.size()));
}

std::string GlobalFeeItems()
{
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* items = reply.AddArray("items");
    for (const auto& fee : kGlobalFeeItems) {
        CAPPParamItem* item = items->AddObject("item");
        item->AddChild("id", fee.id);
        item->AddChild("fee_type", fee.feeType);
        item->AddChild("fee_name", Text(fee.feeName));
        item->AddChild("name", Text(fee.feeName));
        item->AddChild("unit", Text(fee.unit));
        item->AddChild("price", fee.price);
    }
    reply.AddChild("total", std::to_string(std::size(kGlobalFeeItems)));
    return reply.ToJson();
}

} // namespace

void ResetTransportLists()
{
    TransportShelf& shelf = TransportShelfOf();
    std::lock_guard<std::mutex> lock(shelf.mutex);
    const TransportShelf fresh;
    shelf.transports.clear();
    shelf.lines.clear();
    shelf.claims.clear();
    shelf.nextClaimId = fresh.nextClaimId;
    FillShelf(shelf);
}

std::string TransportListAnswer(const std::string& path, const CAPPParamItem& params, bool projectAccount)
{
    TransportShelf& shelf = TransportShelfOf();
    std::lock_guard<std::mutex> lock(shelf.mutex);
    const std::string transportPrefix = "/api/v1/transport/";
    if (path == "/api/v1/transport/query") {
        const std::string id = params.GetChildValue("id");
        if (!id.empty())
            return shelf.transports.count(id) != 0 ? OneTransport(shelf, id) : std::string();
        if (projectAccount || !params.GetChildValue("batch_number").empty())
            return {};
        return Page(shelf.transports, params, {"t_s", "b_t", "supplier", "t_number"});
    }
    if (path == "/api/v1/transport/order/query")
        return Page(shelf.lines, params, {"t_s", "t_t", "supplier", "t_number", "vehicle_number"});
    if (path == "/api/v1/transport/fee/update")
        return SaveLineFees(shelf, params);
    if (path.rfind(transportPrefix, 0) == 0)
        return ChangeTransports(shelf, path.substr(transportPrefix.size()), params);
    if (path == "/api/queryTransportExpense")
        return Page(shelf.claims, params, {"id", "transport_id", "fee_type", "claimant", "is_invalid"});
    if (path == "/api/insertTransportExpense")
        return InsertClaims(shelf, params);
    if (path == "/api/updateTransportExpense")
        return UpdateSheets(shelf, params);
    for (const char* action : {"/api/invalidTransportExpense", "/api/deleteTransportExpense",
                               "/api/verifyTransportExpense", "/api/unverifyTransportExpense"}) {
        if (path == action)
            return ChangeClaims(shelf, path, params);
    }
    if (path == "/api/verificationTransportExpense")
        return WriteOffClaims(shelf, params);
    if (path == "/api/closeTransportExpense" || path == "/api/uncloseTransportExpense")
        return CloseClaims(shelf, path == "/api/closeTransportExpense", params);
    if (path == "/api/queryRZTransportExpenseUnpay")
        return UnpaidClaims(shelf);
    if (path == "/api/queryGlobalFeeItem")
        return GlobalFeeItems();
    if (path == "/api/deleteFeeItem")
        return R"({"code":"0","items":[]})";
    return {};
}
