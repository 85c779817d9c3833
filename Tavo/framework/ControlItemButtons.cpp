// The windows of buttons, edit-buttons and web pictures, stored pictures of items, and the
// title bars that builders place.

#include "Tavo/framework/ControlItemWindowParts.h"
#include "Tavo/framework/ControlItemWindows.h"

#include "Tavo/controls/MyPicWnd.h"
#include "Tavo/controls/EditButton.h"
#include "Tavo/controls/MyButton.h"
#include "Tavo/schema/ControlItem.h"
#include "Tavo/schema/ControlItemText.h"

#include "platform/Files.h"
#include "platform/GdiBitmap.h"
#include "platform/GdiDC.h"
#include "platform/GdiDefs.h"
#include "platform/GdiFont.h"
#include "platform/Jpeg.h"
#include "platform/PaintDC.h"

#include <cstdio>
#include <vector>

using namespace item_windows;

namespace
{

// The whole file, or nothing when it cannot be read.
std::vector<BYTE> ReadWholeFile(const CString& path)
{
    std::vector<BYTE> bytes;
    // An empty file and one that cannot be opened both give empty bytes, which LoadPictureFile
    // takes as no picture.
    FILE* file = _tfopen(path, "rb");
    if (file == nullptr)
        return bytes;
    BYTE chunk[65536];
    size_t got = 0;
    while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0)
        bytes.insert(bytes.end(), chunk, chunk + got);
    std::fclose(file);
    return bytes;
}

// The picture box of an item; the caption font or the value font, else the dialog's.
CWnd* MakePicWindow(CControlItem& item, CWnd* parentWnd, BOOL captionFont)
{
    auto* box = new CMyPicWnd;
    // Until Create succeeds the box belongs to this function, which deletes it on failure.
    // Afterwards item.window holds it and ReleaseOwnControls destroys and deletes it.
    if (!box->Create(nullptr, 0x52030000, CRect(0, 0, 0, 0), parentWnd, static_cast<UINT>(item.id))) {
        delete box;
        return nullptr;
    }
    item.window = box;
    item.CreateItemFont(parentWnd, captionFont);
    // CreateItemFont makes nothing for a size below 1, so the item's own handle can still be null
    // here and the dialog's font steps in.
    HFONT own = captionFont ? item.name_font : item.value_font;
    HFONT font = own != nullptr ? own : DialogFont(item, captionFont);
    if (font != nullptr)
        box->SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    return box;
}

} // namespace

// The caller owns the returned item. It has no window: CreateControls only makes the caption font
// of a "title_bar". Null texts become empty ones, and the rectangle is built from position and
// size, so x 10 with width 200 ends at 210.
CControlItem* MakeTitleBar(const char* itemName, const char* caption, int x, int y, int width, int height)
{
    auto* bar = new CControlItem;
    bar->name = itemName != nullptr ? itemName : "";
    bar->displayname = caption != nullptr ? caption : "";
    bar->type = "title_bar";
    bar->fmt |= 0x80;
    bar->namealign = 0x11000000;
    bar->line_color = RGB(160, 160, 160);
    bar->name_rc = CRect(x, y, x + width, y + height);
    return bar;
}

void CControlItem::CreateButton(CWnd* parentWnd)
{
    auto* button = new CMyButton;
    button->m_style = namealign;
    button->m_fontSize = name_font_size;
    if (!name_font_name.IsEmpty())
        button->m_fontName = name_font_name;
    if (!button->Create(displayname, 0x5001000B, CRect(0, 0, name_rc.Width(), name_rc.Height()), parentWnd,
                        static_cast<UINT>(id))) {
        delete button;
        return;
    }
    // Set only after Create succeeds, so a button that failed leaves the item without a window and
    // a later CreateControls can try again.
    window = button;
    button->m_squareFace = (fmt & 0x10000) != 0 ? TRUE : FALSE;
    // The first case that fits decides the pictures: a picture object, then the flag 0x2 with
    // three ids, then six ids if the first is not zero. With none of these the button gets no
    // picture.
    if (button_image != nullptr) {
        // The button paints pictures from resources only; a builder's picture object keeps
        // just its circle colour here.
        button->m_circleColor = image_color;
    } else if ((fmt2 & 0x2) != 0) {
        for (int slot = 0; slot < 3; ++slot)
            button->m_images[slot] = static_cast<UINT>(image_ids[slot]);
    } else if (image_ids[0] != 0) {
        button->SetBitmaps(static_cast<UINT>(image_ids[0]), static_cast<UINT>(image_ids[1]),
                           static_cast<UINT>(image_ids[2]), static_cast<UINT>(image_ids[3]),
                           static_cast<UINT>(image_ids[4]), static_cast<UINT>(image_ids[5]));
    }
    button->m_backColor = line_color;
    button->m_fontWeight = name_font_weight;
    button->m_faceColors[0] = bk_color;
    button->m_textColors[0] = text_color;
    // Entry 0 holds the plain colours, 1 to 5 share the focus pair and 6 to 8 the alternate pair.
    for (int entry = 1; entry <= 5; ++entry) {
        button->m_faceColors[entry] = focus_bk_color;
        button->m_textColors[entry] = focus_text_color;
    }
    for (int entry = 6; entry <= 8; ++entry) {
        button->m_faceColors[entry] = alt_bk_color;
        button->m_textColors[entry] = alt_text_color;
    }
    button->m_caption = displayname;
}

void CControlItem::CreateEditButton(CWnd* parentWnd)
{
    auto* box = new CEditButton;
    box->m_style = valuealign | fmt;
    box->m_name = name;
    if (length > 0)
        box->m_limit = length;
    if (!box->Create(0x50010000, CRect(0, 0, 200, 24), parentWnd, static_cast<UINT>(id))) {
        delete box;
        return;
    }
    window = box;
    // A code shown through its lookup text is put in by the value step below instead.
    if (table_name.IsEmpty() || (fmt & 0x2) == 0)
        box->SetText(ItemTextToGbk(value.str()));
    box->m_textColor = text_color;
    box->m_backColor = bk_color;
    box->m_focusBackColor = focus_bk_color;
    box->m_focusTextColor = focus_text_color;
    box->m_plainBackColor = alt_bk_color;
    box->m_plainFocusBackColor = focus_alt_bk_color;
    CreateItemFont(parentWnd, FALSE);
    // This must follow CreateItemFont, which makes the value font. Without an own font
    // ValueFontObject falls back to the dialog's.
    box->SetFont(ValueFontObject(*this));
    box->m_transparent = (fmt & 0x80) != 0 ? 1 : 0;
    // A code gets its lookup text here; a plain text is already there and reports nothing.
    ShowValue(CString(value));
}

CWnd* CControlItem::CreatePicWindow(CWnd* parentWnd)
{
    return MakePicWindow(*this, parentWnd, FALSE);
}

// Unlike CreatePicWindow this uses the caption font and shows the stored value at once. The result
// is null when the box could not be made, and an empty value loads no picture.
CWnd* CreatePicUrlWindow(CControlItem& item, CWnd* ownerWnd)
{
    CWnd* box = MakePicWindow(item, ownerWnd, TRUE);
    item.ShowValue(CString(item.value));
    return box;
}

// The old bitmap goes first, so every early return below leaves the item with no picture instead
// of the previous one. The item owns the new bitmap until the next load or until
// ReleaseOwnControls.
void CControlItem::LoadPictureFile(const CString& path)
{
    if (picture != nullptr)
        ::DeleteObject(reinterpret_cast<HGDIOBJ>(picture));
    picture = nullptr;
    CWnd* ownerWnd = OwnerWindow(*this);
    if (ownerWnd == nullptr || !::IsWindow(ownerWnd->GetSafeHwnd()))
        return;
    const std::vector<BYTE> bytes = ReadWholeFile(path);
    std::vector<BYTE> rgb;
    int width = 0;
    int height = 0;
    if (bytes.empty() || !platform::DecodeJpeg(bytes.data(), bytes.size(), rgb, width, height) ||
        width <= 0 || height <= 0)
        return;
    // Rows of the rounded width, so each decoded row starts where the bitmap expects it.
    const int rounded = (width + 3) / 4 * 4;
    // Bitmap rows must fill a multiple of 4 bytes. A width of 5 is rounded to 8, which gives a
    // stride of 24 where the decoded row has 15. The three added pixels stay zero and show black
    // at the right edge.
    const size_t stride = static_cast<size_t>(rounded) * 3;
    std::vector<BYTE> bits(stride * static_cast<size_t>(height), 0);
    for (int y = 0; y < height; ++y) {
        const BYTE* from = rgb.data() + static_cast<size_t>(y) * static_cast<size_t>(width) * 3;
        BYTE* to = bits.data() + static_cast<size_t>(y) * stride;
        for (int x = 0; x < width; ++x) {
            // The decoder's red, green, blue order is turned round, because a 24-bit bitmap stores
            // blue first.
            to[x * 3] = from[x * 3 + 2];
            to[x * 3 + 1] = from[x * 3 + 1];
            to[x * 3 + 2] = from[x * 3];
        }
    }
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = rounded;
    // A negative height marks the rows as running from top to bottom, the order in which they were
    // copied. A positive one would turn the picture upside down.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    info.bmiHeader.biCompression = BI_RGB;
    HDC dc = ::GetDC(ownerWnd->GetSafeHwnd());
    if (dc == nullptr)
        return;
    ::SetStretchBltMode(dc, HALFTONE);
    // CBM_INIT copies the pixels into the new bitmap, so the local buffer may go when this
    // returns.
    picture = ::CreateDIBitmap(dc, &info.bmiHeader, CBM_INIT, bits.data(), &info, DIB_RGB_COLORS);
    ::ReleaseDC(ownerWnd->GetSafeHwnd(), dc);
}
