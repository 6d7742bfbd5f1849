/*
 * Answers questions about the running device: touch position, network state, package path and the
 * display notch. For the notch it asks the host activity for a '#'-separated string, parses it and
 * keeps one rectangle per screen orientation in a shared Notch service. That service also holds
 * the flag behind the mIsNotchAble property. DescribeDevice publishes the functions on the meta
 * class.
 */
#include <map>

#include "core/files/PathUtil.h"
#include "core/log/DebugLog.h"
#include "core/text/Text.h"
#include "engine/base/Service.h"
#include "engine/platform/Application.h"
#include "engine/platform/HostActivity.h"
#include "engine/platform/Input.h"
#include "framework/util/Util.h"

namespace game {
namespace {

using engine::Application;
using engine::Rect;

struct Notch {
  bool present = false;
  std::map<engine::ScreenOrientation, Rect> insets;
};

// The order must match the fields in the host's answer, because these values index the split
// string. kNotchFields stays last so that it equals the number of fields needed.
enum NotchField { kFlag, kLeft, kTop, kRight, kBottom, kNotchFields };

}  // namespace

engine::Vector3 Util::GetTouchPos() {
  return engine::Input::touchCount() > 0 ? engine::Vector3(engine::Input::GetTouch(0).position) : engine::Vector3();
}

bool Util::NetAvailable() { return Application::reachability() != engine::Reachability::None; }

bool Util::IsWifi() { return Application::reachability() == engine::Reachability::LocalNetwork; }

std::string Util::AppContentPath() { return PathUtil::PackagePath(); }

std::string Util::NotchScreen() { return engine::HostActivity::Current().Call<std::string>("NotchScreen"); }

// Once an orientation has an entry, it is returned without asking the host again. An exception or
// an empty answer stores nothing, so the next call asks afresh.
Rect Util::GetAndroidSafeArea(engine::ScreenOrientation screenOrientation) {
  Notch& notch = engine::Service<Notch>();
  if (const auto known = notch.insets.find(screenOrientation); known != notch.insets.end()) return known->second;
  std::string answer;
  try {
    answer = NotchScreen();
  } catch (const std::exception& error) {
    DebugLog::Error("GetAndroidSafeArea Exception:{0}", error.what());
  }
  if (answer.empty()) return {};

  Rect& insets = notch.insets[screenOrientation];
  const std::vector<std::string_view> fields = Split(answer, '#');
  if (fields.size() < kNotchFields) return insets;
  // GetInt turns a field that is not a number into 0, so a malformed edge counts as no inset.
  const auto inset = [&](NotchField field) { return static_cast<float>(GetInt(fields[field])); };
  notch.present = GetBool(fields[kFlag]);
  // The rectangle carries four insets as its edges, not an area on the screen. Left 0, top 80,
  // right 0 and bottom 0 give minimum (0, 0) and maximum (0, 80).
  return insets = Rect::MinMax({inset(kLeft), inset(kBottom)}, {inset(kRight), inset(kTop)});
}

// Takes the first edge above zero in the order left, right, bottom, top; the 0, 80, 0, 0 case
// above yields 80.
float Util::FindNotchHight(Rect rect) {
  for (const float inset : {rect.xMin(), rect.xMax(), rect.yMin(), rect.yMax()}) {
    if (inset > 0) return inset;
  }
  return 0;
}

bool Util::mIsNotchAble() { return engine::Service<Notch>().present; }

void Util::setIsNotchAble(bool able) { engine::Service<Notch>().present = able; }

void Util::QuitGame() { Application::Quit(); }

void Util::DescribeDevice(meta::Class<Util>& c) {
  c.StaticProperty<&Util::NetAvailable>("NetAvailable");
  c.StaticProperty<&Util::IsWifi>("IsWifi");
  c.StaticProperty<&Util::mIsNotchAble, &Util::setIsNotchAble>("mIsNotchAble");
  c.Static<&Util::GetTouchPos>("GetTouchPos");
  c.Static<&Util::AppContentPath>("AppContentPath");
  c.Static<&Util::NotchScreen>("NotchScreen");
  c.Static<&Util::GetAndroidSafeArea>("GetAndroidSafeArea");
  c.Static<&Util::FindNotchHight>("FindNotchHight");
  c.Static<&Util::QuitGame>("QuitGame");
  c.Static<&Util::GotoMarket>("GotoMarket");
}

}  // namespace game
