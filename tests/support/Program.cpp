/*
 * Starts a program that lies beside the running test binary and sends its output to files, which
 * can be read from the start at each poll and never block the writer as a full pipe would.
 * `Running` collects the exit status once; the other methods look at that status before they
 * signal or wait, because the system may reuse a collected id.
 */
#include "support/Program.h"

#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <thread>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/Error.h"
#include "engine/platform/Files.h"

namespace support {
namespace {

using namespace std::chrono_literals;

// Does not tell whether the condition came true or time ran out, so callers check afterwards.
void PollUntil(const std::function<bool()>& holds) {
  const auto deadline = std::chrono::steady_clock::now() + 1min;
  while (!holds() && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(5ms);
}

}  // namespace

Program::Program(std::string_view name, std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), std::filesystem::read_symlink("/proc/self/exe").replace_filename(name));
  // Taken only after the insertion above, which may move the strings. The list must end with a
  // null pointer.
  std::vector<char*> pointers;
  for (std::string& argument : arguments) pointers.push_back(argument.data());
  pointers.push_back(nullptr);

  posix_spawn_file_actions_t streams;
  posix_spawn_file_actions_init(&streams);
  posix_spawn_file_actions_addopen(&streams, STDOUT_FILENO, output_.Write("out", "").c_str(), O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&streams, STDERR_FILENO, output_.Write("err", "").c_str(), O_WRONLY, 0);
  const int error = posix_spawn(&id_, pointers[0], &streams, nullptr, pointers.data(), environ);
  posix_spawn_file_actions_destroy(&streams);
  if (error != 0) throw engine::Error("Cannot start {}", arguments[0]);
}

Program::~Program() {
  Signal(SIGKILL);
  if (!status_) waitpid(id_, nullptr, 0);
}

bool Program::AwaitOutput(std::string_view text) {
  const auto printed = [&] { return engine::files::Read(output_ / "out")->find(text) != std::string::npos; };
  PollUntil([&] { return printed() || !Running(); });
  // Looks once more, as the program may have printed the text just before it ended.
  return printed();
}

void Program::Signal(int signal) const {
  if (!status_) kill(id_, signal);
}

Finished Program::Wait() {
  PollUntil([this] { return !Running(); });
  // Does nothing if the program has ended. After a timeout `status_` is still empty, so the result
  // reports -SIGKILL and the destructor collects the process.
  Signal(SIGKILL);
  return {status_.value_or(-SIGKILL), *engine::files::Read(output_ / "out"), *engine::files::Read(output_ / "err")};
}

bool Program::Running() {
  if (int status = 0; !status_ && waitpid(id_, &status, WNOHANG) == id_) {
    // Exit status 3 is kept as 3, death by SIGKILL as -9.
    status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
  }
  return !status_;
}

}  // namespace support
