// The service's purchase-sales-stock stock (FakeServicePss.h) on the record store: rows by
// location listed, totalled by goods or batch, held and released, remarked, given a quality and
// counted.

#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeRecordTables.h"
#include "tests/support/FakeService.h"
#include "tests/support/FakeServicePss.h"
#include "tests/support/StoreReplies.h"

#include "src/json/Json.h"
#include "src/numbers/FixedPoint.h"
#include "src/params/ParamItem.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <optional>

namespace
{

// The stand-in's texts are UTF-8, whatever the narrow literals of this file are compiled to.
const char* PssStockU8(const char8_t* text)
{
    return reinterpret_cast<const char*>(text);
}

using PssStockRow = FakeRecordStore::Record;

// A missing field reads as an empty string, so callers can't tell an absent field from an empty
// one and needn't check before comparing.
std::string PssStockField(const PssStockRow& row, const std::string& field)
{
    const auto found = row.find(field);
    return found != row.end() ? found->second : std::string();
}

// Amounts are handled as integers with six decimals, so 850.5 is 850500000. Sums and comparisons
// in this file rely on both sides having this scale; PssStockText turns the result back into text.
INT64 PssStockAmount(const PssStockRow& row, const char* field)
{
    return ParseFixedPoint(PssStockField(row, field), 6);
}

// A quantity as the service writes it: no trailing zeros ("600", "850.5").
std::string PssStockText(INT64 value)
{
    std::string text = FixedToString(value, 6);
    // Only text with a decimal point is trimmed; without this check a plain "600" would lose its
    // own zeros and become "6". With one, "850.500000" becomes "850.5", and "600.000000" becomes
    // "600." before the bare point is dropped below.
    if (text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (!text.empty() && text.back() == '.')
            text.pop_back();
    }
    return text;
}

std::string PssStockRefusal(const char* message)
{
    CAPPParamItem reply;
    reply.AddChild("code", "403");
    reply.AddChild("msg", message);
    return reply.ToJson();
}

// Writes one page of the rows already filtered by the caller. A negative or non-numeric offset
// counts as 0, and a missing, zero or negative "rows" gives a page of 40. In the reply "rows" is
// the number of items on this page while "total" counts all kept rows: 45 rows asked from offset
// 40 answer with 5 items, rows "5" and total "45".
std::string PssStockReply(const std::vector<PssStockRow>& kept, const CAPPParamItem& params)
{
    const int offset = std::max(0, std::atoi(params.GetChildValue("offset").c_str()));
    const int wanted = std::atoi(params.GetChildValue("rows").c_str());
    const size_t rows = wanted > 0 ? static_cast<size_t>(wanted) : 40;
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* items = reply.AddArray("items");
    size_t shown = 0;
    // An offset at or past the end skips the loop, which leaves an empty items list and rows "0"
    // rather than an error.
    for (size_t n = static_cast<size_t>(offset); n < kept.size() && shown < rows; ++n, ++shown) {
        CAPPParamItem* item = items->AddObject("item");
        for (const auto& [field, value] : kept[n])
            item->AddChild(field, value);
    }
    reply.AddChild("offset", std::to_string(offset));
    reply.AddChild("rows", std::to_string(shown));
    reply.AddChild("total", std::to_string(kept.size()));
    return reply.ToJson();
}

// An empty or absent condition lets the row pass; otherwise the sent text may stand anywhere in
// the field, with case mattering.
bool PssStockContains(const PssStockRow& row, const CAPPParamItem& params, const char* field)
{
    const std::string wanted = params.GetChildValue(field);
    return wanted.empty() || PssStockField(row, field).find(wanted) != std::string::npos;
}

// The query bar's conditions that every stock view takes.
bool PssStockPasses(const PssStockRow& row, const CAPPParamItem& params)
{
    // The warehouse is compared whole, unlike the text conditions: as a substring, warehouse "1"
    // would also match "12".
    const std::string warehouse = params.GetChildValue("warehouse_id");
    return PssStockContains(row, params, "supplier_name") && PssStockContains(row, params, "number") &&
           PssStockContains(row, params, "name") && PssStockContains(row, params, "batch") &&
           (warehouse.empty() || PssStockField(row, "warehouse_id") == warehouse);
}

// The ids of a request's items.
std::vector<std::string> PssStockItemIds(const CAPPParamItem& params, const char* field)
{
    std::vector<std::string> ids;
    if (const CAPPParamItem* items = params.FindChild("items")) {
        // An item lacking the field still adds an empty id. PssStockOwns rejects empty ids, so
        // such an item makes PssStockOwnsEvery fail instead of being passed over.
        for (const auto& item : items->children)
            ids.push_back(item->GetChildValue(field));
    }
    // The field on the request itself counts only when the items list gave no entries.
    if (ids.empty() && !params.GetChildValue(field).empty())
        ids.push_back(params.GetChildValue(field));
    return ids;
}

// The fields of a location row that say nothing of a total.
constexpr const char* kPssStockPlaceFields[] = {"lc",
                                                "warehouse_location_code",
                                                "pallet_number",
                                                "quality",
                                                "remark",
                                                "in_time",
                                                "order_number",
                                                "is_init",
                                                "is_expired",
                                                "expiry_date",
                                                "expires",
                                                "production_date",
                                                "valid_stock",
                                                "r_stock"};

// What a count record keeps of the row it counted.
constexpr const char* kPssStockCountedFields[] = {
    "supplier_name",           "warehouse_id", "warehouse_name", "number",        "name",
    "warehouse_location_code", "unit",         "batch",          "pallet_number", "stock"};

// The count records by goods code, supplier and warehouse, the latest first.
std::string PssStockCounts(FakeRecordStore& store, const CAPPParamItem& params)
{
    const std::vector<PssStockRow> held = store.Query(kPssModifyRecords, {});
    const std::string warehouse = params.GetChildValue("warehouse_id");
    std::vector<PssStockRow> kept;
    // The walk runs backwards over the store's order, so the record returned last by the store is
    // shown first.
    for (auto row = held.rbegin(); row != held.rend(); ++row) {
        if (PssStockContains(*row, params, "number") && PssStockContains(*row, params, "supplier_name") &&
            (warehouse.empty() || PssStockField(*row, "warehouse_id") == warehouse))
            kept.push_back(*row);
    }
    return PssStockReply(kept, params);
}

std::vector<FakeRecordStore::Record> PssStockRows(FakeService& service)
{
    return service.RecordStore().Query(kPssStockRecords, {});
}

bool PssStockOwns(FakeService& service, const std::string& id)
{
    return !id.empty() && service.RecordStore().Find(kPssStockRecords, id).has_value();
}

// An empty id list has to be ruled out first, because all_of is true for an empty range and a
// request naming no row would otherwise count as owned.
bool PssStockOwnsEvery(FakeService& service, const CAPPParamItem& params, const char* field)
{
    const std::vector<std::string> ids = PssStockItemIds(params, field);
    return !ids.empty() && std::all_of(ids.begin(), ids.end(), [&service](const std::string& id) {
        return PssStockOwns(service, id);
    });
}

std::string PssStockQueryLocations(FakeService& service, const CAPPParamItem& params)
{
    const std::vector<PssStockRow> rows = PssStockRows(service);
    // The goods' totals decide the alarm filter, as they do on the total page.
    std::map<std::string, INT64> totals;
    // The totals are summed over all rows before any condition applies, so the query bar's
    // warehouse or batch doesn't change whether goods are in alarm. Rows of 70 and 50 with a high
    // limit of 100 make 120, and both can be listed under "h" though neither reaches the limit
    // alone.
    for (const PssStockRow& row : rows)
        totals[PssStockField(row, "number")] += PssStockAmount(row, "stock");
    const std::string alarm = params.GetChildValue("alarm_stock");
    const std::string expires = params.GetChildValue("expires");
    const std::string type = params.GetChildValue("rz_query_type");
    // Stock-taking lists emptied locations too when asked for all.
    const bool emptied = type == "check|all";
    // The sales picker is offered only what may leave: no held row, none without stock free.
    const bool free = type == "valid_stock";
    std::vector<PssStockRow> kept;
    for (const PssStockRow& row : rows) {
        if (!PssStockPasses(row, params))
            continue;
        if (!emptied && PssStockAmount(row, "stock") == 0)
            continue;
        if (free && (PssStockField(row, "is_hold") == "1" || PssStockAmount(row, "valid_stock") <= 0))
            continue;
        const INT64 total = totals[PssStockField(row, "number")];
        const INT64 high = PssStockAmount(row, "alarm_stock_h");
        const INT64 low = PssStockAmount(row, "alarm_stock_l");
        // Both limits are inclusive, and a limit of zero or less never raises an alarm. An alarm
        // value other than "h" or "l" filters nothing.
        if ((alarm == "h" && !(high > 0 && total >= high)) || (alarm == "l" && !(low > 0 && total <= low)))
            continue;
        const bool warned = PssStockField(row, "is_expired") == "1";
        // "1" keeps only the flagged rows and "0" only the others; with another value or none,
        // both are listed.
        if ((expires == "1" && !warned) || (expires == "0" && warned))
            continue;
        kept.push_back(row);
    }
    return PssStockReply(kept, params);
}

// Adds the location rows up into one row for each goods number, or for each number and batch when
// the query type contains "batch". The totals stand in the order their first rows were met, and
// paging applies to the totals, not to the location rows.
std::string PssStockQueryTotals(FakeService& service, const CAPPParamItem& params)
{
    const bool byBatch = params.GetChildValue("rz_query_type").find("batch") != std::string::npos;
    std::vector<PssStockRow> totals;
    // Holds positions in the totals list rather than pointers, since push_back may move the
    // elements.
    std::map<std::string, size_t> at;
    for (const PssStockRow& row : PssStockRows(service)) {
        if (!PssStockPasses(row, params))
            continue;
        const std::string key =
            PssStockField(row, "number") + (byBatch ? "|" + PssStockField(row, "batch") : "");
        auto found = at.find(key);
        if (found == at.end()) {
            // The first row of a group serves as the template, so fields that aren't erased or
            // overwritten below keep that row's values.
            PssStockRow total = row;
            for (const char* field : kPssStockPlaceFields)
                total.erase(field);
            if (!byBatch)
                total.erase("batch");
            // A goods total takes the goods id. A batch total appends the id of its first row,
            // because several batches share one goods id: goods 12 and row 305 give "12305".
            total["id"] = PssStockField(row, "pss_goods_id") + (byBatch ? PssStockField(row, "id") : "");
            // The sums restart at zero because the first row is added below like the others;
            // keeping its copied stock would count it twice.
            total["stock"] = "0";
            total["hold_stock"] = "0";
            // The size is read before the push, when it equals the position the new total is about
            // to take.
            found = at.emplace(key, totals.size()).first;
            totals.push_back(std::move(total));
        }
        // Taken only after the possible push_back, which could invalidate an earlier reference.
        PssStockRow& total = totals[found->second];
        // The running sum is kept as text in the row and parsed again for each addition: "600"
        // plus "850.5" is stored as "1450.5".
        total["stock"] = PssStockText(PssStockAmount(total, "stock") + PssStockAmount(row, "stock"));
        total["hold_stock"] =
            PssStockText(PssStockAmount(total, "hold_stock") + PssStockAmount(row, "hold_stock"));
        total["total_stock"] = total["stock"];
        // A total counts as held as soon as part of its stock is, even when other rows in the
        // group are free.
        total["is_hold"] = PssStockAmount(total, "hold_stock") > 0 ? "1" : "0";
    }
    return PssStockReply(totals, params);
}

std::string PssStockChange(FakeService& service, const std::string& path, const CAPPParamItem& params)
{
    struct Kind {
        const char* path;
        const char* right;
    };
    static constexpr Kind kKinds[] = {
        {"/api/holdInventory", "pss_inventory_hold"},
        {"/api/releaseInventory", "pss_inventory_release"},
        {"/api/v1/pss/remak/update", "pss_stock_remark_update"},
        {"/api/v1/pss/quality/set", "pss_quality_set"},
    };
    // The right is checked before the ids, so a user without it gets the same refusal whether or
    // not the rows exist.
    for (const Kind& kind : kKinds) {
        if (path == kind.path && service.RightWithheld(kind.right))
            return PssStockRefusal(PssStockU8(u8"您没有该操作的权限"));
    }
    // All ids are checked before the first write, so one unknown id refuses the request and leaves
    // the other rows unchanged. The dereferenced look-ups below depend on this check.
    if (!PssStockOwnsEvery(service, params, "id"))
        return PssStockRefusal(PssStockU8(u8"库存记录不存在"));
    FakeRecordStore& store = service.RecordStore();
    std::vector<PssStockRow> changed;
    const CAPPParamItem* items = params.FindChild("items");
    for (const auto& item : items->children) {
        const std::string id = item->GetChildValue("id");
        PssStockRow row = *store.Find(kPssStockRecords, id);
        PssStockRow fields;
        if (path == "/api/holdInventory" || path == "/api/releaseInventory") {
            const bool hold = path == "/api/holdInventory";
            // A hold or release covers the whole row, never part of it. With a stock of 600,
            // holding sets hold_stock to 600 and valid_stock to 0, and releasing sets them to 0
            // and 600. The stock itself doesn't change.
            fields["is_hold"] = hold ? "1" : "0";
            fields["hold_stock"] = hold ? PssStockField(row, "stock") : "0";
            fields["valid_stock"] = hold ? "0" : PssStockField(row, "stock");
        } else if (path == "/api/v1/pss/quality/set") {
            fields["quality"] = item->GetChildValue("quality");
        } else {
            fields["remark"] = item->GetChildValue("remark");
        }
        (void)store.Update(kPssStockRecords, id, fields);
        // The row is read again after the update, so the reply carries the stored values and not
        // the copy taken before.
        changed.push_back(*store.Find(kPssStockRecords, id));
    }
    // Empty parameters make the reply start at offset 0 with the default page size, whatever
    // paging the request carried.
    CAPPParamItem paging;
    return PssStockReply(changed, paging);
}

// Records a stock count of one row. The input is checked first, then the new stock figures are
// worked out, the count record is inserted, and only then is the stock row updated. The reply
// holds the count record, not the stock row.
std::string PssStockModify(FakeService& service, const CAPPParamItem& params)
{
    if (service.RightWithheld("pss_moving"))
        return PssStockRefusal(PssStockU8(u8"您没有该操作的权限"));
    const CAPPParamItem* items = params.FindChild("items");
    const CAPPParamItem* item =
        items != nullptr && items->children.size() == 1 ? items->children.front().get() : nullptr;
    if (item == nullptr)
        return FakeRecordStore::Refusal("400", PssStockU8(u8"每次只能盘点一条库存"));
    INT64 counted = 0;
    // Tested before parsing so that an absent count is reported as a missing field, not as a wrong
    // number. A count of 0 is accepted and empties the location.
    if (item->GetChildValue("new_stock").empty())
        return FakeRecordStore::MissingField(kPssModifyRecords, "new_stock");
    if (!ParseFixedPointChecked(item->GetChildValue("new_stock").c_str(), 6, counted) || counted < 0)
        return FakeRecordStore::Refusal("400", PssStockU8(u8"盘点数量不正确"));
    FakeRecordStore& store = service.RecordStore();
    const std::string id = item->GetChildValue("pss_goods_stock_id");
    if (id.empty())
        return FakeRecordStore::MissingField(kPssModifyRecords, "pss_goods_stock_id");
    const std::optional<PssStockRow> held = store.Find(kPssStockRecords, id);
    if (!held)
        return FakeRecordStore::UnknownRecord(kPssStockRecords, id);
    PssStockRow fields;
    fields["stock"] = PssStockText(counted);
    // A row on hold stays wholly held at its new quantity: counted at 500, it has hold_stock 500
    // and valid_stock 0. Otherwise the held part keeps its amount, so a count of 500 with 120 held
    // leaves 380 valid.
    const INT64 hold = PssStockField(*held, "is_hold") == "1" ? counted : PssStockAmount(*held, "hold_stock");
    if (PssStockField(*held, "is_hold") == "1")
        fields["hold_stock"] = fields["stock"];
    fields["valid_stock"] = PssStockText(counted - hold);
    // A new batch or pallet number replaces the old one only when sent; an empty value can't clear
    // it.
    for (const char* field : {"batch", "pallet_number"}) {
        const std::string given = item->GetChildValue(std::string("new_") + field);
        if (!given.empty())
            fields[field] = given;
    }
    // Only plain fields of the item go into the record; nested nodes and the item's own id are
    // left out.
    CAPPParamItem sent;
    for (const auto& field : item->children)
        if (field->children.empty() && field->name != "id")
            sent.SetChildValue(field->name, field->value);
    // The count is kept as a modification record with the row's stock before and after it, and
    // the goods, place and batch it found, which the count's list shows after the row changes.
    sent.SetChildValue("old_stock", PssStockField(*held, "stock"));
    // Set after the form's fields, so what the held row says prevails over values sent under the
    // same names. A changed batch thus appears in the record as the old "batch" beside the sent
    // "new_batch".
    for (const char* field : kPssStockCountedFields)
        sent.SetChildValue(field, PssStockField(*held, field));
    sent.SetChildValue("op_time", store_replies::NowText());
    std::string refusal;
    // The record is inserted before the stock row is touched, so a refusal by the store leaves the
    // stock as it was.
    const std::optional<PssStockRow> record = store.Insert(kPssModifyRecords, sent, &refusal);
    if (!record)
        return refusal;
    (void)store.Update(kPssStockRecords, id, fields);
    CAPPParamItem paging;
    return PssStockReply({*record}, paging);
}

} // namespace

// Picks the handler by path. An empty string means the request isn't answered here, which is
// different from a refusal, as that is a full reply with its own code.
std::string PssStockAnswer(FakeService& service, const std::string& path, const CAPPParamItem& params)
{
    if (path == "/api/v1/pss/lc/stock/query")
        return PssStockQueryLocations(service, params);
    if (path == "/api/v1/pss/stock/query")
        return PssStockQueryTotals(service, params);
    // These rows are changed only when every id in the request is one of them; a mixed or unknown
    // set yields the empty answer instead of a refusal.
    if (path == "/api/holdInventory" || path == "/api/releaseInventory") {
        // The warehouse stock shares these paths; its rows have other ids.
        if (!PssStockOwnsEvery(service, params, "id"))
            return {};
        return PssStockChange(service, path, params);
    }
    // These two paths go straight to the change, so an unknown id is refused there and doesn't
    // give an empty answer.
    if (path == "/api/v1/pss/remak/update" || path == "/api/v1/pss/quality/set")
        return PssStockChange(service, path, params);
    if (path == "/api/v1/pss/modify/query")
        return PssStockCounts(service.RecordStore(), params);
    if (path == "/api/v1/pss/modify")
        return PssStockModify(service, params);
    // The warehouse's move, expiry and quality records would act on a warehouse row of the
    // same number.
    struct WarehousePath {
        const char* path;
        const char* field;
    };
    // Each path names the row id by its own field, and only that field is looked up.
    static constexpr WarehousePath kWarehousePaths[] = {
        {"/api/moveWarehouse", "wms_goods_stock_id"},
        {"/api/batchMoveWarehouse", "wms_goods_stock_id"},
        {"/api/setGoodsExpired", "id"},
        {"/api/queryWMSQuality", "wms_gs_id"},
    };
    for (const WarehousePath& warehouse : kWarehousePaths) {
        if (path != warehouse.path)
            continue;
        // Here a single matching id refuses the whole request, whereas a hold or release needs all
        // ids to match before it is taken up.
        for (const std::string& id : PssStockItemIds(params, warehouse.field)) {
            if (PssStockOwns(service, id))
                return PssStockRefusal(PssStockU8(u8"该库存不是仓储库存，不能在此操作"));
        }
    }
    // Reached for other paths, and for the warehouse paths when none of their ids is found among
    // these stock rows.
    return {};
}
