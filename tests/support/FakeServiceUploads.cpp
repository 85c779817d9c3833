// The fake service's memory of the waybills it took: with de-duplication off it answers the
// upload's number look-up from them, as the service finds a waybill by its number.
#include "tests/support/FakeService.h"

#include "src/ParamItem.h"

void FakeService::SetUploadDedup(bool on)
{
    std::lock_guard<std::mutex> lock(m_stateMutex);
    m_uploadDedup = on;
}

std::string FakeService::AnswerNumberQuery(const std::string& path, const CAPPParamItem& params) const
{
    if (path != "/api/queryRZSOrder" || params.GetChildValue("strict") != "1")
        return {};
    const std::string number = params.GetChildValue("number");
    const std::string department = params.GetChildValue("department_id");
    std::lock_guard<std::mutex> lock(m_stateMutex);
    if (m_uploadDedup || number.empty())
        return {};
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* items = reply.AddArray("items");
    int id = 990001;
    for (const auto& taken : m_takenRows) {
        if (taken.at("number") != number || (!department.empty() && taken.at("department_id") != department))
            continue;
        CAPPParamItem* item = items->AddObject("item");
        item->AddChild("id", std::to_string(id++));
        for (const auto& [name, value] : taken)
            item->AddChild(name, value);
    }
    return reply.ToJson();
}
