/*
 * Blends a stack of equally sized tinted pictures into one and keeps the result for later draws.
 * Flatten finds the stack by its sprites, compares a signature of ids and tints, and blends again
 * only on a difference. A null result tells the caller to draw the layers one by one. The returned
 * picture belongs to the flattener and lasts until its stack is dropped.
 */
#include "frontend/layer_flattener.h"

#include <algorithm>
#include <atomic>

namespace frontend {

namespace {

// Flattened pictures take ids from the top half of the range, which the sprite library's
// counter never reaches.
uint32_t NextFlatId() {
    static std::atomic<uint32_t> last{0x80000000u};
    return ++last;
}

// Packs the sprite id above the four tint bytes, so a change in either alters the value: id 5 with
// a white tint is 0x00000005FFFFFFFF.
uint64_t SignatureOf(const Layer& layer) {
    const SDL_Color c = layer.tint;
    return static_cast<uint64_t>(layer.sprite->id) << 32 | static_cast<uint64_t>(c.r) << 24 |
           static_cast<uint64_t>(c.g) << 16 | static_cast<uint64_t>(c.b) << 8 | c.a;
}

// Straight-alpha "over" of one tinted 0xRRGGBBAA pixel onto another.
uint32_t Over(uint32_t src, SDL_Color tint, uint32_t dst) {
    const float sa = static_cast<float>(src & 0xFF) * tint.a / (255.0f * 255.0f);
    if (sa <= 0.0f) return dst;
    const float da = static_cast<float>(dst & 0xFF) / 255.0f;
    const float oa = sa + da * (1.0f - sa);
    const auto channel = [&](int shift, Uint8 t) {
        const float s = static_cast<float>((src >> shift) & 0xFF) * t / 255.0f;
        const float d = static_cast<float>((dst >> shift) & 0xFF);
        // The colour is stored without its alpha multiplied in, hence the division by oa; sa is
        // above zero here, so oa is too. White at alpha 128 over opaque black gives 128.
        const float o = (s * sa + d * da * (1.0f - sa)) / oa;
        return static_cast<uint32_t>(std::clamp(o + 0.5f, 0.0f, 255.0f)) << shift;
    };
    return channel(24, tint.r) | channel(16, tint.g) | channel(8, tint.b) |
           static_cast<uint32_t>(std::clamp(oa * 255.0f + 0.5f, 0.0f, 255.0f));
}

}  // namespace

const engine::Sprite* LayerFlattener::Flatten(const std::vector<Layer>& layers) {
    if (layers.empty()) return nullptr;
    const engine::Sprite& first = *layers.front().sprite;
    const size_t pixels = static_cast<size_t>(first.width) * static_cast<size_t>(first.height);
    std::vector<const engine::Sprite*> sprites;
    std::vector<uint64_t> signature;
    for (const Layer& layer : layers) {
        if (layer.sprite->width != first.width || layer.sprite->height != first.height ||
            layer.sprite->pixels.size() < pixels) {
            return nullptr;
        }
        sprites.push_back(layer.sprite);
        signature.push_back(SignatureOf(layer));
    }
    // Tints are not part of the key, so a retinted stack finds its old entry and replaces that
    // picture rather than adding another.
    Stack& stack = stacks_[sprites];
    stack.lastUse = ++uses_;
    ++stack.draws;
    if (stack.signature != signature || stack.flat.pixels.empty()) {
        // The wait is counted from the last flattening: after one at draw 1, a changed stack gets
        // null at draw 20 (19 < 30) and is blended anew at draw 31. The old signature stays
        // meanwhile, so a return to the old tints can use the kept picture at once.
        if (!stack.flat.pixels.empty() && stack.draws - stack.lastFlatten < kSettleDraws) {
            return nullptr;
        }
        stack.lastFlatten = stack.draws;
        stack.signature = std::move(signature);
        stack.flat.width = first.width;
        stack.flat.height = first.height;
        stack.flat.pixels.assign(pixels, 0u);
        for (const Layer& layer : layers) {
            for (size_t i = 0; i < pixels; ++i) {
                stack.flat.pixels[i] =
                    Over(layer.sprite->pixels[i], layer.tint, stack.flat.pixels[i]);
            }
        }
        // The Sprite object is reused, so a fresh id is what tells its new pixels from the old.
        stack.flat.id = NextFlatId();
    }
    if (stacks_.size() > kMaxStacks) {
        auto oldest = std::min_element(stacks_.begin(), stacks_.end(), [](auto& a, auto& b) {
            return a.second.lastUse < b.second.lastUse;
        });
        if (&oldest->second != &stack) stacks_.erase(oldest);
    }
    return &stack.flat;
}

}  // namespace frontend
