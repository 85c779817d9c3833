// The sorting order's built-in note: title and logo, the order's header, the goods taken out of
// stock, and the signature block.

#include "Tavo/wms/sorting/SortingNote.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "platform/system/SysTime.h"
#include "src/dates/DateTime.h"

#include <ctime>
#include <string>
#include <tuple>

namespace
{

constexpr UINT kSortingNoteSignature = kAlignMiddle | kAlignLeft;
constexpr const char* kSortingNoteFont = "微软雅黑";

// The item joins parent before it is returned, so callers use the pointer only to refine it.
// Captions stand right-aligned against left-aligned values, which makes the pair read as one
// field; a caller that wants another alignment sets it afterwards.
CControlItem* SortingNoteItem(CControlItem& parent, const char* name, const char* caption, const char* kind,
                              const char* valueKind, const CRect& captionRect, const CRect& valueRect)
{
    auto* item = new CControlItem;
    item->name = name;
    item->displayname = caption;
    item->type = kind;
    item->db_type = valueKind;
    item->name_rc = captionRect;
    item->value_rc = valueRect;
    item->namealign = kAlignRight;
    item->valuealign = kAlignLeft;
    parent.AddChild(item);
    return item;
}

// A signature: caption, a display-only value and the line under it.
void SortingSignature(CControlItem& bar, const char* name, const char* caption, int x, int captionWidth,
                      int valueWidth, int top, int height, const CString& initial = CString())
{
    CControlItem* item =
        SortingNoteItem(bar, name, caption, "edit", "string", CRect(x, top, x + captionWidth, top + height),
                        CRect(x + captionWidth, top, x + captionWidth + valueWidth, top + height));
    item->fmt |= kFmtReadOnly;
    item->valuealign = kSortingNoteSignature;
    item->default_value = initial;
    // The line is an item of its own whose top and bottom are both lineY: a framed box without
    // height comes out as one stroke under the value.
    const int lineY = top + height;
    CControlItem* line =
        SortingNoteItem(bar, "static_text", "", "text", "",
                        CRect(x + captionWidth, lineY, x + captionWidth + valueWidth, lineY),
                        CRect(x + captionWidth, lineY, x + captionWidth + valueWidth, lineY));
    line->fmt |= kFmtFramed;
}

// The note's page and the measures its parts share: a line's height and where the signature bar
// starts.
struct SortingNotePage {
    int pageWidth;
    int height;
    int lineHeight = 70;
    // Counted up from the page's foot: a margin of 100 and the four lines of the signature bar.
    // Portrait gives 2970 - 100 - 280 = 2590, landscape 2100 - 100 - 280 = 1720.
    [[nodiscard]] int BottomTop() const { return height - 100 - 4 * lineHeight; }
};

CControlItem* NewSortingNoteRoot(const SortingNotePage& page)
{
    auto* root = new CControlItem;
    root->name = "WMS_ORDER";
    root->table_name = "WMS_SORTING";
    root->db_type = "table";
    root->type = "note";
    root->name_rc = CRect(0, 0, page.pageWidth, 0);
    root->value_rc = CRect(0, 0, page.pageWidth, page.height);
    root->bk_color = kPaletteWhiteBack;
    root->namealign = kAlignCenter;
    root->valuealign = kAlignCenter;
    root->SetFontSpec(kSortingNoteFont, 9, 400, TRUE, FALSE);
    root->SetFontSpec(kSortingNoteFont, 10, 400, FALSE, FALSE);
    return root;
}

// The title and the logo, then the order's header in three columns of a 180 caption and a
// value each; the top of what follows.
int AddSortingNoteHeader(CControlItem& root, const SortingNotePage& page, const CString& heading)
{
    const int pageWidth = page.pageWidth;
    const int lineHeight = page.lineHeight;
    const std::string caption = heading.str() + "【分拣单】";
    const CRect titleRect(100, 50, pageWidth - 120, 50 + 2 * lineHeight);
    CControlItem* title = SortingNoteItem(root, "title", caption.c_str(), "text", "", titleRect, titleRect);
    title->namealign = kAlignCenter;
    title->SetFontSpec(kSortingNoteFont, 18, 600, TRUE, FALSE);
    title->SetFontSpec(kSortingNoteFont, 18, 600, FALSE, FALSE);
    const CRect logoRect(10, 50, 460, 190);
    // The logo's caption names it for the designer and has no box of its own: it never prints.
    (void)SortingNoteItem(root, "logo", "logo(jpg)", "jpg", "", CRect(), logoRect);

    // Leaves about 280 free at either side and splits the rest into three. Portrait: 1540 / 3 =
    // 513, less the 180 caption is 333, so the columns start at 280, 793 and 1306 and the last
    // ends at 1819.
    const int valueWidth = (pageWidth - 560) / 3 - 180;
    const int columns[3] = {280, 460 + valueWidth, 640 + 2 * valueWidth};
    int y = 50 + 2 * lineHeight + lineHeight / 4;
    // y is captured by reference: each field lands on the current line, and y must be advanced
    // between rows.
    const auto field = [&](int column, const char* name, const char* text, const char* kind, int span) {
        const int x = columns[column];
        // A value that spans several columns also takes over the captions in between. With span 2
        // in portrait it ends at 280 + 180 + 666 + 180 = 1306, where the third column starts.
        const int right = x + 180 + valueWidth * span + (span - 1) * 180;
        return SortingNoteItem(root, name, text, kind, "string", CRect(x, y, x + 180, y + lineHeight),
                               CRect(x + 180, y, right, y + lineHeight));
    };
    field(0, "op_time", "分拣日期:", "date", 1)->default_value = FormatTime(GetWallClockTime()).c_str();
    (void)field(1, "warehouse_name", "仓库名称:", "edit", 1);
    CControlItem* number = field(2, "note_number", "分拣单号:", "edit", 1);
    number->SetFontSpec(kSortingNoteFont, 11, 500, FALSE, FALSE);
    y += lineHeight;
    (void)field(0, "customer_name", "客户名称:", "edit", 2);
    y += lineHeight;
    (void)field(0, "remark", "备注:", "edit", 2);
    // The first row starts at 207; two more rows, the last one's height and a quarter line's gap
    // give 207 + 140 + 70 + 17 = 434 in both orientations, since the page changes only the widths
    // here.
    return y + lineHeight + lineHeight / 4;
}

// The goods taken out of stock, from top down to half a line above the signature bar.
void AddSortingNoteGoods(CControlItem& root, const SortingNotePage& page, int top)
{
    const int tableWidth = page.pageWidth - 200;
    // The bottom is tied to the signature bar, so the list takes whatever height the header
    // leaves: 434 to 2555 in portrait, 434 to 1685 in landscape.
    const CRect listRect(100, top, page.pageWidth - 100, page.BottomTop() - page.lineHeight / 2);
    CControlItem* list =
        SortingNoteItem(root, "WMS_ORDER_OUT_GOODS_LIST", "", "list", "table",
                        CRect(listRect.left, listRect.top, listRect.right, listRect.top), listRect);
    list->table_name = "WMS_ORDER_OUT_GOODS_LIST";
    list->ui_table = "ui_table_wms_order_out_goods_list";
    list->fmt = kFmtNumeric | kFmtFramed;
    // Widths as parts of the table's width, in 96ths.
    const struct {
        const char* name;
        const char* caption;
        const char* kind;
        int length;
        int parts;
    } columns96[] = {{"number", "编号", "string", 16, 8},
                     {"name", "品名", "string", 128, 4 + 32},
                     {"spec", "规格", "string", 64, 16 - 4},
                     {"quantity", "数量", "float", 12, 8},
                     {"unit", "单位", "string", 16, 6},
                     {"batch", "批号", "string", 32, 12 - 1},
                     {"warehouse_location_code", "库位", "string", 64, 8},
                     {"descr", "拣货明细", "string", 128, 8}};
    for (const auto& column : columns96) {
        CControlItem* item = list->AddItem(column.name, column.caption, "", column.kind, "", column.length);
        if (!item)
            continue;
        // Multiplied before dividing, as column.parts / 96 alone would be 0 in integers. With a
        // table 1900 wide, 36 parts give 712 and 8 parts give 158.
        item->name_rc = CRect(0, 0, tableWidth * column.parts / 96, 0);
        item->namealign = kAlignCenter;
    }
}

// The signatures in two rows of four slots, the date's year, month and day marks last.
void AddSortingNoteSignatures(CControlItem& root, const SortingNotePage& page, const CString& maker)
{
    const int pageWidth = page.pageWidth;
    const int lineHeight = page.lineHeight;
    const int bottomTop = page.BottomTop();
    // The bar and the items in it share the page's coordinates: the first signature starts at the
    // bar's own left edge, 100, and not at 0.
    const CRect barRect(100, bottomTop, pageWidth - 100, bottomTop + 4 * lineHeight);
    CControlItem* bar =
        SortingNoteItem(root, "bottom_bar", "", "container", "",
                        CRect(barRect.left, barRect.top, barRect.right, barRect.top), barRect);
    // Four equal slots between the margins of 100; a slot holds a caption, a value and a gap of
    // 20. Portrait: slot 475, value 235; landscape: slot 692, value 452.
    const int slot = (pageWidth - 200) / 4;
    const int captionWidth = 220;
    const int valueWidth = slot - captionWidth - 20;
    int top = bottomTop + lineHeight / 2;
    SortingSignature(*bar, "op_name", "制单人:", 100, captionWidth, valueWidth, top, lineHeight, maker);
    SortingSignature(*bar, "charge_name", "仓库主管签字:", 100 + slot, captionWidth, valueWidth, top,
                     lineHeight);
    SortingSignature(*bar, "verification_name", "复核人签字:", 100 + 2 * slot, captionWidth, valueWidth, top,
                     lineHeight);
    SortingSignature(*bar, "picking_name", "审核人签字:", 100 + 3 * slot, captionWidth, valueWidth, top,
                     lineHeight);
    // Two line heights down leave an empty line between the rows. In portrait they start at 2625
    // and 2765, and the second ends at 2835, inside the bar's end at 2870.
    top += 2 * lineHeight;
    SortingSignature(*bar, "picking_name", "提货人签字:", 100, captionWidth, valueWidth, top, lineHeight);
    SortingSignature(*bar, "picking_mobile", "提货人手机:", 100 + slot, captionWidth, valueWidth, top,
                     lineHeight);
    SortingSignature(*bar, "date_time", "日　　期:", 100 + 2 * slot, captionWidth, valueWidth / 2, top,
                     lineHeight);
    // The marks start where the shortened date value ends and stand 160 apart, each 60 wide, which
    // leaves 100 between them for writing. In portrait they run from 1387 to 1767.
    const int dateMarks = 100 + 2 * slot + captionWidth + valueWidth / 2;
    for (const auto& [name, mark, offset] :
         {std::tuple{"date_time_year", "年", 0}, std::tuple{"date_time_month", "月", 160},
          std::tuple{"date_time_day", "日", 320}}) {
        const CRect place(dateMarks + offset, top, dateMarks + offset + 60, top + lineHeight);
        (void)SortingNoteItem(*bar, name, mark, "text", "", place, place);
    }
}

} // namespace

// A nonzero landscape turns the page. The header comes first because the height it uses sets the
// top of the goods list; the signatures hang from the page's foot and need no result of the other
// parts. The parts only add to root, so the returned tree holds every item made here.
CControlItem* BuildSortingNote(const SortingNoteContext& context, int landscape)
{
    const SortingNotePage page{.pageWidth = landscape ? 2970 : 2100, .height = landscape ? 2100 : 2970};
    CControlItem* root = NewSortingNoteRoot(page);
    const int goodsTop = AddSortingNoteHeader(*root, page, context.title);
    AddSortingNoteGoods(*root, page, goodsTop);
    AddSortingNoteSignatures(*root, page, context.maker);
    return root;
}
