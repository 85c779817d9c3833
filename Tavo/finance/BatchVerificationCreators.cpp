/*
 * Registers the batch write-off dialogs of the different order and expense kinds under their class
 * names. All of them share one template, which makes the dialog on the opener's window, applies
 * the common arguments and then fills in the fee to be written off. Registering only stores the
 * creators; a dialog is made when a creator is called.
 */
#include "Tavo/finance/BatchVerificationCreators.h"

#include "Tavo/finance/BatchVerificationMember.h"
#include "Tavo/finance/RZTMSFinanceShippingOrderBatchVerificationDlg.h"
#include "Tavo/framework/DialogFactory.h"

#include <memory>

namespace
{

// The opener hands the fee-kind code as the mode, and a custom fee as its field and caption.
template <class Dialog>
void RegisterBatchDialog(const char* className)
{
    // The creator captures nothing and makes a new dialog on each call, which the returned pointer
    // owns. A Dialog type used here must offer accessible m_feeCode, m_feeField and m_feeCaption
    // members.
    RegisterDialogCreator(className, [](const DialogOpenArgs& args) -> std::unique_ptr<CMyDialog> {
        auto dialog = std::make_unique<Dialog>(args.owner);
        ApplyDialogOpenArgs(*dialog, args);
        dialog->m_feeCode = args.mode;
        dialog->m_feeField = args.GetField("fee_type");
        dialog->m_feeCaption = args.GetField("fee_name");
        return dialog;
    });
}

} // namespace

void RegisterBatchVerificationCreators()
{
    // The string is the name the dialog is registered under, so an opener has to pass it letter
    // for letter as written here.
    RegisterBatchDialog<CRZTMSFinanceShippingOrderBatchVerificationDlg>(
        "CRZTMSFinanceShippingOrderBatchVerificationDlg");
    RegisterBatchDialog<CRZTMSFinanceTransportOrderBatchVerificationDlg>(
        "CRZTMSFinanceTransportOrderBatchVerificationDlg");
    RegisterBatchDialog<CRZTMSFinanceTransferOrderBatchVerificationDlg>(
        "CRZTMSFinanceTransferOrderBatchVerificationDlg");
    RegisterBatchDialog<CRZTMSFinanceDrayageOrderBatchVerificationDlg>("CRZTMSFinanceDrayageOrderBatchVerificationDlg");
    RegisterBatchDialog<CRZTMSFinanceDistributionBatchVerificationDlg>("CRZTMSFinanceDistributionBatchVerificationDlg");
    RegisterBatchDialog<CRZTMSFinanceDispatchBatchVerificationDlg>("CRZTMSFinanceDispatchBatchVerificationDlg");
    RegisterBatchDialog<CRZFinanceWMSOrderPBatchVeificationDlg>("CRZFinanceWMSOrderPBatchVeificationDlg");
    RegisterBatchDialog<CRZTMSFinanceTOrderBatchVerificationDlg>("CRZTMSFinanceTOrderBatchVerificationDlg");
    RegisterBatchDialog<CRZTMSFinanceTOrderExpenseBatchVerificationDlg>(
        "CRZTMSFinanceTOrderExpenseBatchVerificationDlg");
    RegisterBatchDialog<CRZTMSFinanceTransportExpenseBatchVerificationDlg>(
        "CRZTMSFinanceTransportExpenseBatchVerificationDlg");
}
