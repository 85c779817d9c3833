// The STATIC class over QLabel, and CStatic.

#include "platform/controls/Static.h"

#include <QLabel>
#include <QPixmap>

#include "platform/base/CodePage.h"
#include "platform/windows/Icon.h"
#include "platform/windows/WinApp.h"
#include "platform/windows/WindowSystem.h"

using namespace platform::detail;

namespace
{

// Keeps the label, icon and bitmap of one static window in its record, where the message handler
// finds them again. The creating function builds the label from the record's style and text,
// installs the input filter and then hands the state to the record. From there on control comes in
// as window messages, and CStatic's setters and getters are thin senders of those messages. Icon
// and bitmap handles are held here but not destroyed.
struct StaticState : ControlState {
    QLabel* label = nullptr;
    HICON icon = nullptr;
    HBITMAP bitmap = nullptr;
};

// The cast is unchecked, so the record must be one that CreateStaticWidget set up. The result is
// null while the record has no control.
StaticState* StaticStateOf(WindowRecord& rec)
{
    return static_cast<StaticState*>(rec.control.get());
}

// SS_NOPREFIX off: "&x" marks a mnemonic and "&&" stands for "&", as the system draws them.
QString DisplayText(const std::string& gbk, DWORD style)
{
    QString text = QString::fromStdString(platform::GbkToUtf8String(gbk));
    if ((style & SS_NOPREFIX) != 0)
        return text;
    QString out;
    // "Save &As" becomes "Save As" and "A && B" becomes "A & B". A single "&" at the very end has
    // no character after it and is kept.
    for (int i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&') && i + 1 < text.size()) {
            ++i;
            if (text[i] != QLatin1Char('&'))
                out += text[i];
            else
                out += QLatin1Char('&');
            continue;
        }
        out += text[i];
    }
    return out;
}

} // namespace

namespace platform::detail
{

QWidget* CreateStaticWidget(WindowRecord& rec, QWidget* parent)
{
    auto state = std::make_unique<StaticState>();
    auto* label = new QLabel(parent);
    DWORD type = rec.style & SS_TYPEMASK;
    // Types other than centre and right, icons included, fall back to left alignment.
    Qt::Alignment align = type == SS_CENTER  ? Qt::AlignHCenter
                          : type == SS_RIGHT ? Qt::AlignRight
                                             : Qt::AlignLeft;
    label->setAlignment(align | ((rec.style & SS_CENTERIMAGE) != 0 ? Qt::AlignVCenter : Qt::AlignTop));
    // Only these three text types wrap; the others break only where the text itself has a line
    // break.
    label->setWordWrap(type == SS_LEFT || type == SS_CENTER || type == SS_RIGHT);
    if (type == SS_ICON) {
        // A template's icon control names its icon resource ("#128") in place of a text.
        QPixmap image;
        state->icon = rec.text.empty() ? nullptr : LoadIcon(AfxGetResourceHandle(), rec.text.c_str());
        if (IconPixmap(state->icon, &image))
            label->setPixmap(image.scaled(32, 32, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    } else {
        label->setText(DisplayText(rec.text, rec.style));
    }
    label->setAttribute(Qt::WA_TranslucentBackground);
    label->setFocusPolicy(Qt::NoFocus);
    InstallInputFilter(rec.hwnd, label);
    state->label = label;
    // The record owns the state from here on. The state only points to the label and does not
    // delete it.
    rec.control = std::move(state);
    return label;
}

LRESULT StaticDefaultProc(WindowRecord& rec, UINT msg, WPARAM wParam, LPARAM lParam, bool& handled)
{
    StaticState* st = StaticStateOf(rec);
    if (st == nullptr)
        return 0;
    switch (msg) {
    case WM_SETTEXT: {
        const char* text = reinterpret_cast<const char*>(lParam);
        // A null text pointer shows as an empty label.
        st->label->setText(DisplayText(text != nullptr ? text : "", rec.style));
        return 0; // DefWindowProc keeps the text
    }
    case WM_NCHITTEST:
        // A static without SS_NOTIFY lets clicks through to its parent.
        handled = true;
        return (rec.style & SS_NOTIFY) != 0 ? HTCLIENT : HTTRANSPARENT;
    case WM_LBUTTONUP:
        if ((rec.style & SS_NOTIFY) != 0)
            NotifyParent(rec, STN_CLICKED);
        return 0;
    case STM_SETICON: {
        handled = true;
        // The earlier handle goes back to the sender, since nothing here frees it. The first call
        // can already return an icon, the one loaded from the template.
        HICON old = st->icon;
        st->icon = reinterpret_cast<HICON>(wParam);
        QPixmap image;
        // A static of another type only remembers the icon, because setting a pixmap would replace
        // the label's text.
        if ((rec.style & SS_TYPEMASK) == SS_ICON && IconPixmap(st->icon, &image))
            st->label->setPixmap(image);
        return reinterpret_cast<LRESULT>(old);
    }
    case STM_GETICON:
        handled = true;
        return reinterpret_cast<LRESULT>(st->icon);
    case STM_SETIMAGE: {
        handled = true;
        HBITMAP old = st->bitmap;
        st->bitmap = reinterpret_cast<HBITMAP>(lParam);
        return reinterpret_cast<LRESULT>(old);
    }
    case STM_GETIMAGE:
        handled = true;
        return reinterpret_cast<LRESULT>(st->bitmap);
    default:
        return 0;
    }
}

} // namespace platform::detail

BOOL CStatic::Create(LPCTSTR lpszText, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create("STATIC", lpszText, dwStyle, rect, pParentWnd, nID);
}
HICON CStatic::SetIcon(HICON hIcon)
{
    return reinterpret_cast<HICON>(SendMessage(STM_SETICON, reinterpret_cast<WPARAM>(hIcon), 0));
}
HICON CStatic::GetIcon() const
{
    return reinterpret_cast<HICON>(::SendMessage(m_hWnd, STM_GETICON, 0, 0));
}
HBITMAP CStatic::SetBitmap(HBITMAP hBitmap)
{
    return reinterpret_cast<HBITMAP>(SendMessage(STM_SETIMAGE, 0, reinterpret_cast<LPARAM>(hBitmap)));
}
HBITMAP CStatic::GetBitmap() const
{
    return reinterpret_cast<HBITMAP>(::SendMessage(m_hWnd, STM_GETIMAGE, 0, 0));
}
