#pragma once
// The main dialog in its login view over a real tavo.db in a fresh folder, its API client
// pointed at the fake service through the application profile.

#include "Tavo/controls/WindowMessages.h"
#include "Tavo/core/TavoDlg.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/store/LogisticsDB.h"
#include "Tavo/store/SqlStatement.h"
#include "Tavo/store/SqlText.h"
#include "platform/system/Profile.h"
#include "platform/testing/TestSeams.h"
#include "tests/Tavo/store/ProgramStoreScope.h"
#include "tests/support/FakeService.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

class LoginFixture : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        platform::test::EnsureApplication();
        platform::SetConfigFolder(store.File("config/"));
        // The local tables are made the way the program makes them at start.
        ASSERT_TRUE(store.Open(store.File("tavo.db"), false));
        CTavoDlg::InitLocalDatabase();
    }

    void TearDown() override
    {
        CloseDialog();
        platform::test::ClearModalScript();
        platform::test::ClearMessageBoxLog();
        platform::SetConfigFolder("");
    }

    // Opens the login view against a server on that port of 127.0.0.1.
    void OpenDialog(int port) { OpenDialogAt(std::to_string(port).c_str()); }
    // The main dialog with the profile's port as given, a number or not.
    void OpenDialogAt(const char* port)
    {
        ASSERT_TRUE(platform::WriteAppProfileString("Server", "host", "127.0.0.1"));
        ASSERT_TRUE(platform::WriteAppProfileString("Server", "port", port));
        OpenDialogAsConfigured();
    }

    // The dialog on the profile as it stands.
    void OpenDialogAsConfigured()
    {
        dialog = std::make_unique<CTavoDlg>(nullptr);
        dialog->SetProgramFolder(store.Folder().c_str());
        ASSERT_TRUE(dialog->Create(kMainTemplateId, nullptr));
        dialog->ShowWindow(SW_SHOW);
        recorder = std::make_unique<platform::test::MessageRecorder>(dialog->GetSafeHwnd());
    }

    void CloseDialog()
    {
        recorder.reset();
        if (dialog && dialog->GetSafeHwnd())
            dialog->DestroyWindow();
        dialog.reset();
    }

    CLoginSubDlg& Login() { return dialog->GetLoginDlg(); }

    // Fills the form and presses "登录".
    void Press(const char* user, const char* password, bool offline = false, bool remember = false)
    {
        Login().SetDlgItemText(kIdcUserName, user);
        Login().SetDlgItemText(kIdcPassword, password);
        Login().CheckDlgButton(kIdcOffline, offline ? BST_CHECKED : BST_UNCHECKED);
        Login().CheckDlgButton(kIdcRemember, remember ? BST_CHECKED : BST_UNCHECKED);
        Login().SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                            reinterpret_cast<LPARAM>(Login().GetDlgItem(IDOK)->GetSafeHwnd()));
    }

    // How often WM_API_NOTIFY with that code reached the main dialog.
    int ApiCodes(WPARAM code) const
    {
        int count = 0;
        for (const MSG& msg : recorder->Messages(WM_API_NOTIFY))
            count += msg.wParam == code ? 1 : 0;
        return count;
    }

    bool WaitFor(const std::function<bool()>& done)
    {
        return platform::test::PumpUntil(done, waitMilliseconds);
    }
    // Long chains (hundreds of requests) under a loaded machine need more.
    int waitMilliseconds = 10000;

    // The form is usable: every input and the login button enabled.
    bool FormEnabled()
    {
        for (int id : {IDOK, kIdcUserName, kIdcPassword, kIdcOffline})
            if (!Login().GetDlgItem(id)->IsWindowEnabled())
                return false;
        return true;
    }

    int LoginCalls(const FakeService& fake) const
    {
        return static_cast<int>(fake.CallsTo("/api/login").size());
    }

    std::string TempUserPassword(const char* user)
    {
        std::string stored = "<none>";
        CSqlText sql("select password from TEMP_USER where username=");
        sql.BindText(user);
        (void)theLogisticsDB.ReadRows(sql, [&](CSqlStatement& row) { stored = row.Text(0).str(); });
        return stored;
    }

    ProgramStoreScope store;
    std::unique_ptr<CTavoDlg> dialog;
    std::unique_ptr<platform::test::MessageRecorder> recorder;
};
