#pragma once
// The fleet dispatch editor for the tests: the program's item windows and registry, a login
// session with the options and rights a test chooses, and the real API client against the fake
// service with its sample fleet.

#include "tests/Tavo/core/lists/ListPageSample.h"

#include "Tavo/core/CoreItemServices.h"
#include "Tavo/core/ProgramResources.h"
#include "Tavo/core/Session.h"
#include "Tavo/fleet/operations/RZFleetDispatchDlg.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "platform/testing/TestSeams.h"
#include "src/json/Json.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

// The session with the service's web host.
class FleetEnvironment : public StatementEnvironment
{
  public:
    CString GetHostUrl(const char* hostType) const override
    {
        return std::string(hostType) == "web" ? webHost : CString();
    }
    // The business options fee_decimal_2 and fee_fill_zero as a test sets them.
    int GetFeeDecimals(bool /*waybill*/) const override { return feeDecimals; }
    bool IsFeeFillZero() const override { return feeFillZero; }
    CString webHost;
    int feeDecimals = 2;
    bool feeFillZero = false;
};

class FleetDispatchTest : public ListPageTestBase
{
  protected:
    void SetUp() override
    {
        ListPageTestBase::SetUp();
        RegisterProgramResources();
        InstallDialogEnvironment(&env);
        env.client = &client;
        env.departmentId = "12";
        fake.ServeFixtures();
        session.userName = "demo";
        session.employeeName = CString(Utf8Text(u8"王芳")); // as the login keeps it
        session.companyId = "1001";
        session.accountType = "company";
        session.departmentId = "12";
        session.departmentTitle = CString(Utf8Text(u8"杭州顺达物流")); // the session keeps UTF-8
        session.unitOfWeight = "kg";
        session.unitOfVolume = "m3";
        session.dispatchUi = "d1";
        theSession = &session;
        // The service's constants, which the combos of the form list.
        const std::string constants = FakeService::FixtureText("api_queryGlobalParams.json");
        CAPPParamItem reply;
        if (ParseJsonText(&reply, constants.c_str(), static_cast<int>(constants.size())) != nullptr)
            (void)session.StoreConstants(reply.FindChild("RZ_CONSTANT"), false);
        theTableContainer.Clear();
        theTableContainer.LoadDefinitions();
        services = std::make_unique<CCoreItemServices>();
    }
    void TearDown() override
    {
        platform::test::ClearModalScript();
        if (editor && editor->GetSafeHwnd())
            editor->DestroyWindow();
        editor.reset();
        platform::test::ProcessEvents();
        services.reset();
        theTableContainer.Clear();
        theSession = nullptr;
        ListPageTestBase::TearDown();
    }
    // A new order in an editor of that size, as the list page's 派车 opens it.
    CRZFleetDispatchDlg& OpenNew(int width = 1100, int height = 740)
    {
        editor = std::make_unique<CRZFleetDispatchDlg>(nullptr);
        editor->m_editNew = 1;
        editor->SetDialogSize(width, height);
        EXPECT_TRUE(editor->Create(CRZFleetDispatchDlg::kEmptyTemplate, nullptr));
        platform::test::ProcessEvents();
        return *editor;
    }
    // A saved order as the list opens it: by id, with the list's last query and its row's place.
    CRZFleetDispatchDlg& OpenSaved(const char* id, const char* number, int position = 0,
                                   const CAPPParamItem* listQuery = nullptr)
    {
        editor = std::make_unique<CRZFleetDispatchDlg>(nullptr);
        editor->SetRecordId(id);
        if (listQuery != nullptr)
            editor->m_browseParams.CopyFrom(listQuery);
        editor->m_browsePosition = position;
        editor->SetDialogSize(1100, 740);
        EXPECT_TRUE(editor->Create(CRZFleetDispatchDlg::kEmptyTemplate, nullptr));
        EXPECT_TRUE(platform::test::PumpUntil([&] { return Field("number")->GetValue() == number; }, 10000));
        return *editor;
    }
    CControlItem* Field(const char* name) const
    {
        return editor->FindItemIn(CRZFleetDispatchDlg::kTable, name);
    }

    FleetEnvironment env;
    CSession session;
    std::unique_ptr<CCoreItemServices> services;
    std::unique_ptr<CRZFleetDispatchDlg> editor;
};
