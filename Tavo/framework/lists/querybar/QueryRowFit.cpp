#include "Tavo/framework/lists/querybar/QueryRowFit.h"

#include <algorithm>

int QueryButtonsOverflow(CMyDialog& page, int fieldsEnd, int limit)
{
    int pageWidth = page.m_requestedWidth;
    if (pageWidth <= 0 && page.GetSafeHwnd() != nullptr) {
        CRect client;
        page.GetClientRect(&client);
        pageWidth = client.Width();
    }
    int w = 60;
    int h = 24;
    (void)page.MeasureButtonText("query_button", "查询", w, h, nullptr);
    // As AddQueryButtons lays them: 8 pixels after the fields, 查询, its gap, 清除.
    const int buttonsEnd = fieldsEnd + 8 + w + std::min(w / 6, 12) + w;
    int over = limit > 0 ? buttonsEnd - limit : 0;
    // The list below ends four pixels inside the right margin.
    if (pageWidth > 0)
        over = std::max(over, buttonsEnd - (pageWidth - page.m_buttonMargin[0] - 4));
    return over;
}
