#include "app/scene_table.h"

#include "core/scene_ids.h"
#include "title/view_title.h"

ScenePtr createScene(int number) {
    switch (number) {
    case G_TITLE_START: return std::make_shared<title::ViewTitle>();
    default: return nullptr;
    }
}
