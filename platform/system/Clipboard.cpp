/*
 * Maps the Windows clipboard calls onto Qt's clipboard. Content is converted and copied both ways:
 * setting consumes the caller's handle, getting makes a new handle that the session keeps and
 * releases on close. OpenClipboard must come before setting, getting, emptying or closing, while
 * asking for an available format works without it. The session record holds the open flag and the
 * handles lent out, and has no lock.
 */
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>

#include "platform/system/Clipboard.h"

#include "platform/base/CodePage.h"
#include "platform/gdi/GdiInternal.h"
#include "platform/gdi/GdiObject.h"
#include "platform/gdi/SurfaceDC.h"

#include <cstring>
#include <vector>

namespace
{

// State of the one clipboard session: open or not, and the handles handed out while open.
struct Session {
    bool open = false;
    std::vector<HGLOBAL> blocks;
    std::vector<HBITMAP> bitmaps;
};

Session& State()
{
    static Session session;
    return session;
}

// Runs when the session closes. EmptyClipboard does not call it, so handles lent earlier outlive
// an emptying: they are copies, independent of what Qt holds.
void ReleaseHandedOut()
{
    Session& s = State();
    for (HGLOBAL b : s.blocks)
        GlobalFree(b);
    for (HBITMAP b : s.bitmaps)
        DeleteObject(b);
    s.blocks.clear();
    s.bitmaps.clear();
}

QClipboard* Board()
{
    platform::EnsureApplication();
    return QGuiApplication::clipboard();
}

} // namespace

BOOL OpenClipboard(HWND)
{
    Session& s = State();
    // Opens are not counted: a second open fails, and one close ends the session.
    if (s.open)
        return FALSE;
    s.open = true;
    return TRUE;
}

BOOL CloseClipboard()
{
    Session& s = State();
    if (!s.open)
        return FALSE;
    ReleaseHandedOut();
    s.open = false;
    return TRUE;
}

BOOL EmptyClipboard()
{
    if (!State().open)
        return FALSE;
    Board()->clear();
    return TRUE;
}

HANDLE SetClipboardData(UINT format, HANDLE data)
{
    if (!State().open || data == nullptr)
        return nullptr;
    if (format == CF_TEXT) {
        const char* text = static_cast<const char*>(GlobalLock(data));
        if (text == nullptr)
            return nullptr;
        size_t size = GlobalSize(data);
        // The block may lack a terminator; strnlen stops at its size, so the read stays inside it.
        std::string gbk(text, strnlen(text, size));
        std::u16string wide = platform::GbkToUtf16String(gbk);
        Board()->setText(QString::fromUtf16(wide.data(), static_cast<qsizetype>(wide.size())));
        // Ownership passes only here, once the text is copied; the null returns above leave the
        // block with the caller. The value returned afterwards merely signals success and must not
        // be dereferenced.
        GlobalFree(data);
        return data;
    }
    if (format == CF_BITMAP) {
        HBITMAP bitmap = static_cast<HBITMAP>(data);
        std::shared_ptr<platform::gdi::BitmapObj> b = platform::gdi::BitmapOf(bitmap);
        if (!b)
            return nullptr;
        Board()->setImage(b->image->convertToFormat(QImage::Format_RGB32));
        DeleteObject(bitmap); // refused while the caller still has it selected; then it stays theirs
        return data;
    }
    return nullptr;
}

HANDLE GetClipboardData(UINT format)
{
    Session& s = State();
    if (!s.open)
        return nullptr;
    if (format == CF_TEXT) {
        QString text = Board()->text();
        if (text.isEmpty())
            return nullptr;
        std::string gbk = platform::Utf16ToGbkString(std::u16string_view(
            reinterpret_cast<const char16_t*>(text.utf16()), static_cast<size_t>(text.size())));
        // The extra byte holds the terminator: three bytes of text take a block of 4, and
        // GlobalSize reports 4.
        HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, gbk.size() + 1);
        if (block == nullptr)
            return nullptr;
        std::memcpy(GlobalLock(block), gbk.c_str(), gbk.size() + 1);
        GlobalUnlock(block);
        s.blocks.push_back(block);
        return block;
    }
    if (format == CF_BITMAP) {
        QImage image = Board()->image();
        if (image.isNull())
            return nullptr;
        HBITMAP bitmap = CreateBitmap(image.width(), image.height(), 1, 32, nullptr);
        std::shared_ptr<platform::gdi::BitmapObj> b = platform::gdi::BitmapOf(bitmap);
        if (!b)
            return nullptr;
        *b->image = image.convertToFormat(QImage::Format_RGB32);
        // Repeated calls each make another bitmap; without this entry nothing would delete it on
        // close.
        s.bitmaps.push_back(bitmap);
        return bitmap;
    }
    return nullptr;
}

BOOL IsClipboardFormatAvailable(UINT format)
{
    if (format == CF_TEXT)
        return Board()->text().isEmpty() ? FALSE : TRUE;
    if (format == CF_BITMAP)
        return Board()->image().isNull() ? FALSE : TRUE;
    return FALSE;
}
