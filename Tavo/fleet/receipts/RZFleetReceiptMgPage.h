#pragma once
// CRZFleetReceiptMgPage: the tab page "回单管理" of the fleet, which hosts the dispatch receipt
// list under page id 306.

#include "Tavo/framework/lists/RZManageSubDlg.h"

#include <memory>

struct DialogOpenArgs;

class CRZFleetReceiptMgPage : public CRZManageSubDlg
{
  public:
    static constexpr UINT kPageId = 306;

    CRZFleetReceiptMgPage();
    static std::unique_ptr<CMyDialog> MakeForOpener(const DialogOpenArgs& args);
};
