/*
 * Keeps one owned button for each region shown, in the same order, so that a button's command id
 * leads back to its region and the choice goes to the drop-down.
 */
#include "Tavo/framework/forms/MyRegionPages.h"

#include "Tavo/framework/forms/MyRegionDropWnd.h"

CMyRegionPage::~CMyRegionPage()
{
    ClearButtons();
}

void CMyRegionPage::ClearButtons()
{
    // A button made while the page had no window has no window either, but its object still has to
    // be deleted.
    for (CMyPushButton* button : m_buttons) {
        if (button->m_hWnd != nullptr)
            button->DestroyWindow();
        delete button;
    }
    m_buttons.clear();
}

void CMyRegionPage::ShowRegions(const std::vector<RegionEntry>& regions)
{
    ClearButtons();
    m_regions = regions;
    constexpr int kColumns = 4, kWidth = 88, kHeight = 28, kGap = 4;
    for (size_t i = 0; i < m_regions.size(); ++i) {
        auto* button = new CMyPushButton;
        button->m_caption = m_regions[i].name.GetString();
        button->m_flat = TRUE;
        // Fills rows from the left: index 5 is column 1 of row 1, so x is 8 + 92 = 100 and y is 8
        // + 32 = 40.
        const int x = 8 + static_cast<int>(i % kColumns) * (kWidth + kGap);
        const int y = 8 + static_cast<int>(i / kColumns) * (kHeight + kGap);
        if (m_hWnd != nullptr)
            button->Create(CRect(x, y, x + kWidth, y + kHeight), this, static_cast<UINT>(kFirstButtonId + i));
        m_buttons.push_back(button);
    }
}

CMyPushButton* CMyRegionPage::GetButton(size_t index) const
{
    return index < m_buttons.size() ? m_buttons[index] : nullptr;
}

int CMyRegionPage::OnCommandId(int code, int id)
{
    const int index = id - kFirstButtonId;
    // The range check on m_regions covers m_buttons too, as ShowRegions fills both to the same
    // length. Other ids go on to the base class.
    if (index >= 0 && index < static_cast<int>(m_regions.size()) && m_dropWnd != nullptr) {
        for (CMyPushButton* button : m_buttons)
            button->SetSelected(FALSE);
        m_buttons[static_cast<size_t>(index)]->SetSelected(TRUE);
        m_dropWnd->OnRegionChosen(m_level, m_regions[static_cast<size_t>(index)]);
        return 1;
    }
    return CRZSubSheetPage::OnCommandId(code, id);
}
