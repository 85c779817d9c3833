#pragma once
// The main dialog logged in against the fake service as the sample account and turned into
// the main window, on a wall clock the test sets.

#include "LoginFixture.h"
#include "tests/Tavo/core/ProgramDone.h"

#include "Tavo/controls/combo/MyComboBox.h"
#include "Tavo/core/ProgramResources.h"
#include "Tavo/core/startup/StartupSync.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "platform/base/CodePage.h"
#include "src/params/ParamItem.h"

#include <ctime>

class MainWindowFixture : public LoginFixture
{
  protected:
    void SetUp() override
    {
        LoginFixture::SetUp();
        // What the application puts in place before it opens the main dialog.
        RegisterProgramResources();
        m_itemsBefore = InstallItemWindows();
        s_now = LocalTime(2026, 12, 16, 9, 30, 0);
    }

    void TearDown() override
    {
        LoginFixture::TearDown();
        platform::test::UseManualClock(false);
        // A later test in the same process meets the item context it sets up itself.
        (void)InstallControlItemContext(m_itemsBefore);
    }

    static time_t LocalTime(int year, int month, int day, int hour, int minute, int second)
    {
        struct tm parts {
        };
        parts.tm_year = year - 1900;
        parts.tm_mon = month - 1;
        parts.tm_mday = day;
        parts.tm_hour = hour;
        parts.tm_min = minute;
        parts.tm_sec = second;
        parts.tm_isdst = -1;
        return mktime(&parts);
    }
    static time_t TestNow() { return s_now; }

    // Logs in online as "demo" and lets the start-up synchronisation run against the fake
    // service's sample data up to the main window.
    void LogInAndBuild(FakeService& fake)
    {
        fake.QueueFixture("/api/login");
        OpenDialog(fake.Port());
        dialog->SetTimeSource(&MainWindowFixture::TestNow);
        Press("demo", "demo123");
        ASSERT_TRUE(WaitFor([&] { return ApiCodes(kSyncPrepareMainUI) == 1; }));
        // Where the synchronisation has not built the main window by itself, the test does.
        if (dialog->GetTabArea().GetSafeHwnd() == nullptr)
            dialog->BuildMainUI();
        ASSERT_TRUE(WaitFor([&] { return ApiCodes(kApiShowMainWindow) == 1; }));
        // The pages asked for while the main window comes up are all answered before the test
        // queues answers of its own.
        size_t seen = 0;
        do {
            seen = fake.CallCount();
            EXPECT_TRUE(WaitUntilDone());
        } while (fake.CallCount() != seen);
    }

    // The session as a login would leave it, with two departments, shaped by the test, then
    // the main window built from it; nothing is sent to the service by itself.
    template <typename Shape> void BuildFromSession(FakeService& fake, Shape shape)
    {
        OpenDialog(fake.Port());
        dialog->SetTimeSource(&MainWindowFixture::TestNow);
        CSession& session = dialog->GetSession();
        session.userName = "demo";
        session.loggedInMark = true;
        session.departmentId = "7";
        session.workingDepartmentId = "7";
        session.departmentName = Utf8("杭州总部");
        session.companyName = Utf8("杭州顺远物流有限公司");
        session.departmentList = std::make_unique<CAPPParamItem>();
        for (auto [id, name] : {std::pair{"7", "杭州总部"}, std::pair{"9", "义乌分部"}}) {
            CAPPParamItem* node = session.departmentList->AddObject("item");
            node->AddChild("id", id);
            node->AddChild("name", Utf8(name).str());
        }
        shape(session);
        dialog->BuildMainUI();
        ASSERT_TRUE(WaitFor([&] { return ApiCodes(kApiShowMainWindow) == 1; }));
    }

    // Literals here are GBK; the session holds the server's UTF-8.
    static CString Utf8(const char* gbk) { return CString(platform::GbkToUtf8String(gbk).c_str()); }
    static std::string Gbk(const std::string& utf8) { return platform::Utf8ToGbkString(utf8); }

    CControlItem* Item(const char* name) { return dialog->FindItem(name); }
    CMyComboBox* Combo(const char* name)
    {
        CControlItem* item = Item(name);
        return item != nullptr ? dynamic_cast<CMyComboBox*>(item->window) : nullptr;
    }

    int CallsTo(const FakeService& fake, const char* path) const
    {
        return static_cast<int>(fake.CallsTo(path).size());
    }

    // The last request to the path; an empty call when there is none.
    FakeCall LastCallTo(const FakeService& fake, const char* path) const
    {
        const std::vector<FakeCall> calls = fake.CallsTo(path);
        return calls.empty() ? FakeCall{} : calls.back();
    }

    inline static time_t s_now = 0;
    CControlItemContext* m_itemsBefore = nullptr;
};
