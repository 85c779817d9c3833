// The stand-in's basic data: the company's entries of its code lists (customer classes, credit
// ratings, package kinds), some stopped, its scanner guns and invoices; descriptions changed,
// entries started and stopped, and waybills billed on an invoice.
// A command the account lacks the right for is refused.

#include "tests/support/FakeService.h"
#include "tests/support/FakeServiceMasterDataBook.h"
#include "tests/support/FakeServiceMasterDataBooks.h"

#include "src/json/Json.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace
{

using masterbook::Row;
using masterbook::Text;

struct BasicDataBooks {
    masterbook::Rows entries;
    masterbook::Rows scanners;
    masterbook::Rows invoices;
    // The waybills billed on each invoice, by invoice id.
    std::map<std::string, std::vector<std::string>> billed;
    int nextId = 9900;
};

std::mutex g_basicDataLock;

BasicDataBooks SampleBasicDataBooks()
{
    const auto entry = [](const char* id, const char* type, const char8_t* typeDescr, const char* name,
                          const char8_t* descr, const char* stopped, const char* seq) {
        return Row{{"id", id},           {"sdt_name", type},        {"sdt_descr", Text(typeDescr)},
                   {"sd_name", name},    {"descr", Text(descr)},    {"is_deactive", stopped},
                   {"iseq", seq}};
    };
    BasicDataBooks books;
    books.entries = {
        entry("9801", "custom_classify", u8"客户类别", "A", u8"重点客户", "0", "1"),
        entry("9802", "custom_classify", u8"客户类别", "B", u8"普通客户", "0", "2"),
        entry("9803", "custom_credit", u8"信用等级", "1", u8"良好", "0", "1"),
        entry("9804", "custom_credit", u8"信用等级", "3", u8"暂停赊账", "1", "3"),
        entry("9805", "package", u8"包装", "carton", u8"纸箱", "0", "1"),
        entry("9806", "package", u8"包装", "pallet", u8"托盘", "1", "2"),
    };
    const auto invoice = [](const char* id, const char* number, const char* date, bool special,
                            const char* amount, const char8_t* remark) {
        return Row{{"id", id},
                   {"inv_no", number},
                   {"inv_date", date},
                   {"inv_type", Text(special ? u8"专票" : u8"普票")},
                   {"inv_amt", amount},
                   {"customer_name", Text(u8"杭州恒达纺织有限公司")},
                   {"inv_title", Text(u8"杭州恒达纺织有限公司")},
                   {"bill_no", "DZ2026120001"},
                   {"tax_code", "91330104MA2H3K7Q5X"},
                   {"dep_bank", Text(u8"工商银行杭州下沙支行")},
                   {"remark", Text(remark)},
                   {"op_name", Text(u8"王晓明")}};
    };
    books.invoices = {
        invoice("9701", "FP33012600001", "2026-12-05", true, "12800.00", u8"十一月运费"),
        invoice("9702", "FP33012600002", "2026-12-12", false, "5360.50", u8"十二月上旬运费"),
    };
    for (const char* name : {"SC-0571-08", "SC-0571-11", "SC-0579-02"})
        books.scanners.push_back({{"scanner_name", name}, {"department_id", "7"}});
    return books;
}

BasicDataBooks& BasicDataBooksNow()
{
    static BasicDataBooks books = SampleBasicDataBooks();
    return books;
}

const std::pair<const char*, const char*> kBasicDataGuards[] = {
    {"/api/updateSuperData", "super_data_update"},
    {"/api/activeSuperData", "super_data_active"},
    {"/api/deactiveSuperData", "super_data_deactive"},
};

std::string BillOntoInvoice(BasicDataBooks& books, const CAPPParamItem& params)
{
    const CAPPParamItem* items = masterbook::SentItems(params);
    const CAPPParamItem* item = items != nullptr ? items->children.front().get() : nullptr;
    const std::string invoiceId = item != nullptr ? item->GetChildValue("invoice_id") : std::string();
    const CAPPParamItem* bills = item != nullptr ? item->FindChild("RZ_INVOICE_R_BILL") : nullptr;
    if (masterbook::Find(books.invoices, invoiceId) == nullptr)
        return masterbook::Refusal("400", u8"发票不存在");
    if (bills == nullptr || bills->children.empty())
        return masterbook::Refusal("400", u8"请选择运单");
    for (const auto& bill : bills->children)
        for (const auto& [invoice, waybills] : books.billed)
            if (std::find(waybills.begin(), waybills.end(), bill->GetChildValue("bill_id")) != waybills.end())
                return masterbook::Refusal("400", u8"运单已开过发票");
    std::vector<std::string>& onInvoice = books.billed[invoiceId];
    for (const auto& bill : bills->children)
        onInvoice.push_back(bill->GetChildValue("bill_id"));
    return R"({"code":"0","msg":"ok"})";
}

} // namespace

void ResetMasterDataBasicBooks()
{
    std::lock_guard<std::mutex> lock(g_basicDataLock);
    BasicDataBooksNow() = SampleBasicDataBooks();
}

std::string MarkInvoicedWaybills(const std::string& lines)
{
    std::lock_guard<std::mutex> lock(g_basicDataLock);
    const BasicDataBooks& books = BasicDataBooksNow();
    if (books.billed.empty())
        return lines;
    CAPPParamItem reply;
    if (ParseJsonText(&reply, lines.c_str(), static_cast<int>(lines.size())) == nullptr)
        return lines;
    CAPPParamItem* items = reply.FindChild("items");
    for (size_t n = 0; items != nullptr && n < items->children.size(); ++n) {
        CAPPParamItem& line = *items->children[n];
        const std::string waybill = line.GetChildValue("shipping_order_id");
        for (const auto& [invoice, waybills] : books.billed)
            if (std::find(waybills.begin(), waybills.end(), waybill) != waybills.end())
                line.SetChildValue("make_invoice", "1");
    }
    return reply.ToJson();
}

std::string MasterBasicDataAnswer(const FakeService& service, const std::string& path, const CAPPParamItem& params)
{
    for (const auto& [guarded, right] : kBasicDataGuards)
        if (path == guarded && service.RightWithheld(right))
            return masterbook::Refusal("403", u8"没有该操作的权限");
    std::lock_guard<std::mutex> lock(g_basicDataLock);
    BasicDataBooks& books = BasicDataBooksNow();
    // The invoices a statement may be billed on.
    if (path == "/api/queryRZInvoice")
        return masterbook::Query(books.invoices, params, [](const Row&) { return true; });
    // Waybills put onto an invoice: each once, on one invoice only.
    if (path == "/api/insertRZInvoiceItem")
        return BillOntoInvoice(books, params);
    // The company's scanner guns.
    if (path == "/api/queryScanner")
        return masterbook::Query(books.scanners, params, [](const Row&) { return true; });
    if (path == "/api/querySuperData")
        return masterbook::Query(books.entries, params, [&params](const Row& row) {
            return masterbook::Matches(row, params, "id") && masterbook::Matches(row, params, "is_deactive") &&
                   masterbook::Matches(row, params, "sdt_descr", false);
        });
    // Only the description is the company's to change.
    if (path == "/api/updateSuperData") {
        const CAPPParamItem* items = masterbook::SentItems(params);
        if (items == nullptr || masterbook::Find(books.entries, items->children.front()->GetChildValue("id")) == nullptr)
            return masterbook::Refusal("400", u8"记录不存在");
        Row* row = masterbook::Find(books.entries, items->children.front()->GetChildValue("id"));
        (*row)["descr"] = items->children.front()->GetChildValue("descr");
        CAPPParamItem reply;
        reply.AddChild("code", "0");
        masterbook::AddRow(*reply.AddArray("items"), *row);
        return reply.ToJson();
    }
    if (path == "/api/activeSuperData" || path == "/api/deactiveSuperData") {
        const std::string stopped = path == "/api/deactiveSuperData" ? "1" : "0";
        return masterbook::Change(books.entries, params, [&stopped](Row& row) {
            row["is_deactive"] = stopped;
            return true;
        });
    }
    return {};
}
