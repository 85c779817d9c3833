// Transfer orders as the service keeps them: the waybills of the branch's list answered as
// stock records for a new transfer, one by one or all of a contract carrier's; saved orders kept
// with their waybill and read back by id, an update stored as sent, the stations of a carrier
// bound to a company on the service, and the branch's list of transfer orders with what its
// buttons and menus do to them and the write-offs of their fees.

#include "tests/support/FakeServiceTransfers.h"

#include "tests/support/FakeService.h"

#include "src/numbers/FixedPoint.h"
#include "src/json/Json.h"
#include "src/params/ParamItem.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <map>
#include <string>
#include <vector>
#include <memory>
#include <mutex>

namespace
{

struct TransferShelf {
    std::mutex mutex;
    std::map<std::string, std::unique_ptr<CAPPParamItem>> orders; // by id
    int nextId = 76001;
    bool sampled = false;
};

TransferShelf& TransferShelfOf()
{
    static TransferShelf shelf;
    return shelf;
}

// The branch's transfer orders of the last days, taken onto the shelf at the first list query.
void SampleTransfers(TransferShelf& shelf)
{
    if (shelf.sampled)
        return;
    shelf.sampled = true;
    const std::string text = FakeService::FixtureText("api_queryRZTransferOrder.json");
    CAPPParamItem parsed;
    (void)ParseJsonText(&parsed, text.c_str(), static_cast<int>(text.size()));
    if (const CAPPParamItem* items = parsed.FindChild("items")) {
        for (const auto& item : items->children) {
            auto order = std::make_unique<CAPPParamItem>();
            order->CopyFrom(item.get());
            order->name = "item";
            shelf.orders[order->GetChildValue("id")] = std::move(order);
        }
    }
}

// The branch's waybill of that id as its stock record, or null.
std::unique_ptr<CAPPParamItem> StockWaybill(const std::string& id)
{
    if (id.empty())
        return nullptr;
    const std::string text = FakeService::FixtureText("api_queryRZSOrder_origin.json");
    CAPPParamItem parsed;
    (void)ParseJsonText(&parsed, text.c_str(), static_cast<int>(text.size()));
    const CAPPParamItem* items = parsed.FindChild("items");
    if (items == nullptr)
        return nullptr;
    for (const auto& item : items->children) {
        if (item->GetChildValue("id") != id)
            continue;
        auto waybill = std::make_unique<CAPPParamItem>();
        waybill->CopyFrom(item.get());
        waybill->name = "item";
        // What a stock record carries beyond the list's columns.
        waybill->SetChildValue("split_type", "not");
        waybill->SetChildValue("delivery_type", "delivery");
        waybill->SetChildValue("receipt_type", "sign");
        waybill->SetChildValue("number_of_receipt", "1");
        waybill->SetChildValue("collection_fee", "0");
        waybill->SetChildValue("remark", reinterpret_cast<const char*>(u8"小心轻放"));
        return waybill;
    }
    return nullptr;
}

// The branch's waybills in stock that name the carrier as their contract carrier.
std::vector<std::unique_ptr<CAPPParamItem>> ContractCarrierStock(const std::string& carrier)
{
    std::vector<std::unique_ptr<CAPPParamItem>> stock;
    const std::string text = FakeService::FixtureText("api_queryRZSOrder_origin.json");
    CAPPParamItem parsed;
    (void)ParseJsonText(&parsed, text.c_str(), static_cast<int>(text.size()));
    if (const CAPPParamItem* items = parsed.FindChild("items")) {
        for (const auto& item : items->children) {
            if (item->GetChildValue("c_carrier_name") == carrier &&
                item->GetChildValue("shipping_order_state") == "waiting" && item->GetChildValue("is_invalid") != "1")
                if (std::unique_ptr<CAPPParamItem> waybill = StockWaybill(item->GetChildValue("id"))) {
                    // The rows come for new orders: the waybill's quantities and money under the
                    // order's names.
                    const std::pair<const char*, const char*> named[] = {
                        {"r_piece", "piece"},         {"r_weight", "weight"},   {"r_volume", "volume"},
                        {"s_total_fee", "total_fee"}, {"c_collect", "collect"}, {"s_remark", "remark"}};
                    for (const auto& [order, own] : named)
                        waybill->SetChildValue(order, waybill->GetChildValue(own));
                    stock.push_back(std::move(waybill));
                }
        }
    }
    return stock;
}

std::string Rows(const std::vector<const CAPPParamItem*>& rows)
{
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* items = reply.AddArray("items");
    for (const CAPPParamItem* row : rows) {
        CAPPParamItem* copy = items->AddObject("item");
        copy->CopyFrom(row);
        copy->name = "item";
    }
    reply.AddChild("offset", "0");
    reply.AddChild("rows", std::to_string(rows.size()));
    reply.AddChild("total", std::to_string(rows.size()));
    return reply.ToJson();
}

// Departments of a company: its branches as dispatch stations (asked for by state), its sites
// as destinations with their contact data.
std::string Departments(const CAPPParamItem& params)
{
    const std::string wanted = params.GetChildValue("department_type") == "site" ? "site" : "branch";
    return FakeService::PagedFixture("api_queryDepartmentInfo.json", 0, 0,
                                     {{"company_id", params.GetChildValue("company_id")}, {"department_type", wanted}});
}

// The ids a request names: one per item, or the request's own.
std::vector<std::string> NamedIds(const CAPPParamItem& params)
{
    std::vector<std::string> ids;
    if (const CAPPParamItem* items = params.FindChild("items")) {
        for (const auto& item : items->children)
            ids.push_back(item->GetChildValue("id"));
    } else if (!params.GetChildValue("id").empty()) {
        ids.push_back(params.GetChildValue("id"));
    }
    return ids;
}

// The shelf's orders the list's conditions select, in the order of their ids, paged as asked.
std::string ListOrders(TransferShelf& shelf, const CAPPParamItem& params)
{
    std::vector<const CAPPParamItem*> rows;
    for (const auto& [id, order] : shelf.orders) {
        bool wanted = true;
        for (const char* field : {"out_type", "transfer_order_state", "receipt_state", "carrier_name", "carrier_number"}) {
            const std::string value = params.GetChildValue(field);
            if (!value.empty() && order->GetChildValue(field) != value)
                wanted = false;
        }
        if (wanted)
            rows.push_back(order.get());
    }
    const size_t total = rows.size();
    const size_t offset = std::min<size_t>(std::strtoul(params.GetChildValue("offset").c_str(), nullptr, 10), total);
    const size_t asked = std::strtoul(params.GetChildValue("rows").c_str(), nullptr, 10);
    std::vector<const CAPPParamItem*> page(rows.begin() + static_cast<std::ptrdiff_t>(offset),
                                           asked > 0 && offset + asked < total
                                               ? rows.begin() + static_cast<std::ptrdiff_t>(offset + asked)
                                               : rows.end());
    std::string reply = Rows(page);
    // The page's place in the whole list.
    CAPPParamItem parsed;
    (void)ParseJsonText(&parsed, reply.c_str(), static_cast<int>(reply.size()));
    parsed.SetChildValue("offset", std::to_string(offset));
    parsed.SetChildValue("total", std::to_string(total));
    return parsed.ToJson();
}

// What a list action does to each order it names: the field and the value it sets.
struct TransferChange {
    const char* path;
    const char* field;
    const char* value;
};

constexpr TransferChange kTransferChanges[] = {
    {"/api/verifyRZTransferOrder", "is_verified", "1"},
    {"/api/unverifyRZTransferOrder", "is_verified", "0"},
    {"/api/arrivedRZTransferOrder", "transfer_order_state", "arrived"},
    {"/api/unarrivedRZTransferOrder", "transfer_order_state", "working"},
    {"/api/clearTSOrderIFError", "if_err", "0"},
    {"/api/signedRZTransferReceipt", "receipt_state", "signed"},
    {"/api/unsignedRZTransferReceipt", "receipt_state", "waiting"},
    {"/api/handedRZTransferReceipt", "receipt_state", "handin"},
    {"/api/unhandedRZTransferReceipt", "receipt_state", "signed"},
    {"/api/recvedRZTransferReceipt", "receipt_state", "recved"},
    {"/api/unrecvedRZTransferReceipt", "receipt_state", "signed"},
};

std::string ChangeOrders(TransferShelf& shelf, const CAPPParamItem& params, const TransferChange& change)
{
    std::vector<const CAPPParamItem*> changed;
    for (const std::string& id : NamedIds(params)) {
        auto found = shelf.orders.find(id);
        // An interface error is cleared under the order it was raised for.
        if (found == shelf.orders.end() && std::string(change.field) == "if_err") {
            for (auto it = shelf.orders.begin(); it != shelf.orders.end(); ++it)
                if (it->second->GetChildValue("transfer_order_id") == id)
                    found = it;
        }
        if (found == shelf.orders.end())
            return R"({"code":"404","msg":"no such transfer order"})";
        found->second->SetChildValue(change.field, change.value);
        changed.push_back(found->second.get());
    }
    return Rows(changed);
}

// The transfer lists depart and call back their orders on the transport orders' paths: orders
// that are all transfer orders leave loaded for working and come back; a step out of order
// changes none of them. A departure keeps the time each order was sent with.
struct TransferDeparture {
    const char* path;
    const char* from;
    const char* to;
    const char* stamp = nullptr; // the time field the step keeps as the request sent it
};

constexpr TransferDeparture kTransferDepartures[] = {
    {"/api/departRZTransportOrder", "loaded", "working", "dispatch_time"},
    {"/api/undepartRZTransportOrder", "working", "loaded"},
};

std::string DepartOrders(TransferShelf& shelf, const CAPPParamItem& params, const TransferDeparture& step)
{
    const std::vector<std::string> ids = NamedIds(params);
    // Documents of other kinds depart elsewhere.
    if (ids.empty() || std::any_of(ids.begin(), ids.end(),
                                   [&shelf](const std::string& id) { return shelf.orders.count(id) == 0; }))
        return {};
    for (const std::string& id : ids)
        if (shelf.orders[id]->GetChildValue("transfer_order_state") != step.from)
            return reinterpret_cast<const char*>(u8R"({"code":"1","msg":"中转单状态已改变，请刷新后重试"})");
    std::vector<const CAPPParamItem*> changed;
    const CAPPParamItem* items = params.FindChild("items");
    for (const std::string& id : ids) {
        CAPPParamItem& order = *shelf.orders[id];
        order.SetChildValue("transfer_order_state", step.to);
        const CAPPParamItem* sent = items != nullptr ? items->FindChildWhere("id", id) : nullptr;
        if (step.stamp != nullptr && sent != nullptr && !sent->GetChildValue(step.stamp).empty())
            order.SetChildValue(step.stamp, sent->GetChildValue(step.stamp));
        changed.push_back(&order);
    }
    return Rows(changed);
}

constexpr int kTransferMoneyDecimals = 2;

// A fee of an order written off: each item must fit what the fee still owes, or nothing is booked.
std::string WriteOffOrders(TransferShelf& shelf, const CAPPParamItem& params)
{
    const CAPPParamItem* posted = params.FindChild("items");
    if (posted == nullptr || posted->children.empty())
        return {};
    for (const auto& item : posted->children) {
        const auto found = shelf.orders.find(item->GetChildValue("bill_id"));
        // Another ledger's document.
        if (found == shelf.orders.end())
            return {};
        const std::string fee = item->GetChildValue("fee_type");
        const INT64 amount = ParseFixedPoint(item->GetChildValue("amount"), kTransferMoneyDecimals);
        const INT64 owed = ParseFixedPoint(found->second->GetChildValue(fee), kTransferMoneyDecimals) -
                           ParseFixedPoint(found->second->GetChildValue("v_" + fee), kTransferMoneyDecimals);
        if (fee.empty() || amount <= 0 || amount > owed)
            return reinterpret_cast<const char*>(u8R"({"code":"400","msg":"核销金额超出未核销金额"})");
    }
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* rows = reply.AddArray("items");
    for (const auto& item : posted->children) {
        CAPPParamItem& order = *shelf.orders[item->GetChildValue("bill_id")];
        const std::string fee = item->GetChildValue("fee_type");
        const INT64 done = ParseFixedPoint(order.GetChildValue("v_" + fee), kTransferMoneyDecimals) +
                           ParseFixedPoint(item->GetChildValue("amount"), kTransferMoneyDecimals);
        order.SetChildValue("v_" + fee, FixedToString(done, kTransferMoneyDecimals));
        CAPPParamItem* row = rows->AddObject("item");
        row->AddChild("id", order.GetChildValue("id"));
        row->AddChild("v_" + fee, FixedToString(done, kTransferMoneyDecimals));
    }
    return reply.ToJson();
}

std::string SaveOrders(TransferShelf& shelf, const CAPPParamItem& params, bool insert)
{
    const CAPPParamItem* posted = params.FindChild("items");
    if (posted == nullptr || posted->children.empty())
        return R"({"code":"400","msg":"no transfer order"})";
    std::vector<const CAPPParamItem*> saved;
    for (const auto& item : posted->children) {
        std::string id = item->GetChildValue("id");
        if (insert) {
            id = std::to_string(shelf.nextId++);
        } else if (shelf.orders.count(id) == 0) {
            return {};
        }
        auto order = std::make_unique<CAPPParamItem>();
        if (!insert)
            order->CopyFrom(shelf.orders[id].get());
        // An update is stored as it was sent.
        for (const auto& field : item->children)
            order->SetChildValue(field->name, field->value);
        order->SetChildValue("id", id);
        if (insert) {
            order->SetChildValue("number", "ZZ26121900" + id.substr(id.size() - 2));
            if (order->GetChildValue("transfer_order_state").empty())
                order->SetChildValue("transfer_order_state", "draft");
            order->SetChildValue("is_closed", "0");
            order->SetChildValue("is_verified", "0");
            order->SetChildValue("is_reconciled", "0");
        }
        if (std::unique_ptr<CAPPParamItem> waybill = StockWaybill(order->GetChildValue("shipping_order_id"))) {
            order->RemoveChildren("RZ_SHIPPING_ORDER");
            waybill->name = "RZ_SHIPPING_ORDER";
            order->AppendChild(waybill.release());
        }
        shelf.orders[id] = std::move(order);
        saved.push_back(shelf.orders[id].get());
    }
    return Rows(saved);
}

} // namespace

bool HoldsTransferOrderNumbered(const std::string& number)
{
    TransferShelf& shelf = TransferShelfOf();
    std::lock_guard<std::mutex> lock(shelf.mutex);
    SampleTransfers(shelf);
    return std::any_of(shelf.orders.begin(), shelf.orders.end(),
                       [&number](const auto& held) { return held.second->GetChildValue("number") == number; });
}

void ResetTransferOrders()
{
    TransferShelf& shelf = TransferShelfOf();
    std::lock_guard<std::mutex> lock(shelf.mutex);
    const TransferShelf fresh;
    shelf.orders.clear();
    shelf.nextId = fresh.nextId;
    shelf.sampled = false;
}

std::string TransferAnswer(const std::string& path, const CAPPParamItem& params)
{
    if (path == "/api/queryRZSOrderInventory" && !params.GetChildValue("c_carrier_name").empty()) {
        const auto stock = ContractCarrierStock(params.GetChildValue("c_carrier_name"));
        std::vector<const CAPPParamItem*> rows;
        for (const auto& waybill : stock)
            rows.push_back(waybill.get());
        return Rows(rows);
    }
    if (path == "/api/queryRZSOrderInventory" || path == "/api/queryDCSOrderInventory") {
        const std::unique_ptr<CAPPParamItem> waybill = StockWaybill(params.GetChildValue("id"));
        return waybill != nullptr ? Rows({waybill.get()}) : std::string();
    }
    if (path == "/api/queryDepartmentInfo")
        return Departments(params);
    // A document asked for by its number alone is the number pick's, answered with the others.
    if (path == "/api/queryRZTransferOrder" && !params.GetChildValue("number").empty())
        return {};
    const TransferChange* change = nullptr;
    for (const TransferChange& entry : kTransferChanges)
        if (path == entry.path)
            change = &entry;
    // Rows of an Excel import belong to the import ledger.
    if (const CAPPParamItem* items = params.FindChild("items");
        items != nullptr && !items->children.empty() && items->children.front()->GetChildValue("is_import") == "1")
        return {};
    const auto departure = std::find_if(std::begin(kTransferDepartures), std::end(kTransferDepartures),
                                        [&path](const TransferDeparture& step) { return path == step.path; });
    const bool departing = departure != std::end(kTransferDepartures);
    if (change == nullptr && !departing && path != "/api/insertRZTransferOrder" && path != "/api/updateRZTransferOrder" &&
        path != "/api/queryRZTransferOrder" && path != "/api/invalidRZTransferOrder" &&
        path != "/api/deleteRZTransferOrder" && path != "/api/calcRZTransferOrderFreight" &&
        path != "/api/insertRZTransferOrderVerification")
        return {};
    TransferShelf& shelf = TransferShelfOf();
    std::lock_guard<std::mutex> lock(shelf.mutex);
    SampleTransfers(shelf);
    if (departing)
        return DepartOrders(shelf, params, *departure);
    if (change != nullptr)
        return ChangeOrders(shelf, params, *change);
    if (path == "/api/insertRZTransferOrderVerification")
        return WriteOffOrders(shelf, params);
    if (path == "/api/deleteRZTransferOrder") {
        // The reply names each order it took away, as the list removes its rows by them.
        CAPPParamItem reply;
        reply.AddChild("code", "0");
        CAPPParamItem* items = reply.AddArray("items");
        for (const std::string& id : NamedIds(params)) {
            if (shelf.orders.erase(id) == 0)
                continue;
            CAPPParamItem* item = items->AddObject("item");
            item->AddChild("id", id);
            item->AddChild("is_deleted", "1");
        }
        return reply.ToJson();
    }
    // The freight of the orders the conditions select is worked out again on the service.
    if (path == "/api/calcRZTransferOrderFreight")
        return ListOrders(shelf, params);
    if (path == "/api/invalidRZTransferOrder") {
        // An invalidated order stays, marked so.
        std::vector<const CAPPParamItem*> changed;
        const CAPPParamItem* items = params.FindChild("items");
        std::vector<std::string> ids;
        if (items != nullptr) {
            for (const auto& item : items->children)
                ids.push_back(item->GetChildValue("id"));
        } else {
            ids.push_back(params.GetChildValue("id"));
        }
        for (const std::string& id : ids) {
            auto found = shelf.orders.find(id);
            if (found == shelf.orders.end())
                return R"({"code":"404","msg":"no such transfer order"})";
            found->second->SetChildValue("is_invalid", "1");
            changed.push_back(found->second.get());
        }
        return Rows(changed);
    }
    if (path == "/api/queryRZTransferOrder") {
        if (params.GetChildValue("id").empty())
            return ListOrders(shelf, params);
        auto found = shelf.orders.find(params.GetChildValue("id"));
        return found != shelf.orders.end() ? Rows({found->second.get()}) : std::string();
    }
    return SaveOrders(shelf, params, path == "/api/insertRZTransferOrder");
}
