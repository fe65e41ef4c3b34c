#pragma once
// The parts of the game not built yet, in one place.
//
// kUnbuiltReferences: the scene references that stand for those parts, as "Component.field".
// The assembled scene leaves exactly these unset; the reference test fails when one of them is
// wired (the part has landed: take it off this list) or when any other required one is not.
// Code that reaches one guards it with a plain `if` and a comment naming this list.
//
// kUnbuiltOperations: the operations that other code already calls but whose part is not built,
// as "Component.Operation". Each has the smallest honest body (it does nothing, and says so
// beside its definition) so that its callers are direct calls and a missing operation fails the
// build. When the part lands, the operation gets its real body and leaves this list.
#include <array>
#include <string_view>

namespace game {

// Every scene reference is wired.
inline constexpr std::array<std::string_view, 0> kUnbuiltReferences{};

// Every operation that other code calls is built.
inline constexpr std::array<std::string_view, 0> kUnbuiltOperations{};

}  // namespace game
