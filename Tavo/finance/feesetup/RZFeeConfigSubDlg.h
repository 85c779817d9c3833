#pragma once
// CRZFeeConfigSubDlg: "费用配置", the order types on the left and the fees bound to the chosen one
// on the right; fees are added and opened in their editor, deleted, switched off and put in
// order, and the order is saved.

#include "Tavo/framework/lists/RZMainClientSubDlg.h"

class CRZFeeConfigSubDlg : public CRZMainClientSubDlg
{
  public:
    static constexpr const char* kTypes = "fee_cfg_mg";
    static constexpr const char* kFees = "order_r_fee_list";

    explicit CRZFeeConfigSubDlg(CWnd* pParentWnd);

    BOOL OnInitDialog() override;
    void OnLayout() override;
    void BuildListColumns(CControlItem* list) override;
    void OnListActivate(int code, int listId) override;
    void OnItemChanged(int code, int id) override;
    void OnQueryFinished(int code, const char* tag) override;
    void OnListCellClicked(WPARAM listId, LPARAM lParam) override;
    void FillListFromReply(CControlItem* list, CAPPParamItem* rows, int offset) override;
    // The order and the 停用 marks of the shown fees, numbered from the page's offset.
    void SaveForm(int code, int id) override;
    void UpdateButtons() override;
    // 刷新: the order types asked for again; 添加: a new fee of the chosen type.
    void RefreshOrderTypes();
    void NewFee();
    // Mode 1 a new fee of the chosen order type, any other mode the fee list's current row.
    void OpenFeeEditor(int mode);

    [[nodiscard]] const CString& ChosenOrderNameId() const { return m_orderNameId; }

  private:
    // The left list's selected order type becomes the chosen one and its fees are listed.
    void ChooseOrderType();
    // True while an order type is chosen and every fee shown belongs to it.
    [[nodiscard]] bool FeesAreOfChosenType() const;

    CString m_orderNameId;
    CString m_orderName;
    int m_feeOffset = 0;
};
