#pragma once
// CRZCarrierBindCompanyDlg: picks the company of the hosted service a carrier is bound to. The
// companies are searched by the typed name, at most once per tick of the type-ahead timer and
// only for the latest text.

#include "Tavo/framework/forms/RZBaseDlg.h"

class CRZCarrierBindCompanyDlg : public CRZBaseDlg
{
  public:
    // The type-ahead timer of the form base, run faster here.
    static constexpr UINT kSearchPeriod = 200;

    explicit CRZCarrierBindCompanyDlg(CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;
    // The picked entry, or nothing when none is picked; the dialog always closes. The opener
    // reads "company_id" and "company_name" (as shown) from the record.
    BOOL ValidateForm() override;
    void OnItemModified(int code, int id) override;
    void BuildForm();

    CString m_companyId;
    CString m_companyName;
    CString m_pendingSearch;

  protected:
    void OnTimer(UINT_PTR nIDEvent);
    DECLARE_MESSAGE_MAP()
};
