// Batch printing of receiving, stock-in, delivery and stock-out notes for the ticked orders:
// the template from the local store (or the user's choice), one print record per order, handed
// to the page's batch-print dialog.

#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/wms/orders/RZWMSOrderMgSubDlg.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/ActingRows.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/SizedOpenArgs.h"
#include "Tavo/framework/print/BatchPrintJob.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/store/LogisticsDB.h"
#include "platform/base/CodePage.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <memory>
#include <string>
#include <vector>

namespace
{

// Prints notes for the ticked orders of the main list as one batch. PrintOrderNotes makes sure the
// batch-print dialog exists, maps the menu command to a note kind through kNoteKinds, settles one
// template id and then walks the grid to build a record per ticked order. The template is chosen
// once and shared by the whole batch. The records reach the dialog through its
// CBatchPrintJobTarget interface, and the dialog stays in printDialog for the next batch.
struct NoteKind {
    int command;
    const char* printType;
    // Held in GBK: PrintOrderNotes converts it to UTF-8 before writing it into a record.
    const char* name;
};

constexpr NoteKind kNoteKinds[] = {{kCmdMenuPrintReceivingNote, "wms_receiving_order", "收货单"},
                                   {kCmdMenuPrintStockInNote, "wms_in_order", "入库单"},
                                   {kCmdMenuPrintDeliveryNote, "wms_delivery_order", "送货单"},
                                   {kCmdMenuPrintStockOutNote, "wms_out_order", "出库单"}};

// Null for a command outside the table, which PrintOrderNotes takes as nothing to print.
const NoteKind* FindNoteKind(int command)
{
    for (const NoteKind& kind : kNoteKinds) {
        if (kind.command == command)
            return &kind;
    }
    return nullptr;
}

// The template with the smallest id, so that the choice never depends on the store's row order;
// "0" when there is none.
std::string FirstTemplateId(const CAPPParamItem& templates)
{
    std::string first = "0";
    for (const auto& entry : templates.children) {
        const std::string id = entry->GetChildValue("id");
        // Ids are compared as digit strings, so their length is not bound by an integer type. With
        // "12", "9" and an empty id, first goes from "0" to "12" to "9" and the empty one is
        // skipped.
        if (IsPositiveIntString(id) && (first == "0" || CompareDigitStrings(id, first) < 0))
            first = id;
    }
    return first;
}

} // namespace

void CRZWMSOrderMgSubDlg::PrintOrderNotes(int commandId)
{
    // Created on first use and reused afterwards. The member is set only once Create has
    // succeeded, so a failed attempt destroys the dialog and the next command tries again.
    if (!printDialog) {
        DialogOpenArgs args;
        args.owner = this;
        const CSize size = FitSizeToScreen(720, 600);
        args.width = size.cx;
        args.height = size.cy;
        std::unique_ptr<CMyDialog> dialog = CreateDialogByName("CRZBatchPrintDlg", args);
        if (dialog) {
            dialog->SetDialogSize(size.cx, size.cy);
            if (dialog->Create(kEditorTemplate, this))
                printDialog = std::move(dialog);
        }
    }
    const NoteKind* kind = FindNoteKind(commandId);
    if (!kind || !printDialog)
        return;

    const CDialogEnvironment& session = DialogEnvironment();
    std::string templateId = "0";
    CAPPParamItem templates;
    if (session.IsMultiTemplate()) {
        (void)theLogisticsDB.QueryPrintTemplates(session.GetCompanyId(), session.GetLoginDepartmentId(),
                                                 kind->printType, CString(), &templates, FALSE, TRUE);
        // The user is asked only when there is a real choice, and cancelling ends the command with
        // nothing printed. One template is taken without asking; none at all gives "0".
        if (templates.children.size() > 1) {
            DialogOpenArgs args = SizedOpenArgs(this, 320, 240);
            args.SetField("print_type", kind->printType);
            CRZTable chosen;
            if (OpenDialogModal("CSelectPrintTempDlg", args, &chosen) != IDOK)
                return;
            templateId = chosen.GetValue("id").str();
        } else {
            templateId = FirstTemplateId(templates);
        }
    } else {
        // A page without a department of its own prints with the login department's templates.
        CString department = m_record.GetValue("department_id");
        if (!IsPositiveIntString(department.str()))
            department = session.GetLoginDepartmentId();
        (void)theLogisticsDB.QueryPrintTemplates(session.GetCompanyId(), department, kind->printType,
                                                 CString(), &templates, FALSE, TRUE);
        templateId = FirstTemplateId(templates);
    }

    CMyListCtrl* grid = m_mainListName.IsEmpty() ? nullptr : GridOfList(FindItem(m_mainListName));
    if (!grid)
        return;
    std::vector<std::unique_ptr<CRZTable>> notes;
    const std::string name = platform::GbkToUtf8String(kind->name);
    // Only ticked orders print: the current row alone does not.
    for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
        // Records and check marks are looked up by row id, not by position, so the position is
        // translated first. Walking by position gives the notes the order of the rows in the grid.
        const int row = grid->GetRowId(pos);
        const CRZTable* order = grid->GetItemData(row);
        // A ticked row without a record has no order to print and is passed over.
        if (!order || !grid->GetCheck(row, 0))
            continue;
        auto note = std::make_unique<CRZTable>();
        note->SetValue("id", order->GetValue("id"));
        note->SetValue("number", order->GetValue("note_number"));
        note->SetValue("name", name.c_str());
        note->SetValue("print_type", kind->printType);
        note->SetValue("temp_id", templateId.c_str());
        note->SetValue("order_type", order->GetValue("order_type"));
        note->SetValue("bill_type", order->GetValue("bill_type"));
        notes.push_back(std::move(note));
    }
    if (!notes.empty()) {
        // The factory returns a plain CMyDialog, so the job interface has to be asked for. The
        // target receives the whole vector and with it the ownership of the notes.
        if (auto* target = dynamic_cast<CBatchPrintJobTarget*>(printDialog.get()))
            target->TakePrintJob(CBatchPrintJobTarget::kPrint, std::move(notes));
    }
    // Reached with no order ticked too: the dialog then comes to the front without a new job.
    if (printDialog->GetSafeHwnd()) {
        printDialog->ShowWindow(SW_RESTORE);
        printDialog->BringWindowToTop();
    }
}
