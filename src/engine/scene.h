#pragma once

#include "engine/lifetime.h"
#include "engine/node.h"

enum class Key { Back = 6, Backspace = 7 };

// The root of what is on screen. It gets the touches that no menu, edit box or list has claimed.
class Scene : public Node {
public:
    Scene();

    bool onTouchBegan(Point) override { return true; }
    virtual void onKeyReleased(Key) {}

    // The sheets are unloaded again when the scene is left.
    void loadSheets(const std::vector<std::string>& paths);

    // A scene has one tick; it keeps its remainder, and pausing the scene's actions does not hold it.
    void startTick(double interval, std::function<void()> tick);
    void stopTick() { m_tick = nullptr; }

    // Wraps a callback for the host or the server so that it is dropped once the scene has been left.
    template <typename Callback>
    auto guard(Callback callback) const {
        return m_lifetime.guard(std::move(callback));
    }

protected:
    // Build the content here, not in the constructor.
    virtual void onEnter() {}
    // Nodes, actions, the tick and the sheets go by themselves afterwards.
    virtual void onExit() {}

private:
    friend class Director;

    void enter();
    void exit();
    void advanceTick(double seconds, const bool& goOn);

    Lifetime m_lifetime;
    std::vector<std::string> m_sheets;
    std::function<void()> m_tick;
    double m_tickInterval = 0;
    double m_tickElapsed = 0;
};

using ScenePtr = std::shared_ptr<Scene>;
