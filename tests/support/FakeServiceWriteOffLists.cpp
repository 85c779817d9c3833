// The service's stand-in for the write-off list pages on the record store: each page's documents
// are the records of one table (the waybill, transport order, T order, T-order expense, transfer
// order, dispatch, warehouse order and distribution fee pages' are the store's own records of
// their kinds, which their own pages enter and read; the write-off pages' own samples are
// "writeoff_list_documents.json", each under its "_path"), listed and read back one by one,
// verified, closed and reopened whole or fee by fee as their life cycle allows, and written off
// against what each fee still owes. Requests that name no document of these tables, and those
// of paths that move none, are left to the other answers; once a request names one, a document
// it names that the store does not hold is refused (404), an item without its id, fee or amount
// (400), and a step from a state the document does not leave, or of a voided document (409).
//
// Rules chosen where the program does not say: verifying and closing are apart (a closed document
// may be verified, a verified one closed, an unverified one closed), for the stock-in and
// stock-out orders too, which 进出库费 verifies and closes on the same paths as 进出库单核销, whose
// own bar has no 审核; a voided document takes no step; one refused document
// refuses the whole request; the waybill page lists the waybills the branch has accepted (one
// waiting to be accepted, rejected or cancelled has no fee to write off yet), whatever their
// department; the other pages list every record of their kind, a transport order from the moment
// it is saved.

#include "tests/support/FakeServiceWriteOffLists.h"

#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeRecordTables.h"
#include "tests/support/FakeService.h"
#include "tests/support/FakeServiceDrayage.h"
#include "tests/support/FakeServiceFleetDispatchChain.h"
#include "tests/support/FakeServiceTOrderChain.h"
#include "tests/support/FakeServiceTransportChain.h"
#include "tests/support/FakeServiceVehicleDispatch.h"
#include "tests/support/StoreReplies.h"
#include "tests/support/StoreStatements.h"
#include "tests/support/StoreWriteOffRecords.h"

#include "src/json/Json.h"
#include "src/numbers/FixedPoint.h"
#include "src/params/ParamItem.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <optional>
#include <set>
#include <utility>

namespace
{

using Record = FakeRecordStore::Record;

constexpr int kLedgerDecimals = 2;

// A condition of a list query, in either of the shapes the pages send it.
std::string LedgerCondition(const CAPPParamItem& node, const std::string& name)
{
    for (const auto& child : node.children) {
        if (child->name == name && !child->value.empty())
            return child->value;
        if (child->GetChildValue("name") == name)
            return child->GetChildValue("value");
        if (std::string inner = LedgerCondition(*child, name); !inner.empty())
            return inner;
    }
    return {};
}

// Whether a list query carries the condition at all, whatever its value.
bool LedgerHasCondition(const CAPPParamItem& node, const std::string& name)
{
    for (const auto& child : node.children) {
        if (child->name == name || child->GetChildValue("name") == name || LedgerHasCondition(*child, name))
            return true;
    }
    return false;
}

// The tables of the write-off lists' documents, one a record kind, each document with its fees,
// what of each was verified ("v_<fee>") and what is closed. Each is the store's own table of its
// kind, so one entered on its page is written off here and its page reads the verified figures
// back.

// One table of a page's documents. A page listing two kinds of record (the warehouse's stock-in
// and stock-out orders) tells them apart by "order_type".
struct KindTable {
    const StoreTable* table;
    const char* orderType = nullptr;
};

// A page's query path, the program's table its fee items name, where its documents are kept, its
// write-off and its whole-document steps (null: the page has none here).
struct ListKind {
    const char* path;
    const char* tableName;
    std::vector<KindTable> tables;
    // Whether other pages keep the same records: they read one document their own ways, and
    // only a read with the write-off's fee words is the write-off's.
    bool shared;
    const char* writeOff;
    const char* verify;
    const char* unverify;
    const char* close;
    const char* unclose;
};

const ListKind kListKinds[] = {
    {"/api/queryRZTransportOrder",
     "RZ_TRANSPORT_ORDER",
     {{&kTransportOrderRecords}},
     true,
     "/api/insertRZTransportOrderVerification",
     "/api/verifyRZTransportOrder",
     "/api/unverifyRZTransportOrder",
     "/api/closeRZTransportOrder",
     "/api/uncloseRZTransportOrder"},
    {"/api/queryRZSOrder",
     "RZ_SHIPPING_ORDER",
     {{&kWaybillRecords}},
     true,
     "/api/insertRZSOrderVerification",
     "/api/verifyRZSOrder",
     "/api/unverifyRZSOrder",
     "/api/closeRZSOrder",
     "/api/uncloseRZSOrder"},
    {"/api/queryRZTOrder",
     "RZ_T_ORDER",
     {{&kTOrderRecords}},
     true,
     "/api/verificationRZTOrder",
     "/api/verifyRZTOrder",
     "/api/unverifyRZTOrder",
     "/api/closeRZTOrder",
     "/api/uncloseRZTOrder"},
    {"/api/queryRZTOrderExpense",
     "RZ_T_ORDER_EXPENSE",
     {{&kTOrderExpenseRecords}},
     true,
     "/api/verificationRZTOrderExpense",
     "/api/verifyRZTOrderExpense",
     "/api/unverifyRZTOrderExpense",
     "/api/closeRZTOrderExpense",
     "/api/uncloseRZTOrderExpense"},
    {"/api/queryRZTransferOrder",
     "RZ_TRANSFER_ORDER",
     {{&kTransferOrderRecords}},
     true,
     "/api/insertRZTransferOrderVerification",
     "/api/verifyRZTransferOrder",
     "/api/unverifyRZTransferOrder",
     "/api/closeRZTransferOrder",
     "/api/uncloseRZTransferOrder"},
    {"/api/queryDispatch",
     "DISPATCH",
     {{&kFleetDispatchRecords}},
     true,
     "/api/insertDispatchVerification",
     "/api/verifyDispatch",
     "/api/unverifyDispatch",
     "/api/closeDispatch",
     "/api/uncloseDispatch"},
    {"/api/v1/tms/dispatch/query",
     "RZ_TMS_DISPATCH",
     {{&kTmsDispatchRecords}},
     true,
     "/api/insertDispatchVerification",
     "/api/v1/tms/dispatch/verify",
     "/api/v1/tms/dispatch/unverify",
     "/api/v1/tms/dispatch/close",
     "/api/v1/tms/dispatch/unclose"},
    {"/api/v1/wms/order/query",
     "WMS_ORDER",
     {{&kStockInOrderRecords, "in"}, {&kStockOutOrderRecords, "out"}},
     true,
     "/api/v1/wms/order/verification",
     "/api/v1/wms/order/verify",
     "/api/v1/wms/order/unverify",
     "/api/v1/wms/order/close",
     "/api/v1/wms/order/unclose"},
    {"/api/queryRZDrayageOrder",
     "RZ_DRAYAGE_ORDER",
     {{&kDrayageOrderRecords}},
     true,
     "/api/insertRZDrayageOrderVerification",
     "/api/verifyRZDrayageOrder",
     "/api/unverifyRZDrayageOrder",
     "/api/closeRZDrayageOrder",
     "/api/uncloseRZDrayageOrder"},
    {"/api/v1/queryRZDrayage",
     "RZ_DRAYAGE_ORDER_RELATE_GOODS",
     {{&kDrayageLineRecords}},
     true,
     "/api/v1/insertRZDrayageVerification",
     "/api/v1/verifyRZDrayage",
     "/api/v1/unverifyRZDrayage",
     "/api/v1/closeRZDrayage",
     "/api/v1/uncloseRZDrayage"},
    {"/api/queryRZDistributionFinance",
     "RZ_DISTRIBUTION_FEE",
     {{&kDistributionFeeRecords}},
     false,
     "/api/insertRZDistributionVerification",
     "/api/verifyRZDistribution",
     "/api/unverifyRZDistribution",
     "/api/closeRZDistribution",
     "/api/uncloseRZDistribution"},
};

const ListKind* KindOfList(const std::string& path)
{
    for (const ListKind& kind : kListKinds)
        if (path == kind.path)
            return &kind;
    return nullptr;
}

// The kinds whose documents a path moves: its write-off, its whole-document steps and the
// distribution fees' delete; none for a fee closed or reopened, which names its table on the
// item, if at all.
std::vector<const ListKind*> KindsMovedBy(const std::string& path)
{
    std::vector<const ListKind*> kinds;
    for (const ListKind& kind : kListKinds) {
        const bool own =
            (path == kind.writeOff) || (kind.verify != nullptr && path == kind.verify) ||
            (kind.unverify != nullptr && path == kind.unverify) ||
            (kind.close != nullptr && path == kind.close) ||
            (kind.unclose != nullptr && path == kind.unclose) ||
            (path == "/api/deleteRZDistributionFee" && kind.tables.front().table == &kDistributionFeeRecords);
        if (own)
            kinds.push_back(&kind);
    }
    return kinds;
}

// A whole-document step: the flag it moves, the value it leaves and the one it takes. A voided
// document takes no step.
struct FlagStep {
    const char* flag;
    const char* from;
    const char* to;
};

// The step of a path, or none.
std::optional<FlagStep> FlagStepOf(const std::string& path)
{
    for (const ListKind& kind : kListKinds) {
        const std::pair<const char*, FlagStep> steps[] = {
            {kind.verify, {"is_verified", "0", "1"}},
            {kind.unverify, {"is_verified", "1", "0"}},
            {kind.close, {"is_closed", "0", "1"}},
            {kind.unclose, {"is_closed", "1", "0"}},
        };
        for (const auto& [stepPath, step] : steps)
            if (stepPath != nullptr && path == stepPath)
                return step;
    }
    return std::nullopt;
}

// A flag a document does not carry is not set.
std::string FlagOf(const Record& document, const std::string& flag)
{
    const auto found = document.find(flag);
    return found == document.end() || found->second.empty() ? "0" : found->second;
}

// The name lookups of the query bars: path, the list they read, the field they name.
struct LedgerLookup {
    const char* path;
    const char* list;
    const char* field;
};

constexpr LedgerLookup kLedgerLookups[] = {
    {"/api/queryRZTransportOrderDriver", "/api/queryRZTransportOrder", "driver_name"},
    {"/api/queryRZTransportOrderVehicle", "/api/queryRZTransportOrder", "vehicle_number"},
    {"/api/queryRZDrayageOrderDriver", "/api/queryRZDrayageOrder", "driver_name"},
    {"/api/queryRZDrayageOrderVehicle", "/api/queryRZDrayageOrder", "vehicle_number"},
};

std::string LedgerReply(CAPPParamItem& reply)
{
    if (reply.FindChild("code") == nullptr)
        reply.AddChild("code", "0");
    return reply.ToJson();
}

// The waybill page lists the waybills the branch has accepted; every other page each document.
bool Listed(const StoreTable& table, const Record& document)
{
    // Another branch's trucks coming in are that branch's to write off.
    if (&table == &kTransportOrderRecords)
        return !DispatchedByAnotherBranch(document);
    if (&table != &kWaybillRecords)
        return true;
    const std::string state = store_replies::Field(document, "shipping_order_state");
    return state != "waiting_accept" && state != "rejected" && state != "cancelled";
}

// The number a document is listed and refused under: the one its table numbers, or, in a table
// numbering none (an expense under its T order, a waybill's distribution fee), the one it carries.
std::string NumberOf(const StoreTable& table, const Record& document)
{
    for (const char* field : {table.numberField, "number", "order_number"})
        if (field != nullptr)
            if (std::string number = store_replies::Field(document, field); !number.empty())
                return number;
    return {};
}

// Whether a fee written off on a list is money in: a customer's on the waybills, T orders and
// warehouse orders, and what a carrier collected for us ("c_" fees); every other one is paid out.
bool ReceivedOnList(const std::string& tableName, const std::string& fee)
{
    return tableName == "RZ_SHIPPING_ORDER" || tableName == "RZ_T_ORDER" || tableName == "WMS_ORDER" ||
           fee.rfind("c_", 0) == 0;
}

const CAPPParamItem* LedgerItems(const CAPPParamItem& params)
{
    const CAPPParamItem* items = params.FindChild("items");
    return items != nullptr && !items->children.empty() ? items : nullptr;
}

} // namespace

std::vector<const StoreTable*> WriteOffListTables(const std::string& path)
{
    std::vector<const StoreTable*> tables;
    if (const ListKind* kind = KindOfList(path))
        for (const KindTable& held : kind->tables)
            tables.push_back(held.table);
    return tables;
}

std::vector<const StoreTable*> WriteOffListTables()
{
    std::vector<const StoreTable*> tables;
    for (const ListKind& kind : kListKinds)
        for (const KindTable& held : kind.tables)
            tables.push_back(held.table);
    return tables;
}

void SeedWriteOffListDocuments(FakeRecordStore& store)
{
    const std::string text = FakeService::FixtureText("writeoff_list_documents.json");
    CAPPParamItem all;
    (void)ParseJsonText(&all, text.c_str(), static_cast<int>(text.size()));
    if (CAPPParamItem* items = all.FindChild("items")) {
        for (auto& item : items->children) {
            const ListKind* kind = KindOfList(item->GetChildValue("_path"));
            if (kind == nullptr)
                continue;
            item->RemoveChildren("_path");
            // A sample of a page of two kinds goes to its kind's table, under that table's number.
            const KindTable* home = &kind->tables.front();
            for (const KindTable& held : kind->tables)
                if (held.orderType != nullptr && item->GetChildValue("order_type") == held.orderType)
                    home = &held;
            const StoreTable& table = *home->table;
            if (table.numberField != nullptr && item->GetChildValue(table.numberField).empty())
                item->SetChildValue(table.numberField, item->GetChildValue("number"));
            (void)store.Adopt(table, *item);
        }
    }
}

namespace
{

// The documents of the write-off lists as the store holds them.
struct WriteOffDocuments {
    FakeRecordStore& store;

    // The table of the page's documents holding the id; null when none does.
    [[nodiscard]] const StoreTable* TableOf(const std::string& path, const std::string& id) const;
    // A field of the held document; empty when it has none.
    [[nodiscard]] std::string FieldOf(const StoreTable& table, const std::string& id,
                                      const std::string& name) const;
    [[nodiscard]] bool Lists(const std::string& path) const;
    [[nodiscard]] std::string Query(const std::string& path, const CAPPParamItem& params) const;
    // Sets fields on each document of the page named by the items; the reply lists each changed one.
    [[nodiscard]] std::string
    SetOnItems(const std::string& path, const CAPPParamItem& params, const std::string& idField,
               const std::function<void(const Record& document, const CAPPParamItem& item, Record& changed)>&
                   change) const;
    // Deletes the page's documents the items name; a verified or closed one refuses the whole
    // request and nothing goes.
    [[nodiscard]] std::string Remove(const std::string& path, const CAPPParamItem& params) const;
};

} // namespace

const StoreTable* WriteOffDocuments::TableOf(const std::string& path, const std::string& id) const
{
    const ListKind* kind = KindOfList(path);
    if (kind == nullptr || id.empty())
        return nullptr;
    for (const KindTable& held : kind->tables)
        if (store.Find(*held.table, id))
            return held.table;
    return nullptr;
}

std::string WriteOffDocuments::FieldOf(const StoreTable& table, const std::string& id,
                                       const std::string& name) const
{
    const std::optional<Record> document = store.Find(table, id);
    if (!document)
        return {};
    const auto found = document->find(name);
    return found != document->end() ? found->second : std::string();
}

bool WriteOffDocuments::Lists(const std::string& path) const
{
    for (const StoreTable* table : WriteOffListTables(path))
        if (!store.Query(*table, {}, 0, 1).empty())
            return true;
    return false;
}

namespace
{

// The bar's conditions that name a document's field by its value. Rule chosen: a name or plate is
// matched whole, as the bars pick it from the names the documents hold; the names sent as ids
// (客户 ...) narrow nothing here.
constexpr const char* kNamedConditions[] = {"consignor_name", "consignee_name", "settlement_type",
                                            "driver_name", "vehicle_number"};

// A document as its write-off page reads it: a page of two kinds reads each one's kind, and every
// page reads the number under "number", whatever field its table numbers.
void WriteListed(const FakeRecordStore& store, const KindTable& held, Record document, CAPPParamItem& node)
{
    if (held.orderType != nullptr && store_replies::Field(document, "order_type").empty())
        document["order_type"] = held.orderType;
    if (store_replies::Field(document, "number").empty())
        document["number"] = NumberOf(*held.table, document);
    store.WriteRecord(document, node);
}

} // namespace

std::string WriteOffDocuments::Query(const std::string& path, const CAPPParamItem& params) const
{
    const ListKind* kind = KindOfList(path);
    if (kind == nullptr)
        return {};
    if (const std::string id = params.GetChildValue("id"); !id.empty()) {
        for (const KindTable& held : kind->tables) {
            const std::optional<Record> document = store.Find(*held.table, id);
            if (!document)
                continue;
            CAPPParamItem reply;
            reply.AddChild("code", "0");
            WriteListed(store, held, *document, *reply.AddArray("items")->AddObject("item"));
            reply.AddChild("offset", "0");
            reply.AddChild("total", "1");
            return reply.ToJson();
        }
        return {};
    }
    // "2" (全部) and an empty choice keep every document; a document without the flag has it unset.
    std::vector<FakeRecordStore::Condition> where;
    for (const char* flag : {"is_closed", "is_reconciled"}) {
        const std::string wanted = LedgerCondition(params, flag);
        if (wanted == "1")
            where.push_back({flag, {"1"}});
        else if (wanted == "0")
            where.push_back({flag, {"0", ""}});
    }
    // The bar's names, plates and settlement narrow the list to the documents holding them as sent.
    for (const char* field : kNamedConditions)
        if (const std::string wanted = LedgerCondition(params, field); !wanted.empty())
            where.push_back({field, {wanted}});
    const int offset = std::max(0, std::atoi(params.GetChildValue("offset").c_str()));
    const int count = std::max(0, std::atoi(params.GetChildValue("rows").c_str()));
    // The bar's 单号 narrows the list to the documents whose number holds what was typed, under
    // whichever field their table numbers.
    const std::string number = LedgerCondition(params, "number");
    // The page's documents in the order stored; a page of two kinds lists both by id.
    std::vector<std::pair<const KindTable*, Record>> listed;
    for (const KindTable& held : kind->tables)
        for (Record& document : store.Query(*held.table, where))
            if (Listed(*held.table, document) &&
                NumberOf(*held.table, document).find(number) != std::string::npos)
                listed.emplace_back(&held, std::move(document));
    if (kind->tables.size() > 1)
        std::stable_sort(listed.begin(), listed.end(), [](const auto& one, const auto& other) {
            return std::atoll(store_replies::Field(one.second, "id").c_str()) <
                   std::atoll(store_replies::Field(other.second, "id").c_str());
        });
    const int total = static_cast<int>(listed.size());
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* rows = reply.AddArray("items");
    for (int n = offset; n < total && (count == 0 || n < offset + count); ++n) {
        const auto& [held, document] = listed[static_cast<size_t>(n)];
        WriteListed(store, *held, document, *rows->AddObject("item"));
    }
    reply.AddChild("offset", std::to_string(offset));
    reply.AddChild("total", std::to_string(total));
    // The count of every page, from which the page bar counts its pages.
    reply.AddObject("sum")->AddChild("total_rows", std::to_string(total));
    return reply.ToJson();
}

std::string WriteOffDocuments::SetOnItems(
    const std::string& path, const CAPPParamItem& params, const std::string& idField,
    const std::function<void(const Record&, const CAPPParamItem&, Record&)>& change) const
{
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* changed = reply.AddArray("items");
    if (const CAPPParamItem* items = params.FindChild("items")) {
        for (const auto& item : items->children) {
            const std::string id = item->GetChildValue(idField);
            const StoreTable* table = TableOf(path, id);
            if (table == nullptr)
                continue;
            Record fields;
            change(*store.Find(*table, id), *item, fields);
            (void)store.Update(*table, id, fields);
            CAPPParamItem* row = changed->AddObject("item");
            row->AddChild("id", id);
            for (const auto& [field, value] : fields)
                row->AddChild(field, value);
        }
    }
    return reply.ToJson();
}

std::string WriteOffDocuments::Remove(const std::string& path, const CAPPParamItem& params) const
{
    const CAPPParamItem* items = params.FindChild("items");
    if (items == nullptr)
        return R"({"code":"400","msg":"没有要删除的记录"})";
    std::vector<std::pair<const StoreTable*, std::string>> named;
    for (const auto& item : items->children) {
        const std::string id = item->GetChildValue("id");
        const StoreTable* table = TableOf(path, id);
        if (table == nullptr)
            continue;
        if (FieldOf(*table, id, "is_verified") == "1" || FieldOf(*table, id, "is_closed") == "1")
            return R"({"code":"400","msg":"已审核或已结清的费用不能删除"})";
        named.emplace_back(table, id);
    }
    for (const auto& [table, id] : named)
        (void)store.Remove(*table, id);
    return R"({"code":"0"})";
}

std::string WriteOffDocumentField(FakeRecordStore& store, const std::string& id, const std::string& name)
{
    const WriteOffDocuments documents{store};
    for (const ListKind& kind : kListKinds)
        if (const StoreTable* table = documents.TableOf(kind.path, id))
            return documents.FieldOf(*table, id, name);
    return {};
}

bool HoldsWriteOffDocument(FakeRecordStore& store, const std::string& id)
{
    const WriteOffDocuments documents{store};
    return std::any_of(std::begin(kListKinds), std::end(kListKinds),
                       [&](const ListKind& kind) { return documents.TableOf(kind.path, id) != nullptr; });
}

namespace
{

// The page whose documents a move names: of the kinds its path moves, the first holding the first
// item's document; for a fee closed or reopened, the page of the table the item names or, naming
// none, the first page holding the document. Empty when no page of these lists holds it: the
// request is another page's (a statement's fee under an id a document also has among them).
std::string PageMoved(const WriteOffDocuments& book, const std::string& path, const CAPPParamItem& first,
                      const std::string& firstId)
{
    const std::string tableName = first.GetChildValue("table_name");
    if (path == "/api/closeFee" || path == "/api/uncloseFee") {
        for (const ListKind& kind : kListKinds)
            if ((tableName.empty() || tableName == kind.tableName) &&
                book.TableOf(kind.path, firstId) != nullptr)
                return kind.path;
        return {};
    }
    for (const ListKind* kind : KindsMovedBy(path))
        if ((tableName.empty() || tableName == kind->tableName) &&
            book.TableOf(kind->path, firstId) != nullptr)
            return kind->path;
    return {};
}

bool MovesDocuments(const std::string& path)
{
    return !KindsMovedBy(path).empty() || path == "/api/closeFee" || path == "/api/uncloseFee";
}

} // namespace

std::string FakeService::WriteOffListAnswer(const std::string& path, const CAPPParamItem& params)
{
    const WriteOffDocuments book{RecordStore()};
    if (path.rfind("/api/query", 0) == 0 || path.rfind("/api/v1/", 0) == 0) {
        // A statement's own driver and vehicle lookups belong to the statements' stand-in.
        const bool statementLookup =
            params.GetChildValue("rz_query_type").find("statement") != std::string::npos;
        for (const LedgerLookup& lookup : kLedgerLookups) {
            if (path != lookup.path || statementLookup)
                continue;
            const std::string listed = book.Query(lookup.list, CAPPParamItem());
            CAPPParamItem all;
            (void)ParseJsonText(&all, listed.c_str(), static_cast<int>(listed.size()));
            CAPPParamItem reply;
            CAPPParamItem* names = reply.AddArray("items");
            std::set<std::string> seen;
            if (const CAPPParamItem* rows = all.FindChild("items")) {
                for (const auto& row : rows->children) {
                    const std::string name = row->GetChildValue(lookup.field);
                    if (name.empty() || !seen.insert(name).second)
                        continue;
                    CAPPParamItem* entry = names->AddObject("item");
                    entry->AddChild("id", row->GetChildValue("id"));
                    entry->AddChild(lookup.field, name);
                }
            }
            return LedgerReply(reply);
        }
        // The write-off lists ask with their own fee words; other lists of the same paths, the
        // transfer lists of one kind (外包, 自营) and documents the ledger does not hold are their
        // pages' own samples.
        const bool oneTransferKind =
            path == "/api/queryRZTransferOrder" && LedgerHasCondition(params, "out_type");
        const std::string words = params.GetChildValue("rz_query_type");
        const bool writeOffWords = words == "fee|finance" || words == "fee|finance|order" ||
                                   words == "fee|finance|s_number" || words == "fee|finance|in" ||
                                   words == "fee|finance|out" || words == "fee|finance|in|collect" ||
                                   words.rfind("fee|finance|receipt|settlement", 0) == 0;
        // Every write-off list asks with its 结清 filter; the management lists of the same words do not.
        // ...save the distribution centre's collections, which have no 结清 filter.
        const bool collections = words.find("|collect") != std::string::npos;
        const bool writeOffList =
            writeOffWords && !oneTransferKind && (collections || LedgerHasCondition(params, "is_closed"));
        // One record of a kind other pages keep (a waybill, a transport order ...) is the write-off
        // pages' and dialogs' only when asked with their fee words ("fee|finance" and on): its
        // editor, its lists and 查货 read the store's record their own ways.
        const std::string id = params.GetChildValue("id");
        const ListKind* kind = KindOfList(path);
        const bool oneDocument = kind != nullptr && book.TableOf(path, id) != nullptr &&
                                 (!kind->shared || words.rfind("fee|finance", 0) == 0);
        if (book.Lists(path) && (oneDocument || writeOffList))
            return book.Query(path, params);
    }
    const CAPPParamItem* items = LedgerItems(params);
    if (items == nullptr || !MovesDocuments(path))
        return {};
    const CAPPParamItem& first = *items->children.front();
    // A statement's lines written off one by one share the documents' write-off paths; their
    // kinds are the statements' to book.
    if (const std::string lineKind = first.GetChildValue("fee_type");
        lineKind == "order_fee" || lineKind == "increase_fee" || lineKind == "decrease_fee")
        return {};
    const std::string idField = !first.GetChildValue("bill_id").empty() ? "bill_id" : "id";
    const std::string firstId = first.GetChildValue(idField);
    const std::string page = PageMoved(book, path, first, firstId);
    if (page.empty())
        return {};
    const StoreTable& pageTable = *WriteOffListTables(page).front();
    // Every document the request names is the page's, or nothing moves.
    for (const auto& item : items->children) {
        const std::string id = item->GetChildValue(idField);
        if (id.empty())
            return FakeRecordStore::MissingField(pageTable, idField);
        if (book.TableOf(page, id) == nullptr)
            return FakeRecordStore::UnknownRecord(pageTable, id);
    }
    // A field of a named document of the page.
    const auto field = [&](const std::string& id, const std::string& name) {
        return book.FieldOf(*book.TableOf(page, id), id, name);
    };
    const auto refuseOutOfOrder = [&](const std::string& id) {
        const StoreTable& table = *book.TableOf(page, id);
        return FakeRecordStore::OutOfOrder(table, NumberOf(table, *RecordStore().Find(table, id)));
    };
    const std::string kind = first.GetChildValue("fee_type");
    if (const std::optional<FlagStep> step = FlagStepOf(path)) {
        const std::string flag = step->flag;
        if (kind == "closed" || kind == "unclosed") {
            // The write-off dialog closes or reopens one whole document, once for its state.
            const std::string value = kind == "closed" ? "1" : "0";
            if (FlagOf({{"is_closed", field(firstId, "is_closed")}}, "is_closed") == value)
                return value == "1" ? R"({"code":"417","msg":"该单据已经被关闭"})"
                                    : R"({"code":"400","msg":"单据未结清"})";
            BookStatement(RecordStore(), KindOfList(page)->tableName, firstId, kind, "", "document");
            return book.SetOnItems(page, params, "bill_id",
                                   [&](const Record&, const CAPPParamItem& item, Record& changed) {
                                       changed["is_closed"] = value;
                                       changed["closed_remark"] = item.GetChildValue("closed_remark");
                                   });
        }
        // The list's own steps: each document leaves the state the step starts from, and a voided
        // one takes none; one out of order refuses the request.
        for (const auto& item : items->children) {
            const std::string id = item->GetChildValue("id");
            const Record held = {{flag, field(id, flag)}, {"is_invalid", field(id, "is_invalid")}};
            if (FlagOf(held, flag) != step->from || FlagOf(held, "is_invalid") == "1")
                return refuseOutOfOrder(id);
        }
        return book.SetOnItems(
            page, params, "id", [&](const Record&, const CAPPParamItem& item, Record& changed) {
                changed[flag] = step->to;
                if (flag == "is_closed")
                    changed["closed_remark"] =
                        std::string(step->to) == "1" ? item.GetChildValue("closed_remark") : "";
            });
    }
    if (path == "/api/deleteRZDistributionFee")
        return book.Remove(page, params);
    if (path == "/api/closeFee" || path == "/api/uncloseFee") {
        // A fee is closed once and reopened once it is closed.
        const std::string value = path == "/api/closeFee" ? "1" : "0";
        for (const auto& item : items->children) {
            const std::string fee = item->GetChildValue("fee_type");
            if (fee.empty())
                return FakeRecordStore::MissingField(pageTable, "fee_type");
            const std::string id = item->GetChildValue("id");
            const std::string closedFlag = "is_" + fee + "_closed";
            if (FlagOf({{closedFlag, field(id, closedFlag)}}, closedFlag) == value)
                return refuseOutOfOrder(id);
        }
        return book.SetOnItems(page, params, "id",
                               [&](const Record&, const CAPPParamItem& item, Record& changed) {
                                   changed["is_" + item.GetChildValue("fee_type") + "_closed"] = value;
                               });
    }
    // A write-off: every item names its fee and an amount, and fits what its fee still owes, or
    // nothing is booked.
    for (const auto& item : items->children) {
        const std::string id = item->GetChildValue("bill_id");
        for (const char* needed : {"fee_type", "amount"})
            if (item->GetChildValue(needed).empty())
                return FakeRecordStore::MissingField(*book.TableOf(page, id), needed);
        const std::string fee = item->GetChildValue("fee_type");
        const INT64 amount = ParseFixedPoint(item->GetChildValue("amount"), kLedgerDecimals);
        const INT64 owed = ParseFixedPoint(field(id, fee), kLedgerDecimals) -
                           ParseFixedPoint(field(id, "v_" + fee), kLedgerDecimals);
        if (amount <= 0 || amount > owed)
            return R"({"code":"400","msg":"核销金额超出未核销金额"})";
    }
    for (const auto& item : items->children)
        BookStatement(
            RecordStore(), KindOfList(page)->tableName, item->GetChildValue("bill_id"),
            item->GetChildValue("fee_type"),
            FixedToString(ParseFixedPoint(item->GetChildValue("amount"), kLedgerDecimals), kLedgerDecimals),
            "document");
    // Each item is a record of 核销记录 with what it moves on its document: its fee's and the
    // document's verified parts up, its 结余 down; voided there, they move back.
    for (const auto& item : items->children) {
        const std::string id = item->GetChildValue("bill_id");
        const StoreTable& table = *book.TableOf(page, id);
        const Record document = *RecordStore().Find(table, id);
        const std::string fee = item->GetChildValue("fee_type");
        const long long cents = ParseFixedPoint(item->GetChildValue("amount"), kLedgerDecimals);
        std::vector<WriteOffMove> moves = {{table.name, id, "v_" + fee, cents},
                                           {table.name, id, "v_amount", cents}};
        if (!store_replies::Field(document, "r_amount").empty())
            moves.push_back({table.name, id, "r_amount", -cents});
        (void)RecordWriteOff(RecordStore(), path,
                             {KindOfList(page)->tableName, document, fee, cents, item.get(),
                              ReceivedOnList(KindOfList(page)->tableName, fee)},
                             moves);
    }
    // Items of one request writing off the same fee add up. The document's 已核金额 ("v_amount")
    // is what all its fees have verified, and its 结余 ("r_amount"), where it keeps one, what is
    // left open.
    std::map<std::string, INT64> done;
    std::map<std::string, std::pair<INT64, std::string>> totals; // by document: 已核金额, 结余
    for (const auto& item : items->children) {
        const std::string id = item->GetChildValue("bill_id");
        const std::string key = id + "|" + item->GetChildValue("fee_type");
        if (done.count(key) == 0)
            done[key] = ParseFixedPoint(field(id, "v_" + item->GetChildValue("fee_type")), kLedgerDecimals);
        if (totals.count(id) == 0)
            totals[id] = {ParseFixedPoint(field(id, "v_amount"), kLedgerDecimals), field(id, "r_amount")};
        const INT64 amount = ParseFixedPoint(item->GetChildValue("amount"), kLedgerDecimals);
        done[key] += amount;
        totals[id].first += amount;
        if (!totals[id].second.empty())
            totals[id].second =
                FixedToString(ParseFixedPoint(totals[id].second, kLedgerDecimals) - amount, kLedgerDecimals);
    }
    return book.SetOnItems(page, params, "bill_id",
                           [&](const Record&, const CAPPParamItem& item, Record& changed) {
                               const std::string id = item.GetChildValue("bill_id");
                               const std::string fee = item.GetChildValue("fee_type");
                               changed["v_" + fee] = FixedToString(done.at(id + "|" + fee), kLedgerDecimals);
                               changed["v_amount"] = FixedToString(totals.at(id).first, kLedgerDecimals);
                               if (!totals.at(id).second.empty())
                                   changed["r_amount"] = totals.at(id).second;
                           });
}
