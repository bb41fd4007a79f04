#pragma once

#include "core/info_visitor.h"
#include "engine/sprite.h"

#include <optional>

// The full-screen list of the three regular slots, as they stand when it is made. Its owner routes the touches.
class RegularsList : public Sprite {
public:
    // The sheets that must be loaded while a list is made.
    static std::vector<std::string> sheetPaths();

    explicit RegularsList(const InfoVisitorN& regulars);

    bool closeButtonAt(Point point) const { return m_sprRegListClose->hit(point); }
    // Plays the close button's press, then calls; the call may remove the list.
    void pressClose(std::function<void()> then);

    // The slot 0-2 under a point of the screen.
    std::optional<int> slotAt(Point point) const;
    // Rattles the lock of a slot that has not been bought.
    void pressSlot(int slot);

private:
    void addCard(int slot, int kind, int level);
    void addLock(int slot);

    SpritePtr m_sprRegListClose;
    std::array<SpritePtr, REGULAR_SLOT_COUNT> m_frames;
    std::array<SpritePtr, REGULAR_SLOT_COUNT> m_sprRegListSlot;
};

using RegularsListPtr = std::shared_ptr<RegularsList>;

RegularsListPtr addRegularsList(Node& scene, const InfoVisitorN& regulars);
