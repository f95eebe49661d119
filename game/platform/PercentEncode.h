#pragma once
// Text made safe for a URL's query: every byte other than the unreserved characters
// (A-Z a-z 0-9 - . _ ~) becomes %XX with upper-case hex digits, so a value can hold
// '&', '=', spaces or any UTF-8 text without changing the query's meaning.

#include <string>
#include <string_view>

std::string percentEncode(std::string_view text);

// The same as a form writes a query value: a space becomes '+' ("FOXDEN inc." ->
// "FOXDEN+inc."), which decodes to the same text; a '+' of the text is %2B.
std::string formEncode(std::string_view text);
