#pragma once
// The main dialog logged in against the fake service as the sample account and turned into
// the main window, on a wall clock the test sets.

#include "LoginFixture.h"

#include "Tavo/controls/MyComboBox.h"
#include "Tavo/core/ProgramResources.h"
#include "Tavo/framework/ControlItemWindows.h"
#include "Tavo/schema/ControlItem.h"
#include "src/ParamItem.h"

#include <ctime>

class MainWindowFixture : public LoginFixture
{
  protected:
    void SetUp() override
    {
        LoginFixture::SetUp();
        // What the application puts in place before it opens the main dialog.
        RegisterProgramResources();
        InstallItemWindows();
        s_now = LocalTime(2026, 12, 16, 9, 30, 0);
    }

    void TearDown() override
    {
        LoginFixture::TearDown();
        platform::test::UseManualClock(false);
    }

    static time_t LocalTime(int year, int month, int day, int hour, int minute, int second)
    {
        struct tm parts {};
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

    // Logs in online as "demo" and builds the main window; the service answers nothing else
    // unless the test queues it.
    void LogInAndBuild(FakeService& fake)
    {
        fake.QueueFixture("/api/login");
        OpenDialog(fake.Port());
        dialog->SetTimeSource(&MainWindowFixture::TestNow);
        Press("demo", "demo123");
        // The start-up chain builds the main UI at its end; the lists it asks for behind it
        // are answered before the test queues its own replies.
        ASSERT_TRUE(WaitFor([&] { return ApiCodes(kApiShowMainWindow) == 1; }));
        size_t seen = 0;
        do {
            seen = fake.Calls().size();
            platform::test::PumpUntil([] { return false; }, 150);
        } while (fake.Calls().size() != seen || dialog->QueuedCount() != 0);
        platform::test::ProcessEvents();
    }

    CControlItem* Item(const char* name) { return dialog->FindItem(name); }
    CMyComboBox* Combo(const char* name)
    {
        CControlItem* item = Item(name);
        return item != nullptr ? dynamic_cast<CMyComboBox*>(item->window) : nullptr;
    }

    int CallsTo(const FakeService& fake, const char* path) const
    {
        int count = 0;
        for (const FakeCall& call : fake.Calls())
            count += call.path == path ? 1 : 0;
        return count;
    }

    inline static time_t s_now = 0;
};
