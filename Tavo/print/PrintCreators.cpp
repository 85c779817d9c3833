#include "Tavo/print/PrintCreators.h"

#include "Tavo/framework/DialogFactory.h"
#include "Tavo/print/PrintLabelDlg.h"
#include "Tavo/print/PrintShippingOrderDlg.h"
#include "Tavo/print/PrintViewOpener.h"

namespace
{

// The waybill print dialog of an editor: mode 1 is the T-order editor; the fields carry the
// piece count ("piece") and, from the waybill editor, the waybill's "id".
std::unique_ptr<CMyDialog> CreatePrintShippingOrderDlg(const DialogOpenArgs& args)
{
    auto dialog = std::make_unique<CPrintShippingOrderDlg>(args.owner);
    dialog->m_editor = dynamic_cast<CMyDialog*>(args.owner);
    dialog->m_tOrderEditor = args.mode == 1;
    dialog->m_pieceText = args.GetField("piece");
    if (args.HasField("id"))
        dialog->m_record.SetValue("id", args.GetField("id"));
    if (args.width > 0 && args.height > 0)
        dialog->SetDialogSize(args.width, args.height);
    return dialog;
}

} // namespace

void RegisterPrintCreators()
{
    RegisterDialogCreator("CPrintViewDlg", &CreatePrintViewDlg);
    RegisterDialogCreator("CPrintShippingOrderDlg", &CreatePrintShippingOrderDlg);
    RegisterDialogCreator("CPrintLabelDlg", [](const DialogOpenArgs& args) -> std::unique_ptr<CMyDialog> {
        auto dialog = std::make_unique<CPrintLabelDlg>(args.owner);
        ApplyDialogOpenArgs(*dialog, args);
        return dialog;
    });
}
