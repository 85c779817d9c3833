// The service's picking waves: a wave is built from reviewed e-commerce orders of one warehouse;
// an order already in a wave, or a wave without warehouse or orders, is refused. Nine sample
// waves (the ones the sample orders name) and the waves built are listed; 执行, 取消执行, 完成
// and 取消完成 take only waves in their own state, 作废 only waiting ones, and only invalidated
// waves are deleted. Each wave has its picking lines over three zones; the later sample waves
// have more than forty.

#include "tests/support/FakeService.h"

#include "src/params/ParamItem.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#define U8(text) reinterpret_cast<const char*>(u8##text)

namespace
{

using WaveFields = std::map<std::string, std::string>;

constexpr int kSampleWaveCount = 9;
constexpr int kSampleWaveFirstId = 96101;

struct WaveSampleState {
    const char* wvs;
    const char* invalid;
};

constexpr WaveSampleState kSampleWaveStates[kSampleWaveCount] = {
    {"w", "0"}, {"e", "0"}, {"d", "0"}, {"w", "0"}, {"e", "0"},
    {"d", "0"}, {"w", "1"}, {"w", "0"}, {"e", "0"},
};

struct WaveStepRule {
    const char* path;
    const char* from;
    const char* to;
};

constexpr WaveStepRule kWaveStepRules[] = {
    {"/api/doWMSWave", "w", "e"},
    {"/api/undoWMSWave", "e", "w"},
    {"/api/doneWMSWave", "e", "d"},
    {"/api/undoneWMSWave", "d", "e"},
};

const char* const kWaveZones[] = {U8("A区"), U8("B区"), U8("C区")};
const char* const kWaveGoods[][3] = {
    {"HD-DT150", U8("涤纶长丝150D"), "150D/48F"},
    {"HD-DT300", U8("涤纶长丝300D"), "300D/96F"},
    {"HD-NL070", U8("锦纶弹力丝70D"), "70D/24F"},
    {"HD-CT040", U8("精梳棉纱40S"), "40S/1"},
};

std::string WaveText(const char* format, int n)
{
    char text[48];
    std::snprintf(text, sizeof text, format, n);
    return text;
}

// Line i's location: zone A, B or C by turns, shelf after shelf.
std::string WaveLocation(int i)
{
    char text[24];
    std::snprintf(text, sizeof text, "%c-%02d-%02d", "ABC"[i % 3], 1 + i % 3, 1 + i / 3);
    return text;
}

// Sample wave k (1 to 9), named as the sample orders name their wave.
WaveFields SampleWave(int k)
{
    const WaveSampleState& state = kSampleWaveStates[k - 1];
    return {
        {"id", std::to_string(kSampleWaveFirstId + k - 1)},
        {"number", WaveText("WV2612280%02d", k)},
        {"department_id", "12"},
        {"warehouse_id", "21"},
        {"warehouse_name", U8("杭州下沙一号仓")},
        {"wvs", state.wvs},
        {"is_invalid", state.invalid},
        {"remark", k % 3 == 0 ? U8("加急") : ""},
        {"created_time", WaveText("2026-12-2%d 08:30:00", 1 + (k - 1) % 7)},
    };
}

// How many picking lines a wave holds: the later sample waves more than one reply carries.
int WaveLineCount(const std::string& id)
{
    const int serial = std::atoi(id.c_str()) - kSampleWaveFirstId + 1;
    return serial >= 1 && serial <= kSampleWaveCount ? 6 * serial - 2 : 6;
}

WaveFields WaveLine(const WaveFields& wave, int i)
{
    const char* const* goods = kWaveGoods[i % 4];
    const bool picked = wave.at("wvs") != "w";
    const std::string quantity = std::to_string(2 + i % 5);
    return {
        {"id", wave.at("id") + "-" + std::to_string(i + 1)},
        {"wave_id", wave.at("id")},
        {"warehouse_name", U8("杭州下沙一号仓")},
        {"region", kWaveZones[i % 3]},
        {"warehouse_location_code", WaveLocation(i)},
        {"number", goods[0]},
        {"name", goods[1]},
        {"goods_number", goods[0]},
        {"spec", goods[2]},
        {"wlc_number", "1"},
        {"quantity", quantity},
        {"p_quantity", picked ? quantity : "0"},
        {"v_quantity", wave.at("wvs") == "d" ? quantity : "0"},
    };
}

void PutWave(CAPPParamItem& items, const WaveFields& fields)
{
    CAPPParamItem* item = items.AddObject("item");
    for (const auto& [name, value] : fields)
        item->AddChild(name, value);
}

std::string WaveRefusal(const char* code, const char* message)
{
    return std::string(R"({"code":")") + code + R"(","msg":")" + message + R"("})";
}

// One page of rows, with the offset, the rows and the total the service reports.
std::string WavePage(const std::vector<WaveFields>& rows, const CAPPParamItem& params)
{
    const int offset = std::max(0, std::atoi(params.GetChildValue("offset").c_str()));
    int count = std::atoi(params.GetChildValue("rows").c_str());
    if (count <= 0)
        count = 40;
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* items = reply.AddArray("items");
    for (int n = offset; n < static_cast<int>(rows.size()) && n < offset + count; ++n)
        PutWave(*items, rows[static_cast<size_t>(n)]);
    reply.AddChild("offset", std::to_string(offset));
    reply.AddChild("rows", std::to_string(items->children.size()));
    reply.AddChild("total", std::to_string(rows.size()));
    return reply.ToJson();
}

// The zones of a wave's lines: locations, kinds of goods and the quantity in each.
std::vector<WaveFields> WaveZones(const std::vector<WaveFields>& lines)
{
    std::vector<WaveFields> zones;
    for (const char* zone : kWaveZones) {
        std::set<std::string> locations;
        std::set<std::string> goods;
        int quantity = 0;
        for (const WaveFields& line : lines) {
            if (line.at("region") != zone)
                continue;
            locations.insert(line.at("warehouse_location_code"));
            goods.insert(line.at("goods_number"));
            quantity += std::atoi(line.at("quantity").c_str());
        }
        if (locations.empty())
            continue;
        zones.push_back({{"id", zone},
                         {"region", zone},
                         {"wlc_number", std::to_string(locations.size())},
                         {"sku_number", std::to_string(goods.size())},
                         {"quantity", std::to_string(quantity)}});
    }
    return zones;
}

} // namespace

std::string FakeService::WaveAnswer(const std::string& path, const CAPPParamItem& params)
{
    if (path.find("WMSWave") == std::string::npos)
        return {};
    if (path == "/api/insertWMSWave") {
        const CAPPParamItem* items = params.FindChild("items");
        const CAPPParamItem* wave = items != nullptr ? items->FindChild("item") : nullptr;
        const CAPPParamItem* orders = wave != nullptr ? wave->FindChild("WMS_E_ORDER") : nullptr;
        if (orders == nullptr || orders->children.empty() || wave->GetChildValue("warehouse_id").empty())
            return WaveRefusal("400", U8("波次没有仓库或订单"));
        std::lock_guard<std::mutex> lock(m_stateMutex);
        std::vector<std::string> ids;
        for (const auto& order : orders->children) {
            const std::string id = order->GetChildValue("id");
            for (const std::vector<std::string>& built : m_waves) {
                if (std::find(built.begin(), built.end(), id) != built.end())
                    return WaveRefusal("409", U8("订单已在波次中"));
            }
            ids.push_back(id);
        }
        m_waves.push_back(ids);
        CAPPParamItem reply;
        reply.AddChild("code", "0");
        CAPPParamItem* built = reply.AddArray("items")->AddObject("item");
        built->AddChild("id", std::to_string(96000 + m_waves.size()));
        built->AddChild("wave_number", WaveText("WV2612289%03d", static_cast<int>(m_waves.size())));
        built->AddChild("orders", std::to_string(ids.size()));
        built->AddChild("wvs", "w");
        return reply.ToJson();
    }

    std::lock_guard<std::mutex> lock(m_stateMutex);
    // Every wave as it stands now: the samples, then those built, less the deleted ones.
    std::vector<WaveFields> waves;
    for (int k = 1; k <= kSampleWaveCount; ++k)
        waves.push_back(SampleWave(k));
    for (size_t n = 0; n < m_waves.size(); ++n) {
        const int serial = static_cast<int>(n) + 1;
        waves.push_back({{"id", std::to_string(96000 + serial)},
                         {"number", WaveText("WV2612289%03d", serial)},
                         {"department_id", "12"},
                         {"wvs", "w"},
                         {"is_invalid", "0"},
                         {"created_time", "2026-12-28 10:00:00"}});
    }
    std::map<std::string, WaveFields*> byId;
    for (WaveFields& wave : waves) {
        for (const auto& [name, value] : m_waveEdits[wave["id"]])
            wave[name] = value;
        if (m_waveDeleted.count(wave["id"]) == 0)
            byId[wave["id"]] = &wave;
    }

    if (path == "/api/queryWMSWave") {
        const std::string number = params.GetChildValue("number");
        const std::string state = params.GetChildValue("wvs");
        std::vector<WaveFields> shown;
        for (const WaveFields& wave : waves) {
            if (byId.count(wave.at("id")) == 0)
                continue;
            if (!number.empty() && wave.at("number").find(number) == std::string::npos)
                continue;
            if (!state.empty() && wave.at("wvs") != state)
                continue;
            shown.push_back(wave);
        }
        return WavePage(shown, params);
    }
    if (path == "/api/queryWMSWaveGoods") {
        // The goods tab names the wave by "wave_id", the task assignment by "id".
        std::string id = params.GetChildValue("wave_id");
        if (id.empty())
            id = params.GetChildValue("id");
        const auto found = byId.find(id);
        if (found == byId.end())
            return WaveRefusal("400", U8("波次不存在"));
        std::vector<WaveFields> lines;
        for (int i = 0; i < WaveLineCount(id); ++i)
            lines.push_back(WaveLine(*found->second, i));
        if (params.GetChildValue("rz_query_type") == "zone")
            return WavePage(WaveZones(lines), params);
        return WavePage(lines, params);
    }

    const CAPPParamItem* sent = params.FindChild("items");
    if (sent == nullptr || sent->children.empty())
        return WaveRefusal("400", "no items");
    for (const auto& item : sent->children) {
        if (byId.count(item->GetChildValue("id")) == 0)
            return WaveRefusal("400", U8("波次不存在"));
    }
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* items = reply.AddArray("items");
    if (path == "/api/invalidWMSWave") {
        for (const auto& item : sent->children) {
            const WaveFields& wave = *byId[item->GetChildValue("id")];
            if (wave.at("wvs") != "w" || wave.at("is_invalid") == "1")
                return WaveRefusal("400", U8("只能作废待执行的波次"));
        }
        for (const auto& item : sent->children) {
            const std::string id = item->GetChildValue("id");
            m_waveEdits[id]["is_invalid"] = "1";
            (*byId[id])["is_invalid"] = "1";
            PutWave(*items, *byId[id]);
        }
        return reply.ToJson();
    }
    if (path == "/api/deleteWMSWave") {
        for (const auto& item : sent->children) {
            if (byId[item->GetChildValue("id")]->at("is_invalid") != "1")
                return WaveRefusal("400", U8("只能删除已作废的波次"));
        }
        for (const auto& item : sent->children) {
            m_waveDeleted.insert(item->GetChildValue("id"));
            CAPPParamItem* gone = items->AddObject("item");
            gone->AddChild("id", item->GetChildValue("id"));
            gone->AddChild("is_deleted", "1");
        }
        return reply.ToJson();
    }
    for (const WaveStepRule& rule : kWaveStepRules) {
        if (path != rule.path)
            continue;
        for (const auto& item : sent->children) {
            const WaveFields& wave = *byId[item->GetChildValue("id")];
            if (wave.at("wvs") != rule.from || wave.at("is_invalid") == "1")
                return WaveRefusal("400", U8("波次状态已改变，请刷新后再试"));
        }
        for (const auto& item : sent->children) {
            const std::string id = item->GetChildValue("id");
            m_waveEdits[id]["wvs"] = rule.to;
            (*byId[id])["wvs"] = rule.to;
            PutWave(*items, *byId[id]);
        }
        return reply.ToJson();
    }
    return {};
}

#undef U8
