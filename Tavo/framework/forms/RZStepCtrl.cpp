#include "Tavo/framework/forms/RZStepCtrl.h"

#include "Tavo/controls/MyButton.h"
#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/ChildPageTemplate.h"
#include "platform/gdi/GdiDC.h"
#include "platform/gdi/GdiFont.h"
#include "platform/gdi/GdiPen.h"
#include "platform/gdi/PaintDC.h"

#include <string>

BEGIN_MESSAGE_MAP(CRZStepCtrl, CDialog)
ON_WM_PAINT()
ON_WM_ERASEBKGND()
ON_WM_DESTROY()
END_MESSAGE_MAP()

CRZStepCtrl::CRZStepCtrl(CWnd* pParent) : CDialog(kChildPageTemplateId, pParent)
{
    RegisterChildPageTemplate();
}

CRZStepCtrl::~CRZStepCtrl()
{
    if (GetSafeHwnd() != nullptr)
        DestroyWindow();
}

void CRZStepCtrl::AddStep(const char* title, int state)
{
    Step step;
    step.state = state;
    step.number = m_steps.empty() ? 1 : m_steps.back().number + 1;
    step.title = title != nullptr ? title : "";
    m_steps.push_back(step);
    if (GetSafeHwnd() != nullptr)
        Invalidate();
}

void CRZStepCtrl::SetCurrentStep(int number)
{
    for (Step& step : m_steps)
        step.state = step.number == number ? kCurrent : step.number < number ? kDone : kPending;
    if (GetSafeHwnd() != nullptr)
        Invalidate();
}

BOOL CRZStepCtrl::OnEraseBkgnd(CDC* /*pDC*/)
{
    return TRUE;
}

void CRZStepCtrl::OnDestroy()
{
    m_steps.clear();
    CDialog::OnDestroy();
}

void CRZStepCtrl::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(&client, m_backColor);
    const int pixels = -MulDiv(10, dc.GetDeviceCaps(LOGPIXELSY), 72);
    CFont numberFont;
    (void)numberFont.CreateFont(pixels, 0, 0, 0, FW_SEMIBOLD, FALSE, FALSE, FALSE, GB2312_CHARSET,
                                OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH,
                                "微软雅黑");
    CFont titleFont;
    (void)titleFont.CreateFont(pixels, 0, 0, 0, 550, FALSE, FALSE, FALSE, GB2312_CHARSET, OUT_DEFAULT_PRECIS,
                               CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, "微软雅黑");
    dc.SetBkMode(TRANSPARENT);
    int y = m_top;
    for (size_t i = 0; i < m_steps.size(); ++i) {
        const Step& step = m_steps[i];
        const int state = step.state >= kPending && step.state <= kDone ? step.state : kPending;
        const COLORREF color = m_stateColors[state];
        CRect square(m_left, y, m_left + 24, y + 24);
        DrawPngResource(m_stateImages[state], &dc, square, 24, 24);
        CFont* old = dc.SelectObject(&numberFont);
        dc.SetTextColor(kPaletteWhiteText);
        const std::string number = std::to_string(step.number);
        dc.DrawText(number.c_str(), &square, DT_SINGLELINE | DT_CENTER | DT_VCENTER | DT_NOPREFIX);
        dc.SelectObject(&titleFont);
        dc.SetTextColor(color);
        CRect title(m_left + 30, y - 2, client.Width(), y + 26);
        dc.DrawText(step.title, &title, DT_SINGLELINE | DT_LEFT | DT_VCENTER | DT_NOPREFIX);
        dc.SelectObject(old);
        if (i > 0) {
            CPen pen(PS_SOLID, 1, color);
            CPen* oldPen = dc.SelectObject(&pen);
            dc.MoveTo(m_left + 12, y - m_rowHeight + 24);
            dc.LineTo(m_left + 12, y);
            dc.SelectObject(oldPen);
        }
        y += m_rowHeight;
    }
    m_paintedHeight = y + m_bottomMargin;
}
