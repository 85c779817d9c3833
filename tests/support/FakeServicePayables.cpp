// The service's side of the payables: a branch's transport, unloading and storage costs owed to
// its suppliers, some verified, some entered by hand, one invalidated. The service refuses what
// it would refuse: invalidating a verified or generated line, deleting a valid one.

#include "tests/support/FakeServicePayables.h"

#include "src/params/ParamItem.h"

#include <algorithm>
#include <cstdlib>
#include <mutex>

namespace
{

using PayableRow = std::map<std::string, std::string>;

std::mutex g_payableBookLock;

std::string PayableU8(const char8_t* text)
{
    return reinterpret_cast<const char*>(text);
}

struct PayableBook {
    std::vector<PayableRow> rows;
    int nextId = 98600;
};

PayableBook SamplePayables()
{
    PayableBook book;
    const struct {
        const char* id;
        const char* supplierId;
        const char8_t* supplier;
        const char* code;
        const char8_t* fee;
        const char* qty;
        const char* rate;
        const char* amount;
        const char* verified;
        const char* manual;
        const char* invalid;
        const char* date;
    } samples[] = {
        {"98501", "4201", u8"浙江通途运输有限公司", "freight", u8"运费", "12", "150", "1800", "0", "1", "0", "2026-12-20"},
        {"98502", "4202", u8"金华速达货运代理部", "unloading_fee", u8"卸货费", "300", "0.5", "150", "1", "1", "0",
         "2026-12-21"},
        {"98503", "4203", u8"上海申联物流有限公司", "freight", u8"运费", "8", "220", "1760", "0", "0", "0", "2026-12-22"},
        {"98504", "4201", u8"浙江通途运输有限公司", "storage_fee", u8"仓储费", "30", "12", "360", "0", "1", "1",
         "2026-12-23"},
        {"98505", "4202", u8"金华速达货运代理部", "forklift_fee", u8"叉车费", "6", "45", "270", "1", "0", "0",
         "2026-12-24"},
        {"98506", "4203", u8"上海申联物流有限公司", "packing_fee", u8"包装费", "40", "2.5", "100", "0", "1", "0",
         "2026-12-25"},
    };
    for (const auto& s : samples)
        book.rows.push_back({{"id", s.id},
                             {"bill_no", std::string("YF2612") + std::string(s.id).substr(1)},
                             {"billing_date", s.date},
                             {"supplier_id", s.supplierId},
                             {"supplier_name", PayableU8(s.supplier)},
                             {"fee_code", s.code},
                             {"fee_name", PayableU8(s.fee)},
                             {"qty", s.qty},
                             {"rate", s.rate},
                             {"amount", s.amount},
                             {"v_amount", "0"},
                             {"currency", "CNY"},
                             {"payment_type", "monthly"},
                             {"cash", "0"},
                             {"is_verified", s.verified},
                             {"is_manual", s.manual},
                             {"is_invalid", s.invalid},
                             {"op_name", PayableU8(u8"王晓明")},
                             {"department_id", "7"}});
    return book;
}

PayableBook& Payables()
{
    static PayableBook book = SamplePayables();
    return book;
}

PayableRow* FindPayable(const std::string& id)
{
    for (PayableRow& row : Payables().rows)
        if (row["id"] == id)
            return &row;
    return nullptr;
}

std::string PayableRefusal(const char8_t* message)
{
    CAPPParamItem reply;
    reply.AddChild("code", "400");
    reply.AddChild("msg", PayableU8(message));
    return reply.ToJson();
}

void AddPayableItem(CAPPParamItem* items, const PayableRow& row)
{
    CAPPParamItem* item = items->AddObject("item");
    for (const auto& [name, value] : row)
        item->AddChild(name, value);
}

bool PayableMatches(const PayableRow& row, const CAPPParamItem& params)
{
    const std::string id = params.GetChildValue("id");
    if (!id.empty())
        return row.at("id") == id;
    const std::string supplier = params.GetChildValue("supplier_name");
    if (!supplier.empty() && row.at("supplier_name").find(supplier) == std::string::npos)
        return false;
    const std::string fee = params.GetChildValue("fee_code");
    if (!fee.empty() && row.at("fee_code").find(fee) == std::string::npos)
        return false;
    const std::string verified = params.GetChildValue("is_verified");
    return !(verified == "0" || verified == "1") || row.at("is_verified") == verified;
}

std::string ListPayables(const CAPPParamItem& params)
{
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* items = reply.AddArray("items");
    const int offset = std::max(0, std::atoi(params.GetChildValue("offset").c_str()));
    const int wanted = std::atoi(params.GetChildValue("rows").c_str());
    const int limit = wanted > 0 ? wanted : 40;
    int index = 0;
    // The newest line first.
    for (auto row = Payables().rows.rbegin(); row != Payables().rows.rend(); ++row) {
        if (!PayableMatches(*row, params))
            continue;
        if (index >= offset && index < offset + limit)
            AddPayableItem(items, *row);
        ++index;
    }
    reply.AddChild("offset", std::to_string(offset));
    reply.AddChild("rows", std::to_string(items->children.size()));
    reply.AddChild("total", std::to_string(index));
    reply.AddObject("sum")->AddChild("total_rows", std::to_string(index));
    return reply.ToJson();
}

const CAPPParamItem* FirstPayableItem(const CAPPParamItem& params)
{
    const CAPPParamItem* items = params.FindChild("items");
    return items != nullptr && !items->children.empty() ? items->children.front().get() : nullptr;
}

std::string SavePayable(const CAPPParamItem& params, bool insert)
{
    const CAPPParamItem* posted = FirstPayableItem(params);
    if (posted == nullptr)
        return PayableRefusal(u8"没有费用");
    for (const char* required : {"supplier_name", "fee_code", "amount", "payment_type"})
        if (posted->GetChildValue(required).empty())
            return PayableRefusal(u8"必填项不能为空");
    PayableRow* row = nullptr;
    if (insert) {
        const int id = ++Payables().nextId;
        Payables().rows.push_back({{"id", std::to_string(id)},
                                   {"bill_no", "YF2612" + std::to_string(id).substr(1)},
                                   {"is_verified", "0"},
                                   {"is_manual", "1"},
                                   {"is_invalid", "0"},
                                   {"v_amount", "0"}});
        row = &Payables().rows.back();
    } else {
        row = FindPayable(posted->GetChildValue("id"));
        if (row == nullptr)
            return PayableRefusal(u8"记录不存在");
        if ((*row)["is_verified"] == "1")
            return PayableRefusal(u8"费用已审核，不能修改");
    }
    for (const auto& field : posted->children)
        if (field->children.empty() && field->name != "id")
            (*row)[field->name] = field->value;
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    AddPayableItem(reply.AddArray("items"), *row);
    return reply.ToJson();
}

// One flag set on every posted payable that allows it; nothing changes when one does not.
std::string PayableAction(const CAPPParamItem& params, const std::string& field, const std::string& value,
                          bool (*allowed)(const PayableRow&), const char8_t* refusal)
{
    const CAPPParamItem* items = params.FindChild("items");
    if (items == nullptr || items->children.empty())
        return PayableRefusal(u8"没有选择记录");
    for (const auto& item : items->children) {
        const PayableRow* row = FindPayable(item->GetChildValue("id"));
        if (row == nullptr || !allowed(*row))
            return PayableRefusal(refusal);
    }
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* changed = reply.AddArray("items");
    for (const auto& item : items->children) {
        PayableRow* row = FindPayable(item->GetChildValue("id"));
        (*row)[field] = value;
        AddPayableItem(changed, *row);
    }
    return reply.ToJson();
}

std::string DeletePayables(const CAPPParamItem& params)
{
    const CAPPParamItem* items = params.FindChild("items");
    if (items == nullptr || items->children.empty())
        return PayableRefusal(u8"没有选择记录");
    for (const auto& item : items->children) {
        const PayableRow* row = FindPayable(item->GetChildValue("id"));
        if (row == nullptr || row->at("is_invalid") != "1")
            return PayableRefusal(u8"请先作废再删除");
    }
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* removed = reply.AddArray("items");
    for (const auto& item : items->children) {
        const std::string id = item->GetChildValue("id");
        std::erase_if(Payables().rows, [&id](const PayableRow& r) { return r.at("id") == id; });
        CAPPParamItem* row = removed->AddObject("item");
        row->AddChild("id", id);
        row->AddChild("is_deleted", "1");
    }
    return reply.ToJson();
}

bool PayableUnverified(const PayableRow& row)
{
    return row.at("is_verified") != "1" && row.at("is_invalid") != "1";
}

bool PayableVerified(const PayableRow& row)
{
    return row.at("is_verified") == "1";
}

bool PayableInvalidatable(const PayableRow& row)
{
    return row.at("is_verified") != "1" && row.at("is_manual") == "1" && row.at("is_invalid") != "1";
}

// A warehouse order's lines, and rows of other books, are not this book's.
bool PayableBookServes(const CAPPParamItem& params)
{
    if (params.FindChild("transaction_id") != nullptr)
        return false;
    const CAPPParamItem* first = FirstPayableItem(params);
    if (first != nullptr && !first->GetChildValue("transaction_id").empty())
        return false;
    std::string id = params.GetChildValue("id");
    if (first != nullptr)
        id = first->GetChildValue("id");
    return id.empty() || FindPayable(id) != nullptr;
}

} // namespace

std::string PayableBookAnswer(const std::string& path, const CAPPParamItem& params)
{
    if (path.rfind("/api/v2/", 0) != 0 || path.find("Expense") == std::string::npos)
        return {};
    const std::lock_guard<std::mutex> lock(g_payableBookLock);
    if (!PayableBookServes(params))
        return {};
    if (path == "/api/v2/queryExpense")
        return ListPayables(params);
    if (path == "/api/v2/insertExpense")
        return SavePayable(params, true);
    if (path == "/api/v2/updateExpense")
        return SavePayable(params, false);
    if (path == "/api/v2/verifyExpense")
        return PayableAction(params, "is_verified", "1", &PayableUnverified, u8"费用已审核");
    if (path == "/api/v2/unverifyExpense")
        return PayableAction(params, "is_verified", "0", &PayableVerified, u8"费用未审核");
    if (path == "/api/v2/invalidExpense")
        return PayableAction(params, "is_invalid", "1", &PayableInvalidatable, u8"只能作废未审核的手工费用");
    if (path == "/api/v2/deleteExpense")
        return DeletePayables(params);
    return {};
}

std::map<std::string, std::string> PayableBookRow(const std::string& id)
{
    const std::lock_guard<std::mutex> lock(g_payableBookLock);
    const PayableRow* row = FindPayable(id);
    return row != nullptr ? *row : PayableRow{};
}

size_t PayableBookSize()
{
    const std::lock_guard<std::mutex> lock(g_payableBookLock);
    return Payables().rows.size();
}

void PayableBookReset()
{
    const std::lock_guard<std::mutex> lock(g_payableBookLock);
    Payables() = SamplePayables();
}
