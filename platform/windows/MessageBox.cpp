// Message boxes: a small modal dialog built in code, run on the UI thread whoever calls.

#include "platform/windows/MessageBoxApi.h"

#include "platform/base/CodePage.h"
#include "platform/windows/Dialog.h"
#include "platform/windows/WinApp.h"
#include "platform/windows/WindowSystem.h"

using namespace platform::detail;

namespace {

struct ButtonSet {
    UINT type;
    std::vector<int> ids;
};

const ButtonSet kButtonSets[] = {
    {MB_OK, {IDOK}},
    {MB_OKCANCEL, {IDOK, IDCANCEL}},
    {MB_YESNOCANCEL, {IDYES, IDNO, IDCANCEL}},
    {MB_YESNO, {IDYES, IDNO}},
    {MB_RETRYCANCEL, {IDRETRY, IDCANCEL}},
};

const struct {
    int id;
    const char* text; // UTF-8
} kButtonTexts[] = {
    {IDOK, "确定"}, {IDCANCEL, "取消"}, {IDYES, "是(&Y)"}, {IDNO, "否(&N)"}, {IDRETRY, "重试(&R)"},
};

std::string ButtonText(int id)
{
    for (const auto& b : kButtonTexts) {
        if (b.id == id)
            return platform::Utf8ToGbkString(b.text);
    }
    return std::string();
}

class CMessageBoxDialog : public CDialog {
public:
    CMessageBoxDialog(CWnd* parent, const char* text, const char* caption, UINT type)
        : CDialog(0, parent), m_text(text != nullptr ? text : ""),
          m_caption(caption != nullptr ? caption : ""), m_type(type)
    {
        const ButtonSet* set = &kButtonSets[0];
        for (const auto& s : kButtonSets) {
            if (s.type == (type & MB_TYPEMASK))
                set = &s;
        }
        // A title bar with the caption, as the system's boxes have.
        m_template.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_CENTER | DS_MODALFRAME;
        m_template.cx = 220;
        m_template.cy = 90;
        m_template.caption = m_caption.c_str();
        m_template.fontFace = nullptr;
        m_template.items.push_back(
            // The text is shown as written: an "&" in it (an address, a name) marks no key.
            DialogItemTemplate{"STATIC", m_text.c_str(), 0xFFFF, WS_VISIBLE | SS_LEFT | SS_NOPREFIX, 0,
                               10, 10, 200, 50});
        m_buttonTexts.reserve(set->ids.size());
        short x = static_cast<short>(220 - 55 * static_cast<int>(set->ids.size()) - 5);
        for (int id : set->ids) {
            m_buttonTexts.push_back(ButtonText(id));
            DWORD style = WS_VISIBLE | WS_TABSTOP | (id == set->ids.front() ? BS_DEFPUSHBUTTON
                                                                             : BS_PUSHBUTTON);
            m_template.items.push_back(DialogItemTemplate{
                "BUTTON", m_buttonTexts.back().c_str(), static_cast<UINT>(id), style, 0, x, 68,
                50, 14});
            x = static_cast<short>(x + 55);
        }
        m_hasCancel = std::find(set->ids.begin(), set->ids.end(), IDCANCEL) != set->ids.end();
        InitModalIndirect(&m_template);
    }

    void OnCancel() override
    {
        // Esc ends only a box that has a cancel button, as the system's boxes do.
        if (m_hasCancel)
            EndDialog(IDCANCEL);
    }

protected:
    void OnAnswer(UINT id) { EndDialog(static_cast<int>(id)); }

    DECLARE_MESSAGE_MAP()

private:
    std::string m_text;
    std::string m_caption;
    UINT m_type;
    DialogTemplate m_template;
    std::vector<std::string> m_buttonTexts;
    bool m_hasCancel = false;
};

BEGIN_MESSAGE_MAP(CMessageBoxDialog, CDialog)
    ON_COMMAND_RANGE(IDOK, IDOK, OnAnswer)
    ON_COMMAND_RANGE(IDABORT, IDNO, OnAnswer)
END_MESSAGE_MAP()

int RunBox(HWND hWnd, const char* text, const char* caption, UINT type)
{
    CWnd* parent = hWnd != nullptr ? CWnd::FromHandle(hWnd) : AfxGetMainWnd();
    std::string title = caption != nullptr ? caption
                        : AfxGetApp() != nullptr && AfxGetApp()->m_pszAppName != nullptr
                            ? AfxGetApp()->m_pszAppName
                            : "";
    CMessageBoxDialog box(parent, text, title.c_str(), type);
    int result = static_cast<int>(box.DoModal());
    LogMessageBox(title, text != nullptr ? text : "", type, result);
    return result;
}

} // namespace

int MessageBox(HWND hWnd, LPCTSTR lpText, LPCTSTR lpCaption, UINT uType)
{
    EnsureApplication();
    int result = 0;
    // A box asked for by a worker thread runs on the UI thread; the worker waits for it.
    std::string text = lpText != nullptr ? lpText : "";
    std::string caption = lpCaption != nullptr ? lpCaption : "";
    bool hasCaption = lpCaption != nullptr;
    RunOnUiThread([&] {
        result = RunBox(IsLive(hWnd) ? hWnd : nullptr, text.c_str(),
                        hasCaption ? caption.c_str() : nullptr, uType);
    });
    return result;
}

int MessageBoxA(HWND hWnd, LPCTSTR lpText, LPCTSTR lpCaption, UINT uType)
{
    return MessageBox(hWnd, lpText, lpCaption, uType);
}

int AfxMessageBox(LPCTSTR lpszText, UINT nType, UINT)
{
    return MessageBox(nullptr, lpszText, nullptr, nType);
}

int CWnd::MessageBox(LPCTSTR lpszText, LPCTSTR lpszCaption, UINT nType)
{
    return ::MessageBox(m_hWnd, lpszText, lpszCaption, nType);
}
