#pragma once
// CRZFeeItemMgDlg: "费用类型管理", the fee items of one expense type, with adding (in the fee item
// editor) and deleting. The opener hands the type's "expense_type_id" and "name".

#include "Tavo/framework/forms/RZBaseDlg.h"

class CRZFeeItemMgDlg : public CRZBaseDlg
{
  public:
    static constexpr const char* kList = "fee_item_list";
    static constexpr const char* kLayout = "ui_table_rz_fee_item";

    explicit CRZFeeItemMgDlg(CWnd* pParentWnd);

    BOOL OnInitDialog() override;
    void BuildForm();
    void BuildListColumns(CControlItem* list) override;
    void QueryItems();
    int OnCommandId(int code, int id) override;
    void UpdateButtons() override;
    void OnAdd();
};
