// A server export runs as a long job: the page's export path (its query path when it has none)
// is asked under the progress bar, which downloads the file the job produced.
#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/framework/forms/RZProgressDlg.h"

void CMyDialog::RunServerExportJob(const CAPPParamItem* params)
{
    CRZProgressDlg progress(this);
    progress.m_owner = this;
    progress.m_notifyId = kCmdExportWorkbook;
    progress.m_captionText = "正在处理，请稍后...";
    progress.m_exportFilePath = m_exportFilePath;
    progress.SetQueryRequest(
        m_apiPaths[kPathExport].IsEmpty() ? m_apiPaths[kPathMainQuery] : m_apiPaths[kPathExport], params);
    EnableItemById(kCmdExportWorkbook, TRUE);
    progress.DoModal();
}
