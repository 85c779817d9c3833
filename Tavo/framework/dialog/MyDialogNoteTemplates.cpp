// Print and note templates made into forms: the stored <item> text becomes a "note" tree whose
// page settings (stored by the designer as pseudo-items) turn into flags; and a note drawn into a
// JPEG picture with the dialog's own item painting.

#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/framework/print/PrintTemplateLimits.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/ItemFlags.h"
#include "Tavo/store/LogisticsDB.h"
#include "platform/gdi/GdiDC.h"
#include "platform/gdi/Jpeg.h"
#include "platform/gdi/PaintDC.h"
#include "platform/system/Files.h"
#include "src/params/ParamItem.h"
#include "src/system/Log.h"
#include "src/text/StrUtil.h"
#include "src/xml/XMLDocument.h"
#include "src/xml/XMLParamTree.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace
{

// A template is at most what one reply of the service may carry; anything larger is not one.
constexpr int kMaxTemplateBytes = 0x7fffff;
// The picture of a note is a page: a side beyond this is no page, and would only cost memory.
constexpr int kMaxNotePixels = 16384;
constexpr int kNoteJpegQuality = 90;

// Removes and deletes a pseudo-item once its setting has been taken.
void DropPseudoItem(CControlItem& holder, CControlItem* pseudo)
{
    if (holder.RemoveChild(pseudo))
        delete pseudo;
}

void ApplyGoodsRowHeight(CControlItem& root)
{
    CControlItem* list = root.FindItemSz("TRANSPORT_GOODS_LIST");
    if (list == nullptr)
        list = root.FindItemSz("RZ_SHIPPING_ORDER_GOODS_LIST");
    if (list == nullptr)
        return;
    CControlItem* pseudo = list->FindItemSz("row_height");
    if (pseudo == nullptr)
        return;
    const int height = AtoiClamp(pseudo->value.GetString());
    if (list->row_height <= 0 && height > 0)
        list->row_height = height;
    DropPseudoItem(*list, pseudo);
}

// The page settings of the designer: each pseudo-item that is used leaves the tree.
void ApplyPageSettings(CControlItem& root)
{
    ApplyGoodsRowHeight(root);
    if (CControlItem* pseudo = root.FindItemSz("orientation");
        pseudo != nullptr && pseudo->value == "landscape") {
        root.fmt |= kLayoutLandscape;
        DropPseudoItem(root, pseudo);
    }
    if (CControlItem* pseudo = root.FindItemSz("print_temp"); pseudo != nullptr && pseudo->value == "true") {
        root.fmt |= kLayoutOverlay;
        DropPseudoItem(root, pseudo);
    }
    if (CControlItem* pseudo = root.FindItemSz("title_fontsize");
        pseudo != nullptr && AtoiClamp(pseudo->value.GetString()) > 0)
        DropPseudoItem(root, pseudo);
}

// The note tree of a template text; page receives the caption rectangle as designed (the page
// of a print template) before the note gives up its caption area.
std::unique_ptr<CControlItem> ReadNoteTemplate(CMyDialog* owner, const CString& content, CRect* page)
{
    // Templates come from the service and from files: the parser's depth limit and this size
    // limit keep a hostile one from exhausting the stack or the memory.
    if (content.IsEmpty() || content.GetLength() > kMaxTemplateBytes)
        return nullptr;
    CXMLDocument document;
    if (document.Parse(content.GetString(), content.GetLength()) < 1 || !document.root)
        return nullptr;
    CAPPParamItem tree;
    XmlToParamItem(document.root.get(), &tree);
    auto note = std::make_unique<CControlItem>();
    note->name = "TEMP_NOTE_NAME";
    note->db_type = "table";
    note->type = "note";
    note->owner = owner;
    if (!note->ReadXml(&tree))
        return nullptr;
    if (page != nullptr)
        *page = note->name_rc;
    note->name_rc.bottom = note->name_rc.top;
    note->type = "note";
    note->bk_color = kPaletteCanvas;
    note->text_color = kPaletteTitleText;
    ApplyPageSettings(*note);
    note->ClearImages();
    return note;
}

int ScaleTenthsMm(int tenths, int dpi)
{
    return static_cast<int>(static_cast<int64_t>(tenths) * dpi / 254);
}

// The 32-bit device rows (blue, green, red, unused) of the bitmap as packed RGB.
bool BitmapToRgb(CBitmap& bitmap, int width, int height, std::vector<BYTE>& rgb)
{
    const size_t pixels = static_cast<size_t>(width) * static_cast<size_t>(height);
    std::vector<BYTE> device(pixels * 4);
    if (bitmap.GetBitmapBits(static_cast<DWORD>(device.size()), device.data()) != device.size())
        return false;
    rgb.resize(pixels * 3);
    for (size_t i = 0; i < pixels; ++i) {
        rgb[i * 3] = device[i * 4 + 2];
        rgb[i * 3 + 1] = device[i * 4 + 1];
        rgb[i * 3 + 2] = device[i * 4];
    }
    return true;
}

// A page beyond what can be drawn in a bounded time and memory is not drawn; the log names
// its template (these pictures are made for files, with nobody to tell at once).
bool PageWithinBounds(const CControlItem* layout, const CRect& page, const CString& templateName)
{
    const CString reason = PageBeyondBounds(layout, page.Width(), page.Height());
    if (reason.IsEmpty())
        return true;
    theLog.Write(kLogError, "%s,%d\n%s", "MyDialog", __LINE__, PageRefusal(templateName, reason).GetString());
    return false;
}

} // namespace

CControlItem* CMyDialog::LoadNoteTemplate(const CString& templateId)
{
    if (!IsPositiveIntString(templateId.str()))
        return nullptr;
    CControlItem* layout = BuildNoteTemplate(theLogisticsDB.GetPrintTemplateContent(templateId));
    // Stored templates come from the server: held to sane sizes before anything draws them.
    ClampPrintTemplate(layout);
    return layout;
}

CControlItem* CMyDialog::BuildNoteTemplate(const CString& content)
{
    return ReadNoteTemplate(this, content, nullptr).release();
}

CString CMyDialog::GetFileNamePart(const CString& text)
{
    const int slash = text.ReverseFind('\\');
    return slash < 0 ? text : text.Mid(slash + 1);
}

int CMyDialog::RenderNoteToJpeg(const CString& templateXml, const CString& path)
{
    CRect page;
    std::unique_ptr<CControlItem> note = ReadNoteTemplate(this, templateXml, &page);
    if (!note || note->GetChildCount() == 0)
        return 0;
    if (page.IsRectEmpty())
        page = note->value_rc;
    if (!PageWithinBounds(note.get(), page, note->displayname))
        return 0;
    CClientDC screen(GetSafeHwnd() != nullptr ? this : nullptr);
    const int dpiX = screen.GetDeviceCaps(LOGPIXELSX);
    const int dpiY = screen.GetDeviceCaps(LOGPIXELSY);
    const int width = ScaleTenthsMm(page.Width(), dpiX);
    const int height = ScaleTenthsMm(page.Height(), dpiY);
    if (width <= 0 || height <= 0 || width > kMaxNotePixels || height > kMaxNotePixels)
        return 0;

    CDC memory;
    CBitmap bitmap;
    if (!memory.CreateCompatibleDC(&screen) || !bitmap.CreateCompatibleBitmap(&screen, width, height))
        return 0;
    CBitmap* oldBitmap = memory.SelectObject(&bitmap);
    const CRect all(0, 0, width, height);
    memory.FillSolidRect(&all, kPaletteWhiteFill);
    note->ClearImages();
    // Drawn as the print engine draws a page, so that the note shows the record form's values
    // and the main list's rows, not only its captions; "plist" keeps its lists plain tables.
    CControlItem* form = m_tableName.IsEmpty() ? nullptr : FindItem(m_tableName);
    CControlItem* list = m_mainListName.IsEmpty() ? nullptr : FindItem(m_mainListName);
    (void)PrintTemplatePage(&memory, "plist", 0, -page.left, -page.top, note.get(), 0, 0, 1, form, list, 1,
                            1);
    memory.SelectObject(oldBitmap);

    std::vector<BYTE> rgb;
    std::vector<BYTE> jpeg;
    if (!BitmapToRgb(bitmap, width, height, rgb) ||
        !platform::EncodeJpeg(rgb.data(), width, height, width * 3, kNoteJpegQuality, jpeg))
        return 0;
    return WriteWholeFile(path, jpeg.data(), jpeg.size()) ? 1 : 0;
}

int CMyDialog::SaveTemplateAsJpeg(const CString& templateId, const CString& path, const CString& printType)
{
    std::unique_ptr<CControlItem> layout(LoadNoteTemplate(templateId));
    if (!layout || layout->GetChildCount() == 0 || path.IsEmpty())
        return 0;
    CClientDC screen(GetSafeHwnd() != nullptr ? this : nullptr);
    const int dpiX = screen.GetDeviceCaps(LOGPIXELSX);
    const int dpiY = screen.GetDeviceCaps(LOGPIXELSY);
    const CRect page = layout->value_rc;
    if (!PageWithinBounds(layout.get(), page, PrintTemplateTitle(printType, templateId)))
        return 0;
    const int width = ScaleTenthsMm(page.Width(), dpiX);
    const int height = ScaleTenthsMm(page.Height(), dpiY);
    if (width <= 0 || height <= 0 || width > kMaxNotePixels || height > kMaxNotePixels)
        return 0;

    CDC memory;
    CBitmap bitmap;
    if (!memory.CreateCompatibleDC(&screen) || !bitmap.CreateCompatibleBitmap(&screen, width, height))
        return 0;
    CBitmap* oldBitmap = memory.SelectObject(&bitmap);
    const CRect all(0, 0, width, height);
    memory.FillSolidRect(&all, kPaletteWhiteFill);
    layout->ClearImages();
    // The first page as the printer would get it, drawn at the screen's resolution.
    const int overlay = (layout->fmt & kLayoutOverlay) ? 1 : 0;
    (void)PrintTemplatePage(&memory, printType, 0, 0, 0, layout.get(), 0, overlay, 1, nullptr, nullptr, 1, 1);
    memory.SelectObject(oldBitmap);

    std::vector<BYTE> rgb;
    std::vector<BYTE> jpeg;
    if (!BitmapToRgb(bitmap, width, height, rgb) ||
        !platform::EncodeJpeg(rgb.data(), width, height, width * 3, kNoteJpegQuality, jpeg))
        return 0;
    return WriteWholeFile(path, jpeg.data(), jpeg.size()) ? 1 : 0;
}
