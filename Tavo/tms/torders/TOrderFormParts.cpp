#include "Tavo/tms/torders/TOrderFormParts.h"

#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"

namespace torder_form
{

CFormWriter::CFormWriter(CMyDialog& dialog, CControlItem& root)
    : m_dialog(dialog), m_root(root), m_columns(theTableContainer.FindUITable("ui_table_rz_t_order"))
{
}

CControlItem* CFormWriter::Add(const char* name, const char* kind, int lw, int fw)
{
    auto* item = new CControlItem;
    item->name = name;
    x = m_dialog.ApplyColumnDef(item, m_columns, kind, x, y, lw, fw, height, true);
    if (!m_root.AddChild(item)) {
        delete item;
        return nullptr;
    }
    return item;
}

CControlItem* CFormWriter::Title(const char* name, const char* caption, int left, int right)
{
    CControlItem* bar = m_dialog.FindItem(name);
    if (bar == nullptr) {
        bar = MakeTitleBar(name, caption, left, y, right - left, height);
        if (!m_root.AddChild(bar)) {
            delete bar;
            return nullptr;
        }
    }
    bar->name_rc = CRect(left, y, right, y + height);
    return bar;
}

CControlItem* FindOrMakeRoot(CMyDialog& dialog, const char* tableName, int width, int formHeight,
                             const CString& departmentId, const CString& orderType)
{
    if (CControlItem* root = dialog.FindItem(tableName))
        return root;
    auto* root = new CControlItem;
    root->name = tableName;
    root->table_name = tableName;
    root->db_type = "table";
    root->alias = "s";
    root->type = "note";
    root->name_rc = CRect(0, 0, width, 0);
    root->value_rc = CRect(0, 0, width, formHeight);
    root->name_font_name = "微软雅黑";
    root->value_font_name = "微软雅黑";
    root->namealign = 0x40000000;
    root->valuealign = 0x40000000;
    root->fmt |= 0x2000000;
    root->SetOwner(&dialog);
    dialog.ApplyItemColors(root);
    const struct {
        const char* name;
        const char* type;
        CString value;
    } hidden[] = {{"id", "id", CString()},
                  {"receipt_descr", "string", CString()},
                  {"department_id", "id", departmentId},
                  {"order_type", "string", orderType}};
    for (const auto& field : hidden) {
        auto* item = new CControlItem;
        item->name = field.name;
        item->db_type = field.type;
        item->value = field.value;
        if (!root->AddChild(item))
            delete item;
    }
    return root;
}

} // namespace torder_form
