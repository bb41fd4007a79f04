/*
 * Builds animations as recipes and performs them on nodes. Builders pack their parameters into an
 * Action's factory; start() calls it for a fresh run with its own clock and starting values, so
 * that one recipe can serve several nodes. A run is then fed frame times through advance(), which
 * answers Unfinished or the time it did not use. Sequences hand that remainder to the next step,
 * so short steps do not drift against the clock, and groups wait for their longest member.
 */
#include "engine/action.h"

#include "engine/picture.h"
#include "engine/sprite.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace {

// Six frames of 1/60 s must make 0.1 s, whatever rounding makes of their sum.
constexpr double Tolerance = 1e-7;

using RunPtr = std::unique_ptr<ActionRun>;

// Applies `Effect(node, fraction)` over a stretch of time; the last fraction is exactly 1.
template <typename Effect>
class TimedRun : public ActionRun {
public:
    TimedRun(double seconds, Effect effect) : m_seconds(seconds), m_effect(std::move(effect)) {}

    void preview(Node& node) override {
        if constexpr (requires { m_effect.preview(node); })
            m_effect.preview(node);
    }

    double advance(Node& node, double seconds, const bool&) override {
        m_elapsed += seconds;
        // A length of 0 ends on the first call, so the division below never sees a zero. With 0.1
        // s and frames of 0.04 s, the third call reaches 0.12: the effect gets 1 and 0.02 s is
        // handed back.
        const bool ended = m_elapsed + Tolerance >= m_seconds;
        m_effect(node, ended ? 1.0 : (m_elapsed + Tolerance) / m_seconds);
        return ended ? std::max(0.0, m_elapsed - m_seconds) : Unfinished;
    }

private:
    double m_seconds;
    double m_elapsed = 0;
    Effect m_effect;
};

template <typename Effect>
Action timed(double seconds, const Effect& effect) {
    // Copied for each start, so what an effect remembers stays within one run.
    return {seconds, [seconds, effect] { return std::make_unique<TimedRun<Effect>>(seconds, effect); }};
}

float between(float from, float to, double fraction) {
    // std::lerp gives exactly `to` at fraction 1, so a tween lands on its target.
    return std::lerp(from, to, static_cast<float>(fraction));
}

Point between(Point from, Point to, double fraction) {
    return {between(from.x, to.x, fraction), between(from.y, to.y, fraction)};
}

// Takes a property from the value it has when the step begins to `target(that value)`.
template <typename Value, typename Get, typename Set, typename Target>
Action tween(double seconds, Get get, Set set, Target target) {
    // `from` is read on a run's first advance, not when the recipe is made, so a moveBy later in a
    // sequence starts where the step before left the node. An offset of 10 from x 100 passes 105
    // at half time and ends at 110.
    return timed(seconds, [=, from = std::optional<Value>()](Node& node, double fraction) mutable {
        if (!from)
            from = get(node);
        set(node, between(*from, target(*from), fraction));
    });
}

template <typename Target>
Action tweenPosition(double seconds, Target target) {
    return tween<Point>(
        seconds, [](Node& node) { return node.position(); }, [](Node& node, Point at) { node.setPosition(at); }, target);
}

template <typename Target>
Action tweenScale(double seconds, Target target) {
    return tween<Point>(
        seconds, [](Node& node) { return node.scale(); }, [](Node& node, Point by) { node.setScale(by.x, by.y); }, target);
}

// On a node that is no Progress this reads 0 and the setter does nothing, so the action merely
// takes its time.
float percentOf(Node& node) {
    const auto* progress = dynamic_cast<Progress*>(&node);
    return progress ? progress->percent() : 0;
}

void setPercentOf(Node& node, float percent) {
    if (auto* progress = dynamic_cast<Progress*>(&node))
        progress->setPercent(percent);
}

struct Flipbook {
    std::shared_ptr<const std::vector<FramePtr>> frames;
    std::size_t steps = 0;
    std::optional<std::size_t> shown{};

    void preview(Node& node) const { show(node, 0); }

    void operator()(Node& node, double fraction) {
        // Three frames played twice make 6 steps: fraction 0.5 gives step 3, the first frame
        // again. At fraction 1 the product is 6, and the limit keeps step 5, the last frame.
        // `steps` must not be 0, or `steps - 1` wraps round; animate() sees to that.
        const auto step = std::min(steps - 1, static_cast<std::size_t>(fraction * static_cast<double>(steps)));
        if (!shown)
            for (const FramePtr& frame : *frames)
                if (frame->picture)
                    frame->picture->setFetch(Picture::Fetch::Now);
        if (shown != step)
            show(node, step);
        shown = step;
    }

    void show(Node& node, std::size_t step) const {
        if (auto* sprite = dynamic_cast<Sprite*>(&node))
            sprite->setFrame((*frames)[step % frames->size()]);
    }
};

class CallRun : public ActionRun {
public:
    explicit CallRun(std::function<void()> callback) : m_callback(std::move(callback)) {}

    double advance(Node&, double seconds, const bool&) override {
        // The callback may stop the run that contains it, so the containers look at `stopped`
        // before they go on.
        m_callback();
        return seconds;
    }

private:
    std::function<void()> m_callback;
};

using Actions = std::shared_ptr<const std::vector<Action>>;

// Runs the steps in order, `rounds` times over, carrying left-over time from each into the next.
class SequenceRun : public ActionRun {
public:
    // Stands for the whole step count and is never multiplied, which would overflow.
    static constexpr std::size_t Endless = std::numeric_limits<std::size_t>::max();

    SequenceRun(Actions steps, std::size_t rounds)
        : m_steps(std::move(steps)), m_count(rounds == Endless ? Endless : rounds * m_steps->size()) {}

    void preview(Node& node) override {
        if (m_count > 0)
            current().preview(node);
    }

    // A frame of 0.15 s in after(0.1, ...) finishes the delay, makes the call with the remaining
    // 0.05 s and returns that.
    double advance(Node& node, double seconds, const bool& stopped) override {
        while (m_index < m_count) {
            seconds = current().advance(node, seconds, stopped);
            if (seconds == Unfinished || stopped)
                return Unfinished;
            // Each step gets a new run, so in repeat() a moveBy of 10 adds to the last position:
            // three rounds move 30.
            m_current.reset();
            ++m_index;
            // An endless round that takes no time runs once a frame.
            if (m_count == Endless && m_steps->front().seconds() <= 0)
                return Unfinished;
        }
        return seconds;
    }

private:
    ActionRun& current() {
        if (!m_current)
            m_current = (*m_steps)[m_index % m_steps->size()].start();
        return *m_current;
    }

    Actions m_steps;
    std::size_t m_count;
    std::size_t m_index = 0;
    RunPtr m_current;
};

class TogetherRun : public ActionRun {
public:
    explicit TogetherRun(const std::vector<Action>& members) {
        for (const Action& member : members)
            m_running.push_back(member.start());
    }

    void preview(Node& node) override {
        for (const RunPtr& member : m_running)
            member->preview(node);
    }

    double advance(Node& node, double seconds, const bool& stopped) override {
        // Members of 0.1 and 0.2 s given 0.25 s return 0.15 and 0.05; the smaller is what remains
        // after the longer one.
        double leftOver = seconds;
        for (RunPtr& member : m_running) {
            const double rest = member->advance(node, seconds, stopped);
            if (stopped)
                return Unfinished;
            if (rest != Unfinished) {
                leftOver = std::min(leftOver, rest);
                // Only emptied here, because erasing would upset the loop; the ended ones are
                // removed after it.
                member.reset();
            }
        }
        std::erase(m_running, nullptr);
        return m_running.empty() ? leftOver : Unfinished;
    }

private:
    std::vector<RunPtr> m_running;
};

Action inRounds(std::vector<Action> steps, std::size_t rounds, double seconds) {
    return {seconds, [steps = std::make_shared<const std::vector<Action>>(std::move(steps)), rounds] {
                return std::make_unique<SequenceRun>(steps, rounds);
            }};
}

} // namespace

// Copies share one factory, and operator== compares its address: two actions built alike are still
// unequal.
Action::Action(double seconds, Factory factory)
    : m_seconds(seconds), m_factory(std::make_shared<const Factory>(std::move(factory))) {}

std::unique_ptr<ActionRun> Action::start() const {
    return m_factory ? (*m_factory)() : delay(0).start();
}

// 3 to 1 gives 3, 2, 1; equal ends give one number.
FrameNames numbered(std::string_view pattern, int first, int last) {
    std::vector<int> numbers{first};
    while (numbers.back() != last)
        numbers.push_back(numbers.back() + (first < last ? 1 : -1));
    return numbered(pattern, numbers);
}

FrameNames numbered(std::string_view pattern, const std::vector<int>& numbers) {
    FrameNames names;
    for (const int number : numbers)
        names.push_back(fmt::format(fmt::runtime(pattern), number));
    return names;
}

Action delay(double seconds) {
    return timed(seconds, [](Node&, double) {});
}

Action call(std::function<void()> callback) {
    // Calling an empty std::function throws, so it becomes an action that does nothing.
    if (!callback)
        return {};
    return {0, [callback = std::move(callback)] { return std::make_unique<CallRun>(callback); }};
}

Action after(double seconds, std::function<void()> callback) {
    return sequence(delay(seconds), call(std::move(callback)));
}

Action sequence(std::vector<Action> steps) {
    double seconds = 0;
    for (const Action& step : steps)
        seconds += step.seconds();
    return inRounds(std::move(steps), 1, seconds);
}

Action together(std::vector<Action> members) {
    double seconds = 0;
    for (const Action& member : members)
        seconds = std::max(seconds, member.seconds());
    return {seconds, [members = std::move(members)] { return std::make_unique<TogetherRun>(members); }};
}

// A negative count must become 0: as an unsigned number, -1 would equal Endless.
Action repeat(Action action, int times) {
    const double seconds = action.seconds() * std::max(times, 0);
    return inRounds({std::move(action)}, std::max(times, 0), seconds);
}

Action forever(Action action) {
    return inRounds({std::move(action)}, SequenceRun::Endless, std::numeric_limits<double>::infinity());
}

Action animate(const FrameNames& frames, double secondsPerFrame, int times) {
    if (frames.empty() || times < 1)
        return {};
    auto found = std::make_shared<std::vector<FramePtr>>();
    for (const std::string& name : frames)
        found->push_back(sheets().frame(name));
    const std::size_t steps = frames.size() * times;
    return timed(static_cast<double>(steps) * secondsPerFrame, Flipbook{found, steps});
}

Action fadeTo(double seconds, int opacity) {
    // The tween keeps its start as a float and rounds only what it sets, so a slow fade gathers no
    // rounding error.
    return tween<float>(
        seconds, [](Node& node) { return static_cast<float>(node.opacity()); },
        [](Node& node, float value) { node.setOpacity(static_cast<int>(std::lround(value))); },
        [opacity](float) { return static_cast<float>(opacity); });
}

Action fadeIn(double seconds) {
    return fadeTo(seconds, Opaque);
}

Action fadeOut(double seconds) {
    return fadeTo(seconds, 0);
}

Action moveTo(double seconds, Point target) {
    return tweenPosition(seconds, [target](Point) { return target; });
}

Action moveBy(double seconds, Point offset) {
    return tweenPosition(seconds, [offset](Point from) { return from + offset; });
}

Action place(Point position) {
    return moveTo(0, position);
}

Action scaleTo(double seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

Action scaleTo(double seconds, float scaleX, float scaleY) {
    return tweenScale(seconds, [=](Point) { return Point{scaleX, scaleY}; });
}

Action scaleBy(double seconds, float factor) {
    return scaleBy(seconds, factor, factor);
}

Action scaleBy(double seconds, float factorX, float factorY) {
    return tweenScale(seconds, [=](Point from) { return Point{from.x * factorX, from.y * factorY}; });
}

Action blink(double seconds, int times) {
    return timed(seconds, [times](Node& node, double fraction) {
        // Each round is hidden for its first half and shown for its second: with 2 rounds,
        // fraction 0.125 gives 0.25, hidden, and 0.375 gives 0.75, shown. At the end the remainder
        // is 0, so fraction 1 needs its own test.
        node.setVisible(fraction >= 1 || std::fmod(fraction * times, 1) > 0.5);
    });
}

Action progressTo(double seconds, float percent) {
    return tween<float>(seconds, percentOf, setPercentOf, [percent](float) { return percent; });
}

// Starts from the given value, not from what the bar shows as progressTo() does.
Action progressFromTo(double seconds, float from, float to) {
    return timed(seconds, [=](Node& node, double fraction) { setPercentOf(node, between(from, to, fraction)); });
}
