#include "Tavo/tms/fees/RZTMSContractListDlg.h"
#include "Tavo/framework/dialog/Commands.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/ItemColors.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/tms/fees/TmsContractKinds.h"
#include "Tavo/tms/TmsListPageSetup.h"
#include "src/params/ParamItem.h"

#include <algorithm>
#include <string>
#include <vector>

namespace
{

constexpr int kContractQueryX = 10;
constexpr int kContractQueryY = 8;
constexpr UINT kContractQueryAlign = kAlignRight;

struct ContractQueryField {
    const char* name;
    UINT fmt;
    UINT fmt2;
    int halves;    // the field's width in half field widths
    bool own;      // made by the page, not taken from the column
    const char* display;
    const char* initial = nullptr; // the value the bar starts with
};

struct ContractTool {
    int id;
    const char* caption;
    const char* rightSuffix;
    const char* state;  // state actions: the state the rows must be in
    const char* action; // "submit" in "/api/v1/submitCustomerContract"
};

constexpr ContractTool kContractTools[] = {
    {kCmdNew, "新建", "_new", nullptr, nullptr},
    {kCmdInvalidate, "作废", "_invalid", nullptr, nullptr},
    // Only kinds with a restore path show 恢复.
    {kCmdReinstate, "恢复", "_invalid", nullptr, nullptr},
    {kCmdDelete, "删除", "_delete", nullptr, nullptr},
    {kCmdSubmit, "提交", "_submit", "draft", "submit"},
    {kCmdApprove, "批准", "_approve", "waiting", "approve"},
    {kCmdReject, "驳回", "_reject", "waiting", "reject"},
    {kCmdPending, "待审", "_pend", "valid", "pend"},
    {kCmdDisable, "停用", "_disable", "valid", "disable"},
    // The lists enable 启用 for disabled contracts; it takes those.
    {kCmdEnable, "启用", "_enable", "disabled", "enable"},
};

} // namespace

CRZTMSContractListDlg::CRZTMSContractListDlg(CWnd* parent, const TmsContractKind& kind, bool items)
    : CRZContractMgSubDlg(parent), m_kind(kind), m_items(items)
{
    if (items) {
        m_tableName = kind.itemTable;
        m_apiPaths[kPathMainQuery] = kind.itemQueryPath;
        m_mainListName = kind.itemPageList;
        m_profileSection = kind.itemPagePath;
        m_queryType = "contract";
    } else {
        m_tableName = kind.table;
        m_apiPaths[kPathMainQuery] = kind.queryPath;
        m_apiPaths[kPathInvalidate] = kind.invalidPath;
        m_apiPaths[kPathDelete] = kind.deletePath;
        m_mainListName = kind.pageList;
        m_profileSection = kind.pagePath;
        m_apiPaths[kPathImport] = kind.itemInsertPath;
        m_importKind = kind.importKind;
        m_importUITable = kind.itemUITable;
        if (kind.restorePath != nullptr) {
            m_apiPaths[kPathRestore] = kind.restorePath;
            m_apiPaths[kPathEnableUsed] = CString(kind.actionPrefix) + "enable" + kind.actionNoun;
            m_apiPaths[kPathDisable] = CString(kind.actionPrefix) + "disable" + kind.actionNoun;
        }
    }
    m_pagingMode = 1;
}

bool CRZTMSContractListDlg::IsCustomerKind() const
{
    return &m_kind == &TmsCustomerContractKind();
}

bool CRZTMSContractListDlg::IsMasterDataKind() const
{
    return &m_kind == &CustomerContractKind() || &m_kind == &CarrierContractKind();
}

bool CRZTMSContractListDlg::IsCustomerSide() const
{
    return IsCustomerKind() || &m_kind == &CustomerContractKind();
}

int CRZTMSContractListDlg::ListTop() const
{
    return kContractQueryY + m_queryItemHeight + 28;
}

BOOL CRZTMSContractListDlg::OnInitDialog()
{
    CRZContractMgSubDlg::OnInitDialog();
    if (!m_items)
        (void)DialogEnvironment().SubscribeDataEvent(CString(m_kind.table).MakeLower(), GetDialogId());
    if (CMyListCtrl* grid = GetMainListControl()) {
        grid->m_flat = 1;
        grid->Invalidate();
    }
    QueryProjectUsers("project_name");
    RecalcLayout();
    UpdateButtons();
    return TRUE;
}

void CRZTMSContractListDlg::AddQueryBar(int w1, int w2)
{
    const int h = m_queryItemHeight - 8;
    const UITableDef* table = theTableContainer.FindUITable(m_kind.uiTable);
    CControlItem* bar = ListQueryBar(*this);
    const bool customer = IsCustomerKind();
    const bool masterData = IsMasterDataKind();
    // The customer lists and the item lists make the project combo themselves.
    const bool ownProject = customer || masterData || m_items;
    std::vector<ContractQueryField> fields;
    fields.push_back({"project_name", 0x1208, 0, 2, ownProject, "project_name"});
    if (!customer && !masterData && !m_items)
        fields.push_back({"project_type", 0x1208, 0, 2, false, "project_name"});
    fields.push_back({m_kind.partyField, 0x1000, 0x800000, 3, false, nullptr});
    if (masterData) {
        fields.push_back({m_kind.partyCodeField, 0x1000, 0x800000, 2, false, nullptr});
        // The list opens on the contracts in force.
        fields.push_back({"contract_state", 0x1201, 0, 1, false, nullptr, "valid"});
    } else {
        fields.push_back({"contract_state", 0x1201, 0, 2, false, nullptr});
    }
    int x = kContractQueryX;
    for (const ContractQueryField& queryField : fields) {
        CControlItem* item = bar->FindItemSz(queryField.name);
        const bool made = item == nullptr;
        if (made) {
            item = new CControlItem;
            item->name = queryField.name;
        }
        const int caption = queryField.own ? w1 / 2 : w1;
        const int field = w2 * queryField.halves / 2;
        if (queryField.own) {
            item->type = "combo";
            item->db_type = "string";
            item->displayname = "项目:";
            item->length = 16;
            item->name_rc.SetRect(x, kContractQueryY, x + caption, kContractQueryY + h);
            item->value_rc.SetRect(x + caption, kContractQueryY, x + caption + field, kContractQueryY + h);
            x += caption + field;
        } else {
            x = ApplyColumnDef(item, table, "combo", x, kContractQueryY, caption, field, h, true);
        }
        if (made) {
            item->fmt |= queryField.fmt;
            item->fmt2 |= queryField.fmt2;
            item->namealign = kContractQueryAlign;
            if (queryField.display != nullptr)
                item->table_descr_item_name = queryField.display;
            if (queryField.initial != nullptr)
                item->default_value = queryField.initial;
            ItemFaceColor(*item) = kPaletteFace;
            if (!bar->AddChild(item)) {
                delete item;
                continue;
            }
            if (queryField.own || queryField.display != nullptr)
                GetOrAddTableContainer(*item);
        }
    }
    MakeItemWindow(bar);
    if (customer) {
        if (CControlItem* department = AddDepartmentCombo(x, kContractQueryY, w1 - 20, w2, h, FALSE, FALSE))
            x = department->value_rc.right;
    }
    AddQueryButtons(x + 8, kContractQueryY, h);
}

void CRZTMSContractListDlg::OnLayout()
{
    const int w1 = FitLabelWidth(70);
    const int w2 = FitDateWidth(100);
    AddQueryBar(w1, w2);

    const int top = ListTop();
    CControlItem* list = PlaceTmsPageGrid(*this,
                                          {m_mainListName.GetString(), m_tableName.GetString(),
                                           m_items ? m_kind.itemUITable : m_kind.uiTable,
                                           m_items ? m_kind.itemPageCaption : m_kind.pageCaption,
                                           kFmtListFilterRow | kFmtFramed | kFmtListCheckBoxes},
                                          kContractQueryX, top);
    if (m_items) {
        (void)AddItemTools(list, list->value_rc.left);
        AddExcelButtons(list, 1, top, 0, kCmdExportWorkbook, kCmdExportWorkbook, 0, GetSafeHwnd() != nullptr);
    } else {
        AddToolButtons(list);
        AddExcelButtons(list, 3, top, 0, kCmdExportWorkbook, kCmdExportWorkbook, kCmdImportWorkbook,
                        GetSafeHwnd() != nullptr);
    }
    CRZContractMgSubDlg::OnLayout();
}

void CRZTMSContractListDlg::AddToolButtons(CControlItem* list)
{
    std::vector<std::string> rights;
    rights.reserve(std::size(kContractTools));
    std::vector<TmsToolButton> buttons;
    for (const ContractTool& tool : kContractTools) {
        if (tool.id == kCmdReinstate && m_kind.restorePath == nullptr)
            continue;
        rights.push_back(std::string(m_kind.rightPrefix) + tool.rightSuffix);
        const bool carriesRight = tool.id != kCmdNew && tool.id != kCmdInvalidate && tool.id != kCmdReinstate &&
                                  tool.id != kCmdSubmit && tool.id != kCmdApprove;
        buttons.push_back(
            {tool.id, tool.caption, rights.back().c_str(), tool.id == kCmdSubmit ? 8 : 0, carriesRight});
    }
    const CSize size = TmsToolButtonSize(*this, true);
    (void)AddTmsToolButtons(*this, buttons, list->value_rc.left + 10, list->value_rc.top - size.cy - 4, size, 4);
}

int CRZTMSContractListDlg::OnCommandId(int code, int id)
{
    if (!m_items) {
        if (id == kCmdNew) {
            if (IsCustomerSide())
                OpenCustomerContract(1);
            else
                OpenCarrierContract(1);
            return 1;
        }
        for (const ContractTool& tool : kContractTools) {
            if (tool.id != id || tool.state == nullptr)
                continue;
            RunStateAction(tool.state, CString(m_kind.actionPrefix) + tool.action + m_kind.actionNoun);
            return 1;
        }
    }
    return CRZContractMgSubDlg::OnCommandId(code, id);
}
