#include "Tavo/tms/fees/RZCarrierContractDlg.h"

#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/tms/fees/TmsContractKinds.h"

namespace
{

constexpr int kCarrierHeaderRow = 36;
constexpr int kCarrierHeaderCaption = 90;
constexpr int kCarrierHeaderColumns = 5;

struct CarrierHeaderField {
    const char* name;
    const char* kind;
    bool records; // the combo keeps its lookup rows, for the project cascade
};

constexpr CarrierHeaderField kCarrierHeaderRows[2][4] = {
    {{"project_name", "combo", true}, {"project_type", "combo", true}, {"supplier", "combo", false}, {}},
    {{"start_date", "date", false},
     {"end_date", "date", false},
     {"carrier_name", "combo", false},
     {"remark", "edit", false}},
};

} // namespace

CRZCarrierContractDlg::CRZCarrierContractDlg(CWnd* owner) : CRZContractDlg(owner)
{
    const TmsContractKind& kind = CarrierContractKind();
    m_captionText = kind.title;
    m_tableName = kind.table;
    m_apiPaths[0] = kind.queryPath;
    m_apiPaths[2] = kind.insertPath;
    m_apiPaths[3] = kind.itemInsertPath;
    m_apiPaths[4] = kind.updatePath;
    // 删除 removes item rows, invalidated or not.
    m_apiPaths[9] = "/api/deleteCarrierContractItem";
    m_deleteInvalidOnly = false;
    m_itemQueryPath = kind.itemQueryPath;
    m_mainListName = kind.itemList;
    m_importKind = kind.importKind;
    m_importUITable = kind.itemUITable;
    m_printType = kind.printType;
    m_buttonMargin[3] = 50;
}

BOOL CRZCarrierContractDlg::OnInitDialog()
{
    BuildForm();
    CRZContractDlg::OnInitDialog();
    (void)DialogEnvironment().SubscribeDataEvent("rz_carrier_contract_item", GetDialogId());
    QueryProjects("project_name", CString());
    QuerySuppliers("supplier");
    QueryCarriers("carrier_name");
    UpdateButtons();
    return TRUE;
}

void CRZCarrierContractDlg::BuildForm()
{
    UseRequestedSizeForLayout();
    const TmsContractKind& kind = CarrierContractKind();
    const int W = m_requestedWidth > 0 ? m_requestedWidth : 1200;
    const int H = m_requestedHeight > 0 ? m_requestedHeight : 720;
    const int m = m_buttonMargin[0];
    const int field = (W - 2 * m - 20) / kCarrierHeaderColumns - kCarrierHeaderCaption;
    const UITableDef* table = theTableContainer.FindUITable(kind.uiTable);

    auto* form = new CControlItem;
    form->name = m_tableName;
    form->table_name = m_tableName;
    form->type = "container";
    form->db_type = "table";
    // Added first, so that the fields get their control ids as they join it.
    AddItem(form);
    for (const char* name : {"id", "department_id"}) {
        auto* hidden = new CControlItem;
        hidden->name = name;
        hidden->type = "id";
        hidden->db_type = "id";
        hidden->value = m_record.GetValue(name);
        if (!form->AddChild(hidden))
            delete hidden;
    }
    int y = m_buttonMargin[1];
    for (const auto& row : kCarrierHeaderRows) {
        int x = m;
        for (const CarrierHeaderField& header : row) {
            if (header.name == nullptr)
                break;
            auto* item = new CControlItem;
            item->name = header.name;
            (void)ApplyColumnDef(item, table, header.kind, x, y, kCarrierHeaderCaption, field, kCarrierHeaderRow - 6,
                                 true);
            if (!form->AddChild(item)) {
                delete item;
                continue;
            }
            if (header.records)
                GetOrAddTableContainer(*item);
            x += kCarrierHeaderCaption + field;
        }
        y += kCarrierHeaderRow;
    }

    // The item grid 66 below the second row, down to the bottom bar.
    const int gridTop = y - kCarrierHeaderRow + 66;
    CControlItem* list = FindItem(m_mainListName);
    if (list == nullptr) {
        list = new CControlItem;
        list->type = "list";
        list->db_type = "table";
        list->name = m_mainListName;
        list->table_name = kind.itemTable;
        list->ui_table = kind.itemUITable;
        list->displayname = ":";
        list->fmt |= 0x20041030;
        list->namealign = 0x10000000;
        list->name_rc.SetRect(m, gridTop, m, gridTop);
        list->value_rc.SetRect(m, gridTop, W - m, H - m_buttonMargin[3] - m_captionHeight - 4);
        AddItem(list);
        CreateItem(list);
        AddLayoutButtons(list, true);
        GetOrAddTableContainer(*list);
        AlignListColumns(list);
    }
    AddExcelButtons(list, 3, gridTop, 0, 1403, 1403, 1933, GetSafeHwnd() != nullptr);
    CControlItem* selectedOnly = AddCheckBox("show_select_only", "只显选中", m, gridTop - 24, 90, 22);
    const int x = m + (selectedOnly != nullptr ? 90 : 0);
    CControlItem* oilLink = AddButtonItem("small_button", "油价联动", 1620, x + 100, gridTop - 24, 70, 22);
    if (oilLink != nullptr && oilLink->window == nullptr && GetSafeHwnd())
        CreateItem(oilLink);
    StyleFormItems(form);
    AddButtonRow();
}

void CRZCarrierContractDlg::AddButtonRow()
{
    const int W = m_requestedWidth > 0 ? m_requestedWidth : 1200;
    const int m = m_buttonMargin[0];
    // Centred in the bottom bar.
    const int top = m_designRect.Height() - m_captionHeight - m_buttonMargin[2] - m_buttonMargin[3] +
                    (m_buttonMargin[3] - 30) / 2;
    const bool canNew = HasPermission("carrier_contract_new");
    const bool canUpdate = HasPermission("carrier_contract_update");
    // No 作废 here: the dialog has no invalidate path, and the list page invalidates contracts.
    const struct {
        const char* name;
        const char* caption;
        int id;
        bool shown;
    } left[] = {
        {"add_button", "添加", 1912, canNew || canUpdate},
        {"delete_button", "删除", 1903, canNew || canUpdate},
        {"alter_button", "修改", 1938, canUpdate},
        {"save_button", "保存", 1901, canNew || canUpdate},
    };
    int x = m + 18;
    for (const auto& button : left) {
        if (!button.shown)
            continue;
        if (CControlItem* item = AddButtonItem("big_button", button.caption, button.id, x, top, 72, 30))
            item->name = button.name;
        x += 90;
    }
    if (CControlItem* print = AddButtonItem("big_button", "打印", 1998, W - m - 180, top, 72, 30))
        print->name = "print_button";
    if (CControlItem* exit = AddButtonItem("big_button", "退出", 1936, W - m - 90, top, 72, 30))
        exit->name = "exit_button";
}
