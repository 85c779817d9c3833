/*
 * Turns a fixed plan of groups and command ids into the lists of tiles the menu panel places, and
 * decides which of them the session may see. Each id is resolved through the page registry first
 * and then through a small table of tiles without a page; ids found in neither are left out. The
 * result is kept in one static object and rebuilt when the registry's generation changes.
 * Visibility is not stored in it: permissions and the offline mode are asked at each call, so a
 * new layout follows a changed session without a rebuild.
 */
#include "Tavo/workspace/TileCatalogue.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/workspace/DrayageTitles.h"
#include "Tavo/workspace/PageCatalogue.h"
#include "platform/base/CString.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

namespace
{

// The tiles of each group in placement order, by command id: each tile stands in its page's row
// (PageEntry::tile) or, for a tile that opens no page, in kTilesWithoutAPage.

// 进销存
constexpr int kPssTiles[] = {350, 352, 351};

// 运营中心
constexpr int kTmsTiles[] = {277, 299, 201, 279, 278, 203, 202, 200, 204, 301, 300, 246, 206, 361,
                             247, 157, 148, 156, 158, 141, 140, 190, 191, 205, 208, 209, 210, 302,
                             207, 216, 139, 181, 182, 358, 360, 180, 217, 218, 127, 131, 128, 154};

// 仓库出租
constexpr int kRentTiles[] = {162, 161};

// 仓储管理
constexpr int kWmsTiles[] = {102, 115, 103, 121, 104, 106, 120, 177, 175, 174, 169,
                             160, 144, 107, 146, 147, 366, 145, 153, 117, 232};

// 车队管理
constexpr int kFleetTiles[] = {305, 362, 306, 308, 365, 309, 310, 311, 322};

// 财务管理
constexpr int kFinanceTiles[] = {250, 172, 173, 176, 135, 291, 251, 259, 290, 252, 272,
                                 192, 193, 253, 254, 303, 255, 294, 249, 126, 155, 288,
                                 289, 178, 286, 118, 123, 124, 119, 122, 134, 159};

// after the finance group, outside any group
constexpr int kAfterFinanceTiles[] = {243, 244};

// 财务核销
constexpr int kVerificationTiles[] = {298, 292, 293, 260, 268, 271, 261, 195, 194,
                                      262, 263, 304, 264, 267, 287, 256, 295};

// 车辆定位
constexpr int kLocationTiles[] = {236};

// 行政管理
constexpr int kAdministrationTiles[] = {179, 297, 296, 220, 221, 367, 368, 237, 312,
                                        245, 248, 273, 285, 234, 359, 307, 239, 242};

// 档案管理
constexpr int kDocumentTiles[] = {219, 240, 238, 109, 357, 142, 165, 225, 168, 226, 132,
                                  137, 133, 138, 149, 151, 150, 152, 125, 228, 276};

// 基础数据
constexpr int kBasicTiles[] = {326, 281, 363, 364, 110, 111, 143, 274, 313, 314,
                               315, 323, 317, 318, 316, 166, 171, 170, 167};

// 物流蓝页
constexpr int kBluePageTiles[] = {275};

// 系统维护
constexpr int kMaintainTiles[] = {325, 114, 222, 329, 328, 229, 230, 231, 369, 327};

// Tiles whose command opens no page of this version: they show, and say so when pressed.
constexpr MenuTile kTilesWithoutAPage[] = {
    {.id = 131,
     .keys = "3pl_back_order_mg",
     .caption = "回程单",
     .icon = 336,
     .iconColor = kPaletteDodgerBlue3Tile},
    {.id = 102,
     .keys = "wms_purchase_order_mg",
     .caption = "采购订单",
     .icon = 401,
     .iconColor = kPaletteRoyalBlueTile},
    {.id = 115,
     .keys = "wms_receiving_order_mg",
     .caption = "收货单",
     .icon = 402,
     .iconColor = kPaletteMediumSeaGreenTile},
    {.id = 103,
     .keys = "wms_in_order_mg",
     .caption = "入库单",
     .icon = 406,
     .iconColor = kPaletteDodgerBlue4Tile},
    {.id = 106,
     .keys = "wms_out_order_mg",
     .caption = "出库单",
     .icon = 405,
     .iconColor = kPaletteTurquoiseTile},
    {.id = 107,
     .keys = "wms_sales_order_mg",
     .caption = "销售订单",
     .icon = 403,
     .iconColor = kPaletteOrangeTile},
    {.id = 225,
     .keys = "tms_price_mg",
     .caption = "客户报价",
     .icon = 378,
     .iconColor = kPaletteCornflowerBlueTile},
    {.id = 229, .keys = "tms_sms_list", .caption = "短信查询", .icon = 379, .iconColor = kPaletteSkyBlueTile},
};

// The first two groups stand closer to what is above them than the later ones.
constexpr int kNearFirst = 25;
// Later gaps are counted from the top of the row above, whose tiles take 80 of them: 20 stay free
// here, and 50 with kFarLater.
constexpr int kNearLater = 100;
constexpr int kFarFirst = 55;
constexpr int kFarLater = 130;

// Holding one of these is enough for the group's heading; its tiles are then tested by their own
// keys.
constexpr const char* kFinanceKeys =
    "rz_finance_mg|rz_s_order_statement_mg|rz_supplier_statement_mg|rz_transport_order_statement_mg|"
    "rz_transfer_order_statement_mg|rz_transfer_order_out_statement_mg|"
    "rz_transfer_order_self_statement_mg|rz_drayage_order_statement_mg|rz_distribution_statement_mg|"
    "rz_purchase_statement_mg|rz_sales_statement_mg";

// A group of the menu with its tiles' command ids.
struct GroupPlan {
    // Null means no heading: the panel then skips the group's condition and goes on in the row it
    // has reached. Otherwise the name must be unique, since the panel finds a placed heading by
    // it.
    const char* itemName;
    const char* caption;
    const char* keys;
    bool orOffline;
    int firstGap;
    int laterGap;
    // Refers to one of the constant arrays above, which live as long as the program.
    std::span<const int> tileIds;
};

// The order here is the order on the page. The entry without a heading has to stay right behind
// the finance group, because its tiles continue whatever row comes before them.
constexpr GroupPlan kGroupPlans[] = {
    {"pss_mg_title", "进销存", "pss_mg", false, kNearFirst, kNearLater, kPssTiles},
    {"tms_mg_title", "运营中心", "business_mg", false, kNearFirst, kNearLater, kTmsTiles},
    {"rent_mg_title", "仓库出租", "rent_mg", false, kFarFirst, kFarLater, kRentTiles},
    {"wms_mg_title", "仓储管理", "wms_mg", false, kFarFirst, kFarLater, kWmsTiles},
    {"fleet_mg_title", "车队管理", "fleet_mg", false, kFarFirst, kFarLater, kFleetTiles},
    {"finance_mg_title", "财务管理", kFinanceKeys, false, kFarFirst, kFarLater, kFinanceTiles},
    {nullptr, nullptr, "", false, 0, 0, kAfterFinanceTiles},
    {"finance_verification_title", "财务核销", "rz_finance_verification", false, kFarFirst, kFarLater,
     kVerificationTiles},
    {"vehicle_location_title", "车辆定位", "vehicle_location", false, kFarFirst, kFarLater, kLocationTiles},
    {"administrator_mg_title", "行政管理", "administration_mg", false, kFarFirst, kFarLater,
     kAdministrationTiles},
    {"document_mg_title", "档案管理", "document_mg", false, kFarFirst, kFarLater, kDocumentTiles},
    {"basic_setting_title", "基础数据", "basic_setting", true, kFarFirst, kFarLater, kBasicTiles},
    {"blue_page_title", "物流蓝页", "blue_page", false, kFarFirst, kFarLater, kBluePageTiles},
    {"maintain_title", "系统维护", "maintain", true, kFarFirst, kFarLater, kMaintainTiles},
};

// The keys of each choice's first branch, tested together.
const char* FirstBranchKeys(TileChoice choice)
{
    // Both branches of a choice return the same keys, so that one test decides between them.
    switch (choice) {
    case TileChoice::AFirst:
    case TileChoice::AElse:
        return "rz_transfer_order_out|rz_transfer_order_self";
    case TileChoice::CFirst:
    case TileChoice::CElse:
        return "rz_transfer_order_out_statement_mg|rz_transfer_order_self_statement_mg";
    case TileChoice::DFirst:
    case TileChoice::DElse:
        return "rz_transfer_order_out_verification_mg|rz_transfer_order_self_verification_mg";
    case TileChoice::None:
        break;
    }
    // Null tells MenuTileShown that there is no branch to test.
    return nullptr;
}

bool IsElseBranch(TileChoice choice)
{
    return choice == TileChoice::AElse || choice == TileChoice::CElse || choice == TileChoice::DElse;
}

// The tile of a command id: its page's, or one of those that open no page; none where the
// page's folder is not in this program (a test of the workspace alone).
const MenuTile* PlacedTile(int id, MenuTile& fromPage)
{
    // The result points either into fromPage or into the constant table, so the caller must copy
    // the tile before fromPage goes out of scope.
    if (const PageEntry* page = FindPageEntry(id)) {
        // A registered page without an icon has no tile, and the table below is not asked for it.
        if (page->tile.icon == 0)
            return nullptr;
        // The tile's own keys and caption win over the page's. If both captions are null the
        // caption stays null, and MenuTileCaption takes the drayage title instead.
        fromPage = {.id = id,
                    .keys = page->tile.keys != nullptr ? page->tile.keys : page->keys,
                    .orOffline = page->orOffline,
                    .caption = page->tile.caption != nullptr ? page->tile.caption : page->title,
                    .icon = page->tile.icon,
                    .iconColor = page->tile.iconColor,
                    .choice = page->tile.choice};
        return &fromPage;
    }
    const auto own = std::find_if(std::begin(kTilesWithoutAPage), std::end(kTilesWithoutAPage),
                                  [id](const MenuTile& tile) { return tile.id == id; });
    return own != std::end(kTilesWithoutAPage) ? own : nullptr;
}

// The groups with their tiles, placed again after each page registration.
struct PlacedGroups {
    // Owns the tiles that the spans in groups point to, one inner vector per entry of kGroupPlans.
    std::vector<std::vector<MenuTile>> tiles;
    std::vector<MenuGroup> groups;
    // Starts with all bits set so that the first call finds a difference from the registry's
    // counter and builds the lists.
    unsigned generation = ~0u;
};

// A rebuild replaces the vectors, so spans from MenuGroups and pointers from FindMenuTile must not
// be kept across a page registration.
const PlacedGroups& Placed()
{
    static PlacedGroups placed;
    if (placed.generation != PageRowsGeneration()) {
        // Sized in full before the loop, so tiles[i] exists for each plan, including one that ends
        // up with no tiles.
        placed.tiles.assign(std::size(kGroupPlans), {});
        placed.groups.clear();
        for (size_t i = 0; i < std::size(kGroupPlans); ++i) {
            const GroupPlan& plan = kGroupPlans[i];
            for (const int id : plan.tileIds) {
                MenuTile fromPage;
                if (const MenuTile* tile = PlacedTile(id, fromPage))
                    placed.tiles[i].push_back(*tile);
            }
            // The span is taken once the group's tiles are complete: another push_back could move
            // them and leave it dangling. A group with no tiles is still added, so indexes here
            // match those of kGroupPlans.
            placed.groups.push_back({plan.itemName, plan.caption, plan.keys, plan.orOffline, plan.firstGap,
                                     plan.laterGap, placed.tiles[i]});
        }
        // Recorded last, so that a rebuild broken off by an exception is done again at the next
        // call.
        placed.generation = PageRowsGeneration();
    }
    return placed;
}

} // namespace

std::span<const MenuGroup> MenuGroups()
{
    return Placed().groups;
}

bool MenuKeysHeld(const char* keys, bool orOffline)
{
    // Offline mode grants only what asks for it; with orOffline false the keys decide, offline or
    // not.
    if (orOffline && SessionIsOffline())
        return true;
    // A std::string must not be built from a null pointer, so null is read as the empty text,
    // which holds.
    const std::string text = keys != nullptr ? keys : "";
    if (text.empty())
        return true;
    size_t start = 0;
    // For "a|b" the first pass tests "a" and sets start to 2; the second finds no further bar,
    // tests "b" up to the end and sets start to 4, past the size of 3, which ends the loop.
    while (start <= text.size()) {
        size_t end = text.find('|', start);
        if (end == std::string::npos)
            end = text.size();
        if (HasPermission(text.substr(start, end - start).c_str()))
            return true;
        start = end + 1;
    }
    return false;
}

bool MenuGroupShown(const MenuGroup& group)
{
    return MenuKeysHeld(group.keys, group.orOffline);
}

bool MenuTileShown(const MenuTile& tile)
{
    if (const char* firstBranch = FirstBranchKeys(tile.choice)) {
        // The first branch's tile goes when none of the keys is held, the else tile when one is,
        // so at most one of a pair shows. Offline mode has no say in this test, though it may in
        // the tile's own condition below.
        if (MenuKeysHeld(firstBranch, false) == IsElseBranch(tile.choice))
            return false;
    }
    return MenuKeysHeld(tile.keys, tile.orOffline);
}

CString MenuTileCaption(const MenuTile& tile)
{
    return tile.caption != nullptr ? CString(tile.caption) : SessionDrayageTitle(tile.id);
}

const MenuTile* FindMenuTile(int id)
{
    // Permissions are not looked at, so a tile that is currently hidden is found as well.
    for (const MenuGroup& group : MenuGroups()) {
        for (const MenuTile& tile : group.tiles) {
            if (tile.id == id)
                return &tile;
        }
    }
    return nullptr;
}
