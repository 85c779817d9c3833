// The service's picking waves: a wave is built from reviewed e-commerce orders of one warehouse;
// an order already in a wave, or a wave without warehouse or orders, is refused.

#include "tests/support/FakeService.h"

#include "src/ParamItem.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#define U8(text) reinterpret_cast<const char*>(u8##text)

std::string FakeService::WaveAnswer(const std::string& path, const CAPPParamItem& params)
{
    if (path != "/api/insertWMSWave")
        return {};
    const CAPPParamItem* items = params.FindChild("items");
    const CAPPParamItem* wave = items != nullptr ? items->FindChild("item") : nullptr;
    const CAPPParamItem* orders = wave != nullptr ? wave->FindChild("WMS_E_ORDER") : nullptr;
    if (orders == nullptr || orders->children.empty() || wave->GetChildValue("warehouse_id").empty())
        return std::string(R"({"code":"400","msg":")") + U8("波次没有仓库或订单") + R"("})";
    std::lock_guard<std::mutex> lock(m_stateMutex);
    std::vector<std::string> ids;
    for (const auto& order : orders->children) {
        const std::string id = order->GetChildValue("id");
        for (const std::vector<std::string>& built : m_waves) {
            if (std::find(built.begin(), built.end(), id) != built.end())
                return std::string(R"({"code":"409","msg":")") + U8("订单已在波次中") + R"("})";
        }
        ids.push_back(id);
    }
    m_waves.push_back(ids);
    char number[24];
    std::snprintf(number, sizeof number, "WV2612289%03d", static_cast<int>(m_waves.size()));
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* built = reply.AddArray("items")->AddObject("item");
    built->AddChild("id", std::to_string(96000 + m_waves.size()));
    built->AddChild("wave_number", number);
    built->AddChild("orders", std::to_string(ids.size()));
    built->AddChild("wvs", "w");
    return reply.ToJson();
}

#undef U8
