#pragma once
// CRZTMSDepartureWarehouseMgSubDlg: the page "发地仓库" of the waybills that wait in the
// branch's departure warehouse. The dispatch commands are the transport base's; the page keeps
// its rows current while other pages dispatch waybills (re-read rows found through an id index,
// so that a page of thousands of rows takes each event in constant time) and shows the days
// each waybill has waited.

#include "Tavo/framework/lists/RZTMSMainClientSubDlg.h"

#include "Tavo/tms/WaitingWaybillRows.h"

class CRZTMSDepartureWarehouseMgSubDlg : public CRZTMSMainClientSubDlg
{
  public:
    static constexpr const char* kList = "departure_mg_table";

    explicit CRZTMSDepartureWarehouseMgSubDlg(CWnd* pParentWnd = nullptr);

    void OnLayout() override;
    // "fee|receipt" after the page's query type, and the origin site.
    void AddQueryType(CAPPParamItem* params) override;
    void OnNew(int code, int id) override;
    // Every changed, inserted or invalidated record of the three tables goes to one routing.
    void OnRecordChanged(const CString& eventName, CAPPParamItem* row) override;
    void OnRecordInvalidated(const CString& eventName, CAPPParamItem* row) override;
    void RefreshEventRow(const CString& eventName, CAPPParamItem* row) override;
    // Re-read rows merged by id: a waybill no longer waiting (or deleted) leaves the list, a new
    // waiting one is appended.
    void ApplyReplyRows(CControlItem* list, CAPPParamItem* items) override;
    void FillListFromReply(CControlItem* list, CAPPParamItem* rows, int offset) override;
    void FormatRow(CMyListCtrl* grid, int rowId, CRZTable* record) override;
    // The framework's formatting, then the whole days since acceptance ("" below one day).
    void FormatRecord(CAPPParamItem* row) override;

  private:
    void AddToolbarButtons(CControlItem* list);
    void RouteRecordEvent(const CString& eventName, CAPPParamItem* row);

    WaitingWaybillRows m_waitingRows;
};
