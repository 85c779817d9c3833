// What the layouts t4, t5, t6 and the default one share: the two parties side by side, the goods
// grid with its buttons, and the first row and contact title row of t6 and the default layout.

#include "Tavo/tms/torders/RZTMSTOrderDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/items/ListItem.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/tms/torders/TOrderFormParts.h"
#include "src/params/ParamItem.h"

#include <string>
#include <vector>

using namespace torder_form;

bool CRZTMSTOrderDlg::FeesHidden()
{
    const CAPPParamItem* entry = FindPermission("tod_nom_fee");
    return entry != nullptr && entry->GetChildValue("is_used") != "0";
}

void CRZTMSTOrderDlg::AddContactBlock(CFormWriter& form, int lw, int rowHeight, bool requiredConsignee)
{
    const int margin = m_sideMargin;
    const int v = (FormWidth() - 2 * margin) / 4 - lw;
    const int fw = 2 * v + lw;
    const char* rows[4][2] = {{"consignor_name", "consignee_name"},
                              {"consignor_contact", "consignee_contact"},
                              {"consignor_phone", "consignee_phone"},
                              {"consignor_address", "consignee_address"}};
    form.height = rowHeight;
    // The consignee column waits until the consignor column is in, so that Tab runs down one
    // party and then the other.
    std::vector<CControlItem*> consignees;
    for (const auto& row : rows) {
        form.y += rowHeight;
        form.x = margin;
        for (const char* name : row) {
            CControlItem* item = form.Place(name, "combo", lw, fw);
            form.Apply(item, kUnderlined);
            const std::string text = name;
            if (text == "consignee_contact")
                item->length = 32;
            if (requiredConsignee && (text == "consignee_name" || text == "consignee_phone"))
                item->value_color = kPaletteRequiredCaption;
            if (text.rfind("consignee", 0) == 0) {
                consignees.push_back(item);
            } else if ((item = form.Append(item)) != nullptr &&
                       (text == "consignor_name" || text == "consignor_contact")) {
                form.AddList(item);
            }
        }
    }
    for (CControlItem* item : consignees) {
        const CString name = item->name;
        if ((item = form.Append(item)) != nullptr &&
            (name == "consignee_name" || name == "consignee_contact"))
            form.AddList(item);
    }
}

CControlItem* CRZTMSTOrderDlg::AddGoodsListItem(CControlItem* root, int y, int height, UINT fmt)
{
    const int margin = m_sideMargin;
    CControlItem* grid = NewListItem(kGoodsList, kGoodsList, "ui_table_rz_t_order_cargo_list", "");
    grid->alias = "l";
    grid->name_rc = CRect(margin, y, margin + 80, y);
    grid->value_rc = CRect(margin, y, FormWidth() - margin, y + height);
    grid->grid_color = kPaletteGridLine;
    grid->fmt |= fmt;
    grid->name_font_weight = 500;
    grid->value_font_weight = 600;
    if (!root->AddChild(grid)) {
        delete grid;
        return nullptr;
    }
    GetOrAddTableContainer(*grid);
    SetupEditableColumns(grid);
    // The designer's copy of the form has no layout buttons of the dialog's own.
    if (!m_designMode)
        AddLayoutButtons(grid, true);
    return grid;
}

void CRZTMSTOrderDlg::AddGoodsButtons(int titleTop)
{
    // A designed form gets these buttons from the dialog that opens it, wherever its grid lies.
    if (m_designMode)
        return;
    const int margin = m_sideMargin;
    (void)AddButtonItem("small_button", "添加商品", kCmdAddGoods, margin + 200, titleTop + 4, 70, 22);
    (void)AddButtonItem("small_button", "删除商品", kCmdDeleteRow, margin + 287, titleTop + 4, 70, 22);
}

CControlItem* CRZTMSTOrderDlg::BuildOrderHead(CFormWriter& form, bool stations)
{
    const int width = FormWidth();
    const int sideMargin = m_sideMargin;
    constexpr int top = 30;
    const int r = (width - 2 * sideMargin - 80) / 5;
    const int t = (width - 2 * sideMargin - 100) / 5 - 80;
    // The first row has no title bar and starts at 80, not at the margin.
    form.y = top;
    form.x = 80;
    form.height = 27;
    form.Field("customer_name", "combo", 80, r, kRequired | kTransparent | kFromRecord | kUnderlined | kList);
    form.Field("order_type", "combo", 80, r - 100, kTransparent | kPickOnly | kFromRecord);
    form.Field("order_time", "date", 80, r - 100, kTransparent | kFromRecord);
    form.Field("r_service_time", "date", 80, r - 100, kTransparent | kFromRecord);
    form.Field("order_number", "edit", 80, width - sideMargin - form.x - 80, kValueLeft | kTransparent);

    form.y = top + 31;
    form.height = 31;
    CControlItem* title = form.Title("contact_info_title", "联系信息", sideMargin, width - sideMargin);
    // The title's row carries fields of its own, a pixel above the bar.
    form.y = top + 30;
    form.x = sideMargin + 100;
    if (stations) {
        if (CControlItem* origin = form.Place("origin_station", "combo", 80, t)) {
            form.Apply(origin, kTransparent);
            origin->fmt |= kFmtColumnList;
            origin->default_value = "origin_address|dest_address";
            origin->table_descr_item_name = "origin_address";
            form.AddList(form.Append(origin));
        }
        if (CControlItem* dest = form.Place("dest_station", "combo", 80, t)) {
            dest->table_descr_item_name = "name";
            (void)form.Append(dest);
        }
    }
    form.Field("customer_number", "edit", 80, t, 0);
    form.Field("container_no", "edit", 80, t, 0);
    form.Field("box_type", "combo", 80, t, 0);
    form.y = top + 31;
    AddContactBlock(form, 80, 31, false);
    return title;
}

CControlItem* CRZTMSTOrderDlg::BuildGoodsSection(CFormWriter& form, CControlItem* root, int height,
                                                 bool excel)
{
    const int width = FormWidth();
    const int margin = m_sideMargin;
    constexpr int top = 30;
    form.y = top + 186;
    form.height = 31;
    AddGoodsButtons(form.y);
    form.Title("cargo_info_title", "货物信息", margin, width - margin);
    CControlItem* grid = AddGoodsListItem(root, top + 217, height, 0x10004310);
    if (grid != nullptr && excel && !m_designMode)
        AddExcelButtons(grid, 1, grid->value_rc.top, 0, 0, kCmdExportWorkbook, kCmdImportWorkbook, false);
    form.y = top + 217 + height;
    return grid;
}
