#pragma once
// The pages whose list holds the waybills waiting to leave (发地仓库 and the loading workbench's
// waiting list): a waybill changed elsewhere is looked up again and merged into its row by id, an
// order changed elsewhere brings its waybills back the same way, and each row shows the days its
// waybill has waited.

#include "Tavo/framework/lists/RZTMSMainClientSubDlg.h"
#include "Tavo/tms/WaitingWaybillRows.h"

class CWaitingWaybillsPage : public CRZTMSMainClientSubDlg
{
  public:
    // Every changed, inserted or invalidated record of the three tables goes to one routing.
    void OnRecordChanged(const CString& eventName, CAPPParamItem* row) override;
    void OnRecordInvalidated(const CString& eventName, CAPPParamItem* row) override;
    void RefreshEventRow(const CString& eventName, CAPPParamItem* row) override;
    // Looked-up rows merged by id: a waybill no longer waiting (or deleted) leaves the list, a
    // new waiting one is appended.
    void ApplyReplyRows(CControlItem* list, CAPPParamItem* items) override;
    void FillListFromReply(CControlItem* list, CAPPParamItem* rows, int offset) override;
    void FormatRow(CMyListCtrl* grid, int rowId, CRZTable* record) override;
    // The framework's formatting, then the whole days since acceptance ("" below one day).
    void FormatRecord(CAPPParamItem* row) override;

    // Grid rows looked at by lookup merges and row refreshes since the last reset: a merge
    // costs per changed row, whatever the list holds.
    [[nodiscard]] long long MergeVisits() const { return m_waitingRows.Visits(); }
    void ResetMergeVisits() { m_waitingRows.ResetVisits(); }

  protected:
    // The page of the def whose waiting list is the named one; the waybills of a changed order
    // are asked for at that site type (none when null).
    CWaitingWaybillsPage(CWnd* pParentWnd, const ListPageDef& def, const char* waitingList,
                         const char* orderEventSiteType);

    [[nodiscard]] CMyListCtrl* WaitingGrid() const;

    WaitingWaybillRows m_waitingRows;

  private:
    void RouteRecordEvent(const CString& eventName, CAPPParamItem* row);

    const char* m_waitingList;
    const char* m_orderEventSiteType;
};
