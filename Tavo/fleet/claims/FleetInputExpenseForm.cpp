// The claim's form: header fields in two rows (one in the dispatch mode), the expense grid with
// its buttons on the left, the dispatch grid with its own on the right, the edit row.

#include "Tavo/fleet/claims/FleetInputExpenseDlg.h"

#include "Tavo/core/Session.h"
#include "Tavo/fleet/FleetRecordForm.h"
#include "Tavo/fleet/operations/FleetListPage.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/forms/FormFields.h"
#include "Tavo/framework/items/ListItem.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "platform/base/CodePage.h"
#include "src/dates/DateTime.h"

#include <span>
#include <string_view>

namespace
{

constexpr int kClaimLeft = 20;
constexpr int kDispatchGridLeft = 668;
constexpr int kClaimItemHeight = 30;

// A header cell is a caption of 70 and a value of 120; a row's first caption is narrower.
constexpr int kClaimCaptionWidth = 70;
constexpr int kClaimValueWidth = 120;

const FormField kClaimFirstRow[] = {
    {.name = "number", .fmt = kFmtReadOnly, .captionWidth = 35},
    {.name = "claimant", .kind = "combo", .length = 255},
    {.name = "vehicle_number", .kind = "combo", .length = 255},
    {.name = "op_date", .kind = "date"},
    {.name = "amount", .fmt = kFmtReadOnly},
    {.name = "v_amount", .fmt = kFmtReadOnly},
};
const FormField kClaimSecondRow[] = {
    {.name = "litre", .captionWidth = 35}, {.name = "mileage"}, {.name = "oil_wear"}, {.name = "wages"},
    {.name = "remark", .valueWidth = 310},
};
const FormField kClaimDispatchRow[] = {{.name = "op_date", .kind = "date"}};

CControlItem* AddClaimList(CControlItem& form, const char* name, const char* caption, const char* table,
                           const char* uiTable, const CRect& area, UINT fmt, COLORREF gridColor)
{
    auto* list = NewListItem(name, table, uiTable, caption);
    list->fmt |= fmt;
    list->namealign = kAlignLeft;
    list->grid_color = gridColor;
    list->name_rc.SetRect(area.left, area.top - 20, area.left + 100, area.top);
    list->value_rc = area;
    if (!form.AddChild(list)) {
        delete list;
        return nullptr;
    }
    // The caption in the 20 px band above the grid.
    auto* label = new CControlItem;
    label->name = CString(name) + "_caption";
    label->type = "text";
    // Form texts hold UTF-8, as the values the service sends.
    label->value = platform::GbkToUtf8String(caption).c_str();
    label->displayname = label->value;
    label->name_rc.SetRect(area.left, area.top - 22, area.left + 100, area.top - 2);
    label->value_rc = label->name_rc;
    if (!form.AddChild(label))
        delete label;
    return list;
}

} // namespace

void CFleetInputExpenseDlg::BuildForm()
{
    UseRequestedSizeForLayout();
    const int width = m_requestedWidth > 0 ? m_requestedWidth : (m_dispatchMode ? 800 : 1200);
    const int height = m_requestedHeight > 0 ? m_requestedHeight : (m_dispatchMode ? 700 : 760);
    const UITableDef* table = theTableContainer.FindUITable("ui_table_fleet_operation");
    const CSession& session = SessionOrDefaults();

    CControlItem* form = NewFleetRecordForm(kTable, "fo", m_record.GetValue("id"), session.departmentId);
    (void)form->AddItem("is_closed", nullptr, "", "bool", "id", 0);
    (void)form->AddItem("op_name", nullptr, session.employeeName.GetString(), "string", "id", 0);

    AddClaimHeader(form, table);

    const int top = m_dispatchMode ? 90 : 130;
    const int bottom = height - 50 - m_captionHeight;
    const CRect expenses(kClaimLeft, top, m_dispatchMode ? width - 20 : 660, bottom);
    // Lists inside the form get their columns here: the lines' own, the dispatch layout's all.
    if (CControlItem* lines =
            AddClaimList(*form, kExpenseList, "费用录入:", "DISPATCH_EXPENSE", "ui_table_dispatch_expense",
                         expenses, kFmtNumeric, m_itemFrameColor)) {
        AddSequenceColumn(lines);
        BuildListColumns(lines);
        SetupEditableColumns(lines);
        AlignListColumns(lines);
    }
    if (!m_dispatchMode) {
        const CRect dispatches(kDispatchGridLeft, top, width - 14, bottom);
        if (CControlItem* orders = AddClaimList(*form, kDispatchList, "派车记录:", "DISPATCH",
                                                "ui_table_fleet_dispatch", dispatches, 0, m_itemFrameColor)) {
            AddSequenceColumn(orders);
            AddFleetUITableColumns(*this, orders, "ui_table_fleet_dispatch");
            AlignListColumns(orders);
        }
    }
    AddItem(form);
    for (const char* combo : {"claimant", "vehicle_number"})
        if (CControlItem* item = form->FindItemSz(combo))
            GetOrAddTableContainer(*item);
    for (const char* name : {kExpenseList, kDispatchList})
        if (CControlItem* list = form->FindItemSz(name)) {
            GetOrAddTableContainer(*list);
            AddLayoutButtons(list, true);
        }
    StyleFormItems(form);

    AddClaimButtons();
    AddEditExitButtons(true, false);
}

void CFleetInputExpenseDlg::AddClaimHeader(CControlItem* form, const UITableDef* table)
{
    const auto addRow = [&](std::span<const FormField> fields, int y) {
        int x = kClaimLeft;
        for (const FormField& field : fields) {
            const std::string_view name = field.name;
            if (name == "v_amount" && m_editNew)
                continue;
            auto* item = new CControlItem;
            item->name = field.name;
            x = ApplyColumnDef(item, table, field.kind, x, y,
                               field.captionWidth > 0 ? field.captionWidth : kClaimCaptionWidth,
                               field.valueWidth > 0 ? field.valueWidth : kClaimValueWidth, kClaimItemHeight,
                               true);
            item->fmt |= field.fmt;
            if (field.length > 0)
                item->length = field.length;
            if (name == "claimant" || name == "vehicle_number") {
                item->table_code_item_name = name == "claimant" ? "name" : "vehicle_number";
                item->table_descr_item_name = item->table_code_item_name;
            }
            if (name == "op_date")
                item->value = GetDateAfterDays(0).c_str();
            if (!form->AddChild(item))
                delete item;
        }
    };
    if (m_dispatchMode) {
        addRow(kClaimDispatchRow, 10);
    } else {
        addRow(kClaimFirstRow, 10);
        addRow(kClaimSecondRow, 50);
    }
}

void CFleetInputExpenseDlg::AddClaimButtons()
{
    const int buttonTop = m_dispatchMode ? 64 : 104;
    (void)AddButtonItem("small_button", "添加", kCmdAdd, 140, buttonTop, 60, 22);
    (void)AddButtonItem("small_button", "删除", kCmdDelete, 210, buttonTop, 60, 22);
    if (!m_dispatchMode) {
        // As over the expense grid: 20 px right of the grid's 100 px caption, which a button at
        // 80 px would cover.
        (void)AddButtonItem("small_button", "添加", kCmdAddDispatchOrders, kDispatchGridLeft + 120, buttonTop,
                            60, 22);
        (void)AddButtonItem("small_button", "删除", kCmdRemoveDispatchOrder, kDispatchGridLeft + 190,
                            buttonTop, 60, 22);
    }
}

void CFleetInputExpenseDlg::BuildListColumns(CControlItem* list)
{
    if (list == nullptr || list->name != kExpenseList)
        return;
    const UITableDef* layout = theTableContainer.FindUITable(list->ui_table.str());
    for (const char* column :
         {"fee_name", "price", "quantity", "unit", "amount", "accounting_voucher", "remark"})
        if (layout != nullptr && layout->FindColumn(column) != nullptr)
            (void)AddTableItem(list, layout, column);
}

void CFleetInputExpenseDlg::SetupEditableColumns(CControlItem* list)
{
    if (list == nullptr || list->name != kExpenseList)
        return;
    for (CControlItem* column : list->GetChildren()) {
        const std::string_view name = column->name.str();
        const bool editable = name == "price" || name == "quantity" || name == "unit" || name == "amount" ||
                              name == "accounting_voucher" || name == "remark";
        column->type = editable ? "edit" : "";
    }
}
