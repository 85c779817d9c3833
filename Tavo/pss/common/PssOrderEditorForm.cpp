// The order editor's form: the title, the header on a grid of five columns from its row's
// fields, the line buttons, the goods list and the bottom bar.

#include "Tavo/pss/common/PssOrderEditor.h"

#include "Tavo/framework/items/ListItem.h"
#include "Tavo/pss/common/PssFormList.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/core/Session.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/dialog/RequestedSize.h"
#include "Tavo/framework/items/FormItem.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/ItemFlags.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/schema/registry/UITableDef.h"
#include "platform/base/CodePage.h"

#include <algorithm>
#include <span>
#include <string_view>

namespace
{

// These measures are shared by the methods below, which place their parts independently of each
// other; changing one shifts several parts of the form.
constexpr int kOrderMargin = 10;
// The width of a field's caption inside its cell; the value gets what remains.
constexpr int kOrderCaption = 80;
constexpr int kOrderRow = 28;
constexpr int kOrderTop = 8;
// The header's rows start at kOrderFirstRowTop, one kOrderRow apart.
constexpr int kOrderFirstRowTop = 22;

// The carrier's vehicle and driver by the dispatch: by vehicle, the vehicle's combo, the driver
// and his phone; by driver, the driver's combo and his phone. Their columns count from the row's
// entry; each combo looks up its rows.
constexpr FormField kVehicleCarrierFields[] = {
    {.name = "vehicle_number", .kind = "combo", .at = {0, 0}, .height = kPssOrderTallRow},
    {.name = "driver_name", .at = {0, 1}, .height = kPssOrderTallRow},
    {.name = "driver_phone", .at = {0, 2}, .height = kPssOrderTallRow},
};
// Takes two cells of the row where dispatch by vehicle takes three.
constexpr FormField kDriverCarrierFields[] = {
    {.name = "driver_name", .kind = "combo", .at = {0, 0}, .height = kPssOrderTallRow},
    {.name = "driver_phone", .at = {0, 1}, .height = kPssOrderTallRow},
};
// The employees' combos, by name.
constexpr std::string_view kEmployeeFields[] = {"receiver", "returner"};

} // namespace

void CRZPSSOrderEditor::BuildForm()
{
    UseRequestedSizeForLayout();
    // AddButtonBar falls back to the same 1200 by 760. The two have to agree, or the goods list
    // and the bar would be laid out for different heights.
    const auto [formWidth, formHeight] = RequestedSizeOr(*this, 1200, 760);
    CControlItem* form = AddOrderForm(formWidth, formHeight);
    AddOrderTitle(formWidth);
    // Five equal cells in whole numbers: a width of 1200 leaves 1172, which gives 234 a cell and 2
    // unused at the right.
    PlaceOrderHeader(*form, (formWidth - 2 * kOrderMargin - 8) / 5);
    AddLineButtons();
    AddGoodsList(*form, formWidth, formHeight);
    // Runs after the header and the list have joined, so that the styling finds them in the form.
    StyleFormItems(form);
    AdoptChildren(form);
    AddButtonBar();
}

CControlItem* CRZPSSOrderEditor::AddOrderForm(int formWidth, int formHeight)
{
    const PssOrderFormDef& def = m_variant.form;
    auto* form = new CControlItem;
    form->name = m_tableName;
    form->table_name = m_tableName;
    if (def.alias != nullptr)
        form->alias = def.alias;
    form->type = "table";
    form->db_type = "table";
    form->namealign = kAlignCenter;
    form->valuealign = kAlignCenter;
    // The caption area ends where the variant says, while the value area spans the full height
    // down to the bottom edge.
    form->name_rc.SetRect(0, kOrderTop, formWidth, def.formCaptionBottom);
    form->value_rc.SetRect(0, kOrderTop, formWidth, formHeight);
    UseDocumentFormFonts(*form);
    // Added first, so that the fields get their control ids as they join it.
    AddItem(form);
    // The stamp belongs to an order that already has an id; for a new order the flag is left as it
    // was.
    if (!m_record.GetValue("id").IsEmpty())
        m_showStateStamp = 1;
    // Four hidden ids, the second named by the variant. A field the form refuses is skipped and
    // the others still join.
    for (const char* name : {"id", def.partyIdField, "warehouse_id", "department_id"}) {
        if (CControlItem* hidden = AddHiddenField(*form, name);
            hidden != nullptr && CString(name) == "department_id") {
            // The department is the one id that gets its value here, as value and default alike;
            // the other three are added without one.
            hidden->value = m_record.GetValue("department_id");
            hidden->default_value = hidden->value;
        }
    }
    return form;
}

void CRZPSSOrderEditor::AddOrderTitle(int formWidth)
{
    const int margin = kOrderMargin;
    const PssOrderFormDef& def = m_variant.form;
    // The company's heading over the form: the department's title, else the company's name.
    auto* title = new CControlItem;
    title->name = def.titleName;
    title->type = def.titleType;
    title->name_rc.SetRect(margin, kOrderTop, formWidth - margin, kOrderTop + kOrderRow);
    title->value_rc = title->name_rc;
    title->SetFontSpec("微软雅黑", 14, 800, TRUE, FALSE);
    title->SetFontSpec("微软雅黑", 14, 800, FALSE, FALSE);
    title->namealign = def.titleAlign;
    // Without a session the heading stays empty and the title is the variant's caption alone.
    CString heading = theSession != nullptr ? theSession->departmentTitle : CString();
    if (heading.IsEmpty() && theSession != nullptr)
        heading = theSession->companyName;
    // Just the heading is converted from UTF-8; the caption is appended as it stands, with no
    // separator between them.
    title->displayname = CString(platform::Utf8ToGbkString(heading.str()).c_str()) + m_variant.caption;
    AddItem(title);
}

void CRZPSSOrderEditor::PlaceOrderHeader(CControlItem& form, int cellWidth)
{
    const int margin = kOrderMargin;
    const PssOrderFormDef& def = m_variant.form;
    const UITableDef* layout = theTableContainer.FindUITable(def.layout);
    // The same test as in OnInitDialog, which fills driver_name or vehicle_number by it. If the
    // two differed, the query would go to a combo that was not built.
    const bool drivers = theSession != nullptr && theSession->dispatchType == "driver";
    const auto place = [&](const FormField& field, int column, int row) -> CControlItem* {
        // Columns and rows count from 0: with cells 234 wide, column 2 in row 1 lands at x 478 and
        // y 50.
        const int x = margin + column * cellWidth;
        const int y = kOrderFirstRowTop + row * kOrderRow;
        // A height of 0 means one ordinary row of 28.
        const int height = field.height > 0 ? field.height : kOrderRow;
        if (std::string_view(field.kind) == "checkbox") {
            // The box and its caption stand in the cell from just inside its edge, no taller than
            // a row: a tall row's box would reach over the field below.
            FormField box = field;
            // The flags go into a copy, because the field itself is part of the variant's constant
            // table.
            box.fmt |= def.checkFlags;
            return PlaceFormField(*this, form, layout, box,
                                  {.x = x + 12,
                                   .y = y,
                                   .captionWidth = cellWidth - 12,
                                   .height = std::min(height, kOrderRow),
                                   .colon = false});
        }
        // The span widens the value and not the caption: with cells of 234, a span of 1 leaves 154
        // for the value and a span of 2 leaves 388.
        return PlaceFormField(
            *this, form, layout, field,
            {x, y, kOrderCaption, field.span * cellWidth - kOrderCaption, height, true, kAlignRight});
    };
    const std::span<const FormField> carriers =
        drivers ? std::span<const FormField>(kDriverCarrierFields) : kVehicleCarrierFields;
    // The order of this table matters, since the fields take their control ids as they are placed.
    for (const FormField& field : def.fields) {
        if (std::string_view(field.kind) == "carrier") {
            // Offsets are added to the entry's own column: an entry in column 2 puts the vehicle,
            // the driver and the phone in columns 2, 3 and 4. Further right, the last would fall
            // off the five-column grid.
            for (const FormField& carrier : carriers)
                if (CControlItem* item = place(carrier, field.at.column + carrier.at.column, field.at.row);
                    item != nullptr && item->type == ControlKind::Combo)
                    (void)GetOrAddTableContainer(*item);
            // The carrier entry is a placeholder and gets no control of its own.
            continue;
        }
        CControlItem* item = place(field, field.at.column, field.at.row);
        // A field that could not be placed is left out and the rest of the header still builds.
        if (item == nullptr)
            continue;
        const std::string_view name = field.name;
        if (name == "pss_state")
            item->text_color = kPaletteOrderStateText;
        if (std::find(std::begin(kEmployeeFields), std::end(kEmployeeFields), name) !=
            std::end(kEmployeeFields)) {
            // Code and description are both taken from name, so the combo works with the
            // employee's name and not with an id.
            item->table_code_item_name = "name";
            item->table_descr_item_name = "name";
            (void)GetOrAddTableContainer(*item);
        }
    }
}

void CRZPSSOrderEditor::AddLineButtons()
{
    const int margin = kOrderMargin;
    const PssOrderFormDef& def = m_variant.form;
    // The line buttons; 复制添加 and 删除行 share a style name, so each is found by its id.
    const CString state = m_record.GetValue("pss_state");
    // Either state takes away copying and deleting; the two label buttons are shown regardless.
    const bool lineButtons = state != def.linesLockedState && state != "verified";
    const int toolY = def.lineBarTop;
    const struct {
        const char* style;
        const char* caption;
        int id;
        int width;
        int gap;
        bool shown;
    } lineBar[] = {
        {"delete_button", "复制添加", kCmdCopyNew, 70, 0, lineButtons},
        {"delete_button", "删除行", kCmdDeleteRow, 70, 0, lineButtons},
        {"prev_button", "打商品标签", kCmdPrintGoodsLabels, 80, 0, true},
        {"next_button", "打托盘标签", kCmdPrintPalletLabels, 80, def.palletLabelsGap, true},
    };
    // A left-out button takes no room. With the line buttons the four start at 45, 121, 197 and
    // 283 plus the gap; without them the label buttons move up to 45 and 131 plus the gap.
    int x = margin + 35;
    for (const auto& button : lineBar) {
        if (!button.shown)
            continue;
        x += button.gap;
        // A button that already exists is moved to its place instead of being added a second time.
        CControlItem* made = FindItemById(button.id);
        if (made == nullptr)
            made = AddButtonItem(button.style, button.caption, button.id, x, toolY, button.width, 22);
        else
            made->name_rc.SetRect(x, toolY, x + button.width, toolY + 22);
        if (made != nullptr)
            made->fmt |= def.lineButtonFlags;
        x += button.width + 6;
    }
}

void CRZPSSOrderEditor::AddGoodsList(CControlItem& form, int formWidth, int formHeight)
{
    const int margin = kOrderMargin;
    const PssOrderFormDef& def = m_variant.form;
    const int toolY = def.lineBarTop;
    // The list carries the variant's goodsList as its name. GoodsList finds it by that name, and
    // BuildListColumns and SetupEditableColumns ignore a list called otherwise.
    auto* list = NewListItem(m_variant.goodsList, m_variant.goodsList, def.goodsLayout, "货物列表:");
    list->fmt |= def.listFlags;
    list->grid_color = kPaletteGrey230GridLine;
    // Leaves 6 below the line buttons, which are 22 high.
    const int listTop = toolY + 28;
    const int captionTop = toolY + def.listCaption.top;
    list->name_rc.SetRect(margin, captionTop, margin + def.listCaption.width,
                          captionTop + def.listCaption.height);
    // The lowest 120 stay free for the bottom bar: a form 760 high ends its list at 640.
    list->value_rc.SetRect(margin, listTop, formWidth - margin, formHeight - 120);
    // The callback sets the columns' editing kinds on the joined list. If joining gives null, the
    // list's workbook and layout buttons are not added.
    if (JoinFormList(*this, form, list, [this](CControlItem* joined) { SetupEditableColumns(joined); }) !=
        nullptr) {
        AddExcelButtons(list, 1, list->value_rc.top, 0, kCmdExportWorkbook, kCmdImportWorkbook, 0, false);
        AddLayoutButtons(list, HasPermission("ui_table_user_mg"));
    }
}
