#pragma once
// CRZWMSEOrderMgSubDlg: "订单管理", the e-commerce orders in a paged grid under a query bar.
// One toolbar button per workflow step and one per undo move the ticked orders (or the current
// one) from review through picking, check, packing and dispatch to completion; the page also
// invalidates, deletes, imports, exports, asks for express numbers and opens the order form.

#include "Tavo/wms/eorders/EOrderRowPainter.h"
#include "Tavo/wms/orders/RZWMSOrderMgSubDlg.h"

class CRZWMSEOrderMgSubDlg : public CRZWMSOrderMgSubDlg
{
  public:
    static constexpr const char* kList = "wms_e_order_mg_table";
    static constexpr const char* kExpressPath = "/api/getWMSEOrderExpress";

    explicit CRZWMSEOrderMgSubDlg(CWnd* pParentWnd);
    ~CRZWMSEOrderMgSubDlg() override;

    void OnLayout() override;
    void PaintRowState(CMyListCtrl* grid, int rowId, CRZTable* record) override;
    void OnListActivate(int code, int listId) override;
    int OnCommandId(int code, int id) override;
    void OnNew(int code, int id) override;

    // The express numbers of the ticked orders; nothing without a ticked row.
    void RequestExpressNumbers();

  private:
    // The toolbar after the list's caption; records where it ends.
    void BuildToolbar(CControlItem* list);

    CEOrderRowPainter m_painter;
};
