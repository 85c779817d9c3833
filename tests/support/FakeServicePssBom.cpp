// The service's production bill of materials on the record store (FakeServicePssBom.h).

#include "tests/support/FakeServicePssBom.h"

#include "tests/support/FakeRecordStore.h"
#include "tests/support/StoreReplies.h"

#include "src/params/ParamItem.h"

#include <memory>
#include <optional>

// A vacuum cup made of its liner, lid, seal (an older seal line withdrawn) and box, and a mug;
// new lines are numbered on above every sample.
const StoreTable kMesProductionBomRecords = {"mes_m_bom", "物料清单", "mes_m_bom.json",           nullptr, "",
                                             nullptr,     nullptr,    {"part_no", "sub_part_no"}, 9921};

namespace
{

using PssBomRow = FakeService::PssBomBook::Row;

// A u8 literal is made of char8_t, which does not convert to const char* by itself. The cast views
// the same bytes and copies nothing, so the result lives as long as the literal behind it.
const char* PssBomU8(const char8_t* text)
{
    return reinterpret_cast<const char*>(text);
}

// A stored line as the manager reads it: its plain fields.
PssBomRow PssBomPlain(FakeRecordStore& store, const FakeRecordStore::Record& held)
{
    CAPPParamItem node;
    store.WriteRecord(held, node);
    return store_replies::FieldsOf(node);
}

// The "rows" of the reply is counted from the lines really listed, not from the page size asked
// for, while offset and total are passed through from the caller. A save therefore passes 0 and 1
// with its single line.
std::string PssBomReply(FakeRecordStore& store, const std::vector<FakeRecordStore::Record>& rows, int offset,
                        int total)
{
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* items = reply.AddArray("items");
    for (const FakeRecordStore::Record& row : rows) {
        CAPPParamItem* item = items->AddObject("item");
        for (const auto& [field, value] : PssBomPlain(store, row))
            item->AddChild(field, value);
    }
    reply.AddChild("offset", std::to_string(offset));
    reply.AddChild("rows", std::to_string(rows.size()));
    reply.AddChild("total", std::to_string(total));
    return reply.ToJson();
}

} // namespace

std::string FakeService::PssBomBook::Answer(FakeService& service, const std::string& path,
                                            const CAPPParamItem& params)
{
    const char* const refusal = PssBomU8(u8R"({"code":"403","msg":"您没有该操作的权限"})");
    if (path == "/api/queryMESMBom") {
        // A sent id wins over the parent's code, so a request with both reads back one line and
        // ignores part_no.
        const std::string id = params.GetChildValue("id");
        const std::vector<FakeRecordStore::Condition> where = {
            id.empty() ? FakeRecordStore::Condition{"part_no", {params.GetChildValue("part_no")}}
                       : FakeRecordStore::Condition{"id", {id}}};
        const auto [offset, rows] = store_replies::PageOf(params);
        int total = 0;
        return PssBomReply(m_store, m_store.Query(kMesProductionBomRecords, where, offset, rows, &total),
                           offset, total);
    }
    if (path == "/api/insertMESMBom" || path == "/api/updateMESMBom") {
        const bool insert = path == "/api/insertMESMBom";
        if (service.RightWithheld(insert ? "mes_mbom_new" : "mes_mbom_update"))
            return refusal;
        const CAPPParamItem* posted = store_replies::FirstItem(params);
        if (posted == nullptr)
            return FakeRecordStore::MissingField(kMesProductionBomRecords, "items");
        // The request is const, so its plain fields are copied into a node of their own, where the
        // id and the is_invalid mark can be changed before the store sees them.
        const std::unique_ptr<CAPPParamItem> fields = store_replies::NodeOf(store_replies::FieldsOf(*posted));
        if (insert) {
            // A new line may not choose its own id, so a sent one is dropped. The is_invalid mark
            // is only filled in when empty: a sent "1" stays "1".
            fields->RemoveChildren("id");
            if (fields->GetChildValue("is_invalid").empty())
                fields->SetChildValue("is_invalid", "0");
            std::string refused;
            // When nothing is stored, the text the store left in refused is itself the answer.
            const std::optional<FakeRecordStore::Record> stored =
                m_store.Insert(kMesProductionBomRecords, *fields, &refused);
            return stored ? PssBomReply(m_store, {*stored}, 0, 1) : refused;
        }
        const std::string id = fields->GetChildValue("id");
        if (id.empty())
            return FakeRecordStore::MissingField(kMesProductionBomRecords, "id");
        if (!m_store.Update(kMesProductionBomRecords, id, *fields))
            return FakeRecordStore::UnknownRecord(kMesProductionBomRecords, id);
        // The line is read again after the update, so the reply shows it as stored and not just
        // the fields that were sent. The dereference relies on the update above having succeeded
        // for this id.
        return PssBomReply(m_store, {*m_store.Find(kMesProductionBomRecords, id)}, 0, 1);
    }
    if (path == "/api/deleteMESMBom") {
        if (service.RightWithheld("mes_mbom_delete"))
            return refusal;
        const std::vector<std::string> ids = store_replies::SentIds(params);
        if (ids.empty())
            return FakeRecordStore::MissingField(kMesProductionBomRecords, "items");
        // Every line is found before any goes.
        for (const std::string& id : ids)
            if (!m_store.Find(kMesProductionBomRecords, id))
                return FakeRecordStore::UnknownRecord(kMesProductionBomRecords, id);
        std::vector<FakeRecordStore::Record> removed;
        for (const std::string& id : ids) {
            (void)m_store.Remove(kMesProductionBomRecords, id);
            // The stored line is gone by now, so the reply gets a small record in its place, with
            // the id and the deletion mark.
            removed.push_back({{"id", id}, {"is_deleted", "1"}});
        }
        return PssBomReply(m_store, removed, 0, static_cast<int>(removed.size()));
    }
    return {};
}

std::vector<FakeService::PssBomBook::Row> FakeService::PssBomBook::Lines(const std::string& partNo) const
{
    // The store is held by reference, so this const method can still query it. The rows are copies
    // of the fields, and changing them does not change the store.
    std::vector<Row> found;
    for (const FakeRecordStore::Record& held :
         m_store.Query(kMesProductionBomRecords, {{"part_no", {partNo}}}))
        found.push_back(PssBomPlain(m_store, held));
    return found;
}

FakeService::PssBomBook& FakeService::PssBom()
{
    // The book is made on the first call, and the lock keeps two threads from making it twice. The
    // lock ends with this call, so work done through the returned reference is not covered by it.
    std::lock_guard<std::mutex> lock(m_stateMutex);
    if (!m_pssBom)
        m_pssBom = std::make_shared<PssBomBook>(*m_records);
    return *m_pssBom;
}
