/*
 * Describes the purchase order to the shared order editor and adds what is particular to this kind
 * of order. Constant tables hold the columns, cell editors, prints and header fields; one variant
 * gathers them with the service paths, rights and rule functions and goes to the base class
 * constructor. After that, commands and service replies arrive here first: the goods, stock-in and
 * location cases are handled, and the rest pass to the base class.
 */
#include "Tavo/pss/orders/RZPSSPurchaseOrderDlg.h"

#include "Tavo/framework/dialog/ReplyStatus.h"
#include "Tavo/pss/orders/PurchaseOrderRules.h"
#include "Tavo/schema/registry/ItemFlags.h"
#include "src/params/ParamItem.h"

#include <cstdlib>
#include <string>

namespace
{

constexpr const char* kPurchaseLineColumns[] = {
    "number",  "name",       "spec",     "p_quantity", "quantity",     "unit",           "lc",     "batch",
    "p_price", "p_subtotal", "subtotal", "descr",      "item_freight", "item_unloading", "remark",
};

// Its own columns' editing kinds; the rest are the order editor's.
constexpr PssCellEditor kPurchaseCellEditors[] = {
    {"quantity", "edit", "float", 12, false}, {"p_quantity", "edit", "float", 12, false},
    {"batch", "edit", "string", 0, false},    {"lc", "combo", "string", 16, false},
    {"quality", "edit", "string", 0, false},
};

// The receiving note and the stock-in note on the bar; the delivery note and the waybill of the
// warehouse orders by command only.
constexpr PssOrderPrint kPurchasePrints[] = {
    {kCmdPrintReceivingNote, "打印收货单", "pss_receiving_order"},
    {kCmdPrint, "打印入库单", "pss_p_order"},
    {kCmdPrintDeliveryNote, nullptr, "wms_delivery_order"},
    {kCmdPrintWaybill, nullptr, "wms_shipping_order"},
};

// Maps the editor's general header roles to this order's own fields. The variant below takes
// Fields() from it, so it has to stay defined above.
constexpr PssOrderHeaderFields kPurchaseHeader = MakePssOrderHeader({
    .titleRow = "pss_state",
    .plannedTime = "p_in_time",
    .movedTime = "in_time",
    .party = "supplier_name",
    .partyContact = "supplier_contact",
    .partyPhone = "supplier_phone",
    .besidePhone = "p_total_fee",
    .handlingFee = "unloading_fee",
    .handlingShare = "is_unloading_share",
    .orderType = "i_type",
    .employee = "returner",
});

// The constructor hands this object to the base class. It and the arrays it refers to live as long
// as the program, so an open dialog does not outlast them. p_in_time, i_type and returner are
// named both here and in kPurchaseHeader, so a rename touches both.
const PssOrderEditorVariant kPurchaseOrderEditor = {
    .caption = "采购订单",
    .table = CRZPSSPurchaseOrderDlg::kTable,
    .goodsList = CRZPSSPurchaseOrderDlg::kGoodsList,
    .printType = "pss_p_order",
    .queryPath = "/api/queryPSSPOrder",
    .insertPath = "/api/insertPSSPOrder",
    .updatePath = "/api/updatePSSPOrder",
    .deleteLinesPath = "/api/deletePSSPOrderGoodsList",
    .plannedTimeField = "p_in_time",
    .typeField = "i_type",
    .employeeTag = "returner",
    .unsavedPrintWarning = "该采购订单还没有保存，请先保存后再打印!",
    .rights = {"pss_p_order_new", "pss_p_order_update", "pss_p_order_in"},
    .lineColumns = kPurchaseLineColumns,
    .cellEditors = kPurchaseCellEditors,
    .prints = kPurchasePrints,
    .move = {kCmdStockIn, "warehouse_in_button", "入库"},
    .buttonStates = &PurchaseOrderButtonStates,
    .cellEditable = &PurchaseLineCellEditable,
    .form = {.layout = "ui_pss_p_order",
             .goodsLayout = "ui_pss_p_order_goods_list",
             .alias = "o",
             .formCaptionBottom = 8,
             .partyIdField = "supplier_id",
             .titleName = "pss_p_order_title",
             .titleType = "text",
             .titleAlign = kAlignCenter,
             .fields = kPurchaseHeader.Fields(),
             .checkFlags = 0,
             .lineBarTop = 206,
             .linesLockedState = "4",
             .palletLabelsGap = 10,
             .lineButtonFlags = 0,
             .listFlags = 0,
             .listCaption = {.top = 0, .width = 30, .height = 22}},
};

} // namespace

// Brings WM_TIMER to this class's OnTimer, which the location search waits for; messages without
// an entry go on to the base editor's map.
BEGIN_MESSAGE_MAP(CRZPSSPurchaseOrderDlg, CRZPSSOrderEditor)
ON_WM_TIMER()
END_MESSAGE_MAP()

CRZPSSPurchaseOrderDlg::CRZPSSPurchaseOrderDlg(CWnd* pParentWnd)
    : CRZPSSOrderEditor(pParentWnd, kPurchaseOrderEditor)
{
}

CRZPSSPurchaseOrderDlg::~CRZPSSPurchaseOrderDlg() = default;

std::unique_ptr<CMyDialog> CRZPSSPurchaseOrderDlg::MakeForOpener(const DialogOpenArgs& args)
{
    return MakePssOrderEditor<CRZPSSPurchaseOrderDlg>(args);
}

int CRZPSSPurchaseOrderDlg::OnCommandId(int code, int id)
{
    // The right is checked before the switch, so a refused command reaches neither a case here nor
    // the base class, and it returns 1 like a handled one.
    if (RefusedForWantOfRight(id))
        return 1;
    switch (id) {
    case kCmdAdd:
        AddGoodsFromPicker();
        return 1;
    case kCmdDelete:
        DeleteGoodsLine();
        return 1;
    case kCmdPrintTrackingCode:
        PrintWmsLabels(id);
        return 1;
    case kCmdStockIn:
        StockIn();
        return 1;
    case kCmdChangeStockInTime:
        ModifyStockInTime();
        return 1;
    default:
        // Copying a line (kCmdCopyNew) has no case above, so it goes to the base class, which can
        // reach CopyGoodsLine as a virtual method.
        return CRZPSSOrderEditor::OnCommandId(code, id);
    }
}

void CRZPSSPurchaseOrderDlg::OnQueryData(CAPPParamItem* reply)
{
    // A null reply gives an empty tag, which matches neither case and goes to the base class.
    // Inside the two branches reply is therefore not null.
    const std::string tag = reply != nullptr ? reply->GetChildValue("tag") : std::string();
    if (tag == "search_wms_location") {
        FillLocationDropDown(reply);
        return;
    }
    if (tag == "search_wms_goods") {
        const std::string code = reply->GetChildValue("code");
        // Only a failure has something to show here. The reply ends in this branch either way, and
        // a code that is not a number reads as 0.
        if (!ReplySucceeded(reply)) {
            CString text("查询信息失败，");
            text += GetErrorText(std::atoi(code.c_str()));
            ShowBusyText(text.str().c_str(), 0);
        }
        return;
    }
    CRZPSSOrderEditor::OnQueryData(reply);
}
