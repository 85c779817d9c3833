// The dialog's fonts, the two shared list fonts and the text measuring that sizes buttons.

#include "Tavo/controls/ButtonStyle.h"
#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/ListFonts.h"
#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "platform/gdi/GdiDC.h"
#include "platform/gdi/GdiDefs.h"
#include "platform/gdi/PaintDC.h"
#include "src/system/GlobalOrder.h"

#include <algorithm>
#include <cstdio>

// Builds the dialog's two member fonts and the two global grid fonts, and measures text so that
// buttons, captions and rows get enough room. Measuring follows one path: MeasureDC borrows a DC
// of the window or the screen, and MeasureIn selects a font, takes the extent and puts the old
// font back. InitDialogFonts belongs before MeasureText and MeasureTextExact, which use the member
// fonts it creates. It creates a font only while the handle is missing, so later dialogs reuse the
// grid fonts.
CFont theGridMainFont TAVO_GLOBAL_ORDER(GridMainFont);
TAVO_GLOBAL_MARK(GridMainFont);
CFont theGridSecondFont TAVO_GLOBAL_ORDER(GridSecondFont);
TAVO_GLOBAL_MARK(GridSecondFont);

namespace
{

// A DC of the window, or of the screen when the window does not exist yet.
class MeasureDC
{
  public:
    // A window without a handle is stored as null, so m_wnd alone tells the destructor which kind
    // of DC it holds.
    explicit MeasureDC(CWnd* wnd) : m_wnd(wnd && wnd->GetSafeHwnd() ? wnd : nullptr)
    {
        if (m_wnd)
            m_dc = m_wnd->GetDC();
        else if (HDC screen = ::GetDC(nullptr))
            m_dc = CDC::FromHandle(screen);
    }
    ~MeasureDC()
    {
        // Each DC goes back the way it came: through its window, or with a null window for the
        // screen. If none was obtained, nothing is released.
        if (m_dc && m_wnd)
            m_wnd->ReleaseDC(m_dc);
        else if (m_dc)
            ::ReleaseDC(nullptr, m_dc->GetSafeHdc());
    }
    MeasureDC(const MeasureDC&) = delete;
    MeasureDC& operator=(const MeasureDC&) = delete;
    CDC* Get() const { return m_dc; }

  private:
    CWnd* m_wnd;
    CDC* m_dc = nullptr;
};

// DT_CALCRECT draws nothing and only sizes the rectangle. Line breaks in the text count, so the
// height can cover several lines. Without a DC the result is 0 by 0.
CSize MeasureIn(CDC* dc, CFont* font, const char* text)
{
    if (!dc)
        return {0, 0};
    CFont* old = dc->SelectObject(font);
    CRect rect(0, 0, 0, 0);
    dc->DrawText(text ? text : "", -1, &rect, DT_CALCRECT);
    // Callers pass local fonts that are destroyed soon after, and GDI cannot delete a font that is
    // still selected.
    dc->SelectObject(old);
    return {rect.Width(), rect.Height()};
}

// A positive height is the cell height in pixels, so no DC is needed to convert points.
void CreatePixelFont(CFont& font, int height, int weight)
{
    LOGFONT description{};
    description.lfHeight = height;
    description.lfWeight = weight;
    description.lfCharSet = GB2312_CHARSET;
    description.lfPitchAndFamily = 1;
    std::snprintf(description.lfFaceName, sizeof(description.lfFaceName), "%s", "微软雅黑");
    font.CreateFontIndirect(&description);
}

} // namespace

void CMyDialog::InitDialogFonts()
{
    MeasureDC desktop(nullptr);
    CDC* dc = desktop.Get();
    auto missing = [](const CFont& font) { return font.GetSafeHandle() == nullptr; };
    // Without a screen DC the fonts get fixed pixel sizes and the minimum heights stay as they
    // are.
    if (!dc) {
        if (missing(m_font))
            CreatePixelFont(m_font, 20, FW_NORMAL);
        if (missing(m_measureFont))
            CreatePixelFont(m_measureFont, 18, FW_NORMAL);
        if (missing(theGridMainFont))
            CreatePixelFont(theGridMainFont, 20, FW_NORMAL);
        if (missing(theGridSecondFont))
            CreatePixelFont(theGridSecondFont, 18, FW_NORMAL);
        return;
    }
    // Nothing is created here, so a later call with a session still finds the fonts missing.
    if (!DialogEnvironment().HasSession())
        return;
    if (missing(m_measureFont))
        CreateRecipeFont(m_measureFont, 10, 800);
    if (missing(m_font))
        CreateRecipeFont(m_font, 9, 400);
    if (missing(theGridSecondFont))
        CreateRecipeFont(theGridSecondFont, 10, 400);
    if (missing(theGridMainFont))
        CreateRecipeFont(theGridMainFont, 9, 400);

    const int fontSize = SessionFontSize();
    const int points = fontSize == 1 ? 12 : (fontSize == 2 ? 14 : 10);
    CFont lineFont;
    CreateRecipeFont(lineFont, points, 600);
    // The heights are only ever raised: a measured 22 gives 26, which lifts a minimum of 24 but
    // leaves one of 30.
    const int needed = MeasureIn(dc, &lineFont, "微软雅黑").cy + 4;
    m_minHeightSmall = std::max(m_minHeightSmall, needed);
    m_minHeightLarge = std::max(m_minHeightLarge, needed);
}

// width and height come in as minimums and can only grow. The result is the top for a button
// placed above the item's value rectangle, or 0 without an item.
int CMyDialog::MeasureButtonText(const char* style, const char* caption, int& width, int& height,
                                 CControlItem* item)
{
    if (!GetSafeHwnd())
        return item ? item->value_rc.top - 24 : 0;
    if (style && CString(style) == "small_button" && height < 24)
        height = 24;
    CControlItem scratch;
    // The style goes into a scratch item just to read its font; the caller's item is not changed.
    ApplyButtonStyle(style, scratch);
    CFont font;
    CreateRecipeFont(font, scratch.name_font_size, scratch.name_font_weight, scratch.name_font_name);
    MeasureDC windowDC(this);
    const CSize text = MeasureIn(windowDC.Get(), &font, caption);
    const int fontSize = SessionFontSize();
    const int margin = fontSize == 1 ? 10 : (fontSize == 2 ? 14 : 6);
    // Without a DC the needed size is 0, so the maximum keeps the caller's values.
    const int neededWidth = windowDC.Get() ? text.cx + margin : 0;
    const int neededHeight = windowDC.Get() ? text.cy + 2 : 0;
    width = std::max(width, neededWidth);
    height = std::max(height, neededHeight);
    if (!item)
        return 0;
    // Leaves one pixel below the button: with the item's top at 100 and a height of 30 the button
    // starts at 69 and ends at 99.
    return item->value_rc.top - (height > 24 ? height + 1 : 25);
}

void CMyDialog::MeasureText(const char* text, CSize& size)
{
    MeasureDC dc(this);
    if (!dc.Get()) {
        size = CSize(0, 0);
        return;
    }
    const CSize measured = MeasureIn(dc.Get(), &m_font, text);
    size = CSize(measured.cx + 4, measured.cy + 2);
}

// Unlike MeasureText, this adds no padding and leaves size untouched when the window does not
// exist.
void CMyDialog::MeasureTextExact(const char* text, CSize& size)
{
    if (!GetSafeHwnd())
        return;
    MeasureDC dc(this);
    size = MeasureIn(dc.Get(), &m_measureFont, text);
}

void CMyDialog::MeasureItemCaption(CControlItem* item, CSize& size)
{
    if (!item || !GetSafeHwnd())
        return;
    CFont font;
    CreateRecipeFont(font, item->name_font_size, item->name_font_weight);
    MeasureDC dc(this);
    if (!dc.Get()) {
        size = CSize(0, 0);
        return;
    }
    const CSize measured = MeasureIn(dc.Get(), &font, item->displayname);
    size = CSize(measured.cx + 4, measured.cy + 2);
}

void UseLargeFormFont(CMyDialog& dialog)
{
    LOGFONT description{};
    description.lfWeight = 800;
    description.lfCharSet = GB2312_CHARSET;
    description.lfPitchAndFamily = 1;
    std::snprintf(description.lfFaceName, sizeof(description.lfFaceName), "%s", "微软雅黑");
    {
        MeasureDC desktop(nullptr);
        // Points become pixels, negative for character height: at 96 dpi, 11 * 96 / 72 rounds to
        // 15, giving -15.
        description.lfHeight = desktop.Get() ? -MulDiv(11, desktop.Get()->GetDeviceCaps(LOGPIXELSY), 72) : 20;
    }
    // The old font must go first, because the member is about to take a new handle.
    dialog.m_measureFont.DeleteObject();
    dialog.m_measureFont.CreateFontIndirect(&description);
    dialog.m_minItemHeight = 24;
    dialog.m_textColor = kPaletteMediumBlueText;
}

int GetItemLineHeight(const CControlItem* item)
{
    if (!item || !item->window || !item->window->GetSafeHwnd())
        return 0;
    // The item's own value font wins, then the window's font; with neither, the DC's current font
    // is measured.
    CFont* font = item->value_font ? CFont::FromHandle(item->value_font) : item->window->GetFont();
    MeasureDC dc(item->window);
    if (!dc.Get())
        return 0;
    CFont* old = font ? dc.Get()->SelectObject(font) : nullptr;
    TEXTMETRIC metrics{};
    const BOOL measured = dc.Get()->GetTextMetrics(&metrics);
    if (font)
        dc.Get()->SelectObject(old);
    return measured ? metrics.tmHeight + metrics.tmExternalLeading : 0;
}
