// The ownership transfer form: configuration, the form, the button row, opening in either mode,
// the source customer's rates, the stored transfer's lines, saving once and the printed page.

#include "Tavo/wms/transfers/RZWMSTransferDlg.h"
#include "Tavo/framework/items/ListItem.h"
#include "Tavo/schema/registry/ItemFlags.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/RequestedSize.h"
#include "Tavo/framework/forms/FormFields.h"
#include "Tavo/framework/forms/ListDialogSetUp.h"
#include "Tavo/framework/items/FormItem.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/schema/registry/UITableDef.h"
#include "platform/base/CodePage.h"
#include "platform/system/SysTime.h"
#include "src/dates/DateTime.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <ctime>
#include <string>

namespace
{

constexpr const char* kTransferTable = "WMS_TRANSFER";
// One name serves as the rates' request tag, as the test in the reply handlers and as the holder
// item added in BuildForm. The three have to stay equal.
constexpr const char* kTransferRates = "customer_rate";
constexpr int kTransferMargin = 10;
// A row takes 36 px and its field 30 px, which leaves a gap of 6 px between rows.
constexpr int kTransferFieldHeight = 36;
constexpr int kTransferCaptionBand = 30;

// Two cells a row under the title: date and batch, the two customers, the remark.
constexpr FormGrid kTransferGrid{.left = kTransferMargin,
                                 .top = kTransferMargin + 54,
                                 .captionWidth = 90,
                                 .valueWidth = 280,
                                 .rowHeight = kTransferFieldHeight,
                                 .fieldHeight = kTransferFieldHeight - 6};
// Each position is row, then column. The batch and the source customer are read-only: the user
// chooses only the date, the target customer and the remark.
constexpr FormField kTransferFields[] = {
    {.name = "op_time", .kind = "datetime", .at = {0, 0}},
    {.name = "batch_number", .fmt = kFmtReadOnly, .at = {0, 1}},
    {.name = "customer_name", .fmt = kFmtReadOnly, .at = {1, 0}},
    {.name = "to_customer_name", .kind = "combo", .at = {1, 1}},
    {.name = "remark", .at = {2, 0}},
};

// The order here is the column order on screen and on the printed page, which takes the same list
// and drops created_time.
constexpr const char* kTransferColumns[] = {
    "number",      "model", "spec",   "batch",  "grade",        "to_grade",  "warehouse_location_code",
    "quantity",    "piece", "weight", "volume", "transfer_fee", "total_fee", "remark",
    "created_time"};

} // namespace

// The form's measures, shared by the parts that lay it out.
struct TransferFormMeasures {
    int width;
    // At a height of 760 the button band starts at 760 - 30 - 50 = 680, and the grid of lines ends
    // at that same height.
    int height;
    int margin = kTransferMargin;
    // The remark's row, the third of the grid.
    [[nodiscard]] int RemarkTop() const { return kTransferGrid.RowTop(2); }
    // The band of buttons under the lines.
    [[nodiscard]] int ButtonBandTop() const { return height - kTransferCaptionBand - 50; }
};

// The query path set here serves for reading a stored transfer's lines, and the insert path is the
// one SaveForm posts to.
CRZWMSTransferDlg::CRZWMSTransferDlg(CWnd* owner) : CRZBaseDlg(kEmptyTemplate, owner)
{
    SetUpListDialog(*this, "商品过户", kTransferTable, kGoodsList, "/api/queryWMSTransfer");
    m_apiPaths[kPathInsert] = "/api/insertWMSTransfer";
    m_buttonMargin[3] = 50;
    m_printType = "wmns_transfer";
}

CRZWMSTransferDlg::~CRZWMSTransferDlg() = default;

// Mode 1 opens the form for entry with the opener's customer as the source; any other mode shows a
// stored transfer by its id. Without an id nothing is loaded later. The caller owns the returned
// form.
std::unique_ptr<CMyDialog> CRZWMSTransferDlg::MakeForOpener(const DialogOpenArgs& args)
{
    auto form = MakeWithOpenArgs<CRZWMSTransferDlg>(args);
    form->entryMode = args.mode == 1 ? 1 : 0;
    if (form->entryMode) {
        form->m_record.SetValue("customer_name", args.GetField("customer_name"));
        form->m_record.SetValue("customer_id", args.GetField("customer_id"));
        form->sourceCustomerId = args.GetField("customer_id");
    } else if (args.HasField("id")) {
        form->SetRecordId(args.GetField("id").str().c_str());
    }
    // A missing or zero size falls back to 1200 by 760 before it is fitted to the screen.
    const CSize size =
        form->FitSizeToScreen(args.width > 0 ? args.width : 1200, args.height > 0 ? args.height : 760);
    form->SetDialogSize(size.cx, size.cy);
    return form;
}

// The form, the delete button and the list are looked up before they are added, so what already
// stands is not added twice. The fields must be in the form before they are styled and adopted.
void CRZWMSTransferDlg::BuildForm()
{
    UseRequestedSizeForLayout();
    const TransferFormMeasures measures{RequestedWidthOr(*this, 1200), RequestedHeightOr(*this, 760)};
    if (!FindItem(m_tableName)) {
        CControlItem* form = NewFormItem(m_tableName, "table");
        AddItem(form);
        BuildTransferFields(*form);
        StyleFormItems(form);
        AdoptChildren(form);
    }
    AddTitle(measures);
    // Lines can be removed only while a transfer is being entered, so a stored one never gets this
    // button.
    if (entryMode && !FindItemById(kCmdDeleteRow))
        (void)AddButtonItem("delete_button", "删除行", kCmdDeleteRow, measures.margin,
                            measures.RemarkTop() + 48, 70, 22);
    if (!FindItem(m_mainListName))
        AddLinesList(measures);
    LayoutButtonRow();
    AddHolderItem(kTransferRates);
}

void CRZWMSTransferDlg::BuildTransferFields(CControlItem& form)
{
    // The ids travel as hidden items without caption or size. The department comes from the
    // record, the warehouse from the session and the customer from the opener; "id" starts empty.
    for (const char* name : {"id", "department_id", "warehouse_id", "customer_id"}) {
        CControlItem* hidden = form.AddItem(name, "", "", "id", "", 0);
        if (hidden && std::string(name) == "department_id")
            hidden->value = m_record.GetValue("department_id");
        if (hidden && std::string(name) == "warehouse_id")
            hidden->value = DialogEnvironment().GetCurrentWarehouseId();
        if (hidden && std::string(name) == "customer_id")
            hidden->value = sourceCustomerId;
    }
    PlaceFormCells(*this, form, theTableContainer.FindUITable("ui_table_wms_transfer"), kTransferGrid,
                   kTransferFields);
    for (const char* required : {"op_time", "customer_name", "to_customer_name"}) {
        if (CControlItem* item = form.FindItemSz(required)) {
            item->valuealign |= kAlignRequired;
            item->text_color = kPaletteRedText;
        }
    }
    // A new transfer starts at the current time. A stored one is left without a preset, so the
    // present time is never shown as its date.
    if (CControlItem* when = form.FindItemSz("op_time"); when && entryMode) {
        when->value = FormatTime(GetWallClockTime()).c_str();
        when->default_value = when->value;
    }
    if (CControlItem* source = form.FindItemSz("customer_name"))
        source->value = m_record.GetValue("customer_name");
    // Code and description are both the customer's name, so the combo's value is a name and not an
    // id. SaveForm relies on this when it compares source and target and when it fills the
    // request.
    if (CControlItem* target = form.FindItemSz("to_customer_name")) {
        target->table_name = "RZ_CUSTOMER";
        target->table_code_item_name = "name";
        target->table_descr_item_name = "name";
        target->db_type = "string";
        (void)GetOrAddTableContainer(*target);
    }
}

void CRZWMSTransferDlg::AddTitle(const TransferFormMeasures& measures)
{
    // The title stands beside the form: a stored transfer's reply never empties it.
    if (FindItem("title"))
        return;
    const int margin = measures.margin;
    auto* title = new CControlItem;
    title->name = "title";
    title->type = "title";
    // The record holds the title as UTF-8, while the caption shown is GBK, so it is converted on
    // the way out.
    title->displayname = platform::Utf8ToGbkString(m_record.GetValue("title").str()).c_str();
    title->name_rc = CRect(margin, margin, measures.width - margin, margin + 72);
    title->name_font_name = "微软雅黑";
    title->name_font_size = 18;
    title->name_font_weight = 600;
    title->namealign = kAlignMiddle | kAlignCenter;
    AddItem(title);
}

void CRZWMSTransferDlg::AddLinesList(const TransferFormMeasures& measures)
{
    const int margin = measures.margin;
    auto* list =
        NewListItem(m_mainListName, "WMS_GOODS_STOCK", "ui_table_wms_goods_stock_with_goods", CString());
    list->bk_color = kPaletteGrey230Back;
    // The form chooses the default columns (BuildListColumns).
    list->fmt |= kFmtOwnColumns;
    // The grid starts 84 px below the top of the remark's row. Its caption takes the last 24 px of
    // that space.
    const int listTop = measures.RemarkTop() + 84;
    list->name_rc = CRect(margin, listTop - 24, measures.width - margin, listTop);
    list->value_rc = CRect(margin, listTop, measures.width - margin, measures.ButtonBandTop());
    AddItem(list);
    // The control can be created only once the dialog has its window. Before that the item alone
    // is added.
    if (GetSafeHwnd())
        CreateItem(list);
    AddLayoutButtons(list, true);
    AlignListColumns(list);
    (void)GetOrAddTableContainer(*list);
}

// The x position moves on even when a button already exists, so the places do not depend on what
// was added before. At 1200 by 760 an entry form has 添加 at x 18, 保存 at 99 and 打印 at 180, all at y
// 690. A stored transfer has 打印 at 18. 退出 is measured from the right edge and starts at 1200 - 10
// - 9 - 72 = 1109.
void CRZWMSTransferDlg::LayoutButtonRow()
{
    const TransferFormMeasures measures{RequestedWidthOr(*this, 1200), RequestedHeightOr(*this, 760)};
    const int y = measures.ButtonBandTop() + 10;
    int x = measures.margin + 8;
    if (entryMode) {
        if (!FindItemById(kCmdAdd))
            (void)AddButtonItem("add_button", "添加", kCmdAdd, x, y, 72, 30);
        x += 81;
        if (!FindItemById(kCmdSave))
            (void)AddButtonItem("save_button", "保存", kCmdSave, x, y, 72, 30);
        x += 81;
    }
    if (!FindItemById(kCmdPrintList))
        (void)AddButtonItem("print_button", "打印", kCmdPrintList, x, y, 72, 30);
    if (!FindItemById(kCmdExit))
        (void)AddButtonItem("exit_button", "退出", kCmdExit, measures.width - measures.margin - 9 - 72, y, 72,
                            30);
}

// The title goes into the record before BuildForm, because AddTitle reads it from there. The
// queries are sent last, when the items that receive their rows exist.
BOOL CRZWMSTransferDlg::OnInitDialog()
{
    const CDialogEnvironment& session = DialogEnvironment();
    // The department's title (GBK, its company's name when it has none) joined in GBK, kept as
    // UTF-8 like every record value.
    const std::string title = session.GetWmsEditorOptions().formTitle.str() + "过户单";
    m_record.SetValue("title", platform::GbkToUtf8String(title).c_str());
    // A copy is kept outside the record for the printed page.
    titleText = m_record.GetValue("title");
    m_record.SetValue("order_type", "transfer");
    BuildForm();
    AddTotalsBar(2, 30, TRUE, FALSE, TRUE);
    (void)CRZBaseDlg::OnInitDialog();
    // The whole form is switched first and the two fixed fields are switched off after it. In the
    // other order an entry form would open them again.
    CControlItem* form = FindItem(m_tableName);
    if (form)
        item_windows::Enable(*form, entryMode ? TRUE : FALSE);
    for (const char* fixed : {"batch_number", "customer_name"}) {
        if (CControlItem* item = form ? form->FindItemSz(fixed) : nullptr)
            item_windows::Enable(*item, FALSE);
    }
    // Entry needs the customers to choose from and the source customer's rates. A stored transfer
    // needs only its record, whose arrival then starts the query for its lines in OnQueryFinished.
    if (entryMode) {
        QueryCustomers("to_customer_name", CString(), CString());
        QueryRates(0);
    } else if (IsPositiveIntString(m_record.GetValue("id").str())) {
        ReloadRecord(CString());
    }
    UpdateButtons();
    return TRUE;
}

// Offset 0 starts a new run with a fresh sequence number. The later chunks of 40 reuse it, so they
// belong to the same request.
void CRZWMSTransferDlg::QueryRates(int offset)
{
    CAPPParamItem params;
    params.AddChild("customer_name", m_record.GetValue("customer_name").str());
    params.AddChild("t", "1");
    params.AddChild("department_id", m_record.GetValue("department_id").str());
    if (offset == 0)
        rateSeq = ++m_nextControlId;
    (void)PostRequest(rateSeq, "/api/queryWMSRate", kTransferRates, kFlagQuiet, &params, offset, 40);
}

void CRZWMSTransferDlg::OnQueryReply(CAPPParamItem* reply)
{
    const std::string tag = GetParamValue(reply, "tag");
    if (reply && tag == kTransferRates && ReplySucceeded(reply)) {
        // A full chunk may not be the last: the rate rows are paged until a short one.
        const int offset = GetReplyOffset(reply);
        const int rows = GetReplyRows(reply);
        // Rows 0 to 39 arriving in full lead to a request at offset 40; if that brings 17, the run
        // ends and the reply goes to the base. Paging also ends at m_autoLoadLimit. A middle chunk
        // returns early, so its rows are stored without passing through the base's handling of a
        // finished reply.
        if (rows >= 40 && offset + rows < m_autoLoadLimit) {
            OnQueryData(reply);
            QueryRates(offset + rows);
            return;
        }
    }
    CRZBaseDlg::OnQueryReply(reply);
}

// The tag tells which of three queries ended: the rates, the transfer itself or its lines. They
// form a chain for a stored transfer: its record brings the batch number, the batch number selects
// the lines, and the lines are summed.
void CRZWMSTransferDlg::OnQueryFinished(int code, const char* tag)
{
    const std::string name = tag ? tag : "";
    if (name == kTransferRates) {
        // An answer, or its failure: 添加 waits for one of them.
        ratesReady = 1;
        UpdateButtons();
        return;
    }
    if (name == m_tableName.str()) {
        // Without the transfer's record there is nothing to select lines by, so a failed query
        // stops here.
        if (code != 0)
            return;
        CAPPParamItem params;
        params.AddChild("department_id", m_record.GetValue("department_id").str());
        // The batch number is preferred, as it covers the lines booked together. A transfer
        // without one is looked up by its own id.
        const CString batch = m_record.GetValue("batch_number");
        if (!batch.IsEmpty())
            params.AddChild("batch_number", batch.str());
        else
            params.AddChild("id", m_record.GetValue("id").str());
        m_record.SetValue("order_type", "transfer");
        (void)SendQuery(m_apiPaths[kPathMainQuery], m_mainListName, &params, 0, GetPageSize(), kFlagQuiet);
        return;
    }
    if (name == m_mainListName.str())
        SumGoodsQuantities(TRUE, FALSE);
}

// Used for the screen's grid and again by BuildPrintPage. Without a UI table the list is left
// without these columns.
void CRZWMSTransferDlg::BuildListColumns(CControlItem* list)
{
    const UITableDef* uiTable = list ? theTableContainer.FindUITable(list->ui_table.str()) : nullptr;
    if (!uiTable)
        return;
    for (const char* column : kTransferColumns)
        (void)AddTableItem(list, uiTable, column);
}

void CRZWMSTransferDlg::SetupEditableColumns(CControlItem* list)
{
    if (!list)
        return;
    if (CControlItem* column = list->FindItemSz("to_grade"))
        column->type = "edit";
}

// Once a save is on its way or has succeeded, adding, deleting and saving are all off. 添加 also
// waits for the rates, and 删除行 needs a selected row.
void CRZWMSTransferDlg::UpdateButtons()
{
    CMyListCtrl* grid = GetMainListControl();
    const bool locked = saved || saveSent;
    EnableItemById(kCmdDeleteRow, !locked && grid && grid->GetSelectedItem() > 0 ? TRUE : FALSE);
    EnableItemById(kCmdAdd, !locked && ratesReady ? TRUE : FALSE);
    EnableItemById(kCmdSave, !locked ? TRUE : FALSE);
}

// The conditions of UpdateButtons are tested again, since a command id can come in without its
// button. A blocked command still returns 1 and goes no further.
int CRZWMSTransferDlg::OnCommandId(int code, int id)
{
    switch (id) {
    case kCmdDeleteRow:
        if (entryMode && !saved && !saveSent)
            DeleteLine();
        UpdateButtons();
        return 1;
    case kCmdAdd:
        if (entryMode && ratesReady && !saved && !saveSent)
            AddStockLines();
        UpdateButtons();
        return 1;
    case kCmdSave:
        // A stored transfer swallows the save command instead of passing it to the base.
        if (!entryMode)
            return 1;
        return CRZBaseDlg::OnCommandId(code, id);
    case kCmdPrintList:
        PrintPreview(m_printType, CString());
        return 1;
    default:
        return CRZBaseDlg::OnCommandId(code, id);
    }
}

// Checks run from cheap to specific: the form's state, the required fields, then the two
// customers. The request holds one item per line, and each item repeats the form's customers, date
// and remark, so every line can be booked on its own.
void CRZWMSTransferDlg::SaveForm(int /*code*/, int /*id*/)
{
    if (!entryMode || saved || saveSent || m_tableName.IsEmpty() || !FindItem(m_tableName))
        return;
    if (!CheckRequiredFields())
        return;
    const char* form = m_tableName.str().c_str();
    const CString remark = GetItemValue(form, "remark");
    const CString when = GetItemValue(form, "op_time");
    const CString source = GetItemValue(form, "customer_name");
    const CString target = GetItemValue(form, "to_customer_name");
    // Both values are customer names, so equal names count as the same customer.
    if (source == target) {
        ShowWarning("转入客户不能与转出客户相同，请重新选择转入客户！");
        return;
    }
    CMyListCtrl* grid = GetMainListControl();
    if (!grid)
        return;
    CAPPParamItem request;
    CAPPParamItem* items = request.AddChild("items", "");
    for (int row = 0; row < grid->GetItemCount(); ++row) {
        const CRZTable* line = grid->GetItemDataAt(row);
        if (!line)
            continue;
        CAPPParamItem* item = items->AddChild("item", "");
        item->AddChild("customer_name", source.str());
        item->AddChild("to_customer_name", target.str());
        item->AddChild("op_time", when.str());
        item->AddChild("department_id", m_record.GetValue("department_id").str());
        // The figures come from the line's record rather than the grid's cells, so they go out as
        // stored and not as formatted for display.
        for (const char* field :
             {"quantity", "wms_gs_id", "piece", "weight", "volume", "transfer_fee", "total_fee"})
            item->AddChild(field, line->GetValue(field).str());
        item->AddChild("remark", remark.str());
    }
    // With no lines in the grid nothing is posted and the form stays open for editing.
    if (items->children.empty())
        return;
    // Set before posting, so a second click while the reply is awaited finds the form locked.
    saveSent = 1;
    UpdateButtons();
    PostSave(m_apiPaths[kPathInsert], m_tableName, &request, 0);
}

// Only a reply tagged with the form's own table changes the lock. On success the form stays locked
// for good; on failure saveSent is cleared while saved stays 0, so the user can correct the form
// and try again.
void CRZWMSTransferDlg::OnSaveFinished(int code, const char* tag, const char* api)
{
    if (tag && m_tableName == tag) {
        saveSent = 0;
        // Saved once: the same lines are never sent again from this form.
        if (code == 0)
            saved = 1;
    }
    CRZBaseDlg::OnSaveFinished(code, tag, api);
    UpdateButtons();
}

// The print type and the orientation are not used: this form has a single page layout.
CControlItem* CRZWMSTransferDlg::BuildPrintLayout(const CString& /*printType*/, int /*landscape*/)
{
    return BuildPrintPage();
}

// Builds the page as a new item tree on each call and hands it to the caller. The fields carry the
// same names as those on the form, which is how their values can be matched.
CControlItem* CRZWMSTransferDlg::BuildPrintPage()
{
    const int pageWidth = 2100;
    const int height = 1300;
    auto* page = new CControlItem;
    page->name = kTransferTable;
    page->table_name = kTransferTable;
    page->type = "note";
    page->db_type = "table";
    page->name_rc = CRect(0, 0, pageWidth, 0);
    page->value_rc = CRect(0, 0, pageWidth, height);
    for (const char* name : {"id", "department_id", "warehouse_id"})
        (void)page->AddItem(name, "", "", "id", "", 0);
    CControlItem* title = page->AddItem("title", "", "", "string", "text", 0);
    title->value = titleText;
    title->displayname = platform::Utf8ToGbkString(titleText.str()).c_str();
    title->namealign = kAlignCenter;
    title->SetFontSpec("微软雅黑", 18, 600, TRUE, FALSE);
    title->name_rc = CRect(120, 40, pageWidth - 120, 200);
    title->value_rc = title->name_rc;
    title->value_font_name = "微软雅黑";
    title->value_font_size = 18;
    title->value_font_weight = 600;
    title->valuealign = kAlignMiddle | kAlignCenter;
    // Places a caption 200 units wide with its value directly to the right, both 80 high. The item
    // is returned so that a caller can add flags.
    const auto field = [&](const char* name, const char* caption, int x, int y, int valueWidth) {
        CControlItem* item = page->AddItem(name, caption, "", "string", "edit", 0);
        item->name_rc = CRect(x, y, x + 200, y + 80);
        item->value_rc = CRect(x + 200, y, x + 200 + valueWidth, y + 80);
        return item;
    };
    int y = 220;
    (void)field("op_time", "过户日期:", 120, y, 600);
    y += 80;
    field("customer_name", "转出客户:", 120, y, 600)->fmt |= kFmtReadOnly;
    (void)field("to_customer_name", "转入客户:", 920, y, 600);
    y += 80;
    (void)field("remark", "备注:", 120, y, 1400);
    // The rows start at 220, 300 and 380. Another 180 for the remark's row and a gap puts the list
    // at 560, and it runs to 1300 - 60 = 1240.
    y += 80 + 100;
    CControlItem* list = page->AddItem(kGoodsList, "", "", "table", "list", 0);
    list->table_name = "WMS_GOODS_STOCK";
    list->ui_table = "ui_table_wms_goods_stock_with_goods";
    list->name_rc = CRect(120, y, pageWidth - 120, y);
    list->value_rc = CRect(120, y, pageWidth - 120, height - 60);
    BuildListColumns(list);
    // Removed before the widths are added up, so the other columns share the space it would have
    // taken.
    list->RemoveChildrenByName("created_time");
    // The columns share the grid's width in the proportions they have.
    int total = 0;
    for (const CControlItem* column : list->GetChildren())
        total += column->name_rc.Width();
    // A total of 0 would divide by zero, so columns without any width are left as they are.
    if (total > 0) {
        for (CControlItem* column : list->GetChildren()) {
            // Multiplying comes before dividing to keep the proportion in whole numbers. With a
            // total of 1200 a column of 100 becomes 100 * 1860 / 1200 = 155; dividing first would
            // give 100. Fractions are dropped, so the columns together never exceed the 1860
            // available.
            const int width = column->name_rc.Width() * (pageWidth - 240) / total;
            column->name_rc.right = column->name_rc.left + width;
        }
    }
    // Comes after the widths are final, since only the right edges were moved above.
    AlignListColumns(list);
    return page;
}
