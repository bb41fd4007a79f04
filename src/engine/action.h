#pragma once

#include "engine/geometry.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class Node;

// One performance of an action on one node.
class ActionRun {
public:
    static constexpr double Unfinished = -1;

    virtual ~ActionRun() = default;

    // Shows how the action begins without starting its clock or calling anything.
    virtual void preview(Node&) {}
    // Returns the time left over at the end, or Unfinished. `stopped` turns true when a callback stops the run.
    virtual double advance(Node& node, double seconds, const bool& stopped) = 0;
};

// An immutable, cheaply copied recipe; any number of nodes may run it at once. An empty Action ends at once.
class Action {
public:
    using Factory = std::function<std::unique_ptr<ActionRun>()>;

    Action() = default;
    Action(double seconds, Factory factory);

    std::unique_ptr<ActionRun> start() const;
    double seconds() const { return m_seconds; }
    explicit operator bool() const { return m_factory != nullptr; }
    bool operator==(const Action& other) const { return m_factory == other.m_factory; }

private:
    double m_seconds = 0;
    std::shared_ptr<const Factory> m_factory;
};

using FrameNames = std::vector<std::string>;

// numbered("gNet{}.png", 1, 6) counts up or down, both ends included; numbered("star{}.png", {1, 1, 2}) follows the list.
FrameNames numbered(std::string_view pattern, int first, int last);
FrameNames numbered(std::string_view pattern, const std::vector<int>& numbers);

Action delay(double seconds);
Action call(std::function<void()> callback);
// Waits, then calls.
Action after(double seconds, std::function<void()> callback);

Action sequence(std::vector<Action> steps);
Action together(std::vector<Action> members);
Action repeat(Action action, int times);
Action forever(Action action);

template <typename... More>
Action sequence(Action first, More... more) {
    return sequence(std::vector<Action>{std::move(first), std::move(more)...});
}
template <typename... More>
Action together(Action first, More... more) {
    return together(std::vector<Action>{std::move(first), std::move(more)...});
}

// For sprites. The frames are looked up now, so their sheets must be loaded; the last frame stays.
Action animate(const FrameNames& frames, double secondsPerFrame, int times = 1);

Action fadeTo(double seconds, int opacity);
Action fadeIn(double seconds);
Action fadeOut(double seconds);
Action moveTo(double seconds, Point target);
Action moveBy(double seconds, Point offset);
Action place(Point position);
Action scaleTo(double seconds, float scale);
Action scaleTo(double seconds, float scaleX, float scaleY);
Action scaleBy(double seconds, float factor);
Action scaleBy(double seconds, float factorX, float factorY);
// Ends visible.
Action blink(double seconds, int times);

// For progress bars.
Action progressTo(double seconds, float percent);
Action progressFromTo(double seconds, float from, float to);
