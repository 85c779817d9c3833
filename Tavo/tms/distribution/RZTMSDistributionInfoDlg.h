#pragma once
// CRZTMSDistributionInfoDlg (分流费信息): the distribution fees a centre recorded for one
// waybill, read-only, queried afresh each time it opens.

#include "Tavo/framework/forms/RZBaseDlg.h"

#include <memory>

struct DialogOpenArgs;

class CRZTMSDistributionInfoDlg : public CRZBaseDlg
{
  public:
    static constexpr const char* kTable = "RZ_DISTRIBUTION_FEE";

    explicit CRZTMSDistributionInfoDlg(CWnd* pParentWnd);
    // The seam's creator: the waybill's "shipping_order_id" and "department_id", the size.
    static std::unique_ptr<CMyDialog> MakeForOpener(const DialogOpenArgs& args);

    BOOL OnInitDialog() override;
    void AddQueryType(CAPPParamItem* params) override;
    void BuildFeeForm();
};
