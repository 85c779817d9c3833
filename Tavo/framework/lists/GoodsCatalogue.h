#pragma once
// What the goods catalogues of the ledger and of the warehouse share: the actions that put goods
// on and off the shelf, freeze, release and delete them by their two flags, the query bar's
// entries of those flags, the rows drawn by them, the hidden columns an import writes, and the
// tools and the bill of materials of the acting goods.

#include <span>

class CControlItem;
class CMyDialog;
class CMyListCtrl;
class CRZTable;

// A goods action: the acting rows whose flag holds the required value go to the service's path
// once the user says yes to the question.
struct GoodsFlagAction {
    int command;
    const char* flag;
    const char* required;
    const char* question;
    const char* path;
};

// A column of the catalogue's import: its field and the workbook's heading.
struct GoodsImportColumn {
    const char* name;
    const char* caption;
};

// The query bar's entries of the shelf flag and of the hold flag, code and caption in turn.
inline constexpr const char* kGoodsShelfEntries[] = {"", "全部", "0", "上架", "1", "下架", nullptr};
inline constexpr const char* kGoodsHoldEntries[] = {"", "全部", "0", "未冻", "1", "冻结", nullptr};

// The action of the command over the page's acting rows, the reply tagged with the page's main
// list; nothing where the command is none of the actions.
void PostGoodsFlagAction(CMyDialog& page, std::span<const GoodsFlagAction> actions, int command);
// The row drawn by its flags: grey off the shelf, pink when frozen; the two flag cells marked.
void ColourGoodsByFlags(CMyListCtrl& grid, int rowId, const CRZTable& record);
// The page's hidden record container of the import's columns, unless it has one.
void AddGoodsImportColumns(CMyDialog& page, std::span<const GoodsImportColumn> columns);
// 物料清单 and 打印标签 enabled while the list has acting rows: the ticked ones, else the current one.
void EnableGoodsRowTools(CMyDialog& page, CControlItem* list);
// The bill of materials of the goods in the dialog of the class, which takes the whole goods record.
void OpenGoodsBillOfMaterials(CMyDialog& page, const CRZTable& goods, const char* dialogClass);
