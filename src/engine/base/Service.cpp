/*
 * Holds the started services in a list and ends them from its back, looking again each round, so
 * that one started during a destructor ends too.
 */
#include "engine/base/Service.h"

#include <utility>
#include <vector>

namespace engine {
namespace {

struct Entry {
  std::shared_ptr<void> service;
  void (*forget)();
};

std::vector<Entry> services;

}  // namespace

void detail::KeepService(std::shared_ptr<void> service, void (*forget)()) {
  services.push_back({std::move(service), forget});
}

void EndServices() {
  while (!services.empty()) {
    const Entry youngest = std::move(services.back());
    services.pop_back();
    youngest.forget();
  }
}

}  // namespace engine
