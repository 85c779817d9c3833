/*
 * Turns change log rows into display rows with the help of the column definitions in the table
 * container. The constructor resolves the document's table into a search list, FindColumn walks
 * that list, and Arrange takes captions and display texts from the column found. The remembered
 * time and the shown flag outlive each Arrange call, so pages must arrive in order, with Restart
 * ahead of a new query.
 */
#include "Tavo/tms/changelog/ChangeLogRows.h"

#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/schema/registry/UITableDef.h"
#include "platform/base/CodePage.h"
#include "src/params/ParamItem.h"

#include <initializer_list>
#include <string_view>

namespace
{

struct ChangeLogSource {
    const char* document;
    bool uiTable;
    // Searched in this order, so a column of an earlier table hides one with the same name in a
    // later table.
    std::initializer_list<const char*> names;
};

const ChangeLogSource kChangeLogSources[] = {
    {"DISPATCH", true, {"ui_table_fleet_dispatch"}},
    {"RZ_SHIPPING_ORDER", false, {"RZ_SHIPPING_ORDER", "RZ_DISTRIBUTION_FEE", "RZ_SHIPPING_ORDER_RECEIPT"}},
    {"RZ_TRANSFER_ORDER", false, {"RZ_TRANSFER_ORDER"}},
    {"RZ_TRANSPORT_ORDER", false, {"RZ_TRANSPORT_ORDER"}},
    {"RZ_DRAYAGE_ORDER", false, {"RZ_DRAYAGE_ORDER"}},
    {"RZ_DRAYAGE_ORDER_RELATE_GOODS", false, {"RZ_DRAYAGE_ORDER"}},
    {"RZ_JOURNAL", false, {"RZ_JOURNAL"}},
    {"RZ_3PL_ORDER", false, {"RZ_3PL_ORDER"}},
    {"RZ_ORDER", false, {"RZ_ORDER"}},
    {"RZ_T_ORDER", true, {"ui_table_rz_t_order"}},
    {"RZ_ORDER_EXPENSE", false, {"RZ_ORDER_EXPENSE"}},
    {"WMS_GOODS", false, {"WMS_GOODS"}},
    {"RZ_TMS_DISPATCH", false, {"RZ_TMS_DISPATCH"}},
    {"CHARGE_LIST", true, {"ui_charge_list"}},
    {"EXPENSE_LIST", true, {"ui_expense_list"}},
    {"WMS_RATE", true, {"ui_table_wms_rate"}},
    {"RZ_EXCEPTION", true, {"ui_rz_exception"}},
};

} // namespace

CChangeLogRows::CChangeLogRows(const CString& documentTable, bool inOrder)
{
    const auto addUi = [this](const char* name) {
        if (const UITableDef* table = theTableContainer.FindUITable(name)) {
            m_uiTables.push_back(table);
            // The index is negated after the push, so the first UI table is -1 and the second -2;
            // zero stays free for the first entry of m_tables. FindColumn undoes it with -source -
            // 1.
            m_sources.push_back(-static_cast<int>(m_uiTables.size()));
        }
    };
    // The layout depends on the order's direction, which the fixed list above cannot express.
    if (documentTable == "WMS_ORDER") {
        addUi(inOrder ? "ui_table_wms_order_in_goods_list" : "ui_table_wms_order_out_goods_list");
        return;
    }
    for (const ChangeLogSource& source : kChangeLogSources) {
        if (documentTable != source.document)
            continue;
        for (const char* name : source.names) {
            if (source.uiTable) {
                addUi(name);
            } else if (const CControlItem* table = theTableContainer.FindTable(name)) {
                m_tables.push_back(table);
                m_sources.push_back(static_cast<int>(m_tables.size()) - 1);
            }
        }
    }
}

void CChangeLogRows::Restart()
{
    m_lastTime.Empty();
    m_anyShown = false;
}

const CControlItem* CChangeLogRows::FindColumn(const CString& name) const
{
    for (const int source : m_sources) {
        const CControlItem* column =
            source >= 0 ? m_tables[static_cast<size_t>(source)]->FindItem(name)
                        : m_uiTables[static_cast<size_t>(-source - 1)]->FindColumn(name.str());
        if (column != nullptr)
            return column;
    }
    return nullptr;
}

void CChangeLogRows::Arrange(CAPPParamItem& rows)
{
    CAPPParamItem::ItemList kept;
    for (auto& row : rows.children) {
        // With no caption source every row is dropped, so an unlisted document table gives an
        // empty list.
        if (row == nullptr || row->name != "item" || m_sources.empty())
            continue;
        const CAPPParamItem* field = row->FindChild("item");
        // Rows that are no field change go before any time is remembered from them, so a
        // dropped row never takes the time of the changes after it.
        if (field == nullptr || field->value == "update_count") {
            if (!m_anyShown)
                m_lastTime.Empty();
            continue;
        }
        if (CAPPParamItem* time = row->FindChild("op_time")) {
            // Times 10:00, 10:00, 10:05 come out as 10:00, blank, 10:05; the remembered value
            // stays 10:00 across the blanked row.
            if (CString(time->value.c_str()) == m_lastTime)
                time->value.clear();
            else
                m_lastTime = time->value.c_str();
        }
        if (CAPPParamItem* op = row->FindChild("op"))
            op->value = "->";
        // A field that no source knows keeps its raw name and values.
        if (const CControlItem* column = FindColumn(CString(field->value.c_str()))) {
            for (const char* value : {"new_value", "old_value"}) {
                if (CAPPParamItem* shown = row->FindChild(value)) {
                    // Shown texts are GBK; the row keeps UTF-8 like the service's values.
                    const CString text = column->GetDisplayText(CString(shown->value.c_str()));
                    // An empty display text leaves the raw value standing, so the change does not
                    // look blank.
                    if (!text.IsEmpty())
                        shown->value = platform::GbkToUtf8String(text.str());
                }
            }
            // This overwrites the very child that field points to, so it must follow the column
            // lookup.
            row->SetChildValue("item", platform::GbkToUtf8String(column->displayname.str()));
        }
        m_anyShown = true;
        kept.push_back(std::move(row));
    }
    rows.children.swap(kept);
}
