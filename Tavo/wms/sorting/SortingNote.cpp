// The sorting order's built-in note: title and logo, the order's header, the goods taken out of
// stock, and the signature block.

#include "Tavo/wms/sorting/SortingNote.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "platform/system/SysTime.h"
#include "src/dates/DateTime.h"

#include <ctime>
#include <string>

namespace
{

constexpr UINT kSortingNoteSignature = kAlignMiddle | kAlignLeft;
constexpr const char* kSortingNoteFont = "微软雅黑";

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
    CControlItem* item = SortingNoteItem(bar, name, caption, "edit", "string", CRect(x, top, x + captionWidth, top + height),
                                         CRect(x + captionWidth, top, x + captionWidth + valueWidth, top + height));
    item->fmt |= kFmtReadOnly;
    item->valuealign = kSortingNoteSignature;
    item->default_value = initial;
    const int lineY = top + height;
    CControlItem* line = SortingNoteItem(bar, "static_text", "", "text", "",
                                         CRect(x + captionWidth, lineY, x + captionWidth + valueWidth, lineY),
                                         CRect(x + captionWidth, lineY, x + captionWidth + valueWidth, lineY));
    line->fmt |= kFmtFramed;
}

} // namespace

CControlItem* BuildSortingNote(const SortingNoteContext& context, int landscape)
{
    const int pageWidth = landscape ? 2970 : 2100;
    const int height = landscape ? 2100 : 2970;
    const int lineHeight = 70;
    auto* root = new CControlItem;
    root->name = "WMS_ORDER";
    root->table_name = "WMS_SORTING";
    root->db_type = "table";
    root->type = "note";
    root->name_rc = CRect(0, 0, pageWidth, 0);
    root->value_rc = CRect(0, 0, pageWidth, height);
    root->bk_color = kPaletteWhiteBack;
    root->namealign = kAlignCenter;
    root->valuealign = kAlignCenter;
    root->SetFontSpec(kSortingNoteFont, 9, 400, TRUE, FALSE);
    root->SetFontSpec(kSortingNoteFont, 10, 400, FALSE, FALSE);

    const std::string caption = context.title.str() + "【分拣单】";
    const CRect titleRect(100, 50, pageWidth - 120, 50 + 2 * lineHeight);
    CControlItem* title = SortingNoteItem(*root, "title", caption.c_str(), "text", "", titleRect, titleRect);
    title->namealign = kAlignCenter;
    title->SetFontSpec(kSortingNoteFont, 18, 600, TRUE, FALSE);
    title->SetFontSpec(kSortingNoteFont, 18, 600, FALSE, FALSE);
    const CRect logoRect(10, 50, 460, 190);
    // The logo's caption names it for the designer and has no box of its own: it never prints.
    (void)SortingNoteItem(*root, "logo", "logo(jpg)", "jpg", "", CRect(), logoRect);

    // Three header columns of a 180 caption and a value each.
    const int valueWidth = (pageWidth - 560) / 3 - 180;
    const int columns[3] = {280, 460 + valueWidth, 640 + 2 * valueWidth};
    int y = 50 + 2 * lineHeight + lineHeight / 4;
    const auto field = [&](int column, const char* name, const char* text, const char* kind, int span) {
        const int x = columns[column];
        const int right = x + 180 + valueWidth * span + (span - 1) * 180;
        return SortingNoteItem(*root, name, text, kind, "string", CRect(x, y, x + 180, y + lineHeight),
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
    y += lineHeight + lineHeight / 4;

    const int tableWidth = pageWidth - 200;
    const int bottomTop = height - 100 - 4 * lineHeight;
    const CRect listRect(100, y, pageWidth - 100, bottomTop - lineHeight / 2);
    CControlItem* list = SortingNoteItem(*root, "WMS_ORDER_OUT_GOODS_LIST", "", "list", "table",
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
        item->name_rc = CRect(0, 0, tableWidth * column.parts / 96, 0);
        item->namealign = kAlignCenter;
    }

    const CRect barRect(100, bottomTop, pageWidth - 100, bottomTop + 4 * lineHeight);
    CControlItem* bar = SortingNoteItem(*root, "bottom_bar", "", "container", "",
                                        CRect(barRect.left, barRect.top, barRect.right, barRect.top), barRect);
    const int slot = (pageWidth - 200) / 4;
    const int cw = 220;
    const int vw = slot - cw - 20;
    int top = bottomTop + lineHeight / 2;
    SortingSignature(*bar, "op_name", "制单人:", 100, cw, vw, top, lineHeight, context.maker);
    SortingSignature(*bar, "charge_name", "仓库主管签字:", 100 + slot, cw, vw, top, lineHeight);
    SortingSignature(*bar, "verification_name", "复核人签字:", 100 + 2 * slot, cw, vw, top, lineHeight);
    SortingSignature(*bar, "picking_name", "审核人签字:", 100 + 3 * slot, cw, vw, top, lineHeight);
    top += 2 * lineHeight;
    SortingSignature(*bar, "picking_name", "提货人签字:", 100, cw, vw, top, lineHeight);
    SortingSignature(*bar, "picking_mobile", "提货人手机:", 100 + slot, cw, vw, top, lineHeight);
    SortingSignature(*bar, "date_time", "日　　期:", 100 + 2 * slot, cw, vw / 2, top, lineHeight);
    const int dx = 100 + 2 * slot + cw + vw / 2;
    (void)SortingNoteItem(*bar, "date_time_year", "年", "text", "", CRect(dx, top, dx + 60, top + lineHeight),
                          CRect(dx, top, dx + 60, top + lineHeight));
    (void)SortingNoteItem(*bar, "date_time_month", "月", "text", "",
                          CRect(dx + 160, top, dx + 220, top + lineHeight),
                          CRect(dx + 160, top, dx + 220, top + lineHeight));
    (void)SortingNoteItem(*bar, "date_time_day", "日", "text", "",
                          CRect(dx + 320, top, dx + 380, top + lineHeight),
                          CRect(dx + 320, top, dx + 380, top + lineHeight));
    return root;
}
