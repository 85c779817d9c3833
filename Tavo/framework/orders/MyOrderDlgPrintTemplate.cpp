// The order's print template: the first stored template of the type in use for the order's
// department, made into a note form.
#include "Tavo/framework/orders/MyOrderDlg.h"

#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/store/LogisticsDB.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

CControlItem* CMyOrderDlg::LoadPrintTemplate(const CString& printType)
{
    CAPPParamItem templates;
    const CDialogEnvironment& session = DialogEnvironment();
    if (!theLogisticsDB.QueryPrintTemplates(session.GetCompanyId(), m_record.GetValue("department_id"),
                                            printType, CString(), &templates, FALSE, TRUE))
        return nullptr;
    // The store's first row wins when several templates of the type are in use.
    const CAPPParamItem* first = templates.children.empty() ? nullptr : templates.children.front().get();
    if (first == nullptr)
        return nullptr;
    const CString id(first->GetChildValue("id"));
    return IsPositiveIntString(id.str()) ? LoadNoteTemplate(id) : nullptr;
}
