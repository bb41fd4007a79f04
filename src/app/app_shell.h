#pragma once

#include "engine/scene.h"

class DataCommon;

// What the platform calls at launch, background and foreground, and the only way from one scene to another.
class AppShell {
public:
    // Gives the scene of a G_* number, or null when there is none.
    using SceneFactory = ScenePtr (*)(int number);

    static constexpr const char* WindowTitle = "Tabbernook";

    explicit AppShell(SceneFactory createScene);
    AppShell(const AppShell&) = delete;
    AppShell& operator=(const AppShell&) = delete;
    ~AppShell();

    // The store must be open and the host installed.
    void launch();
    void enterBackground();
    void enterForeground();

    // Records the number as the current scene and switches at the next frame. A number without a scene does nothing.
    static void selectView(int number);

private:
    DataCommon* m_DataCommon = nullptr;
};
