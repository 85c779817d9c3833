#include "Tavo/fleet/gate/RZGuradVehicleListWnd.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/forms/FormFields.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/schema/registry/UITableDef.h"

#include <string_view>

namespace
{

constexpr const char* kCardFace = "微软雅黑";
constexpr int kCardPoints = 20;
constexpr int kCardWeight = 600;
constexpr int kCardRowHeight = 72;

// A card's fields left to right, each of its own widths; a caption here stands over the UI table's.
constexpr FormField kGateCardFields[] = {
    {.name = "seq", .caption = "序号:", .valueWidth = 60, .captionWidth = 90},
    {.name = "vehicle_number", .valueWidth = 200, .captionWidth = 90},
    {.name = "is_escort", .valueWidth = 60, .captionWidth = 110},
    {.name = "veh_status", .caption = "状态:", .valueWidth = 100, .captionWidth = 90},
};

void UseCardType(CControlItem& item)
{
    item.name_font_name = kCardFace;
    item.name_font_size = kCardPoints;
    item.name_font_weight = kCardWeight;
    item.value_font_name = kCardFace;
    item.value_font_size = kCardPoints;
    item.value_font_weight = kCardWeight;
    item.text_color = kPaletteGateText;
    item.value_color = kPaletteGateText;
}

} // namespace

CRZGuradVehicleListWnd::CRZGuradVehicleListWnd()
{
    m_rowHeight = kCardRowHeight;
}

int CRZGuradVehicleListWnd::SetupTemplateItem(CControlItem* item, const UITableDef* table, const char* kind,
                                              int x, int y, int captionWidth, int valueWidth, int height,
                                              bool withColon)
{
    if (item == nullptr)
        return x;
    if (const CControlItem* column = table != nullptr ? table->FindColumn(item->name.str()) : nullptr) {
        item->db_type = column->db_type;
        item->length = column->length;
        item->displayname = column->displayname;
        if (withColon) {
            item->displayname += ":";
            item->namealign = kAlignRight;
        }
        item->TakeLookupOf(*column);
        item->fmt = column->fmt;
        for (const CControlItem* entry : column->GetChildren())
            (void)item->AddItem(entry->name.GetString(), entry->displayname.GetString(),
                                entry->value.GetString(), nullptr, nullptr, 0);
    }
    item->type = kind;
    if (item->db_type.IsEmpty())
        item->db_type = item->type == ControlKind::Checkbox ? "bool" : "string";
    item->name_rc.SetRect(x, y, x + captionWidth, y + height);
    item->value_rc.SetRect(x + captionWidth, y, x + captionWidth + valueWidth, y + height);
    if (item->type == ControlKind::Checkbox)
        item->fmt |= kFmtTransparent;
    return x + captionWidth + valueWidth;
}

CControlItem* CRZGuradVehicleListWnd::CardItem(const char* name)
{
    CControlItem* item = m_template.FindItemSz(name);
    if (item != nullptr)
        return item;
    item = new CControlItem;
    item->name = name;
    if (!m_template.AddChild(item)) {
        delete item;
        return nullptr;
    }
    return item;
}

void CRZGuradVehicleListWnd::LayoutTemplate()
{
    const int cardHeight = m_rowHeight - 2;
    m_templateHeight = cardHeight;
    const int lineHeight = 40;
    const int y = (cardHeight - lineHeight) / 2;
    const UITableDef* table = theTableContainer.FindUITable("ui_table_wms_order");
    int x = 10;
    for (const FormField& field : kGateCardFields) {
        CControlItem* item = CardItem(field.name);
        if (item == nullptr)
            continue;
        // Laid out again on a resize: the column's entries come once.
        item->RemoveAllChildren();
        x = SetupTemplateItem(item, table, field.kind, x, y, field.captionWidth, field.valueWidth, lineHeight,
                              true);
        if (field.caption != nullptr) {
            item->displayname = field.caption;
            item->namealign = kAlignRight;
        }
        // The service's code is shown by its entry where the column has entries.
        if (!item->GetChildren().empty())
            item->fmt |= kFmtCoded;
        UseCardType(*item);
    }
    if (CControlItem* pass = CardItem("pass")) {
        pass->type = "button";
        pass->displayname = "放行";
        pass->id = static_cast<int>(kCmdApprove);
        pass->name_rc.SetRect(x + 20, y, x + 120, y + lineHeight);
        pass->value_rc = pass->name_rc;
    }
}

void CRZGuradVehicleListWnd::DrawRow(CDC* dc, const RECT& rowRect, COLORREF background, int index)
{
    CTableView::DrawRow(dc, rowRect, background, index);
    const CControlItem* pass = m_template.FindItemSz("pass");
    if (pass == nullptr || index < 0 || index >= GetItemCount())
        return;
    if (m_buttonFont.GetSafeHandle() == nullptr)
        (void)m_buttonFont.CreatePointFont(140, kCardFace);
    RECT face = pass->name_rc;
    dc->FillSolidRect(&face, kPaletteDodgerBlueFill);
    dc->SetBkMode(TRANSPARENT);
    dc->SetTextColor(kPaletteWhiteText);
    CFont* previous = dc->SelectObject(&m_buttonFont);
    dc->DrawText(pass->displayname, &face, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    dc->SelectObject(previous);
}
