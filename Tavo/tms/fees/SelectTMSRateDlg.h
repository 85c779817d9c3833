#pragma once
// CSelectTMSRateDlg: the tariff picker "选择费率": the tariffs in force with check boxes; OK
// hands back copies of the checked tariffs, or of the current one when none is checked.

#include "Tavo/framework/forms/RZBaseDlg.h"
#include "Tavo/schema/registry/RZTableContainer.h"

class CSelectTMSRateDlg : public CRZBaseDlg
{
  public:
    static constexpr const char* kList = "select_tms_rate_list";

    explicit CSelectTMSRateDlg(CWnd* owner);

    BOOL OnInitDialog() override;
    // Only tariffs in force are offered.
    void AddQueryType(CAPPParamItem* params) override;
    // Collects the choice; always lets OK end the dialog.
    BOOL ValidateForm() override;
    // The tariff list with its check boxes, the layout buttons and OK and Cancel.
    void BuildUI();

    // Copies of the chosen tariff records, in row order; owned here.
    CRZTableContainer m_result;
};
