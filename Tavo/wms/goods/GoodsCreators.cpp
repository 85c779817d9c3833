/*
 * Registers the goods dialogs and the goods label's form builder, then has the location and
 * warehouse groups register theirs.
 */
#include "Tavo/wms/goods/GoodsCreators.h"

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/wms/goods/RZWMSItemClassifyDlg.h"
#include "Tavo/wms/goods/RZWMSItemClassifyMgDlg.h"
#include "Tavo/wms/goods/WarehouseGoodsInfoDlg.h"
#include "Tavo/wms/locations/LocationCreators.h"
#include "Tavo/wms/warehouses/WarehouseCreators.h"

void RegisterGoodsCreators()
{
    // This dialog brings its own creator; the two classification dialogs go through the generic
    // registration with open arguments.
    RegisterDialogCreator("CWarehouseGoodsInfoDlg", &CWarehouseGoodsInfoDlg::MakeForOpener);
    RegisterDialogClassWithOpenArgs<CRZWMSItemClassifyMgDlg>("CRZWMSItemClassifyMgDlg");
    RegisterDialogClassWithOpenArgs<CRZWMSItemClassifyDlg>("CRZWMSItemClassifyDlg");
    RegisterDesignFormBuilder("wms_goods_label", &CWarehouseGoodsInfoDlg::CreateGoodsLabelTemplate);
    RegisterLocationCreators();
    RegisterWarehouseCreators();
}
