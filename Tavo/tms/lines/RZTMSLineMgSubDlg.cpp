#include "Tavo/tms/lines/RZTMSLineMgSubDlg.h"

#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/tms/TmsListPageSetup.h"
#include "Tavo/tms/waybills/ListToolbarRow.h"

#include <algorithm>

namespace
{

constexpr int kLinePageX = 10;
constexpr int kLinePageY = 8;
constexpr int kLinePageRowHeight = 32;
constexpr int kLinePageListY = kLinePageY + 45 + kListCaptionHeight;

const ListToolbarButton kLineButtons[] = {
    {kCmdNew, "新建", "line_new"},
    {kCmdDelete, "删除", "line_delete"},
};

} // namespace

CRZTMSLineMgSubDlg::CRZTMSLineMgSubDlg(CWnd* pParentWnd) : CRZTMSMainClientSubDlg(pParentWnd)
{
    m_tableName = "LINE";
    m_mainListName = kMainList;
    m_stateField = "";
    m_apiPaths[kPathMainQuery] = "/api/queryLine";
    m_apiPaths[kPathDelete] = "/api/deleteLine";
    m_profileSection = "/tms/line_mg";
    m_pagingMode = 0;
    m_deleteInvalidOnly = false;
}

BOOL CRZTMSLineMgSubDlg::OnInitDialog()
{
    CRZTMSMainClientSubDlg::OnInitDialog();
    (void)DialogEnvironment().SubscribeDataEvent("line", GetDialogId());
    RecalcLayout();
    return TRUE;
}

void CRZTMSLineMgSubDlg::OnLayout()
{
    const int w1 = FitLabelWidth(60);
    const int w2 = FitDateWidth(100);
    const int h = kLinePageRowHeight;
    const int y = kLinePageY;

    CControlItem* bar = ListQueryBar(*this);
    const bool firstPass = bar->FindItemSz("origin") == nullptr;
    struct LineBarField {
        const char* name;
        const char* caption;
        int length;
        int valueWidth;
    };
    const LineBarField fields[] = {{"origin", "发站:", 16, w2}, {"dest", "到站:", 32, 2 * w2}};
    int x = kLinePageX;
    for (const LineBarField& field : fields) {
        CControlItem* item = bar->FindItemSz(field.name);
        if (item == nullptr)
            item = bar->AddItem(field.name, field.caption, "", "string", "edit", field.length);
        item->name_rc.SetRect(x, y, x + w1, y + h);
        item->value_rc.SetRect(x + w1, y, x + w1 + field.valueWidth, y + h);
        x += w1 + field.valueWidth;
    }
    if (firstPass)
        StyleFormItems(bar);
    MakeItemWindow(bar);
    if (CControlItem* department = AddDepartmentCombo(x, y, w1 - 20, w2, h, FALSE, FALSE))
        x = department->value_rc.right;
    AddQueryButtons(x + 8, y, h);

    CControlItem* list = FindItem(kMainList);
    if (list == nullptr) {
        list = new CControlItem;
        list->type = "list";
        list->db_type = "table";
        list->name = kMainList;
        list->ui_table = "ui_table_line";
        list->table_name = m_tableName;
        list->displayname = "线路列表:";
        PlaceQueryItem(list, kLinePageX, kLinePageListY);
        AddItem(list);
        MakeItemWindow(list);
        AlignListColumns(list);
        GetOrAddTableContainer(*list);
    }
    PlaceQueryItem(list, kLinePageX, kLinePageListY);
    list->name_rc.SetRect(kLinePageX, kLinePageListY - kListCaptionHeight, kLinePageX + 100, kLinePageListY);
    AddLayoutButtons(list, true);
    AddPageButtons(list);
    AddExcelButtons(list, 1, kLinePageListY, 0, kCmdExportWorkbook, kCmdExportWorkbook, 0,
                    GetSafeHwnd() != nullptr);
    CRZTMSMainClientSubDlg::OnLayout();
}

void CRZTMSLineMgSubDlg::AddPageButtons(CControlItem* list)
{
    (void)PlaceListToolbar(*this, *list, list->name_rc.right + 10, kLineButtons, std::size(kLineButtons));
}

void CRZTMSLineMgSubDlg::UpdateButtons()
{
    CRZTMSMainClientSubDlg::UpdateButtons();
    CControlItem* list = m_mainListName.IsEmpty() ? nullptr : FindItem(m_mainListName);
    if (list == nullptr || list->window == nullptr || list->window->GetSafeHwnd() == nullptr)
        return;
    const BOOL current = GetCurrentRecord(list) != nullptr ? TRUE : FALSE;
    EnableItemById(kCmdDelete, current);
    EnableItemById(kCmdModify, current);
}

void CRZTMSLineMgSubDlg::OnNew(int /*code*/, int /*id*/)
{
    OpenLineDlg(1);
}

int CRZTMSLineMgSubDlg::OnCommandId(int code, int id)
{
    if (id == kCmdNew) {
        OnNew(code, id);
        return 1;
    }
    return CRZTMSMainClientSubDlg::OnCommandId(code, id);
}
