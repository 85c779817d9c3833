// The service's side of the journal: a month of a branch's cash and bank vouchers (freight
// received, fuel and tolls paid, an advance drawn on, one verified and one invalidated), the
// balances it sums for a period, and the open advances of a counterpart.

#include "tests/support/FakeServiceJournals.h"

#include "platform/system/SysTime.h"
#include "src/params/ParamItem.h"

#include <algorithm>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace
{

std::mutex g_journalLock;

std::string JournalU8(const char8_t* text)
{
    return reinterpret_cast<const char*>(text);
}

struct JournalLedger {
    std::vector<JournalRow> rows;
    std::vector<JournalRow> advances;
    int nextId = 70100;
    int nextNumber = 20;
};

// Cents of a money text ("1200.5" -> 120050).
long long JournalCents(const std::string& text)
{
    if (text.empty())
        return 0;
    const bool negative = text[0] == '-';
    long long whole = 0;
    long long cents = 0;
    int decimals = -1;
    for (size_t i = negative ? 1 : 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '.') {
            decimals = 0;
            continue;
        }
        if (c < '0' || c > '9')
            break;
        if (decimals < 0)
            whole = whole * 10 + (c - '0');
        else if (decimals < 2)
            cents = cents * 10 + (c - '0'), ++decimals;
    }
    if (decimals == 1)
        cents *= 10;
    const long long value = whole * 100 + cents;
    return negative ? -value : value;
}

std::string JournalMoney(long long cents)
{
    char text[40];
    const long long magnitude = cents < 0 ? -cents : cents;
    std::snprintf(text, sizeof(text), "%s%lld.%02lld", cents < 0 ? "-" : "", magnitude / 100, magnitude % 100);
    return text;
}

// The sample vouchers fall inside the list's default period, whatever the day.
std::string DaysAgo(int days)
{
    const std::time_t then = GetWallClockTime() - static_cast<std::time_t>(days) * 86400;
    std::tm local{};
    (void)localtime_r(&then, &local);
    char text[48];
    std::snprintf(text, sizeof(text), "%04d-%02d-%02d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
    return text;
}

JournalRow SampleVoucher(const char* id, const char* number, const std::string& date, const char* set, const char8_t* setName,
                         const char8_t* target, const char* code, const char8_t* item, const char* dir,
                         const char* amount, const char* payment, const char8_t* abstract)
{
    return {{"id", id},
            {"number", number},
            {"department_id", "12"},
            {"department_name", JournalU8(u8"杭州分公司")},
            {"account_set_id", set},
            {"account_set_name", JournalU8(setName)},
            {"keep_date", date},
            {"payment_date", date},
            {"target", JournalU8(target)},
            {"accounting_item_code", code},
            {"accounting_item_name", JournalU8(item)},
            {"accounting_dir", dir},
            {"amount", amount},
            {"payment_type", payment},
            {"abstract", JournalU8(abstract)},
            {"bookin_type", "manual"},
            {"bill_type", ""},
            {"bill_number", ""},
            {"number_of_bill", "1"},
            {"remark", ""},
            {"op_name", JournalU8(u8"王会计")},
            {"verifier", ""},
            {"is_verified", "0"},
            {"is_invalid", "0"},
            {"journal_state", "waiting"},
            {"debit_id", "0"},
            {"update_count", "0"},
            {"receipt_count", "0"}};
}

JournalLedger SampleLedger()
{
    JournalLedger ledger;
    ledger.rows = {
        SampleVoucher("70001", "RJ2612010001", DaysAgo(9), "801", u8"杭州总部账套", u8"杭州恒达纺织有限公司",
                      "6001", u8"主营业务收入", "in", "12800.00", "bank", u8"上月运费结算"),
        SampleVoucher("70002", "RJ2612030002", DaysAgo(8), "801", u8"杭州总部账套", u8"郑晓明", "660102",
                      u8"燃料费", "out", "2350.00", "cash", u8"浙A3K821 加油"),
        SampleVoucher("70003", "RJ2612080003", DaysAgo(6), "801", u8"杭州总部账套", u8"何静", "660103",
                      u8"路桥费", "out", "486.50", "cash", u8"杭甬高速通行费"),
        SampleVoucher("70004", "RJ2612120004", DaysAgo(4), "802", u8"宁波分公司账套", u8"宁波港联物流有限公司",
                      "6001", u8"主营业务收入", "in", "6400.00", "bank", u8"集装箱短驳费"),
        SampleVoucher("70005", "RJ2612150005", DaysAgo(2), "801", u8"杭州总部账套", u8"杭州恒达纺织有限公司",
                      "6001", u8"主营业务收入", "in", "3000.00", "advanced", u8"预收运费冲抵"),
        SampleVoucher("70006", "RJ2612200006", DaysAgo(1), "801", u8"杭州总部账套", u8"林芳", "660201",
                      u8"差旅费用", "out", "920.00", "cash", u8"宁波出差报销"),
        SampleVoucher("70000", "RJ2611300000", DaysAgo(120), "801", u8"杭州总部账套", u8"杭州分公司", "1002",
                      u8"银行存款", "in", "50000.00", "bank", u8"期初结转"),
    };
    ledger.rows[0]["is_verified"] = "1";
    ledger.rows[0]["verifier"] = JournalU8(u8"李主管");
    ledger.rows[0]["verified_date"] = "2026-12-02 09:12:40";
    ledger.rows[0]["journal_state"] = "done";
    ledger.rows[2]["is_invalid"] = "1";
    ledger.rows[2]["journal_state"] = "invalid";
    ledger.rows[4]["debit_id"] = "9301";
    ledger.advances = {
        {{"id", "9301"}, {"target", JournalU8(u8"杭州恒达纺织有限公司")}, {"rest", "5000.00"},
         {"payment_descr", JournalU8(u8"2026-11-28 预收货款 银行转账")}, {"department_id", "12"}},
        {{"id", "9302"}, {"target", JournalU8(u8"杭州恒达纺织有限公司")}, {"rest", "1200.50"},
         {"payment_descr", JournalU8(u8"2026-12-05 预收运费 现金")}, {"department_id", "12"}},
        {{"id", "9311"}, {"target", JournalU8(u8"郑晓明")}, {"rest", "800.00"},
         {"payment_descr", JournalU8(u8"2026-12-02 备用金 现金")}, {"department_id", "12"}},
    };
    return ledger;
}

JournalLedger& Ledger()
{
    static JournalLedger ledger = SampleLedger();
    return ledger;
}

std::string JournalRefusal(const char8_t* message)
{
    CAPPParamItem reply;
    reply.AddChild("code", "400");
    reply.AddChild("msg", JournalU8(message));
    return reply.ToJson();
}

void AddJournalItem(CAPPParamItem* items, const JournalRow& row)
{
    CAPPParamItem* item = items->AddObject("item");
    for (const auto& [name, value] : row)
        item->AddChild(name, value);
    // The service splits the amount by direction and keeps the running balance.
    const std::string dir = row.count("accounting_dir") != 0 ? row.at("accounting_dir") : std::string();
    if (dir == "in" || dir == "out")
        item->AddChild(dir, row.at("amount"));
}

JournalRow* FindVoucher(const std::string& id)
{
    for (JournalRow& row : Ledger().rows)
        if (row["id"] == id)
            return &row;
    return nullptr;
}

bool IsVoidVoucher(const JournalRow& row)
{
    return row.at("is_invalid") == "1" || row.at("journal_state") == "invalid";
}

// The filters of the list and balance queries, the dates aside.
bool VoucherMatches(const JournalRow& row, const CAPPParamItem& params)
{
    for (const char* field : {"id", "account_set_id", "accounting_item_code", "accounting_dir", "bookin_type"}) {
        const std::string wanted = params.GetChildValue(field);
        if (!wanted.empty() && row.at(field) != wanted)
            return false;
    }
    const std::string verified = params.GetChildValue("is_verified");
    if ((verified == "0" || verified == "1") && row.at("is_verified") != verified)
        return false;
    return true;
}

bool InPeriod(const JournalRow& row, const CAPPParamItem& params)
{
    const std::string date = row.at("keep_date").substr(0, 10);
    const std::string start = params.GetChildValue("rz_start_date").substr(0, 10);
    const std::string stop = params.GetChildValue("rz_stop_date").substr(0, 10);
    return (start.empty() || date >= start) && (stop.empty() || date <= stop);
}

std::string ListVouchers(const CAPPParamItem& params)
{
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* items = reply.AddArray("items");
    const int offset = std::max(0, std::atoi(params.GetChildValue("offset").c_str()));
    const int rows = std::atoi(params.GetChildValue("rows").c_str());
    const bool byId = !params.GetChildValue("id").empty();
    int index = 0;
    {
        const std::lock_guard<std::mutex> lock(g_journalLock);
        for (const JournalRow& row : Ledger().rows) {
            if (!VoucherMatches(row, params) || (!byId && !InPeriod(row, params)))
                continue;
            if (index++ >= offset && (rows <= 0 || static_cast<int>(items->children.size()) < rows))
                AddJournalItem(items, row);
        }
    }
    reply.AddChild("offset", std::to_string(offset));
    reply.AddChild("rows", std::to_string(items->children.size()));
    reply.AddChild("total", std::to_string(index));
    return reply.ToJson();
}

long long NetOf(const JournalRow& row)
{
    const long long cents = JournalCents(row.at("amount"));
    return row.at("accounting_dir") == "in" ? cents : row.at("accounting_dir") == "out" ? -cents : 0;
}

std::string Balances(const CAPPParamItem& params)
{
    long long before = 0;
    long long current = 0;
    long long all = 0;
    {
        const std::lock_guard<std::mutex> lock(g_journalLock);
        const std::string start = params.GetChildValue("rz_start_date").substr(0, 10);
        for (const JournalRow& row : Ledger().rows) {
            if (IsVoidVoucher(row) || !VoucherMatches(row, params))
                continue;
            all += NetOf(row);
            if (!start.empty() && row.at("keep_date").substr(0, 10) < start)
                before += NetOf(row);
            else if (InPeriod(row, params))
                current += NetOf(row);
        }
    }
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* item = reply.AddArray("items")->AddObject("item");
    item->AddChild("before_balance", JournalMoney(before));
    item->AddChild("current_total", JournalMoney(current));
    item->AddChild("current_balance", JournalMoney(before + current));
    item->AddChild("last_balance", JournalMoney(all));
    reply.AddChild("offset", "0");
    reply.AddChild("rows", "1");
    return reply.ToJson();
}

std::string Advances(const CAPPParamItem& params)
{
    const std::string target = params.GetChildValue("target");
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* items = reply.AddArray("items");
    {
        const std::lock_guard<std::mutex> lock(g_journalLock);
        for (const JournalRow& advance : Ledger().advances)
            if (advance.at("target") == target && JournalCents(advance.at("rest")) > 0) {
                CAPPParamItem* item = items->AddObject("item");
                for (const auto& [name, value] : advance)
                    item->AddChild(name, value);
            }
    }
    reply.AddChild("offset", "0");
    reply.AddChild("rows", std::to_string(items->children.size()));
    return reply.ToJson();
}

const CAPPParamItem* FirstVoucher(const CAPPParamItem& params)
{
    const CAPPParamItem* items = params.FindChild("items");
    return items != nullptr && !items->children.empty() ? items->children.front().get() : nullptr;
}

// The account set a voucher goes to must exist and be in use; the sample sets are these.
const char8_t* SetRefusalFor(const std::string& setId)
{
    if (setId == "801" || setId == "802" || (std::atoi(setId.c_str()) > 900))
        return nullptr;
    if (setId == "803")
        return u8"帐套已停用，日记账无法保存！";
    return u8"请选择所属帐套！";
}

std::string SaveVoucher(const CAPPParamItem& params, bool insert)
{
    const CAPPParamItem* posted = FirstVoucher(params);
    if (posted == nullptr)
        return JournalRefusal(u8"没有凭证信息");
    const std::string id = posted->GetChildValue("id");
    if (insert != (id.empty() || id == "0"))
        return JournalRefusal(u8"凭证信息不符");
    if (const char8_t* refusal = SetRefusalFor(posted->GetChildValue("account_set_id")))
        return JournalRefusal(refusal);
    if (JournalCents(posted->GetChildValue("amount")) <= 0)
        return JournalRefusal(u8"记账金额必须大于0");
    const std::lock_guard<std::mutex> lock(g_journalLock);
    JournalRow* row = nullptr;
    if (insert) {
        JournalLedger& ledger = Ledger();
        char number[32];
        std::snprintf(number, sizeof(number), "RJ261228%04d", ++ledger.nextNumber);
        JournalRow fresh = SampleVoucher(std::to_string(++ledger.nextId).c_str(), number, DaysAgo(0), "", u8"", u8"", "",
                                         u8"", "", "", "", u8"");
        ledger.rows.push_back(fresh);
        row = &ledger.rows.back();
    } else {
        row = FindVoucher(id);
        if (row == nullptr)
            return JournalRefusal(u8"记录不存在");
        if ((*row)["is_verified"] == "1" || IsVoidVoucher(*row))
            return JournalRefusal(u8"已审核或已作废的凭证不能修改");
        (*row)["update_count"] = std::to_string(std::atoi((*row)["update_count"].c_str()) + 1);
    }
    for (const auto& child : posted->children) {
        if (!child->children.empty() || child->name == "id" || child->name == "number")
            continue;
        (*row)[child->name] = child->value;
    }
    if ((*row)["account_set_id"] == "801")
        (*row)["account_set_name"] = JournalU8(u8"杭州总部账套");
    else if ((*row)["account_set_id"] == "802")
        (*row)["account_set_name"] = JournalU8(u8"宁波分公司账套");
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    AddJournalItem(reply.AddArray("items"), *row);
    return reply.ToJson();
}

std::string ActOnVouchers(const CAPPParamItem& params, const std::string& path)
{
    const CAPPParamItem* items = params.FindChild("items");
    if (items == nullptr || items->children.empty())
        return JournalRefusal(u8"没有选择凭证");
    const std::lock_guard<std::mutex> lock(g_journalLock);
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* changed = reply.AddArray("items");
    for (const auto& posted : items->children) {
        JournalRow* row = FindVoucher(posted->GetChildValue("id"));
        if (row == nullptr)
            return JournalRefusal(u8"记录不存在");
        if (path == "/api/verifyRZJournal") {
            if (IsVoidVoucher(*row))
                return JournalRefusal(u8"已作废的凭证不能审核");
            (*row)["is_verified"] = "1";
            (*row)["verifier"] = JournalU8(u8"演示账户");
            (*row)["journal_state"] = "done";
        } else if (path == "/api/unverifyRZJournal") {
            (*row)["is_verified"] = "0";
            (*row)["verifier"] = "";
            (*row)["journal_state"] = "waiting";
        } else {
            if ((*row)["is_verified"] == "1" || IsVoidVoucher(*row))
                return JournalRefusal(u8"已审核或已作废的凭证不能作废");
            (*row)["is_invalid"] = "1";
            (*row)["journal_state"] = "invalid";
        }
        AddJournalItem(changed, *row);
    }
    return reply.ToJson();
}

// Both sides of a transfer in one booking: "out" on the paying set, "in" on the receiving one.
std::string TransferBetweenSets(const CAPPParamItem& params)
{
    const CAPPParamItem* posted = FirstVoucher(params);
    if (posted == nullptr)
        return JournalRefusal(u8"没有转账信息");
    for (const char* set : {"account_set_id", "i_account_set_id"})
        if (const char8_t* refusal = SetRefusalFor(posted->GetChildValue(set)))
            return JournalRefusal(refusal);
    if (JournalCents(posted->GetChildValue("amount")) <= 0)
        return JournalRefusal(u8"记账金额必须大于0");
    const std::lock_guard<std::mutex> lock(g_journalLock);
    JournalLedger& ledger = Ledger();
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* items = reply.AddArray("items");
    for (const bool receiving : {false, true}) {
        const std::string p = receiving ? "i_" : "";
        char number[32];
        std::snprintf(number, sizeof(number), "RJ261228%04d", ++ledger.nextNumber);
        JournalRow row = SampleVoucher(std::to_string(++ledger.nextId).c_str(), number, DaysAgo(0), "", u8"", u8"",
                                       "", u8"", "", "", "", u8"");
        for (const char* field : {"department_id", "keep_date", "amount", "payment_type", "payment_date", "abstract",
                                  "op_name"})
            row[field] = posted->GetChildValue(field);
        row["account_set_id"] = posted->GetChildValue((p + "account_set_id").c_str());
        row["account_set_name"] = posted->GetChildValue((p + "account_set_name").c_str());
        row["accounting_item_code"] = posted->GetChildValue((p + "accounting_item_code").c_str());
        row["accounting_item_name"] = posted->GetChildValue((p + "accounting_item_name").c_str());
        row["accounting_dir"] = receiving ? "in" : "out";
        row["bookin_type"] = "transfer";
        ledger.rows.push_back(row);
        AddJournalItem(items, row);
    }
    return reply.ToJson();
}

} // namespace

std::string JournalAnswer(const std::string& path, const CAPPParamItem& params)
{
    if (path == "/api/queryRZJournal")
        return ListVouchers(params);
    if (path == "/api/queryRZJournalBalance")
        return Balances(params);
    if (path == "/api/queryRZJournalAdvanced")
        return Advances(params);
    if (path == "/api/insertRZJournal")
        return SaveVoucher(params, true);
    if (path == "/api/updateRZJournal")
        return SaveVoucher(params, false);
    if (path == "/api/transferRZJournal")
        return TransferBetweenSets(params);
    if (path == "/api/verifyRZJournal" || path == "/api/unverifyRZJournal" || path == "/api/invalidRZJournal")
        return ActOnVouchers(params, path);
    return {};
}

JournalRow JournalLedgerRow(const std::string& id)
{
    const std::lock_guard<std::mutex> lock(g_journalLock);
    const JournalRow* row = FindVoucher(id);
    return row != nullptr ? *row : JournalRow{};
}

std::vector<JournalRow> JournalLedgerRows()
{
    const std::lock_guard<std::mutex> lock(g_journalLock);
    return Ledger().rows;
}

void JournalLedgerReset()
{
    const std::lock_guard<std::mutex> lock(g_journalLock);
    Ledger() = SampleLedger();
}
