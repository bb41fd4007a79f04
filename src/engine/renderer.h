#pragma once

#include "engine/textures.h"

struct SDL_Window;

// Plays draw lists through SDL. In a window of other proportions, the design area is scaled whole and centred, with
// bars of ink beside it.
class Renderer {
public:
    static constexpr std::size_t DefaultBudgetBytes = 320 << 20;
    static constexpr Color BarColor{0x3a, 0x21, 0x18};

    // Throws std::runtime_error when the window cannot be drawn into.
    explicit Renderer(SDL_Window* window);
    // Draws into memory at the design size, for screenshots and tests.
    explicit Renderer(std::size_t budgetBytes = DefaultBudgetBytes);

    // Clears the output and draws the list.
    void draw(const DrawList& list);
    // Shows what was drawn, then uses the pause for the pictures to come.
    void present();

    Color pixelAt(Point point) const;
    bool savePng(const std::string& path) const;
    SDL_Renderer* sdl() const { return m_renderer.get(); }

private:
    void drawQuad(const Quad& quad) const;

    SurfacePtr m_memory;
    std::shared_ptr<SDL_Renderer> m_renderer;
    Textures m_textures;
};
