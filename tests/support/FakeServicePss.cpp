// The service's purchase-sales-stock ledger (FakePssLedger.h): goods listed, saved, flagged and
// deleted; the purchase orders answered by their chain, and the lines in and out of stock listed.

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

FakeService::PssLedger::PssLedger(FakeService& service) : m_service(service), m_orders(service, kPssPurchaseSide)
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
    if (path == "/api/v1/pss/in/list/query")
        return StockedLines(params);
    if (path == "/api/v1/pss/out/list/query")
        return ShippedLines(params);
    return m_orders.Answer(path, params);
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

namespace
{

// The lines of the orders in stock (a purchase) or out of it (a sale), each with its order's
// number, partner, times and warehouse, as the stock page's detail tabs list them.
std::vector<PssRow> MovedLines(const PssOrderChain& orders, const std::vector<std::string>& states,
                               const CAPPParamItem& params, std::initializer_list<const char*> orderFields,
                               std::initializer_list<const char*> searched)
{
    std::vector<PssRow> kept;
    for (const auto& [order, lines] : orders.OrdersIn(states)) {
        for (PssRow line : lines) {
            for (const char* field : orderFields)
                line[field] = PssField(order, field);
            if (std::all_of(searched.begin(), searched.end(),
                            [&](const char* field) { return PssContains(line, params, field); }))
                kept.push_back(std::move(line));
        }
    }
    return kept;
}

} // namespace

std::string FakeService::PssLedger::StockedLines(const CAPPParamItem& params) const
{
    const std::vector<PssRow> kept =
        MovedLines(m_orders, {"4", "7"}, params, {"order_number", "supplier_name", "in_time", "making_time", "warehouse_name"},
                   {"number", "name", "supplier_name", "batch", "lc"});
    return PssReply(PssPage(kept, params), PssNumber(params, "offset"), kept.size());
}

std::string FakeService::PssLedger::ShippedLines(const CAPPParamItem& params) const
{
    const PssOrderChain sales(m_service, kPssSalesSide);
    const std::vector<PssRow> kept =
        MovedLines(sales, {"5", "7"}, params, {"order_number", "customer_name", "out_time", "making_time", "warehouse_name"},
                   {"number", "name"});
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
    return m_orders.Order(id);
}

std::vector<FakeService::PssLedger::Row> FakeService::PssLedger::Lines(const std::string& orderId) const
{
    return m_orders.Lines(orderId);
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
    return m_orders.OrdersWhere(field, value);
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
