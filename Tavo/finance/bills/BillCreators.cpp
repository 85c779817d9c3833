#include "Tavo/finance/bills/BillCreators.h"

#include "Tavo/finance/bills/RZCustomerBillAdjustDlg.h"
#include "Tavo/finance/bills/RZCustomerBillAdjustListDlg.h"
#include "Tavo/finance/bills/RZCustomerBillDlg.h"
#include "Tavo/framework/dialog/DialogFactory.h"

#include <memory>

void RegisterBillCreators()
{
    // The bill list opens a new bill, or a bill by its id with its format, type and branch.
    RegisterDialogClassWithOpenArgs<CRZCustomerBillDlg>("CRZCustomerBillDlg");
    // The bill editor's 费用调整: the bill's id (as id and customer_bill_id), branch and customer.
    RegisterDialogClassWithOpenArgs<CRZCustomerBillAdjustDlg>("CRZCustomerBillAdjustDlg");
    RegisterDialogClassWithOpenArgs<CRZCustomerBillAdjustListDlg>("CRZCustomerBillAdjustListDlg");
}
