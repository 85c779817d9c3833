#pragma once
// Real dialogs over the real API client: the dialog harness of the framework's tests, with the
// client's reply seam served by theDialogMap.

#include "Tavo/core/ReplyTargets.h"
#include "Tavo/framework/DialogMap.h"
#include "tests/Tavo/core/ApiClientHarness.h"
#include "tests/Tavo/framework/DialogHarness.h"
#include "src/Json.h"
#include "tests/Tavo/core/FakeClientSettings.h"

#include <string>
#include <vector>

// The API client's reply seam over the dialog registry.
class DialogMapTargets : public CReplyTargets
{
  public:
    bool PostReplyToDialog(UINT dialogId, CAPPParamItem* tree) override
    {
        return DeliverReplyToDialog(dialogId, tree);
    }
    void PostToWindow(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override
    {
        ::PostMessage(window, message, wParam, lParam);
    }
};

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
