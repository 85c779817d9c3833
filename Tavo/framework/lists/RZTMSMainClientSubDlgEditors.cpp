// The modeless document editors the transport pages open beside themselves: drayage, transfer,
// transport orders (LTL, through and LTL direct), dispatch bills and T orders, new or for the
// current row's document, kept per kind.

#include "Tavo/framework/lists/RZTMSMainClientSubDlg.h"

#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "src/text/StrUtil.h"

#include <memory>

namespace
{

// A new drayage document of each kind: what it presets, and the waybill state in which the
// current row becomes its waybill (null: any state).
struct DrayageKindPreset {
    int kind;
    const char* transportType; // set as "transport_type", or as "t_type" for transport rounds
    bool round;
    const char* waybillState;
};
constexpr DrayageKindPreset kDrayageKinds[] = {
    {1, "pickup", false, "waiting_pickup"}, {2, "pickup_2", false, nullptr},
    {3, "delivery", false, "waiting"},      {4, "delivery_2", false, nullptr},
    {9, "transport", false, "waiting"},     {11, "pickup", true, "waiting_pickup"},
    {12, "pickup_2", true, nullptr},        {13, "delivery", true, "waiting"},
    {14, "delivery_2", true, nullptr},
};

// A transfer order of each kind: its transport type and, for outsourced or own branches, its
// out type. Any kind not listed is a second transfer.
struct TransferKindPreset {
    int kind;
    const char* transportType;
    const char* outType;
};
constexpr TransferKindPreset kTransferKinds[] = {
    {5, "transfer", nullptr},        {6, "transfer_2", nullptr}, {15, "transfer", "outsource"},
    {16, "transfer_2", "outsource"}, {17, "transfer", "self"},   {18, "transfer_2", "self"},
};

const TransferKindPreset& FindTransferKind(int kind)
{
    for (const TransferKindPreset& preset : kTransferKinds) {
        if (preset.kind == kind)
            return preset;
    }
    return kTransferKinds[1];
}

void SetTransferKind(DialogOpenArgs& args, int kind)
{
    const TransferKindPreset& preset = FindTransferKind(kind);
    args.SetField("transport_type", preset.transportType);
    if (preset.outType)
        args.SetField("out_type", preset.outType);
}

// The transport-order editors are wider with the largest font.
int TransportOrderEditorWidth()
{
    return SessionFontSize() == 2 ? 1500 : 1400;
}

} // namespace

bool CRZTMSMainClientSubDlg::HandleUnsavedEditor(EditorKind kind, bool replace)
{
    for (CMyDialog* editor : GetEditors(kind)) {
        if (IsPositiveIntString(editor->m_record.GetValue("id").str()))
            continue;
        // Only the first unsaved editor counts. One that is shown comes back to the front;
        // where a fresh one is asked for, it gives way unless the user keeps its input.
        if (editor->GetSafeHwnd() && !replace) {
            RaiseEditor(editor);
            return true;
        }
        if (KeepsUnsavedEditor(editor))
            return true;
        RetireEditor(kind, editor);
        return false;
    }
    return false;
}

bool CRZTMSMainClientSubDlg::RetireEditorOfRecord(EditorKind kind, const CString& id)
{
    CMyDialog* open = FindEditorOfRecord(kind, id);
    if (!open)
        return false;
    if (KeepsUnsavedEditor(open))
        return true;
    RetireEditor(kind, open);
    return false;
}

void CRZTMSMainClientSubDlg::OpenEditor(EditorKind kind, const char* className, const DialogOpenArgs& args,
                                        const CString& id, bool closeOldest, const CString& tableName)
{
    auto editor = CreateDialogByName(className, args);
    if (!editor)
        return;
    if (!tableName.IsEmpty())
        editor->m_tableName = tableName;
    // An existing document is loaded by its id when the editor's window is made.
    if (!id.IsEmpty())
        editor->SetRecordId(id);
    ShowModelessEditor(kind, std::move(editor), closeOldest);
}

void CRZTMSMainClientSubDlg::EditDrayageOrder(int mode, int kind)
{
    if (m_mainListName.IsEmpty())
        return;
    DialogOpenArgs args = DialogArgs(1200, 700, true);
    const CRZTable* row = CurrentRow();
    CString id;
    CString table;
    if (mode == 1) {
        const DrayageKindPreset* preset = nullptr;
        for (const DrayageKindPreset& entry : kDrayageKinds)
            preset = entry.kind == kind ? &entry : preset;
        if (!preset || HandleUnsavedEditor(kDrayageOrderEditors, false))
            return;
        args.newRecord = true;
        args.SetField(preset->round ? "t_type" : "transport_type", preset->transportType);
        if (preset->round)
            table = "RZ_TRANSPORT_ROUND";
        // Only a waybill row names the waybill of a new run; the kinds without a waiting state
        // would otherwise take the id of whatever document the page lists.
        const bool waybillRow = row && m_tableName == "RZ_SHIPPING_ORDER";
        const bool takesRow = waybillRow && (!preset->waybillState ||
                                             row->GetValue("shipping_order_state") == preset->waybillState);
        if (takesRow && IsPositiveIntString(row->GetValue("id").str()))
            args.SetField("shipping_order_id", row->GetValue("id"));
    } else {
        if (!row)
            return;
        const bool roundPage = m_tableName == "RZ_TRANSPORT_ROUND";
        id = roundPage ? row->GetValue("id") : row->GetValue("drayage_order_id");
        if (!IsPositiveIntString(id.str()) && m_tableName == "RZ_DRAYAGE_ORDER")
            id = row->GetValue("id");
        if (!IsPositiveIntString(id.str()) || RetireEditorOfRecord(kDrayageOrderEditors, id))
            return;
        if (roundPage)
            args.SetField("t_type", row->GetValue("t_type"));
        else
            args.SetField("transport_type", row->GetValue("transport_type"));
    }
    OpenEditor(kDrayageOrderEditors, "CRZTMSDrayageOrderDlg", args, id, false, table);
}

void CRZTMSMainClientSubDlg::EditTransferOrder(int mode, int kind)
{
    if (m_mainListName.IsEmpty())
        return;
    DialogOpenArgs args = DialogArgs(1000, 740, true);
    const CRZTable* row = CurrentRow();
    CString id;
    if (mode == 1) {
        CString waybill = row ? row->GetValue("shipping_order_id") : CString();
        if (row && !IsPositiveIntString(waybill.str()))
            waybill = row->GetValue("id");
        if (!IsPositiveIntString(waybill.str()))
            return;
        // The open new transfer comes back only for its own waybill; one for another waybill
        // gives way, so that no transfer lands on the wrong waybill.
        bool sameWaybill = false;
        for (CMyDialog* editor : GetEditors(kTransferOrderEditors)) {
            if (!IsPositiveIntString(editor->m_record.GetValue("id").str())) {
                sameWaybill = editor->m_record.GetValue("shipping_order_id") == waybill;
                break;
            }
        }
        if (HandleUnsavedEditor(kTransferOrderEditors, !sameWaybill))
            return;
        args.newRecord = true;
        args.SetField("shipping_order_id", waybill);
    } else {
        id = row ? row->GetValue("id") : CString();
        if (!IsPositiveIntString(id.str()) || RetireEditorOfRecord(kTransferOrderEditors, id))
            return;
    }
    SetTransferKind(args, kind);
    OpenEditor(kTransferOrderEditors, "CRZTMSTransferOrderDlg", args, id, true);
}

void CRZTMSMainClientSubDlg::EditTransportOrder(int mode, int through)
{
    if (m_mainListName.IsEmpty())
        return;
    DialogOpenArgs args = DialogArgs(TransportOrderEditorWidth(), 800, true);
    const CRZTable* row = CurrentRow();
    CString id;
    if (mode == 1) {
        if (HandleUnsavedEditor(kTransportOrderEditors, false))
            return;
        args.newRecord = true;
        args.SetField("transport_type", through ? "throuth" : "ltll");
        if (through && row && m_tableName == "RZ_SHIPPING_ORDER")
            args.SetField("shipping_order_id", row->GetValue("id"));
    } else {
        if (!row)
            return;
        id = row->GetValue("transport_order_id");
        if (!IsPositiveIntString(id.str()))
            id = row->GetValue("id");
        if (!IsPositiveIntString(id.str()) || RetireEditorOfRecord(kTransportOrderEditors, id))
            return;
        args.SetField("transport_type", row->GetValue("transport_type"));
    }
    OpenEditor(kTransportOrderEditors, "CRZTMSTransportOrderDlg", args, id, true);
}

void CRZTMSMainClientSubDlg::EditDirectTransportOrder(int mode)
{
    if (m_mainListName.IsEmpty())
        return;
    DialogOpenArgs args = DialogArgs(TransportOrderEditorWidth(), 800, true);
    const CRZTable* row = CurrentRow();
    CString id;
    if (mode == 1) {
        if (HandleUnsavedEditor(kLtlDirectEditors, true))
            return;
        args.newRecord = true;
        if (row && m_tableName == "RZ_SHIPPING_ORDER")
            args.SetField("shipping_order_id", row->GetValue("id"));
    } else {
        id = row ? row->GetValue("id") : CString();
        if (!IsPositiveIntString(id.str()) || RetireEditorOfRecord(kLtlDirectEditors, id))
            return;
    }
    OpenEditor(kLtlDirectEditors, "CRZTMSTransportOrderLTLDirectDlg", args, id, true);
}

void CRZTMSMainClientSubDlg::EditDispatchBill(int mode, int kind)
{
    if (m_mainListName.IsEmpty())
        return;
    DialogOpenArgs args = DialogArgs(1200, 740, true);
    const CRZTable* row = CurrentRow();
    CString id;
    if (mode == 1) {
        if (HandleUnsavedEditor(kDispatchBillEditors, true))
            return;
        args.newRecord = true;
        if (row && row->GetValue("shipping_order_state") == "waiting" &&
            IsPositiveIntString(row->GetValue("id").str()))
            args.SetField("shipping_order_id", row->GetValue("id"));
        if (kind == 8)
            args.SetField("transport_type", "dispatch_2");
    } else {
        id = row ? row->GetValue("id") : CString();
        if (!IsPositiveIntString(id.str()) || RetireEditorOfRecord(kDispatchBillEditors, id))
            return;
    }
    OpenEditor(kDispatchBillEditors, "CRZTMSDispatchDlg", args, id, true);
}

void CRZTMSMainClientSubDlg::EditTOrder(int mode)
{
    DialogOpenArgs args = DialogArgs(1100, 770, true);
    const CRZTable* row = nullptr;
    CString id;
    if (mode == 1) {
        if (HandleUnsavedEditor(kTOrderEditors, true))
            return;
        args.newRecord = true;
    } else {
        row = m_mainListName.IsEmpty() ? nullptr : CurrentRow();
        if (!row)
            return;
        id = row->GetValue("order_id");
        if (!IsPositiveIntString(id.str()))
            id = row->GetValue("id");
        if (!IsPositiveIntString(id.str()) || RetireEditorOfRecord(kTOrderEditors, id))
            return;
    }
    auto editor = CreateDialogByName("CRZTMSTOrderDlg", args);
    if (!editor)
        return;
    if (row) {
        editor->SetRecordId(id);
        // The API workers touch the request memory too; the copy is taken under its lock.
        if (CopyRememberedParams(m_mainListName, &editor->m_browseParams))
            editor->m_browsePosition = GetCurrentRowPlace(MainListWithGrid());
    }
    ShowModelessEditor(kTOrderEditors, std::move(editor), false);
}

void CRZTMSMainClientSubDlg::OpenThroughDocument(const CString& waybillId)
{
    if (HandleUnsavedEditor(kTransportOrderEditors, false))
        return;
    DialogOpenArgs args = DialogArgs(TransportOrderEditorWidth(), 800, true);
    args.newRecord = true;
    args.SetField("transport_type", "throuth");
    args.SetField("shipping_order_id", waybillId);
    OpenEditor(kTransportOrderEditors, "CRZTMSTransportOrderDlg", args, CString(), true);
}

void CRZTMSMainClientSubDlg::OpenTransferDocument(const CString& waybillId)
{
    if (HandleUnsavedEditor(kTransferOrderEditors, false))
        return;
    DialogOpenArgs args = DialogArgs(1000, 740, true);
    args.newRecord = true;
    args.SetField("shipping_order_id", waybillId);
    args.SetField("transport_type", "transfer");
    OpenEditor(kTransferOrderEditors, "CRZTMSTransferOrderDlg", args, CString(), true);
}
