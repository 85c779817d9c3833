// The transport editor's lines: T orders added through the goods picker, a line's freight and
// total recomputed from its cells, fees shared over the lines by their share types, the form
// showing the lines' totals, lines removed, and the line node of a save.

#include "Tavo/tms/dispatch/RZTMSTransportDlg.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/tms/dispatch/TransportFeeShare.h"
#include "Tavo/tms/goodspicker/StowageAddGoodsSubDlg.h"
#include "platform/CodePage.h"
#include "src/FixedPoint.h"
#include "src/ParamItem.h"
#include "src/StrUtil.h"

#include <vector>

namespace
{

constexpr COLORREF kNewLineColour = RGB(250, 0, 0);
constexpr const char* kLineTotalFees[] = {"r_freight",          "r_delivery_fee", "r_pickup_fee", "r_other_fee",
                                          "r_warehouse_in_fee", "r_advanced_fee", "r_total_fee"};

int ColumnIndexOf(const CMyListCtrl& grid, const char* name)
{
    for (int index = 0; index < grid.GetColumnCount(); ++index) {
        const ColumnInfo* column = grid.GetColumn(index);
        if (column != nullptr && column->m_item != nullptr && column->Name() == name)
            return index;
    }
    return -1;
}

} // namespace

std::vector<CString> CRZTMSTransportDlg::ExpenseFeeColumns() const
{
    std::vector<CString> names;
    const CControlItem* expense = theTableContainer.FindTable("RZ_T_ORDER_EXPENSE");
    const CControlItem* lines = Lines();
    if (expense == nullptr || lines == nullptr)
        return names;
    for (const CControlItem* column : expense->GetChildren()) {
        if (column->db_type == "money" && column->name != "v_r_total_fee" && lines->FindItemSz(column->name.str().c_str()))
            names.push_back(column->name);
    }
    return names;
}

void CRZTMSTransportDlg::SetupEditableColumns(CControlItem* list)
{
    if (list == nullptr || list->name != kLines)
        return;
    for (CControlItem* column : list->GetChildren()) {
        if (column->name == "r_price_type")
            column->type = "combo";
        else if (column->name == "r_price" || column->name == "r_other_fee_remark" || column->name == "r_remark")
            column->type = "edit";
    }
    for (const CString& fee : ExpenseFeeColumns()) {
        if (fee == "r_total_fee")
            continue;
        if (CControlItem* column = list->FindItemSz(fee.str().c_str()))
            column->type = "edit";
    }
}

void CRZTMSTransportDlg::AddLine(std::unique_ptr<CRZTable> record)
{
    CControlItem* list = Lines();
    CMyListCtrl* grid = LineGrid();
    if (record == nullptr || list == nullptr || grid == nullptr ||
        !IsPositiveIntString(record->GetValue("order_id").str()))
        return;
    record->SetValue("r_freight", "0");
    record->SetValue("r_piece", record->GetValue("piece"));
    record->SetValue("r_weight", record->GetValue("weight"));
    record->SetValue("r_volume", record->GetValue("volume"));
    const int rowId = item_windows::InsertListRow(*list, record.get(), -1);
    if (rowId == 0)
        return;
    grid->SetRowBkColor(rowId, kNewLineColour);
    FormatRow(grid, rowId, record.get());
    grid->SetItemData(rowId, record.get());
    list->SetModified(TRUE);
    if (CRZTableContainer* store = FindTableContainer(kLines))
        store->AddTable(record.release());
}

void CRZTMSTransportDlg::OnAdd(int /*code*/, int /*id*/)
{
    DialogOpenArgs args;
    args.owner = this;
    args.mode = m_legMode;
    const CSize size = FitSizeToScreen(1300, 900);
    args.width = size.cx;
    args.height = size.cy;
    args.SetField("department_id", m_record.GetValue("department_id"));
    for (const char* name : {"t_t", "supplier"}) {
        const CControlItem* field = FindItemIn(kTable, name);
        args.SetField(name, field != nullptr ? field->GetValue() : m_record.GetValue(name));
    }
    std::unique_ptr<CMyDialog> made = CreateDialogByName("CStowageAddGoodsSubDlg", args);
    auto* picker = dynamic_cast<CStowageAddGoodsSubDlg*>(made.get());
    if (picker == nullptr)
        return;
    picker->SetLoadedTables(FindTableContainer(kLines));
    if (picker->DoModal() != IDOK)
        return;
    CMyListCtrl* grid = LineGrid();
    if (grid == nullptr)
        return;
    OnModify(0, 1938);
    grid->BeginUpdate();
    const int before = grid->GetItemCount();
    CRZTableContainer& picked = picker->resultSet;
    while (!picked.Records().empty()) {
        std::unique_ptr<CRZTable> record(picked.Records().front());
        picked.DetachTable(record.get());
        AddLine(std::move(record));
    }
    grid->EndUpdate();
    if (grid->GetItemCount() > before) {
        grid->SetCurSel(0);
        grid->EditFirstCell();
        grid->SetFocus();
    }
    CopyLineTotalsToForm();
    ShareAllFees();
}

void CRZTMSTransportDlg::FillListFromReply(CControlItem* list, CAPPParamItem* rows, int offset)
{
    if (list == nullptr || rows == nullptr || list->name != kLines || !m_editNew) {
        CRZBaseDlg::FillListFromReply(list, rows, offset);
        return;
    }
    // The T order a new transport was dispatched from becomes its first line, as a picked one.
    for (const auto& row : rows->children) {
        if (row->name != "item")
            continue;
        auto record = std::make_unique<CRZTable>();
        record->LoadFromItem(row.get());
        record->SetValue("order_id", record->GetValue("id"));
        record->RemoveValue("id");
        AddLine(std::move(record));
    }
}

void CRZTMSTransportDlg::ShowRowInForm(CControlItem* form, CAPPParamItem* row)
{
    CRZBaseDlg::ShowRowInForm(form, row);
    if (form == nullptr || row == nullptr || form->name != kTable)
        return;
    if (CAPPParamItem* saved = row->FindChild(kLines))
        CRZBaseDlg::FillListFromReply(Lines(), saved, 0);
}

void CRZTMSTransportDlg::OnListRowChanged(WPARAM listId, LPARAM lParam)
{
    if (m_changeLock || !Editable() || FindItemById(static_cast<int>(listId)) == nullptr)
        return;
    CRZBaseDlg::OnListRowChanged(listId, lParam);
    if (const CControlItem* list = FindItemById(static_cast<int>(listId)); list == Lines())
        RecomputeLine(static_cast<int>(lParam & 0xFFFF), static_cast<int>((lParam >> 16) & 0xFFFF));
}

void CRZTMSTransportDlg::OnListCellChanged(WPARAM listId, LPARAM lParam)
{
    if (m_changeLock || !Editable() || FindItemById(static_cast<int>(listId)) == nullptr)
        return;
    CRZBaseDlg::OnListCellChanged(listId, lParam);
    if (const CControlItem* list = FindItemById(static_cast<int>(listId)); list == Lines())
        RecomputeLine(static_cast<int>(lParam & 0xFFFF), static_cast<int>((lParam >> 16) & 0xFFFF));
}

void CRZTMSTransportDlg::WriteLineFee(int rowId, const char* fee, const CString& text, bool notify)
{
    CMyListCtrl* grid = LineGrid();
    if (grid == nullptr || ColumnIndexOf(*grid, fee) < 0)
        return;
    grid->SetItemTextByName(rowId, fee, text, notify ? 1 : 0);
    if (CRZTable* record = grid->GetItemData(rowId))
        record->SetValue(fee, text);
}

void CRZTMSTransportDlg::RecomputeLine(int rowId, int column)
{
    CMyListCtrl* grid = LineGrid();
    if (grid == nullptr || column < 0 || column >= grid->GetColumnCount())
        return;
    const ColumnInfo* changed = grid->GetColumn(column);
    if (changed == nullptr || changed->m_item == nullptr)
        return;
    const CString name = changed->Name();
    if ((name == "r_price" || name == "r_price_type") && ColumnIndexOf(*grid, "r_price") >= 0 &&
        ColumnIndexOf(*grid, "r_price_type") >= 0) {
        const INT64 price = ParseFixedPoint(grid->GetItemTextByName(rowId, "r_price").str(), 2);
        const CString type = grid->GetItemValueByName(rowId, "r_price_type");
        INT64 freight = price;
        bool fits = true;
        if (type == "piece") {
            const INT64 pieces = std::strtoll(grid->GetItemTextByName(rowId, "r_piece").str().c_str(), nullptr, 10);
            fits = FixedCheckedMul(pieces, price, freight);
        } else if (type == "weight" || type == "volume") {
            const char* quantity = type == "weight" ? "r_weight" : "r_volume";
            fits = FixedCheckedMulScaleDown(ParseFixedPoint(grid->GetItemTextByName(rowId, quantity).str(), 6), price,
                                            6, freight);
        }
        // A product past 64 bits is never written as a wrapped amount.
        if (!fits) {
            ShowWarning(kAmountOverflowMessage);
            return;
        }
        WriteLineFee(rowId, "r_freight", PadFeeDecimals(FixedToString(freight, 2).c_str()), true);
    }
    if (changed->m_item->db_type == "money" && ColumnIndexOf(*grid, "r_total_fee") >= 0) {
        INT64 total = 0;
        for (const CString& fee : ExpenseFeeColumns()) {
            if (fee == "r_total_fee")
                continue;
            INT64 sum = 0;
            if (!FixedCheckedAdd(total, ParseFixedPoint(grid->GetItemTextByName(rowId, fee.str().c_str()).str(), 2), sum))
                return;
            total = sum;
        }
        WriteLineFee(rowId, "r_total_fee", PadFeeDecimals(FixedToString(total, 2).c_str()), false);
    }
    CopyLineTotalsToForm();
}

void CRZTMSTransportDlg::CopyLineTotalsToForm()
{
    CMyListCtrl* grid = LineGrid();
    if (grid == nullptr)
        return;
    ++m_changeLock;
    for (const char* fee : kLineTotalFees) {
        CControlItem* field = FindItemIn(kTable, fee);
        if (field == nullptr || ColumnIndexOf(*grid, fee) < 0)
            continue;
        // Only a changed text is written: each write notifies the form.
        const CString total = grid->GetColumnTotal(fee).c_str();
        if (field->GetValue() != total)
            field->SetValue(total);
    }
    --m_changeLock;
}

void CRZTMSTransportDlg::ApplyFeeShareTypes()
{
    const CAPPParamItem* rows = FindHolderRows(kShareHolder);
    CControlItem* list = Lines();
    if (rows == nullptr || list == nullptr)
        return;
    for (const auto& row : rows->children) {
        CControlItem* column = list->FindItemSz(row->GetChildValue("fee_type").c_str());
        if (column == nullptr)
            continue;
        // A fee the program shares is not typed per line.
        if (IsAutomaticShareType(row->GetChildValue("share_type").c_str()))
            column->fmt |= 0x200;
        else
            column->fmt &= ~0x200u;
    }
}

void CRZTMSTransportDlg::ShareAllFees()
{
    for (const CControlItem* fee : m_sharedFees.GetChildren())
        ShareFee(fee->name.str().c_str());
}

void CRZTMSTransportDlg::ShareFee(const char* feeName)
{
    // Each share writes cells that come back as cell changes, never as a second share pass.
    if (m_sharing || feeName == nullptr)
        return;
    const CAPPParamItem* rows = FindHolderRows(kShareHolder);
    CString shareType;
    if (rows != nullptr) {
        for (const auto& row : rows->children) {
            if (row->GetChildValue("fee_type") == feeName) {
                shareType = row->GetChildValue("share_type").c_str();
                break;
            }
        }
    }
    CMyListCtrl* grid = LineGrid();
    if (!IsAutomaticShareType(shareType) || grid == nullptr || grid->GetItemCount() == 0)
        return;
    m_sharing = true;
    const CControlItem* field = FindItemIn(kTable, feeName);
    const INT64 fee = field != nullptr ? ParseFee(field->GetValue()) : 0;
    std::vector<int> rowIds;
    std::vector<const CRZTable*> lines;
    for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
        const int rowId = grid->GetRowId(pos);
        rowIds.push_back(rowId);
        lines.push_back(grid->GetItemData(rowId));
        WriteLineFee(rowId, feeName, "", false);
    }
    const FeeShareResult shared =
        ShareFeeOverLines(fee, GetFeeDecimals(), MeasureFeeShareLines(shareType, lines, true));
    if (shared.outcome == FeeShareOutcome::Overflow)
        ShowWarning(kAmountOverflowMessage);
    for (size_t i = 0; shared.outcome == FeeShareOutcome::Shared && i < rowIds.size(); ++i) {
        if (shared.shares[i].has_value())
            WriteLineFee(rowIds[i], feeName, FormatFixed(*shared.shares[i]), true);
    }
    m_sharing = false;
}

void CRZTMSTransportDlg::DeleteRecord(int /*code*/, int /*id*/)
{
    CMyListCtrl* grid = LineGrid();
    const int rowId = grid != nullptr ? grid->GetSelectedItem() : 0;
    CRZTable* line = rowId != 0 ? grid->GetItemData(rowId) : nullptr;
    if (line == nullptr)
        return;
    CRZTableContainer* store = FindTableContainer(kLines);
    const bool savedTransport = IsPositiveIntString(m_record.GetValue("id").str());
    const bool savedLine = IsPositiveIntString(line->GetValue("id").str());
    // Read before the row and maybe its record go.
    const CString lineId = line->GetValue("id");
    const CString number = line->GetValue("t_number");
    const auto removeUnsaved = [&] {
        grid->DeleteItem(rowId);
        if (store != nullptr)
            store->DetachTable(line);
        delete line;
    };
    if (m_editNew && !savedTransport) {
        removeUnsaved();
        return;
    }
    if (savedLine) {
        CString question = number.IsEmpty()
                               ? CString("您真的要删除该条记录吗?")
                               : CString("您真的要删除单号为【") + platform::Utf8ToGbkString(number.str()).c_str() +
                                     "】的记录吗? ";
        question += "\r\n删除后将不能恢复!";
        // A refused question leaves the transport as it was: nothing is shared again or saved.
        if (AskYesNo(question) != IDYES)
            return;
        line->SetValue("is_deleted", "1");
        grid->DeleteItem(rowId);
    } else {
        removeUnsaved();
    }
    OnModify(0, 1938);
    ShareAllFees();
    if (CControlItem* list = Lines())
        list->SetModified(TRUE);
    CopyLineTotalsToForm();
    if (!lineId.IsEmpty())
        PostMessage(WM_MY_NOTIFY, NOTIFY_COMMAND, 1901);
}

void CRZTMSTransportDlg::OnSaveItems(CAPPParamItem* request)
{
    CAPPParamItem* items = request != nullptr ? request->FindChild("items") : nullptr;
    CAPPParamItem* item = items != nullptr ? items->FindChild("item") : nullptr;
    CMyListCtrl* grid = LineGrid();
    if (item == nullptr || grid == nullptr)
        return;
    item->RemoveChildren(kLines);
    CAPPParamItem scratch;
    CAPPParamItem* node = scratch.AddArray(kLines);
    std::vector<CString> cells = {"r_piece", "r_weight", "r_volume"};
    for (const CString& fee : ExpenseFeeColumns())
        cells.push_back(fee);
    cells.emplace_back("r_other_fee_remark");
    cells.emplace_back("r_remark");
    int seq = 0;
    for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
        const int rowId = grid->GetRowId(pos);
        const CRZTable* line = grid->GetItemData(rowId);
        if (line == nullptr)
            continue;
        CAPPParamItem* out = node->AddObject("item");
        for (const char* key : {"id", "order_id"}) {
            if (IsPositiveIntString(line->GetValue(key).str()))
                out->AddChild(key, line->GetValue(key).str());
        }
        out->AddChild("split_type", line->GetValue("split_type").str());
        for (const CString& cell : cells)
            AddCellParam(grid, rowId, cell.str().c_str(), out);
        for (const char* unit : {"unit_of_weight", "unit_of_volume"}) {
            CString value = line->GetValue(unit);
            if (value == "null" || value == "NULL")
                value.Empty();
            out->AddChild(unit, value.str());
        }
        out->AddChild("iseq", std::to_string(++seq));
    }
    // A transport without lines sends no line node at all.
    if (!node->children.empty()) {
        scratch.DetachChild(node);
        item->AppendChild(node);
    }
}
