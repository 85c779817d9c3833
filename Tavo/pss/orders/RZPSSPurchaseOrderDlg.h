#pragma once
// CRZPSSPurchaseOrderDlg: 采购订单, the editor of one purchase order of the purchase-sales-stock
// ledger. A header (supplier, warehouse, dates, carrier and driver, freight and unloading fees,
// the purchase and stock-in totals, the state) over the goods lines, each with purchase and
// stock-in quantities, price, subtotals, location and batch. New orders are entered, stored
// ones shown read-only until 修改; the order's totals follow its lines; the order is stocked in
// and its receiving and stock-in notes printed from here.

#include "Tavo/framework/forms/RZBaseDlg.h"
#include "Tavo/framework/dialog/Commands.h"

#include <memory>

struct DialogOpenArgs;
struct PurchaseOrderSituation;

class CRZPSSPurchaseOrderDlg : public CRZBaseDlg
{
  public:
    static constexpr const char* kTable = "PSS_P_ORDER";
    static constexpr const char* kGoodsList = "PSS_P_ORDER_GOODS_LIST";


    explicit CRZPSSPurchaseOrderDlg(CWnd* pParentWnd = nullptr);
    ~CRZPSSPurchaseOrderDlg() override;
    // The seam's creator: new-order mode with the picked supplier, or a stored order by its id.
    static std::unique_ptr<CMyDialog> MakeForOpener(const DialogOpenArgs& args);

    BOOL OnInitDialog() override;
    // The default layout of the receiving and stock-in notes; needs no window.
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
    void BuildButtonBar();

    // ---- goods lines ----
    void AddGoodsFromPicker();
    void CopyGoodsLine();
    void DeleteGoodsLine();
    void AddBlankGoodsLine();
    [[nodiscard]] int CountUnsavedLines() const;
    // A committed cell edit of the goods list, by its column.
    void OnGoodsCellChanged(int rowId, int column);
    // total_fee and p_total_fee from the goods lines' subtotals.
    void ApplyListTotals();
    // ---- end of goods lines ----

    // ---- stock-in and the location search ----
    void StockIn();
    void ModifyStockInTime();
    void FillLocationDropDown(CAPPParamItem* reply);
    // Set when a line's location changed; the next tick of timer 10 searches once for it.
    int m_locationSearchPending = 0;
    // ---- end of stock-in ----

    [[nodiscard]] CControlItem* GoodsList() const;
    [[nodiscard]] CMyListCtrl* GoodsGrid() const;
    [[nodiscard]] CString EffectiveState() const;
    [[nodiscard]] PurchaseOrderSituation Situation() const;

  protected:
    void OnTimer(UINT_PTR nIDEvent);
    DECLARE_MESSAGE_MAP()

  private:
    void ApplyNewOrderDefaults();
    void PrintOrder(const char* printType);
    void SearchLocation();
    // The line's subtotals after its price or a quantity changed; false when a product does
    // not fit (warned; the cells keep their values).
    bool RecalcSubtotals(int rowId);
    void RecalcMeasuredVolume(int rowId);
};
