// Layout t3 of the T-order form: base data, the two parties side by side, a grid of goods
// lines, a fee block of six fields a row and a remark row; "t3r" adds the rebate fields.

#include "Tavo/tms/torders/RZTMSTOrderDlg.h"
#include "Tavo/schema/registry/ItemFlags.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/schema/registry/UITableDef.h"
#include "Tavo/store/EntryPoints.h"
#include "Tavo/tms/torders/TOrderFormParts.h"
#include "src/params/ParamItem.h"

#include <string>
#include <vector>

namespace
{

constexpr int kT3RowHeight = 28;

} // namespace

CControlItem* CRZTMSTOrderDlg::BuildLayoutT3(bool rebate)
{
    const int width = FormWidth();
    const int Hf = FormHeight();
    m_designRect = CRect(0, 0, width, Hf);
    int M = m_sideMargin;
    const int A = FitLabelWidth(80);
    const int P = (width - 2 * M) / 4;
    const int Q = P - A;
    CControlItem* root = MakeRoot();
    torder_form::CFormWriter form(*this, *root);
    const bool project = DialogEnvironment().IsProjectEnabled();
    const auto container = [this](CControlItem* item) {
        if (item != nullptr)
            GetOrAddTableContainer(*item);
    };
    // Every field below the first row shows the line under its value.
    const auto field = [&form](const char* name, const char* kind, int lw, int fw) {
        CControlItem* item = form.Add(name, kind, lw, fw);
        if (item != nullptr)
            item->valuealign = kAlignUnderline | kAlignLeft;
        return item;
    };

    // 基础信息: the first row is 32 high, the others 28.
    form.y = 30 + kT3RowHeight;
    form.height = torder_form::kRowHeight;
    form.Title("base_info_title", "基础信息", M, width - M);
    form.x = M + 80;
    if (CControlItem* origin = form.Add("origin_station", "combo", A - A / 3, Q - A / 3)) {
        origin->fmt |= kFmtTransparent;
        origin->value_color = kPaletteMarkedCaption;
        origin->table_descr_item_name = "origin_address";
    }
    if (CControlItem* dest = form.Add("dest_station", "combo", A - A / 3, Q - A / 3)) {
        dest->fmt |= kFmtTransparent;
        dest->value_color = kPaletteMarkedCaption;
        dest->table_descr_item_name = "name";
    }
    form.x = width - M - 2 * P;
    if (CControlItem* time = form.Add("order_time", "date", A, Q)) {
        time->fmt |= kFmtTransparent;
        time->default_value = m_record.GetValue("order_time");
    }
    if (CControlItem* number = form.Add("order_number", "edit", A, Q)) {
        number->fmt |= kFmtTransparent;
        number->valuealign = kAlignLeft;
    }
    form.y += torder_form::kRowHeight;
    form.height = kT3RowHeight;
    const auto row = [&form, &M] {
        form.x = M;
    };
    const auto next = [&form, &M] {
        form.y += kT3RowHeight;
        form.x = M;
    };
    const auto marked = [&](const char* name, const char* kind) {
        CControlItem* item = field(name, kind, A, Q);
        if (item != nullptr)
            item->fmt |= kFmtTransparent;
        return item;
    };
    const auto fromRecord = [&](const char* name) {
        if (CControlItem* item = marked(name, "combo")) {
            item->default_value = m_record.GetValue(name);
            container(item);
            return item;
        }
        return static_cast<CControlItem*>(nullptr);
    };
    row();
    if (project) {
        fromRecord("project_name");
        fromRecord("project_type");
    }
    if (CControlItem* customer = fromRecord("customer_name"))
        customer->value_color = kPaletteRequiredCaption;
    marked("customer_number", "edit");
    if (!project)
        marked("in_number", "edit");
    next();
    if (project) {
        if (CControlItem* from = field("origin_address", "combo", A, Q)) {
            from->fmt |= kFmtTransparent | kFmtColumnList;
            from->fmt2 |= kFmt2OrderCombo;
            from->table_descr_item_name = "origin_address";
            from->default_value = "origin_address|dest_address";
            container(from);
        }
        if (CControlItem* to = field("dest_address", "combo", A, Q))
            to->table_descr_item_name = "name";
    }
    marked("pickup_date", "date");
    marked("service_date", "date");

    // 联系信息: the consignor column first, then the consignee column.
    next();
    form.Title("contact_info_title", "联系信息", M, width - M);
    const char* sides[2][4] = {{"consignor_name", "consignor_contact", "consignor_phone", "consignor_address"},
                               {"consignee_name", "consignee_contact", "consignee_phone", "consignee_address"}};
    const int top = form.y;
    for (int side = 0; side < 2; ++side) {
        form.y = top;
        for (const char* name : sides[side]) {
            form.y += kT3RowHeight;
            form.x = side == 0 ? M : M + 2 * P;
            CControlItem* item = field(name, "combo", A, A + 2 * Q);
            if (item == nullptr)
                continue;
            const std::string text = name;
            if (text == "consignee_name" || text == "consignee_phone")
                item->value_color = kPaletteRequiredCaption;
            if (text == "consignee_contact")
                item->length = 32;
            if (text.find("_name") != std::string::npos || text.find("_contact") != std::string::npos)
                container(item);
        }
    }

    // 货物信息: the goods grid.
    next();
    form.Title("cargo_info_title", "货物信息", M, width - M);
    form.y += kT3RowHeight;
    // The goods grid is taller where the company keeps the fees off the form.
    const int left = (FeesHidden() ? 2 : 1) * (project ? 140 : 168);
    auto* grid = new CControlItem;
    grid->name = kGoodsList;
    grid->table_name = kGoodsList;
    grid->ui_table = "ui_table_rz_t_order_cargo_list";
    grid->type = "list";
    grid->db_type = "table";
    grid->alias = "l";
    grid->name_rc = CRect(M, form.y, M + A, form.y);
    grid->value_rc = CRect(M, form.y, width - M, form.y + left);
    grid->grid_color = kPaletteGridLine;
    grid->fmt |= kFmtNumeric | kFmtOwnColumns | kFmtListNoSorting | kFmtNoSequence;
    grid->name_font_weight = 500;
    grid->value_font_weight = 600;
    if (root->AddChild(grid)) {
        container(grid);
        SetupEditableColumns(grid);
        // The designer's copy of the form has no layout buttons of the dialog's own.
        if (!m_designMode)
            AddLayoutButtons(grid, true);
    } else {
        delete grid;
    }
    form.y += left;

    // 费用信息: six slots a row from 20 px.
    form.x = M;
    form.Title("fee_info_title", "费用信息", M, width - M);
    m_sideMargin = M = 20;
    const int lw = A - 10;
    const int S = (width - 40) / 6;
    const int fw = S - lw;
    const auto fee = [&](const char* name, const char* kind) { return field(name, kind, lw, fw); };
    next();
    if (CControlItem* delivery = fee("delivery_type", "combo")) {
        delivery->fmt |= kFmtTransparent;
        delivery->fmt2 |= kFmt2OrderCombo;
        delivery->default_value = m_record.GetValue("delivery_type");
    }
    if (CControlItem* currency = fee("currency", "combo")) {
        currency->fmt |= kFmtReadOnly;
        const CString last = GetConfigValue("currency");
        currency->default_value = last.IsEmpty() ? CString("CNY") : last;
    }
    if (CControlItem* priceType = fee("price_type", "combo"))
        priceType->fmt |= kFmtReadOnly;
    if (CControlItem* vehicle = fee("vehicle_type", "combo")) {
        vehicle->fmt |= kFmtTransparent;
        vehicle->fmt2 |= kFmt2OrderCombo;
        vehicle->default_value = m_record.GetValue("vehicle_type");
        vehicle->table_descr_item_name = "name";
    }
    fee("price", "edit");
    fee("freight", "edit");
    next();
    for (const char* name : {"pickup_fee", "delivery_fee", "unloading_fee", "packing_fee", "upstairs_fee"})
        fee(name, "edit");
    if (CControlItem* total = fee("total_fee", "edit")) {
        total->fmt |= kFmtReadOnly;
        FillFeeContainer(total);
    }
    next();
    fee("collect", "edit");
    fee("collection_fee", "edit");
    if (CControlItem* tax = fee("tax_rate", "combo"))
        tax->fmt |= kFmtReadOnly;
    fee("tax_amount", "edit");
    if (rebate) {
        fee("rebate", "edit");
        if (CControlItem* paid = fee("is_rebate_paid", "combo"))
            paid->fmt |= kFmtReadOnly;
    }

    // 备注信息: remark spans two slots and the salesman takes the sixth, as in layout t1.
    next();
    form.Title("remark_info_title", "备注信息", 20, width - 20);
    next();
    if (CControlItem* receipt = fee("receipt_type", "combo"))
        receipt->fmt |= kFmtReadOnly;
    fee("number_of_receipt", "edit");
    fee("spec_request", "edit");
    field("remark", "edit", lw, 2 * fw + lw);
    if (CControlItem* salesman = fee("salesman", "combo"))
        salesman->fmt |= kFmtComboEmptyEntry;
    root->value_rc.bottom = Hf;
    return root;
}

void CRZTMSTOrderDlg::BuildListColumns(CControlItem* list)
{
    if (list == nullptr || list->name != kGoodsList)
        return;
    const UITableDef* table = theTableContainer.FindUITable(list->ui_table.str());
    if (table == nullptr)
        return;
    const CString ui = TOrderUi();
    const int u = (list->value_rc.Width() - 20) / 13;
    const int wide = u + u / 2;
    struct Column {
        const char* name;
        int width;
    };
    std::vector<Column> columns;
    if (ui == "t2") {
        columns = {{"goods_code", wide}, {"goods_name", 2 * u}, {"spec", wide}, {"model", wide}, {"batch", wide}};
        for (const char* name : {"quantity", "piece", "unit", "weight", "volume", "factory", "order_line",
                                 "batch_line", "goods_quantity", "goods_unit", "goods_remark"})
            columns.push_back({name, u});
    } else if (ui == "t4") {
        columns = {{"goods_name", 2 * u}, {"package_name", wide}, {"piece", u},
                   {"weight", u},         {"volume", u},          {"goods_remark", 2 * u}};
    } else {
        // t3, and the forms that build no columns of their own (t3r, t6, the default form): a
        // goods grid without columns would hide every line the order holds.
        columns = {{"goods_code", wide}, {"goods_name", 2 * u}, {"package_name", wide}, {"piece", u},
                   {"weight", u},        {"volume", u},         {"goods_remark", 2 * u}};
    }
    const size_t first = static_cast<size_t>(list->GetChildCount());
    for (const Column& column : columns)
        if (const CControlItem* definition = table->FindColumn(column.name))
            (void)AddItemFromColumn(list, definition, column.width);
    // The built-in columns come after the form was normalised; they get what a designed grid's
    // columns got there.
    NormaliseGoodsColumns(list, first);
}

void CRZTMSTOrderDlg::SetupEditableColumns(CControlItem* list)
{
    if (list == nullptr)
        return;
    for (CControlItem* column : list->GetChildren()) {
        column->namealign = kAlignCenter;
        const CString name = column->name;
        if (name == "package_name" || name == "goods_name") {
            column->type = "combo";
            column->table_name = name == "package_name" ? "RZ_PACKAGE_NAME" : "RZ_GOODS_NAME";
            column->table_code_item_name = "id";
            column->table_descr_item_name = "name";
            column->valuealign = kAlignCenter;
        } else if (name == "price_type") {
            column->type = "combo";
        } else {
            column->type = "edit";
        }
    }
}
