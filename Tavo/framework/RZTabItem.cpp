/*
 * Deletes the page a tab holds, destroying live windows before the objects behind them go.
 */
#include "Tavo/framework/RZTabItem.h"

#include "Tavo/framework/MyDialog.h"

CRZTabItem::~CRZTabItem()
{
    if (m_page != nullptr) {
        if (m_page->m_hWnd != nullptr)
            m_page->DestroyWindow();
        delete m_page;
        m_page = nullptr;
    }
    if (m_face.m_hWnd != nullptr)
        m_face.DestroyWindow();
}
