#include "Tavo/pss/sales/SalesOrderNoteLayout.h"
#include "Tavo/controls/Palette.h"
#include "Tavo/schema/registry/ItemFlags.h"

#include "Tavo/pss/common/PssNoteParts.h"
#include "Tavo/schema/registry/ControlItem.h"

SalesNoteMeasures SalesNoteMeasuresFor(bool landscape)
{
    SalesNoteMeasures m{};
    m.pageWidth = landscape ? 2970 : 2100;
    m.pageHeight = landscape ? 2100 : 2970;
    m.rowHeight = (m.pageHeight - 220) / 18 - 1;
    m.valueWidth = (m.pageWidth - 560) / 3 - 180;
    m.headerTop = 120 + 2 * m.rowHeight + m.rowHeight / 4;
    m.secondColumn = 460 + m.valueWidth;
    m.thirdColumn = m.secondColumn + 180 + m.valueWidth;
    m.tableTop = m.headerTop + 2 * m.rowHeight;
    m.tableHeight = m.pageHeight - (4 * m.rowHeight + m.rowHeight / 2 + m.tableTop);
    m.barTop = m.tableTop + m.tableHeight + m.rowHeight / 4;
    m.operatorTop = m.barTop + m.rowHeight / 4;
    m.signatureTop = m.operatorTop + m.rowHeight + m.rowHeight / 2;
    m.goodsUnit = (m.pageWidth - 200) / 11;
    m.dateUnit = m.valueWidth / 9;
    return m;
}

CControlItem* BuildSalesNoteLayout(const CString& tableName, bool landscape, const CString& heading,
                                   const CString& operatorName, const CString& now)
{
    const SalesNoteMeasures m = SalesNoteMeasuresFor(landscape);
    const int pageWidth = m.pageWidth;
    const int rowHeight = m.rowHeight;
    const int valueWidth = m.valueWidth;
    const int headerTop = m.headerTop;

    auto* root = new CControlItem;
    root->name = tableName;
    root->type = "note";
    root->table_name = "WMS_ORDER";
    root->db_type = "table";
    root->name_rc.SetRect(0, 0, pageWidth, 0);
    root->value_rc.SetRect(0, 0, pageWidth, m.pageHeight);
    root->fmt |= kLayoutLandscape | kLayoutPaging;
    root->bk_color = kPaletteWhiteBack;
    root->text_color = kPaletteTitleText;
    root->name_font_name = "微软雅黑";
    root->name_font_size = 9;
    root->name_font_weight = 400;
    root->value_font_name = "微软雅黑";
    root->value_font_size = 10;
    root->value_font_weight = 400;
    root->namealign = kAlignCenter;
    root->valuealign = kAlignCenter;

    if (CControlItem* id = PssNoteChild(*root, "custom_id", "", "", "id"))
        id->visible = 0;
    PssNoteHeading(*root, heading + "【入库单】", pageWidth, rowHeight);

    const PssNoteCell fields[] = {
        {"out_time", "出库日期:", "date", 0, 0, 280, 460, m.secondColumn, headerTop},
        {"warehouse_name", "入货仓库:", "edit", 0, 0, m.secondColumn, m.secondColumn + 180, m.thirdColumn,
         headerTop},
        {"order_number", "订单号:", "edit", 16, 0x80, m.thirdColumn, m.thirdColumn + 180,
         m.thirdColumn + 180 + valueWidth, headerTop},
        {"customer_name", "客户名称:", "edit", 0, 0x280, 280, 460, m.secondColumn, headerTop + rowHeight},
        {"remark", "备注:", "edit", 255, 0x80, m.secondColumn, m.secondColumn + 180, m.thirdColumn,
         headerTop + rowHeight},
    };
    PssNoteFields(*root, fields, rowHeight, "out_time", now);

    if (CControlItem* goods = PssNoteChild(*root, "PSS_S_ORDER_GOODS_LIST", "", "list", "table")) {
        goods->table_name = "PSS_S_ORDER_GOODS_LIST";
        goods->ui_table = "ui_pss_s_order_goods_list";
        goods->name_rc.SetRect(100, m.tableTop, pageWidth - 100, m.tableTop);
        goods->value_rc.SetRect(100, m.tableTop, pageWidth - 100, m.tableTop + m.tableHeight);
        goods->fmt |= kFmtNumeric | kFmtFramed;
        goods->grid_color = kPaletteGrey230GridLine;
        PssNoteGoodsColumns(*goods, pageWidth);
    }

    PssNoteSignatureBar(*root, {pageWidth, m.barTop, rowHeight, valueWidth}, operatorName);
    return root;
}
