// Combos of order forms filled from what the company entered before: the address book and
// name histories (from the server's history online, from the local store offline), stations
// and special-request remarks; the printer binding of a print dialog; the change mark of a
// combo and the query bar's department combo.

#include "Tavo/controls/ItemWindow.h"
#include "Tavo/controls/combo/MyComboBox.h"
#include "Tavo/framework/dialog/ApiEntryPoints.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/ControlItemContext.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "Tavo/store/LogisticsDB.h"
#include "platform/base/CodePage.h"
#include "src/params/ParamItem.h"

#include <string>

namespace
{

// A combo whose entries carry codes.
// A query-bar department combo: codes, a list to choose from; a required choice offers "全部"
// (every department) first.
constexpr UINT kDepartmentComboFlags = kFmtFramed | kFmtReadOnly | kFmtCoded;
constexpr UINT kAllDepartmentsEntryFlag = 0x1;
// Tested against the session's privilege mask in AddDepartmentCombo. The U suffix keeps the top
// bit unsigned.
constexpr UINT kAllDepartmentsRight = 0x80000000U;

// How one field of the offline address book is read.
enum class AddressSource { ConsignorContacts, ConsigneeContacts, ConsignorNames, LocalTable };

// One row tells how a field is filled offline. With filterRequired, a request without both a key
// and a value fills nothing. With opensDropList, the list drops down after the fill if the user is
// in the box. localTable is set for LocalTable rows and null for the others.
struct AddressBookLookup {
    const char* field;
    const char* combo; // null: the combo of the field's own name
    AddressSource source;
    const char* localTable;
    bool filterRequired;
    bool opensDropList;
};

// A field may fill another field's combo: consignor_other puts its rows into the consignor_contact
// combo, and only when filtered, while consignor_contact itself may list its contacts unfiltered.
constexpr AddressBookLookup kAddressBookLookups[] = {
    {"consignor_other", "consignor_contact", AddressSource::ConsignorContacts, nullptr, true, false},
    {"consignee_other", "consignee_contact", AddressSource::ConsigneeContacts, nullptr, true, false},
    {"consignor_name", nullptr, AddressSource::ConsignorNames, nullptr, false, true},
    {"consignor_contact", nullptr, AddressSource::ConsignorContacts, nullptr, false, true},
    {"consignor_info", nullptr, AddressSource::ConsignorContacts, nullptr, false, true},
    {"consignor_phone", nullptr, AddressSource::LocalTable, "RZ_SHIPPING_ORDER_CONSIGNOR_PHONE", false,
     false},
    {"consignor_address", nullptr, AddressSource::LocalTable, "RZ_SHIPPING_ORDER_CONSIGNOR_ADDRESS", false,
     false},
};

// The columns the local address book can be narrowed by, per source. A key it does not know
// would be ignored by the store and every row offered, so such a request offers nothing.
bool IsAddressBookKey(AddressSource source, const CString& key)
{
    switch (source) {
    case AddressSource::ConsignorNames:
        return IsOneOf(key, {"consignor_id", "consignor_name", "consignor_contact", "consignor_phone",
                             "consignor_address"});
    case AddressSource::ConsignorContacts:
        return IsOneOf(key, {"consignor_id", "consignor_contact", "consignor_phone", "consignor_address"});
    case AddressSource::ConsigneeContacts:
        return IsOneOf(key, {"consignee_id", "consignee_contact", "consignee_phone", "consignee_address"});
    case AddressSource::LocalTable:
        break;
    }
    return true; // the local tables are offered whole
}

// Null means the field has no offline source, and the caller then leaves the combo alone.
const AddressBookLookup* FindAddressBookLookup(const CString& field)
{
    for (const AddressBookLookup& entry : kAddressBookLookups) {
        if (field == entry.field)
            return &entry;
    }
    return nullptr;
}

// The column a combo of the address book shows.
const char* ShownColumn(const AddressBookLookup& entry, const CString& combo)
{
    switch (entry.source) {
    case AddressSource::ConsignorContacts:
        return "consignor_contact";
    case AddressSource::ConsigneeContacts:
        return "consignee_contact";
    case AddressSource::ConsignorNames:
        return "consignor_name";
    case AddressSource::LocalTable:
        break;
    }
    // The pointer belongs to the combo argument, so the caller's string must outlive its use.
    return combo.GetString();
}

// While the user types, the focus is on the edit inside the combo and not on the combo window, so
// both handles are compared.
bool HasFocusInCombo(CMyComboBox& box)
{
    const CWnd* focus = CWnd::GetFocus();
    return focus != nullptr &&
           (focus->GetSafeHwnd() == box.GetSafeHwnd() || focus->GetSafeHwnd() == box.GetEdit().GetSafeHwnd());
}

} // namespace

// Online this sends a history request under the given tag and returns; offline it fills the box
// itself before returning. The offline path serves shipping orders only, and each of its early
// returns leaves the entries of the box as they were.
void CMyDialog::FillAddressBookCombo(const char* tag, const char* orderType, const char* fieldName,
                                     const char* filterKey, const CString& filterValue, int flags)
{
    const CString field = fieldName != nullptr ? fieldName : "";
    const CString key = filterKey != nullptr ? filterKey : "";
    // A filter needs both its key and its value. A key with an empty value counts as no filter:
    // consignor_name then offers its whole list, while consignor_other offers nothing.
    const bool filtered = !key.IsEmpty() && !filterValue.IsEmpty();
    if (!SessionIsOffline()) {
        CAPPParamItem params;
        params.AddChild("order_type", orderType != nullptr ? orderType : "");
        if (filtered)
            params.AddChild(key.str(), filterValue.str());
        params.AddChild("department_id", m_record.GetValue("department_id").str());
        params.AddChild("type", field.str());
        // A box that shows only its last list's answer (SupersedeOlderQueries) numbers this one.
        UINT seq = 0;
        // Only a tag already entered in m_latestQueryOf is numbered; the others send 0. The
        // counter is raised before use, so a stored 4 sends 5 and 5 becomes the latest number.
        if (auto latest = m_latestQueryOf.find(tag != nullptr ? tag : ""); latest != m_latestQueryOf.end())
            seq = static_cast<UINT>(++latest->second);
        (void)ApiQuery(RequestIdentity(kRequestHistory, seq, m_apiPaths[kPathHistoryQuery], tag, flags),
                       &params, 0, 500);
        return;
    }
    if (orderType == nullptr || CString(orderType) != "shipping")
        return;
    const AddressBookLookup* entry = FindAddressBookLookup(field);
    // Fields outside the table, the station fields among them, have no address book offline.
    if (entry == nullptr || (entry->filterRequired && !filtered))
        return;
    if (filtered && !IsAddressBookKey(entry->source, key))
        return;
    const CString comboName = entry->combo != nullptr ? CString(entry->combo) : field;
    CControlItem* combo = FindItemIn(m_tableName, comboName);
    CMyComboBox* box = item_windows::LiveComboOf(combo);
    if (box == nullptr)
        return;
    CRZTableContainer* container = FindTableContainer(comboName);
    // Local tables are read whole, so a filter passed along is not applied to them, and no request
    // has to be built.
    if (entry->source == AddressSource::LocalTable) {
        item_windows::FillComboFromLocalTable(*box, entry->localTable, field, container);
        return;
    }
    CAPPParamItem request;
    if (filtered)
        request.AddChild(key.str(), filterValue.str());
    CAPPParamItem rows;
    // The queries write into the items array inside rows, and LoadComboRows then reads it through
    // rows, so rows has to live until the combo is loaded.
    CAPPParamItem* items = rows.AddArray("items");
    switch (entry->source) {
    // Only the name query is also narrowed to the session's company and current department; the
    // contact queries get the filter alone, or an empty request.
    case AddressSource::ConsignorNames:
        request.AddChild("company_id", DialogEnvironment().GetCompanyId().str());
        request.AddChild("department_id", DialogEnvironment().GetCurrentDepartmentId().str());
        (void)theLogisticsDB.QueryConsignorNames(&request, items);
        break;
    case AddressSource::ConsignorContacts:
        (void)theLogisticsDB.QueryConsignorContacts(&request, items);
        break;
    case AddressSource::ConsigneeContacts:
        (void)theLogisticsDB.QueryConsigneeContacts(&request, items);
        break;
    case AddressSource::LocalTable:
        break;
    }
    item_windows::LoadComboRows(&rows, *box, ShownColumn(*entry, comboName), container);
    // A list with a single entry, or a fill while the user is in another control, must not pop
    // open.
    if (entry->opensDropList && box->GetCount() > 1 && HasFocusInCombo(*box))
        box->ShowDropDown();
}

// Online the field name serves as both tag and history type. Offline the stations come from the
// combo's own lookup, because kAddressBookLookups has no row for them and FillAddressBookCombo
// would return without filling anything.
void CMyDialog::FillStationCombo(const char* fieldName)
{
    if (!SessionIsOffline()) {
        FillAddressBookCombo(fieldName, "shipping", fieldName, nullptr, CString(), kFlagQuiet);
        return;
    }
    CControlItem* combo = FindItem(fieldName);
    // The item is looked for by its bare name first and inside the main table's form second.
    if (combo == nullptr && !m_tableName.IsEmpty())
        combo = FindItemIn(m_tableName, fieldName);
    if (item_windows::LiveComboOf(combo) != nullptr)
        item_windows::FillComboFromLookup(*combo);
}

void CMyDialog::FillDestStationCombo()
{
    FillStationCombo("dest_station");
}

void CMyDialog::FillOriginStationCombo()
{
    FillStationCombo("origin_station");
}

void CMyDialog::FillViaStationCombo()
{
    FillStationCombo("via_station");
}

// Online the history is requested for the record's department, at most 100 rows, under the tag
// spec_request. Offline the box is emptied and refilled here.
void CMyDialog::FillRemarkCombo()
{
    if (!SessionIsOffline()) {
        CAPPParamItem params;
        params.AddChild("department_id", m_record.GetValue("department_id").str());
        params.AddChild("remark_type", "spec_req");
        (void)SendQuery("/api/queryRemarkHistory", "spec_request", &params, 0, 100, kFlagQuiet);
        return;
    }
    CMyComboBox* box = item_windows::LiveComboOf(FindItemIn(m_tableName, "spec_request"));
    if (box == nullptr)
        return;
    // Emptied before the rows are added, so that a repeated call does not list the remarks twice.
    box->ResetContent();
    CAPPParamItem rows;
    theLogisticsDB.QueryRemarkHistory("spec_req", &rows);
    for (const auto& row : rows.children) {
        // The stored remark is converted from UTF-8 to GBK for the box. Blank remarks are left
        // out, as they would show as empty entries.
        const std::string remark = platform::Utf8ToGbkString(row->GetChildValue("remark"));
        if (!remark.empty())
            box->AddItem(remark.c_str(), nullptr, nullptr, FALSE);
    }
}

// The print form is found by m_printType; without that name or that form nothing is sent. The
// form's own values go into the item first, followed by the template, the form's name as type and
// the current department.
void CMyDialog::SaveSetupPrinter(const CString& printTemplateId)
{
    const CControlItem* form = m_printType.IsEmpty() ? nullptr : FindItem(m_printType);
    if (form == nullptr)
        return;
    CAPPParamItem params;
    CAPPParamItem* item = params.AddArray("items")->AddObject("item");
    form->AppendChildParams(item);
    item->AddChild("print_temp_id", printTemplateId.str());
    item->AddChild("type", form->name.str());
    item->AddChild("department_id", DialogEnvironment().GetCurrentDepartmentId().str());
    (void)PostSave("/api/updateSetupPrinter", m_printType, &params, 0);
}

// Compares the combo with the loaded record and sets the mark both ways, so choosing the stored
// value again clears it.
void CMyDialog::UpdateComboModified(CControlItem* combo)
{
    if (combo == nullptr)
        return;
    const CString stored = m_record.GetValue(combo->name);
    CString current;
    // A coded combo is compared by the code of its entry, because the record holds the code and
    // not the caption shown. Other combos are compared by their window text, read as UTF-8 like
    // the stored value.
    if ((combo->fmt & kFmtCoded) != 0) {
        current = item_windows::GetComboCode(*combo);
    } else if (item_windows::HasLiveWindow(*combo)) {
        current = ControlItemContext().ReadWindowTextUtf8(*combo);
    }
    combo->SetModified(current.str() != stored.str() ? TRUE : FALSE);
}

// Returns null, and places nothing, when the dialog has no query bar or the company has at most
// one department, since there would be nothing to choose. A combo asked for with allDepartments
// also needs the matching right.
CControlItem* CMyDialog::AddDepartmentCombo(int x, int y, int captionWidth, int valueWidth, int height,
                                            BOOL required, BOOL allDepartments)
{
    CControlItem* bar = m_queryContainerName.IsEmpty() ? nullptr : FindItem(m_queryContainerName);
    const CAPPParamItem* departments = DialogEnvironment().GetDepartmentList();
    if (bar == nullptr || departments == nullptr || departments->children.size() <= 1)
        return nullptr;
    if (allDepartments && (DialogEnvironment().GetPrivilegeMask() & kAllDepartmentsRight) == 0)
        return nullptr;
    // The current department is preselected. The all-departments entry depends on required, not on
    // allDepartments, which only decides whether the combo appears.
    return PlaceQueryCombo(bar, "department_id",
                           "网点:", kDepartmentComboFlags | (required ? kAllDepartmentsEntryFlag : 0U),
                           DialogEnvironment().GetCurrentDepartmentId(), x, y, captionWidth,
                           FitSessionListComboWidth(valueWidth, departments), height);
}

// Works with TakeRefillNotice: a refill that leaves an entry selected is counted under the
// control's id, and the handler takes one count off for each notice. After two counted refills the
// next two notices are swallowed, and the third is taken as the user's pick.
void CMyDialog::NoteRefillNotice(CMyComboBox& box)
{
    // Only a notice this dialog will receive is counted; one sent elsewhere would otherwise
    // swallow a later genuine pick.
    const CWnd* parent = box.GetParent();
    if (box.GetCurSel() >= 0 && parent != nullptr && parent->GetSafeHwnd() == GetSafeHwnd())
        ++m_refillNotices[box.GetDlgCtrlID()];
}

bool CMyDialog::TakeRefillNotice(int controlId)
{
    auto found = m_refillNotices.find(controlId);
    if (found == m_refillNotices.end())
        return false;
    // A count that reaches zero is erased, so an id found in the map always has at least one
    // notice outstanding.
    if (--found->second == 0)
        m_refillNotices.erase(found);
    return true;
}
