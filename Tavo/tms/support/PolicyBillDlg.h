#pragma once
// CPolicyBillDlg: "保单信息", one cargo insurance policy bought through the service from an
// outside insurer: holder, insured, goods, transport, route and premium. A new policy is priced
// by the insurer's premium trial before it can be bought; a stored one is shown read-only and
// its policy file can be downloaded.

#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/forms/RZBaseDlg.h"

#include <memory>

struct DialogOpenArgs;

class CPolicyBillDlg : public CRZBaseDlg
{
  public:
    static constexpr const char* kTable = "POLICY_BILL";

    explicit CPolicyBillDlg(CWnd* pParentWnd = nullptr);
    ~CPolicyBillDlg() override;
    // A stored policy by "id", or a new one ("order_type" and the order's fields) when the
    // opener asks for a new record.
    static std::unique_ptr<CMyDialog> MakeForOpener(const DialogOpenArgs& args);

    BOOL OnInitDialog() override;
    int CheckRequiredFields() override;
    void OnSaveItemsReply(CAPPParamItem* reply) override;
    void UpdateButtons() override;
    void OnItemModified(int code, int id) override;
    void OnItemChanged(int code, int id) override;
    int OnCommandId(int code, int id) override;
    void OnSaveFinished(int code, const char* tag, const char* api) override;
    void OnQueryFinished(int code, const char* tag) override;

    void BuildForm();
    // The parts of the form, band by band from its top; each the top of the band after it.
    struct PolicyForm;
    int BuildPolicyHeading(const PolicyForm& layout);
    int BuildPolicyParties(const PolicyForm& layout, int y);
    int BuildPolicyGoods(const PolicyForm& layout, int y);
    int BuildPolicyTransport(const PolicyForm& layout, int y);
    int BuildPolicyRoute(const PolicyForm& layout, int y);
    void BuildPolicyPremium(const PolicyForm& layout, int y);
    void BuildPolicyButtons(const PolicyForm& layout);
    // A field of the UI table's column joined to the form; null when the form refuses it.
    CControlItem* AddPolicyField(const PolicyForm& layout, const char* name, const char* kind, int x, int y,
                                 int captionWidth, int valueWidth, int height);
    CControlItem* AddPolicyBar(const PolicyForm& layout, const char* name, const char* caption, int y,
                               bool first);
    void QueryProvinces();
    // Posts the form to the insurer's trial; its reply prices the policy.
    void TestPremium();

    // ---- products, routes and premiums ----
    void OnAccountChosen();
    void OnPlanChosen();
    void SetLiabilityMode(BOOL liability);
    void FillProvinceCombos();
    void FillRegionCombo(const char* comboName, const CString& parentCode);
    void CalcGoodsPremium();
    void CalcLiabilityPremium();

    [[nodiscard]] bool TrialDone() const { return m_trialDone != 0; }
    [[nodiscard]] const CString& MinimumPremium() const { return m_minPremium; }
    [[nodiscard]] const CString& ServiceType() const { return m_serviceType; }

    // The table name of the order form that opened a new policy.
    CString m_orderType;

  private:
    [[nodiscard]] bool IsEditing() const { return m_editNew != 0 || m_editModify != 0; }
    [[nodiscard]] bool IsStoredPolicy() const;
    [[nodiscard]] CControlItem* Field(const char* name) const;
    // A priced premium no longer holds once what it was priced on changes.
    void ForgetTrial();
    void OnRoutePicked(CControlItem* combo);

    CString m_minPremium;
    CString m_serviceType;
    int m_trialDone = 0;
};
