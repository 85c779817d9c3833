#include "Tavo/finance/wmsreports/WmsReportCreators.h"

#include "Tavo/finance/wmsreports/WmsCustomerReportPages.h"
#include "Tavo/framework/dialog/DialogFactory.h"

#include <memory>

namespace
{

// Made without a parent: the report tree makes the page its child window.
template <class Page> void RegisterWmsReportPage(const char* className)
{
    RegisterDialogCreator(className, [](const DialogOpenArgs& args) -> std::unique_ptr<CMyDialog> {
        return std::make_unique<Page>(args.owner);
    });
}

} // namespace

void RegisterWmsReportCreators()
{
    RegisterWmsReportPage<CRZFinanceWMSCustomerBillStatementSubDlg>("CRZFinanceWMSCustomerBillStatementSubDlg");
    RegisterWmsReportPage<CRZFinanceWMSCustomerSummaryStatementSubDlg>("CRZFinanceWMSCustomerSummaryStatementSubDlg");
}
