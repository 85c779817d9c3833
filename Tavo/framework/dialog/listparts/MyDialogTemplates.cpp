// The export drop-down of a dialog, the export and import template managers, the Excel and
// contract-item imports, and the option-list and remembered-values dialogs, all opened with the
// dialog's own configuration.

#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/FittedOpenArgs.h"
#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "platform/windows/Menu.h"
#include "src/text/StrUtil.h"

#include <mutex>

namespace
{

constexpr UINT kExportMenu = 311;
constexpr UINT kStockExportMenu = 506;

void RegisterExportMenus()
{
    static std::once_flag once;
    std::call_once(once, [] {
        const MenuResourceItem separator{MF_SEPARATOR, 0, "", {}};
        auto popup = [](std::vector<MenuResourceItem> items) {
            MenuResourceItem menu;
            menu.flags = MF_POPUP;
            menu.text = "export";
            menu.items = std::move(items);
            return std::vector<MenuResourceItem>{menu};
        };
        RegisterMenuResource(kExportMenu, popup({{MF_STRING, kCmdMenuServerExport, "从后台导出", {}},
                                                 separator,
                                                 {MF_STRING, kCmdMenuExportList, "导出当前页(CSV)", {}},
                                                 {MF_STRING, kCmdMenuExportPage, "导出当前页(EXCEL)", {}},
                                                 separator,
                                                 {MF_STRING, kCmdMenuExportTemplates, "模板管理", {}}}));
        RegisterMenuResource(kCmdExportDetailMenu,
                             popup({{MF_STRING, kCmdMenuServerExport, "从后台导出", {}},
                                    {MF_STRING, kCmdMenuServerExportDetail, "后台导出明细", {}},
                                    separator,
                                    {MF_STRING, kCmdMenuExportList, "导出当前页(CSV)", {}},
                                    {MF_STRING, kCmdMenuExportPage, "导出当前页(EXCEL)", {}},
                                    separator,
                                    {MF_STRING, kCmdMenuExportTemplates, "模板管理", {}}}));
        RegisterMenuResource(kStockExportMenu,
                             popup({{MF_STRING, kCmdMenuServerExport, "从后台导出", {}},
                                    {MF_STRING, kCmdMenuMonthlyDailyStock, "后台导出月每日总库存", {}},
                                    separator,
                                    {MF_STRING, kCmdMenuExportPage, "导出当前页", {}},
                                    separator,
                                    {MF_STRING, kCmdMenuExportTemplates, "模板管理", {}}}));
    });
}

// The query bar's value of the item, as the control shows it.
CString QueryBarValue(const CMyDialog& dialog, const char* itemName)
{
    return dialog.GetItemValue(dialog.m_queryContainerName, itemName);
}

} // namespace

UINT CMyDialog::ExportMenuId() const
{
    if ((m_tableName == "RZ_SHIPPING_ORDER" && m_mainListName == "shipping_order_mg_table") ||
        (m_tableName == "RZ_SHIPPING_ORDER_STATEMENT" &&
         m_mainListName == "ui_table_shipping_order_statement_mg_table"))
        return kCmdExportDetailMenu;
    return m_tableName == "WMS_INVENTORY_HISTORY" ? kStockExportMenu : kExportMenu;
}

bool CMyDialog::BuildExportMenu(CMenu& menu)
{
    RegisterExportMenus();
    if (!menu.LoadMenu(ExportMenuId()))
        return false;
    CMenu* popup = menu.GetSubMenu(0);
    if (!popup)
        return false;
    if (SessionIsOffline())
        EnableMenuItem(popup, kCmdMenuServerExport, MF_BYCOMMAND | MF_GRAYED);
    if (!HasPermission("temp_mg")) {
        popup->RemoveMenu(kCmdMenuExportTemplates, MF_BYCOMMAND);
        // Only the separator left without an entry after it goes too; every export stays.
        const UINT count = popup->GetMenuItemCount();
        if (count > 0 && popup->GetMenuItemID(static_cast<int>(count) - 1) == 0)
            popup->RemoveMenu(count - 1, MF_BYPOSITION);
    }
    return true;
}

void CMyDialog::ShowExportMenu(int /*code*/, int /*id*/)
{
    CControlItem* button = FindItemById(kCmdExportWorkbook);
    if (!button || !button->window || !button->window->GetSafeHwnd())
        return;
    CRect rect;
    button->window->GetWindowRect(&rect);
    CMenu menu;
    if (!BuildExportMenu(menu))
        return;
    menu.GetSubMenu(0)->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, rect.left, rect.bottom + 1, this);
    menu.DestroyMenu();
}

namespace
{

// The template manager: export or import templates, managed or chosen from (mode 1).
DialogOpenArgs TemplateManagerArgs(CMyDialog& dialog, int exportFlag, int chooseFlag, const CString& type,
                                   const CString& uiTable)
{
    DialogOpenArgs args;
    args.owner = &dialog;
    const CSize size = dialog.FitSizeToScreen(400, 500);
    args.width = size.cx;
    args.height = size.cy;
    args.mode = chooseFlag;
    args.SetField("is_export", exportFlag ? "1" : "0");
    if (!type.IsEmpty())
        args.SetField("type", type);
    args.SetField("ui_table", uiTable);
    return args;
}

} // namespace

void CMyDialog::ManageExportTemplates(int /*code*/, int /*id*/)
{
    CControlItem* list = m_mainListName.IsEmpty() ? nullptr : FindItem(m_mainListName);
    if (!list)
        return;
    const CString uiTable = list->name == "ui_customer_bill_mg"
                                ? CString("ui_customer_bill_item_wms_order_goods")
                                : list->ui_table;
    DialogOpenArgs args = TemplateManagerArgs(*this, 1, 0, CString(), uiTable);
    args.SetField("code", list->name);
    (void)OpenDialogModal("CImportSelectTempDlg", args);
}

void CMyDialog::ManageImportTemplates(int /*code*/, int /*id*/)
{
    (void)OpenDialogModal("CImportSelectTempDlg",
                          TemplateManagerArgs(*this, 0, 0, m_importKind, m_importUITable));
}

void CMyDialog::RunImport(int command, bool contractItems, const CString& contractId)
{
    const DialogOpenArgs chooser = TemplateManagerArgs(*this, 0, 1, m_importKind, m_importUITable);
    const CString warehouse = QueryBarValue(*this, "warehouse_id");
    if (m_mainListName.IsEmpty() || !FindItem(m_mainListName))
        return;
    CRZTable chosen;
    if (OpenDialogModal("CImportSelectTempDlg", chooser, &chosen) != 1)
        return;
    const CString file = SelectExcelFile();
    if (file.IsEmpty())
        return;
    DialogOpenArgs args = FittedOpenArgs(*this, 1200, 700);
    args.SetField("file", file);
    args.SetField("temp_id", chosen.GetValue("id"));
    args.SetField("temp_type", chosen.GetValue("type"));
    args.SetField("table_name", m_importUITable);
    args.SetField("import_api", m_apiPaths[contractItems ? kPathUpdate : kPathImport]);
    args.SetField("warehouse_id", warehouse);
    const bool update = contractItems || command == kCmdMenuImportUpdate;
    args.mode = update ? 1 : 0;
    if (!contractItems && command == kCmdMenuImportUpdate)
        args.SetField("import_params", "update");
    if (!contractId.IsEmpty())
        args.SetField("contract_id", contractId);
    // The importer works in the query bar's department; the session's own comes back when it
    // closes, so later requests are not sent in another department unawares.
    CDialogEnvironment& session = DialogEnvironment();
    const CString own = session.GetCurrentDepartmentId();
    const CString department = QueryBarValue(*this, "department_id");
    const bool switched = !contractItems && IsPositiveIntString(department.str()) && department != own;
    if (switched)
        session.SetCurrentDepartmentId(department);
    (void)OpenDialogModal("CImportOrderDlg", args);
    if (switched)
        session.SetCurrentDepartmentId(own);
    OnImported();
}

void CMyDialog::ImportFromExcel(int /*code*/, int id)
{
    RunImport(id, false);
}

void CMyDialog::ImportContractItems(int /*code*/, int /*id*/)
{
    RunImport(kCmdImportContractItems, true);
}

void CMyDialog::OpenTableDialog(int /*code*/, int /*id*/)
{
    if (m_tableName.IsEmpty() || !FindItem(m_tableName))
        return;
    DialogOpenArgs args;
    args.owner = this;
    args.width = 400;
    args.height = 480;
    args.SetField("table_name", m_tableName);
    (void)OpenDialogModal("CSetOptionsDlg", args);
}

void CMyDialog::ManageInputMemory(int /*code*/, int /*id*/)
{
    if (m_tableName.IsEmpty() || !FindItem(m_tableName))
        return;
    DialogOpenArgs args;
    args.owner = this;
    args.width = 1000;
    args.height = 720;
    args.SetField("table_name", m_tableName);
    (void)OpenDialogModal("CRZMemoryMgDlg", args);
    if (m_tableName != "RZ_SHIPPING_ORDER")
        return;
    for (const char* name : {"goods_name", "package_name"}) {
        if (CControlItem* combo = FindItemIn(m_mainListName, name))
            item_windows::FillComboFromLookup(*combo);
    }
}
