#include "Tavo/finance/transport/RZFinanceFamilyStatementMgSubDlg.h"

#include "Tavo/finance/statements/CustomerStatementPageDesign.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/FittedOpenArgs.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace
{

// The grid's caption row under the query row, and the grid's top.
constexpr int kFamilyCaptionY = kListPageBarTop + 45;
constexpr int kFamilyListY = kFamilyCaptionY + 28;

// The list's server paths by their slots in the dialog's path table; a list without one keeps
// the slot empty.
constexpr std::pair<int, const char * StatementListType::*> kFamilyPaths[] = {
    {kPathMainQuery, &StatementListType::queryPath},
    {kPathInsert, &StatementListType::insertPath},
    {kPathInvalidate, &StatementListType::invalidPath},
    {kPathDelete, &StatementListType::deletePath},
    {kPathVerify, &StatementListType::verifyPath},
    {kPathUnverify, &StatementListType::unverifyPath},
    {kPathDone, &StatementListType::donePath},
    {kPathUndone, &StatementListType::undonePath},
    {kPathCarrierLookup, &StatementListType::counterpartPath},
    {kPathSupplierLookup, &StatementListType::supplierPath},
    {kPathSubmit, &StatementListType::submitPath},
    {kPathUnsubmit, &StatementListType::unsubmitPath},
    {kPathApprove, &StatementListType::approvePath},
    {kPathRetract, &StatementListType::unapprovePath},
};

} // namespace

CRZFinanceFamilyStatementMgSubDlg::CRZFinanceFamilyStatementMgSubDlg(CWnd* pParentWnd,
                                                                     const StatementListType& type)
    : CRZFinanceOrderStatementSubDlg(pParentWnd), m_type(type)
{
    m_tableName = type.serverTable;
    m_mainListName = type.variants.back().listName;
    m_stateField = "statement_state";
    m_closeInDialog = type.closeInDialog;
    for (const auto& [slot, path] : kFamilyPaths)
        if (type.*path != nullptr)
            m_apiPaths[slot] = type.*path;
    m_closeRights[0] = std::string(type.rightsStem).append("_close").c_str();
    m_closeRights[1] = std::string(type.rightsStem).append("_unclose").c_str();
    m_pageDef.Describe(type, type.variants.back());
    UseDefForm(m_pageDef.Def());
}

const StatementListVariant& CRZFinanceFamilyStatementMgSubDlg::Variant() const
{
    return StatementListVariantOf(m_type, HostPageId());
}

void CRZFinanceFamilyStatementMgSubDlg::TakeHostsVariant()
{
    // Each page keeps its own grid, query tag and stored layout; the page it serves is known once
    // it is hosted, and its grid is made with it.
    if (FindItem(m_mainListName) != nullptr)
        return;
    m_pageDef.Describe(m_type, Variant());
    m_mainListName = m_pageDef.Def().mainList;
}

BOOL CRZFinanceFamilyStatementMgSubDlg::OnInitDialog()
{
    TakeHostsVariant();
    CRZFinanceOrderStatementSubDlg::OnInitDialog();
    FillPartyCombo();
    return TRUE;
}

void CRZFinanceFamilyStatementMgSubDlg::FillPartyCombo()
{
    QueryCarrierNameCondition();
}

void CRZFinanceFamilyStatementMgSubDlg::OnLayout()
{
    TakeHostsVariant();
    // Laid out for the size the frame gave it.
    TakeClientSizeAsRequested();
    CRZFinanceOrderStatementSubDlg::OnLayout();
    // The command buttons are fitted into the room left of the Excel buttons.
    AddToolbarButtons(*FindItem(m_mainListName));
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
    DialogOpenArgs args = FittedOpenArgs(*this, m_type.editorWidth, m_type.editorHeight);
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
