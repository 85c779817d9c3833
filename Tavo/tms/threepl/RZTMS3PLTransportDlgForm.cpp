// The 3PL transport editor's form: the title band, the run's fields in five rows, the order
// grid, the per-order buttons under it, the notice and the bottom buttons.

#include "Tavo/tms/threepl/RZTMS3PLTransportDlg.h"
#include "Tavo/schema/registry/ItemFlags.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/ItemColors.h"
#include "Tavo/core/Session.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/schema/registry/UITableDef.h"

#include <algorithm>
#include <string>
#include <utility>

namespace
{

constexpr int kRunRowHeight = 30;
constexpr int kRunLeft = 60;

// Captions for the run's fields that the transport layout does not describe.
const std::pair<const char*, const char*> kRunOwnCaptions[] = {
    {"statement_number", "对账单号"}, {"making_time", "制单时间"},  {"batch_number", "批次号"},
    {"origin", "起运地"},            {"dest", "目的地"},           {"number", "单号"},
    {"project_name", "项目名称"},    {"project_type", "项目类型"}, {"supplier", "供应商"},
    {"carrier_name", "承运商"},      {"out_type", "运输方式"},     {"od_type", "业务形式"},
    {"driver_name", "司机"},         {"vehicle_number", "车牌"},   {"vehicle_type", "车型"},
    {"driver_phone", "司机电话"},    {"r_freight", "运费"},        {"r_other_fee", "其它费用"},
    {"remark", "备注"}};

// The fields whose captions end with a colon.
constexpr const char* kRunColonFields[] = {"statement_number", "making_time", "batch_number",
                                           "origin",           "dest",        "number",
                                           "project_name",     "project_type", "supplier"};

} // namespace

CControlItem* CRZTMS3PLTransportDlg::BuildHeader(int W)
{
    const UITableDef* table = theTableContainer.FindUITable("ui_table_transport");
    CSize five;
    MeasureText("五个字宽度", five);
    const int L1 = std::max((W - 44) / 15, static_cast<int>(five.cx) + 4);
    const int F1 = (W - 44) / 5 - L1;
    const int F2 = (W - 120) / 5 - 70;
    const int R = kRunRowHeight;

    auto* form = new CControlItem;
    form->name = kTable;
    form->type = "note";
    form->db_type = "table";
    form->value_font_name = "微软雅黑";
    form->bk_color = kPaletteRunFormBack;

    form->AddChild(MakeTitleBand(CRect(20, 10, W - 20, 70)));

    int x = kRunLeft;
    const auto place = [&](const char* name, const char* kind, int y, int captionWidth, int valueWidth) {
        auto* item = new CControlItem;
        item->name = name;
        for (const auto& [field, caption] : kRunOwnCaptions) {
            if (item->name == field)
                item->displayname = caption;
        }
        const bool colon = std::any_of(std::begin(kRunColonFields), std::end(kRunColonFields),
                                       [&](const char* f) { return item->name == f; });
        const bool described = table != nullptr && table->FindColumn(name) != nullptr;
        if (!described && colon)
            item->displayname += ":";
        x = ApplyColumnDef(item, table, kind, x, y, captionWidth, valueWidth, R, colon && described);
        item->default_value = m_record.GetValue(name);
        form->AddChild(item);
        return item;
    };

    x = kRunLeft;
    CControlItem* statement = place("statement_number", "edit", 40, L1, F1);
    statement->fmt |= kFmtReadOnly;
    statement->visible = m_record.GetValue("is_reconciled") == "1" ? 1 : 0;

    // Row 1: making time, batch, origin and destination with the share button, the number at
    // the right end.
    int y = 70;
    x = kRunLeft;
    CControlItem* making = place("making_time", "datetime", y, L1, L1 / 2 + F1 + 20);
    if (making->default_value.IsEmpty())
        making->default_value = m_record.GetValue("making_time");
    place("batch_number", "edit", y, L1, F1 - 40)->fmt |= kFmtReadOnly;
    CControlItem* origin = place("origin", "combo", y, L1 - 30, F1 - 40);
    // Field values are kept as the service sends them (UTF-8), as the session's names are.
    if (origin->default_value.IsEmpty() && theSession != nullptr)
        origin->default_value = theSession->departmentName;
    place("dest", "combo", y, L1 - 30, F1 - 40);
    CControlItem* shares = AddButtonItem("small_button", "费用分摊", kCmdShareFees, x + 4, y + 4, 70, 22);
    ItemFaceColor(*shares) = kPaletteButtonFace;
    x = W - 60 - L1 - (F1 - 40);
    place("number", "edit", y, L1, F1 - 40);

    // Row 2: the project, its type, the supplier and the carrier.
    y += R;
    x = kRunLeft;
    place("project_name", "combo", y, 70, F2)->valuealign |= kAlignRequired;
    place("project_type", "combo", y, 70, F2)->valuealign |= kAlignRequired;
    place("supplier", "combo", y, 70, 70 + 2 * F2)->valuealign |= kAlignRequired;
    const bool ownCarriage = m_record.GetValue("out_type") == "self";
    CControlItem* carrier = place("carrier_name", ownCarriage ? "edit" : "combo", y, 70, F2);
    if (ownCarriage)
        carrier->fmt |= kFmtReadOnly;

    // Row 3: the kind of carriage, the business form, driver and vehicle, the vehicle type.
    y += R;
    x = kRunLeft;
    place("out_type", "edit", y, 70, F2)->fmt |= kFmtReadOnly;
    place("od_type", "combo", y, 70, F2)->fmt |= kFmtReadOnly;
    const bool driverFirst = DialogEnvironment().GetOrderFormOptions().dispatchType == "driver";
    // A multi-column drop list names its columns in the default value.
    CControlItem* first = place(driverFirst ? "driver_name" : "vehicle_number", "combo", y, 70, F2);
    first->fmt |= kFmtColumnList;
    first->default_value = driverFirst ? "driver_name|vehicle_number" : "vehicle_number|driver_name";
    place(driverFirst ? "vehicle_number" : "driver_name", "combo", y, 70, F2);
    CControlItem* vehicleType = place("vehicle_type", "combo", y, 70, F2);
    vehicleType->fmt |= kFmtColumnList;
    vehicleType->default_value = "name|spec|max_weight|max_volume";
    if (CControlItem* vehicle = form->FindItemSz("vehicle_number"))
        vehicle->fmt |= kFmtUpperCase;

    // Row 4: the driver's phone, the fees and the remark.
    y += R;
    x = kRunLeft;
    place("driver_phone", "edit", y, 70, F2);
    place("r_freight", "edit", y, 70, F2);
    place("r_other_fee", "edit", y, 70, F2);
    place("remark", "edit", y, 70, 70 + 2 * F2);

    AddHiddenFields(*form, {"id", "op", "op_name", "t_s"});
    StyleFormFields(*form, kPaletteRunFormBack);
    for (const char* required : {"project_name", "project_type", "supplier"}) {
        if (CControlItem* field = form->FindItemSz(required))
            field->value_color = kPaletteRequiredCaption;
    }
    return form;
}

void CRZTMS3PLTransportDlg::BuildForm()
{
    UseRequestedSizeForLayout();
    const int W = m_requestedWidth > 0 ? m_requestedWidth : 1200;
    const int H = m_requestedHeight > 0 ? m_requestedHeight : 740;
    CControlItem* form = BuildHeader(W);
    AddItem(form);
    AdoptChildren(form);
    AddDepartmentItem(form);

    const int top = 70 + 4 * kRunRowHeight;
    // The grid leaves room under it for its row buttons and, below them, the notice.
    CControlItem* orders =
        AddRowsGridItem("ui_table_transport_relate_order", CRect(kRunLeft, top, W - kRunLeft, H - 30 - 50 - 70));
    for (const auto& [name, x] : {std::pair{"adjust_ui", W - 184}, std::pair{"lock_adjust_ui", W - 104}}) {
        CControlItem* button = FindItem(name);
        if (button == nullptr)
            continue;
        const int width = button->value_rc.Width();
        const int height = button->value_rc.Height();
        button->name_rc.SetRect(x, 14, x + width, 14 + height);
        button->value_rc = button->name_rc;
    }
    for (const char* name : {"project_name", "project_type", "driver_name", "vehicle_number", "vehicle_type"}) {
        if (CControlItem* field = FormField(name))
            (void)GetOrAddTableContainer(*field);
    }
    AddRowButtons(*orders);
    AddHolderItem(kShareHolder);
    if (CControlItem* notice = AddTextItem(50, H - 118, W - 60 - 50, 30, "static_notice",
                                           "【运费】为在货物列表的【运费】栏分别输入的运费的合计！")) {
        notice->value_color = kPaletteMarkedCaption;
        notice->SetFontSpec("微软雅黑", 12, 600, TRUE, FALSE);
    }
    AddBottomButtons(W, H);
}
