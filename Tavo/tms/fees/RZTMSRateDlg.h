#pragma once
// CRZTMSRateDlg: the editor "费率信息" of one tariff: what it charges, how it measures and
// prices the shipment, its route, starting steps, bands and rounding flags. It stores the
// record; the fee engine prices against it elsewhere.

#include "Tavo/framework/forms/RZBaseDlg.h"

struct TmsRateForm;

class CRZTMSRateDlg : public CRZBaseDlg
{
  public:
    static constexpr const char* kTable = "TMS_RATE";
    static constexpr const char* kUITable = "ui_table_tms_rate";

    explicit CRZTMSRateDlg(CWnd* owner);

    BOOL OnInitDialog() override;
    // The form in four columns of caption and field, the bands and the remark box.
    void BuildLayout();
    // q_type renames the band prices; price_type opens vk or vehicle_type.
    void OnItemChanged(int code, int id) override;
    // A tariff loaded into a new one is saved as a copy.
    void OnQueryFinished(int code, const char* tag) override;
    // The width of a value field for a dialog of that width and left margin.
    [[nodiscard]] static int CellValueWidth(int width, int margin);

  private:
    // The field of the name, found or added, defined by the UI table and placed at (x, y).
    CControlItem* PlaceRateCell(CControlItem& form, const TmsRateForm& rate, const char* name,
                                const char* kind, bool colon, int x, int y, int valueWidth);
    // The step and range bands under the key rows, and the rounding boxes.
    void AddRateBands(CControlItem& form, const TmsRateForm& rate);
    void RenameBandPrices(const CString& qType);
    void EnableByPriceType(const CString& priceType);
};
