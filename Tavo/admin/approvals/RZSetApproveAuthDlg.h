#pragma once
// CRZSetApproveAuthDlg: "审批权限设置", the accounts that may approve documents of one approval
// type (the record's "approve_type"). 添加 takes accounts from the employee picker and inserts
// them at once, 删除 removes the ticked or current approvers at once.

#include "Tavo/framework/forms/RZBaseDlg.h"

class CAPPParamItem;
class CSelectEmployeeDlg;

class CRZSetApproveAuthDlg : public CRZBaseDlg
{
  public:
    static constexpr const char* kList = "ui_table_approve_auth";
    static constexpr const char* kUITable = "ui_table_rz_approve_auth";

    explicit CRZSetApproveAuthDlg(CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;
    void BuildLayout();
    int OnCommandId(int code, int id) override;
    // The insert request for the picker's ticked accounts; false when none of them has an
    // account name, and then nothing is to be sent.
    [[nodiscard]] bool BuildInsertRequest(const CSelectEmployeeDlg& picker, CAPPParamItem& request) const;

  private:
    void AddApprovers();
};
