/*
 * Ties dialog class names to the code that builds each stock page or picker. Pages that need
 * nothing special are registered by class alone, while the others go through a creator function
 * that copies the opening arguments into the new dialog before handing it back. Both pickers also
 * receive the opener's result tree and a size fitted to the screen.
 */
#include "Tavo/wms/stockviews/StockViewCreators.h"

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/wms/locationmap/LocationMapCreators.h"
#include "Tavo/wms/stockviews/RZWMSInventoryInListSubDlg.h"
#include "Tavo/wms/stockviews/RZWMSInventoryInOutListSubDlg.h"
#include "Tavo/wms/stockviews/RZWMSInventoryLocationSubDlg.h"
#include "Tavo/wms/stockviews/RZWMSInventoryModifyListSubDlg.h"
#include "Tavo/wms/stockviews/RZWMSInventoryMovementListSubDlg.h"
#include "Tavo/wms/stockviews/RZWMSInventoryOutListSubDlg.h"
#include "Tavo/wms/stockviews/RZWMSInventoryTakeStockListSubDlg.h"
#include "Tavo/wms/stockviews/RZWMSInventoryTakeStockSubDlg.h"
#include "Tavo/wms/stockviews/RZWMSInventoryTotalSubDlg.h"
#include "Tavo/wms/stockviews/RZWMSInventoryUnpackListSubDlg.h"
#include "Tavo/wms/stockviews/RZWMSQualityListDlg.h"
#include "Tavo/wms/stockviews/WarehouseAddGoodsForOutDlg.h"
#include "Tavo/wms/stockviews/WarehouseAddGoodsForSaleDlg.h"

#include <memory>

namespace
{

// Mode 1 opens the order goods lines instead of the direction's own.
template <class Page> std::unique_ptr<CMyDialog> MakeStockLineList(const DialogOpenArgs& args)
{
    // Page must take an owner in its constructor and have the m_bOrderGoodsQuery member. Any mode
    // other than 1 sets that flag to false.
    auto page = std::make_unique<Page>(args.owner);
    page->m_bOrderGoodsQuery = args.mode == 1;
    return page;
}

std::unique_ptr<CMyDialog> MakeOutStockPicker(const DialogOpenArgs& args)
{
    auto picker = std::make_unique<CWarehouseAddGoodsForOutDlg>(args.owner);
    picker->customerId = args.GetField("customer_id");
    picker->customerName = args.GetField("customer_name");
    picker->warehouseId = args.GetField("warehouse_id");
    picker->goodsNumber = args.GetField("number");
    picker->batch = args.GetField("batch");
    picker->outAmount = args.GetField("quantity");
    // Only the exact text "1" turns a mode on; a missing field, "0" or "true" gives 0.
    picker->pssMode = args.HasField("pss") && args.GetField("pss") == "1" ? 1 : 0;
    picker->movingMode = args.HasField("moving") && args.GetField("moving") == "1" ? 1 : 0;
    // The contract number goes into the picker's record rather than a member, and only when the
    // opener passed one, so an absent field writes no value there.
    if (args.HasField("contract_number"))
        picker->m_record.SetValue("contract_number", args.GetField("contract_number"));
    picker->resultTree = args.resultTree;
    // Width and height fall back separately: a request of 0 by 500 becomes 1200 by 500 before it
    // is fitted to the screen.
    const CSize size =
        picker->FitSizeToScreen(args.width > 0 ? args.width : 1200, args.height > 0 ? args.height : 700);
    picker->SetDialogSize(size.cx, size.cy);
    return picker;
}

std::unique_ptr<CMyDialog> MakeSalesPicker(const DialogOpenArgs& args)
{
    auto picker = std::make_unique<CWarehouseAddGoodsForSaleDlg>(args.owner);
    // Fields the opener left out are skipped, so the picker keeps whatever it holds for them.
    for (const char* name : {"customer_id", "customer_name", "warehouse_id"}) {
        if (args.HasField(name))
            picker->SetFieldValue(name, args.GetField(name));
    }
    picker->resultTree = args.resultTree;
    // The same fallback size as the other picker's, so the two open alike when no size is asked
    // for.
    const CSize size =
        picker->FitSizeToScreen(args.width > 0 ? args.width : 1200, args.height > 0 ? args.height : 700);
    picker->SetDialogSize(size.cx, size.cy);
    return picker;
}

std::unique_ptr<CMyDialog> MakeQualityList(const DialogOpenArgs& args)
{
    // This page has no arguments of its own to unpack, so the framework's common routine applies
    // them all.
    auto records = std::make_unique<CRZWMSQualityListDlg>(args.owner);
    ApplyDialogOpenArgs(*records, args);
    return records;
}

} // namespace

// The strings are lookup keys, separate from the C++ class names: renaming a class leaves its
// string as it was, and code that opens the dialog by name depends on that string.
void RegisterStockViewCreators()
{
    RegisterLocationMapCreators();
    RegisterDialogClass<CRZWMSInventoryTotalSubDlg>("CRZWMSInventoryTotalSubDlg");
    RegisterDialogClass<CRZWMSInventoryLocationSubDlg>("CRZWMSInventoryLocationSubDlg");
    RegisterDialogClass<CRZWMSInventoryTakeStockSubDlg>("CRZWMSInventoryTakeStockSubDlg");
    // Each page type gets its own instance of the template, so both line lists read mode the same
    // way.
    RegisterDialogCreator("CRZWMSInventoryInListSubDlg", &MakeStockLineList<CRZWMSInventoryInListSubDlg>);
    RegisterDialogCreator("CRZWMSInventoryOutListSubDlg", &MakeStockLineList<CRZWMSInventoryOutListSubDlg>);
    RegisterDialogClass<CRZWMSInventoryInOutListSubDlg>("CRZWMSInventoryInOutListSubDlg");
    // 进出库货品明细, the goods items of every finished order.
    RegisterDialogClass<CRZWMSInventoryMovementListSubDlg>("CRZWMSInventoryMovementListSubDlg");
    RegisterDialogClass<CRZWMSInventoryModifyListSubDlg>("CRZWMSInventoryModifyListSubDlg");
    RegisterDialogClass<CRZWMSInventoryTakeStockListSubDlg>("CRZWMSInventoryTakeStockListSubDlg");
    RegisterDialogClass<CRZWMSInventoryUnpackListSubDlg>("CRZWMSInventoryUnpackListSubDlg");
    RegisterDialogCreator("CRZWMSQualityListDlg", &MakeQualityList);
    RegisterDialogCreator("CWarehouseAddGoodsForOutDlg", &MakeOutStockPicker);
    RegisterDialogCreator("CWarehouseAddGoodsForSaleDlg", &MakeSalesPicker);
}
