/*
 * Declares the sheets in a catalog, in the order of the list below, and formats frame numbers.
 */
#include "tools/artgen/Sheets.h"

#include <cstdio>

namespace artgen::sheets {

void declareAll(FrameCatalog& catalog) {
    for (const std::string* s : {&classDialog01, &classDialog02, &classIcon, &classes, &itemDialog, &itemIcon, &common,
                                 &dialog, &headFoot, &scenario01, &scenario02, &scenario03, &stage, &shop, &record,
                                 &loading, &arrow, &promotion})
        catalog.declareSheet(*s);
}

} // namespace artgen::sheets

namespace artgen {

std::string twoDigits(int n) {
    // Room for any 32-bit int with sign and terminator; numbers above 99 keep all their digits.
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d", n);
    return buf;
}

} // namespace artgen
