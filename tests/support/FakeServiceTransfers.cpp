// Transfer orders as the service keeps them, in the record store: the waybills of the branch's
// list answered as stock records for a new transfer, one by one or all of a contract carrier's;
// saved orders kept with their waybill and read back by id, an update stored as sent, the stations
// of a carrier bound to a company on the service, and the branch's list of transfer orders with
// what its buttons and menus do to them and the write-offs of their fees.

#include "tests/support/FakeServiceTransfers.h"

#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeRecordTables.h"
#include "tests/support/FakeService.h"
#include "tests/support/FakeServiceTransportChain.h"
#include "tests/support/StoreReplies.h"

#include "src/json/Json.h"
#include "src/numbers/FixedPoint.h"
#include "src/params/ParamItem.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace
{

using Record = FakeRecordStore::Record;

// The stored order as the service sends it.
std::unique_ptr<CAPPParamItem> OrderNode(const FakeRecordStore& store, const Record& record)
{
    auto order = std::make_unique<CAPPParamItem>();
    order->name = "item";
    store.WriteRecord(record, *order);
    return order;
}

std::optional<Record> FindOrder(FakeRecordStore& store, const std::string& id)
{
    return id.empty() ? std::nullopt : store.Find(kTransferOrderRecords, id);
}

// Every stored order, by id.
std::vector<Record> AllOrders(FakeRecordStore& store)
{
    std::vector<Record> orders = store.Query(kTransferOrderRecords, {});
    std::stable_sort(orders.begin(), orders.end(), [](const Record& one, const Record& other) {
        return std::atoll(one.at("id").c_str()) < std::atoll(other.at("id").c_str());
    });
    return orders;
}

// The branch's waybill of that id as its stock record, or null: the store's, so that a waybill
// entered today is transferred as it was saved.
std::unique_ptr<CAPPParamItem> StockWaybill(FakeRecordStore& store, const std::string& id)
{
    const std::optional<Record> held = id.empty() ? std::nullopt : store.Find(kWaybillRecords, id);
    if (!held)
        return nullptr;
    auto waybill = std::make_unique<CAPPParamItem>();
    waybill->name = "item";
    store.WriteRecord(*held, *waybill);
    // What a stock record carries beyond the list's columns, where the waybill names none.
    const std::pair<const char*, const char*> kept[] = {
        {"split_type", "not"},    {"delivery_type", "delivery"},
        {"receipt_type", "sign"}, {"number_of_receipt", "1"},
        {"collection_fee", "0"},  {"remark", reinterpret_cast<const char*>(u8"小心轻放")}};
    for (const auto& [field, value] : kept)
        if (waybill->GetChildValue(field).empty())
            waybill->SetChildValue(field, value);
    return waybill;
}

// The branch's waybills in stock that name the carrier as their contract carrier.
std::vector<std::unique_ptr<CAPPParamItem>> ContractCarrierStock(FakeRecordStore& store,
                                                                 const std::string& carrier)
{
    std::vector<std::unique_ptr<CAPPParamItem>> stock;
    for (const Record& held : store.Query(
             kWaybillRecords, {{"c_carrier_name", {carrier}}, {"shipping_order_state", {"waiting"}}})) {
        const auto invalid = held.find("is_invalid");
        if (invalid != held.end() && invalid->second == "1")
            continue;
        if (std::unique_ptr<CAPPParamItem> waybill = StockWaybill(store, held.at("id"))) {
            // The rows come for new orders: the waybill's quantities and money under the order's
            // names.
            const std::pair<const char*, const char*> named[] = {
                {"r_piece", "piece"},         {"r_weight", "weight"},   {"r_volume", "volume"},
                {"s_total_fee", "total_fee"}, {"c_collect", "collect"}, {"s_remark", "remark"}};
            for (const auto& [order, own] : named)
                waybill->SetChildValue(order, waybill->GetChildValue(own));
            stock.push_back(std::move(waybill));
        }
    }
    return stock;
}

std::string RowsReply(const std::vector<const CAPPParamItem*>& rows)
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

std::string RowsReply(const std::vector<std::unique_ptr<CAPPParamItem>>& rows)
{
    std::vector<const CAPPParamItem*> listed;
    for (const auto& row : rows)
        listed.push_back(row.get());
    return RowsReply(listed);
}

// The company signed in (the sign-in names 1001): its departments are those 网点管理 keeps.
constexpr const char* kOwnCompanyId = "1001";

// Departments of a company: its branches as dispatch stations (the enabled ones when the form
// asks so), its sites as destinations with their contact data. Another company's are the
// service's records of that company.
std::string Departments(FakeRecordStore& store, const CAPPParamItem& params)
{
    const std::string company = params.GetChildValue("company_id");
    const std::string wanted = params.GetChildValue("department_type") == "site" ? "site" : "branch";
    std::vector<FakeRecordStore::Condition> where = {{"department_type", {wanted}}};
    if (company != kOwnCompanyId) {
        if (!company.empty())
            where.push_back({"company_id", {company}});
        return store_replies::RowsReply(store.Query(kCompanyDepartmentRecords, where), 0, 0);
    }
    if (const std::string state = params.GetChildValue("department_state"); !state.empty())
        where.push_back({"department_state", {state}});
    std::vector<Record> rows;
    for (Record& department : store.Query(kDepartmentRecords, where)) {
        const std::string name = store_replies::Field(department, "name");
        department["company_id"] = company;
        department["dispatch_station_name"] = name;
        department["dest_station_name"] = name;
        department["dest_station_phone"] = store_replies::Field(department, "phone");
        department["dest_station_address"] = store_replies::Field(department, "address");
        rows.push_back(std::move(department));
    }
    return store_replies::RowsReply(rows, 0, 0);
}

// The ids a request names: one per item, or the request's own.
std::vector<std::string> TransferIds(const CAPPParamItem& params)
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

// The stored orders the list's conditions select, in the order of their ids, paged as asked.
std::string ListOrders(FakeRecordStore& store, const CAPPParamItem& params)
{
    std::vector<std::unique_ptr<CAPPParamItem>> held;
    std::vector<const CAPPParamItem*> rows;
    for (const Record& order : AllOrders(store)) {
        bool wanted = true;
        for (const char* field :
             {"out_type", "transfer_order_state", "receipt_state", "carrier_name", "carrier_number"}) {
            const std::string value = params.GetChildValue(field);
            const auto found = order.find(field);
            if (!value.empty() && (found == order.end() || found->second != value))
                wanted = false;
        }
        if (wanted) {
            held.push_back(OrderNode(store, order));
            rows.push_back(held.back().get());
        }
    }
    const size_t total = rows.size();
    const size_t offset =
        std::min<size_t>(std::strtoul(params.GetChildValue("offset").c_str(), nullptr, 10), total);
    const size_t asked = std::strtoul(params.GetChildValue("rows").c_str(), nullptr, 10);
    std::vector<const CAPPParamItem*> page(rows.begin() + static_cast<std::ptrdiff_t>(offset),
                                           asked > 0 && offset + asked < total
                                               ? rows.begin() + static_cast<std::ptrdiff_t>(offset + asked)
                                               : rows.end());
    std::string reply = RowsReply(page);
    // The page's place in the whole list.
    CAPPParamItem parsed;
    (void)ParseJsonText(&parsed, reply.c_str(), static_cast<int>(reply.size()));
    parsed.SetChildValue("offset", std::to_string(offset));
    parsed.SetChildValue("total", std::to_string(total));
    return parsed.ToJson();
}

// What a list action does to each order it names: the field and the value it sets, and the value
// the field must hold first (null: any).
struct TransferChange {
    const char* path;
    const char* field;
    const char* value;
    const char* from = nullptr;
};

constexpr TransferChange kTransferChanges[] = {
    {"/api/verifyRZTransferOrder", "is_verified", "1"},
    {"/api/unverifyRZTransferOrder", "is_verified", "0"},
    {"/api/arrivedRZTransferOrder", "transfer_order_state", "arrived", "working"},
    {"/api/unarrivedRZTransferOrder", "transfer_order_state", "working", "arrived"},
    {"/api/clearTSOrderIFError", "if_err", "0"},
    {"/api/signedRZTransferReceipt", "receipt_state", "signed"},
    {"/api/unsignedRZTransferReceipt", "receipt_state", "waiting"},
    {"/api/handedRZTransferReceipt", "receipt_state", "handin"},
    {"/api/unhandedRZTransferReceipt", "receipt_state", "signed"},
    {"/api/recvedRZTransferReceipt", "receipt_state", "recved"},
    {"/api/unrecvedRZTransferReceipt", "receipt_state", "signed"},
};

constexpr TransferChange kInvalidation = {"/api/invalidRZTransferOrder", "is_invalid", "1"};

std::string ChangeOrders(FakeRecordStore& store, const CAPPParamItem& params, const TransferChange& change)
{
    // Every order named is held and in the state the step leaves, or none changes.
    const std::vector<std::string> ids = TransferIds(params);
    if (ids.empty())
        return FakeRecordStore::MissingField(kTransferOrderRecords, "id");
    std::vector<std::string> named;
    for (const std::string& id : ids) {
        if (id.empty())
            return FakeRecordStore::MissingField(kTransferOrderRecords, "id");
        std::string held = FindOrder(store, id) ? id : std::string();
        // An interface error is cleared under the order it was raised for.
        if (held.empty() && std::string(change.field) == "if_err" && !id.empty()) {
            const std::vector<Record> raised =
                store.Query(kTransferOrderRecords, {{"transfer_order_id", {id}}}, 0, 1);
            if (!raised.empty())
                held = raised.front().at("id");
        }
        if (held.empty())
            return FakeRecordStore::UnknownRecord(kTransferOrderRecords, id);
        if (const Record order = *FindOrder(store, held);
            change.from != nullptr && store_replies::Field(order, change.field) != change.from)
            return FakeRecordStore::OutOfOrder(kTransferOrderRecords, store_replies::Field(order, "number"));
        named.push_back(held);
    }
    std::vector<std::unique_ptr<CAPPParamItem>> changed;
    for (const std::string& id : named) {
        (void)store.Update(kTransferOrderRecords, id, Record{{change.field, change.value}});
        changed.push_back(OrderNode(store, *FindOrder(store, id)));
    }
    return RowsReply(changed);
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

std::string DepartOrders(FakeRecordStore& store, const CAPPParamItem& params, const TransferDeparture& step)
{
    const std::vector<std::string> ids = TransferIds(params);
    // Documents of other kinds depart elsewhere.
    if (ids.empty() || std::any_of(ids.begin(), ids.end(),
                                   [&store](const std::string& id) { return !FindOrder(store, id); }))
        return {};
    for (const std::string& id : ids)
        if (const Record order = *FindOrder(store, id); order.at("transfer_order_state") != step.from) {
            const auto number = order.find("number");
            return FakeRecordStore::OutOfOrder(kTransferOrderRecords,
                                               number != order.end() ? number->second : id);
        }
    std::vector<std::unique_ptr<CAPPParamItem>> changed;
    const CAPPParamItem* items = params.FindChild("items");
    for (const std::string& id : ids) {
        Record fields = {{"transfer_order_state", step.to}};
        const CAPPParamItem* sent = items != nullptr ? items->FindChildWhere("id", id) : nullptr;
        if (step.stamp != nullptr && sent != nullptr && !sent->GetChildValue(step.stamp).empty())
            fields[step.stamp] = sent->GetChildValue(step.stamp);
        (void)store.Update(kTransferOrderRecords, id, fields);
        changed.push_back(OrderNode(store, *FindOrder(store, id)));
    }
    return RowsReply(changed);
}

constexpr int kTransferMoneyDecimals = 2;

// A fee of an order written off from the transfer list's row menu: each item must fit what the
// fee still owes, or nothing is booked.
std::string WriteOffOrders(FakeRecordStore& store, const CAPPParamItem& params)
{
    const CAPPParamItem* posted = params.FindChild("items");
    if (posted == nullptr || posted->children.empty())
        return {};
    for (const auto& item : posted->children) {
        const std::optional<Record> order = FindOrder(store, item->GetChildValue("bill_id"));
        // Another ledger's document.
        if (!order)
            return {};
        const std::string fee = item->GetChildValue("fee_type");
        const auto held = [&](const std::string& field) {
            const auto found = order->find(field);
            return ParseFixedPoint(found != order->end() ? found->second : std::string(),
                                   kTransferMoneyDecimals);
        };
        const INT64 amount = ParseFixedPoint(item->GetChildValue("amount"), kTransferMoneyDecimals);
        if (fee.empty() || amount <= 0 || amount > held(fee) - held("v_" + fee))
            return reinterpret_cast<const char*>(u8R"({"code":"400","msg":"核销金额超出未核销金额"})");
    }
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* rows = reply.AddArray("items");
    for (const auto& item : posted->children) {
        const std::string id = item->GetChildValue("bill_id");
        const std::string fee = item->GetChildValue("fee_type");
        const Record order = *FindOrder(store, id);
        const auto verified = order.find("v_" + fee);
        const INT64 done = ParseFixedPoint(verified != order.end() ? verified->second : std::string(),
                                           kTransferMoneyDecimals) +
                           ParseFixedPoint(item->GetChildValue("amount"), kTransferMoneyDecimals);
        (void)store.Update(kTransferOrderRecords, id,
                           Record{{"v_" + fee, FixedToString(done, kTransferMoneyDecimals)}});
        CAPPParamItem* row = rows->AddObject("item");
        row->AddChild("id", id);
        row->AddChild("v_" + fee, FixedToString(done, kTransferMoneyDecimals));
    }
    return reply.ToJson();
}

std::string SaveOrders(FakeRecordStore& store, const CAPPParamItem& params, bool insert)
{
    const CAPPParamItem* posted = params.FindChild("items");
    if (posted == nullptr || posted->children.empty())
        return FakeRecordStore::MissingField(kTransferOrderRecords, "items");
    // An update of an order the service does not hold is another ledger's.
    if (!insert)
        for (const auto& item : posted->children)
            if (!FindOrder(store, item->GetChildValue("id")))
                return {};
    std::vector<std::unique_ptr<CAPPParamItem>> saved;
    for (const auto& item : posted->children) {
        // An update is stored as it was sent.
        CAPPParamItem order;
        order.CopyFrom(item.get());
        order.name = "item";
        if (std::unique_ptr<CAPPParamItem> waybill =
                StockWaybill(store, order.GetChildValue("shipping_order_id"))) {
            order.RemoveChildren("RZ_SHIPPING_ORDER");
            waybill->name = "RZ_SHIPPING_ORDER";
            waybill->type = "object";
            order.AppendChild(waybill.release());
        }
        std::string id = order.GetChildValue("id");
        if (insert) {
            order.RemoveChildren("id");
            order.RemoveChildren("number");
            if (order.GetChildValue("transfer_order_state").empty())
                order.SetChildValue("transfer_order_state", "draft");
            for (const char* flag : {"is_closed", "is_verified", "is_reconciled"})
                order.SetChildValue(flag, "0");
            std::string refusal;
            const std::optional<Record> stored = store.Insert(kTransferOrderRecords, order, &refusal);
            if (!stored)
                return refusal;
            id = stored->at("id");
        } else {
            (void)store.Update(kTransferOrderRecords, id, order);
        }
        saved.push_back(OrderNode(store, *FindOrder(store, id)));
    }
    return RowsReply(saved);
}

// A waybill's carrier chosen ahead of its transfer: the carrier fields the form sends, stored on
// each waybill named; one waybill the store does not hold refuses the whole request.
std::string SetWaybillCarrier(FakeRecordStore& store, const CAPPParamItem& params)
{
    const CAPPParamItem* items = params.FindChild("items");
    if (items == nullptr || items->children.empty())
        return FakeRecordStore::MissingField(kWaybillRecords, "items");
    for (const auto& item : items->children)
        if (!store.Find(kWaybillRecords, item->GetChildValue("id")))
            return FakeRecordStore::UnknownRecord(kWaybillRecords, item->GetChildValue("id"));
    for (const auto& item : items->children) {
        Record carrier;
        for (const auto& field : item->children)
            if (field->name.rfind("c_carrier_", 0) == 0)
                carrier[field->name] = field->value;
        (void)store.Update(kWaybillRecords, item->GetChildValue("id"), carrier);
    }
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    reply.AddChild("msg", reinterpret_cast<const char*>(u8"保存成功"));
    return reply.ToJson();
}

} // namespace

bool HoldsTransferOrderNumbered(FakeRecordStore& store, const std::string& number)
{
    return !number.empty() && !store.Query(kTransferOrderRecords, {{"number", {number}}}, 0, 1).empty();
}

std::string TransferAnswer(FakeRecordStore& store, const std::string& path, const CAPPParamItem& params)
{
    if (path == "/api/queryRZSOrderInventory" && !params.GetChildValue("c_carrier_name").empty()) {
        const auto stock = ContractCarrierStock(store, params.GetChildValue("c_carrier_name"));
        std::vector<const CAPPParamItem*> rows;
        for (const auto& waybill : stock)
            rows.push_back(waybill.get());
        return RowsReply(rows);
    }
    if (path == "/api/queryRZSOrderInventory" || path == "/api/queryDCSOrderInventory") {
        const std::unique_ptr<CAPPParamItem> waybill = StockWaybill(store, params.GetChildValue("id"));
        // The distribution centre answers for the waybills standing in its warehouse.
        if (waybill == nullptr ||
            (path == "/api/queryDCSOrderInventory" && !waybill->GetChildValue("wms").empty()))
            return {};
        return RowsReply({waybill.get()});
    }
    if (path == "/api/queryDepartmentInfo")
        return Departments(store, params);
    if (path == "/api/setRZSOrderCarrier")
        return SetWaybillCarrier(store, params);
    if (path == "/api/queryRZTransferOrderUnpayFee")
        return UnpaidFeeReply(store, store.Query(kTransferOrderRecords, {}), params, {"carrier_name"});
    // A document asked for by its number alone is the number pick's, answered with the others.
    if (path == "/api/queryRZTransferOrder" && !params.GetChildValue("number").empty())
        return {};
    const TransferChange* change = nullptr;
    for (const TransferChange& entry : kTransferChanges)
        if (path == entry.path)
            change = &entry;
    // RowsReply of an Excel import belong to the import ledger.
    if (const CAPPParamItem* items = params.FindChild("items");
        items != nullptr && !items->children.empty() &&
        items->children.front()->GetChildValue("is_import") == "1")
        return {};
    const auto departure = std::find_if(std::begin(kTransferDepartures), std::end(kTransferDepartures),
                                        [&path](const TransferDeparture& step) { return path == step.path; });
    const bool departing = departure != std::end(kTransferDepartures);
    if (change == nullptr && !departing && path != "/api/insertRZTransferOrder" &&
        path != "/api/updateRZTransferOrder" && path != "/api/queryRZTransferOrder" &&
        path != "/api/invalidRZTransferOrder" && path != "/api/deleteRZTransferOrder" &&
        path != "/api/calcRZTransferOrderFreight" && path != "/api/insertRZTransferOrderVerification")
        return {};
    if (departing)
        return DepartOrders(store, params, *departure);
    if (change != nullptr)
        return ChangeOrders(store, params, *change);
    if (path == "/api/insertRZTransferOrderVerification")
        return WriteOffOrders(store, params);
    if (path == "/api/deleteRZTransferOrder") {
        // The reply names each order it took away, as the list removes its rows by them.
        CAPPParamItem reply;
        reply.AddChild("code", "0");
        CAPPParamItem* items = reply.AddArray("items");
        for (const std::string& id : TransferIds(params)) {
            if (id.empty() || !store.Remove(kTransferOrderRecords, id))
                continue;
            CAPPParamItem* item = items->AddObject("item");
            item->AddChild("id", id);
            item->AddChild("is_deleted", "1");
        }
        return reply.ToJson();
    }
    // The freight of the orders the conditions select is worked out again on the service.
    if (path == "/api/calcRZTransferOrderFreight")
        return ListOrders(store, params);
    if (path == "/api/invalidRZTransferOrder") {
        // An invalidated order stays, marked so.
        return ChangeOrders(store, params, kInvalidation);
    }
    if (path == "/api/queryRZTransferOrder") {
        if (params.GetChildValue("id").empty())
            return ListOrders(store, params);
        const std::optional<Record> found = FindOrder(store, params.GetChildValue("id"));
        return found ? RowsReply({OrderNode(store, *found).get()}) : std::string();
    }
    return SaveOrders(store, params, path == "/api/insertRZTransferOrder");
}
