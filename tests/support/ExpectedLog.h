#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Every test's log is watched: a warning or error that the test does not take out fails it.
namespace support {

/// Takes every entry so far that contains `text` out of the log, and tells how many there were.
int TakeLogged(std::string_view text);

/// Takes the whole log so far, of every kind, in order.
std::vector<std::string> TakeLog();

}  // namespace support
