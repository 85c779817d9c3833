/*
 * Shows the waybills of one consignor in a list and opens the activated one in the waybill editor.
 * MakeForOpener takes the dates and the mode from the opener, and OnInitDialog then creates the
 * list, settles the query path and sends the query, in that order. The department and consignor
 * come from m_record. The date range is sent only when both of its ends pass IsQueryableDate.
 */
#include "Tavo/tms/waybills/RZTMSShippingOrderListDlg.h"

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/RequestedSize.h"
#include "Tavo/framework/forms/ListDialogSetUp.h"
#include "Tavo/framework/pickers/PickerLists.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/tms/drilldown/DrillDownColumns.h"
#include "src/dates/DateTime.h"
#include "src/dates/DayCount.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <cstdlib>

namespace
{

constexpr const char* kWaybillDepositAndRebatePaid[] = {"deposit", "v_deposit", "rebate", "v_rebate"};
// BuildListColumns adds the columns in the order of this joined array, so the order of the
// arguments matters.
constexpr auto kWaybillQueryColumns =
    JoinColumns(kDrillDownWaybillHead, kDrillDownSettlement, kDrillDownPaidPayments, kDrillDownPaidCard,
                kWaybillDepositAndRebatePaid, kDrillDownGoodsAndParties);

// Days, counted from today into the past and the future alike.
constexpr int kWaybillQueryDayReach = 3600;
constexpr int kWaybillEditorWidth = 1000;
constexpr int kWaybillEditorHeight = 740;

} // namespace

CRZTMSShippingOrderListDlg::CRZTMSShippingOrderListDlg(CWnd* pParentWnd)
    : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    // Starts with the unpaid path; the mode is not known until MakeForOpener has run, so
    // OnInitDialog may still change it.
    SetUpListDialog(*this, "托运单查询结果", "RZ_SHIPPING_ORDER", kOrderList, kUnpaidPath);
}

std::unique_ptr<CMyDialog> CRZTMSShippingOrderListDlg::MakeForOpener(const DialogOpenArgs& args)
{
    auto dialog = MakeWithOpenArgs<CRZTMSShippingOrderListDlg>(args);
    dialog->m_startDate = args.GetField("rz_start_date");
    dialog->m_stopDate = args.GetField("rz_stop_date");
    // Mode 1 alone asks for the unpaid waybills; other modes list them all.
    dialog->m_unpaidOnly = args.mode == 1 ? 1 : 0;
    return dialog;
}

BOOL CRZTMSShippingOrderListDlg::OnInitDialog()
{
    CreateOrderList();
    CRZBaseDlg::OnInitDialog();
    // Has to happen before QueryOrders, which reads the path from this slot.
    if (m_unpaidOnly == 0)
        m_apiPaths[kPathMainQuery] = kAllPath;
    QueryOrders();
    UpdateCaption();
    return TRUE;
}

void CRZTMSShippingOrderListDlg::CreateOrderList()
{
    UseRequestedSizeForLayout();
    const auto [width, height] = RequestedSizeOr(*this, 1200, 700);
    // 0x100: the dialog names the columns itself.
    CControlItem* list = MakePickerList(kOrderList, "运单列表:", "ui_table_rz_shipping_order", m_tableName,
                                        kFmtFramed | kFmtOwnColumns, m_itemFrameColor);
    list->name_rc.SetRect(10, 10, 110, 30);
    // At the fallback size of 1200 by 700 the grid runs from (10, 30) to (1186, 660), directly
    // under its caption. It must be set before AddExcelButtons, which takes its top from here.
    list->value_rc.SetRect(10, 30, width - 14, height - 40);
    AddPickerList(*this, list);
    AddLayoutButtons(list, true);
    AddExcelButtons(list, 1, list->value_rc.top, 0, kCmdExportWorkbook, kCmdExportWorkbook, 0,
                    GetSafeHwnd() != nullptr);
}

void CRZTMSShippingOrderListDlg::BuildListColumns(CControlItem* list)
{
    const UITableDef* table =
        list != nullptr ? theTableContainer.FindUITable("ui_table_rz_shipping_order") : nullptr;
    // Covers both a null list and an unknown layout; no columns are added then.
    if (table == nullptr)
        return;
    for (const char* name : kWaybillQueryColumns)
        (void)AddTableItem(list, table, name);
}

// Text that either parser turns into 0 is refused before the distance is measured. A day exactly
// 3600 days from today still passes, one 3601 days away does not.
bool CRZTMSShippingOrderListDlg::IsQueryableDate(const CString& date)
{
    const time_t day = DateTextToTime(date.str());
    if (day == 0 || ParseDateText(date) == 0)
        return false;
    const INT64 days = CalendarDaysBetween(DateTextToTime(GetTodayString()), day);
    return std::llabs(days) <= kWaybillQueryDayReach;
}

void CRZTMSShippingOrderListDlg::QueryOrders()
{
    CAPPParamItem params;
    params.AddChild("department_id", m_record.GetValue("department_id").str());
    // One missing or refused date drops both, so the query then carries no date limit instead of
    // half a range.
    if (IsQueryableDate(m_startDate) && IsQueryableDate(m_stopDate)) {
        params.AddChild("rz_start_date", m_startDate.str());
        params.AddChild("rz_stop_date", m_stopDate.str());
    }
    params.AddChild("rz_query_type", "fee|finance");
    params.AddChild("strict", "1");
    params.AddChild("consignor_name", m_record.GetValue("consignor_name").str());
    (void)SendQuery(m_apiPaths[kPathMainQuery], kOrderList, &params, 0, GetPageSize(), 0);
}

// Ignores an activation from another list, without a current row, or of a row whose id is not a
// positive number, so the editor is opened with a usable id.
void CRZTMSShippingOrderListDlg::OnListActivate(int /*code*/, int listId)
{
    CControlItem* list = FindItemById(listId);
    if (list == nullptr || list->name != kOrderList)
        return;
    const CRZTable* row = GetCurrentRecord(list);
    if (row == nullptr)
        return;
    const CString id = row->GetValue("id");
    if (!IsPositiveIntString(id.str()))
        return;
    (void)m_editor.Open(*this, "CRZTMSShippingOrderDlg", kWaybillEditorWidth, kWaybillEditorHeight, id);
}

// Zero means that no editor is open.
UINT CRZTMSShippingOrderListDlg::OpenedEditorId() const
{
    const CMyDialog* editor = m_editor.Current();
    return editor != nullptr ? editor->GetDialogId() : 0;
}
