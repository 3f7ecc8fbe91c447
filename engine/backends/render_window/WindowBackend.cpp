#include "engine/backends/render_window/WindowBackend.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <numbers>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/backends/render_window/ShapeAtlas.h"
#include "engine/backends/shared/text/TextRasterizer.h"
#include "engine/core/Debug.h"
#include "engine/input/Screen.h"
#include "engine/math/WholeNumber.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture2D.h"

namespace engine {

namespace {
constexpr int kPurgeEveryFrames = 120;
constexpr float kLargestNearestShape = 40;  // pixels: a disc's radius, a line's width
constexpr int kAtlasStripRows = 32;         // the atlas goes up in strips this high at start

SDL_Color ToSdl(Color c) {
    auto byte = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

// A shape thinner than a pixel is drawn a pixel across and fainter.
SDL_Color FadedBelowAPixel(Color c, float across) { return ToSdl(c.WithAlpha(c.a * std::min(1.0f, across))); }
}  // namespace

struct WindowBackend::Impl {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    bool accelerated = false;
    std::string name;

    struct Uploaded {
        std::weak_ptr<const Texture2D> source;
        SDL_Texture* texture = nullptr;
        std::uint64_t version = 0;
    };
    std::unordered_map<const Texture2D*, Uploaded> textures;
    int framesSincePurge = 0;

    // Discs, lines and plain quads are drawn from the atlas, its cells drawn and uploaded as
    // their sizes are first asked for; without it (no texture could be made or updated), or
    // beyond its largest shapes, discs and lines are drawn as triangles.
    ShapeAtlas atlas;
    SDL_Texture* atlasTexture = nullptr;
    // Sampled at the nearest texel, a cell a few percent larger than the shape steps a large
    // rim by a pixel here and there: shapes this large are drawn exactly instead.
    float atlasLimit = std::numeric_limits<float>::infinity();

    // Triangles waiting to be drawn in one call, all of one texture.
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    SDL_Texture* batchTexture = nullptr;
    std::vector<SDL_Rect> clips;

    // The steps of making a window backend, in this order; each fails with a log line.
    static std::unique_ptr<Impl> StartVideo() {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            Debug::LogError(std::string("No window: ") + SDL_GetError());
            return nullptr;
        }
        return std::make_unique<Impl>();  // its end ends this start of the video subsystem
    }
    bool OpenWindow(const WindowOptions& options) {
        const Uint32 flags =
            SDL_WINDOW_SHOWN | SDL_WINDOW_ALLOW_HIGHDPI | (options.resizable ? SDL_WINDOW_RESIZABLE : 0);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // never used; a browser would clear it every frame
        window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  std::max(options.width, 1), std::max(options.height, 1), flags);
        if (!window) Debug::LogError(std::string("No window: ") + SDL_GetError());
        return window != nullptr;
    }
    bool OpenRenderer(const WindowOptions& options) {
        const Uint32 vsync = options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
        if (!options.softwareOnly) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | vsync);
        if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        if (!renderer) {
            Debug::LogError(std::string("No renderer for the window: ") + SDL_GetError());
            return false;
        }
        SDL_RendererInfo info;
        if (SDL_GetRendererInfo(renderer, &info) == 0) {
            accelerated = (info.flags & SDL_RENDERER_ACCELERATED) != 0;
            name = info.name ? info.name : "";
        }
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        return true;
    }
    void Finish() {
        UploadAtlas();
        SyncScreenSize();
        SyncDpi();
    }

    ~Impl() {
        for (auto& [key, up] : textures) SDL_DestroyTexture(up.texture);
        if (atlasTexture) SDL_DestroyTexture(atlasTexture);
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    // The screen is the drawable: on a high density display it has more pixels than the window
    // has coordinates, and the game draws at the display's own density instead of being scaled up.
    // The window's coordinates are its points (CSS pixels in a browser).
    void SyncScreenSize() {
        int w = 0, h = 0, points = 0;
        if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0) return;
        SDL_GetWindowSize(window, &points, nullptr);
        const float ratio = points > 0 ? static_cast<float>(w) / static_cast<float>(points) : 1.0f;
        if (w == Screen::width() && h == Screen::height() && ratio == Screen::pixelsPerPoint()) return;
        Screen::SetSize(w, h);
        Screen::SetPixelsPerPoint(ratio);
        SyncDpi();  // a move to another display comes with a size change on high density desktops
        SyncAtlasSampling();
    }
    // Where a pixel is a third of a point or less, a shape placed to the nearest pixel looks the
    // same, and sampling the nearest texel costs a software renderer a lot less than filtering.
    void SyncAtlasSampling() {
        int pixels = 0, points = 0;
        SDL_GetRendererOutputSize(renderer, &pixels, nullptr);
        SDL_GetWindowSize(window, &points, nullptr);
        const bool dense = points > 0 && pixels >= 3 * points;
        if (atlasTexture) SDL_SetTextureScaleMode(atlasTexture, dense ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
        atlasLimit = dense ? kLargestNearestShape : std::numeric_limits<float>::infinity();
    }
    // A screen of another size than the drawable (a replay plays on the screen it was recorded on)
    // is scaled to fit it, centred; the drawable's own size draws as it is.
    void FitScreen() {
        int w = 0, h = 0;
        if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0) return;
        SDL_RenderSetViewport(renderer, nullptr);
        SDL_RenderSetScale(renderer, 1, 1);
        if (w == Screen::width() && h == Screen::height()) return;
        const float scale = std::min(static_cast<float>(w) / static_cast<float>(Screen::width()),
                                     static_cast<float>(h) / static_cast<float>(Screen::height()));
        SDL_RenderSetScale(renderer, scale, scale);
        const SDL_Rect fitted{
            static_cast<int>((static_cast<float>(w) / scale - static_cast<float>(Screen::width())) / 2),
            static_cast<int>((static_cast<float>(h) / scale - static_cast<float>(Screen::height())) / 2),
            Screen::width(), Screen::height()};
        SDL_RenderSetViewport(renderer, &fitted);
    }
    void SyncDpi() {
        float dpi = 0;
        if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window), &dpi, nullptr, nullptr) == 0) Screen::SetDpi(dpi);
    }

    SDL_Texture* Upload(const std::shared_ptr<const Texture2D>& source) {
        Uploaded& up = textures[source.get()];
        const auto alive = up.source.lock();
        if (alive != source || up.version != source->version()) {
            if (up.texture && alive != source) {
                SDL_DestroyTexture(up.texture);
                up.texture = nullptr;
            }
            if (!up.texture) {
                up.texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                               source->width(), source->height());
                if (!up.texture) return nullptr;
                SDL_SetTextureBlendMode(up.texture, SDL_BLENDMODE_BLEND);
                SDL_SetTextureScaleMode(up.texture, SDL_ScaleModeLinear);
            }
            SDL_UpdateTexture(up.texture, nullptr, source->pixels().data(), source->width() * 4);
            up.source = source;
            up.version = source->version();
        }
        return up.texture;
    }

    void UploadAtlas() {
        atlasTexture =
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, atlas.width, atlas.height);
        if (!atlasTexture) return;
        SDL_SetTextureBlendMode(atlasTexture, SDL_BLENDMODE_BLEND);
        atlas.TakeDrawn();  // all of it goes up now, a strip at a time (a small buffer to fill)
        for (int y = 0; y < atlas.height; y += kAtlasStripRows) {
            const ShapeAtlas::Area strip{0, y, atlas.width, std::min(kAtlasStripRows, atlas.height - y)};
            if (!UploadAtlasArea(strip)) return DropAtlas();
        }
        SyncAtlasSampling();
    }
    bool UploadAtlasArea(const ShapeAtlas::Area& a) {
        const SDL_Rect area{a.x, a.y, a.w, a.h};
        return SDL_UpdateTexture(atlasTexture, &area, atlas.Rgba(a).data(), a.w * 4) == 0;
    }
    // Shapes are drawn as triangles from here on.
    void DropAtlas() {
        Flush();
        SDL_DestroyTexture(atlasTexture);
        atlasTexture = nullptr;
    }
    // The cells the atlas drew for this call go up before anything is drawn with them.
    std::optional<ShapeAtlas::Placed> WithCellsUp(std::optional<ShapeAtlas::Placed> placed) {
        if (!atlas.HasDrawn()) return placed;
        for (const ShapeAtlas::Area& a : atlas.TakeDrawn()) {
            if (!UploadAtlasArea(a)) {
                Debug::LogError(std::string("The shapes' picture cannot be updated: ") + SDL_GetError());
                DropAtlas();
                return std::nullopt;
            }
        }
        return placed;
    }

    void Purge() {
        if (++framesSincePurge < kPurgeEveryFrames) return;
        framesSincePurge = 0;
        std::erase_if(textures, [](auto& item) {
            if (!item.second.source.expired()) return false;
            SDL_DestroyTexture(item.second.texture);
            return true;
        });
    }

    void Flush() {
        if (!indices.empty())
            SDL_RenderGeometry(renderer, batchTexture, vertices.data(), static_cast<int>(vertices.size()),
                               indices.data(), static_cast<int>(indices.size()));
        vertices.clear();
        indices.clear();
    }

    void Use(SDL_Texture* texture) {
        if (texture != batchTexture) {
            Flush();
            batchTexture = texture;
        }
    }

    int Vertex(Vector2 p, SDL_Color c, Vector2 uv) {
        vertices.push_back({{p.x, p.y}, c, {uv.x, uv.y}});
        return static_cast<int>(vertices.size()) - 1;
    }
    // A point of an untextured shape: the atlas's white block.
    int Vertex(Vector2 p, SDL_Color c) { return Vertex(p, c, {atlas.whiteU, atlas.whiteV}); }
    void Triangle(int a, int b, int c) { indices.insert(indices.end(), {a, b, c}); }
    void QuadIndices(int a, int b, int c, int d) {  // a-b-c-d around
        Triangle(a, b, c);
        Triangle(a, c, d);
    }

    // A disc: a solid inside to half a pixel within the edge, then a rim fading out to half a
    // pixel beyond it.
    void Disc(Vector2 centre, float radius, Color color) {
        if (!(radius > 0) || color.a <= 0) return;
        const SDL_Color tint = FadedBelowAPixel(color, radius * 2);
        if (const auto placed = atlasTexture && radius <= atlasLimit ? WithCellsUp(atlas.Disc(radius)) : std::nullopt) {
            const Vector2 half{placed->half, placed->half};
            TexturedQuad(atlasTexture, centre - half, half * 2, tint, placed->uv);
            return;
        }
        Use(atlasTexture);
        const float inner = std::max(radius - 0.5f, 0.0f), outer = radius + 0.5f;
        const SDL_Color solid = tint;
        const SDL_Color clear{solid.r, solid.g, solid.b, 0};
        const int segments = std::clamp(ClampToInt(std::ceil(2 * std::numbers::pi_v<float> * outer / 3)), 12, 256);
        const int middle = Vertex(centre, solid);
        const int first = static_cast<int>(vertices.size());
        for (int i = 0; i < segments; ++i) {
            const float a = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(segments);
            const Vector2 dir{std::cos(a), std::sin(a)};
            Vertex(centre + dir * inner, solid);
            Vertex(centre + dir * outer, clear);
        }
        for (int i = 0; i < segments; ++i) {
            const int in0 = first + 2 * i, out0 = in0 + 1;
            const int in1 = first + 2 * ((i + 1) % segments), out1 = in1 + 1;
            Triangle(middle, in0, in1);
            QuadIndices(in0, out0, out1, in1);
        }
    }

    void Line(const LineSegment& c) {
        const Vector2 d = c.b - c.a;
        const float length = d.magnitude();
        const float wa = std::max(c.widthA, 0.0f), wb = std::max(c.widthB, 0.0f);
        if (c.cap == LineCap::Round) {
            Disc(c.a, wa * 0.5f, c.colorA);
            Disc(c.b, wb * 0.5f, c.colorB);
        }
        if (length < 1e-4f || (wa <= 0 && wb <= 0)) return;
        const Vector2 n = Vector2{-d.y, d.x} / length;
        if (atlasTexture && LineQuad(c, n)) return;
        Use(atlasTexture);
        auto edge = [](float w, Color col, float& in, float& out, SDL_Color& solid) {
            in = std::max(w * 0.5f - 0.5f, 0.0f);
            out = std::max(w, 1.0f) * 0.5f + 0.5f;
            solid = FadedBelowAPixel(col, w);
        };
        float inA, outA, inB, outB;
        SDL_Color sa, sb;
        edge(wa, c.colorA, inA, outA, sa);
        edge(wb, c.colorB, inB, outB, sb);
        const SDL_Color ca{sa.r, sa.g, sa.b, 0}, cb{sb.r, sb.g, sb.b, 0};
        const int a0 = Vertex(c.a + n * outA, ca), a1 = Vertex(c.a + n * inA, sa), a2 = Vertex(c.a - n * inA, sa),
                  a3 = Vertex(c.a - n * outA, ca);
        const int b0 = Vertex(c.b + n * outB, cb), b1 = Vertex(c.b + n * inB, sb), b2 = Vertex(c.b - n * inB, sb),
                  b3 = Vertex(c.b - n * outB, cb);
        QuadIndices(a0, b0, b1, a1);
        QuadIndices(a1, b1, b2, a2);
        QuadIndices(a2, b2, b3, a3);
    }

    // A line as one quad across the atlas's profile for its width (the wider end's, when they
    // differ).
    bool LineQuad(const LineSegment& c, Vector2 n) {
        const float wa = std::max(c.widthA, 0.0f), wb = std::max(c.widthB, 0.0f);
        const auto placed = std::max(wa, wb) <= atlasLimit ? WithCellsUp(atlas.Line(std::max(wa, wb))) : std::nullopt;
        if (!placed) return false;
        Use(atlasTexture);
        const SDL_Color ta = FadedBelowAPixel(c.colorA, wa), tb = FadedBelowAPixel(c.colorB, wb);
        // Each end keeps its own width: its half reach grows with the profile's scale.
        const float widest = std::max({wa, wb, 1.0f});
        const float ha = placed->half * std::max(wa, 1.0f) / widest, hb = placed->half * std::max(wb, 1.0f) / widest;
        const Rect& uv = placed->uv;
        const float u = uv.x + uv.width / 2;
        const int a0 = Vertex(c.a + n * ha, ta, {u, uv.y}), a1 = Vertex(c.a - n * ha, ta, {u, uv.y + uv.height});
        const int b0 = Vertex(c.b + n * hb, tb, {u, uv.y}), b1 = Vertex(c.b - n * hb, tb, {u, uv.y + uv.height});
        QuadIndices(a0, b0, b1, a1);
        return true;
    }

    void TexturedQuad(SDL_Texture* texture, Vector2 topLeft, Vector2 size, Color tint, Rect uv) {
        if (tint.a <= 0) return;
        TexturedQuad(texture, topLeft, size, ToSdl(tint), uv);
    }
    void TexturedQuad(SDL_Texture* texture, Vector2 topLeft, Vector2 size, SDL_Color col, Rect uv) {
        if (size.x == 0 || size.y == 0) return;
        Use(texture);
        const int a = Vertex(topLeft, col, {uv.x, uv.y});
        const int b = Vertex({topLeft.x + size.x, topLeft.y}, col, {uv.x + uv.width, uv.y});
        const int c = Vertex(topLeft + size, col, {uv.x + uv.width, uv.y + uv.height});
        const int d = Vertex({topLeft.x, topLeft.y + size.y}, col, {uv.x, uv.y + uv.height});
        QuadIndices(a, b, c, d);
    }

    void PlainQuad(Vector2 topLeft, Vector2 size, Color color) {
        if (!atlasTexture) return TexturedQuad(nullptr, topLeft, size, color, {0, 0, 1, 1});
        TexturedQuad(atlasTexture, topLeft, size, color, {atlas.whiteU, atlas.whiteV, 0, 0});
    }

    void Text(const DrawList& list, const DrawCommand& c) {
        const TextItem& item = list.textOf(c);
        if (item.text.empty() || item.style.color.a <= 0) return;
        const TextPicture picture = RenderText(list, c);
        SDL_Texture* texture = Upload(picture.texture);
        if (!texture) return;
        const Vector2 at = PlaceText(list, c, picture);
        TexturedQuad(texture, at,
                     {static_cast<float>(picture.texture->width()), static_cast<float>(picture.texture->height())},
                     item.style.color, {0, 0, 1, 1});
    }

    void ApplyClip() {
        Flush();
        SDL_RenderSetClipRect(renderer, clips.empty() ? nullptr : &clips.back());
    }

    void PushClip(const DrawCommand& c) {
        SDL_Rect r{static_cast<int>(std::lround(c.a.x)), static_cast<int>(std::lround(c.a.y)),
                   std::max(0, static_cast<int>(std::lround(c.b.x))),
                   std::max(0, static_cast<int>(std::lround(c.b.y)))};
        if (!clips.empty()) {
            SDL_Rect both;
            if (!SDL_IntersectRect(&r, &clips.back(), &both)) both = {r.x, r.y, 0, 0};
            r = both;
        }
        // SDL reads an empty clip rectangle as no clip at all; keep a one-pixel one off screen.
        if (r.w <= 0 || r.h <= 0) r = {-2, -2, 1, 1};
        clips.push_back(r);
        ApplyClip();
    }

    void PopClip() {
        if (clips.empty()) return;
        clips.pop_back();
        ApplyClip();
    }
};

std::unique_ptr<WindowBackend> WindowBackend::CreateOnDisplay(const WindowOptions& options, std::string& whyNot) {
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    const std::string_view forced = driver ? driver : "";
    if (forced == "dummy" || forced == "offscreen") {
        whyNot = "SDL_VIDEODRIVER is " + std::string(forced);
        return nullptr;
    }
    if (forced.empty() && !(display && *display) && !(wayland && *wayland)) {
        whyNot = "neither DISPLAY nor WAYLAND_DISPLAY is set";
        return nullptr;
    }
    // A display named but not answering makes SDL fall back to a driver whose windows nobody sees:
    // without this check the game would run invisibly.
    const std::string named = display && *display   ? "DISPLAY " + std::string(display)
                              : wayland && *wayland ? "WAYLAND_DISPLAY " + std::string(wayland)
                                                    : "SDL_VIDEODRIVER " + std::string(forced);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        whyNot = named + " does not answer; " + SDL_GetError();
        return nullptr;
    }
    const char* chosen = SDL_GetCurrentVideoDriver();
    const std::string_view driverName = chosen ? chosen : "";
    if (driverName == "dummy" || driverName == "offscreen") {
        whyNot = named + " does not answer; SDL fell back to its " + std::string(driverName) + " driver";
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    auto backend = Create(options);
    if (!backend) whyNot = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);  // the backend holds its own start of the video subsystem
    return backend;
}

std::unique_ptr<WindowBackend> WindowBackend::Create(const WindowOptions& options) {
    auto impl = Impl::StartVideo();
    if (!impl || !impl->OpenWindow(options) || !impl->OpenRenderer(options)) return nullptr;
    impl->Finish();
    return std::unique_ptr<WindowBackend>(new WindowBackend(std::move(impl)));
}

void WindowBackend::CreateInSteps(const WindowOptions& options, std::function<void(std::function<void()>)> between,
                                  std::function<void(std::unique_ptr<WindowBackend>)> done) {
    // The steps share the backend being made; the last one hands it over.
    auto made = std::make_shared<std::unique_ptr<Impl>>();
    between([options, between, made, done = std::move(done)]() mutable {
        *made = Impl::StartVideo();
        if (!*made || !(*made)->OpenWindow(options)) return done(nullptr);
        between([options, between, made, done = std::move(done)]() mutable {
            if (!(*made)->OpenRenderer(options)) return done(nullptr);
            between([made, done = std::move(done)] {
                (*made)->Finish();
                done(std::unique_ptr<WindowBackend>(new WindowBackend(std::move(*made))));
            });
        });
    });
}

WindowBackend::WindowBackend(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
WindowBackend::~WindowBackend() = default;

bool WindowBackend::accelerated() const { return impl_->accelerated; }
std::string WindowBackend::rendererName() const { return impl_->name; }

void WindowBackend::Draw(const DrawList& list) {
    Impl& r = *impl_;
    r.clips.clear();
    r.FitScreen();
    SDL_RenderSetClipRect(r.renderer, nullptr);
    const SDL_Color bg = ToSdl(list.background());
    SDL_SetRenderDrawColor(r.renderer, bg.r, bg.g, bg.b, bg.a);
    SDL_RenderClear(r.renderer);
    for (const DrawCommand& c : list.commands()) {
        switch (c.kind) {
            case DrawCommand::Kind::Discs:
                for (const Disc& d : list.discsOf(c)) r.Disc(d.centre, d.radius, d.color);
                break;
            case DrawCommand::Kind::Lines:
                for (const LineSegment& l : list.linesOf(c)) r.Line(l);
                break;
            case DrawCommand::Kind::Quad:
                if (const auto& picture = list.textureOf(c)) {
                    if (SDL_Texture* t = r.Upload(picture)) r.TexturedQuad(t, c.a, c.b, c.colorA, c.uv);
                } else {
                    r.PlainQuad(c.a, c.b, c.colorA);
                }
                break;
            case DrawCommand::Kind::Text:
                r.Text(list, c);
                break;
            case DrawCommand::Kind::PushClip:
                r.PushClip(c);
                break;
            case DrawCommand::Kind::PopClip:
                r.PopClip();
                break;
        }
    }
    r.Flush();
    r.Purge();
}

void WindowBackend::Present(const DrawList& list) {
    Draw(list);
    SDL_RenderPresent(impl_->renderer);
    impl_->SyncScreenSize();
}

std::shared_ptr<Texture2D> WindowBackend::ReadPixels() const {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(impl_->renderer, &w, &h) != 0) return nullptr;
    auto picture = std::make_shared<Texture2D>(w, h);
    if (SDL_RenderReadPixels(impl_->renderer, nullptr, SDL_PIXELFORMAT_RGBA32, picture->pixels().data(), w * 4) != 0)
        return nullptr;
    picture->MarkChanged();
    return picture;
}

}  // namespace engine
