/*
 * Registers a builder of the default print layout for each finance document kind. A builder makes
 * a temporary document dialog, lets it build its layout and hands the finished tree over to the
 * caller. Nothing is built during registration; the work is done each time a builder runs.
 */
#include "Tavo/finance/FinanceDefaultLayouts.h"

#include "Tavo/finance/distribution/RZFinanceDistributionStatementDlg.h"
#include "Tavo/finance/drayage/RZFinanceDrayageOrderStatementInfoSubDlg.h"
#include "Tavo/finance/drayage/RZFinanceDrayageV1StatementDlg.h"
#include "Tavo/finance/journals/FinanceJournalDlg.h"
#include "Tavo/finance/journals/RZFinanceJournalMgSubDlg.h"
#include "Tavo/finance/transport/RZFinanceTransferOrderStatementDlg.h"
#include "Tavo/finance/transport/RZFinanceTransportOrderStatementDlg.h"
#include "Tavo/finance/writeoff/RZFinanceShippingOrderStatementDlg.h"
#include "Tavo/framework/dialog/DesignFormHandOver.h"
#include "Tavo/framework/dialog/DialogFactory.h"

namespace
{

// The document's own print layout of the kind, landscape (1) or upright (0).
template <class Document> CControlItem* BuildFinanceDefaultLayout(const char* kind, int landscape)
{
    // The document has no parent window and lives only until this function returns. The layout
    // therefore has to be handed over while the document still exists.
    Document document(nullptr);
    return HandOverDesignForm(document, document.BuildPrintLayout(kind, landscape));
}

template <class Document> void RegisterFinanceDefaultLayout(const char* kind, int landscape)
{
    // The lambda keeps the kind as a bare pointer, so callers must pass text that outlives the
    // registration, such as the literals below.
    RegisterDesignFormBuilder(
        kind, [kind, landscape] { return BuildFinanceDefaultLayout<Document>(kind, landscape); });
}

} // namespace

void RegisterFinanceDefaultLayouts()
{
    RegisterFinanceDefaultLayout<CRZFinanceShippingOrderStatementDlg>("shipping_order_statement", 1);
    RegisterFinanceDefaultLayout<CRZFinanceTransportOrderStatementDlg>("transport_order_statement", 1);
    RegisterFinanceDefaultLayout<CRZFinanceTransferOrderStatementDlg>("transfer_order_statement", 1);
    RegisterFinanceDefaultLayout<CRZFinanceDrayageOrderStatementInfoSubDlg>("drayage_order_statement", 1);
    RegisterFinanceDefaultLayout<CRZFinanceDrayageV1StatementDlg>("v1_drayage_statement", 1);
    RegisterFinanceDefaultLayout<CRZFinanceDistributionStatementDlg>("distribution_statement", 1);
    RegisterFinanceDefaultLayout<CFinanceJournalDlg>("journal", 0);
    RegisterFinanceDefaultLayout<CRZFinanceJournalMgSubDlg>("journal_list", 0);
}
