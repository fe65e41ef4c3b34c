#include "frontend/button_faces.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <vector>

#include "frontend/drawn_lately.h"

namespace frontend {

namespace {

constexpr int kMargin = 2;  // pixels around the rectangle in a face's texture

// A rectangle with quarter-circle corners, as a triangle fan around its centre.
void FillRoundedRect(SDL_Renderer* sdl, RenderStats& stats, const SDL_FRect& r, float radius,
                     SDL_Color c) {
    constexpr int kSegments = 6;
    radius = std::clamp(radius, 0.0f, std::min(r.w, r.h) / 2.0f);
    const SDL_FPoint corners[4] = {{r.x + r.w - radius, r.y + radius},
                                   {r.x + radius, r.y + radius},
                                   {r.x + radius, r.y + r.h - radius},
                                   {r.x + r.w - radius, r.y + r.h - radius}};
    std::vector<SDL_Vertex> vertices;
    vertices.push_back({{r.x + r.w / 2.0f, r.y + r.h / 2.0f}, c, {0, 0}});
    for (int corner = 0; corner < 4; ++corner) {
        for (int i = 0; i <= kSegments; ++i) {
            // Corner 0 is the top right; y grows downwards, hence the minus on the sine.
            const float angle = (corner * 90.0f + i * 90.0f / kSegments) * 3.14159265f / 180.0f;
            vertices.push_back({{corners[corner].x + radius * std::cos(angle),
                                 corners[corner].y - radius * std::sin(angle)},
                                c,
                                {0, 0}});
        }
    }
    std::vector<int> indices;
    const int ring = static_cast<int>(vertices.size()) - 1;
    for (int i = 0; i < ring; ++i) {
        indices.insert(indices.end(), {0, 1 + i, 1 + (i + 1) % ring});
    }
    SDL_SetRenderDrawBlendMode(sdl, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    ++stats.drawCalls;
    SDL_RenderGeometry(sdl, nullptr, vertices.data(), static_cast<int>(vertices.size()),
                       indices.data(), static_cast<int>(indices.size()));
}

SDL_Color Darker(SDL_Color c, float f) {
    return {static_cast<Uint8>(c.r * f), static_cast<Uint8>(c.g * f), static_cast<Uint8>(c.b * f),
            c.a};
}

uint32_t Packed(SDL_Color c) {
    return static_cast<uint32_t>(c.r) << 24 | static_cast<uint32_t>(c.g) << 16 |
           static_cast<uint32_t>(c.b) << 8 | c.a;
}

// The largest rectangle around the middle of the face whose pixels are all opaque: the middle
// row's opaque columns, then as many rows up and down as are opaque across them.
SDL_Rect OpaqueMiddle(const std::vector<uint32_t>& argb, int w, int h) {
    const auto opaque = [&](int x, int y) {
        return (argb[size_t(y) * size_t(w) + x] >> 24) == 255;
    };
    const int middle = h / 2;
    int left = 0;
    while (left < w && !opaque(left, middle)) ++left;
    int right = left;
    while (right < w && opaque(right, middle)) ++right;
    if (right <= left) return {};
    const auto rowOpaque = [&](int y) {
        for (int x = left; x < right; ++x) {
            if (!opaque(x, y)) return false;
        }
        return true;
    };
    int top = middle;
    while (top > 0 && rowOpaque(top - 1)) --top;
    int bottom = middle + 1;
    while (bottom < h && rowOpaque(bottom)) ++bottom;
    return {left, top, right - left, bottom - top};
}

// The lip is the whole rectangle; the face stands on it, short of its bottom edge.
struct Shapes {
    SDL_FRect lip;
    SDL_FRect face;
    float radius;
};

Shapes ShapesOf(const SDL_FRect& r) {
    const float lip = std::max(2.0f, r.h * 0.08f);
    return {r, {r.x, r.y, r.w, r.h - lip}, std::min(r.w, r.h) * 0.22f};
}

// One picture that, blended once, looks as the lip and then the face blended over it do: where
// both cover a pixel, the face over the lip; exactly so when the button is opaque.
std::vector<uint32_t> Compose(const std::vector<bool>& lip, const std::vector<bool>& face,
                              SDL_Color c) {
    const SDL_Color under = Darker(c, 0.6f);
    const float a = c.a / 255.0f;
    const float both = a + a * (1.0f - a);
    const auto pack = [](float alpha, float r, float g, float b) {
        const auto byte = [](float v) {
            return static_cast<uint32_t>(std::clamp(std::lround(v), 0L, 255L));
        };
        return byte(alpha * 255.0f) << 24 | byte(r) << 16 | byte(g) << 8 | byte(b);
    };
    const auto over = [&](Uint8 top, Uint8 bottom) {
        return (top * a + bottom * a * (1.0f - a)) / both;
    };
    std::vector<uint32_t> argb(lip.size(), 0u);
    for (size_t i = 0; i < argb.size(); ++i) {
        if (face[i] && lip[i]) {
            argb[i] = pack(both, over(c.r, under.r), over(c.g, under.g), over(c.b, under.b));
        } else if (face[i]) {
            argb[i] = pack(a, c.r, c.g, c.b);
        } else if (lip[i]) {
            argb[i] = pack(a, under.r, under.g, under.b);
        }
    }
    return argb;
}

SDL_Point Origin(const SDL_FRect& r) {
    return {static_cast<int>(std::floor(r.x)) - kMargin,
            static_cast<int>(std::floor(r.y)) - kMargin};
}

}  // namespace

void DrawButtonTriangles(SDL_Renderer* sdl, RenderStats& stats, const SDL_FRect& r, SDL_Color c) {
    const Shapes shapes = ShapesOf(r);
    FillRoundedRect(sdl, stats, shapes.lip, shapes.radius, Darker(c, 0.6f));
    FillRoundedRect(sdl, stats, shapes.face, shapes.radius, c);
}

size_t ButtonFaces::KeyHash::operator()(const Key& k) const {
    size_t h = k.x;
    for (uint32_t v : {k.y, k.width, k.height, k.color}) h = h * 1000003u ^ v;
    return h;
}

ButtonFaces::~ButtonFaces() {
    for (Face& face : faces_) SDL_DestroyTexture(face.texture);
    if (scratch_) SDL_DestroyTexture(scratch_);
}

void ButtonFaces::BeginFrame() {
    ++frame_;
    // The scratch texture reaches as far into the canvas as a button: it is kept only through
    // the frame that made faces (a screen opening makes all of its own).
    if (scratch_) SDL_DestroyTexture(scratch_);
    scratch_ = nullptr;
    scratchWidth_ = scratchHeight_ = 0;
}

const ButtonFaces::Face* ButtonFaces::Find(const Key& key) {
    const auto it = index_.find(key);
    if (it == index_.end()) return nullptr;
    faces_.splice(faces_.begin(), faces_, it->second);
    faces_.front().frame = frame_;
    return &faces_.front();
}

std::vector<bool> ButtonFaces::Mask(const SDL_FRect& r, float radius, const SDL_Rect& area) {
    SDL_SetRenderTarget(renderer_, scratch_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderFillRect(renderer_, &area);
    FillRoundedRect(renderer_, stats_, r, radius, {255, 255, 255, 255});
    std::vector<uint32_t> argb(static_cast<size_t>(area.w) * static_cast<size_t>(area.h));
    std::vector<bool> mask;
    if (SDL_RenderReadPixels(renderer_, &area, SDL_PIXELFORMAT_ARGB8888, argb.data(), area.w * 4) !=
        0) {
        return mask;
    }
    mask.reserve(argb.size());
    for (uint32_t p : argb) mask.push_back((p >> 24) != 0);
    return mask;
}

bool ButtonFaces::FitScratch(int width, int height) {
    if (scratch_ && scratchWidth_ >= width && scratchHeight_ >= height) return true;
    if (scratch_) SDL_DestroyTexture(scratch_);
    scratchWidth_ = std::max(scratchWidth_, width);
    scratchHeight_ = std::max(scratchHeight_, height);
    scratch_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                 scratchWidth_, scratchHeight_);
    if (!scratch_) return false;
    ++stats_.textureCreations;
    return true;
}

const ButtonFaces::Face* ButtonFaces::Make(const Key& key, const SDL_FRect& r, SDL_Color c) {
    // The triangles' pixels depend on where they are drawn (the renderer's arithmetic is not
    // exact), so the lip's and the face's are found where the canvas has them, on a scratch
    // texture reaching that far, and read back from around the button.
    const SDL_Point origin = Origin(r);
    const int w = static_cast<int>(std::ceil(r.x + r.w)) + kMargin - origin.x;
    const int h = static_cast<int>(std::ceil(r.y + r.h)) + kMargin - origin.y;
    if (static_cast<int64_t>(w) * h > budget_) return nullptr;
    if (!FitScratch(origin.x + w, origin.y + h)) return nullptr;
    SDL_Texture* target = SDL_GetRenderTarget(renderer_);
    const Shapes shapes = ShapesOf(r);
    const SDL_Rect area{origin.x, origin.y, w, h};
    const std::vector<bool> lip = Mask(shapes.lip, shapes.radius, area);
    const std::vector<bool> face = Mask(shapes.face, shapes.radius, area);
    SDL_SetRenderTarget(renderer_, target);
    if (lip.empty() || face.empty()) return nullptr;
    const std::vector<uint32_t> argb = Compose(lip, face, c);
    SDL_Texture* texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!texture) return nullptr;
    ++stats_.textureCreations;
    ++stats_.textureUploads;
    SDL_UpdateTexture(texture, nullptr, argb.data(), w * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    faces_.push_front({key, texture, w, h, OpaqueMiddle(argb, w, h), frame_});
    index_[key] = faces_.begin();
    pixels_ += static_cast<int64_t>(w) * h;
    Evict();
    return &faces_.front();
}

void ButtonFaces::Evict() {
    while (pixels_ > budget_ && !faces_.empty() && !DrawnLately(faces_.back().frame, frame_)) {
        const Face& old = faces_.back();
        pixels_ -= static_cast<int64_t>(old.width) * old.height;
        SDL_DestroyTexture(old.texture);
        index_.erase(old.key);
        faces_.pop_back();
    }
}

void ButtonFaces::Draw(const SDL_FRect& r, SDL_Color c) {
    // Left of or above the canvas the triangles' pixels are found by another rounding.
    if (r.x < kMargin || r.y < kMargin || r.w <= 0.0f || r.h <= 0.0f) {
        DrawButtonTriangles(renderer_, stats_, r, c);
        return;
    }
    const Key key{std::bit_cast<uint32_t>(r.x), std::bit_cast<uint32_t>(r.y),
                  std::bit_cast<uint32_t>(r.w), std::bit_cast<uint32_t>(r.h), Packed(c)};
    const Face* face = Find(key);
    if (!face) face = Make(key, r, c);
    if (!face) {
        DrawButtonTriangles(renderer_, stats_, r, c);
        return;
    }
    const SDL_Point origin = Origin(r);
    const auto copy = [&](const SDL_Rect& part) {
        if (part.w <= 0 || part.h <= 0) return;
        const SDL_Rect dst{origin.x + part.x, origin.y + part.y, part.w, part.h};
        ++stats_.drawCalls;
        SDL_RenderCopy(renderer_, face->texture, &part, &dst);
    };
    const SDL_Rect o = c.a == 255 ? face->opaque : SDL_Rect{};
    copy({0, 0, face->width, o.y});
    copy({0, o.y + o.h, face->width, face->height - o.y - o.h});
    copy({0, o.y, o.x, o.h});
    copy({o.x + o.w, o.y, face->width - o.x - o.w, o.h});
    SDL_SetTextureBlendMode(face->texture, SDL_BLENDMODE_NONE);
    copy(o);
    SDL_SetTextureBlendMode(face->texture, SDL_BLENDMODE_BLEND);
}

}  // namespace frontend
