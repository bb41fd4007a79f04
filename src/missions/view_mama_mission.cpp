#include "missions/view_mama_mission.h"

namespace missions {

void ViewMamaMission::onEnter() {
    loadSheets({"res/New/mmission/MMStoryMText.plist"});
    run(after(0.01, [this] { createFile2(); }));
}

void ViewMamaMission::drawMMState() {}

} // namespace missions
