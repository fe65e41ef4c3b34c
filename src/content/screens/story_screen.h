#pragma once
// The story screen (storyMenu): the fragments of content/story/fragments.txt, each a picture
// and its text, paged with previous and next and unlocked with a book; wired into the story
// menu.
#include "engine/scene/scene_object.h"

namespace game {
class StoryMenu;
class UIManager;
}  // namespace game

namespace content {

class Art;
class SoundBank;

namespace screens {

void BuildStoryMenu(engine::SceneObject& canvas, game::UIManager& ui, const Art& art,
                    const SoundBank& sounds, game::StoryMenu& story);

}  // namespace screens
}  // namespace content
