#pragma once
// CRZSetUserPrivilegeDlg: "账号权限设置", the data privileges of one account (the record's
// "username"): per kind of document whether it sees and changes only its own, the branch
// switch, make-up waybills, a date limit, the customer, supplier and carrier limits and the
// outsourced receiving type. The boxes travel as one mask; a bit without a box on this form
// goes back as it was read, and 保存 waits for the read.

#include "Tavo/admin/privileges/PrivilegeMaskDlg.h"
#include "Tavo/framework/dialog/Commands.h"

class CRZSetUserPrivilegeDlg : public CPrivilegeMaskDlg
{
  public:
    static constexpr const char* kTable = "ACCOUNT";

    explicit CRZSetUserPrivilegeDlg(CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;
    void BuildLayout();
    // A box ticked before the account's reply would be undone by it: the boxes wait for it.
    void UpdateButtons() override;
    // 客户信息, 供应商信息 and 承运商信息 open the account's partners of that kind.
    int OnCommandId(int code, int id) override;

    // The mask a save sends: the boxes on the form, every other bit as read.
    [[nodiscard]] UINT MaskFromForm() const;
    [[nodiscard]] bool AccountLoaded() const { return m_loaded; }

  private:
    void ForEachBox(const std::function<void(const PrivilegeMaskBox&)>& each) const override;
    // The date limit.
    void ShowRead(const CAPPParamItem& row) override;
    void FillSave(CAPPParamItem& item) override;
};
