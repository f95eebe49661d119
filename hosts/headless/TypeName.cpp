/*
 * Demangles a type's runtime name through the C++ ABI and cuts everything up to the last "::"; if
 * demangling fails, the raw name is used instead.
 */
#include "hosts/headless/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

std::string shortTypeName(const std::type_info& type) {
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                               &std::free);
    std::string name = status == 0 && readable ? readable.get() : type.name();
    const size_t colons = name.rfind("::");
    if (colons != std::string::npos) name.erase(0, colons + 2);
    return name;
}
