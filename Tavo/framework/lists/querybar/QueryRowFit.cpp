#include "Tavo/framework/lists/querybar/QueryRowFit.h"

#include <algorithm>

int QueryButtonsOverflow(CMyDialog& page, int fieldsEnd)
{
    int pageWidth = page.m_requestedWidth;
    if (pageWidth <= 0 && page.GetSafeHwnd() != nullptr) {
        CRect client;
        page.GetClientRect(&client);
        pageWidth = client.Width();
    }
    if (pageWidth <= 0)
        return 0;
    int w = 60;
    int h = 24;
    (void)page.MeasureButtonText("query_button", "查询", w, h, nullptr);
    // As AddQueryButtons lays them: 8 pixels after the fields, 查询, its gap, 清除.
    const int buttonsEnd = fieldsEnd + 8 + w + std::min(w / 6, 12) + w;
    // The list below ends four pixels inside the right margin.
    return buttonsEnd - (pageWidth - page.m_buttonMargin[0] - 4);
}
