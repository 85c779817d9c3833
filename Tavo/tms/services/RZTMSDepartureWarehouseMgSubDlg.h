#pragma once
// CRZTMSDepartureWarehouseMgSubDlg: the page "发地仓库" of the waybills that wait in the
// branch's departure warehouse. The dispatch commands are the transport base's; the page keeps
// its rows current while other pages dispatch waybills (re-read rows found through an id index,
// so that a page of thousands of rows takes each event in constant time) and shows the days
// each waybill has waited.

#include "Tavo/tms/WaitingWaybillsPage.h"

class CRZTMSDepartureWarehouseMgSubDlg : public CWaitingWaybillsPage
{
  public:
    static constexpr const char* kList = "departure_mg_table";

    explicit CRZTMSDepartureWarehouseMgSubDlg(CWnd* pParentWnd = nullptr);

    void OnLayout() override;
    // "fee|receipt" after the page's query type, and the origin site.
    void AddQueryType(CAPPParamItem* params) override;
    void OnNew(int code, int id) override;

  private:
    void AddToolbarButtons(CControlItem* list);
};
