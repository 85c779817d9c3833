// Readers of the warehouse rows a store file may hold: the department's warehouses and the
// warehouse layout (fee items, locations and location types). The program creates none of
// these tables itself; on a file without them the failed prepare is logged and -1 returned
// with the result untouched.
#include "Tavo/store/LogisticsDB.h"

#include "Tavo/store/SqlStatement.h"
#include "Tavo/store/SqlText.h"
#include "src/params/ParamItem.h"

namespace
{

// Every row, each column a child (empty for NULL); ids travel untyped with an attribute that
// marks them as ids. 0, or -1 when the statement could not be prepared.
int ReadRowsWithIds(CLogisticsDB& db, const CSqlText& sql, CAPPParamItem* result,
                    std::initializer_list<ResultColumn> columns, std::initializer_list<const char*> ids)
{
    return db.ReadRows(sql,
                       [&](CSqlStatement& row) {
                           CAPPParamItem* item = CLogisticsDB::AppendRow(result, row, columns, true);
                           for (const char* name : ids)
                               item->FindChild(name)->AddAttribute("type", "id");
                       })
               ? 0
               : -1;
}

} // namespace

int CLogisticsDB::LoadWarehouses(CAPPParamItem* result)
{
    CSqlText sql("select id,code,name,address,contact,phone,mobile,fax,length,width,height from WAREHOUSE "
                 "where department_id=");
    sql.BindText(m_departmentId);
    return ReadRowsWithIds(*this, sql, result,
                           {{"id"},
                            {"code", "string"},
                            {"name", "string"},
                            {"address", "string"},
                            {"contact", "string"},
                            {"phone", "string"},
                            {"mobile", "string"},
                            {"fax", "string"},
                            {"length", "float"},
                            {"width", "float"},
                            {"height", "float"}},
                           {"id"});
}

int CLogisticsDB::GetWarehouseFeeItems(CAPPParamItem* result)
{
    const CSqlText sql("select id,name,code,seq from WAREHOUSE_FEE_ITEM");
    return ReadRowsWithIds(*this, sql, result,
                           {{"id"}, {"name", "string"}, {"code", "string"}, {"seq", "int"}}, {"id"});
}

// The eleven columns it returns, by name, so that a file whose table orders or adds columns
// differently still yields the same rows.
int CLogisticsDB::GetWarehouseLocations(CAPPParamItem* result)
{
    const CSqlText sql("select id,warehouse_id,code,type,pos_x,pos_y,length,width,height,floor,color "
                       "from WAREHOUSE_LOCATION");
    return ReadRowsWithIds(*this, sql, result,
                           {{"id"},
                            {"warehouse_id"},
                            {"code", "string"},
                            {"type", "string"},
                            {"pos_x", "float"},
                            {"pos_y", "float"},
                            {"length", "float"},
                            {"width", "float"},
                            {"height", "float"},
                            {"floor", "int"},
                            {"color", "string"}},
                           {"id", "warehouse_id"});
}

int CLogisticsDB::GetWarehouseLocationTypes(CAPPParamItem* result)
{
    const CSqlText sql("select id,warehouse_id,name,type,length,width,height from WAREHOUSE_LOCATION_TYPE");
    return ReadRowsWithIds(*this, sql, result,
                           {{"id"},
                            {"warehouse_id"},
                            {"name", "string"},
                            {"type", "string"},
                            {"length", "float"},
                            {"width", "float"},
                            {"height", "float"}},
                           {"id", "warehouse_id"});
}
