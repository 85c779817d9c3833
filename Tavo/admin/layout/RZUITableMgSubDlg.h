#pragma once
// CRZUITableMgSubDlg: the column names of the user-adjustable lists. A tree of those the user may
// see; for the chosen one its columns with code and name, the registry's defaults overlaid by the
// layout the service keeps; names edited and saved, or the service's layout dropped (使用默认).

#include "Tavo/framework/dialog/MyDialog.h"
#include "platform/controls/TreeCtrl.h"

class CControlItem;

class CRZUITableMgSubDlg : public CMyDialog
{
  public:
    static constexpr const char* kForm = "UI_TABLE";
    static constexpr const char* kList = "UI_TABLE_ITEM";
    static constexpr UINT kTreeId = 4000;

    explicit CRZUITableMgSubDlg(CWnd* pParentWnd = nullptr);
    ~CRZUITableMgSubDlg() override;

    BOOL OnInitDialog() override;
    void OnLayout() override;
    void OnQueryData(CAPPParamItem* reply) override;
    void FillListFromReply(CControlItem* list, CAPPParamItem* rows, int offset) override;
    void OnQueryFinished(int code, const char* tag) override;
    void UpdateButtons() override;
    int OnCommandId(int code, int id) override;
    void OnDeleteFinished(int code, const char* tag) override;
    // A saved layout: the record and form take it, its column rows go into the list.
    void ShowRowInForm(CControlItem* form, CAPPParamItem* row) override;

    // The registry's columns of the definition, numbered from 1, as unsaved rows.
    void LoadDefaultColumns(const CControlItem* definition);
    // Shows the definition's columns and asks for its saved layout; none keeps the list.
    void SelectDefinition(const CControlItem* definition);
    [[nodiscard]] const CControlItem* CurrentDefinition() const { return m_currentDefinition; }
    [[nodiscard]] CTreeCtrl& Tree() { return m_tree; }

  protected:
    void OnTreeSelChanged(NMHDR* pNMHDR, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

  private:
    void BuildForm();
    void FillTree();

    CTreeCtrl m_tree;
    // The registry's definition of the chosen entry; the registry reloads only before the main
    // window exists, so the pointer outlives the page.
    const CControlItem* m_currentDefinition = nullptr;
};
