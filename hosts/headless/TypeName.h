#pragma once
// The name of an object's class as its source spells it, without namespaces
// ("Button", "MainScene"), for what the runner prints about nodes and scenes.

#include <string>
#include <typeinfo>

std::string shortTypeName(const std::type_info& type);
