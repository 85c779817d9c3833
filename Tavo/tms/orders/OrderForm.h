#pragma once
// The customer order form: the "RZ_ORDER" container and its sections built in code on a dialog.
// Every call finds its items by name and makes only the missing ones, so values, windows and
// lookups survive a relayout; positions and what is shown follow the order type (and, on the
// editor, the business type) each time. The read-only order view lays out the same form with
// its own rules for what shows and in which order the cargo row runs.

#include "platform/base/WinTypes.h"

class CControlItem;
class CMyDialog;
class CRZTable;

class COrderForm
{
  public:
    static constexpr const char* kTable = "RZ_ORDER";
    static constexpr const char* kUITable = "ui_table_rz_order";

    // made counts the items the form makes on the dialog, over all its layouts.
    COrderForm(CMyDialog& dialog, const CRZTable& record, bool view, int& made);

    // Builds or places the form for a content width and a form height; the container.
    CControlItem* Layout(int width, int height);
    // The y under the remark row, where the view puts its expense list.
    [[nodiscard]] int RemarkBottom() const { return m_remarkBottom; }
    // The quarter cell of the last layout.
    [[nodiscard]] int Cell() const { return m_cell; }
    // The unit texts of the cargo row show the names of the units they hold.
    static void RefreshUnitTexts(CMyDialog& dialog);

  private:
    CControlItem* Place(const char* name, const char* kind, int x, int y, int captionWidth, int valueWidth,
                        int height, bool shown);
    CControlItem* PlaceTitle(const char* name, const char* caption, int x, int y, int width, int height);
    CControlItem* Container(int width, int height);
    // The sections of the form, top down; each from its y, the y after it.
    struct Measures;
    int PlaceBaseRows(const Measures& layout);
    int PlaceStationRows(const Measures& layout, int y);
    int PlaceParties(const Measures& layout, int y);
    int PlaceCargo(const Measures& layout, int y);
    int PlaceFees(const Measures& layout, int y);
    void PlaceRemarks(const Measures& layout, int y);

    CMyDialog& m_dialog;
    const CRZTable& m_record;
    bool m_view;
    int& m_made;
    int m_remarkBottom = 0;
    int m_cell = 0;
};

// The 28 fee columns under the total item that its total sums; former children go first.
void BuildOrderFeeColumns(CControlItem* total);
