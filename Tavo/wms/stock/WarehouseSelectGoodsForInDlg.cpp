// The customer-goods picker: a customer's (or supplier's) goods in the upper list, the picked
// ones in the lower list; its queries carry the opener's customer and warehouse.

#include "Tavo/wms/stock/WarehouseSelectGoodsForInDlg.h"

#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/forms/PickerLists.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "platform/GdiBitmap.h"
#include "src/ParamItem.h"
#include "src/StrUtil.h"

namespace
{

constexpr const char* kGoodsSourceList = "WAREHOUSE_SELECT_GOODS_SOURCE_LIST";
constexpr const char* kGoodsChosenList = "WAREHOUSE_SELECT_GOODS_DEST_LIST";
constexpr UINT kMoveButtonBitmap = 352;
// The caption band of the dialog and its bottom band of OK and Cancel.
constexpr int kCaptionBand = 30;
constexpr int kBottomBand = 50;

} // namespace

CWarehouseSelectGoodsForInDlg::CWarehouseSelectGoodsForInDlg(CWnd* pParentWnd) : CWarehouseSelectGoodsDlg(pParentWnd)
{
    m_captionText = "客户商品挑选";
    m_tableName = "WMS_GOODS";
    m_mainListName = kGoodsSourceList;
    m_selectedListName = kGoodsChosenList;
    m_apiPaths[kPathMainQuery] = "/api/queryWMSGoods";
    m_pageSize = 200;
    m_autoLoadLimit = 400;
}

BOOL CWarehouseSelectGoodsForInDlg::OnInitDialog()
{
    if (pssMode)
        m_apiPaths[kPathMainQuery] = "/api/queryPSSGoods";
    CSelectOrderDlg::OnInitDialog();
    (void)DialogEnvironment().SubscribeDataEvent(pssMode ? "pss_goods" : "wms_goods", GetDialogId());
    const CString& name = pssMode ? supplierName : customerName;
    if (CControlItem* nameItem = FindItem(pssMode ? "supplier_name" : "customer_name"))
        nameItem->ShowValue(name);
    if (CControlItem* source = FindItem(kGoodsSourceList); source && source->window)
        source->window->SetFocus();
    OnQuery(0, 0);
    return FALSE;
}

void CWarehouseSelectGoodsForInDlg::OnLayout()
{
    if (!GetSafeHwnd() || FindItem(kGoodsSourceList)) {
        CRZBaseDlg::OnLayout();
        return;
    }
    UseRequestedSizeForLayout();
    const int width = m_requestedWidth;
    const int left = m_buttonMargin[0];
    const int top = m_buttonMargin[1];
    const CString& name = pssMode ? supplierName : customerName;
    int noticeX = left;
    if (!name.IsEmpty()) {
        auto* nameItem = new CControlItem;
        nameItem->name = pssMode ? "supplier_name" : "customer_name";
        nameItem->displayname = pssMode ? "供应商:" : "客户名称:";
        nameItem->type = "edit";
        nameItem->db_type = "string";
        nameItem->length = 64;
        nameItem->value = name;
        nameItem->name_rc.SetRect(left, top, left + 70, top + 36);
        nameItem->value_rc.SetRect(left + 70, top, left + 270, top + 36);
        AddItem(nameItem);
        noticeX = left + 300;
    }
    const char* notice = forPurchaseOrder      ? "请挑选【物品】 到 【下面】的列表进入【采购订单】"
                         : forSalesOrder       ? "请挑选【物品】 到 【下面】的列表进入【销售订单】"
                         : forStorageStatement ? "请挑选【物品】 到 【下面】的列表进行【仓储费对账】"
                         : m_record.GetValue("order_type") == "out"
                             ? "请挑选【物品】 到 【下面】的列表进入【出库单】"
                             : "请挑选【物品】 到 【下面】的列表进入【入库单】";
    CControlItem* noticeItem = AddTextItem(noticeX, top / 2, 560, 36, "notice", notice);
    noticeItem->text_color = RGB(255, 0, 0);
    noticeItem->name_font_size = 12;
    if (HasPermission("wms_goods_new") && HasPermission("wms_order_in_goods_add") &&
        !FindItemById(kCmdAddGoods))
        (void)AddButtonItem("small_button", "添加商品", kCmdAddGoods, width - left - 100, top, 70, 22);

    auto* bar = new CControlItem;
    bar->type = "table";
    bar->name = m_queryContainerName;
    bar->db_type = "table";
    AddItem(bar);

    const int listHeight = (m_requestedHeight - kBottomBand - kCaptionBand - top - 56 - 32) / 2;
    const char* uiTable = pssMode ? "ui_pss_goods" : "ui_table_wms_goods";
    CControlItem* source = MakePickerList(kGoodsSourceList, "待选货物列表：", uiTable, "WMS_GOODS", 0x20041010,
                                          m_itemFrameColor);
    source->name_rc.SetRect(left, top + 36, width - left, top + 56);
    source->value_rc.SetRect(left, top + 56, width - left, top + 56 + listHeight);
    AddPickerList(*this, source);
    AddLayoutButtons(source, true);

    int bw = 0;
    int bh = 0;
    CBitmap picture;
    if (picture.LoadBitmap(kMoveButtonBitmap)) {
        BITMAP info{};
        picture.GetBitmap(&info);
        bw = info.bmWidth;
        bh = info.bmHeight;
    }
    const int y = top + 56 + listHeight;
    const int x0 = width / 2 + left - bw * 5 / 2;
    const int x2 = width / 2 + bw / 4;
    const struct {
        int id;
        const char* name;
        int x;
        UINT normal, hover, disabled;
    } moves[] = {{kCmdAdd, "add", x0, 352, 353, 351},
                 {kCmdAddAll, "add_all", x0 + bw * 5 / 4, 776, 771, 775},
                 {kCmdRemove, "remove", x2, 349, 350, 348},
                 {kCmdRemoveAll, "remove_all", x2 + bw * 5 / 4, 773, 774, 772}};
    for (const auto& move : moves) {
        CControlItem* button = AddButtonItem("button", "", move.id, move.x, y, bw, 32);
        button->name = move.name;
        button->button_image_cx = bw;
        button->button_image_cy = bh;
        // Pressed and focused buttons show the normal picture.
        const UINT pictures[6] = {move.normal, move.normal, move.normal, move.disabled, 0, move.hover};
        for (int slot = 0; slot < 6; ++slot)
            button->image_ids[slot] = static_cast<int>(pictures[slot]);
    }

    CControlItem* chosen = MakePickerList(kGoodsSourceList, "已选货物列表:", uiTable, pssMode ? "PSS_GOODS" : "WMS_GOODS",
                                          0x41010, m_itemFrameColor);
    chosen->name_rc.SetRect(left, y + 32, width - left, y + 52);
    chosen->value_rc.SetRect(left, y + 52, width - left, y + 52 + listHeight);
    AddItem(chosen);
    // Made under the source list's name, so that it takes the same columns.
    CreateItem(chosen);
    AlignListColumns(chosen);
    chosen->name = kGoodsChosenList;
    source->linked_item = chosen;

    AddOkCancelButtons(true);
    CRZBaseDlg::OnLayout();
}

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
    if (CControlItem* nameItem = FindItem(pssMode ? "supplier_name" : "customer_name"))
        nameItem->ShowValue(pssMode ? supplierName : customerName);
    return 1;
}

void CWarehouseSelectGoodsForInDlg::AddQueryType(CAPPParamItem* params)
{
    if (!params)
        return;
    const bool stock = DialogEnvironment().GetWmsEditorOptions().outStockLimit && m_record.GetValue("order_type") == "out";
    params->SetChildValue("rz_query_type", stock ? "stock" : "select");
}

void CWarehouseSelectGoodsForInDlg::QueryGoods()
{
    CAPPParamItem params;
    AddPartyFilters(params);
    if (params.GetChildValue("department_id").empty())
        params.SetChildValue("department_id", DialogEnvironment().GetCurrentDepartmentId().str());
    params.SetChildValue("rz_query_type", DialogEnvironment().GetWmsEditorOptions().outStockLimit ? "stock" : "select");
    (void)SendQuery(m_apiPaths[kPathMainQuery], m_mainListName, &params, 0, m_pageSize, kFlagQuiet);
}
