#pragma once
// CRZTMSDistributionInfoDlg (分流费信息): the distribution fees a centre recorded for one
// waybill, read-only, queried afresh each time it opens.

#include "Tavo/framework/forms/RZBaseDlg.h"

class CRZTMSDistributionInfoDlg : public CRZBaseDlg
{
  public:
    static constexpr const char* kTable = "RZ_DISTRIBUTION_FEE";

    explicit CRZTMSDistributionInfoDlg(CWnd* pParentWnd);

    BOOL OnInitDialog() override;
    void AddQueryType(CAPPParamItem* params) override;
    void BuildFeeForm();
};
