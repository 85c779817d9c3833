// The 3PL transport editor's form: the title band, the run's fields in five rows, the order
// grid, the per-order buttons under it, the notice and the bottom buttons.

#include "Tavo/tms/threepl/RZTMS3PLTransportDlg.h"
#include "Tavo/schema/registry/ItemFlags.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/ItemColors.h"
#include "Tavo/core/Session.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/schema/registry/UITableDef.h"
#include "platform/base/CodePage.h"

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

bool RunNameIn(const CString& name, std::initializer_list<const char*> names)
{
    return std::any_of(names.begin(), names.end(), [&](const char* n) { return name == n; });
}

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

    auto* title = new CControlItem;
    title->name = "title";
    title->type = "text";
    title->db_type = "string";
    title->name_rc.SetRect(20, 10, W - 20, 70);
    title->value_rc = title->name_rc;
    title->SetFontSpec("微软雅黑", 18, 600, TRUE, FALSE);
    title->namealign = kAlignCenter;
    CString department = theSession != nullptr ? theSession->departmentTitle : CString();
    if (department.IsEmpty() && theSession != nullptr)
        department = theSession->departmentName;
    title->displayname = CString(platform::Utf8ToGbkString(department.str()).c_str()) + "【派车单】";
    form->AddChild(title);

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

    for (const char* hidden : {"id", "op", "op_name", "t_s"}) {
        CControlItem* item = form->AddItem(hidden, "", "", std::string(hidden) == "id" ? "id" : "string", "", 32);
        item->default_value = m_record.GetValue(hidden);
        item->value = item->default_value;
    }
    for (CControlItem* field : form->GetChildren()) {
        if (field->name == "title" || field->type.IsEmpty())
            continue;
        field->bk_color = kPaletteRunFormBack;
        field->fmt |= kFmtTransparent;
        field->text_color = kPaletteMediumBlueText;
        if (RunNameIn(field->name, {"project_name", "project_type", "supplier"}))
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

    auto* orders = new CControlItem;
    orders->name = kOrders;
    orders->type = "list";
    orders->db_type = "table";
    orders->table_name = kOrders;
    orders->ui_table = "ui_table_transport_relate_order";
    orders->fmt = kFmtNumeric | kFmtOwnColumns | kFmtFramed;
    orders->grid_color = kPaletteGrey153GridLine;
    const int top = 70 + 4 * kRunRowHeight;
    orders->name_rc.SetRect(kRunLeft, top, W - kRunLeft, top);
    // The grid leaves room under it for its row buttons and, below them, the notice.
    orders->value_rc.SetRect(kRunLeft, top, W - kRunLeft, H - 30 - 50 - 70);
    orders->value_font_name = "微软雅黑";
    orders->text_color = kPaletteMediumBlueText;
    AddItem(orders);
    CreateItem(orders);
    AddLayoutButtons(orders, true);
    for (const auto& [name, x] : {std::pair{"adjust_ui", W - 184}, std::pair{"lock_adjust_ui", W - 104}}) {
        CControlItem* button = FindItem(name);
        if (button == nullptr)
            continue;
        const int width = button->value_rc.Width();
        const int height = button->value_rc.Height();
        button->name_rc.SetRect(x, 14, x + width, 14 + height);
        button->value_rc = button->name_rc;
    }
    (void)GetOrAddTableContainer(*orders);
    for (const char* name : {"project_name", "project_type", "driver_name", "vehicle_number", "vehicle_type"}) {
        if (CControlItem* field = FormField(name))
            (void)GetOrAddTableContainer(*field);
    }
    AddOrderButtons(*orders);
    AddHolderItem(kShareHolder);
    if (CControlItem* notice = AddTextItem(50, H - 118, W - 60 - 50, 30, "static_notice",
                                           "【运费】为在货物列表的【运费】栏分别输入的运费的合计！")) {
        notice->value_color = kPaletteMarkedCaption;
        notice->SetFontSpec("微软雅黑", 12, 600, TRUE, FALSE);
    }
    AddBottomButtons(W, H);
}

void CRZTMS3PLTransportDlg::AddOrderButtons(const CControlItem& list)
{
    int w = 64;
    int h = 24;
    MeasureButtonText("small_button", "短信通知", w, h, nullptr);
    w = std::max(w, 64);
    h = std::max(h, 24);
    const int right = list.value_rc.right;
    const int y = list.value_rc.bottom + 4;
    const struct {
        int id;
        const char* caption;
        const char* right;
        bool advancesWhenHidden;
    } buttons[] = {{kCmdConfirmArrival, "到货确认", "tms_dispatch_arrived", false},
                   {kCmdCancelArrival, "取消到货", "tms_dispatch_unarrived", false},
                   {kCmdRunEmpty, "放空", "tms_dispatch_cancel", true},
                   {kCmdCancelRunEmpty, "取消放空", "tms_dispatch_uncancel", true},
                   {kCmdReject, "拒收", "tms_dispatch_reject", true},
                   {kCmdUnreject, "取消拒收", "tms_dispatch_unreject", true}};
    int x = right - 9 * w - 64;
    for (const auto& button : buttons) {
        const bool shown = HasPermission(button.right);
        if (shown && FindItemById(button.id) == nullptr)
            (void)AddButtonItem("small_button", button.caption, button.id, x, y, w, h);
        if (shown || button.advancesWhenHidden)
            x += w + 8;
    }
    x = AddDamageButtons(right - 3 * w - 16, y, w, h);
    if (FindItemById(kCmdSendSms) == nullptr)
        AddButtonItem("small_button", "短信通知", kCmdSendSms, x, y, w, h)->name = "send_sms";
}
