// The T-order page's stock-in and stock-out orders: a purchase order goes into the warehouse, a
// sales order out of it, each as a new, prefilled order of the warehouse editors.

#include "Tavo/tms/torders/RZTMSTOrderMgSubDlg.h"

#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/tms/torders/WarehouseOrderOpening.h"

namespace
{

// The container's number and box go with a stock-out.
constexpr const char* kTOrderStockOutFields[] = {"container_no", "box_type"};

} // namespace

void CRZTMSTOrderMgSubDlg::CreateWmsInOrder()
{
    CreateWarehouseOrder(true);
}

void CRZTMSTOrderMgSubDlg::CreateWmsOutOrder()
{
    CreateWarehouseOrder(false);
}

void CRZTMSTOrderMgSubDlg::CreateWarehouseOrder(bool stockIn)
{
    // A purchase order continues into the warehouse, a sales order out of it, each from no
    // warehouse leg yet or its own.
    const char* const tOrderType = stockIn ? "purchase" : "sales";
    const char* const legState = stockIn ? "si" : "so";
    const CRZTable* current = CurrentOrder();
    bool usable = false;
    if (current != nullptr) {
        const CString leg = current->GetValue("w_state");
        usable = current->GetValue("order_type") == tOrderType && (leg.IsEmpty() || leg == legState);
    }
    WarehouseOrderSource source;
    source.stockIn = stockIn;
    source.order = usable ? current : nullptr;
    source.numberField = "order_number";
    if (!stockIn)
        source.copied = kTOrderStockOutFields;
    OpenWarehouseOrderFrom(*this, source);
}
