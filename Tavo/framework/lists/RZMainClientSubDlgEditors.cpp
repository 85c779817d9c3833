// The modeless document editors a page opens from its rows: waybills, drayage, transfer and
// transport orders, each kept in the page's list of its kind.

#include "Tavo/framework/lists/RZMainClientSubDlg.h"

#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/orders/MyOrderDlg.h"
#include "src/text/StrUtil.h"

namespace
{

// The waybill editor's insert path for a supplement waybill.
constexpr const char* kSupplementPath = "/api/supplementRZSOrder";
// Index into the editor's m_apiPaths of the path replaced by kSupplementPath.
constexpr int kInsertPath = 2;

} // namespace

// The test used across the page's openers for whether an id names a stored document; ids that fail
// it lead to a new editor, a fallback id or no action.
bool CRZMainClientSubDlg::IsPositiveId(const CString& id)
{
    return IsPositiveIntString(id.str());
}

// Null when the page has no main list, the control is not found or no row is current, so callers
// must check before reading.
CRZTable* CRZMainClientSubDlg::CurrentListRow() const
{
    if (m_mainListName.IsEmpty())
        return nullptr;
    CControlItem* list = FindItem(m_mainListName);
    return list ? GetCurrentRecord(list) : nullptr;
}

// Compares with the id the editor's form holds now, through GetFormId. An id that is not positive
// finds nothing, so editors of unsaved documents are not mistaken for each other.
CMyDialog* CRZMainClientSubDlg::FindEditorByFormId(EditorKind kind, const CString& id) const
{
    if (!IsPositiveId(id))
        return nullptr;
    for (CMyDialog* editor : m_editors[kind]) {
        if (CompareDigitStrings(editor->GetFormId().str(), id.str()) == 0)
            return editor;
    }
    return nullptr;
}

// Must run after the editor is created and before it is shown. Editors not derived from
// CMyOrderDlg get the mode but no opener page.
void CRZMainClientSubDlg::PrepareDocumentEditor(CMyDialog& editor) const
{
    editor.m_dcMode = m_dcMode;
    // The editors open linked documents through the page that opened them.
    if (auto* form = dynamic_cast<CMyOrderDlg*>(&editor))
        form->m_openerPage = const_cast<CRZMainClientSubDlg*>(this);
}

// An editor already open on the document is retired so that a new one can take its place. False
// means the user keeps it, and the caller must then give up opening. byFormId selects whether the
// match is made by the form's id or by FindEditorOfRecord.
bool CRZMainClientSubDlg::MakeRoomForDocument(EditorKind kind, const CString& id, bool byFormId)
{
    CMyDialog* open = byFormId ? FindEditorByFormId(kind, id) : FindEditorOfRecord(kind, id);
    if (!open)
        return true;
    // Input the user has not saved is dropped only when the user says so.
    if (KeepsUnsavedEditor(open))
        return false;
    RetireEditor(kind, open);
    return true;
}

// Shared path of the drayage, transfer and transport editors: make room, create, set the record,
// prepare, show. Without a positive orderId no record is set and the editor opens without one.
// closeOldest is passed on to ShowModelessEditor; the drayage opener is the one that passes false.
void CRZMainClientSubDlg::OpenDocumentEditor(EditorKind kind, const char* className, CSize size,
                                             const CString& transportType, const CString& orderId,
                                             bool closeOldest)
{
    if (!MakeRoomForDocument(kind, orderId, false))
        return;
    DialogOpenArgs args;
    args.owner = this;
    args.width = size.cx;
    args.height = size.cy;
    args.SetField("transport_type", transportType);
    auto editor = CreateDialogByName(className, args);
    if (!editor)
        return;
    if (IsPositiveId(orderId))
        editor->SetRecordId(orderId);
    PrepareDocumentEditor(*editor);
    // Ownership moves to ShowModelessEditor here, so everything that must be set on the editor has
    // to come before this call.
    ShowModelessEditor(kind, std::move(editor), closeOldest);
}

void CRZMainClientSubDlg::OpenDrayageOrderDlg(const CString& transportType, const CString& orderId)
{
    OpenDocumentEditor(kDrayageOrderEditors, "CRZTMSDrayageOrderDlg", FitSizeToScreen(1200, 700),
                       transportType, orderId, false);
}

void CRZMainClientSubDlg::OpenTransferOrderDlg(const CString& transportType, const CString& orderId)
{
    OpenDocumentEditor(kTransferOrderEditors, "CRZTMSTransferOrderDlg", FitSizeToScreen(1000, 740),
                       transportType, orderId, true);
}

void CRZMainClientSubDlg::OpenTransportOrderDlg(const CString& transportType, const CString& orderId)
{
    // Larger fonts get a wider editor: size 2 and up asks for 1500 instead of 1400, before
    // FitSizeToScreen adapts it to the screen.
    const int width = DialogEnvironment().GetFontSize() >= 2 ? 1500 : 1400;
    OpenDocumentEditor(kTransportOrderEditors, "CRZTMSTransportOrderDlg", FitSizeToScreen(width, 800),
                       transportType, orderId, true);
}

// Modes 1 and 20 open a new waybill; any other mode opens an existing one, named by waybillId or,
// failing that, by the current row. waybillId, departmentId and siteId play no part in the
// new-waybill branch.
void CRZMainClientSubDlg::OpenShippingOrderDlg(int mode, const CString& waybillId,
                                               const CString& departmentId, const CString& siteId)
{
    const CSize size = FitSizeToScreen(1024, 748);
    DialogOpenArgs args;
    args.owner = this;
    args.width = size.cx;
    args.height = size.cy;
    std::list<CMyDialog*>& editors = m_editors[kWaybillEditors];

    if (mode == 1 || mode == 20) {
        // Without multi-bill a blank waybill editor that still has a window is raised instead of
        // opening a second one. Editors holding a positive form id show stored waybills and are
        // passed over.
        if (!DialogEnvironment().IsMultiBill()) {
            for (auto it = editors.begin(); it != editors.end();) {
                // The iterator moves on before the editor is handled, so the walk can continue if
                // RetireEditor takes this entry out of the list.
                CMyDialog* editor = *it++;
                if (IsPositiveId(editor->GetFormId()))
                    continue;
                if (editor->GetSafeHwnd()) {
                    RaiseEditor(editor);
                    return;
                }
                RetireEditor(kWaybillEditors, editor);
            }
        }
        args.newRecord = true;
        if (m_dcMode)
            args.SetField("site_type", "dest");
        auto editor = CreateDialogByName("CRZTMSShippingOrderDlg", args);
        if (!editor)
            return;
        // The path has to be replaced before the editor is shown, since the editor is moved away
        // below.
        if (mode == 20)
            editor->m_apiPaths[kInsertPath] = kSupplementPath;
        PrepareDocumentEditor(*editor);
        ShowModelessEditor(kWaybillEditors, std::move(editor), true);
        return;
    }

    CString id = waybillId;
    // Stays null when the caller named the waybill, and is used below as the sign of which case
    // applies: the row's state, site and list position are taken only if the row supplied the id.
    const CRZTable* row = nullptr;
    if (!IsPositiveId(id)) {
        row = CurrentListRow();
        if (!row)
            return;
        // A row that refers to a waybill is preferred over its own id: with shipping_order_id "81"
        // and id "5" waybill 81 opens, while a row without a positive shipping_order_id opens its
        // own id.
        id = row->GetValue("shipping_order_id");
        if (!IsPositiveId(id))
            id = row->GetValue("id");
        if (!IsPositiveId(id))
            return;
    }
    if (!MakeRoomForDocument(kWaybillEditors, id, true))
        return;
    if (row) {
        if (const CString state = row->GetValue("shipping_order_state_id"); IsPositiveId(state))
            args.SetField("shipping_order_state_id", state);
        if (const CString site = row->GetValue("site_id"); IsPositiveId(site))
            args.SetField("site_id", site);
    }
    // An explicit site wins over the row's.
    if (IsPositiveId(siteId))
        args.SetField("site_id", siteId);
    auto editor = CreateDialogByName("CRZTMSShippingOrderDlg", args);
    if (!editor)
        return;
    editor->SetRecordId(id);
    // The department given by the caller counts only together with the caller's waybill id, not
    // for a waybill taken from the current row.
    if (!row && IsPositiveId(departmentId))
        editor->SetDepartmentId(departmentId);
    // The API workers touch the request memory too; the copy is taken under its lock.
    if (CopyRememberedParams(m_mainListName, &editor->m_browseParams) && row)
        editor->m_browsePosition = GetCurrentRowPlace(FindItem(m_mainListName));
    PrepareDocumentEditor(*editor);
    ShowModelessEditor(kWaybillEditors, std::move(editor), true);
}
