#pragma once
// CRZCustomerIFMgDlg: the interface records of one customer, each opened in the interface
// settings dialog; 添加 starts a new one. The list is read again whenever that dialog closes,
// since no data-change event tells it of a save.

#include "Tavo/framework/forms/RZBaseDlg.h"

class CRZCustomerIFMgDlg : public CRZBaseDlg
{
  public:
    static constexpr const char* kList = "customer_if_list";

    explicit CRZCustomerIFMgDlg(CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;
    int OnCommandId(int code, int id) override;
    void OnListActivate(int code, int listId) override;
    // Its one rule concerns 删除, which the dialog does not have.
    void UpdateButtons() override;
    void BuildLayout();
    void OnAdd(int code, int id) override;
    void QueryInterfaces();
};
