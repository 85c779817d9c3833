#include "Tavo/tms/fees/RZTMSContractDlg.h"
#include "Tavo/framework/items/FormItem.h"
#include "Tavo/schema/registry/ItemFlags.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/tms/fees/TmsContractKinds.h"

#include <string>
#include <tuple>

namespace
{

constexpr int kHeaderRow = 36;

struct HeaderField {
    const char* name;
    const char* kind;
    bool required;
    bool readOnly;
};

// Two rows of three; the customer and the carrier form differ in their first row.
constexpr HeaderField kCustomerRows[2][3] = {
    {{"project_name", "combo", true, false}, {"project_type", "edit", false, true}, {"customer_name", "edit", false, true}},
    {{"start_date", "date", true, false}, {"end_date", "date", true, false}, {"remark", "edit", false, false}},
};
constexpr HeaderField kCarrierRows[2][3] = {
    {{"project_name", "edit", true, false}, {"project_type", "edit", true, false}, {"supplier", "edit", true, false}},
    {{"start_date", "date", true, false}, {"end_date", "date", true, false}, {"remark", "edit", false, false}},
};

std::string RightOf(const TmsContractKind& kind, const char* suffix)
{
    return std::string(kind.rightPrefix) + suffix;
}

} // namespace

CRZTMSContractDlg::CRZTMSContractDlg(CWnd* owner, const TmsContractKind& kind) : CRZContractDlg(owner), m_kind(kind)
{
    m_captionText = kind.title;
    m_tableName = kind.table;
    m_apiPaths[kPathMainQuery] = kind.queryPath;
    m_apiPaths[kPathInsert] = kind.insertPath;
    m_apiPaths[kPathImport] = kind.itemInsertPath;
    m_apiPaths[kPathUpdate] = kind.updatePath;
    m_itemQueryPath = kind.itemQueryPath;
    m_mainListName = kind.itemList;
    m_importKind = kind.importKind;
    m_importUITable = kind.itemUITable;
    m_printType = kind.printType;
    m_buttonMargin[3] = 50;
}

bool CRZTMSContractDlg::IsCustomerKind() const
{
    return &m_kind == &TmsCustomerContractKind();
}

BOOL CRZTMSContractDlg::OnInitDialog()
{
    BuildLayout();
    CRZContractDlg::OnInitDialog();
    (void)DialogEnvironment().SubscribeDataEvent(CString(m_kind.itemTable).MakeLower(), GetDialogId());
    if (IsCustomerKind())
        QueryProjects("project_name", CString());
    UpdateButtons();
    return TRUE;
}

void CRZTMSContractDlg::OnItemModified(int code, int id)
{
    if (!IsEditing() || FindItemById(id) == nullptr)
        return;
    CMyDialog::OnItemModified(code, id);
}

void CRZTMSContractDlg::BuildLayout()
{
    UseRequestedSizeForLayout();
    const int W = m_requestedWidth > 0 ? m_requestedWidth : 1200;
    const int H = m_requestedHeight > 0 ? m_requestedHeight : 720;
    const int m = m_buttonMargin[0];
    const bool customer = IsCustomerKind();
    const int caption = customer ? 80 : 90;
    const int field = (W - 2 * m - 20) / (customer ? 4 : 5) - caption;
    const UITableDef* table = theTableContainer.FindUITable(m_kind.uiTable);

    CControlItem* form = NewFormItem(m_tableName, "container");
    // Added first, so that the fields get their control ids as they join it.
    AddItem(form);
    for (const char* name : {"id", "department_id"})
        (void)AddHiddenField(*form, name, m_record.GetValue(name), HiddenOnReset::Cleared);
    int y = m_buttonMargin[1];
    for (const auto& row : customer ? kCustomerRows : kCarrierRows) {
        int x = m;
        for (const HeaderField& header : row) {
            auto* item = new CControlItem;
            item->name = header.name;
            (void)ApplyColumnDef(item, table, header.kind, x, y, caption, field, kHeaderRow - 6, true);
            if (header.required)
                item->value_color = kPaletteRequiredCaption;
            if (header.readOnly)
                item->fmt |= kFmtReadOnly;
            if (!form->AddChild(item)) {
                delete item;
                continue;
            }
            x += caption + field;
        }
        y += kHeaderRow;
    }
    if (CControlItem* project = form->FindItemSz("project_name"); project != nullptr && project->type == "combo")
        GetOrAddTableContainer(*project);

    // The item grid 66 below the second row, down to the bottom bar.
    const int gridTop = y - kHeaderRow + 66;
    CControlItem* list = FindItem(m_mainListName);
    if (list == nullptr) {
        list = new CControlItem;
        list->type = "list";
        list->db_type = "table";
        list->name = m_mainListName;
        list->table_name = m_kind.itemTable;
        list->ui_table = m_kind.itemUITable;
        list->fmt |= kFmtNumeric | kFmtListCheckBoxes | kFmtFramed | kFmtColumnList | kFmtListFilterRow;
        list->namealign = kAlignLeft;
        list->name_rc.SetRect(m, gridTop, m, gridTop);
        list->value_rc.SetRect(m, gridTop, W - m, H - m_buttonMargin[3] - m_captionHeight - 4);
        AddItem(list);
        CreateItem(list);
        AddLayoutButtons(list, true);
        GetOrAddTableContainer(*list);
        AlignListColumns(list);
    }
    AddExcelButtons(list, 3, gridTop, 0, kCmdExportWithChoice, kCmdExportWithChoice, kCmdImportWorkbook,
                    GetSafeHwnd() != nullptr);
    CControlItem* selectedOnly = AddCheckBox("show_select_only", "只显示选中", m, gridTop - 24, 90, 22);
    const int x = m + (selectedOnly != nullptr ? 90 : 0);
    for (const auto& [caption2, id, offset] :
         {std::tuple{"油价联动", 1620, 100}, std::tuple{"刷新", kCmdRefresh, 205}}) {
        CControlItem* button = AddButtonItem("small_button", caption2, id, x + offset, gridTop - 24, 70, 22);
        if (button != nullptr && button->window == nullptr && GetSafeHwnd())
            CreateItem(button);
    }
    StyleFormItems(form);
    AddButtonRow();
}

void CRZTMSContractDlg::AddButtonRow()
{
    const int W = m_requestedWidth > 0 ? m_requestedWidth : 1200;
    const int m = m_buttonMargin[0];
    // Centred in the bottom bar.
    const int top = m_designRect.Height() - m_captionHeight - m_buttonMargin[2] - m_buttonMargin[3] +
                    (m_buttonMargin[3] - 30) / 2;
    const bool canNew = HasPermission(RightOf(m_kind, "_new").c_str());
    const bool canUpdate = HasPermission(RightOf(m_kind, "_update").c_str());
    const struct {
        const char* name;
        const char* caption;
        int id;
        bool shown;
    } left[] = {
        {"add_button", "添加", kCmdAdd, canNew || canUpdate},
        {"alter_button", "修改", kCmdModify, canUpdate},
        {"save_button", "保存", kCmdSave, canNew || canUpdate},
    };
    // 删除 and 作废 would have no path to act through in the header dialog: they are not shown.
    int x = m + 18;
    for (const auto& button : left) {
        if (!button.shown)
            continue;
        if (CControlItem* item = AddButtonItem("big_button", button.caption, button.id, x, top, 72, 30))
            item->name = button.name;
        x += 90;
    }
    if (CControlItem* print = AddButtonItem("big_button", "打印", kCmdPrintList, W - m - 180, top, 72, 30))
        print->name = "print_button";
    if (CControlItem* exit = AddButtonItem("big_button", "退出", kCmdExit, W - m - 90, top, 72, 30))
        exit->name = "exit_button";
}
