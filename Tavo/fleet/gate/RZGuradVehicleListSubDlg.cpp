#include "Tavo/fleet/gate/RZGuradVehicleListSubDlg.h"

#include "Tavo/framework/lists/CardListQuery.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "src/params/ParamItem.h"

#include <iterator>
#include <string>

namespace
{

constexpr int kGateMargin = 10;
constexpr int kGateBarHeight = 40;

constexpr CardQueryField kGateBarFields[] = {
    {"note_number", "单号:", 0, 32},
    {"vehicle_number", "车牌:", 140, 32},
    {"driver_name", "司机:", 280, 32},
    {"driver_phone", "司机电话:", 420, 32},
};

} // namespace

CRZGuradVehicleListSubDlg::CRZGuradVehicleListSubDlg(CWnd* pParentWnd) : CMyDialog(kTemplate, pParentWnd)
{
    m_tableName = "WMS_ORDER";
    m_apiPaths[kPathMainQuery] = "/api/queryWMSOrderOutPass";
    m_mainListName = kList;
    m_pagingMode = 0;
    m_pageSize = kRows;
    m_autoLoadLimit = kRows;
    m_buttonMargin[0] = kGateMargin;
    m_buttonMargin[1] = kGateMargin;
    m_buttonMargin[2] = kGateMargin;
}

BOOL CRZGuradVehicleListSubDlg::OnInitDialog()
{
    BuildQueryBar();
    CMyDialog::OnInitDialog();
    OpenCardView(*this, m_cards, kCardsId, kGateMargin);
    return TRUE;
}

void CRZGuradVehicleListSubDlg::BuildQueryBar()
{
    const int y = kGateMargin;
    BuildCardQueryBar(*this, kGateBarFields, std::size(kGateBarFields), kGateMargin, y, kGateBarHeight,
                      kList);
    m_cardsTop = y + kGateBarHeight + 5;
}

int CRZGuradVehicleListSubDlg::ValidateQuery()
{
    return FindItem(m_queryContainerName) != nullptr ? 1 : 0;
}

void CRZGuradVehicleListSubDlg::FillItemFromReply(CAPPParamItem* rows, CControlItem* item, int flags,
                                                  int offset)
{
    if (item == nullptr || item->name != kList || rows == nullptr) {
        CMyDialog::FillItemFromReply(rows, item, flags, offset);
        return;
    }
    AddReplyCards(m_cards, *rows, offset, [this](CAPPParamItem& row) {
        // The card's sequence number, counted over the cards shown.
        if (row.FindChild("seq") == nullptr)
            row.AddChild("seq", std::to_string(m_cards.GetItemCount() + 1));
    });
}

void CRZGuradVehicleListSubDlg::OnLayout()
{
    PlaceCardView(*this, m_cards, kGateMargin, m_cardsTop);
}
