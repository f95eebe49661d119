#pragma once
// What every drawing function of the generator gets: the caption writer (FreeType text)
// on top of the shape painter it builds itself.

#include "tools/artgen/Caption.h"

namespace artgen {

struct ArtContext {
    Caption& caption;
};

} // namespace artgen
