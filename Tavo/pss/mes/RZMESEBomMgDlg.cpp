#include "Tavo/pss/mes/RZMESEBomMgDlg.h"

#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/pss/mes/RZMESEBomInfoDlg.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/schema/registry/UITableDef.h"
#include "src/ParamItem.h"

#include <memory>

namespace
{

constexpr int kBomMargin = 10;
constexpr int kBomListTop = 56;

struct BomToolButton {
    const char* right;
    int id;
    const char* caption;
};

constexpr BomToolButton kBomToolButtons[] = {
    {"mes_ebom_new", CRZMESEBomMgDlg::kNew, "新建"},
    {"mes_ebom_delete", CRZMESEBomMgDlg::kDelete, "删除"},
    {"mes_ebom_stop_set", CRZMESEBomMgDlg::kStop, "停用"},
    {"mes_ebom_stop_set", CRZMESEBomMgDlg::kRestart, "启用"},
};

} // namespace

CRZMESEBomMgDlg::CRZMESEBomMgDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    m_captionText = "设计BOM管理";
    m_tableName = "MES_E_BOM";
    m_mainListName = kList;
    m_apiPaths[0] = "/api/queryMESEBom";
    m_apiPaths[9] = "/api/deleteMESEBom";
    // A line is deleted as it is; lines are never invalidated first.
    m_deleteInvalidOnly = false;
    m_buttonMargin[0] = kBomMargin;
    m_buttonMargin[1] = kBomMargin;
    m_buttonMargin[2] = kBomMargin;
    m_buttonMargin[3] = kBomMargin;
}

std::unique_ptr<CMyDialog> CRZMESEBomMgDlg::MakeForOpener(const DialogOpenArgs& args)
{
    auto manager = std::make_unique<CRZMESEBomMgDlg>(args.owner);
    for (const auto& [name, value] : args.fields)
        manager->goodsRecord.SetValue(name, value);
    if (args.width > 0 && args.height > 0)
        manager->SetDialogSize(args.width, args.height);
    return manager;
}

BOOL CRZMESEBomMgDlg::OnInitDialog()
{
    CRZBaseDlg::OnInitDialog();
    (void)DialogEnvironment().SubscribeDataEvent("mes_e_bom", GetDialogId());
    if (CControlItem* header = FindItem("WMS_GOODS"))
        {
        const std::unique_ptr<CAPPParamItem> shown(goodsRecord.ToItem(true));
        header->SetValuesFromParams(shown.get());
    }
    CAPPParamItem params;
    params.AddChild("part_no", goodsRecord.GetValue("number").str());
    params.AddChild("department_id", m_record.GetValue("department_id").str());
    (void)SendQuery(m_apiPaths[0], kList, &params, 0, m_pageSize, 1);
    UpdateButtons();
    return TRUE;
}

void CRZMESEBomMgDlg::OnLayout()
{
    CRect client;
    GetClientRect(&client);
    const int m = kBomMargin;
    CControlItem* header = FindItem("WMS_GOODS");
    if (header == nullptr) {
        header = new CControlItem;
        header->name = "WMS_GOODS";
        header->table_name = "WMS_GOODS";
        header->type = "table";
        header->db_type = "table";
        AddItem(header);
        const UITableDef* goods = theTableContainer.FindUITable("ui_table_wms_goods");
        const struct {
            const char* name;
            int x;
            int width;
        } fields[] = {{"number", m, 140}, {"name", m + 70 + 140, 350}};
        for (const auto& field : fields) {
            auto* item = new CControlItem;
            item->name = field.name;
            (void)ApplyColumnDef(item, goods, "edit", field.x, m, 70, field.width, 28, true);
            item->fmt |= 0x200 | 0x8;
            if (!header->AddChild(item))
                delete item;
        }
        AdoptChildren(header);
        if (GetSafeHwnd() != nullptr) {
            for (CControlItem* child : header->GetChildren())
                CreateItem(child);
        }
    }
    CControlItem* list = FindItem(kList);
    const int top = m + kBomListTop;
    const int right = client.Width() > 0 ? client.Width() - m : 800 - m;
    const int bottom = client.Height() > 0 ? client.Height() - m - 30 : 500 - m - 30;
    if (list == nullptr) {
        list = new CControlItem;
        list->name = kList;
        list->table_name = "MES_E_BOM";
        list->ui_table = "ui_table_mes_e_bom";
        list->type = "list";
        list->db_type = "table";
        list->displayname = "物料清单：";
        list->line_color = RGB(210, 210, 210);
        // The filter row and the totals row, without tick boxes.
        list->fmt |= 0x20000000 | 0x10;
        list->name_rc.SetRect(m, top - 28, m + 120, top);
        list->value_rc.SetRect(m, top, right, bottom);
        AddItem(list);
        if (GetSafeHwnd() != nullptr)
            CreateItem(list);
        (void)GetOrAddTableContainer(*list);
    } else {
        list->value_rc.SetRect(m, top, right, bottom);
    }
    AddLayoutButtons(list, HasPermission("ui_table_user_mg"));
    AddToolButtons(list);
}

void CRZMESEBomMgDlg::AddToolButtons(CControlItem* list)
{
    if (list == nullptr)
        return;
    int width = 60;
    int height = 22;
    const int top = MeasureButtonText("small_button", "回单管理", width, height, list);
    int x = list->value_rc.left + 10;
    for (const BomToolButton& button : kBomToolButtons) {
        if (!HasPermission(button.right))
            continue;
        if (CControlItem* made = FindItemById(button.id))
            made->name_rc.SetRect(x, top, x + width, top + height);
        else
            (void)AddButtonItem("small_button", button.caption, button.id, x, top, width, height);
        x += width + 8;
    }
}

int CRZMESEBomMgDlg::OnCommandId(int code, int id)
{
    switch (id) {
    case kNew:
        OpenEditor(1);
        return 1;
    case kModify:
        OpenEditor(2);
        return 1;
    default:
        return CRZBaseDlg::OnCommandId(code, id);
    }
}

void CRZMESEBomMgDlg::OnListActivate(int /*code*/, int /*id*/)
{
    OpenEditor(3);
}

void CRZMESEBomMgDlg::OpenEditor(int mode)
{
    CRZMESEBomInfoDlg editor(this);
    if (mode == 1) {
        editor.m_editNew = 1;
        editor.bomRecord.SetValue("part_no", goodsRecord.GetValue("number"));
        editor.bomRecord.SetValue("part_name", goodsRecord.GetValue("name"));
    } else {
        const CRZTable* row = GetCurrentRecord(FindItem(kList));
        if (row == nullptr)
            return;
        editor.bomRecord.CopyFrom(*row);
    }
    const CSize size = FitSizeToScreen(320, 450);
    editor.SetDialogSize(size.cx, size.cy);
    (void)editor.DoModal();
}
