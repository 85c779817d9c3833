#pragma once
// Label templates for the label walkthroughs: the demo's print templates with labels added as the
// designer saves them (content in UTF-8), and a printed label read back by its bar code.

#include "tests/walkthrough/PrintWalkSteps.h"

#include "src/json/Json.h"
#include "src/params/ParamItem.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

struct ServedLabel {
    const char* id;
    const char* type;
    const char* name; // GBK
    std::string content;
};

// The demo's templates, each label beside them in the first template's company and branch.
inline std::shared_ptr<CAPPParamItem> DemoTemplatesWithLabels(const std::vector<ServedLabel>& labels)
{
    auto served = std::make_shared<CAPPParamItem>();
    const std::string text = FakeService::FixtureText("api_queryBillTemp.json");
    (void)ParseJsonText(served.get(), text.c_str(), static_cast<int>(text.size()));
    CAPPParamItem* items = served->FindChild("items");
    const std::string company = items->children.front()->GetChildValue("company_id");
    const std::string department = items->children.front()->GetChildValue("department_id");
    for (const ServedLabel& label : labels) {
        CAPPParamItem* item = items->AddObject("item");
        item->AddChild("id", label.id);
        item->AddChild("company_id", company);
        item->AddChild("department_id", department);
        item->AddChild("type", label.type);
        item->AddChild("name", Utf8(label.name));
        item->AddChild("version", "1");
        item->AddChild("is_used", "1");
        item->AddChild("content", label.content);
    }
    return served;
}

inline std::string LabelCommandOutput(const std::string& command)
{
    std::string text;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[512];
        while (fgets(buffer, sizeof buffer, pipe) != nullptr)
            text += buffer;
        (void)pclose(pipe);
    }
    return text;
}

// The bar code on the PDF's first page as zbarimg reads it from a 300 dpi picture ("" for none).
inline std::string LabelBarCode(const std::string& pdf, const std::string& picture)
{
    (void)LabelCommandOutput("pdftoppm -r 300 -png '" + pdf + "' '" + picture + "'");
    std::string code = LabelCommandOutput("zbarimg --raw -q '" + picture + "-1.png'");
    while (!code.empty() && (code.back() == '\n' || code.back() == '\r'))
        code.pop_back();
    return code;
}
