#include "Tavo/tms/waybills/RZTMSShippingOrderGoodsInfoDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "src/text/StrUtil.h"

#include <string_view>

namespace
{

constexpr int kGoodsCaption = 100;
constexpr int kGoodsRow = 36;
constexpr int kGoodsMargin = 10;

struct GoodsField {
    const char* name;
    const char* kind;
    bool wide;
    bool required;
};

struct GoodsRow {
    GoodsField fields[3];
    const char* noteName;
    const char* noteText;
};

const GoodsRow kGoodsRows[] = {
    {{{"customer_name", "combo", true, true}}, "weight_unit", "重量单位为【吨】"},
    {{{"supplier", "combo", true, false}}, "volume_unit", "体积单位为【方】"},
    {{{"carrier_name", "combo", true, false}}, nullptr, nullptr},
    {{{"serial", "edit", false, true}, {"goods_name", "edit", true, false}}, nullptr, nullptr},
    {{{"package_name", "edit", false, false}, {"box_type", "edit", false, false}, {"model", "edit", false, false}},
     nullptr, nullptr},
    {{{"specification", "edit", true, false}}, nullptr, nullptr},
    {{{"length", "edit", false, false}, {"width", "edit", false, false}, {"height", "edit", false, false}},
     nullptr, nullptr},
    {{{"r_length", "edit", false, false}, {"r_width", "edit", false, false}, {"r_height", "edit", false, false}},
     nullptr, nullptr},
    {{{"package_piece", "edit", false, false},
      {"package_weight", "edit", false, false},
      {"package_volume", "edit", false, false}},
     nullptr, nullptr},
    {{{"r_package_piece", "edit", false, false},
      {"r_package_weight", "edit", false, false},
      {"r_package_volume", "edit", false, false}},
     nullptr, nullptr},
    {{{"item_weight", "edit", false, false}, {"r_item_weight", "edit", false, false}}, nullptr, nullptr},
    {{{"item_volume", "edit", false, false}, {"r_item_volume", "edit", false, false}}, nullptr, nullptr},
};

} // namespace

CRZTMSShippingOrderGoodsInfoDlg::CRZTMSShippingOrderGoodsInfoDlg(CWnd* pParentWnd)
    : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    m_captionText = "货物信息";
    m_tableName = kTable;
    m_apiPaths[kPathMainQuery] = "/api/queryCargo";
    m_apiPaths[kPathInsert] = "/api/insertCargo";
    m_apiPaths[kPathUpdate] = "/api/updateCargo";
    m_buttonMargin[3] = 50;
}

int CRZTMSShippingOrderGoodsInfoDlg::ColumnValueWidth(int dialogWidth)
{
    return (dialogWidth - 2 * kGoodsMargin - 20) / 3 - kGoodsCaption;
}

void CRZTMSShippingOrderGoodsInfoDlg::BuildForm()
{
    UseRequestedSizeForLayout();
    const int width = m_requestedWidth > 0 ? m_requestedWidth : 700;
    const int w = ColumnValueWidth(width);
    const int wide = 2 * w + kGoodsCaption;
    const int pitch = kGoodsCaption + w + 10;
    const UITableDef* table = theTableContainer.FindUITable(kLayout);

    CControlItem* form = FindItem(m_tableName);
    if (form == nullptr) {
        form = new CControlItem;
        form->name = m_tableName;
        form->table_name = m_tableName;
        form->type = "container";
        form->db_type = "table";
        form->alias = "i";
        AddItem(form);
        for (const char* name : {"id", "department_id"}) {
            CControlItem* hidden = form->AddItem(name, "", "", "id", "id", 0);
            if (hidden != nullptr && std::string_view(name) == "department_id") {
                hidden->value = m_record.GetValue("department_id");
                hidden->default_value = hidden->value;
            }
        }
    }
    int y = m_buttonMargin[1] > 0 ? m_buttonMargin[1] : kGoodsMargin;
    for (const GoodsRow& row : kGoodsRows) {
        int x = kGoodsMargin;
        int fieldRight = x;
        for (const GoodsField& field : row.fields) {
            if (field.name == nullptr)
                break;
            auto* item = new CControlItem;
            item->name = field.name;
            const int valueWidth = field.wide ? wide : w;
            (void)ApplyColumnDef(item, table, field.kind, x, y, kGoodsCaption, valueWidth, kGoodsRow, true);
            if (field.required)
                item->value_color = kPaletteRequiredCaption;
            if (std::string_view(field.kind) == "combo")
                item->fmt2 |= kFmt2LookupCombo;
            fieldRight = x + kGoodsCaption + valueWidth;
            if (!form->AddChild(item)) {
                delete item;
                continue;
            }
            x += field.wide ? 2 * pitch : pitch;
        }
        if (row.noteName != nullptr) {
            auto* note = new CControlItem;
            note->name = row.noteName;
            note->type = "text";
            note->displayname = row.noteText;
            note->value_color = kPaletteMarkedCaption;
            note->text_color = kPaletteMarkedCaption;
            note->namealign = kAlignLeft;
            note->name_rc.SetRect(fieldRight + 50, y, fieldRight + 250, y + kGoodsRow);
            if (!form->AddChild(note))
                delete note;
        }
        y += kGoodsRow;
    }
    StyleFormItems(form);
    AddEditExitButtons(true, false);
}

BOOL CRZTMSShippingOrderGoodsInfoDlg::OnInitDialog()
{
    BuildForm();
    CRZBaseDlg::OnInitDialog();
    if (IsPositiveIntString(m_record.GetValue("id").str())) {
        ReloadRecord(CString());
    } else {
        QueryCustomers("customer_name", CString(), CString());
        if (HasPermission("rz_carrier_query"))
            QueryCarriers("carrier_name");
    }
    UpdateCaption();
    return TRUE;
}
