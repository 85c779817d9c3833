#include "Tavo/finance/otherfees/RZOtherFeeMgPage.h"

#include "Tavo/finance/otherfees/RZOtherFeeMgSubDlg.h"

CRZOtherFeeMgPage::CRZOtherFeeMgPage()
{
    SetPageId(kPageId);
    // The host owns the list page, makes it a child and keeps it inside the margins.
    m_hostedPage = new CRZOtherFeeMgSubDlg(this);
}
