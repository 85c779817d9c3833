#pragma once
// CRZTMSOrderDlg: the modal editor of one customer order (订单). Its form is built in code (the
// layout hook finds every item by name and makes only the missing ones, so a relayout keeps what
// was typed); the button bar follows the user's rights; the fee table feeds the total, freight
// follows the price type, the chosen weight and volume units become this machine's defaults, and
// 转运单 turns the shown order into a new waybill.

#include "Tavo/framework/forms/RZBaseDlg.h"

class CRZTMSOrderDlg : public CRZBaseDlg
{
  public:
    static constexpr const char* kTable = "RZ_ORDER";
    static constexpr const char* kUITable = "ui_table_rz_order";
    static constexpr int kCaptionBand = 32;
    static constexpr int kButtonBar = 48;

    explicit CRZTMSOrderDlg(CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;
    // Builds the form the first time (new-record defaults, title, button bar), then places it.
    void OnLayout() override;
    void CalcFreight() override;
    void OnItemModified(int code, int id) override;
    void OnItemChanged(int code, int id) override;
    void OnQueryFinished(int code, const char* tag) override;
    void UpdateButtons() override;
    void OnNew(int code, int id) override;
    void OnCopyNew(int code, int id) override;
    int OnCommandId(int code, int id) override;
    // One save at a time: 保存 stays off until the reply is in, so nothing is posted twice.
    void SaveForm(int code, int id) override;
    int PostSave(const char* api, const char* tag, CAPPParamItem* params, int flags) override;
    void OnSaveFinished(int code, const char* tag, const char* api) override;

    // The 28 fee columns under the total item that its total sums; former children go first.
    void BuildFeeColumns(CControlItem* total);
    // The business types of the order type in s_business_type, then a relayout.
    void ApplyOrderType();
    // A chosen weight or volume unit into the form's unit texts; with remember, also the
    // session's and this machine's default unit.
    void ApplyUnitChange(CControlItem* unit, bool remember);
    void AddButtonBar();
    // The unit texts of the cargo row show the names of the units they hold.
    void RefreshUnitTexts();
    // The order's own weight and volume units into the two unit boxes above the form.
    void ShowRecordUnits();

    [[nodiscard]] int FormWidth() const;
    [[nodiscard]] int DialogHeight() const;
    [[nodiscard]] bool SaveInFlight() const { return m_saveInFlight; }
    // How often the layout created an item: a relayout creates none.
    [[nodiscard]] int ItemsCreated() const { return m_itemsCreated; }

  private:
    void LayoutForm();
    void ApplyCreateDefaults();
    // The record, as a new one, in the cleared form open for typing; null without the form.
    CControlItem* ShowRecordAsNew();
    [[nodiscard]] CString FormValue(const char* name) const;
    [[nodiscard]] bool FormChanged() const;

    bool m_saveInFlight = false;
    int m_itemsCreated = 0;
};
