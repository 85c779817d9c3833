#pragma once
// CRZQueryDlg: "查询", the editor of a saved query over one table definition; its form
// (CRZQuerySubDlg) scrolls inside it.

#include "Tavo/framework/forms/RZBaseDlg.h"

#include <memory>

class CRZQuerySubDlg;
class CScrollViewDlg;
struct DialogOpenArgs;

class CRZQueryDlg : public CRZBaseDlg
{
  public:
    explicit CRZQueryDlg(CWnd* pParentWnd = nullptr);
    ~CRZQueryDlg() override;
    // The opener's field "type" names the definition.
    static std::unique_ptr<CMyDialog> MakeForOpener(const DialogOpenArgs& args);

    BOOL OnInitDialog() override;

    [[nodiscard]] CRZQuerySubDlg* GetForm() const { return m_form; }
    [[nodiscard]] CScrollViewDlg* GetHost() const { return m_host.get(); }

    // The definition the conditions are on ("CHARGE_LIST").
    CString m_templateType;

  private:
    std::unique_ptr<CScrollViewDlg> m_host;
    // Owned by the host once handed to it.
    CRZQuerySubDlg* m_form = nullptr;
};
