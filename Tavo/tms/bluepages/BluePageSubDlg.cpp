/*
 * Shows a banner across the top of the page and the blue pages' list dialog below it. ListRect
 * works out the area under the banner, both for creating the list and for moving it at each
 * layout. The banner is painted over what the base class has drawn, and the page works without it
 * if the bitmap does not load.
 */
#include "Tavo/tms/bluepages/BluePageSubDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/PageRows.h"
#include "platform/gdi/GdiDC.h"

#include <algorithm>

CBluePageSubDlg::CBluePageSubDlg(CWnd* pParentWnd) : CRZMainClientSubDlg(pParentWnd)
{
    m_tableName = "LINE";
    m_pagingMode = 0;
    m_buttonMargin[0] = 0;
    m_buttonMargin[1] = kBannerBand;
    m_buttonMargin[2] = 0;
    auto banner = std::make_unique<CBitmap>();
    if (banner->LoadBitmap(kBannerBitmap))
        m_banner = std::move(banner);
}

CBluePageSubDlg::~CBluePageSubDlg()
{
    if (m_list.GetSafeHwnd() != nullptr)
        m_list.DestroyWindow();
}

CRect CBluePageSubDlg::ListRect() const
{
    // Uses the design size until the window exists. The std::max calls keep width and height from
    // going negative in a very small window.
    CRect client = m_designRect;
    if (GetSafeHwnd() != nullptr)
        GetClientRect(&client);
    const int left = m_buttonMargin[0];
    return CRect(left, kBannerBand, std::max(left, client.Width() - left),
                 std::max(static_cast<int>(kBannerBand), client.Height() - m_buttonMargin[2]));
}

BOOL CBluePageSubDlg::OnInitDialog()
{
    CRZMainClientSubDlg::OnInitDialog();
    const CRect area = ListRect();
    // The size is set before Create, so the list has its final area while it initialises.
    m_list.SetDialogSize(area.Width(), area.Height());
    (void)m_list.Create(CBluePageListSubDlg::kTemplate, this);
    m_list.ShowWindow(SW_SHOW);
    RecalcLayout();
    return TRUE;
}

void CBluePageSubDlg::OnLayout()
{
    if (m_list.GetSafeHwnd() != nullptr) {
        const CRect area = ListRect();
        m_list.MoveWindow(area.left, area.top, area.Width(), area.Height(), TRUE);
    }
    CRZMainClientSubDlg::OnLayout();
}

void CBluePageSubDlg::OnPaintDialog(CDC* dc)
{
    CRZMainClientSubDlg::OnPaintDialog(dc);
    if (dc == nullptr || !m_banner)
        return;
    BITMAP info{};
    if (m_banner->GetBitmap(&info) == 0)
        return;
    CRect client;
    GetClientRect(&client);
    const int left = m_buttonMargin[0];
    // The picture is cut off at the right, not scaled, when the window is narrower.
    const int width = std::min<int>(info.bmWidth, client.Width() - 2 * left);
    CDC picture;
    if (width <= 0 || !picture.CreateCompatibleDC(dc))
        return;
    CBitmap* previous = picture.SelectObject(m_banner.get());
    // Centred in a height of 132: a picture 100 high starts at 16.
    dc->BitBlt(left, (132 - info.bmHeight) / 2, width, info.bmHeight, &picture, 0, 0, SRCCOPY);
    // The banner has to leave the memory DC before that DC is destroyed, as the bitmap is used
    // again at the next paint.
    picture.SelectObject(previous);
}

template <>
const PageRegistration kPageRegistration<CBluePageSubDlg>{[] {
    // The page's tab in the tab area and its tile in the menu.
    static constexpr PageEntry kRow = {
        .id = 275,
        .keys = "blue_page",
        .title = "物流蓝页",
        .className = "CBluePageSubDlg",
        .tile = {.icon = 387, .iconColor = kPaletteDodgerBlue5Tile, .keys = ""}};
    RegisterPage<CBluePageSubDlg>(kRow);
}};
