#pragma once
// The one busy popup: a small dark rounded box over the window it speaks for, that shows what a
// dialog is waiting for ("正在查询，请稍候...") or a short notice. It has no buttons and takes no
// input, and it goes when that window hides or closes.
//
// It is shown modeless and without taking the focus: a nested modal loop here would let a
// reply or a timer destroy the dialog that asked while its handler was still on the stack.
// While it shows, the main window takes no input, as it would under a modal box.

#include "platform/windows/Dialog.h"

class CAlertDlg : public CDialog
{
  public:
    static constexpr UINT IDD = 3001;

    explicit CAlertDlg(CWnd* pParent = nullptr);
    ~CAlertDlg() override;

    BOOL OnInitDialog() override;
    // Enter and Esc leave the popup open.
    void OnOK() override {}
    void OnCancel() override {}

    // What the popup shows (GBK); set before it is shown.
    CString m_text;
    // Makes the shown popup only as large as its text needs (a sign that must leave the boxes
    // of the window it speaks for free); the place of its top-left corner stays.
    void FitToText();

  protected:
    void DoDataExchange(CDataExchange* /*pDX*/) override {}
    void OnPaint();
    BOOL OnEraseBkgnd(CDC* pDC);
    void OnClose();
    void OnDestroy();
    void OnShowWindow(BOOL bShow, UINT nStatus);
    DECLARE_MESSAGE_MAP()

  private:
    // The main window disabled while the popup shows, enabled again when it goes.
    HWND m_blockedOwner = nullptr;

    friend int ShowBusyPopup(const char* text, CWnd* speaker);
};

// Shows the busy popup with the text (empty for null) over the window it speaks for (the main
// window when none is named), owned by it, and returns 0 at once; returns -1 and changes nothing
// when the popup is already on screen. The one instance is made on first use.
int ShowBusyPopup(const char* text, CWnd* speaker = nullptr);
// The lParam of a dialog's status notification when its text is a notice, not a wait for a reply.
inline constexpr LPARAM kStatusIsNotice = 1;
// The lParam when the text is a wait for a reply: shown only while that reply has not come.
inline constexpr LPARAM kStatusAwaitsReply = 2;
// The popup as a notice (a tip such as a save's success): a reply that arrives meanwhile does not
// close it (CloseWaitingPopup), only its own timer or CloseBusyPopup does.
int ShowNoticePopup(const char* text, CWnd* speaker = nullptr);
// Asks the popup to close (posts WM_CLOSE); callable from any thread; nothing when not shown.
void CloseBusyPopup();
// Closes the popup while it shows a wait for a reply; a notice stays.
void CloseWaitingPopup();
// Closes the popup when it speaks for the window (its time ran out); another window's stays.
void CloseBusyPopupOf(CWnd& speaker);
// Destroys the popup's window if it has one and deletes the instance (at the main dialog's end).
void DestroyBusyPopup();
// The popup while it is on screen, else null (for tests and the dialogs that poll it).
[[nodiscard]] CAlertDlg* GetShownBusyPopup();
