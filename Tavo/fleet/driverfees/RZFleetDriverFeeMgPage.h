#pragma once
// CRZFleetDriverFeeMgPage: the tab page "司机结算", which hosts the driver fee list under page id 235.

#include "Tavo/framework/lists/RZManageSubDlg.h"

#include <memory>

struct DialogOpenArgs;

class CRZFleetDriverFeeMgPage : public CRZManageSubDlg
{
  public:
    static constexpr UINT kPageId = 235;

    CRZFleetDriverFeeMgPage();
    static std::unique_ptr<CMyDialog> MakeForOpener(const DialogOpenArgs& args);
};
