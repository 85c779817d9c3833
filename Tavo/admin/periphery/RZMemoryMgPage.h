#pragma once
// CRZMemoryMgPage: the tab page of the remembered inputs (page id 231), hosting their list page.

#include "Tavo/framework/lists/RZManageSubDlg.h"

class CRZMemoryMgPage : public CRZManageSubDlg
{
  public:
    static constexpr UINT kPageId = 231;

    explicit CRZMemoryMgPage(CWnd* pParentWnd = nullptr);
};
