// The purchase-order editor's form: the title, the header in five columns from "ui_pss_p_order",
// the line buttons, the goods list and the bottom button bar.

#include "Tavo/controls/Palette.h"
#include "Tavo/pss/orders/RZPSSPurchaseOrderDlg.h"

#include "Tavo/core/Session.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/schema/registry/UITableDef.h"
#include "platform/base/CodePage.h"

#include <initializer_list>

namespace
{

constexpr int kPoMargin = 10;
constexpr int kPoCaption = 80;
// The rows below stand at 22, 50, 78, 106, 134 and 162, a step of 28 written out as numbers.
// Changing this constant alone changes heights, not positions.
constexpr int kPoRow = 28;
constexpr int kPoTallRow = 32;
constexpr int kPoTop = 8;


} // namespace

// Lays the form out in absolute positions worked out from the requested size. The order matters:
// the form item joins the dialog, the fields join the form, the list gets its columns, and styling
// comes last, over the finished tree.
void CRZPSSPurchaseOrderDlg::BuildForm()
{
    UseRequestedSizeForLayout();
    // Without a requested size the form is laid out for 1200 x 760.
    const int W = m_requestedWidth > 0 ? m_requestedWidth : 1200;
    const int H = m_requestedHeight > 0 ? m_requestedHeight : 760;
    const int m = kPoMargin;
    // At a width of 1200 a column is (1200 - 20 - 8) / 5 = 234, the fraction dropped. The fifth
    // column then runs from 946 to 1180, inside the right margin at 1190.
    const int c = (W - 2 * m - 8) / 5;
    const UITableDef* layout = theTableContainer.FindUITable("ui_pss_p_order");
    const bool drivers = theSession != nullptr && theSession->dispatchType == "driver";

    auto* form = new CControlItem;
    form->name = m_tableName;
    form->table_name = m_tableName;
    form->alias = "o";
    form->type = "table";
    form->db_type = "table";
    form->namealign = kAlignCenter;
    form->valuealign = kAlignCenter;
    // The caption rectangle has no height, so the value rectangle takes the whole area from kPoTop
    // down.
    form->name_rc.SetRect(0, kPoTop, W, kPoTop);
    form->value_rc.SetRect(0, kPoTop, W, H);
    form->name_font_name = "微软雅黑";
    form->name_font_size = 9;
    form->name_font_weight = 400;
    form->value_font_name = "微软雅黑";
    form->value_font_size = 11;
    form->value_font_weight = 800;
    // Added first, so that the fields get their control ids as they join it.
    AddItem(form);
    // A record without an id is an order not stored yet, and it leaves the state stamp flag as it
    // was.
    if (!m_record.GetValue("id").IsEmpty())
        m_showStateStamp = 1;
    // The ids have no visible field. Of the four, only department_id is filled from the record at
    // this point.
    for (const char* name : {"id", "supplier_id", "warehouse_id", "department_id"}) {
        if (CControlItem* hidden = AddHiddenField(*form, name);
            hidden != nullptr && CString(name) == "department_id") {
            hidden->value = m_record.GetValue("department_id");
            hidden->default_value = hidden->value;
        }
    }

    // The company's heading over the form: the department's title, else the company's name.
    auto* title = new CControlItem;
    title->name = "pss_p_order_title";
    title->type = "text";
    title->name_rc.SetRect(m, kPoTop, W - m, kPoTop + kPoRow);
    title->value_rc = title->name_rc;
    title->SetFontSpec("微软雅黑", 14, 800, TRUE, FALSE);
    title->SetFontSpec("微软雅黑", 14, 800, FALSE, FALSE);
    title->namealign = kAlignCenter;
    CString heading = theSession != nullptr ? theSession->departmentTitle : CString();
    if (heading.IsEmpty() && theSession != nullptr)
        heading = theSession->companyName;
    // The session's text is UTF-8 and the form shows GBK, so it is converted before the suffix is
    // added. With no session the title is just the suffix.
    title->displayname = CString(platform::Utf8ToGbkString(heading.str()).c_str()) + "采购订单";
    AddItem(title);

    const auto column = [&](int k) { return m + k * c; };
    // Makes one captioned field in column k at height y. The result is null when the form refuses
    // the item, which is then deleted here because nothing else owns it; callers that go on to use
    // the field test for that.
    const auto field = [&](const char* name, const char* kind, int k, int y, int valueWidth, int height,
                           bool readOnly) -> CControlItem* {
        auto* item = new CControlItem;
        item->name = name;
        (void)ApplyColumnDef(item, layout, kind, column(k), y, kPoCaption, valueWidth, height, true);
        item->namealign = kAlignRight;
        if (readOnly)
            item->fmt |= kFmtReadOnly;
        if (!form->AddChild(item)) {
            delete item;
            return nullptr;
        }
        return item;
    };
    // A checkbox carries no separate value box: it is moved in by 12 and narrowed by the same 12,
    // so it still ends at its column's right edge.
    const auto check = [&](const char* name, int k, int y, int height) {
        auto* item = new CControlItem;
        item->name = name;
        (void)ApplyColumnDef(item, layout, "checkbox", column(k) + 12, y, c - 12, 0, height, false);
        if (!form->AddChild(item))
            delete item;
    };
    // Value widths after the caption of 80. With c = 234, one is 154 and two is 388, so a
    // two-column field is 468 wide with its caption, exactly two columns.
    const int one = c - kPoCaption;
    const int two = 2 * c - kPoCaption;

    if (CControlItem* state = field("pss_state", "edit", 4, 22, one, kPoRow, true))
        state->text_color = kPaletteOrderStateText;
    (void)field("making_time", "date", 0, 50, one, kPoRow, false);
    (void)field("p_in_time", "date", 1, 50, one, kPoRow, false);
    (void)field("in_time", "edit", 2, 50, one, kPoRow, true);
    (void)field("warehouse_name", "edit", 3, 50, one, kPoRow, true);
    (void)field("order_number", "edit", 4, 50, one, kPoRow, false);

    (void)field("supplier_name", "edit", 0, 78, two, kPoRow, true);
    (void)field("supplier_contact", "edit", 2, 78, one, kPoRow, false);
    (void)field("supplier_phone", "edit", 3, 78, one, kPoRow, false);
    (void)field("p_total_fee", "edit", 4, 78, one, kPoRow, true);

    (void)field("carrier_name", "combo", 0, 106, one, kPoRow, false);
    // When the session dispatches by driver, the driver is the combo in column 1 and the row has
    // no vehicle field, which leaves column 3 free. Otherwise the vehicle is the combo, and driver
    // and phone move one column to the right as plain edits.
    if (drivers) {
        if (CControlItem* driver = field("driver_name", "combo", 1, 106, one, kPoTallRow, false))
            (void)GetOrAddTableContainer(*driver);
        (void)field("driver_phone", "edit", 2, 106, one, kPoTallRow, false);
    } else {
        if (CControlItem* vehicle = field("vehicle_number", "combo", 1, 106, one, kPoTallRow, false))
            (void)GetOrAddTableContainer(*vehicle);
        (void)field("driver_name", "edit", 2, 106, one, kPoTallRow, false);
        (void)field("driver_phone", "edit", 3, 106, one, kPoTallRow, false);
    }
    (void)field("total_fee", "edit", 4, 106, one, kPoTallRow, true);

    (void)field("freight_fee", "edit", 0, 134, one, kPoTallRow, false);
    check("is_freight_share", 1, 134, kPoTallRow);
    (void)field("stevedore", "combo", 2, 134, one, kPoTallRow, false);
    (void)field("unloading_fee", "edit", 3, 134, one, kPoTallRow, false);
    check("is_unloading_share", 4, 134, kPoTallRow);

    (void)field("i_type", "combo", 0, 162, one, kPoRow, true);
    // Code and description both come from the name column, so the choice is held by name and not
    // by an id.
    if (CControlItem* returner = field("returner", "combo", 1, 162, one, kPoRow, false)) {
        returner->table_code_item_name = "name";
        returner->table_descr_item_name = "name";
        (void)GetOrAddTableContainer(*returner);
    }
    (void)field("remark", "edit", 2, 162, two, kPoRow, false);
    (void)field("op_name", "edit", 4, 162, one, kPoRow, true);

    // The line buttons; 复制添加 and 删除行 share a style name, so each is found by its id.
    const CString state = m_record.GetValue("pss_state");
    // This reads the state in the record while the form is being built. In "4" and "verified" the
    // two buttons that change lines are left out; the label buttons stay, as printing does not
    // alter the order.
    const bool lineButtons = state != "4" && state != "verified";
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
        {"next_button", "打托盘标签", kCmdPrintPalletLabels, 80, 10, true},
    };
    // Starts to the right of the list caption, which ends at m + 30. With all four shown, the
    // buttons begin at 45, 121, 197 and 293, the last one after its extra gap of 10. With the
    // first two left out, the label buttons move up to 45 and 141.
    int x = m + 35;
    for (const auto& button : lineBar) {
        if (!button.shown)
            continue;
        x += button.gap;
        // A button that already exists is moved to its new place, so building the form again does
        // not add a second one with the same id.
        CControlItem* made = FindItemById(button.id);
        if (made == nullptr)
            made = AddButtonItem(button.style, button.caption, button.id, x, 206, button.width, 22);
        else
            made->name_rc.SetRect(x, 206, x + button.width, 228);
        x += button.width + 6;
    }

    auto* list = new CControlItem;
    list->name = kGoodsList;
    list->table_name = kGoodsList;
    list->ui_table = "ui_pss_p_order_goods_list";
    list->type = "list";
    list->db_type = "table";
    list->displayname = "货物列表:";
    list->grid_color = kPaletteGrey230GridLine;
    list->name_rc.SetRect(m, 206, m + 30, 228);
    // The bottom edge works out as H - 120: a height of 760 puts it at 640 and leaves 120 below
    // the list for the button bar.
    list->value_rc.SetRect(m, 234, W - m, 234 + H - 354);
    // A refused list is deleted and set to null, and the form is finished without it.
    if (!form->AddChild(list)) {
        delete list;
        list = nullptr;
    }
    if (list != nullptr) {
        // A list inside the form takes no columns of its own accord: the editor gives them.
        AddSequenceColumn(list);
        // Comes after the sequence column, so that one stands first, and before the editing and
        // alignment steps, which need the columns to be there.
        BuildListColumns(list);
        SetupEditableColumns(list);
        AlignListColumns(list);
        (void)GetOrAddTableContainer(*list);
        AddExcelButtons(list, 1, list->value_rc.top, 0, kCmdExportWorkbook, kCmdImportWorkbook, 0, false);
        AddLayoutButtons(list, HasPermission("ui_table_user_mg"));
    }
    // Runs once all children have joined; an item added to the form after this would miss the
    // styling.
    StyleFormItems(form);
    AdoptChildren(form);
    AddButtonBar();
}
