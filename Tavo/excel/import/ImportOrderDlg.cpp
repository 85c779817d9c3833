/*
 * Imports the rows of an Excel workbook through a dialog whose kind decides the options, the
 * columns and the reading routine. The dialog builds its controls and lists, and StartWorker then
 * copies what the reading needs from the session and starts a thread that fills the import tree.
 * While that thread runs, the two sides share the atomic stop flag and progress value; the tree
 * and the texts belong to the thread until its posted message arrives. OnReadingFinished then
 * joins it, settles the rows against the ledger and shows what is left to send. The Start button
 * begins the upload, and closing in between asks first and waits for the thread to end.
 */
#include "Tavo/excel/import/ImportOrderDlg.h"

#include <atomic>
#include <ctime>
#include <new>

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/WindowMessages.h"
#include "Tavo/controls/combo/MyComboBox.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/excel/import/ContractItemImport.h"
#include "Tavo/excel/import/EmployeePartnerImport.h"
#include "Tavo/excel/import/ImportKinds.h"
#include "Tavo/excel/import/ImportRegionIndex.h"
#include "Tavo/excel/import/ImportRowLedger.h"
#include "Tavo/excel/import/ImportSheetReader.h"
#include "Tavo/excel/import/LineImport.h"
#include "Tavo/excel/import/OrderImport.h"
#include "Tavo/excel/import/QuotationBands.h"
#include "Tavo/excel/import/QuotationImport.h"
#include "Tavo/excel/import/TransferOrderImport.h"
#include "Tavo/excel/import/TransportOrderImport.h"
#include "Tavo/excel/import/VehicleImport.h"
#include "Tavo/excel/import/WaybillImport.h"
#include "Tavo/excel/import/WmsGoodsImport.h"
#include "Tavo/excel/import/WmsOrderImport.h"
#include "Tavo/excel/import/WmsRateImport.h"
#include "Tavo/excel/import/WmsStockImport.h"
#include "Tavo/excel/import/trade/ThreePLOrderImport.h"
#include "Tavo/excel/import/trade/WmsTradeOrderImport.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/dialog/ProcessRandom.h"
#include "Tavo/framework/pickers/PickerLists.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/ControlItemContext.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/schema/registry/UITableDef.h"
#include "Tavo/store/ConnectionFile.h"
#include "Tavo/store/EntryPoints.h"
#include "Tavo/store/LogisticsDB.h"
#include "platform/base/CodePage.h"
#include "platform/gdi/PaintDC.h"
#include "platform/system/SysTime.h"
#include "platform/workbook/WorkbookModel.h"
#include "src/dates/DateTime.h"
#include "src/system/Lock.h"

namespace
{

// Its own timer: the form's look-up timer runs beside it while a look-up is due.
constexpr UINT_PTR kProgressTimer = 13;
// Height of the strip at the bottom that holds the count, the Start button and the progress bar.
// The constructor reserves it as a margin, and OnLayout and both list layouts subtract it, so
// these places have to go on using the same value.
constexpr int kBandHeight = 50;
constexpr UINT kOwnColumnsPickerFlags =
    kFmtListFilterRow | kFmtColumnList | kFmtFramed | kFmtOwnColumns | kFmtNumeric;

// The batch digits of two dialogs opened in the same second differ through this count as well.
std::atomic<unsigned> theBatchCounter{0};

// The batch is the local time to the second followed by four more digits. For 5 March 2024,
// 14:07:09 and a draw of 123456 it is "202403051407093456": tm_year counts from 1900 and tm_mon
// from 0, hence the two additions, and the zero padding keeps the length at 18 characters.
CString MakeImportBatch()
{
    const std::time_t now = GetWallClockTime();
    std::tm local{};
    localtime_r(&now, &local);
    // Unsigned on purpose: a sum past the top of the range wraps round instead of being undefined,
    // and the remainder taken below still lies between 0 and 9999.
    const unsigned draw = ProcessRandom()() + theBatchCounter.fetch_add(1);
    CString batch;
    batch.Format("%d%02d%02d%02d%02d%02d%04u", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                 local.tm_hour, local.tm_min, local.tm_sec, draw % 10000);
    return batch;
}

// Caption and box take 80 pixels each, so callers move 160 to the right for the next combo. The
// "code" and "descr" names are the fields looked for in the list's rows; rows made by hand, like
// the states in OnInitDialog, have to use the same two names.
CControlItem* MakeCombo(const char* name, const char* caption, int x, int y)
{
    auto* item = new CControlItem;
    item->name = name;
    item->displayname = caption;
    item->type = "combo";
    item->db_type = "string";
    item->table_code_item_name = "code";
    item->table_descr_item_name = "descr";
    item->name_rc.SetRect(x, y, x + 80, y + 32);
    item->value_rc.SetRect(x + 80, y, x + 160, y + 32);
    return item;
}

// The shipper a transfer order without one gets: the user's own setting of each field, else the
// current department's field.
std::map<std::string, std::string> ShipperDefaultsOf(CDialogEnvironment& session)
{
    // Both the list and the department may be missing. The fields the user has not set then come
    // out empty, but the map still holds all four keys.
    const CAPPParamItem* departments = session.GetDepartmentList();
    const CAPPParamItem* own = departments != nullptr
                                   ? departments->FindChildWhere("id", session.GetCurrentDepartmentId().str())
                                   : nullptr;
    std::map<std::string, std::string> defaults;
    for (const auto& [field, departmentField] :
         {std::pair{"shipper_name", "title"}, std::pair{"shipper_contact", "contact"},
          std::pair{"shipper_phone", "phone"}, std::pair{"shipper_address", "address"}}) {
        // User settings are GBK and are converted here, while the department's fields are already
        // UTF-8 and are taken as they are. The map is therefore UTF-8 throughout, whichever source
        // a field came from.
        const CString setting = theLogisticsDB.GetUserConfig(session.GetLoginName(), field);
        defaults[field] = !setting.IsEmpty() ? platform::GbkToUtf8String(setting.str())
                          : own != nullptr   ? own->GetChildValue(departmentField)
                                             : std::string();
    }
    // A department without a title goes by its name, as the session's own title does, so the
    // transfer editor and the import name the same shipper.
    if (defaults["shipper_name"].empty() && own != nullptr)
        defaults["shipper_name"] = own->GetChildValue("name");
    return defaults;
}

} // namespace

// With 12 rows read, 3 repeated and 1 with a bad number, the three parts join into one sentence:
// 12 first, then 3, then 1. The goods import speaks of repeated goods codes, the other kinds of
// repeated order numbers. No rows give an empty text, on which DrawProgress draws no count.
CString CImportOrderDlg::ReadCountText(int rows) const
{
    CString text;
    if (rows <= 0)
        return text;
    text.Format("共读取%d条记录", rows);
    CString more;
    if (m_repeatedRows > 0) {
        more.Format(m_importKind == "s_order_goods" ? "，另有%d行货物编码重复未导入"
                                                    : "，另有%d行单号重复未导入",
                    m_repeatedRows);
        text += more;
    }
    if (m_badNumberRows > 0) {
        more.Format("，另有%d行体积或重量不是数字未导入", m_badNumberRows);
        text += more;
    }
    return text;
}

BEGIN_MESSAGE_MAP(CImportOrderDlg, CRZBaseDlg)
ON_MESSAGE(WM_GRID_DBLCLK, OnImportFinished)
ON_MESSAGE(kLedgerWrittenMessage, OnLedgerWritten)
ON_WM_TIMER()
END_MESSAGE_MAP()

CImportOrderDlg::CImportOrderDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    m_captionText = "托运单导入";
    m_buttonMargin[3] = kBandHeight;
}

// Destroying a std::thread that is still joinable ends the program, so the join has to come before
// the members go. Without a running worker this returns at once.
CImportOrderDlg::~CImportOrderDlg()
{
    // Whatever ends the dialog, no worker outlives the members it writes.
    StopWorker();
}

// Adds a template entry by hand in the shape BuildListColumns reads, so it has to be called before
// the columns are built. The heading is stored as UTF-8 like those from the service and turned
// back to GBK there; an entry with an empty heading yields no column.
void CImportOrderDlg::AddColumnMap(const char* name, const char* headingText)
{
    CAPPParamItem* item = m_templateItems.AddObject("item");
    item->AddChild("name", name);
    item->AddChild("out_name", platform::GbkToUtf8String(headingText));
}

// Options are laid out from left to right, with `right` moved on only for those present, so a kind
// without units leaves no gap. For "temp_s_order" the combos stand at x, x+160 and x+320 and the
// check box at x+500.
void CImportOrderDlg::BuildOptionsRow()
{
    const int x = m_buttonMargin[0];
    const int y = m_buttonMargin[1];
    int right = x;
    const bool units = IsOneOf(m_importKind, {"temp_s_order", "t_order", "transport_order", "rz_order"});
    if (units) {
        const CDialogEnvironment::OrderFormOptions options = DialogEnvironment().GetOrderFormOptions();
        CControlItem* weight = MakeCombo("unit_of_weight", "重量单位:", right, y);
        weight->table_name = "RZ_CONSTANT";
        weight->table_type_item_name = "type";
        weight->table_type_item_value = "weight";
        weight->value = options.unitOfWeight;
        AddItem(weight);
        right += 160;
        CControlItem* volume = MakeCombo("unit_of_volume", "体积单位:", right, y);
        volume->table_name = "RZ_CONSTANT";
        volume->table_type_item_name = "type";
        volume->table_type_item_value = "volume";
        volume->value = options.unitOfVolume;
        AddItem(volume);
        right += 160;
    }
    if (m_importKind == "temp_s_order") {
        CControlItem* state = MakeCombo("shipping_order_state", "运单状态:", right, y);
        // Without a stored choice the state starts as "waiting". The value set here is what
        // OnInitDialog selects once the combo has its entries and its window.
        const CString kept = GetConfigValue("i_s_status");
        state->value = kept.IsEmpty() ? CString("waiting") : kept;
        AddItem(state);
        right += 160;
    }
    if (m_importKind != "upload_s_order") {
        CControlItem* fill = AddCheckBox("fill_consignee", "自动补全收货人信息", right + 20, y, 240, 32);
        fill->value = GetConfigValue("fill_consignee");
    }
}

// These items are made without a position, because OnLayout places them from the size of the
// dialog. Both are found again there, the text by its name and the button by its command id, so
// neither may change on one side alone.
void CImportOrderDlg::BuildBottomBand()
{
    auto* info = new CControlItem;
    info->name = "progress_info";
    info->type = "text";
    info->db_type = "string";
    AddItem(info);
    CControlItem* start = AddButtonItem("small_button", "开始", kCmdStartImport, 0, 0, 60, 24);
    (void)start;
}

// Item rectangles are measured without the caption, while the bar is drawn straight onto the
// window and includes it. With a height of 600, a caption of 30 and a band of 50, bandTop is 520
// and the count's rectangle starts at 530, but the bar starts at 560: the same place on screen, 30
// pixels apart in numbers. Changing one offset means changing the other.
void CImportOrderDlg::OnLayout()
{
    UseRequestedSizeForLayout();
    const int margin = m_buttonMargin[0];
    const int w = m_requestedWidth;
    const int bandTop = m_requestedHeight - m_captionHeight - kBandHeight;
    if (CControlItem* info = FindItem("progress_info"))
        info->name_rc.SetRect(margin, bandTop + 10, w - margin - 64, bandTop + 42);
    if (CControlItem* start = FindItemById(kCmdStartImport)) {
        start->name_rc.SetRect(w - margin - 60, bandTop + 13, w - margin, bandTop + 37);
        start->value_rc.SetRect(0, 0, 60, 24);
    }
    m_progressRect.SetRect(margin, m_requestedHeight - kBandHeight + 10, w - 2 * margin - 64,
                           m_requestedHeight - kBandHeight + 40);
    CRZBaseDlg::OnLayout();
}

// The option and band items are added before the base class initialises, and the state combo is
// filled after it, because selecting an entry needs the combo's window. The last part chooses
// between reading at once, laying out the offline lists and asking for the template.
BOOL CImportOrderDlg::OnInitDialog()
{
    const ImportKind kind = FindImportKind(m_importKind);
    m_captionText = kind.title;
    BuildOptionsRow();
    BuildBottomBand();
    m_importBatch = MakeImportBatch();
    CRZBaseDlg::OnInitDialog();
    // This list is filled from five fixed entries instead of a table of constants. The codes are
    // what is stored, and the descriptions are converted to UTF-8 because rows hold their text
    // that way.
    if (CControlItem* state = FindItem("shipping_order_state")) {
        CAPPParamItem entries;
        const std::pair<const char*, const char*> states[] = {{"waiting_pickup", "待提"},
                                                              {"waiting", "待运"},
                                                              {"arrived", "到货"},
                                                              {"waiting_accept", "待受理"},
                                                              {"", "从运单数据导入"}};
        for (const auto& [code, descr] : states) {
            CAPPParamItem* entry = entries.AddObject("item");
            entry->AddChild("code", code);
            entry->AddChild("descr", platform::GbkToUtf8String(descr));
        }
        // Copied before the combo is filled, so that the selection does not depend on what filling
        // leaves in the item's value.
        const CString chosen = state->value;
        FillComboFromRows(state, &entries, 0);
        if (auto* box = dynamic_cast<CMyComboBox*>(state->window))
            box->SelectCode(chosen, FALSE);
    }
    // The worker stores its progress without asking for a repaint, so this tick, once a second, is
    // what makes the bar move while a workbook is read.
    SetTimer(kProgressTimer, 1000);
    // This kind sends no template query and starts reading straight away, so its columns must
    // already stand in m_templateItems. The lists come first because StartWorker takes its columns
    // from the pending list.
    if (m_importKind == "consignee_name") {
        LayoutImportLists();
        StartWorker();
    } else if (m_importKind == "upload_s_order") {
        LayoutOfflineUploadLists();
    } else {
        QueryTemplateItems();
    }
    RecalcLayout();
    EnableItemById(kCmdStartImport, FALSE);
    UpdateButtons();
    return TRUE;
}

// Runs when the dialog opens and again when a customer is chosen, so it can be sent more than
// once; StartWorker's guard keeps a repeated answer from starting a second read. Without a
// template id the user is warned and nothing is sent.
void CImportOrderDlg::QueryTemplateItems()
{
    if (m_templateId.IsEmpty()) {
        ShowWarning("您还没有选择模板，不能导入!");
        return;
    }
    CAPPParamItem params;
    params.AddChild("id", m_templateId.str());
    params.AddChild("rz_query_type", "all");
    params.AddChild("department_id", m_record.GetValue("department_id").str());
    SendQuery("/api/queryTemp", "QUERY_IMPORT_TEMP_ITEM", &params, 0, 1, kFlagQuiet);
}

// `top` is the top of the list itself, and its caption takes the 20 pixels above, so callers have
// to leave that room free. Passing the same table twice gives both lists of a pair the same
// columns.
void CImportOrderDlg::AddImportList(const char* name, const char* caption, const CString& uiTable, int top,
                                    int height)
{
    const int margin = m_buttonMargin[0];
    CControlItem* list = MakePickerList(name, caption, uiTable.str().c_str(), uiTable.str().c_str(),
                                        kOwnColumnsPickerFlags, m_itemFrameColor);
    list->name_rc.SetRect(margin, top - 20, margin + 140, top);
    list->value_rc.SetRect(margin, top, m_requestedWidth - margin, top + height);
    AddPickerList(*this, list);
}

// The two lists share the height left between the options row and the band. With a height of 700,
// a caption of 30, a band of 50 and a margin of 10, l is (700-30-50-20-96)/2 = 252. The lists then
// cover 74 to 326 and 358 to 610, ending one margin above the band at 620. The 96 is the 64 above
// the first list plus the 32 between them.
void CImportOrderDlg::LayoutImportLists()
{
    UseRequestedSizeForLayout();
    const int margin = m_buttonMargin[0];
    const int l = (m_requestedHeight - m_captionHeight - kBandHeight - 2 * margin - 96) / 2;
    // The name differs between the two layouts, and later steps such as OnTimer find the grid
    // through this member, so it has to be set along with the list.
    m_mainListName = "IMPORT_ITEM_LIST";
    AddImportList("IMPORT_ITEM_LIST", "待导入数据列表:", m_tableName, margin + 64, l);
    AddImportList("IMPORTED_ITEM_LIST", "已导入数据列表:", m_tableName, margin + 64 + l + 32, l);
    AddLayoutButtons(FindItem("IMPORTED_ITEM_LIST"), HasPermission("ui_table_user_mg"));
    RecalcLayout();
}

void CImportOrderDlg::LayoutOfflineUploadLists()
{
    UseRequestedSizeForLayout();
    const int margin = m_buttonMargin[0];
    const int l = (m_requestedHeight - m_captionHeight - kBandHeight - 2 * margin - 96) / 2;
    m_mainListName = "S_ORDER_IMPORT_ITEM_LIST";
    // Set before the lists are added, because BuildListColumns branches on it: these lists take
    // the captioned columns of the table, not those of a template.
    m_offlineColumns = true;
    AddImportList("S_ORDER_IMPORT_ITEM_LIST", "待导入数据列表:", "ui_table_rz_shipping_order", margin + 64,
                  l);
    AddImportList("IMPORTED_ITEM_LIST", "已导入数据列表:", "ui_table_rz_shipping_order", margin + 64 + l + 32,
                  l);
    RecalcLayout();
}

// Columns come from the table definition alone for the offline lists, and otherwise from the
// template entries that name a column of the table and have a heading. An entry failing either
// test is skipped without a word. An unknown table leaves a list with just the message column.
void CImportOrderDlg::BuildListColumns(CControlItem* list)
{
    const UITableDef* table = theTableContainer.FindUITable(list->ui_table.str());
    if (table != nullptr && m_offlineColumns) {
        for (const CControlItem* column : table->columns)
            if (!column->displayname.IsEmpty())
                (void)AddItemFromColumn(list, column, 0);
    } else if (table != nullptr) {
        // Templates use other names for the two stations than the waybill table does. They are
        // mapped for that table alone, since FindColumn would otherwise find nothing and the
        // column would be dropped.
        const bool waybills = list->ui_table == "ui_table_rz_shipping_order";
        for (const auto& item : m_templateItems.children) {
            std::string name = item->GetChildValue("name");
            if (waybills && name == "dispach_station_name")
                name = "origin_station";
            else if (waybills && name == "dest_station_name")
                name = "dest_station";
            const std::string heading = item->GetChildValue("out_name");
            const CControlItem* source = table->FindColumn(name);
            if (source == nullptr || heading.empty())
                continue;
            CControlItem* column = AddItemFromColumn(list, source, 0);
            if (column == nullptr)
                continue;
            // The template's heading replaces the table's own caption, and TemplateColumns passes
            // it on as the caption the sheet reader gets. Changing it here therefore affects the
            // reading as well as the display.
            column->displayname = platform::Utf8ToGbkString(heading);
            // A column the table keeps at no width would be in the list yet out of sight; a
            // template that asks for it gets 80 pixels.
            if (column->name_rc.Width() < 1)
                column->name_rc.SetRect(0, 0, 80, 20);
            // This length reaches the reader as the column's maxLength.
            if (column->name == "warehouse_location_code")
                column->length = 16;
            // Gives the column a table that pairs ids with names; the table's name also goes to
            // the reader as lookupTable.
            if (column->name == "warehouse_id") {
                column->table_name = "WAREHOUSE";
                column->table_code_item_name = "id";
                column->table_descr_item_name = "name";
            }
        }
    }
    auto* message = new CControlItem;
    message->name = "msg";
    message->displayname = "错误信息";
    message->db_type = "string";
    message->name_rc.SetRect(0, 0, 120, 20);
    // The list takes ownership when it accepts the column. If it refuses, the column is still ours
    // and has to be deleted here.
    if (!list->AddChild(message))
        delete message;
}

// Reads the columns back from the pending list, not from the template, so the names, headings and
// lengths changed by BuildListColumns are included. The list must exist by then, or the result is
// empty. The values are copied, so the reader has no need of the controls.
std::vector<ImportColumn> CImportOrderDlg::TemplateColumns() const
{
    std::vector<ImportColumn> columns;
    const CControlItem* list = FindItem("IMPORT_ITEM_LIST");
    if (list == nullptr)
        return columns;
    for (const CControlItem* item : list->GetChildren()) {
        if (item->name.IsEmpty() || item->displayname.IsEmpty())
            continue;
        ImportColumn column;
        column.name = item->name;
        column.caption = item->displayname;
        column.kind = item->db_type;
        column.maxLength = item->length;
        column.lookupTable = item->table_name;
        column.constantType = item->table_type_item_value;
        column.lookupFlag = (item->fmt & kFmtCoded) != 0;
        columns.push_back(std::move(column));
    }
    return columns;
}

// Copies what the reading needs while still on the dialog's thread, so that ReadWorkbook works
// from plain data and not from the session's lists, which can change meanwhile. Anything a reading
// routine newly needs should be added here. A list or table that is missing leaves its part of the
// copy empty.
ImportSessionData CImportOrderDlg::SnapshotSession(const std::vector<ImportColumn>& columns) const
{
    ImportSessionData data;
    CDialogEnvironment& session = DialogEnvironment();
    data.feeDecimals = session.GetFeeDecimals(false);
    data.waybillFeeDecimals = session.GetFeeDecimals(true);
    if (const CAPPParamItem* departments = session.GetDepartmentList()) {
        if (const CAPPParamItem* own =
                departments->FindChildWhere("id", session.GetCurrentDepartmentId().str()))
            data.departmentName = platform::Utf8ToGbkString(own->GetChildValue("name"));
    }
    if (const CAPPParamItem* regions = session.GetRegionTree()) {
        // Collected in a pass of its own because a parent may stand after its child in the list.
        // Given region 1 with short name "A" and region 2 with pid 1 and no psname, region 2 gets
        // "A" whichever comes first; a parent that is not in the list gives an empty name.
        std::map<std::string, std::string> shortNames;
        for (const auto& region : regions->children)
            shortNames[region->GetChildValue("id")] = region->GetChildValue("sname");
        for (const auto& region : regions->children) {
            ImportRegion entry;
            entry.id = region->GetChildValue("id");
            entry.pid = region->GetChildValue("pid");
            entry.name = platform::Utf8ToGbkString(region->GetChildValue("name"));
            entry.sname = platform::Utf8ToGbkString(region->GetChildValue("sname"));
            // Lists without the parent's short name carry it on the parent itself.
            const std::string psname = region->GetChildValue("psname");
            entry.psname = platform::Utf8ToGbkString(psname.empty() ? shortNames[entry.pid] : psname);
            entry.level = region->GetChildValue("level");
            data.regions.push_back(std::move(entry));
        }
    }
    CControlItemContext& items = ControlItemContext();
    {
        // Held while the vehicle types and constants are read. The strings are copied under it, so
        // nothing points into the shared lists after it is released.
        CLockGuard guard(items.GetConstantsLock());
        if (const CAPPParamItem* types = items.GetVehicleTypes()) {
            for (const auto& type : types->children)
                data.vehicleTypes.push_back({type->GetChildValue("name"), type->GetChildValue("spec"),
                                             type->GetChildValue("vehicle_type")});
        }
        // The quotation import's word columns and unit checks read these groups by name.
        for (const char* type : {"quotation_charge_type", "currency", "quotation_state", "weight",
                                 "weight_cn", "volume", "volume_cn"}) {
            // The entry is created even when the group is not found. A look-up then meets an empty
            // group, and the loop over the columns below passes over it as already done.
            auto& entries = data.constants[type];
            if (const CAPPParamItem* group = items.FindConstantGroup(type))
                for (const auto& constant : group->children)
                    entries.emplace_back(constant->GetChildValue("code"), constant->GetChildValue("descr"));
        }
        for (const ImportColumn& column : columns) {
            // The count test also covers two columns that use the same group: the second is
            // skipped, so no entry is stored twice.
            if (!column.IsConstantLookup() || data.constants.count(column.constantType.str()) != 0)
                continue;
            auto& entries = data.constants[column.constantType.str()];
            if (const CAPPParamItem* group = items.FindConstantGroup(column.constantType.str().c_str()))
                for (const auto& constant : group->children)
                    entries.emplace_back(constant->GetChildValue("code"), constant->GetChildValue("descr"));
        }
    }
    // The column lists copied from here on are pairs of name and database type, enough for the
    // routines to work without touching the table definitions.
    if (const UITableDef* goods = theTableContainer.FindUITable("ui_table_rz_shipping_order_goods_list")) {
        for (const CControlItem* column : goods->columns)
            data.goodsColumns.push_back({column->name.str(), column->db_type.str()});
    }
    if (const CControlItem* cargo = theTableContainer.FindTable("RZ_T_ORDER_CARGO_LIST")) {
        for (const CControlItem* column : cargo->GetChildren())
            data.cargoColumns.push_back({column->name.str(), column->db_type.str()});
    }
    if (const CControlItem* regions = theTableContainer.FindTable("RZ_DEST_REGION")) {
        for (const CControlItem* column : regions->GetChildren())
            data.destRegionColumns.push_back({column->name.str(), column->db_type.str()});
    }
    if (const UITableDef* goods = theTableContainer.FindUITable("ui_table_wms_e_order_goods_list")) {
        for (const CControlItem* column : goods->columns)
            data.eOrderGoodsColumns.push_back({column->name.str(), column->db_type.str()});
    }
    for (const auto& [table, out] : {std::pair{"WMS_ORDER_IN", &data.wmsOrderInColumns},
                                     std::pair{"WMS_ORDER_OUT", &data.wmsOrderOutColumns}}) {
        if (const CControlItem* def = theTableContainer.FindTable(table))
            for (const CControlItem* column : def->GetChildren())
                out->push_back({column->name.str(), column->db_type.str()});
    }
    data.wmsInOutType = session.GetWmsInOutType().str();
    if (const UITableDef* purchase = theTableContainer.FindUITable("ui_table_wms_purchase_order"))
        if (const CControlItem* origin = purchase->FindColumn("origin_number"))
            data.purchaseOriginCaption = origin->displayname.str();
    if (const UITableDef* quotation = theTableContainer.FindUITable("QUOTATION_TEMP")) {
        for (const CControlItem* column : quotation->columns)
            if (IsQuotationBandField(column->name.str()))
                data.quotationBandColumns.insert(column->name.str());
    }
    if (const CAPPParamItem* warehouses = session.GetWarehouseList())
        for (const auto& warehouse : warehouses->children)
            data.warehouseNames.push_back(warehouse->GetChildValue("name"));
    data.currentWarehouseName = session.GetCurrentWarehouseName().str();
    data.currentWarehouseId = session.GetCurrentWarehouseId().str();
    // Kept apart from the session's current warehouse: the location import is given this id, while
    // the stock import is given the current one.
    data.dialogWarehouseId = m_warehouseId.str();
    if (const UITableDef* waybills = theTableContainer.FindUITable("ui_table_rz_shipping_order")) {
        for (const CControlItem* column : waybills->columns)
            data.waybillColumns.push_back({column->name.str(), column->db_type.str()});
    }
    // Asked for by kind because it looks up four user settings in the local database, which the
    // other imports have no use for.
    if (FindImportKind(m_importKind).routine == ImportRoutine::TransferOrders)
        data.shipperDefaults = ShipperDefaultsOf(session);
    const CDialogEnvironment::OrderFormOptions options = session.GetOrderFormOptions();
    data.optionWeightUnit = options.unitOfWeight.str();
    data.optionVolumeUnit = options.unitOfVolume.str();
    return data;
}

// The members the worker reads are filled before the thread is created, and creating it guarantees
// that it sees them. An assignment moved below that line would race with the reading.
void CImportOrderDlg::StartWorker()
{
    // One worker per dialog: a second template record never starts another on the same tree.
    if (m_workerStarted)
        return;
    // The columns come first because SnapshotSession picks the groups of constants to copy from
    // them.
    m_columns = TemplateColumns();
    m_session = SnapshotSession(m_columns);
    m_rowsPerRequest = FindImportKind(m_importKind).rowsPerRequest;
    m_chosenUnits = {m_weightUnit.str(), m_volumeUnit.str()};
    m_ledgerFile = ConnectionFilePath(theLogisticsDB);
    m_importScope = ImportScope();
    // Cleared here, before the start, so that a stop asked for at once is never lost.
    m_stop = false;
    m_workerStarted = true;
    m_worker = std::thread([this] { ImportThreadProc(); });
}

// The three steps build on each other and run in this order. The message is posted after the catch
// block, so the dialog hears of the end whether the reading succeeded or ran out of memory;
// without it the dialog would go on waiting.
void CImportOrderDlg::ImportThreadProc()
{
    // Whatever reading a workbook from outside makes us hold, running out of memory ends it
    // as a refusal, never the program.
    try {
        ReadWorkbook();
        LookUpRowsRead();
        MakeRecordsOfRowsRead();
    } catch (const std::bad_alloc&) {
        // Rows half made when memory ran out are dropped, so that the error text is not
        // accompanied by part of a workbook that looks complete.
        m_recordsRead.clear();
        m_importTree.Clear();
        m_errorText = CString("读取Excel文件失败：") +
                      CString(platform::Utf8ToGbkString(
                          platform::WorkbookErrorText(platform::WorkbookError::OverLimit)));
    }
    // The only word from the worker; the dialog reads the tree and the texts after it.
    ::PostMessage(GetSafeHwnd(), WM_GRID_DBLCLK, 1, 0);
}

// The kind's routine decides which importer runs, and all of them fill the same tree. Their return
// values are mostly set aside because OnReadingFinished judges by the rows and texts left behind.
// A new routine needs a case here, or its kind reads nothing.
void CImportOrderDlg::ReadWorkbook()
{
    m_workbookDigest = WorkbookFileDigest(m_workbookPath.GetString());
    ImportSheetReader reader(m_columns, m_stop, m_progressValue, m_errorText);
    // A cell's text is compared with the descriptions first and with the codes after that. With
    // the entries 1="2" and 2="3", a cell "2" gives code 1, because the description wins. An
    // unknown group or word gives an empty string.
    reader.SetConstantLookup([this](const ImportColumn& column, const std::string& text) {
        const auto group = m_session.constants.find(column.constantType.str());
        if (group == m_session.constants.end())
            return std::string();
        for (const auto& [code, descr] : group->second)
            if (descr == text)
                return code;
        for (const auto& [code, descr] : group->second)
            if (code == text)
                return code;
        return std::string();
    });
    const LPCSTR path = m_workbookPath.GetString();
    switch (FindImportKind(m_importKind).routine) {
    case ImportRoutine::Waybills: {
        // The run holds plain pointers to this index and to m_session, so the index has to live
        // until ImportWaybills returns; that is why the case has a block of its own.
        const CImportRegionIndex regions(m_session.regions);
        WaybillImportRun run;
        run.path = path;
        run.tableName = m_tableName;
        run.overwrite = m_updateFlag == 1;
        run.session = &m_session;
        run.regions = &regions;
        (void)ImportWaybills(reader, run, m_importTree, m_errorText);
        break;
    }
    case ImportRoutine::Partners:
        (void)ImportPartners(reader, m_importKind, path, m_tableName, m_importTree, m_errorText);
        break;
    case ImportRoutine::Employees:
        (void)ImportEmployees(reader, path, m_tableName, m_importTree, m_errorText);
        break;
    case ImportRoutine::Orders: {
        OrderImportRun run;
        run.path = path;
        run.tableName = m_tableName;
        run.kind = m_importKind;
        run.session = &m_session;
        run.chosenWeightUnit = m_chosenUnits.first;
        run.chosenVolumeUnit = m_chosenUnits.second;
        (void)ImportOrders(reader, run, m_importTree, m_errorText, m_repeatedRows);
        break;
    }
    case ImportRoutine::WmsOrders: {
        WmsOrderImportRun run;
        run.path = path;
        run.tableName = m_tableName;
        run.session = &m_session;
        run.importTime = GetDateTimeAfter(0, 0);
        if (ImportWmsOrders(reader, run, m_importTree, m_errorText, m_wmsResult) &&
            m_wmsResult.droppedRows > 0)
            m_notice = m_errorText; // rows left out say why even when others remain
        break;
    }
    case ImportRoutine::WmsGoods:
        (void)ImportWmsGoods(reader, path, m_tableName, m_importTree, m_errorText, m_repeatedRows);
        break;
    case ImportRoutine::Quotations:
        (void)ImportQuotations(reader, path, m_tableName, m_session, m_importTree, m_errorText);
        break;
    case ImportRoutine::WmsStock:
        (void)ImportWmsStock(reader, path, m_tableName, m_session.currentWarehouseId, m_importTree,
                             m_errorText);
        break;
    case ImportRoutine::WmsLocations:
        (void)ImportWmsLocations(reader, path, m_tableName, m_session.dialogWarehouseId, m_importTree,
                                 m_errorText);
        break;
    case ImportRoutine::TransportOrders:
        (void)ImportTransportOrders(reader, path, m_tableName, m_session.waybillColumns, m_importTree,
                                    m_errorText);
        break;
    case ImportRoutine::TransferOrders:
        (void)ImportTransferOrders(reader, path, m_tableName, m_session.shipperDefaults, m_importTree,
                                   m_errorText);
        break;
    case ImportRoutine::TmsContractItems: {
        // The routine reports the rows it skipped in two counts, copied below into the members
        // from which ReadCountText builds its sentence.
        ImportLeftOutRows leftOut;
        (void)ImportTmsContractItems(reader, path, m_tableName, m_importTree, m_errorText, leftOut);
        m_repeatedRows = leftOut.repeated;
        m_badNumberRows = leftOut.badNumbers;
        break;
    }
    case ImportRoutine::ItemRows: {
        ImportLeftOutRows leftOut;
        (void)ImportItemRows(reader, m_importKind, path, m_tableName, m_importTree, m_errorText, leftOut);
        m_repeatedRows = leftOut.repeated;
        m_badNumberRows = leftOut.badNumbers;
        break;
    }
    case ImportRoutine::WmsFronts:
        (void)ImportWmsFronts(reader, path, m_tableName, m_importTree, m_errorText);
        break;
    case ImportRoutine::WmsRates:
        (void)ImportWmsRates(reader, path, m_tableName, m_importTree, m_errorText);
        break;
    case ImportRoutine::Lines:
        (void)ImportLines(reader, path, m_tableName, m_session.destRegionColumns, m_importTree, m_errorText);
        break;
    case ImportRoutine::Vehicles:
        (void)ImportVehicles(reader, path, m_tableName, m_importTree, m_errorText);
        break;
    case ImportRoutine::WmsPurchaseOrders:
        (void)ImportWmsPurchaseOrders(reader, path, m_tableName,
                                      CString(m_session.purchaseOriginCaption.c_str()), m_importTree,
                                      m_errorText);
        break;
    case ImportRoutine::WmsSalesOrders:
        (void)ImportWmsSalesOrders(reader, path, m_tableName, m_importTree, m_errorText);
        break;
    case ImportRoutine::ThreePLOrders:
        (void)Import3PLOrders(reader, path, m_tableName, m_importTree);
        break;
    case ImportRoutine::None:
        break;
    }
    // The routine's notice and the reader's are joined on separate lines, so that neither replaces
    // the other; an empty one adds no blank line.
    if (m_notice.IsEmpty())
        m_notice = reader.Notice();
    else if (!reader.Notice().IsEmpty())
        m_notice += "\r\n" + reader.Notice();
}

// The flag is set before the waiter is woken, since a thread that wakes to an unchanged value goes
// back to waiting. The call blocks until the worker has ended, and must not come from the worker
// itself. After the join the thread is no longer joinable, so calling again does nothing.
void CImportOrderDlg::StopWorker()
{
    if (!m_worker.joinable())
        return;
    m_stop = true;
    // A read held between two rows waits on the flag.
    m_stop.notify_all();
    m_worker.join();
}

LRESULT CImportOrderDlg::OnImportFinished(WPARAM wParam, LPARAM lParam)
{
    // The lists post the same message for a double click, with their id.
    if (lParam != 0)
        return 0;
    // 1 reports the end of the reading and 2 the end of the upload; other values are ignored.
    if (wParam == 1)
        OnReadingFinished();
    else if (wParam == 2)
        OnUploadFinished();

    return 0;
}

// The join comes first, because until then the tree and texts belong to the worker. The ledger is
// settled next, as it decides which rows are counted, and the message boxes come last.
void CImportOrderDlg::OnReadingFinished()
{
    const ULONGLONG begun = GetTickCount64();
    // The worker has ended or is about to; its results are all written.
    if (m_worker.joinable())
        m_worker.join();
    m_readingDone = true;
    // A stopped read may have got through part of the workbook. Its rows are dropped, so that an
    // incomplete import is not offered for sending.
    if (m_stop) {
        m_recordsRead.clear();
        m_importTree.Clear();
    }
    // The warehouse and customer found in the workbook are written to the dialog's record, unless
    // the read was stopped and its result may be incomplete.
    if (FindImportKind(m_importKind).routine == ImportRoutine::WmsOrders && !m_stop) {
        m_record.SetValue("warehouse_name", m_wmsResult.warehouseName.c_str());
        m_record.SetValue("customer_name", m_wmsResult.customerName.c_str());
    }
    SettleFromLedger();
    // Counted after the ledger is settled. Rows already imported are not part of this number; they
    // are reported to the user in a sentence of their own below.
    const size_t rows =
        m_importTree.children.size() + m_unknownRows.children.size() + m_changedRows.children.size();
    // Reading fills the first half of the bar and the upload the second. With 200 rows the step is
    // 0.25, and 200 steps lead from 50 to 100. No rows set the bar to 100 at once, and the step
    // stays 0 instead of dividing by zero.
    m_uploadProgress = rows > 0 ? 50 : 100;
    m_progressStep = rows > 0 ? 50.0 / static_cast<double>(rows) : 0;
    m_progressValue = static_cast<int>(m_uploadProgress);
    if (CControlItem* info = FindItem("progress_info")) {
        info->displayname = ReadCountText(static_cast<int>(rows));
    }
    RecalcLayout();
    Invalidate();
    // Unknown and changed rows are put before the rest, so that the user meets them first. The
    // vector holds plain pointers; the rows stay owned by their three trees.
    std::vector<CAPPParamItem*> read;
    for (const auto& row : m_unknownRows.children)
        read.push_back(row.get());
    for (const auto& row : m_changedRows.children)
        read.push_back(row.get());
    for (const auto& row : m_importTree.children)
        read.push_back(row.get());
    // The ledger's answers took their time in this handler: the first slice takes what is left.
    ShowRowsInList(read, rows > 0 && !m_uploadStarted, begun + kSliceMs);
    if (!m_importedRows.children.empty()) {
        CString taken;
        taken.Format("%d条记录此前已导入，本次不再发送！", static_cast<int>(m_importedRows.children.size()));
        m_notice = m_notice.IsEmpty() ? taken : m_notice + "\r\n" + taken;
    }
    // Last: the box runs a loop of its own, in which the dialog may be closed.
    if (rows == 0 && !m_errorText.IsEmpty())
        ShowWarning(m_errorText);
    else if (!m_notice.IsEmpty() && (rows > 0 || !m_importedRows.children.empty()))
        ShowWarning(m_notice);
}

// Returning 1 marks the command as handled. Start and close are dealt with here, and other ids go
// to the base class.
int CImportOrderDlg::OnCommandId(int code, int id)
{
    if (id == kCmdStartImport) {
        StartUpload();
        return 1;
    }
    if (id == kCmdCloseForm) {
        // From the worker's start until the upload has ended, closing asks first.
        if (m_workerStarted && !m_uploadDone) {
            // Any answer other than yes leaves the dialog and its worker as they were.
            if (AskYesNo("    是否停止导入？        \r\n        \r\n") != 1)
                return 1;
            // The worker has to end before the base class closes the form, since it writes members
            // of this dialog. If it has already been joined, the call returns at once and closing
            // goes on.
            StopWorker();
        }
        CRZBaseDlg::OnCommandId(code, kCmdCloseForm);
        return 1;
    }
    return CRZBaseDlg::OnCommandId(code, id);
}

// Choosing a customer asks for the template again, while clearing the field does not. The base
// class is told of the change in either case.
void CImportOrderDlg::OnItemChanged(int code, int id)
{
    if (const CControlItem* item = FindItemById(id); item != nullptr && item->name == "customer_id") {
        if (!item->GetValue().IsEmpty())
            QueryTemplateItems();
    }
    CRZBaseDlg::OnItemChanged(code, id);
}

// Needs an existing window. OnInitDialog puts the kind's own title into m_captionText, so a
// different one has to be set after it.
void CImportOrderDlg::SetTitle(const char* title)
{
    m_captionText = title;
    SetWindowText(title);
    UpdateCaption();
}

// Called from painting and from the timer with a DC of its own, so the whole bar is redrawn each
// time: frame, fill, rest, then text. For a bar from 10 to 210 at 50 percent, the width is
// 202*50/100 = 101, the fill runs from 9 to 110 and the rest from 110 to 209.
void CImportOrderDlg::DrawProgress(CDC* dc)
{
    if (dc == nullptr || m_progressRect.IsRectEmpty())
        return;
    dc->Draw3dRect(&m_progressRect, kPaletteGrey180Frame, kPaletteGrey192Frame);
    // Read once into a local, because the worker may change it at any moment and fill, rest and
    // text must agree. The clamp keeps the fill inside the bar.
    const int value = std::clamp(m_progressValue.load(), 0, 100);
    const int width = (m_progressRect.Width() + 2) * value / 100;
    dc->FillSolidRect(m_progressRect.left - 1, m_progressRect.top - 1, width, m_progressRect.Height() + 2,
                      kPaletteMediumBlueFill);
    // The part still to fill gets the face again: the count drawn on it each tick must not thicken.
    const int fillEnd = m_progressRect.left - 1 + width;
    // At 0 percent fillEnd is 9 for that same bar, and the maximum moves the start to 11, so the
    // left frame line is not painted over. At 100 percent the start is 211, past the right edge,
    // and nothing is cleared.
    const int restLeft = std::max(fillEnd, static_cast<int>(m_progressRect.left) + 1);
    if (restLeft < m_progressRect.right - 1)
        dc->FillSolidRect(restLeft, m_progressRect.top + 1, m_progressRect.right - 1 - restLeft,
                          m_progressRect.Height() - 2, kPaletteCanvas);
    // The count of rows read stands on the bar, dark beyond its fill and light over it, so that
    // the fill never hides it.
    const CControlItem* info = FindItem("progress_info");
    if (info == nullptr || info->displayname.IsEmpty())
        return;
    // Works on a copy, so the item's own rectangle does not drift with each tick. The offsets make
    // the count follow scrolling and centring; an unscaled item is not moved by the centring.
    CRect text = info->name_rect;
    text.OffsetRect(m_scrollOffset);
    if (!(info->fmt & kFmtUnscaled))
        text.OffsetRect(m_centerOffset);
    // The same text is drawn twice at the same place, clipped to either side of the fill's edge,
    // so a digit lying across the edge is half white and half black. At 0 or 100 percent one side
    // is empty and is skipped.
    const struct {
        int left;
        int right;
        COLORREF color;
    } parts[] = {{m_progressRect.left - 1, fillEnd, kPaletteWhiteText},
                 {fillEnd, m_progressRect.right + 1, kPaletteBlackText}};
    CFont* font = CFont::FromHandle(info->name_font != nullptr ? info->name_font : HFONT(m_font));
    for (const auto& part : parts) {
        if (part.right <= part.left)
            continue;
        // IntersectClipRect can only narrow the clip region. Without restoring the DC after the
        // first part, the second would be cut down to nothing and the dark text would be missing.
        // Restoring also puts back the font, colour and background mode.
        const int saved = dc->SaveDC();
        dc->IntersectClipRect(part.left, m_progressRect.top - 1, part.right, m_progressRect.bottom + 1);
        if (font != nullptr)
            dc->SelectObject(font);
        dc->SetBkMode(TRANSPARENT);
        dc->SetTextColor(part.color);
        dc->DrawText(info->displayname, &text, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        dc->RestoreDC(saved);
    }
}

// The bar goes on after the base class has painted, or the dialog's own painting could cover it.
void CImportOrderDlg::OnPaintDialog(CDC* dc)
{
    CRZBaseDlg::OnPaintDialog(dc);
    DrawProgress(dc);
}

// The two list timers are dealt with here and return, while the progress tick also goes on to the
// base class, as do the timers not known here.
void CImportOrderDlg::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent == kSliceTimer) {
        ShowNextSlice();
        return;
    }
    if (nIDEvent == kPendingPaintTimer) {
        // Stopped on its first tick, so that it acts once for each time it is set.
        KillTimer(kPendingPaintTimer);
        // Ends the hold of the last answer (or repaints a list another step already let go).
        if (CMyListCtrl* grid = ListGridOf(FindItem(m_mainListName)))
            grid->EndUpdate();
        return;
    }
    if (nIDEvent == kProgressTimer && GetSafeHwnd()) {
        // Draws straight onto the window instead of invalidating it, so a tick repaints the bar
        // alone and not the whole dialog with its lists.
        CClientDC dc(this);
        DrawProgress(&dc);
    }
    CMyOrderDlg::OnTimer(nIDEvent);
}
