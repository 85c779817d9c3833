#pragma once
// What the combo tests read back: the texts a combo offers and the parameters a request carried,
// both in UTF-8 as the tests write their expectations.

#include "Tavo/controls/combo/MyComboBox.h"
#include "Tavo/core/CoreItemServices.h"
#include "platform/base/CodePage.h"
#include "src/json/Json.h"
#include "src/params/ParamItem.h"
#include "tests/Tavo/core/lists/ListPageHarness.h"
#include "tests/Tavo/framework/items/ItemWindowsScope.h"
#include "tests/support/FakeService.h"

#include <string>
#include <vector>

inline std::vector<std::string> ComboEntryTexts(const CMyComboBox& box)
{
    std::vector<std::string> texts;
    for (int i = 0; i < box.GetCount(); ++i)
        texts.push_back(platform::GbkToUtf8String(box.GetItemText(i)));
    return texts;
}

// The parameters as "name=value" in the order the service read them; nested nodes as
// "parent/child=value".
inline void FlattenParams(const CAPPParamItem& node, const std::string& prefix, std::vector<std::string>& out)
{
    for (const auto& child : node.children) {
        if (child->children.empty())
            out.push_back(prefix + child->name + "=" + child->value);
        else
            FlattenParams(*child, prefix + child->name + "/", out);
    }
}

inline std::vector<std::string> RequestParams(const FakeCall& call)
{
    CAPPParamItem params;
    (void)ParseJsonText(&params, call.json.c_str(), static_cast<int>(call.json.size()));
    std::vector<std::string> out;
    FlattenParams(params, "", out);
    return out;
}

// A list page's world for combo tests: the fake service answering from its samples, the core's
// item services over the program's item windows, and the test's own session.
template <class Session> class ComboTestBase : public ListPageTestBase
{
  protected:
    void SetUp() override
    {
        ListPageTestBase::SetUp();
        InstallDialogEnvironment(&session);
        session.client = &client;
        windows.Install();
        fake.ServeFixtures();
    }
    // Derived fixtures destroy their dialogs first.
    void TearDown() override
    {
        windows.Restore();
        ListPageTestBase::TearDown();
    }

    CCoreItemServices services;
    Session session;
    ItemWindowsScope windows;
};
