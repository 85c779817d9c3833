#pragma once
// CRZSetUserCustomerPrivilegeDlg: the customers, suppliers or carriers one account manages (the
// record's "username" and "type"). 添加 picks partners and adds them at once, 删除 removes the
// current one at once; there is nothing to save.

#include "Tavo/framework/forms/RZBaseDlg.h"

// What the partner type decides.
struct ManagedPartnerKind {
    const char* type;
    const char* title;
    const char* table;
    const char* queryPath;
    const char* insertPath;
    const char* deletePath;
    const char* nameColumn;
    const char* idField;
    const char* picker;
    const char* wrongPick;
};

class CRZSetUserCustomerPrivilegeDlg : public CRZBaseDlg
{
  public:
    static constexpr const char* kList = "user_relate_customer_supplier";

    explicit CRZSetUserCustomerPrivilegeDlg(CWnd* pParentWnd = nullptr);
    // The kind of a type; customers for any other text.
    [[nodiscard]] static const ManagedPartnerKind& KindOf(const CString& type);

    BOOL OnInitDialog() override;
    void BuildLayout();
    int OnCommandId(int code, int id) override;
    void AddPartners();
    void RemoveCurrent();

  private:
    const ManagedPartnerKind* m_kind;
};
