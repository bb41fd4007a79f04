#pragma once

#include "engine/input.h"
#include "engine/renderer.h"

union SDL_Event;

// The game's window, with the mouse and the keyboard. A finger arrives as the left mouse button.
class Window {
public:
    struct Handlers {
        std::function<void()> minimised;
        std::function<void()> restored;
        std::function<void()> closed;
    };

    // Throws std::runtime_error when there is no display.
    Window(const char* title, bool fullscreen);

    void pollEvents(Input& input, const Handlers& handlers);
    void show(const DrawList& list);

private:
    void handleWindowEvent(int event, const Handlers& handlers);
    void handleMouse(const SDL_Event& event, Input& input) const;
    void followFocus(const EditBoxPtr& focus);
    // From SDL's points, counted from the top of the picture, to design points.
    static Point toDesign(int x, int y);
    static bool onPicture(Point point);

    std::shared_ptr<SDL_Window> m_window;
    Renderer m_renderer;
    const EditBox* m_typingInto = nullptr;
    bool m_minimised = false;
};
