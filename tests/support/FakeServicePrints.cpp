// The service's side of printing: the prints it counts on each document's record (with a log of
// every print), and the waybill a print opens by id as the waybill editor asks, as the store
// holds it: a waybill entered or changed prints its own fields. The batch-print sample's
// waybills (ids 810001 to 811000) join the store when first asked for.

#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeRecordTables.h"
#include "tests/support/FakeService.h"
#include "tests/support/StoreReplies.h"

#include "src/json/Json.h"
#include "src/params/ParamItem.h"

#include <cstdlib>
#include <string>

namespace
{

constexpr long kFirstSampleId = 810001;
constexpr long kLastSampleId = 811000;

std::string PrintSampleText(const char8_t* text)
{
    return reinterpret_cast<const char*>(text);
}

// The documents whose prints the service counts, and the field of the record each print raises
// (the lists' 打印 marks): a waybill's, and a warehouse order's by the kind of print (the order
// itself, or its receiving or delivery note).
struct CountedPrint {
    const char* path;
    const char* printType; // null: any
    const StoreTable* table;
    const char* field;
};

const CountedPrint kCountedPrints[] = {
    {"/api/setRZSOrderPrintCount", nullptr, &kWaybillRecords, "prt_cnt"},
    {"/api/setWMSOrderPrintCount", "wms_in_order", &kStockInOrderRecords, "prt_cnt"},
    {"/api/setWMSOrderPrintCount", "wms_receiving_order", &kStockInOrderRecords, "dpt_cnt"},
    {"/api/setWMSOrderPrintCount", "wms_out_order", &kStockOutOrderRecords, "prt_cnt"},
    {"/api/setWMSOrderPrintCount", "wms_delivery_order", &kStockOutOrderRecords, "dpt_cnt"},
};

bool IsCountPath(const std::string& path)
{
    return path == "/api/setRZSOrderPrintCount" || path == "/api/setWMSOrderPrintCount";
}

const CountedPrint* CountedPrintOf(const std::string& path, const std::string& printType)
{
    for (const CountedPrint& counted : kCountedPrints)
        if (path == counted.path && (counted.printType == nullptr || printType == counted.printType))
            return &counted;
    return nullptr;
}

// A waybill of the sample, made from the first of the editor's sample records: its own id,
// number and consignee. Numbers ending in 999 carry characters no file name may hold, as some
// departments' numbering rules make them.
std::string SampleWaybill(long id)
{
    const std::string text = FakeService::FixtureText("waybill_editor_records.json");
    CAPPParamItem records;
    (void)ParseJsonText(&records, text.c_str(), static_cast<int>(text.size()));
    const CAPPParamItem* items = records.FindChild("items");
    if (items == nullptr || items->children.empty())
        return {};
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* waybill = reply.AddArray("items")->AddObject("item");
    waybill->CopyFrom(items->children.front().get());
    waybill->name = "item";
    const std::string serial = std::to_string(id);
    waybill->SetChildValue("id", serial);
    waybill->SetChildValue("number", id % 1000 == 999 ? "HZ/2612:" + serial : "HZ2612" + serial);
    waybill->SetChildValue("global_number", "G2612" + serial);
    waybill->SetChildValue("consignee_name", PrintSampleText(u8"宁波海曙百货商行第") + serial.substr(3) +
                                                 PrintSampleText(u8"分店"));
    reply.AddChild("total", "1");
    return reply.ToJson();
}

// A sample waybill the editor opens by id (the batch-print samples, the editor's own), as the
// store holds it once asked for, though no list of the store shows the batch-print ones.
void AdoptSampleWaybill(FakeRecordStore& store, const std::string& id)
{
    if (store.Find(kWaybillRecords, id))
        return;
    const long serial = std::atol(id.c_str());
    const std::string text =
        serial >= kFirstSampleId && serial <= kLastSampleId
            ? SampleWaybill(serial)
            : FakeService::PagedFixture("waybill_editor_records.json", 0, 1, {{"id", id}});
    CAPPParamItem parsed;
    (void)ParseJsonText(&parsed, text.c_str(), static_cast<int>(text.size()));
    if (const CAPPParamItem* waybill = store_replies::FirstItem(parsed))
        (void)store.Adopt(kWaybillRecords, *waybill);
}

// The stored waybill of the id, whole; empty when the store holds none of it.
std::string StoredWaybill(FakeRecordStore& store, const std::string& id)
{
    if (const long serial = std::atol(id.c_str()); serial >= kFirstSampleId && serial <= kLastSampleId)
        AdoptSampleWaybill(store, id);
    const std::optional<FakeRecordStore::Record> held = store.Find(kWaybillRecords, id);
    if (!held)
        return {};
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    store.WriteRecord(*held, *reply.AddArray("items")->AddObject("item"));
    reply.AddChild("total", "1");
    return reply.ToJson();
}

// Each document printed gets one more print on its record and a row in the print log; a document
// the store does not hold, or a kind of print not counted, refuses the whole request.
std::string CountPrints(FakeRecordStore& store, const std::string& path, const CAPPParamItem& params)
{
    const std::vector<const CAPPParamItem*> items = store_replies::ItemsOf(params);
    if (items.empty())
        return FakeRecordStore::MissingField(kPrintLogRecords, "items");
    std::vector<const CountedPrint*> kinds;
    for (const CAPPParamItem* item : items) {
        const std::string id = item->GetChildValue("id");
        const std::string printType = item->GetChildValue("print_type");
        if (id.empty())
            return FakeRecordStore::MissingField(kPrintLogRecords, "id");
        if (path == "/api/setWMSOrderPrintCount" && printType.empty())
            return FakeRecordStore::MissingField(kPrintLogRecords, "print_type");
        const CountedPrint* counted = CountedPrintOf(path, printType);
        if (counted == nullptr)
            return FakeRecordStore::Refusal("400",
                                            store_replies::Wire("不计打印次数的单据类型：") + printType);
        if (counted->table == &kWaybillRecords)
            AdoptSampleWaybill(store, id);
        if (!store.Find(*counted->table, id))
            return FakeRecordStore::UnknownRecord(*counted->table, id);
        kinds.push_back(counted);
    }
    for (size_t i = 0; i < items.size(); ++i) {
        const std::string id = items[i]->GetChildValue("id");
        const FakeRecordStore::Record held = *store.Find(*kinds[i]->table, id);
        const int printed = std::atoi(store_replies::Field(held, kinds[i]->field).c_str()) + 1;
        (void)store.Update(*kinds[i]->table, id,
                           FakeRecordStore::Record{{kinds[i]->field, std::to_string(printed)}});
        CAPPParamItem entry;
        entry.AddChild("path", path);
        entry.AddChild("document_id", id);
        entry.AddChild("print_type", items[i]->GetChildValue("print_type"));
        entry.AddChild("op_time", store_replies::NowText());
        (void)store.Insert(kPrintLogRecords, entry);
    }
    return R"({"code":"0","msg":"ok"})";
}

} // namespace

std::string FakeService::PrintAnswer(const std::string& path, const CAPPParamItem& params)
{
    if (IsCountPath(path))
        return CountPrints(RecordStore(), path, params);
    if (path == "/api/queryRZSOrder" && params.GetChildValue("rz_query_type") == "fee|track|goods" &&
        !params.GetChildValue("id").empty())
        return StoredWaybill(RecordStore(), params.GetChildValue("id"));
    return {};
}

std::map<std::string, int> FakeService::PrintCounts() const
{
    std::map<std::string, int> counts;
    for (const FakeRecordStore::Record& entry : m_records->Query(kPrintLogRecords, {})) {
        std::string key =
            store_replies::Field(entry, "path") + "|" + store_replies::Field(entry, "document_id");
        if (const std::string printType = store_replies::Field(entry, "print_type"); !printType.empty())
            key += "|" + printType;
        ++counts[key];
    }
    return counts;
}
