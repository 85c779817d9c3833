/*
 * Fills the open arguments from the mode and the list's current row, then runs the editor modally;
 * the page is not queried again here.
 */
#include "Tavo/admin/RowEditorOpening.h"

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/FittedOpenArgs.h"
#include "Tavo/framework/lists/RZMainClientSubDlg.h"
#include "Tavo/schema/registry/RZTable.h"

bool OpenRowEditor(CRZMainClientSubDlg& page, const char* editorClass, const char* list, int width,
                   int height, int mode, RowHanding handing)
{
    DialogOpenArgs args = FittedOpenArgs(page, width, height);
    if (mode == 1) {
        args.newRecord = true;
    } else if (const CRZTable* row = page.GetCurrentRecord(page.FindItem(list)); row == nullptr) {
        // With RowHanding::Id a missing row falls through, and the editor opens without an id.
        if (handing == RowHanding::AllFields)
            return false;
    } else if (handing == RowHanding::Id) {
        args.SetField("id", row->GetValue("id"));
    } else {
        for (const auto& [field, value] : row->Fields())
            args.SetField(field.c_str(), value);
    }
    (void)OpenDialogModal(editorClass, args);
    // True means the dialog was asked for; its own result is dropped.
    return true;
}
