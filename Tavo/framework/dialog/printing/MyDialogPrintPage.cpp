// The page driver of template printing: one page of a print template on a device context, its
// page number, its tables and its elements with their captions and values.

#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/GoodsComputations.h"
#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/dialog/printing/PrintPlace.h"
#include "Tavo/framework/print/PrintDrawing.h"
#include "Tavo/framework/print/PrintTextFit.h"
#include "Tavo/framework/print/PrintValues.h"
#include "Tavo/framework/print/ZeroFreightPrint.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/store/EntryPoints.h"
#include "platform/gdi/GdiDC.h"
#include "platform/gdi/GdiFont.h"
#include "platform/gdi/GdiPen.h"
#include "platform/system/SysTime.h"
#include "src/numbers/FixedPoint.h"
#include "src/text/Encoding.h"

#include <cmath>
#include <cstdio>
#include <ctime>
#include <memory>
#include <string>

namespace
{

using namespace print_draw;

bool IsPrintedNumberKind(const CString& kind)
{
    return IsOneOf(kind, {"int", "float", "money", "price", "weight", "volume", "bool"});
}

bool IsZeroText(const CString& text)
{
    return ParseFixedPoint(text.str(), 6) == 0;
}

// A caption that depends on its value is dropped for an empty value, or a zero of a number kind.
bool BlankOrZero(const CString& text, const CString& kind)
{
    return text.IsEmpty() || (IsPrintedNumberKind(kind) && IsZeroText(text));
}

// A caption shown only for one value: the payment split names several ways in one value, so
// there the alternative need only be part of it.
bool MatchesAlternative(const CString& value, const CString& alternative, bool partOfValue)
{
    return partOfValue ? value.Find(alternative) >= 0 : value == alternative;
}

CString Utf8Text(const CString& utf8)
{
    CString text = utf8;
    Utf8ToGbk(text);
    return text;
}

CString TrimmedNumber(const CString& text)
{
    char buffer[32] = {};
    std::snprintf(buffer, sizeof(buffer), "%.16s", text.GetString());
    TrimNumberZeros(buffer);
    return CString(buffer);
}

// A font made for one element: its own fields, else the layout's, else the defaults.
class PrintFont
{
  public:
    PrintFont(CDC* dc, const CControlItem* element, const CControlItem* layout, bool caption)
    {
        const int defaultSize = caption ? 10 : (element->type == ControlKind::Selector ? 16 : 12);
        const UINT align = caption ? element->namealign : element->valuealign;
        MakePrintFont(m_font, dc, ResolveFont(element, layout, caption, defaultSize),
                      (align & kAlignItalic) != 0);
    }
    CFont* Get() { return &m_font; }

  private:
    CFont m_font;
};

// "current_time", "print_date" and "lister" take the print's time or the user as their fixed
// text (stored form), and the form shows it too. The lister is the user's own name; an account
// without one prints its login name.
void StampPrintText(CControlItem* element, CControlItem* data)
{
    CString text;
    if (element->name == "lister") {
        text = DialogEnvironment().GetEmployeeName();
        if (text.IsEmpty()) {
            text = DialogEnvironment().GetLoginName();
            GbkToUtf8(text);
        }
    } else {
        const std::time_t now = GetWallClockTime();
        std::tm local{};
        localtime_r(&now, &local);
        if (element->type == ControlKind::DateTime)
            text.Format("%04d-%02d-%02d %02d:%02d:%02d", local.tm_year + 1900, local.tm_mon + 1,
                        local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
        else
            text.Format("%04d-%02d-%02d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
    }
    element->value = text;
    if (data != nullptr && data != element) {
        data->ShowValue(text);
        data->value = text;
    }
}

// The amount an element named "sum" prints in capitals: the stored total fee, else the sum of
// the fees its children name; zero-freight prints keep it.
CString SumCapitalAmount(const CMyDialog& dialog, const CControlItem* element, const CControlItem* dataRoot)
{
    if (dataRoot == nullptr)
        return CString();
    if (const CControlItem* total = dataRoot->FindItemSz("total_fee"))
        return total->GetValue();
    INT64 sum = 0;
    for (const CControlItem* child : element->GetChildren()) {
        const CControlItem* fee = dataRoot->FindItemSz(child->name.GetString());
        if (fee != nullptr &&
            __builtin_add_overflow(sum, ParseFixedPoint(fee->GetText().str(), dialog.GetFeeDecimals()), &sum))
            return CString();
    }
    return CString(FixedToString(sum, dialog.GetFeeDecimals()).c_str());
}

// A millimetre's inset on the sides an alignment word names.
CRect InsetByAlign(CRect box, UINT align, int mm)
{
    if (align & kAlignLeft)
        box.left += mm;
    else if (align & kAlignRight)
        box.right -= mm;
    if (align & kAlignTop)
        box.top += mm;
    else if (align & kAlignBottom)
        box.bottom -= mm;
    return box;
}

// The waybill kinds, whose lists fill their table with ruled rows.
bool IsWaybillPrintKind(const CString& kind)
{
    return IsOneOf(kind, {"s_order", "s_order_temp", "s_order_envelope", "s_order_label", "s_order_receipt"});
}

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

int CMyDialog::PrintTemplatePage(CDC* dc, const CString& printType, int sequence, int originX, int originY,
                                 CControlItem* layout, int firstRow, int overlay, int output,
                                 CControlItem* dataRoot, CControlItem* listItem, int scaleOn, int pageNumber)
{
    if (layout == nullptr || dc == nullptr)
        return 0;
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
    int waybill = IsWaybillPrintKind(printType) ? 1 : 0;
    if (printType == "s_order_temp" && FindItem("one_order_one_goods") != nullptr)
        waybill = 0;
    const double sx = scaleOn ? dc->GetDeviceCaps(LOGPIXELSX) * 10.0 / 254 : 10.0;
    const double sy = scaleOn ? dc->GetDeviceCaps(LOGPIXELSY) * 10.0 / 254 : 10.0;
    const int x = static_cast<int>(originX * sx / 10);
    const int y = static_cast<int>(originY * sy / 10);
    CPen pen(PS_SOLID, 2, kPaletteBlackLine);
    CPen* oldPen = dc->SelectObject(&pen);
    const COLORREF oldColor = dc->SetTextColor(kPaletteBlackText);
    const int oldMode = dc->SetBkMode(TRANSPARENT);
    PrintPageNumber(dc, pageNumber, x, y, sx, sy, layout, dataRoot, output);
    int result = 0;
    for (CControlItem* child : layout->GetChildren()) {
        if (child->type.IsEmpty() || child->name.IsEmpty())
            continue;
        const bool list = child->type == ControlKind::List;
        if (firstRow < 0 && !list)
            continue;
        if (child->name == "bottom_bar")
            continue; // the list renderers place the bottom bar
        if (list) {
            if (!overlay && output == 1 && waybill == 0 && (child->fmt & kPrintListVaryingRows))
                result = PrintVaryingRowList(dc, x, y, sx, sy, layout, child, dataRoot, listItem, firstRow,
                                             overlay, waybill, output, pageNumber);
            else
                result = PrintList(dc, x, y, sx, sy, layout, child, dataRoot, listItem, firstRow, overlay,
                                   waybill, output);
            continue;
        }
        if (firstRow > 0 && !(layout->fmt & kLayoutHeaderEveryPage))
            continue;
        if (child->name == "goods_seq")
            layout->SetValue(CString(std::to_string(sequence).c_str()));
        if (child->type == ControlKind::Table || child->db_type == ValueKind::Table)
            PrintTableElement(dc, printType, x, y, sx, sy, layout, child, dataRoot, firstRow, overlay, output,
                              pageNumber);
        else
            PrintTemplateElement(dc, x, y, sx, sy, layout, child, dataRoot, overlay, output);
    }
    dc->SetBkMode(oldMode);
    dc->SetTextColor(oldColor);
    dc->SelectObject(oldPen);
    return result;
}

int CMyDialog::PrintTableElement(CDC* dc, const CString& printType, int originX, int originY, double sx,
                                 double sy, CControlItem* /*layout*/, CControlItem* table,
                                 CControlItem* dataRoot, int firstRow, int overlay, int output,
                                 int pageNumber)
{
    if (table == nullptr)
        return 0;
    const int waybill = IsWaybillPrintKind(printType) ? 1 : 0;
    CControlItem* source = nullptr;
    if (dataRoot != nullptr)
        source = dataRoot->name == table->name ? dataRoot : dataRoot->FindItemSz(table->name);
    if (source == nullptr)
        source = FindItem(table->name);
    if (source == nullptr && overlay)
        return -1;
    if (source == nullptr)
        source = table;
    CControlItem* bottomBar = nullptr;
    int result = 0;
    for (CControlItem* child : table->GetChildren()) {
        if (child->type.IsEmpty() || child->name.IsEmpty())
            continue;
        if (child->name == "bottom_bar") {
            bottomBar = child;
            continue;
        }
        if (child->type == ControlKind::List) {
            if (!overlay && output == 1 && (child->fmt & kPrintListVaryingRows))
                result = PrintVaryingRowList(dc, originX, originY, sx, sy, table, child, source, nullptr,
                                             firstRow, overlay, waybill, output, pageNumber);
            else
                result = PrintList(dc, originX, originY, sx, sy, table, child, source, nullptr, firstRow,
                                   overlay, waybill, output);
            continue;
        }
        PrintTemplateElement(dc, originX, originY, sx, sy, table, child, source, overlay, output);
    }
    if (bottomBar != nullptr && output == 0)
        PrintTemplateElement(dc, originX, originY, sx, sy, table, bottomBar, source, overlay, output);
    return result;
}

int CMyDialog::PrintPageNumber(CDC* dc, int pageNumber, int originX, int originY, double sx, double sy,
                               CControlItem* layout, CControlItem* dataRoot, int output)
{
    if (layout == nullptr)
        return 0;
    const CString place = layout->GetAttribute("page_type");
    if (place.IsEmpty())
        return 0;
    CRect area = ToDevice(layout->value_rc, 0, 0, sx, sy);
    if (originX == 0 && originY == 0)
        area.DeflateRect(5, 5);
    // The origin is applied once, by the element renderer.
    CControlItem mark;
    if (!MakePageMark(mark, place, pageNumber, ToTemplate(area.left, sx), ToTemplate(area.right, sx)))
        return 0;
    const bool top = IsOneOf(place, {"left_top", "top", "right_top"});
    mark.name_rc.top = top ? ToTemplate(area.top, sy) : ToTemplate(area.bottom, sy) - 70;
    mark.name_rc.bottom = mark.name_rc.top + 70;
    PrintTemplateElement(dc, originX, originY, sx, sy, layout, &mark, dataRoot, 0, output);
    return 0;
}

namespace
{

// One element as PrintTemplateElement prints it, shared by the parts for its kinds.
struct ElementPrint {
    const PrintPlace& place;
    CControlItem* element;
    CControlItem* data; // the element's own data where the page has any
    CFont* valueFont;
    CFont* captionFont;
    CRect valueRect; // on the device
    int mm;          // a millimetre in device units
};

// The data an element prints: the field of its name, the total fee for the amounts in capitals,
// the form's title for an untitled title. The element takes the data's kind.
CControlItem* FindElementData(const CMyDialog& dialog, CControlItem* element, CControlItem* dataRoot)
{
    CControlItem* data = dataRoot != nullptr ? dataRoot->FindItemSz(element->name) : nullptr;
    if (data == nullptr && IsOneOf(element->name, {"sum_capital", "sum"}) && dataRoot != nullptr)
        data = dataRoot->FindItemSz("total_fee");
    if (data == nullptr && element->name == "title" && element->displayname.IsEmpty()) {
        if (CControlItem* title = dialog.FindItem("title")) {
            element->displayname = title->displayname;
            data = title;
        }
    }
    if (data != nullptr && data != element && data->db_type != element->db_type)
        element->db_type = data->db_type;
    return data;
}

// On paper an element over a pre-printed form shows its caption only when it is text, the time,
// or a caption that depends on its value; such a caption shows only for a value that is there
// (and, for the raw-value kind, the one value it names).
bool CaptionShown(const CControlItem* element, const CControlItem* data, int overlay, int output)
{
    if (output != 1)
        return true;
    const bool checked = !overlay || element->type == ControlKind::Text || element->name == "current_time" ||
                         (element->namealign & (kAlignByContent | kAlignRawValue));
    if (!checked)
        return false;
    if (element->namealign & kAlignByContent) {
        // The insurance flag is judged by its stored code, not by the text it shows.
        const CString text = data == nullptr                        ? Utf8Text(element->value)
                             : element->name == "is_self_insurance" ? data->GetValue()
                                                                    : data->GetText();
        if (BlankOrZero(text, element->db_type))
            return false;
    }
    if (element->namealign & kAlignRawValue) {
        // Stored values and the alternative are both UTF-8: compare them as they are.
        const CString text = data != nullptr ? data->GetValue() : element->value;
        if (BlankOrZero(text, element->db_type) ||
            !MatchesAlternative(text, element->raw_value, element->name == "settlement_type"))
            return false;
    }
    return true;
}

void DrawElementCaption(const ElementPrint& print)
{
    const PrintPlace& place = print.place;
    CControlItem* element = print.element;
    const CRect captionRect = ToDevice(element->name_rc, place.originX, place.originY, place.sx, place.sy);
    if (element->fmt & kFmtFramed) {
        Outline(place.dc, captionRect);
        Outline(place.dc, ToDevice(element->value_rc, place.originX, place.originY, place.sx, place.sy));
    }
    if (element->displayname.IsEmpty())
        return;
    FontScope font(place.dc, print.captionFont);
    CRect box = captionRect;
    const UINT align = element->namealign;
    const UINT format = PrintTextFormat(align);
    if (align & kAlignLeft)
        box.left += print.mm;
    else if (align & kAlignRight)
        box.right -= print.mm;
    if (align & kAlignTop)
        box.top += print.mm;
    else if (align & kAlignBottom)
        box.bottom -= print.mm;
    else if (align & kAlignMultiLine) {
        CRect measured = box;
        place.dc->DrawText(element->displayname, &measured, format | DT_CALCRECT);
        box.top += (box.Height() - measured.Height()) / 2;
    }
    if (place.output == 0 && element->text_color.IsSet())
        place.dc->SetTextColor(element->text_color);
    DrawFittedText(place.dc, element->displayname, box, format, align);
}

void DrawElementValue(const ElementPrint& print, const CString& text, int horizontalInset)
{
    if (text.IsEmpty())
        return;
    const CControlItem* element = print.element;
    CDC* dc = print.place.dc;
    FontScope font(dc, print.valueFont);
    CRect box = print.valueRect;
    if (element->valuealign & kAlignLeft)
        box.left += horizontalInset;
    else if (element->valuealign & kAlignRight)
        box.right -= horizontalInset;
    if (element->namealign & kAlignTop)
        box.top += print.mm;
    else if (element->namealign & kAlignBottom)
        box.bottom -= print.mm;
    if (print.place.output == 0 && element->value_color.IsSet())
        dc->SetTextColor(element->value_color);
    DrawFittedText(dc, text, box, PrintTextFormat(element->valuealign), element->valuealign);
}

// The value text of a plain element: the data, else the fixed text, else the record.
CString ElementValueText(const ElementPrint& print)
{
    if (print.data != nullptr)
        return print.data->GetText();
    if (!print.element->value.IsEmpty())
        return Utf8Text(print.element->value);
    return Utf8Text(print.place.dialog.m_record.GetValue(print.element->name));
}

// An amount in capitals: the sum for "sum", the freight for "freight_capital", else the value.
void PrintCapitals(const ElementPrint& print)
{
    const PrintPlace& place = print.place;
    CControlItem* element = print.element;
    CString amount;
    if (element->name == "sum") {
        amount = SumCapitalAmount(place.dialog, element, place.dataRoot);
    } else {
        amount = ElementValueText(print);
        if (element->name == "freight_capital" && place.dataRoot != nullptr) {
            if (CControlItem* freight = place.dataRoot->FindItemSz("freight"))
                amount = !freight->GetText().IsEmpty() ? freight->GetText()
                                                       : Utf8Text(place.dialog.m_record.GetValue("freight"));
        }
        // Without freight every amount but the total prints as zero.
        if (theZeroFreightPrint)
            amount = "0";
    }
    FontScope font(place.dc, print.valueFont);
    place.dialog.PaintCapitalAmount(place.dc, element, amount, print.valueRect, place.overlay);
}

// A selector: its options' captions (not over a pre-printed form), and a tick, the option's code
// or its own parts for each option the value names.
void PrintSelector(const ElementPrint& print)
{
    const PrintPlace& place = print.place;
    const auto device = [&](const CRect& rect) {
        return ToDevice(rect, place.originX, place.originY, place.sx, place.sy);
    };
    for (CControlItem* option : print.element->GetChildren()) {
        const CRect optionValue = device(option->value_rc);
        if (!place.overlay) {
            if (option->fmt & kFmtFramed) {
                Outline(place.dc, optionValue);
                Outline(place.dc, device(option->name_rc));
            }
            if (!option->displayname.IsEmpty()) {
                FontScope font(place.dc, print.captionFont);
                CRect box = InsetByAlign(device(option->name_rc), option->namealign, print.mm);
                DrawMarkedText(place.dc, option->displayname, box, PrintTextFormat(option->namealign),
                               option->namealign);
            }
        }
        if (!Ticked(option->name, print.data->value))
            continue;
        if (!option->GetChildren().empty()) {
            for (CControlItem* child : option->GetChildren())
                place.Element(child, place.dataRoot);
            continue;
        }
        FontScope font(place.dc, print.valueFont);
        CRect box = InsetByAlign(optionValue, option->valuealign, print.mm);
        place.dc->DrawText((option->fmt & kFmtCoded) ? option->displayname : CString("√"), &box,
                           PrintTextFormat(option->valuealign));
    }
}

// The text of a custom fee or of the bank account line.
CString FeeOrAccountText(const ElementPrint& print)
{
    const PrintPlace& place = print.place;
    if (print.element->name == "bank_account_info")
        return print_values::BankAccountText(place.layout, place.dataRoot);
    const CString text = print_values::CustomFeeText(place.dialog, print.element, place.dataRoot);
    if (text.IsEmpty() && place.overlay)
        return "/";
    if (!text.IsEmpty() && theZeroFreightPrint)
        return "/";
    return text;
}

// The value of a plain element as it prints: numbers without insignificant zeros, money with
// its decimals, "/" where a filled blank or a fee without freight asks for it.
CString PlainValueText(const ElementPrint& print)
{
    const PrintPlace& place = print.place;
    const CControlItem* element = print.element;
    CString text = ElementValueText(print);
    if (element->name == "provision" && text.IsEmpty() && place.layout != nullptr &&
        place.layout->name == "RZ_SHIPPING_ORDER") {
        CDialogEnvironment& environment = DialogEnvironment();
        text = Utf8Text(GetConfigParamContent(environment.GetCompanyId(),
                                              environment.GetCurrentDepartmentId(), "s_provision"));
    }
    if (element->type == ControlKind::Date) {
        text.Trim();
        text.Remove(' ');
    }
    if (IsOneOf(element->db_type, {"int", "volume", "weight", "price", "float"})) {
        text = TrimmedNumber(text);
        if (text.IsEmpty() && place.overlay && element->name == "collect" && (element->fmt & kFmtFilled))
            text = "/";
    } else if (element->db_type == ValueKind::Money) {
        text = TrimmedNumber(text);
        text = text.IsEmpty() ? ((element->fmt & kFmtFilled) ? CString("/") : CString())
                              : place.dialog.PadFeeDecimals(text);
    }
    if (IsOneOf(element->name, {"rebate", "is_rebate_paid"}) && GetConfigValue("print_huikou") != "true")
        text.Empty();
    if (theZeroFreightPrint && !text.IsEmpty() && IsFeeField(element))
        text = "/";
    return text;
}

// The value of the element by its kind.
void PrintElementValue(const ElementPrint& print)
{
    const PrintPlace& place = print.place;
    CControlItem* element = print.element;
    CDC* dc = place.dc;
    const CRect& valueRect = print.valueRect;
    const CString& kind = element->type;
    if (element->name == "logo") {
        print_values::DrawLogo(dc, valueRect);
    } else if (kind == "png" || kind == "jpg") {
        place.dialog.DrawItemImage(dc, element->value_rc, element, 1);
    } else if (kind == "qr_code") {
        place.dialog.PrintQRCodeItem(element, place.dataRoot, place.originX, place.originY, place.sx,
                                     place.sy, dc);
    } else if (kind == "code_39" || kind == "code_128") {
        const CString text = print.data != nullptr ? print.data->GetText() : Utf8Text(element->value);
        if (kind == "code_39")
            CMyDialog::DrawCode39(text, dc, valueRect.left, valueRect.top, valueRect.Width(),
                                  valueRect.Height());
        else
            CMyDialog::DrawCode128(text, dc, valueRect.left, valueRect.top, valueRect.Width(),
                                   valueRect.Height());
    } else if (element->name == "custom_fee" || element->name == "bank_account_info") {
        DrawElementValue(print, FeeOrAccountText(print), print.mm);
    } else if (kind == "text" || kind == "static" || kind == "list" || element->name == "seq") {
        // captions only
    } else if (IsOneOf(kind, {"capital", "capital_unit", "capital_dec", "capital_dec_unit"})) {
        PrintCapitals(print);
    } else if (element->name == "sum") {
        // a sum prints in capitals only
    } else if (IsOneOf(kind, {"datesp", "datesp_1", "datesp_2", "datesp_4"})) {
        FontScope font(dc, print.valueFont);
        print_values::DrawDateCells(dc, element, ElementValueText(print), valueRect, place.originX,
                                    place.originY, place.sx, place.sy);
    } else if (kind == "selector") {
        if (print.data != nullptr)
            PrintSelector(print);
    } else if (kind == "check") {
        if (ParseFixedPoint(ElementValueText(print).str(), 6) != 0) {
            FontScope font(dc, print.valueFont);
            CRect box = valueRect;
            box.DeflateRect(print.mm, print.mm);
            dc->DrawText("√", &box, PrintTextFormat(element->valuealign));
        }
    } else {
        const CString text = PlainValueText(print);
        DrawElementValue(print, text, print.mm / 2);
        // The parts of a weight or a volume print only beside an amount.
        if ((element->name == "volume" || element->name == "weight") && ParseFixedPoint(text.str(), 6) != 0) {
            for (CControlItem* child : element->GetChildren())
                place.Element(child, place.dataRoot);
        }
    }
}

} // namespace

int CMyDialog::PrintTemplateElement(CDC* dc, int originX, int originY, double sx, double sy,
                                    CControlItem* layout, CControlItem* element, CControlItem* dataRoot,
                                    int overlay, int output)
{
    if (dc == nullptr || element == nullptr)
        return 0;
    if (output == 1 && (element->fmt & kFmtNotPrinted))
        return 0;
    std::unique_ptr<CPen> canvasPen;
    CPen* oldPen = nullptr;
    if (output == 0) {
        canvasPen = std::make_unique<CPen>(PS_SOLID, 2, static_cast<COLORREF>(element->line_color));
        oldPen = dc->SelectObject(canvasPen.get());
    }
    if (IsOneOf(element->name, {"unit_of_weight", "unit_of_volume", "weight_unit", "total_p_volume_and_unit",
                                "total_volume_and_unit", "volume_and_unit", "volume_unit"})) {
        element->namealign |= kAlignSuperscripts;
        element->valuealign |= kAlignSuperscripts;
    }
    PrintFont valueFont(dc, element, layout, false);
    PrintFont captionFont(dc, element, layout, true);
    const PrintPlace place{*this, dc, originX, originY, sx, sy, layout, dataRoot, overlay, output};
    CControlItem* data = FindElementData(*this, element, dataRoot);
    const ElementPrint print{place,
                             element,
                             data,
                             valueFont.Get(),
                             captionFont.Get(),
                             ToDevice(element->value_rc, originX, originY, sx, sy),
                             static_cast<int>(sx)};
    if (CaptionShown(element, data, overlay, output))
        DrawElementCaption(print);
    if (IsOneOf(element->name, {"current_time", "print_date", "lister"}))
        StampPrintText(element, data);
    PrintElementValue(print);
    if (oldPen != nullptr)
        dc->SelectObject(oldPen);
    return 0;
}
