/*
 * Carries out GDI-style drawing with Qt: a call looks up the DCObj behind its handle, BeginPaint
 * readies the one QPainter shared by the DCs of a surface, and the shape is drawn in DC
 * coordinates. DCObj::st holds the selected objects, colours and clip, while SurfacePainter
 * remembers what the painter was last given. So a change of origin, clip or surface must raise
 * serial, and a mode set on the painter directly must be followed by ForgetPainterState. Single
 * pixels and half-tone stretches go straight into the image. CDC wraps the handles, with locked
 * maps leading from a handle back to its wrapper.
 */
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QPagedPaintDevice>
#include <QtGui/QPaintEngine>
#include <QtGui/QPainter>
#include <QtGui/QRegion>
#include <QtGui/QScreen>

#include "platform/gdi/DrawnTexts.h"
#include "platform/gdi/GdiDC.h"

#include "platform/gdi/GdiInternal.h"
#include "platform/gdi/HalftoneStretch.h"
#include "platform/gdi/SurfaceDC.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <mutex>
#include <unordered_map>
#include <utility>

namespace platform::gdi
{

// Counts up from 1, so 0 stays free to mean unknown in SurfacePainter. Relaxed order is enough,
// because callers need the numbers to differ and nothing else is published through them.
uint64_t NextUid()
{
    static std::atomic<uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

DCObj::DCObj() : Object(Kind::DC)
{
}
DCObj::~DCObj() = default;

// One painter per surface, shared by every DC drawing on it (Qt allows one painter per image).
// It remembers which DC last set origin and clipping and which pen, brush and font it holds.
struct SurfacePainter {
    QPaintDevice* device = nullptr;
    QPainter painter;
    // Number of DCs whose painter field points here; the ReleasePainter call that brings it to 0
    // deletes the record.
    int users = 0;
    const DCObj* owner = nullptr;
    // The owner's serial when its origin and clip were applied; a different value in the DC makes
    // BeginPaint apply them again.
    unsigned ownerSerial = 0;
    uint64_t pen = 0; // uid of the pen object set, 0 = unknown
    uint64_t brush = 0;
    uint64_t font = 0;
    // While true, the painter holds a plain pen in textColor instead of the pen object named by
    // pen.
    bool textPen = false;
    COLORREF textColor = 0;
    // R2_COPYPEN stands for SourceOver, the mode a new QPainter starts with.
    int rop2 = R2_COPYPEN;

    // Drops only the remembered state and leaves the painter as it is. The next BeginPaint then
    // sets origin and clip again, and the next Use function sets pen, brush, font and mode. The -1
    // equals no drawing mode, so UseRop cannot skip its call; textColor may stay, since a false
    // textPen already forces a new pen.
    void Forget()
    {
        owner = nullptr;
        pen = brush = font = 0;
        textPen = false;
        rop2 = -1;
    }
};

namespace
{

// The lock guards the map and the user counts, not the drawing itself, so DCs that share a surface
// have to draw from one thread at a time.
struct PainterRegistry {
    std::mutex lock;
    std::unordered_map<QPaintDevice*, SurfacePainter*> painters;
};

PainterRegistry& Painters()
{
    // Allocated once and never destroyed, so ReleasePainter still finds it when a thread's
    // DibStage deletes its DC at thread end or static objects are torn down at exit.
    static auto* registry = new PainterRegistry;
    return *registry;
}

// Finds or creates the record for a surface and counts the caller as a user, so each call needs
// one ReleasePainter. The painter is not begun here; BeginPaint and StartDevicePage do that.
SurfacePainter* AcquirePainter(QPaintDevice* device)
{
    PainterRegistry& r = Painters();
    std::lock_guard<std::mutex> guard(r.lock);
    // A reference to the map's slot: a new device gets a null entry, which is filled in place
    // below.
    SurfacePainter*& sp = r.painters[device];
    if (sp == nullptr) {
        sp = new SurfacePainter;
        sp->device = device;
    }
    ++sp->users;
    return sp;
}

QColor ToQColor(COLORREF c)
{
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}

// The colours from ToQColor are opaque, so SourceOver simply replaces the pixels, as a copy pen
// does.
QPainter::CompositionMode Rop2Mode(int rop2)
{
    switch (rop2) {
    case R2_XORPEN:
        return QPainter::RasterOp_SourceXorDestination;
    case R2_NOT:
        return QPainter::RasterOp_NotDestination;
    default:
        return QPainter::CompositionMode_SourceOver;
    }
}

// Dash lengths count in pen widths, which for these thin pens means pixels: {6, 2} draws six and
// leaves two out. The flat cap of a thin pen matters to LineTo, which relies on it to omit the end
// pixel.
QPen MakePen(const PenObj& p)
{
    if (p.style == PS_NULL)
        return QPen(Qt::NoPen);
    QPen pen(ToQColor(p.color));
    pen.setWidth(p.width);
    pen.setJoinStyle(Qt::MiterJoin);
    pen.setCapStyle(p.width > 1 ? Qt::RoundCap : Qt::FlatCap);
    // Styled lines exist only for one-pixel pens; wider ones draw solid.
    if (p.width <= 1) {
        switch (p.style) {
        case PS_DOT:
            pen.setDashPattern({1, 1});
            break;
        case PS_DASH:
            pen.setDashPattern({6, 2});
            break;
        case PS_DASHDOT:
            pen.setDashPattern({6, 2, 1, 2});
            break;
        case PS_DASHDOTDOT:
            pen.setDashPattern({6, 2, 1, 2, 1, 2});
            break;
        default:
            break;
        }
    }
    return pen;
}

void UseRop(SurfacePainter& sp, int rop2)
{
    if (sp.rop2 != rop2) {
        sp.painter.setCompositionMode(Rop2Mode(rop2));
        sp.rop2 = rop2;
    }
}

// Pen and brush for outlines and fills; a null brush or pen draws nothing of that part.
void UseShapeStyle(DCObj& dc, bool withBrush)
{
    // Needs a successful BeginPaint first, which is what sets dc.painter.
    SurfacePainter& sp = *dc.painter;
    // Pens are compared by uid and not by address, because the memory of a deleted pen can be used
    // again for another one while a uid is not given out twice. After text the pen has to be set
    // again even if the same object is still selected.
    if (sp.pen != dc.st.pen->uid || sp.textPen) {
        sp.painter.setPen(MakePen(*dc.st.pen));
        sp.pen = dc.st.pen->uid;
        sp.textPen = false;
    }
    uint64_t brushUid = withBrush ? dc.st.brush->uid : 1; // 1 is never an object's uid
    if (sp.brush != brushUid) {
        if (withBrush && dc.st.brush->style == BS_SOLID)
            sp.painter.setBrush(ToQColor(dc.st.brush->color));
        else
            sp.painter.setBrush(Qt::NoBrush);
        sp.brush = brushUid;
    }
    UseRop(sp, dc.st.rop2);
}

// Turns edges that exclude right and bottom into a QRect, whose corners are both inside: 10, 5,
// 30, 15 gives the corners (10, 5) and (29, 14), 20 by 10 pixels.
QRect ToQRect(int left, int top, int right, int bottom)
{
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

// The area the DC can reach, in DC coordinates. The surface and dc.bound are in surface pixels,
// hence the shift by minus the origin: a surface of 100 by 50 with origin (10, 5) starts at (-10,
// -5). A DC with neither surface nor device gives an empty region.
QRegion SurfaceArea(const DCObj& dc)
{
    QRect area;
    if (dc.surface != nullptr)
        area = dc.surface->rect().translated(-dc.origin.x, -dc.origin.y);
    else if (dc.device != nullptr)
        area = QRect(0, 0, dc.device->width(), dc.device->height()).translated(-dc.origin.x, -dc.origin.y);
    if (dc.bounded)
        area &= ToQRect(dc.bound.left, dc.bound.top, dc.bound.right, dc.bound.bottom)
                    .translated(-dc.origin.x, -dc.origin.y);
    return QRegion(area);
}

int RegionType(const QRegion& r)
{
    if (r.isEmpty())
        return NULLREGION;
    return r.rectCount() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

// Stores a new region instead of changing the old one, because states kept by SaveDC may still
// point to that. Raising serial makes the next BeginPaint pass the clip to the painter.
void SetClip(DCObj& dc, QRegion clip)
{
    dc.st.clip = std::make_shared<QRegion>(std::move(clip));
    ++dc.serial;
}

// Null for a memory DC that still has the default bitmap and for a DC that paints on a device
// only; Blit then copies nothing and still succeeds, while AlphaBlend fails.
const QImage* SourceImage(const DCObj& dc)
{
    return dc.surface != nullptr && !dc.surface->isNull() ? dc.surface : nullptr;
}

// Draws src (a rectangle of the source DC's image) into dest, copying it first when both DCs
// share one image.
void DrawImagePart(QPainter& p, const QRect& dest, const QImage& image, const QRect& src, bool sameImage)
{
    // With overlapping rectangles, as when scrolling by a few pixels, direct drawing would read
    // pixels that the same call has already overwritten.
    if (sameImage) {
        QImage copy = image.copy(src);
        p.drawImage(dest, copy, copy.rect());
    } else {
        p.drawImage(dest, image, src);
    }
}

QPainter::CompositionMode BlitMode(DWORD rop, bool* known)
{
    *known = true;
    switch (rop) {
    case SRCCOPY:
        // Source and not SourceOver, so that pixels with alpha replace the target instead of being
        // blended into it.
        return QPainter::CompositionMode_Source;
    case SRCAND:
        return QPainter::RasterOp_SourceAndDestination;
    case SRCPAINT:
        return QPainter::RasterOp_SourceOrDestination;
    case SRCINVERT:
        return QPainter::RasterOp_SourceXorDestination;
    case SRCERASE:
        return QPainter::RasterOp_SourceAndNotDestination;
    case NOTSRCCOPY:
        return QPainter::RasterOp_NotSource;
    case NOTSRCERASE:
        return QPainter::RasterOp_NotSourceAndNotDestination;
    case MERGEPAINT:
        return QPainter::RasterOp_NotSourceOrDestination;
    default:
        *known = false;
        return QPainter::CompositionMode_SourceOver;
    }
}

// Operations that work on the target and brush alone; Blit sends them to PatBlt without looking at
// the source DC. Unknown codes count as using a source and are refused later by BlitMode.
bool UsesSource(DWORD rop)
{
    return rop != PATCOPY && rop != PATINVERT && rop != DSTINVERT && rop != BLACKNESS && rop != WHITENESS;
}

// Pixel position on the surface of a DC point, or false when drawing there is not allowed.
bool PixelAt(const DCObj& dc, int x, int y, QPoint* at)
{
    // A DC that paints on a printer or PDF device has no image, so its pixels can be neither read
    // nor set.
    if (dc.surface == nullptr)
        return false;
    // Surface and bound are tested in surface pixels, the clip in DC coordinates. With origin (10,
    // 20) the DC point (3, 4) is pixel (13, 24), but the clip is asked about (3, 4).
    QPoint p(x + dc.origin.x, y + dc.origin.y);
    if (!dc.surface->rect().contains(p))
        return false;
    if (dc.bounded && !ToQRect(dc.bound.left, dc.bound.top, dc.bound.right, dc.bound.bottom).contains(p))
        return false;
    if (dc.st.clip && !dc.st.clip->contains(QPoint(x, y)))
        return false;
    *at = p;
    return true;
}

COLORREF FromQRgb(QRgb rgb)
{
    // Premultiplied pixels store colour times alpha, so a red of 64 at alpha 128 comes back as
    // about 128. At alpha 255 the value stays the same, and at alpha 0 the result is black.
    QRgb c = qUnpremultiply(rgb);
    return RGB(qRed(c), qGreen(c), qBlue(c));
}

} // namespace

// Returns the shared painter with this DC's origin and clip in force, or null when there is
// nothing to draw on or the clip is empty. Callers mostly treat null as success without output.
// Pen, brush, font and mode are not set here.
QPainter* BeginPaint(DCObj& dc)
{
    QPaintDevice* target = dc.surface != nullptr ? dc.surface : dc.device;
    if (target == nullptr || (dc.surface != nullptr && dc.surface->isNull()))
        return nullptr;
    // The target changes when another bitmap is selected; the old surface's painter then loses
    // this user before the new one is taken.
    if (dc.painter == nullptr || dc.painter->device != target) {
        ReleasePainter(dc);
        dc.painter = AcquirePainter(target);
    }
    SurfacePainter& sp = *dc.painter;
    // EndPainting can stop a painter while DCs still hold its record. Beginning it again resets
    // Qt's state, so the remembered state has to go too.
    if (!sp.painter.isActive()) {
        if (!sp.painter.begin(sp.device))
            return nullptr;
        sp.Forget();
    }
    // Skipped while the same DC draws on with unchanged origin and clip; otherwise another DC's
    // translation and clip would still be in force.
    if (sp.owner != &dc || sp.ownerSerial != dc.serial) {
        // The clip is built in surface pixels, so it must be set with no transform active.
        // Translating first would move it by the origin twice.
        sp.painter.resetTransform();
        QRegion clip;
        bool clipped = false;
        if (dc.bounded) {
            clip = QRegion(ToQRect(dc.bound.left, dc.bound.top, dc.bound.right, dc.bound.bottom));
            clipped = true;
        }
        if (dc.st.clip) {
            QRegion user = dc.st.clip->translated(dc.origin.x, dc.origin.y);
            clip = clipped ? clip & user : user;
            clipped = true;
        }
        if (clipped && clip.rectCount() == 1)
            sp.painter.setClipRect(clip.boundingRect());
        else if (clipped)
            sp.painter.setClipRegion(clip);
        else
            sp.painter.setClipping(false);
        sp.painter.translate(dc.origin.x, dc.origin.y);
        sp.owner = &dc;
        sp.ownerSerial = dc.serial;
    }
    // An empty clip leaves nothing to draw.
    if (sp.painter.hasClipping() && sp.painter.clipBoundingRect().isEmpty())
        return nullptr;
    return &sp.painter;
}

// Sets font and text colour; call it after BeginPaint. The colour is compared by value, as it
// belongs to no object with a uid. Setting pen to 0 makes the next shape load its own pen again.
void UseTextStyle(DCObj& dc)
{
    SurfacePainter& sp = *dc.painter;
    if (sp.font != dc.st.font->uid) {
        sp.painter.setFont(*dc.st.font->font);
        sp.font = dc.st.font->uid;
    }
    if (!sp.textPen || sp.textColor != dc.st.textColor) {
        sp.painter.setPen(ToQColor(dc.st.textColor));
        sp.textPen = true;
        sp.textColor = dc.st.textColor;
        sp.pen = 0;
    }
    // Text is drawn in copy mode whatever mode SetROP2 has stored for the DC.
    UseRop(sp, R2_COPYPEN);
}

// To be called after setting a composition mode on the painter directly; otherwise UseRop would
// trust its remembered mode and leave the wrong one in place.
void ForgetPainterState(DCObj& dc)
{
    if (dc.painter != nullptr)
        dc.painter->Forget();
}

// Gives up this DC's share of the painter and ends it with the last user. It has to run before the
// surface is freed, since an active painter still points to it. Calling it without a painter does
// nothing.
void ReleasePainter(DCObj& dc)
{
    SurfacePainter* sp = dc.painter;
    if (sp == nullptr)
        return;
    dc.painter = nullptr;
    PainterRegistry& r = Painters();
    // Held until the record is deleted, so AcquirePainter cannot hand out a record that is about
    // to go.
    std::lock_guard<std::mutex> guard(r.lock);
    // A later DCObj could get this one's address and the same serial, and would then be taken for
    // the owner, with the old clip left in place.
    if (sp->owner == &dc)
        sp->owner = nullptr;
    if (--sp->users > 0)
        return;
    if (sp->painter.isActive())
        sp->painter.end();
    r.painters.erase(sp->device);
    delete sp;
}

// One bitmap serves every memory DC that has nothing else selected. The stock flag exempts it from
// the rule of one DC per bitmap, and SelectObject gives the DC no surface for it, so its pixel is
// never painted.
HBITMAP DefaultBitmap()
{
    static const HBITMAP bitmap = [] {
        auto obj = std::make_shared<BitmapObj>();
        obj->image = std::make_unique<QImage>(1, 1, QImage::Format_Mono);
        obj->image->fill(0);
        obj->bitsPixel = 1;
        obj->stock = true;
        return static_cast<HBITMAP>(Register(std::move(obj)));
    }();
    return bitmap;
}

// The state keeps each object both as a handle, to return from SelectObject, and as a shared
// pointer, which keeps it alive for drawing while it is selected.
DCState DefaultDCState()
{
    DCState st;
    st.hPen = DefaultPen();
    st.pen = PenOf(st.hPen);
    st.hBrush = DefaultBrush();
    st.brush = BrushOf(st.hBrush);
    st.hFont = DefaultFont();
    st.font = FontOf(st.hFont);
    return st;
}

// The new DC is not registered yet and has no surface or device; the caller adds those.
std::shared_ptr<DCObj> NewDC()
{
    auto dc = std::make_shared<DCObj>();
    dc->st = DefaultDCState();
    return dc;
}

namespace
{

// Must follow ReleasePainter, because the reset may free the bitmap whose image the painter draws
// on. dc.bitmap is null for the stock bitmap, which is therefore not counted. dc.surface is left
// for the caller to replace.
void Unselect(DCObj& dc)
{
    if (dc.bitmap)
        --dc.bitmap->selectedIn;
    dc.bitmap.reset();
    dc.hBitmap = nullptr;
}

} // namespace

} // namespace platform::gdi

using namespace platform::gdi;

namespace
{

// Both maps lead from a handle to its CDC under one lock. The permanent ones belong to whoever
// attached them; the temporary ones were made by CDC::FromHandle and belong to the map.
struct TempDCs {
    std::mutex lock;
    std::unordered_map<HDC, CDC*> permanent;
    std::unordered_map<HDC, CDC*> temporary;
    // The entry of the last DC detached, kept for the next attach: a window DC taken and given
    // back every frame (a camera's preview) then takes no memory for its entry.
    std::unordered_map<HDC, CDC*>::node_type spare;
};

TempDCs& DCMaps()
{
    static auto* maps = new TempDCs;
    return *maps;
}

// Ends the wrapper that CDC::FromHandle made for this handle, so pointers obtained there die with
// the DC. Handles without one are ignored.
void DropTemporaryDC(HDC hdc)
{
    CDC* doomed = nullptr;
    {
        TempDCs& m = DCMaps();
        std::lock_guard<std::mutex> guard(m.lock);
        auto it = m.temporary.find(hdc);
        if (it == m.temporary.end())
            return;
        doomed = it->second;
        m.temporary.erase(it);
    }
    doomed->m_hDC = nullptr; // a temporary never owns its DC
    delete doomed;
}

} // namespace

// Opens the first or the next page on a printer or PDF device. On failure dc.device stays set, and
// EndDevicePainting still has to clean up.
bool platform::gdi::StartDevicePage(DCObj& dc, QPagedPaintDevice* device)
{
    dc.device = device;
    ++dc.serial;
    if (dc.painter == nullptr || dc.painter->device != device) {
        ReleasePainter(dc);
        dc.painter = AcquirePainter(device);
    }
    SurfacePainter& sp = *dc.painter;
    // Beginning the painter already opens the first page; newPage is for the second page on, and
    // calling it earlier would leave a blank sheet.
    if (!sp.painter.isActive()) {
        if (!sp.painter.begin(device))
            return false;
        // Pictures keep their pixels: bar codes and logos go in without lossy compression.
        sp.painter.setRenderHint(QPainter::LosslessImageRendering);
    } else if (!device->newPage()) {
        return false;
    }
    // Makes the new page start with origin, clip, pen, brush and font set again by the following
    // calls.
    sp.Forget();
    return true;
}

bool platform::gdi::EndDevicePainting(DCObj& dc)
{
    // The painter is ended here and not left to ReleasePainter, which drops the result of end and
    // would hide a failure to finish the output.
    bool ok = true;
    if (dc.painter != nullptr && dc.painter->painter.isActive())
        ok = dc.painter->painter.end();
    ReleasePainter(dc);
    dc.device = nullptr;
    ++dc.serial;
    return ok;
}

// Stops painting on a surface but keeps the record and its users, so the DCs hold valid pointers
// and their next BeginPaint starts the painter again. A surface without a painter is ignored.
void platform::gdi::EndPainting(QPaintDevice* surface)
{
    PainterRegistry& r = Painters();
    std::lock_guard<std::mutex> guard(r.lock);
    auto it = r.painters.find(surface);
    if (it != r.painters.end() && it->second->painter.isActive()) {
        it->second->painter.end();
        it->second->Forget();
    }
}

// Null is accepted; any other handle must be a live DC, though nothing is taken from it. Drawing
// on the new DC has no effect until a bitmap is selected, because it has no surface before that.
HDC CreateCompatibleDC(HDC hdc)
{
    if (hdc != nullptr && !DCOf(hdc))
        return nullptr;
    std::shared_ptr<DCObj> dc = NewDC();
    dc->memory = true;
    dc->hBitmap = DefaultBitmap();
    return static_cast<HDC>(Register(std::move(dc)));
}

BOOL DeleteDC(HDC hdc)
{
    std::shared_ptr<DCObj> dc = DCOf(hdc);
    if (!dc)
        return FALSE;
    // The painter goes before the bitmap it paints on. The local shared pointer keeps the DCObj
    // itself alive until the function returns.
    ReleasePainter(*dc);
    Unselect(*dc);
    DropTemporaryDC(hdc);
    return Unregister(hdc) ? TRUE : FALSE;
}

// Returns the handle selected before, which callers select again when done, or null on failure.
// Pens, brushes and fonts do not raise serial, because the Use functions notice them by uid; a
// bitmap does, because it changes the surface.
HGDIOBJ SelectObject(HDC hdc, HGDIOBJ object)
{
    std::shared_ptr<DCObj> dc = DCOf(hdc);
    std::shared_ptr<Object> o = Lookup(object);
    if (!dc || !o)
        return nullptr;
    DCState& st = dc->st;
    switch (o->kind) {
    case Kind::Pen: {
        HGDIOBJ old = ToGdiObj(st.hPen);
        st.hPen = reinterpret_cast<HPEN>(object);
        st.pen = std::static_pointer_cast<PenObj>(o);
        return old;
    }
    case Kind::Brush: {
        HGDIOBJ old = ToGdiObj(st.hBrush);
        st.hBrush = reinterpret_cast<HBRUSH>(object);
        st.brush = std::static_pointer_cast<BrushObj>(o);
        return old;
    }
    case Kind::Font: {
        HGDIOBJ old = ToGdiObj(st.hFont);
        st.hFont = reinterpret_cast<HFONT>(object);
        st.font = std::static_pointer_cast<FontObj>(o);
        return old;
    }
    case Kind::Bitmap: {
        auto bitmap = std::static_pointer_cast<BitmapObj>(o);
        if (!dc->memory)
            return nullptr;
        HBITMAP handle = reinterpret_cast<HBITMAP>(object);
        // Selecting the current bitmap again has to succeed, though the test below would refuse it
        // as already in use.
        if (handle == dc->hBitmap)
            return object;
        // One bitmap can be selected into one memory DC at a time.
        if (bitmap->selectedIn > 0 && !bitmap->stock)
            return nullptr;
        HGDIOBJ old = ToGdiObj(dc->hBitmap);
        // The order matters: end painting on the old image, release the old bitmap, and only then
        // point surface at the new image.
        ReleasePainter(*dc);
        Unselect(*dc);
        dc->hBitmap = handle;
        if (!bitmap->stock) {
            dc->bitmap = bitmap;
            ++bitmap->selectedIn;
            dc->surface = bitmap->image.get();
        } else {
            dc->surface = nullptr;
        }
        ++dc->serial;
        return old;
    }
    case Kind::Region: {
        // For a region the result is the region type cast to a handle, not a previous object, so
        // it must not be selected or deleted.
        int type = SelectClipRgn(hdc, reinterpret_cast<HRGN>(object));
        return reinterpret_cast<HGDIOBJ>(static_cast<intptr_t>(type));
    }
    case Kind::DC:
    case Kind::ImageList:
        return nullptr;
    }
    return nullptr;
}

HGDIOBJ GetCurrentObject(HDC hdc, UINT objectType)
{
    std::shared_ptr<DCObj> dc = DCOf(hdc);
    if (!dc)
        return nullptr;
    switch (objectType) {
    case OBJ_PEN:
        return ToGdiObj(dc->st.hPen);
    case OBJ_BRUSH:
        return ToGdiObj(dc->st.hBrush);
    case OBJ_FONT:
        return ToGdiObj(dc->st.hFont);
    case OBJ_BITMAP:
        return ToGdiObj(dc->hBitmap);
    default:
        return nullptr;
    }
}

int GetDeviceCaps(HDC hdc, int index)
{
    std::shared_ptr<DCObj> dc = DCOf(hdc);
    if (!dc)
        return 0;
    // A printing DC answers from its printer first and falls back to the screen values for an
    // index PrinterCaps does not handle.
    if (int value = 0; dc->print && PrinterCaps(*dc, index, &value))
        return value;
    QSize screen;
    if (QGuiApplication::primaryScreen() != nullptr)
        screen = QGuiApplication::primaryScreen()->geometry().size();
    else if (dc->surface != nullptr)
        screen = dc->surface->size();
    switch (index) {
    case LOGPIXELSX:
    case LOGPIXELSY:
        return 96; // fixed, so that layouts measured from text are stable
    case BITSPIXEL:
        return 32;
    case PLANES:
        return 1;
    case NUMCOLORS:
        return -1;
    case HORZRES:
        return screen.width();
    case VERTRES:
        return screen.height();
    case HORZSIZE:
        // Millimetres at 96 dots per inch: pixels * 25.4 / 96, scaled by ten to stay in integers.
        // 1920 pixels give 508.
        return MulDiv(screen.width(), 254, 960);
    case VERTSIZE:
        return MulDiv(screen.height(), 254, 960);
    default:
        return 0;
    }
}

// Saves st only; the selected bitmap, the surface and the origin are not part of it. The result is
// the new level, counted from 1, and 0 means failure.
int SaveDC(HDC hdc)
{
    std::shared_ptr<DCObj> dc = DCOf(hdc);
    if (!dc)
        return 0;
    dc->saved.push_back(dc->st);
    return static_cast<int>(dc->saved.size());
}

BOOL RestoreDC(HDC hdc, int savedDC)
{
    std::shared_ptr<DCObj> dc = DCOf(hdc);
    if (!dc)
        return FALSE;
    int count = static_cast<int>(dc->saved.size());
    // Negative values count back from the latest save: with three levels, -1 gives 3 and -3 gives
    // 1. A value of 0 is refused by the check below.
    int level = savedDC < 0 ? count + savedDC + 1 : savedDC;
    if (level < 1 || level > count)
        return FALSE;
    dc->st = dc->saved[static_cast<size_t>(level - 1)];
    // The restored level and those above it are dropped: restoring level 2 of 3 uses saved[1] and
    // leaves one entry.
    dc->saved.resize(static_cast<size_t>(level - 1));
    ++dc->serial;
    return TRUE;
}

// Defines a setter that returns the previous value and its getter; both give 0 for an unknown
// handle. Serial is not raised, as these fields touch neither origin nor clip.
#define TAVO_DC_ATTRIBUTE(Setter, Getter, Type, member)                                                      \
    Type Setter(HDC hdc, Type value)                                                                         \
    {                                                                                                        \
        std::shared_ptr<DCObj> dc = DCOf(hdc);                                                               \
        if (!dc)                                                                                             \
            return 0;                                                                                        \
        Type old = dc->st.member;                                                                            \
        dc->st.member = value;                                                                               \
        return old;                                                                                          \
    }                                                                                                        \
    Type Getter(HDC hdc)                                                                                     \
    {                                                                                                        \
        std::shared_ptr<DCObj> dc = DCOf(hdc);                                                               \
        return dc ? dc->st.member : 0;                                                                       \
    }

TAVO_DC_ATTRIBUTE(SetTextColor, GetTextColor, COLORREF, textColor)
TAVO_DC_ATTRIBUTE(SetBkColor, GetBkColor, COLORREF, bkColor)
TAVO_DC_ATTRIBUTE(SetBkMode, GetBkMode, int, bkMode)
TAVO_DC_ATTRIBUTE(SetStretchBltMode, GetStretchBltMode, int, stretchMode)
#undef TAVO_DC_ATTRIBUTE

int SetROP2(HDC hdc, int mode)
{
    std::shared_ptr<DCObj> dc = DCOf(hdc);
    // 0 lies outside the range of drawing modes, so as a result it can only mean failure.
    if (!dc || mode < R2_BLACK || mode > R2_WHITE)
        return 0;
    return std::exchange(dc->st.rop2, mode);
}

int SetPolyFillMode(HDC hdc, int mode)
{
    std::shared_ptr<DCObj> dc = DCOf(hdc);
    if (!dc || (mode != ALTERNATE && mode != WINDING))
        return 0;
    return std::exchange(dc->st.polyFillMode, mode);
}

int SelectClipRgn(HDC hdc, HRGN region)
{
    return ExtSelectClipRgn(hdc, region, RGN_COPY);
}

// Combines the region with the current clip and stores the result. The region is copied, so the
// caller keeps the handle and may delete it. A null region is accepted with RGN_COPY alone and
// removes the clip.
int ExtSelectClipRgn(HDC hdc, HRGN region, int mode)
{
    std::shared_ptr<DCObj> dc = DCOf(hdc);
    if (!dc)
        return ERROR;
    std::shared_ptr<RegionObj> rgn = RegionOf(region);
    if (region == nullptr && mode == RGN_COPY) {
        dc->st.clip.reset();
        ++dc->serial;
        QRegion all = SurfaceArea(*dc);
        return RegionType(all);
    }
    if (!rgn)
        return ERROR;
    // Without a clip the whole surface counts as the current one: on a 100 by 100 surface,
    // RGN_DIFF with a strip 10 wide at the left edge leaves 90 by 100 and returns SIMPLEREGION.
    QRegion current = dc->st.clip ? *dc->st.clip : SurfaceArea(*dc);
    QRegion r = *rgn->region;
    switch (mode) {
    case RGN_COPY:
        break;
    case RGN_AND:
        r = current & r;
        break;
    case RGN_OR:
        r = current | r;
        break;
    case RGN_XOR:
        r = current ^ r;
        break;
    case RGN_DIFF:
        r = current - r;
        break;
    default:
        return ERROR;
    }
    SetClip(*dc, r);
    // The stored region may reach beyond the surface, but the type returned describes only the
    // part on it.
    return RegionType(SurfaceArea(*dc) & r);
}

int IntersectClipRect(HDC hdc, int left, int top, int right, int bottom)
{
    std::shared_ptr<DCObj> dc = DCOf(hdc);
    if (!dc)
        return ERROR;
    // Starts from the present clip, so the call can only narrow the area, never widen it.
    QRegion current = dc->st.clip ? *dc->st.clip : SurfaceArea(*dc);
    QRegion r = current & QRegion(ToQRect(left, top, right, bottom));
    SetClip(*dc, r);
    return RegionType(r);
}

int ExcludeClipRect(HDC hdc, int left, int top, int right, int bottom)
{
    std::shared_ptr<DCObj> dc = DCOf(hdc);
    if (!dc)
        return ERROR;
    QRegion current = dc->st.clip ? *dc->st.clip : SurfaceArea(*dc);
    // Cutting a hole from the middle of one rectangle leaves several, so the result becomes
    // COMPLEXREGION.
    QRegion r = current - QRegion(ToQRect(left, top, right, bottom));
    SetClip(*dc, r);
    return RegionType(r);
}

int GetClipBox(HDC hdc, LPRECT rect)
{
    std::shared_ptr<DCObj> dc = DCOf(hdc);
    if (!dc || rect == nullptr)
        return ERROR;
    QRegion visible = SurfaceArea(*dc);
    if (dc->st.clip)
        visible &= *dc->st.clip;
    // QRect's right and bottom are the last pixels inside, so RECT needs one more. The box is in
    // DC coordinates.
    QRect box = visible.boundingRect();
    *rect = box.isEmpty() ? RECT{0, 0, 0, 0} : RECT{box.left(), box.top(), box.right() + 1, box.bottom() + 1};
    return RegionType(visible);
}

BOOL PtVisible(HDC hdc, int x, int y)
{
    std::shared_ptr<DCObj> dc = DCOf(hdc);
    QPoint at;
    return dc && PixelAt(*dc, x, y, &at) ? TRUE : FALSE;
}

int FillRect(HDC hdc, const RECT* rect, HBRUSH brush)
{
    std::shared_ptr<DCObj> dc = DCOf(hdc);
    std::shared_ptr<BrushObj> b = BrushOf(brush);
    if (!dc || !b || rect == nullptr)
        return 0;
    // An empty rectangle or a brush without colour has nothing to paint and counts as success,
    // unlike a bad handle.
    if (rect->right <= rect->left || rect->bottom <= rect->top || b->style != BS_SOLID)
        return 1;
    // The records are made before BeginPaint, so a fill is noted even when the clip lets none of
    // it through.
    if (dc->print)
        RecordFill(*dc, *rect, b->color);
    NoteCovered(*dc, *rect);
    if (QPainter* p = BeginPaint(*dc))
        p->fillRect(ToQRect(rect->left, rect->top, rect->right, rect->bottom), ToQColor(b->color));
    return 1;
}

int FrameRect(HDC hdc, const RECT* rect, HBRUSH brush)
{
    if (rect == nullptr || rect->right <= rect->left || rect->bottom <= rect->top)
        return 0;
    const RECT& r = *rect;
    // Four strips one pixel thick, the right and bottom ones just inside the excluded edges. They
    // go through FillRect, so the frame takes the brush's colour and ignores the selected pen.
    const RECT edges[] = {{r.left, r.top, r.right, r.top + 1},
                          {r.left, r.bottom - 1, r.right, r.bottom},
                          {r.left, r.top, r.left + 1, r.bottom},
                          {r.right - 1, r.top, r.right, r.bottom}};
    int ok = 1;
    for (const RECT& e : edges)
        ok &= FillRect(hdc, &e, brush);
    return ok;
}

namespace
{

// Runs a shape with the DC's pen and brush; the rectangle excludes its right and bottom edges.
template <class Draw> BOOL DrawShape(HDC hdc, bool withBrush, Draw draw)
{
    std::shared_ptr<DCObj> dc = DCOf(hdc);
    if (!dc)
        return FALSE;
    // BeginPaint has to come first, as UseShapeStyle needs the painter it attaches. When it
    // returns null the shape is skipped and the call still succeeds.
    if (QPainter* p = BeginPaint(*dc)) {
        UseShapeStyle(*dc, withBrush);
        draw(*p, *dc);
    }
    return TRUE;
}

// The box Qt's outline drawing needs to cover the same pixels as the Windows shape; with a null
// pen Windows fills one pixel less on the right and bottom.
QRectF ShapeBox(int left, int top, int right, int bottom)
{
    // For 0, 0, 10, 10 the box is 9 by 9, and a one-pixel outline on it covers columns and rows 0
    // to 9.
    return QRectF(left, top, right - left - 1, bottom - top - 1);
}

} // namespace

BOOL Rectangle(HDC hdc, int left, int top, int right, int bottom)
{
    return DrawShape(hdc, true, [&](QPainter& p, DCObj& dc) {
        if (dc.print && dc.st.brush->style == BS_SOLID)
            RecordFill(dc, RECT{left, top, right, bottom}, dc.st.brush->color);
        // With a null pen, 0, 0, 10, 10 fills columns and rows 0 to 8. fillRect is used because
        // the box for drawRect is meant for outlines.
        if (dc.st.pen->style == PS_NULL) {
            if (dc.st.brush->style == BS_SOLID)
                p.fillRect(ToQRect(left, top, right - 1, bottom - 1), ToQColor(dc.st.brush->color));
            return;
        }
        p.drawRect(ShapeBox(left, top, right, bottom));
    });
}

BOOL RoundRect(HDC hdc, int left, int top, int right, int bottom, int width, int height)
{
    return DrawShape(hdc, true, [&](QPainter& p, DCObj&) {
        // The width and height given are those of the whole corner ellipse, while Qt wants radii:
        // 8 becomes 4.
        p.drawRoundedRect(ShapeBox(left, top, right, bottom), width / 2.0, height / 2.0);
    });
}

BOOL Ellipse(HDC hdc, int left, int top, int right, int bottom)
{
    return DrawShape(hdc, true,
                     [&](QPainter& p, DCObj&) { p.drawEllipse(ShapeBox(left, top, right, bottom)); });
}

BOOL Polygon(HDC hdc, const POINT* points, int count)
{
    if (points == nullptr || count < 2)
        return FALSE;
    return DrawShape(hdc, true, [&](QPainter& p, DCObj& dc) {
        QPolygon poly(count);
        for (int i = 0; i < count; ++i)
            poly.setPoint(i, points[i].x, points[i].y);
        // Qt joins the last point to the first, so callers need not repeat it. The fill mode
        // matters only where the outline crosses itself.
        p.drawPolygon(poly, dc.st.polyFillMode == WINDING ? Qt::WindingFill : Qt::OddEvenFill);
    });
}

// Draws an open line through the points without filling, and neither reads nor moves the current
// position that MoveToEx and LineTo use.
BOOL Polyline(HDC hdc, const POINT* points, int count)
{
    if (points == nullptr || count < 2)
        return FALSE;
    return DrawShape(hdc, false, [&](QPainter& p, DCObj&) {
        QPolygon poly(count);
        for (int i = 0; i < count; ++i)
            poly.setPoint(i, points[i].x, points[i].y);
        p.drawPolyline(poly);
    });
}

// The position is kept in DC coordinates inside st, so SaveDC and RestoreDC cover it as well.
BOOL MoveToEx(HDC hdc, int x, int y, LPPOINT previous)
{
    std::shared_ptr<DCObj> dc = DCOf(hdc);
    if (!dc)
        return FALSE;
    if (previous != nullptr)
        *previous = dc->st.pos;
    dc->st.pos = POINT{x, y};
    return TRUE;
}

BOOL LineTo(HDC hdc, int x, int y)
{
    std::shared_ptr<DCObj> dc = DCOf(hdc);
    if (!dc)
        return FALSE;
    POINT from = dc->st.pos;
    // Moved before any of the early returns, so a chain of LineTo calls goes on from the right
    // point even when a segment is clipped away.
    dc->st.pos = POINT{x, y};
    if (from.x == x && from.y == y)
        return TRUE;
    if (dc->print)
        RecordLine(*dc, from, POINT{x, y});
    QPainter* p = BeginPaint(*dc);
    if (p == nullptr)
        return TRUE;
    UseShapeStyle(*dc, false);
    // With flat caps Qt leaves out the last pixel of a one-pixel line, as Windows does.
    p->drawLine(from.x, from.y, x, y);
    return TRUE;
}

// Writes into the image without a painter, which is why PixelAt has to apply clip and bounds here.
// CLR_INVALID means the point cannot be drawn.
COLORREF SetPixel(HDC hdc, int x, int y, COLORREF color)
{
    std::shared_ptr<DCObj> dc = DCOf(hdc);
    QPoint at;
    if (!dc || !PixelAt(*dc, x, y, &at))
        return CLR_INVALID;
    QImage& img = *dc->surface;
    // qRgb sets alpha to 255, so the same value is valid in premultiplied, plain alpha and RGB32
    // images and can be stored as it is.
    QRgb value = qRgb(GetRValue(color), GetGValue(color), GetBValue(color));
    if (img.format() == QImage::Format_ARGB32_Premultiplied || img.format() == QImage::Format_RGB32 ||
        img.format() == QImage::Format_ARGB32)
        reinterpret_cast<QRgb*>(img.scanLine(at.y()))[at.x()] = value;
    else
        img.setPixel(at, value);
    return color & 0xFFFFFF;
}

BOOL SetPixelV(HDC hdc, int x, int y, COLORREF color)
{
    return SetPixel(hdc, x, y, color) != CLR_INVALID ? TRUE : FALSE;
}

COLORREF GetPixel(HDC hdc, int x, int y)
{
    std::shared_ptr<DCObj> dc = DCOf(hdc);
    QPoint at;
    if (!dc || !PixelAt(*dc, x, y, &at))
        return CLR_INVALID;
    // The const reference and constScanLine keep a shared QImage from being copied just for
    // reading one pixel.
    const QImage& img = *dc->surface;
    if (img.format() == QImage::Format_ARGB32_Premultiplied || img.format() == QImage::Format_RGB32)
        return FromQRgb(reinterpret_cast<const QRgb*>(img.constScanLine(at.y()))[at.x()]);
    return FromQRgb(img.pixel(at));
}

BOOL PatBlt(HDC hdc, int x, int y, int width, int height, DWORD rop)
{
    std::shared_ptr<DCObj> dc = DCOf(hdc);
    if (!dc)
        return FALSE;
    // Null means that nothing is visible; the call then succeeds before rop is even examined.
    QPainter* p = BeginPaint(*dc);
    if (p == nullptr)
        return TRUE;
    QRect r = QRect(x, y, width, height).normalized();
    QColor brush = ToQColor(dc->st.brush->color);
    bool noBrush = dc->st.brush->style != BS_SOLID;
    switch (rop) {
    case BLACKNESS:
        p->fillRect(r, Qt::black);
        break;
    case WHITENESS:
        p->fillRect(r, Qt::white);
        break;
    case PATCOPY:
        if (!noBrush)
            p->fillRect(r, brush);
        break;
    case DSTINVERT:
    case PATINVERT:
        if (rop == PATINVERT && noBrush)
            break;
        // Inverting the target ignores the source colour, so black is only a filler; PATINVERT
        // combines the brush colour with the target by exclusive or.
        p->setCompositionMode(rop == DSTINVERT ? QPainter::RasterOp_NotDestination
                                               : QPainter::RasterOp_SourceXorDestination);
        p->fillRect(r, rop == DSTINVERT ? QColor(Qt::black) : brush);
        ForgetPainterState(*dc);
        break;
    default:
        return FALSE;
    }
    return TRUE;
}

namespace
{

// Where a DC lets drawing reach on its surface, in surface pixels: false when its clip region is
// more than one rectangle.
bool PlainDrawingArea(const DCObj& dc, QRect* area)
{
    *area = dc.surface->rect();
    // The caller has made sure there is a surface. Bound is already in surface pixels, while the
    // clip must be shifted by the origin.
    if (dc.bounded)
        *area &= ToQRect(dc.bound.left, dc.bound.top, dc.bound.right, dc.bound.bottom);
    // An empty clip has no rectangles and passes the test; the area then becomes empty, and the
    // caller has nothing to draw.
    if (dc.st.clip) {
        if (dc.st.clip->rectCount() > 1)
            return false;
        *area &= dc.st.clip->boundingRect().translated(dc.origin.x, dc.origin.y);
    }
    return true;
}

// A half-tone source copy onto a surface is stretched straight into its pixels, without a painter:
// the camera's preview does it every frame, and starting a painter takes memory each time. False
// when the painter has to do it.
bool StretchedOntoSurface(DCObj& dest, const QRect& to, const DCObj& src, const QImage& image,
                          const QRect& from)
{
    QRect area;
    // Mirrored only when exactly one of the two sizes is negative; if both are, the flips cancel
    // out.
    const bool mirrored = (to.width() < 0) != (from.width() < 0) || (to.height() < 0) != (from.height() < 0);
    if (dest.surface == nullptr || dest.surface->isNull() || mirrored || !PlainDrawingArea(dest, &area))
        return false;
    // True although nothing was drawn: the work is finished, and the painter would have nothing to
    // show either.
    if (area.isEmpty())
        return true;
    const QRect source = from.normalized().translated(src.origin.x, src.origin.y);
    const QRect target = to.normalized().translated(dest.origin.x, dest.origin.y);
    // On false the caller falls back to the painter, so the copy is noted only after success; Blit
    // would otherwise note it a second time.
    if (!HalftoneStretch(image, source, *dest.surface, target, area))
        return false;
    NoteCopied(dest, to.normalized(), src, from.normalized());
    return true;
}

// Common end of the copy calls, with both rectangles in their DC's coordinates and a negative size
// meaning mirroring. Operations without a source go to PatBlt, half-tone copies try the direct
// path, and the rest goes through the painter. A missing source image or an empty clip counts as
// success.
BOOL Blit(HDC dest, const QRect& to, HDC src, QRect from, DWORD rop, bool smooth)
{
    if (!UsesSource(rop))
        return PatBlt(dest, to.x(), to.y(), to.width(), to.height(), rop);
    std::shared_ptr<DCObj> d = DCOf(dest);
    std::shared_ptr<DCObj> s = DCOf(src);
    bool known = false;
    QPainter::CompositionMode mode = BlitMode(rop, &known);
    if (!d || !s || !known)
        return FALSE;
    const QImage* image = SourceImage(*s);
    if (image != nullptr && smooth && mode == QPainter::CompositionMode_Source &&
        StretchedOntoSurface(*d, to, *s, *image, from))
        return TRUE;
    QPainter* p = BeginPaint(*d);
    if (image == nullptr || p == nullptr)
        return TRUE;
    // NoteCopied is given DC coordinates, as in StretchedOntoSurface, so it has to come before the
    // shift to source pixels.
    NoteCopied(*d, to.normalized(), *s, from.normalized());
    from.translate(s->origin.x, s->origin.y);
    // Taken before normalized, which removes the signs that carry the mirroring.
    bool flipX = (to.width() < 0) != (from.width() < 0);
    bool flipY = (to.height() < 0) != (from.height() < 0);
    QRect target = to.normalized();
    from = from.normalized();
    if (target.isEmpty() || from.isEmpty())
        return TRUE;
    // A PDF page has no pixels to combine with: there every transfer is a plain copy.
    const bool combines = p->paintEngine()->hasFeature(mode >= QPainter::RasterOp_SourceOrDestination
                                                           ? QPaintEngine::RasterOpModes
                                                           : QPaintEngine::PorterDuff);
    // The test above relies on QPainter's enumeration, which places the raster operations after
    // the blending modes.
    if (combines)
        p->setCompositionMode(mode);
    if (smooth)
        p->setRenderHint(QPainter::SmoothPixmapTransform, true);
    if (flipX || flipY) {
        // Only the source part is copied and turned over, which also settles the case of source
        // and target being the same image.
        QImage part = image->copy(from).mirrored(flipX, flipY);
        p->drawImage(target, part, part.rect());
    } else {
        DrawImagePart(*p, target, *image, from, image == d->surface);
    }
    // FillRect sets no mode of its own before filling, so the painter must not be left with this
    // one.
    if (combines)
        p->setCompositionMode(QPainter::CompositionMode_SourceOver);
    if (smooth)
        p->setRenderHint(QPainter::SmoothPixmapTransform, false);
    ForgetPainterState(*d);
    return TRUE;
}

} // namespace

// Both rectangles have the same size, so nothing is scaled or mirrored, and the stretch mode plays
// no part.
BOOL BitBlt(HDC dest, int x, int y, int width, int height, HDC src, int xSrc, int ySrc, DWORD rop)
{
    return Blit(dest, QRect(x, y, width, height), src, QRect(xSrc, ySrc, width, height), rop, false);
}

BOOL StretchBlt(HDC dest, int x, int y, int width, int height, HDC src, int xSrc, int ySrc, int srcWidth,
                int srcHeight, DWORD rop)
{
    std::shared_ptr<DCObj> d = DCOf(dest);
    bool smooth = d && d->st.stretchMode == HALFTONE;
    // QRect cannot hold a negative size; a mirrored transfer is carried by the sign of the width.
    auto rect = [](int rx, int ry, int w, int h) {
        QRect r;
        // setCoords takes the last pixel inside, so x 10 with width 5 gives columns 10 to 14.
        r.setCoords(rx, ry, rx + w - (w > 0 ? 1 : -1), ry + h - (h > 0 ? 1 : -1));
        return r;
    };
    // Has to stay ahead of Blit: for width 0 the helper above would give the corners 10 and 11, a
    // rectangle two pixels wide.
    if (width == 0 || height == 0 || srcWidth == 0 || srcHeight == 0)
        return TRUE;
    return Blit(dest, rect(x, y, width, height), src, rect(xSrc, ySrc, srcWidth, srcHeight), rop, smooth);
}

BOOL AlphaBlend(HDC dest, int x, int y, int width, int height, HDC src, int xSrc, int ySrc, int srcWidth,
                int srcHeight, BLENDFUNCTION blend)
{
    std::shared_ptr<DCObj> d = DCOf(dest);
    std::shared_ptr<DCObj> s = DCOf(src);
    if (!d || !s || width < 0 || height < 0 || srcWidth < 0 || srcHeight < 0 || blend.BlendOp != AC_SRC_OVER)
        return FALSE;
    const QImage* image = SourceImage(*s);
    if (image == nullptr)
        return FALSE;
    // The origin is added here because the check below and the drawing use pixels of the source
    // image.
    QRect from(xSrc + s->origin.x, ySrc + s->origin.y, srcWidth, srcHeight);
    // As on Windows, a source rectangle outside the source surface fails.
    if (!image->rect().contains(from))
        return FALSE;
    QPainter* p = BeginPaint(*d);
    if (p == nullptr || width == 0 || height == 0)
        return TRUE;
    p->setCompositionMode(QPainter::CompositionMode_SourceOver);
    // Applies to the whole source on top of any alpha in its pixels: 51 gives an opacity of 0.2.
    p->setOpacity(blend.SourceConstantAlpha / 255.0);
    QRect to(x, y, width, height);
    if ((blend.AlphaFormat & AC_SRC_ALPHA) == 0 && image->hasAlphaChannel()) {
        // Without per-pixel alpha the source counts as opaque.
        QImage opaque = image->copy(from).convertToFormat(QImage::Format_RGB32);
        p->drawImage(to, opaque, opaque.rect());
    } else {
        DrawImagePart(*p, to, *image, from, image == d->surface);
    }
    // SurfacePainter does not track opacity, so Forget would not bring it back and later drawing
    // on the surface would stay translucent.
    p->setOpacity(1.0);
    ForgetPainterState(*d);
    return TRUE;
}

namespace
{

// The bitmap and memory DC a thread's DIB transfers pass through, kept from one call to the next:
// a picture stretched frame after frame (the camera's preview) takes no memory after its first,
// as long as its size stays. The thread's last call leaves them for its end.
class DibStage
{
  public:
    DibStage() = default;
    // Copies would delete the same bitmap and DC twice.
    DibStage(const DibStage&) = delete;
    DibStage& operator=(const DibStage&) = delete;
    ~DibStage() { Drop(); }

    // The memory DC holding the DIB's pixels, or null when the DIB cannot be read.
    HDC Take(HDC hdc, const void* bits, const BITMAPINFO* info, UINT usage)
    {
        const BITMAPINFOHEADER& h = info->bmiHeader;
        // A negative height marks a top-down DIB; the number of rows is its absolute value.
        const int rows = std::abs(h.biHeight);
        // Only the size decides about a new stage. The bitmap holds device pixels and SetDIBits
        // converts into it, so a DIB of another depth can reuse it.
        if (m_bitmap == nullptr || h.biWidth != m_width || rows != m_height) {
            Drop();
            // With init 0 no pixels are copied at this point; the SetDIBits call below fills new
            // and reused bitmaps alike.
            m_bitmap = CreateDIBitmap(hdc, &h, 0, nullptr, info, usage);
            if (m_bitmap == nullptr)
                return nullptr;
            m_dc = CreateCompatibleDC(hdc);
            // Remembers the DC's default bitmap, which Drop puts back before deleting.
            m_kept = SelectObject(m_dc, ToGdiObj(m_bitmap));
            m_width = h.biWidth;
            m_height = rows;
        }
        if (SetDIBits(hdc, m_bitmap, 0, static_cast<UINT>(rows), bits, info, usage) == 0)
            return nullptr;
        return m_dc;
    }

  private:
    void Drop()
    {
        if (m_dc != nullptr) {
            // Putting the old bitmap back ends any painting on ours and releases it from the DC
            // before it is deleted.
            SelectObject(m_dc, m_kept);
            DeleteDC(m_dc);
        }
        if (m_bitmap != nullptr)
            DeleteObject(m_bitmap);
        m_dc = nullptr;
        m_bitmap = nullptr;
        m_kept = nullptr;
        // With the size cleared along with the handles, the next Take builds a new stage.
        m_width = 0;
        m_height = 0;
    }

    HBITMAP m_bitmap = nullptr;
    HDC m_dc = nullptr;
    HGDIOBJ m_kept = nullptr;
    int m_width = 0;
    int m_height = 0;
};

} // namespace

int StretchDIBits(HDC hdc, int x, int y, int width, int height, int xSrc, int ySrc, int srcWidth,
                  int srcHeight, const void* bits, const BITMAPINFO* info, UINT usage, DWORD rop)
{
    if (bits == nullptr || info == nullptr || usage != DIB_RGB_COLORS)
        return 0;
    // One stage per thread, so no lock is needed and two threads never write into the same bitmap.
    thread_local DibStage stage;
    HDC mem = stage.Take(hdc, bits, info, usage);
    if (mem == nullptr)
        return 0;
    // DIB source coordinates count from the bottom row for bottom-up bitmaps.
    int rows = std::abs(info->bmiHeader.biHeight);
    // The memory DC counts rows from the top. For a bottom-up DIB of 100 rows, ySrc 10 and
    // srcHeight 30 give top 60, so rows 60 to 89 are read.
    int top = info->bmiHeader.biHeight > 0 ? rows - ySrc - srcHeight : ySrc;
    BOOL ok = StretchBlt(hdc, x, y, width, height, mem, xSrc, top, srcWidth, srcHeight, rop);
    return ok ? height : 0;
}

// A CDC owns the handle it holds. Detach runs first and takes this object out of the map, so
// FromHandle cannot return it while it is being destroyed.
CDC::~CDC()
{
    if (m_hDC != nullptr)
        ::DeleteDC(Detach());
}

// Takes over the handle and fails if this CDC already has one, so an owned DC is not lost by
// overwriting it.
BOOL CDC::Attach(HDC hdc)
{
    if (m_hDC != nullptr || hdc == nullptr)
        return FALSE;
    m_hDC = hdc;
    TempDCs& m = DCMaps();
    std::lock_guard<std::mutex> guard(m.lock);
    // A handle already in the map is overwritten in place, because insert would leave its old
    // entry alone. Otherwise the spare entry gets the new key and is moved in, which leaves spare
    // empty.
    if (m.spare.empty()) {
        m.permanent[hdc] = this;
    } else if (auto found = m.permanent.find(hdc); found != m.permanent.end()) {
        found->second = this;
    } else {
        m.spare.key() = hdc;
        m.spare.mapped() = this;
        m.permanent.insert(std::move(m.spare));
    }
    return TRUE;
}

// Gives the handle, and with it the duty to delete the DC, back to the caller. Null when nothing
// was attached.
HDC CDC::Detach()
{
    HDC h = m_hDC;
    if (h != nullptr) {
        TempDCs& m = DCMaps();
        std::lock_guard<std::mutex> guard(m.lock);
        auto it = m.permanent.find(h);
        // Another CDC may have attached the same handle since; its entry must stay.
        if (it != m.permanent.end() && it->second == this)
            m.spare = m.permanent.extract(it);
    }
    m_hDC = nullptr;
    return h;
}

// Prefers the CDC that owns the handle and otherwise makes one temporary wrapper per handle. The
// map owns that wrapper, so callers must neither delete it nor keep it past DeleteTempMap or the
// DC's deletion.
CDC* CDC::FromHandle(HDC hdc)
{
    if (hdc == nullptr)
        return nullptr;
    TempDCs& m = DCMaps();
    std::lock_guard<std::mutex> guard(m.lock);
    auto it = m.permanent.find(hdc);
    if (it != m.permanent.end())
        return it->second;
    CDC*& temp = m.temporary[hdc];
    if (temp == nullptr) {
        temp = new CDC;
        temp->m_hDC = hdc;
    }
    return temp;
}

void CDC::DeleteTempMap()
{
    std::unordered_map<HDC, CDC*> doomed;
    {
        TempDCs& m = DCMaps();
        std::lock_guard<std::mutex> guard(m.lock);
        // Emptied under the lock, deleted outside it; pointers from FromHandle that named
        // temporary wrappers are invalid afterwards.
        doomed.swap(m.temporary);
    }
    for (auto& [h, dc] : doomed) {
        // Without this, ~CDC would delete a DC that the temporary wrapper does not own.
        dc->m_hDC = nullptr;
        delete dc;
    }
}

BOOL CDC::CreateCompatibleDC(CDC* dc)
{
    return Attach(::CreateCompatibleDC(dc != nullptr ? dc->m_hDC : nullptr));
}

BOOL CDC::DeleteDC()
{
    if (m_hDC == nullptr)
        return FALSE;
    // Detach leaves this CDC empty, so it can take a new handle afterwards.
    return ::DeleteDC(Detach());
}

// Returns the wrapper of the pen selected before, for selecting it again later. A null pen leaves
// the DC unchanged, and the other overloads do the same.
CPen* CDC::SelectObject(CPen* pen)
{
    if (pen == nullptr)
        return nullptr;
    return CPen::FromHandle(reinterpret_cast<HPEN>(::SelectObject(m_hDC, pen->m_hObject)));
}

CBrush* CDC::SelectObject(CBrush* brush)
{
    if (brush == nullptr)
        return nullptr;
    return CBrush::FromHandle(reinterpret_cast<HBRUSH>(::SelectObject(m_hDC, brush->m_hObject)));
}

CFont* CDC::SelectObject(CFont* font)
{
    if (font == nullptr)
        return nullptr;
    return CFont::FromHandle(reinterpret_cast<HFONT>(::SelectObject(m_hDC, font->m_hObject)));
}

CBitmap* CDC::SelectObject(CBitmap* bitmap)
{
    if (bitmap == nullptr)
        return nullptr;
    return CBitmap::FromHandle(reinterpret_cast<HBITMAP>(::SelectObject(m_hDC, bitmap->m_hObject)));
}

CGdiObject* CDC::SelectObject(CGdiObject* object)
{
    if (object == nullptr)
        return nullptr;
    return CGdiObject::FromHandle(::SelectObject(m_hDC, object->m_hObject));
}

CGdiObject* CDC::SelectStockObject(int index)
{
    HGDIOBJ stock = ::GetStockObject(index);
    return stock != nullptr ? CGdiObject::FromHandle(::SelectObject(m_hDC, stock)) : nullptr;
}

CPen* CDC::GetCurrentPen() const
{
    return CPen::FromHandle(reinterpret_cast<HPEN>(::GetCurrentObject(m_hDC, OBJ_PEN)));
}

CBrush* CDC::GetCurrentBrush() const
{
    return CBrush::FromHandle(reinterpret_cast<HBRUSH>(::GetCurrentObject(m_hDC, OBJ_BRUSH)));
}

CFont* CDC::GetCurrentFont() const
{
    return CFont::FromHandle(reinterpret_cast<HFONT>(::GetCurrentObject(m_hDC, OBJ_FONT)));
}

CBitmap* CDC::GetCurrentBitmap() const
{
    return CBitmap::FromHandle(reinterpret_cast<HBITMAP>(::GetCurrentObject(m_hDC, OBJ_BITMAP)));
}

// A null region removes the clip, so the whole surface can be drawn on again.
int CDC::SelectClipRgn(CRgn* region)
{
    return ::SelectClipRgn(m_hDC, region != nullptr ? static_cast<HRGN>(*region) : nullptr);
}

// Null is valid with RGN_COPY only; the other modes then return ERROR and keep the clip.
int CDC::SelectClipRgn(CRgn* region, int mode)
{
    return ::ExtSelectClipRgn(m_hDC, region != nullptr ? static_cast<HRGN>(*region) : nullptr, mode);
}

void CDC::FillRect(LPCRECT rect, CBrush* brush)
{
    if (brush != nullptr)
        ::FillRect(m_hDC, rect, static_cast<HBRUSH>(*brush));
}

// Fills by drawing no text on an opaque background, which needs no brush. The DC's background
// colour stays changed afterwards.
void CDC::FillSolidRect(LPCRECT rect, COLORREF color)
{
    ::SetBkColor(m_hDC, color);
    ::ExtTextOut(m_hDC, 0, 0, ETO_OPAQUE, rect, nullptr, 0, nullptr);
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF color)
{
    RECT r{x, y, x + cx, y + cy};
    FillSolidRect(&r, color);
}

void CDC::FrameRect(LPCRECT rect, CBrush* brush)
{
    if (brush != nullptr)
        ::FrameRect(m_hDC, rect, static_cast<HBRUSH>(*brush));
}

// The rectangle is read without a check and must not be null.
void CDC::Draw3dRect(LPCRECT rect, COLORREF topLeft, COLORREF bottomRight)
{
    Draw3dRect(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, topLeft,
               bottomRight);
}

void CDC::Draw3dRect(int x, int y, int cx, int cy, COLORREF topLeft, COLORREF bottomRight)
{
    // The top and left lines stop one pixel short, so the top right and bottom left corners take
    // the bottomRight colour.
    FillSolidRect(x, y, cx - 1, 1, topLeft);
    FillSolidRect(x, y, 1, cy - 1, topLeft);
    // A width of -1 counts back from the right edge: x 0 and cx 10 give a RECT with left 10 and
    // right 9, which stands for column 9.
    FillSolidRect(x + cx, y, -1, cy, bottomRight);
    FillSolidRect(x, y + cy, cx, -1, bottomRight);
}

CPoint CDC::MoveTo(int x, int y)
{
    // Stays (0, 0) when the handle names no DC, as MoveToEx then writes nothing.
    POINT old{0, 0};
    ::MoveToEx(m_hDC, x, y, &old);
    return CPoint(old.x, old.y);
}

CPoint CDC::GetCurrentPosition() const
{
    std::shared_ptr<DCObj> dc = DCOf(m_hDC);
    return dc ? CPoint(dc->st.pos.x, dc->st.pos.y) : CPoint(0, 0);
}

// A null source is fine for operations that need none, such as PATCOPY or BLACKNESS.
BOOL CDC::BitBlt(int x, int y, int width, int height, CDC* src, int xSrc, int ySrc, DWORD rop)
{
    return ::BitBlt(m_hDC, x, y, width, height, src != nullptr ? src->m_hDC : nullptr, xSrc, ySrc, rop);
}

BOOL CDC::StretchBlt(int x, int y, int width, int height, CDC* src, int xSrc, int ySrc, int srcWidth,
                     int srcHeight, DWORD rop)
{
    return ::StretchBlt(m_hDC, x, y, width, height, src != nullptr ? src->m_hDC : nullptr, xSrc, ySrc,
                        srcWidth, srcHeight, rop);
}

BOOL CDC::AlphaBlend(int x, int y, int width, int height, CDC* src, int xSrc, int ySrc, int srcWidth,
                     int srcHeight, BLENDFUNCTION blend)
{
    return ::AlphaBlend(m_hDC, x, y, width, height, src != nullptr ? src->m_hDC : nullptr, xSrc, ySrc,
                        srcWidth, srcHeight, blend);
}

CSize CDC::GetTextExtent(LPCTSTR text, int count) const
{
    // Starts at zero, so a measurement that writes nothing is reported as an empty size.
    SIZE size{0, 0};
    ::GetTextExtentPoint32(m_hDC, text, count, &size);
    return CSize(size.cx, size.cy);
}
