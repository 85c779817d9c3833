#pragma once
// CRZExpenseTypeMgDlg: "报销类型管理", every expense type of the branch with the accounting item
// its claims are booked under; types are added and opened in the type editor and deleted.

#include "Tavo/framework/forms/RZBaseDlg.h"

class CRZExpenseTypeMgDlg : public CRZBaseDlg
{
  public:
    static constexpr const char* kList = "expense_type_list";

    explicit CRZExpenseTypeMgDlg(CWnd* pParentWnd);

    BOOL OnInitDialog() override;
    void BuildLayout();
    void BuildListColumns(CControlItem* list) override;
    void QueryTypes();
    void OnAdd(int code, int id) override;
    void OnListActivate(int code, int listId) override;
    int OnCommandId(int code, int id) override;
    void UpdateButtons() override;
    // 1 a new type, any other mode the current row's type.
    void OpenTypeEditor(int mode);
};
