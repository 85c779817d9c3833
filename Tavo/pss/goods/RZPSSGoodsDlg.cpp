/*
 * Edits one goods record in three modes: new, modify and view. MakeForOpener turns the open
 * arguments into mode flags, a record id and a size, and OnInitDialog relies on them to build the
 * form before filling it. After that, OnItemModified derives the package values from typed input,
 * while OnItemChanged follows the chosen supplier and units. Both write their results through
 * SetFormValue, whose m_changeLock tells derived values apart from typed ones.
 */
#include "Tavo/pss/goods/RZPSSGoodsDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/dialog/RequestedSize.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/framework/orders/GoodsLineArithmetic.h"
#include "Tavo/pss/common/PssNumbers.h"
#include "Tavo/pss/goods/PssGoodsForm.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "platform/base/CodePage.h"

#include <string>
#include <string_view>

namespace
{

constexpr int kPssGoodsWidth = 600;
constexpr int kPssGoodsHeight = 720;

} // namespace

CRZPSSGoodsDlg::CRZPSSGoodsDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    m_tableName = "PSS_GOODS";
    m_apiPaths[kPathMainQuery] = "/api/queryPSSGoods";
    m_apiPaths[kPathInsert] = "/api/insertPSSGoods";
    m_apiPaths[kPathUpdate] = "/api/updatePSSGoods";
    m_buttonMargin[0] = 20;
    m_buttonMargin[1] = 10;
    m_buttonMargin[3] = 50;
}

std::unique_ptr<CMyDialog> CRZPSSGoodsDlg::MakeForOpener(const DialogOpenArgs& args)
{
    auto editor = MakeWithOpenArgs<CRZPSSGoodsDlg>(args);
    editor->m_profileSection = "goods_item_info";
    // Mode 3 sets neither flag, and that is what makes the editor a view: IsEditingMode is then
    // false.
    if (args.mode == 1)
        editor->m_editNew = 1;
    if (args.mode == 2)
        editor->m_editModify = 1;
    if ((args.mode == 2 || args.mode == 3) && args.HasField("id"))
        editor->SetRecordId(args.GetField("id").str().c_str());
    // A width or height of zero or less counts as not given and falls back to 600 by 720, each on
    // its own.
    const int width = args.width > 0 ? args.width : kPssGoodsWidth;
    const int height = args.height > 0 ? args.height : kPssGoodsHeight;
    editor->SetDialogSize(width, height);
    return editor;
}

BOOL CRZPSSGoodsDlg::OnInitDialog()
{
    if (m_editNew)
        m_captionText = "新增商品";
    else if (m_editModify)
        m_captionText = "修改商品信息";
    else
        m_captionText = "商品信息";
    // The form is built from m_editNew, so the flags must be set by now. The supplier query and
    // the record load come last because they need the form's items to fill.
    BuildForm();
    CRZBaseDlg::OnInitDialog();
    if (m_editNew)
        QuerySuppliers("supplier_name");
    else
        ReloadRecord(CString());
    UpdateStockUnit();
    UpdateButtons();
    return TRUE;
}

void CRZPSSGoodsDlg::BuildForm()
{
    UseRequestedSizeForLayout();
    const int width = RequestedWidthOr(*this, kPssGoodsWidth);
    // Without a form there is nothing to save or confirm, so no buttons are added either.
    if (BuildPssGoodsForm(*this, width, m_editNew != 0) != nullptr)
        AddBottomButtons();
}

void CRZPSSGoodsDlg::AddBottomButtons()
{
    // A new record needs the right to create goods, a stored one the right to change them; the
    // service checks the same rights on every save.
    const bool mayEdit = m_editNew ? HasPermission("pss_goods_new") : HasPermission("pss_goods_update");
    if (mayEdit)
        AddEditExitButtons(true, false);
    else
        AddOkButton(true, false);
}

// The form item bears the table's name, "PSS_GOODS", so m_tableName serves as the item to look in.
CString CRZPSSGoodsDlg::FormValue(const char* name) const
{
    return GetItemValue(m_tableName, name);
}

// The lock is a counter, so nested writes stay locked until the outermost one is done. Every
// increment needs its decrement, or typed input would stop deriving package values.
void CRZPSSGoodsDlg::SetFormValue(const char* name, const CString& value)
{
    // Derived fields are written without counting as typed, so no handler runs for them.
    ++m_changeLock;
    SetItemValue(m_tableName, name, value);
    --m_changeLock;
}

// With an item weight of 2 and 12 pieces to a package, the package weight becomes 24. On overflow
// the package field keeps its previous value.
void CRZPSSGoodsDlg::DerivePackageValue(const char* itemField, const char* packageField)
{
    const std::optional<std::string> value =
        pss_numbers::PackageValue(FormValue(itemField).str(), FormValue("package_piece").str());
    if (!value) {
        (void)ShowWarning(kGoodsQuantityOutOfRange);
        return;
    }
    SetFormValue(packageField, value->c_str());
}

void CRZPSSGoodsDlg::OnItemModified(int code, int id)
{
    // A view neither derives nor counts an edit: 保存 stays as the view left it.
    if (!IsEditingMode())
        return;
    CControlItem* item = FindItemById(id);
    // The two checks are separate and not an else-if, because a new package_piece changes both the
    // package weight and the package volume.
    if (item != nullptr && m_changeLock == 0) {
        const std::string_view name = item->name.str();
        if (name == "item_weight" || name == "package_piece")
            DerivePackageValue("item_weight", "package_weight");
        if (name == "item_volume" || name == "package_piece")
            DerivePackageValue("item_volume", "package_volume");
    }
    CRZBaseDlg::OnItemModified(code, id);
}

void CRZPSSGoodsDlg::OnItemChanged(int code, int id)
{
    CControlItem* item = FindItemById(id);
    if (item != nullptr) {
        const std::string_view name = item->name.str();
        if (name == "stock_meter" || name == "weight_unit" || name == "volume_unit") {
            UpdateStockUnit();
        } else if (name == "supplier_name") {
            // When no record is selected, supplier_id is emptied, so the record can't keep the id
            // of a previously chosen supplier beside another name.
            const CRZTable* chosen = item_windows::GetSelectedRecord(*item);
            SetFormValue("supplier_id", chosen != nullptr ? chosen->GetValue("id") : CString());
        }
    }
    CRZBaseDlg::OnItemChanged(code, id);
}

void CRZPSSGoodsDlg::UpdateStockUnit()
{
    CControlItem* form = FindItem(m_tableName);
    if (form == nullptr)
        return;
    // The normal caption colour, as a field that is never required shows it.
    const CControlItem* plain = form->FindItemSz("bar_code");
    // The dialog's own text colour stands in when bar_code is missing from the form or has no
    // colour set.
    const COLORREF normal = plain != nullptr && plain->text_color.IsSet()
                                ? static_cast<COLORREF>(plain->text_color)
                                : m_textColor;
    // All three go back to normal first, so a change of meter from weight to volume clears the
    // mark on weight_unit before volume_unit gets it.
    for (const char* field : {"piece_unit", "weight_unit", "volume_unit"}) {
        if (CControlItem* unit = form->FindItemSz(field))
            SetPssCaptionColour(*unit, normal);
    }
    const CString meter = FormValue("stock_meter");
    // Any other meter value, an empty one included, leaves no unit required and "unit" as it was.
    const char* required = nullptr;
    if (meter == "piece")
        required = "piece_unit";
    else if (meter == "weight")
        required = "weight_unit";
    else if (meter == "volume")
        required = "volume_unit";
    if (required != nullptr) {
        if (CControlItem* unit = form->FindItemSz(required)) {
            // This colour is more than decoration: the save check reads it, so it is what makes
            // the unit mandatory.
            SetPssCaptionColour(*unit, kPaletteRequiredCaption);
            // A piece unit is typed; the weight and volume units give the text they show.
            SetFormValue("unit", meter == "piece"
                                     ? FormValue(required)
                                     : CString(platform::GbkToUtf8String(unit->GetText().str()).c_str()));
        }
    }
    if (GetSafeHwnd() != nullptr)
        Invalidate();
}

void CRZPSSGoodsDlg::OnModify(int /*code*/, int /*id*/)
{
    EnableAllItems(TRUE);
    ResetItemStates();
    // The flags change before UpdateButtons, and from here on IsEditingMode lets typed values
    // derive the package fields.
    m_editNew = 0;
    m_editModify = 1;
    UpdateButtons();
}
