#include <QtGui/QImage>
#include <QtWidgets/QApplication>

#include "platform/gdi/SurfaceDC.h"

#include "platform/gdi/GdiInternal.h"

#include <clocale>

using namespace platform::gdi;

namespace platform
{

namespace
{

void PlaceOn(DCObj& dc, QImage* surface, POINT origin, const RECT* clip)
{
    dc.surface = surface;
    dc.origin = origin;
    dc.bounded = clip != nullptr;
    dc.bound = clip == nullptr ? RECT{0, 0, 0, 0}
                               : RECT{clip->left + origin.x, clip->top + origin.y, clip->right + origin.x,
                                      clip->bottom + origin.y};
}

} // namespace

HDC CreateSurfaceDC(QImage* surface, POINT origin, const RECT* clip)
{
    if (surface == nullptr)
        return nullptr;
    std::shared_ptr<DCObj> dc = NewDC();
    PlaceOn(*dc, surface, origin, clip);
    return static_cast<HDC>(Register(std::move(dc)));
}

bool ReuseSurfaceDC(HDC hdc, QImage* surface, POINT origin, const RECT* clip)
{
    std::shared_ptr<DCObj> dc = DCOf(hdc);
    if (!dc || dc->memory || dc->print)
        return false;
    ReleasePainter(*dc);
    dc->st = DefaultDCState();
    dc->saved.clear();
    ++dc->serial;
    PlaceOn(*dc, surface, origin, clip);
    return true;
}

void DeleteSurfaceDC(HDC hdc)
{
    ::DeleteDC(hdc);
}

void EndSurfacePainting(QImage* surface)
{
    EndPainting(surface);
}

void EnsureApplication()
{
    if (QCoreApplication::instance() != nullptr)
        return;
    static int argc = 1;
    static char name[] = "tavo";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv); // lives for the process
    // Qt hands the environment's locale to the C library; numbers are always written with '.'.
    std::setlocale(LC_NUMERIC, "C");
}

} // namespace platform

#if defined(__SANITIZE_ADDRESS__)
// The application object lives until the process ends, and with it fontconfig's caches; the leak
// checker is told so rather than made to fail every drawing test. The event loop's library (glib)
// keeps a block per thread that it frees as the thread ends: a thread still ending as the process
// does shows it as lost now and then, with only that library's frames under it (the program never
// calls it itself), and the same tests run again show no leak.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n"
           "leak:libglib-2.0.so\n";
}
#endif
