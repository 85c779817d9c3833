/*
 * Builds the printed sheet of a production plan as a tree of items: a title, the plan's fields,
 * the material table and a signature bar. PlanNoteMeasuresFor first works out the positions for
 * the chosen orientation, and the placing functions then read them from one shared record. Title
 * and fields are laid out from the top and the signature bar from the bottom, which leaves the
 * space between them to the table.
 */
#include "Tavo/pss/mes/ProductionPlanNoteLayout.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/pss/common/PssNoteParts.h"
#include "Tavo/schema/registry/ControlItem.h"

namespace
{

constexpr int kPlanNoteMargin = 100;
constexpr int kPlanNoteRow = 90;
constexpr int kPlanNoteCaption = 180;
// A ruled table without a totals row: the material quantities are of different goods.

} // namespace

// Later measures build on earlier ones, so the order of the assignments matters. All divisions are
// whole-number divisions and drop the remainder.
PlanNoteMeasures PlanNoteMeasuresFor(bool landscape)
{
    PlanNoteMeasures m{};
    m.pageWidth = landscape ? 2970 : 2100;
    m.pageHeight = landscape ? 2100 : 2970;
    m.rowHeight = kPlanNoteRow;
    // Upright this is (2100 - 200) / 3 = 633, and in landscape (2970 - 200) / 3 = 923.
    m.fieldColumn = (m.pageWidth - 2 * kPlanNoteMargin) / 3;
    // The title starts at 120 and is two rows high, followed by half a row of space: 120 + 180 +
    // 45 = 345. BuildPlanNoteLayout repeats the 120 in the title's rectangle, so both must change
    // together.
    m.firstRowTop = 120 + 2 * m.rowHeight + m.rowHeight / 2;
    // The 4 is the number of field rows in PlacePlanNoteFields. A fifth row there would run into
    // the table unless this grows too: 345 + 360 + 45 = 750.
    m.tableTop = m.firstRowTop + 4 * m.rowHeight + m.rowHeight / 2;
    // The bar is three rows high and ends at the bottom margin, so it starts at 2600 upright and
    // at 1730 in landscape.
    m.barTop = m.pageHeight - kPlanNoteMargin - 3 * m.rowHeight;
    // The table gets what is left, less a quarter row of space: 2600 - 22 - 750 = 1828 upright,
    // but only 958 in landscape.
    m.tableHeight = m.barTop - m.rowHeight / 4 - m.tableTop;
    // The 20 is the sum of the column shares in AddPlanMaterialTable, 1 + 3 + 5 + 2 + 2 + 2 + 2 +
    // 2 + 1. A column added or widened there must be made up for here or in another column, or the
    // table outgrows the page's width.
    m.tableUnit = (m.pageWidth - 2 * kPlanNoteMargin) / 20;
    return m;
}

namespace
{

// The plan's fields in rows of three columns.
void PlacePlanNoteFields(CControlItem& note, const PlanNoteMeasures& m)
{
    const int margin = kPlanNoteMargin;
    const int rowHeight = m.rowHeight;
    // Three columns of the page's width; the goods name spans two.
    const struct {
        const char* name;
        const char* caption;
        const char* type;
        int row;
        int column;
        // The number of columns the field covers; it widens the value only, as the caption keeps
        // its fixed width.
        int span;
    } fields[] = {
        {"pp_number", "计划单号:", "edit", 0, 0, 1},
        {"wms_sales_order_number", "销售单号:", "edit", 0, 1, 1},
        {"process_state", "状态:", "combo", 0, 2, 1},
        {"number", "商品编码:", "edit", 1, 0, 1},
        {"name", "商品名称:", "edit", 1, 1, 2},
        {"quantity", "生产数量:", "edit", 2, 0, 1},
        {"production_date", "生产日期:", "date", 2, 1, 1},
        {"warehouse_name", "仓库名称:", "edit", 2, 2, 1},
        {"batch_number", "生产批号:", "edit", 3, 0, 1},
        {"old_batch_number", "原批号:", "edit", 3, 1, 1},
        {"op_name", "制单人:", "edit", 3, 2, 1},
    };
    for (const auto& f : fields) {
        CControlItem* item = PssNoteChild(note, f.name, f.caption, f.type, "string");
        if (item == nullptr)
            continue;
        // The goods name, in row 1 and column 1 with a span of 2, starts upright at 100 + 633 =
        // 733 and 345 + 90 = 435. Its value runs from 913 to 733 + 1266 = 1999, just inside the
        // right margin at 2000.
        const int left = margin + f.column * m.fieldColumn;
        const int top = m.firstRowTop + f.row * rowHeight;
        item->namealign = kAlignRight;
        item->valuealign = kAlignLeft;
        item->name_rc.SetRect(left, top, left + kPlanNoteCaption, top + rowHeight);
        item->value_rc.SetRect(left + kPlanNoteCaption, top, left + f.span * m.fieldColumn, top + rowHeight);
    }
}

// The material lines as a ruled table the page's width.
void AddPlanMaterialTable(CControlItem& note, const CString& materialList, const PlanNoteMeasures& m)
{
    const int margin = kPlanNoteMargin;
    if (CControlItem* lines = PssNoteChild(note, materialList.GetString(), "", "list", "table")) {
        lines->table_name = "MES_M_BOM";
        lines->ui_table = "ui_table_mes_m_bom";
        // Top and bottom are equal, so the caption takes no height and the value area starts right
        // at the table's top.
        lines->name_rc.SetRect(margin, m.tableTop, m.pageWidth - margin, m.tableTop);
        lines->value_rc.SetRect(margin, m.tableTop, m.pageWidth - margin, m.tableTop + m.tableHeight);
        lines->fmt |= kFmtFramed;
        lines->grid_color = kPaletteGrey230GridLine;
        const int tableUnit = m.tableUnit;
        const struct {
            const char* name;
            const char* caption;
            const char* dbType;
            int width;
        } columns[] = {
            {"sequence", "序号", "int", tableUnit},
            {"sub_part_no", "物料编码", "string", 3 * tableUnit},
            {"sub_part_name", "物料名称", "string", 5 * tableUnit},
            {"warehouse_location_code", "库位", "string", 2 * tableUnit},
            {"stock", "库存", "float", 2 * tableUnit},
            {"item_quantity", "单品用量", "float", 2 * tableUnit},
            {"p_quantity", "生产量", "float", 2 * tableUnit},
            {"quantity", "用量", "float", 2 * tableUnit},
            {"process_type", "工序", "string", tableUnit},
        };
        for (const auto& c : columns) {
            CControlItem* column = PssNoteChild(*lines, c.name, c.caption, "", c.dbType);
            if (column == nullptr)
                continue;
            // Only the width counts in this rectangle; a column carries no position of its own
            // here.
            column->name_rc.SetRect(0, 0, c.width, 0);
            column->namealign = kAlignCenter;
            column->valuealign = kAlignCenter;
        }
    }
}

void AddPlanSignatureBar(CControlItem& note, const PlanNoteMeasures& m)
{
    const int margin = kPlanNoteMargin;
    const int rowHeight = m.rowHeight;
    // The bar follows the table's last row; its signatures stand in three columns.
    if (CControlItem* bar = PssNoteChild(note, "bottom_bar", "表格底部", "container", "")) {
        bar->name_rc.SetRect(margin, m.barTop, m.pageWidth - margin, m.barTop);
        bar->value_rc.SetRect(margin, m.barTop, m.pageWidth - margin, m.barTop + 3 * rowHeight);
        const int top = m.barTop + rowHeight / 2;
        const char* const signatures[][2] = {
            {"picker_sign", "领料人签字:"}, {"verifier_sign", "审核签字:"}, {"signed_date", "日期:"}};
        int left = margin;
        for (const auto& [name, caption] : signatures) {
            if (CControlItem* sign = PssNoteChild(*bar, name, caption, "text", "")) {
                // The caption is 60 wider than in the plan's fields. Upright it takes 240 of the
                // column's 633, and the line to sign on runs from 240 to 573.
                sign->name_rc.SetRect(left, top, left + kPlanNoteCaption + 60, top + rowHeight);
                sign->namealign = kAlignRight;
            }
            PssNoteLine(*bar, left + kPlanNoteCaption + 60, left + m.fieldColumn - 60,
                        top + rowHeight - rowHeight / 4);
            // The step stands outside the check above, so a signature that can't be created leaves
            // its column empty but for the line, and the next ones stay in place.
            left += m.fieldColumn;
        }
    }
}

} // namespace

CControlItem* BuildPlanNoteLayout(const CString& tableName, const CString& materialList, bool landscape,
                                  const CString& heading)
{
    const PlanNoteMeasures m = PlanNoteMeasuresFor(landscape);
    const int pageWidth = m.pageWidth;
    const int margin = kPlanNoteMargin;
    const int rowHeight = m.rowHeight;

    // The root is handed out as a plain pointer and not kept here, so the caller takes it over
    // along with its children.
    auto* root = new CControlItem;
    root->name = tableName;
    root->type = "note";
    root->table_name = tableName;
    root->db_type = "table";
    root->alias = "pp";
    root->name_rc.SetRect(0, 0, pageWidth, 0);
    root->value_rc.SetRect(0, 0, pageWidth, m.pageHeight);
    // The landscape flag and the measures come from the same argument; if they disagreed, the
    // layout would not fit the page's orientation.
    root->fmt |= kLayoutPaging | (landscape ? kLayoutLandscape : 0u);
    root->bk_color = kPaletteWhiteBack;
    PssNoteFonts(*root, 9, 400, 10, 400);
    root->namealign = kAlignCenter;
    root->valuealign = kAlignCenter;

    if (CControlItem* title = PssNoteChild(*root, "title", "", "text", "")) {
        // The heading is joined in here, after the child was created with an empty caption.
        title->displayname = heading + "【生产计划单】";
        title->name_rc.SetRect(margin, 120, pageWidth - margin, 120 + 2 * rowHeight);
        PssNoteFonts(*title, 16, 600, 16, 600);
        title->namealign = kAlignCenter;
    }

    // Each part takes its place from the measures alone, so a part that can't be created doesn't
    // shift the others.
    PlacePlanNoteFields(*root, m);
    AddPlanMaterialTable(*root, materialList, m);
    AddPlanSignatureBar(*root, m);
    return root;
}
