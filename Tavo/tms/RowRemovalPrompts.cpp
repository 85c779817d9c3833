#include "Tavo/tms/RowRemovalPrompts.h"

#include "Tavo/framework/forms/InputNameDlg.h"
#include "platform/base/CodePage.h"

CString StoredRowDeleteQuestion(const CString& number)
{
    CString question = number.IsEmpty()
                           ? CString("您真的要删除该条记录吗?")
                           : CString("您真的要删除单号为【") +
                                 platform::Utf8ToGbkString(number.str()).c_str() + "】的记录吗? ";
    question += "\r\n删除后将不能恢复!";
    return question;
}

bool AskRejectRemark(CWnd* owner, CString& remark, CSize size)
{
    CInputNameDlg prompt(owner);
    prompt.m_captionText = "拒收备注";
    prompt.m_label = "拒收备注";
    prompt.m_lengthLimit = 128;
    prompt.SetDialogSize(size.cx, size.cy);
    if (prompt.DoModal() != IDOK)
        return false;
    // The prompt holds GBK; the request carries UTF-8.
    remark = platform::GbkToUtf8String(prompt.m_value).c_str();
    return true;
}
