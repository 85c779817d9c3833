// The stand-in's board notes and consignor remarks on the record store. A note is pinned to the
// waybill or the dispatch it names and listed with that one's notes; a change or a deletion names
// a note the store holds, or the whole request is refused. A consignor's remark is one per branch,
// written over by each save and read back by the next look-up.

#include "tests/support/FakeServiceBoardNotes.h"

#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeServiceMasterDataStore.h"
#include "tests/support/StoreReplies.h"
#include "tests/support/StoreSaves.h"

#include "src/params/ParamItem.h"

#include <string>
#include <vector>

// These three tables stay outside the named namespace because the header declares them extern for
// other files. Without that earlier declaration a const at this scope would have internal linkage
// and could not be linked from elsewhere.
const StoreTable kWaybillNoteRecords = {
    "rz_shipping_order_note", "看板信息", nullptr, nullptr, "", nullptr, nullptr,
    {"shipping_order_id"},    530001};
const StoreTable kDispatchNoteRecords = {"dispatch_note", "看板信息", nullptr,         nullptr, "",
                                         nullptr,         nullptr,    {"dispatch_id"}, 530001};
const StoreTable kConsignorRemarkRecords = {"rz_consignor_remark",
                                            "发货单位备注",
                                            nullptr,
                                            nullptr,
                                            "",
                                            nullptr,
                                            nullptr,
                                            {"consignor_name", "department_id"},
                                            1};

// A named namespace: the support files are compiled in unity batches.
namespace board_notes
{

using Record = FakeRecordStore::Record;
using master_store::Utf8;
using store_replies::Field;

// What differs between the two sorts of note. NoteAnswer runs the same code for each row of
// kNoteKinds, so another sort of note needs a table and a row there, not a new branch.
struct NoteKind {
    const char* noun; // "SOrderNote" in "/api/insertSOrderNote"
    const StoreTable* table;
    // The field holding the id of the waybill or dispatch. It is the query's condition and is also
    // copied from a sent note on a save.
    const char* owner;
};

const NoteKind kNoteKinds[] = {
    {"SOrderNote", &kWaybillNoteRecords, "shipping_order_id"},
    {"DispatchNote", &kDispatchNoteRecords, "dispatch_id"},
};

// The caller picks the owner field, so one helper builds samples for both tables; branch, operator
// and operator name are the same in each.
Record SampleNote(const char* id, const char* ownerField, const char* owner, const char* level,
                  const char8_t* remark, const char* created)
{
    return {{"id", id},
            {ownerField, owner},
            {"department_id", "12"},
            {"level", level},
            {"remark", Utf8(remark)},
            {"op", "demo"},
            {"op_name", Utf8(u8"王调度")},
            {"created_time", created}};
}

// The sent notes with only the fields a note takes from its form, into kept.
const CAPPParamItem& NoteFields(const CAPPParamItem& params, const char* owner, CAPPParamItem& kept)
{
    // The result is built in the caller's object and returned by reference, so that object must
    // outlive the call the result is passed to.
    CAPPParamItem* items = kept.AddArray("items");
    for (const CAPPParamItem* sent : store_replies::ItemsOf(params)) {
        CAPPParamItem* item = items->AddObject("item");
        // A field the request leaves out stays out, while one sent empty is copied as empty.
        // Anything else, such as a sent "op" or "created_time", is dropped here.
        for (const char* field : {"id", owner, "department_id", "level", "remark"})
            if (const CAPPParamItem* value = sent->FindChild(field))
                item->AddChild(field, value->value);
    }
    return kept;
}

// An empty result means the path belongs to another kind, which BoardNoteAnswer takes as the sign
// to try the next one.
std::string NoteAnswer(FakeRecordStore& store, const NoteKind& kind, const std::string& path,
                       const CAPPParamItem& params)
{
    const StoreTable& table = *kind.table;
    // The whole path is compared: "insert" with the noun "DispatchNote" gives
    // "/api/insertDispatchNote".
    const auto named = [&kind](const char* verb) { return std::string("/api/") + verb + kind.noun; };
    if (path == named("query")) {
        const std::string owner = params.GetChildValue(kind.owner);
        if (owner.empty())
            return FakeRecordStore::MissingField(table, kind.owner);
        // The page's count is used only when the request sends "rows"; otherwise 0 is passed, as
        // for the consignor remark's reply.
        const auto [offset, count] = store_replies::PageOf(params);
        return store_replies::RowsReply(store.Query(table, {{kind.owner, {owner}}}), offset,
                                        params.GetChildValue("rows").empty() ? 0 : count);
    }
    CAPPParamItem kept;
    // Operator and creation time are supplied here, since NoteFields lets none through from the
    // form.
    if (path == named("insert"))
        return store_saves::Insert(
            store, table, NoteFields(params, kind.owner, kept),
            {{"op", "demo"}, {"op_name", Utf8(u8"演示用户")}, {"created_time", store_replies::NowText()}});
    if (path == named("update"))
        return store_saves::Update(store, table, NoteFields(params, kind.owner, kept));
    if (path == named("delete"))
        return master_store::RemoveAll(store, table, params);
    return {};
}

// Look-up and save share the checks and the reply; the save only adds a write and a second read in
// between.
std::string ConsignorRemark(FakeRecordStore& store, const std::string& path, const CAPPParamItem& params)
{
    const CAPPParamItem* first = store_replies::FirstItem(params);
    // The fields may sit in the first item or directly in the request; further items are ignored.
    const CAPPParamItem& sent = first != nullptr ? *first : params;
    const std::string consignor = sent.GetChildValue("consignor_name");
    const std::string department = sent.GetChildValue("department_id");
    // Checked in this order, so a request lacking both fields is refused for "consignor_name".
    for (const auto& [field, value] :
         {std::pair{"consignor_name", consignor}, std::pair{"department_id", department}})
        if (value.empty())
            return FakeRecordStore::MissingField(kConsignorRemarkRecords, field);
    const std::vector<FakeRecordStore::Condition> where = {{"consignor_name", {consignor}},
                                                           {"department_id", {department}}};
    std::vector<Record> held = store.Query(kConsignorRemarkRecords, where, 0, 1);
    if (path == "/api/updateConsignorRemark") {
        // An empty remark is not refused, but passed on as empty text.
        const Record remark = {{"consignor_name", consignor},
                               {"department_id", department},
                               {"remark", sent.GetChildValue("remark")}};
        // The first save for a consignor and branch inserts a row; later ones update that row by
        // its id, which keeps the pair to one remark.
        if (held.empty())
            (void)store.Insert(kConsignorRemarkRecords, *store_replies::NodeOf(remark));
        else
            (void)store.Update(kConsignorRemarkRecords, Field(held.front(), "id"), remark);
        // Read again, because the rows held so far predate the save.
        held = store.Query(kConsignorRemarkRecords, where, 0, 1);
    }
    // The store's id is left out of the reply. This has to follow the update, which needs it.
    for (Record& remark : held)
        remark.erase("id");
    return store_replies::RowsReply(held, 0, 0);
}

} // namespace board_notes

void SeedBoardNotes(FakeRecordStore& store)
{
    using namespace board_notes;
    // A query for waybill 61001 finds two of these notes, one for 61002 finds the third.
    master_store::Adopt(
        store, kWaybillNoteRecords,
        {SampleNote("530001", "shipping_order_id", "61001", "1",
                    u8"客户要求周五前送达，送货前一小时电话联系收货人李红。", "2026-12-17 08:40:00"),
         SampleNote("530002", "shipping_order_id", "61001", "2",
                    u8"外包装有一处破损，已加固，装卸时注意轻放。", "2026-12-17 10:05:00"),
         SampleNote("530003", "shipping_order_id", "61002", "3", u8"收货人周末不收货。",
                    "2026-12-16 16:30:00")});
    // The id carries on from the waybill samples, so no sample note shares its id with another
    // across the two tables.
    master_store::Adopt(store, kDispatchNoteRecords,
                        {SampleNote("530004", "dispatch_id", "6201", "2",
                                    u8"司机已出发，预计明早六点到宁波。", "2026-12-15 21:10:00")});
    const std::string consignor = Utf8(u8"杭州恒达纺织有限公司");
    const std::string regular = Utf8(u8"老客户，月结。每周三固定发货，超过2吨需提前一天预约车辆。");
    // The demo's own branch (7) keeps a note on the consignor too, so 开单 → F1 shows one.
    master_store::Adopt(
        store, kConsignorRemarkRecords,
        {{{"id", "1"}, {"consignor_name", consignor}, {"department_id", "12"}, {"remark", regular}},
         {{"id", "2"},
          {"consignor_name", consignor},
          {"department_id", "13"},
          {"remark", Utf8(u8"义乌分部：只收现付。")}},
         {{"id", "3"}, {"consignor_name", consignor}, {"department_id", "7"}, {"remark", regular}}});
}

std::string BoardNoteAnswer(FakeRecordStore& store, const std::string& path, const CAPPParamItem& params)
{
    using namespace board_notes;
    if (path == "/api/queryConsignorRemark" || path == "/api/updateConsignorRemark")
        return ConsignorRemark(store, path, params);
    // "/api/queryDispatchNote" gets an empty answer from the first kind and is then answered by
    // the second. A refusal is text too, so it also ends the search.
    for (const NoteKind& kind : kNoteKinds)
        if (std::string answer = NoteAnswer(store, kind, path, params); !answer.empty())
            return answer;
    return {};
}
