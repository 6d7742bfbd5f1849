/*
 * Holds the dependency graph of a package's bundles and turns it to and from JSON. The constructor
 * puts each bundle through one shared ChainCheck, which throws on unknown names, cycles and
 * overlong chains, so a graph that exists has passed them all. FromJson goes through the same
 * constructor, and AllDependencies relies on its checks.
 */
#include "engine/assets/BundleGraph.h"

#include <algorithm>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/base/Error.h"
#include "engine/platform/Files.h"

namespace engine {
namespace {

/// Loaders walk the dependencies recursively.
constexpr size_t kLongestChain = 100;

// Walks the graph depth first. `path_` is the chain from the starting bundle down to the current
// one, and `lengths_` keeps finished results, so a bundle that many others share is walked once.
// After a throw `path_` is not unwound, so the object must not be used again.
class ChainCheck {
 public:
  explicit ChainCheck(const BundleGraph::Nodes& nodes) : nodes_(nodes) {}

  /// The length of the longest chain that starts at `bundle`.
  size_t Visit(const std::string& bundle) {
    if (const auto known = lengths_.find(bundle); known != lengths_.end()) return known->second;
    const auto node = nodes_.find(bundle);
    // `path_` is not empty here: the constructor starts from existing bundles, so only a
    // dependency can be unknown.
    if (node == nodes_.end()) throw Error("{} depends on the unknown bundle {}", path_.back(), bundle);
    RefuseCycle(bundle);
    // Stops the recursion itself before it gets too deep.
    RefuseLength(path_.size());

    path_.push_back(bundle);
    size_t length = 1;
    for (const std::string& dependency : node->second.dependencies) length = std::max(length, Visit(dependency) + 1);
    // Catches chains that the check above misses, because a length taken from `lengths_` adds
    // nothing to `path_`. It must come before the pop, as the error names `path_.front()`.
    RefuseLength(length);
    path_.pop_back();
    return lengths_[bundle] = length;
  }

 private:
  void RefuseCycle(const std::string& bundle) const {
    std::string cycle;
    // Leaves out the steps that lead to the cycle: with the path x, a, b, a visit to a reports "a
    // > b > a".
    for (auto step = std::find(path_.begin(), path_.end(), bundle); step != path_.end(); ++step) cycle += *step + " > ";
    if (!cycle.empty()) throw Error("dependency cycle: {}{}", cycle, bundle);
  }

  void RefuseLength(size_t length) const {
    if (length > kLongestChain) throw Error("the dependencies of {} are nested too deeply", path_.front());
  }

  const BundleGraph::Nodes& nodes_;
  std::vector<std::string> path_;
  std::map<std::string, size_t> lengths_;
};

}  // namespace

BundleGraph::BundleGraph(Nodes nodes) : nodes_(std::move(nodes)) {
  ChainCheck check(nodes_);
  for (const auto& entry : nodes_) {
    // Checking the keys covers the dependencies too, since Visit demands that each of them is a
    // key.
    if (!files::StaysInside(entry.first)) throw Error("the bundle {} lies outside the package", entry.first);
    check.Visit(entry.first);
  }
}

BundleGraph BundleGraph::FromJson(std::string_view text) {
  const auto json = nlohmann::json::parse(text);
  Nodes nodes;
  for (const auto& [name, node] : json.at("bundles").get_ref<const nlohmann::json::object_t&>()) {
    nodes[name] = {node.at("hash").get<std::string>(), node.at("dependencies").get<std::vector<std::string>>()};
  }
  return BundleGraph(std::move(nodes));
}

std::string BundleGraph::ToJson() const {
  auto bundles = nlohmann::json::object();
  for (const auto& [name, node] : nodes_) bundles[name] = {{"hash", node.hash}, {"dependencies", node.dependencies}};
  return nlohmann::json{{"bundles", std::move(bundles)}}.dump(2) + '\n';
}

// Breadth first, with `all` as both queue and result. If a needs b and c, and both need d, it
// grows from a to a, b, c, d, and the result is b, c, d.
std::vector<std::string> BundleGraph::AllDependencies(const std::string& bundle) const {
  if (!nodes_.contains(bundle)) return {};
  std::vector<std::string> all{bundle};
  // The views point at the strings in `nodes_`, which stay put, and not at those in `all`, which
  // move when it grows.
  std::set<std::string_view> seen;
  for (size_t next = 0; next < all.size(); ++next) {
    for (const std::string& dependency : nodes_.at(all[next]).dependencies) {
      if (seen.insert(dependency).second) all.push_back(dependency);
    }
  }
  // The starting bundle was only the seed. It cannot turn up again later, because there are no
  // cycles.
  all.erase(all.begin());
  return all;
}

}  // namespace engine
