// WMS, purchase and sales orders opened from list pages: a new order first settles its
// customer (or supplier) and warehouse, asking only what the login does not settle.

#include "Tavo/framework/lists/RZMainClientSubDlg.h"

#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

namespace
{

// The order a row names: its "wms_order_id", else its own "id".
CString OrderIdOf(const CRZTable& row)
{
    const CString id = row.GetValue("wms_order_id");
    return CRZMainClientSubDlg::IsPositiveId(id) ? id : row.GetValue("id");
}

} // namespace

bool CRZMainClientSubDlg::PickRecord(const char* className, int width, int height, CRZTable& chosen)
{
    DialogOpenArgs picker;
    picker.owner = this;
    picker.width = width;
    picker.height = height;
    return OpenDialogModal(className, picker, &chosen) == IDOK;
}

bool CRZMainClientSubDlg::ChooseCustomer(CString& name, CString& id, CString* palletLimit,
                                         CString* palletStock)
{
    const CDialogEnvironment& session = DialogEnvironment();
    if (session.GetUserType() == "custom") {
        name = session.GetCustomerName();
        id = session.GetCustomerId();
        return true;
    }
    CRZTable chosen;
    if (!PickRecord("CWarehouseSelectCustomDlg", 700, 520, chosen))
        return false;
    if (!IsPositiveId(chosen.GetValue("id"))) {
        ShowWarning("客户信息选择错误，请选择正确的客户！");
        return false;
    }
    name = chosen.GetValue("name");
    id = chosen.GetValue("id");
    if (palletLimit)
        *palletLimit = chosen.GetValue("pallet_limit");
    if (palletStock)
        *palletStock = chosen.GetValue("pallet_inventory");
    return true;
}

void CRZMainClientSubDlg::OpenWmsOrderDlg(int mode, const CString& orderType, const CString& wmsType,
                                          const CString& billType)
{
    const char* className = orderType == "sort" ? "CRZWMSSortingDlg"
                            : orderType == "in" ? "CRZWMSOrderInDlg"
                                                : "CRZWMSOrderOutDlg";
    const CSize size = FitSizeToScreen(1300, 780);
    DialogOpenArgs args;
    args.owner = this;
    args.width = size.cx;
    args.height = size.cy;

    if (mode == 1) {
        CString customerName, customerId, palletLimit, palletStock;
        if (!ChooseCustomer(customerName, customerId, &palletLimit, &palletStock))
            return;
        const CDialogEnvironment& session = DialogEnvironment();
        CString warehouseId = session.GetCurrentWarehouseId();
        CString warehouseName = session.GetCurrentWarehouseName();
        const CAPPParamItem* warehouses = session.GetWarehouseList();
        if (session.GetMultiWarehouse() == "multi" && warehouses && warehouses->children.size() > 1) {
            CRZTable chosen;
            if (!PickRecord("CSelectWarehouseDlg", 320, 240, chosen))
                return;
            warehouseId = chosen.GetValue("warehouse_id");
            warehouseName = chosen.GetValue("warehouse_name");
        }
        args.newRecord = true;
        args.SetField("order_type", orderType);
        args.SetField("wms_type", wmsType);
        args.SetField("customer_name", customerName);
        args.SetField("customer_id", customerId);
        args.SetField("bill_type", billType);
        args.SetField("warehouse_id", warehouseId);
        args.SetField("warehouse_name", warehouseName);
        // Stock-out orders keep no pallets.
        if (orderType == "sort" || orderType == "in") {
            args.SetField("pallet_limit", palletLimit);
            args.SetField("pallet_inventory", palletStock);
        }
        (void)OpenDialogModal(className, args);
        return;
    }

    const CRZTable* row = CurrentListRow();
    if (!row || (orderType != "sort" && orderType != "in" && orderType != "out"))
        return;
    const CString id = OrderIdOf(*row);
    if (!IsPositiveId(id))
        return;
    args.SetField("order_type", orderType);
    args.SetField("bill_type", row->GetValue("bill_type"));
    if (orderType != "sort") {
        // A T order's stock order is always a batch order.
        args.SetField("is_batch", m_tableName == "RZ_T_ORDER" ? CString("1") : row->GetValue("is_batch"));
    }
    args.SetField("id", id);
    (void)OpenDialogModal(className, args);
}

void CRZMainClientSubDlg::OpenPssOrderDlg(int mode, const CString& orderType)
{
    const bool purchase = orderType == "purchase";
    const char* className = purchase ? "CRZPSSPurchaseOrderDlg" : "CRZPSSSalesOrderDlg";
    const CSize size = FitSizeToScreen(1200, 760);
    DialogOpenArgs args;
    args.owner = this;
    args.width = size.cx;
    args.height = size.cy;

    if (mode == 1) {
        if (purchase) {
            CRZTable chosen;
            if (!PickRecord("CRZSelectSupplierDlg", 700, 520, chosen))
                return;
            if (!IsPositiveId(chosen.GetValue("id"))) {
                ShowWarning("供应商信息选择错误，请选择正确的供应商！");
                return;
            }
            args.SetField("supplier_name", chosen.GetValue("name"));
            args.SetField("supplier_id", chosen.GetValue("id"));
        } else {
            CString customerName, customerId;
            if (!ChooseCustomer(customerName, customerId, nullptr, nullptr))
                return;
            args.SetField("customer_name", customerName);
            args.SetField("customer_id", customerId);
        }
        args.newRecord = true;
        (void)OpenDialogModal(className, args);
        return;
    }

    const CRZTable* row = CurrentListRow();
    if (!row || (!purchase && orderType != "sales"))
        return;
    const CString id = OrderIdOf(*row);
    if (!IsPositiveId(id))
        return;
    args.SetField("order_type", orderType);
    args.SetField("is_batch", row->GetValue("is_batch"));
    args.SetField("id", id);
    (void)OpenDialogModal(className, args);
}
