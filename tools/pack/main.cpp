#include <exception>
#include <iostream>
#include <limits>
#include <string>

#include <CLI/CLI.hpp>

#include "pack/Pack.h"

int main(int argc, char** argv) try {
  std::string source;
  std::string package;
  int resourceVersion = pack::kDefaultResourceVersion;

  CLI::App command("Packs a game's source folder into the content that gameclient runs.", "gamepack");
  command.add_option("SOURCE", source, "The folder with lua/, Datas/ and assets/")
      ->required()
      ->check(CLI::ExistingDirectory);
  command.add_option("PACKAGE", package, "The folder that receives StreamingAssets/")->required();
  command.add_option("--res-version", resourceVersion, "The content's version")
      ->check(CLI::Range(0, std::numeric_limits<int>::max()))
      ->capture_default_str();
  try {
    command.parse(argc, argv);
  } catch (const CLI::Success& help) {
    return command.exit(help);
  }

  pack::Pack(source, package, resourceVersion);
  return 0;
} catch (const CLI::ParseError& error) {
  std::cerr << "gamepack: " << error.what() << '\n';
  return 2;
} catch (const std::exception& error) {
  std::cerr << "gamepack: " << error.what() << '\n';
  return 1;
}
