// The warehouse goods pickers: their start and layout from the picker's row, the goods editor
// behind "添加商品", the quantity arithmetic of an edited row, and the picked records handed to
// the opener.

#include "Tavo/wms/stock/WarehouseSelectGoodsDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/orders/GoodsLineArithmetic.h"
#include "Tavo/framework/pickers/PickerLists.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "platform/gdi/GdiBitmap.h"
#include "src/params/ParamItem.h"
#include "src/system/Log.h"

#include <memory>

namespace
{

// Loaded only for its measurements: all four move buttons take their size from this one picture.
constexpr UINT kMoveButtonBitmap = 352;
// The caption band of the dialog and its bottom band of OK and Cancel.
constexpr int kCaptionBand = 30;
constexpr int kBottomBand = 50;

} // namespace

CWarehouseSelectGoodsDlg::CWarehouseSelectGoodsDlg(CWnd* pParentWnd)
    : CSelectOrderDlg(kEmptyTemplate, pParentWnd)
{
    m_captionText = "出库货物挑选";
    m_tableName = "WAREHOUSE_GOODS_ITEM";
    m_queryType = "select";
    m_fillColor = kPaletteGrey224Fill;
    m_buttonMargin[0] = 10;
    m_buttonMargin[1] = 10;
    m_buttonMargin[3] = 50;
}

CWarehouseSelectGoodsDlg::~CWarehouseSelectGoodsDlg() = default;

BOOL CWarehouseSelectGoodsDlg::OnInitDialog()
{
    const std::optional<GoodsPickerRow> row = PickerRow();
    if (!row)
        return CSelectOrderDlg::OnInitDialog();
    // Set before the base's start, so that a query sent from there would already use it.
    if (row->startPath != nullptr)
        m_apiPaths[kPathMainQuery] = row->startPath;
    CSelectOrderDlg::OnInitDialog();
    if (row->goodsEvent != nullptr)
        (void)DialogEnvironment().SubscribeDataEvent(row->goodsEvent, GetDialogId());
    // Missing when the picker has no party name: AddPickerHeading makes the item only for a
    // non-empty one.
    if (CControlItem* nameItem = FindItem(row->nameField))
        nameItem->ShowValue(row->name);
    if (CControlItem* source = FindItem(row->sourceList); source && source->window)
        source->window->SetFocus();
    OnQuery(0, 0);
    // FALSE tells Windows that the focus is settled here; TRUE would let it give the focus to a
    // control of its own choice.
    return FALSE;
}

// The picker's measures, shared by its parts: the requested width, the margins, and the two
// lists' top and height.
struct GoodsPickerMeasures {
    int width;
    int left;
    int top;
    int listTop;
    int listHeight;
};

// The source list doubles as the mark that the layout is built: once FindItem finds it, later
// calls only let the base place the items. Without a row or a window nothing is built here either.
void CWarehouseSelectGoodsDlg::OnLayout()
{
    const std::optional<GoodsPickerRow> row = PickerRow();
    if (!row || !GetSafeHwnd() || FindItem(row->sourceList)) {
        CRZBaseDlg::OnLayout();
        return;
    }
    UseRequestedSizeForLayout();
    const int top = m_buttonMargin[1];
    // The lists share equally what is left after the two bands, the 56 of heading and the 32 of
    // move buttons. A requested height of 800 with top 10 gives (800 - 50 - 30 - 10 - 56 - 32) / 2
    // = 311 for each.
    const GoodsPickerMeasures measures{
        .width = m_requestedWidth,
        .left = m_buttonMargin[0],
        .top = top,
        .listTop = top + 56,
        .listHeight = (m_requestedHeight - kBottomBand - kCaptionBand - top - 56 - 32) / 2};
    AddPickerHeading(*row, measures);

    // The query container goes in ahead of AddPickerQueryItems, so it is there for a picker that
    // puts items into it.
    auto* bar = new CControlItem;
    bar->type = "table";
    bar->name = m_queryContainerName;
    bar->db_type = "table";
    AddItem(bar);

    const int left = measures.left;
    const int width = measures.width;
    const int listTop = measures.listTop;
    AddPickerQueryItems(listTop);
    CControlItem* source = MakePickerList(
        row->sourceList, "待选货物列表：", row->uiTable, row->sourceTable,
        kFmtListFilterRow | kFmtColumnList | kFmtFramed | kFmtNumeric | row->listFlags, m_itemFrameColor);
    source->name_rc.SetRect(left, measures.top + 36, width - left, listTop);
    source->value_rc.SetRect(left, listTop, width - left, listTop + measures.listHeight);
    AddPickerList(*this, source);
    SetupEditableColumns(source);
    AddLayoutButtons(source, true);

    const int y = listTop + measures.listHeight;
    AddMoveButtons(measures, y);

    CControlItem* chosen =
        MakePickerList(row->sourceList, "已选货物列表:", row->uiTable, row->chosenTable,
                       kFmtColumnList | kFmtFramed | kFmtNumeric | row->listFlags, m_itemFrameColor);
    chosen->name_rc.SetRect(left, y + 32, width - left, y + 52);
    chosen->value_rc.SetRect(left, y + 52, width - left, y + 52 + measures.listHeight);
    AddItem(chosen);
    // Made under the source list's name, so that it takes the same columns.
    CreateItem(chosen);
    AlignListColumns(chosen);
    SetupEditableColumns(chosen);
    // Renamed only after its columns exist. From here FindItem tells the lists apart, and
    // linked_item leads from the upper list to the lower one.
    chosen->name = row->chosenList;
    source->linked_item = chosen;

    AddOkCancelButtons(true);
    CRZBaseDlg::OnLayout();
}

void CWarehouseSelectGoodsDlg::AddPickerHeading(const GoodsPickerRow& row,
                                                const GoodsPickerMeasures& measures)
{
    const int left = measures.left;
    const int top = measures.top;
    int noticeX = left;
    if (!row.name.IsEmpty()) {
        auto* nameItem = new CControlItem;
        nameItem->name = row.nameField;
        nameItem->displayname = row.nameCaption;
        nameItem->type = "edit";
        nameItem->db_type = "string";
        nameItem->length = 64;
        nameItem->value = row.name;
        nameItem->name_rc.SetRect(left, top, left + 70, top + 36);
        nameItem->value_rc.SetRect(left + 70, top, left + 70 + row.nameWidth, top + 36);
        AddItem(nameItem);
        // The notice starts at the left margin, or 30 past the name's value when there is a name:
        // with left 10 and nameWidth 200 the value ends at 280 and the notice starts at 310.
        noticeX = left + 100 + row.nameWidth;
    }
    // The first purpose set wins, purchase before sales before storage statement; the row's own
    // notice shows when none is set.
    const char* notice = forPurchaseOrder ? "请挑选【物品】 到 【下面】的列表进入【采购订单】"
                         : forSalesOrder ? "请挑选【物品】 到 【下面】的列表进入【销售订单】"
                         : forStorageStatement ? "请挑选【物品】 到 【下面】的列表进行【仓储费对账】"
                                               : row.notice;
    CControlItem* noticeItem = AddTextItem(noticeX, top / 2, 560, 36, "notice", notice);
    noticeItem->text_color = kPaletteRedText;
    noticeItem->name_font_size = 12;
    // The id is looked up first so that the button is not added twice.
    if (row.addGoods && !FindItemById(kCmdAddGoods))
        (void)AddButtonItem("small_button", "添加商品", kCmdAddGoods, measures.width - left - 100, top, 70,
                            22);
}

void CWarehouseSelectGoodsDlg::AddMoveButtons(const GoodsPickerMeasures& measures, int y)
{
    int pictureWidth = 0;
    int pictureHeight = 0;
    CBitmap picture;
    if (picture.LoadBitmap(kMoveButtonBitmap)) {
        BITMAP info{};
        picture.GetBitmap(&info);
        pictureWidth = info.bmWidth;
        pictureHeight = info.bmHeight;
    }
    const int width = measures.width;
    // The buttons of a pair stand a quarter picture apart, one pair on either side of the middle.
    // With a picture 80 wide, a width of 1000 and a left margin of 10 the four start at 310, 410,
    // 520 and 620.
    const int addLeft = width / 2 + measures.left - pictureWidth * 5 / 2;
    const int removeLeft = width / 2 + pictureWidth / 4;
    const struct {
        int id;
        const char* name;
        int x;
        UINT normal, hover, disabled;
    } moves[] = {{kCmdAdd, "add", addLeft, 352, 353, 351},
                 {kCmdAddAll, "add_all", addLeft + pictureWidth * 5 / 4, 776, 771, 775},
                 {kCmdRemove, "remove", removeLeft, 349, 350, 348},
                 {kCmdRemoveAll, "remove_all", removeLeft + pictureWidth * 5 / 4, 773, 774, 772}};
    for (const auto& move : moves) {
        CControlItem* button = AddButtonItem("button", "", move.id, move.x, y, pictureWidth, 32);
        button->name = move.name;
        button->button_image_cx = pictureWidth;
        button->button_image_cy = pictureHeight;
        // Pressed and focused buttons show the normal picture.
        const UINT pictures[6] = {move.normal, move.normal, move.normal, move.disabled, 0, move.hover};
        for (int slot = 0; slot < 6; ++slot)
            button->image_ids[slot] = static_cast<int>(pictures[slot]);
    }
}

// Adding goods does not return early: after the editor closes, the command runs on into the switch
// and reaches the base by the default case.
int CWarehouseSelectGoodsDlg::OnCommandId(int code, int id)
{
    if (id == kCmdAddGoods) {
        DialogOpenArgs args;
        args.owner = this;
        args.newRecord = true;
        args.width = 760;
        args.height = 740;
        // The picker's customer by its id as well: goods saved under the name alone belong to
        // no customer, and the picker, which lists its customer's goods, never offers them.
        args.SetField("customer_name", customerName);
        args.SetField("customer_id", customerId);
        if (OpenDialogModal("CWarehouseGoodsInfoDlg", args) < 0)
            theLog.Write(kLogDebug, "%s,%d\n no goods editor", "WarehouseSelectGoodsDlg", __LINE__);
        // Sent whatever the editor returned, a cancel or a failed open included.
        QueryGoods();
    }
    switch (id) {
    // The qualified call goes straight to CDialog and passes over any OnCancel of the classes
    // between; OK is handled the same way.
    case kCmdCloseForm:
    case kCmdCancel:
        CDialog::OnCancel();
        return 1;
    case kCmdOk:
        CDialog::OnOK();
        return 1;
    default:
        return CSelectOrderDlg::OnCommandId(code, id);
    }
}

// Serves both lists, as the grid is found by the list's id. A missing grid or record ends the
// call. Only the quantity and the two package columns are acted on; a change elsewhere does
// nothing here.
void CWarehouseSelectGoodsDlg::OnListRowChanged(WPARAM listId, LPARAM lParam)
{
    CControlItem* list = FindItemById(static_cast<int>(listId));
    auto* grid = list ? dynamic_cast<CMyListCtrl*>(list->window) : nullptr;
    if (!grid)
        return;
    const int column = GridParamColumn(lParam);
    const int rowId = GridParamRowId(lParam);
    CRZTable* record = grid->GetItemData(rowId);
    if (!record)
        return;
    const CString name = grid->GetColumnName(column);
    if (name == "quantity") {
        record->SetValue("quantity", grid->GetItemTextByName(rowId, "quantity"));
        // The arithmetic works on a separate item, which unique_ptr frees on either way out; the
        // record loads the results only after success.
        const std::unique_ptr<CAPPParamItem> item(record->ToItem(true));
        // A quantity past the range leaves the row as it was.
        if (!CalcStockPackageQuantities(0, item.get(), "quantity", FALSE))
            return;
        record->LoadFromItem(item.get());
        for (const char* field : {"piece", "weight", "volume"})
            grid->SetItemTextByName(rowId, field, record->GetValue(field));
    } else if (name == "package_quantity" || name == "bulk_quantity") {
        CalcGoodsServiceFees(record, grid, rowId, 0, "quantity");
    }
}

std::vector<CRZTable*> CWarehouseSelectGoodsDlg::TakeSelectedRecords()
{
    // No row may keep pointing at a record that leaves.
    if (CControlItem* list = FindItemIn("", m_selectedListName)) {
        // After the dialog has closed there may be no grid window, and then there are no rows to
        // clear.
        if (auto* grid = dynamic_cast<CMyListCtrl*>(list->window); grid && grid->GetSafeHwnd())
            grid->DeleteAllItems();
    }
    // Copied before ClearList empties the list, or the pointers would be lost to the caller.
    std::vector<CRZTable*> records(m_selectedRecords.Records().begin(), m_selectedRecords.Records().end());
    m_selectedRecords.ClearList();
    return records;
}
