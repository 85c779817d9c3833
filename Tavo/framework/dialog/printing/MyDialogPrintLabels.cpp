// The label entry and the row printer: labels of goods, pallets and trace codes asked for in the
// label dialog (which the printing folder opens through the dialog seam), and the rows of the
// main list printed one job per row with a stored template.

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/FittedOpenArgs.h"
#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/ItemFlags.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/schema/registry/UITableDef.h"
#include "Tavo/store/EntryPoints.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <cstdlib>
#include <memory>
#include <string>

namespace
{

constexpr const char* kNoLabelTemplate = "还未制作打印模版，请先制作打印模版后再打印！";

struct LabelKind {
    int command;
    const char* title;
    const char* printType;
};

constexpr LabelKind kLabelKinds[] = {
    {kCmdPrintGoodsLabels, "打印商品标签", "wms_goods_label"},
    {kCmdPrintPalletLabels, "打印托盘标签", "wms_pallet_label"},
    {kCmdPrintTrackingCode, "打印追踪码", "wms_tracing_code"},
};

const LabelKind* FindLabelKind(int command)
{
    for (const LabelKind& kind : kLabelKinds) {
        if (kind.command == command)
            return &kind;
    }
    return nullptr;
}

// The leading digits of a value as a whole number; 0 without any.
int LabelFieldNumber(const CString& text)
{
    const char* p = text.GetString();
    return *p >= '0' && *p <= '9' ? std::atoi(p) : 0;
}

// The rows to print: the ticked ones in their shown order, else the current row's record.
void CollectPrintRows(CMyDialog& dialog, CControlItem& list, CAPPParamItem& rows)
{
    auto* grid = dynamic_cast<CMyListCtrl*>(list.window);
    if (grid != nullptr && grid->GetCheckedCount() >= 1) {
        for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
            const int rowId = grid->GetRowId(pos);
            if (grid->GetCheck(rowId, 0) != 0)
                item_windows::CollectListRow(list, rowId, rows.AddObject("item"));
        }
        return;
    }
    if (const CRZTable* current = dialog.GetCurrentRecord(&list)) {
        CAPPParamItem* row = current->ToItem(true);
        row->name = "item";
        rows.AppendChild(row);
    }
}

// A flat form of one edit per field of the row, typed by the layout's column of that name.
std::unique_ptr<CControlItem> MakeRowForm(const CAPPParamItem& row, const UITableDef* layout)
{
    auto form = std::make_unique<CControlItem>();
    form->name = "print_row";
    form->type = "table";
    form->db_type = "table";
    for (const auto& field : row.children) {
        auto* item = new CControlItem;
        item->name = field->name.c_str();
        item->type = "edit";
        item->length = 0;
        if (const CControlItem* column = layout != nullptr ? layout->FindColumn(field->name) : nullptr)
            item->db_type = column->db_type;
        if (!form->AddChild(item))
            delete item;
    }
    return form;
}

} // namespace

void CMyDialog::PrintWmsLabels(int commandId)
{
    const LabelKind* kind = FindLabelKind(commandId);
    DialogOpenArgs args = FittedOpenArgs(*this, 300, 320);
    if (kind != nullptr) {
        args.SetField("title", kind->title);
        args.SetField("print_type", kind->printType);
    }
    CRZTable chosen;
    if (OpenDialogModal("CPrintLabelDlg", args, &chosen) != IDOK)
        return;
    const int copies = LabelFieldNumber(chosen.GetValue("num"));
    const int startPosition = LabelFieldNumber(chosen.GetValue("pos"));
    const CString templateId = chosen.GetValue("temp_id");
    // The print engine reads the label columns from the setting while it prints.
    (void)SetConfigValue("label_columns",
                         std::to_string(LabelFieldNumber(chosen.GetValue("columns"))).c_str());
    if (copies > 0 && kind != nullptr)
        (void)PrintListRowsWithTemplate(kind->printType, templateId, copies, startPosition);
}

int CMyDialog::PrintListRowsWithTemplate(const CString& printType, const CString& templateId, int copies,
                                         int startPosition)
{
    CControlItem* list = m_mainListName.IsEmpty() ? nullptr : FindItem(m_mainListName);
    if (list == nullptr)
        return 0;
    const UITableDef* layout =
        list->ui_table.IsEmpty() ? nullptr : theTableContainer.FindUITable(list->ui_table.str());
    std::unique_ptr<CControlItem> note(IsPositiveIntString(templateId.str()) ? LoadNoteTemplate(templateId)
                                                                             : nullptr);
    if (!note || note->GetChildCount() == 0) {
        ShowWarning(kNoLabelTemplate);
        return 0;
    }
    CAPPParamItem rows;
    CollectPrintRows(*this, *list, rows);
    if (rows.children.empty())
        return 0;
    std::unique_ptr<CControlItem> form = MakeRowForm(*rows.children.front(), layout);
    const int paging = (note->fmt & kLayoutPaging) ? 1 : 0;
    const int overlay = (note->fmt & kLayoutOverlay) ? 1 : 0;
    int result = 0;
    for (const auto& row : rows.children) {
        form->ResetValues();
        form->SetValuesFromParams(row.get());
        result = PrintForm(printType, templateId, note.get(), copies, paging, overlay, startPosition, 0, 0,
                           form.get(), nullptr, CString());
    }
    return result;
}
