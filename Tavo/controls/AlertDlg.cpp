#include "Tavo/controls/AlertDlg.h"

#include <atomic>
#include <memory>

#include "Tavo/controls/Palette.h"
#include "platform/gdi/GdiDC.h"
#include "platform/gdi/GdiFont.h"
#include "platform/gdi/GdiRgn.h"
#include "platform/gdi/PaintDC.h"
#include "platform/windows/DialogTemplate.h"
#include "platform/windows/Notices.h"
#include "platform/windows/WaitingInput.h"
#include "platform/windows/WinApp.h"

namespace
{

constexpr int kTextPoints = 18;
constexpr int kSideMargin = 16;

std::unique_ptr<CAlertDlg> theBusyPopup;
// The window of the popup while it shows: CloseBusyPopup reads it from other threads.
std::atomic<HWND> theBusyPopupWindow{nullptr};
// Whether the popup on screen is a notice rather than a wait for a reply.
std::atomic<bool> theBusyPopupIsNotice{false};

void RegisterAlertTemplate()
{
    if (FindDialogTemplate(CAlertDlg::IDD) != nullptr)
        return;
    DialogTemplate t;
    t.id = CAlertDlg::IDD;
    t.style = WS_POPUP;
    t.exStyle = WS_EX_NOACTIVATE;
    t.cx = 187;
    t.cy = 98;
    t.fontFace = "微软雅黑";
    t.pointSize = 10;
    RegisterDialogTemplate(t);
}

} // namespace

BEGIN_MESSAGE_MAP(CAlertDlg, CDialog)
ON_WM_PAINT()
ON_WM_ERASEBKGND()
ON_WM_CLOSE()
ON_WM_DESTROY()
ON_WM_SHOWWINDOW()
END_MESSAGE_MAP()

CAlertDlg::CAlertDlg(CWnd* pParent) : CDialog(IDD, pParent)
{
}

CAlertDlg::~CAlertDlg()
{
    if (m_hWnd)
        DestroyWindow();
}

BOOL CAlertDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    CRect client;
    GetClientRect(&client);
    SetWindowRgn(CreateRoundRectRgn(0, 0, client.Width() + 1, client.Height() + 1, 16, 16), TRUE);
    return TRUE;
}

BOOL CAlertDlg::OnEraseBkgnd(CDC* /*pDC*/)
{
    return TRUE;
}

void CAlertDlg::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(&client, kPaletteAlertFace);

    CFont font;
    font.CreateFont(-MulDiv(kTextPoints, dc.GetDeviceCaps(LOGPIXELSY), 72), 0, 0, 0, FW_NORMAL, FALSE, FALSE,
                    FALSE, GB2312_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                    DEFAULT_PITCH, "微软雅黑");
    CFont* old = dc.SelectObject(&font);
    dc.SetTextColor(kPaletteWhiteText);
    dc.SetBkMode(TRANSPARENT);
    CRect block(client.left + kSideMargin, client.top, client.right - kSideMargin, client.bottom);
    dc.DrawText(m_text, &block, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
    const int left = (client.Width() - block.Width()) / 2;
    const int top = (client.Height() - block.Height()) / 2;
    CRect placed(left, top, left + block.Width(), top + block.Height());
    dc.DrawText(m_text, &placed, DT_WORDBREAK | DT_LEFT | DT_NOPREFIX);
    dc.SelectObject(old);
}

void CAlertDlg::FitToText()
{
    if (m_hWnd == nullptr)
        return;
    CRect block(0, 0, GetSystemMetrics(SM_CXSCREEN), 0);
    {
        CClientDC dc(this);
        CFont font;
        font.CreateFont(-MulDiv(kTextPoints, dc.GetDeviceCaps(LOGPIXELSY), 72), 0, 0, 0, FW_NORMAL, FALSE,
                        FALSE, FALSE, GB2312_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                        DEFAULT_QUALITY, DEFAULT_PITCH, "微软雅黑");
        CFont* old = dc.SelectObject(&font);
        dc.DrawText(m_text, &block, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
        dc.SelectObject(old);
    }
    const int width = block.Width() + 2 * kSideMargin + kSideMargin / 2;
    const int height = block.Height() + kSideMargin;
    SetWindowPos(nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    SetWindowRgn(CreateRoundRectRgn(0, 0, width + 1, height + 1, 16, 16), TRUE);
    Invalidate();
}

void CAlertDlg::OnClose()
{
    DestroyWindow();
}

void CAlertDlg::OnShowWindow(BOOL bShow, UINT /*nStatus*/)
{
    // Hidden with the window it spoke for: it goes, and the main window takes input again.
    if (!bShow)
        PostMessage(WM_CLOSE);
}

void CAlertDlg::OnDestroy()
{
    theBusyPopupWindow = nullptr;
    theBusyPopupIsNotice = false;
    if (m_blockedOwner != nullptr) {
        ::EnableWindow(m_blockedOwner, TRUE);
        m_blockedOwner = nullptr;
        // What the user clicked meanwhile has its turn now.
        platform::HoldInputDuringWait(nullptr);
    }
    CDialog::OnDestroy();
}

int ShowBusyPopup(const char* text, CWnd* speaker)
{
    if (theBusyPopup != nullptr && theBusyPopup->m_hWnd != nullptr)
        return -1;
    RegisterAlertTemplate();
    if (theBusyPopup == nullptr)
        theBusyPopup = std::make_unique<CAlertDlg>();
    CAlertDlg& popup = *theBusyPopup;
    popup.m_text = text != nullptr ? text : "";
    CWnd* main = AfxGetMainWnd();
    if (speaker == nullptr || speaker->GetSafeHwnd() == nullptr)
        speaker = main != nullptr && main->GetSafeHwnd() ? main : nullptr;
    if (!popup.Create(CAlertDlg::IDD, speaker))
        return -1;
    theBusyPopupWindow = popup.m_hWnd;
    // Over the middle of the window it speaks for, where the user looks: in the screen's corner
    // a one-second "保存信息成功!" went unseen, and an editor's wait lay mostly under the editor.
    // It goes with that window, as what it says is about it.
    if (speaker != nullptr) {
        platform::SpeakFor(popup.m_hWnd, speaker->m_hWnd);
        if (speaker->IsWindowVisible())
            popup.CenterWindow(speaker);
    }
    if (main != nullptr && main->GetSafeHwnd() && main->IsWindowEnabled()) {
        popup.m_blockedOwner = main->m_hWnd;
        main->EnableWindow(FALSE);
        // A click on the window meanwhile is kept for when the answer came, not lost.
        platform::HoldInputDuringWait(main->m_hWnd);
    }
    popup.ShowWindow(SW_SHOWNOACTIVATE);
    // Painted at once: a busy machine may otherwise close a notice before it was ever drawn.
    popup.UpdateWindow();
    return 0;
}

int ShowNoticePopup(const char* text, CWnd* speaker)
{
    const int shown = ShowBusyPopup(text, speaker);
    if (shown == 0)
        theBusyPopupIsNotice = true;
    return shown;
}

void CloseWaitingPopup()
{
    if (!theBusyPopupIsNotice)
        CloseBusyPopup();
}

void CloseBusyPopup()
{
    if (HWND window = theBusyPopupWindow.load(); window != nullptr)
        ::PostMessage(window, WM_CLOSE, 0, 0);
}

void CloseBusyPopupOf(CWnd& speaker)
{
    const HWND window = theBusyPopupWindow.load();
    if (window != nullptr && speaker.GetSafeHwnd() != nullptr &&
        platform::SpokenFor(window) == speaker.m_hWnd)
        ::PostMessage(window, WM_CLOSE, 0, 0);
}

void DestroyBusyPopup()
{
    if (theBusyPopup == nullptr)
        return;
    if (theBusyPopup->m_hWnd != nullptr)
        theBusyPopup->DestroyWindow();
    theBusyPopup.reset();
}

CAlertDlg* GetShownBusyPopup()
{
    return theBusyPopup != nullptr && theBusyPopup->m_hWnd != nullptr ? theBusyPopup.get() : nullptr;
}
