#pragma once
// CRZOtherFeeMgPage: the tab page of the other fees, page id 223, hosting their list inside its
// margins. No tile or menu offers it yet.

#include "Tavo/framework/lists/RZManageSubDlg.h"

class CRZOtherFeeMgPage : public CRZManageSubDlg
{
  public:
    static constexpr UINT kPageId = 223;

    CRZOtherFeeMgPage();
};
