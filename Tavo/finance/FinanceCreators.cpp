/*
 * Gathers the registration of the finance dialogs into one call. Most areas bring their own
 * register function, which is simply called in turn; a few dialogs are registered here directly by
 * class name. The statement write-off has its own creator because its opener also sends the table,
 * the mode and the kind of write-off. The last call adds default print layouts, which are builders
 * and not dialogs.
 */
#include "Tavo/finance/FinanceCreators.h"

#include "Tavo/finance/accountingitems/AccountingItemCreators.h"
#include "Tavo/finance/accountsets/AccountSetCreators.h"
#include "Tavo/finance/bills/BillCreators.h"
#include "Tavo/finance/cash/CashCreators.h"
#include "Tavo/finance/charges/ChargeCreators.h"
#include "Tavo/finance/claims/ClaimCreators.h"
#include "Tavo/finance/feesetup/FeeSetupCreators.h"
#include "Tavo/finance/invoices/InvoiceCreators.h"
#include "Tavo/finance/journals/JournalCreators.h"
#include "Tavo/finance/payables/PayableCreators.h"
#include "Tavo/finance/waybillmoney/WaybillMoneyCreators.h"

#include "Tavo/finance/FinanceDefaultLayouts.h"
#include "Tavo/finance/FinanceDialogCreators.h"
#include "Tavo/finance/distribution/DistributionStatementCreators.h"
#include "Tavo/finance/drayage/DrayageStatementCreators.h"
#include "Tavo/finance/logistics/LogisticsStatementCreators.h"
#include "Tavo/finance/partners/PartnerStatementCreators.h"
#include "Tavo/finance/reports/ReportCreators.h"
#include "Tavo/finance/statements/RZFinanceOrderStatementDlg.h"
#include "Tavo/finance/statements/RZFinanceVerificationStatementDlg.h"
#include "Tavo/finance/transport/TransportStatementCreators.h"
#include "Tavo/finance/warehouse/WarehouseStatementCreators.h"
#include "Tavo/finance/wmsbills/RZWMSBillListDlg.h"
#include "Tavo/finance/wmsreports/WmsReportCreators.h"
#include "Tavo/finance/writeoff/BatchVerificationCreators.h"
#include "Tavo/finance/writeoff/RZFinanceShippingOrderStatementDlg.h"
#include "Tavo/finance/writeofflists/WriteOffListCreators.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/schema/registry/RZTable.h"

#include <memory>

namespace
{

// The statement write-off: the opener names the statement table ("table_name"), the mode, and
// with option bit 1 the line-by-line write-off; "initial_amount" is its proposed amount.
std::unique_ptr<CMyDialog> CreateStatementWriteOff(const DialogOpenArgs& args)
{
    // The common arguments are applied first; the members below are then set from the same
    // arguments and so have the last word.
    auto dialog = std::make_unique<CRZFinanceVerificationStatementDlg>(args.owner);
    ApplyDialogOpenArgs(*dialog, args);
    dialog->m_tableName = args.GetField("table_name");
    dialog->m_initialAmount = args.GetField("initial_amount");
    // The table name and the proposed amount are instructions to the dialog and not data of the
    // statement. They now live in members and are taken out of the record, so that they do not
    // stay among its fields.
    dialog->m_record.RemoveValue("table_name");
    dialog->m_record.RemoveValue("initial_amount");
    dialog->m_mode = args.mode;
    // Only the lowest bit counts: options 3 gives 1, options 2 gives 0.
    dialog->m_byDocument = (args.options & 1U) != 0 ? 1 : 0;
    return dialog;
}

} // namespace

void RegisterFinanceCreators()
{
    RegisterCashCreators();
    RegisterWaybillMoneyCreators();
    RegisterBatchVerificationCreators();
    // This name needs the creator above, since the plain registration below has no place for the
    // extra arguments.
    RegisterDialogCreator("CRZFinanceVerificationStatementDlg", CreateStatementWriteOff);
    RegisterDialogClassWithOpenArgs<CRZFinanceShippingOrderStatementDlg>(
        "CRZFinanceShippingOrderStatementDlg");
    RegisterDialogClassWithOpenArgs<CRZFinanceOrderStatementDlg>("CRZFinanceOrderStatementDlg");
    // The approvals open a bill by its id and bill type.
    RegisterDialogClassWithOpenArgs<CRZWMSBillListDlg>("CRZWMSBillListDlg");
    RegisterTransportStatementCreators();
    RegisterDistributionStatementCreators();
    RegisterDrayageStatementCreators();
    RegisterWarehouseStatementCreators();
    RegisterWriteOffListCreators();
    RegisterPartnerStatementCreators();
    RegisterChargeCreators();
    RegisterClaimCreators();
    RegisterLogisticsStatementCreators();
    RegisterAccountSetCreators();
    RegisterJournalCreators();
    RegisterBillCreators();
    RegisterAccountingItemCreators();
    RegisterReportCreators();
    RegisterPayableCreators();
    RegisterFeeSetupCreators();
    RegisterWmsReportCreators();
    RegisterFinanceDialogCreators();
    RegisterInvoiceCreators();
    // This registers builders for the form designer, keyed by layout kind and not by class name.
    RegisterFinanceDefaultLayouts();
}
