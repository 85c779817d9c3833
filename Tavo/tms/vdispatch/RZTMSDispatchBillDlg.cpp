// The dispatch bill editor: configuration, opening, replies by tag, the bottom and line buttons'
// states, the caption, edit mode, the header's reactions, the combo sources, the line state
// actions and the save with its lines.

#include "Tavo/tms/vdispatch/RZTMSDispatchBillDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/WindowMessages.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/core/Session.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "platform/base/CodePage.h"
#include "src/dates/DateTime.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <string>

namespace
{

// The text is built in a local buffer and returned as a CString, so the caller holds its own copy.
CString DispatchNowText()
{
    char now[32];
    GetNowText(now);
    return now;
}

} // namespace

CRZTMSDispatchBillDlg::CRZTMSDispatchBillDlg(CWnd* pParentWnd)
    : CRZTMSRowsFeeEditorDlg(pParentWnd, kTable, kLines, kRowsShape)
{
}

// PlaceBillField takes each field's default from m_record, so a value set here shows in the form
// only if it is set before the layout is built.
void CRZTMSDispatchBillDlg::PresetNewRecord()
{
    m_record.SetValue("transport_state", "draft");
    m_record.SetValue("dispatch_time", DispatchNowText());
}

void CRZTMSDispatchBillDlg::NewRecordShown()
{
    // Without a positive order id, as with an empty one or "0", nothing is queried.
    if (IsPositiveIntString(m_record.GetValue("shipping_order_id").str()))
        QueryFirstStockLine();
}

void CRZTMSDispatchBillDlg::QueryFirstStockLine()
{
    CAPPParamItem params;
    params.AddChild("id", m_record.GetValue("shipping_order_id").str());
    params.AddChild("department_id", m_record.GetValue("department_id").str());
    params.AddChild("shipping_order_state", "waiting");
    params.AddChild("rz_query_type", "receipt|delivery|fee");
    (void)SendQuery("/api/queryRZSOrderInventory", kLines, &params, 0, 1, kFlagQuiet);
}

void CRZTMSDispatchBillDlg::LoadLookups()
{
    LoadRunLookups("dispatch_station_name", "dest_station_name");
    // The second argument is the form field's name, so "suppercargo_name" must keep the spelling
    // BillFieldsBeforeCosts uses, although the position is "supercargo".
    QueryEmployeesByPosition("driver", "copilot_name", false);
    QueryEmployeesByPosition("supercargo", "suppercargo_name", false);
    QueryCarriers("carrier_name");
}

int CRZTMSDispatchBillDlg::OnCommandId(int code, int id)
{
    switch (id) {
    case kCmdShareFees:
        OpenTotalFeeShareSettings();
        return 1;
    case kCmdPrint:
        PrintCurrentRecord(code, id);
        return 1;
    default:
        return CRZTMSRowsFeeEditorDlg::OnCommandId(code, id);
    }
}

void CRZTMSDispatchBillDlg::OpenTotalFeeShareSettings()
{
    const CControlItem* total = FormField("total_fee");
    if (total == nullptr)
        return;
    // BuildLayout hangs every entry of kTotalFeeParts under total_fee, so the list also names
    // costs the current layout has no field for, such as port_fee. The comma goes before each name
    // but the first: "freight,forklift_fee,loading_fee" and so on.
    std::string fees;
    for (const CControlItem* part : total->GetChildren())
        fees += (fees.empty() ? "" : ",") + part->name.str();
    OpenShareSettings(fees.c_str());
}

void CRZTMSDispatchBillDlg::OnItemModified(int code, int id)
{
    // Only an edit box directly on the bill's form counts as a header cost. Typing in fuel_fee
    // renews the total and then spreads the amount over the lines; advance_fee is not among the
    // parts, so it changes neither.
    const CControlItem* item = FindItemById(id);
    if (Editable() && item != nullptr && item->type == ControlKind::Edit && item->parent != nullptr &&
        item->parent->name == kTable) {
        for (const char* part : kTotalFeeParts) {
            if (item->name == part) {
                RecalcTotal();
                ShareFee(part);
                break;
            }
        }
    }
    if (Editable())
        CRZBaseDlg::OnItemModified(code, id);
}

void CRZTMSDispatchBillDlg::OnItemChanged(int code, int id)
{
    // Outside edit mode a changed selection only refreshes the buttons, and the base handler is
    // not reached.
    if (!Editable()) {
        UpdateButtons();
        return;
    }
    CControlItem* item = FindItemById(id);
    // On a new bill the driver's choice is handled here alone; on a stored bill it goes to the
    // base like other fields.
    if (item != nullptr && item->name == "driver_name" && m_editNew) {
        OnDriverSelected(item, FALSE);
        return;
    }
    CRZBaseDlg::OnItemChanged(code, id);
}

void CRZTMSDispatchBillDlg::UpdateButtons()
{
    // The base runs first so that the choice by transport_state comes last.
    CRZBaseDlg::UpdateButtons();
    (void)EnableRowStateButtons("transport_state");
}

void CRZTMSDispatchBillDlg::UpdateCaption()
{
    if (m_editNew) {
        m_captionText = "新建派车单";
    } else {
        // An empty number leaves out the brackets; "D12" gives 派车单信息【D12】.
        const CString number = m_record.GetValue("number");
        // The number is server text: it is shown, never used as a format.
        m_captionText = number.IsEmpty() ? CString("派车单信息")
                                         : CString("派车单信息【") +
                                               platform::Utf8ToGbkString(number.str()).c_str() + "】";
    }
    CRZBaseDlg::UpdateCaption();
}
