// The fake service's print templates (FakeTemplateShelf.h) in the record store.

#include "tests/support/FakeTemplateShelf.h"
#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeRecordTables.h"

#include "src/json/Json.h"
#include "src/params/ParamItem.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

namespace
{

constexpr const char* kListFields[] = {"id", "company_id", "department_id", "type", "name", "version", "is_used"};

const CAPPParamItem* FirstItem(const CAPPParamItem& params)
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
    while (std::getline(parts, part, '|')) {
        if (part == department)
            return true;
    }
    return false;
}

std::string TemplateRefusal(const char* code, const char* message)
{
    CAPPParamItem reply;
    reply.AddChild("code", code);
    reply.AddChild("msg", message);
    return reply.ToJson();
}

std::string FieldOf(const std::map<std::string, std::string>& fields, const char* name)
{
    const auto found = fields.find(name);
    return found != fields.end() ? found->second : std::string();
}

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

} // namespace

FakeService::TemplateShelf::TemplateShelf(FakeRecordStore& store) : m_store(store) {}

std::vector<FakeService::TemplateShelf::Fields> FakeService::TemplateShelf::Templates() const
{
    return m_store.Query(kPrintTemplateRecords, {});
}

std::optional<FakeService::TemplateShelf::Fields> FakeService::TemplateShelf::Find(const std::string& id) const
{
    if (id.empty())
        return std::nullopt;
    return m_store.Find(kPrintTemplateRecords, id);
}

void FakeService::TemplateShelf::Write(const Fields& fields)
{
    (void)m_store.Update(kPrintTemplateRecords, FieldOf(fields, "id"), fields);
}

std::string FakeService::TemplateShelf::Answer(const std::string& path, const CAPPParamItem& params)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (path == "/api/queryBillTempVersion")
        return List(params);
    if (path == "/api/queryBillTemp")
        return Record(params);
    if (path == "/api/saveBillTemp")
        return Save(params);
    if (path == "/api/applyBillTemp")
        return SetInUse(params, true);
    if (path == "/api/disableBillTemp")
        return SetInUse(params, false);
    if (path == "/api/deleteBillTemp")
        return Delete(params);
    if (path == "/api/applyBillTempToDP")
        return CopyToDepartment(params);
    if (path == "/api/enableBillTemp")
        return SetInUse(params, true);
    if (path == "/api/updateBillTempName")
        return Rename(params);
    if (path == "/api/updateSetupPrinter")
        return KeepBindings(params);
    return {};
}

// The version list: the kind's templates (every kind without one) of the departments, paged.
std::string FakeService::TemplateShelf::List(const CAPPParamItem& params) const
{
    const std::string type = params.GetChildValue("type");
    const std::string departments = params.GetChildValue("department_id");
    const int offset = std::max(0, std::atoi(params.GetChildValue("offset").c_str()));
    const int rows = std::atoi(params.GetChildValue("rows").c_str());
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* items = reply.AddArray("items");
    int index = 0;
    for (const Fields& fields : Templates()) {
        if ((!type.empty() && FieldOf(fields, "type") != type) || !InDepartments(FieldOf(fields, "department_id"), departments))
            continue;
        if (index >= offset && (rows <= 0 || index < offset + rows)) {
            CAPPParamItem* item = items->AddObject("item");
            for (const char* name : kListFields)
                item->AddChild(name, FieldOf(fields, name));
        }
        ++index;
    }
    reply.AddChild("offset", std::to_string(offset));
    reply.AddChild("rows", std::to_string(items->children.size()));
    return reply.ToJson();
}

std::string FakeService::TemplateShelf::Record(const CAPPParamItem& params) const
{
    const std::string id = params.GetChildValue("id");
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* items = reply.AddArray("items");
    for (const Fields& fields : Templates()) {
        if (!id.empty() && FieldOf(fields, "id") != id)
            continue;
        CAPPParamItem* item = items->AddObject("item");
        for (const auto& [name, value] : fields)
            item->AddChild(name, value);
    }
    return reply.ToJson();
}

// A template without a known id is a new one; the answer names the id the service gave it.
std::string FakeService::TemplateShelf::Save(const CAPPParamItem& params)
{
    const CAPPParamItem* sent = FirstItem(params);
    if (sent == nullptr || sent->GetChildValue("name").empty() || sent->GetChildValue("type").empty())
        return TemplateRefusal("400", "模板信息不完整");
    std::optional<Fields> held = Find(sent->GetChildValue("id"));
    Fields fields = held ? *held : Fields{{"company_id", "1001"}, {"is_used", "0"}, {"version", "0"}};
    for (const char* name : {"type", "name", "department_id", "content"})
        fields[name] = sent->GetChildValue(name);
    fields["version"] = NextVersion(fields["version"]);
    if (held) {
        Write(fields);
    } else {
        CAPPParamItem record;
        for (const auto& [name, value] : fields)
            record.AddChild(name, value);
        std::string refusal;
        const std::optional<Fields> stored = m_store.Insert(kPrintTemplateRecords, record, &refusal);
        if (!stored)
            return refusal;
        fields = *stored;
    }
    return ListReplyOf(fields);
}

// One template in use per kind and department: applying one takes the others out of use.
std::string FakeService::TemplateShelf::SetInUse(const CAPPParamItem& params, bool used)
{
    const CAPPParamItem* sent = FirstItem(params);
    std::optional<Fields> fields = sent != nullptr ? Find(sent->GetChildValue("id")) : std::nullopt;
    if (!fields)
        return TemplateRefusal("1", "模板不存在");
    if (used) {
        for (Fields other : Templates()) {
            if (other["id"] != (*fields)["id"] && other["type"] == (*fields)["type"] &&
                other["department_id"] == (*fields)["department_id"] && other["is_used"] == "1") {
                other["is_used"] = "0";
                other["version"] = NextVersion(other["version"]);
                Write(other);
            }
        }
    }
    (*fields)["is_used"] = used ? "1" : "0";
    (*fields)["version"] = NextVersion((*fields)["version"]);
    Write(*fields);
    return ListReplyOf(*fields);
}

std::string FakeService::TemplateShelf::Delete(const CAPPParamItem& params)
{
    const CAPPParamItem* sent = FirstItem(params);
    const std::string id = sent != nullptr ? sent->GetChildValue("id") : std::string();
    const std::optional<Fields> found = Find(id);
    if (!found)
        return TemplateRefusal("1", "模板不存在");
    if (FieldOf(*found, "is_used") == "1")
        return TemplateRefusal("1", "模板正在使用，不能删除");
    (void)m_store.Remove(kPrintTemplateRecords, id);
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    reply.AddArray("items")->AddObject("item")->AddChild("id", id);
    return reply.ToJson();
}

// The other department gets a copy of its own, not in use.
std::string FakeService::TemplateShelf::CopyToDepartment(const CAPPParamItem& params)
{
    const CAPPParamItem* sent = FirstItem(params);
    const std::optional<Fields> fields = sent != nullptr ? Find(sent->GetChildValue("id")) : std::nullopt;
    const std::string department = sent != nullptr ? sent->GetChildValue("department_id") : std::string();
    if (!fields || std::atoi(department.c_str()) <= 0)
        return TemplateRefusal("1", "模板或部门不存在");
    CAPPParamItem record;
    for (const auto& [name, value] : *fields)
        if (name != "id")
            record.AddChild(name, value);
    record.SetChildValue("department_id", department);
    record.SetChildValue("is_used", "0");
    record.SetChildValue("version", "1");
    std::string refusal;
    const std::optional<Fields> copy = m_store.Insert(kPrintTemplateRecords, record, &refusal);
    if (!copy)
        return refusal;
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* item = reply.AddArray("items")->AddObject("item");
    item->AddChild("id", FieldOf(*copy, "id"));
    item->AddChild("department_id", department);
    return reply.ToJson();
}

std::string FakeService::TemplateShelf::Rename(const CAPPParamItem& params)
{
    const CAPPParamItem* sent = FirstItem(params);
    std::optional<Fields> fields = sent != nullptr ? Find(sent->GetChildValue("id")) : std::nullopt;
    if (!fields || sent->GetChildValue("name").empty())
        return TemplateRefusal("1", "模板不存在");
    (*fields)["name"] = sent->GetChildValue("name");
    (*fields)["version"] = NextVersion((*fields)["version"]);
    Write(*fields);
    return R"({"code":"0","msg":"ok"})";
}

// The service keeps one binding per department, type, template and printer.
std::string FakeService::TemplateShelf::KeepBindings(const CAPPParamItem& params)
{
    const CAPPParamItem* items = params.FindChild("items");
    if (items == nullptr)
        return TemplateRefusal("400", "没有打印设置");
    for (const auto& item : items->children) {
        CAPPParamItem binding;
        for (const char* name : {"department_id", "type", "print_temp_id", "printer_name", "horizontal", "vertical"})
            binding.AddChild(name, item->GetChildValue(name));
        for (const Fields& kept : m_store.Query(kPrinterBindingRecords,
                                                 {{"department_id", {item->GetChildValue("department_id")}},
                                                  {"type", {item->GetChildValue("type")}},
                                                  {"print_temp_id", {item->GetChildValue("print_temp_id")}},
                                                  {"printer_name", {item->GetChildValue("printer_name")}}}))
            (void)m_store.Remove(kPrinterBindingRecords, FieldOf(kept, "id"));
        (void)m_store.Insert(kPrinterBindingRecords, binding);
    }
    return R"({"code":"0","msg":"ok"})";
}

std::string FakeService::TemplateShelf::Field(const std::string& id, const std::string& field) const
{
    const std::optional<Fields> fields = Find(id);
    return fields ? FieldOf(*fields, field.c_str()) : std::string();
}

std::vector<std::string> FakeService::TemplateShelf::Ids(const std::string& type, const std::string& departmentId) const
{
    std::vector<std::string> ids;
    for (const Fields& fields : m_store.Query(kPrintTemplateRecords, {{"type", {type}}, {"department_id", {departmentId}}}))
        ids.push_back(FieldOf(fields, "id"));
    return ids;
}

FakeService::TemplateShelf& FakeService::Templates()
{
    FakeRecordStore& store = RecordStore();
    std::lock_guard<std::mutex> lock(m_stateMutex);
    if (!m_templates)
        m_templates = std::make_shared<TemplateShelf>(store);
    return *m_templates;
}
std::string FakeService::TemplateAnswer(const std::string& path, const CAPPParamItem& params)
{
    return Templates().Answer(path, params);
}

std::string FakeService::TemplateField(const std::string& id, const std::string& field)
{
    return Templates().Field(id, field);
}

std::vector<std::string> FakeService::TemplateIds(const std::string& type, const std::string& departmentId)
{
    return Templates().Ids(type, departmentId);
}
