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
//
// Beside the invoices: the statement lines each invoice was made out for, the invoice titles the
// customers of the master data keep, the regions a city is picked from, and the invoicing
// applications of transport orders: an application names a transport order the store holds, not
// applied for yet, and both its cities by their regions; the order then carries what was applied
// for, waiting to be issued.

#include "tests/support/FakeServiceInvoiceChain.h"

#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeRecordTables.h"
#include "tests/support/FakeService.h"
#include "tests/support/FakeServiceMasterDataStore.h"
#include "tests/support/FakeServiceStatementChain.h"
#include "tests/support/StoreAmounts.h"
#include "tests/support/StoreReplies.h"

#include "platform/base/CodePage.h"
#include "src/dates/DateTime.h"
#include "src/params/ParamItem.h"

#include <algorithm>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

const StoreTable kInvoiceRecords = {
    "rz_invoice", "发票", nullptr, nullptr, "", nullptr, nullptr, {"order_id", "order_type"}, 9801};

const StoreTable kInvoiceLineRecords = {"rz_invoice_item", "发票明细", nullptr,        nullptr, "",
                                        nullptr,           nullptr,    {"invoice_id"}, 9904};

const StoreTable kRegionRecords = {"region", "地区", nullptr, nullptr, "", nullptr, nullptr, {"name"}, 0};

const StoreTable kInvoiceApplicationRecords = {
    "rz_transport_order_invoice", "开票申请", nullptr, nullptr, "", nullptr, nullptr,
    {"transport_order_id"},       1};

namespace
{

using Record = FakeRecordStore::Record;
using namespace store_replies;
using Row = FakeRecordStore::Record;
using Rows = std::vector<Row>;
using master_store::Utf8;

Row Invoice(const char* id, const char* orderId, const char* orderType, const char* billNo,
            const char* number, int daysAgo, const char* type, const char* amount, const char8_t* customer,
            const char* taxCode, const char8_t* bank, const char* account, const char8_t* remark)
{
    const std::string date = DaysAgo(daysAgo);
    return {{"id", id},
            {"order_id", orderId},
            {"order_type", orderType},
            {"customer_name", Utf8(customer)},
            {"bill_no", billNo},
            {"inv_date", date},
            {"inv_no", number},
            {"inv_type", type},
            {"inv_amt", amount},
            {"inv_title", Utf8(customer)},
            {"tax_code", taxCode},
            {"dep_bank", Utf8(bank)},
            {"bank_account", account},
            {"is_post", "0"},
            {"addressee", ""},
            {"addressee_phone", ""},
            {"addressee_addr", ""},
            {"remark", Utf8(remark)},
            {"pic_count", "0"},
            {"op", "demo"},
            {"op_name", Utf8(u8"王晓明")},
            {"created_time", date + " 15:20:00"},
            {"is_invalid", "0"}};
}

// Two on the 恒达 statement of November, one voided on the 海润 statement, one on a customer bill.
Rows SampleInvoices()
{
    Rows rows = {
        Invoice("9701", "61001", "SST", "DZ2026120001", "FP33012600001", 20, "zp", "800.00",
                u8"杭州恒达纺织有限公司", "91330104MA2H3K7Q5X", u8"工商银行杭州下沙支行",
                "1202020109900123456", u8"十一月运费"),
        Invoice("9702", "61001", "SST", "DZ2026120001", "FP33012600002", 13, "pp", "360.50",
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
    rows[1]["addressee"] = Utf8(u8"林晓燕");
    rows[1]["addressee_phone"] = "13906521234";
    rows[1]["addressee_addr"] = Utf8(u8"杭州市钱塘区下沙街道6号大街88号");
    rows[1]["pic_count"] = "1";
    rows[2]["is_invalid"] = "1";
    return rows;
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
// What the statement's live invoices other than the one named already carry, in cents.
long long InvoicedAmount(FakeRecordStore& store, const std::string& statementId,
                         const std::string& exceptInvoiceId)
{
    long long invoiced = 0;
    for (const Record& invoice : store.Query(kInvoiceRecords, {{"order_id", {statementId}}}))
        if (Field(invoice, "order_type") == "SST" && Field(invoice, "is_invalid") != "1" &&
            Field(invoice, "id") != exceptInvoiceId)
            invoiced += store_amounts::Cents(Field(invoice, "inv_amt"));
    return invoiced;
}

// Why a statement cannot take the invoice: it is unknown or void, or the invoice's amount with
// what its other invoices carry passes what the statement has to receive. Empty when it can.
std::string StatementRefusal(FakeRecordStore& store, const CAPPParamItem& item, std::string& billNo,
                             std::string& customer, const std::string& invoiceId = {})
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
    if (amount > receivable - InvoicedAmount(store, id, invoiceId))
        return FakeRecordStore::Refusal("409", Wire("对账单") + Field(*statement, "number") +
                                                   Wire("开票金额超过应收金额") +
                                                   store_amounts::Money(receivable));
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
    fields.SetChildValue("op_name", Utf8(u8"王晓明"));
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
    // A changed amount is held to the statement as a new invoice's is.
    if (Field(*invoice, "order_type") == "SST" && item->FindChild("inv_amt") != nullptr) {
        CAPPParamItem checked;
        checked.AddChild("order_id", Field(*invoice, "order_id"));
        checked.AddChild("inv_amt", item->GetChildValue("inv_amt"));
        std::string billNo;
        std::string customer;
        if (std::string refusal = StatementRefusal(store, checked, billNo, customer, id); !refusal.empty())
            return refusal;
    }
    CAPPParamItem fields;
    InvoiceFields(*item, fields);
    fields.RemoveChildren("order_id");
    fields.RemoveChildren("order_type");
    (void)store.Update(kInvoiceRecords, id, fields);
    return RecordsReply(store, {*store.Find(kInvoiceRecords, id)});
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

Row Line(const char* id, const char* invoice, const char* waybillId, const char* number, int daysAgo,
         const char8_t* goods, const char* settlement, const char* fee, const char* piece, const char* weight)
{
    return {{"id", id},
            {"invoice_id", invoice},
            {"shipping_order_id", waybillId},
            {"accept_date", DaysAgo(daysAgo)},
            {"number", number},
            {"make_invoice", "1"},
            {"goods_name", Utf8(goods)},
            {"consignor_name", Utf8(u8"杭州恒达纺织有限公司")},
            {"settlement_type", settlement},
            {"ssi_type", "s_order"},
            {"total_fee", fee},
            {"adjust_fee", "0.00"},
            {"v_amount", fee},
            {"r_amount", "0.00"},
            {settlement, fee},
            {"package_name", Utf8(u8"纸箱")},
            {"piece", piece},
            {"weight", weight},
            {"volume", "2.4"},
            {"freight", fee},
            {"is_invalid", "0"}};
}

Rows SampleLines()
{
    return {
        Line("9901", "9701", "5000", "HZ2611200011", 40, u8"涤纶面料", "monthly", "6400.00", "120", "3200"),
        Line("9902", "9701", "5002", "HZ2611220015", 38, u8"棉纱", "monthly", "6400.00", "96", "2900"),
        Line("9903", "9702", "5004", "HZ2612030021", 25, u8"化纤布", "monthly", "5360.50", "84", "2650"),
    };
}

Row Region(const char* id, const char8_t* name, const char* lng, const char* lat)
{
    return {
        {"id", id},  {"name", Utf8(name) + Utf8(u8"市")}, {"sname", Utf8(name)}, {"level", "2"}, {"Lng", lng},
        {"Lat", lat}};
}

Rows SampleRegions()
{
    Rows rows = {
        Region("330100", u8"杭州", "120.155070", "30.274085"),
        Region("330200", u8"宁波", "121.550357", "29.874557"),
        Region("330300", u8"温州", "120.699366", "27.994267"),
        Region("320500", u8"苏州", "120.585315", "31.298886"),
        Region("310100", u8"上海", "121.473701", "31.230416"),
        Region("330600", u8"绍兴", "120.580232", "30.029752"),
    };
    for (Row& row : rows)
        row["pid"] = row["id"].substr(0, 2) + "0000";
    return rows;
}

// The transport orders as the invoicing form reads them: numbers, crew, parties, goods, freight.
Row Order(const char* id, const char* number, const char* tgn, const char* type, const char8_t* vehicle,
          const char8_t* driver, const char* phone, const char8_t* from, const char8_t* to,
          const char8_t* consignee, const char* freight, const char* weight, const char* volume)
{
    return {{"id", id},
            {"tgn", tgn},
            {"number", number},
            {"batch_number", std::string("PC") + (number + 4)},
            {"transport_type", type},
            {"out_type", "outsource"},
            {"driver_name", Utf8(driver)},
            {"driver_phone", phone},
            {"vehicle_number", Utf8(vehicle)},
            {"veh_color", "yellow"},
            {"veh_type", "truck"},
            {"veh_size", "9.6"},
            {"vehicle_company", Utf8(u8"杭州顺程物流有限公司")},
            {"consignor_city", Utf8(from)},
            {"consignee_city", Utf8(to)},
            {"consignor_name", Utf8(u8"杭州恒达纺织有限公司")},
            {"consignor_phone", "0571-86912345"},
            {"consignor_address", Utf8(u8"杭州市钱塘区下沙街道6号大街88号")},
            {"consignee_name", Utf8(consignee)},
            {"consignee_phone", "0574-86223344"},
            {"consignee_address", Utf8(u8"宁波市北仑区新碶街道明州路199号")},
            {"dispatch_time", "2026-12-17 08:10:00"},
            {"expect_arrived_time", "2026-12-18 10:00:00"},
            {"goods_name", Utf8(u8"涤纶面料")},
            {"goods_type", ""},
            {"total_weight", weight},
            {"total_volume", volume},
            {"freight", freight},
            {"inv_state", ""},
            {"inv_pay", ""},
            {"inv_freight", ""},
            {"inv_weight", ""},
            {"inv_volume", ""},
            {"inv_amount", ""},
            {"remark", ""}};
}

Rows SampleOrders()
{
    Rows rows = {
        Order("71001", "YS202612170001", "TG2612170001", "ltll", u8"浙A3K721", u8"王建国", "13805710001",
              u8"杭州", u8"宁波", u8"宁波海润电器有限公司", "1800.00", "16", "5.8"),
        Order("71004", "YS202612170004", "TG2612170004", "throuth", u8"沪C61507", u8"周明", "13605740004",
              u8"杭州", u8"苏州", u8"苏州华锦纺织品有限公司", "2175.00", "12.5", "30"),
    };
    // 71004's application went out and the invoice was issued.
    Row& issued = rows[1];
    issued["inv_state"] = "issued";
    issued["inv_pay"] = "paid";
    issued["inv_freight"] = "2100.00";
    issued["inv_weight"] = "12.5";
    issued["inv_volume"] = "30";
    issued["inv_amount"] = "2289.00";
    issued["consignor_city_code"] = "330100";
    issued["consignee_city_code"] = "320500";
    return rows;
}

// The lines of an invoice the store holds.
std::string QueryInvoiceLines(FakeRecordStore& store, const CAPPParamItem& params)
{
    const std::string invoice = params.GetChildValue("invoice_id");
    if (invoice.empty())
        return FakeRecordStore::MissingField(kInvoiceLineRecords, "invoice_id");
    if (!store.Find(kInvoiceRecords, invoice))
        return FakeRecordStore::UnknownRecord(kInvoiceRecords, invoice);
    return ListOf(store, store.Query(kInvoiceLineRecords, {{"invoice_id", {invoice}}}), params);
}

// 删除 of invoice lines, voided or not: an unknown line refuses the request whole.
std::string DeleteInvoiceLines(FakeRecordStore& store, const CAPPParamItem& params)
{
    const std::vector<std::string> ids = SentIds(params);
    if (ids.empty())
        return FakeRecordStore::MissingField(kInvoiceLineRecords, "id");
    for (const std::string& id : ids)
        if (!store.Find(kInvoiceLineRecords, id))
            return FakeRecordStore::UnknownRecord(kInvoiceLineRecords, id);
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* removed = reply.AddArray("items");
    for (const std::string& id : ids) {
        (void)store.Remove(kInvoiceLineRecords, id);
        CAPPParamItem* row = removed->AddObject("item");
        row->AddChild("id", id);
        row->AddChild("is_deleted", "1");
    }
    return reply.ToJson();
}

std::string QueryRegions(FakeRecordStore& store, const CAPPParamItem& params)
{
    const std::string name = params.GetChildValue("name");
    std::vector<Record> found;
    for (const Record& region : store.Query(kRegionRecords, {{"level", {params.GetChildValue("level")}}}))
        if (Field(region, "sname").find(name) != std::string::npos ||
            Field(region, "name").find(name) != std::string::npos)
            found.push_back(region);
    return ListOf(store, found, params);
}

// An application names a transport order the store holds and not applied for yet, and both its
// cities by their regions; the order then carries what was applied for.
std::string ApplyForInvoice(FakeRecordStore& store, const CAPPParamItem& params)
{
    const CAPPParamItem* sent = FirstItem(params);
    if (sent == nullptr)
        return FakeRecordStore::MissingField(kInvoiceApplicationRecords, "items");
    const std::string id = sent->GetChildValue("id");
    if (id.empty())
        return FakeRecordStore::MissingField(kInvoiceApplicationRecords, "id");
    const std::optional<Record> order = store.Find(kTransportOrderRecords, id);
    if (!order)
        return FakeRecordStore::UnknownRecord(kTransportOrderRecords, id);
    if (!Field(*order, "inv_state").empty())
        return FakeRecordStore::Refusal("409", Wire("该运输单已申请开票(") + Field(*order, "number") + ")");
    for (const char* city : {"consignor_city_code", "consignee_city_code"})
        if (!store.Find(kRegionRecords, sent->GetChildValue(city)))
            return FakeRecordStore::Refusal("400", Wire("请选择正确的城市(") + city + ")");
    CAPPParamItem application;
    Record applied;
    for (const auto& field : sent->children)
        if (field->children.empty() && field->name != "id") {
            application.AddChild(field->name, field->value);
            applied[field->name] = field->value;
        }
    application.AddChild("transport_order_id", id);
    (void)store.Insert(kInvoiceApplicationRecords, application);
    applied["inv_state"] = "applied";
    applied["inv_pay"] = "unpaid";
    (void)store.Update(kTransportOrderRecords, id, applied);
    return RecordsReply(store, {*store.Find(kTransportOrderRecords, id)});
}

// The transport order as the invoicing form reads it.
std::string InvoicingOrder(FakeRecordStore& store, const CAPPParamItem& params)
{
    const std::string id = params.GetChildValue("id");
    std::vector<Record> found;
    if (const std::optional<Record> order = store.Find(kTransportOrderRecords, id))
        found.push_back(*order);
    return ListOf(store, found, params);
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
    Adopt(store, kInvoiceLineRecords, SampleLines());
    Adopt(store, kRegionRecords, SampleRegions());
    // The transport orders the store holds carry their invoicing fields too: what the samples
    // of the invoicing form name that the orders do not (where both name a figure, the order's
    // own stays: 71001 weighs 1.6).
    for (const Row& sample : SampleOrders()) {
        const std::optional<Record> order = store.Find(kTransportOrderRecords, Field(sample, "id"));
        if (!order)
            continue;
        Record missing;
        for (const auto& [field, value] : sample)
            if (Field(*order, field.c_str()).empty())
                missing[field] = value;
        (void)store.Update(kTransportOrderRecords, Field(sample, "id"), missing);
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
    if (path == "/api/queryRZInvoiceItem")
        return QueryInvoiceLines(store, params);
    if (path == "/api/deleteRZInvoiceItem")
        return DeleteInvoiceLines(store, params);
    // A new invoice asks for its customer's titles, by name from a statement; other customer
    // searches are the master data's.
    if (path == "/api/queryRZCustomer" && params.GetChildValue("rz_query_type") == "search") {
        const std::vector<Record> named =
            store.Query(kCustomerRecords, {{"name", {params.GetChildValue("name")}}});
        if (!named.empty())
            return ListOf(store, named, params);
    }
    if (path == "/api/queryRegion" && params.GetChildValue("level") == "2" &&
        !params.GetChildValue("name").empty())
        return QueryRegions(store, params);
    if (path == "/api/queryRZTransportOrder" && params.GetChildValue("rz_query_type") == "invoice|fee")
        return InvoicingOrder(store, params);
    if (path == "/api/v1/invoice/order/insert")
        return ApplyForInvoice(store, params);
    return {};
}
