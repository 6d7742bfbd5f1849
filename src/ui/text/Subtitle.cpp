/*
 * Turns absolute time stamps into pauses, then walks through the lines in one routine that waits,
 * sets the text and restarts the typewriter. `Start` fills the pauses before it launches the
 * routine, which reads them by line index.
 */
#include "ui/text/Subtitle.h"

#include <numeric>

#include "core/log/DebugLog.h"
#include "core/tables/Localization.h"
#include "engine/scene/SceneObject.h"

namespace game {

void Subtitle::OnCreate() {
  _TypeWriter = GetComponent<FXTypeWriter>();
  _Text = GetComponent<UIText>();
}

void Subtitle::Start() {
  _TimeDelay.resize(timeStamp.size());
  // The first stamp is kept and each later one becomes its distance from the one before: 1, 3, 6
  // gives pauses of 1, 2, 3.
  std::adjacent_difference(timeStamp.begin(), timeStamp.end(), _TimeDelay.begin());
  if (!localizedID.empty()) StartRoutine(ShowLines());
}

engine::Routine Subtitle::ShowLines() {
  for (size_t line = 0; line < localizedID.size(); ++line) {
    if (line >= _TimeDelay.size() || !_Text) {
      DebugLog::Error("[Subtitle] \"{0}\" lacks its UIText or the time stamp of line {1}", name(), line);
      co_return;
    }
    co_await engine::Seconds{_TimeDelay[line]};
    if (line >= localizedID.size()) co_return;  // A script shortened the list meanwhile.
    _Text->setText(line < text.size() ? text[line] : Localization::text(localizedID[line]));
    if (_TypeWriter) _TypeWriter->Play();
  }
}

void Subtitle::Describe(meta::Class<Subtitle, engine::Component>& c) {
  c.Publish("Game.Effect");
  c.Field<&Subtitle::localizedID>("localizedID", Saved | Script);
  c.Field<&Subtitle::timeStamp>("timeStamp", Saved | Script);
  c.Field<&Subtitle::text>("text", Saved | Script);
}

}  // namespace game
