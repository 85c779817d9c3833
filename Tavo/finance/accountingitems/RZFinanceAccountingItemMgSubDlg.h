#pragma once
// CRZFinanceAccountingItemMgSubDlg: the branch's accounting items as a tree in one grid. Items
// are added at the top level or under the current item through the accounting-item editor,
// leaves are deleted, and the whole chart goes back to the service's defaults. Ticking an item
// ticks its subtree.

#include "Tavo/framework/lists/RZMainClientSubDlg.h"

#include <memory>
#include <vector>

class CRZTable;

class CRZFinanceAccountingItemMgSubDlg : public CRZMainClientSubDlg
{
  public:
    static constexpr const char* kList = "ui_table_rz_accounting_item_mg";
    static constexpr const char* kLayout = "ui_table_rz_account_item";
    static constexpr const char* kResetPath = "/api/resetRZAccountingItem";

    explicit CRZFinanceAccountingItemMgSubDlg(CWnd* pParentWnd);

    // Chunks are kept until the last one has come; then the tree is built once.
    void FillListFromReply(CControlItem* list, CAPPParamItem* rows, int offset) override;
    void RefreshEventRow(const CString& eventName, CAPPParamItem* row) override;
    void OnListCellClicked(WPARAM listId, LPARAM lParam) override;
    void OnSaveItemsReply(CAPPParamItem* reply) override;
    // Children left behind by a deleted parent are listed again, at the top level.
    void OnDeleteFinished(int code, const char* tag) override;
    void UpdateButtons() override;
    // 添加一级目录, and 添加下级目录 under the current item when that books in or out.
    void AddTopLevelItem();
    void AddChildItem();
    void ResetToDefaults();

    // Rows waiting for the last chunk of the listing; tests read it.
    [[nodiscard]] size_t PendingRowCount() const { return m_pendingRows.size(); }

  private:
    // Opens the editor for a top-level item (empty parent) or a child of the given item.
    void OpenEditor(const CString& parentCode, const CString& parentDir);
    void BuildTree(CControlItem* list);

    std::vector<std::unique_ptr<CAPPParamItem>> m_pendingRows;
};
