// The busy and notice popup, the warning and question boxes and the field tips of a dialog.

#include "Tavo/controls/AlertDlg.h"
#include "Tavo/controls/Palette.h"
#include "Tavo/controls/QueryDlg.h"
#include "Tavo/controls/ToolTipWnd.h"
#include "Tavo/controls/WaitingSign.h"
#include "Tavo/controls/WarningDlg.h"
#include "Tavo/controls/WindowMessages.h"
#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "platform/gdi/GdiDC.h"
#include "platform/gdi/PaintDC.h"

namespace
{

constexpr UINT kAwaitingReplyMs = 30000;
constexpr UINT kNoticeMs = 1000;
// A combo's arrow is not room for text.
constexpr int kComboArrowWidth = 10;
// How far above a form's lower edge the sign of its record's wait stands when none fits below.
constexpr int kRecordSignMargin = 8;

// The tip beside the field's top-right corner, gone with the field.
void ShowTipBeside(CWnd& field, const CRect& screenRect, const CString& text, COLORREF fill)
{
    if (theToolTip.GetSafeHwnd() == nullptr)
        return;
    theToolTip.m_fillColor = fill;
    theToolTip.ShowTip(CPoint(screenRect.right, screenRect.top), text, TRUE, &field);
}

// A request went out: its busy text, and the select-all box unticked for the rows to come.
void ShowWaitingPopup(CMyDialog& dialog, const char* text)
{
    dialog.ShowBusyText(text, 1);
    if (CControlItem* box = dialog.FindItem("select_all"); box && box->type == ControlKind::Checkbox)
        box->SetValue("0");
}

} // namespace

void CMyDialog::SetBusyTimer(int awaitingReply)
{
    m_waitTimerRunning = awaitingReply != 0;
    SetTimer(kBusyTimer, awaitingReply ? kAwaitingReplyMs : kNoticeMs);
}

void CMyDialog::ShowBusyText(const char* text, int awaitingReply)
{
    m_statusText = text != nullptr ? text : "";
    if (awaitingReply)
        m_replyAwaited = true;
    SetBusyTimer(awaitingReply);
    PostMessage(WM_MY_NOTIFY, NOTIFY_SHOW_STATUS, awaitingReply ? kStatusAwaitsReply : kStatusIsNotice);
}

void CMyDialog::ShowQueryingPopup()
{
    ShowWaitingPopup(*this, kQueryingWords);
}

void CMyDialog::ShowSavingPopup()
{
    ShowWaitingPopup(*this, "正在保存，请稍候...");
}

void CMyDialog::ShowDeletingPopup()
{
    ShowWaitingPopup(*this, "正在删除，请稍候...");
}

void CMyDialog::ShowStatusPopup()
{
    if (ShowBusyPopup(m_statusText, this) != 0 || !m_recordQueryOut || !IsWindowVisible())
        return;
    // A form waiting for its record keeps its boxes free: the clerk may click into one meanwhile
    // (what the record brings there is then selected, so the next keys replace it). The sign
    // is only as large as its words, just below the form, or over its foot where the screen has
    // no room below it.
    if (CAlertDlg* sign = GetShownBusyPopup()) {
        sign->FitToText();
        CRect form;
        CRect placed;
        GetWindowRect(&form);
        sign->GetWindowRect(&placed);
        const int screenBottom = GetSystemMetrics(SM_CYSCREEN);
        const int top = form.bottom + placed.Height() <= screenBottom
                            ? form.bottom
                            : form.bottom - placed.Height() - kRecordSignMargin;
        sign->SetWindowPos(nullptr, form.CenterPoint().x - placed.Width() / 2, top, 0, 0,
                           SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

int CMyDialog::AskYesNo(const char* text)
{
    return ShowQueryDlg(text, this);
}

int CMyDialog::ShowWarning(const char* text)
{
    return ShowWarningDlg(text, this);
}

void CMyDialog::ShowOverflowTip(CControlItem* item)
{
    if (!item || (item->type != ControlKind::Edit && item->type != ControlKind::Combo) || !item->window ||
        !item->window->GetSafeHwnd())
        return;
    CString text;
    item->window->GetWindowText(text);
    if (text.IsEmpty())
        return;
    CSize extent;
    {
        CClientDC dc(item->window);
        CFont* font = item->window->GetFont();
        CFont* old = font ? dc.SelectObject(font) : nullptr;
        extent = dc.GetTextExtent(text);
        if (old)
            dc.SelectObject(old);
    }
    CRect rect;
    item->window->GetWindowRect(&rect);
    if (item->type == ControlKind::Combo)
        rect.right -= kComboArrowWidth;
    if (extent.cx > rect.Width() || extent.cy > rect.Height())
        ShowTipBeside(*item->window, rect, text, kPaletteOverflowTipBack);
}

void CMyDialog::ShowTipAtItem(CControlItem* item, const char* text)
{
    if (!item || !item->window || !item->window->GetSafeHwnd())
        return;
    CRect rect;
    item->window->GetWindowRect(&rect);
    ShowTipBeside(*item->window, rect, text != nullptr ? text : "", kPaletteItemTipBack);
}

void HideBusyPopup()
{
    CloseBusyPopup();
}

void HideToolTip()
{
    if (theToolTip.GetSafeHwnd() != nullptr)
        theToolTip.ShowTip(CPoint(0, 0), CString(), FALSE);
}
