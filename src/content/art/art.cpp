/*
 * Draws the sprite families once, at construction, through one sink that fills library and name
 * list together.
 */
#include "content/art/art.h"

#include "content/art/art_sink.h"

namespace content {

Art::Art(engine::SpriteLibrary& library) : library_(library) {
    ArtSink sink(library_, names_);
    DrawTowerArt(sink);
    DrawDecorationArt(sink);
    DrawCreatureArt(sink);
    DrawEnemyArt(sink);
    DrawPickupArt(sink);
    DrawHeroArt(sink);
    DrawUiArt(sink);
    DrawLandscapeArt(sink);
    DrawBadgeArt(sink);
    DrawStoryArt(sink);
}

// Asks the library, not names_, so sprites added elsewhere are found too.
const engine::Sprite* Art::Get(std::string_view name) const { return library_.Find(name); }

}  // namespace content
