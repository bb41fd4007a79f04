#pragma once

#include "ui/game_scene.h"

namespace title {

// The first scene of every run: asks for the storage permission, shows the logo and hands over to the title menu.
class ViewTitle : public GameScene {
public:
    ViewTitle() : GameScene({.lineSpacing = -8}) {}

private:
    void onEnter() override;

    void callbackPermissionOn(int answer);
    void createFile();
    void initDraw();
    void callbackLogo();
    void openTitleMenu();
};

} // namespace title
