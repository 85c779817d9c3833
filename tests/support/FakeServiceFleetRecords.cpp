// The fleet's record books: a small trucking company's expense claims, operating and management
// fees, written off and closed as the service does (the operating-cost claims themselves are the
// record store's, FakeServiceFleetClaimChain.h).

#include "tests/support/FakeServiceFleetRecords.h"

#include "src/params/ParamItem.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace
{

using BookRow = std::map<std::string, std::string>;
using BookFields = std::vector<std::pair<const char*, const char*>>;

struct FleetBook {
    std::vector<BookRow> rows;
    int nextId = 0;
};

std::mutex g_fleetBooksLock;

std::string BookText(const char8_t* text)
{
    return reinterpret_cast<const char*>(text);
}

BookRow ExpenseRow(const char* id, const char* claimNumber, const char* dispatchNumber, const char* date,
            const char8_t* vehicle, const char8_t* driver, const char* feeType, const char8_t* feeName,
            const char* amount, const char* written, const char* manageFee, const char8_t* claimant,
            const char* verified, const char* closed)
{
    const double open = std::atof(amount) - std::atof(written);
    char left[32];
    std::snprintf(left, sizeof left, "%.2f", open);
    return {{"id", id},
            {"o_number", claimNumber},
            {"number", dispatchNumber},
            {"op_date", date},
            {"dispatch_time", std::string(date) + " 08:00:00"},
            {"vehicle_number", BookText(vehicle)},
            {"driver_name", BookText(driver)},
            {"fee_type", feeType},
            {"fee_name", BookText(feeName)},
            {"price", amount},
            {"quantity", "1"},
            {"unit", BookText(u8"次")},
            {"amount", amount},
            {"v_amount", written},
            {"n_amount", left},
            {"is_manage_fee", manageFee},
            {"claimant", BookText(claimant)},
            {"op_name", BookText(u8"王芳")},
            {"is_verified", verified},
            {"is_closed", closed},
            {"is_amount_closed", closed},
            {"is_invalid", "0"},
            {"department_id", "12"},
            {"department_name", BookText(u8"杭州顺达物流")}};
}

FleetBook ExpenseSamples()
{
    return FleetBook{{
        ExpenseRow("77001", "BX2612180001", "PC2612180001", "2026-12-18", u8"浙A3K821", u8"陈建国", "fuel_fee", u8"柴油",
                "860.00", "0.00", "0", u8"陈建国", "0", "0"),
        ExpenseRow("77002", "BX2612180002", "PC2612180002", "2026-12-18", u8"浙A7M305", u8"刘海波", "road_toll",
                u8"高速通行费", "245.00", "0.00", "0", u8"刘海波", "1", "0"),
        ExpenseRow("77003", "BX2612170003", "", "2026-12-17", u8"", u8"", "insurance_c", u8"交强险", "3600.00",
                "3600.00", "1", u8"赵海涛", "1", "1"),
        ExpenseRow("77004", "BX2612160004", "", "2026-12-16", u8"", u8"", "insurance_b", u8"商业险", "5200.00",
                "2000.00", "1", u8"赵海涛", "1", "0"),
        ExpenseRow("77005", "BX2612150005", "PC2612150004", "2026-12-15", u8"浙G5T630", u8"周海涛", "tyre_fee",
                u8"轮胎更换", "1480.00", "0.00", "0", u8"周海涛", "0", "0"),
    }, 77100};
}

FleetBook& ExpenseBook()
{
    static FleetBook book = ExpenseSamples();
    return book;
}

// The bar's fields a row must match; "-1" and "2" are the filters' 全部.
bool BookMatches(const BookRow& row, const CAPPParamItem& params)
{
    for (const char* field : {"id", "number", "vehicle_number", "claimant", "fee_type", "is_manage_fee", "is_closed",
                              "dispatch_id",
                              "dispatch_state", "customer_name", "driver_name", "vehicle_state", "up_customer",
                              "line"}) {
        const std::string wanted = params.GetChildValue(field);
        if (wanted.empty() || wanted == "-1" || (wanted == "2" && std::string(field) == "is_closed"))
            continue;
        const auto value = row.find(field);
        if (value == row.end() || value->second != wanted)
            return false;
    }
    return true;
}

std::string BookQuery(FleetBook& book, const CAPPParamItem& params, const char* sumField)
{
    const int offset = std::max(0, std::atoi(params.GetChildValue("offset").c_str()));
    const std::string rowsText = params.GetChildValue("rows");
    const int rows = rowsText.empty() ? 1000 : std::atoi(rowsText.c_str());
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* items = reply.AddArray("items");
    int matched = 0;
    double sum = 0;
    {
        const std::lock_guard<std::mutex> lock(g_fleetBooksLock);
        for (const BookRow& row : book.rows) {
            if (!BookMatches(row, params))
                continue;
            if (matched >= offset && matched < offset + rows) {
                CAPPParamItem* item = items->AddObject("item");
                for (const auto& [name, value] : row)
                    item->AddChild(name, value);
            }
            if (sumField != nullptr)
                sum += std::atof(row.at(sumField).c_str());
            ++matched;
        }
    }
    reply.AddChild("offset", std::to_string(offset));
    reply.AddChild("rows", std::to_string(items->children.size()));
    reply.AddChild("total", std::to_string(matched));
    CAPPParamItem* totals = reply.AddObject("sum");
    totals->AddChild("total_rows", std::to_string(matched));
    if (sumField != nullptr) {
        char text[32];
        std::snprintf(text, sizeof text, "%.2f", sum);
        totals->AddChild(sumField, text);
    }
    return reply.ToJson();
}

// Each posted id takes the fields; a deletion takes the row out. Unknown ids are refused.
std::string BookChange(FleetBook& book, const CAPPParamItem& params, const BookFields& fields, bool remove)
{
    const CAPPParamItem* items = params.FindChild("items");
    if (items == nullptr || items->children.empty())
        return BookText(u8R"({"code":"400","msg":"没有选择记录"})");
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* changed = reply.AddArray("items");
    const std::lock_guard<std::mutex> lock(g_fleetBooksLock);
    for (const auto& posted : items->children) {
        const std::string id = posted->GetChildValue("id");
        const auto row = std::find_if(book.rows.begin(), book.rows.end(),
                                      [&id](const BookRow& r) { return r.at("id") == id; });
        if (row == book.rows.end())
            return BookText(u8R"({"code":"404","msg":"记录不存在"})");
        CAPPParamItem* item = changed->AddObject("item");
        item->AddChild("id", id);
        if (remove) {
            book.rows.erase(row);
            item->AddChild("is_deleted", "1");
            continue;
        }
        for (const auto& [name, value] : fields) {
            (*row)[name] = value;
            item->AddChild(name, value);
        }
    }
    return reply.ToJson();
}

struct BookBookAction {
    const char* path;
    FleetBook& (*book)();
    BookFields fields;
    bool remove = false;
};

const std::vector<BookBookAction>& BookActions()
{
    static const std::vector<BookBookAction> actions = {
        {"/api/invalidExpense", &ExpenseBook, {{"is_invalid", "1"}}},
        {"/api/deleteExpense", &ExpenseBook, {}, true},
        {"/api/verifyExpense", &ExpenseBook, {{"is_verified", "1"}}},
        {"/api/unverifyExpense", &ExpenseBook, {{"is_verified", "0"}}},
        {"/api/closeExpense", &ExpenseBook, {{"is_closed", "1"}, {"is_amount_closed", "1"}}},
        {"/api/uncloseExpense", &ExpenseBook, {{"is_closed", "0"}, {"is_amount_closed", "0"}}},
    };
    return actions;
}

} // namespace

bool FleetExpenseKeep(const std::map<std::string, std::string>& posted, std::map<std::string, std::string>& kept)
{
    const std::lock_guard<std::mutex> lock(g_fleetBooksLock);
    FleetBook& book = ExpenseBook();
    const auto id = posted.find("id");
    BookRow* row = nullptr;
    if (id != posted.end() && !id->second.empty() && id->second != "0") {
        const auto found = std::find_if(book.rows.begin(), book.rows.end(),
                                        [&id](const BookRow& r) { return r.at("id") == id->second; });
        if (found == book.rows.end())
            return false;
        row = &*found;
    } else {
        const std::string fresh = std::to_string(++book.nextId);
        book.rows.insert(book.rows.begin(),
                         ExpenseRow(fresh.c_str(), ("BX26122700" + fresh.substr(fresh.size() - 2)).c_str(), "",
                                    "2026-12-27", u8"", u8"", "", u8"", "0", "0.00", "0", u8"", "0", "0"));
        row = &book.rows.front();
    }
    for (const auto& [name, value] : posted)
        if (name != "id" && name != "iseq")
            (*row)[name] = value;
    kept = *row;
    return true;
}

void ResetFleetRecordBooks()
{
    {
        const std::lock_guard<std::mutex> lock(g_fleetBooksLock);
        ExpenseBook() = ExpenseSamples();
    }
    // Each book has its own lock: taken one after the other, never one inside another.
    ResetFleetClaimBooks();
}

std::string FleetRecordAnswer(const std::string& path, const CAPPParamItem& params)
{
    if (std::string claim = FleetClaimAnswer(path, params); !claim.empty())
        return claim;
    if (path == "/api/queryExpense")
        return BookQuery(ExpenseBook(), params, "amount");
    for (const BookBookAction& action : BookActions())
        if (path == action.path)
            return BookChange(action.book(), params, action.fields, action.remove);
    return {};
}
