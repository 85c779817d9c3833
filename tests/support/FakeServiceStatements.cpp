// The service's side of the statement write-off: a ledger of sample statements per table that
// answers the statement query by id and books write-offs, closings and reopenings once each.

#include "tests/support/FakeStatementLedger.h"

#include "src/params/ParamItem.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace
{

// The service speaks UTF-8 whatever this file's literals compile to.
const char* U8(const char8_t* text)
{
    return reinterpret_cast<const char*>(text);
}

enum class Side { Receivable, Payable, Distribution };

// The service's paths of each statement table: query, write-off, line write-off, close, reopen.
struct TablePaths {
    const char* table;
    const char* query;
    const char* writeOff;
    const char* lines;
    const char* close;
    const char* reopen;
    Side side;
    const char* party;
};

const TablePaths kTables[] = {
    {"RZ_SHIPPING_ORDER_STATEMENT", "/api/queryRZSOrderStatement", "/api/verificationRZSOrderStatement",
     "/api/insertRZSOrderVerification", "/api/closeRZSOrderStatement", "/api/uncloseRZSOrderStatement",
     Side::Receivable, "customer_name"},
    {"RZ_CUSTOMER_BILL", "/api/queryCustomerBill", "/api/verificationCustomerBill", nullptr, "/api/closeCustomerBill",
     "/api/uncloseCustomerBill", Side::Receivable, "customer_name"},
    {"RZ_T_ORDER_STATEMENT", "/api/queryRZTOrderStatement", "/api/verificationRZTOrderStatement",
     "/api/verificationRZTOrder", "/api/closeRZTOrderStatement", "/api/uncloseRZTOrderStatement", Side::Receivable,
     "customer_name"},
    {"RZ_TRANSFER_ORDER_STATEMENT", "/api/queryRZTransferOrderStatement", "/api/verificationRZTransferOrderStatement",
     "/api/insertRZTransferOrderVerification", "/api/closeRZTransferOrderStatement",
     "/api/uncloseRZTransferOrderStatement", Side::Payable, "carrier_name"},
    {"RZ_TRANSPORT_ORDER_STATEMENT", "/api/queryRZTransportOrderStatement",
     "/api/verificationRZTransportOrderStatement", "/api/insertRZTransportOrderVerification",
     "/api/closeRZTransportOrderStatement", "/api/uncloseRZTransportOrderStatement", Side::Payable, "carrier_name"},
    {"RZ_DRAYAGE_ORDER_STATEMENT", "/api/queryRZDrayageOrderStatement", "/api/verificationRZDrayageOrderStatement",
     "/api/insertRZDrayageOrderVerification", "/api/closeRZDrayageOrderStatement",
     "/api/uncloseRZDrayageOrderStatement", Side::Payable, "carrier_name"},
    {"RZ_DRAYAGE_STATEMENT", "/api/v1/queryRZDrayageStatement", "/api/v1/verificationRZDrayageStatement",
     "/api/v1/insertRZDrayageVerification", "/api/v1/closeRZDrayageStatement", "/api/v1/uncloseRZDrayageStatement",
     Side::Payable, "carrier_name"},
    {"RZ_DISTRIBUTION_STATEMENT", "/api/queryRZDistributionStatement", "/api/verificationRZDistributionStatement",
     "/api/insertRZDistributionVerification", "/api/closeRZDistributionStatement",
     "/api/uncloseRZDistributionStatement", Side::Distribution, "station_name"},
    {"RZ_SUPPLIER_STATEMENT", "/api/querySupplierStatement", "/api/verificationSupplierStatement", nullptr,
     "/api/closeSupplierStatement", nullptr, Side::Payable, "supplier_name"},
    {"RZ_T_SUPPLIER_STATEMENT", "/api/queryTSupplierStatement", "/api/verificationTSupplierStatement", nullptr,
     "/api/closeTSupplierStatement", "/api/uncloseTSupplierStatement", Side::Payable, "supplier_name"},
    {"WMS_BILL", "/api/queryWMSBill", "/api/insertWMSBillVerification", nullptr, "/api/closeWMSBill",
     "/api/uncloseWMSBill", Side::Receivable, "customer_name"},
};

const TablePaths* TableOf(const std::string& table)
{
    for (const TablePaths& paths : kTables)
        if (table == paths.table)
            return &paths;
    return nullptr;
}

// Amounts in cents; false for anything but a plain decimal of at most two places.
bool ParseCents(const std::string& text, long long& cents)
{
    if (text.empty())
        return false;
    size_t pos = 0;
    const bool negative = text[0] == '-';
    if (negative)
        pos = 1;
    long long whole = 0;
    size_t digits = 0;
    while (pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos]))) {
        whole = whole * 10 + (text[pos++] - '0');
        ++digits;
    }
    long long fraction = 0;
    int places = 0;
    if (pos < text.size() && text[pos] == '.') {
        ++pos;
        while (pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos])) && places < 2) {
            fraction = fraction * 10 + (text[pos++] - '0');
            ++places;
        }
    }
    if (pos != text.size() || digits == 0)
        return false;
    while (places++ < 2)
        fraction *= 10;
    cents = (whole * 100 + fraction) * (negative ? -1 : 1);
    return true;
}

std::string CentsText(long long cents)
{
    char buffer[32];
    const long long magnitude = cents < 0 ? -cents : cents;
    std::snprintf(buffer, sizeof buffer, "%s%lld.%02lld", cents < 0 ? "-" : "", magnitude / 100, magnitude % 100);
    return buffer;
}

struct SampleParty {
    const char* name;
    const char* vehicle;
};

const SampleParty kCustomers[] = {
    {U8(u8"杭州恒达纺织有限公司"), ""}, {U8(u8"宁波顺丰五金制品厂"), ""}, {U8(u8"绍兴柯桥轻纺城物流部"), ""}};
const SampleParty kCarriers[] = {{U8(u8"王建国"), U8(u8"浙A·3K592")}, {U8(u8"李师傅车队"), U8(u8"浙B·77F21")}, {U8(u8"赵东升"), U8(u8"浙D·5Q309")}};
const SampleParty kStations[] = {{U8(u8"义乌分拨中心"), ""}, {U8(u8"金华网点"), ""}, {U8(u8"台州网点"), ""}};
const SampleParty kSuppliers[] = {{U8(u8"杭州速达中转站"), ""}, {U8(u8"上海申通外包"), ""}, {U8(u8"嘉兴恒通仓配"), ""}};

// One fee with its written-off and open parts.
void AddFee(std::vector<std::pair<std::string, std::string>>& row, const std::string& fee, const std::string& open,
            long long total, long long done)
{
    row.emplace_back(fee, CentsText(total));
    row.emplace_back("v_" + fee.substr(fee.rfind("d_", 0) == 0 ? 2 : 0), CentsText(done));
    row.emplace_back(open, CentsText(total - done));
}

} // namespace

FakeService::StatementLedger::StatementLedger()
{
    int tableIndex = 0;
    for (const TablePaths& paths : kTables) {
        ++tableIndex;
        const std::string table = paths.table;
        for (int n = 1; n <= 3; ++n) {
            const std::string id = std::to_string(70000 + tableIndex * 10 + n);
            Fields row;
            const bool bill = table == "RZ_CUSTOMER_BILL";
            row.emplace_back("id", id);
            row.emplace_back(bill ? "order_number" : "number",
                             "DZ202611" + std::to_string(tableIndex * 100 + n));
            row.emplace_back(bill ? "end_date" : "statement_date", "2026-11-30");
            const SampleParty* parties = paths.side == Side::Receivable     ? kCustomers
                                         : paths.side == Side::Distribution ? kStations
                                         : table.find("SUPPLIER") != std::string::npos ? kSuppliers
                                                                                         : kCarriers;
            row.emplace_back(paths.party, parties[n - 1].name);
            if (*parties[n - 1].vehicle != '\0')
                row.emplace_back("vehicle_number", parties[n - 1].vehicle);
            row.emplace_back("department_id", "12");
            row.emplace_back("statement_state", "done");
            row.emplace_back("is_closed", "0");
            row.emplace_back("closed_date", "");
            row.emplace_back("remark", n == 1 ? U8(u8"11月运费对账") : U8(u8"月结"));
            if (bill) {
                row.emplace_back("bill_fmt", "OL");
                row.emplace_back("bt", "customer");
            } else if (table == "WMS_BILL") {
                // A storage bill charged by zone and day, one charged by piece, a handling bill.
                const char* const kinds[][4] = {{"1", "zone_day", "1", "1"}, {"1", "piece", "1", "1"},
                                                {"2", "", "", ""}};
                row.emplace_back("bill_type", kinds[n - 1][0]);
                row.emplace_back("c_type", kinds[n - 1][1]);
                row.emplace_back("q_type", kinds[n - 1][2]);
                row.emplace_back("r_type", kinds[n - 1][3]);
            }
            const long long base = 1000000LL * n + 28550; // 10285.50, 20285.50, 30285.50
            if (paths.side == Side::Receivable) {
                AddFee(row, "receivable", "nv_receivable", base, 285050);
                AddFee(row, "taxes", "nv_taxes", 61713, 0);
                AddFee(row, "rebate", "nv_rebate", 30000, 0);
                AddFee(row, "collection_fee", "nv_collection_fee", 420000, 120000);
            } else if (paths.side == Side::Payable) {
                AddFee(row, "payable", "nv_payable", base, 60000);
                for (const char* fee : {"back", "taxes", "c_collect", "c_collection_fee", "collect_freight",
                                        "collection_fee"})
                    AddFee(row, fee, std::string("nv_") + fee, 90000, 10000);
                if (table == "RZ_DRAYAGE_STATEMENT")
                    for (const char* fee : {"loading_fee", "forklift_fee", "unloading_fee", "freight", "other_fee"})
                        AddFee(row, std::string("d_") + fee, std::string("n_d_") + fee, 32000, 2000);
            } else {
                for (const char* fee : {"o_total_fee", "c_total_fee", "o_collect", "o_collection_fee",
                                        "c_collection_fee", "o_damaged_fee", "c_damaged_fee", "c_collect"})
                    AddFee(row, fee, std::string("n_") + fee, 150000, 50000);
            }
            m_statements[table][id] = row;
        }
    }
}

std::string& FakeService::StatementLedger::Slot(Fields& row, const std::string& field)
{
    for (auto& [name, value] : row)
        if (name == field)
            return value;
    row.emplace_back(field, "");
    return row.back().second;
}

std::string FakeService::StatementLedger::Value(const Fields& row, const std::string& field)
{
    for (const auto& [name, value] : row)
        if (name == field)
            return value;
    return {};
}

std::string FakeService::StatementLedger::RowReply(const Fields& row)
{
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    reply.AddChild("msg", "ok");
    CAPPParamItem* item = reply.AddArray("items")->AddObject("item");
    for (const auto& [name, value] : row)
        item->AddChild(name, value);
    reply.AddChild("offset", "0");
    reply.AddChild("rows", "1");
    reply.AddChild("total", "1");
    return reply.ToJson();
}

std::string FakeService::StatementLedger::Answer(const std::string& path, const CAPPParamItem& params)
{
    // A query in export mode starts a long job; it reads no statement.
    if (params.GetChildValue("rz_op_type") == "to_excel")
        return {};
    for (const TablePaths& paths : kTables) {
        const std::string table = paths.table;
        if (path == paths.query)
            return Query(table, params);
        if (path == paths.writeOff && (paths.lines == nullptr || path != paths.lines))
            return WriteOff(table, params);
        if (paths.lines != nullptr && path == paths.lines)
            return WriteOffLines(table, params);
        if (path == paths.close)
            return Close(table, params, true);
        if (paths.reopen != nullptr && path == paths.reopen)
            return Close(table, params, false);
    }
    return {};
}

std::string FakeService::StatementLedger::Query(const std::string& table, const CAPPParamItem& params)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto statements = m_statements.find(table);
    if (statements == m_statements.end())
        return {};
    auto row = statements->second.find(params.GetChildValue("id"));
    if (row == statements->second.end())
        return {};
    return RowReply(row->second);
}

std::string FakeService::StatementLedger::WriteOff(const std::string& table, const CAPPParamItem& params)
{
    const CAPPParamItem* items = params.FindChild("items");
    const CAPPParamItem* item = items && !items->children.empty() ? items->children.front().get() : nullptr;
    if (item == nullptr)
        return U8(u8R"({"code":"400","msg":"没有核销内容"})");
    // A bill's lines share its write-off path.
    if (item->FindChild("bill_id") != nullptr && item->FindChild("id") == nullptr)
        return WriteOffLines(table, params);
    std::lock_guard<std::mutex> lock(m_mutex);
    auto& statements = m_statements[table];
    auto found = statements.find(item->GetChildValue("id"));
    // Other statements are the batch write-offs' own, booked by their ledger.
    if (found == statements.end())
        return {};
    Fields& row = found->second;
    const TablePaths* paths = TableOf(table);
    const std::string feeType = item->GetChildValue("fee_type");
    std::string written;
    std::string open;
    std::string sent;
    if (paths->side == Side::Distribution) {
        written = "v_" + feeType;
        open = "n_" + feeType;
        sent = open;
    } else if (feeType.empty()) {
        const char* whole = paths->side == Side::Receivable ? "receivable" : "payable";
        written = std::string("v_") + whole;
        open = std::string("nv_") + whole;
        sent = open;
    } else if (feeType.rfind("d_", 0) == 0) {
        // Drayage fees keep their open part as "n_d_" + fee; the form sends it as "nv_payable".
        written = "v_" + feeType.substr(2);
        open = "n_" + feeType;
        sent = "nv_payable";
    } else {
        written = "v_" + feeType;
        open = "nv_" + feeType;
        sent = open;
    }
    long long amount = 0;
    long long outstanding = 0;
    long long done = 0;
    if (!ParseCents(item->GetChildValue(sent), amount) || amount <= 0)
        return U8(u8R"({"code":"1","msg":"核销金额必须大于零"})");
    (void)ParseCents(Value(row, open), outstanding);
    (void)ParseCents(Value(row, written), done);
    if (amount > outstanding)
        return U8(u8R"({"code":"1","msg":"核销金额超过未核金额"})");
    Slot(row, written) = CentsText(done + amount);
    Slot(row, open) = CentsText(outstanding - amount);
    if (sent != open) {
        long long total = 0;
        (void)ParseCents(Value(row, sent), total);
        Slot(row, sent) = CentsText(total - amount);
    }
    m_bookings.push_back({table, Value(row, "id"), feeType.empty() ? open : feeType, CentsText(amount), "write-off"});
    return RowReply(row);
}

std::string FakeService::StatementLedger::WriteOffLines(const std::string& table, const CAPPParamItem& params)
{
    const CAPPParamItem* items = params.FindChild("items");
    if (items == nullptr || items->children.empty())
        return U8(u8R"({"code":"400","msg":"没有核销内容"})");
    // Statement lines carry their kind; any other write-off on the same path is a batch's.
    const std::string kind = items->children.front()->GetChildValue("fee_type");
    if (kind != "order_fee" && kind != "increase_fee" && kind != "decrease_fee")
        return {};
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* booked = reply.AddArray("items");
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const auto& item : items->children) {
        long long amount = 0;
        if (!ParseCents(item->GetChildValue("amount"), amount) || amount <= 0)
            return U8(u8R"({"code":"1","msg":"核销金额必须大于零"})");
    }
    for (const auto& item : items->children) {
        long long amount = 0;
        (void)ParseCents(item->GetChildValue("amount"), amount);
        m_bookings.push_back(
            {table, item->GetChildValue("bill_id"), item->GetChildValue("fee_type"), CentsText(amount), "line"});
        CAPPParamItem* row = booked->AddObject("item");
        row->AddChild("bill_id", item->GetChildValue("bill_id"));
        row->AddChild("amount", CentsText(amount));
    }
    return reply.ToJson();
}

std::string FakeService::StatementLedger::Close(const std::string& table, const CAPPParamItem& params, bool close)
{
    const CAPPParamItem* items = params.FindChild("items");
    const CAPPParamItem* item = items && !items->children.empty() ? items->children.front().get() : nullptr;
    if (item == nullptr)
        return R"({"code":"400","msg":"no statement"})";
    std::lock_guard<std::mutex> lock(m_mutex);
    auto& statements = m_statements[table];
    auto found = statements.find(item->GetChildValue("id"));
    // Statements outside the ledger are the list pages' samples, answered by their own route.
    if (found == statements.end())
        return {};
    Fields& row = found->second;
    if (Value(row, "is_closed") == (close ? "1" : "0"))
        return close ? U8(u8R"({"code":"1","msg":"对账单已结清"})") : U8(u8R"({"code":"1","msg":"对账单未结清"})");
    Slot(row, "is_closed") = close ? "1" : "0";
    if (close) {
        Slot(row, "closed_remark") = item->GetChildValue("closed_remark");
        Slot(row, "closed_date") = item->GetChildValue("closed_date");
    }
    m_bookings.push_back({table, Value(row, "id"), "", "", close ? "close" : "reopen"});
    return RowReply(row);
}

std::vector<FakeService::StatementLedger::Booking> FakeService::StatementLedger::Bookings() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_bookings;
}

std::string FakeService::StatementLedger::Field(const std::string& table, const std::string& id,
                                                const std::string& field) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto statements = m_statements.find(table);
    if (statements == m_statements.end())
        return {};
    auto row = statements->second.find(id);
    return row == statements->second.end() ? std::string() : Value(row->second, field);
}

void FakeService::StatementLedger::Put(const std::string& table, const std::string& id, const std::string& field,
                                       const std::string& value)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Slot(m_statements[table][id], field) = value;
}

std::vector<std::pair<std::string, std::string>> FakeService::StatementLedger::Row(const std::string& table,
                                                                                  const std::string& id) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto statements = m_statements.find(table);
    if (statements == m_statements.end())
        return {};
    auto row = statements->second.find(id);
    return row == statements->second.end() ? Fields() : row->second;
}

std::vector<std::string> FakeService::StatementLedger::Ids(const std::string& table) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<std::string> ids;
    auto statements = m_statements.find(table);
    if (statements != m_statements.end())
        for (const auto& entry : statements->second)
            ids.push_back(entry.first);
    return ids;
}

FakeService::StatementLedger& FakeService::Statements()
{
    std::lock_guard<std::mutex> lock(m_stateMutex);
    if (!m_statements)
        m_statements = std::make_shared<StatementLedger>();
    return *m_statements;
}

std::string FakeService::LedgerAnswer(const std::string& path, const CAPPParamItem& params)
{
    return Statements().Answer(path, params);
}
