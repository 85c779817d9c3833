#pragma once
// Real dialogs over the real API client: the dialog harness of the framework's tests, with the
// client's reply seam served by theDialogMap.

#include "Tavo/core/AppReplyTargets.h"
#include "Tavo/framework/dialog/DialogMap.h"
#include "src/json/Json.h"
#include "tests/Tavo/core/ApiClientHarness.h"
#include "tests/Tavo/core/FakeClientSettings.h"
#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/framework/dialog/DialogHarness.h"

#include <initializer_list>
#include <string>
#include <vector>

// The API client's reply seam over the dialog registry: the running program's own.
using DialogMapTargets = CAppReplyTargets;

// Starts the client against the fake service answering from its fixtures, as after a good
// login, its replies going to the registered dialogs.
inline void StartClientOnFake(CRZAPIClient& client, FakeService& fake, DialogMapTargets& targets)
{
    fake.ServeFixtures();
    PointAtFake(client, fake);
    client.SetSessionId(FakeService::SessionId());
    client.SetLoginState(kLoginDone);
    client.SetReplyTargets(&targets);
    client.Start();
}

// The parameters of the last request the fake received, as "name=value" in the order received.
inline std::vector<std::string> LastCallParams(const FakeService& fake)
{
    std::vector<std::string> out;
    const auto calls = fake.Calls();
    if (calls.empty())
        return out;
    CAPPParamItem params;
    (void)ParseJsonText(&params, calls.back().json.c_str(), 0);
    for (const auto& child : params.children)
        out.push_back(child->name + "=" + child->value);
    return out;
}

// A record form of combos, one per name, that counts the query replies it gets. The combos
// show the rows' "name" (else their own field) and keep their "id".
class CComboFormDlg : public CMyDialog
{
  public:
    CComboFormDlg(const char* tableName, std::initializer_list<const char*> comboNames)
        : CMyDialog(kTestTemplate, nullptr)
    {
        m_tableName = tableName;
        form = new CControlItem;
        form->name = tableName;
        form->type = "container";
        form->db_type = "table";
        int y = 0;
        for (const char* comboName : comboNames) {
            auto* combo = new CControlItem;
            combo->name = comboName;
            combo->type = "combo";
            combo->value_rc.SetRect(0, y, 200, y + 22);
            combo->table_descr_item_name = "name";
            combo->table_code_item_name = "id";
            y += 24;
            form->AddChild(combo);
        }
        AddItem(form);
    }
    void OnQueryReply(CAPPParamItem* reply) override
    {
        ++replies;
        CMyDialog::OnQueryReply(reply);
    }
    CControlItem* form;
    int replies = 0;
};

// A form dialog over the real client, which the fake service answers from its fixtures; the
// session is the harness's environment unless a test gives its own.
template <class Dialog> class DialogClientTest : public DialogTestBase
{
  protected:
    void SetUp() override
    {
        DialogTestBase::SetUp();
        testWindows.makeControls = &CreateComboTestControls;
        InstallDialogEnvironment(&Session());
        StartClientOnFake(client, fake, targets);
        Session().client = &client;
        ASSERT_TRUE(dialog.Create(kTestTemplate));
    }
    void TearDown() override
    {
        dialog.DestroyWindow();
        client.Stop();
        DialogTestBase::TearDown();
    }
    virtual TestEnvironment& Session() { return environment; }
    std::vector<std::string> LastParams() { return LastCallParams(fake); }
    CMyComboBox& Box(const char* name)
    {
        return *static_cast<CMyComboBox*>(dialog.FindFormItem(name)->window);
    }

    FakeService fake;
    DialogMapTargets targets;
    CRZAPIClient client;
    WatchedClient watchedClient{client};
    Dialog dialog;
};
