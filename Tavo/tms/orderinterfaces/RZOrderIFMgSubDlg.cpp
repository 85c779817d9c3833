#include "Tavo/tms/orderinterfaces/RZOrderIFMgSubDlg.h"
#include "Tavo/schema/registry/ItemFlags.h"

#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/tms/TmsListPageSetup.h"
#include "Tavo/tms/orderinterfaces/RZOrderIFDlg.h"
#include "Tavo/tms/waybills/ListToolbarRow.h"

#include <algorithm>
#include <iterator>

namespace
{

constexpr int kOrderIFPageX = 10;
constexpr int kOrderIFPageY = 8;

// The state filter's codes and captions, 全部 first with no code.
constexpr const char* const kOrderIFStates[] = {"", "全部", "0", "启用", "1", "停用", "2", "作废"};

// The framework's two bar rows, each at least the font's line height plus 4.
int OrderIFBarRows(CMyDialog& page)
{
    CSize line;
    page.MeasureTextExact("对账日期从:", line);
    const int lineHeight = static_cast<int>(line.cy) + 4;
    return std::max(45, lineHeight) + std::max(28, lineHeight);
}

} // namespace

CRZOrderIFMgSubDlg::CRZOrderIFMgSubDlg(CWnd* pParentWnd) : CRZMainClientSubDlg(pParentWnd)
{
    m_tableName = "RZ_ORDER_IF";
    m_mainListName = kMainList;
    m_apiPaths[kPathMainQuery] = "/api/queryOrderIF";
    m_apiPaths[kPathUpdate] = "/api/updateOrderIF";
    m_apiPaths[kPathDelete] = "/api/deleteOrderIF";
    m_apiPaths[kPathEnableUsed] = "/api/enableOrderIF";
    m_apiPaths[kPathDisable] = "/api/disableOrderIF";
    m_stateField = "is_disabled";
    m_profileSection = "/order_if_mg";
    m_pagingMode = 1;
    // 删除 takes the chosen rows whatever their state.
    m_deleteInvalidOnly = false;
}

void CRZOrderIFMgSubDlg::OnLayout()
{
    const int label = FitLabelWidth(80);
    const int field = FitDateWidth(100);
    const int h = m_queryItemHeight;
    const int y = kOrderIFPageY;

    CControlItem* bar = ListQueryBar(*this);
    const bool firstPass = bar->FindItemSz("is_disabled") == nullptr;
    CControlItem* customer = bar->FindItemSz("customer_name");
    if (customer == nullptr) {
        customer = bar->AddItem("customer_name", "客户名称:", "", "string", "edit", 32);
        customer->fmt |= kFmtFramed;
        customer->namealign = kAlignRight;
    }
    int x = kOrderIFPageX;
    customer->name_rc.SetRect(x, y, x + label, y + h);
    customer->value_rc.SetRect(x + label, y, x + label + field + field / 2, y + h);
    x = customer->value_rc.right;
    CControlItem* state = bar->FindItemSz("is_disabled");
    if (state == nullptr) {
        state = bar->AddItem("is_disabled", "状态:", "", "string", "combo", 32);
        state->fmt |= kFmtCoded | kFmtReadOnly | kFmtFramed;
        state->namealign = kAlignRight;
        for (size_t n = 0; n + 1 < std::size(kOrderIFStates); n += 2)
            (void)state->AddItem(kOrderIFStates[n], kOrderIFStates[n + 1], kOrderIFStates[n], nullptr, nullptr, 0);
    }
    state->name_rc.SetRect(x, y, x + label, y + h);
    state->value_rc.SetRect(x + label, y, x + label + field, y + h);
    x = state->value_rc.right;
    if (firstPass)
        StyleFormItems(bar);
    MakeItemWindow(bar);
    AddQueryButtons(x + 8, y, h);

    const int listY = y + OrderIFBarRows(*this);
    CControlItem* list = FindItem(kMainList);
    if (list == nullptr) {
        list = new CControlItem;
        list->type = "list";
        list->db_type = "table";
        list->name = kMainList;
        list->table_name = m_tableName;
        list->ui_table = "ui_order_if";
        list->displayname = "订单接口信息表:";
        list->fmt |= kFmtNumeric | kFmtListCheckBoxes | kFmtFramed | kFmtListFilterRow;
        list->namealign = kAlignLeft;
        PlaceQueryItem(list, kOrderIFPageX, listY);
        AddItem(list);
        MakeItemWindow(list);
        AlignListColumns(list);
        GetOrAddTableContainer(*list);
    }
    PlaceQueryItem(list, kOrderIFPageX, listY);
    list->name_rc.SetRect(kOrderIFPageX, listY - kListCaptionHeight, kOrderIFPageX + 120, listY);
    AddLayoutButtons(list, true);
    AddToolButtons(list);
    AddExcelButtons(list, 1, listY, 0, kCmdExportWorkbook, kCmdExportWorkbook, 0, GetSafeHwnd() != nullptr);
    CRZMainClientSubDlg::OnLayout();
}

void CRZOrderIFMgSubDlg::AddToolButtons(CControlItem* list)
{
    // 重置appkey is wider than the common size by a fifth of it and 20 pixels.
    const int w = CaptionRowButtonSize(*this, true).cx;
    const ListToolbarButton buttons[] = {
        {kCmdResetAppKey, "重置appkey", "order_if_reset", 0, w / 5 + 20},
        {kCmdDelete, "删除", "order_if_delete"},
        {kCmdEnable, "启用", "order_if_enable", 8},
        {kCmdDisable, "停用", "order_if_disable"},
    };
    (void)PlaceListToolbar(*this, *list, list->value_rc.left + 10, buttons, std::size(buttons));
}

int CRZOrderIFMgSubDlg::OnCommandId(int code, int id)
{
    switch (id) {
    case kCmdResetAppKey:
        ResetAppKeys();
        return 1;
    case kCmdModify:
        OpenOrderIFDlg(3);
        return 1;
    default:
        return CRZMainClientSubDlg::OnCommandId(code, id);
    }
}

void CRZOrderIFMgSubDlg::ResetAppKeys()
{
    // Ticked rows count only while the grid has a current row.
    if (GetCurrentRecord(FindItem(kMainList)) == nullptr)
        return;
    PostRowsMatching("/api/resetOrderIF", nullptr, nullptr, "您确认要对%d条接口做appkey重置操作吗?");
}

void CRZOrderIFMgSubDlg::OnListActivate(int /*code*/, int /*listId*/)
{
    OpenOrderIFDlg(3);
}

void CRZOrderIFMgSubDlg::OnNew(int /*code*/, int /*id*/)
{
    OpenOrderIFDlg(1);
}

void CRZOrderIFMgSubDlg::OpenOrderIFDlg(int mode)
{
    CRZOrderIFDlg editor(this);
    editor.SetDialogSize(CRZOrderIFDlg::kWidth, CRZOrderIFDlg::kHeight);
    if (mode == 1) {
        editor.m_editNew = 1;
    } else {
        const CRZTable* current = GetCurrentRecord(FindItem(kMainList));
        if (current == nullptr)
            return;
        editor.SetRecordId(current->GetValue("id"));
    }
    (void)editor.DoModal();
    if (editor.GetSafeHwnd())
        editor.DestroyWindow();
}
