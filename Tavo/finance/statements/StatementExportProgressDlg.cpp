/*
 * Turns a failed export reply into a text that is shown in the box and also serves as the mark of
 * failure. OnQueryReply sets that text and ProducedFile tests it, so after one failed reply the
 * box no longer reports a file.
 */
#include "Tavo/finance/statements/StatementExportProgressDlg.h"

#include "Tavo/framework/dialog/ReplyStatus.h"
#include "platform/base/CodePage.h"
#include "src/params/ParamItem.h"

#include <cstdlib>
#include <string>

namespace
{

constexpr UINT kExportProgressMessageId = 1015;

} // namespace

CStatementExportProgressDlg::CStatementExportProgressDlg(CWnd* parent) : CRZProgressDlg(parent)
{
}

void CStatementExportProgressDlg::OnQueryReply(CAPPParamItem* reply)
{
    CRZProgressDlg::OnQueryReply(reply);
    const std::string code = reply->GetChildValue("code");
    // A cancel's answer closes the box, and a job the service no longer knows has its own notice.
    if (reply->GetChildValue("tag") == "cancel" || ReplySucceeded(reply) || code == "426")
        return;
    const std::string message = reply->GetChildValue("msg");
    m_failureText = "导出失败！";
    if (!message.empty())
        m_failureText += platform::Utf8ToGbkString(message).c_str();
    else if (code.empty())
        m_failureText += "服务器返回的数据无法识别。";
    else
        m_failureText += GetErrorText(std::atoi(code.c_str()));
    SetDlgItemText(kExportProgressMessageId, m_failureText);
}

bool CStatementExportProgressDlg::ProducedFile() const
{
    // An empty percent reads as 0 and fails its test, while an empty errcode reads as 0 and
    // passes.
    return m_failureText.IsEmpty() && std::atoi(m_record.GetValue("percent")) >= 100 &&
           std::atoi(m_record.GetValue("errcode")) <= 0 && !GetFileUrl().IsEmpty();
}
