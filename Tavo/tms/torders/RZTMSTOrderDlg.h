#pragma once
// CRZTMSTOrderDlg: the entry dialog of one T order (订单信息): its header form, chosen by the
// company's setting, the goods lines, the freight from the price and the quantities, and the
// checks before a save. The T-order page opens it for a new order or for a row's order.

#include "Tavo/framework/forms/RZBaseDlg.h"

#include <memory>

struct DialogOpenArgs;

class CRZTMSTOrderDlg : public CRZBaseDlg
{
  public:
    static constexpr const char* kTable = "RZ_T_ORDER";
    static constexpr const char* kGoodsList = "RZ_T_ORDER_CARGO_LIST";
    static constexpr const char* kFeeTable = "RZ_T_ORDER_FEE";
    static constexpr const char* kQuotationTag = "quotation_holder";
    // The bottom band of the command bar and the caption band.
    static constexpr int kBottomBarHeight = 48;
    static constexpr int kCaptionBandHeight = 32;

    explicit CRZTMSTOrderDlg(CWnd* pParentWnd = nullptr);
    static std::unique_ptr<CMyDialog> MakeForOpener(const DialogOpenArgs& args);

    // ---- checks and replies ----
    int CheckRequiredFields() override;
    void OnQueryFinished(int code, const char* tag) override;
    // Prepares the current record for a new order: only the order's own columns stay, and the
    // numbers, marks, id and remark the service keeps go.
    void ResetRecordForNew();

    // ---- pricing ----
    void CalcFreight() override;
    // The order's piece, weight and volume as the sums over its goods lines.
    void SumGoodsLines();
    // One bare child per chargeable fee column of the T-order fees, in the table's order.
    static void FillFeeContainer(CControlItem* container);

    // ---- the form ----
    BOOL OnInitDialog() override;
    // The form of the company's setting, normalised; the caller owns the root.
    [[nodiscard]] CControlItem* BuildForm();
    [[nodiscard]] CControlItem* BuildLayoutT1(bool rebate);
    [[nodiscard]] CControlItem* BuildLayoutT3(bool rebate);
    // The goods columns of the layouts that have them, by the company's setting.
    void BuildListColumns(CControlItem* list) override;
    void SetupEditableColumns(CControlItem* list) override;
    // The company's setting "t_order_ui" ("t1" without a session).
    [[nodiscard]] static CString TOrderUi();
    // The bottom row of commands, the print-after-save options and the tool buttons.
    void BuildCommandBar();
    // The form's field of that name, null when the form lacks it.
    [[nodiscard]] CControlItem* Field(const char* name) const;
    [[nodiscard]] CString FieldText(const char* name) const;
    void SetFieldText(const char* name, const CString& value);

    // The side margin of the form; layout t1 narrows it to 10 for its fee rows.
    int m_sideMargin = 30;

  private:
    // The requested size of the dialog, and the height its form may take.
    [[nodiscard]] int FormWidth() const;
    [[nodiscard]] int DialogHeight() const;
    [[nodiscard]] int FormHeight() const { return DialogHeight() - kBottomBarHeight - kCaptionBandHeight; }
    // The form's root as every layout starts it.
    [[nodiscard]] CControlItem* MakeRoot();
    // The normalisation every form gets, built in or designed.
    void NormaliseForm(CControlItem* root);
    // The defaults of a new order.
    void ApplyNewDefaults();
    // The session's weight or volume decimals, clamped to what the numbers can hold.
    [[nodiscard]] static int WeightDecimals();
    [[nodiscard]] static int VolumeDecimals();
};
