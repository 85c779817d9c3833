// Values of print template elements with a meaning of their own (see the header).

#include "Tavo/framework/print/PrintValues.h"

#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/print/PrintDrawing.h"
#include "Tavo/framework/print/PrintPictures.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "platform/gdi/GdiDC.h"
#include "platform/gdi/GdiPlus.h"
#include "platform/gdi/GdiPlusGraphics.h"
#include "platform/gdi/GdiPlusImage.h"
#include "platform/system/Files.h"
#include "src/params/ParamItem.h"
#include "src/text/Encoding.h"
#include "src/text/StrUtil.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace print_values
{

namespace
{

// A logo larger than this is not a logo.
constexpr std::streamsize kMaxLogoBytes = 4 * 1024 * 1024;

// Converts a copy, so that the caller's UTF-8 text stays as it was.
CString Gbk(const CString& utf8)
{
    CString text = utf8;
    Utf8ToGbk(text);
    return text;
}

// The separator also depends on text holding something already, so a line whose first parts are
// empty does not begin with "，".
void Join(CString& text, const CString& part, bool separatorBefore)
{
    if (separatorBefore && !text.IsEmpty())
        text += "，";
    text += part;
}

// The bank line of a statement: its own fields, else the template's fixed texts.
CString StatementBank(const CControlItem* layout, const CControlItem* dataRoot)
{
    CString text;
    bool firstPart = true;
    for (const char* name : {"bk_name", "bk_number", "bk_account"}) {
        const CControlItem* item = dataRoot->FindItemSz(name);
        CString part = item != nullptr ? item->GetText() : CString();
        // The choice is made field by field: a statement with its own bank name but no account
        // takes just the account from the template. The fixed text is converted from UTF-8 first,
        // while the statement's text is used as GetText gives it.
        if (part.IsEmpty() && layout != nullptr) {
            if (const CControlItem* fixed = layout->FindItemSz(name))
                part = Gbk(fixed->value);
        }
        Join(text, part, !firstPart);
        firstPart = false;
    }
    return text;
}

// The record's department_id decides when it is a positive number; otherwise, as with a null
// dataRoot, the login department does. The text stays empty when there is no department list or
// the department is not in it.
CString DepartmentBank(const CControlItem* dataRoot)
{
    CDialogEnvironment& environment = DialogEnvironment();
    CString department = dataRoot != nullptr ? dataRoot->GetItemValue("department_id") : CString();
    if (!IsPositiveIntString(department.str()))
        department = environment.GetLoginDepartmentId();
    const CAPPParamItem* departments = environment.GetDepartmentList();
    const CAPPParamItem* record =
        departments != nullptr ? departments->FindChildById(department.str()) : nullptr;
    CString text;
    if (record == nullptr)
        return text;
    Join(text, Gbk(CString(GetParamValue(record, "bank").c_str())), false);
    Join(text, Gbk(CString(GetParamValue(record, "bank_account").c_str())), true);
    Join(text, Gbk(CString(GetParamValue(record, "account_title").c_str())), true);
    return text;
}

void DrawCell(CDC* dc, const CString& text, CRect cell, UINT align)
{
    if (!text.IsEmpty())
        dc->DrawText(text, &cell, print_draw::PrintTextFormat(align));
}

// Splits at every dash and returns at least one part, even for an empty value, so parts[0] can be
// read without a check. "2024-03-05 10:00" gives "2024", "03" and "05 10:00"; the time is left on
// the last part for the caller to cut.
std::vector<CString> SplitDate(const CString& value)
{
    std::vector<CString> parts;
    std::string rest = value.str();
    for (;;) {
        const size_t dash = rest.find('-');
        parts.emplace_back(rest.substr(0, dash).c_str());
        if (dash == std::string::npos)
            break;
        rest.erase(0, dash + 1);
    }
    return parts;
}

} // namespace

CString CustomFeeText(const CMyDialog& dialog, const CControlItem* element, const CControlItem* dataRoot)
{
    if (dataRoot == nullptr)
        return CString();
    // Fees are added as 64-bit integers, so the sum itself brings in no rounding. The flag tells a
    // sum of zero, which is printed, from no fee found, which prints nothing.
    INT64 sum = 0;
    bool any = false;
    for (const CControlItem* child : element->GetChildren()) {
        const CControlItem* fee = dataRoot->FindItemSz(child->name.GetString());
        if (fee == nullptr)
            continue;
        any = true;
        // A sum beyond 64 bits gives an empty text instead of a wrapped amount.
        if (__builtin_add_overflow(sum, dialog.ParseFee(fee->GetText()), &sum))
            return CString();
    }
    return any ? dialog.FormatFixed(sum) : CString();
}

// For the five statement kinds the statement's own line is used even when it is empty, except for
// the shipping statement, which then falls back to the department. Other records, and a null
// dataRoot, go straight to the department.
CString BankAccountText(const CControlItem* layout, const CControlItem* dataRoot)
{
    const bool statement =
        dataRoot != nullptr &&
        IsOneOf(dataRoot->name,
                {"RZ_TRANSFER_ORDER_STATEMENT", "RZ_TRANSPORT_ORDER_STATEMENT", "RZ_DRAYAGE_ORDER_STATEMENT",
                 "RZ_DRAYAGE_STATEMENT", "RZ_SHIPPING_ORDER_STATEMENT"});
    CString text = statement ? StatementBank(layout, dataRoot) : CString();
    if (!statement || (dataRoot->name == "RZ_SHIPPING_ORDER_STATEMENT" && text.IsEmpty()))
        text = DepartmentBank(dataRoot);
    return text;
}

void DrawDateCells(CDC* dc, const CControlItem* element, const CString& value, const CRect& valueRect,
                   int originX, int originY, double sx, double sy)
{
    if (element->type == ControlKind::PrintedDate) {
        // This kind has child elements for its cells, each with its own rectangle and alignment,
        // and the value is cut by fixed lengths, not at dashes.
        std::string rest = value.str();
        const struct {
            const char* name;
            size_t length;
        } cells[] = {{"year", 4}, {"month", 2}, {"day", 2}};
        for (const auto& c : cells) {
            const CControlItem* cell = element->FindItemSz(c.name);
            if (cell == nullptr || rest.size() < c.length)
                continue;
            DrawCell(dc, CString(rest.substr(0, c.length).c_str()),
                     print_draw::ToDevice(cell->value_rc, originX, originY, sx, sy), cell->valuealign);
            // Drops the cell's characters and the one separator after them: "2024-03-05" leaves
            // "03-05" after the year and "05" after the month. When nothing follows, the rest
            // becomes empty and the remaining cells draw nothing.
            rest = rest.size() > c.length ? rest.substr(c.length + 1) : std::string();
        }
        return;
    }
    // The other kinds share one rectangle, cut into thirds, or into 5, 3 and 3 elevenths for the
    // four-digit year. Each cell ends a third of w2 early: at a width of 110 with the long year,
    // the cells run 0..40, 50..70 and 80..100.
    const int width = valueRect.Width();
    const bool longYear = element->type == ControlKind::PrintedDate4;
    const int w1 = longYear ? width * 5 / 11 : width / 3;
    const int w2 = longYear ? width * 3 / 11 : width / 3;
    const std::vector<CString> parts = SplitDate(value);
    const std::string year = parts[0].str();
    CString first;
    // From "2024" the kinds print "4", "24" or the whole year; a year part shorter than four
    // characters leaves the first cell blank.
    if (year.size() >= 4) {
        if (element->type == ControlKind::PrintedDate1)
            first = CString(year.substr(3, 1).c_str());
        else if (element->type == ControlKind::PrintedDate2)
            first = CString(year.substr(2, 2).c_str());
        else
            first = CString(year.substr(0, 4).c_str());
    }
    const UINT align = element->valuealign;
    const int left = valueRect.left;
    DrawCell(dc, first, CRect(left, valueRect.top, left + w1 - w2 / 3, valueRect.bottom), align);
    if (parts.size() > 1)
        DrawCell(dc, parts[1], CRect(left + w1, valueRect.top, left + w1 + w2 - w2 / 3, valueRect.bottom),
                 align);
    if (parts.size() > 2) {
        std::string day = parts[2].str();
        // Cuts the time off and keeps at most two characters, so "05 10:00" prints as "05".
        day = day.substr(0, day.find(' ')).substr(0, 2);
        DrawCell(dc, CString(day.c_str()),
                 CRect(left + w1 + w2, valueRect.top, left + w1 + 2 * w2 - w2 / 3, valueRect.bottom), align);
    }
}

CString LogoPath()
{
    const std::string key = DialogEnvironment().GetLogoFileKey().str();
    // Only a plain name under data/: no folders, no parent steps, no drive or control characters.
    if (key.empty() || key == "." || key == ".." || key.find_first_of("/\\:") != std::string::npos)
        return CString();
    for (const char c : key) {
        // Compared as unsigned, because bytes of 0x80 and above are negative where char is signed
        // and would be refused as control characters.
        if (static_cast<unsigned char>(c) < 0x20)
            return CString();
    }
    return CString((platform::ProgramFolder() + "data/" + key + ".jpg").c_str());
}

bool DrawLogo(CDC* dc, const CRect& rect)
{
    const CString path = LogoPath();
    if (path.IsEmpty())
        return false;
    std::ifstream file(platform::NativePath(path.GetString()), std::ios::binary);
    if (!file)
        return false;
    std::vector<char> bytes;
    // One byte more than the limit is asked for, so that a file of exactly 4 MB is told from a
    // larger one. A shorter file ends the read early, and gcount gives its real length.
    bytes.resize(static_cast<size_t>(kMaxLogoBytes) + 1);
    file.read(bytes.data(), kMaxLogoBytes + 1);
    const std::streamsize length = file.gcount();
    if (length <= 0 || length > kMaxLogoBytes)
        return false;
    // Decoded once, as a template's pictures are: every page draws it.
    Gdiplus::Image* image =
        print_pictures::Picture(reinterpret_cast<const BYTE*>(bytes.data()), static_cast<int>(length),
                                std::abs(rect.Width()), std::abs(rect.Height()));
    // The picture belongs to the kept pictures and is valid until the next Picture call, so it is
    // drawn at once and not deleted here.
    if (image == nullptr)
        return false; // a logo that does not decode is no logo
    Gdiplus::Graphics graphics(dc->GetSafeHdc());
    // The rectangle is in device pixels; the default display unit would be a hundredth of an inch
    // on a printer, where 600 units come out six inches wide.
    graphics.SetPageUnit(Gdiplus::UnitPixel);
    graphics.DrawImage(image, rect.left, rect.top, rect.Width(), rect.Height());
    return true;
}

} // namespace print_values
