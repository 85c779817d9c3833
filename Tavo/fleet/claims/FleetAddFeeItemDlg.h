#pragma once
// CFleetAddFeeItemDlg: "费用类型选择", the company's fee items with a check box each. On 确定 the
// ticked fee items, in list order, wait in the result for the opener, which copies what it needs
// before the chooser goes.

#include "Tavo/framework/forms/RZBaseDlg.h"
#include "Tavo/schema/registry/RZTableContainer.h"

class CAPPParamItem;

class CFleetAddFeeItemDlg : public CRZBaseDlg
{
  public:
    static constexpr const char* kTable = "RZ_FEE_ITEM";
    static constexpr const char* kList = "FEE_ITEM_LIST";

    explicit CFleetAddFeeItemDlg(CWnd* pParentWnd);
    ~CFleetAddFeeItemDlg() override;

    BOOL OnInitDialog() override;
    void BuildListColumns(CControlItem* list) override;
    void UpdateButtons() override;
    // The ticked rows into the result, each record leaving the list's own container.
    BOOL ValidateForm() override;
    // The fee items of one expense type (the record's expense_type) instead of the global ones.
    void UseExpenseType(const CString& expenseType);

    bool m_globalMode = true;
    // The ticked fee items after 确定; they live as long as the chooser.
    CRZTableContainer m_result;
    // Where an opener through the dialog factory takes them: one "item" per ticked fee item, in
    // list order, with the record's fields; owned by the opener.
    CAPPParamItem* m_resultTree = nullptr;
};
