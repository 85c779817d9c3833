/*
 * Registers creators for the framework's picker dialogs under their class names, so that they can
 * be opened by name. A creator builds the picker on the opener's window, applies the open
 * arguments to it and passes ownership to the caller as a unique_ptr. RegisterFrameworkPickers has
 * to run before the first of these names is opened.
 */
#include "Tavo/framework/FrameworkPickers.h"

#include "Tavo/framework/DialogFactory.h"
#include "Tavo/framework/SelectExpTempDlg.h"
#include "Tavo/framework/SelectMonthDlg.h"
#include "Tavo/framework/SelectPrintTempDlg.h"
#include "Tavo/framework/SelectUsernameDlg.h"

#include <memory>

namespace
{

template <typename Picker>
void RegisterPicker(const char* className)
{
    RegisterDialogCreator(className, [](const DialogOpenArgs& args) -> std::unique_ptr<CMyDialog> {
        auto picker = std::make_unique<Picker>(args.owner);
        ApplyDialogOpenArgs(*picker, args);
        return picker;
    });
}

} // namespace

void RegisterFrameworkPickers()
{
    RegisterPicker<CSelectMonthDlg>("CSelectMonthDlg");
    RegisterPicker<CSelectExpTempDlg>("CSelectExpTempDlg");
    RegisterPicker<CSelectPrintTempDlg>("CSelectPrintTempDlg");
    // The account picker also leaves the chosen names in the opener's tree.
    RegisterDialogCreator("CSelectUsernameDlg", [](const DialogOpenArgs& args) -> std::unique_ptr<CMyDialog> {
        auto picker = std::make_unique<CSelectUsernameDlg>(args.owner);
        ApplyDialogOpenArgs(*picker, args);
        picker->m_resultTree = args.resultTree;
        return picker;
    });
}
