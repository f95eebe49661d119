#pragma once
// Text made safe for a URL's query: every byte other than the unreserved characters
// (A-Z a-z 0-9 - . _ ~) becomes %XX with upper-case hex digits, so a value can hold
// '&', '=', spaces or any UTF-8 text without changing the query's meaning.

#include <string>
#include <string_view>

std::string percentEncode(std::string_view text);
