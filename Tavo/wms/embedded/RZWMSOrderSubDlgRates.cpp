// The embedded warehouse order form's rates: the hidden holders of the customer's default rates,
// its rate list and the goods' rate lists, the requests that fetch them, the reactions to their
// replies, the rate of one fee, and goods added from the in-order goods picker.

#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/wms/embedded/RZWMSOrderSubDlg.h"

#include "Tavo/controls/combo/MyComboBox.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/GoodsComputations.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/wms/embedded/WmsRateIndex.h"
#include "Tavo/wms/orders/RZWMSOrderDlg.h"
#include "Tavo/wms/orders/WmsGoodsNumbers.h"
#include "Tavo/wms/stock/WarehouseSelectGoodsForInDlg.h"
#include "src/params/ParamItem.h"
#include "src/text/Encoding.h"

#include <memory>
#include <string>

namespace
{

constexpr const char* kWmsRatePath = "/api/queryWMSRate";
constexpr const char* kCustomerGroupName = "RZ_CUSTOMER";

// Box types of the customer's rates that charge this kind of order.
bool ChargesOrderKind(const std::string& feeType, bool inOrder)
{
    if (inOrder)
        return feeType == "2" || feeType == "4" || feeType == "7";
    return feeType == "3" || feeType == "5" || feeType == "8";
}

} // namespace

void CRZWMSOrderSubDlg::AddRateHolders()
{
    if (!FindItem(kCustomerGroupName)) {
        auto* group = new CControlItem;
        group->name = kCustomerGroupName;
        group->type = "table";
        group->db_type = "table";
        for (const char* rate : {"loading_rate", "unloading_rate", "forklift_rate", "forklift_u_rate"})
            (void)group->AddItem(rate, "", "", nullptr, nullptr, 0);
        AddItem(group);
    }
    AddHolderItem("customer_rate");
    AddHolderItem("goods_rate");
}

void CRZWMSOrderSubDlg::QueryCustomerRate()
{
    const CString customer = m_record.GetValue("customer_name");
    if (!FindItem("customer_rate") || customer.IsEmpty())
        return;
    CAPPParamItem params;
    params.AddChild("customer_name", customer.str());
    params.AddChild("t", "1");
    params.AddChild("is_disabled", "0");
    params.AddChild("department_id", m_record.GetValue("department_id").str());
    (void)SendQuery(kWmsRatePath, "customer_rate", &params, 0, m_pageSize, kFlagQuiet);
}

void CRZWMSOrderSubDlg::QueryGoodsRate(const CString& number)
{
    if (DialogEnvironment().IsOffline())
        return; // the service alone knows the rates
    CAPPParamItem params;
    params.AddChild("number", number.str());
    params.AddChild("is_disabled", "0");
    params.AddChild("t", "2");
    params.AddChild("department_id", m_record.GetValue("department_id").str());
    ++goodsRateQueriesOut;
    (void)SendQuery(kWmsRatePath, "goods_rate", &params, 0, m_pageSize, kFlagQuiet);
}

void CRZWMSOrderSubDlg::QueryGoodsRatesOfRows()
{
    CMyListCtrl* grid = GoodsGrid();
    if (!grid)
        return;
    for (const CString& number : GoodsNumbersOnce(*grid))
        QueryGoodsRate(number);
}

const CAPPParamItem* CRZWMSOrderSubDlg::FindRate(const CString& number, const char* feeType,
                                                 const char* feeName, const CString& boxType)
{
    return rateIndex->Find(FindHolderRows("goods_rate"), FindHolderRows("customer_rate"), number, feeType,
                           feeName ? feeName : "", CString(), boxType);
}

long long CRZWMSOrderSubDlg::RateRecordsVisited() const
{
    return rateIndex->Visited();
}

void CRZWMSOrderSubDlg::InvalidateRateIndex()
{
    rateIndex->Invalidate();
}

void CRZWMSOrderSubDlg::OnQueryFinished(int code, const char* tag)
{
    InvalidateStamps();
    const std::string name = tag ? tag : "";
    // Every goods-rate reply counts, a failed one too, so that the last one still recomputes.
    const bool goodsRate = name == "goods_rate";
    if (goodsRate && goodsRateQueriesOut > 0)
        --goodsRateQueriesOut;
    if (code != 0)
        return;
    const bool inOrder = IsInOrder();
    const char* form = m_tableName.str().c_str();
    if (name == kCustomerGroupName) {
        if (!m_editNew || DialogEnvironment().GetWmsEditorOptions().feeChargeType != "order")
            return;
        SetItemValue(form, "w_unloading_rate",
                     GetItemValue(kCustomerGroupName, inOrder ? "unloading_rate" : "loading_rate"));
        SetItemValue(form, "w_forklift_rate",
                     GetItemValue(kCustomerGroupName, inOrder ? "forklift_u_rate" : "forklift_rate"));
    } else if (name == "customer_rate") {
        CControlItem* boxType = FindItemIn(form, "box_type");
        CMyComboBox* combo =
            boxType && boxType->type == ControlKind::Combo ? item_windows::LiveComboOf(boxType) : nullptr;
        if (!IsEditable() || !FindItem("customer_rate") || !combo)
            return;
        combo->ResetContent();
        (void)combo->AddItem("", "", "", FALSE);
        if (const CAPPParamItem* rates = FindHolderRows("customer_rate")) {
            for (const auto& rate : rates->children) {
                CString box = GetParamValue(rate.get(), "box_type").c_str();
                if (box.IsEmpty() || !ChargesOrderKind(GetParamValue(rate.get(), "f_type"), inOrder))
                    continue;
                Utf8ToGbk(box);
                (void)combo->AddItem(box, box, "", FALSE);
            }
        }
    } else if (goodsRate) {
        // One recomputation after the last reply in flight, not one per reply.
        if (IsEditable() && goodsRateQueriesOut == 0)
            RecalcOrderFees();
    } else if (name == "WMS_ORDER") {
        if (inOrder)
            ShowItemById(kCmdCopyLine, FALSE);
        ShowItemById(kCmdChangeStockInTime, m_record.GetValue("wms_order_state") == "done" ? TRUE : FALSE);
    }
}

void CRZWMSOrderSubDlg::AddGoodsFromPicker()
{
    CControlItem* list = GoodsList();
    CMyListCtrl* grid = GoodsGrid();
    if (!ownerDialog || !grid)
        return;
    const char* form = m_tableName.str().c_str();
    CWarehouseSelectGoodsForInDlg picker(this);
    picker.customerId = ownerDialog->GetItemValue(form, "customer_id");
    picker.customerName = ownerDialog->GetItemValue(form, "customer_name");
    picker.warehouseId = ownerDialog->GetItemValue(form, "warehouse_id");
    picker.SetDialogSize(1024, 700);
    if (picker.DoModal() != IDOK)
        return;
    const bool inOrder = IsInOrder();
    const bool goodsMode = DialogEnvironment().GetWmsEditorOptions().feeChargeType == "goods";
    CRZTableContainer* container = FindTableContainer(list->name);
    grid->BeginUpdate();
    int firstRow = 0;
    for (CRZTable* picked : picker.TakeSelectedRecords()) {
        std::unique_ptr<CRZTable> owned(picked);
        owned->SetValue("id", "");
        const CString number = owned->GetValue("number");
        if (number.IsEmpty())
            continue;
        if (inOrder)
            owned->SetValue("is_bonded", "0");
        // One line per goods number: a number the list has already asks nothing more.
        if (container && container->FindTable("number", number))
            continue;
        if (goodsMode) {
            owned->SetValue(
                "w_unloading_rate",
                ownerDialog->GetItemValue(kCustomerGroupName, inOrder ? "unloading_rate" : "loading_rate"));
            owned->SetValue(
                "w_forklift_rate",
                ownerDialog->GetItemValue(kCustomerGroupName, inOrder ? "forklift_u_rate" : "forklift_rate"));
        }
        CRZTable* line = owned.get();
        const int rowId = AddRecordToList(line, list, -1);
        if (rowId > 0) {
            (void)owned.release(); // the list's container holds it now
            UpdatePackageQuantityColumn(grid, rowId);
            if (!firstRow)
                firstRow = rowId;
        }
        ownerDialog->QueryGoodsRate(number);
    }
    grid->EndUpdate();
    if (firstRow)
        (void)grid->SetCurSel(grid->GetRowIndex(firstRow));
    grid->SetFocus();
}
