// The measures and the container a statement's form starts from.

#include "Tavo/finance/statements/RZFinanceStatementDlg.h"
#include "Tavo/framework/items/ListItem.h"

#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"

#include <algorithm>

// Everything a statement's form needs before its first item is placed: the start position at the
// left and top button margins, the two column widths, the layout and the form item itself.
FormCursor CRZFinanceStatementDlg::StatementFormCursor(const char* layoutName, int rowHeight)
{
    UseRequestedSizeForLayout();
    FormCursor c;
    c.dialog = this;
    c.rowHeight = rowHeight;
    CSize measured;
    MeasureText("对账单号:", measured);
    // The measured caption width counts only above 70: a measured 58 goes into FitLabelWidth as
    // 70, a measured 84 as 84.
    c.captionWidth = FitLabelWidth(std::max(70, static_cast<int>(measured.cx)));
    MeasureTextExact("2017-09-10:", measured);
    c.valueWidth = std::max(120, static_cast<int>(measured.cx));
    c.left = m_buttonMargin[0];
    c.x = c.left;
    // Items stand below the caption band, which the framework adds itself.
    c.y = m_buttonMargin[1];
    c.layout = theTableContainer.FindUITable(layoutName);
    c.form = StatementForm();
    return c;
}

CControlItem* CRZFinanceStatementDlg::StatementForm()
{
    CControlItem* form = FindItem(m_tableName);
    // Created on the first call only; later calls find the item by the table name.
    if (form == nullptr) {
        form = new CControlItem;
        form->name = m_tableName;
        form->type = "table";
        form->db_type = "table";
        AddItem(form);
    }
    return form;
}

CControlItem* CRZFinanceStatementDlg::FindOrAddLinesList(const char* uiTable, const char* caption)
{
    // An existing list is returned unchanged, so uiTable and caption matter only when the list is
    // created.
    if (CControlItem* list = FindItem(m_itemTable))
        return list;
    CControlItem* list = NewListItem(m_itemTable, m_itemTable, uiTable, caption != nullptr ? caption : "");
    list->fmt |= kFmtOwnColumns | kFmtListCheckBoxes;
    AddItem(list);
    return list;
}
