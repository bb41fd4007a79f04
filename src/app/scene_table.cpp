#include "app/scene_table.h"

#include "business/view_business_game.h"
#include "core/scene_ids.h"
#include "title/view_title.h"
#include "title/view_title_menu.h"

ScenePtr createScene(int number) {
    switch (number) {
    case G_TITLE_START: return std::make_shared<title::ViewTitle>();
    case G_TITLE_MENU: return std::make_shared<title::ViewTitleMenu>();
    case G_BUSINESS_GAME: return std::make_shared<business::ViewBusinessGame>();
    default: return nullptr;
    }
}
