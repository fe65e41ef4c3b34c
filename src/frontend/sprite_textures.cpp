/*
 * Keeps two caches of SDL textures: one per sprite at its own size, and a list of copies baked for
 * a given size, tile size and tint. GetSized looks for a baked copy and otherwise gets the
 * sprite's texture, lays out the visible part and renders it into a new target texture. The list
 * runs from most to least recently used, and sizedIndex_ and sizedPixels_ must change together
 * with it. Entries are keyed by the sprite's address, and its id tells whether the pixels are
 * still the same.
 */
#include "frontend/sprite_textures.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace frontend {

namespace {

// Gives null for an empty sprite, for fewer pixels than its size needs, or when SDL makes no
// texture.
SDL_Texture* Upload(SDL_Renderer* renderer, const engine::Sprite& sprite, RenderStats& stats) {
    if (sprite.width <= 0 || sprite.height <= 0 ||
        sprite.pixels.size() <
            static_cast<size_t>(sprite.width) * static_cast<size_t>(sprite.height)) {
        return nullptr;
    }
    // 0xRRGGBBAA words are SDL's packed RGBA8888 on any byte order.
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA8888,
                                             SDL_TEXTUREACCESS_STATIC, sprite.width, sprite.height);
    if (!texture) return nullptr;
    ++stats.textureCreations;
    ++stats.textureUploads;
    SDL_UpdateTexture(texture, nullptr, sprite.pixels.data(), sprite.width * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // Pixel art stays crisp at any zoom.
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
    return texture;
}

// Tile sizes are compared as whole hundredths, so 15.996 and 16.0 both become 1600 and share a
// copy despite float noise.
int Hundredths(float pixels) { return static_cast<int>(std::lround(pixels * 100.0f)); }

// Red ends up in the top byte: {200, 230, 255, 255} packs to 0xC8E6FFFF.
uint32_t Packed(SDL_Color c) {
    return static_cast<uint32_t>(c.r) << 24 | static_cast<uint32_t>(c.g) << 16 |
           static_cast<uint32_t>(c.b) << 8 | c.a;
}

constexpr SDL_Color kWhite{255, 255, 255, 255};

// A copy found under its own tint has that tint in it; one found under white is tinted as it
// is drawn.
SizedTexture AsTinted(SizedTexture copy, bool tinted) {
    copy.tinted = tinted;
    return copy;
}

// Calls `copy(part, fx, fy)` for each cell of a grid of cellWidth x cellHeight pixels laid over
// `dst` from its top-left corner: `part` is the cell in whole pixels, cropped at the right and
// bottom edges, and fx, fy the fraction of the cell it shows. Both edges of a cell are rounded
// from where it truly starts and ends, so neighbours meet without a gap (a software renderer
// cuts fractional rectangles down, which leaves a column of background between them) and a
// long row does not drift from its pattern.
template <class Copy>
int ForEachCell(const SDL_FRect& dst, float cellWidth, float cellHeight, Copy copy) {
    int copies = 0;
    const auto edge = [](float at) { return static_cast<int>(std::lround(at)); };
    // The slack of 0.01 keeps rounding errors in the running sum from starting a sliver of a cell
    // at the far edge. A width of 50 from x = 0 with cells of 16.5 gives columns 0 to 17, 17 to 33
    // and 33 to 50.
    for (float y = 0.0f; y < dst.h - 0.01f; y += cellHeight) {
        const float h = std::min(cellHeight, dst.h - y);
        const int top = edge(dst.y + y);
        const int bottom = edge(dst.y + y + h);
        for (float x = 0.0f; x < dst.w - 0.01f; x += cellWidth) {
            const float w = std::min(cellWidth, dst.w - x);
            const int left = edge(dst.x + x);
            const int right = edge(dst.x + x + w);
            // In that example the fourth cell, 49.5 to 50, rounds to no width; it is neither drawn
            // nor counted.
            if (right <= left || bottom <= top) continue;
            copy(SDL_Rect{left, top, right - left, bottom - top}, w / cellWidth, h / cellHeight);
            ++copies;
        }
    }
    return copies;
}

}  // namespace

int CopyTiled(SDL_Renderer* renderer, SDL_Texture* texture, const engine::Sprite& sprite,
              const SDL_FRect& dst, float tileWidth, float tileHeight) {
    return ForEachCell(dst, tileWidth, tileHeight, [&](const SDL_Rect& part, float fx, float fy) {
        // A cropped tile shows the same fraction of the sprite, so its scale does not change: 8
        // pixels of a 16 pixel tile take 16 columns of a sprite 32 wide. At least one pixel is
        // read.
        const SDL_Rect src{0, 0, std::max(1, static_cast<int>(sprite.width * fx + 0.5f)),
                           std::max(1, static_cast<int>(sprite.height * fy + 0.5f))};
        SDL_RenderCopy(renderer, texture, &src, &part);
    });
}

// Both tile sizes must be above zero. The period is a whole number of tiles, so blocks laid side
// by side continue the pattern: tiles of 16.5 over 50 pixels, if kBlockSide is no smaller, need 4
// tiles, a period of 66 and a block 67 wide.
TileBlock BlockOfTiles(float tileWidth, float tileHeight, const SDL_FRect& area) {
    const auto period = [](float tile, float extent) {
        const float wanted = std::ceil(std::min<float>(SpriteTextures::kBlockSide, extent) / tile);
        return std::max(1.0f, wanted) * tile;
    };
    TileBlock block{period(tileWidth, area.w), period(tileHeight, area.h), 0, 0};
    // Rounding can make a cell with a period of 66.5 cover 67 pixels; the ceiling and the extra
    // pixel keep the source rectangle inside the block.
    block.width = static_cast<int>(std::ceil(block.periodX)) + 1;
    block.height = static_cast<int>(std::ceil(block.periodY)) + 1;
    return block;
}

int CopyBlocks(SDL_Renderer* renderer, SDL_Texture* block, const TileBlock& tiles,
               const SDL_FRect& dst) {
    return ForEachCell(dst, tiles.periodX, tiles.periodY, [&](const SDL_Rect& part, float, float) {
        // A cell is never larger than the block: the block has a pixel more than its period.
        const SDL_Rect src{0, 0, part.w, part.h};
        SDL_RenderCopy(renderer, block, &src, &part);
    });
}

// The sprite's id is not part of the hash; Find compares it separately to notice replaced pixels.
size_t SpriteTextures::SizedKeyHash::operator()(const SizedKey& k) const {
    size_t h = std::hash<const void*>{}(k.sprite);
    for (int v : {k.width, k.height, k.tileWidth100, k.tileHeight100}) {
        h = h * 1000003u ^ std::hash<int>{}(v);
    }
    return h * 1000003u ^ std::hash<uint32_t>{}(k.tint);
}

// SDL frees a renderer's textures along with the renderer, so this has to run while renderer_
// still exists.
SpriteTextures::~SpriteTextures() {
    for (auto& [sprite, entry] : textures_) SDL_DestroyTexture(entry.texture);
    for (const Sized& s : sized_) SDL_DestroyTexture(s.copy.texture);
}

// Uploads again when the id differs, which also covers another sprite at a reused address. A null
// texture is not taken as a hit, so the upload is tried again on the next call.
SDL_Texture* SpriteTextures::Get(const engine::Sprite& sprite) {
    Entry& entry = textures_[&sprite];
    if (entry.texture && entry.id == sprite.id) return entry.texture;
    if (entry.texture) SDL_DestroyTexture(entry.texture);
    entry = {sprite.id, Upload(renderer_, sprite, stats_), ShapeOf(sprite)};
    return entry.texture;
}

// False until Get has uploaded the current pixels. The opaque run must reach from the first row to
// the last.
bool SpriteTextures::Opaque(const engine::Sprite& sprite) const {
    const auto it = textures_.find(&sprite);
    return it != textures_.end() && it->second.id == sprite.id && it->second.texture &&
           it->second.shape.opaqueTop == 0 && it->second.shape.opaqueBottom == sprite.height;
}

// Finds in one pass the box around pixels that are not fully transparent and the longest run of
// fully opaque rows. With 10 rows of which 0 and 4 have a see-through pixel, the runs are 1 to 4
// and 5 to 10, and the second wins; of equal runs the upper one stays.
SpriteTextures::Shape SpriteTextures::ShapeOf(const engine::Sprite& sprite) {
    Shape shape;
    int left = sprite.width, right = 0, top = sprite.height, bottom = 0;
    int runTop = 0;
    for (int y = 0; y < sprite.height; ++y) {
        bool rowOpaque = true;
        for (int x = 0; x < sprite.width; ++x) {
            const uint32_t alpha = sprite.pixels[static_cast<size_t>(y) * sprite.width + x] & 0xFFu;
            rowOpaque = rowOpaque && alpha == 0xFFu;
            if (alpha == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x + 1);
            top = std::min(top, y);
            bottom = y + 1;
        }
        if (!rowOpaque) {
            runTop = y + 1;
        } else if (y + 1 - runTop > shape.opaqueBottom - shape.opaqueTop) {
            shape.opaqueTop = runTop;
            shape.opaqueBottom = y + 1;
        }
    }
    if (right > left && bottom > top) shape.content = {left, top, right - left, bottom - top};
    return shape;
}

// Works out which part of the full size the copy covers and which of its rows need no blending;
// the texture is left for Bake to fill in.
SizedTexture SpriteTextures::Layout(const engine::Sprite& sprite, const Shape& shape,
                                    const SizedSprite& size) {
    SizedTexture copy{.area = {0, 0, size.width, size.height}};
    const bool opaque = shape.opaqueTop == 0 && shape.opaqueBottom == sprite.height;
    // A block of tiles is covered by them.
    if (opaque || (size.tileWidth > 0.0f && size.tileHeight > 0.0f)) {
        // A translucent tint makes even an opaque sprite see-through, so the copy then keeps an
        // empty band.
        if (opaque && size.tint.a == 255) copy.opaqueBottom = size.height;
        return copy;
    }
    // Where sprite row or column `c` of `n` begins in a copy `full` pixels long.
    const auto edge = [](int c, int full, int n) {
        return static_cast<int>(std::lround(static_cast<double>(c) * full / n));
    };
    const SDL_Rect& c = shape.content;
    const int x = edge(c.x, size.width, sprite.width);
    // Take a sprite 10 rows high, visible in rows 2 to 9 and opaque in 4 to 8, at a height of 25.
    // The area starts at 5 and is 18 high, and the band inside it is rows 6 to 14.
    const int y = edge(c.y, size.height, sprite.height);
    copy.area = {x, y, edge(c.x + c.w, size.width, sprite.width) - x,
                 edge(c.y + c.h, size.height, sprite.height) - y};
    if (shape.opaqueBottom <= shape.opaqueTop || size.tint.a != 255) return copy;
    // Stretching may round a row either way: inside the copy the band keeps a row clear of
    // each end, so that no row drawn unblended holds a pixel of the rows around it.
    copy.opaqueTop =
        shape.opaqueTop == c.y ? 0 : edge(shape.opaqueTop, size.height, sprite.height) - y + 1;
    copy.opaqueBottom = shape.opaqueBottom == c.y + c.h
                            ? copy.area.h
                            : edge(shape.opaqueBottom, size.height, sprite.height) - y - 1;
    // A thin band can vanish once both ends have given up a row; the copy is then blended as a
    // whole.
    if (copy.opaqueBottom <= copy.opaqueTop) copy.opaqueTop = copy.opaqueBottom = 0;
    return copy;
}

// A hit moves to the front and is stamped with the current frame, which EvictSized relies on.
// Splicing keeps list iterators valid, so the index needs no update.
const SpriteTextures::Sized* SpriteTextures::Find(const SizedKey& key, uint32_t id) {
    auto it = sizedIndex_.find(key);
    if (it == sizedIndex_.end()) return nullptr;
    if (it->second->id == id) {
        sized_.splice(sized_.begin(), sized_, it->second);
        it->second->frame = frame_;
        return &*it->second;
    }
    // The sprite's pixels were replaced: the copy is stale.
    const auto stale = it->second;
    Drop(*stale);
    sized_.erase(stale);
    return nullptr;
}

// Undoes the pixel count, the texture and the index entry, but leaves the list node to the caller,
// which must remove it afterwards: the key is read from that node.
void SpriteTextures::Drop(const Sized& sized) {
    sizedPixels_ -= static_cast<int64_t>(sized.copy.area.w) * sized.copy.area.h;
    SDL_DestroyTexture(sized.copy.texture);
    sizedIndex_.erase(sized.key);
}

// Looks for a copy with the tint baked in first. Once kMaxTintsPerSize tints have been baked for
// this sprite and size, further ones share a white copy tinted at draw time, so a fading sprite
// does not bake a new texture for each step. An empty result sends DrawSprite to the sprite's own
// texture.
SizedTexture SpriteTextures::GetSized(const engine::Sprite& sprite, const SizedSprite& size) {
    if (size.width <= 0 || size.height <= 0 ||
        static_cast<int64_t>(size.width) * size.height > largestCopy_) {
        return {};
    }
    SizedKey key{&sprite,
                 size.width,
                 size.height,
                 Hundredths(size.tileWidth),
                 Hundredths(size.tileHeight),
                 Packed(size.tint)};
    if (const Sized* found = Find(key, sprite.id)) return AsTinted(found->copy, true);
    SizedKey untinted = key;
    untinted.tint = Packed(kWhite);
    // Eviction does not lower this count, so a tint that is baked again counts again.
    int& tints = tintsBaked_[untinted];
    const bool bakeTint = tints < kMaxTintsPerSize;
    if (!bakeTint) {
        if (const Sized* found = Find(untinted, sprite.id)) return AsTinted(found->copy, false);
        key = untinted;
    }
    SDL_Texture* source = Get(sprite);
    if (!source) return {};
    SizedSprite bake = size;
    if (!bakeTint) bake.tint = kWhite;
    // Get has just brought this entry up to date, so the shape belongs to the pixels being baked.
    const Shape& shape = textures_[&sprite].shape;
    SizedTexture copy = Layout(sprite, shape, bake);
    if (copy.area.w <= 0 || copy.area.h <= 0) return {};
    copy.texture = Bake(source, sprite, bake, shape.content, copy.area);
    if (!copy.texture) return {};
    if (bakeTint) ++tints;
    // New copies join at the front and eviction starts at the back, so this one would be the last
    // to go.
    sized_.push_front({key, sprite.id, copy, frame_});
    sizedIndex_[key] = sized_.begin();
    sizedPixels_ += static_cast<int64_t>(copy.area.w) * copy.area.h;
    EvictSized();
    return AsTinted(copy, bakeTint);
}

// Can run in the middle of a frame, so the previous render target is restored. The source's colour
// and alpha modulation and the renderer's draw blend mode stay changed; later draws have to set
// their own.
SDL_Texture* SpriteTextures::Bake(SDL_Texture* source, const engine::Sprite& sprite,
                                  const SizedSprite& size, const SDL_Rect& content,
                                  const SDL_Rect& area) {
    SDL_Texture* target = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                            SDL_TEXTUREACCESS_TARGET, area.w, area.h);
    if (!target) return nullptr;
    ++stats_.textureCreations;
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, target);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    SDL_SetTextureColorMod(source, size.tint.r, size.tint.g, size.tint.b);
    SDL_SetTextureAlphaMod(source, size.tint.a);
    // Pixels are written as they are. Blending a red of 200 at half alpha onto the clear target
    // would store 100, and drawing the copy would halve it again.
    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
    const float w = static_cast<float>(size.width);
    const float h = static_cast<float>(size.height);
    if (size.tileWidth > 0.0f && size.tileHeight > 0.0f) {
        CopyTiled(renderer_, source, sprite, {0.0f, 0.0f, w, h}, size.tileWidth, size.tileHeight);
    } else {
        // The target is exactly the size of the area, so the visible part of the sprite is
        // stretched over the whole of it.
        SDL_RenderCopy(renderer_, source, &content, nullptr);
    }
    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_BLEND);
    SDL_SetRenderTarget(renderer_, previous);
    SDL_SetTextureBlendMode(target, SDL_BLENDMODE_BLEND);
    return target;
}

// Limits are in pixels, not bytes: a 1920 x 1080 canvas allows a single copy of 2,073,600 pixels
// and a total of 1,036,800.
void SpriteTextures::FitBudget(int canvasWidth, int canvasHeight) {
    largestCopy_ = static_cast<int64_t>(std::max(canvasWidth, 1)) * std::max(canvasHeight, 1);
    budget_ = largestCopy_ / 2;
    EvictSized();
}

void SpriteTextures::EvictSized() {
    // Stops at the first copy drawn lately, since those in front of it were used more recently
    // still. The total may therefore stay above the budget, rather than copies in use being baked
    // again and again.
    while (sizedPixels_ > budget_ && !sized_.empty() && !DrawnLately(sized_.back().frame, frame_)) {
        Drop(sized_.back());
        sized_.pop_back();
    }
}

}  // namespace frontend
