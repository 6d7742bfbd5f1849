/*
 * Gives scripts printing, quitting, error reports, per-frame beats and coroutine waits. The
 * startup script receives the Services object as its argument, builds the Lua side on the methods
 * that Describe registers, and returns three functions that run the beats. A wait passes a Lua
 * closure to one of the After methods, which starts a routine on the host; when the routine is
 * done it calls the closure, and that resumes the coroutine. Errors from beats and coroutines are
 * reported to the log, so the other functions of a beat still run.
 */
#include "engine/lua/Services.h"

#include "engine/platform/Application.h"
#include "engine/platform/Time.h"

namespace lua {
namespace {

// Takes its parameters by value because they live on in the coroutine's frame, after the caller's
// own have gone.
template <class Wait>
engine::Routine Waiting(Wait wait, int times, Function wake) {
  // The function turns false once its Lua state closes, which ends the remaining rounds early; the
  // call below then does nothing.
  for (int i = 0; i < times && wake; ++i) co_await wait;
  wake.Call();
}

}  // namespace

// Library functions are taken into locals first, so later replacements by scripts do not affect
// this code. A function added during a beat's run joins the next run, since the current one keeps
// its old list; a removed one is skipped at once through its flag. In wait, the closure may be
// called before the coroutine yields; woken then makes wait return without yielding. If a thread
// is resumed early and waits again, its ticket changes from A to B, so the late call for A finds B
// and wakes nobody.
const char* const Services::kStartupScript = R"lua(
local services = ...
local create, resume, running, status, yield =
  coroutine.create, coroutine.resume, coroutine.running, coroutine.status, coroutine.yield
local concat, traceback = table.concat, debug.traceback
local error, pcall, select, tostring, type, xpcall = error, pcall, select, tostring, type, xpcall

function print(...)
  local parts = { ... }
  for i = 1, select("#", ...) do parts[i] = tostring(parts[i]) end
  services:Print(concat(parts, "\t"))
end

function os.exit()
  services:Quit()
end

local function check(value, name)
  if type(value) ~= "function" then error(name .. ": expected a function, got " .. type(value), 3) end
end

-- Beats: lists of functions that run every frame. A list is replaced, never changed, so a run keeps its own.

local function Beat(name)
  local beat, entries = {}, {}

  local function without(fn, owner)
    local kept = {}
    for i = 1, #entries do
      local entry = entries[i]
      if entry.fn == fn and entry.owner == owner then entry.removed = true else kept[#kept + 1] = entry end
    end
    return kept
  end

  -- With an owner, `fn` gets it as its first argument. Adding a function again moves it to the end.
  function beat:Add(fn, owner)
    check(fn, name .. ":Add")
    entries = without(fn, owner)
    entries[#entries + 1] = { fn = fn, owner = owner }
  end

  function beat:Remove(fn, owner)
    entries = without(fn, owner)
  end

  -- xpcall passes no arguments, and a closure per call would be garbage every frame.
  local current, first, second, trace
  local function call()
    if current.owner == nil then return current.fn(first, second) end
    return current.fn(current.owner, first, second)
  end
  local function note(message)
    trace = traceback("", 2):sub(2)
    return tostring(message)
  end

  _G[name] = beat
  return function(a, b)
    local list = entries
    for i = 1, #list do
      if not list[i].removed and services:IsServing() then
        current, first, second = list[i], a, b
        local ok, message = xpcall(call, note)
        if not ok then services:Report(message, trace or "") end
      end
    end
    current = nil
  end
end

-- Coroutine waits. Each wait has a ticket, so that one that was stopped or overtaken wakes nobody.

local tickets = setmetatable({}, { __mode = "k" })
local stopped = setmetatable({}, { __mode = "k" })

local function run(thread, ...)
  local ok, message = resume(thread, ...)
  if not ok then services:Report(tostring(message), traceback(thread)) end
end

local function wait(name, after, amount)
  local thread, ticket = running(), {}
  if not thread then error("only a coroutine can wait; see coroutine.start", 3) end
  local woken, asleep = false, false
  local ok, message = pcall(after, services, amount, function()
    woken = true
    if asleep and tickets[thread] == ticket and not stopped[thread] and status(thread) == "suspended" then run(thread) end
  end)
  -- The script called the wait, not the service behind it.
  if not ok then
    message = tostring(message)
    error(name .. ": " .. (message:match("argument 1: (.*)$") or message:match("^[%w_.]+: (.*)$") or message), 3)
  end
  if woken then return end
  tickets[thread], asleep = ticket, true
  yield()
  tickets[thread] = nil
end

function coroutine.start(fn, ...)
  check(fn, "coroutine.start")
  local thread = create(fn)
  run(thread, ...)
  return thread
end

function coroutine.stop(thread)
  if thread then stopped[thread] = true end
end

function coroutine.wait(seconds) wait("coroutine.wait", services.AfterSeconds, seconds or 0) end
function coroutine.step(frames) wait("coroutine.step", services.AfterFrames, frames or 1) end
function coroutine.waitEndOfFrame() wait("coroutine.waitEndOfFrame", services.AfterDrawing, 1) end
function coroutine.await(operation) wait("coroutine.await", services.AfterOperation, operation) end

return { update = Beat("UpdateBeat"), lateUpdate = Beat("LateUpdateBeat"), fixedUpdate = Beat("FixedUpdateBeat") }
)lua";

template <class Wait>
void Services::After(Wait wait, int times, Function wake) {
  // At least one round is waited, so coroutine.step(0) acts like coroutine.step(1).
  host_->StartRoutine(Waiting(std::move(wait), std::max(times, 1), std::move(wake)));
}

void Services::Describe(meta::Class<Services, Object>& c) {
  using engine::Log;
  using Self = Services&;
  c.Method("Print", [](Self, std::string text) { Log::Write(engine::LogKind::Info, std::move(text)); });
  c.Method("Report", [](Self, std::string text, std::string trace) {
    Log::Write(engine::LogKind::Exception, std::move(text), std::move(trace));
  });
  c.Method("Quit", [](Self) { engine::Application::Quit(); });
  // A beat asks this before each function, so the rest of the list is skipped if one of them ends
  // the service.
  c.Method("IsServing", [](Self self) { return static_cast<bool>(self.script_); });
  c.Method("AfterSeconds", [](Self self, double time, Function wake) {
    // The delay is checked before a routine starts, so an exception from the check reaches the
    // pcall in wait and is raised again under the name coroutine.wait.
    self.After(engine::Seconds{engine::Time::CheckedDelay(time)}, 1, wake);
  });
  c.Method("AfterFrames", [](Self self, int frames, Function wake) { self.After(engine::NextFrame{}, frames, wake); });
  c.Method("AfterDrawing",
           [](Self self, int frames, Function wake) { self.After(engine::EndOfFrame{}, frames, wake); });
  // Taken as an AssetRef rather than a plain pointer, so the waiting routine has a reference of
  // its own to the operation.
  c.Method("AfterOperation", [](Self self, engine::AssetRef<engine::Operation> operation, Function wake) {
    self.After(operation, 1, wake);
  });
}

}  // namespace lua
