/*
 * Runs the agreement page from layout to save. OnInitDialog builds the items, and LoadParentRecord
 * fills them from the order handed over through SetParentRecord and composes the clauses. OnModify
 * opens the party fields, and OnSaveFinished carries the corrections into the order and reloads.
 * The order, the goods container and the owner page are borrowed pointers that may be null. The
 * command buttons sit on the owner page, and UpdateButtons sets them from the order's id and state
 * and the edit flags.
 */
#include "Tavo/tms/agreement/RZTMSTransportOrderProtocolSubDlg.h"

#include "Tavo/controls/ItemWindow.h"
#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/core/Session.h"
#include "Tavo/framework/dialog/ChildPageTemplate.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "Tavo/store/EntryPoints.h"
#include "Tavo/tms/agreement/AgreementClauses.h"
#include "platform/base/CodePage.h"
#include "src/dates/DateTime.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <cstdio>
#include <string>

namespace
{

// The fields a user may correct on the agreement.
constexpr const char* kCorrectableFields[] = {
    "consignor_name",    "consignor_contact", "consignor_phone",   "consignor_address", "consignee_name",
    "consignee_contact", "consignee_phone",   "consignee_address", "carrier_name",      "carrier_contact",
    "carrier_phone",     "carrier_address",   "signed_date"};

} // namespace

CRZTMSTransportOrderProtocolSubDlg::CRZTMSTransportOrderProtocolSubDlg(CWnd* pParentWnd)
    : CMyDialog(kChildPageTemplateId, pParentWnd)
{
    // The print type selects the branch's template in LoadLayout. The table name must equal the
    // name both layout routes give their root, because the form is looked up by it throughout.
    m_printType = kPrintType;
    m_apiPaths[kPathUpdate] = kUpdatePath;
    m_tableName = kTable;
    m_backgroundColor = kPaletteCanvas;
    m_faceColor = kPaletteCanvas;
    m_listHeaderColor = kPaletteProtocolListHeader;
    m_scaleToWindow = 1;
}

BOOL CRZTMSTransportOrderProtocolSubDlg::OnInitDialog()
{
    // The items and the requested size are put in place before the base class initialises; the
    // list's grid is asked for only afterwards.
    LoadLayout();
    CMyDialog::OnInitDialog();
    if (CControlItem* list = m_mainListName.IsEmpty() ? nullptr : FindItem(m_mainListName)) {
        if (CMyListCtrl* grid = ListGridOf(list))
            grid->SetBkColor(list->bk_color);
    }
    if (CControlItem* provision = FindItemIn(m_tableName.GetString(), "provision"))
        provision->RefreshControl();
    m_stampPositions[0] = 10;
    m_stampPositions[1] = 4;
    // The page opens read-only; OnModify is what enables the party fields.
    EnableAllItems(FALSE);
    UpdateButtons();
    return TRUE;
}

// Looks only at the configuration of the company and current department. When this is empty,
// ComposeClauses turns to the order's text and CompleteLayout leaves the provision item as it is.
CString CRZTMSTransportOrderProtocolSubDlg::RawClauses() const
{
    const CDialogEnvironment& environment = DialogEnvironment();
    return GetConfigParamContent(environment.GetCompanyId(), environment.GetCurrentDepartmentId(),
                                 "ltll_provision");
}

void CRZTMSTransportOrderProtocolSubDlg::SetParentRecord(const CRZTable& record)
{
    // The editor owns the order and outlives this form.
    m_transportOrder = const_cast<CRZTable*>(&record);
}

// Without an order the old field values stay, but the sender, the clauses and the buttons are
// still refreshed. In either case the page leaves edit mode.
void CRZTMSTransportOrderProtocolSubDlg::LoadParentRecord()
{
    CControlItem* form = FindItem(m_tableName);
    if (form != nullptr) {
        m_showStateStamp = 1;
        // The lock is a counter, so the decrement below must be reached on each path; do not
        // return in between.
        ++m_changeLock;
        if (m_transportOrder != nullptr) {
            item_windows::ClearAll(*form);
            m_record.ClearValues();
            m_record.MergeFrom(*m_transportOrder);
            // The date goes into the editor's own order, not just the form, and before the fill so
            // that the form shows it. m_record was merged earlier and is not set here.
            m_transportOrder->SetValue("signed_date", GetDateAfterDays(0).c_str());
            item_windows::SetValuesFromRecord(*form, m_transportOrder);
        }
        --m_changeLock;
        // Tax is worked out only when the total sits directly on the form and has children.
        if (CControlItem* total = form->FindItemSz("total_fee");
            total != nullptr && total->parent == form && !total->GetChildren().empty())
            CalcTax(total, m_tableName.GetString());
        // The sender's name and phone are set after the record's values, so the session's branch
        // replaces what the order holds. The title is preferred and the name stands in when it is
        // empty.
        const CSession& session = SessionOrDefaults();
        const CString department =
            session.departmentTitle.IsEmpty() ? session.departmentName : session.departmentTitle;
        if (CControlItem* name = FindItemIn(m_tableName.GetString(), "consignor_name"))
            name->SetValue(department);
        if (CControlItem* phone = FindItemIn(m_tableName.GetString(), "consignor_phone"))
            phone->SetValue(session.departmentPhone);
        ComposeClauses(form);
    }
    // Cleared before UpdateButtons, which offers the modify command only while this flag is zero.
    m_editModify = 0;
    EnableAllItems(FALSE);
    UpdateButtons();
}

// Acts only on a provision item directly under the form; a template without one is left alone.
void CRZTMSTransportOrderProtocolSubDlg::ComposeClauses(CControlItem* form)
{
    CControlItem* provision = form->FindItemSz("provision");
    if (provision == nullptr || provision->parent != form)
        return;
    // Composed afresh each time from the raw clauses, so a changed order shows its own values.
    CString raw = RawClauses();
    // The branch's text wins, then the order's own, and with no order the text already on the
    // item.
    if (raw.IsEmpty())
        raw = m_transportOrder != nullptr ? m_transportOrder->GetValue("provision") : provision->GetValue();
    // Left empty when there is no order, which ComposeAgreementClauses takes as the sign to use
    // blanks and remembered addresses.
    AgreementField order;
    if (m_transportOrder != nullptr)
        order = [this](const char* name) { return m_transportOrder->GetValue(name).str(); };
    const AgreementField remembered = [](const char* name) { return GetConfigValue(name).str(); };
    provision->SetValueCString(CString(ComposeAgreementClauses(raw.str(), order, remembered).c_str()));
}

// Rebuilds the list from the goods container. Rows point at private copies, so the list does not
// depend on the container's records staying alive.
void CRZTMSTransportOrderProtocolSubDlg::FillGoodsList()
{
    CControlItem* list = FindItem(kGoodsList);
    CMyListCtrl* grid = ListGridOf(list);
    if (list == nullptr || m_goods == nullptr || grid == nullptr)
        return;
    // The rows go before the copies, since each row holds a raw pointer to its copy.
    grid->DeleteAllItems();
    m_goodsCopies.clear();
    grid->BeginUpdate();
    for (const CRZTable* record : m_goods->Records()) {
        if (record == nullptr)
            continue;
        auto copy = std::make_unique<CRZTable>();
        copy->MergeFrom(*record);
        const int rowId = item_windows::InsertListRow(*list, copy.get(), grid->GetItemCount());
        // A row id of zero means no row was added; the copy is then freed at the end of this pass.
        if (rowId == 0)
            continue;
        (void)grid->SetItemData(rowId, copy.get());
        FormatRow(grid, rowId, copy.get());
        // Moving the unique_ptr leaves the record at its address, so the pointer stored in the row
        // stays valid.
        m_goodsCopies.push_back(std::move(copy));
    }
    grid->EndUpdate();
    // Counts the rows shown, not the records given: three records of which one is null give "2".
    if (CControlItem* count = FindItem("number_of_order")) {
        char text[16];
        std::snprintf(text, sizeof(text), "%d", grid->GetItemCount());
        count->SetValue(text);
    }
}

// Clears m_record first so that no field of an earlier order reaches the print. Without an order
// m_record stays unchanged.
void CRZTMSTransportOrderProtocolSubDlg::CopyRecordForPrint()
{
    if (m_transportOrder == nullptr)
        return;
    m_record.ClearValues();
    m_record.CopyFrom(*m_transportOrder);
    // The print shows the clauses as composed, not the order's text with its markers.
    if (const CControlItem* provision = FindItemIn(m_tableName.GetString(), "provision"))
        m_record.SetValue("provision", provision->GetValue());
}

void CRZTMSTransportOrderProtocolSubDlg::OnModify(int /*code*/, int /*id*/)
{
    EnableItemById(kCmdModify, FALSE);
    // A branch template may lack some of these fields, so each is looked up before it is enabled.
    for (const char* name : kCorrectableFields)
        if (FindItemIn(m_tableName.GetString(), name) != nullptr)
            EnableItem(m_tableName.GetString(), name, TRUE);
    ResetItemStates();
    m_editNew = 0;
    // OnItemModified ignores notices until this flag is set, so any that arrive while the fields
    // are being opened are not counted as edits.
    m_editModify = 1;
    UpdateButtons();
}

// The stored addresses come back as defaults on the built-in page and as the clauses' addresses
// when an order has none.
void CRZTMSTransportOrderProtocolSubDlg::SaveForm(int code, int id)
{
    // The addresses are remembered here even when the save is refused or fails.
    for (const char* name : {"consignor_address", "consignee_address"})
        if (const CControlItem* address = FindItemIn(m_tableName.GetString(), name))
            (void)SetConfigValue(name, address->GetValue());
    CMyDialog::SaveForm(code, id);
}

void CRZTMSTransportOrderProtocolSubDlg::OnSaveFinished(int code, const char* /*tag*/, const char* /*api*/)
{
    // After a failure the form and the edit flag stay as they are, so the user can try again.
    if (code != 0)
        return;
    // The editor's order carries the corrections, so a print or a later reload shows them.
    if (m_transportOrder != nullptr)
        for (const char* name : kCorrectableFields)
            if (const CControlItem* field = FindItemIn(m_tableName.GetString(), name))
                m_transportOrder->SetValue(name, field->GetValue());
    // The reply refilled the form with the order as stored: the clauses are composed again.
    ResetItemStates();
    // Must follow the copying above: the reload clears the form and refills it from the order, so
    // corrections not yet in the order would be lost.
    LoadParentRecord();
}

void CRZTMSTransportOrderProtocolSubDlg::EnableOwnerItem(int id, bool enable)
{
    if (m_ownerPage != nullptr)
        m_ownerPage->EnableItemById(id, enable ? TRUE : FALSE);
}

// Judges from the strictest case down. An id that is no positive integer turns all three commands
// off; an invalid order can only be printed; an arrived one cannot be modified, and its save
// button is left as it stands.
void CRZTMSTransportOrderProtocolSubDlg::UpdateButtons()
{
    if (m_transportOrder == nullptr || !IsPositiveIntString(m_transportOrder->GetValue("id").str())) {
        for (const int id : {kCmdSave, kCmdModify, kCmdPrint})
            EnableOwnerItem(id, false);
        return;
    }
    const CString state = m_transportOrder->GetValue("transport_order_state");
    EnableOwnerItem(kCmdPrint, true);
    if (state == "invalid") {
        EnableOwnerItem(kCmdSave, false);
        EnableOwnerItem(kCmdModify, false);
        return;
    }
    if (state == "arrived") {
        EnableOwnerItem(kCmdModify, false);
        return;
    }
    // Save needs at least one pending change. Modify needs either permission and a page not yet in
    // edit mode, so with two pending changes during an edit save is on and modify off.
    EnableOwnerItem(kCmdSave, m_pendingChanges > 0);
    const bool mayChange = HasPermission("updateRZTransportOrder") || HasPermission("insertRZTransportOrder");
    EnableOwnerItem(kCmdModify, mayChange && m_editModify == 0);
}

// Drops notices outside editing, such as those from filling the form, so they do not reach the
// base class as user changes.
void CRZTMSTransportOrderProtocolSubDlg::OnItemModified(int code, int id)
{
    if ((m_editNew == 0 && m_editModify == 0) || FindItemById(id) == nullptr)
        return;
    CMyDialog::OnItemModified(code, id);
}

void CRZTMSTransportOrderProtocolSubDlg::OnFunctionKey(int /*code*/, int virtualKey)
{
    // F2 is the save key; no other function key acts here.
    if (virtualKey != static_cast<int>(VK_F1 + 1) || m_ownerPage == nullptr)
        return;
    // The key obeys the button: it saves only when save is enabled on the owner page, so the rules
    // of UpdateButtons hold for it too.
    const CControlItem* save = m_ownerPage->FindItemById(kCmdSave);
    if (save != nullptr && save->window != nullptr && save->window->IsWindowEnabled())
        SaveForm(0, kCmdSave);
}

// Item values are UTF-8 while the literal is GBK, hence the conversion before joining.
void CRZTMSTransportOrderProtocolSubDlg::SetTitle()
{
    const CSession& session = SessionOrDefaults();
    const CString department =
        session.departmentTitle.IsEmpty() ? session.departmentName : session.departmentTitle;
    SetItemValue(m_tableName.GetString(), "title",
                 department + CString(platform::GbkToUtf8String("货物运输协议").c_str()));
}
