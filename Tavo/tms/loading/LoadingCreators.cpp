#include "Tavo/tms/loading/LoadingCreators.h"

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/lists/RZTMSMainClientSubDlg.h"
#include "Tavo/tms/loading/ArrivedConfirmDlg.h"
#include "Tavo/tms/loading/RZTMSSmartDispatchSubDlg.h"

void RegisterLoadingCreators()
{
    // The workbench in the mode of the opener's "server_table" (pages 300, 301 and 246).
    RegisterDialogCreator("CRZTMSSmartDispatchSubDlg", &CRZTMSSmartDispatchSubDlg::MakeForOpener);
    // The arrival, its cancellation or a departure: mode and choices from the opener, the
    // document's row as the record, the chosen points into the opener's tree.
    RegisterDialogCreator("CArrivedConfirmDlg", [](const DialogOpenArgs& args) -> std::unique_ptr<CMyDialog> {
        auto dialog = std::make_unique<CArrivedConfirmDlg>(args.owner);
        ApplyDialogOpenArgs(*dialog, args);
        if (args.mode != 0)
            dialog->m_mode = args.mode;
        dialog->m_hideHeader = (args.options & CRZTMSMainClientSubDlg::kArrivalBatch) != 0;
        dialog->m_cancel = (args.options & CRZTMSMainClientSubDlg::kArrivalCancel) != 0;
        dialog->m_resultTree = args.resultTree;
        return dialog;
    });
}
