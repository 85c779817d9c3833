/*
 * Queries the companies and shows the replies as cards below a query bar. The constructor sets the
 * query path, the paging and the margins that the base dialog works with. BuildQueryBar creates
 * the fields and also works out m_cardsTop, which OnLayout needs to place the card view. Replies
 * for the main list go to the cards, all others to the base class.
 */
#include "Tavo/tms/bluepages/BluePageListSubDlg.h"

#include "Tavo/framework/lists/CardListQuery.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "src/params/ParamItem.h"

#include <algorithm>
#include <iterator>
#include <memory>

namespace
{

constexpr int kBlueMargin = 10;
constexpr int kBlueBarHeight = 40;
// The page background picture (130 x 130).
constexpr UINT kBlueListBackground = 463;

constexpr CardQueryField kBlueBarFields[] = {
    {"origin", "发站:", 0, 32},
    {"dest", "到站:", 140, 32},
    {"company_name", "公司:", 280, 64},
    {"phone", "电话:", 420, 32},
};

} // namespace

CBluePageListSubDlg::CBluePageListSubDlg() : CMyDialog(kTemplate, nullptr)
{
    m_tableName = "LINE";
    m_apiPaths[kPathMainQuery] = "/api/queryBluePage";
    m_mainListName = kMainList;
    m_pagingMode = 0;
    m_pageSize = kRows;
    m_autoLoadLimit = kRows;
    m_buttonMargin[0] = kBlueMargin;
    m_buttonMargin[1] = kBlueMargin;
    m_buttonMargin[2] = kBlueMargin;
    m_hasFrame = 1;
    auto picture = std::make_unique<CBitmap>();
    if (picture->LoadBitmap(kBlueListBackground))
        m_backgroundBitmap = std::move(picture);
}

BOOL CBluePageListSubDlg::OnInitDialog()
{
    // Runs before the base initialisation, so the bar's items and m_cardsTop exist by then; the
    // card view is opened after it.
    BuildQueryBar();
    CMyDialog::OnInitDialog();
    OpenCardView(*this, m_cards, kCardsId, kBlueMargin);
    return TRUE;
}

void CBluePageListSubDlg::BuildQueryBar()
{
    const int y = kBlueMargin;
    BuildCardQueryBar(*this, kBlueBarFields, std::size(kBlueBarFields), kBlueMargin, y, kBlueBarHeight,
                      kMainList);
    CSize line;
    MeasureTextExact("发站:", line);
    // Leaves at least 45 pixels for the bar: a text height of 20 puts the cards at 55, a height of
    // 48 puts them at 62.
    m_cardsTop = y + std::max(45, static_cast<int>(line.cy) + 4);
}

int CBluePageListSubDlg::ValidateQuery()
{
    return FindItem(m_queryContainerName) != nullptr ? 1 : 0;
}

void CBluePageListSubDlg::FillItemFromReply(CAPPParamItem* rows, CControlItem* item, int flags, int offset)
{
    if (item == nullptr || item->name != kMainList || rows == nullptr) {
        CMyDialog::FillItemFromReply(rows, item, flags, offset);
        return;
    }
    AddReplyCards(m_cards, *rows, offset);
}

void CBluePageListSubDlg::OnLayout()
{
    PlaceCardView(*this, m_cards, kBlueMargin, m_cardsTop);
}
