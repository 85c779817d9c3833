#include "Tavo/tms/fees/RZTMSRateMgDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/dialog/RecordIds.h"
#include "Tavo/framework/forms/ListDialogSetUp.h"
#include "Tavo/framework/items/ListItem.h"
#include "Tavo/framework/lists/DisabledRowsDelete.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "Tavo/tms/ModalEditor.h"
#include "Tavo/tms/fees/RZTMSRateDlg.h"
#include "Tavo/tms/fees/SelectTMSRateDlg.h"
#include "src/params/ParamItem.h"

#include <cstring>

namespace
{

struct RateOwnerKind {
    const char* table;
    const char* key;
    const char* title;
    const char* query;
    const char* insert;
    const char* remove;
    const char* enable;
    const char* disable;
    const char* list;
};

// Compared in this order.
constexpr RateOwnerKind kRateOwnerKinds[] = {
    {"SUPPLIER_R_TMS_RATE", "supplier_id", "承运商费率设置", "/api/querySupplierTMSRate",
     "/api/insertSupplierTMSRate", "/api/deleteSupplierTMSRate", "/api/enableSupplierTMSRate",
     "/api/disableSupplierTMSRate", "tms_supplier_rate_list"},
    {"CUSTOMER_R_TMS_RATE", "customer_id", "客户费率设置", "/api/queryCustomerTMSRate",
     "/api/insertCustomerTMSRate", "/api/deleteCustomerTMSRate", "/api/enableCustomerTMSRate",
     "/api/disableCustomerTMSRate", "tms_customer_rate_list"},
    {"PROJECT_R_TMS_RATE", "project_id", "项目费率设置", "/api/queryProjectTMSRate",
     "/api/insertProjectTMSRate", "/api/deleteProjectTMSRate", "/api/enableProjectTMSRate",
     "/api/disableProjectTMSRate", "tms_project_rate_list"},
};

struct RateBindingButton {
    const char* caption;
    int id;
    int x;
};

constexpr RateBindingButton kRateBindingButtons[] = {
    {"添加", kCmdAdd, 100},    {"删除", kCmdDelete, 187},  {"停用", kCmdDisable, 292},
    {"启用", kCmdEnable, 379}, {"刷新", kCmdRefresh, 484},
};

struct RateCellColor {
    const char* column;
    COLORREF background;
};

constexpr RateCellColor kRateCellColors[] = {
    {"t", kPaletteDarkSeaGreen2Cell},
    {"c_type", kPaletteLightSalmonCell},
    {"f_type", kPaletteKhakiCell},
    {"q_type", kPalettePaleGoldenrodCell},
    {"r_total_fee", kPaletteLightSalmonCell},
};

int RateColumnIndexOf(const CMyListCtrl& grid, const char* name)
{
    const ColumnInfo* column = grid.FindColumnByName(name);
    return column != nullptr ? column->m_index : -1;
}

} // namespace

CRZTMSRateMgDlg::CRZTMSRateMgDlg(CWnd* owner) : CRZBaseDlg(kEmptyTemplate, owner)
{
    SetUpListDialog(*this, "客户费率设置", "TMS_RATE", "tms_customer_rate_list", "/api/queryTMSRate",
                    "/api/deleteTMSRate");
    m_apiPaths[kPathEnableUsed] = "/api/enableTMSRate";
    m_apiPaths[kPathDisable] = "/api/disableTMSRate";
    m_stateField = "is_disabled";
    m_deleteInvalidOnly = false;
}

void CRZTMSRateMgDlg::ApplyOwnerKind()
{
    for (const RateOwnerKind& kind : kRateOwnerKinds) {
        if (m_tableName != kind.table)
            continue;
        m_captionText = kind.title;
        m_apiPaths[kPathMainQuery] = kind.query;
        m_apiPaths[kPathInsert] = kind.insert;
        m_apiPaths[kPathDelete] = kind.remove;
        m_apiPaths[kPathEnableUsed] = kind.enable;
        m_apiPaths[kPathDisable] = kind.disable;
        m_mainListName = kind.list;
        m_ownerKey = kind.key;
        m_deleteInvalidOnly = false;
        return;
    }
}

BOOL CRZTMSRateMgDlg::OnInitDialog()
{
    ApplyOwnerKind();
    BuildLayout();
    CRZBaseDlg::OnInitDialog();
    (void)DialogEnvironment().SubscribeDataEvent("tms_rate", GetDialogId());
    QueryBindings();
    UpdateButtons();
    return TRUE;
}

void CRZTMSRateMgDlg::BuildLayout()
{
    UseRequestedSizeForLayout();
    const int m = m_buttonMargin[0];
    const int t = m_buttonMargin[1];
    const int width = m_requestedWidth;
    const int height = m_requestedHeight;
    CControlItem* list = FindItem(m_mainListName);
    if (list == nullptr) {
        list = NewListItem(m_mainListName, m_tableName, "ui_table_tms_rate", ":");
        list->fmt |= kFmtListCheckBoxes; // check boxes in the sequence cells
        list->name_rc.SetRect(m, t + 30, m, t + 30);
        list->value_rc.SetRect(m, t + 30, width - m, height - m_buttonMargin[3] - m_captionHeight - 8);
        AddItem(list);
        CreateItem(list);
        GetOrAddTableContainer(*list);
        AddLayoutButtons(list, true);
        AlignListColumns(list);
    }
    for (const RateBindingButton& button : kRateBindingButtons) {
        CControlItem* item =
            AddButtonItem("small_button", button.caption, button.id, m + button.x, t + 6, 70, 22);
        if (item != nullptr && item->window == nullptr && GetSafeHwnd())
            CreateItem(item);
    }
}

CString CRZTMSRateMgDlg::OwnerId() const
{
    if (m_ownerKey.IsEmpty())
        return {};
    const CString id = m_record.GetValue(m_ownerKey);
    return IsSavedRecordId(id.str()) ? id : CString();
}

void CRZTMSRateMgDlg::QueryBindings()
{
    // Without its owner the query would list every owner's bindings as this one's.
    const CString owner = OwnerId();
    if (owner.IsEmpty() || m_apiPaths[kPathMainQuery].IsEmpty())
        return;
    CAPPParamItem params;
    params.AddChild(m_ownerKey.str(), owner.str());
    SendQuery(m_apiPaths[kPathMainQuery], m_mainListName, &params, 0, GetPageSize(), 0);
}

int CRZTMSRateMgDlg::OnCommandId(int code, int id)
{
    switch (id) {
    case kCmdAdd:
        AddBindings();
        return 1;
    case kCmdRefresh:
        QueryBindings();
        return 1;
    default:
        return CRZBaseDlg::OnCommandId(code, id);
    }
}

void CRZTMSRateMgDlg::AddBindings()
{
    const CString owner = OwnerId();
    if (owner.IsEmpty() || m_apiPaths[kPathInsert].IsEmpty())
        return;
    CSelectTMSRateDlg picker(this);
    picker.SetDialogSize(1000, 640);
    const INT_PTR result = picker.DoModal();
    CAPPParamItem params;
    CAPPParamItem* items = params.AddChild("items", "");
    if (result == IDOK) {
        const CRZTableContainer::RecordList& chosen = picker.m_result.Records();
        while (!chosen.empty()) {
            const std::unique_ptr<CRZTable> tariff(chosen.front());
            picker.m_result.DetachEntry(chosen.begin());
            const CString tariffId = tariff->GetValue("id");
            if (!IsSavedRecordId(tariffId.str()))
                continue;
            CAPPParamItem* item = items->AddChild("item", "");
            item->AddChild(m_ownerKey.str(), owner.str());
            item->AddChild("tms_rate_id", tariffId.str());
        }
    }
    if (picker.GetSafeHwnd())
        picker.DestroyWindow();
    if (!items->children.empty())
        PostSave(m_apiPaths[kPathInsert], m_mainListName, &params, 0);
}

void CRZTMSRateMgDlg::UpdateButtons()
{
    CRZBaseDlg::UpdateButtons();
    const CRZTable* current = m_mainListName.IsEmpty() ? nullptr : GetCurrentRecord(FindItem(m_mainListName));
    const CString state = current != nullptr ? current->GetValue("is_disabled") : CString();
    EnableItemById(kCmdDelete, state == "1" ? TRUE : FALSE);
    EnableItemById(kCmdEnable, state == "1" ? TRUE : FALSE);
    EnableItemById(kCmdDisable, state == "0" ? TRUE : FALSE);
    EnableItemById(kCmdAdd, OwnerId().IsEmpty() ? FALSE : TRUE);
}

void CRZTMSRateMgDlg::FormatRow(CMyListCtrl* grid, int row, CRZTable* record)
{
    if (grid == nullptr || record == nullptr)
        return;
    // The grey of a disabled binding stays even with background colours switched off.
    if (record->GetValue("is_disabled") == "1") {
        grid->SetRowTextColor(row, kPaletteDisabledText);
        grid->SetRowBkColor(row, kPaletteDisabledBack);
    } else {
        grid->SetRowTextColor(row, m_textColor);
        grid->SetRowBkColor(row, 0);
    }
    if (DialogEnvironment().HasSession() && DialogEnvironment().IsRowColoringOff())
        return;
    const auto paint = [&](const char* column, COLORREF background) {
        const int index = RateColumnIndexOf(*grid, column);
        if (index < 0)
            return;
        grid->SetItemTextColor(row, index, kPaletteText);
        grid->SetItemBkColor(row, index, background);
    };
    for (const RateCellColor& cell : kRateCellColors)
        paint(cell.column, cell.background);
    if (!m_stateField.IsEmpty())
        paint(m_stateField.GetString(), kPaletteStateCell);
}

void CRZTMSRateMgDlg::OnListActivate(int /*code*/, int /*id*/)
{
    OpenTariff(3);
}

void CRZTMSRateMgDlg::OpenTariff(int mode)
{
    CRZTMSRateDlg editor(this);
    editor.SetDialogSize(1000, 640);
    if (mode == 1) {
        editor.m_editNew = 1;
        for (const char* name : {"project_id", "customer_id", "supplier_id"})
            editor.m_record.SetValue(name, m_record.GetValue(name));
    } else {
        const CRZTable* current = GetCurrentRecord(FindItem(m_mainListName));
        if (current == nullptr)
            return;
        CString id = current->GetValue("tms_rate_id");
        if (!IsSavedRecordId(id.str()))
            id = current->GetValue("id");
        if (!IsSavedRecordId(id.str()))
            return;
        editor.m_record.SetValue("id", id);
    }
    RunModal(editor);
}

void CRZTMSRateMgDlg::DeleteRecord(int /*code*/, int /*id*/)
{
    DeleteDisabledRows(*this);
}

void CRZTMSRateMgDlg::OnDataEvent(const CString& eventName, int code, CAPPParamItem* params)
{
    // A binding's id is not its tariff's: the row-by-id refresh would touch the wrong binding.
    if (eventName == "tms_rate") {
        QueryBindings();
        return;
    }
    CRZBaseDlg::OnDataEvent(eventName, code, params);
}
