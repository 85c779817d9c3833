// The loading yard of the fake service: the waiting waybills of the workbench, vehicles picked
// from the master, the documents they are loaded under, their goods and unloading points. The
// waybills and the transport orders are the record store's: a waybill waits here while the store
// holds it accepted and waiting (开单's once 受理 took it, the warehouse's samples from the start),
// goes onto a truck's document and leaves the waiting list, and waits again once taken off.
// The dispatch bills and transport records loaded here are the store's too (the bills the ones
// 派车记录 lists), each with its goods rows apart under its id; the workbench's own are those
// carrying their loading time.

#include "tests/support/FakeLoadingYard.h"
#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeRecordTables.h"
#include "tests/support/FakeServiceTransportChain.h"
#include "tests/support/FakeServiceVehicleDispatch.h"

#include "src/json/Json.h"
#include "src/params/ParamItem.h"

#include <algorithm>
#include <cstdlib>

// Answers the loading workbench's requests from documents read afresh from the record store, while
// the counter of goods ids is carried from one request to the next. Answer takes the lock, finds
// the kind of document by the request path and hands over to the step for it; an empty string
// means the request is not answered here. The steps read whole Documents as copies, change them
// and write them back with KeepDocument, which picks the nested transport-order form or the
// separate head and goods tables. Waybills change state along with the document they are loaded on
// or taken off.
struct FakeService::LoadingYard::Mode {
    const char* table;
    const char* query;
    const char* insert;
    const char* update;
    const char* invalid;
    const char* goodsTable;
    // The field by which a goods row names its document, such as dispatch_id. It is the condition
    // the stored rows are queried by and also the field in which a load request names the document
    // to load.
    const char* goodsKey;
    const char* goodsInsert;
    const char* goodsDelete;
    // The store tables of a kind kept apart from the transport chain's (none for the transport
    // orders): the documents, and their goods rows under goodsKey.
    const StoreTable* heads;
    const StoreTable* lines;
};

// The transport records, numbered "TR" + yymmdd + serial as the sample's are, and their goods.
const StoreTable kTransportRoundRecords = {"rz_transport_round", "运输记录", nullptr, "number", "TR",
                                           "transport_state",    "loaded",   {},      74001};
const StoreTable kTransportRoundGoodsRecords = {
    "rz_transport_fee", "运输记录货物", nullptr, nullptr, "", nullptr, nullptr, {"shipping_order_id"}, 0};

namespace
{

using YardFields = FakeService::LoadingYard::Fields;

// The order must match the array of paths built in FindMode, whose index becomes the kind that
// Answer switches on. A new path needs its place in both, before kYardPathCount, which sizes that
// array.
enum YardPath { kQuery, kInsert, kUpdate, kInvalid, kGoodsInsert, kGoodsDelete, kYardPathCount };

// The first entry must stay the transport orders: IsStoreKind, FindDocument and Answer reach them
// by index 0. Their null heads and lines are what sends them to the nested form of storage, so the
// other entries must name both tables.
constexpr FakeService::LoadingYard::Mode kYardModes[] = {
    {"RZ_TRANSPORT_ORDER", "/api/queryRZTransportOrder", "/api/insertRZTransportOrder",
     "/api/updateRZTransportOrder", "/api/invalidRZTransportOrder", "RZ_TRANSPORT_ORDER_RELATE_GOODS",
     "transport_order_id", "/api/insertRZTransportOrderRelateGoods", "/api/deleteRZTransportOrderRelateGoods",
     nullptr, nullptr},
    {"RZ_TMS_DISPATCH", "/api/v1/tms/dispatch/query", "/api/v1/tms/dispatch/insert",
     "/api/v1/tms/dispatch/base/update", "/api/v1/tms/dispatch/invalid", "RZ_TMS_DISPATCH_RELATE_GOODS",
     "dispatch_id", "/api/v1/tms/dispatch/cargo/insert", "/api/v1/tms/dispatch/cargo/delete",
     &kTmsDispatchRecords, &kTmsDispatchLineRecords},
    {"RZ_TRANSPORT_ROUND", "/api/v1/transportround/query", "/api/v1/transportround/insert",
     "/api/v1/transportround/update", "/api/v1/transportround/invalid", "RZ_TRANSPORT_FEE", "t_id",
     "/api/v1/transportroundfee/insert", "/api/v1/transportroundfee/delete", &kTransportRoundRecords,
     &kTransportRoundGoodsRecords},
};

// A field that is missing and one that is held empty both read as an empty string, so callers
// can't tell them apart.
std::string YardValue(const YardFields& fields, const std::string& name)
{
    for (const auto& [key, value] : fields)
        if (key == name)
            return value;
    return {};
}

// Overwrites in place or appends, so a name occurs once in a list built through here and keeps the
// position it first had. YardValue relies on this, as it stops at the first match.
void YardSet(YardFields& fields, const std::string& name, const std::string& value)
{
    for (auto& [key, held] : fields)
        if (key == name) {
            held = value;
            return;
        }
    fields.emplace_back(name, value);
}

// Keeps the plain values only. The type is checked besides the children because an empty array or
// object has no children and would otherwise pass as a field with a value. Where a name is
// repeated, the last value wins.
YardFields YardFieldsOf(const CAPPParamItem& node)
{
    YardFields fields;
    for (const auto& child : node.children)
        if (child->children.empty() && child->type != "array" && child->type != "object")
            YardSet(fields, child->name, child->value);
    return fields;
}

void YardAppend(CAPPParamItem* items, const YardFields& fields)
{
    CAPPParamItem* item = items->AddObject("item");
    for (const auto& [name, value] : fields)
        item->AddChild(name, value);
}

bool IsStoreKind(const std::string& table)
{
    return table == kYardModes[0].table;
}

// Null for a table that is none of the yard's kinds; the callers must check before using the mode.
const FakeService::LoadingYard::Mode* ModeOfTable(const std::string& table)
{
    for (const FakeService::LoadingYard::Mode& mode : kYardModes)
        if (table == mode.table)
            return &mode;
    return nullptr;
}

// Empty values are dropped, which changes nothing for YardValue but keeps them out of replies. The
// rz_nested entry is left out because it is not a plain field of the record.
YardFields YardFieldsOf(const FakeRecordStore::Record& record)
{
    YardFields fields;
    for (const auto& [name, value] : record)
        if (name != "rz_nested" && !value.empty())
            YardSet(fields, name, value);
    return fields;
}

std::string YardReply(const CAPPParamItem& reply)
{
    return reply.ToJson();
}

// A document the yard does not hold (or holds invalidated), refused as the store refuses an
// unknown record.
std::string UnknownDocument(const std::string& id)
{
    // The cast is needed where u8 literals are made of char8_t, as from C++20 on, since they no
    // longer convert to const char*.
    return FakeRecordStore::Refusal("404", reinterpret_cast<const char*>(u8"车辆单据不存在(") + id + ")");
}

// A list reply of the rows from offset, at most rows of them (0: all).
std::string YardPage(const std::vector<const YardFields*>& rows, const CAPPParamItem& params)
{
    // A missing, negative or non-numeric offset counts as 0, so the conversion to an unsigned size
    // can't wrap to a huge number.
    const size_t offset = static_cast<size_t>(std::max(0, std::atoi(params.GetChildValue("offset").c_str())));
    const int asked = std::atoi(params.GetChildValue("rows").c_str());
    // With 5 rows, offset 3 and 10 asked for, the end is min(5, 13) = 5 and two rows are sent. An
    // offset past the end makes the loop run zero times, giving an empty list with the full total.
    const size_t end = asked > 0 ? std::min(rows.size(), offset + static_cast<size_t>(asked)) : rows.size();
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    reply.AddChild("msg", "ok");
    CAPPParamItem* items = reply.AddArray("items");
    for (size_t i = offset; i < end; ++i)
        YardAppend(items, *rows[i]);
    reply.SetChildValue("offset", std::to_string(offset));
    // The number of rows sent, not the number asked for; total below counts them all.
    reply.SetChildValue("rows", std::to_string(items->children.size()));
    reply.SetChildValue("total", std::to_string(rows.size()));
    return YardReply(reply);
}

} // namespace

// If the highest stored goods id is 500, the next is 501, unless m_nextGoodsId already starts
// higher. The store must be filled before the yard is built, or rows adopted later are not taken
// into account.
FakeService::LoadingYard::LoadingYard(FakeRecordStore& store) : m_store(store)
{
    // Goods rows are numbered over every kind, on from the highest the store holds (a kept
    // demo's among them).
    for (const Mode& mode : kYardModes)
        for (const FakeRecordStore::Record& row :
             m_store.Query(mode.lines != nullptr ? *mode.lines : kTransportOrderGoodsRecords, {}, 0, 0,
                           nullptr, {"id"}))
            m_nextGoodsId = std::max(m_nextGoodsId, std::atoi(row.at("id").c_str()) + 1);
}

// Turns one fixture entry into a document, expanding its list of waybill ids into full goods rows
// copied from the store. Both counters are references so that ids and sequence numbers run on from
// one document to the next. A waybill the store doesn't hold is skipped and uses up no number.
FakeService::LoadingYard::Document FakeService::LoadingYard::DocumentOf(FakeRecordStore& store,
                                                                        const CAPPParamItem& item,
                                                                        int& nextGoodsId, int& goodsSeq)
{
    Document document;
    document.fields = YardFieldsOf(item);
    document.table = YardValue(document.fields, "table");
    // The table says which kind the document is and is held apart in document.table. Left among
    // the fields, it would be written into the stored record and sent in replies.
    document.fields.erase(std::remove_if(document.fields.begin(), document.fields.end(),
                                         [](const auto& field) { return field.first == "table"; }),
                          document.fields.end());
    const std::string id = YardValue(document.fields, "id");
    const Mode* mode = nullptr;
    for (const Mode& each : kYardModes)
        if (document.table == each.table)
            mode = &each;
    const CAPPParamItem* goods = item.FindChild("goods");
    // The goods rows need the kind's goodsKey, so an unknown kind comes back without goods; Seed
    // then passes it over.
    if (goods == nullptr || mode == nullptr)
        return document;
    for (const auto& waybillId : goods->children) {
        const std::optional<FakeRecordStore::Record> waybill = store.Find(kWaybillRecords, waybillId->value);
        if (!waybill)
            continue;
        Fields row = YardFieldsOf(*waybill);
        // The copied row still has the waybill's own id under "id". It is kept here as
        // shipping_order_id, because the next step replaces "id" with the goods row's own.
        YardSet(row, "shipping_order_id", waybillId->value);
        YardSet(row, "id", std::to_string(nextGoodsId++));
        // The r_ amounts start out equal to the waybill's full piece, weight and volume.
        YardSet(row, "r_piece", YardValue(row, "piece"));
        YardSet(row, "r_weight", YardValue(row, "weight"));
        YardSet(row, "r_volume", YardValue(row, "volume"));
        // The document's station replaces the waybill's, and it is the field UnloadingPoints
        // groups the goods by.
        YardSet(row, "dest_station_name", YardValue(document.fields, "dest_station_name"));
        YardSet(row, "iseq", std::to_string(goodsSeq++));
        // Ties the row to its document under the name that kind uses, so that a query by goodsKey
        // finds it again.
        YardSet(row, mode->goodsKey, id);
        document.goods.push_back(std::move(row));
    }
    return document;
}

// Builds each sample document and adds those the store does not hold yet, so seeding a store twice
// doesn't overwrite what was done to the documents in between. The parse result is ignored: a text
// without a documents list simply seeds nothing.
void FakeService::LoadingYard::Seed(FakeRecordStore& store)
{
    CAPPParamItem yard;
    const std::string text = FixtureText("loading_yard.json");
    (void)ParseJsonText(&yard, text.c_str(), static_cast<int>(text.size()));
    int nextGoodsId = kFirstGoodsId;
    int goodsSeq = 1;
    if (const CAPPParamItem* documents = yard.FindChild("documents"))
        for (const auto& item : documents->children) {
            // Built before the check whether it is held already, so that a skipped document still
            // uses up its goods ids and those after it get the same numbers either way.
            const Document document = DocumentOf(store, *item, nextGoodsId, goodsSeq);
            const std::string id = YardValue(document.fields, "id");
            // The sample vehicles loaded this morning are the store's documents; a kept demo's
            // store holds them already.
            const Mode* mode = ModeOfTable(document.table);
            if (mode == nullptr ||
                store.Find(mode->heads != nullptr ? *mode->heads : kTransportOrderRecords, id))
                continue;
            // Called with the store handed in rather than through KeepDocument, which works on a
            // yard's m_store.
            if (mode->heads == nullptr)
                KeepInStore(store, id, document);
            else
                KeepStored(store, *mode, id, document);
        }
}

FakeService::LoadingYard& FakeService::Loading()
{
    // The yard is built on the first call, and the lock keeps two threads from building it twice.
    // It guards the creation only: the returned reference is used after the lock is released, and
    // the yard's methods then take their own m_mutex.
    std::lock_guard<std::mutex> lock(m_stateMutex);
    if (!m_loadingYard)
        m_loadingYard = std::make_shared<LoadingYard>(*m_records);
    return *m_loadingYard;
}

// A waybill the store holds.
std::optional<FakeService::LoadingYard::Fields>
FakeService::LoadingYard::FindWaybill(const std::string& id) const
{
    // Items without an id field read as an empty id, which stands for no waybill at all.
    if (id.empty())
        return std::nullopt;
    if (const std::optional<FakeRecordStore::Record> held = m_store.Find(kWaybillRecords, id))
        return YardFieldsOf(*held);
    return std::nullopt;
}

// Transport orders come first, then the other kinds in the order of kYardModes. Invalidated
// documents are included, so callers that want live ones must filter. The result is a set of
// copies: a change made to one reaches the store only through KeepDocument.
std::vector<std::pair<std::string, FakeService::LoadingYard::Document>>
FakeService::LoadingYard::AllDocuments() const
{
    std::vector<std::pair<std::string, Document>> documents;
    for (const std::unique_ptr<CAPPParamItem>& order : BranchTransportOrders(m_store)) {
        const std::string id = order->GetChildValue("id");
        if (std::optional<Document> document = FindDocument(id))
            documents.emplace_back(id, std::move(*document));
    }
    for (const Mode& mode : kYardModes) {
        if (mode.heads == nullptr)
            continue;
        // Only ids are needed here, as StoredDocument reads the whole head again and leaves out
        // those that are no longer loading.
        for (const FakeRecordStore::Record& head : m_store.Query(*mode.heads, {}, 0, 0, nullptr, {"id"}))
            if (std::optional<Document> document = StoredDocument(mode, head.at("id")))
                documents.emplace_back(head.at("id"), std::move(*document));
    }
    return documents;
}

// Needs a mode with heads and lines, as both are dereferenced; callers check heads first. The head
// and its goods rows are read separately and joined into one Document.
std::optional<FakeService::LoadingYard::Document>
FakeService::LoadingYard::StoredDocument(const Mode& mode, const std::string& id) const
{
    const std::optional<FakeRecordStore::Record> head = m_store.Find(*mode.heads, id);
    // The kind's documents still loading (not yet departed) are the workbench's, wherever they
    // were entered; the others are their own pages' (派车记录's steps move them on).
    if (!head || head->count("transport_state") == 0 || head->at("transport_state") != "loaded")
        return std::nullopt;
    Document document;
    document.table = mode.table;
    document.fields = YardFieldsOf(*head);
    // The flag moves out of the fields into document.invalid, so there is one place to change it.
    // KeepStored writes it back from there.
    document.invalid = YardValue(document.fields, "is_invalid") == "1";
    document.fields.erase(std::remove_if(document.fields.begin(), document.fields.end(),
                                         [](const auto& field) { return field.first == "is_invalid"; }),
                          document.fields.end());
    for (const FakeRecordStore::Record& row : m_store.Query(*mode.lines, {{mode.goodsKey, {id}}}))
        document.goods.push_back(YardFieldsOf(row));
    return document;
}

// Finds a document of whatever kind by its id alone. The kinds with tables of their own are asked
// before the transport orders, and they answer only while loading, whereas a transport order is
// found in any state. Invalidated documents are returned too, with invalid set.
std::optional<FakeService::LoadingYard::Document>
FakeService::LoadingYard::FindDocument(const std::string& id) const
{
    if (id.empty())
        return std::nullopt;
    for (const Mode& mode : kYardModes)
        if (mode.heads != nullptr)
            if (std::optional<Document> document = StoredDocument(mode, id))
                return document;
    const std::unique_ptr<CAPPParamItem> order = StoredTransportOrder(m_store, id);
    if (order == nullptr)
        return std::nullopt;
    Document document;
    document.table = kYardModes[0].table;
    // This takes the order's plain fields and passes over its nested goods list, which is
    // therefore read separately below.
    document.fields = YardFieldsOf(*order);
    document.invalid = order->GetChildValue("is_invalid") == "1";
    if (const CAPPParamItem* goods = order->FindChild(kTransportOrderGoods))
        for (const auto& row : goods->children)
            document.goods.push_back(YardFieldsOf(*row));
    return document;
}

// The single way back into the store for a changed document. The whole document is written, goods
// included, so it must be one read in full beforehand, not a part of it.
void FakeService::LoadingYard::KeepDocument(const std::string& id, const Document& document)
{
    const Mode* mode = ModeOfTable(document.table);
    if (mode != nullptr && mode->heads != nullptr)
        KeepStored(m_store, *mode, id, document);
    else
        KeepInStore(m_store, id, document);
}

// Writes the head, then replaces the goods rows as a whole. Dropping a row from document.goods is
// thus enough to delete it from the store.
void FakeService::LoadingYard::KeepStored(FakeRecordStore& store, const Mode& mode, const std::string& id,
                                          const Document& document)
{
    CAPPParamItem head;
    for (const auto& [name, value] : document.fields)
        head.SetChildValue(name, value);
    // Set after the fields so that the id and the flag given here win over values of the same name
    // among them.
    head.SetChildValue("id", id);
    head.SetChildValue("is_invalid", document.invalid ? "1" : "0");
    // An update that fails is taken to mean a head the store doesn't hold yet, which is then
    // adopted under the id it already has.
    if (!store.Update(*mode.heads, id, head))
        (void)store.Adopt(*mode.heads, head);
    // The rows kept again in the order held, so that they read back in loading order; each
    // takes its document's state where it names none, as 派车记录's cargo steps read it.
    for (const FakeRecordStore::Record& row :
         store.Query(*mode.lines, {{mode.goodsKey, {id}}}, 0, 0, nullptr, {"id"}))
        (void)store.Remove(*mode.lines, row.at("id"));
    // The stored rows are gone at this point, and document.goods, read before they were removed,
    // is what they are rebuilt from. Each row carries its own id along, so ids stay the same
    // across saves.
    for (const Fields& goods : document.goods) {
        CAPPParamItem row;
        for (const auto& [name, value] : goods)
            row.SetChildValue(name, value);
        row.SetChildValue(mode.goodsKey, id);
        // A row without a state under a document that is "loaded" is stored as "loaded"; a row
        // with a state of its own keeps it.
        if (row.GetChildValue("transport_state").empty())
            row.SetChildValue("transport_state", YardValue(document.fields, "transport_state"));
        (void)store.Adopt(*mode.lines, row);
    }
}

// A transport order is handed over as one tree with its goods nested inside, unlike the other
// kinds, whose rows are stored one by one.
void FakeService::LoadingYard::KeepInStore(FakeRecordStore& store, const std::string& id,
                                           const Document& document)
{
    CAPPParamItem order;
    for (const auto& [name, value] : document.fields)
        order.SetChildValue(name, value);
    order.SetChildValue("id", id);
    if (document.invalid)
        order.SetChildValue("is_invalid", "1");
    // The array is added even when no goods are left, so an order whose last waybill was taken off
    // is passed on with an empty list.
    CAPPParamItem* goods = order.AddArray(kTransportOrderGoods);
    for (const Fields& row : document.goods)
        YardAppend(goods, row);
    KeepTransportOrder(store, order);
}

// Looks the document up for its vehicle number and passes both on with the new state; the number
// is empty if the document isn't found. The call below needs its leading :: to reach the free
// function, as the plain name would mean this method.
void FakeService::LoadingYard::MoveWaybill(const std::string& waybillId, const char* state,
                                           const std::string& documentId)
{
    const std::optional<Document> document = FindDocument(documentId);
    ::MoveWaybill(m_store, waybillId, state, documentId,
                  document ? YardValue(document->fields, "vehicle_number") : std::string());
}

// Invalidated documents are passed over because they keep their goods rows. Without that, a
// waybill released by InvalidateDocuments could not be loaded again. Takes no lock, as LoadGoods
// calls it with m_mutex held.
bool FakeService::LoadingYard::IsLoaded(const std::string& waybillId) const
{
    for (const auto& [id, document] : AllDocuments()) {
        if (document.invalid)
            continue;
        for (const Fields& goods : document.goods)
            if (YardValue(goods, "shipping_order_id") == waybillId)
                return true;
    }
    return false;
}

// kind is written only on a match, and it is the index of the path in YardPath order. The path
// must match in full.
const FakeService::LoadingYard::Mode* FakeService::LoadingYard::FindMode(const std::string& path, int& kind)
{
    for (const Mode& mode : kYardModes) {
        const char* paths[kYardPathCount] = {mode.query,   mode.insert,      mode.update,
                                             mode.invalid, mode.goodsInsert, mode.goodsDelete};
        for (int i = 0; i < kYardPathCount; ++i)
            if (path == paths[i]) {
                kind = i;
                return &mode;
            }
    }
    return nullptr;
}

std::string FakeService::LoadingYard::Answer(const std::string& path, const CAPPParamItem& params)
{
    // Held for the whole request, so the steps of one load or save are not mixed with another's.
    // The helpers called from here take no lock; GoodsOf, LoadCount, DocumentField and Documents
    // do, and must not be called from them, since a std::mutex can't be locked twice by one
    // thread.
    std::lock_guard<std::mutex> lock(m_mutex);
    if (path == "/api/queryRZSOrderInventory")
        return Inventory(params);
    if (path == "/api/queryRZUnloadingPoint")
        return UnloadingPoints(params);
    // A second path for saving transport orders, handled apart because a mode has room for one
    // update path.
    if (path == "/api/updateRZTransportOrderBase")
        return SaveDocuments(kYardModes[0], params, false);
    int kind = 0;
    const Mode* mode = FindMode(path, kind);
    if (mode == nullptr)
        return {};
    switch (kind) {
    case kQuery:
        return QueryDocuments(*mode, params);
    case kInsert:
        return InsertDocuments(*mode, params);
    case kUpdate:
        return SaveDocuments(*mode, params, false);
    case kInvalid:
        return InvalidateDocuments(*mode, params);
    case kGoodsInsert:
        return LoadGoods(*mode, params);
    case kGoodsDelete:
        return UnloadGoods(*mode, params);
    default:
        return {};
    }
}

std::string FakeService::LoadingYard::Inventory(const CAPPParamItem& params) const
{
    // The departure warehouse asks with its own conditions, and a contract carrier's stock is
    // the transfers'; the yard answers the workbench.
    if (params.FindChild("wms") != nullptr || params.FindChild("site_type") != nullptr ||
        params.FindChild("c_carrier_name") != nullptr)
        return {};
    // The workbench's list is the store's waybills of the asking department waiting for loading,
    // a page at a time; one waybill asked for by its id is answered whatever its state. A request
    // naming no department asks for the login's own (the sample login's 杭州总部, "7"), as the
    // service reads it from the session.
    std::vector<FakeRecordStore::Condition> where;
    const std::string department = params.GetChildValue("department_id");
    where.push_back({"department_id", {department.empty() ? std::string("7") : department}});
    // An id replaces the condition on the state, but the one on the department stays, so a waybill
    // of another department is not found by its id.
    const std::string id = params.GetChildValue("id");
    if (!id.empty())
        where.push_back({"id", {id}});
    else
        where.push_back({"shipping_order_state", {"waiting"}});
    const int offset = std::max(0, std::atoi(params.GetChildValue("offset").c_str()));
    int total = 0;
    const std::vector<FakeRecordStore::Record> held = m_store.Query(
        kWaybillRecords, where, offset, std::max(0, std::atoi(params.GetChildValue("rows").c_str())), &total);
    // An id that finds nothing is left unanswered, while an empty waiting list is a proper reply
    // with no items.
    if (!id.empty() && held.empty())
        return {};
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    reply.AddChild("msg", "ok");
    CAPPParamItem* items = reply.AddArray("items");
    for (const FakeRecordStore::Record& waybill : held)
        YardAppend(items, YardFieldsOf(waybill));
    reply.SetChildValue("offset", std::to_string(offset));
    reply.SetChildValue("rows", std::to_string(items->children.size()));
    reply.SetChildValue("total", std::to_string(total));
    return YardReply(reply);
}

// The goods go under the kind's goodsTable name, so the same Document is sent as
// RZ_TMS_DISPATCH_RELATE_GOODS for a dispatch bill and as RZ_TRANSPORT_FEE for a transport record.
void FakeService::LoadingYard::AppendDocument(CAPPParamItem* items, const Document& document,
                                              const Mode& mode) const
{
    CAPPParamItem* item = items->AddObject("item");
    for (const auto& [name, value] : document.fields)
        item->AddChild(name, value);
    CAPPParamItem* goods = item->AddArray(mode.goodsTable);
    for (const Fields& row : document.goods)
        YardAppend(goods, row);
}

std::string FakeService::LoadingYard::QueryDocuments(const Mode& mode, const CAPPParamItem& params) const
{
    const std::string id = params.GetChildValue("id");
    // The workbench asks for its loaded vehicles, or for one of its documents by its id: the
    // transport orders loaded here carry their loading time, the others are the order pages'.
    const std::optional<Document> named = id.empty() ? std::nullopt : FindDocument(id);
    // Without an id the request must ask for transport_state "loaded". With one, the document must
    // be found and, if it is a transport order, have a loading time. Otherwise the request is left
    // unanswered.
    if (id.empty()
            ? params.GetChildValue("transport_state") != "loaded"
            : !named || (IsStoreKind(named->table) && YardValue(named->fields, "loading_time").empty()))
        return {};
    // Its loaded vehicles are the orders loaded here of the asking department, still loading.
    const std::string department = params.GetChildValue("department_id");
    const std::string state = params.GetChildValue("transport_order_state");
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    reply.AddChild("msg", "ok");
    CAPPParamItem* items = reply.AddArray("items");
    const size_t offset = static_cast<size_t>(std::max(0, std::atoi(params.GetChildValue("offset").c_str())));
    size_t index = 0;
    for (const auto& [documentId, document] : AllDocuments()) {
        // Applies to a request by id as well: an invalidated document, or one of another kind than
        // the path's, gives a reply with an empty list.
        if (document.invalid || document.table != mode.table || (!id.empty() && documentId != id))
            continue;
        // Department and state narrow the list of transport orders only, each when the request
        // names it. A request by id skips them, as do the other kinds.
        if (id.empty() && IsStoreKind(document.table) &&
            (YardValue(document.fields, "loading_time").empty() ||
             (!department.empty() && YardValue(document.fields, "department_id") != department) ||
             (!state.empty() && YardValue(document.fields, "transport_order_state") != state)))
            continue;
        // The index counts only the documents that passed the conditions above: with offset 2 the
        // first two matches are skipped and the third is the first one sent. There is no upper
        // limit, so the rest follow.
        if (index++ >= offset)
            AppendDocument(items, document, mode);
    }
    reply.SetChildValue("offset", std::to_string(offset));
    reply.SetChildValue("rows", std::to_string(items->children.size()));
    return YardReply(reply);
}

// Stores each posted document through the store's own Insert and then keeps it as a yard document.
// The first item alone decides whether the request is the yard's. Goods nested in an item are not
// taken over: a new document starts empty and is filled by LoadGoods.
std::string FakeService::LoadingYard::InsertDocuments(const Mode& mode, const CAPPParamItem& params)
{
    const CAPPParamItem* posted = params.FindChild("items");
    // The workbench's new documents carry their loading time; other inserts are not the yard's.
    if (posted == nullptr || posted->children.empty() ||
        posted->children.front()->FindChild("loading_time") == nullptr)
        return {};
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    reply.AddChild("msg", "ok");
    CAPPParamItem* items = reply.AddArray("items");
    for (const auto& child : posted->children) {
        Document document;
        document.table = mode.table;
        document.fields = YardFieldsOf(*child);
        if (IsStoreKind(document.table)) {
            // The store gives a transport order its id and number, loaded.
            CAPPParamItem fresh;
            // A posted id or number is left out, so it can't stand in the way of those the store
            // assigns.
            for (const auto& [name, value] : document.fields)
                if (name != "id" && name != "number")
                    fresh.AddChild(name, value);
            std::string refusal;
            const std::optional<FakeRecordStore::Record> stored =
                m_store.Insert(kTransportOrderRecords, fresh, &refusal);
            // The store's refusal is sent as the whole reply, and the items after this one are not
            // tried. Documents of earlier items are already stored.
            if (!stored)
                return refusal;
            // Read back from the stored record, since that is where the new id and number are; the
            // reply must show them to the workbench.
            document.fields = YardFieldsOf(*stored);
            YardSet(document.fields, "transport_state", "loaded");
            KeepDocument(stored->at("id"), document);
            AppendDocument(items, document, mode);
            continue;
        }
        // The store gives a dispatch bill or a transport record its id and number, loaded.
        CAPPParamItem fresh;
        for (const auto& [name, value] : document.fields)
            if (name != "id" && name != "number")
                fresh.AddChild(name, value);
        // Set whatever the request says, because StoredDocument returns only heads that are
        // "loaded". A new bill in another state could not be found for loading goods onto it.
        fresh.SetChildValue("transport_state", "loaded");
        std::string refusal;
        const std::optional<FakeRecordStore::Record> stored = m_store.Insert(*mode.heads, fresh, &refusal);
        if (!stored)
            return refusal;
        document.fields = YardFieldsOf(*stored);
        KeepDocument(stored->at("id"), document);
        AppendDocument(items, document, mode);
    }
    return YardReply(reply);
}

// Merges the posted fields into each document and replies with the whole of it, so fields not
// posted keep their values. The goods stay as they were.
std::string FakeService::LoadingYard::SaveDocuments(const Mode& mode, const CAPPParamItem& params,
                                                    bool /*insertNew*/)
{
    const CAPPParamItem* posted = params.FindChild("items");
    // The first item decides whether the request is the yard's. If its document is unknown the
    // request is left unanswered, whereas an unknown one further on is refused in the loop below.
    if (posted == nullptr || posted->children.empty() ||
        !FindDocument(posted->children.front()->GetChildValue("id")))
        return {};
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    reply.AddChild("msg", "ok");
    CAPPParamItem* items = reply.AddArray("items");
    for (const auto& child : posted->children) {
        const std::string id = child->GetChildValue("id");
        std::optional<Document> found = FindDocument(id);
        if (!found || found->invalid)
            return UnknownDocument(id);
        // The service keeps its own number and state; a save changes the rest.
        for (const auto& [name, value] : YardFieldsOf(*child))
            if (!IsStoreKind(found->table) || (name != "number" && name != "transport_order_state"))
                YardSet(found->fields, name, value);
        // Saved item by item, so a refusal of a later item leaves the earlier ones saved.
        KeepDocument(id, *found);
        AppendDocument(items, *found, mode);
    }
    return YardReply(reply);
}

// Marks documents invalid and sends their waybills back to waiting. The goods rows stay on the
// document as a record of what it carried, which is why IsLoaded and LoadCount pass over invalid
// documents.
std::string FakeService::LoadingYard::InvalidateDocuments(const Mode& /*mode*/, const CAPPParamItem& params)
{
    const CAPPParamItem* posted = params.FindChild("items");
    if (posted == nullptr || posted->children.empty() ||
        !FindDocument(posted->children.front()->GetChildValue("id")))
        return {};
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    reply.AddChild("msg", "ok");
    CAPPParamItem* items = reply.AddArray("items");
    for (const auto& child : posted->children) {
        const std::string id = child->GetChildValue("id");
        std::optional<Document> found = FindDocument(id);
        // An unknown id after the first item is skipped and doesn't appear in the reply.
        if (!found)
            continue;
        found->invalid = true;
        // Its waybills wait for loading again.
        for (const Fields& goods : found->goods)
            MoveWaybill(YardValue(goods, "shipping_order_id"), "waiting", id);
        KeepDocument(id, *found);
        CAPPParamItem* item = items->AddObject("item");
        item->AddChild("id", id);
        item->AddChild("vehicle_number", YardValue(found->fields, "vehicle_number"));
        item->AddChild("is_invalid", "1");
    }
    return YardReply(reply);
}

// Works in two passes: the first checks every item and changes nothing, the second loads them. A
// refusal therefore leaves documents and waybills as they were.
std::string FakeService::LoadingYard::LoadGoods(const Mode& mode, const CAPPParamItem& params)
{
    const CAPPParamItem* posted = params.FindChild("items");
    if (posted == nullptr || posted->children.empty() ||
        !FindDocument(posted->children.front()->GetChildValue(mode.goodsKey)))
        return {};
    // Checked first: a load with one waybill already on a vehicle, or not waiting, loads none of them.
    std::set<std::string> seen;
    for (const auto& child : posted->children) {
        const std::string waybill = child->GetChildValue("shipping_order_id");
        const std::optional<Document> document = FindDocument(child->GetChildValue(mode.goodsKey));
        // The document must also be of the kind the path stands for: a dispatch bill can't be
        // loaded through the transport-order path, even though FindDocument finds it.
        if (!document || document->invalid || document->table != mode.table)
            return UnknownDocument(child->GetChildValue(mode.goodsKey));
        const std::optional<Fields> held = FindWaybill(waybill);
        if (!held)
            return FakeRecordStore::UnknownRecord(kWaybillRecords, waybill);
        // A waybill already on a vehicle (or twice in one load) is out of order like any other
        // step its state does not allow.
        if (IsLoaded(waybill) || !seen.insert(waybill).second ||
            YardValue(*held, "shipping_order_state") != "waiting")
            return FakeRecordStore::OutOfOrder(kWaybillRecords, YardValue(*held, "number"));
    }
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    reply.AddChild("msg", "ok");
    CAPPParamItem* items = reply.AddArray("items");
    // The lookups below are dereferenced unchecked, because the first pass found each waybill and
    // document and m_mutex has been held since.
    for (const auto& child : posted->children) {
        const std::string waybill = child->GetChildValue("shipping_order_id");
        const std::string documentId = child->GetChildValue(mode.goodsKey);
        // The row starts as a copy of the waybill, and the posted fields then override it,
        // including the goodsKey that ties it to the document.
        Fields row = *FindWaybill(waybill);
        for (const auto& [name, value] : YardFieldsOf(*child))
            YardSet(row, name, value);
        // Must follow the merge, as both the waybill and the posted item may bring an "id" that is
        // not the goods row's.
        YardSet(row, "id", std::to_string(m_nextGoodsId++));
        // Read again for each item. With two waybills for one document, the second read already
        // has the first one's row, so saving adds to it; a copy taken before the loop would drop
        // that row.
        Document document = *FindDocument(documentId);
        document.goods.push_back(row);
        KeepDocument(documentId, document);
        // Takes the waybill out of "waiting", so it leaves the Inventory list and can't be loaded
        // a second time.
        MoveWaybill(waybill, "loading", documentId);
        YardAppend(items, row);
    }
    return YardReply(reply);
}

// Takes goods rows off by their own ids, not by waybill ids, and searches the documents for the
// one holding each. Ids that no document holds are skipped, but if that is true of all of them the
// request is left unanswered.
std::string FakeService::LoadingYard::UnloadGoods(const Mode& mode, const CAPPParamItem& params)
{
    const CAPPParamItem* posted = params.FindChild("items");
    // One set of copies serves the whole request. It is changed along with the store, so a second
    // row taken off the same document starts from the list already shortened, and an id posted
    // twice finds nothing the second time.
    std::vector<std::pair<std::string, Document>> documents = AllDocuments();
    const auto heldByYard = [&documents](const std::string& id) {
        for (const auto& [documentId, document] : documents)
            for (const Fields& goods : document.goods)
                if (YardValue(goods, "id") == id)
                    return true;
        return false;
    };
    if (posted == nullptr ||
        std::none_of(posted->children.begin(), posted->children.end(),
                     [&](const auto& child) { return heldByYard(child->GetChildValue("id")); }))
        return {};
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    reply.AddChild("msg", "ok");
    CAPPParamItem* items = reply.AddArray("items");
    for (const auto& child : posted->children) {
        const std::string id = child->GetChildValue("id");
        for (auto& [documentId, document] : documents) {
            const auto found =
                std::find_if(document.goods.begin(), document.goods.end(),
                             [&id](const Fields& goods) { return YardValue(goods, "id") == id; });
            if (found == document.goods.end())
                continue;
            // Copied out before the erase below, which makes the iterator invalid.
            const std::string waybill = YardValue(*found, "shipping_order_id");
            CAPPParamItem* item = items->AddObject("item");
            item->AddChild("id", id);
            item->AddChild(mode.goodsKey, documentId);
            item->AddChild("shipping_order_id", waybill);
            document.goods.erase(found);
            KeepDocument(documentId, document);
            MoveWaybill(waybill, "waiting", documentId);
            // Goods ids are numbered across all kinds, so one document at most holds the row and
            // the search can stop.
            break;
        }
    }
    return YardReply(reply);
}

// Counts a document's goods by destination station, one row for each, in the order the stations
// first occur. A document that is unknown or has no goods gets two fixed sample points instead.
std::string FakeService::LoadingYard::UnloadingPoints(const CAPPParamItem& params) const
{
    const std::string id = params.GetChildValue("id");
    const std::optional<Document> found = FindDocument(id);
    std::vector<Fields> points;
    if (!found || found->goods.empty()) {
        // A transport order of the arrival pages: its two sample points.
        points = {
            {{"dest_station_name", reinterpret_cast<const char*>(u8"上海浦东分拨中心")}, {"count", "3"}},
            {{"dest_station_name", reinterpret_cast<const char*>(u8"苏州工业园区站")}, {"count", "2"}}};
        std::vector<const Fields*> rows;
        for (const Fields& point : points)
            rows.push_back(&point);
        return YardPage(rows, params);
    }
    // The points still to arrive for an arrival, those arrived for its undoing.
    const std::string state = params.GetChildValue("transport_order_state");
    for (const Fields& goods : found->goods) {
        const std::string held = YardValue(goods, "transport_order_state");
        // Goods pass when either side names no state; they are left out only when both are given
        // and differ.
        if (!state.empty() && !held.empty() && held != state)
            continue;
        const std::string station = YardValue(goods, "dest_station_name");
        auto point = std::find_if(points.begin(), points.end(), [&station](const Fields& each) {
            return YardValue(each, "dest_station_name") == station;
        });
        // A new station starts at "0" and is raised by the common step below. Goods for stations
        // A, B and A give A a count of 2 and B a count of 1.
        if (point == points.end()) {
            points.push_back({{"dest_station_name", station}, {"count", "0"}});
            // Fetched again because push_back may move the vector's elements and leave the old
            // iterator invalid.
            point = points.end() - 1;
        }
        YardSet(*point, "count", std::to_string(std::atoi(YardValue(*point, "count").c_str()) + 1));
    }
    // Pointers are collected only once points is complete, as a later push_back could leave them
    // dangling. YardPage then reads through them while points is still alive.
    std::vector<const Fields*> rows;
    for (const Fields& point : points)
        rows.push_back(&point);
    return YardPage(rows, params);
}

// Gives waybill ids, not goods row ids, in the order the rows are held. An unknown document gives
// an empty list; an invalidated one still gives the waybills it carried.
std::vector<std::string> FakeService::LoadingYard::GoodsOf(const std::string& documentId) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<std::string> waybills;
    if (const std::optional<Document> found = FindDocument(documentId))
        for (const Fields& goods : found->goods)
            waybills.push_back(YardValue(goods, "shipping_order_id"));
    return waybills;
}

// Counts rows rather than stopping at the first as IsLoaded does, so a waybill held by two live
// documents shows as 2.
int FakeService::LoadingYard::LoadCount(const std::string& waybillId) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    int count = 0;
    for (const auto& [id, document] : AllDocuments())
        if (!document.invalid)
            for (const Fields& goods : document.goods)
                count += YardValue(goods, "shipping_order_id") == waybillId ? 1 : 0;
    return count;
}

// An unknown document and a field that isn't set both give an empty string.
std::string FakeService::LoadingYard::DocumentField(const std::string& documentId,
                                                    const std::string& field) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const std::optional<Document> found = FindDocument(documentId);
    return found ? YardValue(found->fields, field) : std::string();
}

// The table is the name as it stands in kYardModes, such as RZ_TMS_DISPATCH; another name gives an
// empty list.
std::vector<std::string> FakeService::LoadingYard::Documents(const std::string& table) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<std::string> ids;
    for (const auto& [id, document] : AllDocuments())
        if (!document.invalid && document.table == table)
            ids.push_back(id);
    return ids;
}

// Tops the waiting list of the sample's department up to count and never removes any, so a list
// already that long stays as it is. Nothing is done without the sample waybill to copy.
void FakeService::LoadingYard::FillWarehouse(size_t count)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Copies of the warehouse's first sample waybill, each under an id and a number of its own
    // above and before every other (a past day's, so the day's new numbers stay the service's).
    const std::optional<FakeRecordStore::Record> sample = m_store.Find(kWaybillRecords, "65001");
    if (!sample)
        return;
    const std::vector<FakeRecordStore::Condition> waiting = {{"department_id", {sample->at("department_id")}},
                                                             {"shipping_order_state", {"waiting"}}};
    // Only the total is wanted, so a single row is asked for and thrown away.
    int held = 0;
    (void)m_store.Query(kWaybillRecords, waiting, 0, 1, &held);
    CAPPParamItem waybill;
    // One item serves for all the copies, with only the id and number changed in between. The
    // rest, the sample's state among it, is the same in each, so the copies are waiting only if
    // the sample is.
    m_store.WriteRecord(*sample, waybill);
    // With 12 waiting and a count of 15, n runs over 12, 13 and 14, giving the ids 200013 to
    // 200015. Starting from held keeps a later call with a larger count from using the same ids
    // again.
    for (size_t n = static_cast<size_t>(held); n < count; ++n) {
        waybill.SetChildValue("id", std::to_string(200001 + n));
        waybill.SetChildValue("number", "HZ2611" + std::to_string(200001 + n));
        (void)m_store.Adopt(kWaybillRecords, waybill);
    }
}
