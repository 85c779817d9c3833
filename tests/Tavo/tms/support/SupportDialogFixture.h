#pragma once
// The order support dialogs against the fake service: the transport session with the login's
// constants, the program's item services (which count a form's changes) and the registry.

#include "tests/Tavo/tms/services/TrackingHarness.h"

#include "Tavo/controls/WarningDlg.h"
#include "Tavo/core/CoreItemServices.h"
#include "Tavo/core/Session.h"
#include "src/json/Json.h"

#include <functional>
#include <memory>
#include <string>

class SupportDialogTest : public TrackingTest
{
  protected:
    void SetUp() override
    {
        TrackingTest::SetUp();
        const std::string constants = FakeService::FixtureText("api_queryGlobalParams.json");
        CAPPParamItem reply;
        if (ParseJsonText(&reply, constants.c_str(), static_cast<int>(constants.size())) != nullptr)
            (void)login->StoreConstants(reply.FindChild("RZ_CONSTANT"), false);
        services = std::make_unique<CCoreItemServices>();
    }
    void TearDown() override
    {
        services.reset();
        TrackingTest::TearDown();
    }

    // Runs the step, answering a warning it raises; the warning's text (GBK), empty when none.
    static std::string WarningDuring(const std::function<void()>& step)
    {
        std::string warning;
        platform::test::PushModalAction([&](HWND box) {
            if (auto* shown = dynamic_cast<CWarningDlg*>(CWnd::FromHandle(box)))
                warning = shown->m_text.str();
            static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK);
        });
        step();
        platform::test::ProcessEvents();
        platform::test::ClearModalScript();
        return warning;
    }

    std::unique_ptr<CCoreItemServices> services;
};
