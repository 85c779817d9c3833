/*
 * Shows the rows belonging to one wave and fetches them again on demand. The owner hands over a
 * department and a wave through LoadWave, which keeps both, so that 刷新 can repeat the query later
 * without the owner. The variant row decides the field name, the checks made before asking and
 * whether the match is strict. Placing the items is separate from loading and runs at
 * initialisation and on each layout pass.
 */
#include "Tavo/wms/waves/WaveTabPage.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/ActingRows.h"
#include "Tavo/framework/dialog/ChildPageTemplate.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <algorithm>

namespace
{

constexpr int kWaveTabLeft = 4;
constexpr int kWaveTabTop = 4;
constexpr int kWaveTabBottom = 4;
constexpr int kWaveTabCaptionWidth = 100;
constexpr int kWaveTabCaptionHeight = 24;
constexpr int kWaveTabRefreshOffset = 150;

} // namespace

void CWaveTabPage::PlaceItems()
{
    const char* caption = m_variant.caption;
    int width = m_requestedWidth;
    int height = m_requestedHeight;
    // The client area counts once there is a window; until then the requested size is used.
    if (GetSafeHwnd() != nullptr) {
        CRect client;
        GetClientRect(&client);
        width = client.Width();
        height = client.Height();
    }
    const bool windows = GetSafeHwnd() != nullptr;
    // The caption keeps its width unless its text needs more (it stays clear of 刷新).
    CSize measured;
    MeasureText(caption, measured);
    // At least 100 and at most 146: a measured width of 110 gives 114, while 170 would give 174
    // and is held at 146, clear of 刷新 at 154, since the caption itself starts at 4.
    const int captionWidth = std::min(kWaveTabRefreshOffset - 4,
                                      std::max(kWaveTabCaptionWidth, static_cast<int>(measured.cx) + 4));
    CControlItem* title = FindItem("wave_tab_title");
    if (title == nullptr)
        title = AddTextItem(kWaveTabLeft, kWaveTabTop, captionWidth, kWaveTabCaptionHeight, "wave_tab_title",
                            caption);
    title->name_rc.SetRect(kWaveTabLeft, kWaveTabTop, kWaveTabLeft + captionWidth,
                           kWaveTabTop + kWaveTabCaptionHeight);

    const int refreshX = kWaveTabLeft + kWaveTabRefreshOffset;
    // The button is found by its command id, so a later pass moves the existing one instead of
    // adding another.
    CControlItem* refresh = FindItemById(kCmdQuery);
    if (refresh == nullptr) {
        refresh = AddButtonItem("small_button", "刷新", kCmdQuery, refreshX, kWaveTabTop + 1, 70, 22);
        if (windows)
            CreateItem(refresh);
    }
    refresh->name_rc.SetRect(refreshX, kWaveTabTop + 1, refreshX + 70, kWaveTabTop + 23);

    // A page of 300 by 200 gives the grid left 4, top 28, right 296 and bottom 196. On a page too
    // small for the margins the area shrinks to nothing instead of becoming negative.
    const CRect area(kWaveTabLeft, kWaveTabTop + kWaveTabCaptionHeight,
                     std::max(kWaveTabLeft, width - kWaveTabLeft),
                     std::max(kWaveTabTop + kWaveTabCaptionHeight, height - kWaveTabBottom));
    CControlItem* list = FindItem(m_mainListName);
    if (list == nullptr) {
        list = new CControlItem;
        list->name = m_mainListName;
        list->type = "list";
        list->db_type = "table";
        list->ui_table = m_variant.uiTable;
        list->value_rc = area;
        list->name_rc.SetRect(area.left, kWaveTabTop, area.left, area.top);
        AddItem(list);
        if (windows)
            CreateItem(list);
        AlignListColumns(list);
        GetOrAddTableContainer(*list);
        // The tab only shows the wave's rows: no cell opens an editor.
        if (CMyListCtrl* grid = GridOfList(list)) {
            grid->m_flat = 1;
            grid->SetEditable(false);
        }
    }
    list->value_rc = area;
    // The caption row holds the title and 刷新, which the tools keep clear of.
    list->name_rc.SetRect(area.left, kWaveTabTop, area.left, area.top);
    AddLayoutButtons(list, true);
    AddExcelButtons(list, 1, area.top, 0, kCmdExportWorkbook, kCmdExportWorkbook, 0, windows);
}

// Only a reference to the variant is kept, so the row must outlive the page; both derived pages
// pass a constant at namespace scope.
CWaveTabPage::CWaveTabPage(CWnd* pParentWnd, const WaveTabVariant& variant)
    : CMyOrderDlg(kChildPageTemplateId, pParentWnd), m_variant(variant)
{
    m_mainListName = variant.list;
    m_pagingMode = 0;
    m_pageSize = 40;
    m_buttonMargin[1] = 4;
}

CWaveTabPage::~CWaveTabPage() = default;

BOOL CWaveTabPage::OnInitDialog()
{
    // The dialog's window exists by now, so items made here get their windows at once, before the
    // base class initialises.
    PlaceItems();
    CMyOrderDlg::OnInitDialog();
    return TRUE;
}

void CWaveTabPage::OnLayout()
{
    PlaceItems();
    CMyOrderDlg::OnLayout();
}

int CWaveTabPage::OnCommandId(int code, int id)
{
    // 刷新 carries the query command; it is answered here with the kept wave and does not reach the
    // base class.
    if (id == kCmdQuery) {
        Refresh();
        return 1;
    }
    return CMyOrderDlg::OnCommandId(code, id);
}

void CWaveTabPage::LoadWave(const CString& departmentId, const CString& wave)
{
    // Both values are stored before anything is sent, because the query and the check read the
    // members. With asksEveryLoad even an empty wave is sent; otherwise Refresh drops values that
    // fail WaveKept.
    m_departmentId = departmentId;
    m_wave = wave;
    if (m_variant.asksEveryLoad)
        SendWaveQuery();
    else
        Refresh();
}

bool CWaveTabPage::WaveKept() const
{
    // The department must be a positive number for either page. With department "3", a wave "B-7"
    // passes where a number is expected and fails where waveIsId is set, while "12" passes both.
    if (!IsPositiveIntString(m_departmentId.str()))
        return false;
    return m_variant.waveIsId ? IsPositiveIntString(m_wave.str()) : !m_wave.IsEmpty();
}

void CWaveTabPage::Refresh()
{
    if (WaveKept())
        SendWaveQuery();
}

// Sends the kept values unchecked; callers that need the check go through Refresh. The strict
// parameter is left out entirely, not sent as "0", when the variant does not ask for it.
void CWaveTabPage::SendWaveQuery()
{
    CAPPParamItem params;
    params.AddChild(m_variant.waveField, m_wave.str());
    params.AddChild("department_id", m_departmentId.str());
    if (m_variant.strict)
        params.AddChild("strict", "1");
    (void)SendQuery(m_variant.path, m_variant.list, &params, 0, m_pageSize, kFlagQuiet);
}

CMyListCtrl* CWaveTabPage::Grid() const
{
    // Looked up on each call, so no grid pointer is held that could go stale.
    return GridOfList(FindItem(m_mainListName));
}
