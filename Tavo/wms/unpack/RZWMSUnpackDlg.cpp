/*
 * Runs the form that splits one stock item into equal portions and shows what stays with the
 * source. BuildLayout makes the fields under one table item, then OnInitDialog asks for the source
 * stock row or the stored unpack, and OnQueryData notes its arrival in m_sourceLoaded, without
 * which a new unpack cannot be saved. Edits arrive in OnItemModified, which recalculates the
 * remainder or starts the delayed location search. SaveForm reaches the base only after
 * ValidateForm has accepted the entries.
 */
#include "Tavo/wms/unpack/RZWMSUnpackDlg.h"

#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/RequestedSize.h"
#include "Tavo/framework/forms/FormFields.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/schema/registry/UITableDef.h"
#include "Tavo/wms/unpack/UnpackArithmetic.h"
#include "src/dates/DateTime.h"
#include "src/numbers/FixedPoint.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <cstdlib>
#include <span>
#include <string>
#include <string_view>

namespace
{

constexpr const char* kUnpackUITable = "ui_table_wms_unpack_list";
constexpr int kUnpackTop = 10;
constexpr int kUnpackRow = 34;
constexpr int kUnpackBox = 28;
constexpr int kUnpackLocationRows = 50;
constexpr int kUnpackQuietLookup = 3;
// Read-only for good, framed; framed only.
constexpr UINT kUnpackShownOnly = kFmtReadOnly | kFmtFramed;

// Rows 1 to 5 hold the source row, 7 and 8 the unpack: two fields a row, each half the form
// wide with its caption. The source warehouse goes under a caption of its own.
constexpr FormField kUnpackHalfFields[] = {
    {.name = "customer_name", .fmt = kUnpackShownOnly, .at = {0, 0}},
    {.name = "number", .fmt = kUnpackShownOnly, .at = {1, 0}},
    {.name = "name", .fmt = kUnpackShownOnly, .at = {1, 1}},
    {.name = "spec", .fmt = kUnpackShownOnly, .at = {2, 0}},
    {.name = "model", .fmt = kUnpackShownOnly, .at = {2, 1}},
    {.name = "batch", .fmt = kUnpackShownOnly, .at = {3, 0}},
    {.name = "pallet_number", .fmt = kUnpackShownOnly, .at = {3, 1}},
    {.name = "warehouse_name", .caption = "仓库:", .fmt = kUnpackShownOnly, .at = {4, 0}},
    {.name = "warehouse_location_code", .fmt = kUnpackShownOnly, .at = {4, 1}},
    {.name = "op_time", .kind = "datetime", .fmt = kFmtFramed, .at = {6, 0}},
    {.name = "quantity", .fmt = kFmtFramed, .at = {7, 0}},
    {.name = "un_warehouse_location_code", .kind = "combo", .fmt = kFmtFramed, .at = {7, 1}},
};
// Rows 9 to 11 hold the weights per single item, four fields a row: the source's, the unpacked
// part's (typed) and the rest's.
constexpr FormField kUnpackQuarterFields[] = {
    {.name = "item_weight", .fmt = kUnpackShownOnly, .at = {8, 0}},
    {.name = "item_gross", .fmt = kUnpackShownOnly, .at = {8, 1}},
    {.name = "item_tare", .fmt = kUnpackShownOnly, .at = {8, 2}},
    {.name = "item_volume", .fmt = kUnpackShownOnly, .at = {8, 3}},
    {.name = "item_un_weight", .fmt = kFmtFramed, .at = {9, 0}},
    {.name = "item_un_gross", .fmt = kFmtFramed, .at = {9, 1}},
    {.name = "item_un_tare", .fmt = kFmtFramed, .at = {9, 2}},
    {.name = "item_un_volume", .fmt = kFmtFramed, .at = {9, 3}},
    {.name = "item_r_weight", .fmt = kUnpackShownOnly, .at = {10, 0}},
    {.name = "item_r_gross", .fmt = kFmtFramed, .at = {10, 1}},
    {.name = "item_r_tare", .fmt = kFmtFramed, .at = {10, 2}},
    {.name = "item_r_volume", .fmt = kUnpackShownOnly, .at = {10, 3}},
};

// The y step before each row: the text row and the unpack's own rows stand further apart.
constexpr int kUnpackRowSteps[] = {0,          kUnpackRow, kUnpackRow, kUnpackRow, kUnpackRow, 68,
                                   kUnpackRow, 51,         kUnpackRow, kUnpackRow, kUnpackRow};

// Adds up the steps to the row, so changing one step moves the rows below it as well. Row 0 stands
// at 10, row 4 at 10 + 4 * 34 = 146, row 5 at 146 + 68 = 214 and row 7 at 214 + 34 + 51 = 299. The
// row must stay below 11, the number of steps.
int UnpackRowY(int row)
{
    int y = kUnpackTop;
    for (int n = 1; n <= row; ++n)
        y += kUnpackRowSteps[n];
    return y;
}

// The fields the form does not hold yet, each defined by its column before it joins the form
// (a field with a caption of its own by none), value wide after its caption, at its row and column.
void PlaceUnpackFields(CMyDialog& dialog, CControlItem& form, std::span<const FormField> fields, int left,
                       int caption, int value)
{
    const UITableDef* layout = theTableContainer.FindUITable(kUnpackUITable);
    for (const FormField& field : fields) {
        // Skipping what exists lets the layout run again without doubling a field.
        if (form.FindItemSz(field.name) != nullptr)
            continue;
        CControlItem* item = PlaceFormField(dialog, form, field.caption != nullptr ? nullptr : layout, field,
                                            {left + field.at.column * (caption + value),
                                             UnpackRowY(field.at.row), caption, value, kUnpackBox});
        if (item == nullptr)
            continue;
        // A field that still has no type after placing is treated as text.
        if (item->db_type.IsEmpty())
            item->db_type = "string";
        if (std::string_view(field.name) == CRZWMSUnpackDlg::kLocationTag) {
            // The found locations are offered by their code.
            item->table_code_item_name = "code";
            item->table_descr_item_name = "code";
        }
    }
}

// The order decides which warning comes up: a source weight of 10 less 3 portions of 4 leaves -2,
// and item_r_weight is named before any portion field is looked at.
constexpr const char* kNotNegativeFields[] = {"item_r_weight", "item_r_gross",   "item_r_tare",
                                              "item_r_volume", "item_un_weight", "item_un_gross",
                                              "item_un_tare",  "item_un_volume"};

// The fields whose change recalculates the remainder. item_r_gross can be typed too but is not
// among them, so a typed value stands until one of these changes and the recalculation may replace
// it.
bool StartsRecalc(std::string_view name)
{
    return name == "quantity" || name == "item_un_weight" || name == "item_un_gross" ||
           name == "item_un_tare" || name == "item_un_volume";
}

} // namespace

BEGIN_MESSAGE_MAP(CRZWMSUnpackDlg, CRZBaseDlg)
ON_WM_TIMER()
END_MESSAGE_MAP()

CRZWMSUnpackDlg::CRZWMSUnpackDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    m_captionText = "拆包信息";
    m_tableName = "WMS_UNPACK_LIST";
    m_apiPaths[kPathMainQuery] = "/api/queryWMSUnpackList";
    m_apiPaths[kPathInsert] = "/api/unpackWMSInventory";
    m_apiPaths[kPathInvalidate] = "/api/invalidWMSUnpackList";
    // BuildLayout also takes this entry as the side margin of the fields, so changing it moves the
    // whole form.
    m_buttonMargin[0] = 20;
    m_buttonMargin[3] = 50;
}

CRZWMSUnpackDlg::~CRZWMSUnpackDlg() = default;

std::unique_ptr<CMyDialog> CRZWMSUnpackDlg::MakeForOpener(const DialogOpenArgs& args)
{
    auto dialog = MakeWithOpenArgs<CRZWMSUnpackDlg>(args);
    if (args.HasField("id"))
        dialog->SetRecordId(args.GetField("id").str().c_str());
    // One missing dimension replaces both: a request of 900 by 0 gets 860 by 600 as fitted to the
    // screen, not 900 by 600.
    if (args.width <= 0 || args.height <= 0) {
        const CSize size = dialog->FitSizeToScreen(860, 600);
        dialog->SetDialogSize(size.cx, size.cy);
    }
    return dialog;
}

// The table item, its fields and the section title are each looked up before they are made, so a
// second run keeps what is there. Both field tables share the same margins and caption width,
// which keeps the half and quarter columns in line.
void CRZWMSUnpackDlg::BuildLayout()
{
    UseRequestedSizeForLayout();
    const int width = RequestedWidthOr(*this, 860);
    const int margin = m_buttonMargin[0];
    const int label = FitLabelWidth(60);
    // Worked for a width of 860, a margin of 20 and a label of 60: the caption is 75, a half value
    // 820 / 2 - 75 = 335 and a quarter value 820 / 4 - 75 = 130. The second half column then
    // starts at 20 + 410 = 430, as does the third quarter column.
    const int caption = label + label / 4;
    const int half = (width - 2 * margin) / 2 - caption;
    const int quarter = (width - 2 * margin) / 4 - caption;

    CControlItem* form = FindItem(m_tableName);
    if (form == nullptr) {
        form = new CControlItem;
        form->name = m_tableName;
        form->table_name = m_tableName;
        form->type = "table";
        form->db_type = "table";
        // Ids the form carries without showing them: OnInitDialog fills wms_goods_stock_id, and
        // SendLocationSearch reads warehouse_id.
        for (const char* hidden :
             {"warehouse_id", "wms_goods_stock_id", "left_wms_goods_stock_id", "unpack_wms_goods_stock_id"})
            (void)form->AddItem(hidden, "", "", "id", nullptr, 0);
        AddItem(form);
    }
    PlaceUnpackFields(*this, *form, kUnpackHalfFields, margin, caption, half);
    PlaceUnpackFields(*this, *form, kUnpackQuarterFields, margin, caption, quarter);
    if (FindItem("unpack_info") == nullptr)
        (void)AddTextItem(margin, UnpackRowY(5), width - 2 * margin, kUnpackBox, "unpack_info",
                          "单件货品拆分信息");
    StyleFormItems(form);
    AdoptChildren(form);
    AddSaveExitButtons(true);
}

// The layout comes first, so that the base initialises a form that has its fields and the values
// set below have somewhere to go. A new unpack then asks for the stock row, a stored one reloads
// by its own id; without a positive id no query is sent from here.
BOOL CRZWMSUnpackDlg::OnInitDialog()
{
    BuildLayout();
    CRZBaseDlg::OnInitDialog();
    SetItemValue(m_tableName, "op_time", CString(GetNowString().c_str()));
    if (m_editNew) {
        const CString stockId = m_record.GetValue("wms_goods_stock_id");
        SetItemValue(m_tableName, "wms_goods_stock_id", stockId);
        if (IsPositiveIntString(stockId.str())) {
            // The query goes out under the table's name, the tag by which OnQueryData recognises
            // the source row.
            CAPPParamItem params;
            params.AddChild("id", stockId.str());
            (void)SendQuery("/api/queryWMSLocationStock", m_tableName, &params, 0, 1, kUnpackQuietLookup);
        }
    } else if (IsPositiveIntString(m_record.GetValue("id").str())) {
        ReloadRecord(CString());
    }
    // Typing in the location pauses the search; the base's tick would send it at once.
    KillTimer(kSearchTimer);
    UpdateButtons();
    return TRUE;
}

// Handles two kinds of reply ahead of the base: the location search, which may be outdated, and
// the form's own row, which unlocks saving.
void CRZWMSUnpackDlg::OnQueryData(CAPPParamItem* reply)
{
    const std::string tag = GetParamValue(reply, "tag");
    // The number given to the search is compared before the base sees the reply: with m_lastSearch
    // at 3, a late answer numbered 2 is dropped and cannot replace the newer locations.
    if (tag == kLocationTag && std::atoi(GetParamValue(reply, "q_seq").c_str()) != m_lastSearch)
        return;
    const bool source = tag == m_tableName.str();
    if (source) {
        const CAPPParamItem* items = reply != nullptr ? reply->FindChild("items") : nullptr;
        // Only a reply with at least one item counts as loaded; an empty result leaves a new
        // unpack unsaveable.
        if (items != nullptr && items->FindChild("item") != nullptr)
            m_sourceLoaded = true;
    }
    CRZBaseDlg::OnQueryData(reply);
    // The stock row brings no time of its own: the unpack happens now.
    if (source && m_editNew)
        SetItemValue(m_tableName, "op_time", CString(GetNowString().c_str()));
    if (source)
        UpdateButtons();
}

void CRZWMSUnpackDlg::OnQueryFinished(int code, const char* tag)
{
    CRZBaseDlg::OnQueryFinished(code, tag);
    // The result code is not looked at, so a failed query renews the time as well. Other tags,
    // such as the location search, leave it alone. The tag may be null and is tested before the
    // comparison.
    if (tag != nullptr && m_tableName == tag && m_editNew)
        SetItemValue(m_tableName, "op_time", CString(GetNowString().c_str()));
    UpdateButtons();
}

void CRZWMSUnpackDlg::OnItemModified(int code, int id)
{
    const CControlItem* item = FindItemById(id);
    // Nothing starts while the form is only shown or while m_changeLock is held. RecalcRemainder
    // holds it during its own writes, which would otherwise come back here as edits. The base
    // still hears of each change.
    if (item != nullptr && !m_changeLock && (m_editNew || m_editModify)) {
        if (StartsRecalc(item->name.GetString())) {
            RecalcRemainder();
        } else if (item->name == kLocationTag) {
            // Each keystroke restarts the pause; the search goes when the typing stops.
            m_searchDue = true;
            SetTimer(kSearchTimer, kSearchPause);
        }
    }
    CRZBaseDlg::OnItemModified(code, id);
}

void CRZWMSUnpackDlg::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent != kSearchTimer) {
        CRZBaseDlg::OnTimer(nIDEvent);
        return;
    }
    // A Windows timer repeats until it is killed, so the first tick ends it. A tick already queued
    // at that moment can still arrive; m_searchDue is false by then and no second search goes out.
    KillTimer(kSearchTimer);
    if (m_searchDue) {
        m_searchDue = false;
        SendLocationSearch();
    }
}

// Looks up locations in the source row's warehouse by what has been typed so far. It reads the
// form when the pause ends, not when the key was pressed, so the latest text is sent.
void CRZWMSUnpackDlg::SendLocationSearch()
{
    const CString warehouseId = GetItemValue(m_tableName, "warehouse_id");
    const CString warehouseName = GetItemValue(m_tableName, "warehouse_name");
    CAPPParamItem params;
    CString typed = GetItemValue(m_tableName, kLocationTag);
    typed.Trim();
    // With the field empty or blank the request carries no code and is bounded by the warehouse
    // alone.
    if (!typed.IsEmpty())
        params.AddChild("code", typed.str());
    bool warehouse = false;
    if (IsPositiveIntString(warehouseId.str())) {
        params.AddChild("warehouse_id", warehouseId.str());
        warehouse = true;
    }
    if (!warehouseName.IsEmpty()) {
        params.AddChild("warehouse_name", warehouseName.str());
        warehouse = true;
    }
    // Without a warehouse id or name the search would not be tied to the source's warehouse, so
    // none is sent. m_lastSearch then stays as it is, and the reply to the previous search is
    // still accepted.
    if (!warehouse)
        return;
    // The number rises as the request is made, which outdates the replies still on their way.
    params.AddChild("department_id", DialogEnvironment().GetCurrentDepartmentId().str());
    (void)PostRequest(++m_lastSearch, "/api/searchWMSLocation", kLocationTag, kUnpackQuietLookup, &params, 0,
                      kUnpackLocationRows);
}

// Passes the form's texts to ComputeUnpackRemainder and writes back only the results that hold a
// value; a field without one keeps what it shows. The tare remainder is not worked out here:
// item_r_tare is typed.
void CRZWMSUnpackDlg::RecalcRemainder()
{
    UnpackInput input;
    input.portions = GetItemValue(m_tableName, "quantity").str();
    input.itemWeight = GetItemValue(m_tableName, "item_weight").str();
    input.itemGross = GetItemValue(m_tableName, "item_gross").str();
    input.itemVolume = GetItemValue(m_tableName, "item_volume").str();
    input.portionWeight = GetItemValue(m_tableName, "item_un_weight").str();
    input.portionVolume = GetItemValue(m_tableName, "item_un_volume").str();
    const UnpackRemainder remainder = ComputeUnpackRemainder(input);
    // A count rather than a flag: if a caller already holds the lock, it is still held after the
    // decrement below.
    ++m_changeLock;
    if (remainder.weight)
        SetItemValue(m_tableName, "item_r_weight", CString(remainder.weight->c_str()));
    if (remainder.gross)
        SetItemValue(m_tableName, "item_r_gross", CString(remainder.gross->c_str()));
    if (remainder.volume)
        SetItemValue(m_tableName, "item_r_volume", CString(remainder.volume->c_str()));
    --m_changeLock;
}

// A text that does not parse, or does not fit at six decimals, is refused with the same message as
// a negative value.
bool CRZWMSUnpackDlg::CheckNotNegative(const char* fieldName)
{
    INT64 value = 0;
    const CString text = GetItemValue(m_tableName, fieldName);
    if (ParseFixedPointChecked(text.str().c_str(), 6, value) && value >= 0)
        return true;
    const CControlItem* item = FindItemIn(m_tableName, fieldName);
    // A field missing from the form is named by its field name, so the warning still says which
    // one failed.
    CString caption = item != nullptr ? item->displayname : CString(fieldName);
    // The label's colon would otherwise stand in the middle of the sentence.
    caption.Remove(':');
    (void)ShowWarning(caption + "不能小于0");
    return false;
}

BOOL CRZWMSUnpackDlg::ValidateForm()
{
    // The count is the leading whole number, so "0.5" counts as 0 and is refused although it is
    // above zero.
    if (UnpackPortionCount(GetItemValue(m_tableName, "quantity").str()) <= 0) {
        (void)ShowWarning("拆出份数不能小于等于0");
        return FALSE;
    }
    for (const char* name : kNotNegativeFields) {
        if (!CheckNotNegative(name))
            return FALSE;
    }
    return TRUE;
}

// A stored unpack is not sent again: with m_editNew false the method returns before ValidateForm,
// hence without a warning. The same holds while the source row is still awaited.
void CRZWMSUnpackDlg::SaveForm(int code, int id)
{
    // Nothing goes without its source row, nor with portions or weights the check refuses.
    if (!m_editNew || !m_sourceLoaded || !ValidateForm())
        return;
    CRZBaseDlg::SaveForm(code, id);
}

void CRZWMSUnpackDlg::UpdateButtons()
{
    // The base goes first because it may enable the save button; the lines after it only switch
    // the button off, so enabling it again once the row has come is left to the base.
    CRZBaseDlg::UpdateButtons();
    if (m_editNew && !m_sourceLoaded)
        EnableItemById(kCmdSave, FALSE);
}
