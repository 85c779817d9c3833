#include "Tavo/dormant/shells/RZToolSubDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/store/EntryPoints.h"
#include "platform/windows/DialogTemplate.h"
#include "src/text/StrUtil.h"

#include <cstdio>

BEGIN_MESSAGE_MAP(CRZToolSubDlg, CMyDialog)
ON_WM_DESTROY()
ON_WM_MOVE()
END_MESSAGE_MAP()

CRZToolSubDlg::CRZToolSubDlg(CWnd* pParentWnd) : CMyDialog(kTemplate, pParentWnd)
{
    RegisterPlainTemplate(kTemplate, WS_POPUP, 227, 114);
    m_captionHeight = 24;
    m_captionColor = kPaletteYellowGreenCaptionBand;
    m_captionTextColor = kPaletteText;
    m_captionFontSize = 10;
    m_backgroundColor = kPaletteTanBack;
    m_buttonMargin[0] = 4;
    m_buttonMargin[1] = 4;
    m_buttonMargin[2] = 2;
    m_buttonMargin[3] = 30;
}

CRZToolSubDlg::~CRZToolSubDlg() = default;

BOOL CRZToolSubDlg::OnInitDialog()
{
    (void)CMyDialog::OnInitDialog();
    const int storedX = AtoiClamp(GetConfigValue(m_profileSection + "pox_x").GetString());
    const int storedY = AtoiClamp(GetConfigValue(m_profileSection + "pox_y").GetString());
    // Nothing stored (or the origin stored) keeps the members' place.
    if (storedX != 0 || storedY != 0) {
        x = storedX;
        y = storedY;
    }
    SetWindowPosOnMonitor(this, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    return TRUE;
}

void CRZToolSubDlg::OnMove(int cx, int cy)
{
    CMyDialog::OnMove(cx, cy);
    CRect rect;
    GetWindowRect(&rect);
    if (CWnd* parent = GetParent())
        parent->ScreenToClient(&rect);
    x = rect.left;
    y = rect.top;
}

void CRZToolSubDlg::OnDestroy()
{
    CMyDialog::OnDestroy();
    char text[16];
    std::snprintf(text, sizeof(text), "%d", x);
    (void)SetConfigValue(m_profileSection + "pox_x", text);
    std::snprintf(text, sizeof(text), "%d", y);
    (void)SetConfigValue(m_profileSection + "pox_y", text);
}
