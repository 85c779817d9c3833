#pragma once
// CRZAccountMgSubDlg: 账号管理, the company's user accounts. An account is bound to (and
// unbound from) an employee, a customer, a carrier or a scanner gun, enabled or disabled, and
// given a new password, a role, an app type, its visible branches and its data privileges.
// Rows are keyed by the account's user name: every reply item is merged into the row of its
// user name.

#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/lists/RZMainClientSubDlg.h"

#include <string>
#include <unordered_map>

struct PickedBinding;

class CRZAccountMgSubDlg : public CRZMainClientSubDlg
{
  public:
    static constexpr const char* kList = "account_mg_table";
    static constexpr const char* kUITable = "ui_table_account";

    explicit CRZAccountMgSubDlg(CWnd* pParentWnd = nullptr);

    void ApplyRowToList(CControlItem* list, CAPPParamItem* row) override;
    void OnQueryData(CAPPParamItem* reply) override;
    int OnCommandId(int code, int id) override;
    // Its many tools keep within the list, at their captions' widths where padded ones would not.
    void AdjustLayout(ListLayoutPlan& plan) override;

    // Grid rows looked at by the merges so far (the user-name index is made once per fill).
    [[nodiscard]] long long RowsVisitedByMerges() const { return m_rowsVisited; }

  private:
    // The row of the account, 0 when the grid has none; rebuilds the index when it is stale.
    int FindAccountRow(const std::string& userName);
    void BindEmployee(const CRZTable& row);
    // Binds the account to what the binding's picker returns, once it passes the binding's check.
    void BindPicked(const CRZTable& row, const PickedBinding& binding);
    // Posts items[{username, and field = value when a field is given}] to the path.
    void PostAccount(const char* path, const CString& userName, const char* field = nullptr,
                     const CString& value = CString());
    // The account's dialog opened by class name with its user name, modal.
    void OpenAccountDialog(const char* className, const CRZTable& row, int width, int height, int mode);

    std::unordered_map<std::string, int> m_rowOfUser;
    long long m_rowsVisited = 0;
};
