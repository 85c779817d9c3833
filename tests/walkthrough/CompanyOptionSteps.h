#pragma once
// The business options as a walkthrough needs them: the sample options with some options added
// or set, both where the company's options come from ("/api/queryGlobalParams") and where the
// branch's settings, which the program reads last, come from ("/api/queryParamsSetting").

#include "tests/support/FakeService.h"

#include "src/json/Json.h"
#include "src/params/ParamItem.h"

#include <string>
#include <utility>
#include <vector>

using CompanyOptions = std::vector<std::pair<std::string, std::string>>;

// The rows of the list with the options set in them, each once.
inline void SetOptionRows(CAPPParamItem* rows, const CompanyOptions& options)
{
    if (rows == nullptr)
        return;
    for (const auto& [name, value] : options) {
        while (rows->RemoveChildWhere("name", name)) {
        }
        CAPPParamItem* option = rows->AddObject("item");
        option->AddChild("name", name);
        option->AddChild("value", value);
    }
}

inline void ServeCompanyOptions(FakeService& service, CompanyOptions options)
{
    const struct {
        const char* path;
        const char* fixture;
        const char* rows;
    } sources[] = {{"/api/queryGlobalParams", "api_queryGlobalParams.json", "RZ_PARAMS_SETTING"},
                   {"/api/queryParamsSetting", "api_queryParamsSetting.json", "items"}};
    for (const auto& source : sources) {
        const std::string fixture = source.fixture;
        const std::string rows = source.rows;
        service.ServePath(source.path, [options, fixture, rows](const CAPPParamItem& /*params*/) {
            CAPPParamItem reply;
            const std::string text = FakeService::FixtureText(fixture);
            (void)ParseJsonText(&reply, text.c_str(), static_cast<int>(text.size()));
            SetOptionRows(reply.FindChild(rows), options);
            return reply.ToJson();
        });
    }
}
