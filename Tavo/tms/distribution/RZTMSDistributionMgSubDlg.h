#pragma once
// CRZTMSDistributionMgSubDlg (分流记录): the distribution-fee records of the waybills a centre
// handled, with the truck that brought each and the second set of charges beside them. Fees
// typed in fee-entry mode mark their rows and are saved together.

#include "Tavo/framework/lists/RZTMSMainClientSubDlg.h"

#include <memory>

struct DialogOpenArgs;

class CRZTMSDistributionMgSubDlg : public CRZTMSMainClientSubDlg
{
  public:
    static constexpr const char* kList = "distribution_mg_table";

    explicit CRZTMSDistributionMgSubDlg(CWnd* pParentWnd = nullptr);
    static std::unique_ptr<CMyDialog> MakeForOpener(const DialogOpenArgs& args);

    BOOL OnInitDialog() override;
    void OnLayout() override;
    void BuildListColumns(CControlItem* list) override;
    void SetupEditableColumns(CControlItem* list) override;
};
