/*
 * Lays out a form that describes a block of storage locations by rows, columns and floors, expands
 * it into individual locations and posts them in one request. OnLayout creates the controls on its
 * first pass and only repositions them afterwards, while a change of code rule makes FillFormats
 * offer the formats belonging to that rule. On save, GenerateLocations collects the fields into a
 * LocationBlock, leaves the numbering to GenerateLocationBlock, and then warns, posts, or does
 * both. The warehouse id that MakeForOpener takes from the opener goes into each posted location.
 */
#include "Tavo/wms/locations/WarehouseBatchCreateLocationDlg.h"

#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/RequestedSize.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/ControlItemContext.h"
#include "Tavo/wms/locations/LocationCodes.h"
#include "platform/base/CodePage.h"
#include "src/params/ParamItem.h"

#include <cstdlib>
#include <string>

namespace
{

// Distance from the top of one row to the next. Fields are made 10 shorter, so 40 gives controls
// 30 high with a gap of 10.
constexpr int kBatchLocationRowHeight = 40;
constexpr int kBatchLocationLeft = 10;
// OnLayout subtracts this same 70 as a literal when it derives the value width; change both
// together or the four columns no longer fit.
constexpr int kBatchLocationCaption = 70;

// Item names for one dimension of the block. Only the count has its own caption here, because the
// other three captions are the same on each line.
struct PartLine {
    const char* count;
    const char* countCaption;
    const char* type;
    const char* digit;
    const char* start;
};

// The order matters twice: OnLayout draws the lines in it, and GenerateLocations takes index 0 as
// rows, 1 as columns and 2 as floors.
constexpr PartLine kPartLines[] = {
    {"rows", "排数:", "row_type", "row_digit", "row_start"},
    {"cols", "列数:", "col_type", "col_digit", "col_start"},
    {"floors", "层数:", "floor_type", "floor_digit", "floor_start"},
};

// Blank or non-numeric text gives 0 and "12a" gives 12. Nothing is rejected here, so
// GenerateLocationBlock receives zero and negative numbers as they are.
int WholeNumber(const CString& text)
{
    return std::atoi(text.GetString());
}

} // namespace

// The table name is also the name of the form item, so the lookups through m_tableName below
// depend on it. m_buttonMargin[1] sets the top of the first form row.
CWarehouseBatchCreateLocationDlg::CWarehouseBatchCreateLocationDlg(CWnd* pParentWnd)
    : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    m_captionText = "批创建库位";
    m_tableName = kTable;
    m_apiPaths[kPathInsert] = "/api/insertWMSLocation";
    m_editNew = 1;
    m_buttonMargin[1] = 20;
    m_buttonMargin[3] = 50;
}

// A width or height that is not positive falls back to 680 by 420 before being fitted to the
// screen; OnLayout uses the same 680 as its fallback width.
std::unique_ptr<CMyDialog> CWarehouseBatchCreateLocationDlg::MakeForOpener(const DialogOpenArgs& args)
{
    auto dialog = std::make_unique<CWarehouseBatchCreateLocationDlg>(nullptr);
    dialog->m_warehouseId = args.GetField("warehouse_id");
    const CSize size =
        dialog->FitSizeToScreen(args.width > 0 ? args.width : 680, args.height > 0 ? args.height : 420);
    dialog->SetDialogSize(size.cx, size.cy);
    return dialog;
}

BOOL CWarehouseBatchCreateLocationDlg::OnInitDialog()
{
    CRZBaseDlg::OnInitDialog();
    CAPPParamItem params;
    params.AddChild("warehouse_id", DialogEnvironment().GetCurrentWarehouseId().str());
    params.AddChild("department_id", DialogEnvironment().GetCurrentDepartmentId().str());
    (void)SendQuery("/api/queryWarehouseRegion", "region", &params, 0, 100, 1);
    UpdateButtons();
    return TRUE;
}

// Existing choices mean the combo was set up by an earlier layout pass. Returning then avoids
// duplicate entries and keeps the user's selection from going back to digit.
void CWarehouseBatchCreateLocationDlg::AddCodeTypeOptions(CControlItem& combo)
{
    if (!combo.GetChildren().empty())
        return;
    combo.fmt |= kFmtCoded;
    (void)combo.AddItem("digit", "数字", "digit", nullptr, nullptr, 0);
    (void)combo.AddItem("alpha", "字母", "alpha", nullptr, nullptr, 0);
    combo.value = "digit";
    combo.default_value = "digit";
}

void CWarehouseBatchCreateLocationDlg::OnLayout()
{
    UseRequestedSizeForLayout();
    CRect client(0, 0, RequestedWidthOr(*this, 680), 0);
    if (GetSafeHwnd() != nullptr && m_requestedWidth <= 0)
        GetClientRect(&client);
    // Four caption and value pairs share the width less 60. At 680 that is 620 / 4 = 155 per pair,
    // of which 85 remain for the value after the 70 of the caption.
    const int valueWidth = (client.Width() - 60) / 4 - 70;
    CControlItem* form = FindItem(m_tableName);
    // True on the first pass only. It decides at the end whether styling, buttons and controls
    // still have to be added.
    const bool made = form == nullptr;
    if (made) {
        form = new CControlItem;
        form->name = m_tableName;
        form->table_name = m_tableName;
        form->type = "container";
        form->db_type = "table";
        AddItem(form);
    }
    // Finds or adds one field and sets its rectangles, so repeated passes move fields instead of
    // duplicating them. It returns null when the item could not be added, which callers must check
    // before using the result.
    const auto place = [&](const char* name, const char* caption, const char* kind, const char* dbType,
                           int length, int x, int y, int width) {
        CControlItem* item = form->FindItemSz(name);
        if (item == nullptr) {
            item = form->AddItem(name, caption, "", dbType, kind, length);
            if (item == nullptr)
                return static_cast<CControlItem*>(nullptr);
        }
        item->name_rc.SetRect(x, y, x + kBatchLocationCaption, y + kBatchLocationRowHeight - 10);
        item->value_rc.SetRect(x + kBatchLocationCaption, y, x + kBatchLocationCaption + width,
                               y + kBatchLocationRowHeight - 10);
        // On the first pass the field has no window yet and the rectangles alone are enough; later
        // the live control has to be moved as well.
        if (item->window != nullptr && item->window->GetSafeHwnd() != nullptr)
            item->window->MoveWindow(item->value_rc.left, y, width, kBatchLocationRowHeight - 10, TRUE);
        return item;
    };
    int y = m_buttonMargin[1];
    if (CControlItem* region =
            place("region", "区域:", "combo", "string", 8, kBatchLocationLeft, y, valueWidth)) {
        region->table_code_item_name = "region";
        region->table_descr_item_name = "region";
        (void)GetOrAddTableContainer(*region);
    }
    // Each line holds count, numbering type, digits and start code side by side. At width 680 they
    // begin at x 10, 165, 320 and 475.
    for (const PartLine& line : kPartLines) {
        y += kBatchLocationRowHeight;
        int x = kBatchLocationLeft;
        (void)place(line.count, line.countCaption, "edit", "int", 4, x, y, valueWidth);
        x += kBatchLocationCaption + valueWidth;
        if (CControlItem* type = place(line.type, "编码方式:", "combo", "string", 8, x, y, valueWidth))
            AddCodeTypeOptions(*type);
        x += kBatchLocationCaption + valueWidth;
        (void)place(line.digit, "编码位数:", "edit", "int", 2, x, y, valueWidth);
        x += kBatchLocationCaption + valueWidth;
        (void)place(line.start, "起始编码:", "edit", "string", 4, x, y, valueWidth);
    }
    // Two steps leave one empty row above the rule: with a top margin of 20, the floors line is at
    // 140 and the rule at 220.
    y += 2 * kBatchLocationRowHeight;
    if (CControlItem* rule =
            place("code_rule", "编码规则:", "combo", "string", 32, kBatchLocationLeft, y, 2 * valueWidth)) {
        if (rule->GetChildren().empty()) {
            rule->fmt |= kFmtCoded | kFmtComboEmptyEntry;
            // The rule name is the stored value and stays unconverted, as FillFormats passes it
            // back to LocationFormatsOf; only the visible caption is converted to GBK.
            for (const std::string& name : LocationRules()) {
                const std::string caption = platform::Utf8ToGbkString(LocationRuleCaption(name));
                (void)rule->AddItem(name.c_str(), caption.c_str(), name.c_str(), nullptr, nullptr, 0);
            }
        }
    }
    // This combo starts without formats, since they depend on the rule; FillFormats supplies them
    // once a rule is chosen.
    if (CControlItem* format =
            place("code_format", "库位格式:", "combo", "string", 32,
                  kBatchLocationLeft + kBatchLocationCaption + 2 * valueWidth, y, 2 * valueWidth))
        format->fmt |= kFmtCoded | kFmtComboEmptyEntry;
    // Once only, otherwise every resize would add another pair of buttons. Controls are created
    // here only if the dialog window already exists.
    if (made) {
        StyleFormItems(form);
        AdoptChildren(form);
        AddSaveExitButtons(true);
        if (GetSafeHwnd() != nullptr)
            ControlItemContext().CreateControls(*form, *this, 0);
    }
}

void CWarehouseBatchCreateLocationDlg::OnItemChanged(int code, int id)
{
    CControlItem* item = FindItemById(id);
    // The formats are replaced before the base class handles the change, so it already sees a
    // format that belongs to the new rule.
    if (item != nullptr && item->name == "code_rule")
        FillFormats();
    CRZBaseDlg::OnItemChanged(code, id);
}

void CWarehouseBatchCreateLocationDlg::FillFormats()
{
    CControlItem* format = FindItemIn(m_tableName, "code_format");
    if (format == nullptr)
        return;
    // Formats of the previous rule must go first, or they would stay selectable beside the new
    // ones.
    format->DeleteChildren();
    const std::string rule = GetItemValue(m_tableName, "code_rule").str();
    const auto formats = LocationFormatsOf(rule);
    for (const auto& [name, caption] : formats) {
        const std::string shown = platform::Utf8ToGbkString(caption);
        (void)format->AddItem(name.c_str(), shown.c_str(), name.c_str(), nullptr, nullptr, 0);
    }
    // The lock is a counter, so the raise and the drop must stay paired with no return between
    // them. The first format becomes the value, or an empty one when the rule has none.
    ++m_changeLock;
    format->value = formats.empty() ? CString() : CString(formats.front().first.c_str());
    item_windows::FillComboFromLookup(*format);
    format->RefreshControl();
    --m_changeLock;
}

int CWarehouseBatchCreateLocationDlg::OnCommandId(int code, int id)
{
    // Handled completely here: the base class does not see the save command, because one form
    // yields many records.
    if (id == kCmdSave) {
        GenerateLocations();
        EnableItemById(kCmdSave, FALSE);
        return 1;
    }
    return CRZBaseDlg::OnCommandId(code, id);
}

void CWarehouseBatchCreateLocationDlg::GenerateLocations()
{
    const auto value = [this](const char* name) { return GetItemValue(m_tableName, name); };
    // Reads the numbering of one dimension. The start stays text because it may be letters, while
    // the digit count becomes a number.
    const auto coding = [&](const PartLine& line) {
        LocationPartCoding part;
        part.type = value(line.type).str();
        part.start = value(line.start).str();
        part.width = WholeNumber(value(line.digit));
        return part;
    };
    LocationBlock block;
    block.rows = WholeNumber(value("rows"));
    block.cols = WholeNumber(value("cols"));
    block.floors = WholeNumber(value("floors"));
    block.row = coding(kPartLines[0]);
    block.col = coding(kPartLines[1]);
    block.floor = coding(kPartLines[2]);
    block.rule = value("code_rule").str();
    block.format = value("code_format").str();
    // The region is taken as the combo's displayed text and converted to UTF-8. Without the item,
    // block.region keeps its default.
    if (CControlItem* region = FindItemIn(m_tableName, "region"))
        block.region = platform::GbkToUtf8String(region->GetText().str());
    const LocationBlockOutcome outcome = GenerateLocationBlock(block);
    // An oversized block is refused whole, before any request is built, and the warning shows both
    // the limit and the planned count.
    if (outcome.result == LocationBlockResult::TooMany) {
        CString text;
        text.Format("一次最多批创建%lld个库位，按所填的排数、列数和层数要创建%lld个，请减少后再保存。",
                    kLargestLocationBlock, outcome.planned);
        (void)ShowWarning(text);
        return;
    }
    if (outcome.result == LocationBlockResult::CodeOutside) {
        (void)ShowWarning(
            "按起始编码生成的库位编码超出了字母的范围，请检查编码方式、编码位数和起始编码后再保存。");
        return;
    }
    // Any other result short of Built ends without a message and without a request.
    if (outcome.result != LocationBlockResult::Built)
        return;
    CAPPParamItem request;
    CAPPParamItem* items = request.AddArray("items");
    for (const GeneratedLocation& location : outcome.locations) {
        CAPPParamItem* item = items->AddObject("item");
        item->AddChild("warehouse_id", m_warehouseId.str(), "id");
        item->AddChild("y", std::to_string(location.y), "int");
        item->AddChild("x", std::to_string(location.x), "int");
        item->AddChild("z", std::to_string(location.z), "int");
        item->AddChild("code", location.code, "string");
    }
    (void)PostSave(m_apiPaths[kPathInsert], kTable, &request, 0);
    // A cut block has already been posted at this point, so the message reports what was sent. The
    // y of the last location is its row number: if it is 5, the text says the first 5 rows were
    // created.
    if (outcome.cut) {
        CString text;
        text.Format("一次最多创建%lld个库位：本次创建了前%d排共%d个库位，其余各排没有创建。",
                    kLocationsPerRequest, outcome.locations.back().y,
                    static_cast<int>(outcome.locations.size()));
        (void)ShowWarning(text);
    }
}
