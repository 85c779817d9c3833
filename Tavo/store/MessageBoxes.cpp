// Readers of the user's messages (MSG_BOX) and the system announcements (SM_BOX). Both are
// tables of the service, not of the local file: on the program's own file each read logs its
// failed prepare and returns -1.
#include "Tavo/store/LogisticsDB.h"
#include "Tavo/store/SqlStatement.h"
#include "Tavo/store/SqlText.h"
#include "src/params/ParamItem.h"

#include <string>

namespace
{

struct MessageBoxShape {
    const char* table;
    const char* columns[7]; // id first, then the typed ones
    const char* types[7];
    const char* readColumn;
    const char* scope; // fixed condition of the reader
    const char* order;
};

const MessageBoxShape kUserMessages = {
    "MSG_BOX",
    {"id", "msg_type", "speaker_nickname", "speaker", "created_time", "content", "is_readed"},
    {"", "string", "string", "string", "datetime", "string", "bool"},
    "is_readed",
    "",
    "created_time desc"};

const MessageBoxShape kSystemMessages = {"SM_BOX",
                                         {"id", "type", "title", "occur_time", "content", "is_read", nullptr},
                                         {"", "string", "string", "datetime", "string", "bool", nullptr},
                                         "is_read",
                                         "speaker='agent'",
                                         "occur_time asc"};

int ReadMessagePage(CLogisticsDB& db, const MessageBoxShape& shape, const CSqlText& owner, const CString& id,
                    bool unreadOnly, int offset, int count, CAPPParamItem* result)
{
    std::string columns;
    int width = 0;
    for (; width < 7 && shape.columns[width] != nullptr; ++width)
        columns += std::string(width == 0 ? "" : ",") + shape.columns[width];
    CSqlText sql("select " + columns + " from " + shape.table + " where ");
    sql.Append(owner);
    if (!id.IsEmpty())
        sql.Add(" and id=").BindNumber(id.str());
    if (unreadOnly)
        sql.Add(std::string(" and ") + shape.readColumn + "=0");
    sql.Add(std::string(" order by ") + shape.order + " limit ").BindInt(count < 0 ? 0 : count);
    sql.Add(" offset ").BindInt(offset < 0 ? 0 : offset);
    int rows = 0;
    const bool read = db.ReadRows(sql, [&](CSqlStatement& row) {
        CAPPParamItem* item = result->AddChild("item", "");
        for (int i = 0; i < width; ++i) {
            const std::string text = row.IsNull(i) ? std::string() : row.Text(i).str();
            CAPPParamItem* child = item->AddChild(shape.columns[i], text, shape.types[i]);
            if (i == 0)
                child->AddAttribute("type", "id");
        }
        ++rows;
    });
    if (!read)
        return -1;
    result->AddChild("rows", std::to_string(rows), "int");
    return 0;
}

} // namespace

int CLogisticsDB::QueryMessages(const CString& id, bool unreadOnly, int offset, int count,
                                CAPPParamItem* result)
{
    CSqlText owner("username=");
    owner.BindText(m_userName);
    return ReadMessagePage(*this, kUserMessages, owner, id, unreadOnly, offset, count, result);
}

int CLogisticsDB::QuerySystemMessages(const CString& id, bool unreadOnly, int offset, int count,
                                      CAPPParamItem* result)
{
    return ReadMessagePage(*this, kSystemMessages, CSqlText(kSystemMessages.scope), id, unreadOnly, offset,
                           count, result);
}
