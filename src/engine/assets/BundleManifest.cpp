/*
 * Answers questions about the package's bundles from the graph it holds, and publishes them to
 * scripts through Describe. Names are looked up exactly as given, without folding, so callers pass
 * the full name with its extension in the stored case.
 */
#include "engine/assets/BundleManifest.h"

#include "engine/meta/Class.h"

namespace engine {

std::vector<std::string> BundleManifest::bundleNames() const {
  std::vector<std::string> names;
  for (const auto& entry : graph_.nodes()) names.push_back(entry.first);
  return names;
}

std::vector<std::string> BundleManifest::DirectDependencies(const std::string& bundle) const {
  // The lookup is guarded because `at` throws for a missing key.
  return graph_.nodes().contains(bundle) ? graph_.nodes().at(bundle).dependencies : std::vector<std::string>();
}

std::string BundleManifest::HashOf(const std::string& bundle) const {
  return graph_.nodes().contains(bundle) ? graph_.nodes().at(bundle).hash : "";
}

void BundleManifest::Describe(meta::Class<BundleManifest, Asset>& c) {
  c.Publish("Engine");
  c.Property<&BundleManifest::bundleNames>("bundleNames");
  c.Method<&BundleManifest::DirectDependencies>("DirectDependencies");
  c.Method<&BundleManifest::AllDependencies>("AllDependencies");
  c.Method<&BundleManifest::HashOf>("HashOf");
}

}  // namespace engine
