/*
 * Registers a creator under the name "CRZWMSSortingDlg", so that callers can open the sorting form
 * by that name, on an existing record when the arguments carry an "id".
 */
#include "Tavo/wms/sorting/SortingCreators.h"

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/wms/sorting/RZWMSSortingDlg.h"

void RegisterSortingCreators()
{
    RegisterDialogCreator("CRZWMSSortingDlg", [](const DialogOpenArgs& args) {
        auto editor = std::make_unique<CRZWMSSortingDlg>(CRZBaseDlg::kEmptyTemplate, args.owner);
        ApplyDialogOpenArgs(*editor, args);
        if (args.HasField("id"))
            editor->SetRecordId(args.GetField("id").str().c_str());
        return std::unique_ptr<CMyDialog>(std::move(editor));
    });
}
