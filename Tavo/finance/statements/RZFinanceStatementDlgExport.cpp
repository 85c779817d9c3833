// The statement's export to Excel: a bill's lines written by the service as a long job, the file
// fetched to the path the user chose.

#include "Tavo/finance/statements/RZFinanceStatementDlg.h"
#include "Tavo/framework/dialog/Commands.h"

#include "Tavo/finance/statements/StatementExportProgressDlg.h"
#include "Tavo/finance/statements/StatementExportRequest.h"
#include "Tavo/framework/services/ServiceFileUrl.h"
#include "platform/windows/FileDialog.h"
#include "src/params/ParamItem.h"

namespace
{

constexpr const char* kStatementExportFilter = "EXCEL(*.xls)|*.xls|All Files (*.*)|*.*||";

} // namespace

void CRZFinanceStatementDlg::ExportFromServer(const char* /*kind*/)
{
    if (!IsServerExportedBill(m_tableName)) {
        CRZBaseDlg::ExportFromServer("");
        return;
    }
    // Customer bills keep their items in "ui_table"; other bills name the grid after their items.
    const CControlItem* grid = FindItem("ui_table");
    if (grid == nullptr && !m_itemTable.IsEmpty())
        grid = FindItem(m_itemTable);
    if (grid == nullptr)
        return;
    CFileDialog chooser(FALSE, "xls", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, kStatementExportFilter,
                        this);
    if (chooser.DoModal() != IDOK)
        return;
    // A file already at the path stays until a whole new one replaces it: the download writes
    // beside it and renames only on success, so a failed or cancelled job loses nothing.
    m_exportFilePath = chooser.GetPathName();
    CAPPParamItem params;
    BuildBillExportRequest(m_tableName, m_record, *grid, params);
    CStatementExportProgressDlg progress(this);
    progress.m_owner = this;
    progress.m_notifyId = kCmdExportWithChoice;
    progress.m_captionText = "正在处理，请稍后...";
    progress.SetQueryRequest(
        m_apiPaths[kPathExport].IsEmpty() ? m_apiPaths[kPathMainQuery] : m_apiPaths[kPathExport], &params);
    EnableItemById(kCmdExportWorkbook, TRUE);
    progress.DoModal();
    FetchExportedBill(progress);
}

void CRZFinanceStatementDlg::FetchExportedBill(const CStatementExportProgressDlg& progress)
{
    if (!progress.ProducedFile())
        return;
    DownloadServiceFile(progress.GetFileUrl(), m_exportFilePath, this);
}
