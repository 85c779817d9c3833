/*
 * Turns GDI handles into reference-counted objects and keeps track of the C++ wrappers that stand
 * on top of them. Two process-wide stores do this: a handle table mapping each handle value to its
 * Object, and wrapper maps recording which CGdiObject stands for a handle. Creation ends in
 * Register, queries go through Lookup, and deletion goes through the free DeleteObject, which
 * drops the temporary wrapper before the table entry. Each store has its own mutex, and the code
 * never holds both at once. The mutexes cover the containers, not the objects or wrappers found
 * through them.
 */
#include "platform/gdi/GdiObject.h"

#include "platform/gdi/GdiInternal.h"

#include <cstring>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace platform::gdi
{
namespace
{

struct HandleTable {
    std::mutex lock;
    std::unordered_map<uintptr_t, std::shared_ptr<Object>> objects;
    // Raised before use, so the first handles given out are 0x14 and 0x18.
    uintptr_t next = 0x10;
};

HandleTable& Table()
{
    static HandleTable* table = new HandleTable; // outlives every static destructor
    return *table;
}

} // namespace

void* Register(std::shared_ptr<Object> object)
{
    HandleTable& t = Table();
    std::lock_guard<std::mutex> guard(t.lock);
    // Steps of 4 keep handle values recognisable and never reused.
    t.next += 4;
    t.objects.emplace(t.next, std::move(object));
    return reinterpret_cast<void*>(t.next);
}

// The returned shared_ptr keeps the object alive after the lock is released, even if another
// thread unregisters the handle meanwhile. Null and unknown handles both give an empty pointer.
std::shared_ptr<Object> Lookup(const void* handle)
{
    if (handle == nullptr)
        return nullptr;
    HandleTable& t = Table();
    std::lock_guard<std::mutex> guard(t.lock);
    auto it = t.objects.find(reinterpret_cast<uintptr_t>(handle));
    return it == t.objects.end() ? nullptr : it->second;
}

bool Unregister(const void* handle)
{
    std::shared_ptr<Object> doomed; // destroyed outside the lock
    HandleTable& t = Table();
    // Declared after doomed, so the lock is released first and the object's destructor runs
    // without it.
    std::lock_guard<std::mutex> guard(t.lock);
    auto it = t.objects.find(reinterpret_cast<uintptr_t>(handle));
    if (it == t.objects.end() || it->second->stock)
        return false;
    doomed = std::move(it->second);
    t.objects.erase(it);
    return true;
}

namespace
{

HGDIOBJ MakeStock(std::shared_ptr<Object> o)
{
    // Set before Register, so no thread can find the object by its handle and see it as deletable.
    o->stock = true;
    return static_cast<HGDIOBJ>(Register(std::move(o)));
}

HGDIOBJ StockPen(int style, COLORREF color)
{
    auto p = std::make_shared<PenObj>();
    p->style = style;
    p->color = color;
    return MakeStock(std::move(p));
}

HGDIOBJ StockBrush(UINT style, COLORREF color)
{
    auto b = std::make_shared<BrushObj>();
    b->style = style;
    b->color = color;
    return MakeStock(std::move(b));
}

} // namespace

// Gives the shared handle for a stock index. The table is built once, on the first call, by the
// static initialiser, which C++ makes thread-safe. Slots that the initialiser leaves out stay
// null, so an unassigned index within range returns null just as one out of range does.
HGDIOBJ StockObject(int index)
{
    struct Stock {
        HGDIOBJ objects[DC_PEN + 1] = {};
    };
    static const Stock* stock = [] {
        auto* s = new Stock;
        s->objects[WHITE_BRUSH] = StockBrush(BS_SOLID, RGB(255, 255, 255));
        s->objects[LTGRAY_BRUSH] = StockBrush(BS_SOLID, RGB(192, 192, 192));
        s->objects[GRAY_BRUSH] = StockBrush(BS_SOLID, RGB(128, 128, 128));
        s->objects[DKGRAY_BRUSH] = StockBrush(BS_SOLID, RGB(64, 64, 64));
        s->objects[BLACK_BRUSH] = StockBrush(BS_SOLID, RGB(0, 0, 0));
        s->objects[NULL_BRUSH] = StockBrush(BS_NULL, 0);
        s->objects[DC_BRUSH] = StockBrush(BS_SOLID, RGB(255, 255, 255));
        s->objects[WHITE_PEN] = StockPen(PS_SOLID, RGB(255, 255, 255));
        s->objects[BLACK_PEN] = StockPen(PS_SOLID, RGB(0, 0, 0));
        s->objects[NULL_PEN] = StockPen(PS_NULL, 0);
        s->objects[DC_PEN] = StockPen(PS_SOLID, RGB(0, 0, 0));
        HGDIOBJ font = reinterpret_cast<HGDIOBJ>(DefaultFont());
        for (int i : {OEM_FIXED_FONT, ANSI_FIXED_FONT, ANSI_VAR_FONT, SYSTEM_FONT, DEVICE_DEFAULT_FONT,
                      SYSTEM_FIXED_FONT, DEFAULT_GUI_FONT})
            s->objects[i] = font;
        return s;
    }();
    if (index < 0 || index > DC_PEN)
        return nullptr;
    return stock->objects[index];
}

HPEN DefaultPen()
{
    return reinterpret_cast<HPEN>(StockObject(BLACK_PEN));
}
HBRUSH DefaultBrush()
{
    return reinterpret_cast<HBRUSH>(StockObject(WHITE_BRUSH));
}

} // namespace platform::gdi

using namespace platform::gdi;

namespace
{

// Wrapper objects by handle: the C++ objects that own a handle, and temporary wrappers made by
// FromHandle for handles nobody wraps.
struct WrapperMaps {
    std::mutex lock;
    std::unordered_map<HGDIOBJ, CGdiObject*> permanent;
    std::unordered_map<HGDIOBJ, CGdiObject*> temporary;
    // Temporaries replaced by one of another class for the same handle; callers may still hold
    // them until the temporaries go.
    std::vector<CGdiObject*> replaced;
};

WrapperMaps& Maps()
{
    static WrapperMaps* maps = new WrapperMaps;
    return *maps;
}

void DropTemporary(HGDIOBJ h)
{
    CGdiObject* doomed = nullptr;
    {
        WrapperMaps& m = Maps();
        std::lock_guard<std::mutex> guard(m.lock);
        auto it = m.temporary.find(h);
        if (it == m.temporary.end())
            return;
        doomed = it->second;
        m.temporary.erase(it);
    }
    // Cleared first, because the destructor calls DeleteObject and would otherwise try to delete
    // the handle through the temporary wrapper.
    doomed->m_hObject = nullptr;
    delete doomed;
}

} // namespace

// Deletes the held handle, so a wrapper that must not do that has to be detached or have m_hObject
// cleared first. Stock handles survive, since the free DeleteObject leaves them registered.
CGdiObject::~CGdiObject()
{
    DeleteObject();
}

// Fails on a null handle as well, which is how a failed CreatePen becomes FALSE in the calling
// wrapper. Attaching a handle that another wrapper holds replaces that wrapper's map entry.
BOOL CGdiObject::Attach(HGDIOBJ hObject)
{
    if (m_hObject != nullptr || hObject == nullptr)
        return FALSE;
    m_hObject = hObject;
    WrapperMaps& m = Maps();
    std::lock_guard<std::mutex> guard(m.lock);
    m.permanent[hObject] = this;
    return TRUE;
}

HGDIOBJ CGdiObject::Detach()
{
    HGDIOBJ h = m_hObject;
    if (h != nullptr) {
        WrapperMaps& m = Maps();
        std::lock_guard<std::mutex> guard(m.lock);
        // Another wrapper may have attached the same handle since, and its entry must stay.
        auto it = m.permanent.find(h);
        if (it != m.permanent.end() && it->second == this)
            m.permanent.erase(it);
    }
    m_hObject = nullptr;
    return h;
}

BOOL CGdiObject::DeleteObject()
{
    if (m_hObject == nullptr)
        return FALSE;
    // Detach clears this object and its map entry before the handle is deleted, so the wrapper
    // ends up empty even when the free function returns FALSE.
    return ::DeleteObject(Detach());
}

int CGdiObject::GetObject(int count, LPVOID buffer) const
{
    return ::GetObject(m_hObject, count, buffer);
}

UINT CGdiObject::GetObjectType() const
{
    return ::GetObjectType(m_hObject);
}

BOOL CGdiObject::CreateStockObject(int index)
{
    return Attach(::GetStockObject(index));
}

CGdiObject* CGdiObject::FromHandle(HGDIOBJ hObject)
{
    return FromHandleOf<CGdiObject>(hObject);
}

CGdiObject* CGdiObject::FindPermanent(HGDIOBJ hObject)
{
    WrapperMaps& m = Maps();
    std::lock_guard<std::mutex> guard(m.lock);
    auto it = m.permanent.find(hObject);
    return it != m.permanent.end() ? it->second : nullptr;
}

CGdiObject* CGdiObject::FindTemporary(HGDIOBJ hObject)
{
    WrapperMaps& m = Maps();
    std::lock_guard<std::mutex> guard(m.lock);
    auto tmp = m.temporary.find(hObject);
    return tmp != m.temporary.end() ? tmp->second : nullptr;
}

void CGdiObject::AddTemporary(HGDIOBJ hObject, CGdiObject* wrapper)
{
    WrapperMaps& m = Maps();
    std::lock_guard<std::mutex> guard(m.lock);
    CGdiObject*& slot = m.temporary[hObject];
    if (slot != nullptr)
        m.replaced.push_back(slot);
    slot = wrapper;
}

// Both containers are swapped out under the lock and the wrappers destroyed after it is released.
// Pointers that FromHandle returned for temporaries are dangling afterwards, while attached
// wrappers are untouched.
void CGdiObject::DeleteTempMap()
{
    std::unordered_map<HGDIOBJ, CGdiObject*> doomed;
    std::vector<CGdiObject*> replaced;
    {
        WrapperMaps& m = Maps();
        std::lock_guard<std::mutex> guard(m.lock);
        doomed.swap(m.temporary);
        replaced.swap(m.replaced);
    }
    for (auto& entry : doomed)
        replaced.push_back(entry.second);
    for (CGdiObject* wrapper : replaced) {
        wrapper->m_hObject = nullptr; // a temporary never owns its handle
        delete wrapper;
    }
}

// The checks run before anything is removed, so a refused handle keeps its wrapper and its object.
// DC and image list handles share the table but are rejected here.
BOOL DeleteObject(HGDIOBJ hObject)
{
    if (hObject == nullptr)
        return FALSE;
    std::shared_ptr<Object> o = Lookup(hObject);
    if (!o || o->kind == Kind::DC || o->kind == Kind::ImageList)
        return FALSE;
    // Success without deletion, which lets wrappers that hold stock objects be destroyed normally.
    if (o->stock)
        return TRUE;
    // A bitmap still selected into a memory DC cannot be deleted, as on Windows.
    if (o->kind == Kind::Bitmap && static_cast<BitmapObj&>(*o).selectedIn > 0)
        return FALSE;
    DropTemporary(hObject);
    return Unregister(hObject) ? TRUE : FALSE;
}

int GetObject(HGDIOBJ hObject, int count, LPVOID buffer)
{
    std::shared_ptr<Object> o = Lookup(hObject);
    if (!o)
        return 0;
    // A null buffer asks for the size needed, whatever count is. Otherwise at most count bytes are
    // copied: with a 16-byte structure, a count of 10 copies and returns 10, a count of 100
    // returns 16, and zero or less returns 0.
    auto copyOut = [&](const void* data, int size) {
        if (buffer == nullptr)
            return size;
        int n = count < size ? count : size;
        if (n <= 0)
            return 0;
        std::memcpy(buffer, data, static_cast<size_t>(n));
        return n;
    };
    switch (o->kind) {
    case Kind::Pen: {
        auto& p = static_cast<PenObj&>(*o);
        LOGPEN lp{static_cast<UINT>(p.style), POINT{p.width, 0}, p.color};
        return copyOut(&lp, sizeof lp);
    }
    case Kind::Brush: {
        auto& b = static_cast<BrushObj&>(*o);
        LOGBRUSH lb{b.style, b.color, 0};
        return copyOut(&lb, sizeof lb);
    }
    case Kind::Font:
        return copyOut(&static_cast<FontObj&>(*o).lf, sizeof(LOGFONT));
    case Kind::Bitmap: {
        BITMAP bm{};
        if (!platform::gdi::DescribeBitmap(static_cast<BitmapObj&>(*o), &bm))
            return 0;
        return copyOut(&bm, sizeof bm);
    }
    default:
        return 0;
    }
}

DWORD GetObjectType(HGDIOBJ hObject)
{
    std::shared_ptr<Object> o = Lookup(hObject);
    if (!o)
        return 0;
    switch (o->kind) {
    case Kind::Pen:
        return OBJ_PEN;
    case Kind::Brush:
        return OBJ_BRUSH;
    case Kind::Font:
        return OBJ_FONT;
    case Kind::Bitmap:
        return OBJ_BITMAP;
    case Kind::Region:
        return OBJ_REGION;
    case Kind::DC:
        return static_cast<DCObj&>(*o).memory ? OBJ_MEMDC : OBJ_DC;
    case Kind::ImageList:
        return 0;
    }
    return 0;
}

HGDIOBJ GetStockObject(int index)
{
    return StockObject(index);
}
