/*
 * Shows the notes of an update and asks whether to install it. The caller sets the text and the
 * wanted size before DoModal; the layout step applies that size and adds the buttons, and the
 * initialisation fits a read-only edit control between caption and button bar.
 */
#include "Tavo/core/update/UpdateInfoDlg.h"

#include "Tavo/core/TavoDlg.h"
#include "platform/windows/DialogTemplate.h"

namespace
{

void RegisterUpdateInfoTemplate()
{
    RegisterPlainTemplate(CUpdateInfoDlg::IDD, WS_POPUP | WS_CLIPCHILDREN, 400, 300);
}

// The edit control breaks lines only at CR LF.
CString WithWindowsLineBreaks(const CString& text)
{
    CString out;
    const char* p = text.GetString();
    for (int i = 0; i < text.GetLength(); ++i) {
        // "a\nb" becomes "a\r\nb", while "a\r\nb" stays as it is.
        if (p[i] == '\n' && (i == 0 || p[i - 1] != '\r'))
            out += '\r';
        out += p[i];
    }
    return out;
}

} // namespace

CUpdateInfoDlg::CUpdateInfoDlg(CWnd* pParentWnd) : CRZBaseDlg(IDD, pParentWnd)
{
    RegisterUpdateInfoTemplate();
    // The buttons sit in their own bar under the notes.
    m_buttonMargin[3] = m_buttonBarHeight;
}

void CUpdateInfoDlg::OnLayout()
{
    UseRequestedSizeForLayout();
    AddOkCancelButtons(false);
    CRZBaseDlg::OnLayout();
}

BOOL CUpdateInfoDlg::OnInitDialog()
{
    CRZBaseDlg::OnInitDialog();
    m_captionText = theProgramTitle + "更新说明";
    UpdateCaption();
    ModifyStyleEx(WS_EX_CLIENTEDGE, WS_EX_APPWINDOW);
    CRect client;
    GetClientRect(&client);
    // In a client area of 800 by 600, the notes span 2 to 798 across and end at 600 - 50 - 8 =
    // 542.
    const CRect notes(m_sideMargin, m_captionHeight + 2, client.Width() - m_sideMargin,
                      client.Height() - m_buttonBarHeight - 8);
    if (m_notesView.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL | ES_READONLY,
                           notes, this, kNotesId)) {
        m_notesView.SetFont(GetFont());
        m_notesView.SetWindowText(WithWindowsLineBreaks(m_notes));
    }
    return TRUE;
}
