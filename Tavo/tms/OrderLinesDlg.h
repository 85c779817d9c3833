#pragma once
// CRZTMSOrderLinesDlg: the common ground of the read-only dialogs that show the lines of one
// order (its goods, its expenses) in a grid filling the window under the caption band, asked
// for once the grid stands.

#include "Tavo/framework/forms/RZBaseDlg.h"

// What one order-lines dialog shows and asks.
struct OrderLinesShape {
    const char* caption;
    const char* table;
    const char* list;
    const char* uiTable;
    const char* listCaption;
    const char* queryPath;
    // The lines a query brings at a time; 0 keeps the framework's.
    int pageSize;
    // The dialog picks the columns and the grid's caption stands above its left end; else the
    // layout's columns in a framed numeric grid in the dialog's colours, without a caption.
    bool ownColumns;
};

class CRZTMSOrderLinesDlg : public CRZBaseDlg
{
  public:
    static constexpr int kListTop = 40;

    // The grid, then the lines asked for.
    BOOL OnInitDialog() override;

  protected:
    CRZTMSOrderLinesDlg(CWnd* pParentWnd, const OrderLinesShape& shape);

    // The query of the order's lines, once the grid stands.
    virtual void QueryLines() = 0;

  private:
    const OrderLinesShape& m_shape;
};
