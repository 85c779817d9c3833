// The service's side of the finance reports: a fortnight of a branch's transfer orders per
// carrier and transport orders per driver and carrier, summed per party with what was paid and
// what is still owed. A query sees the parties of its filters, a page of rows and the page's
// "sum" over every row the filters keep.

#include "tests/support/FakeServiceReports.h"

#include "platform/system/SysTime.h"
#include "src/params/ParamItem.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <initializer_list>
#include <map>
#include <vector>

namespace
{

// The u8 literals are char8_t, which std::string does not take, so their bytes are read as plain
// char unchanged. The text must be a null-terminated literal, as the length is found by its
// terminator.
std::string ReportU8(const char8_t* text)
{
    return reinterpret_cast<const char*>(text);
}

// Amounts are kept as whole cents so that sums stay exact, and become text only here: 42050 gives
// "420.50", 5 gives "0.05".
std::string ReportMoney(long long cents)
{
    char text[40];
    // The sign is split off before dividing. With -5 cents, -5 / 100 is 0 and would lose the
    // minus; the magnitude 5 with its own sign prints "-0.05".
    const long long magnitude = cents < 0 ? -cents : cents;
    std::snprintf(text, sizeof(text), "%s%lld.%02lld", cents < 0 ? "-" : "", magnitude / 100,
                  magnitude % 100);
    return text;
}

// The sample days fall inside the pages' default period, whatever the day.
std::string ReportDaysAgo(int days)
{
    // A day counts as 86400 seconds back from the wall clock, and the date is then read in local
    // time.
    const std::time_t then = GetWallClockTime() - static_cast<std::time_t>(days) * 86400;
    std::tm local{};
    (void)localtime_r(&then, &local);
    char text[40];
    // Zero-padded year, month and day make the text order the same as the date order.
    // ReportPartyMatches compares these strings directly, and ReportProfits cuts year and month
    // out of them by position.
    std::snprintf(text, sizeof(text), "%04d-%02d-%02d", local.tm_year + 1900, local.tm_mon + 1,
                  local.tm_mday);
    return text;
}

// One party's business of the period: its keys and, per fee kind, the amount and the paid part.
struct ReportParty {
    // The names that identify the party, copied into its row. ListReport also uses them to tell
    // which fields of the row are text and must stay out of the sum.
    std::map<std::string, std::string> keys;
    // Cents per fee kind, matched by position with the kinds of the shape that lists the party.
    // One party list can serve shapes with different kinds, so the position and not a name gives
    // an amount its meaning.
    std::vector<long long> amounts;
    // Same positions as amounts; what is owed is never stored but worked out as amount less paid.
    std::vector<long long> paid;
    int orders;
    const char* piece;
    const char* weight;
    const char* volume;
    // Age of the business in days, turned into a date at each request; the period filter and the
    // "date" field both come from it.
    int daysAgo;
};

// What one report path lists: its fee kinds and which parts of each it shows.
struct ReportShape {
    const char* path;
    // The order must follow the amounts of the parties this shape points to. Reordering the kinds
    // moves the money to other fields.
    std::vector<const char*> kinds;
    // Adds a "v_" field per kind with the paid part; unpaidParts adds an "n_" field with the rest.
    // The totals of both are written whatever these flags say.
    bool paidParts;
    bool unpaidParts;
    bool byDay;
    // Points to a function's static list, which lives until the program ends; ListReport
    // dereferences it without a null check.
    const std::vector<ReportParty>* parties;
};

// Five amounts each, in the order of transferKinds. The second carrier has a negative last amount:
// 86000 + 312000 - 5000 gives a total of "3930.00", of which "860.00" is paid and "3070.00" owed.
// Every entry needs a carrier_name, since ReportCarrierNames reads it with at(), which throws when
// the key is absent.
const std::vector<ReportParty>& TransferCarriers()
{
    static const std::vector<ReportParty> parties = {
        {{{"carrier_name", ReportU8(u8"顺丰快运杭州分部")}},
         {125000, 38000, 460000, 52000, 0},
         {125000, 0, 200000, 52000, 0},
         18,
         "236",
         "5120.5",
         "21.36",
         2},
        {{{"carrier_name", ReportU8(u8"德邦物流萧山站")}},
         {86000, 0, 312000, 0, -5000},
         {86000, 0, 0, 0, 0},
         11,
         "140",
         "3208",
         "14.2",
         3},
        {{{"carrier_name", ReportU8(u8"安能物流余杭分拨")}},
         {42050, 15000, 0, 23000, 0},
         {0, 15000, 0, 0, 0},
         7,
         "65",
         "980.4",
         "6.05",
         5},
    };
    return parties;
}

// Six amounts each, in the order of transportKinds. Two drivers share one carrier, so a carrier
// filter can keep several rows while a driver filter narrows them to one.
const std::vector<ReportParty>& TransportDrivers()
{
    static const std::vector<ReportParty> parties = {
        {{{"driver_name", ReportU8(u8"王建国")}, {"carrier_name", ReportU8(u8"杭州顺远车队")}},
         {380000, 0, 520000, 0, 60000, 12000},
         {380000, 0, 260000, 0, 60000, 0},
         6,
         "412",
         "18200",
         "66.5",
         2},
        {{{"driver_name", ReportU8(u8"李志强")}, {"carrier_name", ReportU8(u8"杭州顺远车队")}},
         {150000, 40000, 0, 0, 30000, 0},
         {150000, 0, 0, 0, 0, 0},
         3,
         "160",
         "7450",
         "28",
         4},
        {{{"driver_name", ReportU8(u8"陈海峰")}, {"carrier_name", ReportU8(u8"宁波港运车队")}},
         {0, 0, 880000, 95000, 0, 8000},
         {0, 0, 880000, 0, 0, 8000},
         9,
         "655",
         "30120",
         "102.3",
         6},
    };
    return parties;
}

// Five amounts each, in the order of waybillKinds, whose last kind is "owed". The second consignor
// has paid the monthly 415000 in full, so only that last 8800 is left and n_total_fee is "88.00".
const std::vector<ReportParty>& WaybillConsignors()
{
    static const std::vector<ReportParty> parties = {
        {{{"consignor_name", ReportU8(u8"杭州华联电器有限公司")}},
         {56000, 12000, 248000, 31000, 0},
         {56000, 12000, 100000, 0, 0},
         14,
         "188",
         "2350",
         "11.6",
         1},
        {{{"consignor_name", ReportU8(u8"浙江新和成贸易有限公司")}},
         {0, 0, 415000, 0, 8800},
         {0, 0, 415000, 0, 0},
         9,
         "96",
         "4120.5",
         "15.2",
         3},
        {{{"consignor_name", ReportU8(u8"宁波舜宇光电科技")}},
         {23500, 0, 0, 67000, 0},
         {23500, 0, 0, 30000, 0},
         5,
         "40",
         "610",
         "3.4",
         4},
    };
    return parties;
}

// One waybill per entry instead of a summed party, hence an order count of 1 and the number and
// date among the keys. accept_date must lie as many days back as daysAgo, because the period
// filter reads only daysAgo while the row shows accept_date.
const std::vector<ReportParty>& WaybillLines()
{
    static const std::vector<ReportParty> parties = {
        {{{"number", "HZ2612180012"},
          {"accept_date", ReportDaysAgo(1)},
          {"consignor_name", ReportU8(u8"杭州华联电器有限公司")}},
         {12000, 0, 36000, 0, 0},
         {12000, 0, 0, 0, 0},
         1,
         "24",
         "310",
         "1.5",
         1},
        {{{"number", "HZ2612170031"},
          {"accept_date", ReportDaysAgo(2)},
          {"consignor_name", ReportU8(u8"宁波舜宇光电科技")}},
         {0, 0, 0, 18500, 0},
         {0, 0, 0, 0, 0},
         1,
         "8",
         "96",
         "0.6",
         2},
        {{{"number", "HZ2612150007"},
          {"accept_date", ReportDaysAgo(4)},
          {"consignor_name", ReportU8(u8"浙江新和成贸易有限公司")}},
         {0, 0, 82000, 0, 4400},
         {0, 0, 82000, 0, 0},
         1,
         "30",
         "1250",
         "4.1",
         4},
    };
    return parties;
}

// Read with two sets of kinds. The five drayageKinds leave the sixth amount out, so the first
// driver totals 32000 + 8000 + 46000 + 0 + 5000, "910.00"; the six drayageGoodsKinds count its
// 2000 as well and give "930.00".
const std::vector<ReportParty>& DrayageDrivers()
{
    static const std::vector<ReportParty> parties = {
        {{{"driver_name", ReportU8(u8"周立军")}, {"carrier_name", ReportU8(u8"萧山短驳车队")}},
         {32000, 8000, 46000, 0, 5000, 2000},
         {32000, 0, 20000, 0, 5000, 0},
         12,
         "150",
         "2100",
         "9.8",
         1},
        {{{"driver_name", ReportU8(u8"吴海涛")}, {"carrier_name", ReportU8(u8"萧山短驳车队")}},
         {18000, 0, 0, 6500, 0, 0},
         {0, 0, 0, 6500, 0, 0},
         6,
         "72",
         "880",
         "4.2",
         3},
        {{{"driver_name", ReportU8(u8"郑国平")}, {"carrier_name", ReportU8(u8"余杭城配车队")}},
         {0, 0, 54000, 0, 3000, 1500},
         {0, 0, 54000, 0, 0, 1500},
         9,
         "118",
         "1640",
         "7.5",
         5},
    };
    return parties;
}

// Ties each statement path to its kinds, flags and parties. A further report over existing parties
// needs only a row here, as ReportAnswer searches this table.
const std::vector<ReportShape>& ReportShapes()
{
    static const std::vector<const char*> transferKinds = {"prepay", "receipt_pay", "monthly", "collect",
                                                           "adjust_fee"};
    static const std::vector<const char*> transportKinds = {"prepay",  "receipt_pay", "monthly",
                                                            "collect", "oil_card",    "other_fee"};
    static const std::vector<const char*> waybillKinds = {"prepay", "receipt_pay", "monthly", "collect",
                                                          "owed"};
    static const std::vector<const char*> drayageKinds = {"prepay", "receipt_pay", "monthly", "collect",
                                                          "oil_card"};
    static const std::vector<const char*> drayageGoodsKinds = {
        "d_freight", "d_loading_fee", "d_unloading_fee", "d_forklift_fee", "d_park_fee", "damaged_fee"};
    // The three flags are paidParts, unpaidParts and byDay, in that order. Paths are compared
    // whole, so one path being the beginning of another does no harm and the order of the rows is
    // free.
    static const std::vector<ReportShape> shapes = {
        {"/api/statementRZDrayageOrder", drayageKinds, true, false, false, &DrayageDrivers()},
        {"/api/statementRZDrayageOrderUnpay", drayageKinds, false, true, false, &DrayageDrivers()},
        {"/api/statementRZDrayage", drayageGoodsKinds, true, true, false, &DrayageDrivers()},
        {"/api/statementRZDrayageUnpay", drayageGoodsKinds, false, true, false, &DrayageDrivers()},
        {"/api/statementRZSOrderDay", waybillKinds, true, false, true, &WaybillConsignors()},
        {"/api/statementRZSOrderFee", waybillKinds, true, false, false, &WaybillConsignors()},
        {"/api/statementRZSOrderSummary", waybillKinds, false, true, false, &WaybillLines()},
        {"/api/statementRZSOrderUnpay", waybillKinds, false, true, false, &WaybillConsignors()},
        {"/api/statementRZTransferOrderDay", transferKinds, true, false, true, &TransferCarriers()},
        {"/api/statementRZTransferOrder", transferKinds, true, false, false, &TransferCarriers()},
        {"/api/statementRZTransferOrderUnpay", transferKinds, false, true, false, &TransferCarriers()},
        {"/api/statementRZTransportOrder", transportKinds, true, false, false, &TransportDrivers()},
        {"/api/statementRZTransportOrderUnpay", transportKinds, false, true, false, &TransportDrivers()},
    };
    return shapes;
}

// Decides whether a party belongs in the answer: each name filter must equal the party's own name
// exactly, and its day must lie in the period. An empty filter lets everything through.
bool ReportPartyMatches(const ReportParty& party, const CAPPParamItem& params)
{
    for (const char* key : {"carrier_name", "driver_name", "consignor_name"}) {
        const std::string wanted = params.GetChildValue(key);
        const auto held = party.keys.find(key);
        // A filter for a name the party does not carry is ignored instead of excluding it: a
        // driver_name sent to the transfer report leaves all its carriers in.
        if (!wanted.empty() && held != party.keys.end() && held->second != wanted)
            return false;
    }
    // Only the first ten characters count, so "2026-12-18 23:59:59" is compared as "2026-12-18".
    // An empty value stays empty and leaves that end of the period open.
    const std::string start = params.GetChildValue("rz_start_date").substr(0, 10);
    const std::string stop = params.GetChildValue("rz_stop_date").substr(0, 10);
    const std::string day = ReportDaysAgo(party.daysAgo);
    // Both ends are inclusive; a party of the start day or of the stop day is kept.
    return (start.empty() || day >= start) && (stop.empty() || day <= stop);
}

// Builds the fields of one row from the party's keys, its fees under the shape's kinds, and the
// counts. The result is a map, so the fields come out sorted by name, not in the order of the
// kinds.
std::map<std::string, std::string> ReportRow(const ReportShape& shape, const ReportParty& party)
{
    std::map<std::string, std::string> row = party.keys;
    long long total = 0;
    long long paid = 0;
    for (size_t i = 0; i < shape.kinds.size(); ++i) {
        const std::string kind = shape.kinds[i];
        // A party with fewer amounts than the shape has kinds counts as zero for the rest, which
        // keeps the index inside the vector.
        const long long amount = i < party.amounts.size() ? party.amounts[i] : 0;
        const long long done = i < party.paid.size() ? party.paid[i] : 0;
        row[kind] = ReportMoney(amount);
        if (shape.paidParts)
            row["v_" + kind] = ReportMoney(done);
        if (shape.unpaidParts)
            row["n_" + kind] = ReportMoney(amount - done);
        // The totals run over the shape's kinds only, so they always agree with the fee fields
        // shown in the same row.
        total += amount;
        paid += done;
    }
    row["total_fee"] = ReportMoney(total);
    row["v_total_fee"] = ReportMoney(paid);
    row["n_total_fee"] = ReportMoney(total - paid);
    // The per-goods drayage names its totals after its fee kinds.
    row["v_d_total_fee"] = ReportMoney(paid);
    // Both spellings of the totals go into each row, whichever shape is listed, so ListReport sums
    // both as well.
    row["n_d_total_fee"] = ReportMoney(total - paid);
    row["total_orders"] = std::to_string(party.orders);
    row["piece"] = party.piece;
    row["weight"] = party.weight;
    row["volume"] = party.volume;
    // Only the per-day shapes carry a date.
    if (shape.byDay)
        row["date"] = ReportDaysAgo(party.daysAgo);
    return row;
}

// The way back from ReportMoney's text to cents. Rounding matters: 4.35 * 100.0 comes out slightly
// below 435 as a double, and cutting it off would lose a cent. Text without a leading number gives
// 0.
long long ReportCents(const std::string& text)
{
    return std::llround(std::strtod(text.c_str(), nullptr) * 100.0);
}

// Filters the parties first, then walks the kept rows once, adding each to the sum and putting
// only those of the requested page into the items.
std::string ListReport(const ReportShape& shape, const CAPPParamItem& params)
{
    std::vector<std::map<std::string, std::string>> rows;
    // Runs parallel to rows, so kept[i] is the party behind rows[i]; the two must be filled
    // together.
    std::vector<const ReportParty*> kept;
    for (const ReportParty& party : *shape.parties)
        if (ReportPartyMatches(party, params)) {
            rows.push_back(ReportRow(shape, party));
            kept.push_back(&party);
        }
    // A missing offset reads as 0 and a negative one is raised to 0. A missing, zero or negative
    // row count means no limit.
    const int offset = std::max(0, std::atoi(params.GetChildValue("offset").c_str()));
    const int wanted = std::atoi(params.GetChildValue("rows").c_str());
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* items = reply.AddArray("items");
    std::map<std::string, long long> sums;
    long long orders = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        for (const auto& [name, value] : rows[i]) {
            // Names and dates are no amounts. Parsed as a number, a date such as "2026-12-18"
            // would add its year to the sum.
            if (name == "date" || kept[i]->keys.count(name) != 0)
                continue;
            // Orders are counted apart so that the sum shows a whole number: the three transfer
            // carriers give 18 + 11 + 7, "36" and not "36.00". Pieces, weight and volume do go
            // through cents and gain two decimals.
            if (name == "total_orders")
                orders += std::atoll(value.c_str());
            else
                sums[name] += ReportCents(value);
        }
        // This check must stay after the summing, since the sum covers the rows outside the page
        // too. With three rows, offset 1 and rows 1, the first is skipped, the second listed and
        // the third is over the limit, yet all three are summed.
        if (static_cast<int>(i) < offset ||
            (wanted > 0 && static_cast<int>(items->children.size()) >= wanted))
            continue;
        CAPPParamItem* item = items->AddObject("item");
        for (const auto& [name, value] : rows[i])
            item->AddChild(name, value);
    }
    reply.AddChild("offset", std::to_string(offset));
    // "rows" is the size of this page, "total" the number of rows the filters kept; a pager needs
    // both.
    reply.AddChild("rows", std::to_string(items->children.size()));
    reply.AddChild("total", std::to_string(rows.size()));
    CAPPParamItem* sum = reply.AddObject("sum");
    sum->AddChild("total_rows", std::to_string(rows.size()));
    for (const auto& [name, cents] : sums)
        sum->AddChild(name, ReportMoney(cents));
    sum->AddChild("total_orders", std::to_string(orders));
    return reply.ToJson();
}

// The carriers with transfer orders, for the carrier combo.
std::string ReportCarrierNames()
{
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* items = reply.AddArray("items");
    // Ids are handed out by position in the list, so inserting a carrier before others shifts
    // theirs.
    int id = 3101;
    for (const ReportParty& party : TransferCarriers()) {
        CAPPParamItem* item = items->AddObject("item");
        item->AddChild("id", std::to_string(id++));
        item->AddChild("name", party.keys.at("carrier_name"));
        item->AddChild("carrier_name", party.keys.at("carrier_name"));
    }
    reply.AddChild("offset", "0");
    reply.AddChild("rows", std::to_string(items->children.size()));
    return reply.ToJson();
}

// The profit statement of the period as the service builds it: its lines in their order.
std::string ReportProfitLines(bool cash)
{
    struct Line {
        const char* sequence;
        const char8_t* item;
        const char* book;
        const char* paid;
        const char* bills;
    };
    // The results are literals, not computed, so a changed figure needs its results changed too.
    // Booked: 186500 - 98200 - 12400 - 21650 = 54250, less 8600 = 45650. Paid: 152300 - 87650 -
    // 11800 - 21650 = 31200, less 8600 = 22600. Result lines have no bills of their own and leave
    // that field empty.
    static const Line lines[] = {
        {"1", u8"一、营业收入", "186500.00", "152300.00", "64"},
        {"2", u8"减：运输成本", "98200.00", "87650.00", "41"},
        {"3", u8"装卸及短驳费用", "12400.00", "11800.00", "23"},
        {"4", u8"油费及路桥费", "21650.00", "21650.00", "37"},
        {"5", u8"二、营业利润", "54250.00", "31200.00", ""},
        {"6", u8"减：管理费用", "8600.00", "8600.00", "12"},
        {"7", u8"三、利润总额", "45650.00", "22600.00", ""},
    };
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* items = reply.AddArray("items");
    for (const Line& line : lines) {
        CAPPParamItem* item = items->AddObject("item");
        item->AddChild("sequence", line.sequence);
        item->AddChild("accounting_item_name", ReportU8(line.item));
        item->AddChild("amount", cash ? line.paid : line.book);
        item->AddChild("number_of_bill", line.bills);
    }
    reply.AddChild("offset", "0");
    reply.AddChild("rows", std::to_string(items->children.size()));
    reply.AddChild("total", std::to_string(items->children.size()));
    return reply.ToJson();
}

// A reply of the rows as given, with the page's "sum" of the money fields named.
std::string ReportRowsReply(const std::vector<std::map<std::string, std::string>>& rows,
                            std::initializer_list<const char*> summed)
{
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* items = reply.AddArray("items");
    std::map<std::string, long long> sums;
    for (const auto& row : rows) {
        CAPPParamItem* item = items->AddObject("item");
        for (const auto& [name, value] : row)
            item->AddChild(name, value);
        // A row without the named field adds nothing, and a field that no row has does not appear
        // in the sum at all. Of the two sample orders only one has a pickup_fee, so its sum is
        // "150.00".
        for (const char* name : summed)
            if (const auto found = row.find(name); found != row.end())
                sums[name] += ReportCents(found->second);
    }
    reply.AddChild("offset", "0");
    reply.AddChild("rows", std::to_string(rows.size()));
    reply.AddChild("total", std::to_string(rows.size()));
    CAPPParamItem* sum = reply.AddObject("sum");
    sum->AddChild("total_rows", std::to_string(rows.size()));
    for (const auto& [name, cents] : sums)
        sum->AddChild(name, ReportMoney(cents));
    return reply.ToJson();
}

// The profits the service works out: per waybill, per customer (and month), per order.
std::string ReportProfits(const std::string& path, const CAPPParamItem& params)
{
    struct Waybill {
        const char* id;
        const char* number;
        const char8_t* consignor;
        const char8_t* goods;
        long long income;
        long long cost;
        int daysAgo;
    };
    // Income and cost are in cents. One consignor appears twice, about a month apart, so that
    // grouping by customer and by month has something to join or split.
    static const Waybill waybills[] = {
        {"880101", "HZ2612180012", u8"杭州华联电器有限公司", u8"家电", 48000, 31500, 1},
        {"880102", "HZ2612170031", u8"宁波舜宇光电科技", u8"光学配件", 18500, 12600, 2},
        {"880103", "HZ2612150007", u8"浙江新和成贸易有限公司", u8"化工原料", 86400, 70100, 4},
        {"880104", "HZ2611280044", u8"杭州华联电器有限公司", u8"家电", 52000, 36800, 30},
    };
    const std::string consignor = params.GetChildValue("consignor_name");
    const std::string year = params.GetChildValue("year");
    const std::string month = params.GetChildValue("month");
    // Shared by the waybill and customer rows so that both derive profit alike. The cost goes out
    // under two names, cost and actual_transit_fee.
    const auto profitFields = [](std::map<std::string, std::string>& row, long long income, long long cost) {
        row["total_fee"] = ReportMoney(income);
        row["actual_transit_fee"] = ReportMoney(cost);
        row["cost"] = ReportMoney(cost);
        row["profit"] = ReportMoney(income - cost);
        char rate[16];
        // The rate is profit as a percentage of income: 18500 less 12600 leaves 5900, "31.89".
        // Zero income gives "0.00" instead of a division by zero.
        std::snprintf(rate, sizeof(rate), "%.2f",
                      income == 0 ? 0.0 : 100.0 * static_cast<double>(income - cost) / income);
        row["profit_rate"] = rate;
    };
    std::vector<std::map<std::string, std::string>> rows;
    if (path == "/api/analysisRZSOrderProfit") {
        for (const Waybill& w : waybills) {
            const std::string day = ReportDaysAgo(w.daysAgo);
            // The month is looked at only when a year is sent, and the two must come together.
            // Comparing it as a number lets "7" match the "07" of the date.
            if ((!consignor.empty() && ReportU8(w.consignor) != consignor) ||
                (!year.empty() && (day.substr(0, 4) != year ||
                                   std::atoi(day.substr(5, 2).c_str()) != std::atoi(month.c_str()))))
                continue;
            std::map<std::string, std::string> row = {{"id", w.id},
                                                      {"shipping_order_id", w.id},
                                                      {"number", w.number},
                                                      {"accept_date", day},
                                                      {"consignor_name", ReportU8(w.consignor)},
                                                      {"goods_name", ReportU8(w.goods)}};
            profitFields(row, w.income, w.cost);
            rows.push_back(row);
        }
        // profit_rate is left out of the sum, because percentages of different incomes do not add
        // up.
        return ReportRowsReply(rows, {"total_fee", "cost", "actual_transit_fee", "profit"});
    }
    if (path == "/api/analysisCustomerProfit") {
        const bool monthly = params.GetChildValue("rz_query_type") == "monthly";
        // grouped, money and bills share one key per output row. operator[] starts a new key's
        // money and bill count at zero, and the rows come out in key order.
        std::map<std::string, std::map<std::string, std::string>> grouped;
        std::map<std::string, std::pair<long long, long long>> money;
        std::map<std::string, int> bills;
        for (const Waybill& w : waybills) {
            const std::string day = ReportDaysAgo(w.daysAgo);
            // With monthly the key gains "YYYY-MM", so a customer gets one row per month. Without
            // it, the consignor with two waybills gets a single row: income 100000, cost 68300,
            // profit "317.00", rate "31.70".
            const std::string key = ReportU8(w.consignor) + (monthly ? day.substr(0, 7) : std::string());
            auto& row = grouped[key];
            row["consignor_name"] = ReportU8(w.consignor);
            if (monthly) {
                row["year"] = day.substr(0, 4);
                // The trip through a number drops the leading zero, so "07" is shown as "7".
                row["month"] = std::to_string(std::atoi(day.substr(5, 2).c_str()));
            }
            money[key].first += w.income;
            money[key].second += w.cost;
            ++bills[key];
        }
        for (auto& [key, row] : grouped) {
            // Profit and rate are worked out only now, from the finished sums; the rates of single
            // waybills could not be combined into the customer's rate.
            row["total_bills"] = std::to_string(bills[key]);
            profitFields(row, money[key].first, money[key].second);
            rows.push_back(row);
        }
        return ReportRowsReply(rows, {"total_fee", "cost", "actual_transit_fee", "profit"});
    }
    // Orders: their income and expense fees by kind.
    // The first is a sample customer order with expenses, so that its row opens them.
    rows.push_back({{"id", "66002"},
                    {"po_time", ReportDaysAgo(2)},
                    {"number", "DD26121002"},
                    {"customer_name", ReportU8(u8"宁波海天塑机集团")},
                    {"order_type", ReportU8(u8"整车")},
                    {"freight", "3200.00"},
                    {"pickup_fee", "150.00"},
                    {"profit", "1050.00"},
                    {"profit_rate", "31.34"}});
    rows.push_back({{"id", "61002"},
                    {"po_time", ReportDaysAgo(5)},
                    {"number", "DD2612230011"},
                    {"customer_name", ReportU8(u8"宁波舜宇光电科技")},
                    {"order_type", ReportU8(u8"零担")},
                    {"freight", "860.00"},
                    {"delivery_fee", "60.00"},
                    {"profit", "240.00"},
                    {"profit_rate", "26.09"}});
    // The two orders have different fees besides freight; naming both here sums each over the rows
    // that have it.
    return ReportRowsReply(rows, {"freight", "pickup_fee", "delivery_fee", "profit"});
}

// The carriers of the drayage goods lines, for the per-goods pages' carrier combo.
std::string ReportDrayageCarriers()
{
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* items = reply.AddArray("items");
    int id = 3201;
    // Each carrier stands here once, although DrayageDrivers holds one of them twice. The spelling
    // must equal the carrier_name there, as a picked name comes back as an exact filter.
    for (const char8_t* name : {u8"萧山短驳车队", u8"余杭城配车队"}) {
        CAPPParamItem* item = items->AddObject("item");
        item->AddChild("id", std::to_string(id++));
        item->AddChild("name", ReportU8(name));
        item->AddChild("carrier_name", ReportU8(name));
    }
    reply.AddChild("offset", "0");
    reply.AddChild("rows", std::to_string(items->children.size()));
    return reply.ToJson();
}

} // namespace

// Tries the fixed paths first and then the table of shapes. An empty string means the path is no
// report of these; a report whose filters keep nothing still answers with a full reply and no
// items.
std::string ReportAnswer(const std::string& path, const CAPPParamItem& params)
{
    if (path == "/api/queryRZTransferOrderStatementCarrier")
        return ReportCarrierNames();
    if (path == "/api/queryRZDrayageOrderCarrier")
        return ReportDrayageCarriers();
    if (path == "/api/analysisRZSOrderProfit" || path == "/api/analysisCustomerProfit" ||
        path == "/api/analysisRZOrderProfit")
        return ReportProfits(path, params);
    if (path == "/api/statementRZAccountingProfit" || path == "/api/statementRZCashProfit")
        return ReportProfitLines(path == "/api/statementRZCashProfit");
    for (const ReportShape& shape : ReportShapes())
        if (path == shape.path)
            return ListReport(shape, params);
    return {};
}
