#pragma once
// CRZFleetAccidentMgPage: the tab page "事故管理", which hosts the accident list under page id 311.

#include "Tavo/framework/lists/RZManageSubDlg.h"

#include <memory>

struct DialogOpenArgs;

class CRZFleetAccidentMgPage : public CRZManageSubDlg
{
  public:
    static constexpr UINT kPageId = 311;

    CRZFleetAccidentMgPage();
    static std::unique_ptr<CMyDialog> MakeForOpener(const DialogOpenArgs& args);
};
