/*
 * Ties class names to functions that build the report pages, so a host can open a page knowing
 * only its name. Five pages share one template. The monthly summary has a creator of its own
 * because it also takes a mode and a title from the open arguments. The registration has to run
 * before a page is asked for by name.
 */
#include "Tavo/wms/reports/WarehouseReportCreators.h"

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/wms/reports/WarehouseReportExpenseSubDlg.h"
#include "Tavo/wms/reports/WarehouseReportLogisticsFeeSubDlg.h"
#include "Tavo/wms/reports/WarehouseReportMonthlySummarySubDlg.h"
#include "Tavo/wms/reports/WarehouseReportWarehouseFeeByLocationSubDlg.h"
#include "Tavo/wms/reports/WarehouseReportWarehouseFeeByPackingSubDlg.h"
#include "Tavo/wms/reports/WarehouseReportWarehouseFeeSubDlg.h"

#include <memory>

namespace
{

// The host hands the page its area's size; the page is made without a parent.
template <class Page> void RegisterWarehouseReport(const char* className)
{
    // The spelled-out return type lets the pointer to the concrete page convert to the base
    // dialog's pointer.
    RegisterDialogCreator(className, [](const DialogOpenArgs& args) -> std::unique_ptr<CMyDialog> {
        auto page = std::make_unique<Page>(nullptr);
        // The size is applied only when both sides are positive; otherwise the page keeps the one
        // it was made with.
        if (args.width > 0 && args.height > 0)
            page->SetDialogSize(args.width, args.height);
        return page;
    });
}

} // namespace

void RegisterWarehouseReportCreators()
{
    RegisterWarehouseReport<CWarehouseReportLogisticsFeeSubDlg>("CWarehouseReportLogisticsFeeSubDlg");
    RegisterWarehouseReport<CWarehouseReportWarehouseFeeByLocationSubDlg>(
        "CWarehouseReportWarehouseFeeByLocationSubDlg");
    RegisterWarehouseReport<CWarehouseReportExpenseSubDlg>("CWarehouseReportExpenseSubDlg");
    RegisterWarehouseReport<CWarehouseReportWarehouseFeeByPackingSubDlg>(
        "CWarehouseReportWarehouseFeeByPackingSubDlg");
    RegisterWarehouseReport<CWarehouseReportWarehouseFeeSubDlg>("CWarehouseReportWarehouseFeeSubDlg");
    // The mode (1 stock-in, 2 stock-out) and the title are the host's: the chosen report's name.
    RegisterDialogCreator("CWarehouseReportMonthlySummarySubDlg", [](const DialogOpenArgs& args) {
        auto page = std::make_unique<CWarehouseReportMonthlySummarySubDlg>(nullptr);
        if (args.width > 0 && args.height > 0)
            page->SetDialogSize(args.width, args.height);
        // A mode of 0 counts as not given and leaves the page's own default in place.
        if (args.mode != 0)
            page->m_mode = args.mode;
        page->m_reportTitle = args.GetField("title");
        // This lambda declares no return type, so the conversion to the base pointer is made here.
        return std::unique_ptr<CMyDialog>(std::move(page));
    });
}
