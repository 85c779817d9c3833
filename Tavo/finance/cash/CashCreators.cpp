#include "Tavo/finance/cash/CashCreators.h"

#include "Tavo/finance/cash/RZCashDlg.h"
#include "Tavo/finance/cash/RZCashListDlg.h"
#include "Tavo/finance/cash/RZHandoverDlg.h"
#include "Tavo/framework/dialog/DialogFactory.h"

void RegisterCashCreators()
{
    // The waybill row menu and the receipt page hand the size and either the waybill's
    // "order_id" with the new-record flag or the receipt's "id".
    RegisterDialogClassWithOpenArgs<CRZCashDlg>("CRZCashDlg");
    // The waybill row menu hands the size and the waybill's "order_id".
    RegisterDialogClassWithOpenArgs<CRZCashListDlg>("CRZCashListDlg");
    // The sheet's openers hand the size and either the new-record flag or the sheet's "id".
    RegisterDialogClassWithOpenArgs<CRZHandoverDlg>("CRZHandoverDlg");
}
