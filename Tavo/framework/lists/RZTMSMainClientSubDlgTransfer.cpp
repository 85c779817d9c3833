// Waybills handed in a batch to a transfer order: the batch transfer dialog preset for the
// command the user chose and from the current row.

#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/lists/RZTMSMainClientSubDlg.h"

#include "Tavo/framework/dialog/DialogFactory.h"

void CRZTMSMainClientSubDlg::OpenBatchTransfer(int command)
{
    DialogOpenArgs args = DialogArgs(1200, 720, true);
    if (command == kCmdBatchOutsource || command == kCmdMenuBatchOutsource)
        args.SetField("out_type", "outsource");
    else if (command == kCmdBatchSelfOperate || command == kCmdMenuBatchSelfOperate)
        args.SetField("out_type", "self");
    if (command == kCmdMenuBatchOutsource || command == kCmdMenuBatchSelfOperate)
        args.options |= kSecondTransfer;
    // The carrier and destination presets: the row's values under their own names, only when
    // the row has them.
    if (const CRZTable* row = CurrentRow()) {
        for (const char* preset : {"c_carrier_name", "dest_warehouse"}) {
            if (!row->GetValue(preset).IsEmpty())
                args.SetField(preset, row->GetValue(preset));
        }
    }
    (void)OpenDialogModal("CRZTMSTransferOrderBatchDlg", args);
}
