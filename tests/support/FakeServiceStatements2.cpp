/*
 * Keeps settlement statements for distribution, drayage, warehouse purchase and warehouse sales in
 * memory and answers the requests that list, save, move, write off and close them. Answer()
 * compares the path with those built from each kind's description and passes the request to one
 * handler, which works for any kind through that description. Statements are made from source
 * documents: a line is a copy of a document with its own id, and a header's totals are summed from
 * its lines whenever these change. A statement goes from waiting to verified to done; lines change
 * while it is waiting, money is written off once it is done. Handlers share the documents,
 * statements and counters under one mutex, and an empty answer means the request is not the
 * book's.
 */
#include "tests/support/FakeSettlementBook.h"

#include "tests/support/FakeRecordStore.h"

#include "src/params/ParamItem.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

namespace
{

using SbFields = FakeService::SettlementBook::Fields;

} // namespace

// Describes one kind of statement, so that the handlers need few special cases. Handlers recognise
// a kind by its address (&kind == &kSbDistribution), so pass it by reference and never copy it.
// The constants below are filled by position; a field added in the middle shifts the values after
// it.
struct FakeService::SettlementBook::Kind {
    // Key of the kind's statements in the book, and of its documents too unless documentTable
    // names another.
    const char* table;
    // Name of the list inside a saved statement that holds its lines.
    const char* itemTable;
    // The line's field that keeps the id of the document it was made from; OnAnyStatement searches
    // by it.
    const char* sourceKey;
    // Names the owning statement on a line, and is also the condition by which QueryLines is asked
    // for one.
    const char* statementIdKey;
    const char* numberPrefix;
    const char* partyField;
    // "/api/" or "/api/v1/", then the verb and this entity ("RZDistributionStatement").
    const char* pathRoot;
    const char* entity;
    // The picker's query and the condition only the picker sends.
    const char* documentPath;
    // Its presence counts, not its value, so an empty condition still marks the picker's request.
    const char* documentMarker;
    // The condition naming the counterpart in the picker's query, and the document's field.
    const char* documentParty;
    const char* documentPartyField;
    // Rebuilds the header's sums from the lines. It has to run after each change to the lines, as
    // nothing else brings the header up to date with them.
    void (*total)(SbFields& header, const std::vector<SbFields>& lines);
    // The documents' book when kinds share one (null: the kind's own); the picker's query is the
    // book's only for a counterpart its documents name.
    const char* documentTable = nullptr;

    // Goes through here rather than through table, so that kinds with a shared document book find
    // it.
    [[nodiscard]] const char* Documents() const { return documentTable != nullptr ? documentTable : table; }
};

namespace
{

using SbKind = FakeService::SettlementBook::Kind;

const char* SbU8(const char8_t* text)
{
    // In C++20 a u8 literal is made of char8_t, which does not convert to char by itself. The
    // bytes are not copied, so the pointer lasts as long as the literal.
    return reinterpret_cast<const char*>(text);
}

long long SbCents(const std::string& text)
{
    // Rounding is needed because binary fractions fall short: 0.29 * 100.0 comes out just under 29
    // and would be cut to 28. Text that does not start with a number, or is empty, counts as 0.
    return std::llround(std::atof(text.c_str()) * 100.0);
}

std::string SbMoney(long long cents)
{
    char buffer[32];
    // The sign is printed separately, since dividing -5 by 100 gives 0 and would lose it: -5
    // becomes "-0.05" and -1250 becomes "-12.50".
    const long long magnitude = cents < 0 ? -cents : cents;
    std::snprintf(buffer, sizeof buffer, "%s%lld.%02lld", cents < 0 ? "-" : "", magnitude / 100, magnitude % 100);
    return buffer;
}

std::string SbValue(const SbFields& row, const std::string& name)
{
    // Looks the name up without adding it, which also makes it usable on const rows; a missing
    // field reads as empty.
    const auto found = row.find(name);
    return found != row.end() ? found->second : std::string();
}

// Adds up one field over the lines that are not void. A line without the field adds 0.
long long SbSum(const std::vector<SbFields>& lines, const std::string& field)
{
    long long sum = 0;
    for (const SbFields& line : lines)
        if (SbValue(line, "is_invalid") != "1")
            sum += SbCents(SbValue(line, field));
    return sum;
}

// Cuts one page out of rows. Of 7 rows, offset 5 and count 5 give rows 5 and 6, with "rows" 2 and
// "total" 7. A count of 0 or less gives everything from the offset on.
std::string SbRowsReply(const std::vector<SbFields>& rows, int offset, int count)
{
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    reply.AddChild("msg", "ok");
    CAPPParamItem* items = reply.AddArray("items");
    const int total = static_cast<int>(rows.size());
    const int from = std::max(0, offset);
    const int to = count > 0 ? std::min(total, from + count) : total;
    for (int i = from; i < to; ++i) {
        CAPPParamItem* item = items->AddObject("item");
        for (const auto& [name, value] : rows[static_cast<size_t>(i)])
            item->AddChild(name, value);
    }
    reply.AddChild("offset", std::to_string(from));
    // An offset past the end makes the difference negative; the page is then reported as having 0
    // rows.
    reply.AddChild("rows", std::to_string(std::max(0, to - from)));
    reply.AddChild("total", std::to_string(total));
    return reply.ToJson();
}

// A refusal with the plain code "1", next to the refusals of FakeRecordStore that carry codes such
// as "409".
std::string SbRefusal(const std::string& message)
{
    CAPPParamItem reply;
    reply.AddChild("code", "1");
    reply.AddChild("msg", message);
    return reply.ToJson();
}

int SbNumber(const CAPPParamItem& params, const char* name)
{
    // A missing or unreadable number becomes 0, which SbRowsReply takes as the first row for an
    // offset and as no limit for a count.
    return std::atoi(params.GetChildValue(name).c_str());
}

std::vector<const CAPPParamItem*> SbItems(const CAPPParamItem& params)
{
    // The pointers lead into params and own nothing, so they must not be kept longer than the
    // request. A request without "items" gives an empty list.
    std::vector<const CAPPParamItem*> items;
    if (const CAPPParamItem* list = params.FindChild("items"))
        for (const auto& child : list->children)
            items.push_back(child.get());
    return items;
}

SbFields SbFieldsOf(const CAPPParamItem& node)
{
    SbFields fields;
    for (const auto& child : node.children)
        if (child->children.empty())
            fields[child->name] = child->value;
    return fields;
}

std::string SbPath(const SbKind& kind, const char* verb, const char* tail = "")
{
    // For drayage, "query" with the tail "Item" gives "/api/v1/queryRZDrayageStatementItem".
    return std::string(kind.pathRoot) + verb + kind.entity + tail;
}

// The statements in the service's words, for its refusals.
const StoreTable kSbStatementNoun = {"settlement_statement", "对账单"};

// A plain decimal amount; false for anything else.
bool SbReadAmount(const std::string& text, double& amount)
{
    char* end = nullptr;
    amount = std::strtod(text.c_str(), &end);
    // The first test catches text with no number in front, the second a number with something
    // after it: "12.50" passes, while "" and "12.50x" do not.
    return end != text.c_str() && *end == '\0';
}

// Why the service will not change the statement; empty when it may.
std::string SbWriteRefusal(const SbFields& header)
{
    // Tested before the state, because voiding leaves "statement_state" at "waiting"; by its state
    // alone a void statement would still count as open to changes.
    if (SbValue(header, "is_invalid") == "1")
        return SbU8(u8"对账单已作废，不能修改！");
    if (SbValue(header, "statement_state") != "waiting")
        return SbU8(u8"对账单已审核，不能修改！");
    return {};
}

// ---- distribution ----

constexpr const char* kSbDistributionFees[] = {"c_total_fee",      "c_collect",     "c_collection_fee",
                                               "c_damaged_fee",    "o_total_fee",   "o_collect",
                                               "o_collection_fee", "o_damaged_fee"};

// The first letter of the fee picks the side: "c" adds to the receivable, "o" to the payable.
// Sample 83001 has lines with fees of 45.00 and 60.50 and collected sums of 320.00 and 1500.00,
// which makes 105.50 receivable and 1820.00 payable.
void SbDistributionTotal(SbFields& h, const std::vector<SbFields>& lines)
{
    long long receivable = 0;
    long long payable = 0;
    long long received = 0;
    long long paid = 0;
    for (const char* fee : kSbDistributionFees) {
        const long long sum = SbSum(lines, fee);
        const long long done = SbSum(lines, std::string("v_") + fee);
        h[fee] = SbMoney(sum);
        h[std::string("v_") + fee] = SbMoney(done);
        // The open part is worked out again from the sums, so it always matches the two fields set
        // just before it.
        h[std::string("n_") + fee] = SbMoney(sum - done);
        (fee[0] == 'c' ? receivable : payable) += sum;
        (fee[0] == 'c' ? received : paid) += done;
    }
    h["receivable"] = SbMoney(receivable);
    h["v_receivable"] = SbMoney(received);
    h["payable"] = SbMoney(payable);
    h["v_payable"] = SbMoney(paid);
    h["total_orders"] = std::to_string(lines.size());
}

// Without a documentTable, its source documents are kept under the statement table's name too, in
// the map of documents.
const SbKind kSbDistribution = {"RZ_DISTRIBUTION_STATEMENT",
                                "RZ_DISTRIBUTION_STATEMENT_ITEM",
                                "distribution_fee_id",
                                "distribution_statement_id",
                                "FL",
                                "station_name",
                                "/api/",
                                "RZDistributionStatement",
                                "/api/queryRZDistribution",
                                "is_reconciled",
                                "dest_station_id",
                                "dest_station_id",
                                SbDistributionTotal};

// ---- v1 drayage ----

constexpr const char* kSbDrayagePayables[] = {"d_freight",       "d_forklift_fee",     "d_loading_fee",
                                              "d_unloading_fee", "d_warehouse_in_fee", "d_park_fee",
                                              "d_customs_fee",   "d_other_fee"};
// Membership in this list decides the side, not the prefix: "d_damaged_fee" is a receivable
// although the payables start with "d_" as well.
constexpr const char* kSbDrayageReceivables[] = {"d_damaged_fee", "c_collection_fee", "c_collect"};

// The payable fees get their own header fields, while the receivable ones are written only as one
// sum. Sample 85001 adds 80.00, 20.00, 65.50 and 10.00 to a payable of 175.50, and 1200.00 and
// 35.00 to a receivable of 1235.00.
void SbDrayageTotal(SbFields& h, const std::vector<SbFields>& lines)
{
    long long payable = 0;
    long long paid = 0;
    for (const char* fee : kSbDrayagePayables) {
        const long long sum = SbSum(lines, fee);
        const long long done = SbSum(lines, std::string("v_") + fee);
        h[fee] = SbMoney(sum);
        h[std::string("v_") + fee] = SbMoney(done);
        payable += sum;
        paid += done;
    }
    long long receivable = 0;
    long long received = 0;
    for (const char* fee : kSbDrayageReceivables) {
        receivable += SbSum(lines, fee);
        received += SbSum(lines, std::string("v_") + fee);
    }
    h["payable"] = SbMoney(payable);
    h["v_payable"] = SbMoney(paid);
    h["nv_payable"] = SbMoney(payable - paid);
    h["receivable"] = SbMoney(receivable);
    h["v_receivable"] = SbMoney(received);
    h["total_orders"] = std::to_string(lines.size());
}

// The statement names its party as "carrier_name", but the documents are matched by "driver_name".
const SbKind kSbDrayageV1 = {"RZ_DRAYAGE_STATEMENT",
                             "RZ_DRAYAGE_STATEMENT_ITEM",
                             "drayage_order_relate_goods_id",
                             "drayage_statement_id",
                             "DB",
                             "carrier_name",
                             "/api/v1/",
                             "RZDrayageStatement",
                             "/api/queryRZDrayageOrderRelateGoods",
                             "is_reconciled",
                             "driver_name",
                             "driver_name",
                             SbDrayageTotal};

// ---- warehouse purchase and sales ----

void SbWarehouseTotal(SbFields& h, const std::vector<SbFields>& lines)
{
    // The order expense already carries its sum in "r_total_fee", so its separate fees are not
    // added here. An expense of 1200.00, 300.00 and 80.00 counts as 1580.00.
    const long long payable = SbSum(lines, "r_total_fee");
    const long long paid = SbSum(lines, "v_r_total_fee");
    h["payable"] = SbMoney(payable);
    h["v_payable"] = SbMoney(paid);
    h["nv_payable"] = SbMoney(payable - paid);
    h["total_orders"] = std::to_string(lines.size());
}

// Purchase and sales draw on the same book of order expenses but keep their statements in tables
// of their own.
const SbKind kSbPurchase = {"WMS_PURCHASE_STATEMENT", "WMS_PURCHASE_STATEMENT_ITEM", "order_expense_id",
                            "supplier_statement_id", "GY", "supplier_name", "/api/", "PurchaseStatement",
                            "/api/queryRZOrderExpense", "is_reconciled", "supplier", "supplier", SbWarehouseTotal,
                            "WMS_ORDER_EXPENSE"};
// A customer is kept under "supplier_name" and "supplier" as well, so the handlers treat both
// warehouse kinds alike.
const SbKind kSbSales = {"WMS_SALES_STATEMENT", "WMS_SALES_STATEMENT_ITEM", "order_expense_id", "supplier_statement_id",
                         "KH", "supplier_name", "/api/", "SalesStatement", "/api/queryRZOrderExpense", "is_reconciled",
                         "supplier", "supplier", SbWarehouseTotal, "WMS_ORDER_EXPENSE"};

// Holds pointers so that the address of a kind stays the same wherever a handler compares it.
const SbKind* const kSbKinds[] = {&kSbDistribution, &kSbDrayageV1, &kSbPurchase, &kSbSales};

// An order expense of the warehouse, under the supplier (or customer) it is settled with.
SbFields SbOrderExpense(int n, const char* party, const char* goods, long long freight, long long storage,
                        long long labor)
{
    // Amounts are passed in cents. The ids of the three document makers start at 68100, 67100 and
    // 63100, which keeps the sample documents apart.
    SbFields f;
    f["id"] = std::to_string(68100 + n);
    char number[16];
    std::snprintf(number, sizeof number, "CK261250%02d", n);
    f["number"] = number;
    f["po_time"] = "2026-12-" + std::to_string(5 + n) + " 10:00:00";
    // The party goes into both fields, because the same book of expenses serves suppliers and
    // customers.
    f["supplier"] = party;
    f["customer_name"] = party;
    f["origin_station"] = SbU8(u8"萧山一号仓");
    f["dest_station"] = SbU8(u8"杭州市区");
    f["goods_name"] = goods;
    f["package_name"] = SbU8(u8"托");
    f["piece"] = std::to_string(4 + n);
    f["weight"] = std::to_string(300 + 40 * n) + ".0";
    f["volume"] = "2.40";
    f["r_freight"] = SbMoney(freight);
    f["r_storage_fee"] = SbMoney(storage);
    f["r_labor_fee"] = SbMoney(labor);
    f["r_total_fee"] = SbMoney(freight + storage + labor);
    f["v_r_total_fee"] = "0.00";
    f["op_name"] = SbU8(u8"李仓管");
    f["is_closed"] = "0";
    f["is_invalid"] = "0";
    return f;
}

// A waybill carried on a pickup or delivery run, as the v1 picker offers it.
SbFields SbDrayageGoods(int n, int order, const char* driver, const char* vehicle, const char* consignee,
                        long long freight, long long loading, long long park, long long collection,
                        long long collect)
{
    SbFields f;
    f["id"] = std::to_string(67100 + n);
    // Goods with the same order number share a run, so a run can carry several waybills: goods 1
    // and 2 both belong to 66101.
    f["drayage_order_id"] = std::to_string(66100 + order);
    char number[16];
    std::snprintf(number, sizeof number, "HZ261240%02d", n);
    f["number"] = number;
    f["dispatch_time"] = "2026-12-" + std::to_string(10 + order) + " 07:40:00";
    f["driver_name"] = driver;
    f["vehicle_number"] = vehicle;
    f["settlement_type"] = "monthly";
    f["d_freight"] = SbMoney(freight);
    f["d_loading_fee"] = SbMoney(loading);
    f["d_park_fee"] = SbMoney(park);
    // Fees without a sample amount are set to zero, so each fee field exists on the document and
    // on the lines copied from it.
    for (const char* fee : {"d_forklift_fee", "d_unloading_fee", "d_warehouse_in_fee", "d_customs_fee", "d_other_fee",
                            "d_damaged_fee"})
        f[fee] = "0.00";
    f["c_collection_fee"] = SbMoney(collection);
    f["c_collect"] = SbMoney(collect);
    for (const char* fee : kSbDrayagePayables)
        f[std::string("v_") + fee] = "0.00";
    for (const char* fee : kSbDrayageReceivables)
        f[std::string("v_") + fee] = "0.00";
    f["total_piece"] = std::to_string(2 + n % 4);
    f["total_weight"] = std::to_string(60 + 9 * n) + ".0";
    f["total_volume"] = "0.60";
    f["consignee_name"] = consignee;
    f["consignee_phone"] = "1390571" + std::to_string(1000 + n);
    f["consignee_address"] = SbU8(u8"杭州市萧山区");
    f["is_closed"] = "0";
    f["is_invalid"] = "0";
    return f;
}

// A waybill's distribution fee line as the picker offers it: what the station is owed for
// delivering (收) and what it collected for the owner (支).
SbFields SbDistributionFee(int n, const char* stationId, const char* station, const char* goods, long long fee,
                           long long collect, long long collection, long long damaged)
{
    SbFields f;
    f["id"] = std::to_string(63100 + n);
    f["shipping_order_id"] = std::to_string(52100 + n);
    char number[16];
    std::snprintf(number, sizeof number, "HZ261230%02d", n);
    f["number"] = number;
    // The remainder keeps the day between 10 and 27, so the date has two digits and stays within
    // the month for any positive n.
    f["accept_date"] = "2026-12-" + std::to_string(10 + n % 18);
    f["is_direct"] = n % 3 == 0 ? "1" : "0";
    f["dispatch_station_name"] = SbU8(u8"杭州总部");
    f["dest_station_name"] = station;
    f["dest_station_id"] = stationId;
    f["goods_name"] = goods;
    f["package_name"] = SbU8(u8"箱");
    f["piece"] = std::to_string(3 + n);
    f["weight"] = std::to_string(80 + 12 * n) + ".5";
    f["volume"] = "0.85";
    f["dest_delivery_type"] = n % 2 == 0 ? "deliver" : "self_pick";
    f["c_total_fee"] = SbMoney(fee);
    f["c_collect"] = "0.00";
    f["c_collection_fee"] = "0.00";
    f["c_damaged_fee"] = SbMoney(damaged);
    f["o_total_fee"] = "0.00";
    f["o_collect"] = SbMoney(collect);
    f["o_collection_fee"] = SbMoney(collection);
    f["o_damaged_fee"] = "0.00";
    for (const char* done : kSbDistributionFees)
        f[std::string("v_") + done] = "0.00";
    // The sums follow the sides of SbDistributionTotal: the third fee line has 38.00 and 25.00 for
    // 63.00 receivable, and 180.00 payable.
    f["receivable"] = SbMoney(fee + damaged);
    f["payable"] = SbMoney(collect + collection);
    f["remark"] = n % 4 == 1 ? SbU8(u8"送货上楼") : "";
    f["is_closed"] = "0";
    f["is_invalid"] = "0";
    return f;
}

} // namespace

FakeService::SettlementBook::SettlementBook()
{
    // The documents are filled in before AddSamples, which picks them by their position. New ones
    // belong at the end of a list; one put in front would give the sample statements other
    // documents.
    auto& fees = m_documents[kSbDistribution.table];
    const char* beilun = SbU8(u8"宁波北仑网点");
    const char* yiwu = SbU8(u8"义乌国际商贸城网点");
    fees.push_back(SbDistributionFee(1, "15", beilun, SbU8(u8"服装"), 4500, 32000, 0, 0));
    fees.push_back(SbDistributionFee(2, "15", beilun, SbU8(u8"五金"), 6050, 0, 150000, 0));
    fees.push_back(SbDistributionFee(3, "15", beilun, SbU8(u8"电器"), 3800, 18000, 0, 2500));
    fees.push_back(SbDistributionFee(4, "15", beilun, SbU8(u8"日用品"), 5200, 0, 0, 0));
    fees.push_back(SbDistributionFee(5, "18", yiwu, SbU8(u8"小商品"), 7300, 26000, 88000, 0));
    fees.push_back(SbDistributionFee(6, "18", yiwu, SbU8(u8"饰品"), 2900, 0, 0, 0));
    fees.push_back(SbDistributionFee(7, "18", yiwu, SbU8(u8"玩具"), 4100, 15000, 0, 0));
    fees.push_back(SbDistributionFee(8, "7", SbU8(u8"杭州总部"), SbU8(u8"茶叶"), 3300, 0, 56000, 0));
    // The seasonal station of the shopping festival.
    const char* festival = SbU8(u8"双十一临时网点");
    // This station's two fees are on no sample statement, so the picker offers both until one is
    // used.
    fees.push_back(SbDistributionFee(9, "21", festival, SbU8(u8"服装"), 3800, 21000, 0, 2500));
    fees.push_back(SbDistributionFee(10, "21", festival, SbU8(u8"家电"), 5200, 0, 0, 0));
    auto& goods = m_documents[kSbDrayageV1.table];
    const char* zhou = SbU8(u8"周立新");
    const char* wu = SbU8(u8"吴海平");
    goods.push_back(SbDrayageGoods(1, 1, zhou, SbU8(u8"浙A5D302"), SbU8(u8"杭州万象百货"), 8000, 2000, 0, 0, 0));
    goods.push_back(SbDrayageGoods(2, 1, zhou, SbU8(u8"浙A5D302"), SbU8(u8"萧山华联超市"), 6550, 0, 1000, 120000, 3500));
    goods.push_back(SbDrayageGoods(3, 2, zhou, SbU8(u8"浙A5D302"), SbU8(u8"滨江电器城"), 9000, 1500, 0, 0, 0));
    goods.push_back(SbDrayageGoods(4, 2, zhou, SbU8(u8"浙A5D302"), SbU8(u8"下沙五金店"), 4500, 0, 0, 0, 2800));
    goods.push_back(SbDrayageGoods(5, 3, wu, SbU8(u8"浙A7K118"), SbU8(u8"余杭纺织厂"), 12000, 3000, 1500, 0, 0));
    goods.push_back(SbDrayageGoods(6, 3, wu, SbU8(u8"浙A7K118"), SbU8(u8"临平服装城"), 7000, 0, 0, 56000, 0));
    // The key has to equal the documentTable of the purchase and sales kinds.
    auto& expenses = m_documents["WMS_ORDER_EXPENSE"];
    const char* ningbo = SbU8(u8"宁波仓配供应链有限公司");
    const char* jiaxing = SbU8(u8"嘉兴恒达包装材料厂");
    const char* wanxiang = SbU8(u8"杭州万象百货有限公司");
    expenses.push_back(SbOrderExpense(1, ningbo, SbU8(u8"家电"), 120000, 30000, 8000));
    expenses.push_back(SbOrderExpense(2, ningbo, SbU8(u8"日用品"), 86050, 12000, 0));
    expenses.push_back(SbOrderExpense(3, ningbo, SbU8(u8"纸箱"), 45000, 0, 6000));
    expenses.push_back(SbOrderExpense(4, jiaxing, SbU8(u8"包装膜"), 38000, 9000, 0));
    expenses.push_back(SbOrderExpense(5, wanxiang, SbU8(u8"服装"), 66000, 20000, 4500));
    expenses.push_back(SbOrderExpense(6, wanxiang, SbU8(u8"鞋帽"), 52000, 0, 3000));
    expenses.push_back(SbOrderExpense(7, wanxiang, SbU8(u8"箱包"), 41000, 8000, 0));
    // Comes last, since it copies its lines out of the documents added above.
    AddSamples();
}

// Builds the sample statements from the documents. It runs within the constructor and takes no
// lock. There is at least one sample for each kind, which matters beyond the data: the const
// handlers read m_statements with at(), which throws for a table that was never added.
void FakeService::SettlementBook::AddSamples()
{
    struct Sample {
        const SbKind* kind;
        int id;
        const char* department;
        const char* departmentName;
        const char* party;
        // Used for distribution statements alone, where it becomes "dest_station_id".
        const char* partyId;
        const char* phone;
        const char* state;
        const char* invalid;
        const char* closed;
        // Positions in the kind's list of documents, counted from 0 and not document ids.
        std::vector<int> documents;
    };
    const Sample samples[] = {
        {&kSbDistribution, 83001, "7", SbU8(u8"杭州总部"), SbU8(u8"宁波北仑网点"), "15", "0574-86881234", "waiting", "0",
         "0", {0, 1}},
        {&kSbDistribution, 83002, "7", SbU8(u8"杭州总部"), SbU8(u8"义乌国际商贸城网点"), "18", "0579-85201234",
         "done", "0", "0", {4}},
        // Made by the Ningbo station: the head office is its distribution station.
        {&kSbDrayageV1, 85001, "7", SbU8(u8"杭州总部"), SbU8(u8"周立新"), "", "13905710021", "waiting", "0", "0",
         {0, 1}},
        {&kSbDrayageV1, 85002, "7", SbU8(u8"杭州总部"), SbU8(u8"吴海平"), "", "13905710022", "done", "0", "0", {4}},
        {&kSbPurchase, 86001, "7", SbU8(u8"杭州总部"), SbU8(u8"宁波仓配供应链有限公司"), "", "0574-86001188", "waiting",
         "0", "0", {0}},
        {&kSbPurchase, 86002, "7", SbU8(u8"杭州总部"), SbU8(u8"嘉兴恒达包装材料厂"), "", "0573-82003366", "done", "0", "0",
         {3}},
        {&kSbSales, 87001, "7", SbU8(u8"杭州总部"), SbU8(u8"杭州万象百货有限公司"), "", "0571-85112233", "waiting", "0",
         "0", {4}},
        {&kSbDistribution, 83003, "15", SbU8(u8"宁波北仑网点"), SbU8(u8"杭州总部"), "7", "0571-82861234", "done", "0",
         "0", {7}},
    };
    // Each kind numbers its statements on its own.
    std::map<const SbKind*, int> numbered;
    for (const Sample& sample : samples) {
        Statement statement;
        SbFields& h = statement.header;
        const std::string id = std::to_string(sample.id);
        h["id"] = id;
        // The counter starts at 0 for a kind not seen before, so the first distribution sample is
        // FL26121001. Statements saved later count from 9001 and stay clear of these.
        const int seq = ++numbered[sample.kind];
        h["number"] = std::string(sample.kind->numberPrefix) + "2612" + std::to_string(1000 + seq);
        h["statement_start_date"] = "2026-12-01";
        h["statement_date"] = "2026-12-31";
        h["begin_end_date"] = SbU8(u8"2026-12-01至2026-12-31");
        h[sample.kind->partyField] = sample.party;
        if (sample.kind == &kSbDistribution) {
            h["dest_station_id"] = sample.partyId;
            h["station_phone"] = sample.phone;
            h["remark"] = SbU8(u8"12月分流费");
        } else if (sample.kind == &kSbDrayageV1) {
            h["carrier_phone"] = sample.phone;
            h["rec_name"] = SbU8(u8"12月短驳费");
        } else {
            h["supplier_phone"] = sample.phone;
            h["pay_limit_date"] = "2027-01-15";
            h["remark"] = SbU8(u8"12月仓储费");
        }
        h["statement_state"] = sample.state;
        h["is_invalid"] = sample.invalid;
        h["is_closed"] = sample.closed;
        h["department_id"] = sample.department;
        h["department_name"] = sample.departmentName;
        h["op_name"] = SbU8(u8"张会计");
        h["created_time"] = "2026-12-20 11:0" + std::to_string(seq % 10) + ":00";
        for (const int index : sample.documents) {
            // A copy, so that changes to the line leave the document as it was.
            SbFields line = m_documents[sample.kind->Documents()][static_cast<size_t>(index)];
            // The document's id has to be saved before the next statement overwrites "id" with the
            // line's own.
            line[sample.kind->sourceKey] = line["id"];
            line["id"] = std::to_string(m_nextLineId++);
            line[sample.kind->statementIdKey] = id;
            // The state is a plain char pointer; wrapping it in a string compares the text instead
            // of the addresses.
            if (std::string(sample.state) == "done") {
                // Part of the goods payment is paid over already.
                line["v_o_collection_fee"] = SbMoney(std::min(SbCents(line["o_collection_fee"]), 20000LL));
                // The freight counts as fully paid on a done drayage statement.
                line["v_d_freight"] = line["d_freight"];
                // Asking with count() keeps "v_r_total_fee" off lines of other kinds. Half is
                // paid: 470.00 for sample 86002 leaves 235.00 open.
                if (line.count("r_total_fee") != 0)
                    line["v_r_total_fee"] = SbMoney(SbCents(line["r_total_fee"]) / 2);
            }
            if (sample.kind == &kSbDrayageV1)
                h["vehicle_number"] = line["vehicle_number"];
            statement.lines.push_back(line);
        }
        // The totals need the finished lines, and the statement is copied into the book
        // afterwards, so the order of these two steps matters.
        sample.kind->total(h, statement.lines);
        m_statements[sample.kind->table][id] = statement;
    }
}

// Tells whether a document is already used by a statement of this kind. Void statements count as
// well; a document is free again once its line or its statement is deleted. The caller holds the
// mutex, and locking it here again would be an error, since a std::mutex cannot be taken twice by
// one thread.
bool FakeService::SettlementBook::OnAnyStatement(const SbKind& kind, const std::string& documentId) const
{
    const auto found = m_statements.find(kind.table);
    if (found == m_statements.end())
        return false;
    for (const auto& [id, statement] : found->second)
        for (const SbFields& line : statement.lines)
            if (SbValue(line, kind.sourceKey) == documentId)
                return true;
    return false;
}

// Makes a new line from a document, under the mutex its caller already holds. An unknown document
// id still gives a line, with just the two ids in it.
FakeService::SettlementBook::Fields FakeService::SettlementBook::LineOf(const SbKind& kind,
                                                                        const std::string& documentId)
{
    SbFields line;
    for (const SbFields& document : m_documents[kind.Documents()])
        if (SbValue(document, "id") == documentId)
            line = document;
    line[kind.sourceKey] = documentId;
    line["id"] = std::to_string(m_nextLineId++);
    return line;
}

// Takes no lock itself, because the handlers it calls lock the mutex on their own. An empty result
// is also what a handler returns to pass on a request for a statement the book does not hold.
std::string FakeService::SettlementBook::Answer(const std::string& path, const CAPPParamItem& params)
{
    if (path == "/api/v1/distribution/statement/freight/calc")
        return RecalculateFreight(params);
    if (path == "/api/queryStatementPurchase" || path == "/api/queryStatementSales")
        return WarehouseParties(path == "/api/queryStatementSales");
    // The drayage statement's own lookups; the drivers and vehicles of other pages are not its.
    const bool statementLookup = params.GetChildValue("rz_query_type").find("statement") != std::string::npos;
    // The driver and vehicle paths are shared with other pages and are answered only when
    // "rz_query_type" contains "statement"; the carrier path needs no such sign.
    if (((path == "/api/queryRZDrayageOrderDriver" || path == "/api/queryRZDrayageOrderVehicle") && statementLookup) ||
        path == "/api/v1/queryRZDrayageStatementCarrier")
        return DrayageParties(path);
    for (const SbKind* kind : kSbKinds) {
        // Without the marker the same path is an ordinary document query and goes unanswered here.
        if (path == kind->documentPath && params.FindChild(kind->documentMarker) != nullptr)
            return Documents(*kind, params);
        if (path == SbPath(*kind, "query", "Item"))
            return QueryLines(*kind, params);
        if (path == SbPath(*kind, "delete", "Item"))
            return DeleteLine(*kind, params);
        if (path == SbPath(*kind, "query"))
            return Query(*kind, params);
        if (path == SbPath(*kind, "insert"))
            return Save(*kind, params, true);
        if (path == SbPath(*kind, "update"))
            return Save(*kind, params, false);
        // The verbs have to match the moves listed in StateVerb; one that is missing here never
        // reaches it.
        for (const char* verb : {"invalid", "verify", "unverify", "done", "undone", "delete"})
            if (path == SbPath(*kind, verb))
                return StateVerb(*kind, verb, params);
        if (path == SbPath(*kind, "verification"))
            return WriteOff(*kind, params);
        if (path == SbPath(*kind, "close"))
            return Close(*kind, params, true);
        if (path == SbPath(*kind, "unclose"))
            return Close(*kind, params, false);
    }
    return {};
}

// A write-off of one fee of the statement (the distribution statements name it; the others may),
// else of its whole payable. The amount comes under the fee's open field ("n_" + fee, or
// "nv_" + fee), or under "nv_payable" as the drayage form sends it; it moves the fee's verified
// and open parts and the statement's verified receivable or payable with them.
std::string FakeService::SettlementBook::WriteOff(const SbKind& kind, const CAPPParamItem& params)
{
    // Just the first item is written off, one fee in one request.
    const std::vector<const CAPPParamItem*> items = SbItems(params);
    if (items.empty())
        return FakeRecordStore::MissingField(kSbStatementNoun, "items");
    const CAPPParamItem& item = *items.front();
    // Held to the end, because h refers into the book and is read and changed in several steps.
    std::lock_guard<std::mutex> lock(m_mutex);
    auto& statements = m_statements[kind.table];
    const auto found = statements.find(item.GetChildValue("id"));
    if (found == statements.end())
        return {};
    SbFields& h = found->second.header;
    if (SbValue(h, "is_invalid") == "1" || SbValue(h, "statement_state") != "done")
        return FakeRecordStore::Refusal("409", SbU8(u8"对账单") + SbValue(h, "number") + SbU8(u8"未对账，不能核销！"));
    if (SbValue(h, "is_closed") == "1")
        return FakeRecordStore::Refusal("409", SbU8(u8"对账单") + SbValue(h, "number") + SbU8(u8"已结清，不能核销！"));
    const std::string fee = item.GetChildValue("fee_type");
    // A distribution statement has money on both sides, so without a fee it would be unclear which
    // side is meant.
    if (fee.empty() && &kind == &kSbDistribution)
        return FakeRecordStore::MissingField(kSbStatementNoun, "fee_type");
    // The fee has to be a field the header holds, which keeps a made-up name from adding new
    // fields to it.
    if (!fee.empty() && h.count(fee) == 0)
        return FakeRecordStore::Refusal("400", SbU8(u8"没有此费用(") + fee + ")");
    std::string sent;
    // The first field that is not empty wins, and the fee's own field goes before "nv_payable". A
    // form that sends both is therefore read by the fee.
    for (const std::string& field : fee.empty() ? std::vector<std::string>{"nv_payable"}
                                                : std::vector<std::string>{"n_" + fee, "nv_" + fee, "nv_payable"})
        if (sent.empty() && !item.GetChildValue(field).empty())
            sent = item.GetChildValue(field);
    double asked = 0;
    if (sent.empty() || !SbReadAmount(sent, asked) || asked <= 0)
        return FakeRecordStore::Refusal("400", SbU8(u8"核销金额必须大于零"));
    const long long amount = std::llround(asked * 100.0);
    // A fee of the other side of a distribution statement ("c_": the station owes us) is a receivable.
    const bool receivable = &kind == &kSbDistribution && fee.rfind("c_", 0) == 0;
    const char* whole = receivable ? "receivable" : "payable";
    const std::string verifiedField = fee.empty() ? std::string("v_payable") : "v_" + fee;
    // The limit is that of the fee when one is named, else of the whole payable.
    const long long total = SbCents(SbValue(h, fee.empty() ? whole : fee));
    const long long verified = SbCents(SbValue(h, verifiedField));
    // The open part is worked out from total and verified, not read from a stored field. Equal
    // amounts pass and bring it to zero.
    if (amount > total - verified)
        return FakeRecordStore::Refusal("409", SbU8(u8"对账单") + SbValue(h, "number") + SbU8(u8"核销金额超过未核金额") +
                                                   SbMoney(total - verified));
    // On sample 83002, writing off 300.00 of "o_collection_fee" (880.00, with 200.00 verified)
    // gives "v_o_collection_fee" 500.00, "n_o_collection_fee" 380.00, "v_payable" 500.00 and
    // "nv_payable" 640.00. The header alone moves; the lines keep their amounts.
    h[verifiedField] = SbMoney(verified + amount);
    // With no fee named, the step above has already raised "v_payable"; adding to it here again
    // would count the amount twice.
    if (!fee.empty()) {
        // Drayage headers keep no such field after totalling, so it is updated only where it
        // exists.
        if (h.count("n_" + fee) != 0)
            h["n_" + fee] = SbMoney(total - verified - amount);
        h[std::string("v_") + whole] = SbMoney(SbCents(SbValue(h, std::string("v_") + whole)) + amount);
    }
    // Comes after the verified sum has moved, as it subtracts that. A payable gets its open field
    // even if it had none, a receivable only if it already had one.
    if (h.count(std::string("nv_") + whole) != 0 || !receivable)
        h[std::string("nv_") + whole] =
            SbMoney(SbCents(SbValue(h, whole)) - SbCents(SbValue(h, std::string("v_") + whole)));
    return SbRowsReply({h}, 0, 1);
}

std::string FakeService::SettlementBook::Close(const SbKind& kind, const CAPPParamItem& params, bool close)
{
    const std::vector<const CAPPParamItem*> items = SbItems(params);
    if (items.empty())
        return FakeRecordStore::MissingField(kSbStatementNoun, "items");
    std::lock_guard<std::mutex> lock(m_mutex);
    auto& statements = m_statements[kind.table];
    const auto found = statements.find(items.front()->GetChildValue("id"));
    if (found == statements.end())
        return {};
    SbFields& h = found->second.header;
    // Refuses a void statement, and one that is already closed or already open as asked.
    if (SbValue(h, "is_invalid") == "1" || SbValue(h, "is_closed") == (close ? "1" : "0"))
        return FakeRecordStore::OutOfOrder(kSbStatementNoun, SbValue(h, "number"));
    h["is_closed"] = close ? "1" : "0";
    // Reopening empties the remark and date, so nothing of the earlier closing stays on the
    // statement.
    h["closed_remark"] = close ? items.front()->GetChildValue("closed_remark") : std::string();
    h["closed_date"] = close ? items.front()->GetChildValue("closed_date") : std::string();
    return SbRowsReply({h}, 0, 1);
}

std::string FakeService::SettlementBook::Query(const SbKind& kind, const CAPPParamItem& params) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // A const map offers no operator[], so at() is used; it relies on the samples having added the
    // table.
    const auto& statements = m_statements.at(kind.table);
    const std::string id = params.GetChildValue("id");
    if (!id.empty()) {
        const auto found = statements.find(id);
        // Statements outside the book are the write-off ledger's.
        if (found == statements.end())
            return {};
        return SbRowsReply({found->second.header}, 0, 1);
    }
    // Conditions the service does not know (shipping_order_state on the distribution list) are
    // ignored, as the service ignores them.
    std::vector<SbFields> rows;
    for (const auto& [key, statement] : statements) {
        const SbFields& h = statement.header;
        const std::string state = params.GetChildValue("statement_state");
        const std::string closed = params.GetChildValue("is_closed");
        const std::string party = params.GetChildValue(kind.partyField);
        const std::string number = params.GetChildValue("number");
        // An empty condition matches everything. The party must be equal, while a part of the
        // number is enough: "1002" finds FL26121002. A value of "is_closed" other than "0" or "1"
        // is ignored.
        if ((!state.empty() && SbValue(h, "statement_state") != state) ||
            ((closed == "0" || closed == "1") && SbValue(h, "is_closed") != closed) ||
            (!party.empty() && SbValue(h, kind.partyField) != party) ||
            (!number.empty() && SbValue(h, "number").find(number) == std::string::npos))
            continue;
        rows.push_back(h);
    }
    // Paging comes after the filter, so "total" counts the statements that match and not the whole
    // table.
    return SbRowsReply(rows, SbNumber(params, "offset"), SbNumber(params, "rows"));
}

std::string FakeService::SettlementBook::QueryLines(const SbKind& kind, const CAPPParamItem& params) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto& statements = m_statements.at(kind.table);
    const auto found = statements.find(params.GetChildValue(kind.statementIdKey));
    // An unknown statement gives an empty page here, not the empty answer that Query gives.
    if (found == statements.end())
        return SbRowsReply({}, 0, 0);
    return SbRowsReply(found->second.lines, SbNumber(params, "offset"), SbNumber(params, "rows"));
}

// Inserts new statements or updates held ones, then replaces their lines and totals them again.
// Updates are refused unless the statement is waiting and not void.
std::string FakeService::SettlementBook::Save(const SbKind& kind, const CAPPParamItem& params, bool insert)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto& statements = m_statements[kind.table];
    const std::vector<const CAPPParamItem*> items = SbItems(params);
    if (items.empty())
        return SbRefusal(SbU8(u8"没有对账单"));
    std::vector<SbFields> saved;
    for (const CAPPParamItem* item : items) {
        const SbFields sent = SbFieldsOf(*item);
        Statement* statement = nullptr;
        if (insert) {
            const std::string id = std::to_string(m_nextStatementId++);
            statement = &statements[id];
            // The sent fields go in first and the fields the service decides are set after them,
            // so a form cannot choose its own id, number or state.
            statement->header = sent;
            statement->header["id"] = id;
            // m_inserted goes up with each insert, so two statements saved in one request get
            // different numbers.
            statement->header["number"] = std::string(kind.numberPrefix) + "2612" + std::to_string(9001 + m_inserted);
            statement->header["statement_state"] = "waiting";
            statement->header["is_invalid"] = "0";
            statement->header["is_closed"] = "0";
            if (SbValue(sent, "department_id").empty())
                statement->header["department_id"] = "7";
            ++m_inserted;
        } else {
            const auto found = statements.find(SbValue(sent, "id"));
            if (found == statements.end())
                return SbRefusal(SbU8(u8"对账单不存在"));
            statement = &found->second;
            if (const std::string refusal = SbWriteRefusal(statement->header); !refusal.empty())
                return SbRefusal(refusal);
            // Fields that were not sent keep their value. The five names left out change through
            // other requests or not at all.
            for (const auto& [name, value] : sent)
                if (name != "id" && name != "number" && name != "statement_state" && name != "is_invalid" &&
                    name != "is_closed")
                    statement->header[name] = value;
        }
        // The lines sent are the statement's full set, in their order.
        std::vector<SbFields> lines;
        // A statement sent without this list ends up with no lines.
        if (const CAPPParamItem* node = item->FindChild(kind.itemTable)) {
            for (const auto& child : node->children) {
                const std::string lineId = child->GetChildValue("id");
                SbFields line;
                // A line the statement already has is kept with its stored amounts; the form's own
                // values are not taken over, apart from "iseq" below. On an insert there are no
                // old lines, so each one is made from its document.
                for (const SbFields& old : statement->lines)
                    if (!lineId.empty() && SbValue(old, "id") == lineId)
                        line = old;
                // A kept line always has an id, so an empty one means that none was found.
                if (line.empty())
                    line = LineOf(kind, child->GetChildValue(kind.sourceKey));
                line["iseq"] = child->GetChildValue("iseq");
                line[kind.statementIdKey] = statement->header["id"];
                lines.push_back(line);
            }
        }
        // Replaced only after the loop, which still looks up the old lines.
        statement->lines = lines;
        // Overwrites any totals the form sent with those of the lines.
        kind.total(statement->header, statement->lines);
        saved.push_back(statement->header);
    }
    return SbRowsReply(saved, 0, 0);
}

std::string FakeService::SettlementBook::DeleteLine(const SbKind& kind, const CAPPParamItem& params)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<SbFields> deleted;
    for (const CAPPParamItem* item : SbItems(params)) {
        const std::string lineId = item->GetChildValue("id");
        // The request names the line and not its statement, so the statements of the kind are
        // searched in turn. An id that is found nowhere is passed over and is missing from the
        // reply.
        for (auto& [id, statement] : m_statements[kind.table]) {
            for (size_t i = 0; i < statement.lines.size(); ++i) {
                if (SbValue(statement.lines[i], "id") != lineId)
                    continue;
                // Lines follow the same rule as the header: they can be removed while the
                // statement is waiting and not void.
                if (const std::string refusal = SbWriteRefusal(statement.header); !refusal.empty())
                    return SbRefusal(refusal);
                statement.lines.erase(statement.lines.begin() + static_cast<std::ptrdiff_t>(i));
                kind.total(statement.header, statement.lines);
                deleted.push_back({{"id", lineId}});
                // The erase has shifted the later lines, and a line id is given out once, so the
                // search of this statement ends here.
                break;
            }
        }
    }
    return SbRowsReply(deleted, 0, 0);
}

// Moves statements through their states in two passes: the first checks each one named, the second
// changes them. A refusal in the first pass leaves them as they were.
std::string FakeService::SettlementBook::StateVerb(const SbKind& kind, const std::string& verb,
                                                   const CAPPParamItem& params)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto& statements = m_statements[kind.table];
    // The state a statement must be in for the verb, and the one it takes ("" keeps it: the
    // voiding and the deletion).
    struct Move {
        const char* verb;
        // The state is compared exactly, so a done statement has to be undone before it can be
        // unverified.
        const char* from;
        const char* to;
    };
    constexpr Move kMoves[] = {{"verify", "waiting", "verified"}, {"unverify", "verified", "waiting"},
                               {"done", "verified", "done"},      {"undone", "done", "verified"},
                               {"invalid", "waiting", ""},        {"delete", "waiting", ""}};
    const Move* move = nullptr;
    for (const Move& known : kMoves)
        if (verb == known.verb)
            move = &known;
    const std::vector<const CAPPParamItem*> items = SbItems(params);
    // Also reached when the request has no items.
    if (move == nullptr || items.empty())
        return SbRefusal(SbU8(u8"对账单状态不允许此操作！"));
    // Every statement named is held and in the state the verb leaves, or none moves: a voided
    // statement takes no step, and only a waiting one is deleted.
    for (const CAPPParamItem* item : items) {
        const std::string id = item->GetChildValue("id");
        const auto found = statements.find(id);
        if (id.empty())
            return FakeRecordStore::MissingField(kSbStatementNoun, "id");
        if (found == statements.end())
            return FakeRecordStore::UnknownRecord(kSbStatementNoun, id);
        const SbFields& h = found->second.header;
        const bool invalid = SbValue(h, "is_invalid") == "1";
        // A void statement still has the state "waiting", so it needs the extra test; deleting is
        // the one step it may take.
        if (SbValue(h, "statement_state") != move->from || (invalid && verb != "delete"))
            return FakeRecordStore::Refusal("409", SbU8(u8"对账单状态不允许此操作！"));
    }
    std::vector<SbFields> changed;
    for (const CAPPParamItem* item : items) {
        const auto found = statements.find(item->GetChildValue("id"));
        SbFields& h = found->second.header;
        if (verb == "delete") {
            // The reply row is filled before the erase, because h refers to the entry that is
            // about to go.
            changed.push_back({{"id", SbValue(h, "id")}, {"is_deleted", "1"}});
            statements.erase(found);
            continue;
        }
        // Voiding sets a flag and leaves the state alone, so the empty target in the table of
        // moves is never written as a state.
        if (verb == "invalid")
            h["is_invalid"] = "1";
        else
            h["statement_state"] = move->to;
        changed.push_back(h);
    }
    return SbRowsReply(changed, 0, 0);
}

std::string FakeService::SettlementBook::Documents(const SbKind& kind, const CAPPParamItem& params) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // May be empty for distribution and drayage, whose picker then offers the free documents of
    // all parties.
    const std::string party = params.GetChildValue(kind.documentParty);
    if (kind.documentTable != nullptr) {
        // Order expenses of other counterparts are the order pages' own.
        bool named = false;
        for (const SbFields& document : m_documents.at(kind.Documents()))
            named = named || (!party.empty() && SbValue(document, kind.documentPartyField) == party);
        // An empty or unknown counterpart gets an empty answer rather than an empty page, so the
        // request can be answered elsewhere.
        if (!named)
            return {};
    }
    std::vector<SbFields> rows;
    for (const SbFields& document : m_documents.at(kind.Documents())) {
        // Keeps a document from being settled twice by the same kind of statement.
        if (OnAnyStatement(kind, SbValue(document, "id")))
            continue;
        if (!party.empty() && SbValue(document, kind.documentPartyField) != party)
            continue;
        rows.push_back(document);
    }
    return SbRowsReply(rows, SbNumber(params, "offset"), SbNumber(params, "rows"));
}

std::string FakeService::SettlementBook::WarehouseParties(bool customers) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // The counterparts of the statements kept, then those the expenses name.
    std::vector<SbFields> rows;
    std::set<std::string> seen;
    // The flag chooses whose statements are read; both kinds hold the name under "supplier_name".
    const SbKind& kind = customers ? kSbSales : kSbPurchase;
    for (const auto& [id, statement] : m_statements.at(kind.table)) {
        const std::string name = SbValue(statement.header, "supplier_name");
        // insert() reports whether the name is new, so a party with several statements is listed
        // once. The name doubles as the id.
        if (seen.insert(name).second)
            rows.push_back({{"id", name}, {"name", name}, {"supplier_name", name}});
    }
    return SbRowsReply(rows, 0, 0);
}

std::string FakeService::SettlementBook::DrayageParties(const std::string& path) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // With neither flag set, the path is the driver lookup.
    const bool vehicles = path == "/api/queryRZDrayageOrderVehicle";
    const bool carriers = path == "/api/v1/queryRZDrayageStatementCarrier";
    std::vector<SbFields> rows;
    std::set<std::string> seen;
    for (const SbFields& goods : m_documents.at(kSbDrayageV1.table)) {
        // Carriers are listed by the driver's name, the same value the sample statements hold as
        // "carrier_name".
        const std::string name = SbValue(goods, vehicles ? "vehicle_number" : "driver_name");
        // The six sample goods have two drivers between them, which gives two rows.
        if (!seen.insert(name).second)
            continue;
        // Grouped from the goods rows: the name is the key.
        SbFields row{{"id", name}};
        if (vehicles) {
            row["vehicle_number"] = name;
        } else if (carriers) {
            row["carrier_name"] = name;
        } else {
            row["driver_name"] = name;
            row["driver_phone"] = SbValue(goods, "consignee_phone");
        }
        rows.push_back(row);
    }
    return SbRowsReply(rows, 0, 0);
}

// Confirms that the distribution statements named are held and returns their ids; no amount
// changes.
std::string FakeService::SettlementBook::RecalculateFreight(const CAPPParamItem& params)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<SbFields> done;
    for (const CAPPParamItem* item : SbItems(params)) {
        // The id may sit in an inner "item" node or directly on the list entry; the inner node is
        // preferred.
        const std::string id = item->FindChild("item") != nullptr ? item->FindChild("item")->GetChildValue("id")
                                                                   : item->GetChildValue("id");
        auto& statements = m_statements[kSbDistribution.table];
        const auto found = statements.find(id);
        if (found == statements.end())
            return SbRefusal(SbU8(u8"对账单不存在"));
        done.push_back({{"id", id}});
    }
    // Reached with an empty list when the request named no statement, which is refused rather than
    // confirmed.
    if (done.empty())
        return SbRefusal(SbU8(u8"没有对账单"));
    return SbRowsReply(done, 0, 0);
}

// Reads one header field. An unknown table, statement or field gives an empty text alike, so the
// result does not tell them apart.
std::string FakeService::SettlementBook::Field(const std::string& table, const std::string& id,
                                               const std::string& name) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_statements.find(table);
    if (found == m_statements.end())
        return {};
    const auto statement = found->second.find(id);
    return statement != found->second.end() ? SbValue(statement->second.header, name) : std::string();
}

void FakeService::SettlementBook::Put(const std::string& table, const std::string& id, const std::string& name,
                                      const std::string& value)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Writes straight into the header, past the state checks and without totalling. A table or
    // statement that does not exist yet is created with this one field.
    m_statements[table][id].header[name] = value;
}

std::vector<std::string> FakeService::SettlementBook::Ids(const std::string& table) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<std::string> ids;
    if (const auto found = m_statements.find(table); found != m_statements.end())
        for (const auto& [id, statement] : found->second)
            ids.push_back(id);
    return ids;
}

std::vector<FakeService::SettlementBook::Fields> FakeService::SettlementBook::Lines(const std::string& table,
                                                                                    const std::string& id) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (const auto found = m_statements.find(table); found != m_statements.end())
        if (const auto statement = found->second.find(id); statement != found->second.end())
            return statement->second.lines;
    return {};
}

int FakeService::SettlementBook::Inserted() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Counts the statements inserted through Save; the samples are not among them.
    return m_inserted;
}

FakeService::SettlementBook& FakeService::Settlements()
{
    std::lock_guard<std::mutex> lock(m_stateMutex);
    // The book is made at the first call. The lock keeps two threads from each making one, which
    // would lose the changes made in the first.
    if (!m_settlements)
        m_settlements = std::make_shared<SettlementBook>();
    return *m_settlements;
}
