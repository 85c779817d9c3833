/*
 * Works out the positions on a printed sales note and builds the item tree from them.
 * SalesNoteMeasuresFor derives the columns and the bar's rows from the shared page sizes;
 * BuildSalesNoteLayout uses those figures to add the heading, fields, goods table and signature
 * bar to one root. Neither function keeps state, so each call gives a fresh result.
 */
#include "Tavo/pss/sales/SalesOrderNoteLayout.h"

#include "Tavo/pss/common/PssNoteParts.h"
#include "Tavo/schema/registry/ControlItem.h"

SalesNoteMeasures SalesNoteMeasuresFor(bool landscape)
{
    const PssOrderNotePage page = PssOrderNotePageFor(landscape);
    SalesNoteMeasures m{};
    m.pageWidth = page.pageWidth;
    m.pageHeight = page.pageHeight;
    m.rowHeight = page.rowHeight;
    m.valueWidth = page.valueWidth;
    m.headerTop = page.headerTop;
    // The first field's value starts at 460 and each later caption takes 180. With a valueWidth of
    // 400 the second column starts at 860 and the third at 1440.
    m.secondColumn = 460 + m.valueWidth;
    m.thirdColumn = m.secondColumn + 180 + m.valueWidth;
    m.tableTop = page.tableTop;
    m.tableHeight = page.tableHeight;
    m.barTop = page.barTop;
    // With a rowHeight of 80 the operator's row lies 20 below the bar's top and the signatures 140
    // below it.
    m.operatorTop = m.barTop + m.rowHeight / 4;
    m.signatureTop = m.operatorTop + m.rowHeight + m.rowHeight / 2;
    // The 200 is the 100 left free on either side of the goods table. A portrait width of 2100
    // gives 1900 / 11 = 172, the remainder dropped.
    m.goodsUnit = (m.pageWidth - 200) / 11;
    m.dateUnit = m.valueWidth / 9;
    return m;
}

CControlItem* BuildSalesNoteLayout(const CString& tableName, bool landscape, const CString& heading,
                                   const CString& operatorName, const CString& now)
{
    const PssOrderNotePage page = PssOrderNotePageFor(landscape);
    const SalesNoteMeasures m = SalesNoteMeasuresFor(landscape);
    const int pageWidth = m.pageWidth;
    const int rowHeight = m.rowHeight;
    const int valueWidth = m.valueWidth;
    const int headerTop = m.headerTop;

    CControlItem* root = PssOrderNoteRoot(tableName, page);

    // The id stays in the tree as an item but is not shown.
    if (CControlItem* id = PssNoteChild(*root, "custom_id", "", "", "id"))
        id->visible = 0;
    PssNoteHeading(*root, heading + "【入库单】", pageWidth, rowHeight);

    // The last four numbers are caption left, value left, value right and row top; each value ends
    // where the next column's caption begins.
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

    // Top and bottom are both tableTop, so this rectangle sets the table's left and right edges
    // and has no height.
    if (CControlItem* goods =
            PssOrderNoteGoods(*root, "PSS_S_ORDER_GOODS_LIST", "ui_pss_s_order_goods_list", page))
        goods->name_rc.SetRect(100, m.tableTop, pageWidth - 100, m.tableTop);

    PssNoteSignatureBar(*root, {pageWidth, m.barTop, rowHeight, valueWidth}, operatorName);
    return root;
}
