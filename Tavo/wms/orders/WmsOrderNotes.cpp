// The built-in notes of warehouse orders: print-item trees in tenths of a millimetre on A4 that
// the print preview fills from the order and its goods when the user has no template.

#include "Tavo/wms/orders/WmsOrderNotes.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "platform/system/SysTime.h"
#include "src/dates/DateTime.h"

#include <ctime>
#include <string>

namespace
{

constexpr UINT kNoteSignatureAlign = kAlignMiddle | kAlignLeft;
constexpr const char* kNoteFont = "微软雅黑";

// One item of a note, added to the parent.
CControlItem* AddNoteItem(CControlItem& parent, const char* name, const char* caption, const char* kind,
                          const char* valueKind, const CRect& captionRect, const CRect& valueRect)
{
    // The item is handed to the parent's tree at once; the returned pointer is only for setting it
    // up further.
    auto* item = new CControlItem;
    item->name = name;
    item->displayname = caption;
    item->type = kind;
    item->db_type = valueKind;
    item->name_rc = captionRect;
    item->value_rc = valueRect;
    parent.AddChild(item);
    return item;
}

// A header field: caption right-aligned, value left-aligned (display fields are string edits).
CControlItem* AddField(CControlItem& parent, const char* name, const char* caption, int captionLeft,
                       int captionRight, int valueRight, int top, int height, const char* kind = "edit")
{
    // The value starts at the caption's right edge, so the two boxes touch and one coordinate
    // moves both.
    CControlItem* item = AddNoteItem(parent, name, caption, kind, "string",
                                     CRect(captionLeft, top, captionRight, top + height),
                                     CRect(captionRight, top, valueRight, top + height));
    item->namealign = kAlignRight;
    item->valuealign = kAlignLeft;
    return item;
}

CControlItem* AddDateField(CControlItem& parent, const char* caption, int captionLeft, int captionRight,
                           int valueRight, int top, int height)
{
    CControlItem* item =
        AddField(parent, "op_time", caption, captionLeft, captionRight, valueRight, top, height, "date");
    // The default is the wall clock at the moment the note is built, not a time taken from the
    // order.
    item->default_value = FormatTime(GetWallClockTime()).c_str();
    item->bk_color = kPaletteWhiteGridLine;
    return item;
}

// A read-only line to sign on, at the bottom edge of its row.
CControlItem* AddSignature(CControlItem& parent, const char* name, const char* caption, int captionLeft,
                           int captionRight, int lineRight, int top, int height)
{
    // The value box has no height: its top and bottom both lie on the row's lower edge.
    CControlItem* item = AddNoteItem(parent, name, caption, "edit", "string",
                                     CRect(captionLeft, top, captionRight, top + height),
                                     CRect(captionRight, top + height, lineRight, top + height));
    item->fmt |= kFmtReadOnly;
    item->namealign = kAlignRight;
    item->valuealign = kNoteSignatureAlign;
    return item;
}

// A horizontal rule.
void AddRule(CControlItem& parent, int left, int right, int y)
{
    // A framed box without height comes out as a single line.
    CControlItem* rule = AddNoteItem(parent, "static_text", "", "text", "", CRect(left, y, right, y),
                                     CRect(left, y, right, y));
    rule->fmt |= kFmtFramed;
}

CControlItem* AddText(CControlItem& parent, const char* name, const char* caption, int left, int right,
                      int top, int height)
{
    return AddNoteItem(parent, name, caption, "text", "", CRect(left, top, right, top + height),
                       CRect(left, top, right, top + height));
}

// Starts a note as a WMS_ORDER record over the whole page, with no caption height. The caller
// receives the only pointer to the new tree.
CControlItem* MakeRoot(const char* tableName, int width, int height, UINT flags, int valueFontSize,
                       int valueWeight)
{
    auto* root = new CControlItem;
    root->name = tableName;
    root->table_name = "WMS_ORDER";
    root->db_type = "table";
    root->type = "note";
    root->alias = "o";
    root->name_rc = CRect(0, 0, width, 0);
    root->value_rc = CRect(0, 0, width, height);
    root->fmt = flags;
    root->bk_color = kPaletteWhiteGridLine;
    root->text_color = kPaletteDarkSlateGreyText;
    root->namealign = kAlignCenter;
    root->valuealign = kAlignCenter;
    // The fourth argument selects the font: TRUE sets the caption's, which is the same on all
    // notes, and FALSE the value's, which each note chooses.
    root->SetFontSpec(kNoteFont, 9, 400, TRUE, FALSE);
    root->SetFontSpec(kNoteFont, valueFontSize, valueWeight, FALSE, FALSE);
    return root;
}

void AddTitle(CControlItem& root, const WmsNoteContext& context, const char* bracketed, const CRect& rect,
              UINT align)
{
    // The note's kind is appended to the title from the context, so one title serves all the
    // notes.
    const std::string caption = context.title.str() + bracketed;
    CControlItem* title = AddNoteItem(root, "title", caption.c_str(), "text", "", rect, rect);
    title->namealign = align;
    title->SetFontSpec(kNoteFont, 18, 600, TRUE, FALSE);
    title->SetFontSpec(kNoteFont, 18, 600, FALSE, FALSE);
}

// The company's logo: a picture box only. Its caption names the item for the designer and has no
// box of its own, so it never prints.
void AddLogo(CControlItem& root, const CRect& rect)
{
    CControlItem* logo = AddNoteItem(root, "logo", "logo(jpg)", "jpg", "", CRect(), rect);
    logo->valuealign = kAlignCenter;
}

// One column of a goods table. The width is in page units, and "centred" concerns the values only,
// since headings are centred in any case.
struct NoteColumn {
    const char* name;
    const char* caption;
    const char* valueKind;
    int length;
    int width;
    bool centred;
};

CControlItem* AddGoodsTable(CControlItem& root, const char* name, const char* tableName, const char* uiTable,
                            const CRect& rect, COLORREF gridColour, std::initializer_list<NoteColumn> columns)
{
    // The caption box is flattened onto the table's top edge, so the rows get the full rectangle.
    CControlItem* list =
        AddNoteItem(root, name, "", "list", "table", CRect(rect.left, rect.top, rect.right, rect.top), rect);
    list->table_name = tableName;
    list->ui_table = uiTable;
    list->fmt = kFmtNumeric | kFmtFramed;
    list->grid_color = gridColour;
    for (const NoteColumn& column : columns) {
        CControlItem* item =
            list->AddItem(column.name, column.caption, "", column.valueKind, "", column.length);
        // A column the list does not take is left out, and the remaining ones still follow.
        if (!item)
            continue;
        // Only the width is given; the column's place follows from its order in the list.
        item->name_rc = CRect(0, 0, column.width, 0);
        item->namealign = kAlignCenter;
        if (column.centred)
            item->valuealign = kAlignCenter;
    }
    return list;
}

// The bar groups the items under the goods. Their coordinates are still measured from the page,
// not from the bar, so callers pass y values derived from the bar's top.
CControlItem* AddBottomBar(CControlItem& root, const char* caption, const CRect& rect)
{
    return AddNoteItem(root, "bottom_bar", caption, "container", "",
                       CRect(rect.left, rect.top, rect.right, rect.top), rect);
}

CControlItem* AddMaker(CControlItem& bar, const WmsNoteContext& context, int captionLeft, int captionRight,
                       int valueRight, int top, int height)
{
    CControlItem* maker = AddNoteItem(bar, "op_name", "制单人:", "edit", "string",
                                      CRect(captionLeft, top, captionRight, top + height),
                                      CRect(captionRight, top, valueRight, top + height));
    maker->fmt |= kFmtReadOnly;
    maker->namealign = kAlignRight;
    maker->valuealign = kNoteSignatureAlign;
    // The name comes from the context and cannot be edited on the note.
    maker->default_value = context.maker;
    return maker;
}

// The stock-out note's signers under its goods: the maker and three signers on the first line
// from y, the one who collects the goods, his mobile and the date on the second.
void AddOutNoteSignatures(CControlItem& bar, const WmsNoteContext& context, int y, int lineHeight,
                          int signatureWidth)
{
    const int yRow2 = y + lineHeight;
    // Each signer takes a 225 caption plus the signature width. On a landscape page that width is
    // 462, which puts the three signers at 787, 1474 and 2161.
    const int chargeSignerLeft = 325 + signatureWidth;
    const int checkerSignerLeft = chargeSignerLeft + 225 + signatureWidth;
    const int auditorSignerLeft = checkerSignerLeft + 225 + signatureWidth;
    (void)AddMaker(bar, context, 100, 325, chargeSignerLeft, y, lineHeight);
    const struct {
        const char* name;
        const char* caption;
        int x;
    } signers[] = {{"charge_name", "仓库主管签字:", chargeSignerLeft},
                   {"verification_name", "复核人签字:", checkerSignerLeft},
                   // Its own field: the auditor is not the one who collects the goods.
                   {"verification_info", "审核人签字:", auditorSignerLeft}};
    for (const auto& signer : signers) {
        (void)AddSignature(bar, signer.name, signer.caption, signer.x, signer.x + 225,
                           signer.x + 225 + signatureWidth, y, lineHeight);
        // The rule stops a fifth short, so neighbouring signatures do not run together: 462 wide
        // gives a rule of 370. It lies at three quarters of the row, 52 below the top for a row of
        // 70.
        AddRule(bar, signer.x + 225, signer.x + 225 + signatureWidth - signatureWidth / 5,
                y + 3 * lineHeight / 4);
    }
    (void)AddSignature(bar, "picking_name", "提货人签字:", 100, 325, chargeSignerLeft, yRow2, lineHeight);
    // This rule takes the full width, as the next caption starts a new block.
    AddRule(bar, 325, chargeSignerLeft, yRow2 + 3 * lineHeight / 4);
    (void)AddSignature(bar, "picking_mobile", "提货人手机:", chargeSignerLeft, chargeSignerLeft + 225,
                       checkerSignerLeft, yRow2, lineHeight);
    AddRule(bar, chargeSignerLeft + 225, checkerSignerLeft, yRow2 + 3 * lineHeight / 4);
    (void)AddText(bar, "date_time", "日　　期:", checkerSignerLeft, checkerSignerLeft + 225, yRow2,
                  lineHeight);
    // The date is a run of blanks and unit characters, with x moving past each. From 1699 on a
    // landscape page the year's rule ends at 1867 and its character at 1979, where the month's
    // rule begins.
    int x = checkerSignerLeft + 225;
    const struct {
        const char* name;
        const char* caption;
        int rule;
    } dateParts[] = {
        {"date_time_year", "年", 168}, {"date_time_month", "月", 112}, {"date_time_day", "日", 112}};
    for (const auto& part : dateParts) {
        AddRule(bar, x, x + part.rule, yRow2 + 3 * lineHeight / 4);
        x += part.rule;
        (void)AddText(bar, part.name, part.caption, x, x + 112, yRow2, lineHeight);
        x += 112;
    }
}

} // namespace

// Builds the stock-in and the receiving note from the top down: title and logo, two header rows,
// the goods table, then the signatures. The vertical measures hang on the line height and the
// horizontal ones on the value width, so both page directions share the code.
CControlItem* BuildWmsInOrderNote(const WmsNoteContext& context, const CString& printType, int landscape)
{
    const int width = landscape ? 2970 : 2100;
    const int height = landscape ? 2100 : 2970;
    // The line height follows the page: 1880 / 18 - 1 = 103 landscape and 2750 / 18 - 1 = 151
    // portrait.
    const int lineHeight = (height - 220) / 18 - 1;
    // Three columns share the page less 280 on each side, and each gives 180 to its caption.
    // Landscape leaves 2410 / 3 - 180 = 623 for a value, portrait 333.
    const int valueWidth = (width - 560) / 3 - 180;
    // Any other print type gives the stock-in note.
    const bool receiving = printType == "wms_receiving_order";
    CControlItem* root = MakeRoot(context.tableName.str().c_str(), width, height, 0x1800000, 10, 400);
    (void)AddNoteItem(*root, "custom_id", "", "", "id", CRect(), CRect());
    AddTitle(*root, context, receiving ? "【收货单】" : "【入库单】",
             CRect(100, 120, width - 100, 2 * lineHeight + 120), kAlignCenter);
    AddLogo(*root, CRect(190, 120, 640, 2 * lineHeight + 120));

    // Three header columns: caption cells 180 wide, values V wide.
    const int columns[3] = {280, 460 + valueWidth, 640 + 2 * valueWidth};
    // The header starts a quarter line below the title, which is two lines high: 25 + 206 + 120 =
    // 351 in landscape.
    const int y0 = lineHeight / 4 + 2 * lineHeight + 120;
    const auto field = [&](int column, int row, const char* name, const char* caption) {
        const int x = columns[column];
        return AddField(*root, name, caption, x, x + 180, x + 180 + valueWidth, y0 + row * lineHeight,
                        lineHeight);
    };
    const int x0 = columns[0];
    (void)AddDateField(*root, "入库日期:", x0, x0 + 180, x0 + 180 + valueWidth, y0, lineHeight);
    field(1, 0, "warehouse_name", "入货仓库:")->bk_color = kPaletteWhiteGridLine;
    CControlItem* orderNumber = field(2, 0, "order_number", "订单号:");
    orderNumber->length = 16;
    orderNumber->fmt |= kFmtTransparent;
    CControlItem* noteNumber = field(0, 1, "note_number", "入库单号:");
    noteNumber->length = 16;
    noteNumber->fmt |= kFmtTransparent;
    field(1, 1, "customer_name", "客户名称:")->fmt |= kFmtTransparent | kFmtReadOnly;
    CControlItem* remark = field(2, 1, "remark", "备注:");
    remark->length = 255;
    remark->fmt |= kFmtTransparent;

    // Column widths are fractions of an eleventh of the table's width, 251 in landscape and 172 in
    // portrait. The table keeps four and a half lines free below it for the signatures.
    const int goodsUnit = (width - 200) / 11;
    const int tableBottom = height - 4 * lineHeight - lineHeight / 2;
    (void)AddGoodsTable(*root, receiving ? "WMS_ORDER_IN_GOODS_ITEM" : "WMS_ORDER_IN_GOODS_LIST",
                        "WMS_ORDER_IN_GOODS_LIST", "ui_table_wms_order_in_goods_list",
                        CRect(100, y0 + 2 * lineHeight, width - 100, tableBottom), kPaletteGrey230GridLine,
                        {{"number", "编号", "string", 16, goodsUnit - goodsUnit / 8, true},
                         {"name", "品名", "string", 128, 2 * goodsUnit + goodsUnit / 8, true},
                         {"spec", "规格", "string", 64, 2 * goodsUnit - goodsUnit / 8, true},
                         {"unit", "单位", "string", 16, goodsUnit / 2 + goodsUnit / 4, true},
                         {"quantity", "数量", "float", 12, goodsUnit - goodsUnit / 8, true},
                         {"batch", "批号", "string", 32, goodsUnit + goodsUnit / 2, true},
                         {"damaged_remark", "品质", "string", 32, goodsUnit, true},
                         {"warehouse_location_code", "库位", "string", 32, goodsUnit - goodsUnit / 8, true},
                         {"descr", "数量明细", "string", 128, 2 * goodsUnit, true}});

    // The bar starts a quarter line under the table and is four lines high. In landscape it runs
    // from 1662 to 2074, which still fits the page height of 2100.
    const int yb = tableBottom + lineHeight / 4;
    CControlItem* bar = AddBottomBar(*root, "表格底部", CRect(100, yb, width - 200, yb + 4 * lineHeight));
    const int y = yb + lineHeight / 4;
    // The second signing row leaves half a line of air below the maker's.
    const int y2 = y + lineHeight + lineHeight / 2;
    (void)AddMaker(*bar, context, 100, 280, 280 + valueWidth / 2, y, lineHeight);
    (void)AddSignature(*bar, "charge_name", "仓库主管签字:", 100, 370, 370 + valueWidth - valueWidth / 5, y2,
                       lineHeight);
    // The rule ends a fifth of the value width early, which keeps it clear of the date caption
    // that follows.
    AddRule(*bar, 370, 370 + valueWidth - valueWidth / 5, y2 + 3 * lineHeight / 4);
    (void)AddSignature(*bar, "signed_date", "签收日期:", 460 + valueWidth, 640 + valueWidth,
                       640 + 2 * valueWidth, y2, lineHeight);
    // The date's value is cut into ninths: each of the three parts takes two for its rule and one
    // for its character. At a value width of 623 that is 69 each, 621 in all.
    const int datePartWidth = valueWidth / 9;
    int x = 640 + valueWidth;
    for (const char* unit : {"年", "月", "日"}) {
        AddRule(*bar, x, x + 2 * datePartWidth, y2 + 3 * lineHeight / 4);
        x += 2 * datePartWidth;
        (void)AddText(*bar, "note_static", unit, x, x + datePartWidth, y2, lineHeight);
        x += datePartWidth;
    }
    (void)AddSignature(*bar, "verification_info", "审核签字:", 820 + 2 * valueWidth, 1000 + 2 * valueWidth,
                       1000 + 3 * valueWidth, y2, lineHeight);
    // Shortened by the same fifth as the supervisor's rule, so the two look alike.
    AddRule(*bar, 1000 + 2 * valueWidth, 1000 + 3 * valueWidth - valueWidth / 5, y2 + 3 * lineHeight / 4);
    return root;
}

namespace
{

// The stock-out note's page and the measures its parts share.
struct OutNotePage {
    int width;
    int height;
    // Fixed, unlike the stock-in note's line height, so a portrait page gives its extra height to
    // the goods table.
    int lineHeight = 70;
    // Four columns share the page between margins of 100 on the left and 120 on the right: 687
    // each in landscape, 470 in portrait. The division drops up to 3 units.
    [[nodiscard]] int HeaderColumnWidth() const { return (width - 220) / 4; }
    // A header value beside its 180 caption.
    [[nodiscard]] int ValueWidth() const { return HeaderColumnWidth() - 180; }
    // The header's first row, under the title.
    [[nodiscard]] int HeaderTop() const { return 2 * lineHeight + 50; }
};

// The header's five rows: date, warehouse and note number; customer, supplier and order number;
// vehicle, driver and phone; the consignee; the address and the remark.
void AddOutNoteHeader(CControlItem& root, const OutNotePage& page)
{
    const int lineHeight = page.lineHeight;
    const int valueWidth = page.ValueWidth();
    const int y0 = page.HeaderTop();
    // The first row is measured from the right margin and the rows below from the left, so the
    // lost remainder shows: in landscape the warehouse starts at 1476 but the supplier under it at
    // 1474. In portrait both start at 1040.
    const int x1 = page.width - 2 * page.HeaderColumnWidth() - 120;
    const int x2 = x1 + 180 + valueWidth;
    // Below the first row the left value spans to 460 + 2V.
    const auto left = [&](int row, const char* name, const char* caption) {
        return AddField(root, name, caption, 100, 280, 460 + 2 * valueWidth, y0 + row * lineHeight,
                        lineHeight);
    };
    // Starts where the left value ends and is one header column wide: 1474 to 2161 in landscape.
    const auto middle = [&](int row, const char* name, const char* caption) {
        return AddField(root, name, caption, 460 + 2 * valueWidth, 640 + 2 * valueWidth, 640 + 3 * valueWidth,
                        y0 + row * lineHeight, lineHeight);
    };
    // Closes the row: it starts at the middle value's end and reaches 2848 in landscape.
    const auto right = [&](int row, const char* name, const char* caption) {
        return AddField(root, name, caption, 640 + 3 * valueWidth, 820 + 3 * valueWidth, 820 + 4 * valueWidth,
                        y0 + row * lineHeight, lineHeight);
    };
    // The date's value is one column shorter than the left values below it, ending at 967 instead
    // of 1474 in landscape.
    AddDateField(root, "出库日期:", 100, 280, 460 + valueWidth, y0, lineHeight)->fmt |= kFmtTransparent;
    CControlItem* warehouse =
        AddField(root, "warehouse_name", "出货仓库:", x1, x1 + 180, x1 + 180 + valueWidth, y0, lineHeight);
    warehouse->bk_color = kPaletteWhiteGridLine;
    warehouse->text_color = kPaletteNoteKeyText;
    CControlItem* noteNumber =
        AddField(root, "note_number", "出库单号:", x2, x2 + 180, x2 + 180 + valueWidth, y0, lineHeight);
    noteNumber->length = 16;
    noteNumber->fmt |= kFmtTransparent;
    // Caption and value are both set larger, so the note number stands out from the other fields.
    noteNumber->SetFontSpec(kNoteFont, 11, 500, TRUE, FALSE);
    noteNumber->SetFontSpec(kNoteFont, 11, 500, FALSE, FALSE);
    left(1, "customer_name", "客户名称:")->fmt |= kFmtTransparent | kFmtReadOnly;
    CControlItem* carrier = middle(1, "carrier_name", "供应商:");
    carrier->bk_color = kPaletteWhiteGridLine;
    carrier->text_color = kPaletteNoteKeyText;
    CControlItem* orderNumber = right(1, "order_number", "订单号:");
    orderNumber->length = 16;
    orderNumber->fmt |= kFmtTransparent;
    left(2, "vehicle_number", "车牌:")->fmt |= kFmtTransparent | kFmtReadOnly;
    CControlItem* driver = middle(2, "driver_name", "司机:");
    driver->bk_color = kPaletteWhiteGridLine;
    driver->text_color = kPaletteNoteKeyText;
    CControlItem* mobile = right(2, "driver_mobile", "司机电话:");
    mobile->length = 16;
    mobile->fmt |= kFmtTransparent;
    (void)left(3, "consignee_name", "收货单位:");
    (void)middle(3, "consignee_contact", "收货人:");
    (void)right(3, "consignee_phone", "收货电话:");
    CControlItem* address = left(4, "consignee_address", "收货地址:");
    address->length = 255;
    address->fmt |= kFmtTransparent;
    // The remark shares the address row and runs across the middle and right columns together.
    CControlItem* remark = AddField(root, "remark", "备注:", 460 + 2 * valueWidth, 640 + 2 * valueWidth,
                                    820 + 4 * valueWidth, y0 + 4 * lineHeight, lineHeight);
    remark->length = 255;
    remark->fmt |= kFmtTransparent;
}

} // namespace

// Builds the stock-out note. OutNotePage gives the header, the goods table and the signatures the
// same measures, so a changed line height or page width moves all of them together.
CControlItem* BuildWmsOutOrderNote(const WmsNoteContext& context, int landscape)
{
    const OutNotePage page{.width = landscape ? 2970 : 2100, .height = landscape ? 2100 : 2970};
    const int width = page.width;
    const int height = page.height;
    const int lineHeight = page.lineHeight;
    const int valueWidth = page.ValueWidth();
    CControlItem* root = MakeRoot(context.tableName.str().c_str(), width, height, 0x1000000, 10, 400);
    AddTitle(*root, context, "【出库单】", CRect(100, 50, width - 120, 2 * lineHeight + 50), 0x44000000);
    AddLogo(*root, CRect(10, 50, 460, 2 * lineHeight + 50));
    AddOutNoteHeader(*root, page);

    const int y0 = page.HeaderTop();
    const int goodsUnit = (width - 200) / 12;
    // The table's bottom is also the bar's top, with the signatures a quarter line lower. In
    // landscape the goods get 540 to 1785, below five header rows of 70.
    const int yb = height - 4 * lineHeight - lineHeight / 2;
    (void)AddGoodsTable(*root, "WMS_ORDER_OUT_GOODS_LIST", "WMS_ORDER_OUT_GOODS_LIST",
                        "ui_table_wms_order_out_goods_list", CRect(100, y0 + 5 * lineHeight, width - 100, yb),
                        kPaletteGridLine,
                        {{"number", "编号", "string", 16, goodsUnit, true},
                         {"name", "品名", "string", 128, 4 * goodsUnit + goodsUnit / 2, true},
                         {"spec", "规格", "string", 64, 2 * goodsUnit - goodsUnit / 2, true},
                         {"quantity", "数量", "float", 12, goodsUnit, true},
                         {"unit", "单位", "string", 16, 3 * goodsUnit / 4, true},
                         {"batch", "批号", "string", 32, 3 * goodsUnit / 2 - goodsUnit / 8, true},
                         {"warehouse_location_code", "库位", "string", 64, goodsUnit, true},
                         {"descr", "拣货明细", "string", 128, goodsUnit, true}});

    CControlItem* bar = AddBottomBar(*root, "", CRect(100, yb, width - 200, yb + 4 * lineHeight));
    // A signer's caption is 45 wider than a header caption, so its line is 45 shorter and the
    // block is again one header column wide. The second and third signers therefore line up with
    // the middle and right header columns, at 1474 and 2161 in landscape.
    AddOutNoteSignatures(*bar, context, yb + lineHeight / 4, lineHeight, valueWidth - 45);
    // Runs after everything is placed and reaches the root's direct children only: it also turns
    // the logo, the table and the bar to the right. The title is left out, as it would lose the
    // alignment given to it above.
    for (CControlItem* item : root->GetChildren()) {
        if (item->name != "title")
            item->namealign = kAlignRight;
    }
    // The items in the bar need a pass of their own, which also covers the date texts that were
    // placed without an alignment.
    for (CControlItem* item : bar->GetChildren())
        item->namealign = kAlignRight;
    return root;
}

// Builds the delivery note: five header rows, the goods and one line of signatures. Its values are
// set larger and heavier than on the other two notes.
CControlItem* BuildWmsDeliveryNote(const WmsNoteContext& context, int landscape)
{
    const int width = landscape ? 2970 : 2100;
    const int height = landscape ? 2100 : 2970;
    const int lineHeight = 60;
    // The same margins as on the stock-out note, 100 and 120, give columns of 687 in landscape and
    // 470 in portrait.
    const int columnWidth = (width - 220) / 4;
    CControlItem* root = MakeRoot(context.tableName.str().c_str(), width, height, 0, 11, 800);
    AddLogo(*root, CRect(20, 100, 420, 2 * lineHeight + 100));
    AddTitle(*root, context, "【送货单】", CRect(100, 100, width - 100, 2 * lineHeight + 100), kAlignCenter);

    // The first row starts a quarter line below the two-line title: 15 + 120 + 100 = 235 on both
    // page directions, as the line height is fixed.
    const int y0 = lineHeight / 4 + 2 * lineHeight + 100;
    // Captions are 160 wide here. The caller passes the value's right edge, so a field can span
    // one, two or three columns.
    const auto at = [&](int row, const char* name, const char* caption, int captionLeft, int valueRight) {
        return AddField(*root, name, caption, captionLeft, captionLeft + 160, valueRight,
                        y0 + row * lineHeight, lineHeight);
    };
    // The two inner column edges, 1474 and 2161 in landscape. Fields on the right end at four
    // columns plus 100, which is 2848.
    const int middleX = 2 * columnWidth + 100;
    const int rightX = 3 * columnWidth + 100;
    AddDateField(*root, "出库日期:", 100, 260, columnWidth + 260, y0, lineHeight)->fmt |= kFmtTransparent;
    CControlItem* noteNumber = at(0, "note_number", "出库单号:", rightX, 4 * columnWidth + 100);
    noteNumber->length = 16;
    noteNumber->fmt |= kFmtTransparent;
    (void)at(1, "customer_name", "客户名称:", 100, 3 * columnWidth + 100);
    CControlItem* orderNumber = at(1, "order_number", "订单号:", rightX, 4 * columnWidth + 100);
    orderNumber->length = 16;
    orderNumber->fmt |= kFmtTransparent;
    at(2, "carrier_name", "承运单位:", 100, 2 * columnWidth + 100)->fmt |= kFmtTransparent;
    (void)at(2, "driver_name", "司机:", middleX, 3 * columnWidth + 100);
    (void)at(2, "vehicle_number", "车牌号码:", rightX, 4 * columnWidth + 100);
    (void)at(3, "consignee_name", "收货单位:", 100, 2 * columnWidth + 100);
    (void)at(3, "consignee_contact", "收货人:", middleX, 3 * columnWidth + 100);
    (void)at(3, "consignee_phone", "收货电话:", rightX, 4 * columnWidth + 100);
    CControlItem* address = at(4, "consignee_address", "收货地址:", 100, 2 * columnWidth + 100);
    address->length = 255;
    address->fmt |= kFmtTransparent;
    // Spans the last two columns, beside the address.
    CControlItem* remark = at(4, "remark", "备注:", middleX, 4 * columnWidth + 100);
    remark->length = 255;
    remark->fmt |= kFmtTransparent;

    // The column widths below add up to eleven units. In landscape, with a unit of 251 and halves
    // rounded down to 125, they take 2760 of the table's 2770.
    const int goodsUnit = (width - 200) / 11;
    const int tableBottom = height - 4 * lineHeight - lineHeight / 2;
    (void)AddGoodsTable(*root, "WMS_ORDER_OUT_GOODS_LIST", "WMS_ORDER_OUT_GOODS_LIST",
                        "ui_table_wms_order_out_goods_list",
                        CRect(100, y0 + 5 * lineHeight, width - 100, tableBottom), kPaletteGridLine,
                        {{"number", "编号", "string", 16, goodsUnit, false},
                         {"name", "品名", "string", 128, 2 * goodsUnit, false},
                         {"spec", "规格", "string", 64, 2 * goodsUnit, false},
                         {"unit", "单位", "string", 16, goodsUnit / 2, true},
                         {"quantity", "数量", "float", 12, goodsUnit / 2, true},
                         {"piece", "件数", "string", 8, goodsUnit, true},
                         {"batch", "批号", "string", 32, goodsUnit, false},
                         {"damaged_remark", "品质", "string", 32, goodsUnit, true},
                         {"remark", "备注", "string", 128, 2 * goodsUnit, false}});

    // The bar begins a quarter line under the table, at 1845 in landscape, and ends at 2085,
    // inside the page height of 2100.
    const int yb = tableBottom + lineHeight / 4;
    CControlItem* bar = AddBottomBar(*root, "", CRect(100, yb, width - 200, yb + 4 * lineHeight));
    (void)AddMaker(*bar, context, 100, 260, columnWidth + 100, yb, lineHeight);
    (void)AddSignature(*bar, "charge_name", "仓库主管签字:", columnWidth + 100, columnWidth + 340,
                       2 * columnWidth + 180, yb, lineHeight);
    (void)AddSignature(*bar, "verification_name", "复核人签字:", 2 * columnWidth + 180, 2 * columnWidth + 420,
                       3 * columnWidth + 260, yb, lineHeight);
    // AddMaker and AddSignature turn captions to the right, so this has to follow them; here the
    // captions start at the left of their boxes.
    for (CControlItem* item : bar->GetChildren())
        item->namealign = kAlignLeft;
    return root;
}
