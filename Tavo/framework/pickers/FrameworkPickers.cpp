#include "Tavo/framework/pickers/FrameworkPickers.h"

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/lists/SelectExpTempDlg.h"
#include "Tavo/framework/pickers/FrameworkPickerCreators.h"
#include "Tavo/framework/pickers/SelectMonthDlg.h"
#include "Tavo/framework/pickers/SelectUsernameDlg.h"
#include "Tavo/framework/print/SelectPrintTempDlg.h"

#include <memory>

void RegisterFrameworkPickers()
{
    RegisterDialogClassWithOpenArgs<CSelectMonthDlg>("CSelectMonthDlg");
    RegisterDialogClassWithOpenArgs<CSelectExpTempDlg>("CSelectExpTempDlg");
    RegisterDialogClassWithOpenArgs<CSelectPrintTempDlg>("CSelectPrintTempDlg");
    // The account picker also leaves the chosen names in the opener's tree.
    RegisterDialogCreator("CSelectUsernameDlg", [](const DialogOpenArgs& args) -> std::unique_ptr<CMyDialog> {
        auto picker = std::make_unique<CSelectUsernameDlg>(args.owner);
        ApplyDialogOpenArgs(*picker, args);
        picker->m_resultTree = args.resultTree;
        return picker;
    });
    RegisterFrameworkPickerCreators();
}
