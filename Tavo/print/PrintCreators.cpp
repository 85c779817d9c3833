/*
 * Ties the class names of the printing dialogs to functions that build them from a DialogOpenArgs,
 * so an opener needs only the name string and the arguments. The creators written here return a
 * new dialog owned by the caller through a unique_ptr. Plain dialogs take the arguments through
 * ApplyDialogOpenArgs in a shared template; others read chosen fields or the mode themselves.
 */
#include "Tavo/print/PrintCreators.h"

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/print/FormDesignSubDlg.h"
#include "Tavo/print/PrintLabelDlg.h"
#include "Tavo/print/PrintShippingOrderDlg.h"
#include "Tavo/print/PrintViewOpener.h"
#include "Tavo/print/RZBatchPrintDlg.h"
#include "Tavo/print/RZGetWidthAndHeightDlg.h"
#include "Tavo/print/RZSelectBillDesignTypeDlg.h"
#include "Tavo/print/SelectDepartmentDlg.h"
#include "Tavo/print/SelectExpressCompanyDlg.h"
#include "Tavo/print/SetFontDlg.h"
#include "Tavo/print/SetTableFormatDlg.h"
#include "Tavo/print/defaults/RZPrintBillDlg.h"
#include "Tavo/print/defaults/RZSetPrintDefaultTempDlg.h"

#include <memory>

namespace
{

// The waybill print dialog of an editor: mode 1 is the T-order editor; the fields carry the
// piece count ("piece") and, from the waybill editor, the waybill's "id".
std::unique_ptr<CMyDialog> CreatePrintShippingOrderDlg(const DialogOpenArgs& args)
{
    auto dialog = std::make_unique<CPrintShippingOrderDlg>(args.owner);
    // Null when the owner is absent or not a CMyDialog; the dialog's PrintByButton then does
    // nothing.
    dialog->m_editor = dynamic_cast<CMyDialog*>(args.owner);
    dialog->m_tOrderEditor = args.mode == 1;
    dialog->m_pieceText = args.GetField("piece");
    // The id is set only when given; the dialog reports a print to the service only for a record
    // with a positive id.
    if (args.HasField("id"))
        dialog->m_record.SetValue("id", args.GetField("id"));
    // Both sides must be positive, so arguments with only a width set no size here.
    if (args.width > 0 && args.height > 0)
        dialog->SetDialogSize(args.width, args.height);
    return dialog;
}

// Dialog must derive from CMyDialog and be constructible from the owner window. The lambda
// captures nothing, so the creator stays valid after this call returns.
template <class Dialog> DialogCreator PlainCreator()
{
    return [](const DialogOpenArgs& args) -> std::unique_ptr<CMyDialog> {
        auto dialog = std::make_unique<Dialog>(args.owner);
        ApplyDialogOpenArgs(*dialog, args);
        return dialog;
    };
}

} // namespace

void RegisterPrintCreators()
{
    RegisterDialogCreator("CPrintViewDlg", &CreatePrintViewDlg);
    RegisterDialogCreator("CPrintShippingOrderDlg", &CreatePrintShippingOrderDlg);
    RegisterDialogClassWithOpenArgs<CPrintLabelDlg>("CPrintLabelDlg");
    RegisterDialogCreator("CFormDesignSubDlg", [](const DialogOpenArgs& args) -> std::unique_ptr<CMyDialog> {
        CString kind = args.GetField("bill_type");
        return std::make_unique<CFormDesignSubDlg>(args.owner, kind, args.GetField("caption"));
    });
    RegisterDialogCreator("CRZSelectBillDesignTypeDlg", PlainCreator<CRZSelectBillDesignTypeDlg>());
    RegisterDialogCreator("CSelectExpressCompanyDlg", PlainCreator<CSelectExpressCompanyDlg>());
    RegisterDialogCreator("CSelectDepartmentDlg",
                          [](const DialogOpenArgs& args) -> std::unique_ptr<CMyDialog> {
                              auto dialog = std::make_unique<CSelectDepartmentDlg>(args.owner);
                              ApplyDialogOpenArgs(*dialog, args);
                              // Only mode 1 turns on outlet_mode; any other mode gives 0. It is
                              // set after ApplyDialogOpenArgs, so this value is the one that
                              // stands.
                              dialog->outlet_mode = args.mode == 1 ? 1 : 0;
                              return dialog;
                          });
    RegisterDialogCreator("CRZGetWidthAndHeightDlg", PlainCreator<CRZGetWidthAndHeightDlg>());
    RegisterDialogCreator("CSetFontDlg", PlainCreator<CSetFontDlg>());
    RegisterDialogCreator("CSetTableFormatDlg", PlainCreator<CSetTableFormatDlg>());
    RegisterDialogCreator("CRZBatchPrintDlg", PlainCreator<CRZBatchPrintDlg>());
    RegisterDialogCreator("CRZSetPrintDefaultTempDlg", PlainCreator<CRZSetPrintDefaultTempDlg>());
    RegisterDialogCreator("CRZPrintBillDlg", PlainCreator<CRZPrintBillDlg>());
}
