#pragma once
// CSelectWMSBillTypeDlg: "创建仓储账单类型", the form in which a new warehouse bill of one
// customer is described: warehouse, period, bill type, for a storage bill one of the customer's
// storage rates, and a remark. OK leaves them in the record for the bill list's insert.

#include "Tavo/framework/dialog/WaitingSave.h"
#include "Tavo/framework/forms/RZBaseDlg.h"

#include <string>
#include <utility>

class CSelectWMSBillTypeDlg : public CRZBaseDlg
{
  public:
    explicit CSelectWMSBillTypeDlg(CWnd* pParentWnd);
    ~CSelectWMSBillTypeDlg() override;

    BOOL OnInitDialog() override;
    void OnItemChanged(int code, int id) override;
    BOOL ValidateForm() override;
    void OnQueryReply(CAPPParamItem* reply) override;

    void BuildUI();
    // Bill type "1" lists the customer's storage rates in "c_type" (20 rows, quiet).
    void QueryWMSRates(const CString& billType);

  private:
    // The storage rates asked for are not in yet: 确定 waits for them, so that the bill is made
    // with its rate.
    bool m_ratesDue = false;
    CWaitingSave m_confirmAfterRates;
};

// The whole calendar month before the month of (year, month), as ("%04d-%02d-01", its last day).
[[nodiscard]] std::pair<std::string, std::string> DefaultBillPeriod(int year, int month);
