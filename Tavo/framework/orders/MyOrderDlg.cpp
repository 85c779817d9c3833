// CMyOrderDlg: timer, stamps and the scaffolding entry forms call while they build their items.

#include "Tavo/framework/orders/MyOrderDlg.h"

#include "Tavo/controls/MyButton.h"
#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "platform/gdi/PaintDC.h"

#include <memory>

namespace
{

// Delayed type-ahead lookups of an online form wait a second; offline the base's period stays.
constexpr UINT kOrderLookupPeriod = 1000;
constexpr int kStampWidth = 64;
constexpr int kStampHeight = 32;
constexpr int kNavButtonSize = 24;

} // namespace

BEGIN_MESSAGE_MAP(CMyOrderDlg, CMyDialog)
ON_WM_PAINT()
ON_WM_TIMER()
END_MESSAGE_MAP()

CMyOrderDlg::CMyOrderDlg(UINT nIDTemplate, CWnd* pParentWnd) : CMyDialog(nIDTemplate, pParentWnd)
{
}

CMyOrderDlg::~CMyOrderDlg() = default;

BOOL CMyOrderDlg::OnInitDialog()
{
    CMyDialog::OnInitDialog();
    if (!SessionIsOffline())
        SetLookupPeriod(kOrderLookupPeriod);
    return TRUE;
}

void CMyOrderDlg::OnPaint()
{
    // CPaintDC validates the update region, so it must exist even when no stamp is drawn; without
    // it Windows would keep sending WM_PAINT. The stamps follow OnPaintDialog so that they lie on
    // top of the form.
    CPaintDC dc(this);
    OnPaintDialog(&dc);
    if (m_showStateStamp)
        DrawStateStamp(&dc);
    if (m_reconciledStampOn && m_record.GetValue("is_reconciled") == "1")
        DrawReconciledStamp(&dc);
    if (m_verifiedStampOn && m_record.GetValue("is_verified") == "1")
        DrawVerifiedStamp(&dc);
    if (m_closedStampOn && m_record.GetValue("is_closed") == "1")
        DrawClosedStamp(&dc);
}

void CMyOrderDlg::DrawStampAt(CDC* dc, UINT png, int x, int y)
{
    // Stamp positions are form coordinates, which start below the caption band, while drawing uses
    // client coordinates. With a caption of 30, a stamp at y 10 is drawn from 40 to 72.
    const int top = y + m_captionHeight;
    const CRect box(x, top, x + kStampWidth, top + kStampHeight);
    DrawPngResource(png, dc, box, kStampWidth, kStampHeight);
}

void CMyOrderDlg::DrawReconciledStamp(CDC* dc)
{
    DrawStampAt(dc, kReconciledStampPng, m_reconciledStampX, m_reconciledStampY);
}

void CMyOrderDlg::DrawVerifiedStamp(CDC* dc)
{
    DrawStampAt(dc, kVerifiedStampPng, m_verifiedStampX, m_verifiedStampY);
}

void CMyOrderDlg::DrawClosedStamp(CDC* dc)
{
    DrawStampAt(dc, kClosedStampPng, m_closedStampX, m_closedStampY);
}

void CMyOrderDlg::PlaceStampsInRow(int left, int top)
{
    // The stamp width of 64 plus a gap of 4: from left 10 the stamps start at 10, 78 and 146. A
    // wider stamp needs a wider step.
    constexpr int kStampStep = 68;
    m_verifiedStampX = left;
    m_reconciledStampX = left + kStampStep;
    m_closedStampX = left + 2 * kStampStep;
    m_verifiedStampY = m_reconciledStampY = m_closedStampY = top;
}

void CMyOrderDlg::InvalidateStamps()
{
    // May be called before the window exists; the positions are then simply used by the first
    // paint.
    if (!GetSafeHwnd())
        return;
    const struct {
        int on, x, y;
    } stamps[] = {{m_reconciledStampOn, m_reconciledStampX, m_reconciledStampY},
                  {m_verifiedStampOn, m_verifiedStampX, m_verifiedStampY},
                  {m_closedStampOn, m_closedStampX, m_closedStampY}};
    for (const auto& stamp : stamps) {
        // Tests only the switch, not the record's flag as OnPaint does, so a stamp whose flag has
        // just been cleared is erased as well.
        if (stamp.on) {
            // The box starts at the form coordinate, without the caption height that DrawStampAt
            // adds. Its spare height takes up that shift: a stamp 32 high stays inside 70 for a
            // caption of up to 38.
            const CRect box(stamp.x, stamp.y, stamp.x + 100, stamp.y + 70);
            InvalidateRect(&box, TRUE);
        }
    }
    if (m_showStateStamp) {
        const CRect box(m_stampPositions[0], m_stampPositions[1], m_stampPositions[0] + 120,
                        m_stampPositions[1] + 74);
        InvalidateRect(&box, TRUE);
    }
}

void CMyOrderDlg::PlaceNavButton(int id, int left, int top, UINT normal, UINT hover)
{
    // An existing button is only moved, so the form can be laid out again without duplicates; its
    // pictures and colours stay those of the first call.
    CControlItem* button = FindItemById(id);
    if (button == nullptr) {
        button = AddButtonItem("small_button", "", id, left, top, kNavButtonSize, kNavButtonSize);
        button->fmt2 |= kFmt2ButtonPicture;
        button->fmt |= kFmtTransparent;
        button->line_color = m_captionColor;
        button->bk_color = m_captionColor;
        button->focus_bk_color = m_captionColor;
        button->pressed_bk_color = m_captionColor;
        button->image_ids[0] = static_cast<int>(normal);
        button->image_ids[1] = static_cast<int>(hover);
        button->image_ids[2] = static_cast<int>(hover);
    }
    button->name_rc.SetRect(left, top, left + kNavButtonSize, top + kNavButtonSize);
    button->value_rc.SetRect(0, 0, kNavButtonSize, kNavButtonSize);
}

void CMyOrderDlg::AddRecordNavButtons()
{
    CreateCaptionButtons();
    // Form coordinates start below the caption band, so a negative top centres in the band.
    const int left = m_requestedWidth - 250;
    // With a caption of 32 this gives (32 - 24) / 2 - 32 = -28, which is 4 below the top of the
    // band.
    const int top = (m_captionHeight - kNavButtonSize) / 2 - m_captionHeight;
    PlaceNavButton(kCmdPreviousRecord, left, top, 451, 450);
    PlaceNavButton(kCmdNextRecord, left + 44, top, 453, 452);
}

void CMyOrderDlg::AddOperatorColumns()
{
    CControlItem* form = m_tableName.IsEmpty() ? nullptr : FindItem(m_tableName);
    if (form == nullptr)
        return;
    for (const char* name : {"op", "op_name"}) {
        // Fields the form already has keep their own settings, and a repeated call adds nothing.
        if (form->FindItemSz(name) == nullptr)
            (void)form->AddItem(name, "制单人", "", "string", nullptr, 0);
    }
}

void CMyOrderDlg::AddUnitCombos(int left, int top, int height)
{
    CControlItem* form = FindItem(m_tableName);
    if (form == nullptr)
        return;
    const CDialogEnvironment::OrderFormOptions options = DialogEnvironment().GetOrderFormOptions();
    const struct {
        const char* name;
        const char* caption;
        int offset;
        const char* filter;
        CString value;
        UINT extraCaptionFlag;
    } units[] = {{"unit_of_weight", "重量单位:", 0, "weight", options.unitOfWeight, 0},
                 {"unit_of_volume", "体积单位:", 130, "volume", options.unitOfVolume, 0x100000}};
    for (const auto& unit : units) {
        CControlItem* item = form->FindItemSz(unit.name);
        if (item == nullptr) {
            item = new CControlItem;
            item->name = unit.name;
            item->db_type = "string";
            // A zero result means the form did not take the item, so it is still owned here and
            // must be deleted; the other unit is still tried.
            if (form->AddChild(item) == 0) {
                delete item;
                continue;
            }
        }
        item->db_type = "string";
        item->displayname = unit.caption;
        // Each unit takes 130 across, 60 for the caption and 70 for the value, so the second
        // offset of 130 puts the volume right after the weight. A change to one width must be
        // carried through to the offset.
        const int x = left + unit.offset;
        item->name_rc.SetRect(x, top, x + 60, top + height);
        item->value_rc.SetRect(x + 60, top, x + 130, top + height);
        item->table_name = "RZ_CONSTANT";
        item->table_code_item_name = "code";
        item->table_descr_item_name = "descr";
        item->table_type_item_name = "type";
        item->table_type_item_value = unit.filter;
        // Flags are added to those already set, so an existing item keeps its own, whereas its
        // texts, rectangles and value are overwritten on each call.
        item->namealign |= kAlignRight | unit.extraCaptionFlag;
        item->type = options.unitFixed ? "edit" : "combo";
        item->fmt |= kFmtCoded | kFmtTransparent | kFmtReadOnly | kFmtUnscaled;
        if (form->type != ControlKind::Note)
            item->fmt |= kFmtFramed;
        item->value = unit.value;
        item->value_color = kPaletteBlueValueText;
    }
}

void CMyOrderDlg::AddGoodsRow(CControlItem* list)
{
    if (list == nullptr || list->window == nullptr)
        return;
    // The schema belongs to this method and is needed only until the record has been loaded from
    // it.
    std::unique_ptr<CAPPParamItem> schema(list->GetListSchema());
    if (!schema)
        return;
    auto* record = new CRZTable;
    record->LoadFromItem(schema.get());
    auto* grid = dynamic_cast<CMyListCtrl*>(list->window);
    // Taken before the insertion, so the old count is the index of the new last row: with three
    // rows the new one goes to 3 and is selected there.
    const int position = grid != nullptr ? grid->GetItemCount() : 0;
    // The record is freed here only when the list refuses it; after a success it must not be
    // deleted.
    if (AddRecordToList(record, list, position) == 0) {
        delete record;
        return;
    }
    if (grid != nullptr)
        (void)grid->SetCurSel(position);
    if (m_tableName == "RZ_T_ORDER") {
        for (const char* column : {"package_name", "goods_name"}) {
            if (CControlItem* item = list->FindItemSz(column))
                item_windows::FillComboFromLookup(*item);
        }
    }
    if (CControlItem* nature = list->FindItemSz("goods_nature"))
        item_windows::FillComboFromLookup(*nature);
}

void CMyOrderDlg::ShowRecordInForm()
{
    // An empty table name is caught before the search, so a dialog without a main form is left
    // alone.
    CControlItem* form = m_tableName.IsEmpty() ? nullptr : FindItem(m_tableName);
    if (form != nullptr)
        item_windows::SetValuesFromRecord(*form, &m_record);
}

void CMyOrderDlg::CalcTax(const char* itemName)
{
    // Resolves the name within the main form and hands over to the overload that takes the item;
    // an unknown name does nothing.
    if (CControlItem* item = FindItemIn(m_tableName, itemName))
        CalcTax(item, m_tableName);
}
