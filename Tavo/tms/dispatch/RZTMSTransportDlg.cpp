// The transport editor: configuration, start-up requests, replies by tag, modify mode, the
// button states, the supplier's vehicles and the per-line actions.

#include "Tavo/tms/dispatch/RZTMSTransportDlg.h"
#include "Tavo/controls/Palette.h"
#include "Tavo/tms/RecordPaths.h"
#include "Tavo/tms/RowRemovalPrompts.h"
#include "Tavo/tms/dispatch/TransportFeeShare.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "src/dates/DateTime.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <ctime>

namespace
{

// The leg mode of a record's leg kind; 0 for a kind that names none.
int LegModeOf(const CString& kind)
{
    // Three kinds share one mode, while the box kinds have their own, which QueryFirstLine tells
    // apart. An unknown kind gives 0, and OnQueryFinished then changes nothing.
    if (kind == "m" || kind == "p" || kind == "d")
        return 15;
    if (kind == "pbox")
        return 18;
    return kind == "dbox" ? 19 : 0;
}

// What each per-line action posts, and the line states it takes.
const struct {
    int id;
    const char* path;
    // The line states are separated by "|". An action and its undo take different states: arrival
    // takes "working" and its cancellation "arrived", so one line never qualifies for both at
    // once.
    const char* states;
} kTransportLineActions[] = {{kCmdReject, "/api/v1/transport/order/reject", "working|arrived"},
                             {kCmdUnreject, "/api/v1/transport/order/unreject", "rejected"},
                             {kCmdRunEmpty, "/api/v1/transport/order/cancel", "working|arrived"},
                             {kCmdCancelRunEmpty, "/api/v1/transport/order/uncancel", "cancelled"},
                             {kCmdConfirmArrival, "/api/v1/transport/order/arrived", "working"},
                             {kCmdCancelArrival, "/api/v1/transport/order/unarrived", "arrived"}};

} // namespace

CRZTMSTransportDlg::CRZTMSTransportDlg(CWnd* pParentWnd)
    : CRZTMSDispatchDlg(pParentWnd, kTable, "运输节点信息")
{
    // Holds until LayoutForm sets the list name to kLines.
    m_mainListName = "transport_relate_order";
    TakeRecordPaths(*this, {.query = "/api/v1/transport/query",
                            .insert = "/api/v1/transport/insert",
                            .update = "/api/v1/transport/update"});
    m_apiPaths[kPathInvalidate] = "/api/v1/transport/invalid";
    m_apiPaths[kPathDelete] = "/api/v1/transport/order/delete";
}

std::unique_ptr<CMyDialog> CRZTMSTransportDlg::MakeForOpener(const DialogOpenArgs& args)
{
    return MakeLegEditor<CRZTMSTransportDlg>(args);
}

void CRZTMSTransportDlg::LoadNewLookups()
{
    QuerySuppliers("supplier");
    QueryDrivers("driver", "driver_name");
    QueryVehicles("vehicle_number", "", "", "");
    for (const char* station : {"dispatch_station_name", "dest_station_name"})
        FillAddressBookCombo(station, "transport", station, nullptr, CString(), kFlagQuiet);
    QueryVehicleTypes("vehicle_type", FALSE);
}

void CRZTMSTransportDlg::NewRecordShown()
{
    // Only a record that names a T order fetches a line; with no positive order number the new
    // transport starts with an empty list.
    if (IsPositiveIntString(m_record.GetValue("order_id").str()))
        QueryFirstLine();
}

void CRZTMSTransportDlg::QueryFirstLine()
{
    CAPPParamItem params;
    const CString leg = m_record.GetValue("t_t");
    if (leg == "m")
        params.AddChild("stock", "m_state");
    else if (leg == "p")
        params.AddChild("stock", m_legMode == 18 ? "pbox_state" : "p_state");
    else if (leg == "d")
        params.AddChild("stock", m_legMode == 19 ? "dbox_state" : "d_state");
    params.AddChild("tos", "w|d");
    // Narrows the query to the one T order that the record was opened from. NewRecordShown has
    // already checked that the number is positive.
    params.AddChild("id", m_record.GetValue("order_id").str());
    params.AddChild("rz_query_type", "fee");
    (void)SendQuery("/api/queryRZTOrder", kLines, &params, 0, 1, kFlagQuiet);
}

void CRZTMSTransportDlg::OnQueryFinished(int code, const char* tag)
{
    // The base handles the reply first, and the leg kind is read from the record after that.
    CRZTMSDispatchDlg::OnQueryFinished(code, tag);
    if (code == 0 && tag != nullptr && CString(tag) == kTable) {
        // Only a successful reply for the main table gets here, so a lookup's reply cannot change
        // the mode. A record of kind "pbox" sets 18; an unknown kind leaves the mode that the
        // editor had before.
        if (const int leg = LegModeOf(m_record.GetValue("t_t")); leg != 0)
            m_legMode = leg;
    }
}

void CRZTMSTransportDlg::OnModify(int code, int id)
{
    // The base switches the mode first, and the buttons are updated last, when the form is already
    // in modify mode and the fee columns follow their share types.
    CRZBaseDlg::OnModify(code, id);
    ApplyFeeShareTypes();
    QueryVehicleTypes("vehicle_type", FALSE);
    UpdateButtons();
}

bool CRZTMSTransportDlg::CanAddLines() const
{
    // A supplier is enough here, unlike in the order task, which also asks for a business type. A
    // missing field counts as an empty one.
    const CControlItem* supplier = FormField("supplier");
    return supplier != nullptr && !supplier->GetValue().IsEmpty();
}

void CRZTMSTransportDlg::OnPicked(const CControlItem& item)
{
    // Other picks leave the vehicle choices as they are.
    if (item.name != "supplier")
        return;
    // The supplier's own vehicles become the choices.
    QueryVehicles("vehicle_number", "", "", item.GetValue());
}

void CRZTMSTransportDlg::RunLineAction(int id)
{
    // The table is searched by command id, so a new per-line action needs a row here; an id
    // without one does nothing.
    for (const auto& action : kTransportLineActions) {
        if (action.id != id)
            continue;
        CString remark;
        // Rejection is the one action that asks for a remark, and it asks before anything is
        // posted: if the prompt is not confirmed, no line is changed.
        if (id == kCmdReject && !AskRejectRemark(this, remark))
            return;
        // The action's states go along with its path. Of two chosen lines, one "working" and one
        // "rejected", a rejection covers only the first.
        PostRowsInStates(action.path, action.states, "t_s", id == kCmdReject ? "reject_remark" : "", remark);
        return;
    }
}

void CRZTMSTransportDlg::ApplyFeeShareTypes()
{
    const CAPPParamItem* rows = FindHolderRows(kShareHolder);
    // The share types act on the list's columns here, while the order task applies them to the
    // fields of its form. Without the list or the share rows nothing changes.
    CControlItem* list = Lines();
    if (rows == nullptr || list == nullptr)
        return;
    // Each row sets or clears only the read-only bit of its column. The method can therefore run
    // again after the share types have changed, and the other format bits survive.
    for (const auto& row : rows->children) {
        // A shared fee that the list does not show has no column and is passed over.
        CControlItem* column = list->FindItemSz(row->GetChildValue("fee_type").c_str());
        if (column == nullptr)
            continue;
        // A fee the program shares is not typed per line.
        if (IsAutomaticShareType(row->GetChildValue("share_type").c_str()))
            column->fmt |= kFmtReadOnly;
        else
            column->fmt &= ~kFmtReadOnly;
    }
}
