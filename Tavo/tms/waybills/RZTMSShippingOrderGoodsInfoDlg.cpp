/*
 * Builds the form of one goods record from a row table and starts the queries that fill it.
 * BuildForm walks kGoodsRows with a running x and y, so the table's order is the order on screen.
 * OnInitDialog builds the form first, then reloads the record if m_record has a usable id, or else
 * asks for the choices a new record needs.
 */
#include "Tavo/tms/waybills/RZTMSShippingOrderGoodsInfoDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/dialog/RequestedSize.h"
#include "Tavo/framework/forms/FormFields.h"
#include "Tavo/framework/items/FormItem.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/tms/RecordPaths.h"
#include "src/text/StrUtil.h"

#include <string_view>

namespace
{

constexpr int kGoodsCaption = 100;
constexpr int kGoodsRow = 36;
constexpr int kGoodsMargin = 10;

// A wide field spans two cells.
struct GoodsRow {
    // Filled from the left: BuildForm stops at the first null name, so a row may have fewer than
    // three fields but no gap between them.
    FormField fields[3];
    // Null for a row without a note; otherwise the name of the text item that shows noteText.
    const char* noteName;
    const char* noteText;
};

const GoodsRow kGoodsRows[] = {
    {{{.name = "customer_name", .kind = "combo", .span = 2, .colour = FieldColour::Required}},
     "weight_unit",
     "重量单位为【吨】"},
    {{{.name = "supplier", .kind = "combo", .span = 2}}, "volume_unit", "体积单位为【方】"},
    {{{.name = "carrier_name", .kind = "combo", .span = 2}}, nullptr, nullptr},
    {{{.name = "serial", .colour = FieldColour::Required}, {.name = "goods_name", .span = 2}},
     nullptr,
     nullptr},
    {{{.name = "package_name"}, {.name = "box_type"}, {.name = "model"}}, nullptr, nullptr},
    {{{.name = "specification", .span = 2}}, nullptr, nullptr},
    {{{.name = "length"}, {.name = "width"}, {.name = "height"}}, nullptr, nullptr},
    {{{.name = "r_length"}, {.name = "r_width"}, {.name = "r_height"}}, nullptr, nullptr},
    {{{.name = "package_piece"}, {.name = "package_weight"}, {.name = "package_volume"}}, nullptr, nullptr},
    {{{.name = "r_package_piece"}, {.name = "r_package_weight"}, {.name = "r_package_volume"}},
     nullptr,
     nullptr},
    {{{.name = "item_weight"}, {.name = "r_item_weight"}}, nullptr, nullptr},
    {{{.name = "item_volume"}, {.name = "r_item_volume"}}, nullptr, nullptr},
};

} // namespace

CRZTMSShippingOrderGoodsInfoDlg::CRZTMSShippingOrderGoodsInfoDlg(CWnd* pParentWnd)
    : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    m_captionText = "货物信息";
    m_tableName = kTable;
    TakeRecordPaths(*this,
                    {.query = "/api/queryCargo", .insert = "/api/insertCargo", .update = "/api/updateCargo"});
    m_buttonMargin[3] = 50;
}

// Takes off both margins and the two 10 px gaps, then shares the rest among three cells. For 700
// that is 660 / 3 - 100 = 120, and the cells start at 10, 240 and 470, the last ending at 690.
int CRZTMSShippingOrderGoodsInfoDlg::ColumnValueWidth(int dialogWidth)
{
    return (dialogWidth - 2 * kGoodsMargin - 20) / 3 - kGoodsCaption;
}

void CRZTMSShippingOrderGoodsInfoDlg::BuildForm()
{
    UseRequestedSizeForLayout();
    const int width = RequestedWidthOr(*this, 700);
    const int valueWidthOfCell = ColumnValueWidth(width);
    // Two values and the caption between them, without the gap: 340 at a width of 700, so a wide
    // first cell runs from 10 to 450.
    const int wideValue = 2 * valueWidthOfCell + kGoodsCaption;
    // Cells stand 10 px apart.
    const int pitch = kGoodsCaption + valueWidthOfCell + 10;
    const UITableDef* table = theTableContainer.FindUITable(kLayout);

    CControlItem* form = FindItem(m_tableName);
    // A form already present under this name is reused, so the container and its hidden fields are
    // not added twice.
    if (form == nullptr) {
        form = NewFormItem(m_tableName, "container");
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
    // A positive m_buttonMargin[1] sets the top, else the plain margin does. From 10, twelve rows
    // of 36 px end at 442.
    int y = m_buttonMargin[1] > 0 ? m_buttonMargin[1] : kGoodsMargin;
    for (const GoodsRow& row : kGoodsRows) {
        int x = kGoodsMargin;
        int fieldRight = x;
        for (const FormField& field : row.fields) {
            if (field.name == nullptr)
                break;
            auto* item = new CControlItem;
            item->name = field.name;
            // Two is the one span that widens the value; a larger one would move x further but
            // keep the single width.
            const int valueWidth = field.span == 2 ? wideValue : valueWidthOfCell;
            (void)ApplyColumnDef(item, table, field.kind, x, y, kGoodsCaption, valueWidth, kGoodsRow, true);
            if (field.colour == FieldColour::Required)
                item->value_color = kPaletteRequiredCaption;
            // field.kind must not be null here, so rows that leave it out rely on FormField's
            // default being a string.
            if (std::string_view(field.kind) == "combo")
                item->fmt2 |= kFmt2LookupCombo;
            fieldRight = x + kGoodsCaption + valueWidth;
            // A refused field is deleted and x stays put, so the next field of the row takes its
            // place.
            if (!form->AddChild(item)) {
                delete item;
                continue;
            }
            x += field.span * pitch;
        }
        if (row.noteName != nullptr) {
            auto* note = new CControlItem;
            note->name = row.noteName;
            note->type = "text";
            note->displayname = row.noteText;
            note->value_color = kPaletteMarkedCaption;
            note->text_color = kPaletteMarkedCaption;
            note->namealign = kAlignLeft;
            // Measured from the right edge of the row's last field: after a wide field ending at
            // 450 the note runs from 500 to 700.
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
    // An id that is not a positive number means a new record, so there is nothing to reload. The
    // carrier choices are then asked for only with the right to query carriers.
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
