#pragma once
// CRZWMSRateMgDlg: "仓储费率设置", the rates of one customer (t "1") or of one goods item of a
// customer (t "2"): new, delete, disable, enable and refresh, the rate forms on Enter, and
// "应用到其他客户", which copies the checked rates to other customers for a period.

#include "Tavo/framework/forms/RZBaseDlg.h"

class CRZWMSRateMgDlg : public CRZBaseDlg
{
  public:
    static constexpr const char* kList = "wms_rate_list";

    explicit CRZWMSRateMgDlg(CWnd* pParentWnd);

    BOOL OnInitDialog() override;
    int OnCommandId(int code, int id) override;
    void OnListActivate(int code, int listId) override;
    void UpdateButtons() override;
    void FormatRow(CMyListCtrl* grid, int rowId, CRZTable* record) override;
    // Only disabled rates go, the ticked ones or else the current one.
    void DeleteRecord(int code, int id) override;

    void BuildLayout();
    // The customer's rates; a goods-level dialog asks only for that goods item's.
    void QueryRates();
    void ApplyToOtherCustomers();

  private:
    // The customer of the dialog from the customer picker; false when none was chosen.
    bool ChooseCustomer();
};
