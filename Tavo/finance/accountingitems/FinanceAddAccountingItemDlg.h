#pragma once
// CFinanceAddAccountingItemDlg: "添加会计科目", one new accounting item, at the top level or
// under a parent whose code it extends and whose direction it takes.

#include "Tavo/finance/FinanceSaveGuard.h"
#include "Tavo/framework/forms/RZBaseDlg.h"

#include <memory>

struct DialogOpenArgs;

class CFinanceAddAccountingItemDlg : public CRZBaseDlg
{
  public:
    static constexpr const char* kTable = "RZ_ACCOUNTING_ITEM";

    explicit CFinanceAddAccountingItemDlg(CWnd* pParentWnd);
    // The opener names the parent with the fields "parent_code" and "parent_dir".
    static std::unique_ptr<CMyDialog> MakeForOpener(const DialogOpenArgs& args);

    BOOL OnInitDialog() override;
    void BuildForm();
    int OnCommandId(int code, int id) override;
    // The code and the name checked before the framework's save.
    void SaveItem(int code, int id);
    void UpdateButtons() override;
    int PostSave(const char* api, const char* tag, CAPPParamItem* params, int flags) override;
    void OnSaveReply(CAPPParamItem* reply) override;
    void OnSaveFinished(int code, const char* tag, const char* api) override;

    // The parent item; both empty for a top-level item.
    CString m_parentCode;
    CString m_parentDir;

  protected:
    void OnSetFocus(CWnd* pOldWnd);
    DECLARE_MESSAGE_MAP()

  private:
    // The caret goes after the parent's code that the field starts with.
    void FocusCode();

    CFinanceSaveGuard m_saveGuard;
    bool m_serviceRefused = false;
    // Saved, or perhaps saved: the same item is not sent a second time.
    bool m_sent = false;
};
