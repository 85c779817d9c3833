#pragma once
// CRZPSSPurchaseOrderDlg: 采购订单, the editor of one purchase order of the purchase-sales-stock
// ledger. A header (supplier, warehouse, dates, carrier and driver, freight and unloading fees,
// the purchase and stock-in totals, the state) over the goods lines, each with purchase and
// stock-in quantities, price, subtotals, location and batch: the order editor's row for
// purchases, with goods picked from the supplier's catalogue, two subtotals a line, the
// location search and 入库 as its stock move.

#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/pss/common/PssOrderEditor.h"

#include <memory>

struct DialogOpenArgs;

class CRZPSSPurchaseOrderDlg : public CRZPSSOrderEditor
{
  public:
    static constexpr const char* kTable = "PSS_P_ORDER";
    static constexpr const char* kGoodsList = "PSS_P_ORDER_GOODS_LIST";

    explicit CRZPSSPurchaseOrderDlg(CWnd* pParentWnd = nullptr);
    ~CRZPSSPurchaseOrderDlg() override;
    // The seam's creator: new-order mode with the picked supplier, or a stored order by its id.
    static std::unique_ptr<CMyDialog> MakeForOpener(const DialogOpenArgs& args);

    // The default layout of the receiving and stock-in notes; needs no window.
    CControlItem* BuildPrintLayout(const CString& printType, int landscape) override;
    void OnQueryData(CAPPParamItem* reply) override;
    int OnCommandId(int code, int id) override;

    // ---- goods lines ----
    void AddGoodsFromPicker();
    void CopyGoodsLine() override;
    // One empty line kept for entry: none is added while an empty one is there, and surplus
    // unsaved empty lines go.
    void EnsureBlankLine() override;
    void OnGoodsCellChanged(int rowId, int column) override;
    // total_fee and p_total_fee from the goods lines' subtotals.
    void ApplyListTotals() override;
    // ---- end of goods lines ----

    // ---- stock-in and the location search ----
    void StockIn();
    void ModifyStockInTime();
    void FillLocationDropDown(CAPPParamItem* reply);
    // Set when a line's location changed; the next tick of timer 10 searches once for it.
    int m_locationSearchPending = 0;
    // ---- end of stock-in ----

  protected:
    void OnTimer(UINT_PTR nIDEvent);
    DECLARE_MESSAGE_MAP()

  private:
    void SearchLocation();
    // The line's subtotals after its price or a quantity changed; false when a product does not
    // fit (warned; the cells keep their values).
    bool RecalcSubtotals(int rowId);
    void RecalcMeasuredVolume(int rowId);
};
