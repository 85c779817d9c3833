#include "Tavo/pss/sales/SalesOrderNoteLayout.h"
#include "Tavo/controls/Palette.h"
#include "Tavo/schema/registry/ItemFlags.h"

#include "Tavo/pss/common/PssNoteParts.h"
#include "Tavo/schema/registry/ControlItem.h"

SalesNoteMeasures SalesNoteMeasuresFor(bool landscape)
{
    SalesNoteMeasures m{};
    m.W = landscape ? 2970 : 2100;
    m.H = landscape ? 2100 : 2970;
    m.r = (m.H - 220) / 18 - 1;
    m.cw = (m.W - 560) / 3 - 180;
    m.t = 120 + 2 * m.r + m.r / 4;
    m.X1 = 460 + m.cw;
    m.X2 = m.X1 + 180 + m.cw;
    m.yT = m.t + 2 * m.r;
    m.tH = m.H - (4 * m.r + m.r / 2 + m.yT);
    m.yB = m.yT + m.tH + m.r / 4;
    m.yC = m.yB + m.r / 4;
    m.yD = m.yC + m.r + m.r / 2;
    m.D = (m.W - 200) / 11;
    m.q = m.cw / 9;
    return m;
}

CControlItem* BuildSalesNoteLayout(const CString& tableName, bool landscape, const CString& heading,
                                   const CString& operatorName, const CString& now)
{
    const SalesNoteMeasures m = SalesNoteMeasuresFor(landscape);
    const int W = m.W;
    const int r = m.r;
    const int cw = m.cw;
    const int t = m.t;

    auto* root = new CControlItem;
    root->name = tableName;
    root->type = "note";
    root->table_name = "WMS_ORDER";
    root->db_type = "table";
    root->name_rc.SetRect(0, 0, W, 0);
    root->value_rc.SetRect(0, 0, W, m.H);
    root->fmt |= kLayoutLandscape | kLayoutPaging;
    root->bk_color = kPaletteWhiteBack;
    root->text_color = kPaletteTitleText;
    root->name_font_name = "微软雅黑";
    root->name_font_size = 9;
    root->name_font_weight = 400;
    root->value_font_name = "微软雅黑";
    root->value_font_size = 10;
    root->value_font_weight = 400;
    root->namealign = kAlignCenter;
    root->valuealign = kAlignCenter;

    if (CControlItem* id = PssNoteChild(*root, "custom_id", "", "", "id"))
        id->visible = 0;
    if (CControlItem* title = PssNoteChild(*root, "title", "", "text", "")) {
        title->displayname = heading + "【入库单】";
        title->name_rc.SetRect(100, 120, W - 100, 120 + 2 * r);
        PssNoteFonts(*title, 18, 600, 18, 600);
        title->namealign = kAlignCenter;
    }
    if (CControlItem* logo = PssNoteChild(*root, "logo", "logo(jpg)", "jpg", "")) {
        logo->value_rc.SetRect(190, 120, 640, 120 + 2 * r);
        logo->valuealign = kAlignCenter;
    }

    struct SnField {
        const char* name;
        const char* caption;
        const char* type;
        int length;
        UINT fmt;
        int captionLeft;
        int valueLeft;
        int valueRight;
        int top;
    };
    const SnField fields[] = {
        {"out_time", "出库日期:", "date", 0, 0, 280, 460, m.X1, t},
        {"warehouse_name", "入货仓库:", "edit", 0, 0, m.X1, m.X1 + 180, m.X2, t},
        {"order_number", "订单号:", "edit", 16, 0x80, m.X2, m.X2 + 180, m.X2 + 180 + cw, t},
        {"customer_name", "客户名称:", "edit", 0, 0x280, 280, 460, m.X1, t + r},
        {"remark", "备注:", "edit", 255, 0x80, m.X1, m.X1 + 180, m.X2, t + r},
    };
    for (const SnField& f : fields) {
        CControlItem* item = PssNoteChild(*root, f.name, f.caption, f.type, "string");
        if (item == nullptr)
            continue;
        if (f.length > 0)
            item->length = f.length;
        item->fmt |= f.fmt;
        item->namealign = kAlignRight;
        item->valuealign = kAlignLeft;
        item->name_rc.SetRect(f.captionLeft, f.top, f.valueLeft, f.top + r);
        item->value_rc.SetRect(f.valueLeft, f.top, f.valueRight, f.top + r);
        const CString name(f.name);
        if (name == "out_time" || name == "warehouse_name")
            item->bk_color = kPaletteWhiteBack;
        if (name == "out_time")
            item->default_value = now;
    }

    if (CControlItem* goods = PssNoteChild(*root, "PSS_S_ORDER_GOODS_LIST", "", "list", "table")) {
        goods->table_name = "PSS_S_ORDER_GOODS_LIST";
        goods->ui_table = "ui_pss_s_order_goods_list";
        goods->name_rc.SetRect(100, m.yT, W - 100, m.yT);
        goods->value_rc.SetRect(100, m.yT, W - 100, m.yT + m.tH);
        goods->fmt |= kFmtNumeric | kFmtFramed;
        goods->grid_color = kPaletteGrey230GridLine;
        const int D = m.D;
        const struct {
            const char* name;
            const char* caption;
            const char* dbType;
            int length;
            int width;
        } columns[] = {
            {"number", "编号", "string", 16, D - D / 8},       {"name", "品名", "string", 128, 2 * D + D / 8},
            {"spec", "规格", "string", 64, 2 * D - D / 8},     {"unit", "单位", "string", 16, D / 2 + D / 4},
            {"quantity", "数量", "float", 12, D - D / 8},      {"batch", "批号", "string", 32, D + D / 2},
            {"damaged_remark", "品质", "string", 32, D},       {"lc", "库位", "string", 32, D - D / 8},
            {"descr", "数量明细", "string", 128, 2 * D},
        };
        for (const auto& c : columns) {
            CControlItem* column = PssNoteChild(*goods, c.name, c.caption, "", c.dbType);
            if (column == nullptr)
                continue;
            column->length = c.length;
            column->name_rc.SetRect(0, 0, c.width, 0);
            column->namealign = kAlignCenter;
            column->valuealign = kAlignCenter;
        }
    }

    if (CControlItem* bar = PssNoteChild(*root, "bottom_bar", "表格底部", "container", "")) {
        bar->name_rc.SetRect(100, m.yB, W - 200, m.yB);
        bar->value_rc.SetRect(100, m.yB, W - 200, m.yB + 4 * r);
        const int yC = m.yC;
        const int yD = m.yD;
        const int y34 = yD + 3 * r / 4;
        const auto sign = [&](const char* name, const char* caption, CRect nameRc, CRect valueRc) {
            CControlItem* item = PssNoteChild(*bar, name, caption, "edit", "string");
            if (item == nullptr)
                return item;
            item->namealign = kAlignRight;
            item->valuealign = (kAlignLeft | kAlignMiddle);
            item->fmt |= kFmtReadOnly;
            item->name_rc = nameRc;
            item->value_rc = valueRc;
            return item;
        };
        if (CControlItem* op =
                sign("op_name", "制单人:", CRect(100, yC, 280, yC + r), CRect(280, yC, 280 + cw / 2, yC + r)))
            op->default_value = operatorName;
        const int signWidth = cw - cw / 5;
        (void)sign("charge_name", "仓库主管签字:", CRect(100, yD, 370, yD + r),
                   CRect(370, yD + r, 370 + signWidth, yD + r));
        PssNoteLine(*bar, 370, 370 + signWidth, y34);
        (void)sign("signed_date", "签收日期:", CRect(m.X1, yD, m.X1 + 180, yD + r),
                   CRect(m.X1 + 180, yD + r, m.X2, yD + r));
        const int x0 = m.X1 + 180;
        const int q = m.q;
        const char* const parts[] = {"年", "月", "日"};
        for (int k = 0; k < 3; ++k) {
            PssNoteLine(*bar, x0 + 3 * k * q, x0 + 3 * k * q + 2 * q, y34);
            if (CControlItem* part = PssNoteChild(*bar, "note_static", parts[k], "text", ""))
                part->name_rc.SetRect(x0 + 3 * k * q + 2 * q, yD, x0 + 3 * k * q + 3 * q, yD + r);
        }
        (void)sign("verification_info", "审核签字:", CRect(m.X2 + 180, yD, m.X2 + 360, yD + r),
                   CRect(m.X2 + 360, yD + r, m.X2 + 360 + cw, yD + r));
        PssNoteLine(*bar, m.X2 + 360, m.X2 + 360 + signWidth, y34);
    }
    return root;
}
