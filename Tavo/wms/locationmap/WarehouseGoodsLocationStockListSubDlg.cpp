/*
 * Describes one stock card as a table of captions and rectangles, which BuildForm turns into
 * read-only items of the row template.
 */
#include "Tavo/wms/locationmap/WarehouseGoodsLocationStockListSubDlg.h"

#include "Tavo/controls/Palette.h"

#include <string_view>

namespace
{

// A caption and its value drawn on each stock row's card, at their own places.
struct CardCell {
    const char* name;
    const char* caption;
    RECT captionRect;
    RECT valueRect;
};

// The lines are 20 high and run from 10 to 130, which leaves 10 below them in the 140 of
// kBandHeight; a further line of fields needs a higher band.
constexpr CardCell kCardCells[] = {
    {"number", "商品编码:", {10, 10, 80, 30}, {80, 10, 180, 30}},
    {"customer_name", "客户名称:", {10, 30, 80, 50}, {80, 30, 350, 50}},
    {"name", "品名:", {10, 50, 80, 70}, {80, 50, 350, 70}},
    {"spec", "规格:", {10, 70, 80, 90}, {80, 70, 180, 90}},
    {"model", "型号:", {180, 70, 250, 90}, {250, 70, 350, 90}},
    {"warehouse_location_code", "库位:", {10, 90, 80, 110}, {80, 90, 180, 110}},
    {"stock", "库存:", {180, 90, 250, 110}, {250, 90, 350, 110}},
    {"batch", "批号:", {10, 110, 80, 130}, {80, 110, 180, 130}},
    {"origin", "产地:", {180, 110, 250, 130}, {250, 110, 350, 130}},
};

} // namespace

CWarehouseGoodsLocationStockListSubDlg::CWarehouseGoodsLocationStockListSubDlg()
{
    m_rowHeight = kBandHeight;
}

void CWarehouseGoodsLocationStockListSubDlg::BuildForm()
{
    for (const CardCell& field : kCardCells) {
        auto* item = new CControlItem;
        item->name = field.name;
        item->displayname = field.caption;
        item->db_type = "string";
        item->type = "edit";
        // Added to the flags the item already has, not put in their place.
        item->fmt |= kFmtReadOnly;
        item->namealign = kAlignMiddle | kAlignRight;
        item->name_font_size = 10;
        item->value_font_size = 11;
        item->name_font_weight = 500;
        item->value_font_weight = 500;
        item->text_color = kPaletteDarkSlateGrey2Text;
        item->value_color = kPaletteValueText;
        // Compared as text; comparing the two char pointers would compare addresses.
        if (std::string_view(field.name) == "customer_name")
            item->name_font_name = "微软雅黑";
        item->name_rc = field.captionRect;
        item->value_rc = field.valueRect;
        // An accepted item belongs to the template; a refused one is still owned here and has to
        // be deleted.
        if (!m_template.AddChild(item))
            delete item;
    }
}
