// The common frame of the transport statements' print layout: the root note, the title, the
// type's heading row, the list of lines and the bottom bar; and the header values that the
// heading's start_date, stop_date and amount show.

#include "Tavo/controls/Palette.h"
#include "Tavo/finance/transport/RZFinanceFamilyStatementDlg.h"

#include "Tavo/core/Session.h"
#include "Tavo/finance/statements/StatementPrintHeading.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "platform/base/CodePage.h"
#include "src/dates/DateTime.h"

#include <algorithm>
#include <memory>
#include <string>

namespace
{

void AddTransportPrintBottomBar(CControlItem& root, const StatementEditorType& type, int W, int H)
{
    CControlItem* bar = AddStatementPrintItem(root, "bottom_bar", "", "container", "", CRect(),
                                              CRect(100, H - 100, W - 100, H + 40), 0, kAlignLeft);
    if (bar == nullptr)
        return;
    // The signature's caption is as wide as it prints ("承运商签章:" does not fit the usual box),
    // never into the hand-over's box beside it.
    const int signWidth = std::clamp(StatementCaptionWidth(root, type.printSignCaption), 150, 337);
    (void)AddStatementPrintItem(*bar, type.printSignName, type.printSignCaption, "text", "string",
                                CRect(100, H - 100, 100 + signWidth, H - 30), CRect(),
                                (kFmtReadOnly | kFmtTransparent), kAlignLeft);
    (void)AddStatementPrintItem(*bar, "brokerage", "经手人:", "text", "string",
                                CRect(437, H - 100, 587, H - 30), CRect(), (kFmtReadOnly | kFmtTransparent),
                                kAlignLeft);
    if (CControlItem* op = AddStatementPrintItem(
            *bar, "op_name", "制表人:", "edit", "string", CRect(774, H - 100, 924, H - 30),
            CRect(924, H - 100, 1074, H - 30), (kFmtReadOnly | kFmtTransparent), kAlignLeft)) {
        op->value = theSession != nullptr ? theSession->employeeName : CString();
        op->default_value = op->value;
    }
    if (CControlItem* date = AddStatementPrintItem(
            *bar, "print_date", "打印日期: ", "edit", "string", CRect(W - 437, H - 100, W - 287, H - 30),
            CRect(W - 287, H - 100, W - 100, H - 30), (kFmtReadOnly | kFmtTransparent), kAlignLeft)) {
        date->value = GetTodayString().c_str();
        date->default_value = date->value;
    }
    if (!type.printBankLine)
        return;
    if (CControlItem* bank = AddStatementPrintItem(*bar, "bank_account_info", "", "edit", "string", CRect(),
                                                   CRect(100, H - 30, 1150, H + 40),
                                                   (kFmtReadOnly | kFmtTransparent), kAlignLeft))
        bank->length = 64;
}

} // namespace

void CRZFinanceFamilyStatementDlg::AddPrintHeading(CControlItem& root, int /*width*/) const
{
    (void)AddStatementHeadingRow(root, {m_type.printHeading.begin(), m_type.printHeading.end()});
}

CString CRZFinanceFamilyStatementDlg::PrintTitleHead() const
{
    if (theSession == nullptr)
        return {};
    const CString& title =
        theSession->departmentTitle.IsEmpty() ? theSession->departmentName : theSession->departmentTitle;
    return CString(platform::Utf8ToGbkString(title.str()).c_str());
}

CControlItem* CRZFinanceFamilyStatementDlg::BuildPrintLayout(const CString& /*printType*/, int landscape)
{
    const int width = landscape ? m_type.pageWidth : m_type.pageHeight;
    const int height = landscape ? m_type.pageHeight : m_type.pageWidth;
    std::unique_ptr<CControlItem> root(NewStatementPrintRoot(m_tableName, width, height));
    root->bk_color = kPaletteCanvas;
    root->text_color = kPaletteGrey16Text;
    // The page says which way it lies, so a template stored from it keeps 横打.
    if (landscape)
        root->fmt |= kLayoutLandscape;
    const CString title = PrintTitleHead() + m_type.printWord + "【对账单】";
    if (CControlItem* heading =
            AddStatementPrintItem(*root, "title", title, "text", "string", CRect(100, 50, width - 100, 190),
                                  CRect(100, 50, width - 100, 190), 0, kAlignCenter)) {
        heading->name_font_name = "微软雅黑";
        heading->name_font_size = 18;
        heading->name_font_weight = 600;
    }
    AddPrintHeading(*root, width);
    AddPrintList(*root, width, height);
    AddTransportPrintBottomBar(*root, m_type, width, height);
    for (CControlItem* child : root->GetChildren()) {
        if (child->type != ControlKind::List)
            continue;
        StretchPrintColumns(*child);
        // The printed header row is 26 units high.
        if (child->GetChildCount() > 0) {
            child->GetChild(0)->name_rc.top = 0;
            child->GetChild(0)->name_rc.bottom = 26;
        }
    }
    return root.release();
}

void CRZFinanceFamilyStatementDlg::AddPrintList(CControlItem& root, int W, int H)
{
    auto list = std::make_unique<CControlItem>();
    const CControlItem* grid = FindItem(m_itemTable);
    if (grid != nullptr && grid->window != nullptr) {
        // The grid as the user arranged it.
        list->CopyFrom(grid);
    } else {
        list->name = m_itemTable;
        list->ui_table = m_type.gridUiTable;
        BuildListColumns(list.get());
    }
    list->name = m_itemTable;
    list->table_name = m_itemTable;
    list->displayname = "货物列表";
    list->type = "list";
    list->db_type = "table";
    list->fmt |= kFmtReadOnly;
    list->name_rc.SetRect(100, 260, 100, 260);
    list->value_rc.SetRect(100, 260, W - 100, H - 100);
    AlignListColumns(list.get());
    if (root.AddChild(list.get()))
        (void)list.release();
}

void CRZFinanceFamilyStatementDlg::SupplyPrintValues()
{
    // The layout's heading names these three apart from the form's fields; the print engine
    // reads an element's value from the record by its name.
    m_record.SetValue("start_date", GetItemValue(m_tableName, "statement_start_date"));
    m_record.SetValue("stop_date", GetItemValue(m_tableName, "statement_date"));
    m_record.SetValue("amount", GetItemValue(m_tableName, "payable"));
}

void CRZFinanceFamilyStatementDlg::PrintCurrentRecord(int /*code*/, int /*id*/)
{
    SupplyPrintValues();
    // 制表人 on paper is whoever prints; the statement keeps its maker, which the engine would
    // otherwise read from the form's op_name by the element's name.
    CControlItem* maker = FindItemIn(m_tableName, "op_name");
    const CString madeBy = maker != nullptr ? maker->value : CString();
    if (maker != nullptr)
        maker->value = theSession != nullptr ? theSession->employeeName : CString();
    // The statement shows in the print preview under its print type, laid out by a stored
    // template or else by this editor's own layout, across the page as its lines need; the user
    // prints from there. The dialog's own form is no print layout of a statement.
    PrintPreview(m_printType, CString(), true);
    if (maker != nullptr)
        maker->value = madeBy;
}
