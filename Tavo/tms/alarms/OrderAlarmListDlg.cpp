// The alarm list: the cancel button above a read-only grid of the alarms, the alarm query at
// opening, and the cancel of the acting alarms.

#include "Tavo/tms/alarms/OrderAlarmListDlg.h"

#include "Tavo/framework/dialog/ActingRows.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/dialog/RequestedSize.h"
#include "Tavo/framework/forms/ListDialogSetUp.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/framework/items/ListItem.h"
#include "Tavo/framework/pickers/PickerLists.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

namespace
{

constexpr int kAlarmCaptionHeight = 24;
constexpr int kAlarmRowHeight = 70;

} // namespace

COrderAlarmListDlg::COrderAlarmListDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    SetUpListDialog(*this, "告警信息", kTable, kList, "/api/queryOrderErr");
    m_buttonMargin[3] = 20;
    m_apiPaths[kPathInvalidate] = "/api/cancelOrderErr";
}

BOOL COrderAlarmListDlg::OnInitDialog()
{
    UseRequestedSizeForLayout();
    const int left = m_buttonMargin[0];
    const int top = m_buttonMargin[1];
    const auto [width, height] = RequestedSizeOr(*this, 1200, 720);
    (void)AddButtonItem("small_button", "取消告警", kCmdInvalidateForm, left + 200, top, 70, 22);

    CControlItem* list = NewListItem(kList, kTable, "ui_order_error", "告警信息列表：");
    list->row_height = kAlarmRowHeight;
    // Tick boxes in the first column: the ticked alarms are the ones 取消告警 cancels.
    list->fmt |= kFmtListCheckBoxes;
    list->name_rc.SetRect(left, top, width - left, top + kAlarmCaptionHeight);
    list->value_rc.SetRect(left, top + kAlarmCaptionHeight, width - left, height - 20 - m_captionHeight - 20);
    AddPickerList(*this, list);

    CRZBaseDlg::OnInitDialog();
    RecalcLayout();
    // Alarms are read, ticked and cancelled here, never edited in place.
    item_windows::Enable(*list, FALSE);
    OnQuery(0, 0);
    return TRUE;
}

void COrderAlarmListDlg::InvalidateFormRecord(int /*code*/, int /*id*/)
{
    ConfirmPostCurrent();
}

void COrderAlarmListDlg::ConfirmPostCurrent()
{
    CControlItem* list = FindItem(kList);
    if (m_apiPaths[kPathInvalidate].IsEmpty() || list == nullptr)
        return;
    CAPPParamItem request;
    CAPPParamItem* items = request.AddArray("items");
    (void)ForEachActingRow(*this, list, [items](const CRZTable& record, bool /*current*/) {
        const CString id = record.GetValue("id");
        if (record.GetValue("is_invalid") != "1" && IsPositiveIntString(id.str()))
            items->AddObject("item")->AddChild("id", id.str());
    });
    if (items->children.empty())
        return;
    if (AskYesNo("您确认要取消选中的这条告警吗？") != 1)
        return;
    (void)PostSave(m_apiPaths[kPathInvalidate], kList, &request, 0);
}
