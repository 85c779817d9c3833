/*
 * Packs the form's parties, department and optional table name into dialog arguments and opens the
 * history list modally, sized to fit the owner.
 */
#include "Tavo/tms/waybills/ConsignmentHistory.h"

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/FittedOpenArgs.h"
#include "platform/base/CString.h"

void OpenConsignmentHistory(CMyDialog& owner, const std::function<CString(const char*)>& field,
                            const char* tableName, const CString& departmentId, bool consignorOnly)
{
    // With an empty name and the contact "A" the party is "A"; if both are empty, the empty text
    // is still sent.
    const auto party = [&](const char* name, const char* contact) {
        const CString named = field(name);
        return named.IsEmpty() ? field(contact) : named;
    };
    DialogOpenArgs args = FittedOpenArgs(owner, 1200, 700);
    if (tableName != nullptr)
        args.SetField("table_name", tableName);
    args.SetField("consignor_name", party("consignor_name", "consignor_contact"));
    if (!consignorOnly)
        args.SetField("consignee_name", party("consignee_name", "consignee_contact"));
    args.SetField("department_id", departmentId);
    (void)OpenDialogModal("CConsigmentListDlg", args);
}
