// The waybill summary assembled from the record store: a row for each stored waybill of the bar's
// conditions, beside it the legs the store holds for it.
//
// Rules chosen where the program does not say:
// - the branch, the days and the bar's fields narrow as 运单管理's list does: the head office (7)
//   sees every branch; the days narrow the waybills the store took, the samples are of every
//   range; consignor, state and destination are matched exactly;
// - a leg shows from the moment its document names the waybill (loaded, not yet departed
//   included) until that document is invalidated; the departure time is the document's as held;
// - the truck: the transport order the waybill names, else the one whose goods row carries it;
//   its fees are shared among the waybills it carries by their weight (evenly when none has one);
// - the transfer: the transfer order naming the waybill; the drayage: the run whose goods line
//   carries it, its fees the line's own; the distribution: planned as its 分流费 record holds it,
//   actual ("r_r_") and the carrier, driver and plate as the centre's distribution record holds it;
// - the gross profit is the waybill's total fee less the truck's share, the transfer, the drayage
//   and the distribution (its actual cost where one is held, else the planned); its rate is the
//   profit over the total fee, to four places.

#include "tests/support/FakeServiceWaybillSummaryRows.h"

#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeRecordTables.h"
#include "tests/support/FakeServiceDrayage.h"
#include "tests/support/FakeServiceVehicleDispatch.h"
#include "tests/support/StoreAmounts.h"
#include "tests/support/StoreReplies.h"

#include "src/params/ParamItem.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

// A named namespace: the support files are compiled in unity batches.
namespace waybill_summary_rows
{

using Record = FakeRecordStore::Record;
using store_replies::Field;

// A summary column and the field of the leg's document it shows.
using Shown = std::pair<const char*, const char*>;

constexpr Shown kTruckShown[] = {{"t_dispatch_time", "dispatch_time"},
                                 {"t_number", "number"},
                                 {"t_driver_name", "driver_name"},
                                 {"t_vehicle_number", "vehicle_number"}};
// The truck's fees, each the waybill's share of the order's.
constexpr Shown kTruckShared[] = {{"t_total_fee", "total_fee"},
                                  {"t_other_cost", "other_cost"},
                                  {"t_collect_card", "collect_card"},
                                  {"t_oil_card", "oil_card"}};
constexpr Shown kTransferShown[] = {{"ts_dispatch_time", "dispatch_time"},
                                    {"ts_number", "number"},
                                    {"ts_carrier_name", "carrier_name"},
                                    {"ts_total_fee", "total_fee"}};
constexpr Shown kDrayageRunShown[] = {{"d_dispatch_time", "dispatch_time"},
                                      {"d_number", "number"},
                                      {"d_carrier_name", "carrier_name"},
                                      {"d_driver_name", "driver_name"},
                                      {"d_vehicle_number", "vehicle_number"}};
constexpr const char* kDrayageLineFees[] = {"d_freight",   "d_loading_fee",      "d_forklift_fee",
                                            "d_other_fee", "d_other_fee_remark", "d_damaged_fee",
                                            "d_total_fee"};
constexpr Shown kDistributionPlanned[] = {{"r_dispatch_time", "dispatch_time"},
                                          {"r_number", "number"},
                                          {"r_delivery_fee", "r_delivery_fee"},
                                          {"r_transit_fee", "r_transit_fee"},
                                          {"r_total_fee", "r_total_fee"}};
constexpr Shown kDistributionActual[] = {
    {"r_carrier_name", "carrier_name"},     {"r_driver_name", "driver_name"},
    {"r_vehicle_number", "vehicle_number"}, {"r_r_delivery_fee", "r_delivery_fee"},
    {"r_r_transit_fee", "r_transit_fee"},   {"r_r_total_fee", "r_total_fee"}};

bool Invalidated(const Record& document)
{
    return Field(document, "is_invalid") == "1";
}

// The first record of the table naming the waybill under the field that is not invalidated.
std::optional<Record> Naming(FakeRecordStore& store, const StoreTable& table, const char* field,
                             const std::string& waybill)
{
    for (Record& held : store.Query(table, {{field, {waybill}}}))
        if (!Invalidated(held))
            return std::move(held);
    return std::nullopt;
}

// Copies each shown field the document holds onto the row (an empty value leaves the column blank).
template <size_t N> void Show(Record& row, const Record& document, const Shown (&shown)[N])
{
    for (const auto& [column, field] : shown)
        if (const std::string value = Field(document, field); !value.empty())
            row[column] = value;
}

long long WeightOf(FakeRecordStore& store, const std::string& waybill)
{
    const std::optional<Record> held = store.Find(kWaybillRecords, waybill);
    return held ? store_amounts::Cents(Field(*held, "weight")) : 0;
}

// The transport order the waybill is on: the one it names, else the one whose goods row carries it.
std::string TruckOf(FakeRecordStore& store, const Record& waybill)
{
    if (const std::string named = Field(waybill, "transport_order_id"); !named.empty() && named != "0")
        return named;
    const std::optional<Record> loaded =
        Naming(store, kTransportOrderGoodsRecords, "shipping_order_id", Field(waybill, "id"));
    return loaded ? Field(*loaded, "transport_order_id") : std::string();
}

// The waybills the order carries: those naming it and those on its goods rows, each once.
std::set<std::string> CarriedBy(FakeRecordStore& store, const std::string& orderId)
{
    std::set<std::string> carried;
    for (const Record& waybill :
         store.Query(kWaybillRecords, {{"transport_order_id", {orderId}}}, 0, 0, nullptr, {"id"}))
        carried.insert(Field(waybill, "id"));
    for (const Record& goods : store.Query(kTransportOrderGoodsRecords, {{"transport_order_id", {orderId}}},
                                           0, 0, nullptr, {"shipping_order_id"}))
        carried.insert(Field(goods, "shipping_order_id"));
    return carried;
}

// The truck that carries the waybill, with the waybill's share of its fees.
void AddTruck(FakeRecordStore& store, Record& row)
{
    const std::string orderId = TruckOf(store, row);
    const std::optional<Record> order =
        orderId.empty() ? std::nullopt : store.Find(kTransportOrderRecords, orderId);
    if (!order || Invalidated(*order))
        return;
    Show(row, *order, kTruckShown);
    const std::set<std::string> carried = CarriedBy(store, orderId);
    long long all = 0;
    for (const std::string& waybill : carried)
        all += WeightOf(store, waybill);
    const long long own = store_amounts::Cents(Field(row, "weight"));
    const long long evenly = std::max<long long>(1, static_cast<long long>(carried.size()));
    for (const auto& [column, field] : kTruckShared) {
        const std::string fee = Field(*order, field);
        if (fee.empty())
            continue;
        const long long cents = store_amounts::Cents(fee);
        row[column] = store_amounts::Money(all > 0 ? cents * own / all : cents / evenly);
    }
}

void AddTransfer(FakeRecordStore& store, Record& row, const std::string& waybill)
{
    if (const std::optional<Record> transfer =
            Naming(store, kTransferOrderRecords, "shipping_order_id", waybill))
        Show(row, *transfer, kTransferShown);
}

void AddDrayage(FakeRecordStore& store, Record& row, const std::string& waybill)
{
    const std::optional<Record> line = Naming(store, kDrayageLineRecords, "shipping_order_id", waybill);
    if (!line)
        return;
    const std::string runId = Field(*line, "drayage_order_id");
    const std::optional<Record> run = runId.empty() ? std::nullopt : store.Find(kDrayageOrderRecords, runId);
    if (!run || Invalidated(*run))
        return;
    Show(row, *run, kDrayageRunShown);
    for (const char* fee : kDrayageLineFees)
        if (const std::string value = Field(*line, fee); !value.empty())
            row[fee] = value;
}

void AddDistribution(FakeRecordStore& store, Record& row, const std::string& waybill)
{
    if (const std::optional<Record> planned =
            Naming(store, kDistributionFeeListRecords, "shipping_order_id", waybill))
        Show(row, *planned, kDistributionPlanned);
    if (const std::optional<Record> actual =
            Naming(store, kCentreDistributionRecords, "shipping_order_id", waybill))
        Show(row, *actual, kDistributionActual);
}

void AddProfit(Record& row)
{
    const long long income = store_amounts::Cents(Field(row, "total_fee"));
    const std::string distribution =
        !Field(row, "r_r_total_fee").empty() ? Field(row, "r_r_total_fee") : Field(row, "r_total_fee");
    long long profit = income;
    for (const std::string& cost :
         {Field(row, "t_total_fee"), Field(row, "ts_total_fee"), Field(row, "d_total_fee"), distribution})
        profit -= store_amounts::Cents(cost);
    row["profit"] = store_amounts::Money(profit);
    if (income == 0)
        return;
    char rate[32];
    std::snprintf(rate, sizeof rate, "%.4f", static_cast<double>(profit) / static_cast<double>(income));
    row["profit_rate"] = rate;
}

// A waybill the store numbered (the samples' ids lie below the store's first).
bool TakenHere(const Record& waybill)
{
    return std::atoll(Field(waybill, "id").c_str()) >= kWaybillRecords.firstId;
}

bool OfTheBar(const Record& waybill, const CAPPParamItem& params)
{
    const std::string branch = params.GetChildValue("department_id");
    if (!branch.empty() && branch != "7" && Field(waybill, "department_id") != branch)
        return false;
    const std::string day = Field(waybill, "accept_date").substr(0, 10);
    if (TakenHere(waybill) && !day.empty()) {
        const std::string from = params.GetChildValue("rz_start_date").substr(0, 10);
        const std::string to = params.GetChildValue("rz_stop_date").substr(0, 10);
        if ((!from.empty() && day < from) || (!to.empty() && day > to))
            return false;
    }
    return true;
}

} // namespace waybill_summary_rows

std::string WaybillSummaryRows(FakeRecordStore& store, const CAPPParamItem& params)
{
    using namespace waybill_summary_rows;
    std::vector<FakeRecordStore::Condition> where;
    for (const char* field : {"id", "consignor_name", "shipping_order_state", "dest_station"})
        if (const std::string sent = params.GetChildValue(field); !sent.empty())
            where.push_back({field, {sent}});
    std::vector<Record> kept;
    for (const Record& waybill :
         store.Query(kWaybillRecords, where, 0, 0, nullptr, {"id", "department_id", "accept_date"}))
        if (OfTheBar(waybill, params))
            kept.push_back(waybill);
    const auto [offset, count] = store_replies::PageOf(params);
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* items = reply.AddArray("items");
    for (size_t n = static_cast<size_t>(offset); n < kept.size() && n < static_cast<size_t>(offset + count);
         ++n) {
        const std::string id = Field(kept[n], "id");
        std::optional<Record> row = store.Find(kWaybillRecords, id);
        if (!row)
            continue;
        AddTruck(store, *row);
        AddTransfer(store, *row, id);
        AddDrayage(store, *row, id);
        AddDistribution(store, *row, id);
        AddProfit(*row);
        store.WriteRecord(*row, *items->AddObject("item"));
    }
    reply.AddChild("offset", std::to_string(offset));
    reply.AddChild("rows", std::to_string(items->children.size()));
    reply.AddChild("total", std::to_string(kept.size()));
    reply.AddObject("sum")->AddChild("total_rows", std::to_string(kept.size()));
    return reply.ToJson();
}
