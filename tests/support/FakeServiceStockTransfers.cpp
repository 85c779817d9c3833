// The service's side of 过户管理: a saved transfer is a batch of lines, each naming the stock row
// the giving customer parts with; verifying moves the stock, so that the stock pages show what
// the transfer did, and is refused when the row holds less than the line gives.

#include "tests/support/FakeServiceStockTransfers.h"

#include "tests/support/FakeRecordTables.h"
#include "tests/support/StockQuantities.h"
#include "tests/support/StoreReplies.h"

#include "src/params/ParamItem.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <map>
#include <optional>
#include <set>
#include <vector>

const StoreTable kStockTransferStates = {"wms_transfer",
                                         "过户单",
                                         "stock_transfers.json",
                                         nullptr,
                                         "",
                                         "wms_order_state",
                                         "waiting",
                                         {"wms_gs_id", "to_customer_name", "quantity"},
                                         9700};

const StoreTable kStockTransferInvalidations = {"wms_transfer",
                                                "过户单",
                                                "stock_transfers.json",
                                                nullptr,
                                                "",
                                                "is_invalid",
                                                "0",
                                                {"wms_gs_id", "to_customer_name", "quantity"},
                                                9700};

namespace stock_transfers
{

using Record = FakeRecordStore::Record;
using store_replies::Field;
using store_replies::Wire;

// How a step moves each line's quantity: from the giving row to the receiving one, back, or not.
enum class StockMove { None, Give, GiveBack };

struct TransferStep {
    StoreStep step;
    const char* invalidMustBe; // the line's is_invalid the step asks for
    StockMove move;
};

const std::vector<TransferStep> kTransferSteps = {
    {{"/api/verifyWMSTransfer", &kStockTransferStates, {"waiting"}, "verified", {{"is_verified", "1"}}},
     "0",
     StockMove::Give},
    {{"/api/unverifyWMSTransfer",
      &kStockTransferStates,
      {"verified", "reject"},
      "waiting",
      {{"is_verified", "0"}}},
     "0",
     StockMove::GiveBack},
    // Only a line not verified may be invalidated.
    {{"/api/invalidWMSTransfer", &kStockTransferInvalidations, {"0"}, "1"}, "0", StockMove::None},
};

INT64 Quantity(const Record& record, const char* field)
{
    return stock_quantities::Value(Field(record, field));
}

std::string QueryTransfers(FakeRecordStore& store, const CAPPParamItem& params)
{
    std::vector<FakeRecordStore::Condition> where;
    for (const char* field : {"id", "batch_number", "wms_order_state"})
        if (const std::string value = params.GetChildValue(field); !value.empty())
            where.push_back({field, {value}});
    std::vector<Record> lines = store.Query(kStockTransferStates, where);
    // The customer asked for gives or receives.
    const std::string customer = params.GetChildValue("customer_name");
    if (!customer.empty())
        std::erase_if(lines, [&customer](const Record& line) {
            return Field(line, "customer_name").find(customer) == std::string::npos &&
                   Field(line, "to_customer_name").find(customer) == std::string::npos;
        });
    // A list asked for without rows is answered whole, as the transfer form reads its lines.
    const int rows = store_replies::NumberOf(params, "rows");
    return store_replies::RowsReply(lines, store_replies::NumberOf(params, "offset"),
                                    rows > 0 ? rows : static_cast<int>(lines.size()));
}

// The next batch number of the service's day: "GH" + yymmdd + a four-digit serial.
std::string NextBatchNumber(FakeRecordStore& store)
{
    const std::string prefix = std::string("GH") + store.NumberDay();
    std::set<std::string> batches;
    for (const Record& line : store.Query(kStockTransferStates, {}, 0, 0, nullptr, {"batch_number"}))
        if (Field(line, "batch_number").rfind(prefix, 0) == 0)
            batches.insert(Field(line, "batch_number"));
    char serial[16];
    std::snprintf(serial, sizeof serial, "%04d", static_cast<int>(batches.size()) + 1);
    return prefix + serial;
}

// Each line is checked before any is stored: a refused transfer stores nothing. A line takes its
// goods, batch, place and warehouse from the stock row it names.
std::string InsertTransfer(FakeRecordStore& store, const CAPPParamItem& params)
{
    const std::vector<const CAPPParamItem*> sent = store_replies::ItemsOf(params);
    if (sent.empty())
        return FakeRecordStore::MissingField(kStockTransferStates, "items");
    std::vector<Record> stockRows;
    for (const CAPPParamItem* item : sent) {
        for (const char* field : kStockTransferStates.required)
            if (item->GetChildValue(field).empty())
                return FakeRecordStore::MissingField(kStockTransferStates, field);
        if (item->GetChildValue("customer_name") == item->GetChildValue("to_customer_name"))
            return store_replies::Declined(Wire("转入客户与转出客户相同"));
        const std::optional<Record> row = store.Find(kStockRecords, item->GetChildValue("wms_gs_id"));
        if (!row)
            return FakeRecordStore::UnknownRecord(kStockRecords, item->GetChildValue("wms_gs_id"));
        stockRows.push_back(*row);
    }
    const std::string batch = NextBatchNumber(store);
    std::vector<Record> stored;
    for (size_t n = 0; n < sent.size(); ++n) {
        Record line;
        for (const char* field : {"warehouse_id", "warehouse_name", "warehouse_location_code", "number",
                                  "name", "model", "spec", "batch", "customer_id"})
            line[field] = Field(stockRows[n], field);
        for (const auto& [field, value] : store_replies::FieldsOf(*sent[n]))
            line[field] = value;
        line["batch_number"] = batch;
        line["is_verified"] = "0";
        line["is_invalid"] = "0";
        line["created_time"] = store_replies::NowText();
        line.erase("id");
        stored.push_back(*store.Insert(kStockTransferStates, *store_replies::NodeOf(line)));
    }
    return store_replies::RowsReply(stored, 0, 0);
}

// The receiving customer's row of the line's goods, batch and place; none before the first
// transfer to it.
std::optional<Record> ReceivingRow(FakeRecordStore& store, const Record& line, const Record& giving)
{
    const std::vector<Record> rows =
        store.Query(kStockRecords, {{"customer_name", {Field(line, "to_customer_name")}},
                                    {"warehouse_id", {Field(giving, "warehouse_id")}},
                                    {"number", {Field(giving, "number")}},
                                    {"batch", {Field(giving, "batch")}},
                                    {"warehouse_location_code", {Field(giving, "warehouse_location_code")}}});
    return rows.empty() ? std::nullopt : std::optional<Record>(rows.front());
}

// The receiving customer's row made as a copy of the giving one, holding nothing yet.
std::string MakeReceivingRow(FakeRecordStore& store, const Record& line, const Record& giving)
{
    Record row = giving;
    row.erase("id");
    row["customer_name"] = Field(line, "to_customer_name");
    const std::vector<Record> customers =
        store.Query(kCustomerRecords, {{"name", {Field(line, "to_customer_name")}}});
    row["customer_id"] = customers.empty() ? std::string() : Field(customers.front(), "id");
    row["stock"] = "0";
    row["valid_stock"] = "0";
    row["hold_stock"] = "0";
    row.erase("total_stock");
    return store.Insert(kStockRecords, *store_replies::NodeOf(row))->at("id");
}

// The stock each line's move needs, checked for every line before any moves: the row it takes
// from must hold the line's quantity (the quantities of lines on one row added up).
std::string RefusedMove(FakeRecordStore& store, StockMove move, const std::vector<Record>& lines)
{
    std::map<std::string, INT64> taken; // stock row -> what the lines take from it
    for (const Record& line : lines) {
        const std::optional<Record> giving = store.Find(kStockRecords, Field(line, "wms_gs_id"));
        if (!giving)
            return FakeRecordStore::UnknownRecord(kStockRecords, Field(line, "wms_gs_id"));
        std::optional<Record> from = giving;
        if (move == StockMove::GiveBack)
            from = store.Find(kStockRecords, Field(line, "to_wms_gs_id"));
        const INT64 need = Quantity(line, "quantity");
        const std::string fromId = from ? Field(*from, "id") : std::string();
        if (!from || Quantity(*from, "stock") - taken[fromId] < need)
            return FakeRecordStore::Refusal("409", Wire("库存不足(") + Field(line, "number") + " " +
                                                       Field(line, "quantity") + ")");
        taken[fromId] += need;
    }
    return {};
}

void MoveStock(FakeRecordStore& store, StockMove move, const Record& line)
{
    const Record giving = *store.Find(kStockRecords, Field(line, "wms_gs_id"));
    std::string receivingId = Field(line, "to_wms_gs_id");
    if (move == StockMove::Give) {
        const std::optional<Record> receiving = ReceivingRow(store, line, giving);
        receivingId = receiving ? Field(*receiving, "id") : MakeReceivingRow(store, line, giving);
        (void)store.Update(kStockTransferStates, Field(line, "id"), Record{{"to_wms_gs_id", receivingId}});
    }
    const INT64 quantity = move == StockMove::Give ? Quantity(line, "quantity") : -Quantity(line, "quantity");
    stock_quantities::SetStock(store, Field(giving, "id"), Quantity(giving, "stock") - quantity);
    const Record receiving = *store.Find(kStockRecords, receivingId);
    stock_quantities::SetStock(store, receivingId, Quantity(receiving, "stock") + quantity);
}

std::string StepTransfers(FakeRecordStore& store, const TransferStep& step, const CAPPParamItem& params)
{
    const std::vector<std::string> ids = store_replies::SentIds(params);
    std::vector<Record> lines;
    for (const std::string& id : ids) {
        const std::optional<Record> line = id.empty() ? std::nullopt : store.Find(kStockTransferStates, id);
        if (!line)
            return store.Apply(step.step, params); // refused there as the store refuses
        const std::string state = Field(*line, step.step.table->stateField);
        const bool inState = std::any_of(step.step.from.begin(), step.step.from.end(),
                                         [&state](const char* from) { return state == from; });
        if (!inState || Field(*line, "is_invalid") != step.invalidMustBe ||
            (step.move == StockMove::None && Field(*line, "is_verified") == "1"))
            return FakeRecordStore::OutOfOrder(kStockTransferStates, Field(*line, "batch_number"));
        lines.push_back(*line);
    }
    if (step.move != StockMove::None)
        if (std::string refused = RefusedMove(store, step.move, lines); !refused.empty())
            return refused;
    const std::string applied = store.Apply(step.step, params);
    if (applied.find(R"("code":"0")") == std::string::npos)
        return applied;
    std::vector<Record> moved;
    for (const Record& line : lines) {
        if (step.move != StockMove::None)
            MoveStock(store, step.move, line);
        moved.push_back(*store.Find(kStockTransferStates, Field(line, "id")));
    }
    return store_replies::RowsReply(moved, 0, 0);
}

// Only invalidated lines are deleted.
std::string DeleteTransfers(FakeRecordStore& store, const CAPPParamItem& params)
{
    const std::vector<std::string> ids = store_replies::SentIds(params);
    if (ids.empty())
        return FakeRecordStore::MissingField(kStockTransferStates, "id");
    for (const std::string& id : ids) {
        const std::optional<Record> line = store.Find(kStockTransferStates, id);
        if (!line)
            return FakeRecordStore::UnknownRecord(kStockTransferStates, id);
        if (Field(*line, "is_invalid") != "1")
            return FakeRecordStore::OutOfOrder(kStockTransferStates, Field(*line, "batch_number"));
    }
    std::vector<Record> gone;
    for (const std::string& id : ids) {
        (void)store.Remove(kStockTransferStates, id);
        gone.push_back({{"id", id}, {"is_deleted", "1"}});
    }
    return store_replies::RowsReply(gone, 0, 0);
}

} // namespace stock_transfers

FakeRecordStore::Record StockTransferRow(FakeRecordStore& store, const std::string& id)
{
    using namespace stock_transfers;
    return store.Find(kStockTransferStates, id).value_or(FakeRecordStore::Record{});
}

int StockTransferBatchSize(FakeRecordStore& store, const std::string& batchNumber)
{
    using namespace stock_transfers;
    int total = 0;
    (void)store.Query(kStockTransferStates, {{"batch_number", {batchNumber}}}, 0, 0, &total, {"id"});
    return total;
}

std::string StockTransferAnswer(FakeRecordStore& store, const std::string& path, const CAPPParamItem& params)
{
    using namespace stock_transfers;
    if (path == "/api/queryWMSTransfer")
        return QueryTransfers(store, params);
    if (path == "/api/insertWMSTransfer")
        return InsertTransfer(store, params);
    if (path == "/api/deleteWMSTransfer")
        return DeleteTransfers(store, params);
    for (const TransferStep& step : kTransferSteps)
        if (path == step.step.path)
            return StepTransfers(store, step, params);
    // The warehouse's transfers kept before these books have all been converted: nothing is left
    // to convert, and the service answers with no lines.
    if (path == "/api/convertWMSTransfer") {
        const std::string warehouse = params.GetChildValue("warehouse_id");
        if (warehouse.empty() || warehouse.find_first_not_of("0123456789") != std::string::npos)
            return FakeRecordStore::MissingField(kStockTransferStates, "warehouse_id");
        return store_replies::RowsReply({}, 0, 0);
    }
    return {};
}
