#include "platform/desktop/window.h"

#include "engine/edit_box.h"
#include "engine/files.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

namespace {

constexpr float LargestShareOfDisplay = 0.9F;
constexpr float PointsPerWheelNotch = 120;

// Without its runtime folder Wayland cannot be reached, and its library would say so in a line of its own.
bool waylandReachable() {
    const char* display = SDL_getenv("WAYLAND_DISPLAY");
    return SDL_getenv("XDG_RUNTIME_DIR") || (display && display[0] == '/');
}

// SDL falls back on drivers that show nothing, which is no use to a player who did not ask for one.
bool displayOpens() {
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    const bool chosen = asked && *asked;
    if (!chosen && !waylandReachable())
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,kmsdrm", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return false;
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return chosen || (driver != "offscreen" && driver != "dummy");
}

// As large as fits the room that the display leaves, in the picture's proportions, centred.
SDL_Rect roomyWindow() {
    SDL_Rect room{0, 0, 1280, 720};
    SDL_GetDisplayUsableBounds(0, &room);
    const float scale = std::min({1.0F, LargestShareOfDisplay * static_cast<float>(room.w) / ScreenSize.width,
                                  LargestShareOfDisplay * static_cast<float>(room.h) / ScreenSize.height});
    return {SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(std::lround(ScreenSize.width * scale)),
            static_cast<int>(std::lround(ScreenSize.height * scale))};
}

// A window manager makes a window full screen when asked. Without one nobody does, so the window is opened over the
// whole display from the start; otherwise the picture would be laid out for the display and cut off by the window.
SDL_Rect wholeDisplay() {
    SDL_Rect display{0, 0, 1280, 720};
    SDL_GetDisplayBounds(0, &display);
    return display;
}

std::shared_ptr<SDL_Window> openWindow(const char* title, bool fullscreen) {
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (!displayOpens())
        throw std::runtime_error("There is no display to open the game's window on.");
    SDL_DisableScreenSaver();
    SDL_StopTextInput();

    const SDL_Rect area = fullscreen ? wholeDisplay() : roomyWindow();
    SDL_Window* window =
        SDL_CreateWindow(title, area.x, area.y, area.w, area.h,
                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0));
    if (!window)
        throw std::runtime_error(fmt::format("The game's window cannot be opened ({}).", SDL_GetError()));
    if (const SurfacePtr icon{IMG_Load(files::fullPath("res/desktop/icon.png").c_str()), SDL_FreeSurface})
        SDL_SetWindowIcon(window, icon.get());
    return {window, [](SDL_Window* doomed) {
                SDL_DestroyWindow(doomed);
                SDL_QuitSubSystem(SDL_INIT_VIDEO);
            }};
}

void handleKeyDown(const SDL_Keysym& key, Input& input) {
    const bool control = key.mod & KMOD_CTRL;
    if (key.sym == SDLK_BACKSPACE) {
        input.eraseLast();
    } else if (key.sym == SDLK_TAB || key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER) {
        input.focusNext();
    } else if (control && key.sym == SDLK_v) {
        const std::unique_ptr<char, void (*)(void*)> pasted(SDL_GetClipboardText(), SDL_free);
        input.type(pasted.get());
    } else if (const EditBoxPtr box = input.focus(); control && key.sym == SDLK_c && box && !box->masked()) {
        SDL_SetClipboardText(box->text().c_str());
    }
}

void handleKeyboard(const SDL_Event& event, Input& input) {
    switch (event.type) {
    case SDL_TEXTINPUT: input.type(event.text.text); break;
    case SDL_TEXTEDITING: input.compose(event.edit.text); break;
    case SDL_KEYDOWN: handleKeyDown(event.key.keysym, input); break;
    case SDL_KEYUP:
        if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK)
            input.keyReleased(Key::Back);
        else if (event.key.keysym.sym == SDLK_BACKSPACE)
            input.keyReleased(Key::Backspace);
        break;
    default: break;
    }
}

} // namespace

Window::Window(const char* title, bool fullscreen) : m_window(openWindow(title, fullscreen)), m_renderer(m_window.get()) {}

void Window::pollEvents(Input& input, const Handlers& handlers) {
    followFocus(input.focus());
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT)
            handlers.closed();
        else if (event.type == SDL_WINDOWEVENT)
            handleWindowEvent(event.window.event, handlers);
        handleMouse(event, input);
        handleKeyboard(event, input);
    }
}

void Window::show(const DrawList& list) {
    if (m_minimised)
        return;
    m_renderer.draw(list);
    m_renderer.present();
}

void Window::handleWindowEvent(int event, const Handlers& handlers) {
    const bool comesBack = event == SDL_WINDOWEVENT_RESTORED || event == SDL_WINDOWEVENT_MAXIMIZED;
    if (m_minimised ? comesBack : event == SDL_WINDOWEVENT_MINIMIZED) {
        m_minimised = !m_minimised;
        (m_minimised ? handlers.minimised : handlers.restored)();
    }
}

// SDL brings the mouse's buttons and moves into the picture's own points, but not the wheel's position. A touch that
// begins on the bars beside the picture touches nothing; one that began on the picture ends wherever it is let go.
void Window::handleMouse(const SDL_Event& event, Input& input) const {
    if (event.type == SDL_MOUSEBUTTONDOWN && event.button.button == SDL_BUTTON_LEFT) {
        if (const Point point = toDesign(event.button.x, event.button.y); onPicture(point))
            input.touchDown(point);
    } else if (event.type == SDL_MOUSEBUTTONUP && event.button.button == SDL_BUTTON_LEFT) {
        input.touchUp(toDesign(event.button.x, event.button.y));
    } else if (event.type == SDL_MOUSEMOTION && (event.motion.state & SDL_BUTTON_LMASK)) {
        input.touchMove(toDesign(event.motion.x, event.motion.y));
    } else if (event.type == SDL_MOUSEWHEEL) {
        float x = 0;
        float y = 0;
        SDL_RenderWindowToLogical(m_renderer.sdl(), event.wheel.mouseX, event.wheel.mouseY, &x, &y);
        if (const Point point{x, ScreenSize.height - y}; onPicture(point))
            input.wheel(point, -event.wheel.preciseY * PointsPerWheelNotch);
    }
}

// The input method is only on while an edit box has the keyboard, and shows its candidates beside that box.
void Window::followFocus(const EditBoxPtr& focus) {
    if (std::exchange(m_typingInto, focus.get()) == focus.get())
        return;
    SDL_StopTextInput();
    if (!focus)
        return;
    const Rect box = focus->screenBox();
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    SDL_RenderLogicalToWindow(m_renderer.sdl(), box.x, ScreenSize.height - box.top(), &left, &top);
    SDL_RenderLogicalToWindow(m_renderer.sdl(), box.right(), ScreenSize.height - box.y, &right, &bottom);
    const SDL_Rect area{left, top, right - left, bottom - top};
    SDL_SetTextInputRect(&area);
    SDL_StartTextInput();
}

Point Window::toDesign(int x, int y) {
    return {x, ScreenSize.height - static_cast<float>(y)};
}

bool Window::onPicture(Point point) {
    return Rect{{}, ScreenSize}.contains(point);
}
