/*
 * Gives derived dialogs their shared look, page bar, closing rules and button states. When paging
 * is on, OnInitDialog creates the bar, OnLayout places it, and row totals go to the base class and
 * the bar alike. Commands enter through OnCommandId; save-and-exit sets a flag and starts the
 * save, and OnSaveFinished closes the window once a save has succeeded. UpdateButtons takes the
 * base's states and then overrides them from the loaded record.
 */
#include "Tavo/framework/forms/RZBaseDlg.h"
#include "Tavo/framework/dialog/Commands.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/WindowMessages.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "src/text/StrUtil.h"

namespace
{

// The standard buttons a locked record disables.
constexpr int kLockedButtons[] = {kCmdAdd,    kCmdSave,   kCmdSaveAndExit, kCmdCancel,  kCmdInvalidateForm,
                                  kCmdModify, kCmdDelete, kCmdAdjustFees,  kCmdSendSms, kCmdAddPoint};

} // namespace

CRZBaseDlg::CRZBaseDlg(UINT nIDTemplate, CWnd* pParentWnd)
    : CMyOrderDlg(nIDTemplate, pParentWnd), m_pageBar(nullptr)
{
    RegisterFormTemplate(kEmptyTemplate);
    // A default for derived dialogs: OnInitDialog reads it to decide on the page bar, so a dialog
    // that wants paging sets it before that.
    m_pagingMode = 0;
    m_captionHeight = 30;
    m_captionStyle = 2;
    m_captionButtonFlags = 0x1;
    m_hasFrame = 1;
    m_buttonMargin[0] = 10;
    m_buttonMargin[1] = 10;
    m_tableName = "WMS_IN_ORDER";
    m_backgroundColor = kPaletteCanvas;
    m_faceColor = kPaletteFace;
    m_itemFrameColor = kPaletteGrey216ItemFrame;
    m_disabledFaceColor = kPaletteDialogDisabledFace;
    m_textColor = kPaletteMediumBlueText;
    // The brushes the base made follow the colours set here.
    RecreateBrushes();
}

CRZBaseDlg::~CRZBaseDlg()
{
    if (m_pageBar.GetSafeHwnd())
        m_pageBar.DestroyWindow();
}

BOOL CRZBaseDlg::OnInitDialog()
{
    CMyOrderDlg::OnInitDialog();
    if (m_pagingMode) {
        // The owner is set before Create, so the bar already has it while its window is being
        // made.
        m_pageBar.m_owner = this;
        if (m_pageBar.Create(CRZPaginationSubDlg::kTemplate, this)) {
            m_pageBar.ShowWindow(SW_SHOW);
            RecalcLayout();
        }
    }
    CenterWindow();
    return TRUE;
}

void CRZBaseDlg::OnLayout()
{
    // Stays empty when a main list is named but the form has no such item.
    CRect bar(0, 0, 0, 0);
    if (!m_mainListName.IsEmpty()) {
        if (const CControlItem* list = FindItem(m_mainListName)) {
            CRect rect = list->value_rc;
            // Item rectangles leave out the caption band, so it is added here: a list bottom of
            // 400, a band of 30 and a bar height of 32 put the bar from 432 to 464.
            rect.OffsetRect(0, m_captionHeight);
            bar.SetRect(rect.left, rect.bottom + 2, rect.right, rect.bottom + 2 + m_pageBarHeight);
        }
    } else if (GetSafeHwnd()) {
        CRect client;
        GetClientRect(&client);
        bar.SetRect(client.left, client.bottom - m_pageBarHeight, client.right, client.bottom);
    }
    if (m_pageBar.GetSafeHwnd())
        MoveWindowOnMonitor(&m_pageBar, bar.left, bar.top, bar.Width(), bar.Height(), TRUE);
}

void CRZBaseDlg::StretchToClient(CControlItem* item, int x, int y)
{
    if (item == nullptr)
        return;
    const int barHeight = m_pagingMode && m_pageBar.GetSafeHwnd() ? m_pageBarHeight : 0;
    // These are edges measured from the design rectangle's origin, not sizes: a design width of
    // 600 with a margin of 10 puts the right edge at 586.
    const int right = m_designRect.right - m_buttonMargin[0] - m_designRect.left - 4;
    const int bottom = m_designRect.bottom - barHeight - m_buttonMargin[2] - m_designRect.top;
    item->name_rc.SetRect(0, 0, 0, 0);
    item->value_rc.SetRect(x, y, right, bottom);
}

int CRZBaseDlg::GetPageSize()
{
    // Without a bar window the dialog's own page size counts.
    return m_pageBar.GetSafeHwnd() ? m_pageBar.GetPageSize() : m_pageSize;
}

void CRZBaseDlg::ShowPageOffset(int offset)
{
    if (m_pageBar.GetSafeHwnd())
        m_pageBar.ShowPageOffset(offset);
}

void CRZBaseDlg::SetTotalRows(int total)
{
    CMyOrderDlg::SetTotalRows(total);
    if (m_pageBar.GetSafeHwnd())
        m_pageBar.SetTotalRows(total);
}

void CRZBaseDlg::ChangeTotalRows(int delta)
{
    CMyOrderDlg::ChangeTotalRows(delta);
    if (m_pageBar.GetSafeHwnd())
        m_pageBar.ChangeTotalRows(delta);
}

void CRZBaseDlg::SetPageRowCount(int rows)
{
    if (m_pageBar.GetSafeHwnd())
        m_pageBar.SetPageRowCount(rows);
}

int CRZBaseDlg::OnCommandId(int code, int id)
{
    switch (id) {
    case kCmdOk:
        ConfirmForm(code, kCmdOk);
        return 1;
    case kCmdSaveAndExit:
        // Set before SaveForm, so that it already holds if the save finishes within the call.
        m_closeAfterSave = 1;
        SaveForm(code, kCmdSaveAndExit);
        return 1;
    case kCmdCloseForm:
    case kCmdExit:
        if (MayDropUnsavedInput())
            CloseForm(code, id);
        return 1;
    default:
        return CMyOrderDlg::OnCommandId(code, id);
    }
}

bool CRZBaseDlg::MayDropUnsavedInput()
{
    const CString question = UnsavedInputQuestion();
    // Any answer but 1 keeps the dialog open.
    return question.IsEmpty() || AskYesNo(question.GetString()) == 1;
}

void CRZBaseDlg::ConfirmForm(int /*code*/, int /*id*/)
{
    if (!ValidateForm())
        return;
    // For a pop-up dialog the parent is its top-level owner, not the page that opened it.
    if (CWnd* parent = GetParent(); parent != nullptr && parent->GetSafeHwnd())
        parent->PostMessage(WM_EDITOR_CLOSED, m_dialogId, 1);
    CDialog::OnOK();
}

void CRZBaseDlg::CancelForm(int /*code*/, int /*id*/)
{
    // Escape closes the dialog: typed input is not dropped without a word.
    if (!MayDropUnsavedInput())
        return;
    // OK tells the parent window; cancelling tells the page in m_ownerPage instead, with lParam 0.
    if (m_ownerPage != nullptr && m_ownerPage->GetSafeHwnd())
        m_ownerPage->PostMessage(WM_EDITOR_CLOSED, m_dialogId, 0);
    CDialog::OnCancel();
}

void CRZBaseDlg::OnSaveFinished(int code, const char* /*tag*/, const char* /*api*/)
{
    if (code != 0)
        return;
    UpdateCaption();
    // Posted, so the window closes only after this handler has returned.
    if (m_closeAfterSave)
        PostMessage(WM_CLOSE);
}

void CRZBaseDlg::OnQueryFinished(int code, const char* /*tag*/)
{
    if (code == 0)
        UpdateCaption();
}

void CRZBaseDlg::UpdateCaption()
{
    if (!GetSafeHwnd())
        return;
    SetWindowText(m_captionText);
    CRect band;
    GetClientRect(&band);
    // Only the caption band is repainted, not the items below it.
    band.bottom = band.top + m_captionHeight;
    InvalidateRect(&band, TRUE);
}

// The order matters: the base sets its states first, exit and the picture link are enabled next so
// that they work on a locked record too, and a locked record returns before any of the enabling
// further down.
void CRZBaseDlg::UpdateButtons()
{
    CMyOrderDlg::UpdateButtons();
    EnableItemById(kCmdExit, TRUE);
    EnableItemById(kCmdOpenPictureLink, TRUE);
    const CRZTable* current = m_mainListName.IsEmpty() ? nullptr : GetCurrentRecord(FindItem(m_mainListName));
    const CString state = m_stateField.IsEmpty() ? CString() : m_record.GetValue(m_stateField);
    // m_ignoreVerified and m_ignoreClosed lift only their own test; an invalid record is locked
    // whatever they say. Being closed does not lock an RZ_TRANSFER_ORDER record.
    const bool locked =
        (!m_ignoreVerified && m_record.GetValue("is_verified") == "1") ||
        (!m_ignoreClosed && m_record.GetValue("is_closed") == "1" && m_tableName != "RZ_TRANSFER_ORDER") ||
        m_record.GetValue("is_invalid") == "1" || state == "invalid";
    if (locked) {
        for (const int id : kLockedButtons)
            EnableItemById(id, FALSE);
        return;
    }
    // Without a positive id the record counts as unsaved, and invalidating it is not enabled here.
    const bool saved = IsPositiveIntString(m_record.GetValue("id").str());
    if (!m_editNew)
        EnableItemById(kCmdPrint, TRUE);
    EnableItemById(kCmdCancel, TRUE);
    EnableItemById(kCmdAdd, TRUE);
    // A saved record that has arrived can be deleted but not invalidated, and takes no more
    // points. In other states deleting is enabled by a current row in the main list.
    if (state == "arrived") {
        EnableItemById(kCmdInvalidateForm, FALSE);
        if (saved)
            EnableItemById(kCmdDelete, TRUE);
        EnableItemById(kCmdAddPoint, FALSE);
    } else {
        if (saved)
            EnableItemById(kCmdInvalidateForm, TRUE);
        if (current != nullptr) {
            EnableItemById(kCmdDelete, TRUE);
            EnableItemById(kCmdAdjustFees, TRUE);
        }
        EnableItemById(kCmdAddPoint, TRUE);
    }
    if (!m_editModify && !m_editNew)
        EnableItemById(kCmdModify, ModifyWaitsForRecord() ? FALSE : TRUE);
    // A new record can be saved at once, one being modified only with a pending change:
    // m_pendingChanges 0 leaves both save buttons off, 1 turns them on.
    const BOOL saving = m_editNew || (m_editModify && m_pendingChanges > 0) ? TRUE : FALSE;
    EnableItemById(kCmdSave, saving);
    EnableItemById(kCmdSaveAndExit, saving);
    bool insurance = state == "working" || state == "loaded";
    // Outside these two states the form's need_insurance item decides; without such an item the
    // button is off.
    if (!insurance) {
        const CControlItem* need = FindItemIn(m_tableName, "need_insurance");
        insurance = need != nullptr && need->value == "1";
    }
    EnableItemById(kCmdBuyInsurance, insurance ? TRUE : FALSE);
}

void CRZBaseDlg::UseRequestedSizeForLayout()
{
    // One missing dimension replaces both: a request of 600 by 0 in a client area of 500 by 400
    // becomes 500 by 400.
    if ((m_requestedWidth <= 0 || m_requestedHeight <= 0) && GetSafeHwnd()) {
        CRect client;
        GetClientRect(&client);
        m_requestedWidth = client.Width();
        m_requestedHeight = client.Height();
    }
    m_designRect.SetRect(0, 0, m_requestedWidth, m_requestedHeight);
}

void CRZBaseDlg::SetFieldValue(const char* fieldName, const CString& value)
{
    m_record.SetValue(fieldName, value);
    // The form's item takes it too; without one the record keeps it.
    if (!m_tableName.IsEmpty())
        SetItemValue(m_tableName, fieldName, value);
}
