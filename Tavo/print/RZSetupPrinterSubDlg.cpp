#include "Tavo/print/RZSetupPrinterSubDlg.h"

#include "Tavo/controls/combo/MyComboBox.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/core/TavoDlg.h"
#include "Tavo/framework/dialog/ChildPageTemplate.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/forms/InputNameDlg.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/framework/print/PrintJobSetup.h"
#include "Tavo/framework/print/PrinterEnum.h"
#include "Tavo/framework/print/PrinterNames.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/store/EntryPoints.h"
#include "Tavo/store/LogisticsDB.h"
#include "Tavo/store/StoreTransaction.h"
#include "platform/base/CodePage.h"
#include "src/params/ParamItem.h"
#include "src/system/Log.h"
#include "src/text/StrUtil.h"

#include <algorithm>
#include <cstring>

namespace
{

// The print types of the form in the order shown; a group shows when the user holds one of the
// rights (separated by "|"), or for the waybill and T-order types after an offline login.
struct SetupPrintType {
    const char* type;
    const char* caption;
    const char* rights;
    bool offline;
};

constexpr SetupPrintType kSetupPrintTypes[] = {
    {"wms_in_order", "入库单", "wms_in_order_mg|wms_order_in_mg", false},
    {"wms_out_order", "出库单", "wms_out_order_mg|wms_order_out_mg", false},
    {"wms_delivery_order", "送货单", "wms_out_order_mg|wms_order_out_mg", false},
    {"wmns_transfer", "过户单", "wms_transfer_mg", false},
    {"wms_sorting", "分拣单", "wms_sorting_mg", false},
    {"wms_goods_label", "商品标签", "wms_goods_mg", false},
    {"wms_location_label", "库位标签", "wms_location_mg", false},
    {"wms_tracing_code", "追踪码", "wms_in_order_mg|wms_order_in_mg", false},
    {"wms_pallet_label", "托盘标签", "wms_in_order_mg|wms_order_in_mg|wms_order_out_mg|wms_out_order_mg",
     false},
    {"wms_customer_label", "客户标签", "wms_customer_mg", false},
    {"wms_shipping_order", "仓储托运单", "wms_out_order_mg|wms_order_out_mg", false},
    {"s_order_temp", "托运单", "rz_s_order_mg", true},
    {"s_order_label", "标签", "rz_s_order_mg", true},
    {"s_order_envelope", "信封", "rz_s_order_mg", true},
    {"s_order_receipt", "回单", "rz_s_order_mg", true},
    {"t_order", "托运单", "rz_t_order_mg", true},
    {"t_order_label", "标签", "rz_t_order_mg", true},
    {"t_order_envelope", "信封", "rz_t_order_mg", true},
    {"t_order_receipt", "回单", "rz_t_order_mg", true},
    {"ltll_goods_list_temp", "装车清单", "rz_transport_order_mg", false},
    {"ltll_agreement", "运输协议", "rz_transport_order_mg", false},
    {"pickup_bill", "提货单", "rz_drayage_mg", false},
    {"delivery_bill", "送货单", "rz_drayage_mg", false},
    {"transfer_order", "中转单", "rz_transfer_order_mg", false},
};

constexpr int kMargin = 20;
constexpr int kFirstRow = 60;
constexpr int kGroupStep = 75;
constexpr int kPrinterLabel = 80;
constexpr int kOffsetLabel = 100;
constexpr int kOffsetEdit = 60;

bool HoldsAnyRight(const char* rights)
{
    std::string all(rights);
    size_t start = 0;
    while (start <= all.size()) {
        const size_t end = std::min(all.find('|', start), all.size());
        if (HasPermission(all.substr(start, end - start).c_str()))
            return true;
        start = end + 1;
    }
    return false;
}

// A field of a group; its control id lets its notifications find it.
CControlItem* MakeGroupField(CControlItem* group, const char* name, const char* caption, const char* kind,
                             const CRect& captionRect, const CRect& valueRect, int& nextId)
{
    CControlItem* field = group->FindItemSz(name);
    if (field == nullptr) {
        field = new CControlItem;
        field->id = nextId++;
        field->name = name;
        field->displayname = caption;
        field->type = kind;
        field->db_type = "string";
        field->namealign = kAlignRight;
        if (std::strcmp(kind, "combo") == 0)
            field->fmt |= kFmtReadOnly | kFmtFramed;
        group->AddChild(field);
    }
    field->name_rc = captionRect;
    field->value_rc = valueRect;
    return field;
}

// An offset as the stores keep it: the text typed, "0" when absent.
CString OffsetOrZero(const std::string& value)
{
    return value.empty() ? CString("0") : CString(value.c_str());
}

} // namespace

CRZSetupPrinterSubDlg::CRZSetupPrinterSubDlg(CWnd* pParentWnd) : CMyOrderDlg(kChildPageTemplateId, pParentWnd)
{
    m_tableName = "RZ_SETUP_PRINTER";
    m_mainListName = kTemplateList;
    m_stateField = "is_used";
    m_apiPaths[kPathMainQuery] = "/api/queryBillTempVersion";
    m_apiPaths[kPathInsert] = "/api/updateSetupPrinter";
    m_apiPaths[kPathUpdate] = "/api/updateSetupPrinter";
    m_apiPaths[kPathEnableUsed] = "/api/enableBillTemp";
    m_apiPaths[kPathDisable] = "/api/disableBillTemp";
    m_buttonMargin[0] = kMargin;
    m_buttonMargin[1] = kFirstRow;
    m_multiTemplate = DialogEnvironment().IsMultiTemplate();
}

CRZSetupPrinterSubDlg::~CRZSetupPrinterSubDlg() = default;

BOOL CRZSetupPrinterSubDlg::OnInitDialog()
{
    OnLayout(); // the items exist before the framework makes their windows
    CMyOrderDlg::OnInitDialog();
    LoadPrinterList();
    if (m_multiTemplate) {
        // The rows keep their records, which the save reads back.
        if (CControlItem* list = FindItem(kTemplateList)) {
            GetOrAddTableContainer(*list);
            CControlItem* printer = list->FindItemSz("printer_name");
            if (auto* box = printer != nullptr ? dynamic_cast<CMyComboBox*>(printer->window) : nullptr) {
                for (const std::string& name : m_printers)
                    box->AddItem(name.c_str(), name.c_str(), nullptr, FALSE);
            }
        }
        OnQuery(0, kCmdQuery);
    } else if (CControlItem* form = FindItem(m_tableName)) {
        for (CControlItem* group : form->GetChildren()) {
            LoadInitialBinding(group);
            FillPrinterCombo(group->FindItemSz("printer_name"), group->name);
        }
    }
    RecalcLayout();
    if (CControlItem* form = FindItem(m_tableName))
        item_windows::Enable(*form, m_editModify ? TRUE : FALSE);
    ResetItemStates();
    UpdateButtons();
    return TRUE;
}

void CRZSetupPrinterSubDlg::OnLayout()
{
    if (m_multiTemplate)
        LayoutTemplateList();
    else
        LayoutPrintTypeGroups();
}

void CRZSetupPrinterSubDlg::LayoutPrintTypeGroups()
{
    CControlItem* form = FindItem(m_tableName);
    if (form == nullptr) {
        form = new CControlItem;
        form->name = m_tableName;
        form->type = "table";
        form->db_type = "table";
        AddItem(form);
    }
    const int x = kMargin;
    int y = kFirstRow;
    for (const SetupPrintType& row : kSetupPrintTypes) {
        if (HoldsAnyRight(row.rights) || (row.offline && SessionIsOffline())) {
            AddPrintTypeGroup(row.type, row.caption, x, y, 30);
            y += kGroupStep;
        }
    }
    const int width = m_requestedWidth > 0 ? m_requestedWidth : 900;
    const int buttonX = (width - 180) / 2;
    AddButtonItem("alter_button", "修改", kCmdModify, buttonX, y + 20, 80, 32);
    AddButtonItem("save_button", "保存", kCmdSave, buttonX + 100, y + 20, 80, 32);
    // A long form scrolls in the page's view.
    m_requestedHeight = y + 20 + 32 + 20;
    m_initialHeight = m_requestedHeight;
}

CControlItem* CRZSetupPrinterSubDlg::AddPrintTypeGroup(const char* type, const char* caption, int x, int y,
                                                       int rowHeight)
{
    CControlItem* form = FindItem(m_tableName);
    if (form == nullptr)
        return nullptr;
    const int width = m_requestedWidth > 0 ? m_requestedWidth : 900;
    CControlItem* group = nullptr;
    for (CControlItem* child : form->GetChildren()) {
        if (child->name == type && child->type == ControlKind::Group)
            group = child;
    }
    if (group == nullptr) {
        group = new CControlItem;
        group->name = type;
        group->type = "group";
        group->displayname = caption;
        group->id = m_nextControlId++;
        form->AddChild(group);
    }
    group->value_rc = CRect(x, y, width - kMargin, y + 2 * rowHeight);
    const int top = y + 15;
    const int bottom = top + rowHeight;
    const int listWidth = std::max(100, width - 2 * kMargin - 460);
    int at = x + 10;
    MakeGroupField(group, "printer_name", "打印机:", "combo", CRect(at, top, at + kPrinterLabel, bottom),
                   CRect(at + kPrinterLabel, top, at + kPrinterLabel + listWidth, bottom), m_nextControlId);
    at += kPrinterLabel + listWidth + 10;
    MakeGroupField(group, "horizontal", "横向调整(cm):", "edit", CRect(at, top, at + kOffsetLabel, bottom),
                   CRect(at + kOffsetLabel, top, at + kOffsetLabel + kOffsetEdit, bottom), m_nextControlId);
    at += kOffsetLabel + kOffsetEdit + 10;
    MakeGroupField(group, "vertical", "竖向调整(cm):", "edit", CRect(at, top, at + kOffsetLabel, bottom),
                   CRect(at + kOffsetLabel, top, at + kOffsetLabel + kOffsetEdit, bottom), m_nextControlId);
    return group;
}

void CRZSetupPrinterSubDlg::LayoutTemplateList()
{
    const int width = m_requestedWidth > 0 ? m_requestedWidth : 900;
    const int height = m_requestedHeight > 0 ? m_requestedHeight : 800;
    AddButtonItem("small_button", "刷新", kCmdQuery, 20, kFirstRow, 70, 24);
    AddButtonItem("small_button", "启用", kCmdEnable, 125, kFirstRow, 70, 24);
    AddButtonItem("small_button", "停用", kCmdDisable, 212, kFirstRow, 70, 24);
    AddButtonItem("small_button", "保存", kCmdSave, 317, kFirstRow, 70, 24);
    AddButtonItem("small_button", "修改名称", kCmdModify, width - kMargin - 70, kFirstRow, 70, 24);
    CControlItem* list = FindItem(kTemplateList);
    // The grid is made once the form's window exists, so that its columns come first.
    if (list == nullptr && GetSafeHwnd() == nullptr)
        return;
    const bool made = list == nullptr;
    if (made) {
        list = new CControlItem;
        list->name = kTemplateList;
        list->type = "list";
        list->db_type = "table";
        list->ui_table = "ui_table_rz_print_temp";
        list->table_name = "RZ_PRINT_TEMP";
        list->fmt |= kFmtListCheckBoxes; // a check box in each row for 启用 and 停用
        AddItem(list);
    }
    list->value_rc = CRect(kMargin, 90, width - kMargin, std::max(120, height - m_buttonMargin[3] - 10));
    if (made)
        CreateItem(list);
}

int CRZSetupPrinterSubDlg::CollectQueryParams(CAPPParamItem* params)
{
    // Screen layouts print nowhere.
    params->SetChildValue("is_ui", "0");
    return 1;
}

void CRZSetupPrinterSubDlg::LoadPrinterList()
{
    StartPrinterEnum();
    std::vector<std::string> names;
    {
        CLockGuard hold(thePrinterNamesLock);
        for (const std::string& name : thePrinterNames) {
            // The enumeration may have run more than once; each printer is one entry.
            if (std::find(names.begin(), names.end(), name) == names.end())
                names.push_back(name);
        }
    }
    if (!names.empty())
        m_printers = std::move(names);
}

void CRZSetupPrinterSubDlg::FillPrinterCombo(CControlItem* combo, const CString& type)
{
    auto* box = combo != nullptr ? dynamic_cast<CMyComboBox*>(combo->window) : nullptr;
    if (box == nullptr)
        return;
    box->ResetContent();
    const std::string setting = platform::Utf8ToGbkString(GetConfigValue(type + "_printer").str());
    theLog.Write(kLogInfo, "printer = %s", setting.c_str());
    int selected = -1;
    for (const std::string& name : m_printers) {
        theLog.Write(kLogInfo, "printer = %s, s=%s", name.c_str(), setting.c_str());
        const int index = box->AddItem(name.c_str(), name.c_str(), nullptr, FALSE);
        if (name == setting)
            selected = index;
    }
    if (selected >= 0)
        box->SetCurSel(selected, TRUE);
}

void CRZSetupPrinterSubDlg::LoadGroupOffsets(CControlItem* group, const CString& printer,
                                             const CString& templateId)
{
    CAPPParamItem setup;
    theLogisticsDB.GetSetupPrinter(DialogEnvironment().GetCurrentDepartmentId(), group->name, templateId,
                                   GetFileNamePart(printer), &setup);
    if (CControlItem* horizontal = group->FindItemSz("horizontal"))
        horizontal->SetValue(OffsetOrZero(GetParamValue(&setup, "horizontal")));
    if (CControlItem* vertical = group->FindItemSz("vertical"))
        vertical->SetValue(OffsetOrZero(GetParamValue(&setup, "vertical")));
}

// Before the setting's pre-selection the group shows the binding of the type's first template
// in use; a group whose setting names no listed printer keeps it.
void CRZSetupPrinterSubDlg::LoadInitialBinding(CControlItem* group)
{
    const CDialogEnvironment& session = DialogEnvironment();
    CAPPParamItem templates;
    (void)theLogisticsDB.QueryPrintTemplates(session.GetCompanyId(), session.GetCurrentDepartmentId(),
                                             group->name, CString(), &templates, FALSE, TRUE);
    CString templateId = "0";
    if (!templates.children.empty())
        templateId = templates.children.front()->GetChildValue("id").c_str();
    CString printer;
    (void)theLogisticsDB.GetLocalPrinter(session.GetCompanyId(), session.GetCurrentDepartmentId(),
                                         group->name, templateId, printer);
    if (CControlItem* combo = group->FindItemSz("printer_name"))
        combo->value = printer;
    LoadGroupOffsets(group, printer, templateId);
}

void CRZSetupPrinterSubDlg::OnItemChanged(int code, int id)
{
    CControlItem* item = FindItemById(id);
    auto* box = item != nullptr && item->type == ControlKind::Combo ? dynamic_cast<CMyComboBox*>(item->window)
                                                                    : nullptr;
    if (box == nullptr || box->GetCurSel() < 0 || item->parent == nullptr ||
        item->parent->type != ControlKind::Group) {
        CMyOrderDlg::OnItemChanged(code, id);
        return;
    }
    item->SetModified(TRUE);
    // The item's value follows the box only after this notification.
    const CString printer(platform::GbkToUtf8String(box->GetItemText(box->GetCurSel())).c_str());
    LoadGroupOffsets(item->parent, printer, "0");
}

bool CRZSetupPrinterSubDlg::AddPrinterBinding(CAPPParamItem* items, const CAPPParamItem& binding)
{
    const CString type = binding.GetChildValue("type").c_str();
    const CString printer = binding.GetChildValue("printer_name").c_str();
    if (type.IsEmpty() || printer.IsEmpty())
        return true;
    const CString templateId = binding.GetChildValue("id").c_str();
    const CString shortName = GetFileNamePart(printer);
    const CString horizontal = binding.GetChildValue("horizontal").c_str();
    const CString vertical = binding.GetChildValue("vertical").c_str();
    const CDialogEnvironment& session = DialogEnvironment();
    const CString department = session.GetCurrentDepartmentId();
    CAPPParamItem* entry = items->AddObject("item");
    entry->AddChild("printer_name", shortName.str());
    entry->AddChild("type", type.str());
    entry->AddChild("print_temp_id", templateId.str());
    entry->AddChild("horizontal", horizontal.str());
    entry->AddChild("vertical", vertical.str());
    entry->AddChild("department_id", department.str());
    const CString stored = templateId.IsEmpty() ? CString("0") : templateId;
    return theLogisticsDB.SaveSetupPrinter(session.GetCompanyId(), department, type, stored, shortName,
                                           vertical, horizontal) == 0 &&
           SetConfigValue(type + "_printer", printer) &&
           theLogisticsDB.SetLocalPrinter(session.GetCompanyId(), department, type, stored, printer) == 0;
}

void CRZSetupPrinterSubDlg::CollectBindings(CAPPParamItem* bindings)
{
    if (m_multiTemplate) {
        const CMyListCtrl* grid = GetMainListControl();
        for (int i = 0; grid != nullptr && i < grid->GetItemCount(); ++i) {
            if (const CRZTable* row = grid->GetRowRecord(i))
                bindings->AppendChild(row->ToItem(true));
        }
        return;
    }
    CControlItem* form = FindItem(m_tableName);
    if (form == nullptr)
        return;
    for (const CControlItem* group : form->GetChildren()) {
        CAPPParamItem* binding = bindings->AddObject("item");
        for (const char* field : {"printer_name", "horizontal", "vertical"}) {
            const CControlItem* item = group->FindItemSz(field);
            binding->AddChild(field, item != nullptr ? item->GetValue().str() : std::string());
        }
        binding->AddChild("type", group->name.str());
    }
}

bool CRZSetupPrinterSubDlg::CheckOffsets(const CAPPParamItem& bindings)
{
    for (const auto& binding : bindings.children) {
        if (binding->GetChildValue("printer_name").empty())
            continue;
        int tenths = 0;
        for (const char* field : {"horizontal", "vertical"}) {
            if (!ParsePrinterOffset(binding->GetChildValue(field).c_str(), &tenths)) {
                ShowWarning("打印偏移只能是-20到20之间的数字(cm)！");
                return false;
            }
        }
    }
    return true;
}

void CRZSetupPrinterSubDlg::SaveForm(int /*code*/, int /*id*/)
{
    if (m_multiTemplate ? GetMainListControl() == nullptr : FindItem(m_tableName) == nullptr)
        return;
    CAPPParamItem bindings;
    CollectBindings(&bindings);
    // Offsets reach the stores only as decimals the printer can honour.
    if (!CheckOffsets(bindings))
        return;
    CAPPParamItem request;
    CAPPParamItem* items = request.AddArray("items");
    bool stored = true;
    {
        // The three stores of every binding change together or not at all.
        CStoreTransaction unit(theLogisticsDB);
        stored = unit.IsOpen();
        for (size_t i = 0; stored && i < bindings.children.size(); ++i)
            stored = AddPrinterBinding(items, *bindings.children[i]);
        if (stored)
            stored = unit.Commit();
        else
            unit.Rollback();
    }
    if (!stored) {
        theLog.Write(kLogError, "%s,%d\n printer bindings not stored, rolled back", "Tavo", __LINE__);
        ShowWarning("保存失败!");
        return;
    }
    if (SessionIsOffline()) {
        AfterLocalSave();
        return;
    }
    PostSave(m_apiPaths[kPathUpdate], m_tableName, &request, 0);
}

void CRZSetupPrinterSubDlg::AfterLocalSave()
{
    m_editModify = 0;
    m_editNew = 0;
    ResetItemStates();
    if (CControlItem* form = FindItem(m_tableName))
        item_windows::Enable(*form, FALSE);
    UpdateButtons();
}

void CRZSetupPrinterSubDlg::OnModify(int code, int id)
{
    if (!m_multiTemplate) {
        CMyOrderDlg::OnModify(code, id);
        return;
    }
    CControlItem* list = FindItem(kTemplateList);
    const CRZTable* row = list != nullptr ? GetCurrentRecord(list) : nullptr;
    CInputNameDlg prompt(this);
    prompt.m_captionText = "输入新的模板名称";
    prompt.m_label = "模板名称";
    prompt.m_lengthLimit = 64;
    prompt.SetDialogSize(400, 300);
    if (prompt.DoModal() != IDOK || prompt.m_value.empty() || row == nullptr || row->GetValue("id").IsEmpty())
        return;
    CAPPParamItem request;
    CAPPParamItem* item = request.AddArray("items")->AddObject("item");
    item->AddChild("id", row->GetValue("id").str());
    item->AddChild("name", platform::GbkToUtf8String(prompt.m_value));
    PostSave("/api/updateBillTempName", kTemplateList, &request, 0);
}

void CRZSetupPrinterSubDlg::UpdateButtons()
{
    if (!m_multiTemplate) {
        CMyOrderDlg::UpdateButtons();
        return;
    }
    CControlItem* list = FindItem(kTemplateList);
    const CRZTable* row = list != nullptr ? GetCurrentRecord(list) : nullptr;
    EnableItemById(kCmdModify, row != nullptr);
    EnableItemById(kCmdSave, TRUE);
    EnableItemById(kCmdEnable, row != nullptr && row->GetValue("is_used") == "0");
    EnableItemById(kCmdDisable, row != nullptr && row->GetValue("is_used") == "1");
}

void CRZSetupPrinterSubDlg::SetupEditableColumns(CControlItem* list)
{
    if (list == nullptr || list->name != kTemplateList)
        return;
    for (const char* dropped : {"update_time", "content"}) {
        if (CControlItem* column = list->FindItemSz(dropped); column != nullptr && list->RemoveChild(column))
            delete column;
    }
    for (CControlItem* column : list->GetChildren()) {
        if (column->name == "printer_name")
            column->type = "combo";
        else if (column->name == "horizontal" || column->name == "vertical")
            column->type = "edit";
    }
}

void CRZSetupPrinterSubDlg::FormatRow(CMyListCtrl* /*grid*/, int /*rowId*/, CRZTable* /*record*/)
{
    // Template rows carry no state colours.
}

void CRZSetupPrinterSubDlg::FormatRecord(CAPPParamItem* row)
{
    if (!m_multiTemplate || row == nullptr)
        return;
    const CString type = row->GetChildValue("type").c_str();
    const CString id = row->GetChildValue("id").c_str();
    if (type.IsEmpty() || id.IsEmpty())
        return;
    const CDialogEnvironment& session = DialogEnvironment();
    CString printer;
    (void)theLogisticsDB.GetLocalPrinter(session.GetCompanyId(), session.GetCurrentDepartmentId(), type, id,
                                         printer);
    CAPPParamItem setup;
    theLogisticsDB.GetSetupPrinter(session.GetCurrentDepartmentId(), type, id, GetFileNamePart(printer),
                                   &setup);
    row->SetChildValue("printer_name", printer.str());
    row->SetChildValue("vertical", GetParamValue(&setup, "vertical"));
    row->SetChildValue("horizontal", GetParamValue(&setup, "horizontal"));
}

void CRZSetupPrinterSubDlg::OnSaveFinished(int code, const char* tag, const char* api)
{
    CMyOrderDlg::OnSaveFinished(code, tag, api);
    if (code != 0 || api == nullptr ||
        (m_apiPaths[kPathEnableUsed] != api && m_apiPaths[kPathDisable] != api))
        return;
    CControlItem* list = FindItem(kTemplateList);
    const CRZTable* row = list != nullptr ? GetCurrentRecord(list) : nullptr;
    if (row != nullptr && theMainDlg != nullptr)
        theMainDlg->RefreshPrintTemplate(DialogEnvironment().GetCurrentDepartmentId(), row->GetValue("id"));
}
