// The actions of the write-off menu commands: batch write-off, single write-off, closing and
// reopening one fee, the deposit returns and the write-off records of a row.

#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/dialog/FittedOpenArgs.h"
#include "Tavo/framework/writeoff/RZFinanceVerificationSubDlg.h"

#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/writeoff/WriteOffFeeKinds.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/schema/registry/UITableDef.h"
#include "src/params/ParamItem.h"
#include "src/text/Encoding.h"
#include "src/text/StrUtil.h"

// Gives the layout whose columns name the custom fees of transfer orders. Another table gets null,
// and the callers then leave the fee names as they are, so the result has to be tested before use.
const UITableDef* CRZFinanceVerificationSubDlg::TransferLayout() const
{
    if (m_tableName != "RZ_TRANSFER_ORDER")
        return nullptr;
    return theTableContainer.FindUITable("ui_table_rz_transfer_order");
}

void CRZFinanceVerificationSubDlg::OnWriteOffCommand(UINT id)
{
    // Commands on the whole document or row have fixed actions and are answered first. The fee
    // commands fall through to the table-driven lookup below.
    switch (id) {
    case kCmdMenuWriteOffClosed:
        OpenVerificationDlg(CurrentRow(), "closed");
        return;
    case kCmdMenuWriteOffUnclosed:
        OpenVerificationDlg(CurrentRow(), "unclosed");
        return;
    case kCmdMenuCloseDeposit:
        // The "0" is the state the flag must have now: closing acts on an open deposit, and the
        // reopening twin asks for "1".
        PostDepositReturn("is_deposit_closed", "0", "/api/closeRZTransportOrderDeposit");
        return;
    case kCmdMenuUncloseDeposit:
        PostDepositReturn("is_deposit_closed", "1", "/api/uncloseRZTransportOrderDeposit");
        return;
    case kCmdMenuCloseConsumableDeposit:
        PostDepositReturn("is_consumable_deposit_closed", "0", "/api/closeRZTransportOrderMDeposit");
        return;
    case kCmdMenuUncloseConsumableDeposit:
        PostDepositReturn("is_consumable_deposit_closed", "1", "/api/uncloseRZTransportOrderMDeposit");
        return;
    case kCmdMenuWriteOffRecords:
        ShowVerificationRecords();
        return;
    default:
        break;
    }
    // The action depends on the table and on the distribution centre mode as well as the id.
    // RemoveItemsWithoutAction makes the same lookup, so the arguments must stay alike in both
    // places.
    const WriteOffCommand command = FindWriteOffCommand(id, m_tableName, m_dcMode != 0);
    switch (command.action) {
    case WriteOffAction::Batch:
        if (command.custom) {
            // The transfer layout names the custom fees; the dialog takes the name as UTF-8.
            CString caption;
            if (const UITableDef* layout = TransferLayout()) {
                if (const CControlItem* column = layout->FindColumn(command.field.str()))
                    caption = CString(GbkToUtf8String(column->displayname.str()));
            }
            // A custom fee is identified by its field, with code 0. The other fees pass their code
            // and two empty strings.
            OpenBatchVerification(0, command.field, caption);
        } else {
            OpenBatchVerification(command.code, CString(), CString());
        }
        return;
    case WriteOffAction::Verify:
        OpenVerificationDlg(CurrentRow(), command.field);
        return;
    case WriteOffAction::Close:
    case WriteOffAction::Reopen:
        // One call serves both directions: true closes the fee, false reopens it.
        CloseFeeColumn(command.field, command.action == WriteOffAction::Close);
        return;
    case WriteOffAction::None:
        return;
    }
}

void CRZFinanceVerificationSubDlg::PostDepositReturn(const char* flag, const char* required, const char* path)
{
    const CRZTable* record = CurrentRow();
    // The comparison is exact, so an empty flag matches neither "0" nor "1" and nothing is posted.
    if (!record || record->GetValue(flag) != required)
        return;
    const CString id = record->GetValue("id");
    if (!IsPositiveIntString(id.str()))
        return;
    CAPPParamItem params;
    // The request nests as items > item > id and department_id. The department is the user's
    // current one, whereas ShowVerificationRecords takes the row's own.
    CAPPParamItem* item = params.AddChild("items", "")->AddChild("item", "");
    item->AddChild("id", id.str());
    item->AddChild("department_id", DialogEnvironment().GetCurrentDepartmentId().str());
    PostSave(path, m_mainListName, &params, 0);
}

void CRZFinanceVerificationSubDlg::ShowVerificationRecords()
{
    const CRZTable* record = CurrentRow();
    // Without a row, or with a row whose id is not a positive number, there is no order to ask for
    // and no dialog opens.
    if (!record || !IsPositiveIntString(record->GetValue("id").str()))
        return;
    DialogOpenArgs args = FittedOpenArgs(*this, 1200, 700);
    args.SetField("order_id", record->GetValue("id"));
    // The table name goes along as the order type, since an id alone does not tell which table it
    // belongs to.
    args.SetField("order_type", m_tableName);
    args.SetField("department_id", record->GetValue("department_id"));
    (void)OpenDialogModal("CRZTMSVerificationListDlg", args);
}
