#pragma once
// CRZPSSSalesOrderDlg: 销售订单, the editor of one sales order of the purchase-sales-stock
// ledger. A header (customer, warehouse, dates, consignee, carrier and driver, freight and
// loading fees, the total, the state) over the goods lines, each drawn from a stock row with
// its quantity, location, batch, price and subtotal: the order editor's row for sales, with
// goods drawn from the stock, one subtotal a line and 出库 with its out time as its stock move.

#include "Tavo/pss/common/PssOrderEditor.h"

#include <memory>

struct DialogOpenArgs;

class CRZPSSSalesOrderDlg : public CRZPSSOrderEditor
{
  public:
    static constexpr const char* kTable = "PSS_S_ORDER";
    static constexpr const char* kGoodsList = "PSS_S_ORDER_GOODS_LIST";

    explicit CRZPSSSalesOrderDlg(CWnd* pParentWnd = nullptr);
    ~CRZPSSSalesOrderDlg() override;
    // The seam's creator: new-order mode with the chosen customer, or a stored order by its id.
    static std::unique_ptr<CMyDialog> MakeForOpener(const DialogOpenArgs& args);

    // The default layout of the out-note and the delivery note; needs no window.
    CControlItem* BuildPrintLayout(const CString& printType, int landscape) override;
    int OnCommandId(int code, int id) override;

    // ---- goods lines ----
    void AddGoodsFromStock();
    void CopyGoodsLine() override;
    // An empty line at the end unless a line of zero quantity is there already.
    void EnsureBlankLine() override;
    void OnGoodsCellChanged(int rowId, int column) override;
    // total_fee from the goods lines' subtotals.
    void ApplyListTotals() override;
    // ---- end of goods lines ----

    void StockOut();

  private:
    // The line's subtotal after its price or quantity changed; false when the product does not
    // fit (warned; the cell keeps its value).
    bool RecalcSubtotal(int rowId);
};
