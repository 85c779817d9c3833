#pragma once
// One tab of a strip: its face button, its title and the page it owns.

#include "Tavo/controls/MyButton.h"

class CMyDialog;

class CRZTabItem
{
  public:
    CRZTabItem() = default;
    // Destroys the page's window, deletes the page and destroys the face.
    virtual ~CRZTabItem();
    CRZTabItem(const CRZTabItem&) = delete;
    CRZTabItem& operator=(const CRZTabItem&) = delete;

    int m_selected = 0;
    int m_closable = 0;
    CMyButton m_face;
    int m_tabId = 0;
    int m_returnTo = 0;
    CMyDialog* m_page = nullptr;
    CString m_title;
    int m_x = 0;
    int m_width = 0;
    int m_measuredWidth = 0;
    CRZTabItem* m_next = nullptr;
    CRZTabItem* m_prev = nullptr;
    // The tab comes back at the next start (the tab area's openers set it).
    int m_remember = 0;
};
