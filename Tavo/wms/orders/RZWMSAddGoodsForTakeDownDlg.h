#pragma once
// CRZWMSAddGoodsForTakeDownDlg: the take-down picker ("选择下架商品和数量"). For one goods line of a
// stock-out order it lists the valid location stock of the goods for the order's customer; the
// user types how much to take from each stock row, sees the planned, chosen and remaining
// quantities and each row coloured against its stock, and OK hands back the rows with a
// positive quantity.

#include "Tavo/framework/forms/RZBaseDlg.h"
#include "Tavo/schema/registry/RZTableContainer.h"

class CRZWMSAddGoodsForTakeDownDlg : public CRZBaseDlg
{
  public:
    explicit CRZWMSAddGoodsForTakeDownDlg(CWnd* pParentWnd);
    ~CRZWMSAddGoodsForTakeDownDlg() override;

    BOOL OnInitDialog() override;
    void BuildListColumns(CControlItem* list) override;
    // 出数量 against the row's stock: the row's colour, and 已选 and 剩余 of the whole list.
    void FormatRow(CMyListCtrl* grid, int rowId, CRZTable* record) override;
    void OnItemModified(int code, int id) override;
    void OnItemChanged(int code, int id) override;
    void OnQueryFinished(int code, const char* tag) override;
    void SetupEditableColumns(CControlItem* list) override;
    void OnListRowChanged(WPARAM listId, LPARAM lParam) override;
    void OnQueryReplyDone(CAPPParamItem* reply) override;
    // Copies of the visible rows with a positive quantity into the result; always TRUE.
    BOOL ValidateForm() override;
    void BuildLayout();
    [[nodiscard]] CRZTableContainer& GetSelectedGoods() { return m_selectedGoods; }

    // What the opener hands over (UTF-8, the plan as six-decimal text).
    CString goodsNumber;
    CString planQuantity;
    CString batch;
    CString customerId;
    CString customerName;
    CString warehouseId;
    CString warehouseName;

  private:
    // 已选 and 剩余 from the list's records.
    void UpdateChosenTotals();

    CRZTableContainer m_selectedGoods;
    // The chosen total is worked out once per chunk while rows arrive, not once per row.
    bool m_loading = false;
};
