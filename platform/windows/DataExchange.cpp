// DDX_* and DDV_* over window messages.

#include "platform/windows/DataExchange.h"

#include <cerrno>
#include <cstdlib>
#include <vector>

#include "platform/base/CodePage.h"
#include "platform/windows/MessageBoxApi.h"

namespace
{

void ShowPrompt(const char* utf8)
{
    AfxMessageBox(platform::Utf8ToGbkString(utf8).c_str(), MB_ICONEXCLAMATION);
}

} // namespace

HWND CDataExchange::PrepareCtrl(int nIDC)
{
    m_hWndLastControl = ::GetDlgItem(m_pDlgWnd->m_hWnd, nIDC);
    m_bEditLastControl = false;
    return m_hWndLastControl;
}

HWND CDataExchange::PrepareEditCtrl(int nIDC)
{
    HWND hwnd = PrepareCtrl(nIDC);
    m_bEditLastControl = true;
    return hwnd;
}

void CDataExchange::Fail()
{
    m_bFailed = true;
    if (m_hWndLastControl == nullptr)
        return;
    ::SetFocus(m_hWndLastControl);
    if (m_bEditLastControl)
        ::SendMessage(m_hWndLastControl, EM_SETSEL, 0, -1);
}

void DDX_Text(CDataExchange* pDX, int nIDC, CString& value)
{
    if (pDX->m_bFailed)
        return;
    HWND hwnd = pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        int length = ::GetWindowTextLength(hwnd);
        std::vector<char> buffer(static_cast<size_t>(length) + 1);
        ::GetWindowText(hwnd, buffer.data(), length + 1);
        value = buffer.data();
    } else {
        ::SetWindowText(hwnd, value);
    }
}

void DDX_Text(CDataExchange* pDX, int nIDC, int& value)
{
    if (pDX->m_bFailed)
        return;
    CString text;
    if (!pDX->m_bSaveAndValidate)
        text.Format("%d", value);
    DDX_Text(pDX, nIDC, text);
    if (!pDX->m_bSaveAndValidate)
        return;
    text.Trim();
    char* end = nullptr;
    errno = 0;
    long parsed = std::strtol(text.GetString(), &end, 10);
    if (text.IsEmpty() || *end != '\0' || errno == ERANGE || parsed < INT32_MIN || parsed > INT32_MAX) {
        ShowPrompt("请输入一个整数。");
        pDX->Fail();
        return;
    }
    value = static_cast<int>(parsed);
}

void DDX_Text(CDataExchange* pDX, int nIDC, UINT& value)
{
    int signedValue = static_cast<int>(value);
    DDX_Text(pDX, nIDC, signedValue);
    if (!pDX->m_bFailed && pDX->m_bSaveAndValidate) {
        if (signedValue < 0) {
            ShowPrompt("请输入一个正整数。");
            pDX->Fail();
            return;
        }
        value = static_cast<UINT>(signedValue);
    }
}

void DDX_Check(CDataExchange* pDX, int nIDC, int& value)
{
    if (pDX->m_bFailed)
        return;
    HWND hwnd = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        value = static_cast<int>(::SendMessage(hwnd, BM_GETCHECK, 0, 0));
    else
        ::SendMessage(hwnd, BM_SETCHECK, static_cast<WPARAM>(value), 0);
}

void DDX_CBIndex(CDataExchange* pDX, int nIDC, int& index)
{
    if (pDX->m_bFailed)
        return;
    HWND hwnd = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        index = static_cast<int>(::SendMessage(hwnd, CB_GETCURSEL, 0, 0));
    else
        ::SendMessage(hwnd, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

void DDX_CBString(CDataExchange* pDX, int nIDC, CString& value)
{
    if (pDX->m_bFailed)
        return;
    HWND hwnd = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        int length = ::GetWindowTextLength(hwnd);
        std::vector<char> buffer(static_cast<size_t>(length) + 1);
        ::GetWindowText(hwnd, buffer.data(), length + 1);
        value = buffer.data();
        return;
    }
    // Select the matching entry; an editable combo shows the text even without one.
    if (::SendMessage(hwnd, CB_SELECTSTRING, static_cast<WPARAM>(-1),
                      reinterpret_cast<LPARAM>(value.GetString())) == CB_ERR)
        ::SetWindowText(hwnd, value);
}

void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl)
{
    if (pDX->m_bFailed || rControl.m_hWnd != nullptr)
        return;
    rControl.SubclassWindow(pDX->PrepareCtrl(nIDC));
}

void DDV_MaxChars(CDataExchange* pDX, const CString& value, int nChars)
{
    if (pDX->m_bFailed)
        return;
    if (!pDX->m_bSaveAndValidate) {
        if (pDX->m_hWndLastControl != nullptr && pDX->m_bEditLastControl)
            ::SendMessage(pDX->m_hWndLastControl, EM_LIMITTEXT, static_cast<WPARAM>(nChars), 0);
        return;
    }
    if (value.GetLength() > nChars) {
        CString prompt;
        prompt.Format(platform::Utf8ToGbkString("请输入不超过 %d 个字符。").c_str(), nChars);
        AfxMessageBox(prompt, MB_ICONEXCLAMATION);
        pDX->Fail();
    }
}
