// The fee-item editor: one field a row from the fee items' layout, the reload by id and the save.

#include "Tavo/wms/fees/feeitems/OrderFeeItemDlg.h"

#include "Tavo/framework/dialog/RequestedSize.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"

namespace
{

} // namespace

COrderFeeItemDlg::COrderFeeItemDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    m_captionText = "费用信息";
    m_tableName = "ORDER_FEE_ITEM";
    m_apiPaths[kPathMainQuery] = "/api/queryOrderFeeItem";
    m_apiPaths[kPathUpdate] = "/api/updateOrderFeeItem";
    m_buttonMargin[3] = 50;
}

BOOL COrderFeeItemDlg::OnInitDialog()
{
    BuildForm();
    CRZBaseDlg::OnInitDialog();
    // Loads the item only after the form and the base set-up are done, so that the fields exist
    // when the answer arrives.
    ReloadRecord(CString());
    return TRUE;
}

void COrderFeeItemDlg::BuildForm()
{
    UseRequestedSizeForLayout();
    // A second call finds the container and adds no second set of fields.
    if (FindItem(m_tableName) != nullptr)
        return;
    const int width = RequestedWidthOr(*this, 400);
    const int m = m_buttonMargin[0];
    const UITableDef* layout = theTableContainer.FindUITable("ui_order_fee_item");
    auto* form = new CControlItem;
    form->name = m_tableName;
    form->table_name = m_tableName;
    form->type = "container";
    form->db_type = "table";
    // The id travels in the form without a row of its own, so that the save names the item it
    // changes. It is read from the record here, so the opener's id must be there before the form
    // is built.
    auto* id = new CControlItem;
    id->name = "id";
    id->type = "id";
    id->db_type = "id";
    id->value = m_record.GetValue("id");
    if (!form->AddChild(id))
        delete id;
    AddItem(form);
    const struct {
        const char* name;
        const char* kind;
        const char* caption;
    } fields[] = {{"fee_name", "edit", nullptr},           {"fee_descr", "edit", nullptr},
                  {"fee_quantity_descr", "edit", nullptr}, {"fee_price_descr", "edit", nullptr},
                  {"has_w_price", "checkbox", nullptr},    {"has_v_price", "checkbox", nullptr},
                  {"use_pallet", "checkbox", "按托计费"}};
    int y = m_buttonMargin[1] + 20;
    for (const auto& field : fields) {
        auto* item = new CControlItem;
        item->name = field.name;
        (void)ApplyColumnDef(item, layout, field.kind, m, y, 90, width - 2 * m - 110, 30, true);
        // A flag the fee items' layout does not list is captioned here.
        if (field.caption != nullptr && item->displayname.IsEmpty()) {
            // A caption from the layout wins; only an empty one is filled, which gives use_pallet
            // "按托计费:" and the bool type.
            item->displayname = CString(field.caption) + ":";
            item->db_type = "bool";
        }
        // A refused field is deleted and takes no row: the next one is placed at the same y.
        if (!form->AddChild(item)) {
            delete item;
            continue;
        }
        // 30 px of field and 8 px of gap; the seventh field starts 228 px below the first.
        y += 38;
    }
    // The item's name can be read but not changed here. This line needs fee_name among the fields
    // above, so a change to that entry has to be made here too.
    form->FindItemSz("fee_name")->fmt |= kFmtReadOnly;
    StyleFormItems(form);
    AddEditExitButtons(true, false);
}
