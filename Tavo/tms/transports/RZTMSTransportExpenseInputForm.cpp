// The claim form's items: the transport's header with the claimant, date and total, the fee
// grid below it with its two buttons, and the edit row.

#include "Tavo/controls/Palette.h"
#include "Tavo/tms/transports/RZTMSTransportExpenseInputDlg.h"

#include "Tavo/tms/transports/ExpenseGridLines.h"

#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/dialog/RequestedSize.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "src/dates/DateTime.h"

#include <algorithm>
#include <string_view>

namespace
{

constexpr int kClaimFormLeft = 20;
constexpr int kClaimFormItemHeight = 30;
constexpr int kClaimFormCaption = 70;
constexpr int kClaimFormValue = 140;

} // namespace

void CRZTMSTransportExpenseInputDlg::BuildLayout()
{
    UseRequestedSizeForLayout();
    const auto [width, height] = RequestedSizeOr(*this, 900, 700);

    CControlItem* form = expense_grid::MakeForm(kTable, m_transportId);

    const struct {
        const char* name;
        const char* kind;
        const char* uiTable;
        int y;
    } fields[] = {{"t_number", "edit", "ui_table_transport", 10},
                  {"driver_name", "edit", "ui_table_transport", 10},
                  {"vehicle_number", "edit", "ui_table_transport", 10},
                  {"op_date", "datetime", "ui_table_rz_transport_expense", 50},
                  {"claimant", "combo", "ui_table_rz_transport_expense", 50},
                  {"amount", "edit", "ui_table_rz_transport_expense", 50}};
    int x = kClaimFormLeft;
    int rowY = fields[0].y;
    for (const auto& field : fields) {
        if (field.y != rowY) {
            x = kClaimFormLeft;
            rowY = field.y;
        }
        const std::string_view name = field.name;
        auto* item = new CControlItem;
        item->name = field.name;
        x = ApplyColumnDef(item, theTableContainer.FindUITable(field.uiTable), field.kind, x, field.y,
                           kClaimFormCaption, kClaimFormValue, kClaimFormItemHeight, true);
        if (name == "t_number" || name == "driver_name" || name == "vehicle_number" || name == "amount")
            item->fmt |= kFmtReadOnly;
        if (name == "claimant") {
            item->length = 255;
            item->table_code_item_name = "name";
            item->table_descr_item_name = "name";
        }
        if (name == "op_date")
            item->value = GetNowString().c_str();
        if (!form->AddChild(item))
            delete item;
    }

    CControlItem* list = expense_grid::AddGrid(
        *this, *form, kList, "ui_table_rz_transport_expense",
        "费用录入:", CRect(kClaimFormLeft, 130, width - 20, height - 50 - m_captionHeight), true);
    AddItem(form);
    if (CControlItem* claimant = form->FindItemSz("claimant"))
        GetOrAddTableContainer(*claimant);
    if (list != nullptr) {
        GetOrAddTableContainer(*list);
        AddLayoutButtons(list, true);
    }
    StyleFormItems(form);
    // The styling picks the form's own colours; the driver, the vehicle and the claimant stand
    // out in red all the same. The red value colour marks them required; the text colour is
    // what their captions and boxes are drawn with.
    for (const char* name : {"driver_name", "vehicle_number", "claimant"}) {
        if (CControlItem* item = form->FindItemSz(name)) {
            item->value_color = kPaletteExpenseKeyText;
            item->text_color = kPaletteExpenseKeyText;
        }
    }
    // At least 60 x 22, and wide enough for their four characters.
    int w = 60;
    int h = 22;
    MeasureButtonText("small_button", "添加类型", w, h, nullptr);
    w = std::max(w, 60);
    const int buttons = expense_grid::ButtonsAfterCaption(kClaimFormLeft);
    (void)AddButtonItem("small_button", "添加类型", kCmdAdd, buttons, 104, w, 22);
    (void)AddButtonItem("small_button", "删除类型", kCmdDelete, buttons + w + 10, 104, w, 22);
    AddEditExitButtons(true, false);
}

void CRZTMSTransportExpenseInputDlg::BuildListColumns(CControlItem* list)
{
    if (list != nullptr && list->name == kList)
        expense_grid::AddColumns(*this, *list);
}

void CRZTMSTransportExpenseInputDlg::SetupEditableColumns(CControlItem* list)
{
    if (list != nullptr && list->name == kList)
        expense_grid::SetEditors(*list);
}
