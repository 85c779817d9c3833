// The transport (leg) editor opened from list pages: new for a leg kind, or for the row's
// transport.

#include "Tavo/framework/lists/RZMainClientSubDlg.h"

#include "Tavo/framework/dialog/DialogFactory.h"
#include "src/text/StrUtil.h"

namespace
{

// The editor's leg-kind code and the leg kind its record keeps; 0 leaves the editor's own.
struct TransportLegKind {
    const char* kind;
    int code;
    const char* recordKind;
};
constexpr TransportLegKind kTransportLegKinds[] = {
    {"m", 15, "m"}, {"p", 15, "p"}, {"d", 15, "d"}, {"pbox", 18, "p"}, {"dbox", 19, "d"},
};

} // namespace

void CRZMainClientSubDlg::OpenTransportDlg(int mode, const char* legKind)
{
    if (m_mainListName.IsEmpty())
        return;
    const CString kind = legKind ? legKind : "";
    const CSize size = FitSizeToScreen(1200, 740);
    DialogOpenArgs args;
    args.owner = this;
    args.width = size.cx;
    args.height = size.cy;
    std::list<CMyDialog*>& editors = m_editors[kTransportEditors];
    const CRZTable* row = GetCurrentRecord(FindItem(m_mainListName));
    CString id;
    if (mode == 1) {
        // One unsaved transport at a time: the one open gives way, unless the user keeps its input.
        for (CMyDialog* editor : editors) {
            if (IsPositiveIntString(editor->m_record.GetValue("id").str()))
                continue;
            if (KeepsUnsavedEditor(editor))
                return;
            RetireEditor(kTransportEditors, editor);
            break;
        }
        args.newRecord = true;
        args.SetField("t_t", kind);
        for (const TransportLegKind& leg : kTransportLegKinds) {
            if (kind == leg.kind) {
                args.mode = leg.code;
                args.SetField("t_t", leg.recordKind);
            }
        }
        if (kind != "m")
            args.SetField("b_t", "t");
        if (m_tableName == "RZ_T_ORDER" && row)
            args.SetField("order_id", row->GetValue("id"));
    } else {
        if (!row)
            return;
        id = row->GetValue("transport_id");
        if (!IsPositiveIntString(id.str()))
            id = row->GetValue("id");
        if (!IsPositiveIntString(id.str()))
            return;
        if (CMyDialog* open = FindEditorOfRecord(kTransportEditors, id)) {
            if (KeepsUnsavedEditor(open))
                return;
            RetireEditor(kTransportEditors, open);
        }
    }
    auto editor = CreateDialogByName("CRZTMSTransportDlg", args);
    if (!editor)
        return;
    if (mode != 1)
        editor->SetRecordId(id);
    ShowModelessEditor(kTransportEditors, std::move(editor), false);
}
