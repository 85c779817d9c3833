// The persistent client surface of each window, its update region and the WM_PAINT cycle.

#include <QImage>
#include <QPainter>
#include <QRegion>
#include <QWidget>

#include "platform/gdi/DrawnTexts.h"
#include "platform/testing/TestSeams.h"
#include "platform/gdi/SurfaceDC.h"
#include "platform/windows/WindowSystem.h"
#include "platform/windows/Wnd.h"

namespace platform::detail {

namespace {

int g_paintDepth = 0;

QRect ClientRect(const WindowRecord& rec)
{
    return rec.widget == nullptr ? QRect() : QRect(QPoint(0, 0), rec.widget->size());
}

} // namespace

void EnsureSurface(WindowRecord& rec)
{
    if (rec.widget == nullptr)
        return;
    QSize size = rec.widget->size().expandedTo(QSize(1, 1));
    if (rec.surface != nullptr && rec.surface->size() == size)
        return;
    auto surface = std::make_unique<QImage>(size, QImage::Format_ARGB32_Premultiplied);
    surface->fill(Qt::transparent);
    if (rec.surface != nullptr) {
        // Pixels drawn earlier stay where they were, as on a window DC.
        QPainter painter(surface.get());
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(0, 0, *rec.surface);
        painter.end();
        // A painter still open on the old image must not outlive it.
        platform::EndSurfacePainting(rec.surface.get());
    }
    platform::gdi::MoveDrawnTexts(rec.surface.get(), surface.get());
    rec.surface = std::move(surface);
}

void Invalidate(WindowRecord& rec, const RECT* rect, bool erase)
{
    if (rec.widget == nullptr)
        return;
    QRect area = rect == nullptr ? ClientRect(rec)
                                 : QRect(QPoint(rect->left, rect->top),
                                         QPoint(rect->right - 1, rect->bottom - 1));
    area &= ClientRect(rec);
    if (area.isEmpty())
        return;
    if (rec.update == nullptr)
        rec.update = std::make_unique<QRegion>();
    *rec.update += area;
    rec.erasePending = rec.erasePending || erase;
    if (rec.redraw)
        rec.widget->update(area);
}

void Validate(WindowRecord& rec, const RECT* rect)
{
    if (rec.update == nullptr)
        return;
    if (rect == nullptr) {
        *rec.update = QRegion();
        rec.erasePending = false;
        return;
    }
    *rec.update -= QRect(QPoint(rect->left, rect->top), QPoint(rect->right - 1, rect->bottom - 1));
    if (rec.update->isEmpty())
        rec.erasePending = false;
}

void PaintNow(WindowRecord& rec)
{
    if (rec.update == nullptr || rec.update->isEmpty() || rec.widget == nullptr ||
        rec.wnd == nullptr || !rec.redraw)
        return;
    HWND hwnd = rec.hwnd;
    EnsureSurface(rec);
    ++g_paintDepth;
    Dispatch(hwnd, WM_PAINT, 0, 0);
    --g_paintDepth;
    // A handler that never opened the paint DC leaves nothing to repaint either.
    if (WindowRecord* after = Find(hwnd))
        Validate(*after, nullptr);
}

void PresentSurface(WindowRecord& rec)
{
    if (rec.widget != nullptr && g_paintDepth == 0)
        rec.widget->update();
}

void NoteGeometry(WindowRecord& rec)
{
    if (rec.widget == nullptr)
        return;
    HWND hwnd = rec.hwnd;
    QRect g = rec.widget->geometry();
    if (g.width() != rec.knownW || g.height() != rec.knownH) {
        int oldW = rec.knownW;
        int oldH = rec.knownH;
        rec.knownW = g.width();
        rec.knownH = g.height();
        EnsureSurface(rec);
        if ((rec.cls->style & (CS_HREDRAW | CS_VREDRAW)) != 0 || oldW < 0) {
            Invalidate(rec, nullptr, true);
        } else {
            RECT right{oldW, 0, g.width(), g.height()};
            RECT bottom{0, oldH, g.width(), g.height()};
            Invalidate(rec, &right, true);
            Invalidate(rec, &bottom, true);
        }
        UINT type = rec.showState == SW_MAXIMIZE ? SIZE_MAXIMIZED : SIZE_RESTORED;
        Dispatch(hwnd, WM_SIZE, type, MAKELPARAM(g.width(), g.height()));
    }
    WindowRecord* now = Find(hwnd);
    if (now == nullptr)
        return;
    if (g.x() != now->knownX || g.y() != now->knownY) {
        now->knownX = g.x();
        now->knownY = g.y();
        Dispatch(hwnd, WM_MOVE, 0, MAKELPARAM(g.x(), g.y()));
    }
}

} // namespace platform::detail

namespace platform::test {

RECT PendingPaintBox(HWND hwnd)
{
    const platform::detail::WindowRecord* rec = platform::detail::Find(hwnd);
    if (rec == nullptr || rec->update == nullptr || rec->update->isEmpty())
        return RECT{0, 0, 0, 0};
    const QRect box = rec->update->boundingRect();
    return RECT{box.left(), box.top(), box.right() + 1, box.bottom() + 1};
}

} // namespace platform::test
