// The application object and start-up.

#include "platform/windows/WinApp.h"

#include "platform/base/CodePage.h"
#include "platform/system/Process.h"
#include "platform/windows/WindowSystem.h"

namespace
{
CWinApp* g_app = nullptr;
} // namespace

CWinApp::CWinApp(LPCTSTR lpszAppName)
{
    if (lpszAppName != nullptr) {
        m_appName = lpszAppName;
        m_pszAppName = m_appName.GetString();
    }
    g_app = this;
}

CWinApp::~CWinApp()
{
    if (g_app == this)
        g_app = nullptr;
}

BOOL CWinApp::InitInstance()
{
    return TRUE;
}

int CWinApp::ExitInstance()
{
    return 0;
}

void CWinApp::SetRegistryKey(LPCTSTR lpszRegistryKey)
{
    m_registryKey = lpszRegistryKey != nullptr ? lpszRegistryKey : "";
    m_pszRegistryKey = m_registryKey.GetString();
}

CWinApp* AfxGetApp()
{
    return g_app;
}

CWnd* AfxGetMainWnd()
{
    return g_app != nullptr ? g_app->m_pMainWnd : nullptr;
}

HINSTANCE AfxGetInstanceHandle()
{
    return g_app != nullptr ? g_app->m_hInstance : nullptr;
}

HINSTANCE AfxGetResourceHandle()
{
    return AfxGetInstanceHandle();
}

int AfxWinMain(int argc, char** argv)
{
    // The program reads its arguments as it holds text (GBK), the way the shell handed them.
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i)
        arguments.push_back(platform::Utf8ToGbkString(argv[i]));
    platform::SetCommandLineArguments(std::move(arguments));
    platform::detail::EnsureApplication();
    if (g_app == nullptr)
        return 1;
    // The main dialog's modal loop runs inside InitInstance; there is no separate Run.
    g_app->InitInstance();
    return g_app->ExitInstance();
}
