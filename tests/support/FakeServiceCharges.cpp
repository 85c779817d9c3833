// The service's side of the receivable charges: a warehouse's storage, handling and delivery
// fees for four customers over November and December, in every state the list tells apart.

#include "tests/support/FakeServiceCharges.h"

#include "src/numbers/FixedPoint.h"
#include "src/params/ParamItem.h"

#include <algorithm>
#include <cstdlib>
#include <mutex>

namespace
{

std::mutex g_chargeBookLock;

std::string ChargeU8(const char8_t* text)
{
    return reinterpret_cast<const char*>(text);
}

struct ChargeSample {
    const char* id;
    const char* date;
    const char* customerId;
    const char8_t* customer;
    const char* feeCode;
    const char8_t* feeName;
    const char* qty;
    const char* rate;
    const char* verified;
    const char* reconciled;
    const char* invalid;
    const char* payment;
};

const ChargeSample kChargeSamples[] = {
    {"88101", "2026-12-03", "3101", u8"杭州天禾电器有限公司", "storage_fee", u8"仓储费", "120", "3.5", "0", "0", "0", "monthly"},
    {"88102", "2026-12-05", "3101", u8"杭州天禾电器有限公司", "handling_fee", u8"装卸费", "48", "12", "1", "0", "0", "monthly"},
    {"88103", "2026-12-08", "3103", u8"宁波港城五金制品厂", "storage_fee", u8"仓储费", "260.5", "3.2", "0", "0", "0", "monthly"},
    {"88104", "2026-12-10", "3103", u8"宁波港城五金制品厂", "delivery_fee", u8"配送费", "6", "150", "0", "1", "0", "prepay"},
    {"88105", "2026-12-12", "3104", u8"绍兴柯桥锦纶纺织有限公司", "handling_fee", u8"装卸费", "75", "10", "0", "0", "1", "monthly"},
    {"88106", "2026-12-15", "3101", u8"杭州天禾电器有限公司", "delivery_fee", u8"配送费", "3", "180", "0", "0", "0", "monthly"},
    {"88107", "2026-11-28", "3102", u8"义乌市恒丰小商品贸易公司", "storage_fee", u8"仓储费", "90", "3.5", "1", "0", "0", "monthly"},
    {"88108", "2026-12-18", "3101", u8"杭州天禾电器有限公司", "packing_fee", u8"包装费", "40", "2.5", "0", "0", "0", "cash"},
};

// The fee items a charge may be entered for.
const std::pair<const char*, const char8_t*> kChargeFees[] = {
    {"storage_fee", u8"仓储费"}, {"handling_fee", u8"装卸费"}, {"delivery_fee", u8"配送费"},
    {"packing_fee", u8"包装费"}, {"labeling_fee", u8"贴标费"},
};

std::string ChargeMoney(const std::string& qty, const std::string& rate)
{
    const INT64 cents = FixedScaleDown(ParseFixedPoint(qty, 2) * ParseFixedPoint(rate, 2), 2);
    return FixedToString(cents, 2);
}

struct ChargeBook {
    std::vector<ChargeRow> rows;
    int nextId = 88200;
};

ChargeBook MakeSampleBook()
{
    return [] {
        ChargeBook made;
        for (const ChargeSample& s : kChargeSamples) {
            const std::string base = ChargeMoney(s.qty, s.rate);
            made.rows.push_back({
                {"id", s.id},
                {"charge_no", std::string("SF2612") + (s.id + 2)},
                {"billing_date", s.date},
                {"customer_id", s.customerId},
                {"customer_name", ChargeU8(s.customer)},
                {"bill_to_name", ChargeU8(s.customer)},
                {"fee_code", s.feeCode},
                {"fee_name", ChargeU8(s.feeName)},
                {"uom", "PCS"},
                {"currency", "CNY"},
                {"qty", s.qty},
                {"rate", s.rate},
                {"base_charge", base},
                {"surcharge", "0"},
                {"total_fee", base},
                {"v_total_fee", "0"},
                {"payment_type", s.payment},
                {"cash", std::string(s.payment) == "prepay" ? base : "0"},
                {"receipt_no", ""},
                {"charge_adjust", "0"},
                {"adjust_remark", ""},
                {"remark", ""},
                {"op_name", ChargeU8(u8"张晓梅")},
                {"department_id", "7"},
                {"warehouse_name", ChargeU8(u8"萧山一号仓")},
                {"note_number", std::string("RK202612") + (s.id + 3)},
                {"is_verified", s.verified},
                {"is_reconciled", s.reconciled},
                {"is_invalid", s.invalid},
                {"is_closed", "0"},
                {"is_cleared", "0"},
                {"is_increase", "0"},
                {"is_manual", "1"},
                {"customer_bill_id", ""},
            });
        }
        return made;
    }();
}

ChargeBook& Book()
{
    static ChargeBook book = MakeSampleBook();
    return book;
}

ChargeRow* FindCharge(const std::string& id)
{
    for (ChargeRow& row : Book().rows)
        if (row["id"] == id)
            return &row;
    return nullptr;
}

bool IsOwnCharge(const std::string& id)
{
    const std::lock_guard<std::mutex> lock(g_chargeBookLock);
    return FindCharge(id) != nullptr;
}

std::string ChargeRefusal(const char8_t* message)
{
    CAPPParamItem reply;
    reply.AddChild("code", "400");
    reply.AddChild("msg", ChargeU8(message));
    return reply.ToJson();
}

void AddChargeItem(CAPPParamItem* items, const ChargeRow& row)
{
    CAPPParamItem* item = items->AddObject("item");
    for (const auto& [name, value] : row)
        item->AddChild(name, value);
}

bool ChargeMatches(const ChargeRow& row, const CAPPParamItem& params)
{
    const auto value = [&row](const char* name) {
        const auto found = row.find(name);
        return found != row.end() ? found->second : std::string();
    };
    if (const std::string id = params.GetChildValue("id"); !id.empty())
        return value("id") == id;
    for (const char* field : {"customer_name", "fee_code", "is_invalid", "customer_id"})
        if (const std::string wanted = params.GetChildValue(field); !wanted.empty() && value(field) != wanted)
            return false;
    const std::string from = params.GetChildValue("rz_start_date");
    const std::string to = params.GetChildValue("rz_stop_date");
    if (!from.empty() && value("billing_date") < from.substr(0, 10))
        return false;
    if (!to.empty() && value("billing_date") > to.substr(0, 10))
        return false;
    // The bill's pickers offer the charges no bill holds yet.
    const std::string queryType = params.GetChildValue("rz_query_type");
    if ((queryType.find("customer_bill") != std::string::npos || queryType.find("statement") != std::string::npos ||
         params.GetChildValue("charge_status") == "open") &&
        (!value("customer_bill_id").empty() || value("is_invalid") == "1"))
        return false;
    return true;
}

std::string ListCharges(const CAPPParamItem& params)
{
    const int offset = std::max(0, std::atoi(params.GetChildValue("offset").c_str()));
    const std::string rowsText = params.GetChildValue("rows");
    const int rows = rowsText.empty() ? 1000 : std::max(1, std::atoi(rowsText.c_str()));
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* items = reply.AddArray("items");
    int matched = 0;
    {
        const std::lock_guard<std::mutex> lock(g_chargeBookLock);
        for (const ChargeRow& row : Book().rows) {
            if (!ChargeMatches(row, params))
                continue;
            if (matched >= offset && matched < offset + rows)
                AddChargeItem(items, row);
            ++matched;
        }
    }
    reply.AddChild("offset", std::to_string(offset));
    reply.AddChild("rows", std::to_string(items->children.size()));
    reply.AddChild("total", std::to_string(matched));
    reply.AddObject("sum")->AddChild("total_rows", std::to_string(matched));
    return reply.ToJson();
}

std::string SaveCharge(const CAPPParamItem& params, bool insert)
{
    const CAPPParamItem* items = params.FindChild("items");
    const CAPPParamItem* posted = items != nullptr && !items->children.empty() ? items->children.front().get() : nullptr;
    if (posted == nullptr)
        return ChargeRefusal(u8"没有费用记录");
    const std::string id = posted->GetChildValue("id");
    if (insert != (id.empty() || id == "0"))
        return ChargeRefusal(u8"费用记录不符");
    if (posted->GetChildValue("fee_code").empty() || posted->GetChildValue("base_charge").empty())
        return ChargeRefusal(u8"费用代码和基础费不能为空");
    const std::lock_guard<std::mutex> lock(g_chargeBookLock);
    ChargeRow* row = nullptr;
    if (insert) {
        ChargeRow fresh = Book().rows.front();
        const std::string newId = std::to_string(++Book().nextId);
        for (auto& [name, value] : fresh)
            value = name.rfind("is_", 0) == 0 ? "0" : "";
        fresh["id"] = newId;
        fresh["charge_no"] = "SF2612" + newId.substr(2);
        fresh["is_manual"] = "1";
        fresh["charge_adjust"] = "0";
        fresh["v_total_fee"] = "0";
        Book().rows.insert(Book().rows.begin(), fresh);
        row = &Book().rows.front();
    } else {
        row = FindCharge(id);
        if (row == nullptr)
            return ChargeRefusal(u8"记录不存在");
        if ((*row)["is_verified"] == "1")
            return ChargeRefusal(u8"已审核的费用不能修改");
    }
    // The service keeps the number, the totals and the adjustment itself.
    for (const auto& child : posted->children)
        if (child->children.empty() && child->name != "id" && child->name != "iseq" && child->name != "charge_no" &&
            child->name != "total_fee" && child->name != "v_total_fee" && child->name != "charge_adjust" &&
            child->name != "adjust_remark")
            (*row)[child->name] = child->value;
    (*row)["total_fee"] = (*row)["base_charge"];
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    AddChargeItem(reply.AddArray("items"), *row);
    return reply.ToJson();
}

// A state action over the posted charges; accepts tells which charges the service takes.
template <class Accepts, class Change>
std::string ActOnCharges(const CAPPParamItem& params, Accepts accepts, Change change, const char8_t* refusal)
{
    const CAPPParamItem* items = params.FindChild("items");
    if (items == nullptr || items->children.empty())
        return ChargeRefusal(u8"没有选择记录");
    const std::lock_guard<std::mutex> lock(g_chargeBookLock);
    for (const auto& posted : items->children) {
        ChargeRow* row = FindCharge(posted->GetChildValue("id"));
        if (row == nullptr)
            return ChargeRefusal(u8"记录不存在");
        if (!accepts(*row))
            return ChargeRefusal(refusal);
    }
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* changed = reply.AddArray("items");
    for (const auto& posted : items->children) {
        const std::string id = posted->GetChildValue("id");
        ChargeRow* row = FindCharge(id);
        if (change(*row)) {
            std::erase_if(Book().rows, [&id](const ChargeRow& r) { return r.at("id") == id; });
            CAPPParamItem* item = changed->AddObject("item");
            item->AddChild("id", id);
            item->AddChild("is_deleted", "1");
            continue;
        }
        AddChargeItem(changed, *row);
    }
    return reply.ToJson();
}

bool IsOpenRow(const ChargeRow& row)
{
    return row.at("is_verified") != "1" && row.at("is_reconciled") != "1" && row.at("is_invalid") != "1";
}

bool PostedIdsAreOwn(const CAPPParamItem& params)
{
    const CAPPParamItem* items = params.FindChild("items");
    if (items == nullptr || items->children.empty())
        return false;
    return std::all_of(items->children.begin(), items->children.end(),
                       [](const auto& item) { return IsOwnCharge(item->GetChildValue("id")); });
}

std::string ChargeFeeItems()
{
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* items = reply.AddArray("items");
    int id = 1401;
    for (const auto& [code, name] : kChargeFees) {
        CAPPParamItem* item = items->AddObject("item");
        item->AddChild("id", std::to_string(id++));
        item->AddChild("fee_code", code);
        item->AddChild("fee_name", ChargeU8(name));
        item->AddChild("code", code);
        item->AddChild("name", ChargeU8(name));
    }
    return reply.ToJson();
}

} // namespace

std::string ChargeBookAnswer(const std::string& path, const CAPPParamItem& params)
{
    // The charge editor's fee items (the start-up sync asks with its own filters).
    if (path == "/api/queryOrderRFee" && params.FindChild("order_name") == nullptr &&
        params.FindChild("is_disabled") == nullptr)
        return ChargeFeeItems();
    if (path == "/api/queryCharge") {
        // A warehouse order's fee lines are asked for by their order.
        if (params.FindChild("transaction_id") != nullptr)
            return {};
        if (const std::string id = params.GetChildValue("id"); !id.empty() && !IsOwnCharge(id))
            return {};
        return ListCharges(params);
    }
    if (path == "/api/insertCharge") {
        const CAPPParamItem* items = params.FindChild("items");
        const CAPPParamItem* posted =
            items != nullptr && !items->children.empty() ? items->children.front().get() : nullptr;
        if (posted != nullptr && !posted->GetChildValue("transaction_id").empty())
            return {};
        return SaveCharge(params, true);
    }
    const bool own = PostedIdsAreOwn(params);
    if (path == "/api/updateCharge" && own)
        return SaveCharge(params, false);
    if (!own)
        return {};
    if (path == "/api/invalidCharge")
        return ActOnCharges(
            params, IsOpenRow, [](ChargeRow& r) { r["is_invalid"] = "1"; return false; },
            u8"只能作废未审核、未对账的费用");
    if (path == "/api/deleteCharge")
        return ActOnCharges(
            params, [](const ChargeRow& r) { return r.at("is_invalid") == "1"; }, [](ChargeRow&) { return true; },
            u8"只能删除作废的费用");
    if (path == "/api/verifyCharge")
        return ActOnCharges(
            params, [](const ChargeRow& r) { return r.at("is_invalid") != "1"; },
            [](ChargeRow& r) { r["is_verified"] = "1"; return false; }, u8"作废的费用不能审核");
    if (path == "/api/unverifyCharge")
        return ActOnCharges(
            params, [](const ChargeRow& r) { return r.at("is_verified") == "1"; },
            [](ChargeRow& r) { r["is_verified"] = "0"; return false; }, u8"费用未审核");
    if (path == "/api/recalcCharge")
        return ActOnCharges(
            params, IsOpenRow,
            [](ChargeRow& r) {
                r["base_charge"] = ChargeMoney(r["qty"], r["rate"]);
                r["total_fee"] = r["base_charge"];
                return false;
            },
            u8"只能重算未审核、未对账的费用");
    if (path == "/api/adjustCharge") {
        return ActOnCharges(
            params, [](const ChargeRow& r) { return r.at("is_verified") != "1"; },
            [&params](ChargeRow& r) {
                const CAPPParamItem* item = params.FindChild("items")->children.front().get();
                r["charge_adjust"] = item->GetChildValue("charge_adjust");
                r["adjust_remark"] = item->GetChildValue("adjust_remark");
                return false;
            },
            u8"已审核的费用不能调整");
    }
    return {};
}

ChargeRow ChargeBookRow(const std::string& id)
{
    const std::lock_guard<std::mutex> lock(g_chargeBookLock);
    const ChargeRow* row = FindCharge(id);
    return row != nullptr ? *row : ChargeRow();
}

void ChargeBookAttach(const std::string& id, const std::string& billId)
{
    const std::lock_guard<std::mutex> lock(g_chargeBookLock);
    if (ChargeRow* row = FindCharge(id)) {
        (*row)["customer_bill_id"] = billId;
        (*row)["is_reconciled"] = billId.empty() ? "0" : "1";
    }
}

void ChargeBookAddCopies(const std::string& id, int count)
{
    const std::lock_guard<std::mutex> lock(g_chargeBookLock);
    const ChargeRow* found = FindCharge(id);
    if (found == nullptr)
        return;
    const ChargeRow source = *found;
    for (int n = 0; n < count; ++n) {
        ChargeRow copy = source;
        const std::string newId = std::to_string(++Book().nextId);
        copy["id"] = newId;
        copy["charge_no"] = "SF26" + newId;
        const std::string day = std::to_string(1 + n % 28);
        copy["billing_date"] = source.at("billing_date").substr(0, 8) + (day.size() == 1 ? "0" + day : day);
        Book().rows.push_back(copy);
    }
}

std::vector<ChargeRow> ChargeBookRows()
{
    const std::lock_guard<std::mutex> lock(g_chargeBookLock);
    return Book().rows;
}

void ChargeBookReset()
{
    const std::lock_guard<std::mutex> lock(g_chargeBookLock);
    Book() = MakeSampleBook();
}
