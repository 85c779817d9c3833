#include "Tavo/finance/transport/RZFinanceFamilyStatementMgSubDlg.h"
#include "Tavo/schema/registry/ItemFlags.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/ItemColors.h"
#include "Tavo/finance/statements/CustomerStatementPageDesign.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/lists/ListQueryBar.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace
{

constexpr int kFamilyQueryX = 10;
constexpr int kFamilyQueryY = 8;
constexpr int kFamilyRowHeight = 32;
constexpr int kFamilyCaptionY = kFamilyQueryY + 45;
constexpr int kFamilyListY = kFamilyCaptionY + 28;

// The list's server paths by their slots in the dialog's path table; a list without one keeps
// the slot empty.
constexpr std::pair<int, const char* StatementListType::*> kFamilyPaths[] = {
    {kPathMainQuery, &StatementListType::queryPath},   {kPathInsert, &StatementListType::insertPath},
    {kPathInvalidate, &StatementListType::invalidPath}, {kPathDelete, &StatementListType::deletePath},
    {kPathVerify, &StatementListType::verifyPath},     {kPathUnverify, &StatementListType::unverifyPath},
    {kPathDone, &StatementListType::donePath},         {kPathUndone, &StatementListType::undonePath},
    {kPathCarrierLookup, &StatementListType::counterpartPath},
};

} // namespace

CRZFinanceFamilyStatementMgSubDlg::CRZFinanceFamilyStatementMgSubDlg(CWnd* pParentWnd, const StatementListType& type)
    : CRZFinanceOrderStatementSubDlg(pParentWnd), m_type(type)
{
    m_tableName = type.serverTable;
    m_mainListName = type.variants.back().listName;
    m_stateField = "statement_state";
    for (const auto& [slot, path] : kFamilyPaths)
        if (type.*path != nullptr)
            m_apiPaths[slot] = type.*path;
    m_closeRights[0] = std::string(type.rightsStem).append("_close").c_str();
    m_closeRights[1] = std::string(type.rightsStem).append("_unclose").c_str();
}

const StatementListVariant& CRZFinanceFamilyStatementMgSubDlg::Variant() const
{
    return StatementListVariantOf(m_type, HostPageId());
}

BOOL CRZFinanceFamilyStatementMgSubDlg::OnInitDialog()
{
    // Each page keeps its own grid, query tag and stored layout.
    if (FindItem(m_mainListName) == nullptr)
        m_mainListName = Variant().listName;
    CRZFinanceOrderStatementSubDlg::OnInitDialog();
    if (m_type.departmentEvent)
        (void)DialogEnvironment().SubscribeDataEvent("event_department_changed", GetDialogId());
    (void)DialogEnvironment().SubscribeDataEvent(m_type.statementEvent, GetDialogId());
    FillPartyCombo();
    return TRUE;
}

void CRZFinanceFamilyStatementMgSubDlg::FillPartyCombo()
{
    QueryCarrierNameCondition();
}

void CRZFinanceFamilyStatementMgSubDlg::OnLayout()
{
    const StatementListVariant& variant = Variant();
    if (FindItem(m_mainListName) == nullptr)
        m_mainListName = variant.listName;
    TakeClientSizeAsRequested();
    const int L = FitLabelWidth(80);
    const int F = FitDateWidth(100);
    const int H = kFamilyRowHeight;
    const int y = kFamilyQueryY;
    const UITableDef* table = theTableContainer.FindUITable(m_type.layoutUiTable);

    CControlItem* bar = ListQueryBar(*this);
    const bool firstPass = bar->FindItemSz("is_closed") == nullptr;
    int x = kFamilyQueryX;
    x += AddDateRange(bar, "账单日期从", L, F, x, y, H, false);
    const auto field = [&](const char* name, const char* kind, int captionWidth, int valueWidth) -> CControlItem* {
        CControlItem* item = bar->FindItemSz(name);
        const bool made = item == nullptr;
        if (made) {
            item = new CControlItem;
            item->name = name;
        }
        x = ApplyColumnDef(item, table, kind, x, y, captionWidth, valueWidth, H, true);
        if (made && !bar->AddChild(item)) {
            delete item;
            return nullptr;
        }
        return item;
    };
    // A caption as wide as its text, where the page's captions are longer than "单号:".
    const auto captionWidth = [&](const char* caption, int narrow) {
        if (!m_type.wideCaptions || caption == nullptr)
            return narrow;
        CSize text;
        MeasureText(caption, text);
        return std::max(narrow, static_cast<int>(text.cx) + 8);
    };
    if (m_type.numberField) {
        if (CControlItem* number = field("number", "edit", captionWidth(m_type.numberCaption, L / 2), F)) {
            if (m_type.numberCaption != nullptr)
                number->displayname = m_type.numberCaption;
            number->length = 16;
            number->namealign = kAlignRight;
            ItemFaceColor(*number) = kPaletteFace;
        }
    }
    if (CControlItem* carrier =
            field(m_type.partyField, "combo", captionWidth(m_type.partyCaption, L - m_type.partyCaptionCut), F + 40)) {
        carrier->namealign = kAlignRight;
        if (m_type.partyCaption != nullptr)
            carrier->displayname = m_type.partyCaption;
    }
    if (CControlItem* state = field("statement_state", "combo", L / 2, F / 2 + 16)) {
        state->fmt |= kFmtComboSelectFirst | kFmtCoded | kFmtReadOnly | kFmtFramed;
        state->default_value.Empty();
    }
    CControlItem* closed = bar->FindItemSz("is_closed");
    if (closed == nullptr && (closed = bar->AddItem("is_closed", "结清:", "", "bool", "combo", 64)) != nullptr)
        closed->fmt |= kFmtCoded | kFmtComboEmptyEntry | kFmtReadOnly | kFmtFramed;
    if (closed != nullptr) {
        closed->name_rc.SetRect(x, y, x + L / 2, y + H);
        closed->value_rc.SetRect(x + L / 2, y, x + L / 2 + F / 2 + 16, y + H);
        x = closed->value_rc.right;
    }
    // The variant's condition has no control: it goes with every query and 清除 keeps it.
    if (variant.outType != nullptr && bar->FindItemSz("out_type") == nullptr)
        (void)bar->AddItem("out_type", "", variant.outType, "string", "", 0);
    if (m_type.hiddenName != nullptr && bar->FindItemSz(m_type.hiddenName) == nullptr)
        (void)bar->AddItem(m_type.hiddenName, "", m_type.hiddenValue, "string", "", 0);
    if (firstPass)
        StyleFormItems(bar);
    if (m_type.departmentCombo) {
        if (CControlItem* department = AddDepartmentCombo(x, y, L / 2, F, H, FALSE, FALSE))
            x = department->value_rc.right;
    }
    MakeItemWindow(bar);
    if (firstPass && closed != nullptr)
        CMyDialog::FillClosedFilterCombo(closed);
    AddQueryButtons(x + m_type.queryButtonGap, y, H);

    CControlItem* list = PlaceListItem(m_mainListName, m_type.layoutUiTable, m_tableName, variant.gridCaption,
                                       kFmtNumeric | kFmtListCheckBoxes | kFmtFramed | kFmtListFilterRow,
                                       kFamilyQueryX, kFamilyListY);
    // The caption keeps its own room on the caption row; the command buttons follow it.
    CSize caption;
    MeasureText(list->displayname, caption);
    list->name_rc.SetRect(kFamilyQueryX, kFamilyCaptionY, kFamilyQueryX + static_cast<int>(caption.cx) + 24,
                          kFamilyListY);
    AddLayoutButtons(list, true);
    AddExcelButtons(list, 1, kFamilyListY, 0, kCmdExportWorkbook, kCmdExportWorkbook, 0,
                    GetSafeHwnd() != nullptr);
    // After the Excel buttons: the command buttons are fitted into the room left of them.
    AddToolbarButtons(*list);
    CRZFinanceOrderStatementSubDlg::OnLayout();
}

void CRZFinanceFamilyStatementMgSubDlg::AddToolbarButtons(const CControlItem& list)
{
    int w = 60;
    int h = 24;
    MeasureButtonText("small_button", "回单管理", w, h, nullptr);
    int x = std::max(list.value_rc.left, list.name_rc.right) + 10;
    const int top = kFamilyCaptionY + (kFamilyListY - kFamilyCaptionY - h) / 2;
    if (m_type.showSelectedCheck) {
        w += w / 5;
        x = AddShowSelectedOnlyCheck(x, top);
        MakeItemWindow(FindItem("show_select_only"));
    }
    // Each button's right: its own, or the list's stem with its suffix.
    std::vector<std::string> rights;
    rights.reserve(m_type.buttons.size());
    std::vector<CustomerStatementButton> buttons;
    for (const StatementListButton& button : m_type.buttons) {
        const char* right = button.ownRight;
        if (right == nullptr && button.rightSuffix != nullptr)
            right = rights.emplace_back(std::string(m_type.rightsStem).append(button.rightSuffix)).c_str();
        buttons.push_back({button.id, button.caption, right});
    }
    // Fitted left of the Excel and layout buttons, as on the customer statement lists: a long
    // row of commands never runs under them on a narrow page.
    PlaceStatementButtons(*this, list, x, w, buttons);
}

void CRZFinanceFamilyStatementMgSubDlg::OpenStatementEditor(int mode)
{
    DialogOpenArgs args;
    args.owner = this;
    const CSize size = FitSizeToScreen(m_type.editorWidth, m_type.editorHeight);
    args.width = size.cx;
    args.height = size.cy;
    if (mode == 1) {
        // A user without the right to make statements gets none, whatever posted the command.
        if (!HasPermission(std::string(m_type.rightsStem).append("_new").c_str()))
            return;
        args.newRecord = true;
        if (const char* outType = Variant().outType)
            args.SetField("out_type", outType);
    } else {
        const CRZTable* row = GetCurrentRecord(FindItem(m_mainListName));
        if (row == nullptr)
            return;
        args.SetField("id", row->GetValue("id"));
        // The statement's own branch, for its reload and its item query.
        if (m_type.editorDepartment)
            args.SetField("department_id", row->GetValue("department_id"));
    }
    std::unique_ptr<CMyDialog> editor = CreateDialogByName(m_type.editorClass, args);
    if (!editor)
        return;
    editor->m_ownerPage = this;
    (void)editor->DoModal();
    if (editor->GetSafeHwnd())
        editor->DestroyWindow();
}
