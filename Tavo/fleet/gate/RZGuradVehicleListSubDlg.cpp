#include "Tavo/fleet/gate/RZGuradVehicleListSubDlg.h"

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "src/ParamItem.h"

#include <algorithm>

namespace
{

constexpr int kGateMargin = 10;
constexpr int kGateBarHeight = 40;
constexpr int kGateCaptionWidth = 40;
constexpr int kGateFieldWidth = 100;

struct GateBarField {
    const char* name;
    const char* caption;
    int labelX;
};

constexpr GateBarField kGateBarFields[] = {
    {"note_number", "单号:", 0},
    {"vehicle_number", "车牌:", 140},
    {"driver_name", "司机:", 280},
    {"driver_phone", "司机电话:", 420},
};

} // namespace

CRZGuradVehicleListSubDlg::CRZGuradVehicleListSubDlg(CWnd* pParentWnd) : CMyDialog(kTemplate, pParentWnd)
{
    m_tableName = "WMS_ORDER";
    m_apiPaths[0] = "/api/queryWMSOrderOutPass";
    m_mainListName = kList;
    m_pagingMode = 0;
    m_pageSize = kRows;
    m_autoLoadLimit = kRows;
    m_buttonMargin[0] = kGateMargin;
    m_buttonMargin[1] = kGateMargin;
    m_buttonMargin[2] = kGateMargin;
}

std::unique_ptr<CMyDialog> CRZGuradVehicleListSubDlg::MakeForOpener(const DialogOpenArgs& args)
{
    return std::make_unique<CRZGuradVehicleListSubDlg>(args.owner);
}

BOOL CRZGuradVehicleListSubDlg::OnInitDialog()
{
    BuildQueryBar();
    CMyDialog::OnInitDialog();
    CRect client;
    GetClientRect(&client);
    m_cards.m_templateWidth = client.Width() - kGateMargin;
    m_cards.LayoutTemplate();
    (void)m_cards.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_GROUP | WS_TABSTOP,
                         CRect(0, 0, 0, 0), this, kCardsId);
    m_cards.ShowWindow(SW_SHOW);
    RecalcLayout();
    OnQuery(0, 1978);
    return TRUE;
}

void CRZGuradVehicleListSubDlg::BuildQueryBar()
{
    const int x = kGateMargin;
    const int y = kGateMargin;
    CControlItem* bar = FindItem(m_queryContainerName);
    if (bar == nullptr) {
        bar = new CControlItem;
        bar->name = m_queryContainerName;
        bar->type = "container";
        bar->db_type = "table";
        for (const GateBarField& field : kGateBarFields) {
            CControlItem* item = bar->AddItem(field.name, field.caption, "", "string", "edit", 32);
            // Framed, typed into, the caption right against its field.
            item->fmt |= 0x1000 | 0x80;
            item->namealign = 0x20000000;
            item->name_rc.SetRect(x + field.labelX, y, x + field.labelX + kGateCaptionWidth, y + kGateBarHeight);
            item->value_rc.SetRect(x + field.labelX + kGateCaptionWidth, y,
                                   x + field.labelX + kGateCaptionWidth + kGateFieldWidth, y + kGateBarHeight);
        }
        AddItem(bar);
    }
    const GateBarField& last = kGateBarFields[std::size(kGateBarFields) - 1];
    AddQueryButtons(x + last.labelX + kGateCaptionWidth + kGateFieldWidth + 8, y, kGateBarHeight);
    if (FindItem(kList) == nullptr) {
        auto* list = new CControlItem;
        list->name = kList;
        list->type = "table";
        list->db_type = "table";
        AddItem(list);
    }
    m_cardsTop = y + kGateBarHeight + 5;
}

int CRZGuradVehicleListSubDlg::ValidateQuery()
{
    return FindItem(m_queryContainerName) != nullptr ? 1 : 0;
}

void CRZGuradVehicleListSubDlg::FillItemFromReply(CAPPParamItem* rows, CControlItem* item, int flags, int offset)
{
    if (item == nullptr || item->name != kList || rows == nullptr) {
        CMyDialog::FillItemFromReply(rows, item, flags, offset);
        return;
    }
    if (offset == 0)
        m_cards.RemoveAllItems();
    int seq = m_cards.GetItemCount();
    while (CAPPParamItem* child = rows->PopFirstChild()) {
        std::unique_ptr<CAPPParamItem> row(child);
        if (row->name != "item")
            continue;
        // The card's sequence number, counted over the cards shown.
        if (row->FindChild("seq") == nullptr)
            row->AddChild("seq", std::to_string(++seq));
        m_cards.AddItem(std::move(row));
    }
}

void CRZGuradVehicleListSubDlg::OnLayout()
{
    if (m_cards.GetSafeHwnd() == nullptr)
        return;
    CRect client;
    GetClientRect(&client);
    m_cards.LayoutTemplate();
    m_cards.MoveWindow(kGateMargin, m_cardsTop, std::max(0, client.Width() - 2 * kGateMargin),
                       std::max(0, client.Height() - kGateMargin - m_cardsTop), TRUE);
}
