// The service's design bill of materials (FakeMesBook.h): the lines of a parent goods code
// listed, one read back by its id, saved and deleted.

#include "tests/support/FakeMesBook.h"

#include "src/params/ParamItem.h"

#include <algorithm>
#include <cstdlib>

namespace
{

const char* MesU8(const char8_t* text)
{
    return reinterpret_cast<const char*>(text);
}

using MesRow = FakeService::MesBook::Row;

std::string MesField(const MesRow& row, const std::string& field)
{
    const auto found = row.find(field);
    return found != row.end() ? found->second : std::string();
}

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

MesRow MesLine(const char* id, const char8_t* subNo, const char8_t* subName, const char* quantity,
               const char* process, const char* isMain)
{
    return {{"id", id},
            {"part_no", "TH-3001"},
            {"part_name", MesU8(u8"电热水壶 1.7L")},
            {"sub_part_no", MesU8(subNo)},
            {"sub_part_name", MesU8(subName)},
            {"quantity", quantity},
            {"process_type", process},
            {"is_replace", "0"},
            {"replace_part_no", ""},
            {"replace_part_name", ""},
            {"is_main", isMain},
            {"is_stop", "0"},
            {"department_id", "7"}};
}

MesRow MesPlan(const char* id, const char* number, const char8_t* name, const char* quantity, const char* state,
               const char* date, const char* sales)
{
    return {{"id", id},
            {"pp_number", std::string("SC2026122") + id},
            {"number", number},
            {"name", MesU8(name)},
            {"quantity", quantity},
            {"process_state", state},
            {"production_date", date},
            {"batch_number", std::string("P") + (date + 2)},
            {"old_batch_number", ""},
            {"warehouse_id", "21"},
            {"warehouse_name", MesU8(u8"萧山一号仓")},
            {"wms_sales_order_number", sales},
            {"wms_sales_order_goods_list", ""},
            {"op", "demo"},
            {"op_name", MesU8(u8"王晓明")},
            {"is_invalid", "0"},
            {"is_verified", "0"},
            {"department_id", "7"},
            {"created_time", std::string(date) + " 08:00:00"}};
}

MesRow MesMaterial(const char* id, const char8_t* subNo, const char8_t* subName, const char* item,
                   const char* usage, const char* location, const char* stock)
{
    return {{"id", id},
            {"sub_part_no", MesU8(subNo)},
            {"sub_part_name", MesU8(subName)},
            {"item_quantity", item},
            {"quantity", usage},
            {"p_quantity", usage},
            {"warehouse_location_code", location},
            {"stock", stock},
            {"process_type", "assemble"},
            {"is_replace", "0"},
            {"replace_part_no", ""},
            {"replace_part_name", ""}};
}

} // namespace

FakeService::MesBook::MesBook()
{
    m_plans = {
        MesPlan("9701", "TH-3001", u8"电热水壶 1.7L", "200", "waiting", "2026-12-26", "XS20261222004"),
        MesPlan("9702", "TH-3002", u8"电饭煲 4L", "120", "draft", "2026-12-27", ""),
        MesPlan("9703", "TH-3001", u8"电热水壶 1.7L", "80", "done", "2026-12-20", "XS20261215001"),
    };
    m_materials["9701"] = {MesMaterial("97011", u8"SP-1003", u8"棉纱 32S", "0.25", "50", "B-02-07", "12"),
                           MesMaterial("97012", u8"HD-DT150", u8"涤纶长丝150D", "1.5", "300", "A-02-05", "9")};
    m_materials["9702"] = {MesMaterial("97021", u8"HR-2001", u8"电饭煲内胆", "1", "120", "", "")};
    m_materials["9703"] = {MesMaterial("97031", u8"SP-1003", u8"棉纱 32S", "0.25", "20", "A-01-01", "6")};
    m_design = {
        MesLine("9501", u8"SP-1003", u8"棉纱 32S", "0.25", "assemble", "0"),
        MesLine("9502", u8"HD-DT150", u8"涤纶长丝150D", "1.5", "assemble", "1"),
    };
}

std::string FakeService::MesBook::Answer(FakeService& service, const std::string& path, const CAPPParamItem& params)
{
    const char* const refusal = MesU8(u8R"({"code":"403","msg":"您没有该操作的权限"})");
    if (path.find("MESProductionPlan") != std::string::npos)
        return PlanAnswer(service, path, params);
    if (path == "/api/queryMESEBom") {
        std::lock_guard<std::mutex> lock(m_mutex);
        const std::string id = params.GetChildValue("id");
        const std::string partNo = params.GetChildValue("part_no");
        std::vector<MesRow> kept;
        for (const MesRow& row : m_design) {
            if ((!id.empty() && MesField(row, "id") == id) || (id.empty() && MesField(row, "part_no") == partNo))
                kept.push_back(row);
        }
        const int offset = std::max(0, std::atoi(params.GetChildValue("offset").c_str()));
        const int rows = std::max(1, std::atoi(params.GetChildValue("rows").c_str()));
        std::vector<MesRow> page;
        for (size_t n = static_cast<size_t>(offset); n < kept.size() && page.size() < static_cast<size_t>(rows); ++n)
            page.push_back(kept[n]);
        return MesReply(page, offset, kept.size());
    }
    if (path == "/api/insertMESEBom" || path == "/api/updateMESEBom") {
        const bool insert = path == "/api/insertMESEBom";
        if (service.RightWithheld(insert ? "mes_ebom_new" : "mes_mbom_update"))
            return refusal;
        const CAPPParamItem* items = params.FindChild("items");
        if (items == nullptr || items->children.empty())
            return MesU8(u8R"({"code":"400","msg":"没有要保存的物料"})");
        MesRow posted;
        for (const auto& field : items->children.front()->children)
            posted[field->name] = field->value;
        std::lock_guard<std::mutex> lock(m_mutex);
        if (insert) {
            posted["id"] = std::to_string(m_nextId++);
            posted.emplace("is_stop", "0");
            m_design.push_back(posted);
            return MesReply({posted}, 0, 1);
        }
        for (MesRow& row : m_design) {
            if (MesField(row, "id") != MesField(posted, "id"))
                continue;
            for (const auto& [field, value] : posted)
                row[field] = value;
            return MesReply({row}, 0, 1);
        }
        return MesU8(u8R"({"code":"404","msg":"物料清单不存在"})");
    }
    if (path == "/api/deleteMESEBom") {
        if (service.RightWithheld("mes_ebom_delete"))
            return refusal;
        const CAPPParamItem* items = params.FindChild("items");
        std::lock_guard<std::mutex> lock(m_mutex);
        std::vector<MesRow> removed;
        for (size_t n = 0; items != nullptr && n < items->children.size(); ++n) {
            const std::string id = items->children[n]->GetChildValue("id");
            const auto found = std::find_if(m_design.begin(), m_design.end(),
                                            [&](const MesRow& row) { return MesField(row, "id") == id; });
            if (found == m_design.end())
                continue;
            removed.push_back({{"id", id}, {"is_deleted", "1"}});
            m_design.erase(found);
        }
        return MesReply(removed, 0, removed.size());
    }
    return {};
}

std::string FakeService::MesBook::PlanAnswer(FakeService& service, const std::string& path,
                                             const CAPPParamItem& params)
{
    const char* const refusal = MesU8(u8R"({"code":"403","msg":"您没有该操作的权限"})");
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto withLines = [this](const MesRow& plan) {
        CAPPParamItem reply;
        reply.AddChild("code", "0");
        CAPPParamItem* item = reply.AddArray("items")->AddObject("item");
        for (const auto& [field, value] : plan)
            item->AddChild(field, value);
        CAPPParamItem* lines = item->AddArray("MES_M_BOM");
        if (const auto found = m_materials.find(MesField(plan, "id")); found != m_materials.end()) {
            for (const MesRow& line : found->second) {
                CAPPParamItem* row = lines->AddObject("item");
                for (const auto& [field, value] : line)
                    row->AddChild(field, value);
            }
        }
        reply.AddChild("offset", "0");
        reply.AddChild("rows", "1");
        reply.AddChild("total", "1");
        return reply.ToJson();
    };
    if (path == "/api/queryMESProductionPlan") {
        const std::string id = params.GetChildValue("id");
        std::vector<MesRow> kept;
        for (const MesRow& plan : m_plans) {
            if (!id.empty()) {
                if (MesField(plan, "id") == id)
                    return withLines(plan);
                continue;
            }
            bool keep = true;
            for (const char* field : {"pp_number", "number", "name"}) {
                const std::string wanted = params.GetChildValue(field);
                keep = keep && (wanted.empty() || MesField(plan, field).find(wanted) != std::string::npos);
            }
            const std::string state = params.GetChildValue("process_state");
            keep = keep && (state.empty() || MesField(plan, "process_state") == state);
            // The sample plans stay listed whatever day the list's date range starts from.
            if (keep)
                kept.push_back(plan);
        }
        return MesReply(kept, 0, kept.size());
    }
    struct PlanStep {
        const char* path;
        const char* right;
    };
    static constexpr PlanStep kSteps[] = {
        {"/api/doneMESProductionPlan", "mes_production_plan_done"},
        {"/api/invalidMESProductionPlan", "mes_production_plan_invalid"},
    };
    for (const PlanStep& step : kSteps) {
        if (path != step.path)
            continue;
        if (service.RightWithheld(step.right))
            return refusal;
        const CAPPParamItem* items = params.FindChild("items");
        std::vector<MesRow> changed;
        for (size_t n = 0; items != nullptr && n < items->children.size(); ++n) {
            for (MesRow& plan : m_plans) {
                if (MesField(plan, "id") != items->children[n]->GetChildValue("id"))
                    continue;
                if (path == kSteps[0].path) {
                    if (MesField(plan, "process_state") != "waiting")
                        return MesU8(u8R"({"code":"409","msg":"计划当前状态不能完成"})");
                    plan["process_state"] = "done";
                } else {
                    plan["process_state"] = "invalid";
                    plan["is_invalid"] = "1";
                }
                changed.push_back(plan);
            }
        }
        return MesReply(changed, 0, changed.size());
    }
    if (path == "/api/insertMESProductionPlan") {
        if (service.RightWithheld("mes_production_plan_new"))
            return refusal;
        const CAPPParamItem* items = params.FindChild("items");
        if (items == nullptr || items->children.empty())
            return MesU8(u8R"({"code":"400","msg":"没有要保存的计划"})");
        MesRow plan;
        for (const auto& field : items->children.front()->children) {
            if (field->children.empty())
                plan[field->name] = field->value;
        }
        // A plan names the goods item it produces and a quantity above zero.
        for (const char* needed : {"number", "name", "quantity"}) {
            if (MesField(plan, needed).empty())
                return MesU8(u8R"({"code":"400","msg":"生产计划缺少商品或生产数量"})");
        }
        if (std::atof(MesField(plan, "quantity").c_str()) <= 0)
            return MesU8(u8R"({"code":"400","msg":"生产数量必须大于0"})");
        plan["id"] = std::to_string(m_nextPlanId++);
        plan["pp_number"] = "SC2026122" + plan["id"];
        plan.emplace("is_invalid", "0");
        if (const CAPPParamItem* lines = items->children.front()->FindChild("MES_M_BOM")) {
            for (const auto& line : lines->children) {
                MesRow kept;
                for (const auto& field : line->children)
                    kept[field->name] = field->value;
                m_materials[plan["id"]].push_back(kept);
            }
        }
        m_plans.push_back(plan);
        return withLines(plan);
    }
    return {};
}

FakeService::MesBook::Row FakeService::MesBook::Plan(const std::string& id) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const MesRow& plan : m_plans) {
        if (MesField(plan, "id") == id)
            return plan;
    }
    return {};
}

std::vector<FakeService::MesBook::Row> FakeService::MesBook::DesignLines(const std::string& partNo) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<Row> found;
    for (const MesRow& row : m_design) {
        if (MesField(row, "part_no") == partNo)
            found.push_back(row);
    }
    return found;
}

FakeService::MesBook& FakeService::Mes()
{
    std::lock_guard<std::mutex> lock(m_stateMutex);
    if (!m_mes)
        m_mes = std::make_shared<MesBook>();
    return *m_mes;
}
