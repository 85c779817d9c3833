// The dispatch editor while an order is shown or typed: its buttons by state and department,
// its caption, the tracking text, the driver's freight and the carrier fields.

#include "Tavo/fleet/operations/RZFleetDispatchDlg.h"
#include "Tavo/framework/dialog/Commands.h"

#include "Tavo/core/Session.h"
#include "Tavo/fleet/FleetNestedLists.h"
#include "Tavo/fleet/operations/FleetDriverFreight.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/store/EntryPoints.h"
#include "src/text/Utf8Literal.h"

#include <cstdlib>
#include <string>
#include <string_view>

namespace
{

// Item values are UTF-8, so the captions of the tracking text are too.
struct TrackLine {
    const char* field;
    const char8_t* caption;
};

const TrackLine kTrackLines[] = {
    {"arrived_warehouse_time", u8"(1)到仓时间："},
    {"working_time", u8"(2)离仓时间："},
    {"arrived_time", u8"(3)到达时间："},
    {"done_time", u8"(4)完成时间："},
};

// The origin station column's length in UTF-8 bytes (32 characters of up to three bytes).
constexpr int kOriginStationLimit = 96;

} // namespace

void CRZFleetDispatchDlg::UpdateButtons()
{
    const CControlItem* form = FindItem(kTable);
    auto formValue = [&](const char* name) {
        const CControlItem* item = form != nullptr ? form->FindItemSz(name) : nullptr;
        return item != nullptr ? item->GetValue() : CString();
    };
    const bool isNew = m_editNew != 0;
    const bool editing = m_editModify != 0;
    const bool unsaved = form != nullptr && form->modified_count > 0;
    const CString state = formValue("dispatch_state");
    EnableItemById(kCmdExit, TRUE);
    EnableItemById(kCmdScreenshot, TRUE);
    if (!isNew)
        EnableItemById(kCmdPrint, TRUE);
    if (m_record.GetValue("is_closed") == "1") {
        for (const int id : {kCmdNew, kCmdCopyNew, kCmdPrint})
            EnableItemById(id, TRUE);
        for (const int id : {kCmdDelete, kCmdSave, kCmdModify, kCmdCancel, kCmdInvalidateForm, kCmdTransfer,
                             kCmdDirectTransport, kCmdSaveAndPrint})
            EnableItemById(id, FALSE);
        return;
    }
    const bool ownOrder = IsOwnOrder();
    if (!isNew && !ownOrder) {
        // Another department's order may be taken into edit mode; saving stays with its owner.
        EnableItemById(kCmdModify, editing ? FALSE : TRUE);
        for (const int id : {kCmdDelete, kCmdSave, kCmdInvalidateForm})
            EnableItemById(id, FALSE);
        EnableItemById(kCmdCancel, editing && unsaved ? TRUE : FALSE);
    } else if (isNew) {
        EnableItemById(kCmdSave, unsaved && !m_saveInFlight ? TRUE : FALSE);
        EnableItemById(kCmdCancel, unsaved ? TRUE : FALSE);
        EnableItemById(kCmdModify, FALSE);
        EnableItemById(kCmdInvalidateForm, FALSE);
    } else {
        EnableItemById(kCmdSave, unsaved && !m_saveInFlight ? TRUE : FALSE);
        EnableItemById(kCmdInvalidateForm, state == "to_departure" ? TRUE : FALSE);
        EnableItemById(kCmdModify, !editing && state != "invalid" ? TRUE : FALSE);
        EnableItemById(kCmdCancel, unsaved ? TRUE : FALSE);
    }
    EnableItemById(kCmdNew, isNew ? FALSE : TRUE);
    EnableItemById(kCmdCopyNew, isNew ? FALSE : TRUE);
    auto key = [&](const char* name, const char* contact) {
        const CString value = formValue(name);
        return value.IsEmpty() ? formValue(contact) : value;
    };
    EnableItemById(kCmdConsignorHistory, key("consignor_name", "consignor_contact").IsEmpty() ? FALSE : TRUE);
    EnableItemById(kCmdConsigneeHistory, key("consignee_name", "consignee_contact").IsEmpty() ? FALSE : TRUE);
}

void CRZFleetDispatchDlg::UpdateCaption()
{
    if (m_editNew) {
        m_captionText = "新建派车单";
    } else {
        m_captionText = "派车单信息";
        if (const CControlItem* number = FindItemIn(kTable, "number"))
            m_captionText += "－【" + number->GetValue() + "】";
    }
    CRZBaseDlg::UpdateCaption();
}

void CRZFleetDispatchDlg::BuildTrackInfo()
{
    CString text;
    for (const TrackLine& line : kTrackLines) {
        const CString time = m_record.GetValue(line.field);
        if (!time.IsEmpty())
            text += CString(Utf8(line.caption)) + time + "\r\n";
    }
    if (CControlItem* track = FindItemIn(kTable, "track_info"))
        track->SetValue(text);
}

void CRZFleetDispatchDlg::ShowRowInForm(CControlItem* form, CAPPParamItem* row)
{
    if (form == nullptr || row == nullptr || form->name != kTable) {
        CRZBaseDlg::ShowRowInForm(form, row);
        return;
    }
    NestedListRows goods = TakeNestedLists(*row, {kGoodsList});
    CRZBaseDlg::ShowRowInForm(form, row);
    FillNestedLists(*this, kTable, goods);
}

void CRZFleetDispatchDlg::OnQueryFinished(int code, const char* tag)
{
    CRZBaseDlg::OnQueryFinished(code, tag);
    if (tag == nullptr || std::string_view(tag) != kTable)
        return;
    if (m_stepInFlight) {
        m_stepInFlight = false;
        if (m_stepPending) {
            SendStepQuery();
            return;
        }
    }
    if (code != 0)
        return;
    BuildTrackInfo();
    UpdateCaption();
    InvalidateStamps();
    // Past the list's last order the reply brings no row, and there is no next one.
    EnableItemById(kCmdNextRecord, m_tableRows > 0 ? TRUE : FALSE);
}

void CRZFleetDispatchDlg::OnSaveFinished(int code, const char* tag, const char* api)
{
    m_saveInFlight = false;
    CRZBaseDlg::OnSaveFinished(code, tag, api);
    if (code != 0)
        return;
    UpdateCaption();
    // The station typed is the next new order's default on this machine; the column is 32
    // characters long, and a longer text is no station.
    if (const CControlItem* origin = FindItemIn(kTable, "origin_station")) {
        const CString station = origin->GetValue();
        if (station.GetLength() <= kOriginStationLimit)
            (void)SetConfigValue("origin_station", station);
    }
}

void CRZFleetDispatchDlg::CalcDriverFreight()
{
    CControlItem* freight = FindItemIn(kTable, "r_freight");
    if (freight == nullptr)
        return;
    auto valueOf = [&](const char* name) {
        const CControlItem* item = FindItemIn(kTable, name);
        return item != nullptr ? std::string(item->GetValue().str()) : std::string();
    };
    const CSession& session = SessionOrDefaults();
    std::string text;
    if (!DriverFreightText(valueOf("r_price"), valueOf("r_weight"), session.priceDecimal,
                           session.weightDecimal, text)) {
        ShowWarning(kAmountOverflowMessage);
        return;
    }
    freight->SetValue(text.c_str());
    freight->SetModified(TRUE);
}

void CRZFleetDispatchDlg::OnItemModified(int code, int id)
{
    if (m_editNew || m_editModify) {
        if (const CControlItem* item = FindItemById(id)) {
            if (item->name == "r_price" || item->name == "r_weight")
                CalcDriverFreight();
        }
    }
    CRZBaseDlg::OnItemModified(code, id);
}

void CRZFleetDispatchDlg::EnableCarrierFields(BOOL enable)
{
    for (const char* name : {"carrier_name", "carrier_contact", "carrier_phone"}) {
        if (CControlItem* field = FindItemIn(kTable, name))
            item_windows::Enable(*field, enable);
    }
}

void CRZFleetDispatchDlg::OnItemChanged(int code, int id)
{
    CControlItem* item = FindItemById(id);
    if ((m_editNew || m_editModify) && item != nullptr && item->window != nullptr) {
        if (item->name == "vehicle_source") {
            const CString source = item->GetValue();
            CControlItem* carrier = FindItemIn(kTable, "carrier_name");
            if (source == "own" && carrier != nullptr)
                carrier->SetValue(SessionOrDefaults().departmentShortName);
            else if (source != "out" && carrier != nullptr)
                carrier->SetValue(CString());
            EnableCarrierFields(source == "own" || source == "out" ? TRUE : FALSE);
        } else if (item->name == "receipt_type") {
            if (CControlItem* count = FindItemIn(kTable, "number_of_receipt")) {
                if (item->GetValue().IsEmpty()) {
                    count->SetValue(CString());
                    item_windows::Enable(*count, FALSE);
                } else {
                    if (std::atoi(count->GetValue()) < 1)
                        count->SetValue("1");
                    item_windows::Enable(*count, TRUE);
                }
            }
        }
    }
    CRZBaseDlg::OnItemChanged(code, id);
}
