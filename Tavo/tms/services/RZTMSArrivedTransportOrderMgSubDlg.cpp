#include "Tavo/tms/services/RZTMSArrivedTransportOrderMgSubDlg.h"
#include "Tavo/schema/registry/ItemFlags.h"
#include "Tavo/framework/dialog/Commands.h"

#include "Tavo/controls/grid/ItemColors.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/framework/lists/querybar/QueryRowFit.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/tms/TmsListPageSetup.h"
#include "Tavo/tms/waybills/ListToolbarRow.h"
#include "src/params/ParamItem.h"

#include <algorithm>
#include <string>
#include <vector>

namespace
{

constexpr int kArrivedX = 10;
constexpr int kArrivedY = 8;
constexpr int kArrivedListY = kArrivedY + 45 + kListCaptionHeight;

constexpr const char* kArrivedColumns[] = {
    "dispatch_time",      "number",          "department_name",   "days_out",          "is_verified",
    "need_insurance",     "damaged_count",   "transport_order_state", "transport_type", "dispatch_station_name",
    "dest_station_name",  "vehicle_number",  "driver_name",       "driver_phone",      "freight",
    "prepay",             "collect",         "v_collect",         "is_collect_closed", "is_collect_closed_remark",
    "receipt_pay",        "oil_card",        "oil_card_number",   "total_piece",       "total_weight",
    "total_volume",       "total_orders",    "out_type",          "consignee_name",    "consignee_contact",
    "consignee_address",  "consignee_phone", "consignor_address", "consignor_phone",   "consignor_name",
    "insured_amount",     "loading_fee",     "forklift_fee",      "settlement_type",   "loading_header_name",
    "requirement",        "remark",          "batch_number"};

constexpr ApiPathDef kArrivedPaths[] = {{kPathMainQuery, "/api/queryInboundRZTransportOrder"}};
constexpr const char* kArrivedEvents[] = {"rz_dest_transport_order", "event_department_changed"};

// The step after 运输跟踪 is 8 px larger; 取消到付结清 is 40 px wider than the others.
constexpr ToolButtonDef kArrivedTools[] = {
    {.id = kCmdTrack, .caption = "运输跟踪", .right = "track_new", .spacingAfter = 14},
    {.id = kCmdConfirmArrival, .caption = "到货确认", .right = "rz_inbound_transport_ordr_arrived"},
    {.id = kCmdCancelArrival, .caption = "取消到货", .right = "rz_inbound_transport_order_cancel_arrived"},
    {.id = kCmdWriteOffCollect, .caption = "到付核销", .right = "verification_arrived_collect"},
    {.id = kCmdSettleCollect, .caption = "到付结清", .right = "close_arrived_collect"},
    {.id = kCmdUnsettleCollect, .caption = "取消到付结清", .right = "unclose_arrived_collect", .extraWidth = 40},
};

// The page lays out its own query row, fitted to the page, and its row of buttons; the
// transport rules enable them.
const ListPageDef kArrivedPage{.table = "RZ_TRANSPORT_ORDER",
                               .mainList = CRZTMSArrivedTransportOrderMgSubDlg::kList,
                               .uiTable = "ui_table_rz_transport_order",
                               .caption = "到车记录:",
                               .stateField = "transport_order_state",
                               .profileSection = "/tms/arrived_transport_order_mg",
                               .paths = kArrivedPaths,
                               .events = kArrivedEvents,
                               .tools = kArrivedTools,
                               .columns = kArrivedColumns,
                               .layout = ListLayout::Own,
                               .flatGrid = false,
                               .baseButtonRules = true};

} // namespace

CRZTMSArrivedTransportOrderMgSubDlg::CRZTMSArrivedTransportOrderMgSubDlg(CWnd* pParentWnd)
    : CRZFinanceVerificationSubDlg(pParentWnd, kArrivedPage)
{
    m_arrivalPath = "/api/arrivedInboundRZTransportOrder";
    m_cancelArrivalPath = "/api/unarrivedInboundRZTransportOrder";
    m_queryType = "sum";
    m_dcMode = 1;
}

void CRZTMSArrivedTransportOrderMgSubDlg::OnLayout()
{
    const int l = FitLabelWidth(80);
    const int d = FitDateWidth(100);
    const int h = m_queryItemHeight;
    const int t = kArrivedY;

    CControlItem* bar = ListQueryBar(*this);
    const UITableDef* fields = theTableContainer.FindUITable(Def()->uiTable);
    const bool firstPass = bar->FindItemSz("transport_order_state") == nullptr;
    bool styled = false;
    // Compact, each caption takes only its own text's room and the boxes but the dates are
    // `shrink` narrower.
    const auto placeRow = [&](bool compact, int shrink) {
        const auto caption = [&](const char* name, int width) {
            const CControlItem* column = fields != nullptr ? fields->FindColumn(name) : nullptr;
            if (!compact || column == nullptr)
                return width;
            return static_cast<int>(MeasureQueryBarText(column->displayname + ":", true).cx) + 4;
        };
        const int value = std::max(60, d - shrink);
        int x = kArrivedX + AddDateRange(bar, "派车时间从:", l, d, kArrivedX, t, h, false);
        const struct {
            const char* name;
            const char* kind;
            int captionWidth;
        } items[] = {{"vehicle_number", "edit", l - 20},
                     {"driver_name", "edit", l - 20},
                     {"transport_order_state", "combo", l - 30}};
        for (const auto& field : items) {
            CControlItem* item = bar->FindItemSz(field.name);
            const bool made = item == nullptr;
            if (made) {
                item = new CControlItem;
                item->name = field.name;
            }
            // Taken again, the column resets the frame the first pass styled.
            const unsigned styledFrame = item->fmt & kFmtFramed;
            const int next = ApplyColumnDef(item, fields, field.kind, x, t,
                                            caption(field.name, field.captionWidth), value, h, true);
            item->namealign = kAlignRight;
            if (field.kind == std::string("edit"))
                item->length = 64;
            if (!made)
                item->fmt |= styledFrame;
            else
                item->fmt = kFmtComboSelectFirst | kFmtCoded | kFmtReadOnly | kFmtFramed;
            if (made && !bar->AddChild(item)) {
                delete item;
                continue;
            }
            x = next;
        }
        // The bar's own fields take its style once; the department combo keeps its own.
        if (firstPass && !styled) {
            StyleFormItems(bar);
            styled = true;
        }
        MakeItemWindow(bar);
        const int departmentCaption =
            compact ? static_cast<int>(MeasureQueryBarText("网点:", true).cx) + 4 : l - 20;
        if (CControlItem* department = AddDepartmentCombo(x, t, departmentCaption, value, h, FALSE, FALSE))
            x = department->value_rc.right;
        return x;
    };
    FittedQueryRow row = FitQueryRow(*this, 4, t, h, placeRow, 0, true);

    CControlItem* list = FindItem(kList);
    if (list == nullptr) {
        list = new CControlItem;
        list->type = "list";
        list->db_type = "table";
        list->name = kList;
        list->ui_table = Def()->uiTable;
        list->table_name = m_tableName;
        list->displayname = Def()->caption;
        list->fmt = kFmtNumeric | kFmtListCheckBoxes | kFmtOwnColumns | kFmtFramed | kFmtListFilterRow;
        list->namealign = kAlignLeft;
        PlaceQueryItem(list, kArrivedX, kArrivedListY + row.drop);
        AddItem(list);
        MakeItemWindow(list);
        AlignListColumns(list);
        GetOrAddTableContainer(*list);
    }
    // The list, its caption row and the Excel button in it follow the query row's last line down.
    const int listTop = kArrivedListY + row.drop;
    PlaceQueryItem(list, kArrivedX, listTop);
    list->name_rc.SetRect(kArrivedX, listTop - kListCaptionHeight, kArrivedX + 100, listTop);
    AddLayoutButtons(list, true);
    // The Excel button stands in the caption row; the page's buttons end short of it.
    AddExcelButtons(list, 1, listTop, 0, kCmdExportWorkbook, kCmdExportWorkbook, kCmdImportWorkbook,
                    GetSafeHwnd() != nullptr);
    AddToolButtons(list);
    CRZFinanceVerificationSubDlg::OnLayout();
}

void CRZTMSArrivedTransportOrderMgSubDlg::AddToolButtons(CControlItem* list)
{
    // After the list's caption, which the check box would otherwise cover.
    int x = AddShowSelectedOnlyCheck(list->name_rc.right + 4, list->value_rc.top - kListCaptionHeight + 2);
    if (CControlItem* box = FindItem("show_select_only"))
        MakeItemWindow(box);
    const std::vector<ListToolbarButton> buttons = ShownToolbarButtons(Def()->tools);
    (void)PlaceFittedListToolbar(*this, *list, x, ListToolbarRight(*this, *list), buttons.data(), buttons.size());
}

void CRZTMSArrivedTransportOrderMgSubDlg::UpdateButtons()
{
    CRZTMSMainClientSubDlg::UpdateButtons();
    int invalid = 0;
    int loaded = 0;
    int working = 0;
    int arrived = 0;
    int verified = 0;
    (void)CountSelectedByState(invalid, loaded, working, arrived, verified);
    // The counting enables the tracking button for a current row; on this page it never is.
    EnableItemById(kCmdTrack, FALSE);
    EnableItemById(kCmdInvalidateEntry, working > 0 || loaded > 0 ? TRUE : FALSE);
    EnableItemById(kCmdConfirmArrival, working > 0 ? TRUE : FALSE);
    EnableItemById(kCmdCancelArrival, arrived > 0 ? TRUE : FALSE);
    EnableItemById(kCmdDelete, invalid > 0 ? TRUE : FALSE);
    EnableItemById(kCmdDepart, loaded > 0 ? TRUE : FALSE);
    EnableItemById(kCmdUndepart, working > 0 ? TRUE : FALSE);
    const CRZTable* row = CurrentRow();
    const bool closed = row != nullptr && row->GetValue("is_collect_closed") == "1";
    EnableItemById(kCmdWriteOffCollect, row != nullptr && !closed ? TRUE : FALSE);
    EnableItemById(kCmdSettleCollect, row != nullptr && !closed ? TRUE : FALSE);
    EnableItemById(kCmdUnsettleCollect, closed ? TRUE : FALSE);
}

void CRZTMSArrivedTransportOrderMgSubDlg::FormatRow(CMyListCtrl* grid, int rowId, CRZTable* record)
{
    CRZMainClientSubDlg::FormatRow(grid, rowId, record);
    (void)ColorRowByState(grid, rowId, record);
}

void CRZTMSArrivedTransportOrderMgSubDlg::AfterRequest(const char* /*table*/, const char* api, CAPPParamItem* items)
{
    const CString path = api != nullptr ? api : "";
    if (path.IsEmpty())
        return;
    const std::pair<int, int> codes[] = {{2, 1}, {4, 2}, {5, 3}, {9, 4}, {10, 5}, {11, 6}, {12, 2}, {13, 2}};
    int code = 0;
    for (const auto& [index, operation] : codes)
        if (code == 0 && !m_apiPaths[index].IsEmpty() && path == m_apiPaths[index])
            code = operation;
    if (code == 0)
        return;
    CAPPParamItem params;
    if (items != nullptr)
        params.AddChild(items->name, items->value, items->type)->CopyFrom(items);
    params.AddChild("table_name", m_tableName.str());
    (void)DialogEnvironment().PublishDataEvent("rz_dest_transport_order", code, GetDialogId(), &params);
}
