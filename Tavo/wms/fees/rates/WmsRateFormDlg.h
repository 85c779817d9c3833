#pragma once
// CWmsRateFormDlg: what the two forms of one warehouse rate share: the rate's form container
// with its hidden fields, fields placed in four columns from the rate's columns, the "..."
// button with its goods-number menu and picker, the range-price captions and the charging
// methods of a storage rate or of any other rate.

#include "Tavo/framework/forms/RZBaseDlg.h"
#include "Tavo/framework/dialog/Commands.h"

#include <initializer_list>

class CWmsRateFormDlg : public CRZBaseDlg
{
  public:
    static constexpr const char* kTable = "WMS_RATE";
    static constexpr const char* kUITable = "ui_table_wms_rate";
    // The pop-up menu of the "..." button beside the goods number.
    static constexpr UINT kGoodsMenu = 498;
    static constexpr int kCaptionWidth = 90;
    static constexpr int kFieldHeight = 30;

    CWmsRateFormDlg(CWnd* pParentWnd, const char* title);

    // The menu of the "..." button under it.
    void OnAdd(int code, int id) override;
    int OnCommandId(int code, int id) override;

    // The width of a value field for a dialog of that width and left margin.
    [[nodiscard]] static int CellValueWidth(int width, int margin);

  protected:
    struct RateField {
        const char* name;
        const char* kind;
        bool colon;
        bool wide;
    };
    // The rate's form container, made with these hidden fields (each taking the record's value)
    // when it does not exist yet.
    CControlItem* RateForm(std::initializer_list<const char*> hidden);
    // A field of the form placed at (x, y) with its caption, kind and lookup from the rate's
    // column; w is the width of a single value box.
    CControlItem* PlaceField(CControlItem* form, const RateField& field, int x, int y, int w);
    // Fields side by side from the left margin at the offset below the top margin.
    void PlaceRow(CControlItem* form, int offset, std::initializer_list<RateField> fields, int w);
    // Tick boxes of the given widths from the left margin + 22.
    void PlaceTicks(CControlItem* form, int offset, std::initializer_list<std::pair<const char*, int>> ticks,
                    int w);
    // The four start steps (s_value, s_price) at the offset below the top margin; under them
    // the eight ranges with their prices in two bands (an empty first range shows "0"), then
    // the box and days row and the storage row: eight rows of 36 px in all.
    void PlacePriceRows(CControlItem* form, int offset, int w);
    // What a form marks on its fields beyond their columns.
    struct RateFieldMarks {
        std::initializer_list<const char*> readOnly;
        std::initializer_list<const char*> required; // red values
        std::initializer_list<const char*> pickOnly;
        std::initializer_list<const char*> emptyFirst;
        // The drop-downs whose entries the form keeps in a table container.
        std::initializer_list<const char*> lookups;
        // The constant type of the level "t".
        const char* levelType;
    };
    // The marks on the form's fields; the level takes the record's value.
    void MarkRateFields(CControlItem* form, const RateFieldMarks& marks);
    // The "..." button beside the goods number.
    void AddGoodsButton(CControlItem* form);
    // The goods number from the goods-number picker of the rate's customer.
    void PickGoodsNumber();
    void RenameRangePrices(const CString& qType, bool alsoFiveAndSix);
    // The charging-method and detail-format lists of a storage rate or of any other rate.
    void ListChargeMethods(bool storage, bool clear);
    [[nodiscard]] CControlItem* Field(const char* name) const;
};
