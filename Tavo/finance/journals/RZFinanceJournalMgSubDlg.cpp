// The journal list: query bar, grid with the 记账金额 band, tool buttons by right, the balance
// panel in the page bar, and the voucher, transfer and account-set dialogs opened from here.

#include "Tavo/finance/journals/RZFinanceJournalMgSubDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/ItemColors.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/core/Session.h"
#include "Tavo/finance/journals/FinanceJournalDlg.h"
#include "Tavo/finance/journals/JournalRules.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/dialog/PageRows.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/dialog/SizedOpenArgs.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/framework/lists/ActingRowsPost.h"
#include "Tavo/framework/lists/ListLayoutPlan.h"
#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/ControlItemContext.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace
{

bool JournalCanInvalidate(const CRZTable& row)
{
    return !IsJournalVerified(row) && !IsJournalInvalid(row);
}

// 审核 and 作废 while an acting voucher is neither verified nor invalid, 取消审核 while one is
// verified.
bool JournalStillOpen(const CRZTable* row)
{
    return row != nullptr && JournalCanInvalidate(*row);
}

bool JournalVerified(const CRZTable* row)
{
    return row != nullptr && IsJournalVerified(*row);
}

constexpr ToolButtonDef kJournalTools[] = {
    {.id = kCmdNew, .caption = "新建", .right = "rz_finance_journal_new", .enable = ToolEnable::Always},
    {kCmdInternalTransfer, "内部转账", "rz_journal_transfer"},
    {.id = kCmdView, .caption = "查看", .enable = ToolEnable::WithRow},
    {.id = kCmdInvalidate,
     .caption = "作废",
     .right = "rz_finance_journal_invalid",
     .enable = ToolEnable::WhenActingRule,
     .rule = JournalStillOpen},
    {.id = kCmdVerify,
     .caption = "审核",
     .right = "rz_finance_journal_verify",
     .enable = ToolEnable::WhenActingRule,
     .rule = JournalStillOpen},
    {.id = kCmdUnverify,
     .caption = "取消审核",
     .right = "rz_finance_journal_unverify",
     .enable = ToolEnable::WhenActingRule,
     .rule = JournalVerified},
    {kCmdAccountSets, "帐套管理", "rz_finance_account_set_mg", 8},
    {.id = kCmdUploadPictures,
     .caption = "上传照片",
     .right = "journal_pic",
     .gap = 8,
     .enable = ToolEnable::WithRow},
    {.id = kCmdPrintList, .caption = "打印", .gap = 20, .style = "print_button"},
};

// The monthly page has neither the transfer, the photos nor printing.
constexpr bool OnMonthlyPage(const ToolButtonDef& tool)
{
    return tool.id != kCmdInternalTransfer && tool.id != kCmdUploadPictures && tool.id != kCmdPrintList;
}

constexpr auto kMonthlyJournalTools = [] {
    std::array<ToolButtonDef, std::ranges::count_if(kJournalTools, OnMonthlyPage)> tools{};
    std::ranges::copy_if(kJournalTools, tools.begin(), OnMonthlyPage);
    return tools;
}();

const ApiPathDef kJournalPaths[] = {
    {kPathMainQuery, "/api/queryRZJournal"},   {kPathInvalidate, "/api/invalidRZJournal"},
    {kPathDelete, "/api/deleteRZJournal"},     {kPathVerify, "/api/verifyRZJournal"},
    {kPathUnverify, "/api/unverifyRZJournal"},
};

const char* const kJournalEvents[] = {"event_department_changed", "rz_journal"};

constexpr const char* kJournalColumns[] = {
    "keep_date",    "department_name",    "target",         "s_number",
    "update_count", "receipt_count",      "accounting_dir", "bookin_type",
    "number",       "account_set_name",   "abstract",       "accounting_item_name",
    "amount",       "payment_type",       "rest",           "advanced",
    "oil_card",     "accounting_voucher", "journal_state",  "bill_number",
    "bill_type",    "number_of_bill",     "remark",         "is_verified",
    "verifier",     "verified_date",      "op_name",
};

// The columns the monthly page leaves out.
constexpr const char* kJournalDailyColumns[] = {"target", "s_number", "receipt_count",
                                                "rest",   "advanced", "oil_card"};

constexpr bool InMonthlyList(const char* column)
{
    return std::ranges::none_of(kJournalDailyColumns,
                                [column](const char* daily) { return std::string_view(daily) == column; });
}

constexpr auto kMonthlyJournalColumns = [] {
    std::array<const char*, std::ranges::count_if(kJournalColumns, InMonthlyList)> columns{};
    std::ranges::copy_if(kJournalColumns, columns.begin(), InMonthlyList);
    return columns;
}();

// The bar's second row, under the dates: pick-only combos on the palette's face, each caption
// never cut.
constexpr QueryFieldDef JournalCombo(const char* name, const char* caption)
{
    return {.name = name,
            .caption = caption,
            .kind = "combo",
            .captionLess = 20,
            .readOnly = true,
            .onFace = true,
            .captionFitsText = true};
}

constexpr QueryFieldDef WithLookup(QueryFieldDef field, const char* table, const char* key)
{
    field.lookup = table;
    field.lookupKey = key;
    field.lookupShown = "name";
    field.lookupTable = true;
    return field;
}

constexpr QueryFieldDef StartsRow(QueryFieldDef field)
{
    field.nextRow = true;
    return field;
}

// 会计科目 is typed in or picked from the list of names and codes; the monthly page picks it only.
constexpr QueryFieldDef AccountingItem(bool pickOnly)
{
    QueryFieldDef field =
        WithLookup(JournalCombo("accounting_item_code", "会计科目:"), "ACCOUNTING_ITEM", "code");
    field.readOnly = pickOnly;
    field.columnList = "name|code";
    return field;
}

// 审核 shows 全部 for "2", chosen by code.
constexpr QueryFieldDef kVerifiedFilter{.name = "is_verified",
                                        .caption = "审核:",
                                        .kind = "combo",
                                        .captionLess = 20,
                                        .fill = &CMyDialog::FillVerifiedFilterCombo,
                                        .readOnly = true,
                                        .ownField = true,
                                        .length = 4,
                                        .captionFitsText = true};

constexpr QueryFieldDef kJournalFields[] = {
    StartsRow(WithLookup(JournalCombo("account_set_id", "帐套:"), "ACCOUNT_SET", "account_set_id")),
    AccountingItem(false),
    JournalCombo("accounting_dir", "记账方向:"),
    kVerifiedFilter,
    JournalCombo("bookin_type", "类型:"),
};

constexpr QueryFieldDef kMonthlyJournalFields[] = {
    kJournalFields[0], AccountingItem(true), kJournalFields[2], kJournalFields[3], kJournalFields[4],
};

// Rows 30 high and 40 apart, the list's caption in a band of its own, the tools centred in it.
constexpr CaptionBandForm kJournalBand{30, 10, 30, true, false, 0};

// Dates over the bar's second row, with the branch combo and 查询 at its end; the daily page
// lists every department's vouchers under 全部, the monthly one a department at a time.
constexpr ListPageDef JournalDef(std::span<const ToolButtonDef> tools, std::span<const char* const> columns,
                                 std::span<const QueryFieldDef> fields, bool daily)
{
    return {.table = "RZ_JOURNAL",
            .mainList = CRZFinanceJournalMgSubDlg::kList,
            .uiTable = CRZFinanceJournalMgSubDlg::kLayout,
            .caption = "记账凭证列表:",
            .stateField = "journal_state",
            .paths = kJournalPaths,
            .events = kJournalEvents,
            .tools = tools,
            .queryFields = fields,
            .columns = columns,
            .excel = {.kind = 1},
            .bar = {.captionWidth = 80, .branchCaptionLess = 20},
            .combos = {.branch = true, .everyBranch = true, .allBranchesEntry = daily},
            .flatGrid = false,
            .dateCaption = "记账日期从:",
            .toolRow = {.gap = 20,
                        .showSelectedCheck = daily,
                        .checkAfterCaption = true,
                        .checkAtToolsTop = true},
            .ownColumns = true,
            .paletteGridLines = false,
            .band = &kJournalBand,
            .listFlags = kFmtNumeric};
}

const ListPageDef kJournalDef = JournalDef(kJournalTools, kJournalColumns, kJournalFields, true);
const ListPageDef kMonthlyJournalDef =
    JournalDef(kMonthlyJournalTools, kMonthlyJournalColumns, kMonthlyJournalFields, false);

const char* const kBalanceFields[][2] = {
    {"before_balance", "上期余额:"},
    {"current_total", "本期发生:"},
    {"current_balance", "本期余额:"},
    {"last_balance", "期末余额:"},
};

} // namespace

CRZFinanceJournalMgSubDlg::CRZFinanceJournalMgSubDlg(CWnd* pParentWnd, bool monthly)
    : CRZMainClientSubDlg(pParentWnd, monthly ? kMonthlyJournalDef : kJournalDef), m_monthly(monthly)
{
    if (!m_monthly)
        m_attachmentType = "journal";
}

BOOL CRZFinanceJournalMgSubDlg::OnInitDialog()
{
    m_record.SetValue("department_id", DialogEnvironment().GetCurrentDepartmentId());
    CRZMainClientSubDlg::OnInitDialog();
    if (!m_monthly)
        BuildBalancePanel();
    QueryPageAccountSets();
    QueryAccountingItems("accounting_item_code");
    if (!m_monthly)
        QueryBalance();
    UpdateButtons();
    return TRUE;
}

void CRZFinanceJournalMgSubDlg::QueryPageAccountSets()
{
    if (theSession != nullptr && theSession->accountSetLimit)
        QueryUserAccountSets("account_set_id");
    else
        QueryAccountSets("account_set_id");
}

void CRZFinanceJournalMgSubDlg::BuildListColumns(CControlItem* list)
{
    CRZMainClientSubDlg::BuildListColumns(list);
    CControlItem* amount = list != nullptr && list->name == kList ? list->FindItemSz("amount") : nullptr;
    if (amount == nullptr)
        return;
    // 记账金额 is the band over 收入 and 支出, not a column of its own.
    const UITableDef* layout = theTableContainer.FindUITable(kLayout);
    for (const char* part : {"in", "out"})
        if (CControlItem* money = AddTableItem(amount, layout, part))
            money->db_type = "money";
}

void CRZFinanceJournalMgSubDlg::BuildBalancePanel()
{
    CMyDialog& panel = m_pageBar.m_sidePanel;
    if (panel.FindItem(kBalance) != nullptr)
        return;
    auto* balance = new CControlItem;
    balance->name = kBalance;
    balance->type = "table";
    balance->db_type = "table";
    int x = 2;
    for (const auto& [name, caption] : kBalanceFields) {
        CControlItem* field = balance->AddItem(name, caption, "", "money", "edit", 16);
        field->name_rc.SetRect(x, 0, x + 70, 32);
        field->value_rc.SetRect(x + 70, 0, x + 180, 32);
        field->fmt |= kFmtReadOnly;
        field->value_font_size = 12;
        field->value_font_weight = 700;
        field->value_color = kPaletteValueText;
        x += 180;
    }
    panel.AddItem(balance);
    if (panel.GetSafeHwnd())
        ControlItemContext().CreateControls(*balance, panel, 0);
}

void CRZFinanceJournalMgSubDlg::QueryBalance()
{
    CAPPParamItem params;
    (void)CollectQueryParams(&params);
    SendQuery("/api/queryRZJournalBalance", kBalance, &params, 0, 1, kFlagQuiet);
}

void CRZFinanceJournalMgSubDlg::OnQueryData(CAPPParamItem* reply)
{
    if (GetParamValue(reply, "tag") != kBalance) {
        CRZMainClientSubDlg::OnQueryData(reply);
        return;
    }
    CControlItem* balance = m_pageBar.m_sidePanel.FindItem(kBalance);
    if (balance == nullptr)
        return;
    const CAPPParamItem* items = reply->FindChild("items");
    const CAPPParamItem* row =
        items != nullptr && !items->children.empty() ? items->children.front().get() : reply;
    for (const auto& [name, caption] : kBalanceFields) {
        if (CControlItem* field = balance->FindItemSz(name))
            field->SetValue(CString(row->GetChildValue(name).c_str()));
    }
}

void CRZFinanceJournalMgSubDlg::FormatRecord(CAPPParamItem* row)
{
    if (row != nullptr && SplitJournalAmount(*row))
        return;
    CRZMainClientSubDlg::FormatRecord(row);
}

void CRZFinanceJournalMgSubDlg::FormatRow(CMyListCtrl* grid, int rowId, CRZTable* record)
{
    if (grid == nullptr || record == nullptr)
        return;
    ++m_rowsFormatted;
    MarkRowCounters(grid, rowId, record);
    if (IsJournalInvalid(*record) || IsJournalVerified(*record)) {
        grid->SetRowTextColor(rowId, kPaletteGrey128RowText);
        grid->SetRowBkColor(rowId, kPaletteGrey250RowBack);
        return;
    }
    grid->SetRowTextColor(rowId, kPaletteText);
    grid->SetRowBkColor(rowId, 0);
    if (DialogEnvironment().IsRowColoringOff())
        return;
    const struct {
        const char* column;
        COLORREF background;
    } cells[] = {{"in", kPaletteLightGreenCell},
                 {"out", kPaletteSalmonCell},
                 {"accounting_dir", kPaletteKhakiCell},
                 {"balance", kPaletteLightCyan2Cell}};
    for (int index = 0; index < grid->GetColumnCount(); ++index) {
        const ColumnInfo* column = grid->GetColumn(index);
        if (column == nullptr)
            continue;
        for (const auto& cell : cells) {
            if (column->Name() != cell.column)
                continue;
            grid->SetItemTextColor(rowId, index, kPaletteText);
            grid->SetItemBkColor(rowId, index, cell.background);
        }
    }
}

void CRZFinanceJournalMgSubDlg::OnItemChanged(int code, int id)
{
    CControlItem* item = FindItemById(id);
    if (item != nullptr && item->name == "department_id" &&
        item == FindItemIn(m_queryContainerName, "department_id")) {
        m_record.SetValue("department_id", item->GetValue());
        QueryPageAccountSets();
        if (m_monthly)
            QueryAccountingItems("accounting_item_code");
        else
            QueryBalance();
    }
    CRZMainClientSubDlg::OnItemChanged(code, id);
}

void CRZFinanceJournalMgSubDlg::OnListActivate(int code, int listId)
{
    if (m_monthly) {
        CRZMainClientSubDlg::OnListActivate(code, listId);
        return;
    }
    const CControlItem* list = FindItemById(listId);
    if (list != nullptr && list->type == ControlKind::List && list->window != nullptr)
        OpenVoucher(false);
}

int CRZFinanceJournalMgSubDlg::OnCommandId(int code, int id)
{
    // A command reaches here from its button, a key or a post: the right is checked again.
    if (ToolRefused(Def()->tools, id))
        return 1;
    if (m_monthly)
        return OnMonthlyCommand(code, id);
    switch (id) {
    case kCmdNew:
        OpenVoucher(true);
        return 1;
    case kCmdView:
        OpenVoucher(false);
        return 1;
    case kCmdInternalTransfer: {
        DialogOpenArgs args = SizedOpenArgs(this, 800, 600);
        args.newRecord = true;
        (void)OpenDialogModal("CRZFinanceTransferDlg", args);
        return 1;
    }
    case kCmdAccountSets:
        OpenAccountSets();
        return 1;
    case kCmdQuery:
        QueryBalance();
        OnQuery(code, id);
        return 1;
    case kCmdInvalidate:
        InvalidateOpenVouchers();
        return 1;
    case kCmdPrintList:
        PrintPreview("journal_list", CString());
        return 1;
    default:
        return CRZMainClientSubDlg::OnCommandId(code, id);
    }
}

int CRZFinanceJournalMgSubDlg::OnMonthlyCommand(int code, int id)
{
    switch (id) {
    // The page has no voucher editor: 新建 and 查看 are taken and do nothing.
    case kCmdNew:
    case kCmdView:
        return 1;
    case kCmdAccountSets:
        OpenAccountSets();
        return 1;
    default:
        return CRZMainClientSubDlg::OnCommandId(code, id);
    }
}

void CRZFinanceJournalMgSubDlg::OpenAccountSets()
{
    DialogOpenArgs args = SizedOpenArgs(this, 800, 600);
    (void)OpenDialogModal("CAccountSetMgDlg", args);
}

void CRZFinanceJournalMgSubDlg::InvalidateOpenVouchers()
{
    (void)AskAndPostActingRows(*this, m_apiPaths[kPathInvalidate], kList,
                               "您确认要【作废】所选的%d条记录吗？",
                               [](const CRZTable& row, bool) { return JournalCanInvalidate(row); });
}

void CRZFinanceJournalMgSubDlg::OpenVoucher(bool isNew)
{
    CFinanceJournalDlg voucher(this);
    if (isNew) {
        voucher.m_editNew = 1;
    } else {
        const CRZTable* row = GetCurrentRecord(FindItem(kList));
        if (row == nullptr)
            return;
        voucher.SetRecordId(row->GetValue("id").str().c_str());
        voucher.m_record.SetValue("department_id", row->GetValue("department_id"));
    }
    voucher.SetDialogSize(720, 530);
    (void)voucher.DoModal();
    if (voucher.GetSafeHwnd())
        voucher.DestroyWindow();
}

void CRZFinanceJournalMgSubDlg::AdjustLayout(ListLayoutPlan& plan)
{
    plan.rowPitch = 40;
    plan.checkRoomAfter = 6;
}

template <>
const PageRegistration kPageRegistration<CRZFinanceJournalMgSubDlg>{[] {
    // The page's tab in the tab area and its tile in the menu.
    static constexpr PageEntry kRow = {.id = 250,
                                       .keys = "rz_finance_journal_mg",
                                       .title = "日记账",
                                       .className = "CRZFinanceJournalMgSubDlg",
                                       .tile = {.icon = 361, .iconColor = kPaletteTomato2Tile}};
    RegisterPage<CRZFinanceJournalMgSubDlg>(kRow);
}};
