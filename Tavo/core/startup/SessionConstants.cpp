// Constants, chosen options, unit names, the lists the start-up synchronisation hands to the
// session, and the working department's details.

#include "Tavo/core/Session.h"

#include "Tavo/core/startup/LocalColumnTypes.h"
#include "Tavo/core/startup/StartupSync.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/store/LogisticsDB.h"
#include "Tavo/store/SqlText.h"
#include "src/params/ParamItem.h"
#include "src/text/Encoding.h"
#include "src/text/StrUtil.h"

namespace
{

// Appends an "item" with "code" (left out when empty) and "descr" to group.
void AppendConstant(CAPPParamItem* group, const std::string& code, const std::string& descr)
{
    CAPPParamItem* item = group->AddChild("item", "");
    if (!code.empty())
        item->AddChild("code", code);
    item->AddChild("descr", descr);
}

// Moves every child of from to the end of to.
void MoveChildren(CAPPParamItem* from, CAPPParamItem* to)
{
    // Taking the first child each time keeps the order; from ends up empty and to owns the nodes.
    while (CAPPParamItem* child = from->PopFirstChild())
        to->AppendChild(child);
}

// Groups the nodes of list by their "order_name" into map (emptied by the caller first).
void FillOrderMap(std::map<std::string, CAPPParamItem*>& map, CAPPParamItem* list)
{
    // A null list leaves the map as the caller emptied it.
    if (!list)
        return;
    while (CAPPParamItem* child = list->PopFirstChild()) {
        std::unique_ptr<CAPPParamItem> owned(child);
        const std::string orderName = owned->GetChildValue("order_name");
        // A node without an order name has no group to go to and is freed by its owner here.
        if (orderName.empty())
            continue;
        // The reference creates a null entry on first sight of an order, which is then filled in.
        // Nodes for orders A, B, A give A two children and B one. The map holds plain pointers, so
        // whoever empties it must free them.
        CAPPParamItem*& entry = map[orderName];
        if (!entry)
            entry = new CAPPParamItem();
        entry->AppendChild(owned.release());
    }
}

// Copies each descr of the language group onto the unit of the same code.
void ApplyUnitLanguage(CAPPParamItem* tree, const char* unitGroup, const CString& language)
{
    CAPPParamItem* units = tree->GetChild(unitGroup);
    // The language group sits in the same tree as the units and is found by the configured name.
    // If either group is missing, the descriptions stay as they are.
    const CAPPParamItem* names = tree->FindChild(language.str());
    if (!units || !names)
        return;
    for (const auto& unit : units->children) {
        // Matching is by code, so the order of the two groups does not matter, and a unit without
        // a counterpart keeps its description.
        const CAPPParamItem* found = names->FindChildWhere("code", unit->GetChildValue("code"));
        if (found)
            unit->SetChildValue("descr", found->GetChildValue("descr"));
    }
}

} // namespace

// Rebuilds the constants tree from the local store: first every constant grouped by type, then the
// chosen options laid over the groups of their type. If the store has no constants, the tree keeps
// its content and the options are not applied.
void CSession::LoadConstants()
{
    CAPPParamItem rows;
    theLogisticsDB.LoadAllConstants(&rows);
    if (!rows.children.empty()) {
        constantsTree->Clear();
        for (const auto& row : rows.children) {
            CAPPParamItem* group = constantsTree->GetOrAddChild(row->GetChildValue("type"));
            CAPPParamItem* item = group->AddChild("item", "");
            item->AddChild("code", row->GetChildValue("code"));
            item->AddChild("descr", row->GetChildValue("descr"));
        }
        // Runs before the options, because a group they replace takes its descriptions from the
        // option rows instead.
        ApplyUnitDescriptions();

        CAPPParamItem options;
        theLogisticsDB.QueryOptions(CString(), CString(), &options);
        for (const auto& option : options.children) {
            const std::string type = option->GetChildValue("type");
            CAPPParamItem* group = constantsTree->FindChild(type);
            // The mark "2" tells a group built from options from one built from constants. The
            // first option of a type throws the constants group away; later ones find the mark and
            // add to it. Constants A, B, C with options B and C leave only B and C.
            if (group && group->GetChildValue("used") != "2") {
                constantsTree->DetachChild(group);
                // Detaching hands the group over to this code, so it has to be deleted here.
                delete group;
                group = nullptr;
            }
            if (!group)
                group = constantsTree->AddChild(type, "");
            group->SetChildValue("used", "2");
            const std::string code = option->GetChildValue("code");
            // Keeps a code single within the group: for options A, B, A the first A is removed and
            // the last one is appended, giving B, A.
            group->RemoveChildWhere("code", code);
            CAPPParamItem* item = group->AddChild("item", "");
            item->AddChild("code", code);
            item->AddChild("descr", option->GetChildValue("descr"));
        }
    }
    // These two entries are fixed in the program rather than stored, and are converted because the
    // tree holds UTF-8 text.
    CAPPParamItem* warehouses = constantsTree->AddChild("tms_warehouse", "");
    AppendConstant(warehouses, "origin", GbkToUtf8String("发地仓库"));
    AppendConstant(warehouses, "dest", GbkToUtf8String("收地仓库"));
}

// Writes the regions held in memory to the local table, each replacing the row of the same id. The
// list stays in use afterwards, so every node has to get its own name back.
void CSession::StoreRegions()
{
    const CControlItem* definition = theTableContainer.FindLocalTable("RZ_REGION");
    if (!definition)
        return;
    (void)RunLocalBatch("regions", [&] {
        bool written = true;
        for (const auto& node : regionList->children) {
            node->name = "RZ_REGION";
            ApplyLocalColumnTypes(definition, node.get());
            // After a failure the remaining writes are skipped, but the loop runs on so that each
            // node's name is still restored.
            written = written &&
                      theLogisticsDB.DeleteById("RZ_REGION", CString(node->GetChildValue("id"))) == 0 &&
                      theLogisticsDB.InsertRecord(node.get()) == 0;
            node->name = "item";
        }
        return written;
    });
}

// Replaces the stored options of one type with the chosen ones, then rebuilds that type's group in
// the tree. A null list just removes the stored ones.
void CSession::ReplaceOptions(const CString& type, CAPPParamItem* chosen)
{
    // The existing rows are read first because they are deleted one by one through their ids.
    CAPPParamItem current;
    theLogisticsDB.QueryOptions(type, CString(), &current);
    (void)RunLocalBatch("options", [&] {
        bool written = true;
        for (const auto& row : current.children)
            written =
                written && theLogisticsDB.DeleteById("RZ_OPTIONS", CString(row->GetChildValue("id"))) == 0;
        if (chosen) {
            for (const auto& node : chosen->children) {
                // Only type, code and sequence are written; the description shown in the tree
                // comes from the query further down.
                CSqlText insert("insert into RZ_OPTIONS(type,code,seq) values(");
                insert.BindText(node->GetChildValue("type")).Add(",");
                insert.BindText(node->GetChildValue("code")).Add(",");
                insert.BindInt(AtoiClamp(node->GetChildValue("seq").c_str())).Add(")");
                written = written && theLogisticsDB.Execute(insert);
            }
        }
        return written;
    });
    // The nodes were only read for the insert, so the caller's list is emptied here and the list
    // object stays with the caller.
    if (chosen)
        chosen->Clear();

    CAPPParamItem options;
    // Reading the rows back makes the tree show what the store really holds, even if the batch
    // failed.
    theLogisticsDB.QueryOptions(type, CString(), &options);
    constantsTree->RemoveChildren(type.str());
    CAPPParamItem* group = constantsTree->AddChild(type.str(), "");
    for (const auto& row : options.children) {
        CAPPParamItem* item = group->AddChild("item", "");
        item->AddChild("code", row->GetChildValue("code"));
        item->AddChild("descr", row->GetChildValue("descr"));
    }
}

// Fills the tree from the given groups and, if write is set, the local table as well. The two are
// independent: the tree has the new constants even when the local write fails, and the result is
// true either way. Null constants empty both.
bool CSession::StoreConstants(const CAPPParamItem* constants, bool write)
{
    constantsTree->Clear();
    if (constants) {
        for (const auto& type : constants->children) {
            for (const auto& constant : type->children) {
                if (constant->name != "item")
                    continue;
                // The group is created on its first item, so a type without items gets no group in
                // the tree.
                CAPPParamItem* group = constantsTree->GetOrAddChild(type->name);
                AppendConstant(group, constant->GetChildValue("code"), constant->GetChildValue("descr"));
            }
        }
    }
    // The local copy is replaced as one unit: a failed write leaves the previous constants.
    if (write) {
        (void)RunLocalBatch("constants", [&] {
            // If the rows cannot be deleted, the table is dropped and created anew; only when that
            // fails too does the batch give up.
            if (!theLogisticsDB.Execute("delete from RZ_CONSTANT") &&
                !(theLogisticsDB.Execute("drop table RZ_CONSTANT") &&
                  theLogisticsDB.SyncLocalTable("RZ_CONSTANT", false) == 0))
                return false;
            if (!constants)
                return true;
            for (const auto& type : constants->children) {
                for (const auto& constant : type->children) {
                    if (constant->name != "item")
                        continue;
                    CSqlText insert("insert into RZ_CONSTANT(type,code,descr,seq) values(");
                    insert.BindText(type->name.view())
                        .Add(",")
                        .BindText(constant->GetChildValue("code"))
                        .Add(",");
                    insert.BindText(constant->GetChildValue("descr")).Add(",");
                    insert.BindInt(AtoiClamp(constant->GetChildValue("seq").c_str())).Add(")");
                    if (!theLogisticsDB.Execute(insert))
                        return false;
                }
            }
            return true;
        });
    }

    // This group is derived in memory from the two groups below and is not written to the table.
    // It is cleared first so that a group of the same name in the reply does not mix with it.
    CAPPParamItem* wmsType = constantsTree->GetOrAddChild("wms_type");
    wmsType->Clear();
    for (const char* source : {"wms_in_type", "wms_out_type"}) {
        const CAPPParamItem* group = constantsTree->GetChild(source);
        if (!group)
            continue;
        for (const auto& item : group->children) {
            if (item->name == "item") {
                // Items are copied, since the source groups stay in use, and codes are not merged:
                // 1, 2 in one and 2, 3 in the other give four items.
                CAPPParamItem* copy = wmsType->AddChild("item", "");
                copy->AddChild("code", item->GetChildValue("code"));
                copy->AddChild("descr", item->GetChildValue("descr"));
            }
        }
    }
    return true;
}

// The two unit settings serve here as names of groups in the tree, which hold the descriptions to
// show for weights and volumes.
void CSession::ApplyUnitDescriptions()
{
    ApplyUnitLanguage(constantsTree.get(), "weight", weightUnit);
    ApplyUnitLanguage(constantsTree.get(), "volume", volumeUnit);
}

// Takes the nodes over from the list, which is left empty. A null list still clears the old items,
// unlike in AppendRegions.
void CSession::SetFeeItems(CAPPParamItem* list)
{
    feeItemList->Clear();
    if (list)
        MoveChildren(list, feeItemList.get());
}

void CSession::SetFeeNames(CAPPParamItem* list)
{
    feeNameList->Clear();
    if (list)
        MoveChildren(list, feeNameList.get());
}

void CSession::SetWarehouses(CAPPParamItem* list)
{
    warehouseList->Clear();
    if (!list)
        return;
    while (CAPPParamItem* child = list->PopFirstChild()) {
        // A popped node belongs to this loop, so one that is not an item has to be deleted rather
        // than skipped.
        if (child->name == "item")
            warehouseList->AppendChild(child);
        else
            delete child;
    }
}

// Adds one page of regions, with clearFirst meant for the first page. An empty or null list
// returns before the clearing, so an empty reply keeps the regions already held.
void CSession::AppendRegions(CAPPParamItem* list, bool clearFirst)
{
    if (!list || list->children.empty())
        return;
    if (clearFirst)
        regionList->Clear();
    MoveChildren(list, regionList.get());
}

void CSession::AppendVehicleTypes(CAPPParamItem* list, bool clearFirst)
{
    if (!list || list->children.empty())
        return;
    // Reached only with at least one new type at hand, so the old list is not exchanged for an
    // empty one.
    if (clearFirst)
        vehicleTypeList->Clear();
    MoveChildren(list, vehicleTypeList.get());
}

void CSession::SetOrderFeeItems(CAPPParamItem* list)
{
    // Clearing first matters because FillOrderMap appends to existing entries, so fees of an
    // earlier list would otherwise remain beside the new ones.
    ClearOrderFeeItems();
    FillOrderMap(orderFeeItemMap, list);
}

void CSession::SetOrderRFees(CAPPParamItem* list)
{
    ClearOrderRFees();
    FillOrderMap(orderRFeeMap, list);
}

// Copies the working department's details from the department list into the session. If the id is
// not in the list, all fields and departmentId keep their previous values.
void CSession::ApplyDepartmentInfo()
{
    const CAPPParamItem* node = departmentList->FindChildById(workingDepartmentId.str());
    if (!node)
        return;
    // Pairs each node key with the session member it fills, so a further text field needs only a
    // new row here.
    static const struct {
        const char* key;
        CString CSession::*member;
    } kFields[] = {
        {"name", &CSession::departmentName},       {"short_name", &CSession::departmentShortName},
        {"title", &CSession::departmentTitle},     {"type", &CSession::departmentType},
        {"phone", &CSession::departmentPhone},     {"mobile", &CSession::departmentMobile},
        {"fax", &CSession::departmentFax},         {"contact", &CSession::departmentContact},
        {"address", &CSession::departmentAddress}, {"d_business_type", &CSession::departmentBusinessType},
    };
    for (const auto& field : kFields)
        this->*field.member = CString(node->GetChildValue(field.key));
    isProject = node->GetChildValue("is_project") == "1";
    // Set only once the department was found, so departmentId changes together with the details
    // above.
    departmentId = workingDepartmentId;
}
