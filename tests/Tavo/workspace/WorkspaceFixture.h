#pragma once
// A session with rights the test chooses, seen through the core's dialog environment, the
// program's item windows and resources, a hand-driven clock, and a top-level window to put
// pages on.

#include "Tavo/core/CoreEnvironment.h"
#include "Tavo/core/ProgramResources.h"
#include "Tavo/core/Session.h"
#include "Tavo/framework/dialog/ChildPageTemplate.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/store/LogisticsDB.h"
#include "platform/testing/TestSeams.h"
#include "platform/windows/Wnd.h"
#include "src/params/ParamItem.h"
#include "tests/Tavo/framework/items/ItemWindowsScope.h"

#include <gtest/gtest.h>

#include "tests/Tavo/store/ProgramStoreScope.h"
#include <initializer_list>
#include <memory>
#include <string>

class WorkspaceFixture : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        platform::test::EnsureApplication();
        RegisterProgramResources();
        RegisterChildPageTemplate();
        itemWindows.Install();
        platform::test::UseManualClock(true);
        session = std::make_unique<CSession>();
        session->userName = "demo";
        theSession = session.get();
        InstallDialogEnvironment(&environment);
        ASSERT_TRUE(
            host.CreateEx(0, nullptr, "host", WS_POPUP | WS_VISIBLE, CRect(0, 0, 1200, 800), nullptr, 0));
    }
    void TearDown() override
    {
        if (host.GetSafeHwnd() != nullptr)
            host.DestroyWindow();
        platform::test::ProcessEvents();
        InstallDialogEnvironment(nullptr);
        theSession = nullptr;
        session.reset();
        platform::test::UseManualClock(false);
    }
    // A child's rectangle in its parent's client coordinates.
    static CRect Placed(CWnd& child)
    {
        CRect rect;
        child.GetWindowRect(&rect);
        child.GetParent()->ScreenToClient(&rect);
        return rect;
    }
    // The session holds exactly these rights.
    void Grant(std::initializer_list<const char*> keys)
    {
        session->rightsList = std::make_unique<CAPPParamItem>();
        for (const char* key : keys)
            session->rightsList->AddChild("item", "")->AddChild("name", key);
    }

    ItemWindowsScope itemWindows; // put back last, after every window is gone
    ProgramStoreScope store;      // opened by the tests that need it; closed after the windows
    CCoreEnvironment environment;
    std::unique_ptr<CSession> session;
    CWnd host;
};
