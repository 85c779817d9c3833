// The service's manufacturing records (FakeServicePss.h): the design bill of materials of a parent
// goods code listed, one line read back by its id, saved and deleted; the production plans
// listed, read back with their material lines, saved, completed and invalidated.

#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeRecordTables.h"
#include "tests/support/FakeService.h"
#include "tests/support/FakeServicePss.h"
#include "tests/support/StoreReplies.h"

#include "src/json/Json.h"
#include "src/params/ParamItem.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace
{

// The cast changes the type alone, the UTF-8 bytes stay as they are. The result points into the
// text passed in, so it must outlive its use; the callers here pass string literals, which last
// for the whole run.
const char* MesU8(const char8_t* text)
{
    return reinterpret_cast<const char*>(text);
}

using MesRow = FakeRecordStore::Record;

// A reinterpret_cast is not allowed in a constant expression, so this one is const where the plain
// char name below can be constexpr.
const char* const kMesRefusal = MesU8(u8R"({"code":"403","msg":"您没有该操作的权限"})");
// The child of a plan that holds its material lines. The loops copying plain fields pass over it,
// so whatever must keep the lines has to handle this node by name.
constexpr const char* kMaterialsNode = "MES_M_BOM";

// A field the row does not have reads as empty text, so a caller need not tell a missing field
// from an empty one.
std::string MesField(const MesRow& row, const std::string& field)
{
    const auto found = row.find(field);
    return found != row.end() ? found->second : std::string();
}

// The plain fields of a stored record as the service sends them.
MesRow MesPlain(FakeRecordStore& store, const FakeRecordStore::Record& held)
{
    // The record is first written out as a node tree, because only there can a plain field be told
    // from a nested list by its children and type. The type test matters for an empty array, which
    // has no children and would otherwise be taken for a text.
    CAPPParamItem node;
    store.WriteRecord(held, node);
    MesRow row;
    for (const auto& field : node.children)
        if (field->children.empty() && field->type != "array" && field->type != "object")
            row[field->name] = field->value;
    return row;
}

// Builds the list reply from flat rows. The count in "rows" is that of this page, while total is
// the caller's count of all matches: the last page of 45 matches at offset 40 gives rows 5 and
// total 45.
std::string MesReply(const std::vector<MesRow>& rows, int offset, size_t total)
{
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* items = reply.AddArray("items");
    for (const MesRow& row : rows) {
        CAPPParamItem* item = items->AddObject("item");
        for (const auto& [field, value] : row)
            item->AddChild(field, value);
    }
    reply.AddChild("offset", std::to_string(offset));
    reply.AddChild("rows", std::to_string(rows.size()));
    reply.AddChild("total", std::to_string(total));
    return reply.ToJson();
}

// The ids a request names, in its "items".
std::vector<std::string> MesIds(const CAPPParamItem& params)
{
    // Without "items" the list stays empty, which the deletion refuses. An item without an id
    // still adds its entry, an empty text, so it is not silently dropped.
    std::vector<std::string> ids;
    if (const CAPPParamItem* items = params.FindChild("items"))
        for (const auto& item : items->children)
            ids.push_back(item->GetChildValue("id"));
    return ids;
}

// A plan's life cycle: completed while it waits for production; invalidated before it is done.
const std::vector<StoreStep> kPlanSteps = {
    {"/api/doneMESProductionPlan", &kMesPlanRecords, {"waiting"}, "done"},
    {"/api/invalidMESProductionPlan",
     &kMesPlanRecords,
     {"draft", "waiting"},
     "invalid",
     {{"is_invalid", "1"}}},
};

// The right a clerk needs for a step, matched to the step by its path.
struct PlanRight {
    const char* path;
    const char* right;
};
// These paths must be spelled as in kPlanSteps: a step that finds no row here is applied without
// asking for a right.
constexpr PlanRight kPlanRights[] = {
    {"/api/doneMESProductionPlan", "mes_production_plan_done"},
    {"/api/invalidMESProductionPlan", "mes_production_plan_invalid"},
};

// Answers the design lines' requests. An empty text means that the path is none of these, so every
// real answer, refusals included, must be JSON.
std::string MesDesignAnswer(FakeService& service, const std::string& path, const CAPPParamItem& params)
{
    FakeRecordStore& store = service.RecordStore();
    if (path == "/api/queryMESEBom") {
        // The id wins over the goods code: when one is sent, part_no is not read, and the query
        // names that line alone.
        const std::string id = params.GetChildValue("id");
        const std::vector<FakeRecordStore::Condition> where = {
            id.empty() ? FakeRecordStore::Condition{"part_no", {params.GetChildValue("part_no")}}
                       : FakeRecordStore::Condition{"id", {id}}};
        // The store cuts the page here and reports the count of all matches through total. The
        // plan list below cannot do so, as it filters further after the query.
        const auto [offset, rows] = store_replies::PageOf(params);
        int total = 0;
        std::vector<MesRow> page;
        for (const FakeRecordStore::Record& held :
             store.Query(kMesDesignBomRecords, where, offset, rows, &total))
            page.push_back(MesPlain(store, held));
        return MesReply(page, offset, static_cast<size_t>(total));
    }
    if (path == "/api/insertMESEBom" || path == "/api/updateMESEBom") {
        const bool insert = path == "/api/insertMESEBom";
        // The right is asked before the items are looked at, so a clerk without it gets the 403
        // even for an empty request.
        if (service.RightWithheld(insert ? "mes_ebom_new" : "mes_mbom_update"))
            return kMesRefusal;
        const CAPPParamItem* items = params.FindChild("items");
        if (items == nullptr || items->children.empty())
            return MesU8(u8R"({"code":"400","msg":"没有要保存的物料"})");
        // Only the first item is saved. Fields with children are left out, as a design line is
        // stored flat.
        CAPPParamItem posted;
        for (const auto& field : items->children.front()->children)
            if (field->children.empty())
                posted.SetChildValue(field->name, field->value);
        if (insert) {
            // A new line counts as in use unless the request says otherwise; an update gets no
            // such default, so it cannot reset the stored value.
            if (posted.GetChildValue("is_stop").empty())
                posted.SetChildValue("is_stop", "0");
            // Insert fills this with the JSON of its refusal when it returns no record, and that
            // text goes back unchanged.
            std::string refusal;
            const std::optional<FakeRecordStore::Record> stored =
                store.Insert(kMesDesignBomRecords, posted, &refusal);
            if (!stored)
                return refusal;
            return MesReply({MesPlain(store, *stored)}, 0, 1);
        }
        const std::string id = posted.GetChildValue("id");
        if (!store.Update(kMesDesignBomRecords, id, posted))
            return FakeRecordStore::UnknownRecord(kMesDesignBomRecords, id);
        // The line is read from the store again, so the reply shows it as held and not merely as
        // sent. Update has just succeeded for this id, so Find has a record to return.
        return MesReply({MesPlain(store, *store.Find(kMesDesignBomRecords, id))}, 0, 1);
    }
    if (path == "/api/deleteMESEBom") {
        if (service.RightWithheld("mes_ebom_delete"))
            return kMesRefusal;
        const std::vector<std::string> ids = MesIds(params);
        // Without this test an empty request would pass both loops below and be answered as a
        // successful deletion of nothing.
        if (ids.empty())
            return FakeRecordStore::MissingField(kMesDesignBomRecords, "id");
        // Every line is found before any goes.
        for (const std::string& id : ids)
            if (!store.Find(kMesDesignBomRecords, id))
                return FakeRecordStore::UnknownRecord(kMesDesignBomRecords, id);
        // The lines are gone once removed, so the reply is put together from the ids alone, each
        // marked deleted.
        std::vector<MesRow> removed;
        for (const std::string& id : ids) {
            (void)store.Remove(kMesDesignBomRecords, id);
            removed.push_back({{"id", id}, {"is_deleted", "1"}});
        }
        return MesReply(removed, 0, removed.size());
    }
    return {};
}

// Unlike MesReply, this writes the records straight into the reply, so their nested material lines
// are kept. An id the store does not hold is passed over without a refusal.
std::string MesPlanReply(FakeService& service, const std::vector<std::string>& ids)
{
    FakeRecordStore& store = service.RecordStore();
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* items = reply.AddArray("items");
    for (const std::string& id : ids)
        if (const std::optional<FakeRecordStore::Record> held = store.Find(kMesPlanRecords, id)) {
            CAPPParamItem* item = items->AddObject("item");
            store.WriteRecord(*held, *item);
            // A plan without materials still gets an empty array, so a reader finds the node in
            // every plan.
            if (item->FindChild(kMaterialsNode) == nullptr)
                (void)item->AddArray(kMaterialsNode);
        }
    // Counted from the items written, not the ids asked for: three ids with one unknown give 2.
    const std::string count = std::to_string(items->children.size());
    reply.AddChild("offset", "0");
    reply.AddChild("rows", count);
    reply.AddChild("total", count);
    return reply.ToJson();
}

// Answers the plans' requests, with an empty text for a path it does not know. The list sends
// plain fields only; a plan asked for by id, changed or inserted comes back with its material
// lines.
std::string MesPlanAnswer(FakeService& service, const std::string& path, const CAPPParamItem& params)
{
    FakeRecordStore& store = service.RecordStore();
    if (path == "/api/queryMESProductionPlan") {
        const std::string id = params.GetChildValue("id");
        // A sent id overrides the other filters and the paging. An unknown id is answered with
        // code 0 and no items.
        if (!id.empty())
            return MesPlanReply(service, {id});
        // The state is matched by the store's query; the number and name filters are matched in
        // the loop below, because they accept a part of the text.
        const std::string state = params.GetChildValue("process_state");
        std::vector<FakeRecordStore::Condition> where;
        if (!state.empty())
            where.push_back({"process_state", {state}});
        std::vector<MesRow> kept;
        for (const FakeRecordStore::Record& held : store.Query(kMesPlanRecords, where)) {
            MesRow plan = MesPlain(store, held);
            bool keep = true;
            for (const char* field : {"pp_number", "number", "name"}) {
                // An empty filter lets the plan through, and all those sent must match. For
                // instance "12" finds "A120", but a name that does not match still drops that
                // plan.
                const std::string wanted = params.GetChildValue(field);
                keep = keep && (wanted.empty() || MesField(plan, field).find(wanted) != std::string::npos);
            }
            // The sample plans stay listed whatever day the list's date range starts from.
            if (keep)
                kept.push_back(std::move(plan));
        }
        // The page is cut after filtering, so the total counts the matching plans. With 3 kept and
        // an offset of 20 the loop never runs: the page is empty and the total still 3.
        const auto [offset, rows] = store_replies::PageOf(params);
        std::vector<MesRow> page;
        for (size_t n = static_cast<size_t>(offset);
             n < kept.size() && page.size() < static_cast<size_t>(rows); ++n)
            page.push_back(kept[n]);
        return MesReply(page, offset, kept.size());
    }
    // StepOf gives null for a path that is no step, and the request then goes on to the insert
    // below.
    if (const StoreStep* step = FakeRecordStore::StepOf(kPlanSteps, path)) {
        for (const PlanRight& right : kPlanRights)
            if (path == right.path && service.RightWithheld(right.right))
                return kMesRefusal;
        // Apply reports its outcome only as JSON, so the text is parsed to read the code. A
        // refusal is passed on word for word; a success is replaced by the plans read again, which
        // carry their new state and their lines.
        const std::string applied = store.Apply(*step, params);
        CAPPParamItem answer;
        (void)ParseJsonText(&answer, applied.c_str(), static_cast<int>(applied.size()));
        if (answer.GetChildValue("code") != "0")
            return applied;
        return MesPlanReply(service, MesIds(params));
    }
    if (path == "/api/insertMESProductionPlan") {
        if (service.RightWithheld("mes_production_plan_new"))
            return kMesRefusal;
        const CAPPParamItem* items = params.FindChild("items");
        if (items == nullptr || items->children.empty())
            return MesU8(u8R"({"code":"400","msg":"没有要保存的计划"})");
        const CAPPParamItem& sent = *items->children.front();
        // A plan names the goods item it produces and a quantity above zero.
        for (const char* needed : {"number", "name", "quantity"})
            if (sent.GetChildValue(needed).empty())
                return MesU8(u8R"({"code":"400","msg":"生产计划缺少商品或生产数量"})");
        // atof reads text that does not start with a number as 0, so "abc" is refused here
        // together with "0" and "-5".
        if (std::atof(sent.GetChildValue("quantity").c_str()) <= 0)
            return MesU8(u8R"({"code":"400","msg":"生产数量必须大于0"})");
        CAPPParamItem plan;
        for (const auto& field : sent.children)
            if (field->children.empty() && field->type != "array" && field->type != "object")
                plan.SetChildValue(field->name, field->value);
        // The number and the record's id are the service's own.
        plan.RemoveChildren("pp_number");
        plan.RemoveChildren("id");
        if (plan.GetChildValue("is_invalid").empty())
            plan.SetChildValue("is_invalid", "0");
        // The material lines are an array, which the loop above skipped, so they are copied over
        // as a whole node. Without this the plan would be stored bare.
        if (const CAPPParamItem* lines = sent.FindChild(kMaterialsNode))
            plan.AppendCopy(lines);
        std::string refusal;
        const std::optional<FakeRecordStore::Record> stored = store.Insert(kMesPlanRecords, plan, &refusal);
        if (!stored)
            return refusal;
        return MesPlanReply(service, {stored->at("id")});
    }
    return {};
}

} // namespace

// Sorts by a piece of the path: plan requests contain it, everything else goes to the design
// lines. Paths unknown to either come back as an empty text.
std::string MesAnswer(FakeService& service, const std::string& path, const CAPPParamItem& params)
{
    if (path.find("MESProductionPlan") != std::string::npos)
        return MesPlanAnswer(service, path, params);
    return MesDesignAnswer(service, path, params);
}

// The stored plan's plain fields, without its material lines; an unknown id gives an empty record.
FakeRecordStore::Record MesPlan(FakeService& service, const std::string& id)
{
    const std::optional<FakeRecordStore::Record> held = service.RecordStore().Find(kMesPlanRecords, id);
    return held ? MesPlain(service.RecordStore(), *held) : FakeRecordStore::Record{};
}

// Reads the goods code's lines directly from the store, without a request, a right check or
// paging.
std::vector<FakeRecordStore::Record> MesDesignLines(FakeService& service, const std::string& partNo)
{
    std::vector<FakeRecordStore::Record> found;
    for (const FakeRecordStore::Record& held :
         service.RecordStore().Query(kMesDesignBomRecords, {{"part_no", {partNo}}}))
        found.push_back(MesPlain(service.RecordStore(), held));
    return found;
}
