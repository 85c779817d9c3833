/*
 * Holds the shared behaviour of the transfer dialogs: defaults for a new order, delayed searches,
 * and contact data that follows the chosen carrier and station. Searches are marked as pending and
 * sent by a timer tick. Lists for the carrier and station combos are counted when sent and again
 * when answered, and UpdateButtons runs as the count leaves zero and as it returns there. When a
 * reply or lookup fills the destination station, the selected entry also supplies its phone,
 * mobile and address.
 */
#include "Tavo/tms/transfer/RZTMSTransferBaseDlg.h"

#include "Tavo/controls/ItemWindow.h"
#include "Tavo/controls/combo/MyComboBox.h"
#include "Tavo/core/Session.h"
#include "Tavo/framework/dialog/APPRequestIdentity.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/store/LogisticsDB.h"
#include "src/dates/DateTime.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <algorithm>
#include <iterator>
#include <memory>

BEGIN_MESSAGE_MAP(CRZTMSTransferBaseDlg, CRZBaseDlg)
ON_WM_TIMER()
END_MESSAGE_MAP()

namespace
{

// Callers get a usable session even when none is set: they then read the fields of a default-made
// one and need no null test.
CSession& TransferSession()
{
    static CSession empty;
    return theSession != nullptr ? *theSession : empty;
}

// The carrier's and the stations' boxes, filled from lists the service sends.
constexpr const char* kComboListTags[] = {"carrier_name", "dispatch_station_name", "dest_station_name"};

// Settings are stored per user, so the session's user name is part of the key.
CString UserSetting(const char* name)
{
    return theLogisticsDB.GetUserConfig(TransferSession().userName, name);
}

} // namespace

CRZTMSTransferBaseDlg::CRZTMSTransferBaseDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    // Each box shows the list asked last: the stations asked as the dialog opens, answered after
    // those of the carrier chosen meanwhile, would take the carrier's stations away.
    for (const char* tag : kComboListTags)
        SupersedeOlderQueries(tag);
}

CRZTMSTransferBaseDlg::~CRZTMSTransferBaseDlg() = default;

// The search is limited to the container named by m_tableName, so a field of the same name
// elsewhere in the dialog is not found.
CControlItem* CRZTMSTransferBaseDlg::Field(const char* name) const
{
    return FindItemIn(m_tableName.GetString(), name);
}

void CRZTMSTransferBaseDlg::ShowRecordFields(CControlItem& container, const CRZTable& record)
{
    // ToItem's result is owned here and freed when the function ends.
    const std::unique_ptr<CAPPParamItem> shown(record.ToItem(true));
    container.SetValuesFromParams(shown.get());
}

CString CRZTMSTransferBaseDlg::FieldValue(const char* name) const
{
    return GetItemValue(m_tableName.GetString(), name);
}

// Fills m_record, not the controls; OnInitDialog shows the values later. For the shipper's data, a
// saved user setting takes precedence over the session's employee or department.
void CRZTMSTransferBaseDlg::ApplyNewRecordDefaults()
{
    CSession& session = TransferSession();
    m_record.SetValue("transit_date_delta", std::to_string(session.transitDateDelta).c_str());
    m_record.SetValue("op_name", session.employeeName);
    m_record.SetValue("trasfer_order_tate", "draft");
    m_record.SetValue("shipper_name", session.departmentTitle);
    m_record.SetValue("shipper_contact", UserSetting("shipper_contact"));
    // Tested after the setting was stored, so a missing setting falls back to the employee's name.
    if (m_record.GetValue("shipper_contact").IsEmpty())
        m_record.SetValue("shipper_contact", session.employeeName);
    m_record.SetValue("shipper_phone", UserSetting("shipper_phone"));
    if (m_record.GetValue("shipper_phone").IsEmpty())
        m_record.SetValue("shipper_phone", session.departmentPhone);
    // The address has three sources: the user's setting, then what the record already holds, then
    // the department's. An empty setting is therefore not written, as it would wipe the record's
    // own address.
    const CString address = UserSetting("shipper_address");
    if (!address.IsEmpty())
        m_record.SetValue("shipper_address", address);
    if (m_record.GetValue("shipper_address").IsEmpty())
        m_record.SetValue("shipper_address", session.departmentAddress);
    // An order marked "outsource" or "self" keeps the dispatch station it came with; other types,
    // an empty one included, start from the user's department.
    const CString outType = m_record.GetValue("out_type");
    if (outType != "outsource" && outType != "self")
        m_record.SetValue("dispatch_station_name", session.departmentName);
}

BOOL CRZTMSTransferBaseDlg::OnInitDialog()
{
    // The defaults go in before the base initialises, so it already works with the complete
    // record; showing them has to wait until the form's items can be found.
    if (m_editNew)
        ApplyNewRecordDefaults();
    CRZBaseDlg::OnInitDialog();
    if (m_editNew) {
        if (CControlItem* form = FindItem(m_tableName))
            ShowRecordFields(*form, m_record);
    }
    // Every delayed lookup of the transfer dialogs runs at this pace, not the order form's second.
    SetLookupPeriod(kSearchPeriodMs);
    return TRUE;
}

void CRZTMSTransferBaseDlg::SendOilCardSearch()
{
    // A form without the oil-card field sends no search. The text comes from the field, the
    // department from the record.
    CControlItem* card = Field("oil_card_number");
    if (card == nullptr)
        return;
    (void)m_oilCardTyping.Ask(*this, card->GetValue(), m_record.GetValue("department_id"), true);
}

// Compares the text of the tags, not their addresses, so a tag read from a reply matches as well.
bool CRZTMSTransferBaseDlg::IsComboListTag(const std::string& tag)
{
    return std::any_of(std::begin(kComboListTags), std::end(kComboListTags),
                       [&tag](const char* listTag) { return tag == listTag; });
}

int CRZTMSTransferBaseDlg::PostRequest(int seq, const char* api, const char* tag, int flags,
                                       CAPPParamItem* params, int offset, int rows)
{
    const int sent = CRZBaseDlg::PostRequest(seq, api, tag, flags, params, offset, rows);
    // Only a request the base reports with 0 is counted: one that was not sent would get no reply,
    // and the count would stay up. The null test comes first because a std::string cannot be made
    // from a null pointer.
    if (sent == 0 && tag != nullptr && IsComboListTag(tag))
        NoteComboListSent();
    return sent;
}

void CRZTMSTransferBaseDlg::FillComboList(const char* tag, const char* fieldName, const char* filterKey,
                                          const CString& filterValue)
{
    // The tag should be one of kComboListTags: the count rises below for whatever tag is given,
    // but OnReply lowers it for those tags alone.
    FillAddressBookCombo(tag, "transfer", fieldName, filterKey, filterValue, 3);
    // Online it always asks the service, which answers once, when there is a client to ask.
    if (!SessionIsOffline() && DialogEnvironment().GetApiClient() != nullptr)
        NoteComboListSent();
}

void CRZTMSTransferBaseDlg::NoteComboListSent()
{
    // The buttons are refreshed on the step from 0 to 1 only. With two lists sent, the first
    // refreshes them, and the replies take the count from 2 to 1 to 0, where OnReply refreshes
    // them again.
    if (m_comboListsDue++ == 0 && GetSafeHwnd() != nullptr)
        UpdateButtons();
}

int CRZTMSTransferBaseDlg::OnReply(CAPPParamItem* reply)
{
    // The command and the tag together identify a list reply; the test for a count above zero
    // keeps an unexpected reply from driving it negative.
    const int cmd = APPRequestIdentity::FromReply(*reply).cmd;
    // A failed answer ends the wait as well: the user may then type the entry.
    const bool listCame = m_comboListsDue > 0 && (cmd == kRequestQuery || cmd == kRequestHistory) &&
                          IsComboListTag(reply->GetChildValue("tag"));
    // Lowered before the base handles the reply, so code that runs during the filling no longer
    // sees this list as due.
    if (listCame)
        --m_comboListsDue;
    const int handled = CRZBaseDlg::OnReply(reply);
    // The count is tested again after the base has run, since its handling may have sent another
    // list; the buttons then wait for that one.
    if (listCame && m_comboListsDue == 0 && GetSafeHwnd() != nullptr)
        UpdateButtons();
    return handled;
}

void CRZTMSTransferBaseDlg::OnTimer(UINT_PTR nIDEvent)
{
    // Handles both delayed searches in one tick. Changes made between two ticks set the same flag,
    // so they lead to one search with the field's latest text.
    if (nIDEvent == kSearchTimer) {
        if (m_carrierSearchPending) {
            if (!m_pendingSearchItem.IsEmpty()) {
                if (CControlItem* item = Field(m_pendingSearchItem.GetString())) {
                    // FillComboList gets bare pointers into this copy, which stay valid even if
                    // m_pendingSearchItem changes during the call.
                    const CString name = m_pendingSearchItem;
                    FillComboList(name.GetString(), name.GetString(), name.GetString(), item->GetValue());
                }
            }
            // Cleared even when no field was named or found; otherwise the same futile attempt
            // would repeat on the next tick.
            m_carrierSearchPending = 0;
        }
        if (m_oilCardSearchPending) {
            SendOilCardSearch();
            m_oilCardSearchPending = 0;
        }
    }
    // Every timer id is passed on, the search timer's included.
    CMyOrderDlg::OnTimer(nIDEvent);
}

void CRZTMSTransferBaseDlg::OnItemModified(int code, int id)
{
    if (FindItemById(id) == nullptr)
        return;
    CRZBaseDlg::OnItemModified(code, id);
}

void CRZTMSTransferBaseDlg::FillItemFromReply(CAPPParamItem* rows, CControlItem* item, int flags, int offset)
{
    // The base fills the combo first; the contact data is then read from the entry selected in it.
    CRZBaseDlg::FillItemFromReply(rows, item, flags, offset);
    if (item != nullptr && item->name == "dest_station_name")
        FillDestStation(item);
}

void CRZTMSTransferBaseDlg::FillItemFromLookup(CAPPParamItem* rows, CControlItem* item, int flags)
{
    // Lists that come from a lookup take this route instead of FillItemFromReply and need the same
    // follow-up.
    CRZBaseDlg::FillItemFromLookup(rows, item, flags);
    if (item != nullptr && item->name == "dest_station_name")
        FillDestStation(item);
}

void CRZTMSTransferBaseDlg::FillDestStation(CControlItem* station)
{
    // A null station and a station without a selection are treated alike: the three fields are
    // emptied, so no contact data of an earlier station remains.
    const CRZTable* entry = station != nullptr ? item_windows::GetSelectedRecord(*station) : nullptr;
    for (const char* name : {"dest_station_phone", "dest_station_mobile", "dest_station_address"})
        SetItemValue(m_tableName.GetString(), name, entry != nullptr ? entry->GetValue(name) : CString());
}

void CRZTMSTransferBaseDlg::OnCarrierPicked(CControlItem* carrier)
{
    if (carrier == nullptr)
        return;
    CMyComboBox* box = item_windows::LiveComboOf(carrier);
    // A combo without a live window counts as having no selection.
    const int index = box != nullptr ? box->GetCurSel() : -1;
    if (index < 0) {
        for (const char* name : {"carrier_phone", "query_phone"})
            if (CControlItem* item = Field(name))
                item->RefreshControl();
        if (CControlItem* station = Field("dest_station_name")) {
            // ResetContent also clears the text of the combo's edit box, so RefreshControl has to
            // follow to bring the stored value back.
            if (CMyComboBox* stations = item_windows::LiveComboOf(station))
                stations->ResetContent();
            station->RefreshControl();
        }
        if (CControlItem* phone = Field("dest_station_phone"))
            phone->RefreshControl();
        return;
    }
    // When the selected line has no record behind it, the fields keep their present values.
    const CRZTable* entry = item_windows::GetSelectedRecord(*carrier);
    if (entry == nullptr)
        return;
    // The record's keys and the form's fields share names; a field this form lacks is skipped.
    for (const char* name : {"carrier_phone", "carrier_contact", "query_phone", "settlement_type"})
        if (CControlItem* item = Field(name))
            item->SetValue(entry->GetValue(name));
}

void CRZTMSTransferBaseDlg::QueryDestStations()
{
    CControlItem* carrier = Field("carrier_name");
    CMyComboBox* box = carrier != nullptr ? item_windows::LiveComboOf(carrier) : nullptr;
    // Typed text that matches no selected carrier does not start a query.
    if (box == nullptr || box->GetCurSel() < 0)
        return;
    CAPPParamItem params;
    // A station of type "carrier" is searched in the company bound to the carrier, other types in
    // the user's own company.
    if (FieldValue("dest_station_type") == "carrier") {
        const CRZTable* entry = item_windows::GetSelectedRecord(*carrier);
        const CString company = entry != nullptr ? entry->GetValue("bind_company_id") : CString();
        // A carrier without a bound company has no stations to ask for: an empty bind_company_id
        // ends here without a query.
        if (!IsPositiveIntString(company.str()))
            return;
        params.SetChildValue("company_id", company.str());
    } else {
        params.SetChildValue("company_id", TransferSession().companyId.str());
    }
    params.SetChildValue("department_type", "site");
    (void)SendQuery("/api/queryDepartmentInfo", "dest_station_name", &params, 0, 50, 1);
}

void CRZTMSTransferBaseDlg::ClearStations()
{
    // Either field may be absent from the form; the one present is still cleared.
    for (const char* name : {"dispatch_station_name", "dest_station_name"})
        if (CControlItem* item = Field(name))
            item_windows::ClearAll(*item);
}

void CRZTMSTransferBaseDlg::SetDispatchTimeDefault(CControlItem* item)
{
    if (item == nullptr)
        return;
    // The delta is in days and the function takes hours: a delta of 2 gives the time 48 hours from
    // now.
    const CString now = GetDateTimeAfter(TransferSession().transitDateDelta * 24, 0).c_str();
    // Both are set from one reading of the clock, so the default and the shown value cannot differ
    // by a second.
    item->default_value = now;
    item->value = now;
}
