// The service's production bill of materials (FakeServicePssBom.h).

#include "tests/support/FakeServicePssBom.h"

#include "src/params/ParamItem.h"

#include <algorithm>
#include <cstdlib>

namespace
{

const char* PssBomU8(const char8_t* text)
{
    return reinterpret_cast<const char*>(text);
}

using PssBomRow = FakeService::PssBomBook::Row;

std::string PssBomField(const PssBomRow& row, const std::string& field)
{
    const auto found = row.find(field);
    return found != row.end() ? found->second : std::string();
}

std::string PssBomReply(const std::vector<PssBomRow>& rows, int offset, size_t total)
{
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* items = reply.AddArray("items");
    for (const PssBomRow& row : rows) {
        CAPPParamItem* item = items->AddObject("item");
        for (const auto& [field, value] : row)
            item->AddChild(field, value);
    }
    reply.AddChild("offset", std::to_string(offset));
    reply.AddChild("rows", std::to_string(rows.size()));
    reply.AddChild("total", std::to_string(total));
    return reply.ToJson();
}

struct PssBomSample {
    const char* id;
    const char* partNo;
    const char8_t* partName;
    const char* subNo;
    const char8_t* subName;
    const char* location;
    const char* stock;
    const char* produced;
    const char* usage;
    const char* perItem;
    const char* process;
    const char* invalid;
};

// A vacuum cup made of its liner, lid, seal (an older seal line withdrawn) and box, and a mug.
constexpr PssBomSample kPssBomSamples[] = {
    {"9901", "ZT-1001", u8"不锈钢保温杯 500ml", "ZT-B01", u8"304不锈钢内胆", "A-01-03", "520", "200", "200", "1",
     "weld", "0"},
    {"9902", "ZT-1001", u8"不锈钢保温杯 500ml", "ZT-B02", u8"PP杯盖", "A-01-04", "860", "200", "200", "1",
     "assemble", "0"},
    {"9903", "ZT-1001", u8"不锈钢保温杯 500ml", "ZT-B03", u8"硅胶密封圈(旧款)", "B-01-02", "1500", "200", "400", "2",
     "assemble", "1"},
    {"9904", "ZT-1001", u8"不锈钢保温杯 500ml", "ZT-B04", u8"彩盒包装", "C-03-01", "300", "200", "200", "1",
     "pack", "0"},
    {"9911", "ZT-1002", u8"陶瓷马克杯 350ml", "ZT-C01", u8"陶瓷杯坯 350ml", "A-02-01", "240", "120", "120", "1",
     "assemble", "0"},
    {"9912", "ZT-1002", u8"陶瓷马克杯 350ml", "ZT-C02", u8"软木杯垫(停产)", "C-01-05", "0", "120", "120", "1",
     "pack", "1"},
};

} // namespace

FakeService::PssBomBook::PssBomBook()
{
    for (const PssBomSample& sample : kPssBomSamples) {
        m_lines.push_back({{"id", sample.id},
                           {"part_no", sample.partNo},
                           {"part_name", PssBomU8(sample.partName)},
                           {"sub_part_no", sample.subNo},
                           {"sub_part_name", PssBomU8(sample.subName)},
                           {"warehouse_location_code", sample.location},
                           {"stock", sample.stock},
                           {"p_quantity", sample.produced},
                           {"quantity", sample.usage},
                           {"item_quantity", sample.perItem},
                           {"process_type", sample.process},
                           {"is_replace", "0"},
                           {"replace_part_no", ""},
                           {"replace_part_name", ""},
                           {"is_invalid", sample.invalid},
                           {"department_id", "7"}});
    }
}

std::string FakeService::PssBomBook::Answer(FakeService& service, const std::string& path,
                                            const CAPPParamItem& params)
{
    const char* const refusal = PssBomU8(u8R"({"code":"403","msg":"您没有该操作的权限"})");
    if (path == "/api/queryMESMBom") {
        std::lock_guard<std::mutex> lock(m_mutex);
        const std::string id = params.GetChildValue("id");
        const std::string partNo = params.GetChildValue("part_no");
        std::vector<PssBomRow> kept;
        for (const PssBomRow& row : m_lines) {
            if ((!id.empty() && PssBomField(row, "id") == id) ||
                (id.empty() && PssBomField(row, "part_no") == partNo))
                kept.push_back(row);
        }
        const int offset = std::max(0, std::atoi(params.GetChildValue("offset").c_str()));
        const int rows = std::max(1, std::atoi(params.GetChildValue("rows").c_str()));
        std::vector<PssBomRow> page;
        for (size_t n = static_cast<size_t>(offset); n < kept.size() && page.size() < static_cast<size_t>(rows); ++n)
            page.push_back(kept[n]);
        return PssBomReply(page, offset, kept.size());
    }
    if (path == "/api/insertMESMBom" || path == "/api/updateMESMBom") {
        const bool insert = path == "/api/insertMESMBom";
        if (service.RightWithheld(insert ? "mes_mbom_new" : "mes_mbom_update"))
            return refusal;
        const CAPPParamItem* items = params.FindChild("items");
        if (items == nullptr || items->children.empty())
            return PssBomU8(u8R"({"code":"400","msg":"没有要保存的物料"})");
        PssBomRow posted;
        for (const auto& field : items->children.front()->children)
            posted[field->name] = field->value;
        std::lock_guard<std::mutex> lock(m_mutex);
        if (insert) {
            posted["id"] = std::to_string(m_nextId++);
            posted.emplace("is_invalid", "0");
            m_lines.push_back(posted);
            return PssBomReply({posted}, 0, 1);
        }
        for (PssBomRow& row : m_lines) {
            if (PssBomField(row, "id") != PssBomField(posted, "id"))
                continue;
            for (const auto& [field, value] : posted)
                row[field] = value;
            return PssBomReply({row}, 0, 1);
        }
        return PssBomU8(u8R"({"code":"404","msg":"物料清单不存在"})");
    }
    if (path == "/api/deleteMESMBom") {
        if (service.RightWithheld("mes_mbom_delete"))
            return refusal;
        const CAPPParamItem* items = params.FindChild("items");
        std::lock_guard<std::mutex> lock(m_mutex);
        std::vector<PssBomRow> removed;
        for (size_t n = 0; items != nullptr && n < items->children.size(); ++n) {
            const std::string id = items->children[n]->GetChildValue("id");
            const auto found = std::find_if(m_lines.begin(), m_lines.end(),
                                            [&](const PssBomRow& row) { return PssBomField(row, "id") == id; });
            if (found == m_lines.end())
                continue;
            removed.push_back({{"id", id}, {"is_deleted", "1"}});
            m_lines.erase(found);
        }
        return PssBomReply(removed, 0, removed.size());
    }
    return {};
}

std::vector<FakeService::PssBomBook::Row> FakeService::PssBomBook::Lines(const std::string& partNo) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<Row> found;
    for (const PssBomRow& row : m_lines) {
        if (PssBomField(row, "part_no") == partNo)
            found.push_back(row);
    }
    return found;
}

FakeService::PssBomBook& FakeService::PssBom()
{
    std::lock_guard<std::mutex> lock(m_stateMutex);
    if (!m_pssBom)
        m_pssBom = std::make_shared<PssBomBook>();
    return *m_pssBom;
}
