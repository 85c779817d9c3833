/*
 * Runs the single modal warning box and queues the texts that arrive while it is open.
 * ShowWarningDlg can be entered again from the message loop inside DoModal; such a call only adds
 * to the queue, and the outermost call shows the queued texts one after another. The dialog
 * measures its text when it starts and grows when the text needs more room.
 */
#include "Tavo/controls/WarningDlg.h"

#include <memory>

#include "Tavo/controls/BoxText.h"
#include "Tavo/controls/Palette.h"
#include "platform/gdi/PaintDC.h"
#include "src/system/Log.h"

namespace
{

// The global warning box: the object stays after it closes and the next call replaces it.
std::unique_ptr<CWarningDlg> theWarningBox;
std::deque<CString> thePendingWarnings;

} // namespace

BEGIN_MESSAGE_MAP(CWarningDlg, CDialog)
ON_WM_ERASEBKGND()
ON_WM_PAINT()
END_MESSAGE_MAP()

CWarningDlg::CWarningDlg(CWnd* pParent) : CDialog(IDD, pParent)
{
}

BOOL CWarningDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_ok.SubclassDlgItem(IDOK, this);
    m_ok.m_squareFace = TRUE;
    CRect client;
    GetClientRect(&client);
    {
        CClientDC dc(this);
        const CRect block = MeasureBoxText(&dc, m_text, client);
        // The 60 pixels are the band for the button, whose top lies 52 above the bottom edge and
        // which is 32 high. A text 240 high makes the client area 300 high and 300 / 0.618 = 485
        // wide.
        if (block.Height() > client.Height() - 60) {
            // The text area grows; the frame and title bar keep their size around it.
            CRect frame;
            GetWindowRect(&frame);
            const int height = block.Height() + 60;
            const int width = static_cast<int>(height / 0.618);
            SetWindowPos(nullptr, 0, 0, width + frame.Width() - client.Width(),
                         height + frame.Height() - client.Height(), SWP_NOMOVE | SWP_NOZORDER);
            // The resize keeps the top-left corner, so the box is centred again, and the client
            // size is read anew because the button is placed from it.
            CenterWindow(GetParent());
            GetClientRect(&client);
        }
    }
    m_ok.SetWindowPos(nullptr, (client.Width() - 80) / 2, client.Height() - 52, 80, 32, SWP_NOZORDER);
    return TRUE;
}

BOOL CWarningDlg::OnEraseBkgnd(CDC* pDC)
{
    CRect client;
    GetClientRect(&client);
    FillBoxFace(pDC, client);
    return TRUE;
}

void CWarningDlg::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    DrawBoxText(&dc, m_text, client);
}

int ShowWarningDlg(const char* text, CWnd* parent)
{
    const CString message = text != nullptr ? text : "";
    if (theWarningBox != nullptr && theWarningBox->m_hWnd != nullptr) {
        // A second message used to vanish here; it now waits for the open box and is logged.
        theWarningBox->ShowWindow(SW_SHOW);
        theWarningBox->BringWindowToTop();
        thePendingWarnings.push_back(message);
        theLog.Write(kLogWarning, "warning shown after the open one: %s", message.GetString());
        // Returns without waiting, so the caller can't learn how its own warning was answered.
        return -1;
    }
    RegisterBoxTemplates();
    int result = 0;
    CString next = message;
    // If B and C arrive while A is open, the boxes appear as A, B, C, all with the first caller's
    // parent. That caller gets control back only after C closes, with C's result.
    for (;;) {
        theWarningBox = std::make_unique<CWarningDlg>(parent);
        theWarningBox->m_text = next;
        result = static_cast<int>(theWarningBox->DoModal());
        if (thePendingWarnings.empty())
            break;
        next = thePendingWarnings.front();
        thePendingWarnings.pop_front();
    }
    return result;
}

void EndWarningBox()
{
    // Ends only the box now open; texts still queued are shown after it by the loop in
    // ShowWarningDlg.
    if (theWarningBox != nullptr && theWarningBox->m_hWnd != nullptr)
        theWarningBox->EndDialog(IDOK);
}

const std::deque<CString>& PendingWarnings()
{
    // This is the live queue, not a copy: it changes as warnings arrive and are shown.
    return thePendingWarnings;
}
