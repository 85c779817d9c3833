// The order editor's form: the title, the header on a grid of five columns from its row's
// fields, the line buttons, the goods list and the bottom bar.

#include "Tavo/pss/common/PssOrderEditor.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/core/Session.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/items/FormItem.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/ItemFlags.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/schema/registry/UITableDef.h"
#include "platform/base/CodePage.h"

#include <initializer_list>

namespace
{

constexpr int kOrderMargin = 10;
constexpr int kOrderCaption = 80;
constexpr int kOrderRow = 28;
constexpr int kOrderTallRow = 32;
constexpr int kOrderTop = 8;
// The header's rows start at kOrderFirstRowTop, one kOrderRow apart.
constexpr int kOrderFirstRowTop = 22;

// The carrier's vehicle and driver: by vehicle, the vehicle's combo, the driver and his phone;
// by driver, the driver's combo and his phone. Their columns count from the row's entry.
const PssOrderField kCarrierFields[] = {
    {.name = "vehicle_number",
     .kind = "combo",
     .column = 0,
     .row = 0,
     .tall = true,
     .lookup = true,
     .dispatch = PssDispatch::vehicles},
    {.name = "driver_name",
     .kind = "combo",
     .column = 0,
     .row = 0,
     .tall = true,
     .lookup = true,
     .dispatch = PssDispatch::drivers},
    {.name = "driver_name",
     .kind = "edit",
     .column = 1,
     .row = 0,
     .tall = true,
     .dispatch = PssDispatch::vehicles},
    {.name = "driver_phone",
     .kind = "edit",
     .column = 1,
     .row = 0,
     .tall = true,
     .dispatch = PssDispatch::drivers},
    {.name = "driver_phone",
     .kind = "edit",
     .column = 2,
     .row = 0,
     .tall = true,
     .dispatch = PssDispatch::vehicles},
};

} // namespace

void CRZPSSOrderEditor::BuildForm()
{
    UseRequestedSizeForLayout();
    const int formWidth = m_requestedWidth > 0 ? m_requestedWidth : 1200;
    const int formHeight = m_requestedHeight > 0 ? m_requestedHeight : 760;
    CControlItem* form = AddOrderForm(formWidth, formHeight);
    AddOrderTitle(formWidth);
    PlaceOrderHeader(*form, (formWidth - 2 * kOrderMargin - 8) / 5);
    AddLineButtons();
    AddGoodsList(*form, formWidth, formHeight);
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
    form->name_rc.SetRect(0, kOrderTop, formWidth, def.formCaptionBottom);
    form->value_rc.SetRect(0, kOrderTop, formWidth, formHeight);
    UseDocumentFormFonts(*form);
    // Added first, so that the fields get their control ids as they join it.
    AddItem(form);
    if (!m_record.GetValue("id").IsEmpty())
        m_showStateStamp = 1;
    for (const char* name : {"id", def.partyIdField, "warehouse_id", "department_id"}) {
        if (CControlItem* hidden = AddHiddenField(*form, name);
            hidden != nullptr && CString(name) == "department_id") {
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
    CString heading = theSession != nullptr ? theSession->departmentTitle : CString();
    if (heading.IsEmpty() && theSession != nullptr)
        heading = theSession->companyName;
    title->displayname = CString(platform::Utf8ToGbkString(heading.str()).c_str()) + m_variant.caption;
    AddItem(title);
}

void CRZPSSOrderEditor::PlaceOrderHeader(CControlItem& form, int cellWidth)
{
    const int margin = kOrderMargin;
    const PssOrderFormDef& def = m_variant.form;
    const UITableDef* layout = theTableContainer.FindUITable(def.layout);
    const bool drivers = theSession != nullptr && theSession->dispatchType == "driver";
    const auto place = [&](const PssOrderField& field, int column, int row) {
        if ((field.dispatch == PssDispatch::drivers && !drivers) ||
            (field.dispatch == PssDispatch::vehicles && drivers))
            return;
        const int x = margin + column * cellWidth;
        const int y = kOrderFirstRowTop + row * kOrderRow;
        const int height = field.tall ? kOrderTallRow : kOrderRow;
        auto* item = new CControlItem;
        item->name = field.name;
        if (CString(field.kind) == "checkbox") {
            (void)ApplyColumnDef(item, layout, "checkbox", x + 12, y, cellWidth - 12, 0, height, false);
            item->fmt |= def.checkFlags;
        } else {
            (void)ApplyColumnDef(item, layout, field.kind, x, y, kOrderCaption,
                                 (field.wide ? 2 * cellWidth : cellWidth) - kOrderCaption, height, true);
            item->namealign = kAlignRight;
            if (field.readOnly)
                item->fmt |= kFmtReadOnly;
        }
        if (!form.AddChild(item)) {
            delete item;
            return;
        }
        if (field.stateColour)
            item->text_color = kPaletteOrderStateText;
        if (field.employees) {
            item->table_code_item_name = "name";
            item->table_descr_item_name = "name";
        }
        if (field.lookup || field.employees)
            (void)GetOrAddTableContainer(*item);
    };
    for (const PssOrderField& field : def.fields) {
        if (CString(field.kind) != "carrier") {
            place(field, field.column, field.row);
            continue;
        }
        for (const PssOrderField& carrier : kCarrierFields)
            place(carrier, field.column + carrier.column, field.row);
    }
}

void CRZPSSOrderEditor::AddLineButtons()
{
    const int margin = kOrderMargin;
    const PssOrderFormDef& def = m_variant.form;
    // The line buttons; 复制添加 and 删除行 share a style name, so each is found by its id.
    const CString state = m_record.GetValue("pss_state");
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
    int x = margin + 35;
    for (const auto& button : lineBar) {
        if (!button.shown)
            continue;
        x += button.gap;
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
    auto* list = new CControlItem;
    list->name = m_variant.goodsList;
    list->table_name = m_variant.goodsList;
    list->ui_table = def.goodsLayout;
    list->type = "list";
    list->db_type = "table";
    list->displayname = "货物列表:";
    list->fmt |= def.listFlags;
    list->grid_color = kPaletteGrey230GridLine;
    const int listTop = toolY + 28;
    const int captionTop = toolY + def.listCaption.top;
    list->name_rc.SetRect(margin, captionTop, margin + def.listCaption.width,
                          captionTop + def.listCaption.height);
    list->value_rc.SetRect(margin, listTop, formWidth - margin, formHeight - 120);
    if (!form.AddChild(list)) {
        delete list;
        list = nullptr;
    }
    if (list != nullptr) {
        // A list inside the form takes no columns of its own accord: the editor gives them.
        AddSequenceColumn(list);
        BuildListColumns(list);
        SetupEditableColumns(list);
        AlignListColumns(list);
        (void)GetOrAddTableContainer(*list);
        AddExcelButtons(list, 1, list->value_rc.top, 0, kCmdExportWorkbook, kCmdImportWorkbook, 0, false);
        AddLayoutButtons(list, HasPermission("ui_table_user_mg"));
    }
}
