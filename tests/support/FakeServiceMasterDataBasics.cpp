// The stand-in's basic data on the record store: the company's entries of its code lists
// (customer classes, credit ratings, package kinds), some stopped, its scanner guns and the
// invoices a statement's waybills are billed on; descriptions changed, entries started and
// stopped, and waybills billed on an invoice, each once. A command the account lacks the right
// for is refused.

#include "tests/support/FakeRecordTables.h"
#include "tests/support/FakeService.h"
#include "tests/support/FakeServiceMasterData.h"
#include "tests/support/FakeServiceMasterDataStore.h"
#include "tests/support/StoreReplies.h"

#include "src/json/Json.h"
#include "src/params/ParamItem.h"

#include <algorithm>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

// A named namespace: the support files are compiled in unity batches.
namespace master_basic_data
{

using store_replies::Field;
using store_replies::Matches;
using Record = FakeRecordStore::Record;
using master_store::Utf8;

// Answers requests on the company's code lists, scanner guns and billed invoices out of the shared
// record store, which holds the data between requests. The seeding function first puts the samples
// built here into three of its tables. After that the answer function matches the request path,
// checks the account's right for the guarded commands, and lists or changes rows under one lock.
// Billing writes waybill rows to a fourth table, and the statement marker reads that same table to
// flag lines already invoiced.
struct BasicDataSamples {
    std::vector<Record> entries;
    std::vector<Record> scanners;
    std::vector<Record> invoices;
};

// A request's checks and writes go together.
std::mutex g_basicDataLock;

// Two entries, 9804 and 9806, start out stopped, so both values of is_deactive occur in the
// samples. The iseq numbers count within one sdt_name, not across the whole list.
BasicDataSamples SampleBasicData()
{
    const auto entry = [](const char* id, const char* type, const char8_t* typeDescr, const char* name,
                          const char8_t* descr, const char* stopped, const char* seq) {
        return Record{{"id", id},        {"sdt_name", type},     {"sdt_descr", Utf8(typeDescr)},
                      {"sd_name", name}, {"descr", Utf8(descr)}, {"is_deactive", stopped},
                      {"iseq", seq}};
    };
    BasicDataSamples books;
    books.entries = {
        entry("9801", "custom_classify", u8"客户类别", "A", u8"重点客户", "0", "1"),
        entry("9802", "custom_classify", u8"客户类别", "B", u8"普通客户", "0", "2"),
        entry("9803", "custom_credit", u8"信用等级", "1", u8"良好", "0", "1"),
        entry("9804", "custom_credit", u8"信用等级", "3", u8"暂停赊账", "1", "3"),
        entry("9805", "package", u8"包装", "carton", u8"纸箱", "0", "1"),
        entry("9806", "package", u8"包装", "pallet", u8"托盘", "1", "2"),
    };
    // Customer, title, statement number, tax code, bank and operator are the same on each sample
    // invoice; the parameters carry what differs. The special flag picks the inv_type text.
    const auto invoice = [](const char* id, const char* number, const char* date, bool special,
                            const char* amount, const char8_t* remark) {
        return Record{{"id", id},
                      {"inv_no", number},
                      {"inv_date", date},
                      {"inv_type", Utf8(special ? u8"专票" : u8"普票")},
                      {"inv_amt", amount},
                      {"customer_name", Utf8(u8"杭州恒达纺织有限公司")},
                      {"inv_title", Utf8(u8"杭州恒达纺织有限公司")},
                      {"bill_no", "DZ2026120001"},
                      {"tax_code", "91330104MA2H3K7Q5X"},
                      {"dep_bank", Utf8(u8"工商银行杭州下沙支行")},
                      {"remark", Utf8(remark)},
                      {"op_name", Utf8(u8"王晓明")}};
    };
    books.invoices = {
        invoice("9701", "FP33012600001", "2026-12-05", true, "800.00", u8"十一月运费"),
        invoice("9702", "FP33012600002", "2026-12-12", false, "360.50", u8"十二月上旬运费"),
    };
    // Only the first pair spells out std::pair; the list's element type is deduced from it, so an
    // entry put in front of it must spell the type too.
    for (const auto& [id, name] :
         {std::pair{"9811", "SC-0571-08"}, {"9812", "SC-0571-11"}, {"9813", "SC-0579-02"}})
        books.scanners.push_back({{"id", id}, {"scanner_name", name}, {"department_id", "7"}});
    return books;
}

// Pairs a command's path with the right it needs. A path without a row here is answered with no
// right check in this code, so a new guarded command needs a row as well as its branch.
const std::pair<const char*, const char*> kBasicDataGuards[] = {
    {"/api/updateSuperData", "super_data_update"},
    {"/api/activeSuperData", "super_data_active"},
    {"/api/deactiveSuperData", "super_data_deactive"},
};

// Waybills put onto an invoice the store holds, each onto one invoice only.
std::string BillOntoInvoice(FakeRecordStore& store, const CAPPParamItem& params)
{
    // The request nests: the first entry of items carries invoice_id and an RZ_INVOICE_R_BILL list
    // whose children each hold a bill_id. Further entries of items are not read.
    const CAPPParamItem* items = params.FindChild("items");
    const CAPPParamItem* item =
        items != nullptr && !items->children.empty() ? items->children.front().get() : nullptr;
    const std::string invoiceId = item != nullptr ? item->GetChildValue("invoice_id") : std::string();
    const CAPPParamItem* bills = item != nullptr ? item->FindChild("RZ_INVOICE_R_BILL") : nullptr;
    // A request with no items ends here too, since invoiceId then stays empty.
    if (invoiceId.empty())
        return FakeRecordStore::MissingField(kInvoicedWaybillRecords, "invoice_id");
    if (!store.Find(kBilledInvoiceRecords, invoiceId))
        return FakeRecordStore::UnknownRecord(kBilledInvoiceRecords, invoiceId);
    if (bills == nullptr || bills->children.empty())
        return FakeRecordStore::MissingField(kInvoicedWaybillRecords, "bill_id");
    // First pass: checks only, nothing is written. The sent list catches a waybill named twice in
    // one request, which the store cannot show because neither copy is inserted yet.
    std::vector<std::string> sent;
    for (const auto& bill : bills->children) {
        const std::string waybill = bill->GetChildValue("bill_id");
        if (waybill.empty())
            return FakeRecordStore::MissingField(kInvoicedWaybillRecords, "bill_id");
        if (std::find(sent.begin(), sent.end(), waybill) != sent.end() ||
            !store.Query(kInvoicedWaybillRecords, {{"bill_id", {waybill}}}, 0, 1).empty())
            return FakeRecordStore::Refusal("400", Utf8(u8"运单已开过发票"));
        sent.push_back(waybill);
    }
    // Writing starts only once the whole list has passed, so when the third of three waybills is
    // already billed, the first two stay unbilled as well.
    for (const auto& bill : bills->children) {
        CAPPParamItem node;
        node.AddChild("invoice_id", invoiceId);
        node.AddChild("bill_id", bill->GetChildValue("bill_id"));
        (void)store.Insert(kInvoicedWaybillRecords, node);
    }
    return R"({"code":"0","msg":"ok"})";
}

} // namespace master_basic_data

void SeedMasterBasicData(FakeRecordStore& store)
{
    using namespace master_basic_data;
    const BasicDataSamples samples = SampleBasicData();
    master_store::Adopt(store, kSuperDataRecords, samples.entries);
    master_store::Adopt(store, kScannerRecords, samples.scanners);
    master_store::Adopt(store, kBilledInvoiceRecords, samples.invoices);
}

std::string MarkInvoicedWaybills(FakeRecordStore& store, const std::string& lines)
{
    using namespace master_basic_data;
    CAPPParamItem reply;
    // Text that does not parse as JSON goes back unchanged.
    if (ParseJsonText(&reply, lines.c_str(), static_cast<int>(lines.size())) == nullptr)
        return lines;
    CAPPParamItem* items = reply.FindChild("items");
    bool marked = false;
    for (size_t n = 0; items != nullptr && n < items->children.size(); ++n) {
        CAPPParamItem& line = *items->children[n];
        // The statement calls the waybill shipping_order_id while the billing rows call it
        // bill_id; the two are joined on equal text. Once waybill "501" is billed, the line with
        // shipping_order_id "501" gets the mark.
        const std::string waybill = line.GetChildValue("shipping_order_id");
        if (!waybill.empty() &&
            !store.Query(kInvoicedWaybillRecords, {{"bill_id", {waybill}}}, 0, 1).empty()) {
            line.SetChildValue("make_invoice", "1");
            marked = true;
        }
    }
    // Only a marked reply is written out anew; otherwise the caller gets its own text back, with
    // formatting untouched.
    return marked ? reply.ToJson() : lines;
}

std::string MasterBasicDataAnswer(FakeService& service, const std::string& path, const CAPPParamItem& params)
{
    using namespace master_basic_data;
    // Rights come first, so a refused command neither waits for the lock nor touches the store.
    for (const auto& [guarded, right] : kBasicDataGuards)
        if (path == guarded && service.RightWithheld(right))
            return FakeRecordStore::Refusal("403", Utf8(u8"没有该操作的权限"));
    // Held until the answer is built. Without it, two requests could both find a waybill unbilled
    // and each put it onto an invoice.
    std::lock_guard<std::mutex> lock(g_basicDataLock);
    FakeRecordStore& store = service.RecordStore();
    // The invoices a statement may be billed on.
    if (path == "/api/queryRZInvoice")
        return master_store::List(store, kBilledInvoiceRecords, params, {});
    if (path == "/api/insertRZInvoiceItem")
        return BillOntoInvoice(store, params);
    // The company's scanner guns.
    if (path == "/api/queryScanner")
        return master_store::List(store, kScannerRecords, params, {});
    // The id and is_deactive filters must equal the row's value, while sdt_descr may be a part of
    // it: "信用" keeps 9803 and 9804, and adding is_deactive "0" leaves 9803.
    if (path == "/api/querySuperData")
        return master_store::List(store, kSuperDataRecords, params, [&params](const Record& row) {
            return Matches(row, params, "id") && Matches(row, params, "is_deactive") &&
                   Matches(row, params, "sdt_descr", false);
        });
    // Only the description is the company's to change.
    if (path == "/api/updateSuperData")
        return master_store::ChangeAll(store, kSuperDataRecords, params,
                                       [](const Record&, const CAPPParamItem& sent) {
                                           // The returned record names descr alone, so other
                                           // fields sent along, such as is_deactive, are not
                                           // passed on as changes.
                                           return Record{{"descr", sent.GetChildValue("descr")}};
                                       });
    if (path == "/api/activeSuperData" || path == "/api/deactiveSuperData") {
        // Despite its name, this record serves both commands: "1" when stopping, "0" when
        // starting.
        const Record stopped{{"is_deactive", path == "/api/deactiveSuperData" ? "1" : "0"}};
        return master_store::ChangeAll(store, kSuperDataRecords, params,
                                       [&stopped](const Record&, const CAPPParamItem&) { return stopped; });
    }
    return {};
}
