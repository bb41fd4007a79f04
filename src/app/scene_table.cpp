/*
 * Maps the G_* numbers that have a scene to the classes that show them, and builds a new scene
 * object at each call. The signature fits AppShell::SceneFactory, so the shell can reach these
 * classes through a plain function pointer without including them.
 */
#include "app/scene_table.h"

#include "business/view_business_game.h"
#include "catgame/cat_game.h"
#include "core/scene_ids.h"
#include "hub/view_menu_ready.h"
#include "missions/view_mama_mission.h"
#include "mother/info/view_mama_info.h"
#include "mother/ranking/view_ranking.h"
#include "regulars/view_reg.h"
#include "shop/item_shop/view_item_shop.h"
#include "shop/storage/view_item_keep.h"
#include "title/view_title.h"
#include "title/view_title_menu.h"

ScenePtr createScene(int number) {
    switch (number) {
    case G_TITLE_START: return std::make_shared<title::ViewTitle>();
    case G_TITLE_MENU: return std::make_shared<title::ViewTitleMenu>();
    case G_MENU_READY: return std::make_shared<hub::ViewMenuReady>();
    case G_BUSINESS_GAME: return std::make_shared<business::ViewBusinessGame>();
    case G_CAT_GAME: return std::make_shared<catgame::CatGame>();
    case G_MENU_MAMAINFO: return std::make_shared<mother::ViewMamaInfo>();
    case G_MENU_RANKING: return std::make_shared<mother::ViewRanking>();
    case G_MENU_REG: return std::make_shared<regulars::ViewReg>();
    case G_MENU_MISSION: return std::make_shared<missions::ViewMamaMission>();
    case G_MENU_ITEMSHOP: return std::make_shared<shop::ViewItemShop>();
    case G_MENU_ITEMKEEP: return std::make_shared<shop::ViewItemKeep>();
    // selectView tests for this null before it records the number or switches, so an unlisted
    // number leaves the running scene in place.
    default: return nullptr;
    }
}
