/*
 * Shows the answers of a line query as cards instead of grid rows. BuildQueryBar sets up the query
 * fields and a list item that names the target of the reply, and OnInitDialog then creates the
 * card view and sends the first query. Replies for that list are caught in FillItemFromReply,
 * which hands their rows to m_cards, while OnLayout keeps the view below the bar. The bar has to
 * be built first, since it also works out m_cardsTop.
 */
#include "Tavo/tms/waybillperiphery/BluePageListSubDlg.h"

#include "Tavo/schema/registry/ControlItem.h"
#include "src/ParamItem.h"

#include <algorithm>
#include <memory>
#include <string_view>

namespace
{

constexpr int kBlueMargin = 10;
constexpr int kBlueBarHeight = 40;
// The page background picture (130 x 130).
constexpr UINT kBlueListBackground = 463;

struct BlueBarField {
    const char* name;
    const char* caption;
    int labelX;
    int length;
};

// Each field takes 140: a label of 40 and a value of 100. The last one ends at 420 + 140 = 560,
// and the query buttons start at 568, both counted from the margin.
constexpr BlueBarField kBlueBarFields[] = {
    {"origin", "发站:", 0, 32},
    {"dest", "到站:", 140, 32},
    {"company_name", "公司:", 280, 64},
    {"phone", "电话:", 420, 32},
};

} // namespace

CBluePageListSubDlg::CBluePageListSubDlg() : CMyDialog(kTemplate, nullptr)
{
    m_tableName = "LINE";
    m_apiPaths[0] = "/api/queryBluePage";
    m_mainListName = kMainList;
    m_pagingMode = 0;
    m_pageSize = kRows;
    m_autoLoadLimit = kRows;
    m_buttonMargin[0] = kBlueMargin;
    m_buttonMargin[1] = kBlueMargin;
    m_buttonMargin[2] = kBlueMargin;
    m_hasFrame = 1;
    auto picture = std::make_unique<CBitmap>();
    // The bitmap is handed over only once it has loaded; otherwise it is freed here and
    // m_backgroundBitmap stays as it was.
    if (picture->LoadBitmap(kBlueListBackground))
        m_backgroundBitmap = std::move(picture);
}

BOOL CBluePageListSubDlg::OnInitDialog()
{
    BuildQueryBar();
    CMyDialog::OnInitDialog();
    CRect client;
    GetClientRect(&client);
    // Taken once: a later resize moves the view but keeps the cards this wide.
    m_cards.m_templateWidth = client.Width() - kBlueMargin;
    m_cards.LayoutTemplate();
    (void)m_cards.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_GROUP | WS_TABSTOP,
                         CRect(0, 0, 0, 0), this, kCardsId);
    m_cards.ShowWindow(SW_SHOW);
    RecalcLayout();
    OnQuery(0, 1978);
    return TRUE;
}

void CBluePageListSubDlg::BuildQueryBar()
{
    const int x = kBlueMargin;
    const int y = kBlueMargin;
    CControlItem* bar = FindItem(m_queryContainerName);
    if (bar == nullptr) {
        bar = new CControlItem;
        bar->name = m_queryContainerName;
        bar->type = "container";
        bar->db_type = "table";
        for (const BlueBarField& field : kBlueBarFields) {
            CControlItem* item = bar->AddItem(field.name, field.caption, "", "string", "edit", field.length);
            item->fmt |= 0x1000;
            item->namealign = 0x20000000;
            item->name_rc.SetRect(x + field.labelX, y, x + field.labelX + 40, y + kBlueBarHeight);
            item->value_rc.SetRect(x + field.labelX + 40, y, x + field.labelX + 140, y + kBlueBarHeight);
        }
        for (CControlItem* item : bar->GetChildren()) {
            item->fmt |= 0x1000;
            const std::string_view kind = item->type.str();
            if (kind != "combo" && kind != "date" && kind != "datetime")
                item->fmt |= 0x80;
        }
        AddItem(bar);
    }
    AddQueryButtons(x + 568, y, kBlueBarHeight);
    // The item carries the list's name for the query and its reply; the rows themselves end up in
    // m_cards.
    if (FindItem(kMainList) == nullptr) {
        auto* list = new CControlItem;
        list->name = kMainList;
        list->type = "table";
        list->db_type = "table";
        AddItem(list);
    }
    CSize line;
    MeasureTextExact("发站:", line);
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
    // Offset 0 starts a new result and drops the old cards; a later offset adds its rows behind
    // those already shown.
    if (offset == 0)
        m_cards.RemoveAllItems();
    // Each popped child belongs to this loop: an "item" row moves on to the cards, any other is
    // freed at the end of its turn. The reply has no children left afterwards.
    while (CAPPParamItem* child = rows->PopFirstChild()) {
        std::unique_ptr<CAPPParamItem> row(child);
        if (row->name == "item")
            m_cards.AddItem(std::move(row));
    }
}

void CBluePageListSubDlg::OnLayout()
{
    // A layout can be asked for before the card window has been created.
    if (m_cards.GetSafeHwnd() == nullptr)
        return;
    CRect client;
    GetClientRect(&client);
    m_cards.LayoutTemplate();
    // The size is held at zero or more, as a client area lower than m_cardsTop would otherwise
    // give a negative height.
    m_cards.MoveWindow(kBlueMargin, m_cardsTop, std::max(0, client.Width() - 2 * kBlueMargin),
                       std::max(0, client.Height() - kBlueMargin - m_cardsTop), TRUE);
}
