#pragma once
// The company's T-order layout, as the start-up settings tell it: the stand-in's settings with
// the layout a walk names in place of the samples' t3.

#include "tests/walkthrough/Walkthrough.h"

#include <string>

inline void UseTOrderLayout(Walkthrough& walk, const std::string& layout)
{
    for (const char* path : {"/api/queryGlobalParams", "/api/queryParamsSetting"}) {
        const std::string name = std::string(path).substr(5) + ".json";
        walk.Service().ServePath(path, [name, layout](const CAPPParamItem& /*params*/) {
            std::string text = FakeService::FixtureText("api_" + name);
            for (const std::string from :
                 {R"("name": "t_order_ui", "value": "t3")", R"("name":"t_order_ui","value":"t3")"}) {
                const size_t at = text.find(from);
                if (at != std::string::npos)
                    text.replace(at + from.size() - 3, 2, layout);
            }
            return text;
        });
    }
}
