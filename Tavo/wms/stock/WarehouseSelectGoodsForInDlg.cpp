// The customer-goods picker: a customer's (or supplier's) goods in the upper list, the picked
// ones in the lower list; its queries carry the opener's customer and warehouse.

#include "Tavo/wms/stock/WarehouseSelectGoodsForInDlg.h"

#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/forms/ListDialogSetUp.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

namespace
{

constexpr const char* kGoodsSourceList = "WAREHOUSE_SELECT_GOODS_SOURCE_LIST";
constexpr const char* kGoodsChosenList = "WAREHOUSE_SELECT_GOODS_DEST_LIST";

} // namespace

CWarehouseSelectGoodsForInDlg::CWarehouseSelectGoodsForInDlg(CWnd* pParentWnd)
    : CWarehouseSelectGoodsDlg(pParentWnd)
{
    SetUpListDialog(*this, "客户商品挑选", "WMS_GOODS", kGoodsSourceList, "/api/queryWMSGoods");
    // Must match chosenList in PickerRow: TakeSelectedRecords looks for the lower list under this
    // name.
    m_selectedListName = kGoodsChosenList;
    m_pageSize = 200;
    m_autoLoadLimit = 400;
}

// Worked out anew on each call, by OnInitDialog and OnLayout, so pssMode, the party's name and the
// record's "order_type" have to be set before the dialog starts. pssMode switches path, event,
// party and tables together; without it startPath is null and the constructor's path stays.
std::optional<CWarehouseSelectGoodsDlg::GoodsPickerRow> CWarehouseSelectGoodsForInDlg::PickerRow() const
{
    return GoodsPickerRow{
        .sourceList = kGoodsSourceList,
        .chosenList = kGoodsChosenList,
        .startPath = pssMode ? "/api/queryPSSGoods" : nullptr,
        .goodsEvent = pssMode ? "pss_goods" : "wms_goods",
        .nameField = pssMode ? "supplier_name" : "customer_name",
        .nameCaption = pssMode ? "供应商:" : "客户名称:",
        .name = pssMode ? supplierName : customerName,
        .nameWidth = 200,
        .notice = m_record.GetValue("order_type") == "out" ? "请挑选【物品】 到 【下面】的列表进入【出库单】"
                                                           : "请挑选【物品】 到 【下面】的列表进入【入库单】",
        .addGoods = HasPermission("wms_goods_new") && HasPermission("wms_order_in_goods_add"),
        .uiTable = pssMode ? "ui_pss_goods" : "ui_table_wms_goods",
        .sourceTable = "WMS_GOODS",
        .chosenTable = pssMode ? "PSS_GOODS" : "WMS_GOODS",
        .listFlags = 0,
    };
}

// Id and name each go in only when usable: an id that is not a positive number, such as "0", is
// left out, and the name alone then stands for the party. The three flags at the end are set
// whatever the party is.
void CWarehouseSelectGoodsForInDlg::AddPartyFilters(CAPPParamItem& params) const
{
    const CString& id = pssMode ? supplierId : customerId;
    const CString& name = pssMode ? supplierName : customerName;
    if (IsPositiveIntString(id.str()))
        params.SetChildValue(pssMode ? "supplier_id" : "customer_id", id.str());
    if (!name.IsEmpty())
        params.SetChildValue(pssMode ? "supplier_name" : "customer_name", name.str());
    if (IsPositiveIntString(warehouseId.str()))
        params.SetChildValue("warehouse_id", warehouseId.str());
    const CString department = m_record.GetValue("department_id");
    if (!department.IsEmpty())
        params.SetChildValue("department_id", department.str());
    params.SetChildValue("is_hold", "0");
    params.SetChildValue("is_off", "0");
    params.SetChildValue("strict", "1");
}

int CWarehouseSelectGoodsForInDlg::CollectQueryParams(CAPPParamItem* params)
{
    if (!params)
        return 0;
    AddPartyFilters(*params);
    // The name box is put back to the opener's party, because the filters come from the members
    // and not from what is typed there.
    if (CControlItem* nameItem = FindItem(pssMode ? "supplier_name" : "customer_name"))
        nameItem->ShowValue(pssMode ? supplierName : customerName);
    return 1;
}

void CWarehouseSelectGoodsForInDlg::AddQueryType(CAPPParamItem* params)
{
    if (!params)
        return;
    // "stock" needs both the option and an "out" order; with the option on and an "in" order the
    // type is still "select".
    const bool stock =
        DialogEnvironment().GetWmsEditorOptions().outStockLimit && m_record.GetValue("order_type") == "out";
    params->SetChildValue("rz_query_type", stock ? "stock" : "select");
}

// Called by the base's OnCommandId once the goods editor has closed; it builds its own parameters
// from the same party filters.
void CWarehouseSelectGoodsForInDlg::QueryGoods()
{
    CAPPParamItem params;
    AddPartyFilters(params);
    // The record's own department wins; the current one fills in only when the record has none.
    if (params.GetChildValue("department_id").empty())
        params.SetChildValue("department_id", DialogEnvironment().GetCurrentDepartmentId().str());
    params.SetChildValue("rz_query_type",
                         DialogEnvironment().GetWmsEditorOptions().outStockLimit ? "stock" : "select");
    (void)SendQuery(m_apiPaths[kPathMainQuery], m_mainListName, &params, 0, m_pageSize, kFlagQuiet);
}
