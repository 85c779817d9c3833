#include "Tavo/pss/PssCreators.h"

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/pss/goods/RZPSSGoodsDlg.h"
#include "Tavo/pss/mes/RZMESEBomMgDlg.h"
#include "Tavo/pss/mes/RZMESMBOMMgDlg.h"
#include "Tavo/pss/mes/RZMESSelectPlanGoodsDlg.h"
#include "Tavo/pss/orders/RZPSSPurchaseOrderDlg.h"
#include "Tavo/pss/sales/RZPSSSalesOrderDlg.h"
#include "Tavo/pss/stock/RZPSSInventoryLinesSubDlgs.h"
#include "Tavo/pss/stock/RZPSSInventorySubDlg.h"
#include "Tavo/pss/stock/RZPSSInventoryTakeSubDlg.h"
#include "Tavo/pss/stock/RZPSSLocationInventorySubDlg.h"

void RegisterPssCreators()
{
    // 商品管理's editor.
    RegisterDialogCreator("CRZPSSGoodsDlg", &CRZPSSGoodsDlg::MakeForOpener);
    // The purchase-order editor, opened by the order list and by the framework's order opener.
    RegisterDialogCreator("CRZPSSPurchaseOrderDlg", &CRZPSSPurchaseOrderDlg::MakeForOpener);
    // The designer's 使用默认 for the two notes of a purchase order.
    for (const char* printType : {"pss_p_order", "pss_receiving_order"}) {
        const CString type(printType);
        RegisterDesignFormBuilder(printType, [type]() {
            CRZPSSPurchaseOrderDlg editor(nullptr);
            return editor.BuildPrintLayout(type, 0);
        });
    }
    // 库存管理 and the stock pages it holds.
    RegisterDialogClass<CRZPSSInventoryInListSubDlg>("CRZPSSInventoryInListSubDlg");
    RegisterDialogClass<CRZPSSInventoryOutListSubDlg>("CRZPSSInventoryOutListSubDlg");
    RegisterDialogClass<CRZPSSInventorySubDlg>("CRZPSSInventorySubDlg");
    RegisterDialogClass<CRZPSSLocationInventorySubDlg>("CRZPSSLocationInventorySubDlg");
    RegisterDialogClass<CRZPSSInventoryTakeSubDlg>("CRZPSSInventoryTakeSubDlg");
    // 销售订单 and its editor; the designer's 使用默认 gives both sales notes the same layout.
    RegisterDialogCreator("CRZPSSSalesOrderDlg", &CRZPSSSalesOrderDlg::MakeForOpener);
    for (const char* printType : {"pss_s_order", "pss_delivery_order"}) {
        const CString type(printType);
        RegisterDesignFormBuilder(printType, [type]() {
            CRZPSSSalesOrderDlg editor(nullptr);
            return editor.BuildPrintLayout(type, 0);
        });
    }
    // 设计BOM管理, opened by the warehouse goods list for its current goods row.
    RegisterDialogCreator("CRZMESEBomMgDlg", &CRZMESEBomMgDlg::MakeForOpener);
    // The goods item and quantity a new plan starts from, asked by 生产计划's 新建.
    RegisterDialogCreator("CRZMESSelectPlanGoodsDlg", &CRZMESSelectPlanGoodsDlg::MakeForOpener);
    // 生产物料清单管理, opened by the goods catalogue's 物料清单 for its current goods row.
    RegisterDialogCreator("CRZMESMBOMMgDlg", &CRZMESMBOMMgDlg::MakeForOpener);
}
