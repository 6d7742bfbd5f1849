#pragma once

#include <string>
#include <vector>

#include "ui/text/FXTypeWriter.h"
#include "ui/text/UIText.h"

namespace game {

/// Shows timed lines, once from its first frame, in the text on its object and through its typewriter.
class Subtitle : public engine::Component {
 public:
  std::vector<int> localizedID;   ///< One text id a line.
  std::vector<float> timeStamp;   ///< For each line, the seconds from the start.
  std::vector<std::string> text;  ///< Replaces the localized lines, index by index.

  static void Describe(meta::Class<Subtitle, engine::Component>& c);

 protected:
  void OnCreate() override;
  void Start() override;

 private:
  engine::Routine ShowLines();

  engine::Ref<FXTypeWriter> _TypeWriter;
  engine::Ref<UIText> _Text;
  std::vector<float> _TimeDelay;
};

}  // namespace game
