#pragma once
// Date stamps the game writes and shows, shared by the scenes (device local time)
// and the offline replay (a fixed offset).

#include <cstdint>
#include <string>

namespace Format {

// "MM/DD hh:mm" (month, day, hour, minute) of the moment `epochSeconds` at
// `utcOffsetSeconds` east of UTC.
std::string monthDayTime(int64_t epochSeconds, int32_t utcOffsetSeconds);

}  // namespace Format
