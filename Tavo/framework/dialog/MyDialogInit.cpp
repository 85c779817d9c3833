// The steps of a dialog's initialisation that read the session: the query bar's warehouses, the
// day-change subscription of date bars, the record form's edit state and the shared tool tip.

#include "Tavo/controls/ToolTipWnd.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "src/params/ParamItem.h"

void CMyDialog::FillQueryBarWarehouses()
{
    CControlItem* bar = m_queryContainerName.IsEmpty() ? nullptr : FindItem(m_queryContainerName);
    if (!bar)
        return;
    for (const char* itemName : {"warehouse_id", "warehouse_name"}) {
        if (CControlItem* combo = bar->FindItemSz(itemName))
            FillWarehouseCombo(combo);
    }
}

void CMyDialog::SubscribeToDayChange()
{
    CControlItem* bar = m_queryContainerName.IsEmpty() ? nullptr : FindItem(m_queryContainerName);
    if (!bar)
        return;
    if (bar->FindItemSz("rz_stop_date") || bar->FindItemSz("rz_stop_time"))
        (void)DialogEnvironment().SubscribeDataEvent("event_mday_changed", m_dialogId);
}

void CMyDialog::EnableRecordForm(BOOL enable)
{
    if (m_tableName.IsEmpty())
        return;
    if (CControlItem* form = FindItem(m_tableName))
        item_windows::Enable(*form, enable);
}

void CMyDialog::CreateSharedToolTip()
{
    if (theToolTip.GetSafeHwnd())
        return;
    theToolTip.m_width = 400;
    theToolTip.m_height = 80;
    if (theToolTip.CreateTip(this))
        theToolTip.AddTool(this, "Tooltip", 255);
}
