#pragma once
// What a game in any state must keep true of its stored counts, whatever its
// settings say: every large count and raid loss is a finite number of 0 or more.

#include <string>
#include <vector>

namespace eng {
class KeyValueStore;
}

namespace game::test {

// "KEY = TEXT" for each stored count that is not a finite number of 0 or more; the
// large counts, the production and every raid's loss. Empty when all are sound.
std::vector<std::string> unsoundCounts(const eng::KeyValueStore& store);

}  // namespace game::test
