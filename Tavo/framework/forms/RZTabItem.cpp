/*
 * Tears a tab down: first the page's window, then the page object, last the face's window.
 */
#include "Tavo/framework/forms/RZTabItem.h"

#include "Tavo/framework/dialog/MyDialog.h"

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
