// The sales-order editor's form: the title, the header in five columns from "ui_pss_s_order",
// the line buttons and the goods list; the bottom bar is the order editor's.

#include "Tavo/controls/Palette.h"
#include "Tavo/schema/registry/ItemFlags.h"
#include "Tavo/pss/sales/RZPSSSalesOrderDlg.h"

#include "Tavo/core/Session.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/schema/registry/UITableDef.h"
#include "platform/base/CodePage.h"

#include <initializer_list>

namespace
{

constexpr int kSoMargin = 10;
constexpr int kSoCaption = 80;
constexpr int kSoRow = 28;
constexpr int kSoTallRow = 32;
constexpr int kSoTop = 8;
constexpr int kSoCaptionBand = 30;


} // namespace

// Builds the form from the top down: the form item, hidden ids, title, five header rows, line
// buttons and the goods list with its columns. Positions are worked out from the requested size,
// with 1200 by 760 as the fallback when no size is given.
void CRZPSSSalesOrderDlg::BuildForm()
{
    UseRequestedSizeForLayout();
    const int W = m_requestedWidth > 0 ? m_requestedWidth : 1200;
    const int H = m_requestedHeight > 0 ? m_requestedHeight : 760;
    const int m = kSoMargin;
    // Width of one of the five header columns. For W = 1200 this is (1200 - 20 - 8) / 5 = 234, so
    // the columns start at 10, 244, 478, 712 and 946.
    const int K = (W - 2 * m - 8) / 5;
    const UITableDef* layout = theTableContainer.FindUITable("ui_pss_s_order");
    // Decides how the carrier row is laid out further down; without a session the vehicle layout
    // is used.
    const bool drivers = theSession != nullptr && theSession->dispatchType == "driver";

    // Only an order that already has an id shows its state stamp.
    if (!m_record.GetValue("id").IsEmpty())
        m_showStateStamp = 1;
    const CString state = m_record.GetValue("pss_state");

    auto* form = new CControlItem;
    form->name = m_tableName;
    form->table_name = m_tableName;
    form->type = "table";
    form->db_type = "table";
    form->namealign = kAlignCenter;
    form->valuealign = kAlignCenter;
    // The caption rectangle has no height, so the form's whole area below kSoTop belongs to its
    // value part.
    form->name_rc.SetRect(0, kSoTop, W, 0);
    form->value_rc.SetRect(0, kSoTop, W, H);
    form->name_font_name = "微软雅黑";
    form->name_font_size = 9;
    form->name_font_weight = 400;
    form->value_font_name = "微软雅黑";
    form->value_font_size = 11;
    form->value_font_weight = 800;
    // Added first, so that the fields get their control ids as they join it.
    AddItem(form);
    // These ids have no place on the visible form but must be there for code that looks them up by
    // name, as AddGoodsFromStock does with warehouse_id. Only department_id is filled here, as
    // value and default alike.
    for (const char* name : {"id", "customer_id", "warehouse_id", "department_id"}) {
        if (CControlItem* hidden = AddHiddenField(*form, name);
            hidden != nullptr && CString(name) == "department_id") {
            hidden->value = m_record.GetValue("department_id");
            hidden->default_value = hidden->value;
        }
    }

    // The company's heading over the form: the department's title, else the company's name.
    auto* title = new CControlItem;
    title->name = "pss_s_order_title";
    title->type = "title";
    title->name_rc.SetRect(m, kSoTop, W - m, kSoTop + kSoRow);
    title->value_rc = title->name_rc;
    title->SetFontSpec("微软雅黑", 14, 800, TRUE, FALSE);
    title->SetFontSpec("微软雅黑", 14, 800, FALSE, FALSE);
    title->namealign = kAlignMiddle | kAlignCenter;
    CString heading = theSession != nullptr ? theSession->departmentTitle : CString();
    if (heading.IsEmpty() && theSession != nullptr)
        heading = theSession->companyName;
    // The session's text is UTF-8 and is converted before 销售订单 is joined to it. Without a session
    // the heading is empty and the title reads 销售订单 alone.
    title->displayname = CString(platform::Utf8ToGbkString(heading.str()).c_str()) + "销售订单";
    AddItem(title);

    // Creates a header field, places it from the "ui_pss_s_order" layout and adds it to the form.
    // The result may be null, so callers that go on to change the item test it first.
    const auto field = [&](const char* name, const char* kind, int x, int y, int valueWidth, int height,
                           bool readOnly) -> CControlItem* {
        auto* item = new CControlItem;
        item->name = name;
        (void)ApplyColumnDef(item, layout, kind, x, y, kSoCaption, valueWidth, height, true);
        item->namealign = kAlignRight;
        if (readOnly)
            item->fmt |= kFmtReadOnly;
        // The form owns a child only once it has accepted it; a refused one has to be deleted here
        // or it would leak.
        if (!form->AddChild(item)) {
            delete item;
            return nullptr;
        }
        return item;
    };
    // A checkbox has no separate value part, so its width is given as the caption's. It starts 12
    // into the column and is K - 12 wide, which makes it end at the column's edge: 222 wide for K
    // = 234.
    const auto check = [&](const char* name, int x, int y, int height) {
        auto* item = new CControlItem;
        item->name = name;
        (void)ApplyColumnDef(item, layout, "checkbox", x + 12, y, K - 12, 0, height, false);
        item->fmt |= kFmtTransparent;
        if (!form->AddChild(item))
            delete item;
    };
    const auto col = [&](int k) { return m + k * K; };
    // Value widths for a field across one or two columns, after its caption of 80. For K = 234
    // they are 154 and 388, so a double field in column 0 ends at 10 + 80 + 388 = 478, just where
    // column 2 begins.
    const int one = K - kSoCaption;
    const int two = 2 * K - kSoCaption;
    const int y1 = kSoTop + 42;

    (void)field("making_time", "date", col(0), y1, one, kSoRow, false);
    (void)field("p_out_time", "date", col(1), y1, one, kSoRow, false);
    (void)field("out_time", "edit", col(2), y1, one, kSoRow, true);
    (void)field("warehouse_name", "edit", col(3), y1, one, kSoRow, true);
    (void)field("order_number", "edit", col(4), y1, one, kSoRow, false);

    const int y2 = y1 + kSoRow;
    (void)field("customer_name", "edit", col(0), y2, two, kSoRow, true);
    (void)field("consignee_contact", "edit", col(2), y2, one, kSoRow, false);
    (void)field("consignee_phone", "edit", col(3), y2, one, kSoRow, false);
    if (CControlItem* shown = field("pss_state", "edit", col(4), y2, one, kSoRow, true))
        shown->text_color = kPaletteOrderStateText;

    const int y3 = y2 + kSoRow;
    (void)field("carrier_name", "combo", col(0), y3, one, kSoRow, false);
    // With driver dispatch the driver is picked from a combo and the fourth column stays empty.
    // Otherwise the vehicle is picked and the driver's name is typed beside it. Either way
    // driver_name and driver_phone are added exactly once, so code that reads them need not know
    // the mode.
    if (drivers) {
        if (CControlItem* driver = field("driver_name", "combo", col(1), y3, one, kSoTallRow, false))
            (void)GetOrAddTableContainer(*driver);
        (void)field("driver_phone", "edit", col(2), y3, one, kSoTallRow, false);
    } else {
        if (CControlItem* vehicle = field("vehicle_number", "combo", col(1), y3, one, kSoTallRow, false))
            (void)GetOrAddTableContainer(*vehicle);
        (void)field("driver_name", "edit", col(2), y3, one, kSoTallRow, false);
        (void)field("driver_phone", "edit", col(3), y3, one, kSoTallRow, false);
    }
    (void)field("total_fee", "edit", col(4), y3, one, kSoTallRow, true);

    const int y4 = y3 + kSoRow;
    (void)field("freight_fee", "edit", col(0), y4, one, kSoTallRow, false);
    check("is_freight_share", col(1), y4, kSoTallRow);
    (void)field("stevedore", "combo", col(2), y4, one, kSoTallRow, false);
    (void)field("loading_fee", "edit", col(3), y4, one, kSoTallRow, false);
    check("is_loading_share", col(4), y4, kSoTallRow);

    const int y5 = y4 + kSoRow;
    (void)field("o_type", "combo", col(0), y5, one, kSoRow, true);
    if (CControlItem* receiver = field("receiver", "combo", col(1), y5, one, kSoRow, false)) {
        // Code and description of a choice both come from "name", so picking a receiver yields the
        // name and not a separate id.
        receiver->table_code_item_name = "name";
        receiver->table_descr_item_name = "name";
        (void)GetOrAddTableContainer(*receiver);
    }
    (void)field("remark", "edit", col(2), y5, two, kSoRow, false);
    (void)field("op_name", "edit", col(4), y5, one, kSoRow, true);

    // The line buttons; 复制添加 and 删除行 share a style name, so each is found by its id.
    const int toolY = y1 + 184;
    // In state "5" and in "verified" the lines can no longer be copied or deleted from here, while
    // the two label buttons remain.
    const bool lineButtons = state != "5" && state != "verified";
    const struct {
        const char* style;
        const char* caption;
        int id;
        int width;
        int advance;
        bool shown;
    } lineBar[] = {
        {"delete_button", "复制添加", kCmdCopyNew, 70, 76, lineButtons},
        {"delete_button", "删除行", kCmdDeleteRow, 70, 76, lineButtons},
        {"prev_button", "打商品标签", kCmdPrintGoodsLabels, 80, 90, true},
        {"next_button", "打托盘标签", kCmdPrintPalletLabels, 80, 0, true},
    };
    // The advance is added only for buttons that are shown, so the bar closes up. With all four
    // the buttons start at 45, 121, 197 and 287; with the line buttons gone the labels start at 45
    // and 135.
    int x = m + 35;
    for (const auto& button : lineBar) {
        if (!button.shown)
            continue;
        // A button that exists already is moved to its place instead of being added twice.
        CControlItem* made = FindItemById(button.id);
        if (made == nullptr)
            made = AddButtonItem(button.style, button.caption, button.id, x, toolY, button.width, 22);
        else
            made->name_rc.SetRect(x, toolY, x + button.width, toolY + 22);
        if (made != nullptr)
            made->fmt |= kFmtUnscaled;
        x += button.advance;
    }

    // The list and its columns are set up only when the form has no such list yet.
    CControlItem* list = FindItemIn(m_tableName, kGoodsList);
    if (list == nullptr) {
        list = new CControlItem;
        list->name = kGoodsList;
        list->table_name = kGoodsList;
        list->ui_table = "ui_pss_s_order_goods_list";
        list->type = "list";
        list->db_type = "table";
        list->displayname = "货物列表:";
        list->fmt |= kFmtNumeric | kFmtOwnColumns | kFmtFramed | kFmtListNoSorting;
        list->grid_color = kPaletteGrey230GridLine;
        const int yL = toolY + 28;
        // The caption has no height, so the grid begins at the same yL. With H = 760 it runs from
        // 262 to 640, which leaves room below for the remaining bars.
        list->name_rc.SetRect(m, yL, m + 200, yL);
        list->value_rc.SetRect(m, yL, W - m, H - 50 - kSoCaptionBand - 40);
        if (!form->AddChild(list)) {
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
        }
    }
    AddLayoutButtons(list, HasPermission("ui_table_user_mg"));
    // Styling and adoption work on the form's children, so both come after the last field, and the
    // list, has joined it.
    StyleFormItems(form);
    AdoptChildren(form);
    AddButtonBar();
}

