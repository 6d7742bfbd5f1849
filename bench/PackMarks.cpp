/*
 * Packs one generated source tree twice and counts the files of the first package whose bytes
 * differ in the second.
 */
#include <chrono>
#include <filesystem>
#include <thread>

#include <fmt/core.h>
#include <unistd.h>

#include "Marks.h"
#include "engine/platform/Files.h"
#include "pack/Pack.h"

namespace fs = std::filesystem;

MARK(PackingTwice) {
  const fs::path root = fs::temp_directory_path() / fmt::format("gameclient-bench-{}", getpid());
  // This makes 1,000 files, with texts from 0 to 49,900 bytes long.
  for (int i = 0; i < 500; ++i) {
    engine::files::Write(root / fmt::format("source/lua/part{}/script{}.lua", i % 20, i), fmt::format("return {}", i));
    engine::files::Write(root / fmt::format("source/assets/part{}/text{}.txt", i % 50, i), std::string(i * 100, 'a'));
  }
  pack::Pack(root / "source", root / "first");
  // Zip files count time in steps of two seconds.
  std::this_thread::sleep_for(std::chrono::seconds(2));
  // After the pause the clock has moved on by a whole step, so a time of packing that got into the
  // bytes would show as a difference.
  pack::Pack(root / "source", root / "second");

  int differing = 0;
  for (const fs::path& file : fs::recursive_directory_iterator(root / "first")) {
    differing += engine::files::Read(file) != engine::files::Read(root / "second" / fs::relative(file, root / "first"));
  }
  fs::remove_all(root);
  bench::AtMost(state, "files that differ between two packings of one source", differing, 0);
}
