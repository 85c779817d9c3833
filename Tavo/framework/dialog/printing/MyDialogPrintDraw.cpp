// The dialog base's drawing of bar codes, QR symbols and amounts in capitals for printed forms.

#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/framework/print/CapitalAmount.h"
#include "Tavo/framework/print/Code128.h"
#include "Tavo/framework/print/Code39.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "platform/gdi/GdiDC.h"
#include "src/numbers/Decimal.h"
#include "src/system/Log.h"

#include <qrencode.h>

#include <memory>

namespace
{

// The ANSI upper-casing of the program's code page: ASCII letters only, GBK bytes untouched.
CString UpperAscii(const char* text)
{
    CString upper(text);
    for (int i = 0; i < upper.GetLength(); ++i) {
        const char c = upper[i];
        if (c >= 'a' && c <= 'z')
            upper.SetAt(i, static_cast<char>(c - 'a' + 'A'));
    }
    return upper;
}

bool HasHighByte(const CString& text)
{
    // Where plain char is signed, GBK bytes are negative and would never reach 0x80 without the
    // cast.
    for (int i = 0; i < text.GetLength(); ++i) {
        if (static_cast<unsigned char>(text[i]) >= 0x80)
            return true;
    }
    return false;
}

// Bars of whole modules as filled rectangles, centred in the rectangle with about 1/32 of the
// width left free and 7/8 of the height used. A module of 0 (a rectangle narrower than the
// symbol) still draws one-pixel bars, all on the first x, as the symbol always did.
void DrawWidths(CDC* dc, const CString& widths, int x, int y, int width, int height)
{
    // Each character of widths is a digit giving the run length of one bar or gap in modules, so
    // their sum is the symbol's full width.
    int total = 0;
    for (int i = 0; i < widths.GetLength(); ++i)
        total += widths[i] - '0';
    if (total <= 0)
        return;
    // A width of 320 with 100 modules leaves 310 after the margin, so a module is 3 pixels; the
    // symbol takes 300 and starts 10 pixels in.
    const int module = (width - width / 32) / total;
    const int barHeight = height - height / 8;
    const int top = y + height / 16;
    int at = x + (width - total * module) / 2;
    const int barWidth = module > 0 ? module : 1;
    for (int i = 0; i < widths.GetLength(); ++i) {
        const int count = widths[i] - '0';
        // Even positions are bars and odd ones gaps. Both move the position on, but gaps draw
        // nothing and show whatever background is already there.
        if (i % 2 == 0) {
            for (int b = 0; b < count; ++b)
                dc->FillSolidRect(at + b * module, top, barWidth, barHeight, kPaletteBlackFill);
        }
        at += count * module;
    }
}

struct QrFree {
    void operator()(QRcode* code) const { QRcode_free(code); }
};

} // namespace

// Returns 0 on every path, so the result doesn't tell whether a symbol was drawn. The rectangle is
// painted white only after the text has been encoded; a rejected text leaves the form untouched.
int CMyDialog::DrawCode128(const char* text, CDC* dc, int x, int y, int width, int height)
{
    if (text == nullptr || dc == nullptr)
        return 0;
    const CString upper = UpperAscii(text);
    // A GBK character would turn into function characters: such a value gets no bar code.
    if (HasHighByte(upper))
        return 0;
    CCode128 code;
    CString widths;
    if (code.CheckA(upper) != 0 || code.EncodeA(upper, &widths) != 0 || widths.IsEmpty())
        return 0;
    // FillSolidRect sets the background colour in MFC, so the caller's colour is saved here and
    // put back after the last bar.
    const COLORREF background = dc->GetBkColor();
    dc->FillSolidRect(x, y, width, height, kPaletteWhiteFill);
    DrawWidths(dc, widths, x, y, width, height);
    dc->SetBkColor(background);
    return 0;
}

// Works like DrawCode128, but doesn't paint the rectangle white first: the gaps keep what the form
// has drawn beneath them.
int CMyDialog::DrawCode39(const char* text, CDC* dc, int x, int y, int width, int height)
{
    if (text == nullptr || dc == nullptr)
        return 0;
    const CString upper = UpperAscii(text);
    CCode39 code;
    CString widths;
    if (code.Check(upper) != 0 || code.Encode(upper, &widths) != 0 || widths.IsEmpty())
        return 0;
    const COLORREF background = dc->GetBkColor();
    DrawWidths(dc, widths, x, y, width, height);
    dc->SetBkColor(background);
    return 0;
}

// length counts bytes of text. The symbol starts exactly at x, y with no quiet zone added, and its
// size is a whole multiple of the module count: 25 modules in a side of 110 give 4-pixel modules
// and a 100-pixel square. Below one pixel per module it grows past side.
void CMyDialog::DrawQRCode(int x, int y, int side, const char* text, int length, CDC* dc, int level)
{
    if (text == nullptr || length <= 0 || dc == nullptr)
        return;
    // A level outside the library's range falls back to the lowest error correction.
    const auto ec =
        static_cast<QRecLevel>(level >= QR_ECLEVEL_L && level <= QR_ECLEVEL_H ? level : QR_ECLEVEL_L);
    // Version 0 lets libqrencode choose the symbol size from the data. It returns null when
    // encoding fails, for instance on too much data, and then nothing is drawn.
    std::unique_ptr<QRcode, QrFree> code(
        QRcode_encodeData(length, reinterpret_cast<const unsigned char*>(text), 0, ec));
    if (!code || code->width <= 0)
        return;
    const int modules = code->width;
    const int moduleSize = side / modules >= 2 ? side / modules : 1;
    const COLORREF background = dc->GetBkColor();
    // One fill for the light modules, then the dark ones: whole squares, never single pixels.
    dc->FillSolidRect(x, y, modules * moduleSize, modules * moduleSize, kPaletteWhiteFill);
    for (int row = 0; row < modules; ++row) {
        const unsigned char* line = code->data + static_cast<size_t>(row) * modules;
        for (int col = 0; col < modules;) {
            // Only the lowest bit of a module byte tells dark from light; libqrencode uses the
            // others for the module's role.
            if (!(line[col] & 1)) {
                ++col;
                continue;
            }
            // Neighbouring dark modules become one rectangle: dark columns 0 to 6 at 4 pixels each
            // give a single fill 28 wide.
            int end = col;
            while (end < modules && (line[end] & 1))
                ++end;
            dc->FillSolidRect(x + col * moduleSize, y + row * moduleSize, (end - col) * moduleSize,
                              moduleSize, kPaletteBlackFill);
            col = end;
        }
    }
    dc->SetBkColor(background);
}

void CMyDialog::PaintCapitalAmount(CDC* dc, const CControlItem* item, const CString& amountText,
                                   const CRect& rect, BOOL overlay)
{
    if (dc == nullptr || item == nullptr || amountText.IsEmpty())
        return;
    const bool decimals = item->type == ControlKind::CapitalDec || item->type == ControlKind::CapitalDecUnit;
    const bool units = item->type == ControlKind::CapitalUnit || item->type == ControlKind::CapitalDecUnit;
    Decimal amount(amountText.GetString());
    // The dialog's money decimals round first, as the amount shows elsewhere on the form.
    const int places = GetFeeDecimals();
    // Only 0 or 1 money decimals change the amount here; with two or more, or a negative setting,
    // it goes on as read.
    if (places >= 0 && places < 2)
        amount = Decimal(amount.ToPaddedString(1, places).c_str());
    // An empty result means the amount has no capital form. The return comes before any DC state
    // is changed, so there is nothing to restore.
    const std::vector<CapitalCell> cells = LayOutCapitalAmount(amount, decimals, units, overlay != FALSE);
    if (cells.empty()) {
        theLog.Write(kLogWarning, "%s,%d\n no capital form for the amount %s", "Tavo", __LINE__,
                     amountText.GetString());
        return;
    }
    // Cells have equal whole widths, so a remainder stays blank at the right: 100 pixels over 7
    // cells give 14 each and leave 2.
    const int cell = rect.Width() / static_cast<int>(cells.size());
    const COLORREF valueColor =
        item->value_color.IsSet() ? static_cast<COLORREF>(item->value_color) : m_textColor;
    // Without a font of its own the item prints in the font already selected, and the null here
    // later skips the restore.
    HGDIOBJ oldFont = item->value_font ? dc->SelectObject(ToGdiObj(item->value_font)) : nullptr;
    const int oldMode = dc->SetBkMode(TRANSPARENT);
    const COLORREF oldColor = dc->GetTextColor();
    constexpr UINT kCentred = DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;
    int x = rect.left;
    for (const CapitalCell& c : cells) {
        // The digit goes in the left half of the cell and the unit in the right; an odd width
        // gives the right half the extra pixel.
        CRect left(x, rect.top, x + cell / 2, rect.bottom);
        CRect right(x + cell / 2, rect.top, x + cell, rect.bottom);
        if (!c.unit.empty()) {
            dc->SetTextColor(kPaletteBlackText);
            dc->DrawText(c.unit.c_str(), -1, &right, kCentred);
        }
        if (!c.digit.empty()) {
            dc->SetTextColor(valueColor);
            dc->DrawText(c.digit.c_str(), -1, &left, kCentred);
        }
        x += cell;
    }
    dc->SetTextColor(oldColor);
    dc->SetBkMode(oldMode);
    if (oldFont)
        dc->SelectObject(oldFont);
}
