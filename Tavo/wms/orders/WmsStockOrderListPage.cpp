/*
 * Drives a stock order list from a variant row, so that one class serves both directions of stock
 * movement. Layout tries the rows once and repeats them with a separate tool row if something did
 * not fit. Commands pass a permission check, then the variant's tables, then the fixed cases, and
 * what remains goes to the base page.
 */
#include "Tavo/wms/orders/WmsStockOrderListPage.h"
#include "Tavo/framework/dialog/Commands.h"

#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"

#include <algorithm>

bool IsWaitingStockOrder(const CRZTable& record)
{
    return record.GetValue("wms_order_state") == "waiting";
}

bool IsDoneStockOrder(const CRZTable& record)
{
    return record.GetValue("wms_order_state") == "done";
}

bool IsDoneUnverifiedStockOrder(const CRZTable& record)
{
    // A value other than "1", an empty one included, counts as unverified.
    return IsDoneStockOrder(record) && record.GetValue("is_verified") != "1";
}

bool AnyStockOrder(const CRZTable& /*record*/)
{
    return true;
}

// The variant is kept by reference, so it must outlive the page.
CRZWMSStockOrderListPage::CRZWMSStockOrderListPage(CWnd* pParentWnd, const WmsStockOrderListVariant& variant)
    : CRZWMSOrderMgSubDlg(pParentWnd, variant.page), m_variant(variant)
{
    m_keyColumn = "number";
    orderKind = variant.kind;
}

void CRZWMSStockOrderListPage::OnLayout()
{
    // The rows as they are, and again with a row of the tools' own where some found no room.
    m_toolsOwnRow = false;
    if (!LayOutRows()) {
        m_toolsOwnRow = true;
        (void)LayOutRows();
    }
    // The base layout runs once, after whichever pass placed the rows last.
    CRZWMSOrderMgSubDlg::OnLayout();
}

bool CRZWMSStockOrderListPage::LayOutRows()
{
    return PlaceOrderCaptionRow(LayoutOrderQueryBar(), 3, m_variant.excelBeforeActions);
}

int CRZWMSStockOrderListPage::OnCommandId(int code, int id)
{
    // A command reaches the page from its button, a key or a post: one whose button the user is
    // not shown does not run.
    if (ToolRefused(m_variant.page.tools, id))
        return 1;
    // The variant's tables are searched before the switch, so a command listed in them takes
    // precedence over a fixed case with the same id.
    for (const WmsChosenOrderPost& post : m_variant.posts) {
        if (post.command == id) {
            PostChosenOrders(post.onChecked, post.onCurrent, post.oneClosing, post.severalClosing, post.path);
            return 1;
        }
    }
    for (const WmsWarehousePost& post : m_variant.warehousePosts) {
        if (post.command == id) {
            PostWarehouseRequest(post.path);
            return 1;
        }
    }
    // Returning 1 here keeps the command from reaching the base page.
    if (std::ranges::find(m_variant.swallowed, id) != m_variant.swallowed.end())
        return 1;
    switch (id) {
    case kCmdStorageFeeJob:
        RunStorageFeeJob(m_variant.storageFeeQuestion, m_variant.storageFeePath);
        return 1;
    case kCmdAsnOrder:
        OpenWmsOrderDlg(1, m_variant.kind, m_variant.newOrderType, "A");
        return 1;
    case kCmdNew:
        OpenWmsOrderDlg(1, m_variant.kind, m_variant.newOrderType, "D");
        return 1;
    case kCmdView:
        OpenWmsOrderDlg(3, m_variant.kind, "", "D");
        return 1;
    default:
        return CRZWMSOrderMgSubDlg::OnCommandId(code, id);
    }
}

void CRZWMSStockOrderListPage::OnListActivate(int /*code*/, int /*listId*/)
{
    // Mode 3 with an empty order type is the same call as the view command makes.
    OpenWmsOrderDlg(3, m_variant.kind, "", "D");
}

void CRZWMSStockOrderListPage::OnModify(int /*code*/, int /*id*/)
{
    // Mode 2 edits, where 1 creates and 3 views; only creating passes an order type.
    OpenWmsOrderDlg(2, m_variant.kind, "", "D");
}
