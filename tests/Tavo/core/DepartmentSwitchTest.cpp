// Switching the working department from the main window's selector, through the fake
// service, and choosing the current warehouse locally.

#include "MainWindowFixture.h"
#include "Tavo/controls/WindowMessages.h"
#include "tests/Tavo/core/ProgramDone.h"

#include "Tavo/controls/WarningDlg.h"
#include "Tavo/framework/events/RZEventManager.h"
#include "platform/base/CodePage.h"
#include "platform/windows/DialogTemplate.h"
#include "src/json/Json.h"

namespace
{

using DepartmentSwitch = MainWindowFixture;

constexpr UINT kListenerTemplate = 7302;

// An open page that counts the department changes it hears, by the code it reloads on.
class DepartmentListener : public CMyDialog
{
  public:
    DepartmentListener() : CMyDialog(kListenerTemplate, nullptr)
    {
        DialogTemplate t;
        t.id = kListenerTemplate;
        t.style = WS_POPUP;
        t.cx = 50;
        t.cy = 30;
        RegisterDialogTemplate(t);
    }
    void OnDataEvent(const CString& eventName, int code, CAPPParamItem*) override
    {
        if (eventName == "event_department_changed")
            codes.push_back(code);
    }
    std::vector<int> codes;
};

// Picks the entry of the combo as the user would: the combo tells its dialog.
void Pick(CMyComboBox& combo, const char* code)
{
    const int index = combo.FindCode(code);
    ASSERT_GE(index, 0);
    (void)combo.SetCurSel(index, TRUE);
    platform::test::ProcessEvents();
}

TEST_F(DepartmentSwitch, PickingTheCurrentDepartmentSendsNothing)
{
    FakeService fake;
    LogInAndBuild(fake);
    CMyComboBox* combo = Combo("current_department");
    ASSERT_NE(combo, nullptr);
    Pick(*combo, "7");
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_EQ(CallsTo(fake, "/api/switchDepartment"), 0);
}

struct SwitchCase {
    const char* name;
    const char* reply;   // JSON, UTF-8
    const char* warning; // GBK; empty: the switch succeeds
};

const SwitchCase kSwitchCases[] = {
    {"Accepted",
     "{\"code\":\"0\",\"department_id\":\"9\",\"data\":{\"department_name\":"
     "\"\xe4\xb9\x89\xe4\xb9\x8c\xe5\x88\x86\xe9\x83\xa8\",\"department_title\":\"\","
     R"("department_phone":"021-5550199","is_project":"1","privileges":"1","d_business_type":"LTL"}})",
     ""},
    {"AcceptedWithoutDepartment", R"({"code":"0","department_id":"0"})", "切换网点失败，返回网点信息为空"},
    {"RefusedWithMessage",
     "{\"code\":\"500\",\"msg\":\"\xe7\xbd\x91\xe7\x82\xb9\xe5\xb7\xb2\xe5\x81\x9c\xe7\x94\xa8\"}",
     "网点已停用"},
    {"RefusedSilently", R"({"code":"500","msg":""})", "切换网点失败"},
};

class SwitchReply : public DepartmentSwitch, public ::testing::WithParamInterface<SwitchCase>
{
};

TEST_P(SwitchReply, UpdatesSessionOrWarnsAndRestoresSelector)
{
    const SwitchCase& c = GetParam();
    FakeService fake;
    LogInAndBuild(fake);
    CSession& session = dialog->GetSession();
    const UINT maskBefore = session.privilegeMask;
    CMyComboBox* combo = Combo("current_department");
    ASSERT_NE(combo, nullptr);

    std::string warning = "<none>";
    const bool ok = *c.warning == '\0';
    if (!ok) {
        platform::test::PushModalAction([&](HWND box) {
            auto* dlg = dynamic_cast<CWarningDlg*>(CWnd::FromHandle(box));
            warning = dlg != nullptr ? dlg->m_text.str() : "<not the warning box>";
            static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK);
        });
    }
    DepartmentListener listener;
    ASSERT_TRUE(listener.Create(kListenerTemplate, nullptr));
    ASSERT_TRUE(theEventManager->Subscribe("event_department_changed", listener.GetDialogId()));
    fake.QueueJson(c.reply);
    Pick(*combo, "9");
    ASSERT_TRUE(WaitFor([&] { return ok ? session.departmentId == "9" : warning != "<none>"; }));
    platform::test::ProcessEvents();
    // Only a switch that happened reaches the open pages, once, with the code they reload on.
    EXPECT_EQ(listener.codes, ok ? std::vector<int>{2} : std::vector<int>{});

    ASSERT_EQ(CallsTo(fake, "/api/switchDepartment"), 1);
    const FakeCall sent = LastCallTo(fake, "/api/switchDepartment");
    EXPECT_TRUE(sent.signatureOk);
    CAPPParamItem params;
    ASSERT_NE(ParseJsonText(&params, sent.json.c_str(), 0), nullptr);
    EXPECT_EQ(params.GetChildValue("department_id"), "9");
    EXPECT_EQ(params.GetChildValue("username"), "demo");
    if (ok) {
        EXPECT_EQ(session.workingDepartmentId, "9");
        EXPECT_EQ(session.departmentName, Utf8("义乌分部"));
        EXPECT_EQ(session.departmentTitle, Utf8("义乌分部"));
        EXPECT_EQ(session.departmentPhone, "021-5550199");
        EXPECT_TRUE(session.isProject);
        EXPECT_EQ(session.privilegeMask, 0x01000000u);
        EXPECT_STREQ(combo->GetItemCode(combo->GetCurSel()), "9");
        // The business options of the new working department are asked for.
        ASSERT_TRUE(WaitFor([&] { return CallsTo(fake, "/api/queryParamsSetting") == 1; }));
        CAPPParamItem options;
        ASSERT_NE(ParseJsonText(&options, LastCallTo(fake, "/api/queryParamsSetting").json.c_str(), 0),
                  nullptr);
        EXPECT_EQ(options.GetChildValue("department_id"), "9");
    } else {
        EXPECT_EQ(warning, c.warning);
        EXPECT_EQ(session.departmentId, "7");
        EXPECT_EQ(session.workingDepartmentId, "7");
        EXPECT_EQ(session.departmentName, Utf8("杭州总部"));
        EXPECT_EQ(session.privilegeMask, maskBefore);
        EXPECT_STREQ(combo->GetItemCode(combo->GetCurSel()), "7");
    }
}

TEST_F(DepartmentSwitch, TheServiceStandInSwitchesToAnotherDepartmentOfTheAccount)
{
    FakeService fake;
    fake.ServeFixtures();
    LogInAndBuild(fake);
    CSession& session = dialog->GetSession();
    CMyComboBox* combo = Combo("current_department");
    ASSERT_NE(combo, nullptr);
    std::string warning;
    platform::test::PushModalAction([&](HWND box) {
        auto* dlg = dynamic_cast<CWarningDlg*>(CWnd::FromHandle(box));
        warning = dlg != nullptr ? dlg->m_text.str() : "<not the warning box>";
        static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK);
    });
    Pick(*combo, "9");
    ASSERT_TRUE(WaitFor([&] { return session.departmentId == "9" || !warning.empty(); }));
    EXPECT_EQ(warning, "");
    EXPECT_EQ(session.workingDepartmentId, "9");
    EXPECT_EQ(session.departmentName, Utf8("义乌分部"));
    platform::test::ClearModalScript();
}

INSTANTIATE_TEST_SUITE_P(Cases, SwitchReply, ::testing::ValuesIn(kSwitchCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DepartmentSwitch, WarehouseSelectorChangesSessionAndLocalSettingOnly)
{
    FakeService fake;
    BuildFromSession(fake, [](CSession& session) {
        session.warehouseList = std::make_unique<CAPPParamItem>();
        for (auto [id, name] : {std::pair{"31", "浦东一号仓"}, std::pair{"32", "嘉定中转仓"}}) {
            CAPPParamItem* node = session.warehouseList->AddObject("item");
            node->AddChild("id", id);
            node->AddChild("name", Utf8(name).str());
        }
        session.currentWarehouseId = "32";
    });
    CSession& session = dialog->GetSession();
    CMyComboBox* combo = Combo("current_warehouse");
    ASSERT_NE(combo, nullptr);
    EXPECT_STREQ(combo->GetItemCode(combo->GetCurSel()), "32");
    EXPECT_EQ(session.currentWarehouseName, Utf8("嘉定中转仓"));
    EXPECT_EQ(theLogisticsDB.GetConfig("current_warehouse"), "32");

    Pick(*combo, "31");
    EXPECT_EQ(session.currentWarehouseId, "31");
    EXPECT_EQ(session.currentWarehouseName, Utf8("浦东一号仓"));
    EXPECT_EQ(theLogisticsDB.GetConfig("current_warehouse"), "31");
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_TRUE(fake.Calls().empty());
}

TEST_F(DepartmentSwitch, RepeatedLoginRefillsTheSelectorWithoutSwitching)
{
    FakeService fake;
    LogInAndBuild(fake);
    dialog->GetSession().departmentList->AddObject("item")->AddChild("id", "11");
    dialog->PostMessage(WM_API_NOTIFY, kApiLoggedInAgain, 0);
    platform::test::ProcessEvents();
    CMyComboBox* combo = Combo("current_department");
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->GetCount(), 3);
    EXPECT_STREQ(combo->GetItemCode(combo->GetCurSel()), "7");
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_EQ(CallsTo(fake, "/api/switchDepartment"), 0);
}

} // namespace
