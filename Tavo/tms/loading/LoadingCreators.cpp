#include "Tavo/tms/loading/LoadingCreators.h"

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/lists/RZTMSMainClientSubDlg.h"
#include "Tavo/tms/loading/ArrivedConfirmDlg.h"

void RegisterLoadingCreators()
{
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
