#include "Tavo/pss/mes/RZMESEBomMgDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/pss/mes/RZMESEBomInfoDlg.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/schema/registry/UITableDef.h"
#include "src/params/ParamItem.h"

#include <memory>

namespace
{

constexpr int kBomMargin = 10;
constexpr int kBomListTop = 56;

constexpr BomToolButton kDesignBomButtons[] = {
    {"mes_ebom_new", kCmdNew, "新建"},
    {"mes_ebom_delete", kCmdDelete, "删除"},
    {"mes_ebom_stop_set", kCmdDisable, "停用"},
    {"mes_ebom_stop_set", kCmdEnable, "启用"},
};

// A line is deleted as it is; design lines are never invalidated first.
constexpr BomManagerSetup kDesignBomManager = {
    .title = "设计BOM管理",
    .table = "MES_E_BOM",
    .uiTable = "ui_table_mes_e_bom",
    .list = CRZMESEBomMgDlg::kList,
    .queryPath = "/api/queryMESEBom",
    .deletePath = "/api/deleteMESEBom",
    .event = "mes_e_bom",
    .deleteInvalidOnly = false,
    .rowTicks = false,
    .ownBottomMargin = true,
    .buttons = kDesignBomButtons,
    .editorWidth = 320,
    .editorHeight = 450,
};

} // namespace

CRZMESEBomMgDlg::CRZMESEBomMgDlg(CWnd* pParentWnd) : CRZMESEBomMgDlg(kDesignBomManager, pParentWnd)
{
}

CRZMESEBomMgDlg::CRZMESEBomMgDlg(const BomManagerSetup& setup, CWnd* pParentWnd)
    : CRZBaseDlg(kEmptyTemplate, pParentWnd), m_setup(setup)
{
    m_captionText = setup.title;
    m_tableName = setup.table;
    m_mainListName = setup.list;
    m_apiPaths[kPathMainQuery] = setup.queryPath;
    m_apiPaths[kPathDelete] = setup.deletePath;
    m_deleteInvalidOnly = setup.deleteInvalidOnly;
    m_buttonMargin[0] = kBomMargin;
    m_buttonMargin[1] = kBomMargin;
    m_buttonMargin[2] = kBomMargin;
    if (setup.ownBottomMargin)
        m_buttonMargin[3] = kBomMargin;
}

void CRZMESEBomMgDlg::TakeOpenerArgs(CRZMESEBomMgDlg& manager, const DialogOpenArgs& args)
{
    for (const auto& [name, value] : args.fields)
        manager.goodsRecord.SetValue(name, value);
    if (args.width > 0 && args.height > 0)
        manager.SetDialogSize(args.width, args.height);
}

std::unique_ptr<CMyDialog> CRZMESEBomMgDlg::MakeForOpener(const DialogOpenArgs& args)
{
    auto manager = std::make_unique<CRZMESEBomMgDlg>(args.owner);
    TakeOpenerArgs(*manager, args);
    return manager;
}

std::unique_ptr<CRZMESEBomInfoDlg> CRZMESEBomMgDlg::MakeEditor()
{
    return std::make_unique<CRZMESEBomInfoDlg>(this);
}

BOOL CRZMESEBomMgDlg::OnInitDialog()
{
    CRZBaseDlg::OnInitDialog();
    (void)DialogEnvironment().SubscribeDataEvent(m_setup.event, GetDialogId());
    if (CControlItem* header = FindItem("WMS_GOODS")) {
        const std::unique_ptr<CAPPParamItem> shown(goodsRecord.ToItem(true));
        header->SetValuesFromParams(shown.get());
    }
    CAPPParamItem params;
    params.AddChild("part_no", goodsRecord.GetValue("number").str());
    params.AddChild("department_id", m_record.GetValue("department_id").str());
    (void)SendQuery(m_apiPaths[kPathMainQuery], m_setup.list, &params, 0, m_pageSize, 1);
    UpdateButtons();
    return TRUE;
}

void CRZMESEBomMgDlg::OnLayout()
{
    CRect client;
    GetClientRect(&client);
    const int margin = kBomMargin;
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
        } fields[] = {{"number", margin, 140}, {"name", margin + 70 + 140, 350}};
        for (const auto& field : fields) {
            auto* item = new CControlItem;
            item->name = field.name;
            (void)ApplyColumnDef(item, goods, "edit", field.x, margin, 70, field.width, 28, true);
            item->fmt |= kFmtReadOnly | kFmtComboEmptyEntry;
            if (!header->AddChild(item))
                delete item;
        }
        AdoptChildren(header);
        if (GetSafeHwnd() != nullptr) {
            for (CControlItem* child : header->GetChildren())
                CreateItem(child);
        }
    }
    CControlItem* list = FindItem(m_setup.list);
    const int top = margin + kBomListTop;
    const int right = client.Width() > 0 ? client.Width() - margin : 800 - margin;
    const int below = m_buttonMargin[3] + 30;
    const int bottom = client.Height() > 0 ? client.Height() - below : 500 - below;
    if (list == nullptr) {
        list = new CControlItem;
        list->name = m_setup.list;
        list->table_name = m_setup.table;
        list->ui_table = m_setup.uiTable;
        list->type = "list";
        list->db_type = "table";
        list->displayname = "物料清单：";
        list->line_color = kPaletteGrey210Line;
        list->fmt |= (kFmtListFilterRow | kFmtListTotals) | (m_setup.rowTicks ? kFmtListCheckBoxes : 0U);
        list->name_rc.SetRect(margin, top - 28, margin + 120, top);
        list->value_rc.SetRect(margin, top, right, bottom);
        AddItem(list);
        if (GetSafeHwnd() != nullptr)
            CreateItem(list);
        (void)GetOrAddTableContainer(*list);
    } else {
        list->value_rc.SetRect(margin, top, right, bottom);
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
    for (const BomToolButton& button : m_setup.buttons) {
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
    case kCmdNew:
        OpenEditor(1);
        return 1;
    case kCmdModify:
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
    const std::unique_ptr<CRZMESEBomInfoDlg> editor = MakeEditor();
    if (mode == 1) {
        editor->m_editNew = 1;
        editor->bomRecord.SetValue("part_no", goodsRecord.GetValue("number"));
        editor->bomRecord.SetValue("part_name", goodsRecord.GetValue("name"));
    } else {
        const CRZTable* row = GetCurrentRecord(FindItem(m_setup.list));
        if (row == nullptr)
            return;
        editor->bomRecord.CopyFrom(*row);
    }
    const CSize size = FitSizeToScreen(m_setup.editorWidth, m_setup.editorHeight);
    editor->SetDialogSize(size.cx, size.cy);
    (void)editor->DoModal();
}
