#pragma once
// The sprite sheets the game loads (paths under assets/, without ".plist"), in the
// order the catalog declares them, and small helpers for numbered frame names.

#include "tools/artgen/FrameCatalog.h"

#include <string>

namespace artgen::sheets {

inline const std::string common = "uilayout/common/common";
inline const std::string headFoot = "uilayout/common/head_foot";
inline const std::string dialog = "uilayout/common/dialog";
inline const std::string scenario01 = "uilayout/common/scenario01";
inline const std::string scenario02 = "uilayout/common/scenario02";
inline const std::string scenario03 = "uilayout/common/scenario03";
inline const std::string itemIcon = "uilayout/item/item_icon";
inline const std::string itemDialog = "uilayout/item/item_dialog";
inline const std::string classes = "uilayout/classes/classes";
inline const std::string classIcon = "uilayout/classes/class_icon";
inline const std::string classDialog01 = "uilayout/classes/class_dialog01";
inline const std::string classDialog02 = "uilayout/classes/class_dialog02";
inline const std::string stage = "uilayout/stage/stage";
inline const std::string shop = "uilayout/stage/shop";
inline const std::string record = "uilayout/stage/record";
inline const std::string loading = "uilayout/animation/loading";
inline const std::string arrow = "uilayout/animation/ArrowAnimation0";
inline const std::string promotion = "icon-114";

// Declares every sheet above, so that each exists even when nothing is drawn on it.
void declareAll(FrameCatalog& catalog);

} // namespace artgen::sheets

namespace artgen {

// "7" -> "07".
std::string twoDigits(int n);

} // namespace artgen
