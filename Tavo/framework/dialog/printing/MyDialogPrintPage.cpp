// The page driver of template printing: one page of a print template on a device context, its
// page number, its tables and its elements with their captions and values.

#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/GoodsComputations.h"
#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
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
        const int defaultSize = caption ? 10 : (element->type == "selector" ? 16 : 12);
        const UINT align = caption ? element->namealign : element->valuealign;
        MakePrintFont(m_font, dc, ResolveFont(element, layout, caption, defaultSize), (align & kAlignItalic) != 0);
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
        if (element->type == "datetime")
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
        const bool list = child->type == "list";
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
        if (child->type == "table" || child->db_type == "table")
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
        if (child->type == "list") {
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
    const int mm = static_cast<int>(sx);

    CControlItem* data = dataRoot != nullptr ? dataRoot->FindItemSz(element->name) : nullptr;
    if (data == nullptr && IsOneOf(element->name, {"sum_capital", "sum"}) && dataRoot != nullptr)
        data = dataRoot->FindItemSz("total_fee");
    if (data == nullptr && element->name == "title" && element->displayname.IsEmpty()) {
        if (CControlItem* title = FindItem("title")) {
            element->displayname = title->displayname;
            data = title;
        }
    }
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
        const bool checked = !overlay || element->type == "text" || element->name == "current_time" ||
                             (element->namealign & (kAlignByContent | kAlignRawValue));
        showCaption = checked;
        if (checked && (element->namealign & kAlignByContent)) {
            // The insurance flag is judged by its stored code, not by the text it shows.
            const CString text = data == nullptr                        ? Utf8Text(element->value)
                                 : element->name == "is_self_insurance" ? data->GetValue()
                                                                        : data->GetText();
            showCaption = showCaption && !BlankOrZero(text, element->db_type);
        }
        if (checked && (element->namealign & kAlignRawValue)) {
            // Stored values and the alternative are both UTF-8: compare them as they are.
            const CString text = data != nullptr ? data->GetValue() : element->value;
            showCaption = showCaption && !BlankOrZero(text, element->db_type) &&
                          MatchesAlternative(text, element->raw_value, element->name == "settlement_type");
        }
    }
    if (showCaption) {
        const CRect captionRect = ToDevice(element->name_rc, originX, originY, sx, sy);
        if (element->fmt & kFmtFramed) {
            Outline(dc, captionRect);
            Outline(dc, ToDevice(element->value_rc, originX, originY, sx, sy));
        }
        if (!element->displayname.IsEmpty()) {
            FontScope font(dc, captionFont.Get());
            CRect box = captionRect;
            const UINT align = element->namealign;
            const UINT format = PrintTextFormat(align);
            if (align & kAlignLeft)
                box.left += mm;
            else if (align & kAlignRight)
                box.right -= mm;
            if (align & kAlignTop)
                box.top += mm;
            else if (align & kAlignBottom)
                box.bottom -= mm;
            else if (align & kAlignMultiLine) {
                CRect measured = box;
                dc->DrawText(element->displayname, &measured, format | DT_CALCRECT);
                box.top += (box.Height() - measured.Height()) / 2;
            }
            if (output == 0 && element->text_color.IsSet())
                dc->SetTextColor(element->text_color);
            DrawFittedText(dc, element->displayname, box, format, align);
        }
    }

    const CRect valueRect = ToDevice(element->value_rc, originX, originY, sx, sy);
    auto drawValue = [&](const CString& text, int horizontalInset) {
        if (text.IsEmpty())
            return;
        FontScope font(dc, valueFont.Get());
        CRect box = valueRect;
        if (element->valuealign & kAlignLeft)
            box.left += horizontalInset;
        else if (element->valuealign & kAlignRight)
            box.right -= horizontalInset;
        if (element->namealign & kAlignTop)
            box.top += mm;
        else if (element->namealign & kAlignBottom)
            box.bottom -= mm;
        if (output == 0 && element->value_color.IsSet())
            dc->SetTextColor(element->value_color);
        DrawFittedText(dc, text, box, PrintTextFormat(element->valuealign), element->valuealign);
    };

    const CString& kind = element->type;
    const bool capitals = IsOneOf(kind, {"capital", "capital_unit", "capital_dec", "capital_dec_unit"});
    if (IsOneOf(element->name, {"current_time", "print_date", "lister"}))
        StampPrintText(element, data);
    if (element->name == "logo") {
        print_values::DrawLogo(dc, valueRect);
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
    } else if (element->name == "custom_fee" || element->name == "bank_account_info") {
        CString text;
        if (element->name == "bank_account_info") {
            text = print_values::BankAccountText(layout, dataRoot);
        } else {
            text = print_values::CustomFeeText(*this, element, dataRoot);
            if (text.IsEmpty() && overlay)
                text = "/";
            else if (!text.IsEmpty() && theZeroFreightPrint)
                text = "/";
        }
        drawValue(text, mm);
    } else if (kind == "text" || kind == "static" || kind == "list" || element->name == "seq") {
        // captions only
    } else if (element->name == "sum" || capitals) {
        if (capitals) {
            CString amount;
            if (element->name == "sum") {
                amount = SumCapitalAmount(*this, element, dataRoot);
            } else {
                amount = valueText();
                if (element->name == "freight_capital" && dataRoot != nullptr) {
                    if (CControlItem* freight = dataRoot->FindItemSz("freight"))
                        amount = !freight->GetText().IsEmpty() ? freight->GetText()
                                                               : Utf8Text(m_record.GetValue("freight"));
                }
                // Without freight every amount but the total prints as zero.
                if (theZeroFreightPrint)
                    amount = "0";
            }
            FontScope font(dc, valueFont.Get());
            PaintCapitalAmount(dc, element, amount, valueRect, overlay);
        }
    } else if (IsOneOf(kind, {"datesp", "datesp_1", "datesp_2", "datesp_4"})) {
        FontScope font(dc, valueFont.Get());
        print_values::DrawDateCells(dc, element, valueText(), valueRect, originX, originY, sx, sy);
    } else if (kind == "selector") {
        if (data != nullptr) {
            for (CControlItem* option : element->GetChildren()) {
                const CRect optionValue = ToDevice(option->value_rc, originX, originY, sx, sy);
                if (!overlay) {
                    if (option->fmt & kFmtFramed) {
                        Outline(dc, optionValue);
                        Outline(dc, ToDevice(option->name_rc, originX, originY, sx, sy));
                    }
                    if (!option->displayname.IsEmpty()) {
                        FontScope font(dc, captionFont.Get());
                        CRect box = InsetByAlign(ToDevice(option->name_rc, originX, originY, sx, sy),
                                                 option->namealign, mm);
                        DrawMarkedText(dc, option->displayname, box, PrintTextFormat(option->namealign),
                                       option->namealign);
                    }
                }
                if (!Ticked(option->name, data->value))
                    continue;
                if (!option->GetChildren().empty()) {
                    for (CControlItem* child : option->GetChildren())
                        PrintTemplateElement(dc, originX, originY, sx, sy, layout, child, dataRoot, overlay,
                                             output);
                    continue;
                }
                FontScope font(dc, valueFont.Get());
                CRect box = InsetByAlign(optionValue, option->valuealign, mm);
                dc->DrawText((option->fmt & kFmtCoded) ? option->displayname : CString("√"), &box,
                             PrintTextFormat(option->valuealign));
            }
        }
    } else if (kind == "check") {
        if (ParseFixedPoint(valueText().str(), 6) != 0) {
            FontScope font(dc, valueFont.Get());
            CRect box = valueRect;
            box.DeflateRect(mm, mm);
            dc->DrawText("√", &box, PrintTextFormat(element->valuealign));
        }
    } else {
        CString text = valueText();
        if (element->name == "provision" && text.IsEmpty() && layout != nullptr &&
            layout->name == "RZ_SHIPPING_ORDER") {
            CDialogEnvironment& environment = DialogEnvironment();
            text = Utf8Text(GetConfigParamContent(environment.GetCompanyId(),
                                                  environment.GetCurrentDepartmentId(), "s_provision"));
        }
        if (kind == "date") {
            text.Trim();
            text.Remove(' ');
        }
        if (IsOneOf(element->db_type, {"int", "volume", "weight", "price", "float"})) {
            text = TrimmedNumber(text);
            if (text.IsEmpty() && overlay && element->name == "collect" && (element->fmt & kFmtFilled))
                text = "/";
        } else if (element->db_type == "money") {
            text = TrimmedNumber(text);
            text = text.IsEmpty() ? ((element->fmt & kFmtFilled) ? CString("/") : CString())
                                  : PadFeeDecimals(text);
        }
        if (IsOneOf(element->name, {"rebate", "is_rebate_paid"}) && GetConfigValue("print_huikou") != "true")
            text.Empty();
        if (theZeroFreightPrint && !text.IsEmpty() && IsFeeField(element))
            text = "/";
        drawValue(text, mm / 2);
        // The parts of a weight or a volume print only beside an amount.
        if ((element->name == "volume" || element->name == "weight") && ParseFixedPoint(text.str(), 6) != 0) {
            for (CControlItem* child : element->GetChildren())
                PrintTemplateElement(dc, originX, originY, sx, sy, layout, child, dataRoot, overlay, output);
        }
    }
    if (oldPen != nullptr)
        dc->SelectObject(oldPen);
    return 0;
}
