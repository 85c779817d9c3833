// The goods list of a warehouse order: its settings by order type, its button row and lists,
// the query of the order's lines and their hand-over to the editor's save.

#include "Tavo/wms/orders/RZWMSOrderGoodsListSubDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/ActingRows.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/framework/items/ListItem.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/wms/orders/RZWMSOrderDlg.h"
#include "src/numbers/FixedPoint.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <algorithm>
#include <memory>
#include <string>

namespace
{

// The list builds its own columns (0x100) among the list flags of the goods lists.
constexpr UINT kMainListFlags = kFmtSequenceName | kFmtNoSequence | kFmtFramed | kFmtOwnColumns | kFmtNumeric;
// The same flags as the main list except kFmtOwnColumns, so this list does not ask for columns
// built in code.
constexpr UINT kDeliveryListFlags = kFmtSequenceName | kFmtNoSequence | kFmtFramed | kFmtNumeric;

// The pointers refer to string literals, so a setup can be returned by value and kept without
// anyone freeing it.
struct GoodsListSetup {
    const char* listName;
    const char* queryPath;
    const char* deletePath;
    const char* printType; // null: unchanged
};

// The sorting flag matters only for "sort" orders. Any type other than "sort" and "in", an empty
// one included, falls through to the outgoing set at the end, so a new order type needs its own
// branch before that.
GoodsListSetup SetupOf(const CString& orderType, int sortingInList)
{
    if (orderType == "sort") {
        if (sortingInList)
            return {"WMS_ORDER_IN_GOODS_LIST", "/api/queryWMSSortingInList", "/api/deleteWMSSortingInList",
                    nullptr};
        return {"WMS_ORDER_OUT_GOODS_LIST", "/api/queryWMSSortingOutList", "/api/deleteWMSSortingOutList",
                nullptr};
    }
    if (orderType == "in")
        return {"WMS_ORDER_IN_GOODS_LIST", "/api/v1/wms/in/list/query", "/api/v1/wms/in/list/delete",
                "wms_in_order"};
    return {"WMS_ORDER_OUT_GOODS_LIST", "/api/v1/wms/out/list/query", "/api/v1/wms/out/list/delete", nullptr};
}

} // namespace

// These defaults match the outgoing set of SetupOf and remain in force when the dialog opens
// without a parent record.
CRZWMSOrderGoodsListSubDlg::CRZWMSOrderGoodsListSubDlg(CWnd* pParentWnd) : CRZWMSOrderListSubDlg(pParentWnd)
{
    m_printType = "wms_out_order";
    m_apiPaths[kPathMainQuery] = "/api/v1/wms/out/list/query";
    m_apiPaths[kPathDelete] = "/api/v1/wms/out/list/delete";
    m_mainListName = "WMS_ORDER_OUT_GOODS_LIST";
    m_attachmentType = "wms_order_goods";
    m_backgroundColor = kPaletteCanvas;
    m_buttonMargin[0] = 8;
    m_buttonMargin[2] = 8;
}

CRZWMSOrderGoodsListSubDlg::~CRZWMSOrderGoodsListSubDlg() = default;

BOOL CRZWMSOrderGoodsListSubDlg::OnInitDialog()
{
    if (parentRecord) {
        // The setup has to be settled before BuildGoodsListUI, which finds and names the grid by
        // m_mainListName and derives its column table and alias from it.
        const GoodsListSetup setup = SetupOf(parentRecord->GetValue("order_type"), isSortingInList);
        m_mainListName = setup.listName;
        m_apiPaths[kPathMainQuery] = setup.queryPath;
        m_apiPaths[kPathDelete] = setup.deletePath;
        // Sorting and outgoing orders have no print type in their setup and keep the constructor's
        // "wms_out_order".
        if (setup.printType)
            m_printType = setup.printType;
    }
    BuildGoodsListUI();
    (void)CRZWMSOrderListSubDlg::OnInitDialog();
    AdoptOrderForm();
    // The windows exist now: the buttons of a closed order go out of sight.
    for (const int id : hiddenButtons)
        ShowItemById(id, FALSE);
    if (CControlItem* list = MainList()) {
        // The list item and its grid are switched separately: the first call covers the item's
        // windows, the second the editing of cells.
        item_windows::Enable(*list, IsGridEditable() ? TRUE : FALSE);
        if (CMyListCtrl* grid = GridOfList(list))
            grid->SetEditable(IsGridEditable());
        // A list without a warehouse column is left as it is.
        if (CControlItem* warehouse = list->FindItemSz("warehouse_name"))
            item_windows::FillWarehouseCombo(*warehouse);
    }
    // Called last, when the buttons and the grid exist and the editable state has been applied.
    UpdateButtons();
    return TRUE;
}

// Where the grid's parts stand: the button row's left and top, the grid under it.
struct GoodsGridPlacement {
    int left;
    int top;
};

void CRZWMSOrderGoodsListSubDlg::BuildGoodsListUI()
{
    const GoodsGridPlacement placement{m_buttonMargin[0], m_buttonMargin[1] + 4};
    // AddLineButtons reads parentRecord without a check of its own, so this test must stay. The
    // goods grid is added with or without an order.
    if (parentRecord)
        AddLineButtons(placement);
    AddGoodsGrid(placement);
    // Only outgoing orders get the second grid, and the lookup keeps a repeated call from adding
    // it twice.
    if (parentRecord && parentRecord->GetValue("order_type") == "out" &&
        !FindItem("WMS_ORDER_DELIVERY_GOODS_LIST"))
        AddDeliveryGrid();
}

void CRZWMSOrderGoodsListSubDlg::AddLineButtons(const GoodsGridPlacement& placement)
{
    const CString state = parentRecord->GetValue("wms_order_state");
    const CString orderType = parentRecord->GetValue("order_type");
    const CString billType = parentRecord->GetValue("bill_type");
    const bool batch = parentRecord->GetValue("is_batch") == "1";
    const bool closed = state == "done" || state == "verified";
    // A button hidden in a done or verified order takes no room in the row. A caption wider
    // than its button widens it, and the buttons after it move along by as much.
    int widened = 0;
    const auto button = [&](int id, const char* caption, const char* style, int x, int w, bool hideWhenClosed,
                            bool fixed) {
        // A button that is already there keeps its place and width; only its scaling flag and its
        // visibility are dealt with below.
        CControlItem* item = FindItemById(id);
        if (!item) {
            int needed = 0;
            int height = 0;
            (void)MeasureButtonText(style, caption, needed, height, nullptr);
            const int width = std::max(w, PadTextWidth(needed));
            item = AddButtonItem(style, caption, id, x + widened, placement.top, width, 22);
            // The offset adds up over the row. If a 70 wide button needs 82, widened becomes 12,
            // and the next one asked for at x + 84 is placed at x + 96.
            widened += width - w;
        }
        if (!item)
            return false;
        if (fixed)
            item->fmt |= kFmtUnscaled;
        const bool shown = !(hideWhenClosed && closed);
        // The item is still created, since its window does not exist yet at this point;
        // OnInitDialog hides it later by this id.
        if (!shown)
            hiddenButtons.push_back(id);
        // The result tells the caller whether to move x on, which is how a hidden button leaves no
        // gap.
        return shown;
    };
    int x = placement.left;
    if (orderType == "sort" && !isSortingInList) {
        (void)button(kCmdAdd, "添加", "small_button", x, 70, false, false);
        (void)button(kCmdDeleteRow, "删除行", "delete_button", x + 84, 70, true, false);
    } else if (orderType == "sort") {
        (void)button(kCmdPrintGoodsLabels, "打商品标签", "prev_button", x, 80, false, true);
        (void)button(kCmdPrintPalletLabels, "打托盘标签", "next_button", x + 90, 80, false, true);
        (void)button(kCmdPrintTrackingCode, "打印追踪码", "small_button", x + 180, 80, false, true);
        (void)button(kCmdSetLocation, "设置库位", "small_button", x + 378, 80, true, true);
    } else if (orderType == "in") {
        // Batch orders and bill type "O" get neither copying nor deleting of rows. Otherwise the
        // two buttons push the print buttons right by 2 × 76 = 152 in an open order and by nothing
        // in a closed one, before any widening.
        if (!batch && billType != "O") {
            if (button(kCmdCopyNew, "复制添加", "delete_button", x, 70, true, true))
                x += 76;
            if (button(kCmdDeleteRow, "删除行", "delete_button", x, 70, true, true))
                x += 76;
        }
        (void)button(kCmdPrintGoodsLabels, "打商品标签", "prev_button", x, 80, false, true);
        (void)button(kCmdPrintPalletLabels, "打托盘标签", "next_button", x + 90, 80, false, true);
        (void)button(kCmdPrintTrackingCode, "打印追踪码", "small_button", x + 180, 80, false, true);
        (void)button(kCmdAddAttachment, "添加附件", "small_button", x + 278, 80, false, true);
        (void)button(kCmdSetLocation, "设置库位", "small_button", x + 468, 80, true, true);
    } else {
        // Here only copying depends on batch and bill type; the delete button is added in every
        // case and moves left when the copy button is absent or hidden. This branch also serves
        // order types not named above.
        if (!batch && billType != "A" && billType != "O") {
            if (button(kCmdCopyNew, "复制添加", "delete_button", x, 70, true, false))
                x += 76;
        }
        (void)button(kCmdDeleteRow, "删除行", "delete_button", x, 70, true, false);
    }
}

// Works in two stages: the list item is described once and then reused by name, and its windows
// are created only when the dialog has a window and the list has no grid yet. Both outcomes make
// sure the list has its table container.
void CRZWMSOrderGoodsListSubDlg::AddGoodsGrid(const GoodsGridPlacement& placement)
{
    CControlItem* list = FindItem(m_mainListName);
    if (!list) {
        list = new CControlItem;
        list->name = m_mainListName;
        list->type = "list";
        list->db_type = "table";
        // The table name is the same for incoming and outgoing goods; only the item's name, its
        // column table and its alias differ.
        list->table_name = "WMS_ORDER_GOODS_LIST";
        // Sorting orders on the incoming side take this branch too, because SetupOf gives them the
        // same list name.
        const bool inList = m_mainListName == "WMS_ORDER_IN_GOODS_LIST";
        list->ui_table = inList ? "ui_table_wms_order_in_goods_list" : "ui_table_wms_order_out_goods_list";
        list->alias = inList ? "WMS_ORDER_IN_GOODS_ITEM" : "WMS_ORDER_OUT_GOODS_ITEM";
        list->displayname = "出库信息：";
        list->fmt |= kMainListFlags;
        list->grid_color = kPaletteGridLine;
        // The buttons are 22 high, so the grid starts 2 below them.
        const int listTop = placement.top + 24;
        list->value_rc =
            CRect(placement.left, listTop, m_requestedWidth - placement.left, m_requestedHeight - 8);
        // The rectangle has no width or height, so the caption takes no room beside the grid.
        list->name_rc = CRect(placement.left, listTop, placement.left, listTop);
        AddItem(list);
    }
    // The grid test also keeps the layout and Excel buttons from being added a second time.
    if (GetSafeHwnd() && !GridOfList(list)) {
        CreateItem(list);
        (void)GetOrAddTableContainer(*list);
        // Comes after CreateItem, because the columns have to exist before they can be made
        // editable.
        SetupEditableColumns(list);
        AddLayoutButtons(list, HasPermission("ui_table_user_mg"));
        // In the button row above the grid, under the sheet's tabs.
        AddExcelButtons(list, 1, list->value_rc.top, 0, kCmdExportWorkbook, kCmdImportWorkbook, 0, true);
    } else {
        (void)GetOrAddTableContainer(*list);
    }
}

void CRZWMSOrderGoodsListSubDlg::AddDeliveryGrid()
{
    auto* delivery = NewListItem("WMS_ORDER_DELIVERY_GOODS_LIST", "WMS_ORDER_GOODS_LIST",
                                 "ui_table_wms_order_goods_list", "出库信息：");
    delivery->fmt |= kDeliveryListFlags;
    delivery->grid_color = kPaletteGridLine;
    AddItem(delivery);
    // No test for an existing grid is needed, as the item has just been made. Without a window
    // only the description and the container are set up.
    if (GetSafeHwnd()) {
        CreateItem(delivery);
        SetupEditableColumns(delivery);
    }
    (void)GetOrAddTableContainer(*delivery);
}

// The order of the calls is the order of the columns. Names are looked up in the list's column
// table; if that table is not found, the list gets no columns from here.
void CRZWMSOrderGoodsListSubDlg::BuildListColumns(CControlItem* list)
{
    if (!list)
        return;
    const UITableDef* uiTable = theTableContainer.FindUITable(list->ui_table.str());
    if (!uiTable)
        return;
    const bool packageBulk = DialogEnvironment().GetWmsGridOptions().packageBulk;
    const CString feeChargeType = DialogEnvironment().GetWmsEditorOptions().feeChargeType;
    const auto add = [&](std::initializer_list<const char*> names) {
        for (const char* name : names)
            (void)AddTableItem(list, uiTable, name);
    };
    add({"number", "factory_code", "name", "spec"});
    // The package and bulk quantities go between the specification and the total quantity, and
    // only when the grid option asks for them.
    if (packageBulk)
        add({"package_quantity", "bulk_quantity"});
    add({"quantity", "unit", "warehouse_location_code", "batch", "pallet_number", "descr", "production_date",
         "expiry_date"});
    // Fee columns appear only when charges are kept per goods line. The first groups each pair two
    // measures with their rates and end with the resulting fee; the remark stays last either way.
    if (feeChargeType == "goods") {
        add({"w_unloading", "w_unloading_rate", "v_unloading", "v_unloading_rate", "unloading_fee"});
        add({"w_forklift", "w_forklift_rate", "v_forklift", "v_forklift_rate", "forklift_fee"});
        add({"w_sorting", "w_sorting_rate", "v_sorting", "v_sorting_rate", "sorting_fee"});
        add({"b_40", "b_40_rate", "b_20", "b_20_rate", "unstuffing_fee"});
        add({"pallet_b", "pallet_b_rate", "pallet_s", "pallet_s_rate", "palletizing_fee"});
        add({"label_count", "labeling_rate", "labeling_fee", "packing_count", "packing_rate", "packing_fee",
             "manage_fee", "express_fee", "other_fee", "prepay"});
    }
    add({"remark"});
}

void CRZWMSOrderGoodsListSubDlg::QueryForParentRecord()
{
    // An order that has not been saved has no lines on the service, so no query is sent for it.
    if (!parentRecord || !IsPositiveIntString(parentRecord->GetValue("id").str()))
        return;
    CAPPParamItem params;
    params.AddChild("department_id", parentRecord->GetValue("department_id").str());
    params.AddChild("wms_order_id", parentRecord->GetValue("id").str());
    (void)SendQuery(m_apiPaths[kPathMainQuery], m_mainListName, &params, 0, m_pageSize, 1);
}

int CRZWMSOrderGoodsListSubDlg::CollectQueryParams(CAPPParamItem* params)
{
    // Ties a query to this order by setting the value on the given parameters. Without an order
    // the parameters stay untouched, and the result is still 1.
    if (parentRecord && params)
        params->SetChildValue("wms_order_id", parentRecord->GetValue("id").str());
    return 1;
}

int CRZWMSOrderGoodsListSubDlg::CollectForSave(CAPPParamItem* order)
{
    if (!parentRecord || !order)
        return 0;
    // Rows are handed over under the shared table name and not under m_mainListName, so incoming
    // and outgoing orders save in the same form. "quantity" is the column that must be positive,
    // the one QuantityRefusal complains about.
    return CollectNumberedRows(*order, "WMS_ORDER_GOODS_LIST", "quantity");
}

// The number is put into the text unchanged, so it must already be the row number the user sees: 3
// gives "第3行数量必须大于0，本单不能保存！".
std::string CRZWMSOrderGoodsListSubDlg::QuantityRefusal(int line)
{
    return "第" + std::to_string(line) + "行数量必须大于0，本单不能保存！";
}
