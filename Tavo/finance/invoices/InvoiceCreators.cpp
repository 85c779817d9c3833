#include "Tavo/finance/invoices/InvoiceCreators.h"

#include "Tavo/finance/invoices/InvoiceOrderDlg.h"
#include "Tavo/finance/invoices/RZAdjustFeeDlg.h"
#include "Tavo/finance/invoices/RZAdvancedPaymentDlg.h"
#include "Tavo/finance/invoices/RZInvoiceDlg.h"
#include "Tavo/finance/invoices/RZInvoiceMgDlg.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/schema/registry/RZTable.h"

#include <algorithm>
#include <memory>

void RegisterInvoiceCreators()
{
    // 1592 hands the document ("order_id", "order_type", the customer) with the new-record
    // flag; Enter on an invoice list hands the invoice's "id".
    RegisterDialogClassWithOpenArgs<CRZInvoiceDlg>("CRZInvoiceDlg");
    // 1809 hands the document's "order_id" and "order_type".
    RegisterDialogClassWithOpenArgs<CRZInvoiceMgDlg>("CRZInvoiceMgDlg");
    // The charge list and the bill adjustment hand the charge's "id"; the bill's opener may
    // also ask for its single-charge form, which is the only form there is.
    RegisterDialogCreator("CRZAdjustFeeDlg", [](const DialogOpenArgs& args) -> std::unique_ptr<CMyDialog> {
        auto dialog = std::make_unique<CRZAdjustFeeDlg>(args.owner);
        dialog->m_singleCharge = args.GetField("single_charge") == "1" ? 1 : 0;
        DialogOpenArgs rest = args;
        rest.fields.erase(std::remove_if(rest.fields.begin(), rest.fields.end(),
                                         [](const auto& field) { return field.first == "single_charge"; }),
                          rest.fields.end());
        ApplyDialogOpenArgs(*dialog, rest);
        return dialog;
    });
    RegisterDialogClassWithOpenArgs<CRZAdvancedPaymentDlg>("CRZAdvancedPaymentDlg");
    // The transport-order list hands the order's "id", its "inv_state" and "throuth"; mode 1
    // applies for the invoice, any other mode views the application.
    RegisterDialogCreator("CInvoiceOrderDlg", [](const DialogOpenArgs& args) -> std::unique_ptr<CMyDialog> {
        auto dialog = std::make_unique<CInvoiceOrderDlg>(args.owner);
        DialogOpenArgs rest = args;
        dialog->m_throuth = args.GetField("throuth") == "1" ? 1 : 0;
        rest.fields.erase(std::remove_if(rest.fields.begin(), rest.fields.end(),
                                         [](const auto& field) { return field.first == "throuth"; }),
                          rest.fields.end());
        rest.newRecord = args.mode == 1;
        ApplyDialogOpenArgs(*dialog, rest);
        return dialog;
    });
}
