#pragma once
// CRZCustomerIFDlg: one outside-interface record of a customer or, in carrier mode, of a
// carrier: interface type, host, port, app id and key, account, password, callback address,
// parameters and what the service exchanges. The client only passes the values to the service:
// they are never logged or kept, and the form is emptied when the dialog closes.

#include "Tavo/framework/forms/RZBaseDlg.h"

#include <memory>

struct DialogOpenArgs;

class CRZCustomerIFDlg : public CRZBaseDlg
{
  public:
    explicit CRZCustomerIFDlg(CWnd* pParentWnd = nullptr);
    ~CRZCustomerIFDlg() override;
    // Mode 1 opens it for a carrier.
    static std::unique_ptr<CMyDialog> MakeForOpener(const DialogOpenArgs& args);

    BOOL OnInitDialog() override;
    void OnQueryFinished(int code, const char* tag) override;
    void OnItemChanged(int code, int id) override;
    void CloseForm(int code, int id) override;
    void BuildForm();
    // The parameter captions the interface type gives them; never set back.
    void RelabelParams();
    // Empties every value of the form and the record, credentials included.
    void WipeForm();

    // 0 customer, 1 carrier; set before the dialog runs.
    int m_carrierMode = 0;
};
