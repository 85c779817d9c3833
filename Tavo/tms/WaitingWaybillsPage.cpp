/*
 * Keeps a list of waiting waybills current as records change elsewhere. Events for transport and
 * transfer orders become a lookup of their waybills, while waybill events go to the base class's
 * refresh; ApplyReplyRows merges the rows that come back. The row index m_waitingRows ties the
 * overrides together: FillListFromReply clears it, FormatRow fills it and the merge reads it.
 */
#include "Tavo/tms/WaitingWaybillsPage.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "Tavo/tms/OrderEventWaybills.h"
#include "src/params/ParamItem.h"

// Both strings are kept as bare pointers, so they must outlive the page; literals do.
CWaitingWaybillsPage::CWaitingWaybillsPage(CWnd* pParentWnd, const ListPageDef& def, const char* waitingList,
                                           const char* orderEventSiteType)
    : CRZTMSMainClientSubDlg(pParentWnd, def), m_waitingList(waitingList),
      m_orderEventSiteType(orderEventSiteType)
{
}

CMyListCtrl* CWaitingWaybillsPage::WaitingGrid() const
{
    return ListGridOf(FindItem(m_waitingList));
}

void CWaitingWaybillsPage::OnRecordChanged(const CString& eventName, CAPPParamItem* row)
{
    RouteRecordEvent(eventName, row);
}

void CWaitingWaybillsPage::OnRecordInvalidated(const CString& eventName, CAPPParamItem* row)
{
    RouteRecordEvent(eventName, row);
}

void CWaitingWaybillsPage::RefreshEventRow(const CString& eventName, CAPPParamItem* row)
{
    // Waybill events need no routing here, since RouteRecordEvent would hand them to the same base
    // method.
    if (eventName == "rz_transport_order" || eventName == "rz_transfer_order")
        RouteRecordEvent(eventName, row);
    else
        CRZTMSMainClientSubDlg::RefreshEventRow(eventName, row);
}

void CWaitingWaybillsPage::RouteRecordEvent(const CString& eventName, CAPPParamItem* row)
{
    if (eventName == "rz_shipping_order") {
        CRZTMSMainClientSubDlg::RefreshEventRow(eventName, row);
        return;
    }
    // The waybills of that order, whatever their state: those no longer waiting leave the list.
    CAPPParamItem params;
    // When the event yields no waybills to ask for, no request is sent.
    if (!WaybillsOfOrderEvent(eventName, row, m_queryType, params))
        return;
    if (m_orderEventSiteType != nullptr)
        params.AddChild("site_type", m_orderEventSiteType);
    SendLookupQuery("/api/queryRZSOrder", m_waitingList, &params, 0, GetPageSize());
}

void CWaitingWaybillsPage::FillListFromReply(CControlItem* list, CAPPParamItem* rows, int offset)
{
    // A first page, or any page when paged, replaces the rows.
    if ((offset == 0 || m_pagingMode != 0) && list != nullptr && list->name == m_waitingList)
        m_waitingRows.Clear();
    // The index is cleared before the base fills the list, because rows drawn during the fill are
    // noted through FormatRow; clearing afterwards would lose them. Without paging, a chunk at
    // offset 50 adds to the list and the earlier entries stay.
    CRZTMSMainClientSubDlg::FillListFromReply(list, rows, offset);
}

void CWaitingWaybillsPage::FormatRow(CMyListCtrl* grid, int rowId, CRZTable* record)
{
    CRZTMSMainClientSubDlg::FormatRow(grid, rowId, record);
    // Row ids mean something only within their own grid, so rows of other grids must not enter the
    // index.
    if (record != nullptr && grid == WaitingGrid())
        m_waitingRows.Note(rowId, *record);
}

void CWaitingWaybillsPage::ApplyReplyRows(CControlItem* list, CAPPParamItem* items)
{
    // Replies for another list, or arriving without a grid, container or items, take the base
    // class's path.
    CMyListCtrl* grid = list != nullptr && list->name == m_waitingList ? WaitingGrid() : nullptr;
    CRZTableContainer* container = grid != nullptr ? FindTableContainer(list->name) : nullptr;
    if (container == nullptr || items == nullptr) {
        CRZTMSMainClientSubDlg::ApplyReplyRows(list, items);
        return;
    }
    // Merge calls back into this page's FormatRecord and FormatRow, which is how appended rows get
    // their days and their index entry.
    m_waitingRows.Merge(*this, *grid, *container, *items);
    // Rows came and went: the buttons follow the rows that stay.
    UpdateButtons();
}

void CWaitingWaybillsPage::FormatRecord(CAPPParamItem* row)
{
    CRZTMSMainClientSubDlg::FormatRecord(row);
    if (row != nullptr)
        SetDaysInStock(*row);
}
