#pragma once
// COrderFeeItemMgSubDlg: "费用项维护", the order types on the left and the fee items of the chosen
// one on the right: flags toggled in place, items moved up and down, the list saved in its new
// order, and one item's texts edited in 费用信息.

#include "Tavo/framework/lists/RZMainClientSubDlg.h"

class COrderFeeItemMgSubDlg : public CRZMainClientSubDlg
{
  public:
    static constexpr const char* kTypes = "order_fee_mg";
    static constexpr const char* kItems = "order_fee_list";

    explicit COrderFeeItemMgSubDlg(CWnd* parent);

    void OnLayout() override;
    void BuildListColumns(CControlItem* list) override;
    void UpdateButtons() override;
    // A new current order type lists its fee items.
    void OnItemChanged(int code, int id) override;
    void OnListActivate(int code, int listId) override;
    int OnCommandId(int code, int id) override;
    void OnListCellClicked(WPARAM listId, LPARAM lParam) override;
    // The fee items in their shown order, numbered from 1.
    void SaveForm(int code, int id) override;
    // Replies for an order type chosen before are dropped; a full chunk asks for the next.
    void OnQueryData(CAPPParamItem* reply) override;

    void OpenFeeItemEditor();

  private:
    void QueryFeeItems(int offset);
    [[nodiscard]] CMyListCtrl* ItemsGrid() const;

    CString m_typeId;
    // The number of the fee-item query of the current order type, and whether all its chunks
    // are in: only a whole list is saved, so that no item loses its place.
    int m_feeSeq = 0;
    bool m_feesComplete = false;
};
