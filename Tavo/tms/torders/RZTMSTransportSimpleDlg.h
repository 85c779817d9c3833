#pragma once
// CRZTMSTransportSimpleDlg "订单运费录入": one transport leg of a T order with its freight. The
// T order shows read-only at the top; the carrier side and the leg's fees below are posted as one
// new transport with the order as its only line. A leg is entered once: after the service took
// it, 保存 stays off, so a second click never makes a second leg.

#include "Tavo/framework/forms/RZBaseDlg.h"

class CRZTMSTransportSimpleDlg : public CRZBaseDlg
{
  public:
    static constexpr const char* kRoot = "IFRAME";
    static constexpr const char* kOrderGroup = "RZ_T_ORDER";
    static constexpr const char* kTransportGroup = "RZ_TRANSPORT";
    static constexpr const char* kLineGroup = "RZ_TRANSPORT_RELATE_ORDER";
    static constexpr const char* kDesignedType = "transport_simple_ui";

    explicit CRZTMSTransportSimpleDlg(CWnd* pParentWnd);

    BOOL OnInitDialog() override;
    // The department's designed form of the type, else the built-in one; then the lookups'
    // containers and the bottom buttons.
    void LoadLayout();
    // The built-in form for the dialog's width; the caller owns the root.
    [[nodiscard]] CControlItem* BuildDefaultLayout();
    // Every money field of the line group counts into r_total_fee, the payment shares and
    // totals excepted.
    void BuildTotalFormula();
    void OnNew(int code, int id) override;
    void OnQueryFinished(int code, const char* tag) override;
    void OnSaveItems(CAPPParamItem* request) override;
    void SaveForm(int code, int id) override;
    void OnSaveFinished(int code, const char* tag, const char* api) override;
    void UpdateButtons() override;
    void OnItemModified(int code, int id) override;
    // The saved leg comes back with its line as a one-element list: the line is shown in the
    // line group, which the transport's own fields do not reach.
    void ShowRowInForm(CControlItem* form, CAPPParamItem* row) override;

    // The leg went to the service (and was not refused): no second insert.
    [[nodiscard]] bool LegSent() const { return m_legSent; }

  private:
    bool m_legSent = false;
};
