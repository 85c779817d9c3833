#pragma once
// CRZWMSUnpackDlg: 拆包信息, one stock item counted in pieces split into equal portions stored at a
// location of the stock row's warehouse: the source row shown, the portions entered once for all,
// what remains of the source worked out, and the unpack sent as a new record. Opened on a stored
// unpack it shows that record.

#include "Tavo/framework/forms/RZBaseDlg.h"

#include <memory>

struct DialogOpenArgs;

class CRZWMSUnpackDlg : public CRZBaseDlg
{
  public:
    // Its own timer: the form's look-up timer runs beside it while a look-up is due.
    static constexpr UINT_PTR kSearchTimer = 12;
    static constexpr UINT kSearchPause = 1000;
    static constexpr const char* kLocationTag = "un_warehouse_location_code";

    explicit CRZWMSUnpackDlg(CWnd* pParentWnd = nullptr);
    ~CRZWMSUnpackDlg() override;
    static std::unique_ptr<CMyDialog> MakeForOpener(const DialogOpenArgs& args);

    BOOL OnInitDialog() override;
    void OnItemModified(int code, int id) override;
    void OnQueryFinished(int code, const char* tag) override;
    void OnQueryData(CAPPParamItem* reply) override;
    void UpdateButtons() override;
    void SaveForm(int code, int id) override;
    // The portions above zero, then no remainder or portion value below zero; the first failure
    // is shown and stops the save.
    BOOL ValidateForm() override;

    void BuildLayout();
    void RecalcRemainder();
    // The field's value is not below zero; else its caption and "不能小于0" are shown.
    bool CheckNotNegative(const char* fieldName);

    // The searches sent so far; a reply of an older one is left unused.
    [[nodiscard]] int LastSearch() const { return m_lastSearch; }

  protected:
    void OnTimer(UINT_PTR nIDEvent);
    DECLARE_MESSAGE_MAP()

  private:
    void SendLocationSearch();

    // The source stock row (new mode) or the stored unpack (show mode) has come.
    bool m_sourceLoaded = false;
    bool m_searchDue = false;
    int m_lastSearch = 0;
};
