/*
 * Runs one HTTP request on a worker thread and reports its end on the main thread. `TryDownload`
 * hands the worker a copy of the argument; the worker makes up to two attempts, checks the digest
 * of the received bytes, then lets the decompressor replace them. It sets `done_` last, which
 * passes `body_` and `error_` to the main thread, where the handler is then queued. `Dispose` and
 * the engine's end both stop the transfer through `cancel_`.
 */
#include "launch/http/HttpClient.h"

#include <limits>
#include <utility>

#include "core/files/Md5Tools.h"
#include "core/frame/Loom.h"
#include "core/log/CallbackTools.h"
#include "core/log/DebugLog.h"
#include "core/text/Text.h"
#include "engine/base/Error.h"
#include "engine/base/Service.h"
#include "engine/meta/Type.h"
#include "framework/net/HttpTransfer.h"

namespace game {
namespace {

constexpr int kStatusOk = 200;

/// Cancels all requests when the engine ends, which then waits for the pool's threads.
struct EngineEnd {
  ~EngineEnd() { source.request_stop(); }
  std::stop_source source;
};

// Turns an exception and a status other than 200 into the same empty result, so callers cannot
// tell a 404 from a lost connection.
std::optional<HttpResponse> OkResponse(const HttpTransfer& transfer) {
  try {
    const HttpResponse response = transfer.Run();
    return response.status == kStatusOk ? std::optional(response) : std::nullopt;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace

void HttpClientArgument::SetPostData(std::string_view data) {
  if (!data.empty()) PostData = data;
}

std::string HttpClientArgument::ToString() const {
  const auto* text = std::any_cast<std::string>(&Param1);
  const std::string context = text ? *text : Param1.has_value() ? meta::SimpleName(Param1.type()) : "(null)";
  return Format("[url={0}, timeout={1}, param1={2}]", Url, Timeout, context);
}

std::shared_ptr<HttpClient> HttpClient::TryDownload(HttpClientArgument argument, Handler handler) {
  auto client = std::make_shared<HttpClient>(std::move(argument), std::move(handler));
  // Services end youngest first, so the pool's must be started before ours.
  const std::shared_ptr<void> expected = Loom::Expect();
  const std::stop_token engineEnd = engine::Service<EngineEnd>().source.get_token();

  // The worker reads its own copy of the argument, because `Dispose` may clear `argument_` on the
  // main thread meanwhile. The captured pointer keeps the client alive until its completion has
  // run.
  Loom::RunAsync([client, request = client->argument_, expected, engineEnd]() mutable {
    // The copied stop source shares its state with `cancel_`. If the engine's end has already been
    // signalled, the callback fires right here and the attempts give up before connecting.
    const std::stop_callback cancel(engineEnd, [source = client->cancel_]() mutable { source.request_stop(); });
    client->_lpfnThreadDownload(request);
    // Moved, so that whatever the handler holds is let go on the main thread.
    Loom::QueueOnMainThread([done = std::move(client)] {
      done->argument_.PostData.reset();
      done->argument_.ThreadDecompressor = nullptr;
      CallbackTools::Handle(done->_handler, *done, "[HttpClient:_OnExitDownload()]");
    });
  });
  return client;
}

bool HttpClient::IsExist(const std::string& url) { return OkResponse({.url = url, .headOnly = true}).has_value(); }

std::int64_t HttpClient::GetFileContentLength(const std::string& url) {
  return OkResponse({.url = url}).value_or(HttpResponse()).length;
}

// `url_` is declared before `argument_`, so it is copied before the argument is moved from.
HttpClient::HttpClient(HttpClientArgument argument, Handler handler)
    : url_(argument.Url), argument_(std::move(argument)), _handler(std::move(handler)) {
  if (argument_.Timeout <= 0) argument_.Timeout = _kDefaultTimeout;
}

std::string_view HttpClient::Bytes() const { return HasResult() ? body_.bytes() : std::string_view(); }

std::optional<std::string> HttpClient::Error() const { return HasResult() ? error_ : std::nullopt; }

void HttpClient::Dispose() {
  if (_isDisposed.exchange(true)) return;
  cancel_.request_stop();
  argument_ = {};
  _handler = nullptr;
  // Until `done_` is set the worker may still be writing the body, so it is left alone and goes
  // with the client.
  if (done_) body_.Release();
}

std::string HttpClient::ToString() const {
  return Format("[HttpClient: url={0}, isDone={1}, progress={2}, error={3}]", url_, IsDone(), Progress(),
                Error().value_or(""));
}

void HttpClient::_lpfnThreadDownload(const HttpClientArgument& request) {
  bool succeeded = _WebRequestRawBuffer(request);
  for (int retry = 1; !succeeded && retry <= _kMaxRetryNumber; ++retry) {
    DebugLog::Log("[HttpClient._lpfnThreadDownload()] Retry download url={0}, retryNumber={1}, _isDisposed={2}", url_,
                  retry, _isDisposed.load());
    succeeded = _WebRequestRawBuffer(request);
  }
  if (succeeded) {
    CheckDigest(request);
    _CheckDecompress(request);
  } else {
    _OnRetryTooManyTimes();
  }
  progress_ = 1;
  // Must stay the last store: once readers see it, they use `body_` and `error_` without a lock.
  done_ = true;
}

bool HttpClient::_WebRequestRawBuffer(const HttpClientArgument& request) {
  if (!IsHttpAddress(url_) || cancel_.stop_requested()) return false;
  std::int64_t expected = 0;
  std::int64_t received = 0;
  const auto makeRoom = [&](const HttpResponse& response) {
    totalLength_ = expected = response.length;
    // A length of 2147483647 is accepted and 2147483648 is not. Zero is valid and gives an empty
    // body.
    if (expected < 0 || expected > std::numeric_limits<std::int32_t>::max()) {
      throw engine::Error("The response has no usable Content-Length");
    }
    // Also discards what a failed first attempt left behind.
    body_.Reset(expected);
  };
  const auto append = [&](std::string_view bytes) {
    body_.Append(bytes);
    received += std::ssize(bytes);
    // 512 of 2048 bytes gives 0.25. A second attempt counts from zero again, so progress can fall
    // back.
    if (expected > 0) progress_ = static_cast<float>(received) / static_cast<float>(expected);
  };
  try {
    HttpTransfer{.url = url_,
                 .timeout = std::chrono::milliseconds(request.Timeout),
                 .postData = request.PostData,
                 .onResponse = makeRoom,
                 .onBody = append}
        .Run(cancel_.get_token());
    // `Append` refuses surplus bytes, so only a body that is too short can differ here.
    if (received != expected) throw engine::Error("The body is shorter than announced");
    return true;
  } catch (const std::exception& error) {
    if (cancel_.stop_requested()) return false;
    DebugLog::Warning(
        "[HttpClient._WebRequestRawBuffer()] url={0}, timeout={1}, contentLength={2}, receivedSize={3}, ex={4}", url_,
        request.Timeout, expected, received, error);
    Record(error.what());
    return false;
  }
}

void HttpClient::_OnRetryTooManyTimes() {
  body_.Release();
  // Assigned directly and not through `Record`, so this text replaces the error of an earlier
  // attempt.
  error_ = Format("[HttpClient._OnRetryTooManyTimes()] Retry too many times. url={0}]", url_);
  if (!cancel_.stop_requested()) DebugLog::Warning(*error_);
}

void HttpClient::CheckDigest(const HttpClientArgument& request) {
  if (!request.Md5) return;
  const std::string digest = Md5Tools::GetMd5(body_.bytes());
  if (EqualsIgnoreCase(digest, *request.Md5)) return;
  const std::string error = Format("[HttpClient] url={0} has the digest {1}, not {2}", url_, digest, *request.Md5);
  DebugLog::Warning(error);
  Record(error);
}

void HttpClient::_CheckDecompress(const HttpClientArgument& request) {
  if (!request.ThreadDecompressor) return;
  try {
    const std::string result = request.ThreadDecompressor(body_.bytes(), request.Param1);
    // The result is a string of its own, so the body it was made from can be dropped first. If the
    // decompressor throws instead, the raw bytes stay, but the recorded error makes `HasContent`
    // false.
    body_.Reset(result.size());
    body_.Append(result);
  } catch (const std::exception& error) {
    Record(error.what());
    DebugLog::Warning("[HttpClient._CheckDecompress()] url={0}, rawBuffer.Length={1}, ex={2}", url_,
                      body_.bytes().size(), error);
  }
}

void HttpClient::Record(std::string error) {
  if (!error_) error_ = std::move(error);
}

}  // namespace game
