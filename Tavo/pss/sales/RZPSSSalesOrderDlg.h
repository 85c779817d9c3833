#pragma once
// CRZPSSSalesOrderDlg: 销售订单, the editor of one sales order of the purchase-sales-stock
// ledger. A header (customer, warehouse, dates, consignee, carrier and driver, freight and
// loading fees, the total, the state) over the goods lines, each drawn from a stock row with
// its quantity, location, batch, price and subtotal. New orders are entered, stored ones shown
// read-only until 修改; the total follows the lines; the order is stocked out with its out time
// and its out-note and delivery note printed from here.

#include "Tavo/framework/forms/RZBaseDlg.h"

#include <memory>

struct DialogOpenArgs;
struct SalesOrderSituation;

class CRZPSSSalesOrderDlg : public CRZBaseDlg
{
  public:
    static constexpr const char* kTable = "PSS_S_ORDER";
    static constexpr const char* kGoodsList = "PSS_S_ORDER_GOODS_LIST";

    explicit CRZPSSSalesOrderDlg(CWnd* pParentWnd = nullptr);
    ~CRZPSSSalesOrderDlg() override;
    // The seam's creator: new-order mode with the chosen customer, or a stored order by its id.
    static std::unique_ptr<CMyDialog> MakeForOpener(const DialogOpenArgs& args);

    BOOL OnInitDialog() override;
    // The default layout of the out-note and the delivery note; needs no window.
    CControlItem* BuildPrintLayout(const CString& printType, int landscape) override;
    void BuildListColumns(CControlItem* list) override;
    void OnQueryData(CAPPParamItem* reply) override;
    void UpdateButtons() override;
    int OnCommandId(int code, int id) override;
    void SetupEditableColumns(CControlItem* list) override;
    void OnListRowChanged(WPARAM listId, LPARAM lParam) override;
    void OnListCellChanged(WPARAM listId, LPARAM lParam) override;
    void OnDeleteReply(CAPPParamItem* reply) override;
    // The order's row arrives with its goods lines inside; they go to the goods list.
    void ShowRowInForm(CControlItem* form, CAPPParamItem* row) override;

    void BuildForm();
    void AddButtonBar();

    // ---- goods lines ----
    void AddGoodsFromStock();
    void CopyGoodsLine();
    void DeleteGoodsLine();
    // Rows whose record is missing or whose id reads as 0.
    [[nodiscard]] int CountUnsavedLines() const;
    // An empty line at the end unless a line of zero quantity is there already.
    void EnsureBlankLine();
    // A committed cell edit of the goods list, by its column.
    void OnGoodsCellChanged(int rowId, int column);
    // total_fee from the goods lines' subtotals.
    void UpdateFeeTotals();
    // ---- end of goods lines ----

    void StockOut();

    [[nodiscard]] CControlItem* GoodsList() const;
    [[nodiscard]] CMyListCtrl* GoodsGrid() const;
    [[nodiscard]] CString EffectiveState() const;
    [[nodiscard]] SalesOrderSituation Situation() const;

  private:
    void ApplyNewOrderDefaults();
    void PrintOrder(const char* printType);
    // The line's subtotal after its price or quantity changed; false when the product does not
    // fit (warned; the cell keeps its value).
    bool RecalcSubtotal(int rowId);
};
