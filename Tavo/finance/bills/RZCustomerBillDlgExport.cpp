// The bill's export: the chosen pages, each as one sheet with its columns, written to an Excel
// file by the service as a long job, then fetched beside the chosen file and put in its place
// only once whole. Nothing is sent, and no file touched, when no page is chosen.

#include "Tavo/finance/bills/RZCustomerBillDlg.h"

#include "Tavo/finance/bills/RZCustomerBillDetailSubDlg.h"
#include "Tavo/finance/bills/RZCustomerBillSubDlg.h"
#include "Tavo/finance/bills/RZCustomerBillSummarySubDlg.h"
#include "Tavo/finance/statements/StatementExportProgressDlg.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "platform/windows/FileDialog.h"
#include "src/params/ParamItem.h"

namespace
{

constexpr const char* kBillExportFilter = "EXCEL(*.xls)|*.xls|All Files (*.*)|*.*||";

} // namespace

void CRZCustomerBillDlg::ExportBill()
{
    CFileDialog chooser(FALSE, "xls", "", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, kBillExportFilter, this);
    if (chooser.DoModal() != IDOK)
        return;
    CAPPParamItem params;
    params.AddChild("id", m_record.GetValue("id").str());
    params.AddChild("rz_op_type", "to_excel");
    params.AddChild("bill_type", "bill_info");
    CAPPParamItem* sheets = params.AddArray("sheets");
    const struct {
        const char* box;
        const char* format;
        CMyDialog* page;
    } choices[] = {
        {"summary", "SM", m_summaryPage}, {"order", "OD", m_orderPage}, {"detail", "detail", m_detailPage}};
    for (const auto& choice : choices) {
        const CControlItem* box = FindItem(choice.box);
        if (box == nullptr || box->GetValue() != "1" || choice.page == nullptr ||
            choice.page->GetSafeHwnd() == nullptr)
            continue;
        CAPPParamItem* sheet = sheets->AddObject("item");
        sheet->AddChild("bill_fmt", choice.format);
        sheet->AddChild("bt", "W");
        choice.page->AddExportColumns(sheet);
    }
    // The file at the chosen path stays as it is until a whole new one replaces it.
    if (sheets->children.empty())
        return;
    m_exportFilePath = chooser.GetPathName();
    CStatementExportProgressDlg progress(this);
    progress.m_owner = this;
    progress.m_notifyId = kCmdExportWorkbook;
    progress.m_captionText = "正在处理，请稍后...";
    progress.SetQueryRequest(m_apiPaths[kPathMainQuery], &params);
    progress.DoModal();
    FetchExportedBill(progress);
}
