// The loading yard of the fake service: the waiting waybills of the workbench, vehicles picked
// from the master, the documents they are loaded under, their goods and unloading points.

#include "tests/support/FakeLoadingYard.h"

#include "src/Json.h"
#include "src/ParamItem.h"

#include <algorithm>
#include <cstdlib>

struct FakeService::LoadingYard::Mode {
    const char* table;
    const char* query;
    const char* insert;
    const char* update;
    const char* invalid;
    const char* goodsTable;
    const char* goodsKey;
    const char* goodsInsert;
    const char* goodsDelete;
};

namespace
{

using YardFields = FakeService::LoadingYard::Fields;

enum YardPath { kQuery, kInsert, kUpdate, kInvalid, kGoodsInsert, kGoodsDelete, kYardPathCount };

constexpr FakeService::LoadingYard::Mode kYardModes[] = {
    {"RZ_TRANSPORT_ORDER", "/api/queryRZTransportOrder", "/api/insertRZTransportOrder", "/api/updateRZTransportOrder",
     "/api/invalidRZTransportOrder", "RZ_TRANSPORT_ORDER_RELATE_GOODS", "transport_order_id",
     "/api/insertRZTransportOrderRelateGoods", "/api/deleteRZTransportOrderRelateGoods"},
    {"RZ_TMS_DISPATCH", "/api/v1/tms/dispatch/query", "/api/v1/tms/dispatch/insert", "/api/v1/tms/dispatch/base/update",
     "/api/v1/tms/dispatch/invalid", "RZ_TMS_DISPATCH_RELATE_GOODS", "dispatch_id", "/api/v1/tms/dispatch/cargo/insert",
     "/api/v1/tms/dispatch/cargo/delete"},
    {"RZ_TRANSPORT_ROUND", "/api/v1/transportround/query", "/api/v1/transportround/insert",
     "/api/v1/transportround/update", "/api/v1/transportround/invalid", "RZ_TRANSPORT_FEE", "t_id",
     "/api/v1/transportroundfee/insert", "/api/v1/transportroundfee/delete"},
};

std::string YardValue(const YardFields& fields, const std::string& name)
{
    for (const auto& [key, value] : fields)
        if (key == name)
            return value;
    return {};
}

void YardSet(YardFields& fields, const std::string& name, const std::string& value)
{
    for (auto& [key, held] : fields)
        if (key == name) {
            held = value;
            return;
        }
    fields.emplace_back(name, value);
}

YardFields YardFieldsOf(const CAPPParamItem& node)
{
    YardFields fields;
    for (const auto& child : node.children)
        if (child->children.empty())
            YardSet(fields, child->name, child->value);
    return fields;
}

void YardAppend(CAPPParamItem* items, const YardFields& fields)
{
    CAPPParamItem* item = items->AddObject("item");
    for (const auto& [name, value] : fields)
        item->AddChild(name, value);
}

std::string YardReply(const CAPPParamItem& reply)
{
    return reply.ToJson();
}

std::string YardRefusal(const char8_t* message)
{
    CAPPParamItem reply;
    reply.AddChild("code", "1");
    reply.AddChild("msg", reinterpret_cast<const char*>(message));
    return reply.ToJson();
}

// A list reply of the rows from offset, at most rows of them (0: all).
std::string YardPage(const std::vector<const YardFields*>& rows, const CAPPParamItem& params)
{
    const size_t offset = static_cast<size_t>(std::max(0, std::atoi(params.GetChildValue("offset").c_str())));
    const int asked = std::atoi(params.GetChildValue("rows").c_str());
    const size_t end = asked > 0 ? std::min(rows.size(), offset + static_cast<size_t>(asked)) : rows.size();
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    reply.AddChild("msg", "ok");
    CAPPParamItem* items = reply.AddArray("items");
    for (size_t i = offset; i < end; ++i)
        YardAppend(items, *rows[i]);
    reply.SetChildValue("offset", std::to_string(offset));
    reply.SetChildValue("rows", std::to_string(items->children.size()));
    reply.SetChildValue("total", std::to_string(rows.size()));
    return YardReply(reply);
}

} // namespace

FakeService::LoadingYard::LoadingYard()
{
    CAPPParamItem yard;
    const std::string text = FixtureText("loading_yard.json");
    (void)ParseJsonText(&yard, text.c_str(), static_cast<int>(text.size()));
    const auto read = [&yard](const char* name, std::vector<Fields>& into) {
        if (const CAPPParamItem* list = yard.FindChild(name))
            for (const auto& item : list->children)
                into.push_back(YardFieldsOf(*item));
    };
    read("waybills", m_waybills);
    read("trucks", m_trucks);
    read("oil_cards", m_oilCards);
    int goodsSeq = 1;
    if (const CAPPParamItem* documents = yard.FindChild("documents")) {
        for (const auto& item : documents->children) {
            Document document;
            document.fields = YardFieldsOf(*item);
            document.table = YardValue(document.fields, "table");
            document.fields.erase(std::remove_if(document.fields.begin(), document.fields.end(),
                                                 [](const auto& field) { return field.first == "table"; }),
                                  document.fields.end());
            const std::string id = YardValue(document.fields, "id");
            const Mode* mode = nullptr;
            for (const Mode& each : kYardModes)
                if (document.table == each.table)
                    mode = &each;
            if (const CAPPParamItem* goods = item->FindChild("goods"); goods != nullptr && mode != nullptr) {
                for (const auto& waybillId : goods->children) {
                    const Fields* waybill = FindWaybill(waybillId->value);
                    if (waybill == nullptr)
                        continue;
                    Fields row = *waybill;
                    YardSet(row, "shipping_order_id", waybillId->value);
                    YardSet(row, "id", std::to_string(m_nextGoodsId++));
                    YardSet(row, "r_piece", YardValue(*waybill, "piece"));
                    YardSet(row, "r_weight", YardValue(*waybill, "weight"));
                    YardSet(row, "r_volume", YardValue(*waybill, "volume"));
                    YardSet(row, "dest_station_name", YardValue(document.fields, "dest_station_name"));
                    YardSet(row, "iseq", std::to_string(goodsSeq++));
                    YardSet(row, mode->goodsKey, id);
                    document.goods.push_back(std::move(row));
                }
            }
            m_order.push_back(id);
            m_documents[id] = std::move(document);
        }
    }
}

FakeService::LoadingYard& FakeService::Loading()
{
    std::lock_guard<std::mutex> lock(m_stateMutex);
    if (!m_loadingYard)
        m_loadingYard = std::make_shared<LoadingYard>();
    return *m_loadingYard;
}

const FakeService::LoadingYard::Fields* FakeService::LoadingYard::FindWaybill(const std::string& id) const
{
    for (const Fields& waybill : m_waybills)
        if (YardValue(waybill, "id") == id)
            return &waybill;
    return nullptr;
}

bool FakeService::LoadingYard::IsLoaded(const std::string& waybillId) const
{
    for (const auto& [id, document] : m_documents) {
        if (document.invalid)
            continue;
        for (const Fields& goods : document.goods)
            if (YardValue(goods, "shipping_order_id") == waybillId)
                return true;
    }
    return false;
}

const FakeService::LoadingYard::Mode* FakeService::LoadingYard::FindMode(const std::string& path, int& kind)
{
    for (const Mode& mode : kYardModes) {
        const char* paths[kYardPathCount] = {mode.query, mode.insert,      mode.update,
                                             mode.invalid, mode.goodsInsert, mode.goodsDelete};
        for (int i = 0; i < kYardPathCount; ++i)
            if (path == paths[i]) {
                kind = i;
                return &mode;
            }
    }
    return nullptr;
}

std::string FakeService::LoadingYard::Answer(const std::string& path, const CAPPParamItem& params)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (path == "/api/queryRZSOrderInventory")
        return Inventory(params);
    if (path == "/api/queryRZUnloadingPoint")
        return UnloadingPoints(params);
    if (path == "/api/queryVehicle") {
        // The vehicle picker's query: dates and department only, besides its query type.
        if (params.GetChildValue("rz_query_type") != "driver" || params.FindChild("rz_start_date") == nullptr ||
            params.FindChild("vehicle_business_type") != nullptr || params.FindChild("is_trailer") != nullptr ||
            params.FindChild("vehicle_state") != nullptr)
            return {};
        std::vector<const Fields*> rows;
        for (const Fields& truck : m_trucks)
            rows.push_back(&truck);
        return YardPage(rows, params);
    }
    if (path == "/api/queryOilCard") {
        // The oil-card picker's query: single cards taken back or on hold.
        if (params.GetChildValue("oil_card_type") != "single" || params.GetChildValue("state") != "take_back|hold")
            return {};
        std::vector<const Fields*> rows;
        for (const Fields& card : m_oilCards)
            rows.push_back(&card);
        return YardPage(rows, params);
    }
    if (path == "/api/updateRZTransportOrderBase")
        return SaveDocuments(kYardModes[0], params, false);
    int kind = 0;
    const Mode* mode = FindMode(path, kind);
    if (mode == nullptr)
        return {};
    switch (kind) {
    case kQuery:
        return QueryDocuments(*mode, params);
    case kInsert:
        return InsertDocuments(*mode, params);
    case kUpdate:
        return SaveDocuments(*mode, params, false);
    case kInvalid:
        return InvalidateDocuments(*mode, params);
    case kGoodsInsert:
        return LoadGoods(*mode, params);
    case kGoodsDelete:
        return UnloadGoods(*mode, params);
    default:
        return {};
    }
}

std::string FakeService::LoadingYard::Inventory(const CAPPParamItem& params) const
{
    // The departure warehouse asks with its own conditions, and a contract carrier's stock is
    // the transfers'; the yard answers the workbench.
    if (params.FindChild("wms") != nullptr || params.FindChild("site_type") != nullptr ||
        params.FindChild("c_carrier_name") != nullptr)
        return {};
    const std::string id = params.GetChildValue("id");
    if (!id.empty() && FindWaybill(id) == nullptr)
        return {};
    std::vector<Fields> answered;
    for (const Fields& waybill : m_waybills) {
        if (!id.empty() && YardValue(waybill, "id") != id)
            continue;
        Fields row = waybill;
        if (IsLoaded(YardValue(waybill, "id")))
            YardSet(row, "shipping_order_state", "loaded");
        // The list shows what waits; a single waybill is answered whatever its state.
        if (id.empty() && YardValue(row, "shipping_order_state") != "waiting")
            continue;
        answered.push_back(std::move(row));
    }
    std::vector<const Fields*> rows;
    for (const Fields& row : answered)
        rows.push_back(&row);
    return YardPage(rows, params);
}

void FakeService::LoadingYard::AppendDocument(CAPPParamItem* items, const Document& document, const Mode& mode) const
{
    CAPPParamItem* item = items->AddObject("item");
    for (const auto& [name, value] : document.fields)
        item->AddChild(name, value);
    CAPPParamItem* goods = item->AddArray(mode.goodsTable);
    for (const Fields& row : document.goods)
        YardAppend(goods, row);
}

std::string FakeService::LoadingYard::QueryDocuments(const Mode& mode, const CAPPParamItem& params) const
{
    const std::string id = params.GetChildValue("id");
    // The workbench asks for its loaded vehicles, or for one of the yard's documents by its id.
    if (id.empty() ? params.GetChildValue("transport_state") != "loaded" : m_documents.count(id) == 0)
        return {};
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    reply.AddChild("msg", "ok");
    CAPPParamItem* items = reply.AddArray("items");
    const size_t offset = static_cast<size_t>(std::max(0, std::atoi(params.GetChildValue("offset").c_str())));
    size_t index = 0;
    for (const std::string& documentId : m_order) {
        const Document& document = m_documents.at(documentId);
        if (document.invalid || document.table != mode.table || (!id.empty() && documentId != id))
            continue;
        if (index++ >= offset)
            AppendDocument(items, document, mode);
    }
    reply.SetChildValue("offset", std::to_string(offset));
    reply.SetChildValue("rows", std::to_string(items->children.size()));
    return YardReply(reply);
}

std::string FakeService::LoadingYard::InsertDocuments(const Mode& mode, const CAPPParamItem& params)
{
    const CAPPParamItem* posted = params.FindChild("items");
    // The workbench's new documents carry their loading time; other inserts are not the yard's.
    if (posted == nullptr || posted->children.empty() || posted->children.front()->FindChild("loading_time") == nullptr)
        return {};
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    reply.AddChild("msg", "ok");
    CAPPParamItem* items = reply.AddArray("items");
    for (const auto& child : posted->children) {
        Document document;
        document.table = mode.table;
        document.fields = YardFieldsOf(*child);
        const std::string id = std::to_string(m_nextDocumentId++);
        YardSet(document.fields, "id", id);
        YardSet(document.fields, "number", std::string(mode.table == kYardModes[0].table ? "YS" : "PC") + "20261219" + id);
        YardSet(document.fields, "transport_state", "loaded");
        m_order.push_back(id);
        AppendDocument(items, document, mode);
        m_documents[id] = std::move(document);
    }
    return YardReply(reply);
}

std::string FakeService::LoadingYard::SaveDocuments(const Mode& mode, const CAPPParamItem& params, bool /*insertNew*/)
{
    const CAPPParamItem* posted = params.FindChild("items");
    if (posted == nullptr || posted->children.empty() ||
        m_documents.count(posted->children.front()->GetChildValue("id")) == 0)
        return {};
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    reply.AddChild("msg", "ok");
    CAPPParamItem* items = reply.AddArray("items");
    for (const auto& child : posted->children) {
        const auto found = m_documents.find(child->GetChildValue("id"));
        if (found == m_documents.end() || found->second.invalid)
            return YardRefusal(u8"单据不存在");
        for (const auto& [name, value] : YardFieldsOf(*child))
            YardSet(found->second.fields, name, value);
        AppendDocument(items, found->second, mode);
    }
    return YardReply(reply);
}

std::string FakeService::LoadingYard::InvalidateDocuments(const Mode& /*mode*/, const CAPPParamItem& params)
{
    const CAPPParamItem* posted = params.FindChild("items");
    if (posted == nullptr || posted->children.empty() ||
        m_documents.count(posted->children.front()->GetChildValue("id")) == 0)
        return {};
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    reply.AddChild("msg", "ok");
    CAPPParamItem* items = reply.AddArray("items");
    for (const auto& child : posted->children) {
        const std::string id = child->GetChildValue("id");
        const auto found = m_documents.find(id);
        if (found == m_documents.end())
            continue;
        found->second.invalid = true;
        CAPPParamItem* item = items->AddObject("item");
        item->AddChild("id", id);
        item->AddChild("vehicle_number", YardValue(found->second.fields, "vehicle_number"));
        item->AddChild("is_invalid", "1");
    }
    return YardReply(reply);
}

std::string FakeService::LoadingYard::LoadGoods(const Mode& mode, const CAPPParamItem& params)
{
    const CAPPParamItem* posted = params.FindChild("items");
    if (posted == nullptr || posted->children.empty() ||
        m_documents.count(posted->children.front()->GetChildValue(mode.goodsKey)) == 0)
        return {};
    // Checked first: a load with one waybill already on a vehicle loads none of them.
    std::set<std::string> seen;
    for (const auto& child : posted->children) {
        const std::string waybill = child->GetChildValue("shipping_order_id");
        const auto document = m_documents.find(child->GetChildValue(mode.goodsKey));
        if (document == m_documents.end() || document->second.invalid || document->second.table != mode.table)
            return YardRefusal(u8"车辆单据不存在");
        if (FindWaybill(waybill) == nullptr || IsLoaded(waybill) || !seen.insert(waybill).second)
            return YardRefusal(u8"运单已装车，不能重复装载");
    }
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    reply.AddChild("msg", "ok");
    CAPPParamItem* items = reply.AddArray("items");
    for (const auto& child : posted->children) {
        const std::string waybill = child->GetChildValue("shipping_order_id");
        Fields row = *FindWaybill(waybill);
        for (const auto& [name, value] : YardFieldsOf(*child))
            YardSet(row, name, value);
        YardSet(row, "id", std::to_string(m_nextGoodsId++));
        m_documents[child->GetChildValue(mode.goodsKey)].goods.push_back(row);
        YardAppend(items, row);
    }
    return YardReply(reply);
}

std::string FakeService::LoadingYard::UnloadGoods(const Mode& mode, const CAPPParamItem& params)
{
    const CAPPParamItem* posted = params.FindChild("items");
    const auto heldByYard = [this](const std::string& id) {
        for (const auto& [documentId, document] : m_documents)
            for (const Fields& goods : document.goods)
                if (YardValue(goods, "id") == id)
                    return true;
        return false;
    };
    if (posted == nullptr || std::none_of(posted->children.begin(), posted->children.end(),
                                          [&](const auto& child) { return heldByYard(child->GetChildValue("id")); }))
        return {};
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    reply.AddChild("msg", "ok");
    CAPPParamItem* items = reply.AddArray("items");
    for (const auto& child : posted->children) {
        const std::string id = child->GetChildValue("id");
        for (auto& [documentId, document] : m_documents) {
            const auto found = std::find_if(document.goods.begin(), document.goods.end(),
                                            [&id](const Fields& goods) { return YardValue(goods, "id") == id; });
            if (found == document.goods.end())
                continue;
            CAPPParamItem* item = items->AddObject("item");
            item->AddChild("id", id);
            item->AddChild(mode.goodsKey, documentId);
            item->AddChild("shipping_order_id", YardValue(*found, "shipping_order_id"));
            document.goods.erase(found);
            break;
        }
    }
    return YardReply(reply);
}

std::string FakeService::LoadingYard::UnloadingPoints(const CAPPParamItem& params) const
{
    const auto found = m_documents.find(params.GetChildValue("id"));
    std::vector<Fields> points;
    if (found == m_documents.end()) {
        // A transport order of the arrival pages: its two sample points.
        points = {{{"dest_station_name", reinterpret_cast<const char*>(u8"上海浦东分拨中心")}, {"count", "3"}},
                  {{"dest_station_name", reinterpret_cast<const char*>(u8"苏州工业园区站")}, {"count", "2"}}};
        std::vector<const Fields*> rows;
        for (const Fields& point : points)
            rows.push_back(&point);
        return YardPage(rows, params);
    }
    for (const Fields& goods : found->second.goods) {
        const std::string station = YardValue(goods, "dest_station_name");
        auto point = std::find_if(points.begin(), points.end(),
                                  [&station](const Fields& each) { return YardValue(each, "dest_station_name") == station; });
        if (point == points.end()) {
            points.push_back({{"dest_station_name", station}, {"count", "0"}});
            point = points.end() - 1;
        }
        YardSet(*point, "count", std::to_string(std::atoi(YardValue(*point, "count").c_str()) + 1));
    }
    std::vector<const Fields*> rows;
    for (const Fields& point : points)
        rows.push_back(&point);
    return YardPage(rows, params);
}

std::vector<std::string> FakeService::LoadingYard::GoodsOf(const std::string& documentId) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<std::string> waybills;
    if (const auto found = m_documents.find(documentId); found != m_documents.end())
        for (const Fields& goods : found->second.goods)
            waybills.push_back(YardValue(goods, "shipping_order_id"));
    return waybills;
}

int FakeService::LoadingYard::LoadCount(const std::string& waybillId) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    int count = 0;
    for (const auto& [id, document] : m_documents)
        if (!document.invalid)
            for (const Fields& goods : document.goods)
                count += YardValue(goods, "shipping_order_id") == waybillId ? 1 : 0;
    return count;
}

std::string FakeService::LoadingYard::DocumentField(const std::string& documentId, const std::string& field) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_documents.find(documentId);
    return found != m_documents.end() ? YardValue(found->second.fields, field) : std::string();
}

std::vector<std::string> FakeService::LoadingYard::Documents(const std::string& table) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<std::string> ids;
    for (const std::string& id : m_order) {
        const Document& document = m_documents.at(id);
        if (!document.invalid && document.table == table)
            ids.push_back(id);
    }
    return ids;
}

void FakeService::LoadingYard::FillWarehouse(size_t count)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const Fields sample = m_waybills.front();
    for (size_t n = m_waybills.size(); n < count; ++n) {
        Fields waybill = sample;
        const int id = 66001 + static_cast<int>(n);
        YardSet(waybill, "id", std::to_string(id));
        YardSet(waybill, "number", "HZ2612" + std::to_string(190000 + n));
        m_waybills.push_back(std::move(waybill));
    }
}
