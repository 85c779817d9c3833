#pragma once
// CRZUserRoleMgSubDlg: "角色管理": the roles, and side by side the modules, functions and actions
// of the session's rights with a tick each for the selected role, then the table entries of an
// action and the columns of a table with their "不让看" or "不让改" ticks. Ticks follow the
// rights' hierarchy down and up; 保存 sends the role's rights and then the column masks of every
// table looked at.

#include "Tavo/admin/roles/ColumnPrivileges.h"
#include "Tavo/admin/roles/RightsCatalogue.h"
#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/lists/RZMainClientSubDlg.h"

#include <vector>

class CMyListCtrl;
class CRZTable;
class CRZTableContainer;

class CRZUserRoleMgSubDlg : public CRZMainClientSubDlg
{
  public:
    static constexpr const char* kRoleList = "ui_user_role";
    static constexpr const char* kModuleList = "ui_user_role_module_list";
    static constexpr const char* kFunctionList = "ui_function_list";
    static constexpr const char* kActionList = "ui_action_list";
    static constexpr const char* kTableList = "ui_table_list";
    static constexpr const char* kPrivilegeList = "table_privilege_list";

    explicit CRZUserRoleMgSubDlg(CWnd* pParentWnd = nullptr);
    ~CRZUserRoleMgSubDlg() override;

    BOOL OnInitDialog() override;
    void FillListFromReply(CControlItem* list, CAPPParamItem* rows, int offset) override;
    void OnLayout() override;
    void BuildListColumns(CControlItem* list) override;
    void UpdateButtons() override;
    // A role, module, function, action or table entry chosen.
    void OnItemChanged(int code, int id) override;
    int OnCommandId(int code, int id) override;
    // Rights and masks answered for a role or an entry no longer shown are dropped.
    void OnQueryReply(CAPPParamItem* reply) override;
    void OnQueryFinished(int code, const char* tag) override;
    void OnNew(int code, int id) override;
    void DeleteRecord(int code, int id) override;
    void SaveForm(int code, int id) override;
    void OnListCellClicked(WPARAM listId, LPARAM lParam) override;
    void OnListCheckAll(WPARAM listId, LPARAM lParam) override;

    [[nodiscard]] const CRightsCatalogue& Rights() const { return m_rights; }
    [[nodiscard]] const CColumnPrivileges& Columns() const { return m_columns; }
    [[nodiscard]] const CString& CurrentRoleId() const { return m_currentRoleId; }
    // The shown role's rights came back whole; only then may they be saved.
    [[nodiscard]] bool RightsLoaded() const { return m_rightsLoaded; }

  private:
    [[nodiscard]] CMyListCtrl* GridOf(const char* listName) const;
    void EmptyList(const char* listName);
    void ShowRecords(const char* listName, const std::vector<CRZTable*>& records);
    void ClearRightLists();
    void ClearMenuLists();
    void SelectRole();
    void FillModuleList();
    void FillFunctionList(const CRZTable& module);
    void FillActionList(const CRZTable& function);
    void FillTableList(const CRZTable& action);
    void SelectTableEntry(CRZTable& entry);
    void ShowTableColumns(const CRZTable& entry);
    void FillPrivilegeList(CRZTableContainer* columns, const CRZTable& entry);
    // The ticks of the module, function and action lists, or of one list, from the records.
    void RefreshChecks();
    void ShowChecks(const char* listName);
    void TickRight(const char* listName, CRZTable& record, bool used);
    [[nodiscard]] bool SaveAllowed() const;

    CRightsCatalogue m_rights;
    CColumnPrivileges m_columns;
    CString m_currentRoleId;
    // Each rights and masks query carries its number; only the last one's answer counts.
    int m_requestSeq = 100;
    int m_rightsSeq = 0;
    bool m_rightsLoaded = false;
    bool m_rightsFailed = false;
    int m_maskSeq = 0;
    // The entry the last masks query was for, and whether its answer is still out or failed.
    CRZTable* m_maskEntry = nullptr;
    bool m_masksPending = false;
    bool m_masksFailed = false;
};
