/*
 * Lets the user pick sales orders by moving them from an upper list to a lower one. MakeForOpener
 * stores the warehouse and, if given, the department before the dialog is shown. OnLayout then
 * builds the query bar, both lists and the move buttons once, and OnInitDialog fills the upper
 * list with a query that uses the stored values.
 */
#include "Tavo/wms/choosers/WarehouseSelectSalesOrderDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/forms/ListDialogSetUp.h"
#include "Tavo/framework/pickers/PickerLists.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "platform/gdi/GdiBitmap.h"
#include "src/params/ParamItem.h"

namespace
{

// Loaded only to measure it: its width and height serve all four move buttons, so their pictures
// need the same size.
constexpr UINT kSalesMoveBitmap = 352;
// Used twice, as the bottom margin and in the list height, so the lists stay clear of the bottom
// buttons.
constexpr int kSalesBottomBand = 45;
constexpr int kSalesCaptionBand = 30;

} // namespace

CWarehouseSelectSalesOrderDlg::CWarehouseSelectSalesOrderDlg(CWnd* pParentWnd)
    : CSelectOrderDlg(kEmptyTemplate, pParentWnd)
{
    SetUpListDialog(*this, "选择销售订单拣货", "WMS_SALES_ORDER", kSourceList, "/api/queryWMSSalesOrder");
    m_selectedListName = kChosenList;
    m_buttonMargin[3] = kSalesBottomBand;
}

std::unique_ptr<CMyDialog> CWarehouseSelectSalesOrderDlg::MakeForOpener(const DialogOpenArgs& args)
{
    auto dialog = std::make_unique<CWarehouseSelectSalesOrderDlg>(args.owner);
    // The warehouse is kept in a member and the department in the record; OnInitDialog reads each
    // from its own place.
    dialog->m_warehouseId = args.GetField("warehouse_id");
    if (args.HasField("department_id"))
        dialog->m_record.SetValue("department_id", args.GetField("department_id"));
    dialog->SetDialogSize(args.width > 0 ? args.width : 1200, args.height > 0 ? args.height : 700);
    return dialog;
}

CRZTable* CWarehouseSelectSalesOrderDlg::CreateRecordTable()
{
    return new CRZTable;
}

void CWarehouseSelectSalesOrderDlg::OnLayout()
{
    // The source list doubles as the mark that the controls exist. Without this test each later
    // layout would add a second set of them.
    if (!GetSafeHwnd() || FindItem(kSourceList)) {
        CRZBaseDlg::OnLayout();
        return;
    }
    UseRequestedSizeForLayout();
    const int width = m_requestedWidth;
    const int left = m_buttonMargin[0];
    const int top = m_buttonMargin[1];
    CControlItem* notice =
        AddTextItem(left, top / 2, 420, 36, "notice", "请挑选【销售订单】 到 【下面】的列表进行【拣货】");
    notice->text_color = kPaletteRedText;
    notice->name_font_size = 12;

    auto* bar = new CControlItem;
    bar->type = "table";
    bar->name = m_queryContainerName;
    bar->db_type = "table";
    AddItem(bar);

    // Both lists share what the bands leave. With a height of 700 and a top of 0 this is (700 - 45
    // - 30 - 104) / 2 = 260: the upper list runs from 76 to 336, the lower from 364 to 624, above
    // the bottom band that starts at 655.
    const int listHeight = (m_requestedHeight - kSalesBottomBand - kSalesCaptionBand - top - 104) / 2;
    CControlItem* source =
        MakePickerList(kSourceList, "销售订单列表：", "ui_table_wms_sales_order", "WMS_SALES_ORDER",
                       kFmtListFilterRow | kFmtColumnList | kFmtFramed | kFmtNumeric, m_itemFrameColor);
    source->name_rc.SetRect(left, top + 56, width - left, top + 76);
    source->value_rc.SetRect(left, top + 76, width - left, top + 76 + listHeight);
    AddPickerList(*this, source);
    AddLayoutButtons(source, true);

    int bw = 0;
    int bh = 0;
    CBitmap picture;
    if (picture.LoadBitmap(kSalesMoveBitmap)) {
        BITMAP info{};
        picture.GetBitmap(&info);
        bw = info.bmWidth;
        bh = info.bmHeight;
    }
    const int y = top + 76 + listHeight;
    // The four buttons stand around the middle with a gap of a quarter button inside each pair.
    // For a width of 1200, a left margin of 0 and a picture 80 wide they start at 400, 500, 620
    // and 720.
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
        // The slots run in another order than the table above: disabled goes to slot 3 and hover
        // to slot 5.
        const UINT pictures[6] = {move.normal, move.normal, move.normal, move.disabled, 0, move.hover};
        for (int slot = 0; slot < 6; ++slot)
            button->image_ids[slot] = static_cast<int>(pictures[slot]);
    }

    CControlItem* chosen =
        MakePickerList(kSourceList, "已选销售订单列表：", "ui_table_wms_sales_order", "WMS_SALES_ORDER",
                       kFmtColumnList | kFmtFramed | kFmtNumeric, m_itemFrameColor);
    chosen->name_rc.SetRect(left, y + 8, width - left, y + 28);
    chosen->value_rc.SetRect(left, y + 28, width - left, y + 28 + listHeight);
    AddItem(chosen);
    // Made under the source list's name, so that it takes the same columns.
    CreateItem(chosen);
    AlignListColumns(chosen);
    // Renamed only after the columns are made and aligned, which leaves kSourceList to the upper
    // list for later lookups.
    chosen->name = kChosenList;
    source->linked_item = chosen;

    AddOkCancelButtons(true);
    CRZBaseDlg::OnLayout();
}

BOOL CWarehouseSelectSalesOrderDlg::OnInitDialog()
{
    CSelectOrderDlg::OnInitDialog();
    CAPPParamItem params;
    params.AddChild("wms_sales_order_state", "verified");
    // Sent as it is, empty or not: the service answers for the warehouse it names.
    params.AddChild("warehouse_id", m_warehouseId.str());
    // Sent even when the opener named no department.
    params.AddChild("department_id", m_record.GetValue("department_id").str());
    (void)SendQuery(m_apiPaths[kPathMainQuery], kSourceList, &params, 0, 80, 1);
    return TRUE;
}
