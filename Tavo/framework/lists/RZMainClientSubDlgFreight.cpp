// Freight of waybills worked out again by the service, for the rows the user chose.

#include "Tavo/framework/lists/RZMainClientSubDlg.h"

#include "Tavo/framework/dialog/ActingRows.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "src/text/StrUtil.h"

void CRZMainClientSubDlg::RecalcFreight()
{
    if (m_mainListName.IsEmpty() || m_tableName != "RZ_SHIPPING_ORDER")
        return;
    CAPPParamItem params;
    CAPPParamItem* items = params.AddChild("items", "");
    const CString department = DialogEnvironment().GetCurrentDepartmentId();
    (void)ForEachActingRow(*this, FindItem(m_mainListName), [&](const CRZTable& record, bool) {
        // A row without a positive id names no waybill.
        const CString id = record.GetValue("id");
        if (!IsPositiveIntString(id.str()))
            return;
        CAPPParamItem* item = items->AddChild("item", "");
        item->AddChild("id", id.str());
        item->AddChild("department_id", department.str());
    });
    if (!items->children.empty())
        PostSave("/api/calcRZSOrderFreight", m_mainListName, &params, 0);
}
