// The fake service's print templates and printer bindings, tables of the record store (the
// templates started from the samples): listed by kind and department, read by id, and changed by
// the designer's save, apply, disable, delete and apply-to-department requests the way the
// service keeps them (one template in use per kind and department, a new version on every
// change), so that what a save stores is what the next read gets. A template the store does not
// hold, one without its kind or name, or the deletion of the one in use is refused.

#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeRecordTables.h"
#include "tests/support/FakeService.h"
#include "tests/support/StockQuantities.h"

#include "src/json/Json.h"
#include "src/params/ParamItem.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

namespace
{

// The columns that the version list and the answers to a save, apply or disable carry. The
// template's content is not among them, so a caller that needs it must ask for the template by
// /api/queryBillTemp.
constexpr const char* kListFields[] = {"id",   "company_id", "department_id", "type",
                                       "name", "version",    "is_used"};

// Gives the first child named "item", or null when the request has no items or none of that name.
// The pointer goes into params, which must outlive it. Further items in the same request are not
// looked at by the steps built on this.
const CAPPParamItem* FirstTemplateItem(const CAPPParamItem& params)
{
    const CAPPParamItem* items = params.FindChild("items");
    if (items == nullptr)
        return nullptr;
    for (const auto& child : items->children) {
        if (child->name == "item")
            return child.get();
    }
    return nullptr;
}

// "7|9" lists two departments; an empty text any.
bool InDepartments(const std::string& department, const std::string& wanted)
{
    if (wanted.empty())
        return true;
    std::istringstream parts(wanted);
    std::string part;
    // Parts are compared whole: department "7" is found in "7|9" but not in "17|9". An empty part,
    // as in "7||9", matches a template without a department.
    while (std::getline(parts, part, '|')) {
        if (part == department)
            return true;
    }
    return false;
}

using stock_quantities::FieldOf;

// Text that is empty or not a number counts as 0, so "" becomes "1" and "3" becomes "4".
std::string NextVersion(const std::string& version)
{
    return std::to_string(std::atoi(version.c_str()) + 1);
}

// The list's fields of the template, as a save or a step answers them.
std::string ListReplyOf(const std::map<std::string, std::string>& fields)
{
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* item = reply.AddArray("items")->AddObject("item");
    for (const char* name : kListFields)
        item->AddChild(name, FieldOf(fields, name));
    return reply.ToJson();
}

using Fields = FakeRecordStore::Record;

// Hands out copies, so a caller may write to the store while it walks them, as SetInUse does, but
// a change to a copy is kept only once it goes through Write.
std::vector<Fields> Templates(FakeRecordStore& store)
{
    return store.Query(kPrintTemplateRecords, {});
}

// An empty id finds nothing and the store is not asked. Save relies on this to tell a new template
// from a held one.
std::optional<Fields> FindTemplate(FakeRecordStore& store, const std::string& id)
{
    if (id.empty())
        return std::nullopt;
    return store.Find(kPrintTemplateRecords, id);
}

// The record to change is found by the id inside the fields, so pass a record read from the store,
// not one built afresh. The store's result is dropped, which leaves a failed update unseen here.
void Write(FakeRecordStore& store, const Fields& fields)
{
    (void)store.Update(kPrintTemplateRecords, FieldOf(fields, "id"), fields);
}

// The template the request's first item names, or the refusal of a request naming none held.
std::optional<Fields> NamedTemplate(FakeRecordStore& store, const CAPPParamItem& params, std::string& refusal)
{
    // The refusal is set exactly when nothing is returned, so callers answer it as it stands. A
    // template returned also means that the request has a first item, which is why
    // CopyToDepartment and Rename use FirstTemplateItem without a null check.
    const CAPPParamItem* sent = FirstTemplateItem(params);
    const std::string id = sent != nullptr ? sent->GetChildValue("id") : std::string();
    if (id.empty()) {
        refusal = FakeRecordStore::MissingField(kPrintTemplateRecords, "id");
        return std::nullopt;
    }
    std::optional<Fields> held = FindTemplate(store, id);
    if (!held)
        refusal = FakeRecordStore::UnknownRecord(kPrintTemplateRecords, id);
    return held;
}

// The version list: the kind's templates (every kind without one) of the departments, paged.
std::string ListTemplates(FakeRecordStore& store, const CAPPParamItem& params)
{
    const std::string type = params.GetChildValue("type");
    const std::string departments = params.GetChildValue("department_id");
    // A negative offset counts as 0. Rows that are missing, 0 or negative set no limit and answer
    // everything from the offset on.
    const int offset = std::max(0, std::atoi(params.GetChildValue("offset").c_str()));
    const int rows = std::atoi(params.GetChildValue("rows").c_str());
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* items = reply.AddArray("items");
    int index = 0;
    for (const Fields& fields : Templates(store)) {
        if ((!type.empty() && FieldOf(fields, "type") != type) ||
            !InDepartments(FieldOf(fields, "department_id"), departments))
            continue;
        // The index counts the templates that passed the filters, not all those stored. With five
        // matches, offset 2 and rows 2 answer the matches at index 2 and 3.
        if (index >= offset && (rows <= 0 || index < offset + rows)) {
            CAPPParamItem* item = items->AddObject("item");
            for (const char* name : kListFields)
                item->AddChild(name, FieldOf(fields, name));
        }
        ++index;
    }
    reply.AddChild("offset", std::to_string(offset));
    // The rows answered are those on this page, neither the number asked for nor the total: with
    // five matches, offset 4 and rows 2 give "1".
    reply.AddChild("rows", std::to_string(items->children.size()));
    return reply.ToJson();
}

// Answers whole records, content included, unlike the version list. Without an id it answers all
// templates, and an id not held gives code 0 with empty items, not a refusal.
std::string ReadTemplate(FakeRecordStore& store, const CAPPParamItem& params)
{
    const std::string id = params.GetChildValue("id");
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* items = reply.AddArray("items");
    for (const Fields& fields : Templates(store)) {
        if (!id.empty() && FieldOf(fields, "id") != id)
            continue;
        CAPPParamItem* item = items->AddObject("item");
        for (const auto& [name, value] : fields)
            item->AddChild(name, value);
    }
    return reply.ToJson();
}

// A template without a known id is a new one; the answer names the id the service gave it.
std::string Save(FakeRecordStore& store, const CAPPParamItem& params)
{
    const CAPPParamItem* sent = FirstTemplateItem(params);
    if (sent == nullptr)
        return FakeRecordStore::MissingField(kPrintTemplateRecords, "items");
    // Held templates go through this check too, so a change must send the required fields again
    // and not just what differs.
    for (const char* field : kPrintTemplateRecords.required)
        if (sent->GetChildValue(field).empty())
            return FakeRecordStore::MissingField(kPrintTemplateRecords, field);
    const std::string id = sent->GetChildValue("id");
    std::optional<Fields> held = FindTemplate(store, id);
    // Only an empty id starts a new template; an id that is sent but not held is refused.
    if (!id.empty() && !held)
        return FakeRecordStore::UnknownRecord(kPrintTemplateRecords, id);
    // A new template starts at version "0" because the step below raises it, so its first save
    // stores "1". A held one at "4" is stored as "5".
    Fields fields = held ? *held : Fields{{"company_id", "1001"}, {"is_used", "0"}, {"version", "0"}};
    // Just these four fields are taken from the request. The id, company and use mark stay as
    // held, so saving a template in use does not take it out of use.
    for (const char* name : {"type", "name", "department_id", "content"})
        fields[name] = sent->GetChildValue(name);
    fields["version"] = NextVersion(fields["version"]);
    if (held) {
        Write(store, fields);
    } else {
        CAPPParamItem record;
        for (const auto& [name, value] : fields)
            record.AddChild(name, value);
        std::string refusal;
        const std::optional<Fields> stored = store.Insert(kPrintTemplateRecords, record, &refusal);
        if (!stored)
            return refusal;
        // The stored record replaces the local one because it carries the id given on insert,
        // which the answer must name.
        fields = *stored;
    }
    return ListReplyOf(fields);
}

// One template in use per kind and department: applying one takes the others out of use.
std::string SetInUse(FakeRecordStore& store, const CAPPParamItem& params, bool used)
{
    std::string refusal;
    std::optional<Fields> fields = NamedTemplate(store, params, refusal);
    if (!fields)
        return refusal;
    if (used) {
        // The others are changed before the named one is written. If 3 is in use and 5 of the same
        // kind and department is applied, 3 gets is_used "0" and a new version, then 5 gets "1"
        // and a new version. Templates that were not in use keep their version. Disabling skips
        // this loop and may leave the department with none in use.
        for (Fields other : Templates(store)) {
            if (other["id"] != (*fields)["id"] && other["type"] == (*fields)["type"] &&
                other["department_id"] == (*fields)["department_id"] && other["is_used"] == "1") {
                other["is_used"] = "0";
                other["version"] = NextVersion(other["version"]);
                Write(store, other);
            }
        }
    }
    (*fields)["is_used"] = used ? "1" : "0";
    (*fields)["version"] = NextVersion((*fields)["version"]);
    Write(store, *fields);
    return ListReplyOf(*fields);
}

// Takes the first item alone; other templates named in the same request stay.
std::string Delete(FakeRecordStore& store, const CAPPParamItem& params)
{
    std::string refusal;
    const std::optional<Fields> found = NamedTemplate(store, params, refusal);
    if (!found)
        return refusal;
    // The template in use is taken out of use before it can go.
    if (FieldOf(*found, "is_used") == "1")
        return FakeRecordStore::OutOfOrder(kPrintTemplateRecords, FieldOf(*found, "name"));
    const std::string id = FieldOf(*found, "id");
    (void)store.Remove(kPrintTemplateRecords, id);
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    reply.AddArray("items")->AddObject("item")->AddChild("id", id);
    return reply.ToJson();
}

// The other department gets a copy of its own, not in use.
std::string CopyToDepartment(FakeRecordStore& store, const CAPPParamItem& params)
{
    std::string refusal;
    const std::optional<Fields> fields = NamedTemplate(store, params, refusal);
    if (!fields)
        return refusal;
    const std::string department = FirstTemplateItem(params)->GetChildValue("department_id");
    // Refuses a department that is empty, "0", negative or does not start with a number, before
    // anything is stored.
    if (std::atoi(department.c_str()) <= 0)
        return FakeRecordStore::MissingField(kPrintTemplateRecords, "department_id");
    // The id is left out so that the insert makes a record of its own and the source stays as it
    // is. The three values set below replace the copied ones: a source at version "6" and in use
    // gives a copy at "1", not in use.
    CAPPParamItem record;
    for (const auto& [name, value] : *fields)
        if (name != "id")
            record.AddChild(name, value);
    record.SetChildValue("department_id", department);
    record.SetChildValue("is_used", "0");
    record.SetChildValue("version", "1");
    const std::optional<Fields> copy = store.Insert(kPrintTemplateRecords, record, &refusal);
    if (!copy)
        return refusal;
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* item = reply.AddArray("items")->AddObject("item");
    item->AddChild("id", FieldOf(*copy, "id"));
    item->AddChild("department_id", department);
    return reply.ToJson();
}

// Changes the name and the version and writes the rest back as held, so no content needs to be
// sent. The template is looked up first, so an id not held is refused before a missing name is.
std::string Rename(FakeRecordStore& store, const CAPPParamItem& params)
{
    std::string refusal;
    std::optional<Fields> fields = NamedTemplate(store, params, refusal);
    if (!fields)
        return refusal;
    const std::string name = FirstTemplateItem(params)->GetChildValue("name");
    if (name.empty())
        return FakeRecordStore::MissingField(kPrintTemplateRecords, "name");
    (*fields)["name"] = name;
    (*fields)["version"] = NextVersion((*fields)["version"]);
    Write(store, *fields);
    return R"({"code":"0","msg":"ok"})";
}

// The service keeps one binding per department, type, template and printer.
std::string KeepBindings(FakeRecordStore& store, const CAPPParamItem& params)
{
    const CAPPParamItem* items = params.FindChild("items");
    if (items == nullptr)
        return FakeRecordStore::MissingField(kPrinterBindingRecords, "items");
    for (const auto& item : items->children) {
        // Built from the named fields alone, so an id in the request is not carried over.
        CAPPParamItem binding;
        for (const char* name :
             {"department_id", "type", "print_temp_id", "printer_name", "horizontal", "vertical"})
            binding.AddChild(name, item->GetChildValue(name));
        // Horizontal and vertical are not part of the match, so sending a binding again with other
        // values replaces the kept one. The removal has to come before the insert, or it would
        // take the new binding as well. If one request repeats a binding, the last one stays.
        for (const Fields& kept :
             store.Query(kPrinterBindingRecords, {{"department_id", {item->GetChildValue("department_id")}},
                                                  {"type", {item->GetChildValue("type")}},
                                                  {"print_temp_id", {item->GetChildValue("print_temp_id")}},
                                                  {"printer_name", {item->GetChildValue("printer_name")}}}))
            (void)store.Remove(kPrinterBindingRecords, FieldOf(kept, "id"));
        (void)store.Insert(kPrinterBindingRecords, binding);
    }
    return R"({"code":"0","msg":"ok"})";
}

// The printers set up for the departments asked ("7|9": any of them), of the kind asked.
std::string ListBindings(FakeRecordStore& store, const CAPPParamItem& params)
{
    std::vector<FakeRecordStore::Condition> where;
    if (const std::string departments = params.GetChildValue("department_id"); !departments.empty()) {
        FakeRecordStore::Condition department{"department_id", {}};
        for (size_t from = 0; from <= departments.size();) {
            // The minimum turns "no bar found" into the end of the text. For "7|9" the first turn
            // takes "7" and moves to 2, the second takes "9" and moves to 4, past the size of 3,
            // which ends the loop.
            const size_t bar = std::min(departments.find('|', from), departments.size());
            department.values.push_back(departments.substr(from, bar - from));
            from = bar + 1;
        }
        where.push_back(department);
    }
    // Without a type no condition is added, so bindings of all kinds are listed.
    if (const std::string type = params.GetChildValue("type"); !type.empty())
        where.push_back({"type", {type}});
    return store.ListReply(kPrinterBindingRecords, where, std::atoi(params.GetChildValue("offset").c_str()),
                           std::atoi(params.GetChildValue("rows").c_str()));
}

} // namespace

// Paths are compared whole, and an empty text means that the path is none of those handled here.
std::string FakeService::TemplateAnswer(const std::string& path, const CAPPParamItem& params)
{
    FakeRecordStore& store = RecordStore();
    if (path == "/api/queryBillTempVersion")
        return ListTemplates(store, params);
    if (path == "/api/queryBillTemp")
        return ReadTemplate(store, params);
    if (path == "/api/saveBillTemp")
        return Save(store, params);
    if (path == "/api/applyBillTemp" || path == "/api/enableBillTemp")
        return SetInUse(store, params, true);
    if (path == "/api/disableBillTemp")
        return SetInUse(store, params, false);
    if (path == "/api/deleteBillTemp")
        return Delete(store, params);
    if (path == "/api/applyBillTempToDP")
        return CopyToDepartment(store, params);
    if (path == "/api/updateBillTempName")
        return Rename(store, params);
    if (path == "/api/updateSetupPrinter")
        return KeepBindings(store, params);
    if (path == "/api/querySetupPrinter")
        return ListBindings(store, params);
    return {};
}

// A template not held and a field held empty both give an empty text, so this alone cannot show
// that a template exists.
std::string FakeService::TemplateField(const std::string& id, const std::string& field)
{
    const std::optional<Fields> fields = FindTemplate(RecordStore(), id);
    return fields ? FieldOf(*fields, field.c_str()) : std::string();
}

// The department is matched as one value: "7|9" is not split here as it is in the version list.
std::vector<std::string> FakeService::TemplateIds(const std::string& type, const std::string& departmentId)
{
    std::vector<std::string> ids;
    for (const Fields& fields :
         RecordStore().Query(kPrintTemplateRecords, {{"type", {type}}, {"department_id", {departmentId}}}))
        ids.push_back(FieldOf(fields, "id"));
    return ids;
}
