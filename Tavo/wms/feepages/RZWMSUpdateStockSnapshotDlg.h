#pragma once
// CRZWMSUpdateStockSnapshotDlg: 刷新结算库存, asks the service to work the daily settlement stock out
// again from a chosen day up to today, after stock-in or stock-out quantities of earlier orders
// were changed. It sends the day and computes nothing itself.

#include "Tavo/framework/forms/RZBaseDlg.h"

#include <ctime>
#include <memory>
#include <string>

struct DialogOpenArgs;

class CRZWMSUpdateStockSnapshotDlg : public CRZBaseDlg
{
  public:
    explicit CRZWMSUpdateStockSnapshotDlg(CWnd* pParentWnd = nullptr);
    ~CRZWMSUpdateStockSnapshotDlg() override;
    static std::unique_ptr<CMyDialog> MakeForOpener(const DialogOpenArgs& args);

    BOOL OnInitDialog() override;

    // The first day of the month 31 days before the moment, in local time ("%d-%02d-01").
    [[nodiscard]] static std::string DefaultStartDate(time_t now);
};
