// The expense claims entered on the branch's transports as the service lists them, and the
// operating-expense sheets: the claims of the last days on the sample transports, the actions
// change them as the service would (verify and invalidate set their flags, an insert gives each
// claim line an id and takes the transport's number, vehicle and driver from the record store's
// transport), claims are written off up to what is still owed on them, closed and reopened.
// The transports and their lines themselves are the record store's (FakeServiceTOrderChain.cpp).

#include "tests/support/FakeServiceTransportLists.h"

#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeService.h"
#include "tests/support/FakeServiceTOrderChain.h"

#include "src/numbers/FixedPoint.h"
#include "src/params/ParamItem.h"

#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace
{

const char* Text(const char8_t* text)
{
    return reinterpret_cast<const char*>(text);
}

// The sample transports the claims were entered on.
struct TransportSample {
    const char* id;
    const char* number;
    const char8_t* vehicle;
    const char8_t* driver;
};

const TransportSample kTransportSamples[] = {
    {"86101", "YS2612180001", u8"浙A·T6101", u8"王建国"}, {"86102", "YS2612180002", u8"浙A·T6102", u8"李长江"},
    {"86103", "YS2612170003", u8"浙A·T6103", u8"赵明"},   {"86104", "YS2612170004", u8"浙A·T6104", u8"孙立"},
    {"86105", "YS2612170005", u8"浙B·T6105", u8"周海"},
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
    std::map<std::string, std::unique_ptr<CAPPParamItem>> claims; // by id
    bool filled = false;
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

void FillShelf(TransportShelf& shelf)
{
    shelf.filled = true;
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
    if (!shelf.filled)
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
std::string InsertClaims(TransportShelf& shelf, FakeRecordStore& store, const CAPPParamItem& params)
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
        const std::optional<FakeRecordStore::Record> transport = store.Find(kTransportRecords, transportId);
        if (!transport)
            return FakeRecordStore::UnknownRecord(kTransportRecords, transportId);
        const std::string id = std::to_string(shelf.nextClaimId++);
        auto claim = std::make_unique<CAPPParamItem>();
        claim->CopyFrom(sent.get());
        claim->name = "item";
        claim->SetChildValue("id", id);
        for (const char* field : {"t_number", "vehicle_number", "driver_name"})
            if (const auto value = transport->find(field); value != transport->end())
                claim->SetChildValue(field, value->second);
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
    shelf.claims.clear();
    shelf.nextClaimId = fresh.nextClaimId;
    FillShelf(shelf);
}

std::string TransportListAnswer(FakeService& service, const std::string& path, const CAPPParamItem& params)
{
    TransportShelf& shelf = TransportShelfOf();
    std::lock_guard<std::mutex> lock(shelf.mutex);
    if (path == "/api/queryTransportExpense")
        return Page(shelf.claims, params, {"id", "transport_id", "fee_type", "claimant", "is_invalid"});
    if (path == "/api/insertTransportExpense")
        return InsertClaims(shelf, service.RecordStore(), params);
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
