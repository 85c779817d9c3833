// The warehouse document list base: construction, goods-column query conditions, editable
// number columns, the command table and the e-commerce order editors.

#include "Tavo/wms/orders/RZWMSOrderMgSubDlg.h"
#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/dialog/FittedOpenArgs.h"

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "src/params/ParamItem.h"

#include "src/text/StrUtil.h"

#include <string>

namespace
{

// Matches the exact name among the direct children of the list; columns nested deeper are not
// searched. It takes a reference, so the caller has to rule out a null list first, as AddQueryType
// does.
bool HasColumn(const CControlItem& list, const char* name)
{
    for (const CControlItem* column : list.GetChildren()) {
        if (column->name == name)
            return true;
    }
    return false;
}

} // namespace

CRZWMSOrderMgSubDlg::CRZWMSOrderMgSubDlg(CWnd* pParentWnd) : CRZMainClientSubDlg(pParentWnd)
{
    // Set in this constructor only; a page built from a def keeps whatever the base constructor
    // made of it.
    m_pagingMode = 1;
    m_attachmentType = "wms_order";
}

CRZWMSOrderMgSubDlg::CRZWMSOrderMgSubDlg(CWnd* pParentWnd, const ListPageDef& def)
    : CRZMainClientSubDlg(pParentWnd, def)
{
    m_attachmentType = "wms_order";
}

// The editors go with their windows before the list-page base takes the page down.
CRZWMSOrderMgSubDlg::~CRZWMSOrderMgSubDlg()
{
    // Each window is destroyed while its C++ object still exists, and only then does clear() free
    // the objects. An editor the user has already closed has no handle and is skipped.
    for (auto& editor : orderEditors) {
        if (editor->GetSafeHwnd())
            editor->DestroyWindow();
    }
    orderEditors.clear();
    if (printDialog && printDialog->GetSafeHwnd())
        printDialog->DestroyWindow();
    printDialog.reset();
}

void CRZWMSOrderMgSubDlg::AddQueryType(CAPPParamItem* params)
{
    if (!params)
        return;
    // Starts from the page's own query type and appends the goods columns the main list has,
    // joined with "|". With an empty m_queryType and a list holding batch and goods_name, the
    // result is "goods_name|batch", because the name array sets the order and not the list.
    std::string value = m_queryType.str();
    if (CControlItem* list = m_mainListName.IsEmpty() ? nullptr : FindItem(m_mainListName)) {
        // A fixed order, whatever the order of the columns.
        for (const char* name : {"goods_number", "goods_name", "goods_remark", "batch", "model", "in_name",
                                 "number_1", "factory"}) {
            if (!HasColumn(*list, name))
                continue;
            if (!value.empty())
                value += "|";
            value += name;
        }
    }
    // With nothing to query by, the parameter is left out altogether instead of being sent empty.
    if (!value.empty())
        params->AddChild("rz_query_type", value);
}

// Turns the columns that carry document numbers or the customer name into edit cells that are
// read-only. The flag is or-ed in, so the other format bits of the column survive; columns with
// other names are left untouched.
void CRZWMSOrderMgSubDlg::SetupEditableColumns(CControlItem* list)
{
    if (!list)
        return;
    for (CControlItem* column : list->GetChildren()) {
        for (const char* name :
             {"number", "order_number", "note_number", "lading_number", "customer_name", "contract_number"}) {
            if (column->name == name) {
                column->type = "edit";
                column->fmt |= kFmtReadOnly;
                break;
            }
        }
    }
}

// Returns 1 for each command handled here, even when the action found no order to work on. Other
// ids go to the base class, so a new command needs its own case ahead of the default.
int CRZWMSOrderMgSubDlg::OnCommandId(int code, int id)
{
    switch (id) {
    case kCmdDone:
        DoneOrders();
        return 1;
    case kCmdUndone:
        UndoneOrders();
        return 1;
    case kCmdCalculateFees:
        CalcChargeFees();
        return 1;
    case kCmdSuspend:
        BreakOrders();
        return 1;
    case kCmdCancelSuspend:
        UnbreakOrders();
        return 1;
    case kCmdCalculateStorageFees:
        CalcStorageFees();
        return 1;
    case kCmdMenuView:
        OpenWmsOrderDlg(3, orderKind, CString(), CString());
        return 1;
    case kCmdMenuCertificate:
        PickAttachmentFile("certificate");
        return 1;
    // The four print commands share one call; the id itself tells PrintOrderNotes which note to
    // produce.
    case kCmdMenuPrintReceivingNote:
    case kCmdMenuPrintStockInNote:
    case kCmdMenuPrintDeliveryNote:
    case kCmdMenuPrintStockOutNote:
        PrintOrderNotes(id);
        return 1;
    case kCmdMenuClearApiError:
        ClearInterfaceErrors();
        return 1;
    case kCmdMenuClearExpressNumbers:
        ClearExpressNumbers();
        return 1;
    case kCmdMenuRestoreOrder:
        RestoreCurrentOrder();
        return 1;
    default:
        return CRZMainClientSubDlg::OnCommandId(code, id);
    }
}

// ---- e-commerce order editors ----

void CRZWMSOrderMgSubDlg::ShowOrderEditor(CMyDialog& editor)
{
    // The owner is set before Create, so code that runs while the window is being created can
    // already reach the page. If Create fails, the object stays in orderEditors without a window,
    // and the next OpenEOrderEditor call drops it.
    editor.m_ownerPage = this;
    if (!editor.Create(kEditorTemplate, this))
        return;
    editor.ShowWindow(SW_SHOW);
    editor.BringWindowToTop();
}

void CRZWMSOrderMgSubDlg::OpenEOrderEditor(int mode)
{
    // Editors the user has closed are dropped first, so the list never grows past the open ones.
    orderEditors.remove_if([](const std::unique_ptr<CMyDialog>& editor) { return !editor->GetSafeHwnd(); });
    DialogOpenArgs args = FittedOpenArgs(*this, 1200, 780);
    if (mode == 1) {
        // An unsaved order already open is brought back instead of a second one.
        for (auto& editor : orderEditors) {
            // A record without a positive id counts as not yet saved, which is how an open new
            // order is told from an existing one.
            if (!IsPositiveId(editor->m_record.GetValue("id"))) {
                editor->ShowWindow(SW_RESTORE);
                editor->BringWindowToTop();
                return;
            }
        }
        // Has to be set before CreateDialogByName receives the arguments; the path for existing
        // orders leaves it alone.
        args.newRecord = true;
        std::unique_ptr<CMyDialog> editor = CreateDialogByName("CRZWMSEOrderDlg", args);
        if (!editor)
            return;
        editor->m_editNew = 1;
        // The list takes ownership before the window is shown. The reference stays good
        // afterwards, since it points at the dialog object itself, which does not move when the
        // list changes.
        CMyDialog& shown = *orderEditors.emplace_back(std::move(editor));
        ShowOrderEditor(shown);
        return;
    }
    const CRZTable* row = m_mainListName.IsEmpty() ? nullptr : GetCurrentRecord(FindItem(m_mainListName));
    if (!row)
        return;
    // Copied out of the row, so the steps below, which may put a question to the user, no longer
    // need the row pointer.
    const CString id = row->GetValue("id");
    if (!IsPositiveId(id))
        return;
    // An order is never open twice: its open editor makes way for a fresh one, unless it holds
    // edits the user chooses to keep.
    for (auto it = orderEditors.begin(); it != orderEditors.end(); ++it) {
        const CString openId = (*it)->m_record.GetValue("id");
        // The ids are compared as digit strings, so their length is not bound by an integer type
        // here. Unsaved editors fail the first test and are never matched.
        if (IsPositiveId(openId) && CompareDigitStrings(openId.str(), id.str()) == 0) {
            if (KeepsUnsavedEditor(it->get()))
                return;
            (*it)->DestroyWindow();
            // Erasing invalidates the iterator, so the loop must end at once. One match is enough,
            // because this check runs before each existing order is opened.
            orderEditors.erase(it);
            break;
        }
    }
    std::unique_ptr<CMyDialog> editor = CreateDialogByName("CRZWMSEOrderDlg", args);
    if (!editor)
        return;
    // The id is handed over before ShowOrderEditor creates the window, so the editor knows its
    // order from the start.
    editor->SetRecordId(id.str().c_str());
    CMyDialog& shown = *orderEditors.emplace_back(std::move(editor));
    ShowOrderEditor(shown);
}
