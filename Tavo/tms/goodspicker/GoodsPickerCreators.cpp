/*
 * Ties the picker's class name to MakeForOpener; must run before CreateDialogByName asks for it.
 */
#include "Tavo/tms/goodspicker/GoodsPickerCreators.h"

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/tms/goodspicker/StowageAddGoodsSubDlg.h"

void RegisterGoodsPickerCreators()
{
    RegisterDialogCreator("CStowageAddGoodsSubDlg", &CStowageAddGoodsSubDlg::MakeForOpener);
}
