#include "Tavo/fleet/dispatch/FleetConsigmentListDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/pickers/PickerLists.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"

#include <algorithm>

namespace
{

constexpr int kHistoryMargin = 10;
constexpr int kHistoryBarTop = 10;
constexpr int kHistoryBarHeight = 40;
// The framework's height of a query bar, under which the list's caption stands.
constexpr int kHistoryBarBand = 45;

CControlItem* HistoryEdit(CControlItem* bar, const char* name, const char* caption, int length)
{
    CControlItem* item = bar->FindItemSz(name);
    if (item != nullptr)
        return item;
    item = new CControlItem;
    item->name = name;
    item->type = "edit";
    item->db_type = "string";
    item->displayname = caption;
    item->length = length;
    item->bk_color = kPaletteWhiteBack;
    if (!bar->AddChild(item)) {
        delete item;
        return nullptr;
    }
    return item;
}

} // namespace

CFleetConsigmentListDlg::CFleetConsigmentListDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    m_captionText = "发货历史";
    m_tableName = kTable;
    m_mainListName = kList;
    m_apiPaths[kPathMainQuery] = "/api/queryDispatch";
}

std::unique_ptr<CMyDialog> CFleetConsigmentListDlg::MakeForOpener(const DialogOpenArgs& args)
{
    auto history = std::make_unique<CFleetConsigmentListDlg>(args.owner);
    ApplyDialogOpenArgs(*history, args);
    history->m_consignorFilter = args.GetField("consignor_name");
    history->m_consigneeFilter = args.GetField("consignee_name");
    return history;
}

BOOL CFleetConsigmentListDlg::OnInitDialog()
{
    BuildUI();
    CRZBaseDlg::OnInitDialog();
    OnQuery(0, 0);
    return TRUE;
}

void CFleetConsigmentListDlg::BuildUI()
{
    UseRequestedSizeForLayout();
    const int captionWidth = FitLabelWidth(80);
    const int dateWidth = FitDateWidth(100);

    CControlItem* bar = FindItem(m_queryContainerName);
    if (bar == nullptr) {
        bar = new CControlItem;
        bar->type = "container";
        bar->name = m_queryContainerName;
        bar->db_type = "table";
        bar->bk_color = kPaletteWhiteBack;
        AddItem(bar);
    }
    int x = kHistoryMargin;
    x +=
        AddDateRange(bar, "受理日期从", captionWidth, dateWidth, x, kHistoryBarTop, kHistoryBarHeight, false);
    const struct {
        const char* name;
        const char* caption;
        int length;
        int valueWidth;
        const CString& filter;
    } fields[] = {
        {"consignor_name", "发货单位:", 64, dateWidth + 40, m_consignorFilter},
        {"consignee_name", "收货单位:", 0, dateWidth, m_consigneeFilter},
    };
    for (const auto& field : fields) {
        CControlItem* item = HistoryEdit(bar, field.name, field.caption, field.length);
        if (item == nullptr)
            continue;
        item->name_rc.SetRect(x, kHistoryBarTop, x + captionWidth, kHistoryBarTop + kHistoryBarHeight);
        item->value_rc.SetRect(x + captionWidth, kHistoryBarTop, x + captionWidth + field.valueWidth,
                               kHistoryBarTop + kHistoryBarHeight);
        item->value = field.filter;
        x += captionWidth + field.valueWidth;
    }
    StyleFormItems(bar);
    AddQueryButtons(x + 8, kHistoryBarTop, kHistoryBarHeight);

    CControlItem* list = FindItem(kList);
    if (list == nullptr) {
        list =
            MakePickerList(kList, "派车单列表:", "ui_table_fleet_dispatch", m_tableName, 0, m_itemFrameColor);
        AddPickerList(*this, list);
    }
    const int captionTop = kHistoryBarTop + kHistoryBarBand;
    list->name_rc.SetRect(kHistoryMargin, captionTop, kHistoryMargin + 100, captionTop + 20);
    list->value_rc.SetRect(kHistoryMargin, captionTop + 20, m_requestedWidth - 14, m_requestedHeight - 40);
    // The charging kind shows as the constant's description.
    if (CControlItem* priceType = list->FindItemSz("price_type"))
        SetConstantLookup(priceType, "price_type", 0);
}
