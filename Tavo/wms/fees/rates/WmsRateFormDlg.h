#pragma once
// CWmsRateFormDlg: what the two forms of one warehouse rate share: the rate's form container
// with its hidden fields, fields placed in four columns from the rate's columns, the "..."
// button with its goods-number menu and picker, the range-price captions and the charging
// methods of a storage rate or of any other rate.

#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/forms/FormFields.h"
#include "Tavo/framework/forms/RZBaseDlg.h"

#include <initializer_list>
#include <span>

class CWmsRateFormDlg : public CRZBaseDlg
{
  public:
    static constexpr const char* kTable = "WMS_RATE";
    static constexpr const char* kUITable = "ui_table_wms_rate";
    // The pop-up menu of the "..." button beside the goods number.
    static constexpr UINT kGoodsMenu = 498;
    static constexpr int kCaptionWidth = 90;
    static constexpr int kFieldHeight = 30;
    // The rows of the form stand this far apart.
    static constexpr int kRowHeight = 36;

    CWmsRateFormDlg(CWnd* pParentWnd, const char* title);

    // The menu of the "..." button under it.
    void OnAdd(int code, int id) override;
    int OnCommandId(int code, int id) override;

    // The width of a value field for a dialog of that width and left margin.
    [[nodiscard]] static int CellValueWidth(int width, int margin);

  protected:
    // The rate's form container, made with these hidden fields (each taking the record's value)
    // when it does not exist yet.
    CControlItem* RateForm(std::initializer_list<const char*> hidden);
    // The form's grid: four cells a row from the margins, each value valueWidth wide.
    [[nodiscard]] FormGrid RateGrid(int valueWidth) const;
    // A field of the form placed at (x, y) with its caption (with a colon or without), kind and
    // lookup from the rate's column, its value valueWidth wide.
    CControlItem* PlaceField(CControlItem* form, const char* name, const char* kind, bool colon, int x, int y,
                             int valueWidth);
    // Fields side by side on a row of the form's grid.
    void PlaceRow(CControlItem* form, int row, std::span<const FormField> fields, int valueWidth);
    void PlaceRow(CControlItem* form, int row, std::initializer_list<FormField> fields, int valueWidth)
    {
        PlaceRow(form, row, std::span<const FormField>(fields.begin(), fields.size()), valueWidth);
    }
    // The row both forms open with under the customer: the level, the warehouse, the goods'
    // class and number.
    static constexpr FormField kLevelRow[] = {{.name = "t", .kind = "combo"},
                                              {.name = "warehouse_name", .kind = "combo"},
                                              {.name = "classify_name", .kind = "combo"},
                                              {.name = "number"}};
    // Tick boxes side by side from the left margin + 22 in columns of 90, a box drawn wider than
    // its column taking what it needs.
    void PlaceTicks(CControlItem* form, int offset, std::initializer_list<const char*> ticks, int w);
    // The four start steps (s_value, s_price) on a row of the grid; under them the eight ranges
    // with their prices in two bands (an empty first range shows "0"), then the box and days row
    // and the storage row: eight rows in all.
    void PlacePriceRows(CControlItem* form, int firstRow, int valueWidth);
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
