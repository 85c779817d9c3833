// The statement lists' batch creation of statements and their exports: the server export of the
// list and the export of ticked bills one file each through a bill template.

#include "Tavo/finance/statements/RZFinanceOrderStatementSubDlg.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/finance/statements/RZFinanceBatchStatementDlg.h"
#include "Tavo/finance/statements/StatementExportNames.h"
#include "Tavo/framework/dialog/ActingRows.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/FittedOpenArgs.h"
#include "Tavo/framework/dialog/services/FolderPicker.h"
#include "Tavo/framework/lists/SelectExpTempDlg.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "src/dates/DateTime.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

namespace
{

// The detail list of a bill's editor, which names the bill export templates.
const char* BillTemplateCode(const CString& table)
{
    // The null at the end means the table has no bill template; ExportDetailFromServer then falls
    // back to the base class's export instead of asking for ticked bills.
    if (table == "RZ_CUSTOMER_BILL")
        return "RZ_CUSTOMER_BILL_ITEM";
    if (table == "RZ_SHIPPING_ORDER_STATEMENT")
        return "RZ_SHIPPING_ORDER_STATEMENT_ITEM";
    return nullptr;
}

// The fields of one batch item that name its counterpart, by statement table.
void AddCounterpart(CAPPParamItem* item, const CString& table, const CString& name)
{
    // RZ_CUSTOMER_BILL is absent here because CreateStatementsInBatch adds its customer_name
    // itself, together with the other bill fields. A table not named adds no field.
    if (table == "RZ_SHIPPING_ORDER_STATEMENT" || table == "RZ_T_ORDER_STATEMENT")
        item->AddChild("customer_name", name.str());
    else if (table == "RZ_TRANSFER_ORDER_STATEMENT")
        item->AddChild("carrier_name", name.str());
    else if (table == "RZ_T_SUPPLIER_STATEMENT")
        item->AddChild("supplier_name", name.str());
}

} // namespace

// Runs the batch dialog, checks its date range, then builds one item per chosen counterpart under
// a single "items" node and posts them all in one save request.
void CRZFinanceOrderStatementSubDlg::CreateStatementsInBatch()
{
    CRZFinanceBatchStatementDlg batch(this);
    batch.m_tableName = m_tableName;
    const CSize size = FitSizeToScreen(1100, 720);
    batch.SetDialogSize(size.cx, size.cy);
    const int pageId = HostPageId();
    // Page 192 presets "outsource" and page 193 "self"; on other pages outType stays null and no
    // preset is made.
    const char* outType = pageId == 192 ? "outsource" : pageId == 193 ? "self" : nullptr;
    if (outType != nullptr) {
        // The preset goes both into the dialog's record and into its control, and has to be there
        // before DoModal starts.
        batch.m_record.SetValue("out_type", outType);
        batch.SetItemValue(batch.m_tableName, "out_type", outType);
    }
    // The window is destroyed but the batch object lives on to the end of this method, so its
    // record, chosen fees and selected records can still be read below.
    const INT_PTR result = batch.DoModal();
    if (batch.GetSafeHwnd())
        batch.DestroyWindow();
    if (result != IDOK)
        return;

    const bool bill = m_tableName == "RZ_CUSTOMER_BILL";
    const CString departmentId = batch.m_record.GetValue("department_id");
    const CString start = batch.m_record.GetValue(batch.StartField());
    const CString end = batch.m_record.GetValue(batch.EndField());
    // A nonzero result refuses the whole batch, before an item has been built.
    if (CompareDateStrings(start.str(), end.str()) != 0) {
        ShowWarning("对账时间范围有误！");
        return;
    }
    CAPPParamItem params;
    CAPPParamItem* items = params.AddChild("items", "");
    for (CRZTable* chosen : batch.m_selectedRecords.Records()) {
        // A null record is treated like one without a name: both are skipped, as an item must name
        // its counterpart.
        const CString name = chosen != nullptr ? chosen->GetValue("name") : CString();
        if (name.IsEmpty())
            continue;
        CAPPParamItem* item = items->AddObject("item");
        item->AddChild("is_batch", "1");
        AddCounterpart(item, m_tableName, name);
        // Although the dialog gets the preset for whatever table the page shows, only transfer
        // statements send out_type with the item.
        if (m_tableName == "RZ_TRANSFER_ORDER_STATEMENT" && outType != nullptr)
            item->AddChild("out_type", outType);
        // Bills send the range as begin_date and end_date, while the other statements send the
        // same two values as statement_start_date and statement_date.
        if (bill) {
            item->AddChild("bt", m_record.GetValue("bt").str());
            // The format the batch dialog showed (its setting, else "OL"); the page's own only
            // when the dialog had none to show.
            const CString shown = batch.m_record.GetValue("bill_fmt");
            item->AddChild("bill_fmt", (shown.IsEmpty() ? m_record.GetValue("bill_fmt") : shown).str());
            item->AddChild("customer_name", name.str());
            item->AddChild("begin_date", start.str());
            item->AddChild("end_date", end.str());
            item->AddChild("is_leave", batch.m_record.GetValue("is_leave").str());
            // With no fee chosen the FEE_NAME node is left out altogether, not sent empty.
            if (!batch.m_chosenFees.empty()) {
                CAPPParamItem* fees = item->AddChild("FEE_NAME", "");
                for (const std::string& code : batch.m_chosenFees)
                    fees->AddObject("item")->AddChild("fee_code", code);
            }
        } else {
            item->AddChild("statement_start_date", start.str());
            item->AddChild("statement_date", end.str());
        }
        item->AddChild("department_id", departmentId.str());
    }
    // When nothing was chosen, or no chosen record had a name, the list is empty and no request is
    // sent.
    if (!items->children.empty())
        PostSave(m_apiPaths[kPathInsert], m_mainListName, &params, 0);
}

// The kind is ignored and the base gets an empty one. Nothing happens unless the main list exists
// with a table and a window.
void CRZFinanceOrderStatementSubDlg::ExportFromServer(const char* /*kind*/)
{
    const CControlItem* list = m_mainListName.IsEmpty() ? nullptr : FindItem(m_mainListName);
    if (list != nullptr && !list->ui_table.IsEmpty() && list->window != nullptr)
        CRZMainClientSubDlg::ExportFromServer("");
}

void CRZFinanceOrderStatementSubDlg::ExportDetailFromServer()
{
    CControlItem* list = m_mainListName.IsEmpty() ? nullptr : FindItem(m_mainListName);
    CMyListCtrl* grid = GridOfList(list);
    if (list == nullptr || list->ui_table.IsEmpty() || grid == nullptr)
        return;
    const char* templateCode = BillTemplateCode(m_tableName);
    if (templateCode == nullptr) {
        CRZMainClientSubDlg::ExportDetailFromServer();
        return;
    }
    // Ticks are checked before the template and folder dialogs open, so the user doesn't go
    // through both for nothing.
    if (grid->GetCheckedCount() == 0) {
        ShowWarning("请勾选需要导出的账单后再导出！");
        return;
    }
    if (m_apiPaths[kPathMainQuery].IsEmpty())
        return;
    CSelectExpTempDlg chooser(this);
    chooser.SetDialogSize(400, 300);
    chooser.SetFieldValue("code", templateCode);
    const INT_PTR chosen = chooser.DoModal();
    // The template id is copied out before the chooser's window is destroyed, and used only after
    // the result proves to be IDOK.
    const CString templateId = chooser.m_record.GetValue("id");
    if (chooser.GetSafeHwnd())
        chooser.DestroyWindow();
    if (chosen != IDOK)
        return;
    // IDOK alone doesn't prove that a template was picked: an empty or nonpositive id ends here
    // with a hint to make a template.
    if (!IsPositiveIntString(templateId.str())) {
        ShowWarning("请制作账单导出模板后再导出！");
        return;
    }
    const CString folder = BrowseForFolder(this);
    if (folder.IsEmpty())
        return;

    // The bills go to the export window as records; the names its files take come from the
    // service's text, so they are made safe to stay inside the chosen folder.
    CAPPParamItem bills;
    CAPPParamItem* items = bills.AddChild("items", "");
    // The loop walks display positions, but ticks and records are looked up by row id, so each
    // position is translated first.
    for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
        const int rowId = grid->GetRowId(pos);
        const CRZTable* row = grid->GetItemData(rowId);
        if (row == nullptr || !IsRowTicked(*grid, rowId))
            continue;
        // The file name takes order_number, and falls back to number when that is empty.
        CString number = row->GetValue("order_number");
        if (number.IsEmpty())
            number = row->GetValue("number");
        CAPPParamItem* item = items->AddObject("item");
        item->AddChild("id", row->GetValue("id").str());
        item->AddChild("customer_name", SafeFileNamePart(row->GetValue("customer_name").str()));
        item->AddChild("order_number", SafeFileNamePart(number.str()));
    }
    DialogOpenArgs args = FittedOpenArgs(*this, 1000, 500);
    args.SetField("temp_id", templateId);
    args.SetField("folder", folder);
    // These names must match the child names given to each item above; a field renamed in one
    // place has to be renamed in the other.
    args.SetField("name_fields", "customer_name,order_number");
    args.SetField("query_path", m_apiPaths[kPathMainQuery]);
    // The arguments get the address of a local tree, which works because the dialog is modal and
    // bills outlives the call.
    args.resultTree = &bills;
    (void)OpenDialogModal("CBatchExportDlg", args);
}
