#include "Tavo/tms/support/RZDamagedFormDlg.h"

#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"

#include <string>
#include <utility>

namespace
{

constexpr const char* kDamagedTable = "RZ_DAMAGED";
constexpr int kDamagedRow = 32;
constexpr int kDamagedCaption = 80;

} // namespace

CRZDamagedFormDlg::CRZDamagedFormDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    m_tableName = kDamagedTable;
    m_apiPaths[kPathMainQuery] = "/api/queryRZDamaged";
    m_buttonMargin[3] = 50;
}

CControlItem* CRZDamagedFormDlg::DamagedForm() const
{
    return FindItem(kDamagedTable);
}

void CRZDamagedFormDlg::AddDamagedForm(std::initializer_list<DamagedRow> rows)
{
    if (DamagedForm() != nullptr)
        return;
    UseRequestedSizeForLayout();
    auto* form = new CControlItem;
    form->name = kDamagedTable;
    form->table_name = kDamagedTable;
    form->type = "container";
    form->db_type = "table";
    AddItem(form);
    for (const auto& [name, kind] : {std::pair{"id", "id"}, {"shipping_order_id", "id"}, {"order_id", "id"},
                                     {"order_type", "string"}}) {
        auto* hidden = new CControlItem;
        hidden->name = name;
        hidden->db_type = kind;
        if (!form->AddChild(hidden))
            delete hidden;
    }
    AddDepartmentItem(form);

    const int width = (m_requestedWidth > 0 ? m_requestedWidth : 400) - 2 * m_buttonMargin[0] - 20;
    const int half = width / 2 - kDamagedCaption;
    const int full = 2 * half + kDamagedCaption;
    const UITableDef* table = theTableContainer.FindUITable("ui_table_rz_damaged");
    const auto place = [&](const DamagedField& field, int x, int y) {
        if (field.name == nullptr)
            return x;
        auto* item = new CControlItem;
        item->name = field.name;
        const int next = ApplyColumnDef(item, table, field.kind, x, y, kDamagedCaption, field.wide ? full : half,
                                        kDamagedRow, true);
        item->type = field.kind;
        if (field.locked)
            item->fmt |= kFmtReadOnly;
        if (std::string(field.name) == "op_name")
            item->value = item->default_value = DialogEnvironment().GetLoginName();
        if (!form->AddChild(item))
            delete item;
        return next;
    };
    int y = m_buttonMargin[1];
    for (const DamagedRow& row : rows) {
        const int x = place(row.left, m_buttonMargin[0], y);
        (void)place(row.right, x, y);
        y += kDamagedRow;
    }
    StyleFormItems(form);
}
