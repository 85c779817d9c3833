#pragma once
// CWarehouseSelectTransportModeDlg: 选择运输方式, one transport mode chosen by one big button; the
// mode-set flag chooses which modes are offered. No page opens it yet.

#include "Tavo/framework/forms/RZBaseDlg.h"

#include <memory>

struct DialogOpenArgs;

class CWarehouseSelectTransportModeDlg : public CRZBaseDlg
{
  public:
    explicit CWarehouseSelectTransportModeDlg(CWnd* pParentWnd = nullptr);
    static std::unique_ptr<CMyDialog> MakeForOpener(const DialogOpenArgs& args);

    BOOL OnInitDialog() override;
    int OnCommandId(int code, int id) override;
    void BuildModeButtons();

    // Which modes are offered: set, the warehouse's own ways out; clear, the delivery ways.
    int m_modeSet = 0;
    // The chosen mode's name ("express", "pickup", ...); empty until one is chosen.
    CString m_modeName;
};
