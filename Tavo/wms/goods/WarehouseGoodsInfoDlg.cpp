#include "Tavo/wms/goods/WarehouseGoodsInfoDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/FittedOpenArgs.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/dialog/RecordIds.h"
#include "Tavo/framework/dialog/RequestedSize.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/ControlItemContext.h"
#include "Tavo/wms/goods/GoodsDerivedValues.h"
#include "Tavo/wms/goods/GoodsFormLayout.h"
#include "platform/base/CodePage.h"

#include <string>
#include <string_view>

namespace
{

constexpr int kClassifyListWidth = 600;
constexpr int kClassifyListHeight = 500;

std::string TextOf(const CString& value)
{
    return value.str();
}

} // namespace

CWarehouseGoodsInfoDlg::CWarehouseGoodsInfoDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    m_tableName = "WMS_GOODS";
    m_profileSection = "goods_item_info";
    m_apiPaths[kPathMainQuery] = "/api/queryWMSGoods";
    m_apiPaths[kPathInsert] = "/api/insertWMSGoods";
    m_apiPaths[kPathUpdate] = "/api/updateWMSGoods";
    m_buttonMargin[0] = 20;
    m_buttonMargin[1] = 10;
    m_buttonMargin[2] = 0;
    m_buttonMargin[3] = 40;
}

std::unique_ptr<CMyDialog> CWarehouseGoodsInfoDlg::MakeForOpener(const DialogOpenArgs& args)
{
    auto editor = MakeWithOpenArgs<CWarehouseGoodsInfoDlg>(args);
    // Modes: new by the flag, 2 modify, anything else with an id views.
    if (args.mode == 2)
        editor->m_editModify = 1;
    if (args.HasField("id"))
        editor->SetRecordId(args.GetField("id").str().c_str());
    const CSize size =
        editor->FitSizeToScreen(args.width > 0 ? args.width : 760, args.height > 0 ? args.height : 740);
    editor->SetDialogSize(size.cx, size.cy);
    return editor;
}

void CWarehouseGoodsInfoDlg::SetTitleByMode()
{
    if (m_editNew)
        m_captionText = "新增商品";
    else if (m_editModify)
        m_captionText = "修改商品信息";
    else
        m_captionText = "商品信息";
}

BOOL CWarehouseGoodsInfoDlg::OnInitDialog()
{
    SetTitleByMode();
    BuildForm();
    CRZBaseDlg::OnInitDialog();
    if (m_editNew) {
        // Opened for a customer (from a goods picker): the goods are that customer's by its id,
        // as choosing the customer in the box would make them.
        if (const CString customer = m_record.GetValue("customer_id"); !customer.IsEmpty())
            SetFormValue("customer_id", customer);
        QueryCustomers("customer_name", CString(), CString());
        QueryItemClassify("classify_name");
    } else {
        // View opens locked until 修改; modify opens editable. Either shows the stored record.
        if (!m_editModify) {
            if (CControlItem* form = FindItem(m_tableName))
                item_windows::Enable(*form, FALSE);
        }
        ReloadRecord(CString());
    }
    ApplyStockMeter();
    UpdateButtons();
    return TRUE;
}

void CWarehouseGoodsInfoDlg::BuildForm()
{
    UseRequestedSizeForLayout();
    const int width = RequestedWidthOr(*this, 760);
    CControlItem* form = BuildGoodsForm(*this, width, m_editNew != 0);
    if (form != nullptr)
        AddBottomButtons();
}

void CWarehouseGoodsInfoDlg::AddBottomButtons()
{
    if (!HasPermission("wms_goods_new") && !HasPermission("warehouse_goods_update")) {
        AddOkButton(true, false);
        return;
    }
    if (m_editNew)
        AddSaveExitButtons(true);
    else
        AddEditExitButtons(true, true);
}

CString CWarehouseGoodsInfoDlg::FormValue(const char* name) const
{
    return GetItemValue(m_tableName, name);
}

void CWarehouseGoodsInfoDlg::SetFormValue(const char* name, const CString& value)
{
    // Derived fields are written without counting as typed, so no handler runs for them.
    ++m_changeLock;
    SetItemValue(m_tableName, name, value);
    --m_changeLock;
}

int CWarehouseGoodsInfoDlg::OnCommandId(int code, int id)
{
    if (id == kCmdClassify) {
        DialogOpenArgs args = FittedOpenArgs(*this, kClassifyListWidth, kClassifyListHeight);
        (void)OpenDialogModal("CRZWMSItemClassifyMgDlg", args);
        return 1;
    }
    if (id == kCmdCopyNew) {
        OnCopyNew(code, id);
        return 1;
    }
    return CRZBaseDlg::OnCommandId(code, id);
}

void CWarehouseGoodsInfoDlg::OnItemModified(int code, int id)
{
    CControlItem* item = FindItemById(id);
    if (item != nullptr && IsEditingMode() && m_changeLock == 0) {
        const std::string_view name = item->name.str();
        if (name == "customer_name")
            ArmCustomerLookup();
        if (name == "item_weight" || name == "package_piece") {
            const auto weight = goods_values::PackageWeight(TextOf(FormValue("item_weight")),
                                                            TextOf(FormValue("package_piece")));
            if (weight)
                SetFormValue("package_weight", weight->c_str());
        }
        if (name == "l" || name == "w" || name == "h")
            CalcItemVolume();
        if (name == "p_l" || name == "p_w" || name == "p_h") {
            CalcPackageVolume();
            const auto dimension = goods_values::PackageDimension(
                TextOf(FormValue("p_l")), TextOf(FormValue("p_w")), TextOf(FormValue("p_h")));
            if (dimension)
                SetFormValue("package_dimension", dimension->c_str());
        }
        if (name == "package_piece")
            OnPackagePiecesTyped();
    }
    CRZBaseDlg::OnItemModified(code, id);
}

void CWarehouseGoodsInfoDlg::OnPackagePiecesTyped()
{
    const goods_values::ItemVolumeStep step = goods_values::ItemVolumeFromPackage(
        TextOf(FormValue("package_volume")), TextOf(FormValue("package_piece")),
        TextOf(FormValue("item_volume")), m_itemVolumeDerived != 0);
    if (step.kind == goods_values::ItemVolumeStep::Write) {
        m_itemVolumeDerived = 1;
        SetFormValue("item_volume", step.volume.c_str());
    } else if (step.kind == goods_values::ItemVolumeStep::Clear) {
        SetFormValue("item_volume", CString());
    }
}

void CWarehouseGoodsInfoDlg::CalcItemVolume()
{
    const auto volume = goods_values::VolumeOf(TextOf(FormValue("l")), TextOf(FormValue("w")),
                                               TextOf(FormValue("h")), TextOf(FormValue("volume_unit")));
    if (!volume)
        return;
    if (FormValue("volume_unit").IsEmpty())
        SetFormValue("volume_unit", volume->unit.c_str());
    SetFormValue("item_volume", volume->volume.c_str());
}

void CWarehouseGoodsInfoDlg::CalcPackageVolume()
{
    const auto volume = goods_values::VolumeOf(TextOf(FormValue("p_l")), TextOf(FormValue("p_w")),
                                               TextOf(FormValue("p_h")), TextOf(FormValue("volume_unit")));
    if (!volume)
        return;
    if (FormValue("volume_unit").IsEmpty())
        SetFormValue("volume_unit", volume->unit.c_str());
    SetFormValue("package_volume", volume->volume.c_str());
}

void CWarehouseGoodsInfoDlg::OnItemChanged(int code, int id)
{
    CControlItem* item = FindItemById(id);
    if (item != nullptr) {
        const std::string_view name = item->name.str();
        if (name == "stock_meter" || name == "weight_unit" || name == "volume_unit") {
            ApplyStockMeter();
            if (name == "volume_unit" && IsEditingMode()) {
                CalcItemVolume();
                CalcPackageVolume();
            }
        } else if (name == "customer_name") {
            const CRZTable* chosen = item_windows::GetSelectedRecord(*item);
            SetFormValue("customer_id", chosen != nullptr ? chosen->GetValue("id") : CString());
        }
    }
    CRZBaseDlg::OnItemChanged(code, id);
}

void CWarehouseGoodsInfoDlg::ApplyStockMeter()
{
    CControlItem* form = FindItem(m_tableName);
    if (form == nullptr)
        return;
    // The normal caption colour, as a field that is never required shows it.
    const CControlItem* plain = form->FindItemSz("bar_code");
    const COLORREF normal = plain != nullptr && plain->text_color.IsSet()
                                ? static_cast<COLORREF>(plain->text_color)
                                : m_textColor;
    const char* const unitFields[] = {"piece_unit", "weight_unit", "volume_unit"};
    for (const char* field : unitFields) {
        if (CControlItem* unit = form->FindItemSz(field))
            SetGoodsCaptionColour(*unit, normal);
    }
    const CString meter = FormValue("stock_meter");
    const char* required = nullptr;
    if (meter == "piece")
        required = "piece_unit";
    else if (meter == "weight")
        required = "weight_unit";
    else if (meter == "volume")
        required = "volume_unit";
    if (required != nullptr) {
        if (CControlItem* unit = form->FindItemSz(required)) {
            SetGoodsCaptionColour(*unit, kPaletteRequiredCaption);
            // A piece unit is typed; the weight and volume units show their constant's text.
            SetFormValue("unit", meter == "piece"
                                     ? FormValue(required)
                                     : CString(platform::GbkToUtf8String(unit->GetText().str()).c_str()));
        }
    }
    if (GetSafeHwnd() != nullptr)
        Invalidate();
}

void CWarehouseGoodsInfoDlg::OnModify(int code, int id)
{
    if (CControlItem* form = FindItem(m_tableName))
        item_windows::Enable(*form, TRUE);
    ResetItemStates();
    m_editModify = 1;
    CRZBaseDlg::OnModify(code, id);
    QueryItemClassify("classify_name");
    UpdateButtons();
}

void CWarehouseGoodsInfoDlg::OnCopyNew(int /*code*/, int /*id*/)
{
    CControlItem* form = FindItem(m_tableName);
    if (form == nullptr)
        return;
    // The shown values, typed ones included, are the new goods' values.
    for (const CControlItem* field : form->GetChildren())
        m_record.SetValue(field->name, GetItemValue(m_tableName, field->name.GetString()));
    m_record.SetValue("id", CString());
    m_record.SetValue("number", CString());
    m_editNew = 1;
    m_editModify = 0;
    ResetItemStates();
    ++m_changeLock;
    // The number becomes editable: its window is made again without the read-only style.
    if (CControlItem* number = form->FindItemSz("number")) {
        item_windows::DestroyControls(*number);
        number->fmt &= ~kFmtReadOnly;
        ControlItemContext().CreateControls(*number, *this, 0);
    }
    ShowRecordInForm();
    item_windows::Enable(*form, TRUE);
    --m_changeLock;
    // New mode keeps only 保存 and 退出.
    ShowItemById(kCmdCopyNew, FALSE);
    ShowItemById(kCmdModify, FALSE);
    SetTitleByMode();
    UpdateCaption();
    RecalcLayout();
    Invalidate();
    QueryItemClassify("classify_name");
    UpdateButtons();
}
