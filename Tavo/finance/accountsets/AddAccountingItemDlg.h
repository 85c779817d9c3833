#pragma once
// CAddAccountingItemDlg: "添加会计科目" of the account sets, one accounting item at the top level
// or under a parent whose code it extends and whose direction it shows. It holds no request
// paths of its own, so a save that passes its checks says it could not be saved.

#include "Tavo/framework/forms/RZBaseDlg.h"

#include <memory>

struct DialogOpenArgs;

class CAddAccountingItemDlg : public CRZBaseDlg
{
  public:
    static constexpr const char* kTable = "ACCOUNTING_ITEM";

    explicit CAddAccountingItemDlg(CWnd* pParentWnd = nullptr);
    // The opener names the parent with the fields "parent_code" and "parent_dir".
    static std::unique_ptr<CMyDialog> MakeForOpener(const DialogOpenArgs& args);

    BOOL OnInitDialog() override;
    int OnCommandId(int code, int id) override;
    void UpdateButtons() override;

    // The code, the name and the balance direction checked, in this order, before the save.
    void SaveItem(int code, int id);

    // The parent item; both empty for a top-level item.
    CString m_parentCode;
    CString m_parentDir;

  private:
    void BuildForm();
};
