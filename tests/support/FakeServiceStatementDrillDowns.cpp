// The service's answers to the document lists of a statement row: a fortnight of truck transport
// orders of the reports' drivers and carriers (运输单查询结果) and of transfer orders of their
// carriers (中转单查询结果), each fee with its written-off part, kept to the row's party,
// department and period; the unpaid-fee paths list the documents with something still owed. The
// drayage statements' rows list their drivers' runs and the runs' goods lines the same way.

#include "tests/support/FakeServiceStatementDrillDowns.h"

#include "platform/system/SysTime.h"
#include "src/params/ParamItem.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <utility>

namespace
{

// One sample order: ids and numbers of the transport-order book, so that the editor opens them.
struct DrillDownTransportOrder {
    // Compared as text with the request's "transport_order_id", so it must stay unique within the
    // table. 71001 is also the one order DrillDownKeepsRun accepts for the drayage runs.
    const char* id;
    const char* number;
    const char8_t* driver;
    const char8_t* carrier;
    const char8_t* vehicle;
    // Whole days back from the current clock, turned into a date by DrillDownDay on each request,
    // so the samples move along with the calendar.
    int daysAgo;
    // prepay, receipt_pay, collect, monthly, collect_card, oil_card, and their written-off parts.
    long long amounts[6];
    // Runs parallel to amounts, index by index. No entry may exceed its amount, because the unpaid
    // lists print the difference and DrillDownMoney expects zero or more.
    long long paid[6];
    // Piece, weight and volume are ready-made text that goes into the answer unchanged; nothing
    // here adds them up or reformats them.
    const char* piece;
    const char* weight;
    const char* volume;
    const char8_t* consignor;
    const char8_t* consignee;
};

// The order must match the amounts and paid arrays, since the row writer pairs names and figures
// by index. The written-off field is the same name with "v_" in front, as in "v_prepay".
constexpr const char* kDrillDownKinds[6] = {"prepay",  "receipt_pay",  "collect",
                                            "monthly", "collect_card", "oil_card"};

// Amounts are in cents: 220000 is written as "2200.00". 71001 is wholly written off and so drops
// out of the unpaid list, while the other three each owe one kind: 71005 monthly, 71002
// receipt_pay and 71003 collect. Rows are answered in table order, which is not the order of their
// days.
constexpr DrillDownTransportOrder kDrillDownOrders[] = {
    {"71001",
     "YS202612170001",
     u8"王建国",
     u8"杭州顺远车队",
     u8"浙A·D3175",
     2,
     {220000, 0, 0, 260000, 0, 60000},
     {220000, 0, 0, 260000, 0, 60000},
     "236",
     "10400",
     "38.5",
     u8"杭州华联电器有限公司",
     u8"上海国美物流中心"},
    {"71005",
     "YS202612170005",
     u8"王建国",
     u8"杭州顺远车队",
     u8"浙A·D3175",
     4,
     {160000, 0, 0, 260000, 0, 0},
     {160000, 0, 0, 0, 0, 0},
     "176",
     "7800",
     "28",
     u8"浙江新和成贸易有限公司",
     u8"南京苏宁仓储"},
    {"71002",
     "YS202612170002",
     u8"李志强",
     u8"杭州顺远车队",
     u8"浙A·F6021",
     3,
     {150000, 40000, 0, 0, 0, 0},
     {150000, 0, 0, 0, 0, 0},
     "160",
     "7450",
     "28",
     u8"宁波舜宇光电科技",
     u8"苏州工业园区配送中心"},
    {"71003",
     "YS202612170003",
     u8"陈海峰",
     u8"宁波港运车队",
     u8"浙B·K8830",
     6,
     {0, 0, 95000, 880000, 0, 8000},
     {0, 0, 0, 880000, 0, 8000},
     "655",
     "30120",
     "102.3",
     u8"宁波港集装箱物流",
     u8"合肥经开区物流园"},
};

// One sample transfer order: ids and numbers of the transfer shelf, so that the editor opens them.
struct DrillDownTransferOrder {
    const char* id;
    const char* number;
    const char8_t* carrier;
    // Counted like the transport orders' days, and tested against the period through the same
    // DrillDownInPeriod.
    int daysAgo;
    // prepay, receipt_pay, collect, monthly, card, c_collect, and their paid parts.
    long long amounts[6];
    // Same pairing as for transport orders: paid[k] belongs to amounts[k] and stays at or below
    // it.
    long long paid[6];
    const char8_t* goods;
    const char* piece;
    const char* weight;
    const char* volume;
    const char8_t* consignor;
    const char8_t* consignee;
};

// The first four names agree with kDrillDownKinds but the last two differ, so the two name tables
// can't be swapped although both have six entries.
constexpr const char* kDrillDownTransferKinds[6] = {"prepay",  "receipt_pay", "collect",
                                                    "monthly", "card",        "c_collect"};

// Each of these orders still owes something, so the unpaid list holds all four when no other
// filter applies. 75001 is the partly paid case within one kind: monthly 460000 with 200000 paid
// leaves 260000. 75003 owes two kinds, 42050 prepay and 23000 c_collect.
constexpr DrillDownTransferOrder kDrillDownTransfers[] = {
    {"75001",
     "ZZ2612170001",
     u8"顺丰快运杭州分部",
     2,
     {125000, 0, 0, 460000, 0, 0},
     {125000, 0, 0, 200000, 0, 0},
     u8"服装",
     "118",
     "2560.5",
     "10.68",
     u8"杭州恒达纺织有限公司",
     u8"宁波分公司"},
    {"75004",
     "ZZ2612170004",
     u8"顺丰快运杭州分部",
     3,
     {0, 38000, 52000, 0, 0, 0},
     {0, 0, 52000, 0, 0, 0},
     u8"日用品",
     "118",
     "2560",
     "10.68",
     u8"义乌小商品城三区",
     u8"南京百货批发部"},
    {"75002",
     "ZZ2612170002",
     u8"德邦物流萧山站",
     3,
     {86000, 0, 0, 312000, 0, 0},
     {86000, 0, 0, 0, 0, 0},
     u8"家电",
     "140",
     "3208",
     "14.2",
     u8"宁波海润电器有限公司",
     u8"温州佳美电器商行"},
    {"75003",
     "ZZ2612170003",
     u8"安能物流余杭分拨",
     5,
     {42050, 15000, 0, 0, 0, 23000},
     {0, 15000, 0, 0, 0, 0},
     u8"化纤",
     "65",
     "980.4",
     "6.05",
     u8"绍兴永盛化纤厂",
     u8"上海青浦纺织公司"},
};

// One sample drayage run: ids and numbers of the drayage book, so that the editor opens them.
struct DrillDownDrayageRun {
    // The goods lines refer to this id through their run field, and a request can pick one run
    // with "drayage_order_id". Changing it here means changing it in kDrillDownLines too.
    const char* id;
    const char* number;
    const char8_t* driver;
    const char8_t* carrier;
    const char8_t* vehicle;
    int daysAgo;
    // prepay, receipt_pay, collect, monthly, card, and their written-off parts.
    long long amounts[5];
    // Five kinds here, not six, which is why the runs can't be passed to DrillDownOwes.
    long long paid[5];
    const char* piece;
    const char* weight;
    const char* volume;
};

constexpr const char* kDrillDownDrayageKinds[5] = {"prepay", "receipt_pay", "collect", "monthly", "card"};

// 80103 is fully written off and is left out of the unpaid list. 80101 owes 8000 of receipt_pay
// and 26000 of monthly, 80102 its whole prepay of 18000. Piece, weight and volume equal the sums
// over the run's goods lines: for 80101, 60 + 90 = 150 pieces and 840 + 1260 = 2100 weight. Keep
// both tables in step when changing either.
constexpr DrillDownDrayageRun kDrillDownRuns[] = {
    {"80101",
     "TH2612180001",
     u8"周立军",
     u8"萧山短驳车队",
     u8"浙A5T812",
     1,
     {32000, 8000, 0, 46000, 0},
     {32000, 0, 0, 20000, 0},
     "150",
     "2100",
     "9.8"},
    {"80103",
     "TH2612170003",
     u8"周立军",
     u8"萧山短驳车队",
     u8"浙A5T812",
     2,
     {0, 0, 0, 0, 5000},
     {0, 0, 0, 0, 5000},
     "42",
     "610",
     "2.6"},
    {"80102",
     "SH2612180002",
     u8"吴海涛",
     u8"萧山短驳车队",
     u8"浙A7H390",
     3,
     {18000, 0, 0, 0, 0},
     {0, 0, 0, 0, 0},
     "72",
     "880",
     "4.2"},
};

// One drayage goods line of a run: its fees and their written-off parts.
struct DrillDownDrayageLine {
    const char* id;
    // Must equal the id of an entry in kDrillDownRuns. A line with an unknown run finds no match
    // and never shows up in an answer.
    const char* run;
    // Written to the row as "number", while the run's own number goes to "do_number".
    const char* waybill;
    const char8_t* goods;
    const char8_t* consignee;
    const char* piece;
    const char* weight;
    const char* volume;
    // d_freight_fee, d_forklift_fee, d_loading_fee, d_other_fee and their written-off parts.
    long long fees[4];
    long long paid[4];
};

// Same index pairing as the other name tables, here with the fees and paid arrays of a line; the
// prefix gives names such as "v_d_freight_fee".
constexpr const char* kDrillDownLineFees[4] = {"d_freight_fee", "d_forklift_fee", "d_loading_fee",
                                               "d_other_fee"};

// Lines are found by their run, not by position, so their order matters only among the lines of
// one run.
constexpr DrillDownDrayageLine kDrillDownLines[] = {
    {"810011",
     "80101",
     "HZ2612180021",
     u8"布匹",
     u8"萧山宏达纺织",
     "60",
     "840",
     "3.9",
     {12000, 2000, 3000, 0},
     {12000, 0, 3000, 0}},
    {"810012",
     "80101",
     "HZ2612180022",
     u8"五金配件",
     u8"杭州金桥五金",
     "90",
     "1260",
     "5.9",
     {18000, 0, 4000, 1000},
     {8000, 0, 0, 0}},
    {"810031",
     "80103",
     "HZ2612170031",
     u8"小家电",
     u8"滨江华润万家",
     "42",
     "610",
     "2.6",
     {5000, 0, 0, 0},
     {5000, 0, 0, 0}},
    {"810021",
     "80102",
     "HZ2612180041",
     u8"服装",
     u8"余杭衣品坊",
     "72",
     "880",
     "4.2",
     {15000, 0, 3000, 0},
     {0, 0, 0, 0}},
};

// In C++20 a char8_t string does not convert to std::string by itself. The cast reads the same
// UTF-8 bytes as char and copies them unchanged; the text must be non-null and end with a zero.
std::string DrillDownU8(const char8_t* text)
{
    return reinterpret_cast<const char*>(text);
}

// Integer arithmetic keeps the cents exact, and %02lld keeps the leading zero: 42050 gives
// "420.50" and 0 gives "0.00". The amount must be zero or more, because the remainder of a
// negative number carries its own minus sign into the fraction.
std::string DrillDownMoney(long long cents)
{
    char text[40];
    std::snprintf(text, sizeof(text), "%lld.%02lld", cents / 100, cents % 100);
    return text;
}

// The sample days fall inside the statement pages' default period, whatever the day.
std::string DrillDownDay(int daysAgo, const char* clock)
{
    const std::time_t then = GetWallClockTime() - static_cast<std::time_t>(daysAgo) * 86400;
    std::tm local{};
    (void)localtime_r(&then, &local);
    // tm_year counts from 1900 and tm_mon from 0, hence the corrections below. The zero padding
    // gives the date a fixed width of ten characters, which the text comparison in
    // DrillDownInPeriod depends on.
    char text[40];
    std::snprintf(text, sizeof(text), "%04d-%02d-%02d %s", local.tm_year + 1900, local.tm_mon + 1,
                  local.tm_mday, clock);
    return text;
}

// Shared by transport orders, transfer orders and drayage runs. An empty department or an empty
// bound does not restrict, and both bounds are inclusive.
bool DrillDownInPeriod(int daysAgo, const CAPPParamItem& params)
{
    const std::string department = params.GetChildValue("department_id");
    // Every sample belongs to department 7, the same value the order and run rows write as
    // "department_id", so any other department gets an empty list.
    if (!department.empty() && department != "7")
        return false;
    // Cutting to ten characters drops the time of day on both sides; otherwise a start bound with
    // a time would sort after the bare day and lose the rows of the first day. Year-month-day text
    // of fixed width sorts like the dates themselves, so plain string comparison is enough.
    const std::string day = DrillDownDay(daysAgo, "").substr(0, 10);
    const std::string start = params.GetChildValue("rz_start_date").substr(0, 10);
    const std::string stop = params.GetChildValue("rz_stop_date").substr(0, 10);
    return (start.empty() || day >= start) && (stop.empty() || day <= stop);
}

// Compares kind by kind instead of by totals, so one open kind is enough. For 71005 prepay is
// settled but monthly has 260000 against 0, giving true; for 71001 all kinds are equal, giving
// false. The array references fix the size at six at compile time.
bool DrillDownOwes(const long long (&amounts)[6], const long long (&paid)[6])
{
    for (int kind = 0; kind < 6; ++kind)
        if (amounts[kind] > paid[kind])
            return true;
    return false;
}

// All filters must hold together, and an empty one lets every order through. Names must match in
// full; part of a name finds nothing.
bool DrillDownKeeps(const DrillDownTransportOrder& order, const CAPPParamItem& params, bool unpaidOnly)
{
    const std::string driver = params.GetChildValue("driver_name");
    const std::string carrier = params.GetChildValue("carrier_name");
    if (!driver.empty() && driver != DrillDownU8(order.driver))
        return false;
    if (!carrier.empty() && carrier != DrillDownU8(order.carrier))
        return false;
    if (const std::string only = params.GetChildValue("transport_order_id");
        !only.empty() && only != order.id)
        return false;
    return DrillDownInPeriod(order.daysAgo, params) &&
           (!unpaidOnly || DrillDownOwes(order.amounts, order.paid));
}

// Transfer orders carry no driver, so a "driver_name" in the request has no effect on this list.
bool DrillDownKeepsTransfer(const DrillDownTransferOrder& order, const CAPPParamItem& params, bool unpaidOnly)
{
    const std::string carrier = params.GetChildValue("carrier_name");
    if (!carrier.empty() && carrier != DrillDownU8(order.carrier))
        return false;
    return DrillDownInPeriod(order.daysAgo, params) &&
           (!unpaidOnly || DrillDownOwes(order.amounts, order.paid));
}

void AddDrillDownTransferRow(CAPPParamItem* items, const DrillDownTransferOrder& order, bool unpaidOnly)
{
    CAPPParamItem* row = items->AddObject("item");
    row->AddChild("id", order.id);
    row->AddChild("number", order.number);
    row->AddChild("department_id", "7");
    row->AddChild("carrier_name", DrillDownU8(order.carrier));
    row->AddChild("accept_date", DrillDownDay(order.daysAgo, "09:10:00"));
    row->AddChild("origin_station", DrillDownU8(u8"杭州"));
    row->AddChild("dest_station", DrillDownU8(u8"宁波"));
    row->AddChild("goods_name", DrillDownU8(order.goods));
    row->AddChild("package_name", DrillDownU8(u8"箱"));
    row->AddChild("settlement_type", "monthly");
    long long total = 0;
    long long paid = 0;
    for (int kind = 0; kind < 6; ++kind) {
        // The full list shows the whole amount beside its paid part; the unpaid list shows the
        // remainder with a paid part of zero. Monthly of 75001 reads "4600.00" and "2000.00" in
        // the first, "2600.00" and "0.00" in the second.
        const long long amount = unpaidOnly ? order.amounts[kind] - order.paid[kind] : order.amounts[kind];
        const long long done = unpaidOnly ? 0 : order.paid[kind];
        row->AddChild(kDrillDownTransferKinds[kind], DrillDownMoney(amount));
        row->AddChild(std::string("v_") + kDrillDownTransferKinds[kind], DrillDownMoney(done));
        // The totals add up the figures as shown, so they agree with the columns of either list:
        // 75001 totals "5850.00" with "3250.00" paid in the full list, and "2600.00" with "0.00"
        // in the unpaid one.
        total += amount;
        paid += done;
    }
    row->AddChild("total_fee", DrillDownMoney(total));
    row->AddChild("v_total_fee", DrillDownMoney(paid));
    row->AddChild("freight", DrillDownMoney(total));
    row->AddChild("c_collection_fee", "0.00");
    row->AddChild("v_c_collection_fee", "0.00");
    row->AddChild("piece", order.piece);
    row->AddChild("weight", order.weight);
    row->AddChild("volume", order.volume);
    row->AddChild("consignor_name", DrillDownU8(order.consignor));
    row->AddChild("consignor_contact", DrillDownU8(u8"刘芳"));
    row->AddChild("consignor_phone", "13958012476");
    row->AddChild("consignee_name", DrillDownU8(order.consignee));
    row->AddChild("remark", "");
}

void AddDrillDownRow(CAPPParamItem* items, const DrillDownTransportOrder& order, bool unpaidOnly)
{
    CAPPParamItem* row = items->AddObject("item");
    row->AddChild("id", order.id);
    row->AddChild("number", order.number);
    row->AddChild("department_id", "7");
    row->AddChild("driver_name", DrillDownU8(order.driver));
    row->AddChild("carrier_name", DrillDownU8(order.carrier));
    row->AddChild("vehicle_number", DrillDownU8(order.vehicle));
    row->AddChild("dispatch_time", DrillDownDay(order.daysAgo, "08:30:00"));
    row->AddChild("dispatch_station_name", DrillDownU8(u8"杭州"));
    row->AddChild("dest_station_name", DrillDownU8(u8"上海"));
    long long freight = 0;
    for (int kind = 0; kind < 6; ++kind) {
        // The unpaid list shows what is still owed of each kind.
        const long long amount = unpaidOnly ? order.amounts[kind] - order.paid[kind] : order.amounts[kind];
        row->AddChild(kDrillDownKinds[kind], DrillDownMoney(amount));
        row->AddChild(std::string("v_") + kDrillDownKinds[kind],
                      DrillDownMoney(unpaidOnly ? 0 : order.paid[kind]));
        // Unlike the transfer and run rows, freight sums the full amounts in both lists. In the
        // unpaid list 71005 shows monthly "2600.00" next to a freight of "4200.00".
        freight += order.amounts[kind];
    }
    row->AddChild("freight", DrillDownMoney(freight));
    row->AddChild("piece", order.piece);
    row->AddChild("weight", order.weight);
    row->AddChild("volume", order.volume);
    row->AddChild("consignor_name", DrillDownU8(order.consignor));
    row->AddChild("consignor_contact", DrillDownU8(u8"张伟"));
    row->AddChild("consignor_phone", "13857100321");
    row->AddChild("consignee_name", DrillDownU8(order.consignee));
    row->AddChild("remark", "");
    row->AddChild("transport_order_state", "arrived");
}

// Returns a pointer into the static table, or null for an unknown id. Callers may compare that
// pointer with the address of a table entry to test for the same run.
const DrillDownDrayageRun* DrillDownRunOf(const char* id)
{
    for (const DrillDownDrayageRun& run : kDrillDownRuns)
        if (std::string(run.id) == id)
            return &run;
    return nullptr;
}

bool DrillDownKeepsRun(const DrillDownDrayageRun& run, const CAPPParamItem& params, bool unpaidOnly)
{
    // The pair type is spelled out because a braced list of bare braces would give the loop no
    // type to deduce. Both filters work alike: empty passes, anything else must equal the run's
    // full name.
    for (const auto& [field, value] : {std::pair<const char*, const char8_t*>{"driver_name", run.driver},
                                       std::pair<const char*, const char8_t*>{"carrier_name", run.carrier}}) {
        const std::string wanted = params.GetChildValue(field);
        if (!wanted.empty() && wanted != DrillDownU8(value))
            return false;
    }
    if (const std::string one = params.GetChildValue("drayage_order_id"); !one.empty() && one != run.id)
        return false;
    // The runs of one transport order: the sample runs carry the first sample transport order.
    if (const std::string order = params.GetChildValue("transport_order_id");
        !order.empty() && order != "71001")
        return false;
    if (!DrillDownInPeriod(run.daysAgo, params))
        return false;
    // The full list keeps settled runs as well; only the unpaid list goes on to look for an open
    // kind.
    if (!unpaidOnly)
        return true;
    for (int kind = 0; kind < 5; ++kind)
        if (run.amounts[kind] > run.paid[kind])
            return true;
    return false;
}

// Figures follow the same rule as the transfer rows, and total_fee and freight both carry the sum
// as shown. 80101 gives "860.00" in the full list and "340.00" in the unpaid one, 80.00 of
// receipt_pay plus 260.00 of monthly.
void AddDrillDownRunRow(CAPPParamItem* items, const DrillDownDrayageRun& run, bool unpaidOnly)
{
    CAPPParamItem* row = items->AddObject("item");
    row->AddChild("id", run.id);
    row->AddChild("number", run.number);
    row->AddChild("department_id", "7");
    row->AddChild("dispatch_time", DrillDownDay(run.daysAgo, "09:10:00"));
    row->AddChild("driver_name", DrillDownU8(run.driver));
    row->AddChild("carrier_name", DrillDownU8(run.carrier));
    row->AddChild("vehicle_number", DrillDownU8(run.vehicle));
    row->AddChild("dispatch_station_name", DrillDownU8(u8"杭州"));
    row->AddChild("dest_station_name", DrillDownU8(u8"萧山"));
    row->AddChild("settlement_type", "prepay");
    long long total = 0;
    for (int kind = 0; kind < 5; ++kind) {
        const long long amount = unpaidOnly ? run.amounts[kind] - run.paid[kind] : run.amounts[kind];
        row->AddChild(kDrillDownDrayageKinds[kind], DrillDownMoney(amount));
        row->AddChild(std::string("v_") + kDrillDownDrayageKinds[kind],
                      DrillDownMoney(unpaidOnly ? 0 : run.paid[kind]));
        total += amount;
    }
    row->AddChild("total_fee", DrillDownMoney(total));
    row->AddChild("freight", DrillDownMoney(total));
    row->AddChild("piece", run.piece);
    row->AddChild("weight", run.weight);
    row->AddChild("volume", run.volume);
    row->AddChild("consignor_name", DrillDownU8(u8"杭州华联电器有限公司"));
    row->AddChild("consignor_contact", DrillDownU8(u8"张伟"));
    row->AddChild("consignor_phone", "13857100321");
    row->AddChild("consignee_name", DrillDownU8(u8"萧山宏达纺织"));
    row->AddChild("remark", "");
}

// There is no unpaid form of this row: fees appear in full with their written-off parts beside
// them. Day, vehicle and driver come from the run, so the caller must pass the run the line
// belongs to.
void AddDrillDownLineRow(CAPPParamItem* items, const DrillDownDrayageLine& line,
                         const DrillDownDrayageRun& run)
{
    CAPPParamItem* row = items->AddObject("item");
    row->AddChild("id", line.id);
    row->AddChild("drayage_order_id", run.id);
    row->AddChild("do_number", run.number);
    row->AddChild("number", line.waybill);
    row->AddChild("dispatch_time", DrillDownDay(run.daysAgo, "09:10:00"));
    row->AddChild("department_name", DrillDownU8(u8"杭州总部"));
    row->AddChild("is_reconciled", "0");
    row->AddChild("vehicle_number", DrillDownU8(run.vehicle));
    row->AddChild("driver_name", DrillDownU8(run.driver));
    row->AddChild("transport_type", "pickup");
    row->AddChild("drayage_order_state", "arrived");
    row->AddChild("consignee_name", DrillDownU8(line.consignee));
    row->AddChild("goods_name", DrillDownU8(line.goods));
    row->AddChild("r_piece", line.piece);
    row->AddChild("r_weight", line.weight);
    row->AddChild("r_volume", line.volume);
    long long total = 0;
    long long paid = 0;
    for (int fee = 0; fee < 4; ++fee) {
        row->AddChild(kDrillDownLineFees[fee], DrillDownMoney(line.fees[fee]));
        row->AddChild(std::string("v_") + kDrillDownLineFees[fee], DrillDownMoney(line.paid[fee]));
        // Both sums run over the four fees of this line alone. 810012 gives 18000 + 0 + 4000 +
        // 1000, shown as "230.00", with "80.00" written off.
        total += line.fees[fee];
        paid += line.paid[fee];
    }
    row->AddChild("d_total_fee", DrillDownMoney(total));
    row->AddChild("v_d_total_fee", DrillDownMoney(paid));
}

// The rows' places in the whole list, as the service numbers them.
void NumberDrillDownRows(CAPPParamItem& items, int offset)
{
    // Incremented before use, so numbering starts one past the offset: offset 0 begins at 1 and
    // offset 2 at 3. Call this once the page's final rows are in place.
    int place = offset;
    for (const auto& row : items.children)
        row->SetChildValue("seq", std::to_string(++place));
}

} // namespace

// An empty string means the request is not one of these lists. A recognised request gets JSON with
// code "0" even when no row passes the filters, so the two cases stay distinct for the caller.
std::string StatementDrillDownAnswer(const std::string& path, const CAPPParamItem& params)
{
    if (path == "/api/queryRZDrayageOrderPayable" || path == "/api/queryRZDrayageOrderUnpayFee" ||
        path == "/api/v1/queryRZDrayagePayable") {
        // The drayage paths need the finance view and no "condition" child, but unlike the order
        // lists below they don't look at "strict".
        if (params.GetChildValue("rz_query_type") != "fee|finance" ||
            params.FindChild("condition") != nullptr)
            return {};
        // Of the three paths one lists goods lines and one lists runs with something owed; the
        // remaining one lists runs in full. The two flags are never true together.
        const bool lines = path == "/api/v1/queryRZDrayagePayable";
        const bool owed = path == "/api/queryRZDrayageOrderUnpayFee";
        CAPPParamItem reply;
        reply.AddChild("code", "0");
        CAPPParamItem* items = reply.AddArray("items");
        for (const DrillDownDrayageRun& run : kDrillDownRuns) {
            if (!DrillDownKeepsRun(run, params, owed))
                continue;
            if (!lines) {
                AddDrillDownRunRow(items, run, owed);
                continue;
            }
            // Comparing addresses works because the outer loop takes its run by reference from the
            // same table DrillDownRunOf searches; a copied run would match no line. Going run by
            // run also keeps the lines of one run together.
            for (const DrillDownDrayageLine& line : kDrillDownLines)
                if (DrillDownRunOf(line.run) == &run)
                    AddDrillDownLineRow(items, line, run);
        }
        // Every sample fits in the first page.
        const int offset = std::atoi(params.GetChildValue("offset").c_str());
        if (offset > 0)
            items->children.clear();
        NumberDrillDownRows(*items, offset);
        reply.AddChild("offset", std::to_string(offset));
        reply.AddChild("rows", std::to_string(items->children.size()));
        reply.AddChild("total", std::to_string(items->children.size()));
        return reply.ToJson();
    }
    const bool transports =
        path == "/api/queryRZTransportOrder" || path == "/api/queryRZTransportOrderUnpayFee";
    const bool transfers = path == "/api/queryRZTransferOrder" || path == "/api/queryRZTransferOrderUnpayFee";
    // Only the statement rows' lists ask strictly for the finance view without a list page's
    // query bar ("condition").
    if ((!transports && !transfers) || params.GetChildValue("strict") != "1" ||
        params.GetChildValue("rz_query_type") != "fee|finance" || params.FindChild("condition") != nullptr)
        return {};
    // The path is already known to be one of the four accepted ones, so finding this piece of text
    // is enough to tell the unpaid lists from the full ones.
    const bool unpaidOnly = path.find("UnpayFee") != std::string::npos;
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* items = reply.AddArray("items");
    // atoi turns an empty or non-numeric offset into 0, which means the first page.
    const int offset = std::atoi(params.GetChildValue("offset").c_str());
    // Counts the orders that pass the filters, including those skipped before the offset. The &&
    // evaluates seen++ only for a kept order, so filter and count must stay in this order. With
    // offset 1 and three kept orders, the first is skipped, two rows are written as places 2 and
    // 3, and seen ends at 3.
    int seen = 0;
    if (transports) {
        for (const DrillDownTransportOrder& order : kDrillDownOrders)
            if (DrillDownKeeps(order, params, unpaidOnly) && seen++ >= offset)
                AddDrillDownRow(items, order, unpaidOnly);
    } else {
        for (const DrillDownTransferOrder& order : kDrillDownTransfers)
            if (DrillDownKeepsTransfer(order, params, unpaidOnly) && seen++ >= offset)
                AddDrillDownTransferRow(items, order, unpaidOnly);
    }
    NumberDrillDownRows(*items, offset);
    reply.AddChild("offset", std::to_string(offset));
    // Rows is the size of this page and total the number of matches before the offset was applied,
    // 2 and 3 in the example above. No page size is read, so everything after the offset comes in
    // one answer.
    reply.AddChild("rows", std::to_string(items->children.size()));
    reply.AddChild("total", std::to_string(seen));
    return reply.ToJson();
}
