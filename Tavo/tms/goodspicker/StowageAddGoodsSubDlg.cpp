// The goods picker's frame: its members by mode, the layout of query bar, stock list, split row,
// move buttons and loaded list, the query path and conditions, command states and colours.

#include "Tavo/tms/goodspicker/StowageAddGoodsSubDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/core/Session.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/lists/querybar/QueryRowFit.h"
#include "Tavo/framework/pickers/PickerLists.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "platform/gdi/GdiBitmap.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <algorithm>
#include <string>
#include <vector>

namespace
{

constexpr UINT kStowageStockFmt =
    kFmtListFilterRow | kFmtColumnList | kFmtFramed | kFmtOwnColumns | kFmtNumeric;
// Unlike the stock list, the loaded list has no filter row and no column list.
constexpr UINT kStowageLoadedFmt = kFmtFramed | kFmtOwnColumns | kFmtNumeric;
// This picture also sets the size of all four move buttons.
constexpr UINT kStowageAddBitmap = 352;

struct StowageCellColour {
    const char* column;
    COLORREF background;
};

// Matched against the column names in PaintRowState; a column not named here keeps the grid's
// colours. The names are distinct, so their order does not matter.
constexpr StowageCellColour kStowageCellColours[] = {{"piece", kPaletteLightSkyBlueCell},
                                                     {"weight", kPaletteLightPinkCell},
                                                     {"volume", kPalettePaleGoldenrodCell},
                                                     {"package_name", kPalettePinkCell},
                                                     {"safety_stock", kPaletteLemonChiffonCell},
                                                     {"package_quantity", kPaletteLemonChiffonCell},
                                                     {"weight_or_volume", kPaletteLightSkyBlue2Cell},
                                                     {"dest_station", kPaletteTanCell},
                                                     {"split_type", kPaletteDarkSeaGreenCell},
                                                     {"amount", kPaletteLightSalmonCell},
                                                     {"v_amount", kPaletteKhakiCell}};

// Falls back to 24 x 24 when the picture cannot be loaded, so that the move buttons still get a
// usable size.
CSize StowageBitmapSize(UINT id)
{
    CBitmap picture;
    if (!picture.LoadBitmap(id))
        return {24, 24};
    BITMAP info{};
    picture.GetBitmap(&info);
    return {info.bmWidth, info.bmHeight};
}

// Caption and box share an edge: x 10 with widths 70 and 160 puts the caption at 10 to 80 and the
// box at 80 to 240.
void PlaceStowageField(CControlItem* item, int x, int y, int labelWidth, int valueWidth, int height)
{
    item->name_rc.SetRect(x, y, x + labelWidth, y + height);
    item->value_rc.SetRect(x + labelWidth, y, x + labelWidth + valueWidth, y + height);
    item->namealign = kAlignRight;
}

} // namespace

BEGIN_MESSAGE_MAP(CStowageAddGoodsSubDlg, CRZBaseDlg)
ON_WM_CLOSE()
ON_WM_DESTROY()
END_MESSAGE_MAP()

CStowageAddGoodsSubDlg::CStowageAddGoodsSubDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    m_captionText = "新增货物";
    // Table, query path and query type are starting values; OnInitDialog replaces them once the
    // mode is known.
    m_tableName = "RZ_SHIPPING_ORDER";
    m_fillColor = kPaletteStowageBack;
    m_backgroundColor = kPaletteStowageBack;
    m_buttonMargin[3] = 50;
    m_apiPaths[kPathMainQuery] = "/api/queryRZSOrderInventory";
    m_queryType = "fee";
    m_pagingMode = 0;
    m_pageSize = 40;
}

CStowageAddGoodsSubDlg::~CStowageAddGoodsSubDlg()
{
    // The grids' rows point at the records; they go first.
    for (CMyListCtrl* grid : {StockGrid(), LoadedGrid()}) {
        if (grid)
            grid->DeleteAllItems();
    }
    // Both lists are null when the dialog was never laid out. Otherwise the containers were marked
    // as borrowing in BuildLayout, so this drops references to records that are not theirs.
    for (CControlItem* list : {StockList(), LoadedList()}) {
        if (CRZTableContainer* container = list ? FindTableContainer(list->name) : nullptr)
            container->ClearList();
    }
}

// Turns the opener's arguments into members before the dialog runs, because OnInitDialog chooses
// lists, path and fields from them. Bit 1 of the options asks for all waybills and bit 2 hides the
// supplier: options 3 gives allWaybills 1 and showSupplier 0.
std::unique_ptr<CMyDialog> CStowageAddGoodsSubDlg::MakeForOpener(const DialogOpenArgs& args)
{
    auto picker = std::make_unique<CStowageAddGoodsSubDlg>(args.owner);
    picker->mode = args.mode;
    // A width of 0 leaves the size as constructed; the width alone decides whether both values are
    // taken.
    if (args.width > 0)
        picker->SetDialogSize(args.width, args.height);
    picker->allWaybills = (args.options & 1U) != 0 ? 1 : 0;
    if ((args.options & 2U) != 0)
        picker->showSupplier = 0;
    // Names known here go to their own members. For origin_side, "0" gives 0 and all else, an
    // empty value included, gives 1.
    for (const auto& [name, value] : args.fields) {
        if (name == "origin_side")
            picker->originSide = value == "0" ? 0 : 1;
        else if (name == "pickup_batch_filter")
            picker->pickupBatchFilter = value;
        else if (name == "carrier_filter")
            picker->carrierFilter = value;
        else if (name == "loaded_ids") {
            // "12,15" registers two keys without records; AddLoadedKey drops parts that are not
            // positive whole numbers.
            std::vector<std::string> keys;
            SplitString(value.str(), ",", keys);
            for (const std::string& key : keys)
                picker->AddLoadedKey(key.c_str());
        } else {
            // Other names land in the record, where Setup and the query bar later read values such
            // as transport_type, supplier and line_name.
            picker->m_record.SetValue(name, value);
        }
    }
    return picker;
}

// Keeps pointers to the opener's records, so that container must outlive the picker's use of them.
// Records without a positive key, such as unsaved ones, are left out. Assignment lets a real
// record replace a bare key from AddLoadedKey, and with duplicate keys the last record wins.
void CStowageAddGoodsSubDlg::SetLoadedTables(CRZTableContainer* loaded)
{
    if (loaded == nullptr)
        return;
    const char* key = GetKeyField();
    for (const CRZTable* record : loaded->Records()) {
        const CString value = record->GetValue(key);
        if (IsPositiveIntString(value.str()))
            loadedByKey[value.str()] = record;
    }
}

// The null pointer marks a key whose record is not at hand; emplace leaves an entry that already
// exists untouched, so a known record is not lost.
void CStowageAddGoodsSubDlg::AddLoadedKey(const CString& key)
{
    if (IsPositiveIntString(key.str()))
        loadedByKey.emplace(key.str(), nullptr);
}

// Gathers the inputs of the mode rules afresh at each call, so later changes to the record are
// seen. Without a session, transfer and line count as off.
StowageSetup CStowageAddGoodsSubDlg::Setup() const
{
    StowageSetup setup;
    setup.mode = mode;
    setup.originSide = originSide;
    setup.showSupplier = showSupplier;
    setup.allWaybills = allWaybills;
    setup.useTransfer = theSession != nullptr && theSession->useTransfer;
    setup.useLine = theSession != nullptr && theSession->useLine;
    setup.transportType = m_record.GetValue("transport_type");
    setup.tt = m_record.GetValue("t_t");
    return setup;
}

// The name is looked up by mode, so the mode must not change once BuildLayout has run.
CControlItem* CStowageAddGoodsSubDlg::StockList() const
{
    return FindItemIn("", StowageListsOf(mode).stockList);
}

// Null until BuildLayout has renamed the second list; before that it carries the stock list's name
// and would be mistaken for it.
CControlItem* CStowageAddGoodsSubDlg::LoadedList() const
{
    return loadedListName.IsEmpty() ? nullptr : FindItemIn("", loadedListName);
}

CMyListCtrl* CStowageAddGoodsSubDlg::StockGrid() const
{
    return ListGridOf(StockList());
}

CMyListCtrl* CStowageAddGoodsSubDlg::LoadedGrid() const
{
    return ListGridOf(LoadedList());
}

// Adds the mode's fields to the bar without placing them. The returned slots carry the wished
// caption and box widths, such as 70 and 160, and AddQueryBar does the placing. Supplier and
// customer start with the opener's values, so the first query can already be narrowed by them.
std::vector<StowageBarSlot> CStowageAddGoodsSubDlg::AddQueryBarFields(CControlItem& bar)
{
    std::vector<StowageBarSlot> fields;
    switch (StowageQueryBarOf(mode, showSupplier)) {
    case StowageQueryBar::Supplier: {
        CControlItem* supplier = bar.AddItem("supplier", "供应商:", "", "string", "edit", 64);
        supplier->value = m_record.GetValue("supplier");
        fields.push_back({supplier, 70, 160});
        break;
    }
    case StowageQueryBar::Customer: {
        CControlItem* customer = bar.AddItem("customer_name", "客户名称:", "", "string", "edit", 64);
        customer->value = m_record.GetValue("customer_name");
        fields.push_back({customer, 70, 160});
        break;
    }
    case StowageQueryBar::SiteAndConsignor: {
        CControlItem* site = bar.AddItem("site_type", "仓库:", "", "string", "combo", 16);
        // Without the empty entry the choice is between the two sites. The coded format makes the
        // value "origin" or "dest" rather than the shown words, and OnItemChanged passes that code
        // on to the query path.
        site->fmt = (site->fmt & ~(kFmtReadOnly | kFmtComboEmptyEntry | kFmtComboSelectFirst)) | kFmtCoded;
        (void)site->AddItem("origin", "发地仓库", "origin", nullptr, nullptr, 0);
        (void)site->AddItem("dest", "收地仓库", "dest", nullptr, nullptr, 0);
        // OnInitDialog derives the first query path from the same call, so combo and path start
        // out in agreement.
        site->default_value = StowageInitialSite(Setup());
        site->value = site->default_value;
        fields.push_back({site, 60, 90});
        fields.push_back({bar.AddItem("consignor_name", "发货单位:", "", "string", "edit", 64), 70, 160});
        break;
    }
    case StowageQueryBar::None:
        break;
    }
    return fields;
}

// Creates the bar's items first and places them last, because the widths depend on how much fits
// into the row. The children are adopted after placing, when their rectangles are set.
void CStowageAddGoodsSubDlg::AddQueryBar(int top, int left)
{
    auto* bar = new CControlItem;
    bar->name = m_queryContainerName;
    bar->type = "container";
    bar->db_type = "table";
    AddItem(bar);
    const int y = top - 10;
    const int rowHeight = 30;
    const std::vector<StowageBarSlot> fields = AddQueryBarFields(*bar);
    const char* dateCaption = StowageDateCaption(mode);
    CControlItem* line = nullptr;
    if (mode == 4 && theSession != nullptr && theSession->useLine) {
        line = bar->AddItem("line_name", "线路:", "", "string", "edit", 64);
        line->value = m_record.GetValue("line_name");
    }
    // These conditions have no caption and no control kind, and they are not among the slots, so
    // placeRow gives them no room.
    for (const auto& [name, value] : StowageHiddenConditions(Setup())) {
        CControlItem* hidden = bar->AddItem(name.c_str(), "", value.c_str(), "string", "", 16);
        hidden->value = value.c_str();
    }
    // Each caption gets at least its text's width in the bar's font, and a box ends a few pixels
    // before the next caption's text, so that a long value never runs into it. On a narrow page
    // the captions close up to their text and then the boxes narrow.
    constexpr int kGap = 8;
    // For a caption laid out at 70 whose text needs 56, the normal row uses 70 and the compact row
    // 56. A shrink of 40 takes a box of 160 down to 120, and no field box goes below 60. The
    // returned x is where the button after the fields begins.
    const auto placeRow = [&](bool compact, int shrink) {
        const auto captionWidth = [&](const char* caption, int laid) {
            const int text = static_cast<int>(MeasureQueryBarText(caption, true).cx) + 4;
            return compact ? text : std::max(laid, text);
        };
        // x is the start of the next caption: from 10, a caption of 70 and a box of 160 end at
        // 240, and the next field starts at 248.
        int x = left;
        for (const StowageBarSlot& field : fields) {
            const int caption = captionWidth(field.item->displayname.GetString(), field.captionWidth);
            PlaceStowageField(field.item, x, y, caption, std::max(60, field.valueWidth - shrink), rowHeight);
            x = field.item->value_rc.right + kGap;
        }
        if (*dateCaption != '\0') {
            // The range's 到 takes a quarter of the caption's width.
            const int until = 4 * static_cast<int>(MeasureQueryBarText("到", true).cx);
            // If 到 measures 16, the caption gets at least 64. That matters in the compact row,
            // where a short caption would otherwise leave 到 too little room.
            const int caption = std::max(until, captionWidth(dateCaption, 80));
            x += AddDateRange(bar, dateCaption, caption, std::max(100, FitDateWidth(120) - shrink), x, y,
                              rowHeight, false);
        }
        if (line != nullptr) {
            PlaceStowageField(line, x + kGap, y, captionWidth("线路:", 70), std::max(60, 140 - shrink),
                              rowHeight);
            x = line->value_rc.right;
        }
        // 查询 stands 20 pixels after the last field.
        return x + 12;
    };
    // Mode 20 is laid out once at full widths; other modes let FitQueryRow choose how far the row
    // closes up.
    if (mode == 20)
        (void)placeRow(false, 0);
    else
        (void)FitQueryRow(*this, static_cast<int>(fields.size()) + (line != nullptr ? 1 : 0), y, rowHeight,
                          placeRow);
    AdoptChildren(bar);
}

void CStowageAddGoodsSubDlg::AddSplitRow(int top, int left)
{
    // The split fields form the dialog's record form, where the split arithmetic finds them.
    auto* form = new CControlItem;
    // The form takes its name from m_tableName, which OnInitDialog therefore sets before the
    // layout is built.
    form->name = m_tableName;
    form->type = "table";
    form->db_type = "table";
    AddItem(form);
    CControlItem* type = form->AddItem("SPLIT_TYPE", "拆单方式:", "not", "string", "combo", 16);
    SetConstantLookup(type, "split_type", 0);
    type->default_value = "not";
    type->value = "not";
    type->text_color = kPaletteRedText;
    // The value is the code; the entries show the constants' words.
    type->fmt = (type->fmt & ~(kFmtReadOnly | kFmtComboEmptyEntry | kFmtComboSelectFirst)) | kFmtCoded;
    PlaceStowageField(type, left, top, 80, 80, 30);
    // One group is 200 wide: a caption of 50, a box of 70 and a total of 80. With left at 10, the
    // groups start at 170, 370 and 570, and the button stands at 790.
    int x = left + 160;
    const struct {
        const char* name;
        const char* caption;
        const char* kind;
        const char* total;
    } fields[] = {{"SPLIT_PIECE", "件数:", "int", "SPLIT_TOTAL_PIECE"},
                  {"SPLIT_WEIGHT", "重量:", "float", "SPLIT_TOTAL_WEIGHT"},
                  {"SPLIT_VOLUME", "体积:", "float", "SPLIT_TOTAL_VOLUME"}};
    for (const auto& field : fields) {
        CControlItem* edit = form->AddItem(field.name, field.caption, "", field.kind, "edit", 16);
        PlaceStowageField(edit, x, top, 50, 70, 30);
        x += 120;
        CControlItem* total = AddTextItem(x, top, 80, 30, field.total, "");
        total->name_font_weight = 700;
        total->name_font_size = 11;
        total->text_color = kPaletteDarkBlueText;
        total->bk_color = kPaletteStowageBack;
        x += 80;
    }
    (void)AddButtonItem("small_button", "拆单", kCmdSplitOrder, x + 20, top + 4, 60, 22);
    AdoptChildren(form);
}

void CStowageAddGoodsSubDlg::AddMoveButtons(int top)
{
    const CSize image = StowageBitmapSize(kStowageAddBitmap);
    const struct {
        int id;
        const char* name;
        UINT normal, hover, disabled;
    } moves[] = {{kCmdAdd, "add", 352, 353, 351},
                 {kCmdAddAll, "add_all", 776, 771, 775},
                 {kCmdRemove, "remove", 349, 350, 348},
                 {kCmdRemoveAll, "remove_all", 773, 774, 772}};
    const int width = m_requestedWidth;
    const int left = m_buttonMargin[0] > 0 ? m_buttonMargin[0] : 10;
    // Counted back from the right edge: a width of 1000, pictures of 24 and a margin of 10 give
    // 854. With gaps of 10 the four buttons start at 854, 888, 922 and 956, and the last ends at
    // 980.
    int x = width - 4 * image.cx - left - 40;
    for (const auto& move : moves) {
        CControlItem* button = AddButtonItem("button", "", move.id, x, top, image.cx, image.cy);
        button->name = move.name;
        button->button_image_cx = image.cx;
        button->button_image_cy = image.cy;
        // The picture slots go by position: the first three show the normal picture, then come
        // disabled, an unused slot and hover.
        const UINT pictures[6] = {move.normal, move.normal, move.normal, move.disabled, 0, move.hover};
        for (int slot = 0; slot < 6; ++slot)
            button->image_ids[slot] = static_cast<int>(pictures[slot]);
        x += image.cx + 10;
    }
}

// Builds from top to bottom, each part placed from the one above. The split row is present in some
// modes, but its 32 pixels are kept in all of them, since the move buttons stand there too.
void CStowageAddGoodsSubDlg::BuildLayout()
{
    UseRequestedSizeForLayout();
    const StowageLists& lists = StowageListsOf(mode);
    const int width = m_requestedWidth;
    const int height = m_requestedHeight - m_captionHeight;
    const int left = 10;
    const int top = 10 + 4;
    // The two lists get equal heights. With 670 pixels under the caption, (670 - 50 - 4 - 104) / 2
    // gives 256: the stock list runs from 44 to 300, the split row starts at 302 and the loaded
    // list runs from 354 to 610.
    const int LH = (height - 50 - (top - 10) - 104) / 2;

    AddQueryBar(top, left);

    CControlItem* stock = MakePickerList(lists.stockList, "库存:", lists.uiTable, lists.table,
                                         kStowageStockFmt, m_itemFrameColor);
    // The caption rectangle has no height, so the list starts directly under the query bar.
    stock->name_rc.SetRect(left, top + 30, left + 100, top + 30);
    stock->value_rc.SetRect(left, top + 30, width - left, top + 30 + LH);
    // OnQueryFinished compares the query's tag with this name to recognise stock results.
    m_mainListName = lists.stockList;
    AddPickerList(*this, stock);
    AddLayoutButtons(stock, true);

    const int splitTop = top + 30 + LH + 2;
    if (StowageHasSplitRow(mode))
        AddSplitRow(splitTop, left);
    AddMoveButtons(splitTop);

    const int loadedTop = splitTop + 32;
    CControlItem* loaded = MakePickerList(lists.stockList, "装车货物:", lists.uiTable, lists.table,
                                          kStowageLoadedFmt, m_itemFrameColor);
    loaded->name_rc.SetRect(left, loadedTop, left + 100, loadedTop + 20);
    loaded->value_rc.SetRect(left, loadedTop + 20, width - left, loadedTop + 20 + LH);
    AddItem(loaded);
    // Made under the stock list's name, so that both lists share the user's layout of it.
    CreateItem(loaded);
    // The rename has to come before GetOrAddTableContainer: under the stock list's name both lists
    // would end up with one container.
    loaded->name = lists.loadedList;
    loadedListName = lists.loadedList;
    stock->linked_item = loaded;
    GetOrAddTableContainer(*loaded);
    // Records move between the two lists, so neither container may delete them; they are freed by
    // DeleteStockRecords once the window is gone.
    for (CControlItem* list : {stock, loaded}) {
        if (CRZTableContainer* container = FindTableContainer(list->name))
            container->m_borrowsRecords = true;
    }

    AddOkCancelButtons(true);
}

// The columns depend on the mode and not on the list, so stock and loaded rows show the same ones
// in the same order. A list whose table layout is unknown gets none.
void CStowageAddGoodsSubDlg::BuildListColumns(CControlItem* list)
{
    if (list == nullptr)
        return;
    const UITableDef* layout = theTableContainer.FindUITable(list->ui_table.str());
    if (layout == nullptr)
        return;
    const CString tOrderUi = theSession != nullptr ? theSession->tOrderUi : CString();
    for (const char* name : StowageColumnNames(mode, tOrderUi))
        (void)AddTableItem(list, layout, name);
}

// The order matters: the mode's table, type and path come first because the layout uses them, then
// the controls are built and set up, and the query goes last, when columns, filters and button
// states stand.
BOOL CStowageAddGoodsSubDlg::OnInitDialog()
{
    const StowageLists& lists = StowageListsOf(mode);
    m_tableName = lists.table;
    m_queryType = StowageQueryType(mode);
    m_apiPaths[kPathMainQuery] = StowageQueryPath(Setup(), StowageInitialSite(Setup()));
    // A department given by the opener is kept; otherwise the current one becomes the default that
    // CollectQueryParams falls back on.
    if (m_record.GetValue("department_id").IsEmpty() && mode != 20)
        m_record.SetValue("department_id", DialogEnvironment().GetCurrentDepartmentId());
    BuildLayout();
    CRZBaseDlg::OnInitDialog();
    // The combo may hold another site after the base set-up, so the path is made again from what
    // it holds now.
    if (const CControlItem* site = FindItemIn(m_queryContainerName, "site_type"))
        UpdateSourcePath(site->GetValue());
    for (CMyListCtrl* grid : {StockGrid(), LoadedGrid()}) {
        if (grid)
            grid->SetColumnTotal(0, "合计");
    }
    if (CMyListCtrl* grid = StockGrid();
        grid && !pickupBatchFilter.IsEmpty() && grid->FindColumnByName("pickup_batch"))
        grid->SetColumnFilterText("pickup_batch", pickupBatchFilter);
    if (m_requestedWidth > 0)
        SetWindowPos(nullptr, 0, 0, m_requestedWidth, m_requestedHeight, SWP_NOMOVE | SWP_NOZORDER);
    CenterWindow();
    RecalcLayout();
    UpdateButtons();
    ResetSplit();
    OnQuery(0, 0);
    return TRUE;
}

void CStowageAddGoodsSubDlg::UpdateSourcePath(const CString& siteType)
{
    m_apiPaths[kPathMainQuery] = StowageQueryPath(Setup(), siteType);
}

// A department already among the parameters wins over the record's. The record's is sent just when
// it is a positive whole number, and mode 20 does without this default. A 0 from the base class is
// passed on as a refusal.
int CStowageAddGoodsSubDlg::CollectQueryParams(CAPPParamItem* params)
{
    if (!CRZBaseDlg::CollectQueryParams(params))
        return 0;
    if (params != nullptr && mode != 20 && params->GetChildValue("department_id").empty()) {
        const CString department = m_record.GetValue("department_id");
        if (IsPositiveIntString(department.str()))
            params->SetChildValue("department_id", department.str());
    }
    return 1;
}

// Acts on successful stock queries alone. The opener's filters are set again over the new rows,
// which also replaces what the user typed into those two columns. A filter whose column is not in
// the list is skipped.
void CStowageAddGoodsSubDlg::OnQueryFinished(int code, const char* tag)
{
    CRZBaseDlg::OnQueryFinished(code, tag);
    CMyListCtrl* grid = StockGrid();
    if (code != 0 || tag == nullptr || grid == nullptr || m_mainListName != tag)
        return;
    if (!pickupBatchFilter.IsEmpty() && grid->FindColumnByName("pickup_batch"))
        grid->SetColumnFilterText("pickup_batch", pickupBatchFilter);
    if (!carrierFilter.IsEmpty() && grid->FindColumnByName("c_carrier_name"))
        grid->SetColumnFilterText("c_carrier_name", carrierFilter);
}

// OK needs at least one loaded row, so the picker cannot be confirmed empty through the button. A
// selected row id of 0 means no current row. Adding and the split type follow the current stock
// row, the two "all" commands the row counts.
void CStowageAddGoodsSubDlg::UpdateButtons()
{
    CMyListCtrl* loaded = LoadedGrid();
    const BOOL anyLoaded = loaded && loaded->GetItemCount() > 0 ? TRUE : FALSE;
    EnableItemById(kCmdOk, anyLoaded);
    EnableItemById(kCmdRemoveAll, anyLoaded);
    EnableItemById(kCmdRemove, loaded && loaded->GetSelectedItem() != 0 ? TRUE : FALSE);
    CMyListCtrl* stock = StockGrid();
    const BOOL current = stock && stock->GetSelectedItem() != 0 ? TRUE : FALSE;
    EnableItemById(kCmdAdd, current);
    EnableItemByName("SPLIT_TYPE", current);
    EnableItemById(kCmdAddAll, stock && stock->GetItemCount() > 0 ? TRUE : FALSE);
}

void CStowageAddGoodsSubDlg::PaintRowState(CMyListCtrl* grid, int rowId, CRZTable* /*record*/)
{
    // The user's setting is asked for only with a session; without one the cells are coloured.
    if (grid == nullptr || (DialogEnvironment().HasSession() && DialogEnvironment().IsRowColoringOff()))
        return;
    for (int index = 0; index < grid->GetColumnCount(); ++index) {
        const ColumnInfo* column = grid->GetColumn(index);
        if (column == nullptr || column->m_item == nullptr)
            continue;
        for (const StowageCellColour& colour : kStowageCellColours) {
            if (column->Name() == colour.column) {
                grid->SetItemBkColor(rowId, index, colour.background);
                grid->SetItemTextColor(rowId, index, kPaletteText);
                break;
            }
        }
    }
}

// Three items matter here: a new current stock row reloads the split controls, a new split type
// recomputes the quantities, and a new site switches the query path without asking for data. The
// button states are refreshed after all of them.
void CStowageAddGoodsSubDlg::OnItemChanged(int code, int id)
{
    CRZBaseDlg::OnItemChanged(code, id);
    const CControlItem* item = FindItemById(id);
    if (item != nullptr) {
        if (item == StockList()) {
            CRZTable* record = SelectedStockRecord();
            if (record != nullptr) {
                const CString split = record->GetValue("split_type");
                // A record without a split type is shown as "not", the combo's code for an order
                // that is not split.
                if (CControlItem* type = FindFormItem("SPLIT_TYPE"))
                    type->ShowValue(split.IsEmpty() ? CString("not") : split);
                UpdateSplitControls(TRUE, record);
            } else {
                UpdateSplitControls(FALSE, nullptr);
            }
        } else if (item->name == "SPLIT_TYPE") {
            CRZTable* record = SelectedStockRecord();
            const CString picked = item->GetValue();
            if (record != nullptr && !picked.IsEmpty() && picked != "not") {
                UpdateSplitControls(TRUE, record);
                if (CMyListCtrl* grid = StockGrid())
                    grid->Invalidate();
            } else {
                UpdateSplitControls(FALSE, record);
            }
            // The flag is up just while the quantities are filled in, so that code reacting to
            // those fields can tell this from typing. The record may be null when no stock row is
            // current.
            m_fillingSplit = true;
            UpdateSplitQuantities(record);
            m_fillingSplit = false;
        } else if (item->name == "site_type") {
            UpdateSourcePath(item->GetValue());
        }
    }
    UpdateButtons();
}

// The same gesture moves a row either way: from the stock list it is loaded, from the loaded list
// it is taken back.
void CStowageAddGoodsSubDlg::OnListActivate(int /*code*/, int listId)
{
    const CControlItem* list = FindItemById(listId);
    if (list == nullptr)
        return;
    if (list == StockList())
        AddCurrentRow();
    else if (list == LoadedList())
        RemoveCurrentRow();
}

void CStowageAddGoodsSubDlg::OnListCode50(int /*code*/, int listId)
{
    const CControlItem* list = FindItemById(listId);
    CMyListCtrl* grid = StockGrid();
    if (list == nullptr || list != StockList() || grid == nullptr)
        return;
    // When filtering leaves a single row it is selected first, so it can be loaded without a
    // click; with several rows the current one is taken.
    if (grid->GetItemCount() == 1)
        grid->SetCurSel(0);
    AddCurrentRow();
}

// The qualified calls end the dialog directly in CDialog, past overrides in the classes between.
// Ids not handled here go to the base class.
int CStowageAddGoodsSubDlg::OnCommandId(int code, int id)
{
    switch (id) {
    case kCmdCloseForm:
    case kCmdCancel:
        CDialog::OnCancel();
        return 1;
    case kCmdOk:
        CDialog::OnOK();
        return 1;
    case kCmdAdd:
        AddCurrentRow();
        return 1;
    case kCmdAddAll:
        AddAllRows();
        return 1;
    case kCmdRemove:
        RemoveCurrentRow();
        return 1;
    case kCmdRemoveAll:
        RemoveAllRows();
        return 1;
    case kCmdSplitOrder:
        SplitCurrentRow();
        return 1;
    default:
        return CRZBaseDlg::OnCommandId(code, id);
    }
}

// Closing the window counts as Cancel, so PickStowedGoods returns no value.
void CStowageAddGoodsSubDlg::OnClose()
{
    CDialog::OnCancel();
}

// Rows go before the containers and the records go last, since both still point at them. DoModal
// returns after this has run and PickStowedGoods reads resultSet only then, so resultSet must not
// be emptied here.
void CStowageAddGoodsSubDlg::OnDestroy()
{
    for (CMyListCtrl* grid : {StockGrid(), LoadedGrid()}) {
        if (grid)
            grid->DeleteAllItems();
    }
    for (CControlItem* list : {StockList(), LoadedList()}) {
        if (CRZTableContainer* container = list ? FindTableContainer(list->name) : nullptr)
            container->ClearList();
    }
    CMyDialog::OnDestroy();
    DeleteStockRecords();
}
