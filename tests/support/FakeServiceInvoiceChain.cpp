// Invoices on the record store. A new invoice belongs to a document: a customer statement the
// store holds, or a customer bill; it is kept under the document's number. An invoice of a
// statement is above zero and within the statement's receivable. The invoice pages list the
// store's invoices, change those not voided, void them and delete the voided ones.
//
// Rules chosen where the program does not say:
// - each invoice of a statement is held to the statement's receivable, not all of them together:
//   the sample invoices of the months before carry more than their statements do now;
// - the customer bills are a book of their own (FakeServiceCustomerBills.cpp): an invoice of one
//   is not checked against it, and takes the bill's number from the bill's earlier invoices;
// - the list sends every ticked row to 作废 and 删除: those that fit move, a request none of
//   whose invoices fits is refused, an unknown invoice refuses it whole.

#include "tests/support/FakeServiceInvoiceChain.h"

#include "tests/support/FakeRecordStore.h"
#include "tests/support/StoreAmounts.h"
#include "tests/support/FakeService.h"
#include "tests/support/FakeServiceMasterDataBook.h"
#include "tests/support/FakeServiceStatementChain.h"

#include "platform/base/CodePage.h"
#include "src/dates/DateTime.h"
#include "src/params/ParamItem.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

const StoreTable kInvoiceRecords = {
    "rz_invoice", "发票", nullptr, nullptr, "", nullptr, nullptr, {"order_id", "order_type"}, 9801};

namespace
{

using Record = FakeRecordStore::Record;
using masterbook::Row;
using masterbook::Rows;
using masterbook::Text;

std::string Wire(const char* text)
{
    return platform::GbkToUtf8String(text);
}

std::string DaysAgo(int days)
{
    return GetDateAfterDays(-days);
}

std::string Field(const Record& record, const char* name)
{
    const auto found = record.find(name);
    return found != record.end() ? found->second : std::string();
}

Row Invoice(const char* id, const char* orderId, const char* orderType, const char* billNo,
            const char* number, int daysAgo, const char* type, const char* amount, const char8_t* customer,
            const char* taxCode, const char8_t* bank, const char* account, const char8_t* remark)
{
    const std::string date = DaysAgo(daysAgo);
    return {{"id", id},
            {"order_id", orderId},
            {"order_type", orderType},
            {"customer_name", Text(customer)},
            {"bill_no", billNo},
            {"inv_date", date},
            {"inv_no", number},
            {"inv_type", type},
            {"inv_amt", amount},
            {"inv_title", Text(customer)},
            {"tax_code", taxCode},
            {"dep_bank", Text(bank)},
            {"bank_account", account},
            {"is_post", "0"},
            {"addressee", ""},
            {"addressee_phone", ""},
            {"addressee_addr", ""},
            {"remark", Text(remark)},
            {"pic_count", "0"},
            {"op", "demo"},
            {"op_name", Text(u8"王晓明")},
            {"created_time", date + " 15:20:00"},
            {"is_invalid", "0"}};
}

// Two on the 恒达 statement of November, one voided on the 海润 statement, one on a customer bill.
Rows SampleInvoices()
{
    Rows rows = {
        Invoice("9701", "61001", "SST", "DZ2026120001", "FP33012600001", 20, "zp", "12800.00",
                u8"杭州恒达纺织有限公司", "91330104MA2H3K7Q5X", u8"工商银行杭州下沙支行",
                "1202020109900123456", u8"十一月运费"),
        Invoice("9702", "61001", "SST", "DZ2026120001", "FP33012600002", 13, "pp", "5360.50",
                u8"杭州恒达纺织有限公司", "91330104MA2H3K7Q5X", u8"工商银行杭州下沙支行",
                "1202020109900123456", u8"十二月上旬运费"),
        Invoice("9703", "61002", "SST", "DZ2026120002", "FP33012600003", 9, "zp", "8800.00",
                u8"宁波海润电器有限公司", "91330206MA2CJ8L21P", u8"宁波银行北仑支行", "52010122000456789",
                u8"抬头有误，重开"),
        Invoice("9704", "8101", "CBL", "KD2026120005", "FP33012600004", 4, "dzp", "3200.00",
                u8"绍兴永盛化纤厂", "91330602MA2BT5W08K", u8"农业银行柯桥支行", "19515101040012345",
                u8"十二月仓储费"),
    };
    rows[1]["is_post"] = "1";
    rows[1]["addressee"] = Text(u8"林晓燕");
    rows[1]["addressee_phone"] = "13906521234";
    rows[1]["addressee_addr"] = Text(u8"杭州市钱塘区下沙街道6号大街88号");
    rows[1]["pic_count"] = "1";
    rows[2]["is_invalid"] = "1";
    return rows;
}

const CAPPParamItem* FirstItem(const CAPPParamItem& params)
{
    const CAPPParamItem* items = masterbook::SentItems(params);
    return items != nullptr ? items->children.front().get() : nullptr;
}

std::string RecordsReply(FakeRecordStore& store, const std::vector<Record>& records)
{
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    reply.AddChild("msg", "ok");
    CAPPParamItem* items = reply.AddArray("items");
    for (const Record& record : records)
        store.WriteRecord(record, *items->AddObject("item"));
    return reply.ToJson();
}

bool Matches(const Record& record, const CAPPParamItem& params, const char* field, bool exact = true)
{
    const std::string wanted = params.GetChildValue(field);
    if (wanted.empty())
        return true;
    const std::string value = Field(record, field);
    return exact ? value == wanted : value.find(wanted) != std::string::npos;
}

std::string QueryInvoices(FakeRecordStore& store, const CAPPParamItem& params)
{
    const std::string id = params.GetChildValue("id");
    const std::string order = params.GetChildValue("order_id");
    const std::string from = params.GetChildValue("rz_start_date").substr(0, 10);
    const std::string to = params.GetChildValue("rz_stop_date").substr(0, 10);
    std::vector<Record> kept;
    for (const Record& invoice : store.Query(kInvoiceRecords, {})) {
        bool keep = false;
        if (!id.empty()) {
            keep = Field(invoice, "id") == id;
        } else if (!order.empty()) {
            keep = Field(invoice, "order_id") == order && Matches(invoice, params, "order_type");
        } else {
            const std::string date = Field(invoice, "inv_date");
            keep = (from.empty() || date >= from) && (to.empty() || date <= to) &&
                   Matches(invoice, params, "customer_name", false) &&
                   Matches(invoice, params, "inv_title", false) &&
                   Matches(invoice, params, "inv_no", false) && Matches(invoice, params, "is_invalid");
        }
        if (keep)
            kept.push_back(invoice);
    }
    const int offset = std::max(0, std::atoi(params.GetChildValue("offset").c_str()));
    int count = std::atoi(params.GetChildValue("rows").c_str());
    if (count <= 0)
        count = 40;
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* items = reply.AddArray("items");
    for (int n = offset; n < static_cast<int>(kept.size()) && n < offset + count; ++n)
        store.WriteRecord(kept[static_cast<size_t>(n)], *items->AddObject("item"));
    reply.AddChild("offset", std::to_string(offset));
    reply.AddChild("rows", std::to_string(items->children.size()));
    reply.AddChild("total", std::to_string(kept.size()));
    return reply.ToJson();
}

// Why the invoice may not be made out for its statement; empty when it may.
std::string StatementRefusal(FakeRecordStore& store, const CAPPParamItem& item, std::string& billNo,
                             std::string& customer)
{
    const std::string id = item.GetChildValue("order_id");
    const std::optional<Record> statement = store.Find(kCustomerStatementRecords, id);
    if (!statement)
        return FakeRecordStore::UnknownRecord(kCustomerStatementRecords, id);
    if (Field(*statement, "is_invalid") == "1")
        return FakeRecordStore::OutOfOrder(kCustomerStatementRecords, Field(*statement, "number"));
    if (item.GetChildValue("inv_amt").empty())
        return FakeRecordStore::MissingField(kInvoiceRecords, "inv_amt");
    long long amount = 0;
    if (!store_amounts::ReadAmount(item.GetChildValue("inv_amt"), amount) || amount <= 0)
        return FakeRecordStore::Refusal("400", Wire("开票金额必须大于零"));
    const long long receivable = store_amounts::Cents(Field(*statement, "receivable"));
    if (amount > receivable)
        return FakeRecordStore::Refusal("409", Wire("对账单") + Field(*statement, "number") +
                                                   Wire("开票金额超过应收金额") + store_amounts::Money(receivable));
    billNo = Field(*statement, "number");
    customer = Field(*statement, "customer_name");
    return {};
}

// The invoice's own fields as sent; what the service assigns stays its own.
void InvoiceFields(const CAPPParamItem& item, CAPPParamItem& fields)
{
    for (const auto& field : item.children)
        if (field->children.empty() && field->name != "id" && field->name != "is_invalid" &&
            field->name != "bill_no")
            fields.SetChildValue(field->name, field->value);
}

std::string InsertInvoice(FakeRecordStore& store, const CAPPParamItem& params)
{
    const CAPPParamItem* item = FirstItem(params);
    if (item == nullptr)
        return FakeRecordStore::Refusal("400", Wire("没有发票信息"));
    const std::string type = item->GetChildValue("order_type");
    if (item->GetChildValue("order_id").empty() || (type != "CBL" && type != "SST"))
        return FakeRecordStore::Refusal("400", Wire("发票没有对应的账单"));
    std::string billNo;
    std::string customer;
    if (type == "SST") {
        if (std::string refusal = StatementRefusal(store, *item, billNo, customer); !refusal.empty())
            return refusal;
    } else {
        for (const Record& earlier :
             store.Query(kInvoiceRecords, {{"order_id", {item->GetChildValue("order_id")}}}))
            if (!Field(earlier, "bill_no").empty())
                billNo = Field(earlier, "bill_no");
        if (billNo.empty())
            billNo = item->GetChildValue("bill_no");
    }
    CAPPParamItem fields;
    InvoiceFields(*item, fields);
    fields.SetChildValue("bill_no", billNo);
    if (fields.GetChildValue("customer_name").empty() && !customer.empty())
        fields.SetChildValue("customer_name", customer);
    fields.SetChildValue("pic_count", "0");
    fields.SetChildValue("op", "demo");
    fields.SetChildValue("op_name", Text(u8"王晓明"));
    fields.SetChildValue("created_time", DaysAgo(0) + " 11:00:00");
    fields.SetChildValue("is_invalid", "0");
    std::string refusal;
    const std::optional<Record> stored = store.Insert(kInvoiceRecords, fields, &refusal);
    if (!stored)
        return refusal;
    return RecordsReply(store, {*stored});
}

// A change of an invoice not voided; its document stays its own.
std::string UpdateInvoice(FakeRecordStore& store, const CAPPParamItem& params)
{
    const CAPPParamItem* item = FirstItem(params);
    if (item == nullptr)
        return FakeRecordStore::Refusal("400", Wire("没有发票信息"));
    const std::string id = item->GetChildValue("id");
    const std::optional<Record> invoice = store.Find(kInvoiceRecords, id);
    if (!invoice)
        return FakeRecordStore::Refusal("404", Wire("发票不存在"));
    if (Field(*invoice, "is_invalid") == "1")
        return FakeRecordStore::Refusal("409", Wire("发票已作废，不能修改"));
    CAPPParamItem fields;
    InvoiceFields(*item, fields);
    fields.RemoveChildren("order_id");
    fields.RemoveChildren("order_type");
    (void)store.Update(kInvoiceRecords, id, fields);
    return RecordsReply(store, {*store.Find(kInvoiceRecords, id)});
}

std::vector<std::string> SentIds(const CAPPParamItem& params)
{
    std::vector<std::string> ids;
    if (const CAPPParamItem* items = params.FindChild("items"))
        for (const auto& item : items->children)
            ids.push_back(item->GetChildValue("id"));
    return ids;
}

// 作废 (void) or 删除 (remove) of the invoices sent that fit: not voided, or voided.
std::string ChangeInvoices(FakeRecordStore& store, const CAPPParamItem& params, bool remove)
{
    const std::vector<std::string> ids = SentIds(params);
    if (ids.empty())
        return FakeRecordStore::MissingField(kInvoiceRecords, "items");
    std::vector<std::string> fitting;
    std::string number;
    for (const std::string& id : ids) {
        const std::optional<Record> invoice = store.Find(kInvoiceRecords, id);
        if (!invoice)
            return FakeRecordStore::UnknownRecord(kInvoiceRecords, id);
        if ((Field(*invoice, "is_invalid") == "1") == remove)
            fitting.push_back(id);
        else if (number.empty())
            number = Field(*invoice, "inv_no");
    }
    if (fitting.empty())
        return FakeRecordStore::OutOfOrder(kInvoiceRecords, number);
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* changed = reply.AddArray("items");
    for (const std::string& id : fitting) {
        if (remove) {
            (void)store.Remove(kInvoiceRecords, id);
            CAPPParamItem* gone = changed->AddObject("item");
            gone->AddChild("id", id);
            gone->AddChild("is_deleted", "1");
        } else {
            (void)store.Update(kInvoiceRecords, id, Record{{"is_invalid", "1"}});
            store.WriteRecord(*store.Find(kInvoiceRecords, id), *changed->AddObject("item"));
        }
    }
    return reply.ToJson();
}

} // namespace

void SeedInvoiceChain(FakeRecordStore& store)
{
    for (const Row& row : SampleInvoices()) {
        CAPPParamItem node;
        for (const auto& [field, value] : row)
            node.AddChild(field, value);
        (void)store.Adopt(kInvoiceRecords, node);
    }
}

std::string InvoiceChainAnswer(FakeService& service, const std::string& path, const CAPPParamItem& params)
{
    FakeRecordStore& store = service.RecordStore();
    // The statement's invoice picker sends a document without its kind; its sample is the
    // master data book's.
    if (path == "/api/queryRZInvoice" &&
        !(params.FindChild("order_id") != nullptr && params.GetChildValue("order_type").empty()))
        return QueryInvoices(store, params);
    if (path == "/api/insertRZInvoice")
        return InsertInvoice(store, params);
    if (path == "/api/updateRZInvoice")
        return UpdateInvoice(store, params);
    if (path == "/api/invalidRZInvoice")
        return ChangeInvoices(store, params, false);
    if (path == "/api/deleteRZInvoice")
        return ChangeInvoices(store, params, true);
    return {};
}
