// The transport editor's form: the title, five rows of dispatch fields from the transport's
// layout, the line list under them and the bottom buttons.

#include "Tavo/tms/dispatch/RZTMSTransportDlg.h"

#include "Tavo/controls/grid/ItemColors.h"
#include "Tavo/core/Session.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/schema/registry/UITableDef.h"
#include "platform/CodePage.h"

#include <vector>

namespace
{

constexpr int kTransportRow = 30;
constexpr int kTransportMargin = 20;
constexpr int kTransportFieldMargin = 60;
constexpr int kTransportTop = 10;
constexpr COLORREF kTransportAccent = RGB(135, 206, 250);
constexpr COLORREF kTransportButtonFace = RGB(174, 198, 208);

struct TransportField {
    const char* name;
    const char* kind;
};

} // namespace

void CRZTMSTransportDlg::BuildForm()
{
    UseRequestedSizeForLayout();
    const int W = m_requestedWidth > 0 ? m_requestedWidth : 1200;
    const int H = m_requestedHeight > 0 ? m_requestedHeight : 740;
    const int R = kTransportRow;
    const int M = kTransportFieldMargin;
    const int L = FitLabelWidth(70);
    const int V = (W - 44) / 5 - L;
    const UITableDef* table = theTableContainer.FindUITable("ui_table_transport");
    m_mainListName = kLines;

    auto* form = new CControlItem;
    form->name = kTable;
    form->type = "note";
    form->db_type = "table";
    form->name_rc.SetRect(0, 0, W, 0);
    form->value_rc.SetRect(kTransportMargin, kTransportTop, W - kTransportMargin, H - 90);
    form->bk_color = kFormColor;

    auto* title = new CControlItem;
    title->name = "title";
    title->type = "text";
    title->db_type = "string";
    title->name_rc.SetRect(kTransportMargin, kTransportTop, W - kTransportMargin, kTransportTop + 2 * R);
    title->value_rc = title->name_rc;
    title->SetFontSpec("微软雅黑", 18, 600, TRUE, FALSE);
    title->namealign = 0x40000000;
    CString department = theSession != nullptr ? theSession->departmentTitle : CString();
    if (department.IsEmpty() && theSession != nullptr)
        department = theSession->departmentName;
    title->displayname = CString(platform::Utf8ToGbkString(department.str()).c_str()) + "【运输节点】";
    form->AddChild(title);
    for (const char* hidden : {"id", "op", "op_name", "t_t", "t_s"}) {
        CControlItem* item = form->AddItem(hidden, "", "", hidden == std::string("id") ? "id" : "string", "", 32);
        item->default_value = m_record.GetValue(hidden);
        item->value = item->default_value;
    }

    const auto place = [&](const char* name, const char* kind, int x, int y, int caption, int value, bool colon) {
        auto* item = new CControlItem;
        item->name = name;
        const int next = ApplyColumnDef(item, table, kind, x, y, caption, value, R, colon);
        item->default_value = m_record.GetValue(name);
        form->AddChild(item);
        return std::pair{item, next};
    };
    int y = kTransportTop + 2 * R;
    const int Vb = V - 50;
    int x = place("making_time", "datetime", M, y, L, L / 2 + V + 10, true).second;
    x = place("batch_number", "edit", x, y, L, Vb, true).second;
    x = place("dispatch_station_name", "combo", x, y, L - 20, Vb + 20, true).second;
    x = place("dest_station_name", "combo", x, y, L - 20, Vb + 20, true).second;
    CControlItem* shares = AddButtonItem("small_button", "费用分摊", 1568, x + 20, y + (R - 22) / 2, 70, 22);
    ItemFaceColor(*shares) = kTransportButtonFace;
    (void)place("t_number", "edit", W - M - Vb - L, y, L, Vb, true);

    const int V2 = (W - 2 * M) / 5 - 70;
    const std::vector<std::vector<TransportField>> rows = {
        {{"supplier", "combo"}, {"supplier_phone", "edit"}, {"supplier_number", "edit"},
         {"vehicle_number", "combo"}, {"vehicle_type", "combo"}},
        {{"driver_name", "combo"}, {"driver_phone", "edit"}, {"r_freight", "edit"}, {"r_pickup_fee", "edit"},
         {"r_delivery_fee", "edit"}},
        {{"r_other_fee", "edit"}, {"r_other_fee_remark", "edit"}, {"r_warehouse_in_fee", "edit"},
         {"r_advanced_fee", "edit"}, {"r_total_fee", "edit"}},
        {{"remark", "edit"}}};
    for (const auto& row : rows) {
        y += R;
        x = M;
        for (const TransportField& field : row) {
            const int value = std::string(field.name) == "remark" ? 4 * 70 + 5 * V2 : V2;
            auto [item, next] = place(field.name, field.kind, x, y, 70, value, false);
            x = next;
            if (std::string(field.name) == "supplier")
                item->value_color = RGB(255, 0, 0); // required
        }
    }
    if (CControlItem* total = form->FindItemSz("r_total_fee")) {
        total->fmt |= 0x200;
        for (const char* addend :
             {"r_freight", "r_pickup_fee", "r_delivery_fee", "r_warehouse_in_fee", "r_advanced_fee", "r_other_fee"})
            (void)total->AddItem(addend, "", "", "money", "", 16);
    }
    for (CControlItem* field : form->GetChildren()) {
        if (field->name == "title" || field->type.IsEmpty())
            continue;
        field->bk_color = kFormColor;
        field->grid_color = kTransportAccent;
        field->fmt |= 0x80;
        field->namealign = (field->fmt & 0x1000) != 0 ? 0x40000000 : 0x20000000;
        field->text_color = RGB(0, 0, 200);
    }
    AddItem(form);
    AdoptChildren(form);
    AddDepartmentItem(form);

    y += R;
    auto* lines = new CControlItem;
    lines->name = kLines;
    lines->type = "list";
    lines->db_type = "table";
    lines->table_name = kLines;
    lines->ui_table = "ui_table_transport_relate_order";
    lines->fmt = 0x1110;
    lines->grid_color = RGB(153, 153, 153);
    lines->name_rc.SetRect(M, y, W - M, y);
    lines->value_rc.SetRect(M, y, W - M, H - 120);
    lines->value_font_name = "微软雅黑";
    AddItem(lines);
    CreateItem(lines);
    AddLayoutButtons(lines, true);
    GetOrAddTableContainer(*lines);
    AddHolderItem(kShareHolder);
    AddBottomButtons(W, H);
}

void CRZTMSTransportDlg::AddBottomButtons(int W, int H)
{
    const int B = H - 70;
    const int left = 10;
    const struct {
        int id;
        const char* style;
        const char* caption;
        int x;
    } buttons[] = {{1912, "add_button", "添加", 18},     {1903, "delete_button", "删除", 108},
                   {1938, "alter_button", "修改", 198},  {1901, "save_button", "保存", 288},
                   {1937, "invalid_button", "作废", 378}, {1998, "print_button", "打印", 488}};
    for (const auto& button : buttons) {
        CControlItem* item = FindItemById(button.id);
        if (item == nullptr)
            item = AddButtonItem(button.style, button.caption, button.id, left + button.x, B, 72, 30);
        ItemFaceColor(*item) = kTransportButtonFace;
    }
    if (FindItemById(1936) == nullptr) {
        CControlItem* exit = AddButtonItem("exit_button", "退出", 1936, W - left - 90, B, 76, 30);
        ItemFaceColor(*exit) = kTransportButtonFace;
    }
}

void CRZTMSTransportDlg::BuildListColumns(CControlItem* list)
{
    if (list == nullptr)
        return;
    const UITableDef* layout = theTableContainer.FindUITable(list->ui_table.str());
    if (layout == nullptr)
        return;
    const struct {
        const char* name;
        int units;
    } columns[] = {{"serial", 2},        {"project_name", 2}, {"project_type", 2},     {"supplier", 2},
                   {"origin_address", 1}, {"dest_address", 1}, {"goods_code", 2},      {"goods_name", 2},
                   {"r_piece", 1},       {"package_name", 2}, {"r_weight", 1},         {"r_volume", 1},
                   {"r_freight", 1},     {"r_other_fee", 1},  {"r_other_fee_remark", 1}, {"r_remark", 2},
                   {"r_total_fee", 1}};
    const double unit = list->value_rc.Width() / (GetSafeHwnd() != nullptr ? 23.0 : 22.0);
    for (const auto& column : columns) {
        if (CControlItem* item = AddTableItem(list, layout, column.name))
            item->name_rc = CRect(0, 0, static_cast<int>(column.units * unit), 0);
    }
}
