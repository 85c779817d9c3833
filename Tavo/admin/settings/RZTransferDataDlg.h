#pragma once
// CRZTransferDataDlg: asks the service to migrate the company's waybills of a date range
// ("迁移运单数据") or its customers ("迁移客户信息"), by the opening list's table. Each 保存 sends one
// request; 保存 waits while one is on its way.

#include "Tavo/framework/forms/RZBaseDlg.h"

#include <memory>

class CAPPParamItem;
struct DialogOpenArgs;

class CRZTransferDataDlg : public CRZBaseDlg
{
  public:
    explicit CRZTransferDataDlg(CWnd* pParentWnd = nullptr);
    static std::unique_ptr<CMyDialog> MakeForOpener(const DialogOpenArgs& args);

    BOOL OnInitDialog() override;
    // Title and save path of the table's migration.
    void ApplyTable();
    void BuildForm();
    int OnCommandId(int code, int id) override;
    void UpdateButtons() override;
    void OnSaveFinished(int code, const char* tag, const char* api) override;

    // The request 保存 sends now.
    void BuildRequest(CAPPParamItem& request) const;
    [[nodiscard]] bool MigrationInFlight() const { return m_inFlight; }

  private:
    [[nodiscard]] bool WithDates() const;
    bool m_inFlight = false;
};
