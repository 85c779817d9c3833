// LoadIcon, DrawIcon and the standard icons.

#include "platform/windows/Icon.h"

#include <QApplication>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QStyle>

#include "platform/gdi/GdiDC.h"
#include "platform/gdi/GdiInternal.h"
#include "platform/windows/ResourceInternal.h"
#include "platform/windows/WinApp.h"
#include "platform/windows/WindowSystem.h"

using namespace platform::gdi;

namespace
{

// Turns icon handles into pixmaps and draws them. A handle is a plain number: LoadIcon makes one
// from the resource table or, for a standard id, from a fixed base plus an offset, and IconPixmap
// later resolves either kind back to a picture. DrawIcon and DestroyIcon both go through
// IconPixmap, so a handle neither source recognises is refused by both. The CWinApp methods choose
// which source is asked.
constexpr uintptr_t kFirstStandardId = 32512;
constexpr uintptr_t kLastStandardId = 32516;
// Standard icons sit below the registered ones (see the resource table).
constexpr uintptr_t kStandardIconBase = 0x2F000;
constexpr int kIconSize = 32;

bool IsStandardId(LPCTSTR name)
{
    auto id = reinterpret_cast<uintptr_t>(name);
    return IS_INTRESOURCE(name) && id >= kFirstStandardId && id <= kLastStandardId;
}

bool StandardPixmap(HICON icon, QPixmap* image)
{
    auto value = reinterpret_cast<uintptr_t>(icon);
    if (value < kStandardIconBase || value > kStandardIconBase + kLastStandardId - kFirstStandardId)
        return false;
    // Indexed by the offset from the base, so the order must follow the ids: 32512 gives entry 0,
    // the desktop icon, and 32516 gives entry 4, the information icon.
    static const QStyle::StandardPixmap kinds[] = {
        QStyle::SP_DesktopIcon, QStyle::SP_MessageBoxCritical, QStyle::SP_MessageBoxQuestion,
        QStyle::SP_MessageBoxWarning, QStyle::SP_MessageBoxInformation};
    // Qt needs its application object before a style or a pixmap can be used.
    platform::detail::EnsureApplication();
    QIcon drawn = QApplication::style()->standardIcon(kinds[value - kStandardIconBase]);
    *image = drawn.pixmap(kIconSize, kIconSize);
    if (image->isNull()) {
        // A style without the picture still gives a visible square of the icon's size.
        *image = QPixmap(kIconSize, kIconSize);
        image->fill(Qt::darkGray);
    }
    return true;
}

} // namespace

namespace platform::detail
{

bool IconPixmap(HICON icon, QPixmap* image)
{
    return icon != nullptr && (IconOfResource(icon, image) || StandardPixmap(icon, image));
}

} // namespace platform::detail

HICON LoadIcon(HINSTANCE instance, LPCTSTR name)
{
    if (name == nullptr)
        return nullptr;
    // A null instance with a standard id skips the table, so a registered icon cannot replace the
    // system picture there; a null instance with another name still searches it.
    if (instance != nullptr || !IsStandardId(name)) {
        if (HICON registered = platform::detail::FindIconResource(name))
            return registered;
    }
    if (!IsStandardId(name))
        return nullptr;
    return reinterpret_cast<HICON>(kStandardIconBase + reinterpret_cast<uintptr_t>(name) - kFirstStandardId);
}

BOOL DestroyIcon(HICON icon)
{
    QPixmap image;
    return platform::detail::IconPixmap(icon, &image) ? TRUE : FALSE;
}

BOOL DrawIcon(HDC hdc, int x, int y, HICON icon)
{
    QPixmap image;
    std::shared_ptr<DCObj> dc = DCOf(hdc);
    if (!dc || !platform::detail::IconPixmap(icon, &image))
        return FALSE;
    if (QPainter* p = BeginPaint(*dc)) {
        p->setCompositionMode(QPainter::CompositionMode_SourceOver);
        p->drawPixmap(QRect(x, y, kIconSize, kIconSize), image);
        ForgetPainterState(*dc);
    }
    return TRUE;
}

BOOL CDC::DrawIcon(int x, int y, HICON icon)
{
    return ::DrawIcon(m_hDC, x, y, icon);
}

HICON CWinApp::LoadIcon(UINT nIDResource) const
{
    // Inside the class this resolves to the overload below, so only registered icons are found,
    // with no fallback to the standard ones.
    return LoadIcon(MAKEINTRESOURCE(nIDResource));
}

HICON CWinApp::LoadIcon(LPCTSTR lpszResourceName) const
{
    return platform::detail::FindIconResource(lpszResourceName);
}

HICON CWinApp::LoadStandardIcon(LPCTSTR lpszIconName) const
{
    return ::LoadIcon(nullptr, lpszIconName);
}
