#include "tests/support/FakeServiceStockTransfers.h"

#include "src/params/ParamItem.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace
{

using TransferLine = std::map<std::string, std::string>;

std::string TransferText(const char8_t* text)
{
    return reinterpret_cast<const char*>(text);
}

TransferLine TransferLineOf(int id, const std::string& batch, const char* state, const char* verified,
                            const char* invalid, const char* number, const char* quantity, const char* fee)
{
    return TransferLine{{"id", std::to_string(id)},
                        {"batch_number", batch},
                        {"op_time", "2026-12-15 10:20:00"},
                        {"department_id", "7"},
                        {"warehouse_id", "301"},
                        {"warehouse_name", TransferText(u8"萧山一号仓")},
                        {"customer_name", TransferText(u8"杭州恒达纺织有限公司")},
                        {"to_customer_name", TransferText(u8"宁波海润电器有限公司")},
                        {"warehouse_location_code", "A-01-01"},
                        {"wms_gs_id", std::to_string(7400 + id % 100)},
                        {"number", number},
                        {"model", ""},
                        {"spec", "150D/48F"},
                        {"batch", "B2612-01"},
                        {"quantity", quantity},
                        {"piece", quantity},
                        {"weight", "520"},
                        {"volume", "1.2"},
                        {"weight_unit", "kg"},
                        {"volume_unit", "m3"},
                        {"transfer_fee", fee},
                        {"total_fee", fee},
                        {"remark", ""},
                        {"wms_order_state", state},
                        {"is_verified", verified},
                        {"is_invalid", invalid},
                        {"created_time", "2026-12-15 10:20:30"}};
}

std::vector<TransferLine> TransferSeed()
{
    std::vector<TransferLine> lines = {
        TransferLineOf(9501, "GH2612150001", "waiting", "0", "0", "HD-DT150", "100", "3.12"),
        TransferLineOf(9502, "GH2612150001", "waiting", "0", "0", "HD-DT300", "20", "1.80"),
        TransferLineOf(9503, "GH2612140001", "verified", "1", "0", "HD-DT150", "50", "1.56"),
        TransferLineOf(9504, "GH2612130001", "waiting", "0", "1", "HD-DT300", "10", "0.90"),
    };
    // A large transfer whose lines load in chunks.
    for (int n = 0; n < 45; ++n)
        lines.push_back(TransferLineOf(9600 + n, "GH2612100001", "verified", "1", "0", "HD-DT150", "2", "0.06"));
    return lines;
}

struct TransferBook {
    std::vector<TransferLine> lines;
    int nextId = 9700;
    int nextBatch = 1;
};

std::mutex g_transferLock;
TransferBook g_transfers;

void AddTransferRow(CAPPParamItem& items, const TransferLine& line)
{
    CAPPParamItem* item = items.AddObject("item");
    for (const auto& [name, value] : line)
        item->AddChild(name, value);
}

TransferLine* FindTransferLine(const std::string& id)
{
    for (TransferLine& line : g_transfers.lines) {
        if (line["id"] == id)
            return &line;
    }
    return nullptr;
}

std::string QueryTransfers(const CAPPParamItem& params)
{
    std::vector<const TransferLine*> passing;
    for (const TransferLine& line : g_transfers.lines) {
        bool wanted = true;
        for (const char* field : {"id", "batch_number", "wms_order_state"}) {
            const std::string value = params.GetChildValue(field);
            if (!value.empty() && line.at(field) != value)
                wanted = false;
        }
        const std::string customer = params.GetChildValue("customer_name");
        if (!customer.empty() && line.at("customer_name").find(customer) == std::string::npos &&
            line.at("to_customer_name").find(customer) == std::string::npos)
            wanted = false;
        if (wanted)
            passing.push_back(&line);
    }
    const int offset = std::max(0, std::atoi(params.GetChildValue("offset").c_str()));
    int rows = std::atoi(params.GetChildValue("rows").c_str());
    if (rows <= 0)
        rows = static_cast<int>(passing.size());
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    reply.AddChild("total", std::to_string(passing.size()));
    CAPPParamItem* items = reply.AddArray("items");
    int sent = 0;
    for (int n = offset; n < static_cast<int>(passing.size()) && sent < rows; ++n, ++sent)
        AddTransferRow(*items, *passing[static_cast<size_t>(n)]);
    reply.AddChild("offset", std::to_string(offset));
    reply.AddChild("rows", std::to_string(sent));
    return reply.ToJson();
}

std::string InsertTransfer(const CAPPParamItem& params)
{
    const CAPPParamItem* items = params.FindChild("items");
    if (items == nullptr || items->children.empty())
        return R"({"code":"400","msg":"no lines"})";
    char batch[32];
    std::snprintf(batch, sizeof batch, "GH261220%04d", g_transfers.nextBatch++);
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* answered = reply.AddArray("items");
    for (const auto& item : items->children) {
        if (item->GetChildValue("customer_name") == item->GetChildValue("to_customer_name"))
            return TransferText(u8R"({"code":"1","msg":"转入客户与转出客户相同"})");
        TransferLine line = TransferLineOf(g_transfers.nextId++, batch, "waiting", "0", "0", "", "", "");
        for (const auto& field : item->children)
            line[field->name] = field->value;
        line["created_time"] = "2026-12-20 09:00:00";
        g_transfers.lines.push_back(line);
        AddTransferRow(*answered, line);
    }
    return reply.ToJson();
}

template <class Test>
std::string MoveTransfers(const CAPPParamItem& params, Test test, std::initializer_list<std::pair<const char*, const char*>> to)
{
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* answered = reply.AddArray("items");
    if (const CAPPParamItem* items = params.FindChild("items")) {
        for (const auto& item : items->children) {
            TransferLine* line = FindTransferLine(item->GetChildValue("id"));
            if (line == nullptr || !test(*line))
                continue;
            for (const auto& [name, value] : to)
                (*line)[name] = value;
            AddTransferRow(*answered, *line);
        }
    }
    return reply.ToJson();
}

std::string DeleteTransfers(const CAPPParamItem& params)
{
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* answered = reply.AddArray("items");
    if (const CAPPParamItem* items = params.FindChild("items")) {
        for (const auto& item : items->children) {
            const std::string id = item->GetChildValue("id");
            const auto gone = std::erase_if(g_transfers.lines, [&](const TransferLine& line) {
                return line.at("id") == id && line.at("is_invalid") == "1";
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

} // namespace

void ResetStockTransferBook()
{
    std::lock_guard<std::mutex> lock(g_transferLock);
    g_transfers = TransferBook{TransferSeed()};
}

std::map<std::string, std::string> StockTransferRow(const std::string& id)
{
    std::lock_guard<std::mutex> lock(g_transferLock);
    const TransferLine* line = FindTransferLine(id);
    return line != nullptr ? *line : TransferLine{};
}

int StockTransferBatchSize(const std::string& batchNumber)
{
    std::lock_guard<std::mutex> lock(g_transferLock);
    return static_cast<int>(std::count_if(g_transfers.lines.begin(), g_transfers.lines.end(),
                                          [&](const TransferLine& line) { return line.at("batch_number") == batchNumber; }));
}

std::string StockTransferAnswer(const std::string& path, const CAPPParamItem& params)
{
    std::lock_guard<std::mutex> lock(g_transferLock);
    if (path == "/api/queryWMSTransfer")
        return QueryTransfers(params);
    if (path == "/api/insertWMSTransfer")
        return InsertTransfer(params);
    if (path == "/api/verifyWMSTransfer")
        return MoveTransfers(
            params, [](const TransferLine& l) { return l.at("is_invalid") != "1" && l.at("is_verified") != "1"; },
            {{"is_verified", "1"}, {"wms_order_state", "verified"}});
    if (path == "/api/unverifyWMSTransfer")
        return MoveTransfers(
            params, [](const TransferLine& l) { return l.at("is_invalid") != "1" && l.at("is_verified") == "1"; },
            {{"is_verified", "0"}, {"wms_order_state", "waiting"}});
    if (path == "/api/invalidWMSTransfer")
        return MoveTransfers(
            params, [](const TransferLine& l) { return l.at("is_invalid") != "1" && l.at("is_verified") != "1"; },
            {{"is_invalid", "1"}});
    if (path == "/api/deleteWMSTransfer")
        return DeleteTransfers(params);
    if (path == "/api/convertWMSTransfer") {
        const std::string warehouse = params.GetChildValue("warehouse_id");
        if (warehouse.empty() || warehouse.find_first_not_of("0123456789") != std::string::npos)
            return R"({"code":"400","msg":"no warehouse"})";
        return R"({"code":"0","msg":"ok","items":[]})";
    }
    return {};
}
