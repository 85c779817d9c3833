#pragma once
// CRZWMSInventoryHistorySubDlg: the page "历史库存". Each customer's stock of each goods item in
// each warehouse on a chosen day: opening stock, in, out and balance in units, pieces, weight,
// tonnes and volume, split on request by batch, goods sub-code or stock-in name, with a goods
// code search as the user types and the month-of-daily-totals export.

#include "Tavo/framework/lists/RZMainClientSubDlg.h"

class CRZWMSInventoryHistorySubDlg : public CRZMainClientSubDlg
{
  public:
    static constexpr const char* kList = "wms_inventory_history";
    static constexpr UINT_PTR kSearchTimer = 10;
    static constexpr UINT kSearchPeriodMs = 500;

    explicit CRZWMSInventoryHistorySubDlg(CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;
    void OnLayout() override;
    // "rz_query_type" from the three split options; nothing when none is ticked.
    void AddQueryType(CAPPParamItem* params) override;
    // A typed goods code marks a search for the next tick of timer 10.
    void OnItemModified(int code, int id) override;
    // The fixed colours of the named cells.
    void PaintRowState(CMyListCtrl* grid, int rowId, CRZTable* record) override;
    // The goods whose code starts with the text, for the goods-code drop-down.
    void SearchGoods(const CString& customerId, const CString& number);

    [[nodiscard]] bool IsGoodsSearchPending() const { return m_bGoodsSearchPending; }

  protected:
    void OnTimer(UINT_PTR nIDEvent);

    DECLARE_MESSAGE_MAP()

  private:
    bool m_bGoodsSearchPending = false;
};
