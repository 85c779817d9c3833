// The fee names: query bar by type, group, state and branch, the list from the fee-name layout,
// the tool buttons by right over the list, and the editor opened for a new or the current name.

#include "Tavo/finance/feesetup/RZFeeNameMgSubDlg.h"
#include "Tavo/framework/dialog/Commands.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/finance/feesetup/FeeNameRules.h"
#include "Tavo/finance/feesetup/RZFeeNameDlg.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/dialog/ActingRows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <algorithm>

namespace
{

constexpr int kFeeNameX = 10;
constexpr int kFeeNameY = 8;
constexpr int kFeeNameRow = 30;
constexpr int kFeeNameBarGap = 30;
constexpr int kFeeNameButtonGap = 6;

struct FeeNameButton {
    int id;
    const char* caption;
    const char* right;
};

const FeeNameButton kFeeNameButtons[] = {
    {kCmdNew, "新建", "fee_name_insert"},
    {kCmdActivate, "启用", "fee_name_active"},
    {kCmdDeactivate, "停用", "fee_name_deactive"},
    {kCmdDelete, "删除", "fee_name_delete"},
};

} // namespace

CRZFeeNameMgSubDlg::CRZFeeNameMgSubDlg(CWnd* pParentWnd) : CRZMainClientSubDlg(pParentWnd)
{
    m_tableName = "FEE_NAME";
    m_mainListName = kList;
    m_stateField = "is_deactive";
    m_apiPaths[kPathMainQuery] = "/api/queryFeeName";
    m_apiPaths[kPathEnable] = "/api/activeFeeName";
    m_apiPaths[kPathDeactivate] = "/api/deactiveFeeName";
    m_apiPaths[kPathDelete] = "/api/deleteFeeName";
    m_deleteInvalidOnly = false;
}

BOOL CRZFeeNameMgSubDlg::OnInitDialog()
{
    CRZMainClientSubDlg::OnInitDialog();
    (void)DialogEnvironment().SubscribeDataEvent("fee_name", GetDialogId());
    UpdateButtons();
    return TRUE;
}

void CRZFeeNameMgSubDlg::OnLayout()
{
    const int c = FitLabelWidth(80);
    const int f = FitDateWidth(100);
    AddQueryBar(c, f, kFeeNameRow);

    const int listY = kFeeNameY + kFeeNameRow + kFeeNameBarGap + 20;
    CControlItem* list = FindItem(kList);
    if (list == nullptr) {
        list = new CControlItem;
        list->type = "list";
        list->db_type = "table";
        list->name = kList;
        list->ui_table = kLayout;
        list->table_name = m_tableName;
        list->displayname = "费用信息表:";
        // Check boxes in the sequence cells.
        list->fmt |= kFmtListCheckBoxes;
        PlaceQueryItem(list, kFeeNameX, listY);
        AddItem(list);
        MakeItemWindow(list);
        GetOrAddTableContainer(*list);
    }
    PlaceQueryItem(list, kFeeNameX, listY);
    list->name_rc.SetRect(kFeeNameX, listY - 24, kFeeNameX + 100, listY);
    AddLayoutButtons(list, HasPermission("ui_table_user_mg"));
    AddToolButtons(list);
    AddExcelButtons(list, 1, listY - 24, 0, kCmdExportWorkbook, kCmdExportWorkbook, kCmdImportWorkbook,
                    GetSafeHwnd() != nullptr);
    CRZMainClientSubDlg::OnLayout();
}

void CRZFeeNameMgSubDlg::AddQueryBar(int c, int f, int h)
{
    const UITableDef* layout = theTableContainer.FindUITable(kLayout);
    CControlItem* bar = FindItem(m_queryContainerName);
    if (bar == nullptr) {
        bar = new CControlItem;
        bar->name = m_queryContainerName;
        bar->type = "table";
        bar->db_type = "table";
        // Goes with every query of the list, as the service expects.
        CControlItem* waiting = bar->AddItem("shipping_order_state", "", "", "string", "", 0);
        waiting->value = "waiting";
        waiting->fmt |= kFmtNotPrinted;
        AddItem(bar);
    }
    const bool firstPass = bar->FindItemSz("fee_type") == nullptr;
    const int y = kFeeNameY;
    int x = kFeeNameX;
    const struct {
        const char* name;
        const char* caption;
    } fields[] = {{"fee_type", "类型:"}, {"fee_group", "费用分组:"}, {"is_deactive", "停用:"}};
    for (const auto& field : fields) {
        const bool state = std::string(field.name) == "is_deactive";
        const int valueWidth = state ? f / 2 + 16 : f;
        CControlItem* item = bar->FindItemSz(field.name);
        if (item == nullptr) {
            item = new CControlItem;
            item->name = field.name;
            (void)ApplyColumnDef(item, layout, "combo", x, y, c, valueWidth, h, true);
            item->type = "combo";
            item->fmt |= 0x1000 | 0x200;
            if (state && item->GetChildCount() == 0) {
                (void)item->AddItem("0", "否", "0", nullptr, nullptr, 0);
                (void)item->AddItem("1", "是", "1", nullptr, nullptr, 0);
            }
            if (!bar->AddChild(item)) {
                delete item;
                continue;
            }
        }
        item->displayname = field.caption;
        item->namealign = kAlignRight;
        item->name_rc.SetRect(x, y, x + c, y + h);
        item->value_rc.SetRect(x + c, y, x + c + valueWidth, y + h);
        x += c + valueWidth;
    }
    if (firstPass)
        StyleFormItems(bar);
    MakeItemWindow(bar);
    if (CControlItem* department = AddDepartmentCombo(x, y, c - 20, f, h, FALSE, TRUE))
        x = department->value_rc.right;
    AddQueryButtons(x + 8, y, h);
}

void CRZFeeNameMgSubDlg::AddToolButtons(CControlItem* list)
{
    if (list == nullptr)
        return;
    int w = 60;
    int h = 22;
    MeasureButtonText("small_button", "回单管理", w, h, nullptr);
    w = PadTextWidth(w);
    const int top = list->value_rc.top - h - 2;
    int x = list->value_rc.left + 10 + 110;
    for (const FeeNameButton& button : kFeeNameButtons) {
        if (!HasPermission(button.right))
            continue;
        CControlItem* item = FindItemById(button.id);
        if (item == nullptr)
            item = AddButtonItem("small_button", button.caption, button.id, x, top, w, h);
        item->name_rc.SetRect(x, top, x + w, top + h);
        item->value_rc = item->name_rc;
        MakeItemWindow(item);
        if (item->window != nullptr)
            item->window->MoveWindow(x, top, w, h);
        x += w + kFeeNameButtonGap;
    }
}

int CRZFeeNameMgSubDlg::OnCommandId(int code, int id)
{
    // A command reaches here from its button, a key or a post: the right is checked again.
    for (const FeeNameButton& button : kFeeNameButtons)
        if (button.id == id && !HasPermission(button.right))
            return 1;
    if (id == kCmdNew) {
        OnNew(code, id);
        return 1;
    }
    return CRZMainClientSubDlg::OnCommandId(code, id);
}

void CRZFeeNameMgSubDlg::OnNew(int /*code*/, int /*id*/)
{
    if (HasPermission("fee_name_insert"))
        OpenFeeNameEditor(1);
}

void CRZFeeNameMgSubDlg::OnListActivate(int /*code*/, int listId)
{
    const CControlItem* list = FindItemById(listId);
    if (list != nullptr && list->name == kList)
        OpenFeeNameEditor(3);
}

void CRZFeeNameMgSubDlg::OpenFeeNameEditor(int mode)
{
    CRZFeeNameDlg editor(this);
    if (mode == 1) {
        editor.m_editNew = 1;
    } else {
        const CRZTable* row = GetCurrentRecord(FindItem(kList));
        if (row == nullptr)
            return;
        editor.SetRecordId(row->GetValue("id").str().c_str());
    }
    const CSize size = FitSizeToScreen(400, 400);
    editor.SetDialogSize(size.cx, size.cy);
    (void)editor.DoModal();
    if (editor.GetSafeHwnd())
        editor.DestroyWindow();
}

void CRZFeeNameMgSubDlg::UpdateButtons()
{
    CRZMainClientSubDlg::UpdateButtons();
    int rows = 0;
    int disabled = 0;
    (void)ForEachActingRow(*this, FindItem(kList), [&](const CRZTable& record, bool) {
        ++rows;
        if (IsFeeNameDisabled(record))
            ++disabled;
    });
    const FeeNameButtonStates states = FeeNameButtons(rows, disabled);
    const auto enable = [this](int id, bool on) {
        if (FindItemById(id) != nullptr)
            EnableItemById(id, on ? TRUE : FALSE);
    };
    enable(kCmdActivate, states.enable);
    enable(kCmdDeactivate, states.disable);
    enable(kCmdDelete, states.remove);
    enable(kCmdNew, true);
}

void CRZFeeNameMgSubDlg::DeleteRecord(int /*code*/, int /*id*/)
{
    CAPPParamItem request;
    CAPPParamItem* items = request.AddArray("items");
    bool ticked = false;
    (void)ForEachActingRow(*this, FindItem(kList), [&](const CRZTable& record, bool current) {
        ticked = !current;
        const CString id = record.GetValue("id");
        if (IsFeeNameDisabled(record) && IsPositiveIntString(id.str()))
            items->AddObject("item")->AddChild("id", id.str());
    });
    if (items->children.empty())
        return;
    CString question;
    if (ticked)
        question.Format("    您真的要删除选中的【%d条】的记录吗? ", static_cast<int>(items->children.size()));
    else
        question = "    您真的要删除该条记录吗?";
    question += " 删除后将不能恢复!";
    if (AskYesNo(question) != 1)
        return;
    (void)PostDelete(m_apiPaths[kPathDelete], kList, &request);
}
