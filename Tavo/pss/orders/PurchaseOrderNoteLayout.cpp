#include "Tavo/pss/orders/PurchaseOrderNoteLayout.h"
#include "Tavo/controls/Palette.h"
#include "Tavo/schema/registry/ItemFlags.h"

#include "Tavo/pss/common/PssNoteParts.h"
#include "Tavo/schema/registry/ControlItem.h"

PurchaseNoteMeasures PurchaseNoteMeasuresFor(bool landscape)
{
    PurchaseNoteMeasures m{};
    m.pageWidth = landscape ? 2970 : 2100;
    m.pageHeight = landscape ? 2100 : 2970;
    m.rowHeight = (m.pageHeight - 220) / 18 - 1;
    m.valueWidth = (m.pageWidth - 560) / 3 - 180;
    m.firstRowTop = 120 + 2 * m.rowHeight + m.rowHeight / 4;
    m.secondRowTop = m.firstRowTop + m.rowHeight;
    m.tableTop = m.secondRowTop + m.rowHeight;
    m.tableHeight = m.pageHeight - 4 * m.rowHeight - m.rowHeight / 2 - m.tableTop;
    m.barTop = m.tableTop + m.tableHeight + m.rowHeight / 4;
    return m;
}

CControlItem* BuildPurchaseNoteLayout(const CString& tableName, const CString& printType, bool landscape,
                                      const CString& heading, const CString& operatorName, const CString& now)
{
    const PurchaseNoteMeasures m = PurchaseNoteMeasuresFor(landscape);
    const int pageWidth = m.pageWidth;
    const int height = m.pageHeight;
    const int rowHeight = m.rowHeight;
    const int valueWidth = m.valueWidth;

    auto* root = new CControlItem;
    root->name = tableName;
    root->type = "note";
    root->table_name = "WMS_ORDER";
    root->db_type = "table";
    root->alias = "o";
    root->name_rc.SetRect(0, 0, pageWidth, 0);
    root->value_rc.SetRect(0, 0, pageWidth, height);
    root->fmt |= kLayoutLandscape | kLayoutPaging;
    root->bk_color = kPaletteWhiteBack;
    root->text_color = kPaletteTitleText;
    PssNoteFonts(*root, 9, 400, 10, 400);
    root->namealign = kAlignCenter;
    root->valuealign = kAlignCenter;

    (void)PssNoteChild(*root, "custom_id", "", "", "id");
    PssNoteHeading(*root, heading + (printType == "pss_receiving_order" ? "【收货单】" : "【入库单】"),
                   pageWidth, rowHeight);

    const PssNoteCell fields[] = {
        {"op_time", "入库日期:", "date", 0, 0, 280, 460, 460 + valueWidth, m.firstRowTop},
        {"warehouse_name", "入货仓库:", "edit", 0, 0, 460 + valueWidth, 640 + valueWidth,
         640 + 2 * valueWidth, m.firstRowTop},
        {"order_number", "订单号:", "edit", 16, 0x80, 640 + 2 * valueWidth, 820 + 2 * valueWidth,
         820 + 3 * valueWidth, m.firstRowTop},
        {"note_number", "入库单号:", "edit", 16, 0x80, 280, 460, 460 + valueWidth, m.secondRowTop},
        {"customer_name", "客户名称:", "edit", 0, 0x280, 460 + valueWidth, 640 + valueWidth,
         640 + 2 * valueWidth, m.secondRowTop},
        {"remark", "备注:", "edit", 255, 0x80, 640 + 2 * valueWidth, 820 + 2 * valueWidth,
         820 + 3 * valueWidth, m.secondRowTop},
    };
    PssNoteFields(*root, fields, rowHeight, "op_time", now);

    if (CControlItem* goods = PssNoteChild(*root, "PSS_P_ORDER_GOODS_LIST", "", "list", "table")) {
        goods->table_name = "PSS_P_ORDER_GOODS_LIST";
        goods->ui_table = "ui_pss_p_order_goods_list";
        goods->value_rc.SetRect(100, m.tableTop, pageWidth - 100, m.tableTop + m.tableHeight);
        goods->fmt |= kFmtNumeric | kFmtFramed;
        goods->grid_color = kPaletteGrey230GridLine;
        PssNoteGoodsColumns(*goods, pageWidth);
    }

    PssNoteSignatureBar(*root, {pageWidth, m.barTop, rowHeight, valueWidth}, operatorName);
    return root;
}
