#include "Tavo/pss/orders/PurchaseOrderNoteLayout.h"
#include "Tavo/controls/Palette.h"
#include "Tavo/schema/registry/ItemFlags.h"

#include "Tavo/pss/common/PssNoteParts.h"
#include "Tavo/schema/registry/ControlItem.h"

PurchaseNoteMeasures PurchaseNoteMeasuresFor(bool landscape)
{
    PurchaseNoteMeasures m{};
    m.W = landscape ? 2970 : 2100;
    m.H = landscape ? 2100 : 2970;
    m.h = (m.H - 220) / 18 - 1;
    m.v = (m.W - 560) / 3 - 180;
    m.y0 = 120 + 2 * m.h + m.h / 4;
    m.y1 = m.y0 + m.h;
    m.y2 = m.y1 + m.h;
    m.L = m.H - 4 * m.h - m.h / 2 - m.y2;
    m.yb = m.y2 + m.L + m.h / 4;
    return m;
}

CControlItem* BuildPurchaseNoteLayout(const CString& tableName, const CString& printType, bool landscape,
                                      const CString& heading, const CString& operatorName, const CString& now)
{
    const PurchaseNoteMeasures m = PurchaseNoteMeasuresFor(landscape);
    const int W = m.W;
    const int height = m.H;
    const int h = m.h;
    const int v = m.v;

    auto* root = new CControlItem;
    root->name = tableName;
    root->type = "note";
    root->table_name = "WMS_ORDER";
    root->db_type = "table";
    root->alias = "o";
    root->name_rc.SetRect(0, 0, W, 0);
    root->value_rc.SetRect(0, 0, W, height);
    root->fmt |= kLayoutLandscape | kLayoutPaging;
    root->bk_color = kPaletteWhiteBack;
    root->text_color = kPaletteTitleText;
    PssNoteFonts(*root, 9, 400, 10, 400);
    root->namealign = kAlignCenter;
    root->valuealign = kAlignCenter;

    (void)PssNoteChild(*root, "custom_id", "", "", "id");
    if (CControlItem* title = PssNoteChild(*root, "title", "", "text", "")) {
        title->displayname = heading + (printType == "pss_receiving_order" ? "【收货单】" : "【入库单】");
        title->name_rc.SetRect(100, 120, W - 100, 120 + 2 * h);
        PssNoteFonts(*title, 18, 600, 18, 600);
        title->namealign = kAlignCenter;
    }
    if (CControlItem* logo = PssNoteChild(*root, "logo", "logo(jpg)", "jpg", "")) {
        logo->value_rc.SetRect(190, 120, 640, 120 + 2 * h);
        logo->valuealign = kAlignCenter;
    }

    struct NoteField {
        const char* name;
        const char* caption;
        const char* type;
        int length;
        UINT fmt;
        int captionLeft;
        int valueLeft;
        int valueRight;
        int row;
    };
    const NoteField fields[] = {
        {"op_time", "入库日期:", "date", 0, 0, 280, 460, 460 + v, m.y0},
        {"warehouse_name", "入货仓库:", "edit", 0, 0, 460 + v, 640 + v, 640 + 2 * v, m.y0},
        {"order_number", "订单号:", "edit", 16, 0x80, 640 + 2 * v, 820 + 2 * v, 820 + 3 * v, m.y0},
        {"note_number", "入库单号:", "edit", 16, 0x80, 280, 460, 460 + v, m.y1},
        {"customer_name", "客户名称:", "edit", 0, 0x280, 460 + v, 640 + v, 640 + 2 * v, m.y1},
        {"remark", "备注:", "edit", 255, 0x80, 640 + 2 * v, 820 + 2 * v, 820 + 3 * v, m.y1},
    };
    for (const NoteField& f : fields) {
        CControlItem* item = PssNoteChild(*root, f.name, f.caption, f.type, "string");
        if (item == nullptr)
            continue;
        item->length = f.length;
        item->fmt |= f.fmt;
        item->namealign = kAlignRight;
        item->valuealign = kAlignLeft;
        item->name_rc.SetRect(f.captionLeft, f.row, f.valueLeft, f.row + h);
        item->value_rc.SetRect(f.valueLeft, f.row, f.valueRight, f.row + h);
        if (CString(f.name) == "op_time" || CString(f.name) == "warehouse_name")
            item->bk_color = kPaletteWhiteBack;
        if (CString(f.name) == "op_time")
            item->default_value = now;
    }

    if (CControlItem* goods = PssNoteChild(*root, "PSS_P_ORDER_GOODS_LIST", "", "list", "table")) {
        goods->table_name = "PSS_P_ORDER_GOODS_LIST";
        goods->ui_table = "ui_pss_p_order_goods_list";
        goods->value_rc.SetRect(100, m.y2, W - 100, m.y2 + m.L);
        goods->fmt |= kFmtNumeric | kFmtFramed;
        goods->grid_color = kPaletteGrey230GridLine;
        const int u = (W - 200) / 11;
        const int d = (W - 200) / 88;
        struct NoteColumn {
            const char* name;
            const char* caption;
            const char* dbType;
            int length;
            int width;
        } const columns[] = {
            {"number", "编号", "string", 16, u - d},     {"name", "品名", "string", 128, 2 * u + d},
            {"spec", "规格", "string", 64, 2 * u - d},   {"unit", "单位", "string", 16, u / 2 + u / 4},
            {"quantity", "数量", "float", 12, u - d},    {"batch", "批号", "string", 32, u / 2 + u},
            {"damaged_remark", "品质", "string", 32, u}, {"lc", "库位", "string", 32, u - d},
            {"descr", "数量明细", "string", 128, 2 * u},
        };
        for (const NoteColumn& c : columns) {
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
        const int yb = m.yb;
        bar->name_rc.SetRect(100, yb, W - 200, yb);
        bar->value_rc.SetRect(100, yb, W - 200, yb + 4 * h);
        const int yc = yb + h / 4;
        const int yd = yc + h / 2 + h;
        const int ye = yd + h;
        const int yl = yd + 3 * h / 4;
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
                sign("op_name", "制单人:", CRect(100, yc, 280, yc + h), CRect(280, yc, 280 + v / 2, yc + h)))
            op->default_value = operatorName;
        const int signWidth = v - v / 5;
        (void)sign("charge_name", "仓库主管签字:", CRect(100, yd, 370, ye),
                   CRect(370, ye, 370 + signWidth, ye));
        PssNoteLine(*bar, 370, 370 + signWidth, yl);
        (void)sign("signed_date", "签收日期:", CRect(460 + v, yd, 640 + v, ye),
                   CRect(640 + v, ye, 640 + 2 * v, ye));
        const int x0 = 640 + v;
        const int q = v / 9;
        const char* const parts[] = {"年", "月", "日"};
        for (int k = 0; k < 3; ++k) {
            PssNoteLine(*bar, x0 + 3 * k * q, x0 + 3 * k * q + 2 * q, yl);
            if (CControlItem* part = PssNoteChild(*bar, "note_static", parts[k], "text", ""))
                part->name_rc.SetRect(x0 + 3 * k * q + 2 * q, yd, x0 + 3 * k * q + 3 * q, ye);
        }
        (void)sign("verification_info", "审核签字:", CRect(820 + 2 * v, yd, 1000 + 2 * v, ye),
                   CRect(1000 + 2 * v, ye, 1000 + 3 * v, ye));
        PssNoteLine(*bar, 1000 + 2 * v, 1000 + 2 * v + signWidth, yl);
    }
    return root;
}
