#pragma once
// CVehiclePartPage: a page of the vehicle editor, one part of the vehicle record (its own fields,
// its drivers, its positioning, its papers): the record's paths, laid out again in the page's
// client size, and the part asked for once the page is made. Each page places its own form.

#include "Tavo/framework/forms/RZSubSheetPage.h"

struct VehiclePartRow {
    const char* queryPath;
    // Null where the page saves nothing.
    const char* insertPath;
    const char* updatePath;
    // The flags of the part's query.
    int queryFlags;
    // The band under the form that holds the page's buttons.
    int bottomBand;
    // The form follows the page's height as well as its width.
    bool followsHeight;
};

class CVehiclePartPage : public CRZSubSheetPage
{
  public:
    CVehiclePartPage(CWnd* pParentWnd, const VehiclePartRow& row);

    BOOL OnInitDialog() override;
    void OnLayout() override;

  protected:
    virtual void PlaceForm() = 0;
    // After the page is made: the part by the row's query.
    virtual void QueryPart();

  private:
    const VehiclePartRow& m_part;
};
