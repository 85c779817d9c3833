/*
 * Builds the tree of a purchase order's printed note for one page orientation. The page measures
 * come first and the rest is placed from them: the root, an id child, the heading, two rows of
 * three fields, the goods table and the signature bar. The print type decides only the bracketed
 * title; both kinds of note share the remaining layout.
 */
#include "Tavo/pss/orders/PurchaseOrderNoteLayout.h"

#include "Tavo/pss/common/PssNoteParts.h"
#include "Tavo/schema/registry/ControlItem.h"

PurchaseNoteMeasures PurchaseNoteMeasuresFor(bool landscape)
{
    const PssOrderNotePage page = PssOrderNotePageFor(landscape);
    PurchaseNoteMeasures m{};
    m.pageWidth = page.pageWidth;
    m.pageHeight = page.pageHeight;
    m.rowHeight = page.rowHeight;
    m.valueWidth = page.valueWidth;
    m.firstRowTop = page.headerTop;
    // The second row starts where the first ends. A taller row moves it down but leaves the table
    // alone, since tableTop comes from the page.
    m.secondRowTop = m.firstRowTop + m.rowHeight;
    m.tableTop = page.tableTop;
    m.tableHeight = page.tableHeight;
    m.barTop = page.barTop;
    return m;
}

CControlItem* BuildPurchaseNoteLayout(const CString& tableName, const CString& printType, bool landscape,
                                      const CString& heading, const CString& operatorName, const CString& now)
{
    const PssOrderNotePage page = PssOrderNotePageFor(landscape);
    const PurchaseNoteMeasures m = PurchaseNoteMeasuresFor(landscape);
    const int pageWidth = m.pageWidth;
    const int rowHeight = m.rowHeight;
    const int valueWidth = m.valueWidth;

    CControlItem* root = PssOrderNoteRoot(tableName, page);
    root->alias = "o";

    (void)PssNoteChild(*root, "custom_id", "", "", "id");
    // Any print type other than pss_receiving_order gets the stock-in title.
    PssNoteHeading(*root, heading + (printType == "pss_receiving_order" ? "【收货单】" : "【入库单】"),
                   pageWidth, rowHeight);

    // Each cell gives the left edge of its caption, the edge where caption meets value, and the
    // value's right edge, and it starts where its neighbour ended. With a valueWidth of 300 the
    // first row runs 280, 460, 760, then 760, 940, 1240, then 1240, 1420, 1720.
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

    (void)PssOrderNoteGoods(*root, "PSS_P_ORDER_GOODS_LIST", "ui_pss_p_order_goods_list", page);

    PssNoteSignatureBar(*root, {pageWidth, m.barTop, rowHeight, valueWidth}, operatorName);
    return root;
}
