#pragma once
// CRZDamagedListDlg (货损信息表): the damage records of one document, with the actions their
// states allow (作废, 删除, 审核, 取消审核, the handlings and their undo).

#include "Tavo/framework/forms/RZBaseDlg.h"

class CRZTable;

// Which of the ten actions a damage row allows, by its state and chosen handling.
[[nodiscard]] bool DamagedActionEnabled(int command, const CRZTable* row);

class CRZDamagedListDlg : public CRZBaseDlg
{
  public:
    explicit CRZDamagedListDlg(CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;
    int OnCommandId(int code, int id) override;
    void UpdateButtons() override;
    void OnListActivate(int code, int listId) override;
    void OnListSelChanged(int code, int listId) override;

  private:
    void BuildForm();
    void BuildListColumns(CControlItem* list);
    void AddActionButtons(CControlItem* list);
    void OpenProcessDialog(int command);
    void UndoProcess(int command);
    [[nodiscard]] const CRZTable* CurrentRow() const;
};
