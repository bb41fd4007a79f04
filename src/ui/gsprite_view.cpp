#include "ui/gsprite_view.h"

GspriteView* GspriteView::getInstance() {
    static GspriteView instance;
    return &instance;
}

GspriteView::GspriteView() {
    sheets().loadForGood("res/firstRes/gCommon/gUi.plist");
}
