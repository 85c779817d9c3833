#pragma once
// The camera dialogs' tests: the program's item windows, the test pattern as the only video
// source, a configuration folder of the test's own, and a file host on the loopback that checks
// each upload's signature as the service does.

#include "Tavo/core/ProgramResources.h"
#include "Tavo/core/Session.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/media/MediaCreators.h"
#include "platform/system/Profile.h"
#include "platform/system/SysTime.h"
#include "platform/testing/TestSeams.h"
#include "platform/video/VideoCapture.h"
#include "tests/Tavo/framework/dialog/DialogHarness.h"
#include "tests/Tavo/framework/items/ItemWindowsScope.h"
#include "tests/support/FakeService.h"
#include "tests/support/TempDir.h"

#include <functional>
#include <memory>
#include <string>

class ScannerEnvironment : public TestEnvironment
{
  public:
    CString GetHostUrl(const char* /*hostType*/) const override { return CString(); }
    CString GetServerAddress() const override { return serverAddress; }
    CString serverAddress;
};

class ScannerFixture : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        platform::test::EnsureApplication();
        RegisterProgramResources();
        itemWindows.Install();
        environment.serverAddress = CString(("http://127.0.0.1:" + std::to_string(fake.Port())).c_str());
        InstallDialogEnvironment(&environment);
        platform::SetConfigFolder(config.Path());
        platform::test::EnableVideoPattern(true);
        platform::test::ClearModalScript();
        session = std::make_unique<CSession>();
        session->userName = "demo";
        session->password = "demo123";
        session->departmentId = "12";
        theSession = session.get();
        RegisterMediaCreators();
        fake.ServeFixtures();
    }
    void TearDown() override
    {
        platform::test::ProcessEvents();
        platform::test::ClearModalScript();
        platform::test::EnableVideoPattern(false);
        platform::SetConfigFolder("");
        theSession = nullptr;
        InstallDialogEnvironment(nullptr);
    }

    // Pumps the UI thread until the condition holds; false after the time-out.
    static bool WaitFor(const std::function<bool()>& condition, ULONGLONG timeoutMs = 30000)
    {
        const ULONGLONG start = GetTickCount64();
        while (!condition()) {
            if (GetTickCount64() - start > timeoutMs)
                return false;
            platform::test::ProcessEvents();
        }
        return true;
    }

    ItemWindowsScope itemWindows;
    ScannerEnvironment environment;
    FakeService fake;
    std::unique_ptr<CSession> session;
    TempDir config;
    TempDir photos;
};
