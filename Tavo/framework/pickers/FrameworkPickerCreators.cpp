#include "Tavo/framework/pickers/FrameworkPickerCreators.h"

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/lists/RZQueryDlg.h"
#include "Tavo/framework/pickers/SelectAccountSetAndVerificationInfoDlg.h"
#include "Tavo/framework/pickers/SelectSMSEntryDlg.h"
#include "Tavo/framework/pickers/SelectTableItemDlg.h"
#include "Tavo/framework/pickers/SelectWarehouseDlg.h"

#include <memory>

void RegisterFrameworkPickerCreators()
{
    RegisterDialogClassWithOpenArgs<CSelectWarehouseDlg>("CSelectWarehouseDlg");
    RegisterDialogClassWithOpenArgs<CSelectSMSEntryDlg>("CSelectSMSEntryDlg");
    RegisterDialogClassWithOpenArgs<CSelectAccountSetAndVerificationInfoDlg>(
        "CSelectAccountSetAndVerificationInfoDlg");
    RegisterDialogCreator("CRZQueryDlg", &CRZQueryDlg::MakeForOpener);
    // The field picker lists the definition the opener names and leaves the ticked fields in
    // the opener's tree.
    RegisterDialogCreator("CSelectTableItemDlg",
                          [](const DialogOpenArgs& args) -> std::unique_ptr<CMyDialog> {
                              auto picker = std::make_unique<CSelectTableItemDlg>(args.owner);
                              ApplyDialogOpenArgs(*picker, args);
                              picker->m_tableName = args.GetField("table_name");
                              picker->m_resultTree = args.resultTree;
                              return picker;
                          });
}
