#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The bundles of a package and which needs which: what the packer writes as the manifest. It never has a cycle.
class BundleGraph {
 public:
  struct Node {
    std::string hash;                       ///< Changes whenever the bundle's bytes do.
    std::vector<std::string> dependencies;  ///< The direct ones.
  };
  using Nodes = std::map<std::string, Node>;

  BundleGraph() = default;

  /// Throws on a cycle, and on a name that is unknown or leaves the package.
  explicit BundleGraph(Nodes nodes);

  static BundleGraph FromJson(std::string_view text);
  std::string ToJson() const;

  const Nodes& nodes() const { return nodes_; }

  /// The direct dependencies, then theirs and so on, each once. Empty for an unknown bundle.
  std::vector<std::string> AllDependencies(const std::string& bundle) const;

 private:
  Nodes nodes_;
};

}  // namespace engine
