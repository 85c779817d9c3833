// Painting of a dialog's items (the captions, frames and backgrounds that no control window
// paints) and of the document-state and receipt stamps.

#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/print/PrintDrawing.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/FlagLabel.h"
#include "platform/gdi/GdiDC.h"
#include "platform/gdi/GdiFont.h"
#include "platform/gdi/GdiImageList.h"
#include "platform/gdi/GdiPen.h"
#include "src/numbers/FixedPoint.h"
#include "src/text/Encoding.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>

namespace
{

// Paints a form from its item tree and chooses the stamps that show a record's state. DrawItems
// takes notes first and the other items second; containers recurse through PaintContainer, and
// PaintItem places an item's rectangles once and branches by kind. Plain frames use whatever pen
// is selected, normally the one from DrawItems, so a helper that needs another colour selects its
// own pen and puts the old one back. FindStateStamp maps table name and state to an image index
// and a strip, and DrawStamp draws nothing for a negative index.
bool IsContainerKind(const CControlItem* item)
{
    return IsOneOf(item->type, {"table", "containor", "container"}) || item->db_type == ValueKind::Table;
}

// DrawText flags of a caption by its caption-format word.
UINT CaptionFormat(UINT align)
{
    // DT_NOPREFIX keeps an ampersand in a caption as a plain character instead of an underline
    // mark.
    UINT format = DT_NOPREFIX;
    // Left is tested first and wins if both bits are set; with neither, the caption is centred.
    if (align & kAlignLeft)
        format |= DT_LEFT;
    else if (align & kAlignRight)
        format |= DT_RIGHT;
    else
        format |= DT_CENTER;
    // DrawText honours bottom and centre placement only for a single line, so the multi-line case
    // returns before the vertical bits are looked at.
    if (align & kAlignMultiLine)
        return format | DT_WORDBREAK | DT_EDITCONTROL;
    format |= DT_SINGLELINE;
    if (align & kAlignTop)
        return format | DT_TOP;
    if (align & kAlignBottom)
        return format | DT_BOTTOM;
    // A word with only kAlignRight ends here as DT_NOPREFIX, DT_RIGHT, DT_SINGLELINE and
    // DT_VCENTER.
    return format | DT_VCENTER;
}

// Selects a font and a text colour for one drawing, and puts the old ones back.
class TextScope
{
  public:
    // A null font leaves the selected one in place, and m_oldFont then stays null so that the
    // destructor does not touch it. The transparent mode keeps a fill under the text visible.
    TextScope(CDC* dc, HFONT font, COLORREF color)
        : m_dc(dc), m_oldFont(font ? dc->SelectObject(ToGdiObj(font)) : nullptr),
          m_oldColor(dc->SetTextColor(color)), m_oldMode(dc->SetBkMode(TRANSPARENT))
    {
    }
    ~TextScope()
    {
        if (m_oldFont)
            m_dc->SelectObject(m_oldFont);
        m_dc->SetTextColor(m_oldColor);
        m_dc->SetBkMode(m_oldMode);
    }
    // A copy would restore the old font and colours a second time when it goes, in the middle of
    // someone else's drawing.
    TextScope(const TextScope&) = delete;
    TextScope& operator=(const TextScope&) = delete;

  private:
    // Borrowed: the device context and the font passed in must outlive the scope.
    CDC* m_dc;
    HGDIOBJ m_oldFont;
    COLORREF m_oldColor;
    int m_oldMode;
};

void DrawLine(CDC* dc, int x1, int y1, int x2, int y2, int width, COLORREF color)
{
    CPen pen(PS_SOLID, width, color);
    CPen* old = dc->SelectObject(&pen);
    dc->MoveTo(x1, y1);
    dc->LineTo(x2, y2);
    // The old pen goes back before the local one is destroyed, as a GDI object must not be deleted
    // while it is selected.
    dc->SelectObject(old);
}

// DrawFrameRect has no colour parameter and draws with the selected pen, so the pen is swapped
// around the call.
void DrawColouredFrame(CDC* dc, const CRect& rect, COLORREF color)
{
    CPen pen(PS_SOLID, 1, color);
    CPen* old = dc->SelectObject(&pen);
    CMyDialog::DrawFrameRect(dc, rect, TRUE);
    dc->SelectObject(old);
}

} // namespace

// With inner set, the right and bottom lines move in by one pixel, so that the frame stays inside
// the rectangle: 0, 0, 100, 20 gives lines at x 0 and 99 and at y 0 and 19. Without it they fall
// on 100 and 20.
void CMyDialog::DrawFrameRect(CDC* dc, const CRect& rect, BOOL inner)
{
    const int right = inner ? rect.right - 1 : rect.right;
    const int bottom = inner ? rect.bottom - 1 : rect.bottom;
    dc->MoveTo(rect.left, rect.top);
    dc->LineTo(rect.left, bottom);
    dc->LineTo(right, bottom);
    dc->LineTo(right, rect.top);
    dc->LineTo(rect.left, rect.top);
}

void CMyDialog::DrawItems(const std::vector<CControlItem*>& items, CDC* dc, int /*mode*/)
{
    if (!dc || !dc->GetSafeHdc())
        return;
    // Stays selected for the whole pass; the spliter line, the group frames and the plain
    // DrawFrameRect calls draw with it.
    CPen framePen(PS_SOLID, 1, m_itemFrameColor);
    CPen* oldPen = dc->SelectObject(&framePen);
    // Print layouts lie under everything else of the form.
    for (CControlItem* item : items) {
        if (item && item->type == ControlKind::Note)
            RenderNote(dc, item);
    }
    for (CControlItem* item : items) {
        if (!item || item->type == ControlKind::Note)
            continue;
        // Lists are tested before containers, so a list whose db_type is a table is painted as an
        // item and not walked as a container.
        if (item->type == ControlKind::List)
            PaintItem(dc, item);
        else if (item->type == ControlKind::Container || IsContainerKind(item))
            PaintContainer(dc, item);
        else if (item->type == ControlKind::Spliter) {
            const CRect& r = item->value_rect;
            dc->MoveTo(r.left, r.top);
            dc->LineTo(r.right + 20, r.top);
        } else
            PaintItem(dc, item);
    }
    dc->SelectObject(oldPen);
}

// Recurses to any depth and draws no caption or frame for the container itself. A child of kind
// group normally goes to PaintItem, which draws its frame and then comes back here for its
// children.
void CMyDialog::PaintContainer(CDC* dc, CControlItem* item)
{
    for (CControlItem* child : item->GetChildren()) {
        if (IsContainerKind(child))
            PaintContainer(dc, child);
        else
            PaintItem(dc, child);
    }
}

namespace
{

// The on-screen place of an item rectangle: below the caption band and, unless anchored,
// moved with a layout centred in the window.
CRect Placed(const CControlItem* item, const CRect& rect, const CPoint& band, const CPoint& centre)
{
    // Works on a copy, so the item's own rectangle gathers no offsets from one paint to the next.
    // With band 0, 30 and centre 50, 0 a rectangle at 10, 10 lands at 60, 40, or at 10, 40 when
    // kFmtUnscaled is set.
    CRect placed = rect;
    placed.OffsetRect(band);
    if (!(item->fmt & kFmtUnscaled))
        placed.OffsetRect(centre);
    return placed;
}

// A field's caption ends in a colon (ASCII or full width).
bool IsFieldCaption(const CString& caption)
{
    // The text is held in GBK, where the full-width colon is the two bytes tested here. A lone
    // ASCII colon is too short to count as a field caption.
    const std::string_view text(caption.GetString(), static_cast<size_t>(caption.GetLength()));
    return text.size() > 1 && (text.back() == ':' || text.ends_with("\xA3\xBA"));
}

// The caption of a list, the one line over its grid, and a field's caption show whole in the box
// the page gave them: wider than the box at a large font setting, they take a font smaller by as
// much, made in `fitted`; otherwise, and for any other caption, the font they were given.
HFONT CaptionFontThatFits(CDC* dc, const CControlItem* item, HFONT font, int width, CFont& fitted)
{
    // Shrinking stops at this height, so in a very narrow box the caption may still be wider than
    // its space.
    constexpr int kSmallestHeight = 9;
    if ((item->type != ControlKind::List && !IsFieldCaption(item->displayname)) ||
        (item->namealign & kAlignMultiLine) || width <= 0 || font == nullptr)
        return font;
    CSize extent;
    {
        // The text is measured with the font it would be drawn in. The block ends the scope at
        // once, so the device context is back in its old state before a font is chosen.
        TextScope scope(dc, font, dc->GetTextColor());
        extent = dc->GetTextExtent(item->displayname);
    }
    LOGFONT description{};
    if (extent.cx <= width || ::GetObject(ToGdiObj(font), sizeof description, &description) == 0)
        return font;
    const int height = description.lfHeight < 0 ? -description.lfHeight : description.lfHeight;
    // The height shrinks in the ratio of box to text, rounded down: height 20, box 90 and text 120
    // give 20 * 90 / 120 = 15. The product is formed in long long so that it cannot overflow an
    // int.
    const int smaller =
        std::max(kSmallestHeight, static_cast<int>(static_cast<long long>(height) * width / extent.cx));
    // A negative lfHeight asks for a character height and a positive one for a cell height;
    // keeping the sign keeps the same kind of measure.
    description.lfHeight = description.lfHeight < 0 ? -smaller : smaller;
    // Width 0 lets GDI choose the width that suits the new height; the old value would keep the
    // letters wide.
    description.lfWidth = 0;
    if (!fitted.CreateFontIndirect(&description))
        return font;
    return static_cast<HFONT>(fitted);
}

COLORREF CaptionColor(const CControlItem* item, COLORREF fallback)
{
    return item->text_color.IsSet() ? static_cast<COLORREF>(item->text_color) : fallback;
}

} // namespace

void CMyDialog::PaintTitleBar(CDC* dc, CControlItem* item)
{
    const CRect bar = Placed(item, item->name_rect, m_scrollOffset, m_centerOffset);
    // kFmtTitleNoFill suppresses the fill even when the item has a background colour.
    if (!(item->fmt & kFmtTitleNoFill) && item->bk_color.IsSet())
        dc->FillSolidRect(&bar, item->bk_color);
    CRect text = bar;
    text.left += 10;
    // The space under the text makes room for the rule, which is drawn 2 pixels below it: in a bar
    // from 100 to 130 the text ends at 124 and the line lies at 126.
    text.bottom -= 6;
    {
        TextScope scope(dc, item->name_font ? item->name_font : HFONT(m_font),
                        CaptionColor(item, m_textColor));
        dc->DrawText(item->displayname, -1, &text, CaptionFormat(item->namealign));
    }
    DrawLine(dc, bar.left, text.bottom + 2, bar.right, text.bottom + 2, 1, m_itemFrameColor);
}

namespace
{

// The shown text of an info bar's value: numbers without insignificant zeros (16 characters at
// most), flags as their labels, other values in GBK.
CString InfoBarText(const CControlItem* item)
{
    CString text = item->value;
    if (IsOneOf(item->db_type, {"float", "int", "money"})) {
        // TrimNumberZeros gets a C string to change in place, so a zero byte is pushed behind the
        // cut text, and the result is read back up to the first zero byte.
        std::string cut = text.str().substr(0, 16);
        cut.push_back('\0');
        TrimNumberZeros(cut.data());
        return CString(cut.c_str());
    }
    if (item->db_type == ValueKind::Bool)
        return FormatFlagLabel(item->name, text);
    // The conversion changes the local copy; item->value keeps its encoding for the next paint.
    Utf8ToGbk(text);
    return text;
}

} // namespace

void CMyDialog::PaintInfoBar(CDC* dc, CControlItem* item, const CRect& caption, const CRect& value,
                             HFONT captionFont, COLORREF captionColor)
{
    // Both fills come before any text, so the value's fill cannot cover a caption that reaches
    // into it.
    if (item->bk_color.IsSet()) {
        dc->FillSolidRect(&caption, item->bk_color);
        dc->FillSolidRect(&value, item->bk_color);
    }
    {
        CRect text = caption;
        TextScope scope(dc, captionFont, captionColor);
        dc->DrawText(item->displayname, -1, &text, CaptionFormat(item->namealign));
    }
    CRect text = value;
    TextScope scope(dc, item->value_font ? item->value_font : HFONT(m_font),
                    item->value_color.IsSet() ? static_cast<COLORREF>(item->value_color) : m_textColor);
    dc->DrawText(InfoBarText(item), &text, GetValueTextFormat(item));
}

namespace
{

// What PaintItem works out once for an item, shared by the parts that paint its kinds.
struct ItemPaint {
    CRect caption; // placed on the page
    CRect value;
    // Borrowed from the item or the dialog, and not released by the painting code.
    HFONT captionFont;
    COLORREF captionColor;
    COLORREF lineColor; // the lines and frames of every painted kind
};

// A group box: its frame, broken at the top for its caption.
void PaintGroupFrame(CDC* dc, const CControlItem* item, const ItemPaint& paint)
{
    const CRect& value = paint.value;
    TextScope scope(dc, paint.captionFont, paint.captionColor);
    // The caption's width sets the gap in the top line. With a frame starting at x 100 and a
    // caption 60 wide, the line stops at 120, the text runs from 124 to 184, and the line resumes
    // at 188.
    const CSize extent = dc->GetTextExtent(item->displayname);
    // One stroke runs from the left end of the gap around the box to the right end, so nothing has
    // to be erased under the caption.
    dc->MoveTo(value.left + 20, value.top);
    dc->LineTo(value.left, value.top);
    dc->LineTo(value.left, value.bottom);
    dc->LineTo(value.right, value.bottom);
    dc->LineTo(value.right, value.top);
    dc->LineTo(value.left + extent.cx + 28, value.top);
    // Centres the caption on the top line. Subtracting the half instead of halving twice keeps the
    // full height for odd values: 15 gives 7 above and 8 below.
    CRect text(value.left + 24, value.top - extent.cy / 2, value.left + 24 + extent.cx,
               value.top + extent.cy - extent.cy / 2);
    dc->DrawText(item->displayname, -1, &text, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
}

void PaintBar(CDC* dc, const CControlItem* item, const ItemPaint& paint)
{
    if (item->bk_color.IsSet())
        dc->FillSolidRect(&paint.caption, item->bk_color);
    CRect text = paint.caption;
    text.left += 10;
    TextScope scope(dc, paint.captionFont, paint.captionColor);
    dc->DrawText(item->displayname, -1, &text, CaptionFormat(item->namealign));
    // The frame is drawn last, because the fill covers the same rectangle and would hide it.
    if (item->fmt & kFmtFramed)
        DrawColouredFrame(dc, paint.caption, paint.lineColor);
}

// The value is converted to GBK before it is encoded, so the code carries GBK bytes. An empty
// value draws nothing, and a kind other than the QR code and code 39 is drawn as code 128.
void PaintCode(CDC* dc, const CControlItem* item, const CRect& value)
{
    CString text = item->value;
    Utf8ToGbk(text);
    if (text.IsEmpty())
        return;
    if (item->type == ControlKind::QrCode)
        CMyDialog::DrawQRCode(value.left, value.top, value.Width(), text.GetString(), text.GetLength(), dc,
                              0);
    else if (item->type == ControlKind::Code39)
        CMyDialog::DrawCode39(text, dc, value.left, value.top, value.Width(), value.Height());
    else
        CMyDialog::DrawCode128(text, dc, value.left, value.top, value.Width(), value.Height());
}

// The caption of a kind without a painting of its own. A page that gives a caption no width
// leaves it undrawn (its toolbar stands there instead).
void PaintFieldCaption(CDC* dc, const CControlItem* item, const ItemPaint& paint)
{
    const CRect& caption = paint.caption;
    if (item->displayname.IsEmpty() || caption.Width() <= 0)
        return;
    // The framework gives every item a fill of 0, which means none.
    if (item->name_bk_color.IsSet() && item->name_bk_color != 0)
        dc->FillSolidRect(&caption, item->name_bk_color);
    CRect text = caption;
    // The margin comes off before the font is fitted, so in a box 100 wide a left or right caption
    // is measured against 96.
    if (item->namealign & kAlignLeft)
        text.left += 4;
    else if (item->namealign & kAlignRight)
        text.right -= 4;
    // Has to be declared before the scope: locals are destroyed in reverse order, so the scope
    // takes the fitted font out of the device context before the font is deleted.
    CFont fitted;
    TextScope scope(dc, CaptionFontThatFits(dc, item, paint.captionFont, text.Width(), fitted),
                    paint.captionColor);
    // Upright captions stand one character a line; "^" raises what follows it ("m^3").
    print_draw::DrawMarkedText(dc, item->displayname, text, CaptionFormat(item->namealign), item->namealign);
}

// An edit or drop-down box in a cell taller than the box: its frame or underline, centred in the
// cell. Otherwise the box's own window paints it all.
void PaintValueBox(CDC* dc, CControlItem* item, const CRect& value, int standard)
{
    // A multi-line box, or a cell no taller than the standard height, is left to the control,
    // which is asked to repaint itself.
    if ((item->valuealign & kAlignMultiLine) || value.Height() <= standard) {
        if (item->window && item->window->GetSafeHwnd())
            item->window->Invalidate(TRUE);
        return;
    }
    CRect box = value;
    // A cell of height 40 starting at 100 with a standard of 24 gives a box from 108 to 132, and
    // an underline at 131.
    box.top += (value.Height() - standard) / 2;
    box.bottom = box.top + standard;
    if (item->fmt & kFmtFramed) {
        CRect framed = box;
        framed.top -= 1;
        CMyDialog::DrawFrameRect(dc, framed, TRUE);
    }
    if (item->valuealign & kAlignUnderline) {
        dc->MoveTo(box.left, box.bottom - 1);
        dc->LineTo(box.right, box.bottom - 1);
    }
}

// The frames of a field of another kind: a framed text, a framed caption, a list, a value box.
void PaintFieldFrames(CDC* dc, CControlItem* item, const ItemPaint& paint, const CMyDialog& page)
{
    const CString& kind = item->type;
    // A text has its frame around the caption rectangle and ends here; the value rectangle plays
    // no part for it.
    if (kind == "text") {
        if (item->fmt & kFmtFramed)
            CMyDialog::DrawFrameRect(dc, paint.caption, TRUE);
        return;
    }
    if (item->fmt & kFmtCaptionFrame) {
        CRect framed = item->name_rect;
        framed.OffsetRect(page.m_scrollOffset);
        CMyDialog::DrawFrameRect(dc, framed, TRUE);
    }
    if (kind == "selector")
        return;
    if (kind == "list") {
        // The list's own window lies over the page and keeps its pixels: the page painting
        // under it leaves it as it is.
        if (item->fmt & kFmtFramed)
            DrawColouredFrame(dc, paint.value, kPaletteListFrame);
        return;
    }
    // The two groups differ only in the standard height that PaintValueBox centres: the minimum
    // line height for typed boxes, the drop-down height for the others.
    const bool input = IsOneOf(kind, {"edit", "edit_r", "operator"});
    const bool dropDown = IsOneOf(kind, {"combo", "date", "datemin", "datetime", "time"});
    if (input || dropDown)
        PaintValueBox(dc, item, paint.value, input ? page.m_minLineHeight : page.m_dropDownHeight);
}

} // namespace

void CMyDialog::PaintItem(CDC* dc, CControlItem* item)
{
    const CString& kind = item->type;
    // The page paints nothing for these kinds or for a hidden item. A hidden group hides its
    // children as well, since they are painted from the group's branch below.
    if (!item->visible || kind.IsEmpty() ||
        IsOneOf(kind, {"id", "unit", "button", "push_button", "checkbox", "static"}))
        return;
    const ItemPaint paint{Placed(item, item->name_rect, m_scrollOffset, m_centerOffset),
                          Placed(item, item->value_rect, m_scrollOffset, m_centerOffset),
                          item->name_font ? item->name_font : HFONT(m_font), CaptionColor(item, m_textColor),
                          m_itemFrameColor};
    const CRect& caption = paint.caption;
    const CRect& value = paint.value;

    if (kind == "group") {
        // The frame comes before the children, so that whatever they paint lies on top of it.
        PaintGroupFrame(dc, item, paint);
        PaintContainer(dc, item);
    } else if (IsOneOf(kind, {"containor", "container"})) {
        PaintContainer(dc, item);
    } else if (kind == "title_bar") {
        PaintTitleBar(dc, item);
    } else if (kind == "bar") {
        PaintBar(dc, item, paint);
    } else if (kind == "line") {
        const CRect& r = item->name_rect;
        // The rectangle's height serves as the line's thickness, at least 1, and the line runs
        // along its middle: from 50 to 54 it is 4 thick at y 52.
        const int y = r.top + r.Height() / 2;
        DrawLine(dc, r.left, y, r.right, y, r.Height() > 0 ? r.Height() : 1, paint.lineColor);
    } else if (kind == "solid_rect") {
        CRect fill = item->value_rect;
        fill.OffsetRect(m_scrollOffset);
        if (item->bk_color.IsSet())
            dc->FillSolidRect(&fill, item->bk_color);
        if (item->fmt & kFmtFramed)
            DrawColouredFrame(dc, value, paint.lineColor);
    } else if (kind == "info_bar") {
        PaintInfoBar(dc, item, caption, value, paint.captionFont, paint.captionColor);
    } else if (IsOneOf(kind, {"capital", "capital_unit", "capital_dec", "capital_dec_unit"})) {
        {
            // The caption is centred on a single line here, whatever its alignment word says.
            CRect text = caption;
            TextScope scope(dc, paint.captionFont, paint.captionColor);
            dc->DrawText(item->displayname, -1, &text, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        }
        PaintCapitalAmount(dc, item, item->value, value, FALSE);
    } else if (kind == "qr_code" || kind == "code_39" || kind == "code_128") {
        PaintCode(dc, item, value);
    } else if (kind == "jpg" || kind == "png") {
        DrawItemImage(dc, item->value_rc, item, 0);
    } else {
        // The fallback for kinds without a branch above, such as edits, combos and lists. The
        // caption, which may fill its background, is painted before the frames so that it cannot
        // cover them.
        PaintFieldCaption(dc, item, paint);
        PaintFieldFrames(dc, item, paint, *this);
    }
}

// Paints the background, then the heading, then the children, so later parts lie over earlier
// ones. Nested notes and tables come back here and can go to any depth.
void CMyDialog::RenderNote(CDC* dc, CControlItem* note)
{
    const CRect value = Placed(note, note->value_rect, m_scrollOffset, m_centerOffset);
    if (!value.IsRectEmpty() && note->bk_color.IsSet())
        dc->FillSolidRect(&value, note->bk_color);
    if (!note->displayname.IsEmpty()) {
        CRect caption = Placed(note, note->name_rect, m_scrollOffset, m_centerOffset);
        TextScope scope(dc, note->name_font ? note->name_font : HFONT(m_font),
                        CaptionColor(note, m_textColor));
        dc->DrawText(note->displayname, -1, &caption, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    }
    for (CControlItem* child : note->GetChildren()) {
        const CString& kind = child->type;
        // A child without a name is skipped here, whereas PaintContainer does not look at names.
        if (child->name.IsEmpty() || kind.IsEmpty() || IsOneOf(kind, {"id", "button", "push_button"}))
            continue;
        // A nested table is treated as a note with its own background and heading; PaintContainer
        // would only walk its children.
        if (IsOneOf(kind, {"table", "note"}))
            RenderNote(dc, child);
        else if (kind == "container" || child->name == "SHIPPING_ORDER_FEE")
            PaintContainer(dc, child);
        else if (kind == "title_bar")
            PaintTitleBar(dc, child);
        else if (kind != "checkbox")
            PaintItem(dc, child);
    }
}

// ---- stamps ----

namespace
{

// Stands for a state without a stamp. It is negative so that DrawStamp drops it and callers need
// no test of their own.
constexpr int kNone = -1;

// Images of the warehouse (state) strip by document kind.
struct WarehouseStamp {
    const char* state;
    int inbound;
    int outbound;
    int purchase;
    int sales;
};

// The first row with a matching state is used, so each state appears once. An order kind marked
// kNone shows no stamp in that state, as a purchase order that is waiting.
constexpr WarehouseStamp kWarehouseStamps[] = {
    {"waiting", 2, 1, kNone, kNone},
    {"working", 7, 0, 7, 0},
    {"done", 6, 5, 6, 10},
    {"verified", 14, 14, 14, 14},
    {"invalid", kNone, kNone, kNone, 13},
};

// Stamps of every other table; the insurance-policy table has its own for some states.
struct GeneralStamp {
    const char* state;
    // True takes the image from the state strip, false from the receipt strip. An index means
    // nothing without its flag: 10 is a state image for "done" but a receipt image for a waiting
    // policy.
    bool stateStrip;
    int image;
    // The same pair for the POLICY_BILL table; the flag has no effect where the image is kNone.
    bool policyStateStrip;
    int policyImage;
};

constexpr GeneralStamp kGeneralStamps[] = {
    {"waiting", false, 2, false, 10},  {"working", false, 3, false, 3},
    {"arrived", false, 4, false, 4},   {"waiting_pickup", false, 8, false, 8},
    {"pickup", false, 9, false, 9},    {"canceled", false, 0, false, 0},
    {"invalid", false, 0, false, 0},   {"put_away", true, 7, true, 7},
    {"take_down", true, 8, true, 8},   {"doing", false, kNone, false, 11},
    {"done", true, 10, false, kNone},  {"valid", false, kNone, false, 12},
    {"confirmed", true, 14, true, 14},
};

// The tests for drawing are gathered here, so the stamp methods may pass a null strip or kNone
// without checking.
void DrawStamp(CDC* dc, CImageList* list, int index, int x, int y)
{
    if (!dc || !dc->GetSafeHdc() || !list || !list->GetSafeHandle() || index < 0)
        return;
    list->Draw(dc, index, CPoint(x, y), ILD_TRANSPARENT);
}

} // namespace

// Returns the image index, or kNone, and reports through fromStateStrip which strip it belongs to.
// The flag is set on every path and is true unless a row of the general table says otherwise.
int CMyDialog::FindStateStamp(bool& fromStateStrip) const
{
    fromStateStrip = true;
    const CString state = m_record.GetValue(m_stateField);
    const CString orderType = m_record.GetValue("order_type");
    const bool warehouseOrder = m_tableName == "WMS_ORDER";
    int column = -1;
    // WMS_ORDER holds both directions, so order_type decides. With any other order_type the column
    // stays -1 and the general table is used.
    if (m_tableName == "WMS_IN_ORDER" || (warehouseOrder && orderType == "in"))
        column = 0;
    else if (m_tableName == "WMS_OUT_ORDER" || (warehouseOrder && orderType == "out"))
        column = 1;
    else if (m_tableName == "WMS_PURCHASE_ORDER")
        column = 2;
    else if (m_tableName == "WMS_SALES_ORDER")
        column = 3;
    if (column >= 0) {
        for (const WarehouseStamp& stamp : kWarehouseStamps) {
            if (state == stamp.state) {
                // The array order must match the column numbers chosen above: "done" gives 6 for a
                // purchase order in column 2 and 10 for a sales order in column 3.
                const int images[] = {stamp.inbound, stamp.outbound, stamp.purchase, stamp.sales};
                return images[column];
            }
        }
        // A warehouse order never falls back to the general table, so a canceled purchase order
        // gets no stamp although that table has an image for the state.
        return kNone;
    }
    const bool policy = m_tableName == "POLICY_BILL";
    for (const GeneralStamp& stamp : kGeneralStamps) {
        if (state == stamp.state) {
            // A policy bill in state "doing" gives image 11 of the receipt strip, while other
            // tables get kNone for the same state.
            fromStateStrip = policy ? stamp.policyStateStrip : stamp.stateStrip;
            return policy ? stamp.policyImage : stamp.image;
        }
    }
    return kNone;
}

void CMyDialog::DrawStateStamp(CDC* dc)
{
    bool fromStateStrip = true;
    const int image = FindStateStamp(fromStateStrip);
    // m_stampPositions holds x and y in pairs: 0 and 1 for this stamp, then one pair for each of
    // the three receipt stamps.
    DrawStamp(dc, fromStateStrip ? GetStateStampImages() : GetReceiptStampImages(), image,
              m_stampPositions[0], m_stampPositions[1]);
}

void CMyDialog::DrawReceiptStateStamp(CDC* dc)
{
    // The receipt stamps add up with the state: "signed" and "sent" qualify for image 5 alone,
    // "recved" for 5 and 6, and "returned" for 5, 6 and 7, each at its own position.
    const CString state = m_record.GetValue("receipt_state");
    if (IsOneOf(state, {"signed", "sent", "recved", "returned"}))
        DrawStamp(dc, GetReceiptStampImages(), 5, m_stampPositions[2], m_stampPositions[3]);
}

void CMyDialog::DrawReceiptStamp(CDC* dc)
{
    const CString state = m_record.GetValue("receipt_state");
    // These states have to stay among those of DrawReceiptStateStamp, or this stamp would show
    // without the one before it.
    if (IsOneOf(state, {"recved", "returned"}))
        DrawStamp(dc, GetReceiptStampImages(), 6, m_stampPositions[4], m_stampPositions[5]);
}

void CMyDialog::DrawReturnedStamp(CDC* dc)
{
    if (m_record.GetValue("receipt_state") == "returned")
        DrawStamp(dc, GetReceiptStampImages(), 7, m_stampPositions[6], m_stampPositions[7]);
}
