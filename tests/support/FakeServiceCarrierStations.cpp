/*
 * Answers the station-history query for carriers from a fixture chosen by the request's type: it
 * parses the fixture, drops the rows kept for another carrier, and sends the rest with fresh
 * counts.
 */
#include "tests/support/FakeServiceCarrierStations.h"

#include "tests/support/FakeService.h"

#include "src/json/Json.h"
#include "src/params/ParamItem.h"

#include <algorithm>

std::string CarrierStationHistory(const std::string& path, const CAPPParamItem& params)
{
    const std::string type = params.GetChildValue("type");
    const std::string carrier = params.GetChildValue("carrier_name");
    if (path != "/api/queryHistory" || (type != "carrier_origin" && type != "carrier_dest"))
        return {};
    const std::string text = FakeService::PagedFixture("api_queryHistory_" + type + ".json", 0, 0);
    CAPPParamItem reply;
    if (ParseJsonText(&reply, text.c_str(), static_cast<int>(text.size())) == nullptr)
        return {};
    if (CAPPParamItem* items = reply.FindChild("items")) {
        // A row without a carrier name is shared and stays; a request naming no carrier therefore
        // keeps the shared rows alone.
        erase_if(items->children, [&carrier](const auto& row) {
            const std::string kept = row->GetChildValue("carrier_name");
            return !kept.empty() && kept != carrier;
        });
        // Counted after the filter, so that both figures agree with the rows sent.
        reply.SetChildValue("rows", std::to_string(items->children.size()));
        reply.SetChildValue("total", std::to_string(items->children.size()));
    }
    return reply.ToJson();
}
