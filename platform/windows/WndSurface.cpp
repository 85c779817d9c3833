// The persistent client surface of each window, its update region and the WM_PAINT cycle.

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QRegion>
#include <QWidget>

#include "platform/gdi/DrawnTexts.h"
#include "platform/gdi/SurfaceDC.h"
#include "platform/testing/TestSeams.h"
#include "platform/windows/WholeClientPaint.h"
#include "platform/windows/WindowSystem.h"
#include "platform/windows/Wnd.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <mutex>
#include <vector>

namespace platform::detail
{

namespace
{

int g_paintDepth = 0;

QRect ClientRect(const WindowRecord& rec)
{
    return rec.widget == nullptr ? QRect() : QRect(QPoint(0, 0), rec.widget->size());
}

} // namespace

// The pixels behind a window's surface. The surface image views this memory with the store's
// stride, so a size change that fits keeps every pixel in place and only the newly exposed part
// is cleared; the memory goes back to a small pool when no image views it any more, so the next
// window of the size (a dialog opened again) takes it without new pages.
struct SurfacePixels {
    std::unique_ptr<uchar[]> bytes;
    int width = 0;  // pixels a row holds
    int height = 0; // rows
    qsizetype Stride() const { return static_cast<qsizetype>(width) * 4; }
};

namespace
{

constexpr size_t kPooledBytesKept = 24u << 20; // a few dialogs' worth

struct SurfacePool {
    std::mutex lock;
    std::vector<std::unique_ptr<SurfacePixels>> free;
    size_t bytes = 0;
};

SurfacePool& ThePool()
{
    static SurfacePool* pool = new SurfacePool; // lives for the process: images may outlast statics
    return *pool;
}

size_t BytesOf(const SurfacePixels& p)
{
    return static_cast<size_t>(p.Stride()) * static_cast<size_t>(p.height);
}

void ReturnToPool(SurfacePixels* pixels)
{
    std::unique_ptr<SurfacePixels> owned(pixels);
    SurfacePool& pool = ThePool();
    std::lock_guard<std::mutex> guard(pool.lock);
    const size_t size = BytesOf(*owned);
    while (!pool.free.empty() && pool.bytes + size > kPooledBytesKept) {
        pool.bytes -= BytesOf(*pool.free.front());
        pool.free.erase(pool.free.begin());
    }
    if (size <= kPooledBytesKept) {
        pool.bytes += size;
        pool.free.push_back(std::move(owned));
    }
}

// Memory for at least width x height pixels: the smallest pooled block that fits, else new.
std::shared_ptr<SurfacePixels> TakePixels(int width, int height)
{
    SurfacePool& pool = ThePool();
    {
        std::lock_guard<std::mutex> guard(pool.lock);
        auto best = pool.free.end();
        for (auto it = pool.free.begin(); it != pool.free.end(); ++it)
            if ((*it)->width >= width && (*it)->height >= height &&
                (best == pool.free.end() || BytesOf(**it) < BytesOf(**best)))
                best = it;
        if (best != pool.free.end()) {
            SurfacePixels* taken = best->release();
            pool.bytes -= BytesOf(*taken);
            pool.free.erase(best);
            return std::shared_ptr<SurfacePixels>(taken, ReturnToPool);
        }
    }
    auto* made = new SurfacePixels;
    made->width = width;
    made->height = height;
    made->bytes.reset(new uchar[BytesOf(*made)]);
    return std::shared_ptr<SurfacePixels>(made, ReturnToPool);
}

// Each image viewing the pixels holds them, so memory a copy of the image still reads is never
// handed to another window.
void ReleaseView(void* holder)
{
    delete static_cast<std::shared_ptr<SurfacePixels>*>(holder);
}

QImage ViewOf(const std::shared_ptr<SurfacePixels>& pixels, QSize size)
{
    return QImage(pixels->bytes.get(), size.width(), size.height(), pixels->Stride(),
                  QImage::Format_ARGB32_Premultiplied, ReleaseView,
                  new std::shared_ptr<SurfacePixels>(pixels));
}

void ClearRows(QImage& image, int top, int bottom, int left)
{
    const size_t bytes = static_cast<size_t>(image.width() - left) * 4;
    if (bytes == 0)
        return;
    for (int y = top; y < bottom; ++y)
        std::memset(image.scanLine(y) + static_cast<size_t>(left) * 4, 0, bytes);
}

} // namespace

void EnsureSurface(WindowRecord& rec)
{
    if (rec.widget == nullptr)
        return;
    QSize size = rec.widget->size().expandedTo(QSize(1, 1));
    if (rec.surface != nullptr && rec.surface->size() == size)
        return;
    if (rec.surface != nullptr)
        // A painter still open on the old image must not outlive it.
        platform::EndSurfacePainting(rec.surface.get());
    // The pixels can stay where they are when the image still views them alone (no copy of it
    // reads them, and no paint moved it to memory of its own) and the new size fits.
    const bool inPlace =
        rec.surface != nullptr && rec.surfacePixels != nullptr && rec.surfacePixels.use_count() == 2 &&
        rec.surface->isDetached() && rec.surface->constBits() == rec.surfacePixels->bytes.get() &&
        size.width() <= rec.surfacePixels->width && size.height() <= rec.surfacePixels->height;
    if (inPlace) {
        const QSize old = rec.surface->size();
        *rec.surface = ViewOf(rec.surfacePixels, size);
        // Only what the old size did not cover holds pixels of an earlier size: clear it.
        ClearRows(*rec.surface, 0, std::min(old.height(), size.height()),
                  std::min(old.width(), size.width()));
        ClearRows(*rec.surface, std::min(old.height(), size.height()), size.height(), 0);
        return;
    }
    std::shared_ptr<SurfacePixels> pixels = TakePixels(size.width(), size.height());
    auto surface = std::make_unique<QImage>(ViewOf(pixels, size));
    if (rec.surface != nullptr) {
        // Pixels drawn earlier stay where they were, as on a window DC.
        const int rows = std::min(size.height(), rec.surface->height());
        const int kept = std::min(size.width(), rec.surface->width());
        const QImage old = rec.surface->convertToFormat(QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < rows; ++y)
            std::memcpy(surface->scanLine(y), old.constScanLine(y), static_cast<size_t>(kept) * 4);
        ClearRows(*surface, 0, rows, kept);
        ClearRows(*surface, rows, size.height(), 0);
    } else {
        surface->fill(Qt::transparent);
    }
    platform::gdi::MoveDrawnTexts(rec.surface.get(), surface.get());
    rec.surface = std::move(surface);
    rec.surfacePixels = std::move(pixels);
}

void Invalidate(WindowRecord& rec, const RECT* rect, bool erase)
{
    if (rec.widget == nullptr)
        return;
    QRect area = rect == nullptr
                     ? ClientRect(rec)
                     : QRect(QPoint(rect->left, rect->top), QPoint(rect->right - 1, rect->bottom - 1));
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
    if (rec.update == nullptr || rec.update->isEmpty() || rec.widget == nullptr || rec.wnd == nullptr ||
        !rec.redraw)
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

namespace platform::test
{

RECT PendingPaintBox(HWND hwnd)
{
    const platform::detail::WindowRecord* rec = platform::detail::Find(hwnd);
    if (rec == nullptr || rec->update == nullptr || rec->update->isEmpty())
        return RECT{0, 0, 0, 0};
    const QRect box = rec->update->boundingRect();
    return RECT{box.left(), box.top(), box.right() + 1, box.bottom() + 1};
}

} // namespace platform::test

namespace platform
{

void PaintPendingNow(HWND hwnd)
{
    const detail::WindowRecord* rec = detail::Find(hwnd);
    if (rec == nullptr || rec->widget == nullptr)
        return;
    // The toolkit asks its top-level window to paint what is owed with one event, sent here.
    QCoreApplication::sendPostedEvents(rec->widget->window(), QEvent::UpdateRequest);
}

void SetPaintsWholeClient(HWND hwnd, bool whole)
{
    detail::WindowRecord* rec = detail::Find(hwnd);
    if (rec != nullptr && rec->widget != nullptr)
        rec->widget->setAttribute(Qt::WA_OpaquePaintEvent, whole);
}

} // namespace platform
