#include "Tavo/finance/FinanceDialogCreators.h"

#include "Tavo/finance/cash/RZQRCodeDlg.h"
#include "Tavo/finance/invoices/InvoiceOrderUploadReceiptDlg.h"
#include "Tavo/finance/otherfees/RZOtherFeeDlg.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "platform/base/CodePage.h"

#include <memory>

void RegisterFinanceDialogCreators()
{
    // The waybill editor hands over the size and the consignor as its form shows it (GBK); the
    // record keeps it as the service's text.
    RegisterDialogCreator("CRZQRCodeDlg", [](const DialogOpenArgs& args) -> std::unique_ptr<CMyDialog> {
        auto dialog = std::make_unique<CRZQRCodeDlg>(args.owner);
        ApplyDialogOpenArgs(*dialog, args);
        const CString shown = args.GetField("customer_name");
        dialog->m_record.SetValue("customer_name", CString(platform::GbkToUtf8String(shown.str()).c_str()));
        return dialog;
    });
    // The transport-order list hands over the size, the order's id and its inv_state.
    RegisterDialogClassWithOpenArgs<CInvoiceOrderUploadReceiptDlg>("CInvoiceOrderUploadReceiptDlg");
    // An other fee's row opens its detail dialog by name, sized and given the row's id.
    RegisterDialogClassWithOpenArgs<CRZOtherFeeDlg>("CRZOtherFeeDlg");
}
