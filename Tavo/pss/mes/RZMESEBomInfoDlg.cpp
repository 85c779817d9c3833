#include "Tavo/pss/mes/RZMESEBomInfoDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/combo/MyComboBox.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/dialog/RequestedSize.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/schema/registry/UITableDef.h"
#include "src/params/ParamItem.h"

#include <memory>

#include <string>

namespace
{

constexpr int kBomFormMargin = 10;
constexpr int kBomFormRow = 32;
constexpr int kBomFormCaption = 80;

// sub_part_name is required too: the component's name comes only from a chosen goods entry.
constexpr FormField kDesignBomFields[] = {
    {.name = "part_no", .fmt = kFmtReadOnly, .colour = FieldColour::Required},
    {.name = "part_name", .fmt = kFmtReadOnly, .colour = FieldColour::Required},
    {.name = "sub_part_no", .kind = "combo", .colour = FieldColour::Required},
    {.name = "sub_part_name", .fmt = kFmtReadOnly, .colour = FieldColour::Required},
    {.name = "quantity"},
    {.name = "process_type", .kind = "combo"},
    {.name = "is_main", .kind = "combo"},
    {.name = "is_replace", .kind = "combo"},
    {.name = "replace_part_no", .kind = "combo"},
    {.name = "replace_part_name", .fmt = kFmtReadOnly},
};

constexpr BomEditorSetup kDesignBomEditor = {
    .title = "设计BOM",
    .table = CRZMESEBomInfoDlg::kTable,
    .uiTable = "ui_table_mes_e_bom",
    .queryPath = "/api/queryMESEBom",
    .insertPath = "/api/insertMESEBom",
    .updatePath = "/api/updateMESEBom",
    .fields = kDesignBomFields,
    .substituteSwitch = true,
    .ownValueColour = true,
};

} // namespace

BEGIN_MESSAGE_MAP(CRZMESEBomInfoDlg, CRZBaseDlg)
ON_WM_TIMER()
ON_WM_DESTROY()
END_MESSAGE_MAP()

CRZMESEBomInfoDlg::CRZMESEBomInfoDlg(CWnd* pParentWnd) : CRZMESEBomInfoDlg(kDesignBomEditor, pParentWnd)
{
}

CRZMESEBomInfoDlg::CRZMESEBomInfoDlg(const BomEditorSetup& setup, CWnd* pParentWnd)
    : CRZBaseDlg(kEmptyTemplate, pParentWnd), m_setup(setup)
{
    m_captionText = setup.title;
    m_tableName = setup.table;
    m_apiPaths[kPathMainQuery] = setup.queryPath;
    m_apiPaths[kPathInsert] = setup.insertPath;
    m_apiPaths[kPathUpdate] = setup.updatePath;
    m_editNew = 0;
    m_editModify = 0;
    m_buttonMargin[0] = kBomFormMargin;
    m_buttonMargin[1] = kBomFormMargin;
    m_buttonMargin[2] = 0;
    m_buttonMargin[3] = 40;
}

bool CRZMESEBomInfoDlg::IsSearchField(const CString& name) const
{
    return name == "sub_part_no" || (m_setup.substituteSwitch && name == "replace_part_no");
}

void CRZMESEBomInfoDlg::BuildForm()
{
    UseRequestedSizeForLayout();
    const int width = RequestedWidthOr(*this, 320);
    const UITableDef* layout = theTableContainer.FindUITable(m_setup.uiTable);
    auto* form = new CControlItem;
    form->name = m_setup.table;
    form->table_name = m_setup.table;
    form->type = "table";
    form->db_type = "table";
    AddItem(form);
    auto* hidden = new CControlItem;
    hidden->name = "id";
    hidden->type = "id";
    hidden->db_type = "id";
    if (!form->AddChild(hidden))
        delete hidden;
    // One field a row, each defined before it joins the form.
    FormCursor cursor{.dialog = this,
                      .form = form,
                      .layout = layout,
                      .left = kBomFormMargin,
                      .x = kBomFormMargin,
                      .y = kBomFormMargin,
                      .rowHeight = kBomFormRow - 4,
                      .captionWidth = kBomFormCaption,
                      .valueWidth = width - 2 * kBomFormMargin - 100};
    for (const FormField& field : m_setup.fields) {
        CControlItem* item = cursor.Field(field.name, field.caption, field.kind, cursor.captionWidth,
                                          cursor.valueWidth, field.fmt);
        if (item == nullptr)
            continue;
        if (IsSearchField(item->name)) {
            // Typed into; the entries are goods rows with their number and name.
            item->table_code_item_name = "number";
            item->table_descr_item_name = "number";
            (void)GetOrAddTableContainer(*item);
        } else if (field.kind == std::string("combo")) {
            item->fmt |= kFmtCoded;
        }
        cursor.x = cursor.left;
        cursor.y += kBomFormRow;
    }
    StyleFormItems(form);
    AdoptChildren(form);
    for (CControlItem* child : form->GetChildren()) {
        child->fmt |= kFmtComboEmptyEntry;
        child->namealign = kAlignRight;
        if (m_setup.ownValueColour)
            child->value_color = kPaletteValueText;
    }
    ColourFormFields(*form, m_setup.fields);
    // The design lines have no update right of their own: changes follow the production one.
    if (HasPermission("mes_mbom_update"))
        AddEditExitButtons(false, false);
    else
        AddOkButton(false, false);
}

void CRZMESEBomInfoDlg::OnLayout()
{
    if (FindItem(m_setup.table) == nullptr)
        BuildForm();
}

BOOL CRZMESEBomInfoDlg::OnInitDialog()
{
    if (FindItem(m_setup.table) == nullptr)
        BuildForm();
    CRZBaseDlg::OnInitDialog();
    CControlItem* form = FindItem(m_setup.table);
    if (form != nullptr) {
        const std::unique_ptr<CAPPParamItem> shown(bomRecord.ToItem(true));
        form->SetValuesFromParams(shown.get());
    }
    if (form != nullptr && !m_editNew)
        item_windows::Enable(*form, FALSE);
    if (m_setup.substituteSwitch)
        EnableItem(m_setup.table, "replace_part_no", FALSE);
    // The goods search answers at the pace of typing.
    SetLookupPeriod(kLookupMs);
    UpdateButtons();
    return TRUE;
}

void CRZMESEBomInfoDlg::OnDestroy()
{
    CRZBaseDlg::OnDestroy();
    KillTimer(kLookupTimer);
}

void CRZMESEBomInfoDlg::OnItemModified(int code, int id)
{
    if (!Editing())
        return;
    CControlItem* item = FindItemById(id);
    const CString name = item != nullptr ? item->name : CString();
    if (IsSearchField(name)) {
        const int slot = name == "sub_part_no" ? 0 : 1;
        if (!m_chosenCode[slot].IsEmpty() && item->GetValue() == m_chosenCode[slot])
            return;
        m_chosenCode[slot].Empty();
        pendingLookup = slot + 1;
        ArmLookupTimer();
        // A typed code names no goods yet: the name waits for a chosen entry.
        SetItemValue(m_setup.table, name == "sub_part_no" ? "sub_part_name" : "replace_part_name", CString());
        return;
    }
    CMyOrderDlg::OnItemModified(code, id);
}

void CRZMESEBomInfoDlg::OnItemChanged(int code, int id)
{
    CControlItem* item = FindItemById(id);
    const CString name = item != nullptr ? item->name : CString();
    if (Editing() && item != nullptr) {
        if (IsSearchField(name)) {
            CMyComboBox* box = item_windows::LiveComboOf(item);
            const int chosen = box != nullptr ? box->GetCurSel() : -1;
            const auto* goods =
                chosen >= 0 ? static_cast<const CRZTable*>(box->GetItemData(chosen)) : nullptr;
            if (goods != nullptr) {
                m_chosenCode[name == "sub_part_no" ? 0 : 1] = goods->GetValue("number");
                SetItemValue(m_setup.table, name == "sub_part_no" ? "sub_part_name" : "replace_part_name",
                             goods->GetValue("name"));
            }
        } else if (name == "is_replace" && m_setup.substituteSwitch) {
            EnableItem(m_setup.table, "replace_part_no", item->GetValue() == "1" ? TRUE : FALSE);
        }
    }
    CMyOrderDlg::OnItemChanged(code, id);
}

void CRZMESEBomInfoDlg::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent == kLookupTimer && pendingLookup != 0) {
        const char* field = pendingLookup == 1 ? "sub_part_no" : "replace_part_no";
        pendingLookup = 0;
        CControlItem* item = FindItemIn(m_setup.table, field);
        if (item != nullptr && item->window != nullptr && !item->GetValue().IsEmpty()) {
            CAPPParamItem params;
            params.AddChild("number", item->GetValue().str());
            params.AddChild("department_id", m_record.GetValue("department_id").str());
            (void)SendQuery("/api/searchWMSGoods", field, &params, 0, 50, 3);
        }
    }
    CRZBaseDlg::OnTimer(nIDEvent);
}
