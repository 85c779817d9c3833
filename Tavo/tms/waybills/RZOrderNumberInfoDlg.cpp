/*
 * Turns one text of joined numbers into editable grid rows and back again. Opening the dialog
 * picks the separator, splits the text and adds a row for each piece; confirming walks the rows in
 * grid order and joins them with the same separator, kept in m_separator in between. Loaded rows
 * and new rows alike are made by AppendNumberRow.
 */
#include "Tavo/tms/waybills/RZOrderNumberInfoDlg.h"
#include "Tavo/framework/items/ListItem.h"
#include "Tavo/schema/registry/ItemFlags.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/dialog/RequestedSize.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/tms/CaptionedItem.h"
#include "src/params/ParamItem.h"
#include "src/text/Encoding.h"
#include "src/text/StrUtil.h"

#include <memory>
#include <string>
#include <vector>

namespace
{

constexpr int kNumberInfoMargin = 20;
constexpr int kNumberInfoCaptionBand = 30;

} // namespace

CRZOrderNumberInfoDlg::CRZOrderNumberInfoDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    m_captionText = "客户单号信息";
    m_mainListName = kNumberList;
    m_buttonMargin[0] = kNumberInfoMargin;
    m_buttonMargin[1] = 10;
    m_buttonMargin[3] = 50;
}

BOOL CRZOrderNumberInfoDlg::OnInitDialog()
{
    BuildLayout();
    CRZBaseDlg::OnInitDialog();
    // Nothing is asked of the service here, so no reply would set the window's title.
    UpdateCaption();
    CMyListCtrl* grid = GetMainListControl();
    if (grid == nullptr)
        return TRUE;
    // "A/B,C" has a comma and splits into "A/B" and "C"; "A/B" splits into "A" and "B". A text
    // with one number, or none, also gets "/", so adding "B" to "A" gives "A/B" on confirming.
    m_separator = ",";
    if (m_numbers.Find(",") < 0)
        m_separator = "/";
    std::vector<std::string> pieces;
    SplitString(m_numbers.str(), m_separator.str(), pieces);
    StyleGrid();
    // The rows are added between BeginUpdate and EndUpdate; keep the two paired if an early return
    // is ever added here.
    grid->BeginUpdate();
    for (const std::string& piece : pieces)
        (void)AppendNumberRow(piece);
    (void)AppendNumberRow(std::string());
    grid->EndUpdate();
    UpdateButtons();
    return TRUE;
}

void CRZOrderNumberInfoDlg::BuildLayout()
{
    UseRequestedSizeForLayout();
    const int left = kNumberInfoMargin;
    const int top = m_buttonMargin[1];
    const auto [width, height] = RequestedSizeOr(*this, 360, 500);

    auto* notice = new CControlItem;
    notice->name = "notice_info";
    notice->type = "text";
    notice->displayname = "按【回车】键，新增一行";
    notice->name_rc.SetRect(left, top, width, 28);
    AddItem(notice);

    auto* list = NewListItem(kNumberList, CString(), CString(), "订单号列表");
    list->namealign = kAlignTop | kAlignCenter;
    list->fmt |= kFmtFramed | kFmtSequenceName;
    list->grid_color = kPaletteGridLine;
    // At 360 by 500 the grid spans x 20 to 340 and y 38 to 416, and its single column is 240 wide.
    list->value_rc.SetRect(left, top + 28, width - left, height - 50 - kNumberInfoCaptionBand - 4);
    CControlItem* number = NewCaptionedItem("number", "订单编号", "edit", "string");
    number->name_rc.SetRect(0, 0, width - 2 * left - 80, 24);
    if (!list->AddChild(number))
        delete number;
    AddItem(list);
    CreateItem(list);
    GetOrAddTableContainer(*list);
    AddOkCancelButtons(true);
}

void CRZOrderNumberInfoDlg::StyleGrid()
{
    CMyListCtrl* grid = GetMainListControl();
    if (grid == nullptr)
        return;
    grid->m_headerBkColor = kPaletteAntiqueWhiteHeaderBack;
    grid->m_checkedBkColor = kPaletteAntiqueWhiteListCheckedBack;
    grid->m_bkColor = kPaletteCanvas;
    grid->m_evenRowColor = kPaletteGrey240ListEvenRow;
    grid->m_oddRowColor = kPaletteGrey240ListOddRow;
    grid->m_editTextColor = kPaletteListEditText;
    grid->m_gridColor = kPaletteGridLine;
    grid->m_totalBkColor = kPaletteDarkSeaGreenTotalBack;
    grid->m_headerTextColor = kPaletteGrey51HeaderText;
    grid->m_selTextColor = kPaletteSelectionText;
    grid->m_selTextColorNoFocus = kPaletteBlackUnfocusedSelectionText;
    grid->m_selBkColorNoFocus = kPaletteGrey206UnfocusedSelectionBack;
}

int CRZOrderNumberInfoDlg::AppendNumberRow(const std::string& number)
{
    CControlItem* list = FindItem(kNumberList);
    if (list == nullptr)
        return 0;
    auto* record = new CRZTable;
    // The list's schema is loaded before the number is set, so the number goes on top of it. The
    // schema item belongs to this method and is freed by the unique_ptr.
    if (const std::unique_ptr<CAPPParamItem> schema(list->GetListSchema()); schema != nullptr)
        record->LoadFromItem(schema.get());
    record->SetValue("number", number.c_str());
    const int rowId = AddRecordToList(record, list, -1);
    // A row id of 0 means the list did not take the record, so it is still ours to delete.
    if (rowId == 0)
        delete record;
    return rowId;
}

void CRZOrderNumberInfoDlg::OnListEditNextRow(int /*code*/, int listId)
{
    CControlItem* list = FindItem(kNumberList);
    CMyListCtrl* grid = ListGridOf(list);
    // The notification carries the id of its list; one from another list adds nothing.
    if (grid == nullptr || list->id != listId)
        return;
    const int rowId = AppendNumberRow(std::string());
    if (rowId == 0)
        return;
    // The new row is known by its id, while the selection needs its position, hence the
    // conversion.
    grid->SetCurSel(grid->GetRowIndex(rowId));
    grid->EditFirstCell();
}

BOOL CRZOrderNumberInfoDlg::ValidateForm()
{
    CMyListCtrl* grid = GetMainListControl();
    if (grid == nullptr)
        return TRUE;
    // Rows " A1 ", "" and "B2" with the separator "/" give "A1/B2". The separator goes in front of
    // each kept number but the first, so empty rows leave no doubled or trailing one.
    CString joined;
    for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
        CString number = grid->GetItemTextByName(grid->GetRowId(pos), "number");
        number.Trim();
        if (number.IsEmpty())
            continue;
        if (!joined.IsEmpty())
            joined += m_separator;
        joined += number;
    }
    // The grid's text is converted once, after joining, to the stored form that AppendNumberRow
    // expects on the next opening.
    if (!joined.IsEmpty())
        GbkToUtf8(joined);
    // When all rows are empty the result is an empty text, and it replaces the old one in the
    // record too.
    m_numbers = joined;
    if (!m_numbersField.IsEmpty())
        m_record.SetValue(m_numbersField, m_numbers);
    return TRUE;
}
