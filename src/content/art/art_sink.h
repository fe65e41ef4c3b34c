#pragma once
// Where the sprite families hand their finished canvases: one file per family draws its
// sprites and adds them here by name.
#include <string>
#include <vector>

#include "content/art/pixel_canvas.h"
#include "engine/render/sprite.h"

namespace content {

inline constexpr float kWorldPixelsPerUnit = 40.0f;
inline constexpr float kIconPixelsPerUnit = 1.0f;

class ArtSink {
public:
    ArtSink(engine::SpriteLibrary& library, std::vector<std::string>& names)
        : library_(library), names_(names) {}

    void Add(const std::string& name, const PixelCanvas& canvas,
             float pixelsPerUnit = kWorldPixelsPerUnit) {
        library_.Add(name, canvas.ToSprite(pixelsPerUnit));
        names_.push_back(name);
    }

private:
    engine::SpriteLibrary& library_;
    std::vector<std::string>& names_;
};

void DrawTowerArt(ArtSink& sink);
void DrawDecorationArt(ArtSink& sink);
void DrawCreatureArt(ArtSink& sink);
void DrawEnemyArt(ArtSink& sink);
void DrawPickupArt(ArtSink& sink);
void DrawHeroArt(ArtSink& sink);
void DrawUiArt(ArtSink& sink);
void DrawLandscapeArt(ArtSink& sink);
void DrawBadgeArt(ArtSink& sink);
void DrawStoryArt(ArtSink& sink);

}  // namespace content
