#include "ui/intro_class.h"

IntroClass* IntroClass::getInstance() {
    static IntroClass instance;
    return &instance;
}
