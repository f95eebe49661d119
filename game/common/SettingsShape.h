#pragma once
// The shape every settings tree must have before the game takes it: each path the
// game reads and cannot do without is there and holds the kind of value read
// there. A copy from the server that lacks a section would otherwise trap the game
// (a new install that never leaves the prologue), so the fetch stores only a tree
// of this shape and the loader uses the server copy only when it has it.
//
// The paths come from tools/settings/paths.json (SettingsShapeTable.inc is
// generated from it). Values are not judged: each use bounds what it reads.

#include <optional>
#include <string>

#include "engine/base/Value.h"

namespace SettingsShape {

// The first path that is missing or holds the wrong kind of value, as
// "PATH: what is wrong"; nothing when the tree has the required shape.
std::optional<std::string> firstProblem(const eng::ValueMap& tree);

}  // namespace SettingsShape
