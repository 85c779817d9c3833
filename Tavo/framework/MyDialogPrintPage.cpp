// The page driver of template printing: one page of a print template on a device context, its
// page number, its tables and its elements with their captions and values.

#include "Tavo/framework/DialogEnvironment.h"
#include "Tavo/framework/MyDialog.h"
#include "Tavo/framework/MyDialogShared.h"
#include "Tavo/schema/ControlItem.h"
#include "Tavo/store/EntryPoints.h"
#include "platform/GdiDC.h"
#include "platform/GdiFont.h"
#include "platform/GdiPen.h"
#include "src/Encoding.h"
#include "src/FixedPoint.h"

#include <cmath>
#include <cstdio>
#include <ctime>
#include <memory>
#include <string>

namespace
{

// Bits of an item's fmt word. They overlap in value with the alignment bits below: 0x8000000 is
// kHeaderEveryPage in fmt but kMultiLine in an alignment, and 0x10000 is kFill in one and
// kCaptionByContent in the other. Test each constant only against its own word.
constexpr UINT kHeaderEveryPage = 0x8000000;
constexpr UINT kNotPrinted = 0x400;
constexpr UINT kBorder = 0x1000;
constexpr UINT kConvertOption = 0x2;
constexpr UINT kFill = 0x10000;

// Bits of namealign and valuealign. The two caption bits are read from namealign only and are
// treated alike.
constexpr UINT kLeft = 0x10000000;
constexpr UINT kRight = 0x20000000;
constexpr UINT kTop = 0x2000000;
constexpr UINT kBottom = 0x1000000;
constexpr UINT kMultiLine = 0x8000000;
constexpr UINT kVertical = 0x80000000;
constexpr UINT kItalic = 0x200000;
constexpr UINT kSuperscript = 0x100000;
constexpr UINT kCaptionByContent = 0x10000;
constexpr UINT kCaptionByValue = 0x20000;

// The DrawText format of an alignment word on paper.
UINT PrintTextFormat(UINT align)
{
    // Right wins when both side bits are set, and with neither the text is centred. For example
    // 0x24000000 contains kRight but no vertical or multi-line bit, so it gives DT_RIGHT,
    // DT_VCENTER and DT_SINGLELINE.
    UINT format = DT_NOPREFIX;
    if (align & kRight)
        format |= DT_RIGHT;
    else if (align & kLeft)
        format |= DT_LEFT;
    else
        format |= DT_CENTER;
    // DrawText centres vertically only for a single line, so multi-line text gets no vertical flag
    // here and its callers measure and shift the box themselves.
    if (!(align & kTop)) {
        if (align & kBottom)
            format |= DT_BOTTOM;
        else if (!(align & kMultiLine))
            format |= DT_VCENTER | DT_SINGLELINE;
    }
    if (align & kMultiLine)
        return format | DT_EDITCONTROL | DT_WORDBREAK;
    return format | DT_SINGLELINE;
}

// Template rectangle (tenths of a millimetre) to device units, moved by the origin.
CRect ToDevice(const CRect& r, int originX, int originY, double sx, double sy)
{
    // The scales are device units per millimetre, hence the division by 10; the origin must
    // already be in device units. At 600 dpi the scale is about 23.62, so a left edge of 100 (10
    // mm) becomes 236 plus the origin. Edges are scaled one by one, so rectangles that share an
    // edge in the template still share it on the device.
    return CRect(static_cast<int>(r.left * sx / 10) + originX, static_cast<int>(r.top * sy / 10) + originY,
                 static_cast<int>(r.right * sx / 10) + originX, static_cast<int>(r.bottom * sy / 10) + originY);
}

// Uses whichever pen is selected: the black one of the page, or the element's line_color when
// output is 0.
void Outline(CDC* dc, const CRect& r)
{
    dc->MoveTo(r.left, r.top);
    dc->LineTo(r.right, r.top);
    dc->LineTo(r.right, r.bottom);
    dc->LineTo(r.left, r.bottom);
    dc->LineTo(r.left, r.top);
}

bool IsNumberKind(const CString& kind)
{
    return IsOneOf(kind, {"int", "float", "money", "price", "weight", "volume", "bool"});
}

bool IsZeroText(const CString& text)
{
    return ParseFixedPoint(text.str(), 6) == 0;
}

CString Utf8Text(const CString& utf8)
{
    // Utf8ToGbk converts in place, so it works on a copy and the stored item or record value stays
    // UTF-8.
    CString text = utf8;
    Utf8ToGbk(text);
    return text;
}

CString TrimmedNumber(const CString& text)
{
    char buffer[32] = {};
    // At most 16 bytes of the text are taken, which leaves room in the buffer for the in-place
    // trimming.
    std::snprintf(buffer, sizeof(buffer), "%.16s", text.GetString());
    TrimNumberZeros(buffer);
    return CString(buffer);
}

// A font made for one element: its own fields, else the layout's, else the defaults.
class PrintFont
{
  public:
    // Face, size and weight fall back separately, so an element that sets only its size still
    // takes the face and weight of the layout. For elements inside a table, the layout passed in
    // is the table.
    PrintFont(CDC* dc, const CControlItem* element, const CControlItem* layout, bool caption)
    {
        CString face = caption ? element->name_font_name : element->value_font_name;
        int size = caption ? element->name_font_size : element->value_font_size;
        int weight = caption ? element->name_font_weight : element->value_font_weight;
        if (layout != nullptr) {
            if (face.IsEmpty())
                face = caption ? layout->name_font_name : layout->value_font_name;
            if (size == 0)
                size = caption ? layout->name_font_size : layout->value_font_size;
            if (weight == 0)
                weight = caption ? layout->name_font_weight : layout->value_font_weight;
        }
        if (face.IsEmpty())
            face = "微软雅黑";
        // Template sizes beyond 200 points are not a font anyone designed.
        if (size <= 0 || size > 200)
            size = caption ? 10 : (element->type == "selector" ? 16 : 12);
        const UINT align = caption ? element->namealign : element->valuealign;
        // The negative height asks for character height rather than cell height. Points become
        // device units through the vertical resolution: 12 points at 600 dpi give -100.
        m_font.CreateFont(-MulDiv(size, dc->GetDeviceCaps(LOGPIXELSY), 72), 0, 0, 0, weight,
                          (align & kItalic) ? TRUE : FALSE, FALSE, FALSE, GB2312_CHARSET, OUT_STROKE_PRECIS,
                          CLIP_STROKE_PRECIS, DRAFT_QUALITY, FF_SWISS | VARIABLE_PITCH, face);
    }
    CFont* Get() { return &m_font; }

  private:
    CFont m_font;
};

// Selects a font for one block and puts the old one back at its end. It must end before the
// PrintFont it uses is destroyed, because GDI does not delete a font that is still selected.
class FontScope
{
  public:
    FontScope(CDC* dc, CFont* font) : m_dc(dc), m_old(dc->SelectObject(font)) {}
    ~FontScope() { m_dc->SelectObject(m_old); }
    FontScope(const FontScope&) = delete;
    FontScope& operator=(const FontScope&) = delete;

  private:
    CDC* m_dc;
    CFont* m_old;
};

// Vertical text: a column one character wide at the side the alignment names, the text
// centred in height unless the alignment says top or bottom.
void DrawVerticalText(CDC* dc, const CString& text, CRect box, UINT align)
{
    // The width is measured with the font selected at the moment, so the caller must have selected
    // the element's font first. The narrow box then makes DrawText wrap the text downwards.
    const int column = dc->GetTextExtent("你").cx + 4;
    if (align & kLeft)
        box.right = box.left + column;
    else if (align & kRight)
        box.left = box.right - column;
    else {
        box.left += (box.Width() - column) / 2;
        box.right = box.left + column;
    }
    UINT format = DT_WORDBREAK | DT_NOPREFIX;
    if (align & kBottom)
        format |= DT_BOTTOM;
    else if (!(align & kTop)) {
        // A first pass with DT_CALCRECT only measures; half of the spare height is then added
        // above the text.
        CRect measured = box;
        dc->DrawText(text, &measured, format | DT_CALCRECT);
        box.top += (box.Height() - measured.Height()) / 2;
    }
    dc->DrawText(text, &box, format);
}

// A text with "^" before a raised part ("m^3") draws that part smaller and higher.
void DrawMarkedText(CDC* dc, const CString& text, CRect box, UINT format, UINT align)
{
    // The vertical bit goes first: such text is drawn without raised parts even if it holds "^",
    // and with its own format instead of the one passed in.
    if (align & kVertical) {
        DrawVerticalText(dc, text, box, align);
        return;
    }
    if (!(align & kSuperscript) || text.Find('^') < 0) {
        dc->DrawText(text, &box, format);
        return;
    }
    CMyDialog::DrawSuperscriptText(dc, text, box, format);
}

// Decides whether a selector option is marked for the data value. Several options can match one
// value: "prepay_receipt" ticks both "receipt_pay" and "prepay", and "prepay_failed" ticks both
// "owed" and "prepay".
bool Ticked(const CString& option, const CString& value)
{
    if (option == value)
        return true;
    if (option == "owed")
        return value == "prepay_failed";
    if (option == "receipt_pay")
        return value == "prepay_receipt" || value == "collect_receipt";
    if (IsOneOf(option, {"prepay", "collect", "monthly"}))
        return value.Find(option) >= 0;
    return false;
}

} // namespace

// Draws the page number and then the layout's plain elements and tables in child order, so later
// children paint over earlier ones. Coordinates come in as tenths of a millimetre and are turned
// into device units once, before being handed down.
int CMyDialog::PrintTemplatePage(CDC* dc, const CString& printType, int sequence, int originX, int originY,
                                 CControlItem* layout, int firstRow, int overlay, int output, CControlItem* dataRoot,
                                 CControlItem* listItem, int scaleOn, int pageNumber)
{
    (void)listItem;
    if (layout == nullptr || dc == nullptr)
        return 0;
    // Data is looked for under the print item, then under the table's item. When neither exists,
    // an overlay gives up with -1 before the device context is touched, while a full print falls
    // back to the values held by the template itself.
    if (dataRoot == nullptr) {
        if (!m_printItemName.IsEmpty())
            dataRoot = FindItem(m_printItemName);
        if (dataRoot == nullptr && !m_tableName.IsEmpty())
            dataRoot = FindItem(m_tableName);
        if (dataRoot == nullptr && overlay)
            return -1;
        if (dataRoot == nullptr)
            dataRoot = layout;
    }
    // Device units per millimetre: 254 dpi gives exactly 10, one unit per template tenth. The
    // fixed 10.0 without scaling has the same effect, so template units are then used one to one.
    const double sx = scaleOn ? dc->GetDeviceCaps(LOGPIXELSX) * 10.0 / 254 : 10.0;
    const double sy = scaleOn ? dc->GetDeviceCaps(LOGPIXELSY) * 10.0 / 254 : 10.0;
    const int x = static_cast<int>(originX * sx / 10);
    const int y = static_cast<int>(originY * sy / 10);
    CPen pen(PS_SOLID, 2, RGB(0, 0, 0));
    CPen* oldPen = dc->SelectObject(&pen);
    const COLORREF oldColor = dc->SetTextColor(RGB(0, 0, 0));
    const int oldMode = dc->SetBkMode(TRANSPARENT);
    PrintPageNumber(dc, pageNumber, x, y, sx, sy, layout, dataRoot, output);
    int result = 0;
    for (CControlItem* child : layout->GetChildren()) {
        if (child->type.IsEmpty() || child->name.IsEmpty())
            continue;
        const bool list = child->type == "list";
        // With a negative firstRow only the page number is drawn: other children stop here and
        // lists at the next test.
        if (firstRow < 0 && !list)
            continue;
        if (child->name == "bottom_bar" || list)
            continue; // lists and their bottom bar belong to the list renderers
        // A firstRow above 0 marks a continuation page, which repeats the header elements only if
        // the layout asks for it.
        if (firstRow > 0 && !(layout->fmt & kHeaderEveryPage))
            continue;
        if (child->name == "goods_seq")
            layout->SetValue(CString(std::to_string(sequence).c_str()));
        if (child->type == "table" || child->db_type == "table")
            PrintTableElement(dc, printType, x, y, sx, sy, layout, child, dataRoot, firstRow, overlay, output,
                              pageNumber);
        else
            PrintTemplateElement(dc, x, y, sx, sy, layout, child, dataRoot, overlay, output);
    }
    // Elements change the text colour as they draw, so the caller's settings are put back here.
    // The pen has to be deselected before the local CPen is destroyed.
    dc->SetBkMode(oldMode);
    dc->SetTextColor(oldColor);
    dc->SelectObject(oldPen);
    return result;
}

// Prints the elements of one table item, with the table acting as their layout for font defaults.
int CMyDialog::PrintTableElement(CDC* dc, const CString& /*printType*/, int originX, int originY, double sx,
                                 double sy, CControlItem* /*layout*/, CControlItem* table, CControlItem* dataRoot,
                                 int /*firstRow*/, int overlay, int output, int /*pageNumber*/)
{
    if (table == nullptr)
        return 0;
    CControlItem* source = nullptr;
    // The data root may be the table's own item, which a search among its descendants need not
    // find, so its name is compared first. After that the dialog's items are tried. The -1 of an
    // overlay without data is ignored by PrintTemplatePage, so the rest of the page still prints.
    if (dataRoot != nullptr)
        source = dataRoot->name == table->name ? dataRoot : dataRoot->FindItemSz(table->name);
    if (source == nullptr)
        source = FindItem(table->name);
    if (source == nullptr && overlay)
        return -1;
    if (source == nullptr)
        source = table;
    CControlItem* bottomBar = nullptr;
    for (CControlItem* child : table->GetChildren()) {
        if (child->type.IsEmpty() || child->name.IsEmpty() || child->type == "list")
            continue;
        // The bottom bar is held back until the other elements are drawn, and it is drawn only
        // when output is 0.
        if (child->name == "bottom_bar") {
            bottomBar = child;
            continue;
        }
        PrintTemplateElement(dc, originX, originY, sx, sy, table, child, source, overlay, output);
    }
    if (bottomBar != nullptr && output == 0)
        PrintTemplateElement(dc, originX, originY, sx, sy, table, bottomBar, source, overlay, output);
    return 0;
}

// Builds a temporary text element for the page number and sends it through PrintTemplateElement,
// so that it gets the same scaling, font and alignment handling as template text.
int CMyDialog::PrintPageNumber(CDC* dc, int pageNumber, int originX, int originY, double sx, double sy,
                               CControlItem* layout, CControlItem* dataRoot, int output)
{
    if (layout == nullptr)
        return 0;
    const CString place = layout->GetAttribute("page_type");
    if (place.IsEmpty())
        return 0;
    // The area is computed without the origin, in device units, so that the inset of 5 is in
    // device units as well; it applies only when the page starts at the device origin.
    CRect area = ToDevice(layout->value_rc, 0, 0, sx, sy);
    if (originX == 0 && originY == 0)
        area.DeflateRect(5, 5);
    // The origin is applied once, by the element renderer.
    auto back = [](int v, double s) { return s != 0 ? static_cast<int>(v * 10 / s) : v; };
    CRect band;
    if (IsOneOf(place, {"left_top", "left_bottom"})) {
        band.left = back(area.left, sx);
        band.right = band.left + 200;
    } else if (IsOneOf(place, {"top", "bottom"})) {
        band.left = back(area.left, sx);
        band.right = back(area.right, sx);
    } else if (IsOneOf(place, {"right_top", "right_bottom"})) {
        band.right = back(area.right, sx);
        band.left = band.right - 200;
    } else {
        return 0;
    }
    const bool top = IsOneOf(place, {"left_top", "top", "right_top"});
    // The band is 70 tenths (7 mm) high and lies inside the area: downwards from the top edge, or
    // ending at the bottom edge. Corner positions are 200 tenths (20 mm) wide.
    band.top = top ? back(area.top, sy) : back(area.bottom, sy) - 70;
    band.bottom = band.top + 70;
    CControlItem mark;
    mark.name = "page_numbers";
    mark.type = "text";
    char caption[32];
    std::snprintf(caption, sizeof(caption), "第 %d 页", pageNumber);
    mark.displayname = caption;
    mark.name_font_name = "微软雅黑";
    mark.name_font_size = 10;
    mark.name_font_weight = 450;
    // The values contain kLeft, kRight or neither, so the number sits left, right or centred in
    // its band; none has a vertical bit, which centres it in height.
    mark.namealign = place.Find("left") == 0 ? 0x14000000 : place.Find("right") == 0 ? 0x24000000 : 0x44000000;
    mark.name_rc = band;
    // Overlay is passed as 0 and the element has the type "text", so only the caption is drawn.
    PrintTemplateElement(dc, originX, originY, sx, sy, layout, &mark, dataRoot, 0, output);
    return 0;
}

// Draws one element: its caption and frame first, then a value chosen by name and type. With
// output 0 the element's own pen and colours are used; with output 1 kNotPrinted and the overlay
// rules for captions apply. It writes to the template item, so flags, db_type and time values set
// here remain for later pages.
int CMyDialog::PrintTemplateElement(CDC* dc, int originX, int originY, double sx, double sy, CControlItem* layout,
                                    CControlItem* element, CControlItem* dataRoot, int overlay, int output)
{
    if (dc == nullptr || element == nullptr)
        return 0;
    if (output == 1 && (element->fmt & kNotPrinted))
        return 0;
    std::unique_ptr<CPen> canvasPen;
    CPen* oldPen = nullptr;
    if (output == 0) {
        canvasPen = std::make_unique<CPen>(PS_SOLID, 2, static_cast<COLORREF>(element->line_color));
        // The old pen is remembered only in this case and is selected again at the end, before
        // canvasPen is destroyed; otherwise the page's pen stays in use.
        oldPen = dc->SelectObject(canvasPen.get());
    }
    if (IsOneOf(element->name, {"unit_of_weight", "unit_of_volume", "weight_unit", "total_p_volume_and_unit",
                                "total_volume_and_unit", "volume_and_unit", "volume_unit"})) {
        // Units such as "m^3" need the superscript bit in both alignments, or DrawMarkedText would
        // print the "^" as it stands.
        element->namealign |= kSuperscript;
        element->valuealign |= kSuperscript;
    }
    PrintFont valueFont(dc, element, layout, false);
    PrintFont captionFont(dc, element, layout, true);
    // One millimetre in device units, rounded down: 23 at 600 dpi. It serves as the inset between
    // text and frame.
    const int mm = static_cast<int>(sx);

    CControlItem* data = dataRoot != nullptr ? dataRoot->FindItemSz(element->name) : nullptr;
    // A sum without an item of its own is taken from total_fee.
    if (data == nullptr && IsOneOf(element->name, {"sum_capital", "sum"}) && dataRoot != nullptr)
        data = dataRoot->FindItemSz("total_fee");
    // The number formatting further down goes by db_type, so the type of the data replaces that of
    // the template.
    if (data != nullptr && data != element && data->db_type != element->db_type)
        element->db_type = data->db_type;

    // The value text of a plain element: the data, else the fixed text, else the record.
    auto valueText = [&]() {
        if (data != nullptr)
            return data->GetText();
        if (!element->value.IsEmpty())
            return Utf8Text(element->value);
        return Utf8Text(m_record.GetValue(element->name));
    };

    bool showCaption = true;
    if (output == 1) {
        // An overlay leaves most captions out, keeping text elements, the current time and
        // captions tied to their value.
        const bool checked = !overlay || element->type == "text" || element->name == "current_time" ||
                             (element->namealign & (kCaptionByContent | kCaptionByValue));
        showCaption = checked;
        if (checked && (element->namealign & (kCaptionByContent | kCaptionByValue))) {
            const CString text = data != nullptr ? data->GetText() : Utf8Text(element->value);
            // A tied caption disappears with its value: empty text hides it, and so does a zero
            // such as "0.00" when db_type is a number kind.
            if (text.IsEmpty() || (IsNumberKind(element->db_type) && IsZeroText(text)))
                showCaption = false;
        }
    }
    if (showCaption) {
        const CRect captionRect = ToDevice(element->name_rc, originX, originY, sx, sy);
        // The frames of both rectangles depend on the caption being shown, so a hidden caption
        // takes the value's frame with it.
        if (element->fmt & kBorder) {
            Outline(dc, captionRect);
            Outline(dc, ToDevice(element->value_rc, originX, originY, sx, sy));
        }
        if (!element->displayname.IsEmpty()) {
            FontScope font(dc, captionFont.Get());
            CRect box = captionRect;
            const UINT align = element->namealign;
            const UINT format = PrintTextFormat(align);
            if (align & kLeft)
                box.left += mm;
            else if (align & kRight)
                box.right -= mm;
            if (align & kTop)
                box.top += mm;
            else if (align & kBottom)
                box.bottom -= mm;
            else if (align & kMultiLine) {
                // Centres a multi-line caption by measuring it first, as DrawText does not do this
                // for wrapped text.
                CRect measured = box;
                dc->DrawText(element->displayname, &measured, format | DT_CALCRECT);
                box.top += (box.Height() - measured.Height()) / 2;
            }
            if (output == 0 && element->text_color.IsSet())
                dc->SetTextColor(element->text_color);
            DrawMarkedText(dc, element->displayname, box, format, align);
        }
    }

    const CRect valueRect = ToDevice(element->value_rc, originX, originY, sx, sy);
    auto drawValue = [&](const CString& text, int horizontalInset) {
        if (text.IsEmpty())
            return;
        FontScope font(dc, valueFont.Get());
        CRect box = valueRect;
        if (element->valuealign & kLeft)
            box.left += horizontalInset;
        else if (element->valuealign & kRight)
            box.right -= horizontalInset;
        if (element->namealign & kTop)
            box.top += mm;
        else if (element->namealign & kBottom)
            box.bottom -= mm;
        if (output == 0 && element->value_color.IsSet())
            dc->SetTextColor(element->value_color);
        DrawMarkedText(dc, text, box, PrintTextFormat(element->valuealign), element->valuealign);
    };

    const CString& kind = element->type;
    // These names are tested before the type, which here only decides whether the time of day is
    // added to the date. The text is also stored in the element and in the data item, so both hold
    // what was printed.
    if (IsOneOf(element->name, {"current_time", "print_date", "lister"})) {
        CString text;
        if (element->name == "lister") {
            text = DialogEnvironment().GetLoginName();
        } else {
            const std::time_t now = std::time(nullptr);
            std::tm local{};
            localtime_r(&now, &local);
            char buffer[32];
            if (kind == "datetime")
                std::snprintf(buffer, sizeof(buffer), "%04d-%02d-%02d %02d:%02d:%02d", local.tm_year + 1900,
                              local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
            else
                std::snprintf(buffer, sizeof(buffer), "%04d-%02d-%02d", local.tm_year + 1900, local.tm_mon + 1,
                              local.tm_mday);
            text = buffer;
        }
        element->value = text;
        if (data != nullptr && data != element)
            data->value = text;
        drawValue(text, mm / 2);
    } else if (kind == "png" || kind == "jpg") {
        DrawItemImage(dc, element->value_rc, element, 1);
    } else if (kind == "qr_code") {
        PrintQRCodeItem(element, dataRoot, originX, originY, sx, sy, dc);
    } else if (kind == "code_39" || kind == "code_128") {
        const CString text = data != nullptr ? data->GetText() : Utf8Text(element->value);
        if (kind == "code_39")
            DrawCode39(text, dc, valueRect.left, valueRect.top, valueRect.Width(), valueRect.Height());
        else
            DrawCode128(text, dc, valueRect.left, valueRect.top, valueRect.Width(), valueRect.Height());
    } else if (kind == "text" || kind == "static" || kind == "list" || element->name == "seq") {
        // captions only
    } else if (IsOneOf(kind, {"capital", "capital_unit", "capital_dec", "capital_dec_unit"})) {
        CString amount = valueText();
        // The freight amount in words comes from the freight item, or from the record while that
        // item is blank. Without a freight item the ordinary value text stays.
        if (element->name == "freight_capital" && dataRoot != nullptr) {
            if (CControlItem* freight = dataRoot->FindItemSz("freight"))
                amount = !freight->GetText().IsEmpty() ? freight->GetText() : Utf8Text(m_record.GetValue("freight"));
        }
        FontScope font(dc, valueFont.Get());
        PaintCapitalAmount(dc, element, amount, valueRect, overlay);
    } else if (kind == "selector") {
        if (data != nullptr) {
            for (CControlItem* option : element->GetChildren()) {
                if (!Ticked(option->name, data->value))
                    continue;
                // An option with children is a group: its children are printed as elements in
                // their own right and the group gets no tick.
                if (!option->GetChildren().empty()) {
                    for (CControlItem* child : option->GetChildren())
                        PrintTemplateElement(dc, originX, originY, sx, sy, layout, child, dataRoot, overlay, output);
                    continue;
                }
                FontScope font(dc, valueFont.Get());
                CRect box = ToDevice(option->value_rc, originX, originY, sx, sy);
                // A plain option is marked with a tick at its own value rectangle, or with its
                // caption when kConvertOption is set.
                dc->DrawText((option->fmt & kConvertOption) ? option->displayname : CString("√"), &box,
                             PrintTextFormat(option->valuealign));
            }
        }
    } else if (kind == "check") {
        // Any value other than zero ticks the box, so "1" and "0.5" both do.
        if (ParseFixedPoint(valueText().str(), 6) != 0) {
            FontScope font(dc, valueFont.Get());
            CRect box = valueRect;
            box.DeflateRect(mm, mm);
            dc->DrawText("√", &box, PrintTextFormat(element->valuealign));
        }
    } else {
        CString text = valueText();
        if (IsOneOf(element->db_type, {"int", "volume", "weight", "price", "float"})) {
            text = TrimmedNumber(text);
            // A blank "collect" is struck out with "/" in an overlay if kFill is set; other
            // non-money numbers stay blank. Money fields get the stroke under kFill alone, overlay
            // or not.
            if (text.IsEmpty() && overlay && element->name == "collect" && (element->fmt & kFill))
                text = "/";
        } else if (element->db_type == "money") {
            text = TrimmedNumber(text);
            text = text.IsEmpty() ? ((element->fmt & kFill) ? CString("/") : CString()) : PadFeeDecimals(text);
        }
        // Rebate values stay blank unless the setting is exactly "true"; their captions have
        // already been drawn by this point.
        if (IsOneOf(element->name, {"rebate", "is_rebate_paid"}) && GetConfigValue("print_huikou") != "true")
            text.Empty();
        drawValue(text, mm / 2);
    }
    if (oldPen != nullptr)
        dc->SelectObject(oldPen);
    return 0;
}
