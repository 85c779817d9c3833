// The service's purchase-sales-stock ledger (FakePssLedger.h): goods listed, saved, flagged and
// deleted; purchase orders listed, read with their goods lines, saved, stocked in; lines deleted.

#include "tests/support/FakePssLedger.h"

#include "src/json/Json.h"
#include "src/params/ParamItem.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>

namespace
{

// The stand-in's texts are UTF-8, whatever the narrow literals of this file are compiled to.
const char* PssU8(const char8_t* text)
{
    return reinterpret_cast<const char*>(text);
}

constexpr const char* kPssLinesNode = "PSS_P_ORDER_GOODS_LIST";
const char* const kPssRefusal = PssU8(u8R"({"code":"403","msg":"您没有该操作的权限"})");

using PssRow = FakeService::PssLedger::Row;

std::string PssField(const PssRow& row, const std::string& field)
{
    const auto found = row.find(field);
    return found != row.end() ? found->second : std::string();
}

int PssNumber(const CAPPParamItem& params, const char* name)
{
    return std::atoi(params.GetChildValue(name).c_str());
}

void PssAddRow(CAPPParamItem& items, const PssRow& row)
{
    CAPPParamItem* item = items.AddObject("item");
    for (const auto& [field, value] : row)
        item->AddChild(field, value);
}

std::string PssReply(const std::vector<PssRow>& rows, int offset, size_t total)
{
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* items = reply.AddArray("items");
    for (const PssRow& row : rows)
        PssAddRow(*items, row);
    reply.AddChild("offset", std::to_string(offset));
    reply.AddChild("rows", std::to_string(rows.size()));
    reply.AddChild("total", std::to_string(total));
    return reply.ToJson();
}

// The plain fields of a posted item (its lists left out).
PssRow PssPlainFields(const CAPPParamItem& posted)
{
    PssRow row;
    for (const auto& field : posted.children) {
        if (field->children.empty() && field->type != "list" && field->type != "table")
            row[field->name] = field->value;
    }
    return row;
}

std::vector<PssRow> PssPage(const std::vector<PssRow>& kept, const CAPPParamItem& params)
{
    const int offset = std::max(0, PssNumber(params, "offset"));
    const int rows = PssNumber(params, "rows") > 0 ? PssNumber(params, "rows") : 40;
    std::vector<PssRow> page;
    for (size_t n = static_cast<size_t>(offset); n < kept.size() && page.size() < static_cast<size_t>(rows);
         ++n)
        page.push_back(kept[n]);
    return page;
}

// A flag filter: "2" (全部) and an empty value take every row.
bool PssFlagMatches(const PssRow& row, const CAPPParamItem& params, const char* field)
{
    const std::string wanted = params.GetChildValue(field);
    return wanted.empty() || wanted == "2" || PssField(row, field) == wanted;
}

bool PssContains(const PssRow& row, const CAPPParamItem& params, const char* field)
{
    const std::string wanted = params.GetChildValue(field);
    return wanted.empty() || PssField(row, field).find(wanted) != std::string::npos;
}

bool PssExact(const PssRow& row, const CAPPParamItem& params, const char* field)
{
    const std::string wanted = params.GetChildValue(field);
    return wanted.empty() || PssField(row, field) == wanted;
}

std::string PssNow()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", local.tm_year + 1900, local.tm_mon + 1,
                  local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    return text;
}

} // namespace

FakeService::PssLedger::PssLedger(FakeService& service) : m_service(service)
{
    const auto load = [](const char* fixture) {
        const std::string text = FakeService::FixtureText(fixture);
        auto all = std::make_unique<CAPPParamItem>();
        if (!ParseJsonText(all.get(), text.c_str(), static_cast<int>(text.size())))
            all.reset();
        return all;
    };
    if (const auto goods = load("pss_goods.json")) {
        if (const CAPPParamItem* items = goods->FindChild("items")) {
            for (const auto& item : items->children)
                m_goods.push_back(PssPlainFields(*item));
        }
    }
    if (const auto orders = load("pss_p_orders.json")) {
        if (const CAPPParamItem* items = orders->FindChild("items")) {
            for (const auto& item : items->children) {
                PssRow order = PssPlainFields(*item);
                if (const CAPPParamItem* lines = item->FindChild(kPssLinesNode)) {
                    for (const auto& line : lines->children)
                        m_lines[PssField(order, "id")].push_back(PssPlainFields(*line));
                }
                m_orders.push_back(std::move(order));
            }
        }
    }
}

std::string FakeService::PssLedger::Answer(const std::string& path, const CAPPParamItem& params)
{
    struct Flag {
        const char* path;
        const char* field;
        const char* value;
    };
    static constexpr Flag kFlags[] = {
        {"/api/upperPSSGoods", "is_off", "0"},
        {"/api/offPSSGoods", "is_off", "1"},
        {"/api/holdPSSGoods", "is_hold", "1"},
        {"/api/releasePSSGoods", "is_hold", "0"},
    };
    if (path == "/api/queryPSSGoods")
        return QueryGoods(params);
    if (path == "/api/insertPSSGoods" || path == "/api/updatePSSGoods") {
        const bool insert = path == "/api/insertPSSGoods";
        if (m_service.RightWithheld(insert ? "pss_goods_new" : "pss_goods_update"))
            return kPssRefusal;
        return SaveGoods(params, insert);
    }
    for (const Flag& flag : kFlags) {
        if (path == flag.path)
            return FlagGoods(params, flag.field, flag.value);
    }
    if (path == "/api/deletePSSGoods")
        return DeleteGoods(params);
    if (path == "/api/queryPSSPOrder")
        return QueryOrders(params);
    if (path == "/api/insertPSSPOrder" || path == "/api/updatePSSPOrder") {
        const bool insert = path == "/api/insertPSSPOrder";
        if (m_service.RightWithheld(insert ? "pss_p_order_new" : "pss_p_order_update"))
            return kPssRefusal;
        return SaveOrder(params, insert);
    }
    if (path == "/api/deletePSSPOrderGoodsList") {
        if (m_service.RightWithheld("pss_p_order_update"))
            return kPssRefusal;
        return DeleteLines(params);
    }
    if (path == "/api/inPSSPOrder") {
        if (m_service.RightWithheld("pss_p_order_in"))
            return kPssRefusal;
        return StockIn(params);
    }
    if (path == "/api/v1/pss/in/list/query")
        return StockedLines(params);
    if (path == "/api/v1/pss/out/list/query")
        return ShippedLines(params);
    if (path == "/api/deletePSSPOrder") {
        if (m_service.RightWithheld("pss_p_order_delete"))
            return kPssRefusal;
        return DeleteOrders(params);
    }
    return OrderAction(path, params);
}

std::string FakeService::PssLedger::QueryGoods(const CAPPParamItem& params) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<PssRow> kept;
    for (const PssRow& row : m_goods) {
        if (PssExact(row, params, "id") && PssExact(row, params, "supplier_id") &&
            PssFlagMatches(row, params, "is_off") && PssFlagMatches(row, params, "is_hold") &&
            PssContains(row, params, "supplier_name") && PssContains(row, params, "name") &&
            PssContains(row, params, "number"))
            kept.push_back(row);
    }
    return PssReply(PssPage(kept, params), PssNumber(params, "offset"), kept.size());
}

std::string FakeService::PssLedger::SaveGoods(const CAPPParamItem& params, bool insert)
{
    const CAPPParamItem* items = params.FindChild("items");
    if (items == nullptr || items->children.empty())
        return PssU8(u8R"({"code":"400","msg":"没有要保存的商品"})");
    std::lock_guard<std::mutex> lock(m_mutex);
    PssRow posted = PssPlainFields(*items->children.front());
    if (insert) {
        posted["id"] = std::to_string(m_nextGoodsId++);
        posted.emplace("is_off", "0");
        posted["is_hold"] = posted["is_hold"].empty() ? "0" : posted["is_hold"];
        posted["created_time"] = PssNow();
        m_goods.push_back(posted);
        return PssReply({posted}, 0, 1);
    }
    for (PssRow& row : m_goods) {
        if (PssField(row, "id") != PssField(posted, "id"))
            continue;
        for (const auto& [field, value] : posted)
            row[field] = value;
        return PssReply({row}, 0, 1);
    }
    return PssU8(u8R"({"code":"404","msg":"商品不存在"})");
}

std::string FakeService::PssLedger::FlagGoods(const CAPPParamItem& params, const char* field,
                                              const char* value)
{
    const CAPPParamItem* items = params.FindChild("items");
    if (items == nullptr || items->children.empty())
        return PssU8(u8R"({"code":"400","msg":"没有选择商品"})");
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<PssRow> changed;
    for (const auto& item : items->children) {
        for (PssRow& row : m_goods) {
            if (PssField(row, "id") != item->GetChildValue("id"))
                continue;
            row[field] = value;
            changed.push_back(row);
        }
    }
    return PssReply(changed, 0, changed.size());
}

std::string FakeService::PssLedger::DeleteGoods(const CAPPParamItem& params)
{
    const CAPPParamItem* items = params.FindChild("items");
    if (items == nullptr || items->children.empty())
        return PssU8(u8R"({"code":"400","msg":"没有选择商品"})");
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<PssRow> removed;
    for (const auto& item : items->children) {
        const std::string id = item->GetChildValue("id");
        const auto found = std::find_if(m_goods.begin(), m_goods.end(),
                                        [&](const PssRow& row) { return PssField(row, "id") == id; });
        // Only goods off the shelf may go.
        if (found == m_goods.end() || PssField(*found, "is_off") != "1")
            continue;
        removed.push_back({{"id", id}, {"is_deleted", "1"}});
        m_goods.erase(found);
    }
    return PssReply(removed, 0, removed.size());
}

std::string FakeService::PssLedger::OrderReply(const PssRow& order, bool withLines) const
{
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* item = reply.AddArray("items")->AddObject("item");
    for (const auto& [field, value] : order)
        item->AddChild(field, value);
    if (withLines) {
        CAPPParamItem* lines = item->AddArray(kPssLinesNode);
        const auto found = m_lines.find(PssField(order, "id"));
        if (found != m_lines.end()) {
            for (const PssRow& line : found->second)
                PssAddRow(*lines, line);
        }
    }
    reply.AddChild("offset", "0");
    reply.AddChild("rows", "1");
    reply.AddChild("total", "1");
    return reply.ToJson();
}

std::string FakeService::PssLedger::QueryOrders(const CAPPParamItem& params) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const std::string id = params.GetChildValue("id");
    if (!id.empty()) {
        for (const PssRow& order : m_orders) {
            if (PssField(order, "id") == id)
                return OrderReply(order, true);
        }
        return R"({"code":"0","items":[],"offset":"0","rows":"0","total":"0"})";
    }
    std::vector<PssRow> kept;
    const std::string state = params.GetChildValue("pss_state");
    for (const PssRow& order : m_orders) {
        if (!state.empty() && PssField(order, "pss_state") != state)
            continue;
        if (PssContains(order, params, "order_number") && PssContains(order, params, "supplier_name"))
            kept.push_back(order);
    }
    return PssReply(PssPage(kept, params), PssNumber(params, "offset"), kept.size());
}

std::string FakeService::PssLedger::SaveOrder(const CAPPParamItem& params, bool insert)
{
    const CAPPParamItem* items = params.FindChild("items");
    if (items == nullptr || items->children.empty())
        return PssU8(u8R"({"code":"400","msg":"没有要保存的订单"})");
    const CAPPParamItem& posted = *items->children.front();
    std::lock_guard<std::mutex> lock(m_mutex);
    PssRow fields = PssPlainFields(posted);
    PssRow* order = nullptr;
    if (insert) {
        fields["id"] = std::to_string(m_nextOrderId++);
        fields["order_number"] = "CG2026122" + fields["id"];
        fields["io_number"] = fields["order_number"];
        fields["created_time"] = PssNow();
        fields.emplace("is_verified", "0");
        fields.emplace("is_invalid", "0");
        m_orders.push_back(fields);
        order = &m_orders.back();
    } else {
        for (PssRow& row : m_orders) {
            if (PssField(row, "id") == PssField(fields, "id"))
                order = &row;
        }
        if (order == nullptr)
            return PssU8(u8R"({"code":"404","msg":"订单不存在"})");
        // A stocked-in or locked order keeps its lines.
        const std::string state = PssField(*order, "pss_state");
        if (PssField(*order, "is_verified") == "1" || PssField(*order, "is_invalid") == "1" || state == "4" ||
            state == "7")
            return PssU8(u8R"({"code":"409","msg":"订单已审核或已入库，不能修改"})");
        for (const auto& [field, value] : fields)
            (*order)[field] = value;
    }
    const std::string orderId = PssField(*order, "id");
    if (const CAPPParamItem* lines = posted.FindChild(kPssLinesNode)) {
        std::vector<PssRow>& kept = m_lines[orderId];
        for (const auto& line : lines->children) {
            PssRow posted_line = PssPlainFields(*line);
            const std::string lineId = PssField(posted_line, "id");
            auto found = std::find_if(kept.begin(), kept.end(), [&](const PssRow& row) {
                return !lineId.empty() && PssField(row, "id") == lineId;
            });
            if (found != kept.end()) {
                for (const auto& [field, value] : posted_line)
                    (*found)[field] = value;
                continue;
            }
            posted_line["id"] = std::to_string(m_nextLineId++);
            kept.push_back(posted_line);
        }
    }
    return OrderReply(*order, true);
}

std::string FakeService::PssLedger::DeleteLines(const CAPPParamItem& params)
{
    const CAPPParamItem* items = params.FindChild("items");
    if (items == nullptr || items->children.empty())
        return PssU8(u8R"({"code":"400","msg":"没有选择货物"})");
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<PssRow> removed;
    for (const auto& item : items->children) {
        const std::string id = item->GetChildValue("id");
        for (auto& [order, lines] : m_lines) {
            const auto found = std::find_if(lines.begin(), lines.end(),
                                            [&](const PssRow& row) { return PssField(row, "id") == id; });
            if (found == lines.end())
                continue;
            removed.push_back({{"id", id}, {"is_deleted", "1"}});
            lines.erase(found);
            break;
        }
    }
    return PssReply(removed, 0, removed.size());
}

std::string FakeService::PssLedger::StockIn(const CAPPParamItem& params)
{
    const CAPPParamItem* items = params.FindChild("items");
    if (items == nullptr || items->children.empty())
        return PssU8(u8R"({"code":"400","msg":"没有选择订单"})");
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<PssRow> changed;
    for (const auto& item : items->children) {
        for (PssRow& order : m_orders) {
            if (PssField(order, "id") != item->GetChildValue("id"))
                continue;
            const std::string state = PssField(order, "pss_state");
            if (state != "3" && state != "6")
                return PssU8(u8R"({"code":"409","msg":"该订单当前状态不能入库"})");
            order["pss_state"] = "4";
            const std::string when = item->GetChildValue("in_time");
            order["in_time"] = when.empty() ? PssNow() : when;
            changed.push_back(order);
        }
    }
    return PssReply(changed, 0, changed.size());
}

namespace
{

struct PssOrderStep {
    const char* path;
    const char* right;
    const char* field; // the field the action sets
    // Accepted value -> new value pairs, "|"-separated: "1>2"; "*" accepts any.
    const char* moves;
};

constexpr PssOrderStep kPssOrderSteps[] = {
    {"/api/submitPSSPOrder", "pss_p_order_submit", "pss_state", "1>2"},
    {"/api/unsubmitPSSPOrder", "pss_p_order_unsubmit", "pss_state", "2>1"},
    {"/api/approvePSSPOrder", "pss_p_order_approve", "pss_state", "2>3"},
    {"/api/unapprovePSSPOrder", "pss_p_order_unapprove", "pss_state", "3>2"},
    {"/api/uninPSSPOrder", "pss_p_order_unin", "pss_state", "4>3|7>6"},
    {"/api/verifyPSSPOrder", "pss_p_order_verify", "is_verified", "*>1"},
    {"/api/unverifyPSSPOrder", "pss_p_order_unverify", "is_verified", "*>0"},
    {"/api/invalidPSSPOrder", "pss_p_order_invalid", "is_invalid", "*>1"},
};

// The new value of the field for a row holding the value, or empty when the step refuses it.
std::string PssStepResult(const PssOrderStep& step, const std::string& value)
{
    std::string moves = step.moves;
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

} // namespace

std::string FakeService::PssLedger::OrderAction(const std::string& path, const CAPPParamItem& params)
{
    const PssOrderStep* step = nullptr;
    for (const PssOrderStep& candidate : kPssOrderSteps) {
        if (path == candidate.path)
            step = &candidate;
    }
    if (step == nullptr)
        return {};
    if (m_service.RightWithheld(step->right))
        return kPssRefusal;
    const CAPPParamItem* items = params.FindChild("items");
    if (items == nullptr || items->children.empty())
        return PssU8(u8R"({"code":"400","msg":"没有选择订单"})");
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<PssRow> changed;
    for (const auto& item : items->children) {
        for (PssRow& order : m_orders) {
            if (PssField(order, "id") != item->GetChildValue("id"))
                continue;
            const std::string moved = PssStepResult(*step, PssField(order, step->field));
            if (moved.empty())
                return PssU8(u8R"({"code":"409","msg":"订单当前状态不能进行该操作"})");
            order[step->field] = moved;
            changed.push_back(order);
        }
    }
    return PssReply(changed, 0, changed.size());
}

std::string FakeService::PssLedger::DeleteOrders(const CAPPParamItem& params)
{
    const CAPPParamItem* items = params.FindChild("items");
    if (items == nullptr || items->children.empty())
        return PssU8(u8R"({"code":"400","msg":"没有选择订单"})");
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<PssRow> removed;
    for (const auto& item : items->children) {
        const std::string id = item->GetChildValue("id");
        const auto found = std::find_if(m_orders.begin(), m_orders.end(),
                                        [&](const PssRow& row) { return PssField(row, "id") == id; });
        // Only invalidated orders may go.
        if (found == m_orders.end() || PssField(*found, "is_invalid") != "1")
            continue;
        removed.push_back({{"id", id}, {"is_deleted", "1"}});
        m_lines.erase(id);
        m_orders.erase(found);
    }
    return PssReply(removed, 0, removed.size());
}

std::string FakeService::PssLedger::StockedLines(const CAPPParamItem& params) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<PssRow> kept;
    for (const PssRow& order : m_orders) {
        const std::string state = PssField(order, "pss_state");
        if (state != "4" && state != "7")
            continue;
        const auto lines = m_lines.find(PssField(order, "id"));
        if (lines == m_lines.end())
            continue;
        for (PssRow line : lines->second) {
            for (const char* field :
                 {"order_number", "supplier_name", "in_time", "making_time", "warehouse_name"})
                line[field] = PssField(order, field);
            if (PssContains(line, params, "number") && PssContains(line, params, "name") &&
                PssContains(line, params, "supplier_name") && PssContains(line, params, "batch") &&
                PssContains(line, params, "lc"))
                kept.push_back(std::move(line));
        }
    }
    return PssReply(PssPage(kept, params), PssNumber(params, "offset"), kept.size());
}

std::string FakeService::PssLedger::ShippedLines(const CAPPParamItem& params) const
{
    // Two lines of one sales order, as the sales pages would leave them.
    std::vector<PssRow> kept;
    const PssRow shipped[] = {
        {{"id", "73011"},
         {"order_number", "XS20261215001"},
         {"number", "SL-3001"},
         {"name", PssU8(u8"大米 东北长粒香")},
         {"spec", PssU8(u8"10kg/袋")},
         {"unit", "kg"},
         {"quantity", "120"},
         {"lc", "A-01-01"},
         {"batch", "B20261203"},
         {"making_time", "2026-12-15 10:20:00"},
         {"out_time", "2026-12-15 16:00:00"}},
        {{"id", "73012"},
         {"order_number", "XS20261215001"},
         {"number", "SL-3002"},
         {"name", PssU8(u8"花生油 一级压榨")},
         {"spec", PssU8(u8"5L/桶")},
         {"unit", PssU8(u8"桶")},
         {"quantity", "8"},
         {"lc", "A-01-02"},
         {"batch", "B20261203"},
         {"making_time", "2026-12-15 10:20:00"},
         {"out_time", "2026-12-15 16:00:00"}},
    };
    for (const PssRow& line : shipped) {
        if (PssContains(line, params, "number") && PssContains(line, params, "name"))
            kept.push_back(line);
    }
    return PssReply(PssPage(kept, params), PssNumber(params, "offset"), kept.size());
}

FakeService::PssLedger::Row FakeService::PssLedger::Goods(const std::string& id) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const PssRow& row : m_goods) {
        if (PssField(row, "id") == id)
            return row;
    }
    return {};
}

FakeService::PssLedger::Row FakeService::PssLedger::Order(const std::string& id) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const PssRow& row : m_orders) {
        if (PssField(row, "id") == id)
            return row;
    }
    return {};
}

std::vector<FakeService::PssLedger::Row> FakeService::PssLedger::Lines(const std::string& orderId) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_lines.find(orderId);
    return found != m_lines.end() ? found->second : std::vector<Row>{};
}

std::vector<FakeService::PssLedger::Row> FakeService::PssLedger::GoodsWhere(const std::string& field,
                                                                            const std::string& value) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<Row> found;
    for (const PssRow& row : m_goods) {
        if (PssField(row, field) == value)
            found.push_back(row);
    }
    return found;
}

std::vector<FakeService::PssLedger::Row> FakeService::PssLedger::OrdersWhere(const std::string& field,
                                                                             const std::string& value) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<Row> found;
    for (const PssRow& row : m_orders) {
        if (PssField(row, field) == value)
            found.push_back(row);
    }
    return found;
}

size_t FakeService::PssLedger::GoodsCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_goods.size();
}

void FakeService::GrantRight(const std::string& right)
{
    std::lock_guard<std::mutex> lock(m_stateMutex);
    m_grantedRights.push_back(right);
    m_withheldRights.erase(right);
}

FakeService::PssLedger& FakeService::Pss()
{
    std::lock_guard<std::mutex> lock(m_stateMutex);
    if (!m_pss)
        m_pss = std::make_shared<PssLedger>(*this);
    return *m_pss;
}
