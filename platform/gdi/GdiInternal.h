#pragma once
// Internal to the drawing layer: the handle table and the objects behind the handles.
// Qt types are only forward-declared here; the .cpp files that use them include Qt.

#include "platform/gdi/GdiDefs.h"

#include <memory>
#include <mutex>
#include <string_view>
#include <vector>

class QImage;
class QPaintDevice;
class QPagedPaintDevice;
class QFont;
class QRegion;
class QPainter;
class QString;

namespace platform::gdi
{

enum class Kind : uint8_t { DC = 1, Pen, Brush, Font, Bitmap, Region, ImageList };

// A number no other object ever gets: caches compare it, never addresses.
uint64_t NextUid();

struct Object {
    explicit Object(Kind k) : kind(k), uid(NextUid()) {}
    virtual ~Object() = default;
    const Kind kind;
    const uint64_t uid;
    bool stock = false; // stock objects survive DeleteObject
};

struct PenObj final : Object {
    PenObj() : Object(Kind::Pen) {}
    int style = PS_SOLID;
    int width = 1;
    COLORREF color = 0;
};

struct BrushObj final : Object {
    BrushObj() : Object(Kind::Brush) {}
    UINT style = BS_SOLID;
    COLORREF color = 0;
};

struct FontObj final : Object {
    FontObj();
    ~FontObj() override;
    LOGFONT lf{};
    std::unique_ptr<QFont> font;
    int emPixels = 0;
    // Read from the face on first use: loading a face costs far more than making the font, and
    // a dialog makes fonts for captions it may never draw or measure.
    const TEXTMETRIC& Metrics() const;

  private:
    mutable std::once_flag m_metricsRead;
    mutable TEXTMETRIC m_metrics{};
};

struct BitmapObj final : Object {
    BitmapObj();
    ~BitmapObj() override;
    std::unique_ptr<QImage> image; // ARGB32 premultiplied or RGB32
    int bitsPixel = 32;            // what GetObject reports
    int selectedIn = 0;            // memory DCs holding it
};

struct RegionObj final : Object {
    RegionObj();
    ~RegionObj() override;
    std::unique_ptr<QRegion> region;
};

struct SurfacePainter;
struct PrintJob; // a printer DC's document and page (Printer.cpp)

// The drawing state that SaveDC/RestoreDC keep.
struct DCState {
    HPEN hPen = nullptr;
    std::shared_ptr<PenObj> pen;
    HBRUSH hBrush = nullptr;
    std::shared_ptr<BrushObj> brush;
    HFONT hFont = nullptr;
    std::shared_ptr<FontObj> font;
    COLORREF textColor = 0;
    COLORREF bkColor = 0xFFFFFF;
    int bkMode = OPAQUE;
    int stretchMode = BLACKONWHITE;
    int rop2 = R2_COPYPEN;
    int polyFillMode = ALTERNATE;
    POINT pos{0, 0};
    std::shared_ptr<QRegion> clip; // in DC coordinates; null = no clip region
};

struct DCObj final : Object {
    DCObj();
    ~DCObj() override;
    bool memory = false;
    QImage* surface = nullptr;      // the window surface, or the selected bitmap's image
    QPaintDevice* device = nullptr; // without a surface: a device drawn on directly (a PDF page)
    POINT origin{0, 0};             // surface pixel of the DC's (0, 0)
    RECT bound{0, 0, 0, 0};         // surface rectangle drawing is limited to
    bool bounded = false;
    HBITMAP hBitmap = nullptr; // memory DCs: the selected bitmap
    std::shared_ptr<BitmapObj> bitmap;
    DCState st;
    std::vector<DCState> saved;
    unsigned serial = 1; // bumped when origin or clipping changes
    SurfacePainter* painter = nullptr;
    std::shared_ptr<PrintJob> print; // printer DCs only
};

// The default pen, brush and font, no clip region, the default modes and colours.
DCState DefaultDCState();
// A DC with the default pen, brush and font and nothing to draw on.
std::shared_ptr<DCObj> NewDC();

// Handle table: handles are small numbers issued here, validated on every use.
void* Register(std::shared_ptr<Object> object);
std::shared_ptr<Object> Lookup(const void* handle);
// Removes the handle; false when it is unknown or a stock object.
bool Unregister(const void* handle);

template <class T> std::shared_ptr<T> Get(const void* handle, Kind kind)
{
    std::shared_ptr<Object> o = Lookup(handle);
    if (!o || o->kind != kind)
        return nullptr;
    return std::static_pointer_cast<T>(o);
}

inline std::shared_ptr<DCObj> DCOf(HDC h)
{
    return Get<DCObj>(h, Kind::DC);
}
inline std::shared_ptr<PenObj> PenOf(const void* h)
{
    return Get<PenObj>(h, Kind::Pen);
}
inline std::shared_ptr<BrushObj> BrushOf(const void* h)
{
    return Get<BrushObj>(h, Kind::Brush);
}
inline std::shared_ptr<FontObj> FontOf(const void* h)
{
    return Get<FontObj>(h, Kind::Font);
}
inline std::shared_ptr<BitmapObj> BitmapOf(const void* h)
{
    return Get<BitmapObj>(h, Kind::Bitmap);
}
inline std::shared_ptr<RegionObj> RegionOf(const void* h)
{
    return Get<RegionObj>(h, Kind::Region);
}

// Fills a BITMAP description of the object; false when it has no image.
bool DescribeBitmap(const BitmapObj& bitmap, BITMAP* out);

// Stock objects (created once, never deleted).
HGDIOBJ StockObject(int index);
HPEN DefaultPen();
HBRUSH DefaultBrush();
HFONT DefaultFont();

// The painter of the DC's surface with the DC's origin and clipping applied; null when the
// DC has nothing to draw on (no surface, or everything clipped away).
QPainter* BeginPaint(DCObj& dc);
// Sets the DC's font and text colour on its painter (after BeginPaint).
void UseTextStyle(DCObj& dc);
// After a caller set pen, brush, hints or composition itself: forget what the painter holds.
void ForgetPainterState(DCObj& dc);
// Stock 1 x 1 bitmap a new memory DC starts with; drawing on it goes nowhere.
HBITMAP DefaultBitmap();
// A new image list holding one picture of its size (a drag image); null for an empty one.
HIMAGELIST ImageListOfPicture(const QImage& picture);
// Releases the DC's hold on its surface painter (surface change or deletion).
void ReleasePainter(DCObj& dc);
// Printer DCs drawing straight onto a paged device (a PDF): StartDevicePage makes device the
// DC's target and begins the first page or turns to the next one; EndDevicePainting ends the
// document's painter (which writes the file) and reports whether that succeeded.
bool StartDevicePage(DCObj& dc, QPagedPaintDevice* device);
bool EndDevicePainting(DCObj& dc);
// Ends the painter of a surface or device (see platform::EndSurfacePainting).
void EndPainting(QPaintDevice* surface);

// A printer DC's drawing calls report here when its jobs are recorded (see Printer.h).
void RecordText(DCObj& dc, const RECT& box, std::string_view gbk, bool cut = false);
void RecordLine(DCObj& dc, POINT from, POINT to);
void RecordFill(DCObj& dc, const RECT& rect, COLORREF color);
// The capabilities of a printer DC: false for other DCs.
bool PrinterCaps(const DCObj& dc, int index, int* value);

// Code page 936 text to Qt text; len < 0 means up to the terminating zero.
QString ToQString(const char* gbk, int len);
QString ToQString(std::string_view gbk);
// The family that stands in for a face name given in code page 936.
QString MapFaceName(const char* gbkFace);

} // namespace platform::gdi
