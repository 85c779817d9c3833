#pragma once
// CGdiObject, the base of pens, brushes, fonts, bitmaps and regions, and the handle functions
// shared by all of them.

#include "platform/gdi/GdiDefs.h"

class CGdiObject
{
  public:
    CGdiObject() = default;
    virtual ~CGdiObject();
    CGdiObject(const CGdiObject&) = delete;
    CGdiObject& operator=(const CGdiObject&) = delete;

    HGDIOBJ m_hObject = nullptr;

    operator HGDIOBJ() const { return m_hObject; }
    HGDIOBJ GetSafeHandle() const { return m_hObject; }
    // Takes over an existing handle; FALSE when this object already holds one.
    BOOL Attach(HGDIOBJ hObject);
    HGDIOBJ Detach();
    // Deletes the handle this object holds.
    BOOL DeleteObject();
    int GetObject(int count, LPVOID buffer) const;
    UINT GetObjectType() const;
    BOOL CreateStockObject(int index);

    // The object holding the handle, or a temporary wrapper that lives until the handle is
    // deleted or DeleteTempMap runs.
    static CGdiObject* FromHandle(HGDIOBJ hObject);
    static void DeleteTempMap();

  protected:
    // Wrapper lookup shared by the typed FromHandle functions of the derived classes.
    template <class T> static T* FromHandleOf(HGDIOBJ hObject);
    static CGdiObject* FindPermanent(HGDIOBJ hObject);
    static CGdiObject* FindTemporary(HGDIOBJ hObject);
    static void AddTemporary(HGDIOBJ hObject, CGdiObject* wrapper);
};

template <class T> T* CGdiObject::FromHandleOf(HGDIOBJ hObject)
{
    if (hObject == nullptr)
        return nullptr;
    // A wrapper of another class for the handle (a plain CGdiObject made by FromHandle, say) is
    // never handed out as a T: the caller gets a temporary T of its own.
    if (T* known = dynamic_cast<T*>(FindPermanent(hObject)))
        return known;
    if (T* known = dynamic_cast<T*>(FindTemporary(hObject)))
        return known;
    T* wrapper = new T;
    wrapper->m_hObject = hObject;
    AddTemporary(hObject, wrapper);
    return wrapper;
}

// Handle conversions: GDI handles of every kind are accepted where any object is.
template <class H> inline HGDIOBJ ToGdiObj(H handle)
{
    return reinterpret_cast<HGDIOBJ>(handle);
}

BOOL DeleteObject(HGDIOBJ hObject);
inline BOOL DeleteObject(HPEN h)
{
    return DeleteObject(ToGdiObj(h));
}
inline BOOL DeleteObject(HBRUSH h)
{
    return DeleteObject(ToGdiObj(h));
}
inline BOOL DeleteObject(HFONT h)
{
    return DeleteObject(ToGdiObj(h));
}
inline BOOL DeleteObject(HBITMAP h)
{
    return DeleteObject(ToGdiObj(h));
}
inline BOOL DeleteObject(HRGN h)
{
    return DeleteObject(ToGdiObj(h));
}
// Fills LOGPEN, LOGBRUSH, LOGFONT or BITMAP; returns the bytes written, 0 on failure.
int GetObject(HGDIOBJ hObject, int count, LPVOID buffer);
inline int GetObject(HFONT h, int count, LPVOID buffer)
{
    return GetObject(ToGdiObj(h), count, buffer);
}
inline int GetObject(HBITMAP h, int count, LPVOID buffer)
{
    return GetObject(ToGdiObj(h), count, buffer);
}
inline int GetObject(HPEN h, int count, LPVOID buffer)
{
    return GetObject(ToGdiObj(h), count, buffer);
}
inline int GetObject(HBRUSH h, int count, LPVOID buffer)
{
    return GetObject(ToGdiObj(h), count, buffer);
}
DWORD GetObjectType(HGDIOBJ hObject);
HGDIOBJ GetStockObject(int index);
