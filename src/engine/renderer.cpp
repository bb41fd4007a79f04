/*
 * Turns a draw list into SDL calls, for a window or for a surface in memory. Drawing prepares the
 * textures, clears the output and then takes the quads in list order, each as a plain copy or,
 * when it has a sweep, as a fan of triangles. Rectangles arrive with y counted from the bottom and
 * are flipped on the way to SDL, which counts from the top. Presenting is a separate step, after
 * which the textures are tidied.
 */
#include "engine/renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <array>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace {

std::shared_ptr<SDL_Renderer> owned(SDL_Renderer* renderer) {
    if (!renderer)
        throw std::runtime_error(std::string("Nothing can be drawn on this display: ") + SDL_GetError());
    return {renderer, SDL_DestroyRenderer};
}

// Both renderers draw in design points, counted from the top.
SDL_FRect fromTop(const Rect& rect) {
    // On a screen 600 high, a rectangle at y 100 with height 50 has its top at 150 and so starts
    // at 450 from above.
    return {rect.x, ScreenSize.height - rect.top(), rect.width, rect.height};
}

// Rounds the edges rather than the size, so rectangles that touch still touch afterwards. From x
// 0.4 with width 1.2 the edges become 0 and 2, and a neighbour starting at 1.6 also begins at 2.
SDL_Rect rounded(float x, float y, float width, float height) {
    const auto round = [](float value) { return static_cast<int>(std::lround(value)); };
    return {round(x), round(y), round(x + width) - round(x), round(y + height) - round(y)};
}

// The outline of the swept part of a rectangle, as a fan around the sweep's centre.
std::vector<Point> sweptOutline(const Rect& rect, const Sweep& sweep) {
    constexpr float FullTurn = 2 * std::numbers::pi_v<float>;
    const Point centre = sweep.centre;
    const float direction = sweep.turns < 0 ? -1 : 1;
    // Follows a ray, turned from straight up, to the nearer of the two sides it faces. The small
    // term prevents division by zero along an axis: from the middle of a 100 by 60 rectangle at 0
    // turns, reachX is huge and reachY about 30, so the ray ends on the top edge.
    const auto onEdge = [&](float turns) {
        const Point ray{direction * std::sin(turns * FullTurn), std::cos(turns * FullTurn)};
        const float reachX = std::abs((ray.x > 0 ? rect.right() : rect.x) - centre.x) / (std::abs(ray.x) + 1e-6F);
        const float reachY = std::abs((ray.y > 0 ? rect.top() : rect.y) - centre.y) / (std::abs(ray.y) + 1e-6F);
        return centre + ray * std::min(reachX, reachY);
    };
    // The corners are listed in the order the sweep passes them: clockwise from the upper right,
    // or mirrored for negative turns.
    const float first = direction > 0 ? rect.right() : rect.x;
    const float second = direction > 0 ? rect.x : rect.right();

    std::vector<Point> outline{centre, onEdge(0)};
    for (const Point corner :
         {Point{first, rect.top()}, Point{first, rect.y}, Point{second, rect.y}, Point{second, rect.top()}}) {
        // Subtracting the floor brings the angle into one turn. In a square swept clockwise from
        // its middle, the lower left corner gives -0.375, thus 0.625, and a sweep of half a turn
        // leaves it out.
        const float turns = std::atan2(direction * (corner.x - centre.x), corner.y - centre.y) / FullTurn;
        if (turns - std::floor(turns) < std::abs(sweep.turns))
            outline.push_back(corner);
    }
    outline.push_back(onEdge(std::abs(sweep.turns)));
    return outline;
}

void drawSweep(SDL_Renderer* renderer, SDL_Texture* texture, const Quad& quad) {
    const Size picture = quad.picture->size();
    // SDL_RenderGeometry ignores the colour and alpha set on the texture, so both travel in the
    // vertices.
    const SDL_Color color{quad.color.r, quad.color.g, quad.color.b, static_cast<Uint8>(quad.opacity)};
    std::vector<SDL_Vertex> vertices;
    std::vector<int> triangles;
    for (const Point point : sweptOutline(quad.target, *quad.sweep)) {
        // The point's share of the target picks the same share of the source; v is measured from
        // the top because the picture's rows run downwards.
        const float u = quad.source.x + (point.x - quad.target.x) / quad.target.width * quad.source.width;
        const float v = quad.source.y + (quad.target.top() - point.y) / quad.target.height * quad.source.height;
        vertices.push_back({{point.x, ScreenSize.height - point.y},
                            color,
                            {std::clamp(u / picture.width, 0.0F, 1.0F), std::clamp(v / picture.height, 0.0F, 1.0F)}});
        // From the third point on, each closes a triangle with the centre, at index 0, and the
        // point before it.
        if (const int last = static_cast<int>(vertices.size()) - 1; last >= 2)
            triangles.insert(triangles.end(), {0, last - 1, last});
    }
    SDL_RenderGeometry(renderer, texture, vertices.data(), static_cast<int>(vertices.size()), triangles.data(),
                       static_cast<int>(triangles.size()));
}

// The picture is black under what is drawn. When the output has other proportions, clearing reaches the bars beside
// the picture as well.
void clear(SDL_Renderer* renderer) {
    const auto use = [renderer](Color color) { SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, Opaque); };
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    // Cross-multiplying compares the proportions in whole numbers. For a design of 800 by 600, an
    // output of 1600 by 900 gives 960000 against 720000, so there are bars.
    const bool bars = width * static_cast<int>(ScreenSize.height) != height * static_cast<int>(ScreenSize.width);
    use(bars ? Renderer::BarColor : Black);
    SDL_RenderClear(renderer);
    if (bars) {
        const SDL_Rect picture{0, 0, static_cast<int>(ScreenSize.width), static_cast<int>(ScreenSize.height)};
        use(Black);
        SDL_RenderFillRect(renderer, &picture);
    }
}

} // namespace

Renderer::Renderer(SDL_Window* window)
    : m_renderer(owned(SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC))), m_textures(m_renderer, DefaultBudgetBytes) {
    // SDL keeps the picture whole and centred at any size of the window, and maps the mouse through the same scale.
    SDL_RenderSetLogicalSize(sdl(), static_cast<int>(ScreenSize.width), static_cast<int>(ScreenSize.height));
}

// The surface is declared before the renderer that draws into it, so it is created first and
// destroyed last.
Renderer::Renderer(std::size_t budgetBytes)
    : m_memory(SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(ScreenSize.width), static_cast<int>(ScreenSize.height), 32,
                                              SDL_PIXELFORMAT_RGB888),
               SDL_FreeSurface),
      m_renderer(owned(SDL_CreateSoftwareRenderer(m_memory.get()))), m_textures(m_renderer, budgetBytes) {}

void Renderer::draw(const DrawList& list) {
    // A quad whose picture has no texture is skipped, so this must come before the quads.
    m_textures.prepare(list);
    clear(sdl());
    for (const Quad& quad : list.quads())
        drawQuad(quad);
}

void Renderer::drawQuad(const Quad& quad) const {
    SDL_Texture* texture = Textures::of(*quad.picture);
    if (!texture)
        return;
    if (quad.clip) {
        const SDL_FRect exact = fromTop(*quad.clip);
        const SDL_Rect clip = rounded(exact.x, exact.y, exact.w, exact.h);
        // Returning before the clip is set leaves no clip behind for the next quad.
        if (SDL_RectEmpty(&clip))
            return;
        SDL_RenderSetClipRect(sdl(), &clip);
    }
    // These settings stay on the texture, which several quads may share, so each quad sets its
    // own.
    SDL_SetTextureColorMod(texture, quad.color.r, quad.color.g, quad.color.b);
    SDL_SetTextureAlphaMod(texture, static_cast<Uint8>(quad.opacity));
    if (quad.sweep) {
        drawSweep(sdl(), texture, quad);
    } else {
        const SDL_Rect source = rounded(quad.source.x, quad.source.y, quad.source.width, quad.source.height);
        const SDL_FRect target = fromTop(quad.target);
        const int flip = (quad.flipX ? SDL_FLIP_HORIZONTAL : 0) | (quad.flipY ? SDL_FLIP_VERTICAL : 0);
        SDL_RenderCopyExF(sdl(), texture, &source, &target, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
    }
    if (quad.clip)
        SDL_RenderSetClipRect(sdl(), nullptr);
}

void Renderer::present() {
    SDL_RenderPresent(sdl());
    m_textures.tidy();
}

Color Renderer::pixelAt(Point point) const {
    // Rows count from 0, hence the 1: a point at y 0 reads the bottom row, at height - 1.
    const SDL_Rect pixel{static_cast<int>(point.x), static_cast<int>(ScreenSize.height - 1 - point.y), 1, 1};
    std::array<Uint8, 4> rgb{};
    SDL_RenderReadPixels(sdl(), &pixel, SDL_PIXELFORMAT_RGB24, rgb.data(), rgb.size());
    return {rgb[0], rgb[1], rgb[2]};
}

bool Renderer::savePng(const std::string& path) const {
    // SDL may still hold batched commands, which must reach the surface before it is saved. A
    // renderer for a window has no surface and returns false.
    SDL_RenderFlush(sdl());
    return m_memory && IMG_SavePNG(m_memory.get(), path.c_str()) == 0;
}
