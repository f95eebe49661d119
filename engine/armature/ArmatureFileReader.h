#pragma once
// Reads an armature file (engine/armature/ArmatureFormat.md) into armature data.
//
// A file that breaks a rule of the format (a required field missing, a field of the
// wrong type, a value out of its range) is rejected whole with one log line naming the
// file and the place. Unknown fields are logged once each and ignored.

#include "engine/armature/ArmatureData.h"

#include <memory>
#include <string>
#include <string_view>

namespace eng::armature {

// Null when the file is rejected; `source` names it in log lines.
std::shared_ptr<const ArmatureData> readArmatureFile(std::string_view text, const std::string& source);

}  // namespace eng::armature
