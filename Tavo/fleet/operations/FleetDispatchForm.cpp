// The choice of the dispatch order's form, its header row and goods list, and the adjustments
// every form gets whether built in code or designed by the company.

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/combo/MyDateTimeCtrl.h"
#include "Tavo/fleet/operations/RZFleetDispatchDlg.h"
#include "Tavo/framework/forms/FormFields.h"
#include "Tavo/framework/items/FormItem.h"
#include "Tavo/schema/registry/ItemFlags.h"

#include "Tavo/core/Session.h"
#include "Tavo/fleet/FleetFormHeading.h"
#include "Tavo/fleet/operations/FleetDispatchGrid.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/schema/registry/UITableDef.h"
#include "platform/base/CodePage.h"
#include "src/text/Utf8Literal.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

namespace
{

// A batch number's sixteen characters.
constexpr int kBatchBoxWidth = 120;
// The least gap between the header's fields.
constexpr int kHeaderFieldGap = 8;
// A caption's text is drawn four pixels in from its edge; as much again keeps it off the box.
constexpr int kHeaderCaptionPadding = 8;

// The value kinds of the goods columns the layouts place.
const char* GoodsValueKind(std::string_view name)
{
    if (name == "piece")
        return "int";
    if (name == "weight" || name == "actual_weight" || name == "volume" || name == "price" ||
        name == "lift_price" || name == "weight_price" || name == "volume_price")
        return "float";
    if (name == "goods_name" || name == "package_name" || name == "price_type" || name == "tax_rate" ||
        name == "goods_remark")
        return "string";
    return "money";
}

struct GoodsColumnShape {
    const char* name;
    const char* kind;
    int width; // in pixels, from the unit
    UINT fmt;
    int length;
    bool emptyDefault;
};

void MakeRememberedCombo(CControlItem* column, const char* table)
{
    column->type = "combo";
    column->table_name = table;
    column->table_code_item_name = "id";
    column->table_descr_item_name = "name";
}

} // namespace

CString CRZFleetDispatchDlg::DefaultTitle()
{
    return FleetFormHeading(u8"派车单");
}

void CRZFleetDispatchDlg::AddHeaderRow(CControlItem* root, const UITableDef* table,
                                       const FleetDispatchGrid& grid, int y, int w0)
{
    const int h = grid.itemHeight;
    const int cw = grid.column;
    const bool withTime = SessionOrDefaults().acceptDateHasTime;
    auto place = [&](const char* name, const char* kind, int x, int captionWidth, int valueWidth) {
        auto* item = new CControlItem;
        item->name = name;
        const int right = ApplyColumnDef(item, table, kind, x, y, captionWidth, valueWidth, h, true);
        item->value = item->default_value = m_record.GetValue(name);
        if (!root->AddChild(item))
            delete item;
        return right;
    };
    int x = place("origin_station", "combo", grid.left, w0, 120);
    x = place("dest_station", "combo", x + 16, w0, 120);
    x = place("supplier", "combo", x + w0, 2 * w0, 140);
    (void)place("batch_number", "edit", x, w0, 120);
    if (CControlItem* batch = root->FindItemSz("batch_number")) {
        batch->fmt |= kFmtReadOnly;
        batch->value.Empty();
        batch->default_value.Empty();
    }
    (void)place("dispatch_time", withTime ? "datetime" : "date",
                grid.width - 3 * cw - grid.left - w0 - (cw + 20), cw, withTime ? 2 * cw : 2 * cw - 20);
    FitHeaderRow(root, w0);
    (void)place("number", "edit", grid.width - grid.left - w0 - (cw + 20), w0, cw + 20);
    if (CControlItem* number = root->FindItemSz("number"))
        number->value = number->default_value = CString();
}

void CRZFleetDispatchDlg::FitHeaderRow(CControlItem* root, int captionWidth)
{
    CControlItem* origin = root->FindItemSz("origin_station");
    CControlItem* dest = root->FindItemSz("dest_station");
    CControlItem* supplier = root->FindItemSz("supplier");
    CControlItem* batch = root->FindItemSz("batch_number");
    CControlItem* time = root->FindItemSz("dispatch_time");
    if (origin == nullptr || dest == nullptr || supplier == nullptr || batch == nullptr || time == nullptr)
        return;
    // A caption's text with the room its drawing keeps on either side.
    auto captionRoom = [this](const CControlItem* item) {
        CSize text;
        MeasureText(item->displayname.GetString(), text);
        return static_cast<int>(text.cx) + kHeaderCaptionPadding;
    };
    // The time's caption stands right-aligned against its box: its rectangle, which is what
    // it covers, ends where its text begins, not a whole column to the left.
    time->name_rc.left = std::max(time->name_rc.left, time->name_rc.right - captionRoom(time));
    batch->name_rc.right = batch->name_rc.left + std::max(captionWidth, captionRoom(batch));
    int shortage = kBatchBoxWidth - (time->name_rc.left - batch->name_rc.right);
    // Each giver of room below yields what it can spare, up to what is still short.
    auto take = [&shortage](int spare) {
        const int taken = std::clamp(spare, 0, std::max(shortage, 0));
        shortage -= taken;
        return taken;
    };
    auto moveLeft = [](std::initializer_list<CControlItem*> fields, int by) {
        for (CControlItem* field : fields) {
            field->name_rc.OffsetRect(-by, 0);
            field->value_rc.OffsetRect(-by, 0);
        }
    };
    // The carrier's caption gives up its blank left part (its text stands at the right).
    const int captionSpare = take(supplier->name_rc.Width() - captionRoom(supplier));
    supplier->name_rc.left += captionSpare;
    moveLeft({supplier, batch}, captionSpare);
    // The gaps before the carrier and before the destination close to the least gap.
    moveLeft({supplier, batch}, take(supplier->name_rc.left - dest->value_rc.right - kHeaderFieldGap));
    moveLeft({dest, supplier, batch}, take(dest->name_rc.left - origin->value_rc.right - kHeaderFieldGap));
    // The carrier's box narrows to the stations' width.
    const int carrierSpare = take(supplier->value_rc.Width() - dest->value_rc.Width());
    supplier->value_rc.right -= carrierSpare;
    moveLeft({batch}, carrierSpare);
    // The time's box keeps only what its date and time need.
    CSize digits;
    MeasureText("2014", digits);
    const int kind =
        time->type == ControlKind::Date ? CMyDateTimeCtrl::KIND_DATE : CMyDateTimeCtrl::KIND_DATETIME;
    // The measure pads by four pixels; the layout insets a date box by one on each side.
    const int timeNeeds = CMyDateTimeCtrl::FittingWidth(static_cast<int>(digits.cx) - 4, kind) + 2;
    const int timeSpare = take(time->value_rc.Width() - timeNeeds);
    time->value_rc.left += timeSpare;
    time->name_rc.OffsetRect(timeSpare, 0);
    batch->value_rc.left = batch->name_rc.right;
    batch->value_rc.right =
        std::max(batch->value_rc.left, std::min(batch->value_rc.left + kBatchBoxWidth, time->name_rc.left));
}

void CRZFleetDispatchDlg::AddGoodsList(CControlItem* root, const UITableDef* table,
                                       const FleetDispatchGrid& grid, int y, bool layoutB)
{
    CControlItem* list = NewFormItem(kGoodsList, "list");
    list->ui_table = kUITable;
    list->alias = "dl";
    list->fmt |= kFmtNumeric | kFmtReadOnly | kFmtFramed | kFmtNoSequence;
    list->grid_color = kPaletteGridLine;
    const int listHeight = layoutB ? 5 * grid.row - 3 : 5 * grid.row - 8;
    list->name_rc.SetRect(grid.left, y, grid.left, y);
    list->value_rc.SetRect(grid.left, y, grid.ColumnX(12), y + listHeight);

    const int u = layoutB ? 12 * grid.column / 17 - 1 : 12 * grid.column / 19 - 1;
    const int package = u + u / 9;
    const GoodsColumnShape columnsA[] = {
        {"goods_name", "goods", 2 * u, 0, 0, false},
        {"package_name", "goods", package, 0, 64, false},
        {"piece", "edit", u, 0x10, 0, false},
        {"weight", "edit", u, 0x10, 0, false},
        {"actual_weight", "edit", u, 0x10, 0, false},
        {"price_type", "combo", u, 0x20a, 0, true},
        {"price", "edit", u, 0, 0, false},
        {"freight", "edit", u, 0x10, 0, false},
        {"tax_rate", "combo", u, 0x20a, 0, true},
        {"lift_price", "edit", u, 0, 0, false},
        {"lift_fee", "edit", u, 0x10, 12, false},
        {"delivery_fee", "edit", u, 0x10, 12, false},
        {"delay_unloading_fee", "edit", u, 0x10, 12, false},
        {"advanced_fee", "edit", u, 0x10, 0, false},
        {"no_tax_fee", "edit", u + 16, 0x200, 0, false},
        {"overtime_pay", "edit", u, 0x10, 0, false},
        {"goods_remark", "edit", 2 * u, 0x10, 0, false},
    };
    const GoodsColumnShape columnsB[] = {
        {"goods_name", "goods", 2 * u, 0, 0, false},
        {"package_name", "goods", package, 0, 64, false},
        {"piece", "edit", u, 0x10, 0, false},
        {"weight", "edit", u, 0x10, 0, false},
        {"volume", "edit", u, 0x10, 0, false},
        {"price_type", "combo", u, 0x20a, 0, false},
        {"price", "edit", u, 0, 0, false},
        {"freight", "edit", u, 0x10, 0, false},
        {"tax_rate", "combo", u, 0, 0, true},
        {"pickup_fee", "edit", u, 0x10, 0, false},
        {"delivery_fee", "edit", u, 0x10, 0, false},
        {"delay_unloading_fee", "edit", u, 0x10, 0, false},
        {"cargo_deposit", "edit", u, 0x10, 0, false},
        {"no_tax_fee", "edit", u + 16, 0x200, 0, false},
        {"goods_remark", "edit", 2 * u - 8, 0x10, 0, false},
    };
    const bool remembered = !SessionOrDefaults().notMemoryGoodsNamePackage;
    auto addColumn = [&](const GoodsColumnShape& shape) {
        auto* column = new CControlItem;
        column->name = shape.name;
        const bool goods = std::string_view(shape.kind) == "goods";
        (void)ApplyColumnDef(column, table, goods ? "edit" : shape.kind, 0, 0, shape.width, 0,
                             grid.itemHeight, false);
        column->db_type = GoodsValueKind(shape.name);
        if (goods && remembered)
            MakeRememberedCombo(column, std::string_view(shape.name) == "goods_name" ? "RZ_GOODS_NAME"
                                                                                     : "RZ_PACKAGE_NAME");
        column->fmt |= shape.fmt | kFmtColumnNoSorting;
        if (shape.length > 0)
            column->length = shape.length;
        if (shape.emptyDefault)
            column->default_value.Empty();
        column->namealign = kAlignCenter;
        column->valuealign = kAlignCenter;
        if (!list->AddChild(column))
            delete column;
    };
    if (layoutB) {
        for (const GoodsColumnShape& shape : columnsB)
            addColumn(shape);
        if (CControlItem* goods = list->FindItemSz("goods_name"))
            goods->displayname.Empty();
    } else {
        for (const GoodsColumnShape& shape : columnsA)
            addColumn(shape);
        if (CControlItem* goods = list->FindItemSz("goods_name"))
            goods->displayname = "货物名称";
    }
    if (CControlItem* piece = list->FindItemSz("piece"))
        piece->displayname = "数量(件)";
    if (!root->AddChild(list)) {
        delete list;
        return;
    }
    GetOrAddTableContainer(*list);
}

void CRZFleetDispatchDlg::PrepareDesignedGoodsList(CControlItem* list)
{
    list->table_name = kGoodsList;
    list->ui_table = kUITable;
    list->type = "list";
    list->db_type = "table";
    list->alias = "dl";
    list->displayname.Empty();
    list->fmt |= kFmtNumeric | kFmtReadOnly | kFmtFramed | kFmtNoSequence;
    list->grid_color = kPaletteGridLine;
    GetOrAddTableContainer(*list);
    const bool remembered = !SessionOrDefaults().notMemoryGoodsNamePackage;
    for (CControlItem* column : list->GetChildren()) {
        column->fmt |= kFmtColumnNoSorting;
        const std::string_view name = column->name.str();
        if (name == "volume" || name == "weight" || name == "weight_price" || name == "volume_price") {
            column->db_type = "float";
            column->length = 12;
        } else if (name == "goods_remark") {
            column->db_type = "string";
            column->length = 255;
        } else if (name == "package_name") {
            column->db_type = "string";
            column->length = 64;
        }
        if (name == "goods_name" || name == "package_name") {
            if (remembered) {
                MakeRememberedCombo(column, name == "goods_name" ? "RZ_GOODS_NAME" : "RZ_PACKAGE_NAME");
            } else {
                column->type = "edit";
                column->table_name.Empty();
            }
        }
    }
}

CControlItem* CRZFleetDispatchDlg::BuildForm()
{
    const CString layout = SessionOrDefaults().dispatchUi;
    CControlItem* root = nullptr;
    if (layout == "custom") {
        root = LoadPrintTemplate("dispatch_ui");
        if (root != nullptr && root->GetChildCount() == 0) {
            delete root;
            root = nullptr;
        }
        if (root != nullptr) {
            root->name_font_size = 0;
            root->value_font_size = 0;
            if (CControlItem* goods = root->FindItemSz(kGoodsList))
                PrepareDesignedGoodsList(goods);
        }
    }
    if (root == nullptr)
        root = BuildLayoutByCode(layout == "custom" || layout.IsEmpty() ? CString("d1") : layout, FALSE);
    AdjustForm(root);
    return root;
}

void CRZFleetDispatchDlg::PlaceHistoryButton(CControlItem* field, int command)
{
    if (field == nullptr)
        return;
    CControlItem* existing = FindItemById(command);
    if (SessionOrDefaults().notShowConsignmentHistory) {
        if (existing != nullptr) {
            RemoveItem(existing);
            delete existing;
        }
        field->fmt &= ~kFmtAltValueRect;
        field->alt_value_rc.SetRectEmpty();
        return;
    }
    if (existing != nullptr)
        return;
    field->alt_value_rc = field->value_rc;
    field->alt_value_rc.right -= field->value_rc.Width() / 5 + 10;
    field->fmt |= kFmtAltValueRect;
    const int top = field->value_rc.top + (field->value_rc.Height() - 22) / 2;
    AddButtonItem("small_button", "发货历史", command, field->alt_value_rc.right, top, 72, 22);
}

void CRZFleetDispatchDlg::TakeTitle(CControlItem* root)
{
    CControlItem* title = root->FindItemSz("title");
    if (title != nullptr && title->parent == root) {
        (void)root->RemoveChild(title);
        if (CControlItem* own = FindItem("title")) {
            // A form built again finds the title it gave the dialog before.
            RemoveItem(own);
            delete own;
        }
        title->tab_order = -1;
        AddItem(title);
    } else {
        title = FindItem("title");
        if (title == nullptr) {
            title = new CControlItem;
            title->name = "title";
            title->type = "text";
            title->tab_order = -1;
            AddItem(title);
        }
    }
    title->value = title->displayname.IsEmpty()
                       ? DefaultTitle()
                       : CString(platform::GbkToUtf8String(title->displayname.str()).c_str());
}

void CRZFleetDispatchDlg::AdjustForm(CControlItem* root)
{
    (void)FieldOrAdded(*root, "id", "id");
    SetUpPartyLookups(root);
    const CSession& session = SessionOrDefaults();
    for (const auto& [name, option] : {std::pair{"unit_of_weight", &session.unitOfWeight},
                                       std::pair{"unit_of_volume", &session.unitOfVolume}}) {
        if (CControlItem* unit = FieldOrAdded(*root, name, "string"))
            unit->value = *option;
    }
    if (CControlItem* volume = root->FindItemSz("unit_of_volume"))
        volume->namealign |= kAlignComboOptions;
    if (CControlItem* vehicle = root->FindItemSz("vehicle_number");
        vehicle != nullptr && vehicle->type == ControlKind::Combo)
        GetOrAddTableContainer(*vehicle);
    (void)FieldOrAdded(*root, "cargo_deposit", "money");
    if (CControlItem* remark = root->FindItemSz("remark")) {
        remark->type = "combo";
        remark->table_name = "RZ_REMARK_HISTORY";
        remark->table_code_item_name = "id";
        remark->table_descr_item_name = "remark";
        remark->table_type_item_name = "remark_type";
        remark->table_type_item_value = "dispatch";
    }
    TakeTitle(root);
    AddDepartmentItem(root);
    MarkRequiredItems(root);
}

void CRZFleetDispatchDlg::SetUpPartyLookups(CControlItem* root)
{
    if (CControlItem* consignor = root->FindItemSz("consignor_name")) {
        consignor->fmt |= kFmtComboUp;
        consignor->fmt2 |= kFmt2LookupCombo;
        consignor->table_code_item_name = "id";
        consignor->table_descr_item_name = "consignor_name";
        GetOrAddTableContainer(*consignor);
        if (SessionOrDefaults().accountType == "custom") {
            consignor->type = "edit";
            consignor->fmt |= kFmtReadOnly;
            consignor->value_color = kPaletteRequiredCaption;
        } else {
            consignor->type = "combo";
        }
    }
    if (CControlItem* consignee = root->FindItemSz("consignee_name")) {
        consignee->fmt |= kFmtComboUp;
        consignee->type = "combo";
        consignee->table_type_item_name.Empty();
        consignee->table_type_item_value.Empty();
        consignee->table_code_item_name = "id";
        consignee->table_descr_item_name = "consignee_name";
        GetOrAddTableContainer(*consignee);
    }
    PlaceHistoryButton(root->FindItemSz("consignor_name"), 1987);
    PlaceHistoryButton(root->FindItemSz("consignee_name"), 1423);
    for (const char* name : {"consignor_contact", "consignee_contact"}) {
        if (CControlItem* contact = root->FindItemSz(name)) {
            contact->fmt |= kFmtComboUp | kFmtColumnList;
            contact->type = "combo";
            GetOrAddTableContainer(*contact);
        }
    }
    if (CControlItem* contact = root->FindItemSz("consignor_contact"))
        contact->table_descr_item_name = "consignor_contact";
    for (const char* name :
         {"consignor_phone", "consignee_phone", "consignor_address", "consignee_address"}) {
        if (CControlItem* field = root->FindItemSz(name)) {
            field->fmt |= kFmtComboUp;
            field->type = "combo";
        }
    }
}

void CRZFleetDispatchDlg::MarkRequiredItems(CControlItem* root)
{
    // A designed form marks its required items by alignment; the builders by the red caption.
    std::vector<CControlItem*> pending(root->GetChildren().begin(), root->GetChildren().end());
    while (!pending.empty()) {
        CControlItem* item = pending.back();
        pending.pop_back();
        if ((item->valuealign & kAlignRequired) != 0)
            item->value_color = kPaletteRequiredCaption;
        item->fmt2 &= ~kFmt2OrderFormField;
        pending.insert(pending.end(), item->GetChildren().begin(), item->GetChildren().end());
    }
}
