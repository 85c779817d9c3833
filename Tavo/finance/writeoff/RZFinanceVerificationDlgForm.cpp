// The form of the document write-off: paths, titles and query words by document table and fee
// kind, then the document block and, for a fee, the write-off block in their fixed order.

#include "Tavo/finance/writeoff/RZFinanceVerificationDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/core/Session.h"
#include "Tavo/finance/statements/WriteOffChecks.h"
#include "Tavo/finance/writeoff/DocumentWriteOffTables.h"
#include "Tavo/framework/dialog/DateOffsets.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/dialog/RequestedSize.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/schema/registry/UITableDef.h"
#include "platform/base/CodePage.h"

namespace
{

// The distance from one row to the next. Fields are 4 less in height, which leaves a gap between
// rows.
constexpr int kDocRow = 32;

// Places a caption and its value side by side on one row. The last argument is the absolute right
// edge, not a width: with x 20, a caption width of 73 and right 240, the caption spans 20 to 93
// and the value 93 to 240.
CControlItem* AddDocField(CControlItem* block, const char* name, const CString& caption, const char* dbType,
                          const char* kind, int length, int x, int y, int captionWidth, int right)
{
    CControlItem* item = block->AddItem(name, caption, nullptr, dbType, kind, length);
    if (item == nullptr)
        return nullptr;
    item->name_rc.SetRect(x, y, x + captionWidth, y + kDocRow - 4);
    item->value_rc.SetRect(x + captionWidth, y, right, y + kDocRow - 4);
    return item;
}

// Adds an item without a caption or a place on the form. Value and default are set alike, so it
// starts out equal to its default.
void AddDocHidden(CControlItem* block, const char* name, const char* dbType, const CString& value)
{
    if (CControlItem* item = block->AddItem(name, nullptr, nullptr, dbType, nullptr, 0)) {
        item->value = value;
        item->default_value = value;
    }
}

// Gives an item its starting value, also as the default. For the closing box this default is what
// OnItemModified compares with. A null item is ignored.
void SetDocStart(CControlItem* item, const CString& value)
{
    if (item != nullptr) {
        item->default_value = value;
        item->value = value;
    }
}

} // namespace

void CRZFinanceVerificationDlg::BuildForm()
{
    const DocumentWriteOffTable* row = FindDocumentWriteOffTable(m_documentTable);
    m_known = row != nullptr;
    if (!m_known)
        return;
    // Has to come before the fee kind is used: it may rename m_feeKind, and the column lookup and
    // the item names below need the final name. It also sets m_tableName.
    UseDocumentPaths(*row);

    const bool closeRight = HasPermission(row->closeRight);
    const UITableDef* layout = theTableContainer.FindUITable(row->uiTable);
    // The fee's caption is the display name of its column in the table's layout. Without a layout,
    // a column or a name, a general word for fees stands in.
    const CControlItem* feeColumn = layout != nullptr ? layout->FindColumn(m_feeKind.str().c_str()) : nullptr;
    m_feeCaption =
        feeColumn != nullptr && !feeColumn->displayname.IsEmpty() ? feeColumn->displayname : "费用";
    // The field captions add their own colon, so any colon from the layout is dropped here to
    // avoid a double one.
    m_feeCaption.Remove(':');

    const CString title = row->title;
    if (IsClosing())
        m_captionText = "整单结清";
    else if (IsReopening())
        m_captionText = "取消结清";
    else
        m_captionText = "费用核销";

    // A width of 500 leaves 440 for the grid: captions of 73 and values of 147. Starting at x 20,
    // the right half then begins at 240 and the grid ends at 460.
    const int width = RequestedWidthOr(*this, 500) - 60;
    const DocGrid grid{m_buttonMargin[0] + 10, width / 6, width / 2 - width / 6};
    int y = m_buttonMargin[1] > 0 ? m_buttonMargin[1] : 10;

    CString notice;
    if (IsClosing())
        notice = title + "【整单】结清";
    else if (IsReopening())
        notice = title + "【取消】结清";
    else
        notice = "【" + m_feeCaption + "】核销";
    CControlItem* titleItem =
        AddTextItem(m_buttonMargin[0], y, grid.End() - m_buttonMargin[0], kDocRow, "title_notice", notice);
    titleItem->text_color = kPaletteRequiredCaption;
    titleItem->name_font_size = 12;
    y += kDocRow;
    y = AddDocumentBlock(*row, grid, y, closeRight);

    // Starts empty. OnItemModified finds this item by its name "notice" and writes its message
    // about the closing box there.
    CControlItem* warning = AddTextItem(grid.x, y, grid.End() - grid.x, 2 * kDocRow, "notice", "");
    warning->text_color = kPaletteRequiredCaption;
    warning->name_font_size = 12;
    AddSaveExitButtons(false);
    // m_tableName is the write-off block for a fee and the document block otherwise, so just the
    // block that is to be saved gets this styling.
    if (CControlItem* main = FindItem(m_tableName))
        StyleFormItems(main);
}

// Takes the paths from the table's row, then applies the exceptions by table and mode, and last
// the closing or reopening path. That order lets closing and reopening win over a path chosen for
// a fee.
void CRZFinanceVerificationDlg::UseDocumentPaths(const DocumentWriteOffTable& row)
{
    const bool dc = m_dcMode != 0;
    const std::string name = m_documentTable.str();
    m_apiPaths[kPathMainQuery] = row.queryPath;
    m_apiPaths[kPathClose] = row.closePath;
    m_apiPaths[kPathUnclose] = row.unclosePath;
    // These two paths may be null in the row and are then kept as empty text.
    m_apiPaths[kPathVerify] = row.verifyPath != nullptr ? row.verifyPath : "";
    m_apiPaths[kPathUnverify] = row.unverifyPath != nullptr ? row.unverifyPath : "";
    CString writeOffPath = row.writeOffPath;
    CString queryType = "fee|finance";
    if (name == "RZ_TRANSPORT_ORDER" && dc) {
        m_apiPaths[kPathMainQuery] = "/api/queryInboundRZTransportOrder";
        writeOffPath = "/api/verificationRCollect";
    } else if (name == "RZ_SHIPPING_ORDER" || name == "RZ_SHIPPING_ORDER_RECEIPT") {
        // In dc mode only these two fees use the collection paths; the others keep the row's
        // paths. Outside dc mode the paths stay and the query type becomes
        // "fee|finance|settlement".
        if (dc && (m_feeKind == "collect" || m_feeKind == "collection_fee")) {
            writeOffPath = "/api/verificationCollection";
            m_apiPaths[kPathMainQuery] = "/api/queryCollection";
        } else if (!dc) {
            queryType += "|settlement";
        }
    } else if (name == "RZ_DRAYAGE_ORDER_RELATE_GOODS") {
        queryType += "|d_order";
    } else if (name == "RZ_DISTRIBUTION_FEE") {
        queryType += dc ? "|in" : "|out";
        // The general r_ names become the table's own fee names, and the two fees map in opposite
        // ways: in dc mode the total becomes c_total_fee but the damage o_damaged_fee. Changing
        // m_feeKind itself makes the items, the amounts read and the fee_type sent agree.
        if (m_feeKind == "r_total_fee")
            m_feeKind = dc ? "c_total_fee" : "o_total_fee";
        else if (m_feeKind == "r_damaged_fee")
            m_feeKind = dc ? "o_damaged_fee" : "c_damaged_fee";
    } else if (name == "RZ_EXPENSE" || name == "DISPATCH_EXPENSE") {
        // Replaces the whole query type, where the cases above add to it.
        queryType = "v";
    }
    if (IsClosing())
        writeOffPath = row.closePath;
    else if (IsReopening())
        writeOffPath = row.unclosePath;
    // Both paths are set alike, so the request goes to the same place whether it is saved as new
    // or as a change.
    m_apiPaths[kPathInsert] = writeOffPath;
    m_apiPaths[kPathUpdate] = writeOffPath;
    m_queryType = queryType;
    // Closing and reopening save the document block itself; a fee is saved through the separate
    // write-off block.
    m_tableName = IsClosing() || IsReopening() ? m_documentTable : CString(kWriteOffBlock);
}

int CRZFinanceVerificationDlg::AddDocumentBlock(const DocumentWriteOffTable& row, const DocGrid& grid, int y,
                                                bool closeRight)
{
    const bool dc = m_dcMode != 0;
    auto* document = new CControlItem;
    document->name = m_documentTable;
    document->type = "table";
    document->db_type = "table";
    AddItem(document);
    AddDocHidden(document, "id", "id", m_documentId);
    AddDocHidden(document, "department_id", "id", m_departmentId);
    // The site and the oil card number are hidden holders: OnQueryFinished copies them from here
    // into the write-off block once the document has loaded.
    AddDocHidden(document, "site_id", "id", "");
    AddDocHidden(document, "is_closed", "bool", "0");
    AddDocHidden(document, "oil_card_number", "string", "");
    AddDocField(document, row.numberField, row.numberCaption, "string", "edit", 0, grid.x, y, grid.caption,
                grid.RightX())
        ->fmt |= kFmtReadOnly;
    AddDocField(document, row.dateField, row.dateCaption, "string", "edit", 0, grid.RightX(), y, grid.caption,
                grid.End())
        ->fmt |= kFmtReadOnly;
    y += kDocRow;
    const DocumentCounterpart counterpart = DocumentCounterpartOf(m_documentTable, m_feeKind, dc);
    // Kept so that OnQueryFinished knows which document field to copy into the target of the
    // write-off.
    m_counterpartField = counterpart.field;
    AddDocField(document, counterpart.field.str().c_str(), counterpart.caption, "string", "edit", 64, grid.x,
                y, grid.caption, grid.End())
        ->fmt |= kFmtReadOnly;
    y += kDocRow;

    // Closing adds a remark and a date, and a fee adds its amounts and the write-off block.
    // Reopening adds nothing more.
    if (IsClosing()) {
        AddDocField(document, "closed_remark", "结清备注:", "string", "edit", 255, grid.x, y, grid.caption,
                    grid.End());
        y += kDocRow;
        CControlItem* date = AddDocField(document, "closed_date", "结清日期:", "datetime", "date", 0, grid.x,
                                         y, grid.caption, grid.RightX());
        SetDocStart(date, FormatDateTimeOffset(0).c_str());
        y += kDocRow;
    } else if (!IsReopening()) {
        // The fee and its "v_" partner, the sum already written off, must keep these names:
        // DocumentValue looks them up to work out what is still open.
        const std::string fee = m_feeKind.str();
        AddDocField(document, fee.c_str(), m_feeCaption + ":", "money", "edit", 0, grid.x, y, grid.caption,
                    grid.RightX())
            ->fmt |= kFmtReadOnly;
        AddDocField(document, ("v_" + fee).c_str(), m_feeCaption + "已核:", "money", "edit", 0, grid.RightX(),
                    y, grid.caption, grid.End())
            ->fmt |= kFmtReadOnly;
        y += kDocRow + 10;
        AddWriteOffBlock(grid.x, y, grid.caption, grid.value, closeRight);
        // Matches the six rows AddWriteOffBlock lays out, 192 in height. The last one is the
        // closing box, and its space is kept even when the user has no right to it.
        y += 6 * kDocRow;
    }
    return y;
}

void CRZFinanceVerificationDlg::AddWriteOffBlock(int x, int y, int caption, int value, bool closeRight)
{
    // The same measures as the document block, so the columns of both blocks line up.
    const DocGrid grid{x, caption, value};
    auto* block = new CControlItem;
    block->name = kWriteOffBlock;
    block->type = "table";
    block->db_type = "table";
    AddItem(block);
    const std::string fee = m_feeKind.str();

    AddDocHidden(block, "site_id", "id", "");
    AddDocHidden(block, "fee_name", "string", platform::GbkToUtf8String(m_feeCaption.str()).c_str());
    AddDocField(block, "amount", "核销金额:", "money", "edit", 12, grid.x, y, caption, grid.RightX());
    CControlItem* payment = AddDocField(block, "payment_type", "支付方式:", "string", "combo", 0,
                                        grid.RightX(), y, caption, grid.End());
    SetConstantLookup(payment, "payment_type", kFmtCoded);
    payment->value_color = kPaletteRequiredCaption;
    // An oil card fee starts with the matching payment type; for other fees the choice starts
    // empty.
    SetDocStart(payment, fee == "oil_card" ? "oil_card" : "");
    y += kDocRow;

    AddDocField(block, "accounting_voucher", "会计凭证:", "string", "edit", 64, grid.x, y, caption,
                grid.RightX());
    CControlItem* receiver = AddDocField(block, "receiver_name", "经手人:", "string", "edit", 16,
                                         grid.RightX(), y, caption, grid.End());
    SetDocStart(receiver, CWriteOffChecks::UserDisplayName());
    AddDocHidden(block, "debit_id", "id", "");
    y += kDocRow;

    // A change of this field makes OnItemModified query the advances for the combo beside it.
    CControlItem* target =
        AddDocField(block, "target", "记账对象:", "string", "edit", 0, grid.x, y, caption, grid.RightX());
    target->value_color = kPaletteMarkedCaption;
    CControlItem* advances = AddDocField(block, "rest_amount", "预付款:", "string", "combo", 0, grid.RightX(),
                                         y, caption, grid.End());
    // The entries are described by their "rest" column and coded by "id".
    advances->table_descr_item_name = "rest";
    advances->table_code_item_name = "id";
    advances->value_color = kPaletteEmphasisCaption;
    advances->name_font_size = 12;
    advances->name_font_weight = 800;
    GetOrAddTableContainer(*advances);
    y += kDocRow;

    CControlItem* date =
        AddDocField(block, "op_time", "核销日期:", "datetime", "date", 0, grid.x, y, caption, grid.RightX());
    SetDocStart(date, FormatDateTimeOffset(0).c_str());
    // The account set exists only while the journal is on. OnInitDialog and SaveForm test for the
    // item itself, so without it they neither query nor remember account sets.
    if (CWriteOffChecks::IsJournalOn()) {
        CControlItem* accountSet = AddDocField(block, "account_set_id", "选择帐套:", "id", "combo", 0,
                                               grid.RightX(), y, caption, grid.End());
        CWriteOffChecks::UseAccountSetLookup(*accountSet);
        m_accountSetKey = CWriteOffChecks::AccountSetKey(m_documentTable);
        // Starts with the account set remembered under this document table's key.
        SetDocStart(accountSet, CWriteOffChecks::RememberedAccountSet(m_accountSetKey));
        GetOrAddTableContainer(*accountSet);
    }
    y += kDocRow;

    AddDocField(block, "remark", "核销备注:", "string", "edit", 255, grid.x, y, caption, grid.End());
    y += kDocRow;

    // Without the closing right neither the box nor its remark is created, so the code that uses
    // them has to look them up by name first.
    if (closeRight) {
        CControlItem* box = block->AddItem(("is_" + fee + "_closed").c_str(), m_feeCaption + "结清", nullptr,
                                           "bool", "checkbox", 0);
        box->name_rc.SetRect(grid.x, y, grid.RightX(), y + kDocRow - 4);
        // The box takes the whole left half, so caption and value share one rectangle.
        box->value_rc = box->name_rc;
        // Without a session the box starts unticked. A box that starts ticked is at its default
        // and so not modified, which keeps its remark disabled.
        SetDocStart(box, theSession != nullptr && theSession->verificationDefaultClosed ? "1" : "0");
        AddDocField(block, (fee + "_closed_remark").c_str(), "结清备注:", "string", "edit", 255,
                    grid.RightX(), y, caption, grid.End());
    }
}
