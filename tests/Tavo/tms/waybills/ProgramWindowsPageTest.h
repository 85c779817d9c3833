#pragma once
// The transport page harness with the program's own item windows (real combos, dates and
// edits) and the service's constants in the session, for forms whose values are read from
// their windows.

#include "tests/Tavo/tms/waybills/WaybillPageHarness.h"

#include "Tavo/core/CoreItemServices.h"
#include "Tavo/core/ProgramResources.h"
#include "src/json/Json.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

class ProgramWindowsPageTest : public WaybillPageTest
{
  protected:
    void SetUp() override
    {
        WaybillPageTest::SetUp();
        RegisterProgramResources();
        const std::string text = FakeService::FixtureText("api_queryGlobalParams.json");
        CAPPParamItem reply;
        ASSERT_NE(ParseJsonText(&reply, text.c_str(), static_cast<int>(text.size())), nullptr);
        (void)login->StoreConstants(reply.FindChild("RZ_CONSTANT"), false);
        services = std::make_unique<CCoreItemServices>();
    }
    void TearDown() override
    {
        platform::test::ClearModalScript();
        CloseDialogs();
        platform::test::ProcessEvents();
        services.reset();
        WaybillPageTest::TearDown();
    }
    // The test's own dialogs go before the item windows' services.
    virtual void CloseDialogs() {}

    std::unique_ptr<CCoreItemServices> services;
};
