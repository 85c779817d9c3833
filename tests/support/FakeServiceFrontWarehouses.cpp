#include "tests/support/FakeServiceFrontWarehouses.h"

#include "tests/support/FakeService.h"
#include "tests/support/FakeStockShelf.h"

#include "src/params/ParamItem.h"

#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace
{

using WmsBookRow = FrontWarehouseRow;

std::string WmsBookText(const char8_t* text)
{
    return reinterpret_cast<const char*>(text);
}

WmsBookRow FrontOf(const char* id, const char* number, const char8_t* name, const char8_t* head,
                     const char8_t* address, const char* lat, const char* lng, const char* state, const char* created)
{
    return WmsBookRow{{"id", id},
                        {"department_id", "7"},
                        {"front_number", number},
                        {"front_name", WmsBookText(name)},
                        {"head", WmsBookText(head)},
                        {"address", WmsBookText(address)},
                        {"remark", ""},
                        {"lat", lat},
                        {"lng", lng},
                        {"wms_front_state", state},
                        {"created_time", created}};
}

WmsBookRow FrontStockOf(const char* id, const char* front, const char8_t* frontName, const char* number,
                          const char8_t* name, const char* stock, const char* meter, const char8_t* unit,
                          const char* packagePiece, const char8_t* serverDescr, const char* batch, const char* days)
{
    return WmsBookRow{{"id", id},
                        {"front_number", front},
                        {"front_name", WmsBookText(frontName)},
                        {"number", number},
                        {"name", WmsBookText(name)},
                        {"spec", "32S/1"},
                        {"model", "STD"},
                        {"stock", stock},
                        {"stock_meter", meter},
                        {"unit", WmsBookText(unit)},
                        {"package_piece", packagePiece},
                        {"package_unit", WmsBookText(u8"箱")},
                        {"descr", WmsBookText(serverDescr)},
                        {"in_days", days},
                        {"batch", batch},
                        {"expiry_date", "2027-06-30"},
                        {"factory", WmsBookText(u8"恒达纺织")},
                        {"origin", WmsBookText(u8"浙江杭州")},
                        {"brand", WmsBookText(u8"恒达")},
                        {"in_time", "2026-12-08 10:00:00"},
                        {"is_hold", "0"},
                        {"remark", ""}};
}

WmsBookRow PalletOpOf(const char* id, const char* date, const char* warehouseId, const char8_t* warehouse,
                        const char* order, const char* type, const char* quantity, const char* invalid)
{
    return WmsBookRow{{"id", id},
                        {"op_date", date},
                        {"warehouse_id", warehouseId},
                        {"warehouse_name", WmsBookText(warehouse)},
                        {"order_number", order},
                        {"op_type", type},
                        {"quantity", quantity},
                        {"op_name", WmsBookText(u8"王晓明")},
                        {"remark", ""},
                        {"is_invalid", invalid},
                        {"created_time", std::string(date) + " 09:30:00"}};
}

WmsBookRow FeeOrderOf(const char* id, const char* number, const char* type, const char* state,
                        const char* total, const char* verified, const char* closed)
{
    return WmsBookRow{{"id", id},
                        {"note_number", number},
                        {"making_time", "2026-12-1" + std::string(id + 4) + " 09:00:00"},
                        {"order_type", type},
                        {"wms_order_state", state},
                        {"customer_id", "3001"},
                        {"customer_name", WmsBookText(u8"杭州恒达纺织有限公司")},
                        {"warehouse_id", "301"},
                        {"warehouse_name", WmsBookText(u8"萧山一号仓")},
                        {"number", "SP-1003"},
                        {"name", WmsBookText(u8"棉纱 32S")},
                        {"spec", "32S/1"},
                        {"model", "STD"},
                        {"package_quantity", "5"},
                        {"bulk_quantity", "2"},
                        {"quantity", "22"},
                        {"piece", "22"},
                        {"weight", "440"},
                        {"volume", "1.32"},
                        {"unit", WmsBookText(u8"包")},
                        {"in_fee", std::string(type) == "in" ? total : "0"},
                        {"out_fee", std::string(type) == "out" ? total : "0"},
                        {"unloading_fee", "0"},
                        {"total_fee", total},
                        {"prepay", "0"},
                        {"monthly", total},
                        {"is_verified", verified},
                        {"is_closed", closed},
                        {"is_invalid", "0"},
                        {"remark", ""}};
}

WmsBookRow SalesOrderOf(const char* id, const char* number, const char* warehouseId, const char* state)
{
    return WmsBookRow{{"id", id},
                        {"number", number},
                        {"customer_name", WmsBookText(u8"杭州恒达纺织有限公司")},
                        {"warehouse_id", warehouseId},
                        {"warehouse_name", WmsBookText(std::string(warehouseId) == "301" ? u8"萧山一号仓" : u8"义乌国际商贸仓")},
                        {"wms_sales_order_state", state},
                        {"making_time", "2026-12-18 10:00:00"},
                        {"remark", ""}};
}

struct WmsBook {
    std::vector<WmsBookRow> fronts;
    std::vector<WmsBookRow> frontStock;
    std::vector<WmsBookRow> palletOps;
    std::vector<WmsBookRow> feeOrders;
    std::vector<std::string> refreshedFrom;
    std::vector<WmsBookRow> salesOrders;
    int nextId = 60001;
};

WmsBook WmsBookSeed()
{
    WmsBook book;
    book.fronts = {
        FrontOf("501", "QZ001", u8"滨江前置仓", u8"陈立", u8"杭州市滨江区长河路351号", "30.1880", "120.2110", "enabled",
                "2026-11-02 09:12:00"),
        FrontOf("502", "QZ002", u8"萧山前置仓", u8"周敏", u8"杭州市萧山区市心北路88号", "30.1790", "120.2650", "enabled",
                "2026-11-05 14:20:00"),
        FrontOf("503", "QZ003", u8"下沙前置仓", u8"王海", u8"杭州市钱塘区下沙路500号", "30.3090", "120.3380", "disabled",
                "2026-11-18 10:05:00"),
        FrontOf("504", "QZ004", u8"余杭前置仓", u8"李倩", u8"杭州市余杭区文一西路1818号", "30.2890", "119.9970", "",
                "2026-12-01 16:40:00"),
    };
    book.frontStock = {
        FrontStockOf("6101", "QZ001", u8"滨江前置仓", "SP-1003", u8"棉纱 32S", "125", "piece", u8"件", "24", u8"125件",
                     "B2612-01", "12"),
        FrontStockOf("6102", "QZ001", u8"滨江前置仓", "HD-DT150", u8"涤纶长丝150D", "", "piece", u8"件", "24",
                     u8"待盘点", "B2612-03", "3"),
        FrontStockOf("6103", "QZ002", u8"萧山前置仓", "SP-1004", u8"精梳棉", "860.5", "weight", u8"kg", "", u8"860.5公斤",
                     "B2611-07", "26"),
        FrontStockOf("6104", "QZ002", u8"萧山前置仓", "DQ-2201", u8"电动缝纫机", "40", "piece", u8"台", "10", u8"40台",
                     "B2612-11", "5"),
    };
    book.palletOps = {
        PalletOpOf("7101", "2026-12-15", "301", u8"萧山一号仓", "RK2612150001", "1", "20", "0"),
        PalletOpOf("7102", "2026-12-16", "301", u8"萧山一号仓", "CK2612160003", "2", "8", "0"),
        PalletOpOf("7103", "2026-12-17", "301", u8"萧山一号仓", "", "3", "5", "0"),
        PalletOpOf("7104", "2026-12-18", "301", u8"萧山一号仓", "", "5", "2", "1"),
        PalletOpOf("7105", "2026-12-19", "302", u8"义乌国际商贸仓", "", "4", "3", "0"),
    };
    book.salesOrders = {
        SalesOrderOf("73001", "XS2612180001", "301", "verified"),
        SalesOrderOf("73002", "XS2612180002", "301", "verified"),
        SalesOrderOf("73003", "XS2612180003", "301", "waiting"),
        SalesOrderOf("73004", "XS2612180004", "302", "verified"),
    };
    book.feeOrders = {
        FeeOrderOf("72001", "RK2612110001", "in", "done", "220", "0", "0"),
        FeeOrderOf("72002", "CK2612120001", "out", "done", "160", "0", "0"),
        FeeOrderOf("72003", "RK2612130002", "in", "done", "95.5", "1", "0"),
        FeeOrderOf("72004", "CK2612140003", "out", "done", "300", "1", "1"),
    };
    return book;
}

std::mutex g_wmsBookLock;
WmsBook g_wmsBook;

void AddWmsBookRow(CAPPParamItem& items, const WmsBookRow& row)
{
    CAPPParamItem* item = items.AddObject("item");
    for (const auto& [name, value] : row)
        item->AddChild(name, value);
}

std::string WmsBookField(const WmsBookRow& row, const char* name)
{
    const auto found = row.find(name);
    return found == row.end() ? std::string() : found->second;
}

std::string WmsBookRefusal(const char8_t* message)
{
    CAPPParamItem reply;
    reply.AddChild("code", "1");
    reply.AddChild("msg", WmsBookText(message));
    return reply.ToJson();
}

// The rows whose fields hold what the query asks (exact for ids and codes of a kind, a part of
// the text for the others), one page of them.
std::string BookList(const std::vector<WmsBookRow>& rows, const CAPPParamItem& params,
                          std::initializer_list<const char*> exact, std::initializer_list<const char*> partial)
{
    std::vector<const WmsBookRow*> passing;
    for (const WmsBookRow& row : rows) {
        bool passes = true;
        for (const char* field : exact) {
            const std::string wanted = params.GetChildValue(field);
            passes = passes && (wanted.empty() || WmsBookField(row, field) == wanted);
        }
        for (const char* field : partial) {
            const std::string wanted = params.GetChildValue(field);
            passes = passes && (wanted.empty() || WmsBookField(row, field).find(wanted) != std::string::npos);
        }
        if (passes)
            passing.push_back(&row);
    }
    const int offset = std::max(0, std::atoi(params.GetChildValue("offset").c_str()));
    int count = std::atoi(params.GetChildValue("rows").c_str());
    if (count <= 0)
        count = static_cast<int>(passing.size());
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    reply.AddChild("total", std::to_string(passing.size()));
    CAPPParamItem* items = reply.AddArray("items");
    int sent = 0;
    for (int n = offset; n < static_cast<int>(passing.size()) && sent < count; ++n, ++sent)
        AddWmsBookRow(*items, *passing[static_cast<size_t>(n)]);
    reply.AddChild("offset", std::to_string(offset));
    reply.AddChild("rows", std::to_string(sent));
    return reply.ToJson();
}

WmsBookRow* FindWmsBookRow(std::vector<WmsBookRow>& rows, const std::string& field, const std::string& value)
{
    for (WmsBookRow& row : rows) {
        if (!value.empty() && WmsBookField(row, field.c_str()) == value)
            return &row;
    }
    return nullptr;
}

WmsBookRow FieldsOf(const CAPPParamItem& item)
{
    WmsBookRow row;
    for (const auto& field : item.children) {
        if (field->children.empty())
            row[field->name] = field->value;
    }
    return row;
}

bool IsWmsBookImport(const CAPPParamItem& params)
{
    const CAPPParamItem* items = params.FindChild("items");
    return items != nullptr && !items->children.empty() && items->children.front()->GetChildValue("is_import") == "1";
}

// Rows of an Excel import join the list; each is answered by its "iseq". A row whose key the
// list already holds is refused with the message.
std::string ImportWmsBookRows(std::vector<WmsBookRow>& rows, const CAPPParamItem& params, const char* key,
                                const char8_t* duplicate)
{
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* answers = reply.AddArray("items");
    for (const auto& posted : params.FindChild("items")->children) {
        WmsBookRow row = FieldsOf(*posted);
        CAPPParamItem* answer = answers->AddObject("item");
        answer->AddChild("iseq", WmsBookField(row, "iseq"));
        if (key != nullptr && FindWmsBookRow(rows, key, WmsBookField(row, key)) != nullptr) {
            answer->AddChild("error_code", "1");
            answer->AddChild("msg", WmsBookText(duplicate));
            continue;
        }
        row["id"] = std::to_string(g_wmsBook.nextId++);
        for (const char* importOnly : {"iseq", "is_import", "import_batch"})
            row.erase(importOnly);
        rows.push_back(row);
        answer->AddChild("error_code", "0");
        answer->AddChild("id", row["id"]);
    }
    return reply.ToJson();
}

const CAPPParamItem* FirstPostedItem(const CAPPParamItem& params)
{
    const CAPPParamItem* items = params.FindChild("items");
    return items != nullptr && !items->children.empty() ? items->children.front().get() : nullptr;
}

std::string SaveFront(const CAPPParamItem& params, bool insert)
{
    const CAPPParamItem* posted = FirstPostedItem(params);
    if (posted == nullptr)
        return R"({"code":"400","msg":"no record"})";
    WmsBookRow fields = FieldsOf(*posted);
    const std::string number = WmsBookField(fields, "front_number");
    if (number.empty() || WmsBookField(fields, "front_name").empty())
        return WmsBookRefusal(u8"编码和名称不能为空");
    WmsBookRow* same = FindWmsBookRow(g_wmsBook.fronts, "front_number", number);
    WmsBookRow* row = nullptr;
    if (insert) {
        if (same != nullptr)
            return WmsBookRefusal(u8"前置仓编码已存在");
        WmsBookRow fresh;
        fresh["id"] = std::to_string(g_wmsBook.nextId++);
        fresh["wms_front_state"] = "";
        fresh["created_time"] = "2026-12-20 09:00:00";
        row = &g_wmsBook.fronts.emplace_back(std::move(fresh));
    } else {
        row = FindWmsBookRow(g_wmsBook.fronts, "id", WmsBookField(fields, "id"));
        if (row == nullptr)
            return WmsBookRefusal(u8"前置仓不存在");
        if (same != nullptr && same != row)
            return WmsBookRefusal(u8"前置仓编码已存在");
    }
    for (const auto& [name, value] : fields) {
        if (name != "id" && name != "wms_front_state" && name != "created_time")
            (*row)[name] = value;
    }
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    AddWmsBookRow(*reply.AddArray("items"), *row);
    return reply.ToJson();
}

// The posted ids that the rule lets go leave the list; the reply names them as deleted.
template <class MayGo>
std::string DeleteWmsBookRows(std::vector<WmsBookRow>& rows, const CAPPParamItem& params, MayGo mayGo)
{
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* answered = reply.AddArray("items");
    if (const CAPPParamItem* items = params.FindChild("items")) {
        for (const auto& item : items->children) {
            const std::string id = item->GetChildValue("id");
            const auto gone = std::erase_if(rows, [&](const WmsBookRow& row) {
                return WmsBookField(row, "id") == id && mayGo(row);
            });
            if (gone > 0) {
                CAPPParamItem* deleted = answered->AddObject("item");
                deleted->AddChild("id", id);
                deleted->AddChild("is_deleted", "1");
            }
        }
    }
    return reply.ToJson();
}

struct PalletKind {
    const char* path;
    const char* word;
    const char* code;
};

constexpr PalletKind kPalletKinds[] = {
    {"/api/inWMSPallet", "in", "1"},         {"/api/outWMSPallet", "out", "2"},
    {"/api/returnWMSPallet", "return", "3"}, {"/api/sellWMSPallet", "sell", "4"},
    {"/api/scrapWMSPallet", "scrap", "5"},
};

bool IsWholePositive(const std::string& text)
{
    return !text.empty() && text.size() < 10 && text.find_first_not_of("0123456789") == std::string::npos &&
           std::atoi(text.c_str()) > 0;
}

// One pallet operation recorded: the warehouse's pallets change by its quantity. The answer
// carries no record, as the service's does not.
std::string RecordPalletOp(const PalletKind& kind, const CAPPParamItem& params)
{
    const CAPPParamItem* posted = FirstPostedItem(params);
    if (posted == nullptr)
        return R"({"code":"400","msg":"no operation"})";
    if (posted->GetChildValue("op_type") != kind.word)
        return WmsBookRefusal(u8"操作类型不符");
    const std::string quantity = posted->GetChildValue("quantity");
    if (!IsWholePositive(quantity))
        return WmsBookRefusal(u8"托盘数量必须大于0");
    const std::string warehouse = posted->GetChildValue("warehouse_id");
    if (!IsWholePositive(warehouse))
        return WmsBookRefusal(u8"请选择仓库");
    WmsBookRow row{{"id", std::to_string(g_wmsBook.nextId++)},
                     {"op_date", "2026-12-20"},
                     {"warehouse_id", warehouse},
                     {"warehouse_name", posted->GetChildValue("warehouse_name")},
                     {"order_number", ""},
                     {"op_type", kind.code},
                     {"quantity", quantity},
                     {"op_name", WmsBookText(u8"王晓明")},
                     {"remark", ""},
                     {"is_invalid", "0"},
                     {"created_time", "2026-12-20 10:00:00"}};
    g_wmsBook.palletOps.push_back(std::move(row));
    return R"({"code":"0","msg":"ok"})";
}

std::string ListPalletOps(const CAPPParamItem& params)
{
    std::vector<WmsBookRow> rows;
    const std::string from = params.GetChildValue("rz_start_date");
    const std::string to = params.GetChildValue("rz_stop_date");
    const std::string warehouse = params.GetChildValue("warehouse_name");
    for (const WmsBookRow& row : g_wmsBook.palletOps) {
        const std::string date = WmsBookField(row, "op_date");
        if (!from.empty() && date < from.substr(0, 10))
            continue;
        if (!to.empty() && date > to.substr(0, 10))
            continue;
        // The warehouse combo sends the warehouse's id under its name.
        if (!warehouse.empty() && WmsBookField(row, "warehouse_id") != warehouse &&
            WmsBookField(row, "warehouse_name") != warehouse)
            continue;
        rows.push_back(row);
    }
    CAPPParamItem filters;
    for (const char* name : {"id", "op_type", "offset", "rows"})
        filters.AddChild(name, params.GetChildValue(name));
    filters.AddChild("order_number", params.GetChildValue("number"));
    return BookList(rows, filters, {"id", "op_type"}, {"order_number"});
}

std::string InvalidatePalletOps(const CAPPParamItem& params)
{
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* answered = reply.AddArray("items");
    if (const CAPPParamItem* items = params.FindChild("items")) {
        for (const auto& item : items->children) {
            WmsBookRow* row = FindWmsBookRow(g_wmsBook.palletOps, "id", item->GetChildValue("id"));
            if (row == nullptr || WmsBookField(*row, "is_invalid") == "1")
                continue;
            (*row)["is_invalid"] = "1";
            AddWmsBookRow(*answered, *row);
        }
    }
    return reply.ToJson();
}

struct FeeOrderStep {
    const char* path;
    const char* field;
    const char* value;
};

constexpr FeeOrderStep kFeeOrderSteps[] = {
    {"/api/v1/wms/order/verify", "is_verified", "1"},  {"/api/v1/wms/order/unverify", "is_verified", "0"},
    {"/api/v1/wms/order/close", "is_closed", "1"},     {"/api/v1/wms/order/unclose", "is_closed", "0"},
};

// A verification or closing of fee orders the book holds; empty when it names none of them, so
// that the write-off lists' own documents are answered by their ledger.
std::string StepFeeOrders(const FeeOrderStep& step, const CAPPParamItem& params)
{
    const CAPPParamItem* items = params.FindChild("items");
    if (items == nullptr)
        return {};
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* answered = reply.AddArray("items");
    bool ours = false;
    for (const auto& item : items->children) {
        WmsBookRow* row = FindWmsBookRow(g_wmsBook.feeOrders, "id", item->GetChildValue("id"));
        if (row == nullptr)
            continue;
        ours = true;
        // A closed order is verified for good; an order is closed only once verified.
        const bool closed = WmsBookField(*row, "is_closed") == "1";
        const bool verified = WmsBookField(*row, "is_verified") == "1";
        if (std::string(step.field) == "is_verified" && closed)
            continue;
        if (std::string(step.field) == "is_closed" && std::string(step.value) == "1" && !verified)
            continue;
        (*row)[step.field] = step.value;
        AddWmsBookRow(*answered, *row);
    }
    return ours ? reply.ToJson() : std::string();
}

// The daily settlement stock worked out again from a day on: the service wants a date.
std::string RefreshDayStock(const CAPPParamItem& params)
{
    const CAPPParamItem* posted = FirstPostedItem(params);
    const std::string start = posted != nullptr ? posted->GetChildValue("rz_start_date") : std::string();
    if (start.size() != 10 || start[4] != '-' || start[7] != '-')
        return WmsBookRefusal(u8"请选择起始日期");
    g_wmsBook.refreshedFrom.push_back(start);
    return R"({"code":"0","msg":"ok"})";
}

// One stock row by its id, as the unpack dialog reads its source.
std::string StockRowById(FakeService& service, const std::string& id)
{
    const FakeService::StockShelf::Row row = service.Stock().Find(id);
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* items = reply.AddArray("items");
    if (!row.empty())
        AddWmsBookRow(*items, row);
    reply.AddChild("total", row.empty() ? "0" : "1");
    return reply.ToJson();
}

} // namespace

void ResetFrontWarehousesBook()
{
    std::lock_guard<std::mutex> lock(g_wmsBookLock);
    g_wmsBook = WmsBookSeed();
}

FrontWarehouseRow WmsFrontRow(const std::string& frontNumber)
{
    std::lock_guard<std::mutex> lock(g_wmsBookLock);
    const WmsBookRow* row = FindWmsBookRow(g_wmsBook.fronts, "front_number", frontNumber);
    return row != nullptr ? *row : WmsBookRow{};
}

std::vector<FrontWarehouseRow> WmsFrontRows()
{
    std::lock_guard<std::mutex> lock(g_wmsBookLock);
    return g_wmsBook.fronts;
}

std::vector<FrontWarehouseRow> WmsPalletOpRows()
{
    std::lock_guard<std::mutex> lock(g_wmsBookLock);
    return g_wmsBook.palletOps;
}

std::vector<std::string> WmsDayStockRefreshes()
{
    std::lock_guard<std::mutex> lock(g_wmsBookLock);
    return g_wmsBook.refreshedFrom;
}

FrontWarehouseRow WmsFeeOrderRow(const std::string& id)
{
    std::lock_guard<std::mutex> lock(g_wmsBookLock);
    const WmsBookRow* row = FindWmsBookRow(g_wmsBook.feeOrders, "id", id);
    return row != nullptr ? *row : WmsBookRow{};
}

std::string FrontWarehousesAnswer(FakeService& service, const std::string& path, const CAPPParamItem& params)
{
    if (path == "/api/queryWMSLocationStock") {
        const std::string id = params.GetChildValue("id");
        return IsWholePositive(id) ? StockRowById(service, id) : std::string();
    }
    std::lock_guard<std::mutex> lock(g_wmsBookLock);
    if (path == "/api/queryWMSFront")
        return BookList(g_wmsBook.fronts, params, {"id"}, {"front_number", "front_name", "head"});
    if (path == "/api/insertWMSFront" && IsWmsBookImport(params))
        return ImportWmsBookRows(g_wmsBook.fronts, params, "front_number", u8"前置仓编码已存在");
    if (path == "/api/insertWMSFront" || path == "/api/updateWMSFront")
        return SaveFront(params, path == "/api/insertWMSFront");
    if (path == "/api/deleteWMSFront")
        return DeleteWmsBookRows(g_wmsBook.fronts, params, [](const WmsBookRow& row) {
            return WmsBookField(row, "wms_front_state") != "enabled";
        });
    if (path == "/api/queryWMSFrontStock")
        return BookList(g_wmsBook.frontStock, params, {"id"}, {"front_name", "front_number", "name", "number"});
    if (path == "/api/insertWMSFrontStock" && IsWmsBookImport(params))
        return ImportWmsBookRows(g_wmsBook.frontStock, params, nullptr, u8"");
    for (const PalletKind& kind : kPalletKinds) {
        if (path == kind.path)
            return RecordPalletOp(kind, params);
    }
    if (path == "/api/queryWMSPalletOp")
        return ListPalletOps(params);
    if (path == "/api/invalidWMSPalletOp")
        return InvalidatePalletOps(params);
    if (path == "/api/deleteWMSPalletOp")
        return DeleteWmsBookRows(g_wmsBook.palletOps, params, [](const WmsBookRow&) { return true; });
    if (path == "/api/queryWMSSalesOrder")
        return BookList(g_wmsBook.salesOrders, params, {"id", "warehouse_id", "wms_sales_order_state"}, {});
    if (path == "/api/updateDayStock")
        return RefreshDayStock(params);
    if (path == "/api/v1/wms/order/fee/query")
        return BookList(g_wmsBook.feeOrders, params, {"id", "warehouse_id"}, {"customer_name"});
    for (const FeeOrderStep& step : kFeeOrderSteps) {
        if (path == step.path)
            return StepFeeOrders(step, params);
    }
    return {};
}
