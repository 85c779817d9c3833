#include "Tavo/finance/journals/JournalCreators.h"

#include "Tavo/finance/journals/FinanceJournalDlg.h"
#include "Tavo/finance/journals/RZFinanceTransferDlg.h"
#include "Tavo/framework/dialog/DialogFactory.h"

void RegisterJournalCreators()
{
    RegisterDialogCreator("CRZFinanceTransferDlg", CRZFinanceTransferDlg::MakeForOpener);
    RegisterDialogCreator("CFinanceJournalDlg", [](const DialogOpenArgs& args) -> std::unique_ptr<CMyDialog> {
        auto voucher = std::make_unique<CFinanceJournalDlg>(args.owner);
        ApplyDialogOpenArgs(*voucher, args);
        if (args.HasField("id") && !args.newRecord)
            voucher->SetRecordId(args.GetField("id"));
        return voucher;
    });
}
