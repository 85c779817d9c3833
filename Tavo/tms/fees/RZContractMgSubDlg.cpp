/*
 * Shows a list of contracts and acts on its rows: it colours them by state, works out volumes as
 * cells are edited, sends state changes, imports items into the current contract and opens the
 * contract's editor. Nearly all of this starts by finding the grid through m_mainListName.
 * m_stateField names the column that both the colours and the state actions read. The editor's
 * class follows from m_tableName, and OpenContract then turns the mode into a new, a modifying or
 * a viewing dialog.
 */
#include "Tavo/tms/fees/RZContractMgSubDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/ActingRows.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/RecordIds.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/tms/ModalEditor.h"
#include "Tavo/tms/fees/RZCarrierContractDlg.h"
#include "Tavo/tms/fees/RZCustomerContractDlg.h"
#include "Tavo/tms/fees/RZTMSCarrierContractDlg.h"
#include "Tavo/tms/fees/RZTMSCustomerContractDlg.h"
#include "Tavo/tms/fees/TmsContractKinds.h"
#include "src/numbers/FixedPoint.h"
#include "src/params/ParamItem.h"

#include <cstdlib>
#include <memory>
#include <string>

namespace
{

// Dimensions and volumes are whole numbers scaled by 10 to the 8th, so 0.5 is held as 50000000.
constexpr int kDimensionDecimals = 8;

struct ContractRowColor {
    const char* state; // null: is_verified "1"
    COLORREF text;
    COLORREF background;
};

// The first matching line colours the row.
constexpr ContractRowColor kContractRowColors[] = {
    {"invalid", kPaletteInvalidRowText, kPaletteInvalidRowBack},
    {nullptr, kPaletteText, kPaletteVerifiedRowBack},
    {"valid", kPaletteText, kPalettePaleGreenRowBack},
    {"waiting", kPaletteText, kPaletteWaitingRowBack},
    {"draft", kPaletteText, kPaletteDraftRowBack},
    {"served", kPaletteText, kPaletteServedRowBack},
    {"done", kPaletteText, kPalettePowderBlueRowBack},
};

// A volume at 8 decimals written as the cells show it: at most 16 characters, no redundant zeros.
CString VolumeText(INT64 volume)
{
    std::string text = FixedToString(volume, kDimensionDecimals);
    // The cut comes before the zeros are trimmed. A volume of 12345678.12345678 has 17 characters
    // and loses its last decimal; 0.06000000 fits and is trimmed to 0.06.
    if (text.size() > 16)
        text.resize(16);
    // The trimming works in place on a C string, so the copy carries its own terminator, and the
    // result is read up to wherever the text then ends.
    std::string buffer = text;
    buffer.push_back('\0');
    TrimNumberZeros(buffer.data());
    return CString(buffer.c_str());
}

} // namespace

CRZContractMgSubDlg::CRZContractMgSubDlg(CWnd* parent, const ListPageDef& def)
    : CRZTMSMainClientSubDlg(parent, def)
{
}

BOOL CRZContractMgSubDlg::OnInitDialog()
{
    CRZTMSMainClientSubDlg::OnInitDialog();
    return TRUE;
}

void CRZContractMgSubDlg::RunStateAction(const CString& state, const CString& path)
{
    CControlItem* list = m_mainListName.IsEmpty() ? nullptr : FindItem(m_mainListName);
    if (list == nullptr || path.IsEmpty())
        return;
    CAPPParamItem request;
    CAPPParamItem* items = request.AddChild("items", "");
    const std::string department = DialogEnvironment().GetCurrentDepartmentId().str();
    if (!ForEachActingRow(*this, list, [&](const CRZTable& record, bool) {
            // Rows in another state are passed over without a message. With "draft" asked for and
            // two draft rows and one valid row acting, two ids are sent.
            if (record.GetValue(m_stateField) != state)
                return;
            CAPPParamItem* item = items->AddChild("item", "");
            item->AddChild("id", record.GetValue("id").str());
            item->AddChild("department_id", department);
        }))
        return;
    // When no row was in the wanted state there is nothing to change, and no request goes out.
    if (!items->children.empty())
        PostSave(path, m_mainListName, &request, 0);
}

void CRZContractMgSubDlg::FormatRow(CMyListCtrl* grid, int rowId, CRZTable* record)
{
    if (grid == nullptr || record == nullptr)
        return;
    // Without a session the setting is not consulted and the rows are coloured.
    if (DialogEnvironment().HasSession() && DialogEnvironment().IsRowColoringOff())
        return;
    const CString state = record->GetValue(m_stateField);
    COLORREF text = kPaletteText;
    COLORREF background = 0;
    // The order of the table decides: an invalid contract keeps its invalid colours even when
    // verified, while a verified one in state "valid" gets the verified background. A row that
    // matches no line keeps the defaults set above.
    for (const ContractRowColor& line : kContractRowColors) {
        const bool match =
            line.state == nullptr ? record->GetValue("is_verified") == "1" : state == line.state;
        if (match) {
            text = line.text;
            background = line.background;
            break;
        }
    }
    grid->SetRowTextColor(rowId, text);
    grid->SetRowBkColor(rowId, background);
    // Done after the row colours, because the state cell is meant to stand out against them.
    for (int index = 0; index < grid->GetColumnCount(); ++index) {
        const ColumnInfo* column = grid->GetColumn(index);
        if (column != nullptr && column->m_item != nullptr && column->Name() == m_stateField) {
            grid->SetItemTextColor(rowId, index, kPaletteText);
            grid->SetItemBkColor(rowId, index, kPaletteStateCell);
        }
    }
}

void CRZContractMgSubDlg::OnListRowChanged(WPARAM listId, LPARAM lParam)
{
    CControlItem* list = m_mainListName.IsEmpty() ? nullptr : FindItem(m_mainListName);
    CMyListCtrl* grid = GridOfList(list);
    // Changes in other lists skip the calculation and go straight to the base.
    if (list != nullptr && grid != nullptr && static_cast<WPARAM>(list->id) == listId) {
        const int rowId = GridParamRowId(lParam);
        const auto cell = [&](const char* name) { return grid->GetItemTextByName(rowId, name).str(); };
        INT64 area = 0;
        INT64 volume = 0;
        // Starts from the volume already in the cell, so the package volume can be worked out even
        // when the dimensions give none.
        INT64 itemVolume = ParseFixedPoint(cell("item_volume"), kDimensionDecimals);
        // Each product is scaled back before the next, so the arithmetic stays in 64 bits; a
        // volume beyond them leaves the cell as it is.
        if (FixedCheckedMulScaleDown(ParseFixedPoint(cell("length"), kDimensionDecimals),
                                     ParseFixedPoint(cell("width"), kDimensionDecimals), kDimensionDecimals,
                                     area) &&
            FixedCheckedMulScaleDown(area, ParseFixedPoint(cell("height"), kDimensionDecimals),
                                     kDimensionDecimals, volume) &&
            volume > 0) {
            // Example: 0.5 x 0.4 gives an area of 0.2, held as 20000000, and times 0.3 a volume of
            // 6000000, shown as 0.06. A product of zero or less is not written, so an item volume
            // typed by hand stays.
            grid->SetItemTextByName(rowId, "item_volume", VolumeText(volume));
            itemVolume = volume;
        }
        // A plain count, not a scaled number, so its product with the volume needs no scaling
        // down: 10 pieces of 0.06 give 0.6. Empty or non-numeric text counts as 0 and leaves the
        // package volume as it is.
        const INT64 pieces = std::atoll(cell("package_piece").c_str());
        INT64 packageVolume = 0;
        if (pieces > 0 && FixedCheckedMul(pieces, itemVolume, packageVolume) && packageVolume > 0)
            grid->SetItemTextByName(rowId, "package_volume", VolumeText(packageVolume));
        // Marks the row as changed whether or not a volume was written, since the edit itself is
        // the change.
        if (CRZTable* record = grid->GetItemData(rowId))
            record->SetValue("is_dirty", "1");
    }
    // Called last, so that the base finds the volumes already filled in.
    CRZTMSMainClientSubDlg::OnListRowChanged(listId, lParam);
}

void CRZContractMgSubDlg::ImportFromExcel(int code, int id)
{
    // Without an import kind the base imports in its own way. With one, the workbook holds items,
    // and they need a contract to join.
    if (m_importKind.IsEmpty()) {
        CRZTMSMainClientSubDlg::ImportFromExcel(code, id);
        return;
    }
    CControlItem* list = m_mainListName.IsEmpty() ? nullptr : FindItem(m_mainListName);
    const CRZTable* row = list != nullptr ? GetCurrentRecord(list) : nullptr;
    const CString contract = row != nullptr ? row->GetValue("id") : CString();
    // A missing list, no current row and a row not yet stored all end in the same warning, since
    // the first two leave the id empty.
    if (!IsSavedRecordId(contract.str())) {
        ShowWarning("请先选择要导入明细的合同!");
        return;
    }
    RunImport(id, false, contract);
}

void CRZContractMgSubDlg::OnListActivate(int /*code*/, int listId)
{
    CControlItem* item = FindItemById(listId);
    if (item == nullptr || GridOfList(item) == nullptr || GetMainListControl() == nullptr)
        return;
    if (m_tableName == "RZ_CUSTOMER_CONTRACT" || m_tableName == "TMS_CUSTOMER_CONTRACT")
        OpenCustomerContract(3);
    else if (m_tableName == "RZ_CARRIER_CONTRACT" || m_tableName == "TMS_CARRIER_CONTRACT")
        OpenCarrierContract(3);
}

void CRZContractMgSubDlg::OpenCustomerContract(int mode)
{
    // The master-data table gets its own dialog and any other table the TMS one, so callers have
    // to make sure that the page lists customer contracts.
    if (m_tableName == CustomerContractKind().table)
        OpenContract(std::make_unique<CRZCustomerContractDlg>(this), mode);
    else
        OpenContract(std::make_unique<CRZTMSCustomerContractDlg>(this), mode);
}

void CRZContractMgSubDlg::OpenCarrierContract(int mode)
{
    if (m_tableName == CarrierContractKind().table)
        OpenContract(std::make_unique<CRZCarrierContractDlg>(this), mode);
    else
        OpenContract(std::make_unique<CRZTMSCarrierContractDlg>(this), mode);
}

void CRZContractMgSubDlg::OpenContract(std::unique_ptr<CRZContractDlg> made, int mode)
{
    CControlItem* list = m_mainListName.IsEmpty() ? nullptr : FindItem(m_mainListName);
    if (list == nullptr || GridOfList(list) == nullptr)
        return;
    const CRZTable* row = GetCurrentRecord(list);
    // A new contract needs no row; the other modes open the current one.
    if (row == nullptr && mode != 1)
        return;
    CRZContractDlg& dialog = *made;
    if (mode == 1) {
        dialog.m_editNew = 1;
    } else {
        // Mode 3 sets neither flag, so the contract opens just to be looked at.
        if (mode == 2)
            dialog.m_editModify = 1;
        dialog.SetRecordId(row->GetValue("id"));
    }
    dialog.m_ownerPage = this;
    // The same 1200 by 720 that the contract form falls back on. It is set before the dialog runs,
    // because the layout reads the requested size.
    dialog.SetDialogSize(1200, 720);
    // `made` owns the dialog until this method returns, so the object outlasts the modal run.
    RunModal(dialog);
}
