// The windows of buttons, edit-buttons and web pictures, stored pictures of items, and the
// title bars that builders place.

#include "Tavo/controls/Palette.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/framework/items/ItemWindowsParts.h"

#include "Tavo/controls/EditButton.h"
#include "Tavo/controls/MyButton.h"
#include "Tavo/controls/MyPicWnd.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/ControlItemText.h"

#include "platform/gdi/GdiBitmap.h"
#include "platform/gdi/GdiDC.h"
#include "platform/gdi/GdiDefs.h"
#include "platform/gdi/GdiFont.h"
#include "platform/gdi/Jpeg.h"
#include "platform/gdi/PaintDC.h"
#include "platform/system/Files.h"

#include <cstdio>
#include <vector>

using namespace item_windows;

namespace
{

// The whole file, or nothing when it cannot be read.
std::vector<BYTE> ReadWholeFile(const CString& path)
{
    std::vector<BYTE> bytes;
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
    if (!box->Create(nullptr, 0x52030000, CRect(0, 0, 0, 0), parentWnd, static_cast<UINT>(item.id))) {
        delete box;
        return nullptr;
    }
    item.window = box;
    item_windows::CreateItemFont(item, parentWnd, captionFont);
    HFONT own = captionFont ? item.name_font : item.value_font;
    HFONT font = own != nullptr ? own : DialogFont(item, captionFont);
    if (font != nullptr)
        box->SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    return box;
}

} // namespace

CControlItem* MakeTitleBar(const char* itemName, const char* caption, int x, int y, int width, int height)
{
    auto* bar = new CControlItem;
    bar->name = itemName != nullptr ? itemName : "";
    bar->displayname = caption != nullptr ? caption : "";
    bar->type = "title_bar";
    bar->fmt |= kFmtTransparent;
    bar->namealign = kAlignBottom | kAlignLeft;
    bar->line_color = kPaletteGrey160Line;
    bar->name_rc = CRect(x, y, x + width, y + height);
    return bar;
}

void item_windows::CreateButton(CControlItem& item, CWnd* parentWnd)
{
    auto* button = new CMyButton;
    button->m_style = item.namealign;
    button->m_fontSize = item.name_font_size;
    if (!item.name_font_name.IsEmpty())
        button->m_fontName = item.name_font_name;
    if (!button->Create(item.displayname, 0x5001000B,
                        CRect(0, 0, item.name_rc.Width(), item.name_rc.Height()), parentWnd,
                        static_cast<UINT>(item.id))) {
        delete button;
        return;
    }
    item.window = button;
    button->m_squareFace = (item.fmt & kFmtFilled) != 0 ? TRUE : FALSE;
    if (item.button_image != nullptr) {
        button->m_pictureSlot = {item.button_image, item.button_image_cx, item.button_image_cy,
                                 item.image_color};
        // The colour also rings the icon of a button that shows it in a circle.
        button->m_circleColor = item.image_color;
    } else if ((item.fmt2 & kFmt2ButtonPicture) != 0) {
        for (int slot = 0; slot < 3; ++slot)
            button->m_images[slot] = static_cast<UINT>(item.image_ids[slot]);
    } else if (item.image_ids[0] != 0) {
        button->SetBitmaps(static_cast<UINT>(item.image_ids[0]), static_cast<UINT>(item.image_ids[1]),
                           static_cast<UINT>(item.image_ids[2]), static_cast<UINT>(item.image_ids[3]),
                           static_cast<UINT>(item.image_ids[4]), static_cast<UINT>(item.image_ids[5]));
    }
    button->m_backColor = item.line_color;
    button->m_fontWeight = item.name_font_weight;
    button->m_faceColors[0] = item.bk_color;
    button->m_textColors[0] = item.text_color;
    for (int entry = 1; entry <= 5; ++entry) {
        button->m_faceColors[entry] = item.focus_bk_color;
        button->m_textColors[entry] = item.focus_text_color;
    }
    for (int entry = 6; entry <= 8; ++entry) {
        button->m_faceColors[entry] = item.alt_bk_color;
        button->m_textColors[entry] = item.alt_text_color;
    }
    button->m_caption = item.displayname;
}

void item_windows::CreateEditButton(CControlItem& item, CWnd* parentWnd)
{
    auto* box = new CEditButton;
    box->m_style = item.valuealign | item.fmt;
    box->m_name = item.name;
    if (item.length > 0)
        box->m_limit = item.length;
    if (!box->Create(0x50010000, CRect(0, 0, 200, 24), parentWnd, static_cast<UINT>(item.id))) {
        delete box;
        return;
    }
    item.window = box;
    // A code shown through its lookup text is put in by the value step below instead.
    if (item.table_name.IsEmpty() || (item.fmt & kFmtCoded) == 0)
        box->SetText(ItemTextToGbk(item.value.str()));
    box->m_textColor = item.text_color;
    box->m_backColor = item.bk_color;
    box->m_focusBackColor = item.focus_bk_color;
    box->m_focusTextColor = item.focus_text_color;
    box->m_plainBackColor = item.alt_bk_color;
    box->m_plainFocusBackColor = item.focus_alt_bk_color;
    CreateItemFont(item, parentWnd, FALSE);
    box->SetFont(ValueFontObject(item));
    box->m_transparent = (item.fmt & kFmtTransparent) != 0 ? 1 : 0;
    // A code gets its lookup text here; a plain text is already there and reports nothing.
    item.ShowValue(CString(item.value));
}

CWnd* item_windows::CreatePicWindow(CControlItem& item, CWnd* parentWnd)
{
    return MakePicWindow(item, parentWnd, FALSE);
}

CWnd* CreatePicUrlWindow(CControlItem& item, CWnd* ownerWnd)
{
    CWnd* box = MakePicWindow(item, ownerWnd, TRUE);
    item.ShowValue(CString(item.value));
    return box;
}

void item_windows::LoadPictureFile(CControlItem& item, const CString& path)
{
    if (item.picture != nullptr)
        ::DeleteObject(reinterpret_cast<HGDIOBJ>(item.picture));
    item.picture = nullptr;
    CWnd* ownerWnd = OwnerWindow(item);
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
    const size_t stride = static_cast<size_t>(rounded) * 3;
    std::vector<BYTE> bits(stride * static_cast<size_t>(height), 0);
    for (int y = 0; y < height; ++y) {
        const BYTE* from = rgb.data() + static_cast<size_t>(y) * static_cast<size_t>(width) * 3;
        BYTE* to = bits.data() + static_cast<size_t>(y) * stride;
        for (int x = 0; x < width; ++x) {
            to[x * 3] = from[x * 3 + 2];
            to[x * 3 + 1] = from[x * 3 + 1];
            to[x * 3 + 2] = from[x * 3];
        }
    }
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = rounded;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    info.bmiHeader.biCompression = BI_RGB;
    HDC dc = ::GetDC(ownerWnd->GetSafeHwnd());
    if (dc == nullptr)
        return;
    ::SetStretchBltMode(dc, HALFTONE);
    item.picture = ::CreateDIBitmap(dc, &info.bmiHeader, CBM_INIT, bits.data(), &info, DIB_RGB_COLORS);
    ::ReleaseDC(ownerWnd->GetSafeHwnd(), dc);
}
