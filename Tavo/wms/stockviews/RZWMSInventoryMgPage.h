#pragma once
// CRZWMSInventoryMgPage: the workspace tab "库存管理". A frame with an inner sheet that holds, once
// and in a fixed order, one stock view per right the user holds, and opens on the first.

#include "Tavo/framework/forms/RZSubSheet.h"
#include "Tavo/framework/lists/RZManageSubDlg.h"

#include <memory>

class CRZMainSheetSubPage;
struct DialogOpenArgs;

class CRZWMSInventoryMgPage : public CRZManageSubDlg
{
  public:
    CRZWMSInventoryMgPage();
    ~CRZWMSInventoryMgPage() override;
    static std::unique_ptr<CMyDialog> MakeForOpener(const DialogOpenArgs& args);

    BOOL OnInitDialog() override;
    // The sheet fills the page inside its margins.
    void OnLayout() override;

    // How many inner tabs the user's rights allowed.
    [[nodiscard]] int TabCount() const;

    CRZSubSheet m_sheet;
    // The location-view tab, when its view exists and the user may see it.
    CMyDialog* m_locationView = nullptr;

  private:
    int m_added = 0;
};
