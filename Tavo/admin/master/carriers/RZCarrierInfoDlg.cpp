/*
 * Lays out the editor of one carrier from a table of rows and handles its bind button. The base
 * class gets the query, insert and update paths, while the constructor adds the bind and unbind
 * paths used outside the normal save. BuildForm can run again on an existing form: it then moves
 * the items and keeps their values. BindCompany either posts the binding for a carrier that has an
 * id or writes the company into the form, where it waits for the save.
 */
#include "Tavo/admin/master/carriers/RZCarrierInfoDlg.h"

#include "Tavo/admin/RecordEditorForm.h"
#include "Tavo/admin/master/PartnerEditorRecord.h"
#include "Tavo/admin/master/carriers/CarrierBinding.h"
#include "Tavo/framework/dialog/RequestedSize.h"
#include "Tavo/framework/items/FormItem.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "src/text/Encoding.h"
#include "src/text/StrUtil.h"

#include <string_view>

namespace
{

constexpr int kCarrierRow = 34;
constexpr int kCarrierCaption = 120;

// One line of the form with up to two fields, named as the columns of the layout table. gapBefore
// adds space above the line, which sets a group of fields apart.
struct CarrierRow {
    const char* left;
    const char* right; // null: none; the left one full width when wide
    const char* kind = "edit";
    const char* rightKind = "edit";
    bool wide = false;
    int gapBefore = 0;
};

const CarrierRow kCarrierRows[] = {
    {"number", "bidnumber"},
    {.left = "name", .right = nullptr, .wide = true},
    {.left = "bind_company_name", .right = nullptr},
    {"carrier_type", "level", "combo", "combo"},
    {"carrier_phone", "fax"},
    {.left = "address", .right = nullptr, .wide = true},
    {"query_phone", "settlement_type", "edit", "combo"},
    {.left = "carrier_contact", .right = "sex_type", .rightKind = "combo", .gapBefore = 20},
    {"contact_job", nullptr},
    {.left = "bank_number", .right = "bank_account", .gapBefore = 20},
    {"bank_name", "idnumber"},
    {.left = "remark", .right = nullptr, .wide = true, .gapBefore = 20},
};

} // namespace

CRZCarrierInfoDlg::CRZCarrierInfoDlg(CWnd* pParentWnd)
    : CRecordEditorDlg(pParentWnd, "承运商信息", kTable, "/api/queryRZCarrier", "/api/insertRZCarrier",
                       "/api/updateRZCarrier")
{
    // PostCarrierBind binds by the path of the dialog that asks, so this has to be set for
    // BindCompany to work.
    m_apiPaths[kPathBind] = "/api/bindRZCarrier";
    m_apiPaths[kPathUnbind] = "/api/unbindRZCarrier";
}

void CRZCarrierInfoDlg::ShowRecord()
{
    ShowStoredPartner(*this, kTable);
}

void CRZCarrierInfoDlg::BuildForm()
{
    UseRequestedSizeForLayout();
    const int width = RequestedWidthOr(*this, 780);
    const int margin = m_buttonMargin[0];
    // For a width of 780 and a margin of 20, w is (780 - 40 - 40) / 2 - 120 = 230 and secondX is
    // 410. The second column then ends at 410 + 120 + 230 = 760, exactly one margin from the edge.
    const int w = (width - 2 * margin - 40) / 2 - kCarrierCaption;
    const int secondX = margin + kCarrierCaption + w + 40;
    const UITableDef* table = theTableContainer.FindUITable("ui_table_rz_carrier");
    CControlItem* form = FindItem(kTable);
    const bool newForm = form == nullptr;
    if (newForm) {
        form = NewFormItem(kTable, "table");
        // The keys take their values from the record once, when the form is made. A later layout
        // pass must not do this again, or it would undo a company chosen since.
        for (const char* hidden : {"id", "bind_company_id"})
            if (CControlItem* key = form->AddItem(hidden, "", "", "id", "id", 0))
                key->value = m_record.GetValue(hidden);
        AddDepartmentItem(form);
    }
    int y = m_buttonMargin[1];
    for (const CarrierRow& row : kCarrierRows) {
        y += row.gapBefore;
        if (CControlItem* left = form->FindOrAddItem(row.left)) {
            const bool bound = std::string_view(row.left) == "bind_company_name";
            // With w = 230 a wide value is 580 and the bound company 508. Its button starts 2
            // further on and is 70 wide, so both kinds of line end at the same x.
            const int valueWidth = row.wide ? 2 * w + kCarrierCaption : bound ? 2 * w + 48 : w;
            (void)ApplyColumnDef(left, table, row.kind, margin, y, kCarrierCaption, valueWidth, kCarrierRow,
                                 true);
            if (bound) {
                // Filled only by binding.
                left->fmt |= kFmtReadOnly;
                const int x = margin + kCarrierCaption + valueWidth + 2;
                (void)AddButtonItem("small_button", "绑定公司", kCmdBindDevice, x, y + 5, 70, 24);
            }
        }
        if (row.right != nullptr)
            if (CControlItem* right = form->FindOrAddItem(row.right)) {
                (void)ApplyColumnDef(right, table, row.rightKind, secondX, y, kCarrierCaption, w, kCarrierRow,
                                     true);
                if (std::string_view(row.right) == "sex_type")
                    right->fmt |= kFmtReadOnly;
            }
        y += kCarrierRow;
    }
    // The form joins the dialog only once its rows are in place; on a later pass it already
    // belongs to it.
    if (newForm)
        AddItem(form);
    FinishRecordEditorForm(*this, form);
}

int CRZCarrierInfoDlg::OnCommandId(int code, int id)
{
    // The button inside the form sends this command. It is answered here and not passed on to the
    // base.
    if (id == kCmdBindDevice) {
        BindCompany();
        return 1;
    }
    return CRZBaseDlg::OnCommandId(code, id);
}

void CRZCarrierInfoDlg::BindCompany()
{
    CRZTable chosen;
    if (!PickBindCompany(*this, chosen))
        return;
    const CString companyId = chosen.GetValue("company_id");
    const CString carrierId = m_record.GetValue("id");
    // A carrier without a positive id has nothing the bind request could name, so its company goes
    // into the form instead.
    if (IsPositiveIntString(carrierId.str())) {
        PostCarrierBind(*this, kTable, carrierId, companyId);
        return;
    }
    // The picker hands the name as shown; the form keeps UTF-8.
    CString name = chosen.GetValue("company_name");
    GbkToUtf8(name);
    // Id and name are set together, since the visible field is read-only and must match the hidden
    // key.
    SetItemValue(kTable, "bind_company_id", companyId);
    SetItemValue(kTable, "bind_company_name", name);
}
