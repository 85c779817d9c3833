// CWinApp's profile members: the application profile kept by the profile service.

#include "platform/system/Profile.h"
#include "platform/windows/WinApp.h"

// These members pass their arguments on unchanged and return the service's answer. Neither
// m_pszProfileName nor m_pszRegistryKey is handed over here.
CString CWinApp::GetProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszDefault)
{
    return platform::GetAppProfileString(lpszSection, lpszEntry, lpszDefault);
}

BOOL CWinApp::WriteProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszValue)
{
    return platform::WriteAppProfileString(lpszSection, lpszEntry, lpszValue);
}

UINT CWinApp::GetProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nDefault)
{
    // The result is unsigned: if a default of -1 comes back, the caller sees 4294967295.
    return platform::GetAppProfileInt(lpszSection, lpszEntry, nDefault);
}

BOOL CWinApp::WriteProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nValue)
{
    return platform::WriteAppProfileInt(lpszSection, lpszEntry, nValue);
}
