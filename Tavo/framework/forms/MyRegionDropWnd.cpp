/*
 * Hosts three tabbed pages of region buttons and turns clicks on them into one region name. A
 * click on a page arrives in OnRegionChosen, which stores the choice, empties the later pages and
 * either fills and selects the next tab or hands the joined name to the owning control. The
 * province page is not filled at creation; the owner calls LoadProvinces when it opens the
 * drop-down.
 */
#include "Tavo/framework/forms/MyRegionDropWnd.h"

#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/forms/MyRegionCtrl.h"

CMyRegionDropWnd::CMyRegionDropWnd(CMyRegionCtrl* owner)
    : CRZBaseDlg(IDD, owner), m_owner(owner), m_sheet(this)
{
}

CMyRegionDropWnd::~CMyRegionDropWnd() = default;

BOOL CMyRegionDropWnd::OnInitDialog()
{
    CRZBaseDlg::OnInitDialog();
    m_sheet.Create(CRZSheet::kTemplate, this);
    m_sheet.ShowWindow(SW_SHOW);
    const char* titles[3] = {"省份", "城市", "区县"};
    const UINT pageIds[3] = {kProvincePageId, kCityPageId, kCountyPageId};
    m_pages[0] = new CMyRegionProvincePage(&m_sheet);
    m_pages[1] = new CMyRegionCityPage(&m_sheet);
    m_pages[2] = new CMyRegionCountyPage(&m_sheet);
    for (int i = 0; i < 3; ++i) {
        m_pages[i]->m_dropWnd = this;
        m_pages[i]->Create(CRZSheetPage::kTemplate, &m_sheet);
        m_pages[i]->SetDlgCtrlID(static_cast<int>(pageIds[i]));
        m_sheet.AddPage(80, titles[i], m_pages[i], 0, 0, 0, i);
    }
    if (CRZTabItem* first = m_sheet.FindTabByPageId(m_pages[0]->GetDialogId()))
        m_sheet.SelectTab(0, first->m_tabId);
    RecalcLayout();
    return TRUE;
}

void CMyRegionDropWnd::RecalcLayout()
{
    // A layout can be asked for before OnInitDialog has created the sheet.
    if (m_hWnd != nullptr && m_sheet.m_hWnd != nullptr)
        m_sheet.MoveWindow(SheetRect());
    CRZBaseDlg::RecalcLayout();
}

// With the base's caption height of 30 and margins of 10, a client area 400 wide gives left 10,
// top 40 and right 390.
CRect CMyRegionDropWnd::SheetRect() const
{
    CRect client;
    GetClientRect(&client);
    // The horizontal margin applies on both sides.
    return CRect(client.left + m_buttonMargin[0], client.top + m_captionHeight + m_buttonMargin[1],
                 client.right - m_buttonMargin[0], client.bottom - m_buttonMargin[2]);
}

void CMyRegionDropWnd::LoadProvinces()
{
    if (m_pages[0] == nullptr)
        return;
    m_pages[0]->ShowRegions(DialogEnvironment().GetRegionSource().Children(CString()));
}

void CMyRegionDropWnd::OnRegionChosen(int level, const RegionEntry& region)
{
    m_chosen[level] = region;
    // Choices below the new one belonged to the old parent region. Only later pages are rebuilt,
    // so the button whose click is being handled is not destroyed.
    for (int later = level + 1; later < 3; ++later) {
        m_chosen[later] = RegionEntry();
        m_pages[later]->ShowRegions({});
    }
    if (level < 2) {
        std::vector<RegionEntry> children = DialogEnvironment().GetRegionSource().Children(region.code);
        if (!children.empty()) {
            m_pages[level + 1]->ShowRegions(children);
            if (CRZTabItem* tab = m_sheet.FindTabByPageId(m_pages[level + 1]->GetDialogId()))
                m_sheet.SelectTab(0, tab->m_tabId);
            return;
        }
    }
    // Reached at the last level or when the region has no children. The names are joined from the
    // top without a separator: 浙江省, 杭州市 and 西湖区 give 浙江省杭州市西湖区.
    CString text;
    for (int i = 0; i <= level; ++i)
        text += m_chosen[i].name;
    m_owner->SetRegionText(text);
}
