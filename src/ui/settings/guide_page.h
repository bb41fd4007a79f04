#pragma once

#include "engine/engine.h"

#include <optional>

// The settings' game guide: four topics of two or three pages. It starts hidden.
class GuidePage : public Sprite {
public:
    GuidePage();

    void open();
    // After a topic's last page comes its first.
    void turnPage();
    // Both count from 0.
    void f_showGuide(int topic, int page);

    std::optional<int> topicAt(Point point) const;
    Sprite& closeButton() const { return *m_sprEnvGuideClose; }
    Sprite& nextButton() const { return *m_sprEnvGuideNext; }

private:
    std::vector<SpritePtr> m_sprEnvGuideTab; // The highlights; the idle tabs are part of the panel.
    SpritePtr m_sprEnvGuideClose;
    SpritePtr m_sprEnvGuideNext;
    NodePtr m_content; // The lines and the picture of the page on show.
    int m_intGuideTopic = 0;
    int m_intGuidePage = 0;
};
