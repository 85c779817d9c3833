// The progress bar class over QProgressBar, and CProgressCtrl.

#include "platform/controls/ProgressCtrl.h"

#include <QProgressBar>

#include "platform/windows/WindowSystem.h"

using namespace platform::detail;

namespace
{

// Per-window state for what QProgressBar does not keep itself: the step and the two colours. The
// bar pointer does not own the widget.
struct ProgressState : ControlState {
    QProgressBar* bar = nullptr;
    int step = 10;
    COLORREF barColor = CLR_DEFAULT;
    COLORREF bkColor = CLR_DEFAULT;
};

QString CssColor(COLORREF color)
{
    // A COLORREF holds red in its lowest byte, so the channels are taken apart: 0x000080FF gives
    // "rgb(255,128,0)".
    return QString("rgb(%1,%2,%3)").arg(GetRValue(color)).arg(GetGValue(color)).arg(GetBValue(color));
}

// A set colour replaces the theme's drawing by flat fills, as the control's own colours do.
void ApplyColors(ProgressState& st)
{
    if (st.barColor == CLR_DEFAULT && st.bkColor == CLR_DEFAULT) {
        // An empty style sheet hands the drawing back to the theme.
        st.bar->setStyleSheet(QString());
        return;
    }
    // Each call replaces the whole sheet, so both colours are written anew from the state;
    // otherwise setting one would lose the other.
    QString css = "QProgressBar { border: none;";
    if (st.bkColor != CLR_DEFAULT)
        css += " background-color: " + CssColor(st.bkColor) + ";";
    css += " }";
    if (st.barColor != CLR_DEFAULT)
        css += " QProgressBar::chunk { background-color: " + CssColor(st.barColor) + "; }";
    st.bar->setStyleSheet(css);
}

// Valid only for records whose control came from CreateProgressWidget; null while no control is
// set.
ProgressState* ProgressStateOf(WindowRecord& rec)
{
    return static_cast<ProgressState*>(rec.control.get());
}

// Sets the position inside the range, as the control clamps it; returns the previous one.
int MoveTo(ProgressState& st, int pos)
{
    int old = st.bar->value();
    // QProgressBar ignores a value outside its range, so without the clamp a move to 130 in 0..100
    // would do nothing instead of stopping at 100.
    st.bar->setValue(std::clamp(pos, st.bar->minimum(), st.bar->maximum()));
    return old;
}

} // namespace

namespace platform::detail
{

QWidget* CreateProgressWidget(WindowRecord& rec, QWidget* parent)
{
    auto state = std::make_unique<ProgressState>();
    state->bar = new QProgressBar(parent);
    state->bar->setRange(0, 100);
    // A new QProgressBar starts at -1, meaning no progress yet; this makes the first PBM_GETPOS
    // answer 0.
    state->bar->setValue(0);
    state->bar->setTextVisible(false);
    state->bar->setFocusPolicy(Qt::NoFocus);
    if ((rec.style & PBS_VERTICAL) != 0) {
        state->bar->setOrientation(Qt::Vertical);
        state->bar->setInvertedAppearance(false);
    }
    // Taken before the move, which leaves state null.
    QWidget* widget = state->bar;
    rec.control = std::move(state);
    return widget;
}

// Answers the PBM_ messages from the bar and the state. Setters read the old value before they
// change it, because that is their result.
LRESULT ProgressDefaultProc(WindowRecord& rec, UINT msg, WPARAM wParam, LPARAM lParam, bool& handled)
{
    ProgressState* st = ProgressStateOf(rec);
    if (st == nullptr)
        return 0;
    QProgressBar* bar = st->bar;
    handled = true;
    switch (msg) {
    case PBM_SETRANGE: {
        // The old limits are packed as 16-bit halves, minimum low and maximum high: 0..100 gives
        // 0x00640000.
        LRESULT old = MAKELONG(bar->minimum(), bar->maximum());
        // The casts to short bring back the sign, so a low word of 0xFFF6 becomes -10.
        bar->setRange(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
        return old;
    }
    case PBM_SETRANGE32: {
        LRESULT old = MAKELONG(bar->minimum(), bar->maximum());
        // Here the limits arrive as full 32-bit values, one in each parameter; the returned old
        // range still has only 16 bits for each.
        bar->setRange(static_cast<int>(wParam), static_cast<int>(lParam));
        return old;
    }
    case PBM_GETRANGE:
        // A nonzero wParam asks for the lower limit, zero for the upper one.
        return wParam != 0 ? bar->minimum() : bar->maximum();
    case PBM_SETPOS:
        return MoveTo(*st, static_cast<int>(wParam));
    case PBM_DELTAPOS:
        // The cast makes the delta signed, so a negative one moves back and stops at the minimum.
        return MoveTo(*st, bar->value() + static_cast<int>(wParam));
    case PBM_GETPOS:
        return bar->value();
    case PBM_SETSTEP: {
        int old = st->step;
        st->step = static_cast<int>(wParam);
        return old;
    }
    case PBM_STEPIT: {
        // Stepping past the end wraps to the start, as the control does.
        int next = bar->value() + st->step;
        // In 0..100 with step 10, 95 goes to 105 and wraps to 5, while 90 goes to 100 and stays
        // there. A negative step does not wrap; MoveTo holds it at the minimum.
        if (next > bar->maximum())
            next = bar->minimum() + (next - bar->maximum());
        return MoveTo(*st, next);
    }
    case PBM_SETBARCOLOR: {
        const COLORREF old = st->barColor;
        // CLR_DEFAULT is stored like any colour and makes ApplyColors leave this part to the
        // theme.
        st->barColor = static_cast<COLORREF>(lParam);
        ApplyColors(*st);
        return old;
    }
    case PBM_SETBKCOLOR: {
        const COLORREF old = st->bkColor;
        st->bkColor = static_cast<COLORREF>(lParam);
        ApplyColors(*st);
        return old;
    }
    default:
        handled = false;
        return 0;
    }
}

} // namespace platform::detail

BOOL CProgressCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create("msctls_progress32", nullptr, dwStyle, rect, pParentWnd, nID);
}
void CProgressCtrl::SetRange(short nLower, short nUpper)
{
    SendMessage(PBM_SETRANGE, 0, MAKELPARAM(nLower, nUpper));
}
void CProgressCtrl::SetRange32(int nLower, int nUpper)
{
    SendMessage(PBM_SETRANGE32, static_cast<WPARAM>(nLower), nUpper);
}
void CProgressCtrl::GetRange(int& nLower, int& nUpper) const
{
    // TRUE asks for the minimum and FALSE for the maximum. Each comes back on its own, so limits
    // set by SetRange32 are not cut to 16 bits.
    nLower = static_cast<int>(::SendMessage(m_hWnd, PBM_GETRANGE, TRUE, 0));
    nUpper = static_cast<int>(::SendMessage(m_hWnd, PBM_GETRANGE, FALSE, 0));
}
int CProgressCtrl::GetPos() const
{
    return static_cast<int>(::SendMessage(m_hWnd, PBM_GETPOS, 0, 0));
}
int CProgressCtrl::SetPos(int nPos)
{
    return static_cast<int>(SendMessage(PBM_SETPOS, static_cast<WPARAM>(nPos), 0));
}
int CProgressCtrl::OffsetPos(int nPos)
{
    return static_cast<int>(SendMessage(PBM_DELTAPOS, static_cast<WPARAM>(nPos), 0));
}
int CProgressCtrl::SetStep(int nStep)
{
    return static_cast<int>(SendMessage(PBM_SETSTEP, static_cast<WPARAM>(nStep), 0));
}
int CProgressCtrl::StepIt()
{
    // The result is the position before the step, not the one reached.
    return static_cast<int>(SendMessage(PBM_STEPIT, 0, 0));
}
COLORREF CProgressCtrl::SetBarColor(COLORREF clrBar)
{
    return static_cast<COLORREF>(SendMessage(PBM_SETBARCOLOR, 0, static_cast<LPARAM>(clrBar)));
}
COLORREF CProgressCtrl::SetBkColor(COLORREF clrBk)
{
    return static_cast<COLORREF>(SendMessage(PBM_SETBKCOLOR, 0, static_cast<LPARAM>(clrBk)));
}
