/*
 * Answers HTTP requests on the loopback address from a table of bodies, redirects and faults that
 * the test fills. A worker thread accepts a connection, reads one request, then records it and
 * copies the matching entry under the lock. It sends without the lock, so a slow answer holds up
 * neither the test nor the other workers.
 */
#include "support/HttpServer.h"

#include <filesystem>

#include <fmt/core.h>

#include "engine/platform/Files.h"

namespace support {
namespace {

using namespace std::chrono_literals;

// A silent or stalled answer keeps its thread for an hour or until the server stops, so eight of
// them at once leave none to accept.
constexpr int kThreads = 8;

std::string ReadRequest(const LoopbackSocket& peer) {
  std::string request;
  while (!request.ends_with("\r\n\r\n")) {
    // One byte at a time, so that nothing of the body is taken before its length is known.
    const std::string letter = peer.Receive(1);
    if (letter.empty()) throw std::runtime_error("The client has gone");
    request += letter;
  }
  constexpr std::string_view kLength = "Content-Length: ";
  const size_t length = request.find(kLength);
  if (length != std::string::npos) request += peer.Receive(std::stoul(request.substr(length + kLength.size())));
  return request;
}

// "GET /a/b.txt?v=1 HTTP/1.1" gives "a/b.txt", so paths are registered without a leading slash.
std::string PathOf(const std::string& request) {
  const size_t start = request.find('/') + 1;
  return request.substr(start, request.find_first_of("? ", start) - start);
}

}  // namespace

HttpServer::HttpServer() {
  for (int i = 0; i < kThreads; ++i) {
    threads_.emplace_back([this](const std::stop_token& stop) {
      while (!stop.stop_requested()) {
        try {
          Answer(listener_.Accept(), stop);
        } catch (const std::exception&) {
          // Clients are cancelled and killed on purpose.
        }
      }
    });
  }
}

HttpServer::~HttpServer() {
  // The stop is requested before the listener is interrupted, so that a worker woken from `Accept`
  // finds it and leaves its loop. It also ends a `Pause`.
  for (std::jthread& thread : threads_) thread.request_stop();
  listener_.Interrupt();
}

std::string HttpServer::Url(std::string_view path) const {
  return fmt::format("http://127.0.0.1:{}/{}", listener_.port(), path);
}

void HttpServer::Serve(const std::string& path, std::string body) {
  const std::scoped_lock lock(lock_);
  // A new string rather than a changed one: an answer under way keeps the body it took.
  resources_[path].body = std::make_shared<std::string>(std::move(body));
}

void HttpServer::ServeFolder(const std::string& prefix, const std::string& folder) {
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    // `Serve` takes the lock itself, so none is held here. The prefix is joined as it stands and
    // needs its own closing slash.
    Serve(prefix + entry.path().lexically_relative(folder).string(), engine::files::Read(entry.path()).value());
  }
}

void HttpServer::Redirect(const std::string& path, std::string location) {
  const std::scoped_lock lock(lock_);
  resources_[path].location = std::move(location);
}

void HttpServer::Fail(const std::string& path, Fault fault, int times) {
  const std::scoped_lock lock(lock_);
  resources_[path].fault = fault;
  resources_[path].faultsLeft = times;
}

std::vector<std::string> HttpServer::Requests(std::string_view prefix) const {
  const std::scoped_lock lock(lock_);
  std::vector<std::string> matching = requests_;
  std::erase_if(matching, [&](const std::string& request) { return !PathOf(request).starts_with(prefix); });
  return matching;
}

HttpServer::Resource HttpServer::Take(const std::string& request) {
  const std::scoped_lock lock(lock_);
  requests_.push_back(request);
  Resource& resource = resources_[PathOf(request)];
  // Cleared only by the request after the last faulty one: with `times` 2, two requests get the
  // fault and the third is answered normally.
  if (resource.faultsLeft == 0) resource.fault = Fault::None;
  if (resource.faultsLeft > 0) --resource.faultsLeft;
  return resource;
}

void HttpServer::Pause(const std::stop_token& stop, std::chrono::milliseconds time) {
  std::unique_lock lock(lock_);
  // The condition never holds, so only the time or a stop request ends the wait. The lock is
  // released meanwhile.
  never_.wait_for(lock, stop, time, [] { return false; });
}

void HttpServer::Answer(const LoopbackSocket& peer, const std::stop_token& stop) {
  const Resource resource = Take(ReadRequest(peer));
  const auto begin = [&](int status, const std::string& headers) {
    peer.Send(fmt::format("HTTP/1.1 {} Status\r\nConnection: close\r\n{}\r\n", status, headers));
  };
  const auto length = [](size_t bytes) { return fmt::format("Content-Length: {}\r\n", bytes); };
  // A redirect goes before a missing body, and both before the faults, so a fault shows only on a
  // path that has a body and no redirect.
  if (!resource.location.empty()) return begin(302, fmt::format("Location: {}\r\n", resource.location) + length(0));
  if (!resource.body) return begin(404, length(0));
  if (resource.fault == Fault::Silence) return Pause(stop, 1h);

  const std::string_view body = *resource.body;
  const size_t announced = resource.fault == Fault::HugeLength ? body.size() + (size_t{1} << 32) : body.size();
  // With no length sent, the client learns the end of the body only from the closed connection.
  begin(resource.fault == Fault::ErrorStatus ? 503 : 200, resource.fault == Fault::NoLength ? "" : length(announced));
  switch (resource.fault) {
    // The full length is already announced, so the client can tell that the rest is missing: of 5
    // bytes it gets 2.
    case Fault::CutBody: return peer.Send(body.substr(0, body.size() / 2));
    case Fault::WrongBytes: return peer.Send(std::string(body.size(), '?'));
    case Fault::Stall: peer.Send(body.substr(0, body.size() / 2)); return Pause(stop, 1h);
    case Fault::Trickle:
      // The pause is the loop's step, so about ten bytes go out in a second, and a stop ends the
      // sending early.
      for (size_t sent = 0; sent < body.size() && !stop.stop_requested(); Pause(stop, 100ms)) {
        peer.Send(body.substr(sent++, 1));
      }
      return;
    default: return peer.Send(body);
  }
}

}  // namespace support
