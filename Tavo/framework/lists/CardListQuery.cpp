#include "Tavo/framework/lists/CardListQuery.h"

#include "Tavo/controls/TableView.h"
#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "src/params/ParamItem.h"

#include <algorithm>
#include <memory>

namespace
{

constexpr int kCardCaptionWidth = 40;
constexpr int kCardFieldWidth = 100;
constexpr int kCardButtonGap = 8;

} // namespace

void BuildCardQueryBar(CMyDialog& dialog, const CardQueryField* fields, std::size_t count, int x, int y,
                       int height, const char* list)
{
    if (dialog.FindItem(dialog.m_queryContainerName) == nullptr) {
        auto* bar = new CControlItem;
        bar->name = dialog.m_queryContainerName;
        bar->type = "container";
        bar->db_type = "table";
        for (std::size_t i = 0; i < count; ++i) {
            const CardQueryField& field = fields[i];
            CControlItem* item = bar->AddItem(field.name, field.caption, "", "string", "edit", field.length);
            // Framed, typed into, the caption right against its field.
            item->fmt |= kFmtFramed | kFmtTransparent;
            item->namealign = kAlignRight;
            const int captionX = x + field.labelX;
            item->name_rc.SetRect(captionX, y, captionX + kCardCaptionWidth, y + height);
            item->value_rc.SetRect(captionX + kCardCaptionWidth, y,
                                   captionX + kCardCaptionWidth + kCardFieldWidth, y + height);
        }
        dialog.AddItem(bar);
    }
    const int lastX = count > 0 ? fields[count - 1].labelX + kCardCaptionWidth + kCardFieldWidth : 0;
    dialog.AddQueryButtons(x + lastX + kCardButtonGap, y, height);
    if (dialog.FindItem(list) == nullptr) {
        auto* item = new CControlItem;
        item->name = list;
        item->type = "table";
        item->db_type = "table";
        dialog.AddItem(item);
    }
}

void OpenCardView(CMyDialog& dialog, CTableView& cards, unsigned id, int margin)
{
    CRect client;
    dialog.GetClientRect(&client);
    cards.m_templateWidth = client.Width() - margin;
    cards.LayoutTemplate();
    (void)cards.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_GROUP | WS_TABSTOP,
                       CRect(0, 0, 0, 0), &dialog, id);
    cards.ShowWindow(SW_SHOW);
    dialog.RecalcLayout();
    dialog.OnQuery(0, kCmdQuery);
}

void PlaceCardView(CMyDialog& dialog, CTableView& cards, int margin, int top)
{
    if (cards.GetSafeHwnd() == nullptr)
        return;
    CRect client;
    dialog.GetClientRect(&client);
    cards.LayoutTemplate();
    cards.MoveWindow(margin, top, std::max(0, client.Width() - 2 * margin),
                     std::max(0, client.Height() - margin - top), TRUE);
}

void AddReplyCards(CTableView& cards, CAPPParamItem& rows, int offset,
                   const std::function<void(CAPPParamItem& row)>& prepare)
{
    if (offset == 0)
        cards.RemoveAllItems();
    while (CAPPParamItem* child = rows.PopFirstChild()) {
        std::unique_ptr<CAPPParamItem> row(child);
        if (row->name != "item")
            continue;
        if (prepare)
            prepare(*row);
        cards.AddItem(std::move(row));
    }
}
