#pragma once
// The business-rules form against the stand-in: the real API client, the program's item windows
// with the unit constants, a session of company 1001 working in branch 7, the program's store
// for the local copy of the options and the alarm settings, and rights granted per test.

#include "tests/Tavo/core/DialogClientHarness.h"
#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/framework/items/ItemWindowsScope.h"
#include "tests/Tavo/store/ProgramStoreScope.h"
#include "tests/support/FakeServiceBusinessRules.h"

#include "Tavo/admin/rules/RZSetupBusinessRulesPage.h"
#include "Tavo/admin/rules/RZSetupBusinessRulesSubDlg.h"
#include "Tavo/controls/MyCheckBox.h"
#include "Tavo/controls/WarningDlg.h"
#include "Tavo/controls/combo/MyComboBox.h"
#include "Tavo/core/Session.h"
#include "Tavo/framework/dialog/ChildPageTemplate.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "platform/base/CodePage.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

// The program's item windows: control ids and change counts as the program hands them out, and
// the unit constants the start-up synchronisation keeps.
class CRulesTestWindows : public CItemWindowsContext
{
  public:
    CRulesTestWindows()
    {
        for (const auto& [type, code, descr] :
             {std::tuple{"weight", "t", u8"吨"}, std::tuple{"weight", "kg", u8"公斤"},
              std::tuple{"volume", "m3", u8"立方米"}}) {
            CAPPParamItem* group = std::string(type) == "weight" ? &weights : &volumes;
            CAPPParamItem* row = group->AddObject("item");
            row->AddChild("code", code);
            row->AddChild("descr", reinterpret_cast<const char*>(descr));
        }
    }
    int TakeNextControlId(CMyDialog& owner) override { return owner.m_nextControlId++; }
    void ChangeModifiedCount(CMyDialog& owner, int delta) override { owner.m_pendingChanges += delta; }
    const CAPPParamItem* FindConstantGroup(const char* type) override
    {
        const std::string kind(type);
        return kind == "weight" ? &weights : kind == "volume" ? &volumes : nullptr;
    }
    CAPPParamItem weights;
    CAPPParamItem volumes;
};

// The session's rights, events and region requests as the form asks for them.
class RulesEnvironment : public TestEnvironment
{
  public:
    const CAPPParamItem* GetPermissionList() const override { return &rights; }
    bool SubscribeDataEvent(const CString& name, UINT /*dialogId*/) override
    {
        subscribed = name.str();
        return true;
    }
    void RefreshRegions() override { ++regionRequests; }
    void Grant(const char* right) { rights.AddObject("item")->AddChild("name", right); }
    CAPPParamItem rights;
    std::string subscribed;
    int regionRequests = 0;
};

// The window the page lives in, as the tab area holds it.
class CRulesHostDlg : public CMyDialog
{
  public:
    CRulesHostDlg() : CMyDialog(kTestTemplate, nullptr) {}
};

class BusinessRulesTest : public DialogTestBase
{
  protected:
    void SetUp() override
    {
        itemWindows.Install(&windows);
        DialogTestBase::SetUp();
        RegisterChildPageTemplate();
        ASSERT_TRUE(store.Open());
        session = std::make_unique<CSession>();
        session->ResetOptions();
        session->companyId = "1001";
        session->departmentId = "7";
        session->workingDepartmentId = "7";
        theSession = session.get();
        env.departmentId = "7";
        InstallDialogEnvironment(&env);
        StartClientOnFake(client, fake, targets);
        env.client = &client;
        ASSERT_TRUE(host.Create(kTestTemplate));
        host.SetWindowPos(nullptr, 0, 0, 1200, 820, SWP_NOZORDER);
    }
    void TearDown() override
    {
        platform::test::ClearModalScript();
        Close();
        host.DestroyWindow();
        client.Stop();
        theSession = nullptr;
        DialogTestBase::TearDown();
    }

    // Opens the page, which makes the form; online it waits until the rules are shown.
    CRZSetupBusinessRulesSubDlg& Open()
    {
        Close();
        page = std::make_unique<CRZSetupBusinessRulesPage>(&host);
        EXPECT_TRUE(page->Create(kChildPageTemplateId, &host));
        page->SetWindowPos(nullptr, 0, 0, 1180, 780, SWP_NOZORDER);
        page->RecalcLayout();
        page->ShowWindow(SW_SHOW);
        form = page->GetForm();
        if (!env.offline) {
            EXPECT_TRUE(
                platform::test::PumpUntil([&] { return form->ShownBranch() == env.departmentId; }, 10000));
        }
        Settle();
        return *form;
    }
    void Close()
    {
        if (page && page->GetSafeHwnd())
            page->DestroyWindow();
        page.reset();
        form = nullptr;
    }
    static void Settle() { EXPECT_TRUE(WaitUntilDone()); }

    CControlItem* Rule(const char* table, const char* field) const
    {
        CControlItem* section = form->FindItem(CRZSetupBusinessRulesSubDlg::kRulesSection);
        CControlItem* row = section != nullptr ? section->FindItemSz(table) : nullptr;
        return row != nullptr ? row->FindItemSz(field) : nullptr;
    }
    CControlItem* Option(const char* key) const
    {
        return form->FindItemIn(CRZSetupBusinessRulesSubDlg::kOptionsSection, key);
    }
    // What the field shows, UTF-8.
    static std::string Shown(CControlItem* item) { return item != nullptr ? item->GetValue().str() : "?"; }
    // An edit is locked by being read-only, any other field by being disabled.
    static bool Usable(const CControlItem* item)
    {
        if (item == nullptr || item->window == nullptr || !item->window->IsWindowEnabled())
            return false;
        return item->type != "edit" || (item->window->GetStyle() & ES_READONLY) == 0;
    }
    // As typing does: the edit's text changes and tells the form.
    static void Type(CControlItem* item, const char* text)
    {
        ASSERT_NE(item, nullptr);
        ASSERT_NE(item->window, nullptr) << item->name.str();
        item->window->SetWindowText(text);
        Settle();
    }
    static void Click(CControlItem* box)
    {
        ASSERT_NE(box, nullptr);
        auto* check = dynamic_cast<CMyCheckBox*>(box->window);
        ASSERT_NE(check, nullptr) << box->name.str();
        check->SetCheck(check->GetCheck() ? FALSE : TRUE, TRUE);
        Settle();
    }
    static void Choose(CControlItem* combo, const char* code)
    {
        ASSERT_NE(combo, nullptr);
        auto* box = dynamic_cast<CMyComboBox*>(combo->window);
        ASSERT_NE(box, nullptr) << combo->name.str();
        ASSERT_GE(box->SelectCode(code, TRUE), 0) << code;
        Settle();
    }
    // The next warning box is read (UTF-8) and closed.
    void CatchWarning()
    {
        warning.clear();
        platform::test::PushModalAction([this](HWND box) {
            if (auto* shown = dynamic_cast<CWarningDlg*>(CWnd::FromHandle(box)))
                warning = platform::GbkToUtf8String(shown->m_text.str());
            static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK);
        });
    }
    // Presses 保存 and waits for the service's answer to be applied.
    std::string Save()
    {
        const size_t before = fake.CallsTo("/api/v1/updateRule").size();
        CatchWarning();
        form->SaveForm(0, 1901);
        if (!platform::test::PumpUntil(
                [&] { return fake.CallsTo("/api/v1/updateRule").size() > before || !warning.empty(); },
                20000) ||
            !warning.empty()) {
            ADD_FAILURE() << "no save: " << warning;
            return {};
        }
        Settle();
        platform::test::ClearModalScript();
        return fake.CallsTo("/api/v1/updateRule").back().json;
    }
    static std::string Utf8(const char8_t* text) { return reinterpret_cast<const char*>(text); }

    CRulesTestWindows windows;
    ItemWindowsScope itemWindows;
    ProgramStoreScope store;
    std::unique_ptr<CSession> session;
    RulesEnvironment env;
    FakeService fake;
    DialogMapTargets targets;
    CRZAPIClient client;
    WatchedClient watchedClient{client};
    CRulesHostDlg host;
    std::unique_ptr<CRZSetupBusinessRulesPage> page;
    CRZSetupBusinessRulesSubDlg* form = nullptr;
    std::string warning;
};
