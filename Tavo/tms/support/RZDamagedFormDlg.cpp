#include "Tavo/tms/support/RZDamagedFormDlg.h"

#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/RequestedSize.h"
#include "Tavo/framework/forms/FormFields.h"
#include "Tavo/framework/items/FormItem.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"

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
    CControlItem* form = NewFormItem(kDamagedTable, "container");
    AddItem(form);
    for (const auto& [name, kind] :
         {std::pair{"id", "id"}, {"shipping_order_id", "id"}, {"order_id", "id"}, {"order_type", "string"}}) {
        auto* hidden = new CControlItem;
        hidden->name = name;
        hidden->db_type = kind;
        if (!form->AddChild(hidden))
            delete hidden;
    }
    AddDepartmentItem(form);

    const int width = RequestedWidthOr(*this, 400) - 2 * m_buttonMargin[0] - 20;
    const FormGrid grid{.left = m_buttonMargin[0],
                        .top = m_buttonMargin[1],
                        .captionWidth = kDamagedCaption,
                        .valueWidth = width / 2 - kDamagedCaption,
                        .rowHeight = kDamagedRow};
    const UITableDef* table = theTableContainer.FindUITable("ui_table_rz_damaged");
    int row = 0;
    for (const DamagedRow& fields : rows)
        (void)PlaceFormFields(*this, *form, table, grid, fields, row++);
    if (CControlItem* operatorName = form->FindItemSz("op_name"))
        operatorName->value = operatorName->default_value = DialogEnvironment().GetLoginName();
    StyleFormItems(form);
}
