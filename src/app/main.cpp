/*
 * Parses the arguments, runs the client and turns exceptions into a message and an exit code.
 */
#include <exception>
#include <iostream>
#include <optional>

#include "app/Client.h"
#include "app/Options.h"

int main(int argc, char** argv) {
  constexpr int kCannotRun = 1;
  constexpr int kUnusableArguments = 2;

  std::optional<game::Options> options;
  try {
    options = game::Options::Parse(argc, argv);
    if (options) game::RunClient(*options);
    return 0;
  } catch (const std::exception& error) {
    std::cerr << "gameclient: " << error.what() << '\n';
    // Still empty if Parse threw, which gives 2; a failed run gives 1.
    return options ? kCannotRun : kUnusableArguments;
  }
}
