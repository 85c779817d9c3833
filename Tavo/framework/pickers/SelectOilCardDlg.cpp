#include "Tavo/framework/pickers/SelectOilCardDlg.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/framework/pickers/PickerLists.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "src/numbers/FixedPoint.h"
#include "src/params/ParamItem.h"
#include "src/text/Encoding.h"
#include "src/text/StrUtil.h"

#include <list>
#include <string>
#include <vector>

namespace
{

std::string TrimmedText(const CString& text)
{
    std::string value = text.str();
    const size_t first = value.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return {};
    const size_t last = value.find_last_not_of(" \t\r\n");
    return value.substr(first, last - first + 1);
}

} // namespace

CSelectOilCardDlg::CSelectOilCardDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    m_captionText = "油卡选择";
    m_tableName = "RZ_OIL_CARD";
    m_mainListName = kList;
    m_apiPaths[kPathMainQuery] = "/api/queryOilCard";
    m_buttonMargin[3] = 50;
}

BOOL CSelectOilCardDlg::OnInitDialog()
{
    BuildList();
    CRZBaseDlg::OnInitDialog();
    CAPPParamItem params;
    params.AddChild("state", "take_back|hold");
    params.AddChild("oil_card_type", "single");
    params.AddChild("department_id", department_id.str());
    SendQuery("/api/queryOilCard", kList, &params, 0, 50, 3);
    RecalcLayout();
    return TRUE;
}

void CSelectOilCardDlg::BuildList()
{
    UseRequestedSizeForLayout();
    const int left = 10;
    CControlItem* list = FindItem(kList);
    if (list == nullptr) {
        list = MakePickerList(kList, "油卡信息列表:", "ui_table_rz_oil_card", "RZ_OIL_CARD",
                              kFmtListFilterRow | kFmtColumnList | kFmtFramed | kFmtOwnColumns |
                                  kFmtListCheckBoxes | kFmtNumeric,
                              m_itemFrameColor);
        list->fmt2 |= kFmt2UniqueIds | kFmt2ScanCheck;
        AddPickerList(*this, list);
    }
    list->name_rc.SetRect(left, 20, left + 500, 40);
    list->value_rc.SetRect(left, 40, m_requestedWidth - left - 4,
                           m_requestedHeight - m_buttonMargin[3] - m_buttonMargin[2] - m_captionHeight);
    AddLayoutButtons(list, true);
    // The picker has no editor of its own: these reach the generic handlers and find nothing.
    const struct {
        const char* caption;
        int id;
        int x;
    } buttons[] = {{"新建", kCmdNew, 100}, {"删除", kCmdDelete, 174}, {"修改", kCmdModify, 248}};
    for (const auto& button : buttons)
        if (FindItemById(button.id) == nullptr)
            (void)AddButtonItem("small_button", button.caption, button.id, left + button.x, 16, 70, 22);
    AddOkCancelButtons(true);
}

void CSelectOilCardDlg::BuildListColumns(CControlItem* list)
{
    const UITableDef* layout = theTableContainer.FindUITable(list->ui_table.str());
    for (const char* column : {"number", "balance", "company", "state"})
        (void)AddTableItem(list, layout, column);
}

void CSelectOilCardDlg::OnQueryFinished(int code, const char* tag)
{
    CControlItem* list = FindItem(kList);
    CMyListCtrl* grid = ListGridOf(list);
    if (code != 0 || tag == nullptr || std::string(tag) != kList || grid == nullptr)
        return;
    const std::string preset = card_numbers.str();
    separator = preset.find(',') != std::string::npos ? "," : "/";
    std::vector<std::string> pieces;
    SplitString(preset, separator.str(), pieces);
    std::list<std::string> wanted(pieces.begin(), pieces.end());
    grid->BeginUpdate();
    for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
        const int rowId = grid->GetRowId(pos);
        const CRZTable* record = grid->GetItemData(rowId);
        if (record == nullptr)
            continue;
        item_windows::FillRowCells(*list, grid, rowId, record, TRUE);
        const std::string number = record->GetValue("number").str();
        for (auto it = wanted.begin(); it != wanted.end(); ++it) {
            if (!it->empty() && *it == number) {
                grid->SetCheck(rowId, 0, 1, 0);
                wanted.erase(it);
                break;
            }
        }
    }
    grid->EndUpdate();
}

BOOL CSelectOilCardDlg::ValidateForm()
{
    CControlItem* list = FindItem(kList);
    CMyListCtrl* grid = ListGridOf(list);
    if (grid == nullptr)
        return TRUE;
    chosen_cards.Clear();
    std::string joined;
    for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
        const int rowId = grid->GetRowId(pos);
        const CRZTable* record = grid->GetItemData(rowId);
        if (record == nullptr || grid->GetCheck(rowId, 0) == 0)
            continue;
        auto* copy = new CRZTable;
        copy->CopyFrom(*record);
        chosen_cards.AddTable(copy);
        const std::string number = TrimmedText(grid->GetItemTextByName(rowId, "number"));
        if (number.empty())
            continue;
        if (!joined.empty())
            joined += separator.str();
        joined += number;
    }
    card_numbers = joined.c_str();
    if (!card_numbers.IsEmpty())
        GbkToUtf8(card_numbers);
    return TRUE;
}

void CSelectOilCardDlg::ChooseForForm(CMyDialog& form, const char* table, const CString& presetNumbers)
{
    CSelectOilCardDlg picker(&form);
    picker.SetDialogSize(600, 500);
    picker.card_numbers = presetNumbers;
    if (picker.DoModal() != IDOK)
        return;
    form.SetItemValue(table, "oil_card_number", picker.card_numbers);
    if (picker.chosen_cards.Records().empty())
        return;
    INT64 sum = 0;
    if (!picker.ChosenBalanceSum(sum)) {
        (void)form.ShowWarning(kAmountOverflowMessage);
        return;
    }
    form.SetItemValue(table, "advance_oil", FixedToString(sum, kBalanceDecimals).c_str());
}

bool CSelectOilCardDlg::ChosenBalanceSum(INT64& sum) const
{
    sum = 0;
    for (const CRZTable* card : chosen_cards.Records()) {
        INT64 balance = 0;
        if (!ParseFixedPointChecked(card->GetValue("balance").str().c_str(), kBalanceDecimals, balance) ||
            __builtin_add_overflow(sum, balance, &sum))
            return false;
    }
    return true;
}
