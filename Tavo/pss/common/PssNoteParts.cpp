/*
 * Builds the item tree of a printed order note piece by piece. PssOrderNotePageFor works out the
 * measures from the orientation, PssOrderNoteRoot makes the top item, and the heading, header
 * fields, goods table and signature bar are then hung under it. The pieces share no state but the
 * tree and those measures, so they line up only when given the same page. New items below the root
 * go through PssNoteChild, and a refused one is left out while the rest of the note is still
 * built.
 */
#include "Tavo/pss/common/PssNoteParts.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/schema/registry/ControlItem.h"

// On success the parent holds the item and the returned pointer is only for setting further
// properties; the caller must not delete it. A refused item is deleted here, so callers have just
// the null to check.
CControlItem* PssNoteChild(CControlItem& parent, const char* name, const char* caption, const char* type,
                           const char* dbType)
{
    auto* item = new CControlItem;
    item->name = name;
    item->displayname = caption;
    item->type = type;
    item->db_type = dbType;
    if (!parent.AddChild(item)) {
        delete item;
        return nullptr;
    }
    return item;
}

void PssNoteFonts(CControlItem& item, int nameSize, int nameWeight, int valueSize, int valueWeight)
{
    item.name_font_name = "微软雅黑";
    item.name_font_size = nameSize;
    item.name_font_weight = nameWeight;
    item.value_font_name = "微软雅黑";
    item.value_font_size = valueSize;
    item.value_font_weight = valueWeight;
}

void PssNoteLine(CControlItem& bar, int left, int right, int y)
{
    if (CControlItem* line = PssNoteChild(bar, "static_text", "", "text", "")) {
        // Top and bottom are the same y, so the frame collapses into a single horizontal rule.
        line->name_rc.SetRect(left, y, right, y);
        line->fmt |= kFmtFramed;
    }
}

void PssNoteGoodsColumns(CControlItem& goods, int pageWidth)
{
    // The width between the two margins of 100 is cut into elevenths, and the trim is about an
    // eighth of one. On a page 2970 wide the unit is 251 and the trim 31, so "number" gets 220,
    // "name" 533 and "unit" 125 + 62 = 187. Integer division drops the remainders.
    const int goodsUnit = (pageWidth - 200) / 11;
    const int goodsTrim = (pageWidth - 200) / 88;
    struct NoteColumn {
        const char* name;
        const char* caption;
        const char* dbType;
        int length;
        int width;
    } const columns[] = {
        {"number", "编号", "string", 16, goodsUnit - goodsTrim},
        {"name", "品名", "string", 128, 2 * goodsUnit + goodsTrim},
        {"spec", "规格", "string", 64, 2 * goodsUnit - goodsTrim},
        {"unit", "单位", "string", 16, goodsUnit / 2 + goodsUnit / 4},
        {"quantity", "数量", "float", 12, goodsUnit - goodsTrim},
        {"batch", "批号", "string", 32, goodsUnit / 2 + goodsUnit},
        {"damaged_remark", "品质", "string", 32, goodsUnit},
        {"lc", "库位", "string", 32, goodsUnit - goodsTrim},
        {"descr", "数量明细", "string", 128, 2 * goodsUnit},
    };
    for (const NoteColumn& c : columns) {
        CControlItem* column = PssNoteChild(goods, c.name, c.caption, "", c.dbType);
        if (column == nullptr)
            continue;
        column->length = c.length;
        // For a column the rectangle carries nothing but the width, as its right edge.
        column->name_rc.SetRect(0, 0, c.width, 0);
        column->namealign = kAlignCenter;
        column->valuealign = kAlignCenter;
    }
}

void PssNoteSignatureBar(CControlItem& note, const PssNoteBarMeasures& measures, const CString& operatorName)
{
    CControlItem* bar = PssNoteChild(note, "bottom_bar", "表格底部", "container", "");
    if (bar == nullptr)
        return;
    const int pageWidth = measures.pageWidth;
    const int barTop = measures.barTop;
    const int rowHeight = measures.rowHeight;
    const int valueWidth = measures.valueWidth;
    bar->name_rc.SetRect(100, barTop, pageWidth - 200, barTop);
    bar->value_rc.SetRect(100, barTop, pageWidth - 200, barTop + 4 * rowHeight);
    // With barTop 1662 and rowHeight 103, the operator row starts at 1687. The signature row
    // starts one and a half rows lower, at 1841, and ends at 1944, with its rule at 1918, three
    // quarters of the way down. The bar itself ends at 2074, so changing these offsets must keep
    // the signature row above that.
    const int operatorTop = barTop + rowHeight / 4;
    const int signatureTop = operatorTop + rowHeight / 2 + rowHeight;
    const int signatureBottom = signatureTop + rowHeight;
    const int signatureLine = signatureTop + 3 * rowHeight / 4;
    // Adds one caption and value pair to the bar, or gives null when the bar refuses it. The
    // signature fields pass a value box whose top and bottom are both signatureBottom, so it has
    // no height; only the operator's has a full row.
    const auto sign = [&](const char* name, const char* caption, CRect nameRc, CRect valueRc) {
        CControlItem* item = PssNoteChild(*bar, name, caption, "edit", "string");
        if (item == nullptr)
            return item;
        item->namealign = kAlignRight;
        item->valuealign = (kAlignLeft | kAlignMiddle);
        item->fmt |= kFmtReadOnly;
        item->name_rc = nameRc;
        item->value_rc = valueRc;
        return item;
    };
    if (CControlItem* op = sign("op_name", "制单人:", CRect(100, operatorTop, 280, operatorTop + rowHeight),
                                CRect(280, operatorTop, 280 + valueWidth / 2, operatorTop + rowHeight)))
        op->default_value = operatorName;
    // The rule is a fifth shorter than a value box, 499 for a valueWidth of 623, which keeps it
    // clear of the next caption.
    const int signWidth = valueWidth - valueWidth / 5;
    (void)sign("charge_name", "仓库主管签字:", CRect(100, signatureTop, 370, signatureBottom),
               CRect(370, signatureBottom, 370 + signWidth, signatureBottom));
    PssNoteLine(*bar, 370, 370 + signWidth, signatureLine);
    (void)sign("signed_date",
               "签收日期:", CRect(460 + valueWidth, signatureTop, 640 + valueWidth, signatureBottom),
               CRect(640 + valueWidth, signatureBottom, 640 + 2 * valueWidth, signatureBottom));
    // The date takes the place of a value box cut into ninths: each part has two for its rule and
    // one for its character. With valueWidth 623 a ninth is 69, so the year's rule runs from 1263
    // to 1401 and its character to 1470, where the month begins.
    const int dateLeft = 640 + valueWidth;
    const int dateUnit = valueWidth / 9;
    const char* const parts[] = {"年", "月", "日"};
    for (int k = 0; k < 3; ++k) {
        PssNoteLine(*bar, dateLeft + 3 * k * dateUnit, dateLeft + 3 * k * dateUnit + 2 * dateUnit,
                    signatureLine);
        if (CControlItem* part = PssNoteChild(*bar, "note_static", parts[k], "text", ""))
            part->name_rc.SetRect(dateLeft + 3 * k * dateUnit + 2 * dateUnit, signatureTop,
                                  dateLeft + 3 * k * dateUnit + 3 * dateUnit, signatureBottom);
    }
    (void)sign("verification_info",
               "审核签字:", CRect(820 + 2 * valueWidth, signatureTop, 1000 + 2 * valueWidth, signatureBottom),
               CRect(1000 + 2 * valueWidth, signatureBottom, 1000 + 3 * valueWidth, signatureBottom));
    PssNoteLine(*bar, 1000 + 2 * valueWidth, 1000 + 2 * valueWidth + signWidth, signatureLine);
}

void PssNoteHeading(CControlItem& note, const CString& caption, int pageWidth, int rowHeight)
{
    if (CControlItem* title = PssNoteChild(note, "title", "", "text", "")) {
        title->displayname = caption;
        // The title's box spans the page between the margins and the logo's box lies inside it at
        // the left, so the caption is centred to leave that side to the logo.
        title->name_rc.SetRect(100, 120, pageWidth - 100, 120 + 2 * rowHeight);
        PssNoteFonts(*title, 18, 600, 18, 600);
        title->namealign = kAlignCenter;
    }
    if (CControlItem* logo = PssNoteChild(note, "logo", "logo(jpg)", "jpg", "")) {
        logo->value_rc.SetRect(190, 120, 640, 120 + 2 * rowHeight);
        logo->valuealign = kAlignCenter;
    }
}

void PssNoteFields(CControlItem& note, std::span<const PssNoteCell> fields, int rowHeight,
                   const char* dateField, const CString& now)
{
    for (const PssNoteCell& cell : fields) {
        CControlItem* item = PssNoteChild(note, cell.name, cell.caption, cell.type, "string");
        if (item == nullptr)
            continue;
        item->length = cell.length;
        item->fmt |= cell.fmt;
        item->namealign = kAlignRight;
        item->valuealign = kAlignLeft;
        // The caption's box ends exactly where the value's begins, so valueLeft moves both.
        item->name_rc.SetRect(cell.captionLeft, cell.top, cell.valueLeft, cell.top + rowHeight);
        item->value_rc.SetRect(cell.valueLeft, cell.top, cell.valueRight, cell.top + rowHeight);
        const CString name(cell.name);
        if (name == dateField || name == "warehouse_name")
            item->bk_color = kPaletteWhiteBack;
        // The date is matched by name: a dateField that no cell carries leaves every field without
        // a default.
        if (name == dateField)
            item->default_value = now;
    }
}

// All measures follow from the page size and are truncated to whole numbers. Landscape gives
// rowHeight 1880 / 18 - 1 = 103, valueWidth 803 - 180 = 623, headerTop 351 and tableTop 557.
// Portrait gives 151, 333, 459 and 761. The order of the lines matters, since each one uses
// results from those above it.
PssOrderNotePage PssOrderNotePageFor(bool landscape)
{
    PssOrderNotePage page{};
    page.pageWidth = landscape ? 2970 : 2100;
    page.pageHeight = landscape ? 2100 : 2970;
    page.rowHeight = (page.pageHeight - 220) / 18 - 1;
    page.valueWidth = (page.pageWidth - 560) / 3 - 180;
    page.headerTop = 120 + 2 * page.rowHeight + page.rowHeight / 4;
    page.tableTop = page.headerTop + 2 * page.rowHeight;
    // The table takes what is left after four rows for the signature bar and half a row of
    // spacing. In landscape that is 2100 - (412 + 51 + 557) = 1080; the bar then starts a quarter
    // row below the table, at 1662, and ends at 2074, inside the page.
    page.tableHeight = page.pageHeight - (4 * page.rowHeight + page.rowHeight / 2 + page.tableTop);
    page.barTop = page.tableTop + page.tableHeight + page.rowHeight / 4;
    return page;
}

CControlItem* PssOrderNoteRoot(const CString& name, const PssOrderNotePage& page)
{
    auto* root = new CControlItem;
    root->name = name;
    root->type = "note";
    root->table_name = "WMS_ORDER";
    root->db_type = "table";
    root->name_rc.SetRect(0, 0, page.pageWidth, 0);
    root->value_rc.SetRect(0, 0, page.pageWidth, page.pageHeight);
    root->fmt |= kLayoutLandscape | kLayoutPaging;
    root->bk_color = kPaletteWhiteBack;
    root->text_color = kPaletteTitleText;
    PssNoteFonts(*root, 9, 400, 10, 400);
    root->namealign = kAlignCenter;
    root->valuealign = kAlignCenter;
    return root;
}

CControlItem* PssOrderNoteGoods(CControlItem& note, const char* listName, const char* uiTable,
                                const PssOrderNotePage& page)
{
    CControlItem* goods = PssNoteChild(note, listName, "", "list", "table");
    if (goods == nullptr)
        return nullptr;
    // The list's name serves as its table name too, so the two cannot differ for a goods list made
    // here.
    goods->table_name = listName;
    goods->ui_table = uiTable;
    goods->value_rc.SetRect(100, page.tableTop, page.pageWidth - 100, page.tableTop + page.tableHeight);
    goods->fmt |= kFmtNumeric | kFmtFramed;
    goods->grid_color = kPaletteGrey230GridLine;
    PssNoteGoodsColumns(*goods, page.pageWidth);
    return goods;
}
