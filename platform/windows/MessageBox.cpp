// Message boxes: a small modal dialog built in code, run on the UI thread whoever calls.

#include "platform/windows/MessageBoxApi.h"

#include "platform/base/CodePage.h"
#include "platform/gdi/GdiDC.h"
#include "platform/gdi/GdiText.h"
#include "platform/gdi/PaintDC.h"
#include "platform/windows/Dialog.h"
#include "platform/windows/WinApp.h"
#include "platform/windows/WindowSystem.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

using namespace platform::detail;

namespace
{

constexpr int kTextId = 0xFFFF;
// What a box fitted to a long line leaves free at the screen's sides, frame and margins included.
constexpr int kScreenMargin = 80;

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

class CMessageBoxDialog : public CDialog
{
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
            DialogItemTemplate{"STATIC", m_text.c_str(), kTextId, WS_VISIBLE | SS_LEFT | SS_NOPREFIX, 0, 10,
                               10, 200, 50});
        m_buttonTexts.reserve(set->ids.size());
        short x = static_cast<short>(220 - 55 * static_cast<int>(set->ids.size()) - 5);
        for (int id : set->ids) {
            m_buttonTexts.push_back(ButtonText(id));
            DWORD style =
                WS_VISIBLE | WS_TABSTOP | (id == set->ids.front() ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON);
            m_template.items.push_back(DialogItemTemplate{"BUTTON", m_buttonTexts.back().c_str(),
                                                          static_cast<UINT>(id), style, 0, x, 68, 50, 14});
            x = static_cast<short>(x + 55);
        }
        m_hasCancel = std::find(set->ids.begin(), set->ids.end(), IDCANCEL) != set->ids.end();
        InitModalIndirect(&m_template);
    }

    BOOL OnInitDialog() override
    {
        const BOOL result = CDialog::OnInitDialog();
        FitToText();
        return result;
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
    // The box grows to show its whole text, as the system's boxes do: wide enough for its
    // longest line (an address has no place to break) up to the screen's width, and tall
    // enough for the lines that still wrap; the buttons keep their place at its foot.
    void FitToText()
    {
        HWND label = ::GetDlgItem(m_hWnd, kTextId);
        if (label == nullptr)
            return;
        RECT box{};
        ::GetWindowRect(label, &box);
        const int width = box.right - box.left;
        const int height = box.bottom - box.top;
        HDC dc = ::GetDC(label);
        if (dc == nullptr)
            return;
        HFONT old = nullptr;
        if (HFONT font = reinterpret_cast<HFONT>(::SendMessage(label, WM_GETFONT, 0, 0)))
            old = ::SelectObject(dc, font);
        TEXTMETRIC metrics{};
        (void)::GetTextMetrics(dc, &metrics);
        std::vector<int> lineWidths;
        std::string_view rest = m_text;
        while (true) {
            const size_t end = rest.find('\n');
            std::string_view line = rest.substr(0, end);
            if (!line.empty() && line.back() == '\r')
                line.remove_suffix(1);
            SIZE extent{};
            if (!line.empty())
                (void)::GetTextExtentPoint32(dc, line.data(), static_cast<int>(line.size()), &extent);
            lineWidths.push_back(extent.cx);
            if (end == std::string_view::npos)
                break;
            rest.remove_prefix(end + 1);
        }
        if (old != nullptr)
            (void)::SelectObject(dc, old);
        ::ReleaseDC(label, dc);
        // A little room so that a line measured to the pixel is not wrapped by the label.
        const int widest = *std::max_element(lineWidths.begin(), lineWidths.end()) + metrics.tmAveCharWidth;
        const int fitted =
            std::clamp(widest, width, std::max(width, ::GetSystemMetrics(SM_CXSCREEN) - kScreenMargin));
        int lines = 0;
        for (int line : lineWidths)
            lines += std::max(1, (line + fitted - 1) / fitted);
        const int lineHeight = std::max(1, static_cast<int>(metrics.tmHeight + metrics.tmExternalLeading));
        const int dx = fitted - width;
        const int dy = std::max(0, lines * lineHeight + lineHeight / 2 - height);
        if (dx == 0 && dy == 0)
            return;
        POINT at{box.left, box.top};
        ::ScreenToClient(m_hWnd, &at);
        ::MoveWindow(label, at.x, at.y, fitted, height + dy, FALSE);
        for (HWND child = ::GetWindow(m_hWnd, GW_CHILD); child != nullptr;
             child = ::GetWindow(child, GW_HWNDNEXT)) {
            if (child == label)
                continue;
            RECT r{};
            ::GetWindowRect(child, &r);
            POINT corner{r.left, r.top};
            ::ScreenToClient(m_hWnd, &corner);
            ::MoveWindow(child, corner.x + dx, corner.y + dy, r.right - r.left, r.bottom - r.top, FALSE);
        }
        RECT frame{};
        ::GetWindowRect(m_hWnd, &frame);
        ::MoveWindow(m_hWnd, frame.left, frame.top, frame.right - frame.left + dx,
                     frame.bottom - frame.top + dy, TRUE);
    }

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
        result = RunBox(IsLive(hWnd) ? hWnd : nullptr, text.c_str(), hasCaption ? caption.c_str() : nullptr,
                        uType);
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
