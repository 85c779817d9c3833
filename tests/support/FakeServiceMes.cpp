// The service's design bill of materials (FakeMesBook.h): the lines of a parent goods code
// listed, one read back by its id, saved and deleted.

#include "tests/support/FakeMesBook.h"

#include "src/ParamItem.h"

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

} // namespace

FakeService::MesBook::MesBook()
{
    m_design = {
        MesLine("9501", u8"SP-1003", u8"棉纱 32S", "0.25", "assemble", "0"),
        MesLine("9502", u8"HD-DT150", u8"涤纶长丝150D", "1.5", "assemble", "1"),
    };
}

std::string FakeService::MesBook::Answer(FakeService& service, const std::string& path, const CAPPParamItem& params)
{
    const char* const refusal = MesU8(u8R"({"code":"403","msg":"您没有该操作的权限"})");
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
