#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

/// A zip file open for reading. Copies share the open file, and any thread may read. Damage throws an `Error` that
/// names the archive.
class ZipArchive {
 public:
  /// The file stays open, so replacing it on disk does not disturb the archive.
  static ZipArchive FromFile(const std::string& path);

  /// `name` stands for the archive in errors.
  static ZipArchive FromBytes(std::string bytes, std::string name);

  /// The bytes of a zip file with these contents by entry name. Equal entries give equal bytes.
  static std::string Build(const std::map<std::string, std::string>& entries, const std::string& comment = {});

  std::string comment() const;
  std::vector<std::string> EntryNames() const;
  bool Contains(const std::string& entry) const;

  /// The entry's bytes, verified against its checksum; none when there is no such entry.
  std::optional<std::string> Read(const std::string& entry) const;

 private:
  struct State;
  explicit ZipArchive(std::shared_ptr<State> state) : state_(std::move(state)) {}

  std::shared_ptr<State> state_;
};

}  // namespace engine
