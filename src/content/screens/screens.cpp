/*
 * Builds a screen's hidden root, filled to its canvas and coloured by `dimmed`; its owner must
 * activate it.
 */
#include "content/screens/screens.h"

#include "content/ui/ui_kit.h"

namespace content::screens {

engine::SceneObject& ScreenObject(engine::SceneObject& canvas, const char* name, bool dimmed) {
    engine::SceneObject& screen = ui::Fill(canvas, name);
    ui::Image(screen, dimmed ? palette::kDim : palette::kBackdrop);
    screen.SetActive(false);
    return screen;
}

}  // namespace content::screens
