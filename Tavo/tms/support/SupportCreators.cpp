#include "Tavo/tms/support/SupportCreators.h"

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/tms/support/PolicyBillDlg.h"
#include "Tavo/tms/support/QuotationInfoDlg.h"
#include "Tavo/tms/support/RZDamagedInfoDlg.h"
#include "Tavo/tms/support/RZDamagedListDlg.h"
#include "Tavo/tms/support/RZDamagedProcessDlg.h"
#include "Tavo/tms/support/RemarkMgDlg.h"
#include "Tavo/tms/support/ShippingOrderInDecreaseFeeDlg.h"
#include "Tavo/tms/support/ShippingOrderInfoDlg.h"

void RegisterSupportCreators()
{
    // The waybill detail view, on the opener's waybill id and department.
    RegisterDialogCreator("CShippingOrderInfoDlg", &CShippingOrderInfoDlg::MakeForOpener);
    // A quotation of the opener's kind ("table_name"), new or by its id.
    RegisterDialogCreator("CQuotationInfoDlg", &CQuotationInfoDlg::MakeForOpener);
    // A stored policy by "id", or a new one for the opener's document (command 1417).
    RegisterDialogCreator("CPolicyBillDlg", &CPolicyBillDlg::MakeForOpener);
    // A new increase (mode 1) or decrease (mode 0) of the waybill in "shipping_order_id", or the
    // stored change in "id".
    RegisterDialogCreator("CShippingOrderInDecreaseFeeDlg", &CShippingOrderInDecreaseFeeDlg::MakeForOpener);
    // The ready-made remarks of the "remark_type" handed.
    RegisterDialogCreator("CRemarkMgDlg", &CRemarkMgDlg::MakeForOpener);
    // Cargo damage: a record entered for a document or opened by "id", the records of a document,
    // and the handling (mode 1 repair, 2 back, 3 claim) of the record in "id".
    RegisterDialogCreator("CRZDamagedInfoDlg", &CRZDamagedInfoDlg::MakeForOpener);
    RegisterDialogClassWithOpenArgs<CRZDamagedListDlg>("CRZDamagedListDlg");
    RegisterDialogCreator("CRZDamagedProcessDlg", &CRZDamagedProcessDlg::MakeForOpener);
}
