/*
 * Gives action tests a live ActionManager that reads its files from a map of strings, so that a
 * test can write an action, play it and move time on by exact amounts. Write and TrackOf build the
 * XML, WriteFile stores it and makes the manager reload, Play starts it and Advance runs the
 * logic. A file has to be written before it is played.
 */
#pragma once

#include <functional>
#include <map>
#include <string>

#include "actions/Register.h"
#include "actions/timeline/ActionManager.h"
#include "support/GameTest.h"

namespace game {

/// A running action manager whose files are texts in memory.
class ActionTest : public support::GameTest {
 protected:
  ActionTest() {
    RegisterActions();
    SceneObject& holder = SceneObject::New("ActionManager");
    // The holder sleeps while the loader is set, so that the manager has its files by the time it
    // becomes active.
    holder.SetActive(false);
    holder.AddComponent<ActionManager>().SetResLoader(files_);
    holder.SetActive(true);
  }

  static ActionManager& manager() { return *ActionManager::Ins(); }

  void WriteFile(const std::string& name, std::string xml) {
    files_->texts[name] = std::move(xml);
    // Without the reload, a file written again under the same name could still play from its
    // earlier text.
    manager().ReloadActionResource();
  }

  /// Writes an action of `seconds` from its track elements; `lists` stands beside the timeline.
  void Write(const std::string& name, double seconds, std::string_view tracks, std::string_view lists = "") {
    WriteFile(name, fmt::format(R"(<Project>{}<Action length="{}" loop="false">{}</Action></Project>)", lists, seconds,
                                tracks));
  }

  /// An enabled track element.
  static std::string TrackOf(std::string_view eventType, std::string_view content, std::string_view attributes = "") {
    return fmt::format(R"(<Track eventType="{}" enabled="true" {}>{}</Track>)", eventType, attributes, content);
  }

  static ActionHandle Play(std::string_view name, const std::vector<Ref<SceneObject>>& objects = {},
                           bool stopConflicts = false) {
    return manager().PlayAction(name, true, stopConflicts, objects);
  }

  static void Advance(int milliseconds, int steps = 1) {
    // Each step is an update of its own: Advance(100, 3) makes three updates of 100 ms, not one of
    // 300.
    for (int step = 0; step < steps; ++step) manager().UpdateLogic(milliseconds);
  }

 private:
  struct Files : AssetLoader {
    void Init() override {}
    std::optional<CBinaryObject> LoadZub(const std::string& fileName) override {
      // A name nobody wrote gives no file. The check also keeps operator[] from adding an empty
      // entry for it.
      return texts.contains(fileName) ? std::optional(CBinaryObject{texts[fileName]}) : std::nullopt;
    }
    std::map<std::string, std::string> texts;
  };

  AssetRef<Files> files_ = engine::Make<Files>();
};

}  // namespace game
