/*
 * Shows, edits and saves a quotation with its price ranges, for customers, carriers or
 * distribution. The table name selects a QuoteKind, whose service paths, range table and form
 * definition steer the rest. OnInitDialog builds the form before the base class starts, then
 * either prepares an empty quotation or queries a stored one, which stays disabled until OnModify.
 * The ranges are edited in a separate grid but travel inside the quotation: ShowRowInForm takes
 * them out and OnSaveItems puts them back. Both names, m_tableName and m_mainListName, must be
 * settled before BuildForm.
 */
#include "Tavo/tms/support/QuotationInfoDlg.h"
#include "Tavo/framework/items/ListItem.h"
#include "Tavo/schema/registry/ItemFlags.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/dialog/RecordIds.h"
#include "Tavo/framework/dialog/RequestedSize.h"
#include "Tavo/framework/forms/FormFields.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/tms/AppendedRow.h"
#include "Tavo/tms/RecordPaths.h"
#include "Tavo/tms/waybills/WaybillSession.h"
#include "src/params/ParamItem.h"
#include "src/text/Encoding.h"

#include <algorithm>
#include <string>

namespace
{

// What differs between the three kinds of quotation. The path order matters: the constructor and
// OnInitDialog read the entries by index.
struct QuoteKind {
    const char* table;
    const char* rangeTable;
    const char* title;
    const char* paths[5]; // query, insert, update, invalidate, delete (of range rows)
    const char* formUITable;
};

const QuoteKind kCustomerQuotation = {"RZ_QUOTATION",
                                      "RZ_QUOTATION_RANGE",
                                      "客户报价信息",
                                      {"/api/queryQuotation", "/api/insertQuotation", "/api/updateQuotation",
                                       "/api/invalidQuotation", "/api/deleteQuotationRange"},
                                      "ui_table_rz_quotation"};
const QuoteKind kCarrierQuotation = {"RZ_CARRIER_QUOTATION",
                                     "RZ_CARRIER_QUOTATION_RANGE",
                                     "承运商报价信息",
                                     {"/api/queryCarrierQuotation", "/api/insertCarrierQuotation",
                                      "/api/updateCarrierQuotation", "/api/invalidCarrierQuotation",
                                      "/api/deleteCarrierQuotationRange"},
                                     "ui_table_rz_carrier_quotation"};
const QuoteKind kDistributionQuotation = {
    "RZ_DISTRIBUTION_QUOTATION",
    "RZ_DISTRIBUTION_QUOTATION_RANGE",
    "分流报价信息",
    {"/api/queryDistributionQuotation", "/api/insertDistributionQuotation",
     "/api/updateDistributionQuotation", "/api/invalidDistributionQuotation",
     "/api/deleteDistributionQuotationRange"},
    "ui_table_rz_distribution_quotation"};

// Returns one of the three constants themselves, since callers tell the kinds apart by address; a
// copy would match none of them. A name that is neither carrier nor distribution counts as
// customer.
const QuoteKind& QuoteKindOfTable(const CString& table)
{
    if (table == kCarrierQuotation.table)
        return kCarrierQuotation;
    if (table == kDistributionQuotation.table)
        return kDistributionQuotation;
    return kCustomerQuotation;
}

constexpr int kQuoteRowHeight = 34;
constexpr int kQuoteBoxHeight = 26;
constexpr int kQuoteCaptionWidth = 80;
constexpr int kQuoteLeft = 30;
constexpr int kQuoteCodePicked = 31;

// Used for the caption colour only, in BuildForm. Names of fields the kind does not have, such as
// carrier_name on a customer quotation, simply never match.
const char* const kQuoteRequiredFields[] = {
    "customer_name", "carrier_name",  "origin_province", "origin_city",           "dest_province",
    "dest_city",     "business_type", "currency",        "quotation_charge_type", "value_unit"};

bool QuoteIsRequiredField(const CString& name)
{
    return std::any_of(std::begin(kQuoteRequiredFields), std::end(kQuoteRequiredFields),
                       [&](const char* field) { return name == field; });
}

// The unit group a charge type is counted in.
const char* QuoteUnitGroupOf(const CString& chargeType)
{
    // The result filters the entries of value_unit. weight_piece counts as weight although its
    // name ends in piece, and a charge type not listed, even an empty one, falls to piece.
    for (const char* weight : {"weight", "weight_keep", "weight_piece", "f_weight"}) {
        if (chargeType == weight)
            return "weight";
    }
    if (chargeType == "volume" || chargeType == "volume_keep")
        return "volume";
    return "piece";
}

// One field of a row: its name, control kind, value width and marks.
FormField QuoteField(const char* name, const char* kind, int valueWidth, UINT fmt = 0)
{
    return {.name = name, .kind = kind, .fmt = fmt, .valueWidth = valueWidth};
}

// The form's rows, top down: the party, the regions, the charges and the fees the kind has.
std::vector<std::vector<FormField>> QuoteFormRows(const UITableDef* table, bool customer, bool distribution,
                                                  int dialogWidth)
{
    // Without a definition every optional column counts as missing, so the project, consignee and
    // remark fields are left out instead of failing.
    const auto has = [&](const char* column) {
        return table != nullptr && table->FindColumn(column) != nullptr;
    };
    // In a dialog 720 wide, half is 320 and third is 640 / 3 - 80 = 133, so nameWidth is 346. Name
    // and project with their captions then take 80 + 346 + 80 + 133 = 639 of the 640 available.
    const int half = (dialogWidth - 80) / 2;
    // The 80 taken off each column is the caption width BuildForm passes as kQuoteCaptionWidth;
    // the two must change together.
    const int third = (2 * half) / 3 - 80;
    const int nameWidth = 2 * third + 80;
    const bool withCounty = waybill_session::WithProvinceCityCounty();
    const int regionWidth = withCounty ? (dialogWidth - 80) / 3 - 80 : (dialogWidth - 80) / 2 - 80;
    const int narrow = half - 80;
    std::vector<std::vector<FormField>> rows;
    // Distribution also uses customer_name, but OnInitDialog fills that combo with departments.
    std::vector<FormField> first = {
        QuoteField(customer || distribution ? "customer_name" : "carrier_name", "combo", nameWidth)};
    if (customer && has("project_name"))
        first.push_back(QuoteField("project_name", "combo", third, kFmtReadOnly | kFmtComboEmptyEntry));
    rows.push_back(first);
    if (has("consignee_name"))
        rows.push_back({QuoteField("consignee_name", "combo", nameWidth)});
    std::vector<FormField> origin = {QuoteField("origin_province", "combo", regionWidth),
                                     QuoteField("origin_city", "combo", regionWidth)};
    std::vector<FormField> dest = {QuoteField("dest_province", "combo", regionWidth),
                                   QuoteField("dest_city", "combo", regionWidth)};
    if (withCounty) {
        origin.push_back(QuoteField("origin_county", "combo", regionWidth));
        dest.push_back(QuoteField("dest_county", "combo", regionWidth));
    }
    rows.push_back(origin);
    rows.push_back(dest);
    rows.push_back({QuoteField("business_type", "combo", narrow, kFmtReadOnly),
                    QuoteField("currency", "combo", narrow, kFmtReadOnly)});
    rows.push_back({QuoteField("quotation_charge_type", "combo", narrow, kFmtReadOnly),
                    QuoteField("value_unit", "combo", narrow, kFmtReadOnly)});
    rows.push_back(
        {QuoteField("starting_price", "edit", narrow), QuoteField("starting_value", "edit", narrow)});
    if (!distribution)
        rows.push_back(
            {QuoteField("pickup_fee", "edit", narrow), QuoteField("pickup_value", "edit", narrow)});
    rows.push_back(
        {QuoteField("delivery_fee", "edit", narrow), QuoteField("delivery_value", "edit", narrow)});
    rows.push_back(
        {QuoteField("city_delivery_fee", "edit", narrow), QuoteField("town_delivery_fee", "edit", narrow)});
    // goods_nature shares this row for carrier and distribution, if their table has it; a customer
    // quotation always gives it the next row to itself.
    std::vector<FormField> village = {QuoteField("village_delivery_fee", "edit", narrow)};
    if (customer)
        village.push_back(QuoteField("vk", "edit", narrow));
    else if (has("goods_nature"))
        village.push_back(QuoteField("goods_nature", "edit", narrow));
    rows.push_back(village);
    if (customer)
        rows.push_back({QuoteField("goods_nature", "edit", narrow)});
    if (has("remark"))
        rows.push_back({QuoteField("remark", "edit", 2 * half - 80)});

    return rows;
}

} // namespace

// Tells which bounds an operation reads. "to" sets every flag, "gt" and "lt" share one answer, and
// an unlisted or empty operation comes back as not known, which makes ApplyRangeOperation leave
// the editors alone.
RangeBounds RangeBoundsOf(const CString& operation)
{
    if (operation == "to")
        return {true, true, true};
    if (operation == "gt" || operation == "lt")
        return {true, true, false};
    if (operation == "starting")
        return {true, false, true};
    return {};
}

// Starts as a customer quotation; OnInitDialog replaces the paths, title and range table once the
// table name given by the opener is known.
CQuotationInfoDlg::CQuotationInfoDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    const QuoteKind& kind = kCustomerQuotation;
    m_tableName = kind.table;
    m_captionText = kind.title;
    TakeRecordPaths(*this, {.query = kind.paths[0], .insert = kind.paths[1], .update = kind.paths[2]});
    m_apiPaths[kPathInvalidate] = kind.paths[3];
    m_apiPaths[kPathDelete] = kind.paths[4];
    m_mainListName = kind.rangeTable;
    m_deleteInvalidOnly = false;
    m_buttonMargin[3] = 50;
}

CQuotationInfoDlg::~CQuotationInfoDlg() = default;

std::unique_ptr<CMyDialog> CQuotationInfoDlg::MakeForOpener(const DialogOpenArgs& args)
{
    auto dialog = MakeWithOpenArgs<CQuotationInfoDlg>(args);
    if (args.HasField("table_name"))
        dialog->SetTableName(args.GetField("table_name"));
    // The table name steers the dialog and is no column of the quotation, so it leaves the record
    // once it has been used.
    dialog->m_record.RemoveValue("table_name");
    // Kept as 0 or 1 for AddStepFeeAndRanges, which picks the grid's column definition by it.
    dialog->m_rangeLayout = args.mode == 0 ? 0 : 1;
    return dialog;
}

// Finds the range grid by the kind's range table name. Callers must expect null, before BuildForm
// or when the name belongs to an item that is not a list.
CControlItem* CQuotationInfoDlg::RangeList() const
{
    CControlItem* list = FindItem(m_mainListName);
    return list != nullptr && list->type == ControlKind::List ? list : nullptr;
}

BOOL CQuotationInfoDlg::OnInitDialog()
{
    const QuoteKind& kind = QuoteKindOfTable(m_tableName);
    // The paths and the list name must be final before BuildForm, which names the grid after
    // m_mainListName; RangeList would look for a different name otherwise.
    if (&kind != &kCustomerQuotation) {
        m_captionText = kind.title;
        TakeRecordPaths(*this, {.query = kind.paths[0], .insert = kind.paths[1], .update = kind.paths[2]});
        m_apiPaths[kPathInvalidate] = kind.paths[3];
        m_apiPaths[kPathDelete] = kind.paths[4];
        m_mainListName = kind.rangeTable;
    }
    if (m_editNew)
        m_captionText = "新建报价";
    else if (m_editModify)
        m_captionText = "修改报价";
    // The items have to exist before the base class initialises the dialog, and the grid before
    // the first empty row is added below.
    BuildForm();
    CRZBaseDlg::OnInitDialog();
    if (m_editNew) {
        if (CControlItem* list = RangeList(); ListGridOf(list) != nullptr)
            AddEmptyRangeRow(list);
        if (&kind == &kCarrierQuotation)
            QueryCarriers("carrier_name");
        else if (&kind == &kDistributionQuotation)
            FillDepartmentCombo(FindItemIn(m_tableName, "customer_name"));
        else
            QueryCustomers("customer_name", CString(), CString());
        FillRegionCombos(TRUE);
        FillRegionCombos(FALSE);
    } else {
        EnableForm(FALSE);
        if (&kind == &kDistributionQuotation)
            FillDepartmentCombo(FindItemIn(m_tableName, "customer_name"));
        QueryRecord();
    }
    UpdateButtons();
    return TRUE;
}

void CQuotationInfoDlg::BuildForm()
{
    // The form's presence marks a finished build, so a second call adds nothing.
    if (FindItem(m_tableName) != nullptr)
        return;
    UseRequestedSizeForLayout();
    const QuoteKind& kind = QuoteKindOfTable(m_tableName);
    const bool customer = &kind == &kCustomerQuotation;
    const bool distribution = &kind == &kDistributionQuotation;
    const UITableDef* table = theTableContainer.FindUITable(kind.formUITable);
    const int dialogWidth = RequestedWidthOr(*this, 720);
    const int y0 = m_buttonMargin[1];
    m_buttonMargin[0] = kQuoteLeft;

    auto* form = new CControlItem;
    // The form bears the table's name; FindItemIn, SetItemValue and ShowRowInForm find it by that.
    form->name = m_tableName;
    form->table_name = m_tableName;
    form->type = "table";
    form->db_type = "table";
    // Adds a field without a position, for values the user does not see. A child the form refuses
    // still belongs to the caller and is deleted here.
    const auto addHidden = [&](const char* name, const char* valueKind, const CString& value) {
        auto* hidden = new CControlItem;
        hidden->name = name;
        hidden->db_type = valueKind;
        hidden->value = value;
        if (!form->AddChild(hidden))
            delete hidden;
    };
    addHidden("id", "id", m_record.GetValue("id"));
    addHidden("department_id", "id", DialogEnvironment().GetCurrentDepartmentId());

    const std::vector<std::vector<FormField>> rows =
        QuoteFormRows(table, customer, distribution, dialogWidth);

    int y = y0;
    int lastTop = y0;
    for (const auto& row : rows) {
        int x = kQuoteLeft;
        for (const FormField& field : row) {
            auto* item = new CControlItem;
            item->name = field.name;
            x = ApplyColumnDef(item, table, field.kind, x, y, kQuoteCaptionWidth, field.valueWidth,
                               kQuoteBoxHeight, true);
            // Added after ApplyColumnDef, so that the row's own marks join the column's instead of
            // being overwritten.
            item->fmt |= field.fmt;
            const std::string name = field.name;
            // The consignee is looked up by id while its name is shown, and any type filter taken
            // from the column definition is removed.
            if (name == "consignee_name") {
                item->table_code_item_name = "id";
                item->table_descr_item_name = "consignee_name";
                item->table_type_item_name.Empty();
                item->table_type_item_value.Empty();
            }
            if (QuoteIsRequiredField(item->name))
                item->value_color = kPaletteRequiredCaption;
            if (!form->AddChild(item)) {
                delete item;
                continue;
            }
            // The combo holds the chosen unit; its shown text goes to this hidden companion in
            // OnItemChanged.
            if (name == "value_unit")
                addHidden("unit", "string", CString());
        }
        // Keeps the top of the last row, because y already points one row height, 34, below it
        // when the loop ends.
        lastTop = y;
        y += kQuoteRowHeight;
    }
    StyleFormItems(form);
    AddStepFeeAndRanges(*form, table, lastTop);
    AddEditExitButtons(true, false);
}

// Places the step-fee box and the range grid below the last row and creates the grid at once, so
// that OnInitDialog can add a row to it.
void CQuotationInfoDlg::AddStepFeeAndRanges(CControlItem& form, const UITableDef* table, int lastTop)
{
    const auto [dialogWidth, height] = RequestedSizeOr(*this, 720, 720);
    const int half = (dialogWidth - 80) / 2;
    // The step-fee box lines up with the date captions of the list pages.
    CSize dateCaption;
    MeasureText("对账日期从:", dateCaption);
    CSize dateText;
    MeasureTextExact("2017-07-21", dateText);
    const int stepTop = lastTop;
    auto* step = new CControlItem;
    step->name = "is_step_fee";
    step->type = "checkbox";
    step->db_type = "bool";
    step->fmt |= kFmtTransparent;
    if (table != nullptr) {
        if (const CControlItem* column = table->FindColumn("is_step_fee"))
            step->displayname = column->displayname;
    }
    // With a caption of 76 or less the left edge is 80 + 50 = 130, and the box is never narrower
    // than a form column, 240 in a dialog 720 wide.
    const int boxX = std::max(static_cast<int>(dateCaption.cx) + 4, 80) + 50;
    const int boxWidth = std::max(static_cast<int>(dateText.cx) + 24, half - 80);
    // 46 puts the box 12 below the place of the next row, as rows are 34 apart.
    step->name_rc.SetRect(boxX, stepTop + 46, boxX + boxWidth, stepTop + 46 + kQuoteRowHeight);
    step->value_rc.SetRect(boxX + boxWidth, stepTop + 46, boxX + boxWidth, stepTop + 46 + kQuoteRowHeight);
    if (!form.AddChild(step))
        delete step;
    // Joined whole, so that every field gets its control id.
    AddItem(&form);

    const int listTop = stepTop + 78;
    auto* list = NewListItem(m_mainListName, CString(), CString(), CString());
    // Rows are saved under the kind's range table; the columns follow the layout flag.
    list->table_name = m_mainListName;
    list->ui_table = m_rangeLayout ? "ui_table_rz_quotation_range" : "ui_table_rz_carrier_quotation_range";
    list->displayname = "报价区间列表:";
    list->namealign = kAlignLeft;
    list->name_rc.SetRect(kQuoteLeft, listTop - 20, 130, listTop);
    list->value_rc.SetRect(kQuoteLeft, listTop, dialogWidth - 60, height - 2 * 30 - 50);
    list->fmt |= kFmtFramed | kFmtSequenceName;
    AddItem(list);
    CreateItem(list);
    GetOrAddTableContainer(*list);

    // The standard delete command serves the ranges here: UpdateButtons enables it by the current
    // range row. The button's right edge, dialogWidth - 60, meets the grid's.
    if (CControlItem* remove = AddButtonItem("small_button", "删除区间", kCmdDelete, dialogWidth - 60 - 70,
                                             listTop - 24, 70, 22)) {
        remove->name = "delete_range";
        remove->fmt |= kFmtUnscaled;
    }
}

// Acts on the range grid only. Other columns keep the type their definition gave them.
void CQuotationInfoDlg::SetupEditableColumns(CControlItem* list)
{
    if (list == nullptr || list->name != m_mainListName)
        return;
    for (CControlItem* column : list->GetChildren()) {
        if (column->name == "begin_range" || column->name == "end_range" || column->name == "price")
            column->type = "edit";
        else if (column->name == "range_op_type")
            column->type = "combo";
    }
}

void CQuotationInfoDlg::AddEmptyRangeRow(CControlItem* list)
{
    // The schema is owned here and released on each way out; without columns there is nothing to
    // type into.
    const std::unique_ptr<CAPPParamItem> schema(list != nullptr ? list->GetListSchema() : nullptr);
    if (schema == nullptr || schema->children.empty())
        return;
    AppendRowForTyping(*this, list, *schema);
}

// Asks for the quotation by id and department, under the name of the form it fills. A record
// without a saved id has nothing to fetch.
void CQuotationInfoDlg::QueryRecord()
{
    const CString id = m_record.GetValue("id");
    if (!IsSavedRecordId(id.str()))
        return;
    CAPPParamItem params;
    params.AddChild("id", id.str());
    params.AddChild("department_id", DialogEnvironment().GetCurrentDepartmentId().str());
    SendQuery(m_apiPaths[kPathMainQuery], m_tableName, &params, 0, 1, kFlagQuiet);
}

// The base class sets its states first so that these rules win: saving needs an edit with pending
// changes, 修改 is offered only outside editing, and deleting needs a current range row.
void CQuotationInfoDlg::UpdateButtons()
{
    CRZBaseDlg::UpdateButtons();
    EnableItemById(kCmdSave, IsEditing() && m_pendingChanges > 0 ? TRUE : FALSE);
    EnableItemById(kCmdModify, IsEditing() ? FALSE : TRUE);
    EnableItemById(kCmdDelete, GetCurrentRecord(RangeList()) != nullptr ? TRUE : FALSE);
}

// Row id 0 adjusts only the editors of the columns; a real row id also empties the bounds the
// operation does not read. Changing a row from "to" to "gt" thus drops one bound.
void CQuotationInfoDlg::ApplyRangeOperation(const CString& operation, int rowId)
{
    const RangeBounds bounds = RangeBoundsOf(operation);
    CControlItem* list = RangeList();
    if (!bounds.known || list == nullptr)
        return;
    CMyListCtrl* grid = ListGridOf(list);
    for (const char* name : {"begin_range", "end_range"}) {
        CControlItem* column = list->FindItemSz(name);
        const bool used = std::string(name) == "begin_range" ? bounds.begin : bounds.end;
        if (column != nullptr)
            item_windows::Enable(*column, used ? TRUE : FALSE);
        // A bound the operation does not read would price quantities of another range.
        if (!used && grid != nullptr && rowId != 0 && !grid->GetItemTextByName(rowId, name).IsEmpty()) {
            // Grid text and row record are cleared together, otherwise the stored value could
            // differ from the shown one.
            grid->SetItemTextByName(rowId, name, "");
            if (CRZTable* record = grid->GetItemData(rowId))
                record->SetValue(name, "");
        }
    }
}

// Projects and addresses depend on the customer, so the former entries go before the new ones are
// requested. A combo this kind lacks, or one without a window, is skipped.
void CQuotationInfoDlg::ReloadCustomerLookups(const CString& customer)
{
    if (CControlItem* project = FindItemIn(m_tableName, "project_name");
        project != nullptr && project->window) {
        item_windows::ClearCombo(*project);
        QueryProjects("project_name", customer);
    }
    if (CControlItem* consignee = FindItemIn(m_tableName, "consignee_name");
        consignee != nullptr && consignee->window) {
        item_windows::ClearCombo(*consignee);
        FillAddressBookCombo("consignee_name", "shipping", "consignee_name", "consignor_name", customer, 0);
    }
}

void CQuotationInfoDlg::OnItemChanged(int code, int id)
{
    CControlItem* item = FindItemById(id);
    if (item == nullptr)
        return;
    const CString& name = item->name;
    // Here the changed item is a column's editor, not a row, hence row id 0: no bound is erased at
    // this point.
    if (code == kQuoteCodePicked && name == "range_op_type" && IsEditing())
        ApplyRangeOperation(item->GetValue(), 0);
    // Also runs outside editing, so the unit list matches the charge type of a quotation being
    // shown.
    if (name == "quotation_charge_type") {
        if (CControlItem* unit = FindItemIn(m_tableName, "value_unit")) {
            unit->table_type_item_value = QuoteUnitGroupOf(item->GetValue());
            item_windows::FillComboFromLookup(*unit);
        }
    }
    if (IsEditing() && name == "value_unit") {
        CString shown = item->GetText();
        // The control's text is GBK, while the field keeps UTF-8.
        GbkToUtf8(shown);
        SetItemValue(m_tableName, "unit", shown);
    }
    if (IsEditing() && name == "customer_name")
        ReloadCustomerLookups(item->GetValue());
    if (IsEditing())
        CRZBaseDlg::OnItemChanged(code, id);
    else
        UpdateButtons();
}

void CQuotationInfoDlg::OnListCellChanged(WPARAM listId, LPARAM lParam)
{
    if (m_changeLock)
        return;
    CControlItem* item = FindItemById(static_cast<int>(listId));
    if (item == nullptr || !IsEditing())
        return;
    if (item == RangeList()) {
        CMyListCtrl* grid = ListGridOf(item);
        const int rowId = GridParamRowId(lParam);
        // The edited row is known here, so bounds the new operation does not read are emptied in
        // it.
        if (grid != nullptr && grid->GetColumnName(GridParamColumn(lParam)) == "range_op_type")
            ApplyRangeOperation(grid->GetItemValueByName(rowId, "range_op_type"), rowId);
        item->SetModified(TRUE);
    }
    CRZBaseDlg::OnListCellChanged(listId, lParam);
}

void CQuotationInfoDlg::OnListSelChanged(int code, int listId)
{
    CRZBaseDlg::OnListSelChanged(code, listId);
    // The bounds' editors follow the operation of the row now being edited.
    CControlItem* list = RangeList();
    CMyListCtrl* grid = ListGridOf(list);
    // Row id 0 matters: selecting a row only adjusts the editors and must not erase its values.
    if (IsEditing() && list != nullptr && list->id == listId && grid != nullptr &&
        grid->GetSelectedItem() != 0)
        ApplyRangeOperation(grid->GetItemValueByName(grid->GetSelectedItem(), "range_op_type"), 0);
    UpdateButtons();
}

void CQuotationInfoDlg::OnListEditNextRow(int /*code*/, int listId)
{
    if (!IsEditing())
        return;
    CControlItem* item = FindItemById(listId);
    if (item != nullptr && item->type == ControlKind::List)
        AddEmptyRangeRow(item);
}

// Turns the shown quotation into an edit of the same record. The lookups are reloaded for its
// current customer, and the flags are set before UpdateButtons, which depends on IsEditing.
void CQuotationInfoDlg::OnModify(int /*code*/, int /*id*/)
{
    EnableForm(TRUE);
    if (CControlItem* project = FindItemIn(m_tableName, "project_name");
        project != nullptr && project->window) {
        item_windows::ClearCombo(*project);
        if (CControlItem* customer = FindItemIn(m_tableName, "customer_name"))
            ReloadCustomerLookups(customer->GetValue());
    }
    ResetItemStates();
    m_editNew = 0;
    m_editModify = 1;
    UpdateButtons();
}

void CQuotationInfoDlg::OnSaveFinished(int code, const char* /*tag*/, const char* /*api*/)
{
    // The service answers a save with code 0; once its reply has given the form the saved id
    // the quotation is shown again, so a second 保存 needs 修改 and then updates it.
    if (code != 0 || !IsSavedRecordId(GetItemValue(m_tableName, "id").str()))
        return;
    // Both flags are cleared before UpdateButtons, so 修改 is offered again and 保存 is not.
    m_editNew = 0;
    m_editModify = 0;
    ResetItemStates();
    EnableForm(FALSE);
    UpdateButtons();
}

void CQuotationInfoDlg::EnableForm(BOOL enable)
{
    if (CControlItem* form = FindItem(m_tableName))
        item_windows::Enable(*form, enable);
    if (CControlItem* list = RangeList())
        item_windows::Enable(*list, enable);
}

void CQuotationInfoDlg::OnSaveItems(CAPPParamItem* request)
{
    // The ranges travel inside the quotation, numbered in grid order.
    CControlItem* list = RangeList();
    CAPPParamItem* items = request != nullptr ? request->FindChild("items") : nullptr;
    CAPPParamItem* record = items != nullptr ? items->FindChild("item") : nullptr;
    if (list == nullptr || record == nullptr)
        return;
    list->CollectParams(record, TRUE);
    CAPPParamItem* ranges = record->FindChild(m_mainListName.str());
    if (ranges == nullptr)
        return;
    // Three ranges are numbered 1, 2 and 3; the numbers are assigned anew at each save, so deleted
    // rows leave no gaps.
    int sequence = 1;
    for (const auto& range : ranges->children)
        range->SetChildValue("iseq", std::to_string(sequence++));
}

void CQuotationInfoDlg::ShowRowInForm(CControlItem* form, CAPPParamItem* row)
{
    // The stored ranges come inside the quotation; they fill the range grid.
    CControlItem* list = RangeList();
    CAPPParamItem* ranges = row != nullptr ? row->FindChild(m_mainListName.str()) : nullptr;
    if (form != nullptr && form->name == m_tableName && list != nullptr && ranges != nullptr) {
        // Detached so that the base class does not see the ranges as part of the quotation. The
        // pointer is then ours, and kept releases it after ApplyRowsToList has read it.
        row->DetachChild(ranges);
        const std::unique_ptr<CAPPParamItem> kept(ranges);
        // Grid and container are emptied first, otherwise a repeated query would add the same
        // ranges again.
        if (CMyListCtrl* grid = ListGridOf(list))
            grid->DeleteAllItems();
        if (CRZTableContainer* container = FindTableContainer(m_mainListName))
            container->Clear();
        ApplyRowsToList(list, ranges);
    }
    // The stored unit is one of its charge type's units: the combo offers those before it shows it.
    if (form != nullptr && form->name == m_tableName && row != nullptr) {
        if (CControlItem* unit = form->FindItemSz("value_unit")) {
            unit->table_type_item_value =
                QuoteUnitGroupOf(CString(row->GetChildValue("quotation_charge_type").c_str()));
            item_windows::FillComboFromLookup(*unit);
        }
    }
    CRZBaseDlg::ShowRowInForm(form, row);
}
