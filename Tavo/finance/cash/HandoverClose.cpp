/*
 * Fills a request item from the record chosen for the close, adding the department and the sheet's
 * id.
 */
#include "Tavo/finance/cash/HandoverClose.h"

#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/schema/registry/RZTable.h"
#include "src/params/ParamItem.h"

void AddHandoverClose(CAPPParamItem& item, const CString& sheetId, const CRZTable& chosen)
{
    const CString writtenOff = chosen.GetValue("op_time");
    item.AddChild("department_id", DialogEnvironment().GetCurrentDepartmentId().str());
    item.AddChild("id", sheetId.str());
    item.AddChild("accounting_voucher", chosen.GetValue("accounting_voucher").str());
    // The close's state and remark go out under "prepay" names, while the plain "remark" keeps its
    // own, so the two remarks stay apart in the request.
    item.AddChild("is_prepay_closed", chosen.GetValue("is_closed").str());
    item.AddChild("prepay_closed_remark", chosen.GetValue("closed_remark").str());
    item.AddChild("remark", chosen.GetValue("remark").str());
    item.AddChild("account_set_id", chosen.GetValue("account_set_id").str());
    item.AddChild("prepay_closed_date", writtenOff.str());
    item.AddChild("op_time", writtenOff.str());
}
