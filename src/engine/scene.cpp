/*
 * Takes a scene from entry to exit and drives its tick. On leaving, onExit still finds the content
 * in place; only then are guarded callbacks silenced, the tick and actions stopped, the children
 * removed and the sheets unloaded.
 */
#include "engine/scene.h"

#include "engine/sheets.h"

#include <algorithm>

Scene::Scene() {
    setSize(ScreenSize);
}

void Scene::loadSheets(const std::vector<std::string>& paths) {
    for (const std::string& path : paths) {
        sheets().load(path);
        // Each path is kept once, so leaving unloads it once.
        if (std::ranges::find(m_sheets, path) == m_sheets.end())
            m_sheets.push_back(path);
    }
}

void Scene::startTick(double interval, std::function<void()> tick) {
    m_tick = std::move(tick);
    m_tickInterval = interval;
    m_tickElapsed = 0;
}

void Scene::advanceTick(double seconds, const bool& goOn) {
    constexpr double Tolerance = 1e-7;
    m_tickElapsed += seconds;
    // Catches up after a long frame: at interval 0.5, an elapsed 1.2 ticks twice and keeps 0.2.
    // The tolerance lets sums that fall just short through rounding still count.
    while (m_tick && goOn && m_tickElapsed + Tolerance >= m_tickInterval) {
        // Subtracted before the call, because a tick that calls startTick resets the elapsed time
        // to 0.
        m_tickElapsed -= m_tickInterval;
        const auto tick = m_tick; // It may stop or replace itself.
        tick();
    }
}

void Scene::enter() {
    // What this scene loaded before its turn, the scene before it may just have unloaded.
    for (const std::string& path : m_sheets)
        sheets().load(path);
    setInScene(true);
    onEnter();
}

void Scene::exit() {
    onExit();
    m_lifetime.end();
    stopTick();
    stopActions();
    removeAllChildren();
    setInScene(false);
    for (const std::string& path : m_sheets)
        sheets().unload(path);
}
