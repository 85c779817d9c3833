// The goods editor's default goods label: the goods number as a Code 128 bar code over the
// goods name and the customer, captions left out.

#include "Tavo/wms/goods/WarehouseGoodsInfoDlg.h"

#include "Tavo/schema/registry/ControlItem.h"

namespace
{

struct LabelLine {
    const char* name;
    const char* caption;
    const char* kind;
    int valueFontSize; // 0: the root's
    int top;
    int bottom;
};

constexpr LabelLine kLabelLines[] = {
    {"number", "商品编码:", "code_128", 0, 20, 270},
    {"name", "商品名称", "edit", 14, 270, 395},
    {"customer_name", "客户名称", "edit", 12, 395, 520},
};

} // namespace

CControlItem* CWarehouseGoodsInfoDlg::CreateGoodsLabelTemplate()
{
    auto* root = new CControlItem;
    root->name = "WMS_GOODS";
    root->table_name = "WMS_GOODS";
    root->type = "note";
    root->db_type = "table";
    root->alias = "i";
    root->name_rc.SetRect(0, 0, 800, 0);
    root->value_rc.SetRect(0, 0, 800, 500);
    root->name_font_name = "微软雅黑";
    root->value_font_name = "微软雅黑";
    root->name_font_weight = 800;
    root->value_font_weight = 800;
    root->name_font_size = 12;
    root->value_font_size = 12;
    for (const LabelLine& line : kLabelLines) {
        auto* child = new CControlItem;
        child->name = line.name;
        child->displayname = line.caption;
        child->db_type = "string";
        child->type = line.kind;
        // Each line takes the root's fonts as they stand, then its own value size.
        child->name_font_name = root->name_font_name;
        child->value_font_name = root->value_font_name;
        child->name_font_weight = root->name_font_weight;
        child->value_font_weight = root->value_font_weight;
        child->name_font_size = root->name_font_size;
        child->value_font_size = line.valueFontSize > 0 ? line.valueFontSize : root->value_font_size;
        child->name_rc.SetRect(20, line.top, 20, line.bottom);
        child->value_rc.SetRect(20, line.top, 780, line.bottom);
        if (!root->AddChild(child))
            delete child;
    }
    return root;
}
