#pragma once

#include "hub/feature.h"

namespace hub {

// The price list: what each food earns and loses, and which bonuses are in force. Any touch closes it.
struct BusinessInfo : Feature<BusinessInfo> {
    void initBi();
    void endBi();

private:
    SpritePtr m_sprBiBg;
};

} // namespace hub
