// The maintenance order's form: heading, order fields four to a row, the repair-item and
// materials lists with their buttons, and the bottom button row.

#include "Tavo/controls/Palette.h"
#include "Tavo/fleet/maintenance/RZFleetVehicleMaintenanceOrderDlg.h"
#include "Tavo/framework/items/FormItem.h"

#include "Tavo/fleet/FleetFormHeading.h"
#include "Tavo/fleet/masterdata/MaintenanceForm.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"

#include "src/dates/DateTime.h"
#include "src/text/Utf8Literal.h"

#include <initializer_list>

namespace
{

constexpr int kOrderMargin = 10;
// Sets only the field height, 30 - 4 = 26. The row offsets 60, 90, 120, 150 and 180 are written
// out in PlaceOrderFields and have to change along with it.
constexpr int kOrderRow = 30;
constexpr int kOrderCaption = 80;

// A list inside the form takes no columns of its own accord: the row's columns, then the order's
// columns the list pages show, from the list's UI table.
CControlItem* AddOrderList(CMyDialog& dialog, CControlItem& form, const char* name, const char* uiTable,
                           const char8_t* caption, const CRect& area,
                           std::initializer_list<const char*> columns)
{
    CControlItem* list = NewFormItem(name, "list");
    list->ui_table = uiTable;
    list->fmt |= kFmtNumeric;
    list->grid_color = kPaletteGridLine;
    list->name_font_name = list->value_font_name = "微软雅黑";
    list->name_rc.SetRect(area.left, area.top - 20, area.left + 80, area.top);
    list->value_rc = area;
    // The form owns the list once AddChild accepts it; a refused list is still ours to free.
    // Callers take the null as a sign to leave out the list's buttons.
    if (!form.AddChild(list)) {
        delete list;
        return nullptr;
    }
    // The sequence column goes in first, then the named columns in the order given.
    // SetupEditableColumns walks the list's children, so it has to run after they are all there.
    dialog.AddSequenceColumn(list);
    const UITableDef* table = theTableContainer.FindUITable(uiTable);
    for (const char* column : columns)
        (void)dialog.AddTableItem(list, table, column);
    dialog.SetupEditableColumns(list);
    dialog.AlignListColumns(list);
    // The caption in the band above the list.
    auto* label = new CControlItem;
    // The suffix keeps the label's name apart from the list's, because the dialog finds its items
    // by name.
    label->name = CString(name) + "_caption";
    label->type = "text";
    label->value = Utf8(caption);
    label->displayname = label->value;
    label->name_rc.SetRect(area.left, area.top - 22, area.left + 80, area.top - 2);
    label->value_rc = label->name_rc;
    if (!form.AddChild(label))
        delete label;
    // The container holds the row records: AddRowFromEditor adds to it and DeleteSelectedRow
    // detaches from it.
    dialog.GetOrAddTableContainer(*list);
    dialog.AddLayoutButtons(list, true);
    return list;
}

} // namespace

// Lays the order out from top to bottom: heading, fields, the two lists, then the button row.
// OnInitDialog calls it before the base class initialises, so the items exist by then.
void CRZFleetVehicleMaintenanceOrderDlg::BuildForm()
{
    UseRequestedSizeForLayout();
    // AddButtonRow repeats these 1000 by 900 fallbacks; the two places must agree or the buttons
    // part from the form.
    const int width = m_requestedWidth > 0 ? m_requestedWidth : 1000;
    const int height = m_requestedHeight > 0 ? m_requestedHeight : 900;
    const int margin = kOrderMargin;
    // Item places are measured below the caption band.
    const int top = margin;

    CControlItem* form = AddMaintenanceForm(*this, m_tableName);
    auto* title = new CControlItem;
    title->name = "title";
    title->type = "text";
    title->name_rc.SetRect(margin, top, width - margin, top + 60);
    title->value_rc = title->name_rc;
    title->name_font_name = title->value_font_name = "微软雅黑";
    title->name_font_size = title->value_font_size = 18;
    title->name_font_weight = title->value_font_weight = 600;
    title->value = FleetFormHeading(u8"维修单");
    title->displayname = title->value;
    // A refused child stays with the caller, so it is freed here; an accepted one belongs to the
    // form.
    if (!form->AddChild(title))
        delete title;
    AddMaintenanceHidden(*form, "id", "id");
    AddMaintenanceHidden(*form, "department_id", "id");
    AddMaintenanceHidden(*form, "maintenance_state", "string");
    // The opener's id is in the record; the reply to the reload is matched against the form's.
    if (CControlItem* id = form->FindItemSz("id"))
        id->value = m_record.GetValue("id");

    PlaceOrderFields(*form, width);
    const int bottom = AddOrderLists(*form, width, height);
    // The page 打印 prints when no template is designed: the heading, the fields and both lists.
    form->value_rc.SetRect(0, 0, width, bottom + margin);
    // Runs once every field, list and label is a child of the form, so that the styling reaches
    // them all.
    StyleFormItems(form);
    // Has to follow AddOrderLists: the material list's add button shares kCmdAdd with this row,
    // and the first call to create the button decides its caption.
    AddButtonRow();
}

// Places the fields on a grid of four columns, each a caption of 80 and a value. At width 1000 a
// value is (1000 - 20 - 8) / 4 - 80 = 163 wide, so the columns start at 10, 253, 496 and 739 and
// the last one ends at 982.
void CRZFleetVehicleMaintenanceOrderDlg::PlaceOrderFields(CControlItem& form, int width)
{
    const int margin = kOrderMargin;
    const int valueWidth = (width - 2 * margin - 8) / 4 - kOrderCaption;
    const int top = margin;
    const int fieldHeight = kOrderRow - 4;
    const auto column = [&](int k) { return margin + k * (kOrderCaption + valueWidth); };
    const UITableDef* table = theTableContainer.FindUITable("ui_table_vehicle_maintenance_order");
    // The time starts as the current moment, both as the value shown and as the field's default.
    if (CControlItem* time = AddMaintenanceField(*this, form, table, "maintenance_time", "date", column(0),
                                                 top + 60, valueWidth, fieldHeight)) {
        char now[20];
        GetNowText(now);
        time->value = now;
        time->default_value = time->value;
    }
    (void)AddMaintenanceField(*this, form, table, "number", "edit", width - margin - valueWidth - 88,
                              top + 60, valueWidth, fieldHeight);

    if (CControlItem* vehicle = AddMaintenanceField(*this, form, table, "vehicle_number", "combo", column(0),
                                                    top + 90, valueWidth, fieldHeight))
        GetOrAddTableContainer(*vehicle);
    (void)AddMaintenanceField(*this, form, table, "vehicle_brand", "combo", column(1), top + 90, valueWidth,
                              fieldHeight);
    (void)AddMaintenanceField(*this, form, table, "vehicle_model", "combo", column(2), top + 90, valueWidth,
                              fieldHeight);
    (void)AddMaintenanceField(*this, form, table, "mileage", "edit", column(3), top + 90, valueWidth,
                              fieldHeight);

    // Fleet and waybill staff enter the repair shop; other users the customer whose vehicle it is.
    const bool shop = HasPermission("fleet_mg") || HasPermission("rz_s_order_mg");
    // The party spans two columns: at width 1000 its value is 2 * 163 + 80 = 406 wide and ends at
    // 496, where the phone's column begins. The same shop flag picks the name and the phone field,
    // so the two always belong to the same party.
    if (CControlItem* party =
            AddMaintenanceField(*this, form, table, shop ? "supplier" : "customer_name", "combo", column(0),
                                top + 120, 2 * valueWidth + kOrderCaption, fieldHeight)) {
        party->fmt |= kFmtColumnList;
        // On this combo default_value carries the columns of the drop-down list, not a starting
        // value as it does for the time.
        party->default_value = "code|name|phone";
        GetOrAddTableContainer(*party);
    }
    (void)AddMaintenanceField(*this, form, table, shop ? "supplier_phone" : "customer_phone", "edit",
                              column(2), top + 120, valueWidth, fieldHeight);

    const char* fees[] = {"man_fee", "parts_fee", "other_fee", "total_fee"};
    for (int k = 0; k < 4; ++k) {
        CControlItem* fee = AddMaintenanceField(*this, form, table, fees[k], "edit", column(k), top + 150,
                                                valueWidth, fieldHeight);
        // Only other_fee, at index 2, is typed in. The labour and parts fees come from the column
        // totals of the two lists, and the total from CalcTax.
        if (fee != nullptr && k != 2)
            fee->fmt |= kFmtReadOnly;
    }
    // The total is the sum of its three addends, kept by the order base.
    if (CControlItem* total = form.FindItemSz("total_fee"))
        for (const char* addend : {"man_fee", "parts_fee", "other_fee"}) {
            // An addend is a bare item that carries just the name of the field to add. With fees
            // of 120, 80 and 10 the total is 210.
            auto* part = new CControlItem;
            part->name = addend;
            if (!total->AddChild(part))
                delete part;
        }
    (void)AddMaintenanceField(*this, form, table, "remark", "edit", column(0), top + 180,
                              4 * valueWidth + 240, fieldHeight);
}

// Adds the two lists, each with its own add and delete buttons in the caption band above it, and
// returns the bottom edge of the materials list, from which BuildForm sizes the form.
int CRZFleetVehicleMaintenanceOrderDlg::AddOrderLists(CControlItem& form, int width, int height)
{
    const int margin = kOrderMargin;
    const int top = margin;
    // The remark row ends at top + 206 and this list's buttons begin at top + 216, so the band
    // above the list stays free.
    const CRect items(margin, top + 240, width - margin, top + 420);
    if (AddOrderList(*this, form, kItemList, "vehicle_maintenance_order_item", u8"维修项目:", items,
                     {"number", "name", "classify_name", "man_hour", "man_hour_rate", "man_fee"}) !=
        nullptr) {
        (void)AddButtonItem("small_button", "添加项目", kCmdAddItem, margin + 90, items.top - 24, 80, 22);
        (void)AddButtonItem("small_button", "删除项目", kCmdDeleteItem, margin + 190, items.top - 24, 80, 22);
    }
    // The items list has a fixed height of 180, while this one takes what is left. The 50 is the
    // button bar and the 38 the gap above it: at height 900 the list ends at 812 less the caption
    // height.
    const CRect parts(margin, top + 450, width - margin, height - m_captionHeight - 50 - 38);
    if (AddOrderList(*this, form, kPartsList, "ui_table_maintenance_order_parts", u8"维修材料：", parts,
                     {"number", "name", "origin", "classify_name", "quantity", "unit", "sale_price",
                      "parts_fee", "parts_supplier", "parts_contact", "parts_phone"}) != nullptr) {
        (void)AddButtonItem("small_button", "添加材料", kCmdAdd, margin + 90, parts.top - 24, 80, 22);
        (void)AddButtonItem("small_button", "删除材料", kCmdDelete, margin + 190, parts.top - 24, 80, 22);
    }
    return parts.bottom;
}

void CRZFleetVehicleMaintenanceOrderDlg::AddButtonRow()
{
    const int formWidth = m_requestedWidth > 0 ? m_requestedWidth : 1000;
    const int formHeight = m_requestedHeight > 0 ? m_requestedHeight : 900;
    const int margin = kOrderMargin;
    // Centres a button 30 high in the bar of 50 at the bottom, 10 below the bar's upper edge. At
    // height 900 that is 860 less the caption height.
    const int top = formHeight - m_captionHeight - 50 + (50 - 30) / 2;
    struct RowButton {
        const char* style;
        const char* caption;
        int id;
        int left;
        int below; // under the bar's button top
        int width;
        int height;
    };
    // The two insurance buttons are 24 high, and their offset of 3 centres them on the others: (30
    // - 24) / 2. The exit button is placed from the right edge, so it moves with the form's width
    // while the rest stay at the left.
    const RowButton buttons[] = {
        {"add_button", "添加", kCmdAdd, margin + 18, 0, 72, 30},
        {"alter_button", "修改", kCmdModify, margin + 108, 0, 72, 30},
        {"save_button", "保存", kCmdSave, margin + 198, 0, 72, 30},
        {"invalid_button", "作废", kCmdInvalidateForm, margin + 288, 0, 72, 30},
        {"print_button", "打印", kCmdPrint, margin + 398, 0, 72, 30},
        {"insurance_help_button", "了解保险", kCmdInsuranceHelp, margin + 508, 3, 72, 24},
        {"buy_insurance_button", "购买保险", kCmdBuyInsurance, margin + 596, 3, 76, 24},
        {"exit_button", "退出", kCmdExit, formWidth - margin - 90, 0, 76, 30},
    };
    // An id already present (添加材料) is only moved here: one 1912 button, keeping its caption.
    for (const RowButton& b : buttons)
        (void)AddButtonItem(b.style, b.caption, b.id, b.left, top + b.below, b.width, b.height);
}
