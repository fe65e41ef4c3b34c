#pragma once
// The scene references that stand for parts of the game not built yet, as "Component.field".
// The assembled scene leaves exactly these unset; the reference test fails when one of them is
// wired (the part has landed: take it off this list) or when any other required one is not.
// Code that reaches one guards it with a plain `if` and a comment naming this list.
#include <array>
#include <string_view>

namespace game {

inline constexpr std::array<std::string_view, 2> kUnbuiltReferences{{
    "RegionGenerator.enemyGenerator",
    "UIManager.adsManager",
}};

}  // namespace game
