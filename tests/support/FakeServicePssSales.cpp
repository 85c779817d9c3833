// The service's sales orders (FakePssSalesBook.h): listed, read with their goods lines, saved,
// their lines deleted, moved along the approval chain, stocked out and back, verified,
// invalidated and deleted.

#include "tests/support/FakePssSalesBook.h"
#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeRecordTables.h"

#include "src/numbers/FixedPoint.h"
#include "src/json/Json.h"
#include "src/params/ParamItem.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <map>
#include <optional>

namespace
{

// The stand-in's texts are UTF-8, whatever the narrow literals of this file are compiled to.
const char* SalesU8(const char8_t* text)
{
    return reinterpret_cast<const char*>(text);
}

constexpr const char* kSalesLinesNode = "PSS_S_ORDER_GOODS_LIST";
const char* const kSalesRefusal = SalesU8(u8R"({"code":"403","msg":"您没有该操作的权限"})");

using SalesRow = FakeService::PssSalesBook::Row;

std::string SalesField(const SalesRow& row, const std::string& field)
{
    const auto found = row.find(field);
    return found != row.end() ? found->second : std::string();
}

SalesRow SalesPlainFields(const CAPPParamItem& posted)
{
    SalesRow row;
    for (const auto& field : posted.children) {
        if (field->children.empty() && field->type != "list" && field->type != "table")
            row[field->name] = field->value;
    }
    return row;
}

std::string SalesReply(const std::vector<SalesRow>& rows, int offset, size_t total)
{
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* items = reply.AddArray("items");
    for (const SalesRow& row : rows) {
        CAPPParamItem* item = items->AddObject("item");
        for (const auto& [field, value] : row)
            item->AddChild(field, value);
    }
    reply.AddChild("offset", std::to_string(offset));
    reply.AddChild("rows", std::to_string(rows.size()));
    reply.AddChild("total", std::to_string(total));
    return reply.ToJson();
}

std::string SalesNow()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", local.tm_year + 1900, local.tm_mon + 1,
                  local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    return text;
}

bool SalesLocked(const SalesRow& order)
{
    const std::string state = SalesField(order, "pss_state");
    return SalesField(order, "is_verified") == "1" || SalesField(order, "is_invalid") == "1" || state == "5" ||
           state == "7";
}

struct SalesStep {
    const char* path;
    const char* right;
    const char* field; // the field the action sets
    // Accepted value -> new value pairs, "|"-separated: "1>2"; "*" accepts any.
    const char* moves;
};

constexpr SalesStep kSalesSteps[] = {
    {"/api/submitPSSSOrder", "pss_s_order_submit", "pss_state", "1>2"},
    {"/api/unsubmitPSSSOrder", "pss_s_order_unsubmit", "pss_state", "2>1"},
    {"/api/approvePSSSOrder", "pss_s_order_approve", "pss_state", "2>3"},
    {"/api/unapprovePSSSOrder", "pss_s_order_unapprove", "pss_state", "3>2"},
    {"/api/unoutPSSSOrder", "pss_s_order_unout", "pss_state", "5>3|7>6"},
    {"/api/verifyPSSSOrder", "pss_s_order_verify", "is_verified", "*>1"},
    {"/api/unverifyPSSSOrder", "pss_s_order_unverify", "is_verified", "*>0"},
    {"/api/invalidPSSSOrder", "pss_s_order_invalid", "is_invalid", "*>1"},
};

std::string SalesStepResult(const SalesStep& step, const std::string& value)
{
    const std::string moves = step.moves;
    size_t start = 0;
    while (start <= moves.size()) {
        const size_t end = std::min(moves.find('|', start), moves.size());
        const std::string move = moves.substr(start, end - start);
        const size_t arrow = move.find('>');
        const std::string from = move.substr(0, arrow);
        if (from == "*" || from == value)
            return move.substr(arrow + 1);
        start = end + 1;
    }
    return {};
}


// A quantity as the warehouse writes it: no trailing zeros.
std::string SalesStockText(INT64 value)
{
    std::string text = FixedToString(value, 6);
    if (text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (!text.empty() && text.back() == '.')
            text.pop_back();
    }
    return text;
}

// Each line's quantity taken from (sign -1) or given back to (+1) the warehouse row it names: all
// lines are checked before any row moves. A stock-out takes each line whole, and may not take a
// row below zero. The refusal, if one.
std::string MoveSalesStock(FakeRecordStore& store, const std::vector<std::vector<SalesRow>>& orders, int sign)
{
    std::map<std::string, INT64> after;
    for (const std::vector<SalesRow>& lines : orders)
        for (const SalesRow& line : lines) {
            const std::string id = SalesField(line, "pss_goods_stock_id");
            if (id.empty())
                return FakeRecordStore::MissingField(kStockRecords, "pss_goods_stock_id");
            if (after.count(id) == 0) {
                const std::optional<FakeRecordStore::Record> row = store.Find(kStockRecords, id);
                if (!row)
                    return FakeRecordStore::UnknownRecord(kStockRecords, id);
                after[id] = ParseFixedPoint(row->count("stock") ? row->at("stock") : std::string(), 6);
            }
            after[id] += sign * ParseFixedPoint(SalesField(line, "quantity"), 6);
            if (after[id] < 0)
                return FakeRecordStore::Refusal(
                    "409", SalesU8(u8"商品") + SalesField(line, "number") + SalesU8(u8"库存不足，不能出库"));
        }
    for (const auto& [id, stock] : after) {
        const FakeRecordStore::Record row = *store.Find(kStockRecords, id);
        const INT64 hold = ParseFixedPoint(row.count("hold_stock") ? row.at("hold_stock") : std::string(), 6);
        (void)store.Update(kStockRecords, id,
                           FakeRecordStore::Record{{"stock", SalesStockText(stock)},
                                                   {"valid_stock", SalesStockText(stock - hold)}});
    }
    return {};
}

} // namespace

FakeService::PssSalesBook::PssSalesBook(FakeService& service) : m_service(service)
{
    const std::string text = FakeService::FixtureText("pss_s_orders.json");
    CAPPParamItem all;
    if (!ParseJsonText(&all, text.c_str(), static_cast<int>(text.size())))
        return;
    const CAPPParamItem* items = all.FindChild("items");
    if (items == nullptr)
        return;
    for (const auto& item : items->children) {
        SalesRow order = SalesPlainFields(*item);
        if (const CAPPParamItem* lines = item->FindChild(kSalesLinesNode)) {
            for (const auto& line : lines->children)
                m_lines[SalesField(order, "id")].push_back(SalesPlainFields(*line));
        }
        m_orders.push_back(std::move(order));
    }
}

std::string FakeService::PssSalesBook::Answer(const std::string& path, const CAPPParamItem& params)
{
    if (path == "/api/queryPSSSOrder")
        return Query(params);
    if (path == "/api/insertPSSSOrder" || path == "/api/updatePSSSOrder") {
        const bool insert = path == "/api/insertPSSSOrder";
        if (m_service.RightWithheld(insert ? "pss_s_order_new" : "pss_s_order_update"))
            return kSalesRefusal;
        return Save(params, insert);
    }
    if (path == "/api/deletePSSSOrderGoodsList") {
        if (m_service.RightWithheld("pss_s_order_update"))
            return kSalesRefusal;
        return DeleteLines(params);
    }
    if (path == "/api/deletePSSSOrder") {
        if (m_service.RightWithheld("pss_s_order_delete"))
            return kSalesRefusal;
        return DeleteOrders(params);
    }
    if (path == "/api/outPSSSOrder") {
        if (m_service.RightWithheld("pss_s_order_out"))
            return kSalesRefusal;
        return StockOut(params);
    }
    return Step(path, params);
}

std::string FakeService::PssSalesBook::OrderReply(const Row& order) const
{
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* item = reply.AddArray("items")->AddObject("item");
    for (const auto& [field, value] : order)
        item->AddChild(field, value);
    CAPPParamItem* lines = item->AddArray(kSalesLinesNode);
    if (const auto found = m_lines.find(SalesField(order, "id")); found != m_lines.end()) {
        for (const SalesRow& line : found->second) {
            CAPPParamItem* row = lines->AddObject("item");
            for (const auto& [field, value] : line)
                row->AddChild(field, value);
        }
    }
    reply.AddChild("offset", "0");
    reply.AddChild("rows", "1");
    reply.AddChild("total", "1");
    return reply.ToJson();
}

std::string FakeService::PssSalesBook::Query(const CAPPParamItem& params) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const std::string id = params.GetChildValue("id");
    if (!id.empty()) {
        for (const SalesRow& order : m_orders) {
            if (SalesField(order, "id") == id)
                return OrderReply(order);
        }
        return R"({"code":"0","items":[],"offset":"0","rows":"0","total":"0"})";
    }
    const std::string state = params.GetChildValue("pss_state");
    const std::string number = params.GetChildValue("order_number");
    std::vector<SalesRow> kept;
    for (const SalesRow& order : m_orders) {
        if (!state.empty() && SalesField(order, "pss_state") != state)
            continue;
        if (!number.empty() && SalesField(order, "order_number").find(number) == std::string::npos)
            continue;
        kept.push_back(order);
    }
    const int offset = std::max(0, std::atoi(params.GetChildValue("offset").c_str()));
    const int rows = std::atoi(params.GetChildValue("rows").c_str()) > 0
                         ? std::atoi(params.GetChildValue("rows").c_str())
                         : 40;
    std::vector<SalesRow> page;
    for (size_t n = static_cast<size_t>(offset); n < kept.size() && page.size() < static_cast<size_t>(rows); ++n)
        page.push_back(kept[n]);
    return SalesReply(page, offset, kept.size());
}

std::string FakeService::PssSalesBook::Save(const CAPPParamItem& params, bool insert)
{
    const CAPPParamItem* items = params.FindChild("items");
    if (items == nullptr || items->children.empty())
        return SalesU8(u8R"({"code":"400","msg":"没有要保存的订单"})");
    const CAPPParamItem& posted = *items->children.front();
    std::lock_guard<std::mutex> lock(m_mutex);
    SalesRow fields = SalesPlainFields(posted);
    SalesRow* order = nullptr;
    if (insert) {
        fields["id"] = std::to_string(m_nextOrderId++);
        fields["order_number"] = "XS2026122" + fields["id"];
        fields["io_number"] = fields["order_number"];
        fields["created_time"] = SalesNow();
        fields.emplace("is_verified", "0");
        fields.emplace("is_invalid", "0");
        fields["order_type"] = "sales";
        m_orders.push_back(fields);
        order = &m_orders.back();
    } else {
        for (SalesRow& row : m_orders) {
            if (SalesField(row, "id") == SalesField(fields, "id"))
                order = &row;
        }
        if (order == nullptr)
            return SalesU8(u8R"({"code":"404","msg":"订单不存在"})");
        if (SalesLocked(*order))
            return SalesU8(u8R"({"code":"409","msg":"订单已审核或已出库，不能修改"})");
        // The state and the out time are the service's own.
        fields.erase("pss_state");
        fields.erase("out_time");
        for (const auto& [field, value] : fields)
            (*order)[field] = value;
    }
    const std::string orderId = SalesField(*order, "id");
    if (const CAPPParamItem* lines = posted.FindChild(kSalesLinesNode)) {
        std::vector<SalesRow>& kept = m_lines[orderId];
        for (const auto& line : lines->children) {
            SalesRow postedLine = SalesPlainFields(*line);
            // A blank line (no goods) is not a line of the order.
            if (SalesField(postedLine, "number").empty())
                continue;
            const std::string lineId = SalesField(postedLine, "id");
            auto found = std::find_if(kept.begin(), kept.end(), [&](const SalesRow& row) {
                return !lineId.empty() && SalesField(row, "id") == lineId;
            });
            if (found != kept.end()) {
                for (const auto& [field, value] : postedLine)
                    (*found)[field] = value;
                continue;
            }
            postedLine["id"] = std::to_string(m_nextLineId++);
            kept.push_back(postedLine);
        }
    }
    return OrderReply(*order);
}

std::string FakeService::PssSalesBook::DeleteLines(const CAPPParamItem& params)
{
    const CAPPParamItem* items = params.FindChild("items");
    if (items == nullptr || items->children.empty())
        return SalesU8(u8R"({"code":"400","msg":"没有选择货物"})");
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<SalesRow> removed;
    for (const auto& item : items->children) {
        const std::string id = item->GetChildValue("id");
        for (auto& [orderId, lines] : m_lines) {
            const auto found = std::find_if(lines.begin(), lines.end(),
                                            [&](const SalesRow& row) { return SalesField(row, "id") == id; });
            if (found == lines.end())
                continue;
            removed.push_back({{"id", id}, {"is_deleted", "1"}});
            lines.erase(found);
            break;
        }
    }
    return SalesReply(removed, 0, removed.size());
}

std::string FakeService::PssSalesBook::DeleteOrders(const CAPPParamItem& params)
{
    const CAPPParamItem* items = params.FindChild("items");
    if (items == nullptr || items->children.empty())
        return SalesU8(u8R"({"code":"400","msg":"没有选择订单"})");
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<SalesRow> removed;
    for (const auto& item : items->children) {
        const std::string id = item->GetChildValue("id");
        const auto found = std::find_if(m_orders.begin(), m_orders.end(),
                                        [&](const SalesRow& row) { return SalesField(row, "id") == id; });
        // Only invalidated orders may go.
        if (found == m_orders.end() || SalesField(*found, "is_invalid") != "1")
            continue;
        removed.push_back({{"id", id}, {"is_deleted", "1"}});
        m_lines.erase(id);
        m_orders.erase(found);
    }
    return SalesReply(removed, 0, removed.size());
}

std::string FakeService::PssSalesBook::StockOut(const CAPPParamItem& params)
{
    const CAPPParamItem* items = params.FindChild("items");
    if (items == nullptr || items->children.empty())
        return SalesU8(u8R"({"code":"400","msg":"没有选择订单"})");
    std::lock_guard<std::mutex> lock(m_mutex);
    // Every order is checked, and its goods taken from their warehouse rows, before any moves.
    std::vector<std::vector<SalesRow>> leaving;
    for (const auto& item : items->children)
        for (const SalesRow& order : m_orders) {
            if (SalesField(order, "id") != item->GetChildValue("id"))
                continue;
            const std::string state = SalesField(order, "pss_state");
            // Only an approved or partly shipped order leaves the warehouse.
            if (SalesLocked(order) || (state != "3" && state != "6"))
                return SalesU8(u8R"({"code":"409","msg":"该订单未审批，不能出库"})");
            leaving.push_back(m_lines[SalesField(order, "id")]);
        }
    if (std::string refused = MoveSalesStock(m_service.RecordStore(), leaving, -1); !refused.empty())
        return refused;
    std::vector<SalesRow> changed;
    for (const auto& item : items->children) {
        for (SalesRow& order : m_orders) {
            if (SalesField(order, "id") != item->GetChildValue("id"))
                continue;
            order["pss_state"] = "5";
            const std::string when = item->GetChildValue("out_time");
            order["out_time"] = when.empty() ? SalesNow() : when;
            changed.push_back(order);
        }
    }
    if (changed.size() == 1)
        return OrderReply(changed.front());
    return SalesReply(changed, 0, changed.size());
}

std::string FakeService::PssSalesBook::Step(const std::string& path, const CAPPParamItem& params)
{
    const SalesStep* step = nullptr;
    for (const SalesStep& candidate : kSalesSteps) {
        if (path == candidate.path)
            step = &candidate;
    }
    if (step == nullptr)
        return {};
    if (m_service.RightWithheld(step->right))
        return kSalesRefusal;
    const CAPPParamItem* items = params.FindChild("items");
    if (items == nullptr || items->children.empty())
        return SalesU8(u8R"({"code":"400","msg":"没有选择订单"})");
    std::lock_guard<std::mutex> lock(m_mutex);
    // Every order is checked before any moves; a stock-out taken back gives its goods back.
    std::vector<std::vector<SalesRow>> returning;
    for (const auto& item : items->children)
        for (const SalesRow& order : m_orders) {
            if (SalesField(order, "id") != item->GetChildValue("id"))
                continue;
            if (SalesStepResult(*step, SalesField(order, step->field)).empty())
                return SalesU8(u8R"({"code":"409","msg":"订单当前状态不能进行该操作"})");
            returning.push_back(m_lines[SalesField(order, "id")]);
        }
    if (path == "/api/unoutPSSSOrder")
        if (std::string refused = MoveSalesStock(m_service.RecordStore(), returning, +1); !refused.empty())
            return refused;
    std::vector<SalesRow> changed;
    for (const auto& item : items->children) {
        for (SalesRow& order : m_orders) {
            if (SalesField(order, "id") != item->GetChildValue("id"))
                continue;
            order[step->field] = SalesStepResult(*step, SalesField(order, step->field));
            changed.push_back(order);
        }
    }
    return SalesReply(changed, 0, changed.size());
}

FakeService::PssSalesBook::Row FakeService::PssSalesBook::Order(const std::string& id) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const SalesRow& row : m_orders) {
        if (SalesField(row, "id") == id)
            return row;
    }
    return {};
}

std::vector<FakeService::PssSalesBook::Row> FakeService::PssSalesBook::Lines(const std::string& orderId) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_lines.find(orderId);
    return found != m_lines.end() ? found->second : std::vector<Row>{};
}

std::vector<FakeService::PssSalesBook::Row> FakeService::PssSalesBook::OrdersWhere(const std::string& field,
                                                                                   const std::string& value) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<Row> found;
    for (const SalesRow& row : m_orders) {
        if (SalesField(row, field) == value)
            found.push_back(row);
    }
    return found;
}

FakeService::PssSalesBook& FakeService::PssSales()
{
    std::lock_guard<std::mutex> lock(m_stateMutex);
    if (!m_pssSales)
        m_pssSales = std::make_shared<PssSalesBook>(*this);
    return *m_pssSales;
}
