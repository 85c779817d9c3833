/*
 * Edits the link between an order and a fee: the fee, its name and two switches, each with a combo
 * beside it. OnInitDialog builds the items before the base class initialises, then copies m_record
 * into them. A new link that already names its order gets its choices at once; an existing one is
 * read from the service first, and OnQueryFinished loads the choices when that reply is in. Both
 * ways meet in FillFieldChoices, which depends on the order name in m_record.
 */
#include "Tavo/wms/feepages/OrderRFeeDlg.h"

#include "Tavo/controls/combo/MyComboBox.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/items/FormItem.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/schema/registry/UITableDef.h"
#include "src/text/StrUtil.h"

#include <utility>

namespace
{

constexpr int kLinkCaption = 90;
constexpr int kLinkRow = 38;
constexpr UINT kLinkReadOnly = kFmtReadOnly | kFmtFramed;
constexpr const char* kLinkWmsOrders[] = {"WMS_ORDER_IN", "WMS_ORDER_OUT", "WMS_TRANSFER", "WMS_SORTING",
                                          "WMS_UNPACK"};

// The match is exact; for any other order name FillFieldChoices leaves the combos as they are.
bool IsWmsLinkOrder(const CString& orderName)
{
    for (const char* name : kLinkWmsOrders)
        if (orderName == name)
            return true;
    return false;
}

} // namespace

COrderRFeeDlg::COrderRFeeDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    m_captionText = "费用配置";
    m_tableName = "ORDER_R_FEE";
    m_apiPaths[kPathMainQuery] = "/api/queryOrderRFee";
    m_apiPaths[kPathInsert] = "/api/insertOrderRFee";
    m_apiPaths[kPathUpdate] = "/api/updateOrderRFee";
    m_buttonMargin[3] = 50;
}

std::unique_ptr<CMyDialog> COrderRFeeDlg::MakeForOpener(const DialogOpenArgs& args)
{
    auto dialog = MakeWithOpenArgs<COrderRFeeDlg>(args);
    if (args.HasField("id"))
        dialog->SetRecordId(args.GetField("id").str().c_str());
    // Each side falls back by itself: a width of 0 with a height of 400 gives 500 by 400.
    dialog->SetDialogSize(args.width > 0 ? args.width : 500, args.height > 0 ? args.height : 360);
    return dialog;
}

void COrderRFeeDlg::BuildForm()
{
    UseRequestedSizeForLayout();
    const UITableDef* layout = theTableContainer.FindUITable("ui_order_f_fee");
    const int m = m_buttonMargin[0];
    const int value = m_requestedWidth - 2 * m - 200;
    auto* form = NewFormItem(m_tableName, "table");
    AddItem(form);
    for (const char* hidden : {"id", "order_name_id", "order_name"})
        (void)form->AddItem(hidden, "", "", "id", nullptr, 0);
    int y = m_buttonMargin[1] + 20;
    // Places one item at the current y, which is captured by reference, so callers move down by
    // changing y. Returns null when the form refuses the item, which is then deleted here; callers
    // must test the result.
    const auto add = [&](const char* name, const char* kind, int x, int caption, int width) {
        auto* item = new CControlItem;
        item->name = name;
        (void)ApplyColumnDef(item, layout, kind, x, y, caption, width, kLinkRow - 6, true);
        if (item->db_type.IsEmpty())
            item->db_type = "string";
        if (!form->AddChild(item)) {
            delete item;
            return static_cast<CControlItem*>(nullptr);
        }
        return item;
    };
    if (CControlItem* fee = add("fee_code", "combo", m, kLinkCaption, value)) {
        fee->table_code_item_name = "code";
        fee->table_descr_item_name = "name";
        // The fee can be chosen only while the link is new.
        if (!m_editNew)
            fee->fmt |= kLinkReadOnly;
    }
    y += kLinkRow;
    if (CControlItem* name = add("fee_name", "edit", m, kLinkCaption, value))
        name->fmt |= kLinkReadOnly;
    y += kLinkRow;
    // Each pair shares a row. The combo starts 20 further right, after the check box, and is 20
    // narrower, so its right edge lines up with the fields above.
    for (const auto& pair : {std::pair{"has_qty", "fee_qty_code"}, std::pair{"has_rate", "fee_rate_code"}}) {
        if (CControlItem* box = add(pair.first, "checkbox", m, kLinkCaption, 20))
            box->db_type = "bool";
        if (CControlItem* choice = add(pair.second, "combo", m + kLinkCaption + 20, 0, value - 20)) {
            // The check box's caption serves the whole row.
            choice->displayname.Empty();
            choice->fmt |= kFmtReadOnly;
        }
        y += kLinkRow;
    }
    StyleFormItems(form);
    AdoptChildren(form);
    AddEditExitButtons(true, false);
}

BOOL COrderRFeeDlg::OnInitDialog()
{
    BuildForm();
    CRZBaseDlg::OnInitDialog();
    if (CControlItem* form = FindItem(m_tableName))
        item_windows::SetValuesFromRecord(*form, &m_record);
    // Here the opener has supplied the order name, so the choices need not wait for a reply.
    if (m_editNew && !m_record.GetValue("order_name").IsEmpty()) {
        FillFieldChoices();
        QueryFeeNames("fee_code");
    }
    if (IsPositiveIntString(m_record.GetValue("id").str()))
        ReloadRecord(CString());
    UpdateButtons();
    return TRUE;
}

void COrderRFeeDlg::OnQueryFinished(int code, const char* tag)
{
    CRZBaseDlg::OnQueryFinished(code, tag);
    // Only a successful read of this form's own table counts; replies with other tags, or none, do
    // not reload the choices.
    if (code == 0 && tag != nullptr && m_tableName == tag)
        FillFieldChoices();
}

void COrderRFeeDlg::OnItemChanged(int code, int id)
{
    const CControlItem* item = FindItemById(id);
    if (item != nullptr && item->name == "fee_code") {
        // With no fee selected the name shown stays as it was.
        if (const CRZTable* fee = item_windows::GetSelectedRecord(*item))
            SetItemValue(m_tableName, "fee_name", fee->GetValue("name"));
    }
    CRZBaseDlg::OnItemChanged(code, id);
}

void COrderRFeeDlg::FillFieldChoices()
{
    if (!IsWmsLinkOrder(m_record.GetValue("order_name")))
        return;
    const CControlItem* table = theTableContainer.FindTable("WMS_ORDER_QUANTITY");
    if (table == nullptr)
        return;
    // The filter is a plain function pointer, so the lambdas passed in must not capture anything.
    const auto fill = [&](const char* comboName, bool (*accepts)(const CString&)) {
        CControlItem* combo = FindItemIn(m_tableName, comboName);
        if (combo == nullptr || combo->type != ControlKind::Combo)
            return;
        // Each fill replaces the choices: a record read again must not offer them twice.
        item_windows::ClearCombo(*combo);
        CMyComboBox* box = item_windows::LiveComboOf(combo);
        for (const CControlItem* column : table->GetChildren()) {
            if (!accepts(column->db_type))
                continue;
            // The column name serves as both arguments, so the choices read as field names.
            // Without a live combo window the loop adds nothing.
            if (box != nullptr)
                (void)box->AddItem(column->name, column->name, nullptr, FALSE);
        }
    };
    fill("fee_qty_code", [](const CString& kind) { return kind == "float"; });
    fill("fee_ctl_code", [](const CString& kind) { return kind == "bool" || kind == "int"; });
}
