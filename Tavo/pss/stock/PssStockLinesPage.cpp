/*
 * Lays out a query bar of two rows above a list of goods lines and fixes what its queries ask for.
 * The bar's first row holds the date range and the def's query fields, the second the kind's own
 * fields and the query buttons. The derived pages supply only a PssStockLinesKind.
 */
#include "Tavo/pss/stock/PssStockLinesPage.h"

#include "Tavo/pss/stock/PssStockBar.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "src/params/ParamItem.h"

#include <algorithm>

namespace
{

constexpr int kPssLinesRow = 30;

} // namespace

// m_kind is a reference, so the kind must outlive the page.
CPssStockLinesPage::CPssStockLinesPage(CWnd* pParentWnd, const PssStockLinesKind& kind)
    : CRZMainClientSubDlg(pParentWnd, kind.page), m_kind(kind)
{
}

void CPssStockLinesPage::AddQueryType(CAPPParamItem* params)
{
    if (params != nullptr)
        params->SetChildValue("rz_query_type", "order");
}

void CPssStockLinesPage::OnLayout()
{
    CRect client;
    GetClientRect(&client);
    PssBarUnits units = MeasurePssBar(*this, 80);
    // A client width of 700 gives (700 - 8 - 160) / 3 - 80 = 97. The result is capped at 140 but
    // never falls below the measured width.
    units.value = std::max(std::min((client.Width() - 2 * kPssLinesMargin - 160) / 3 - 80, 140), units.value);
    CControlItem* bar = ListQueryBar(*this);
    // Added on the first layout only; later ones find it and leave its value alone.
    if (bar->FindItemSz("pss_state") == nullptr) {
        CControlItem* state = bar->AddItem("pss_state", "", "7", "string", "", 8);
        state->value = "7";
        state->default_value = "7";
    }
    const int top = kPssLinesMargin;
    // The bar's items are 40 px rows in the shared helpers; these lists use 30 px rows, so the
    // rows' y are set apart.
    int x = kPssLinesMargin + AddDateRange(bar, m_kind.page.dateCaption, units.caption, units.value,
                                           kPssLinesMargin, top, kPssLinesRow, false);
    // Lifting a 40 px row by 5 centres it on the 30 px row: from -1 its middle is at 19, the same
    // as 4 + 15.
    PlacePssStockFields(*this, *bar, m_kind.page.queryFields, x, top - 5, units);
    const int second = top + kPssLinesRow;
    x = kPssLinesMargin;
    PlacePssStockFields(*this, *bar, m_kind.secondRow, x, second - 5, units);
    AddQueryButtons(x + 8, second, kPssLinesRow);
    (void)PlacePssStockList(*this, m_kind.page, second + 45);
    CRZMainClientSubDlg::OnLayout();
}
