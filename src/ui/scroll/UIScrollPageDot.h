#pragma once

#include <vector>

#include "engine/ui/controls/Toggle.h"
#include "ui/scroll/UIScrollPage.h"

namespace game {

/// A row of toggles that shows the page of a `UIScrollPage`. It makes them each time the pages announce their count.
class UIScrollPageDot : public engine::Component {
 public:
  /// The parent of the dots.
  engine::Ref<engine::ToggleGroup> toggleGroup;
  /// One dot. Only the group that it names switches the other dots off.
  engine::AssetRef<engine::Toggle> togglePrefab;
  engine::Ref<UIScrollPage> pageView;

  void OnScrollPageChanged(int currentPageIndex) const;
  void OnScrollPageCountChanged(int count) { CreateToggleList(count); }
  void CreateToggleList(int count);
  engine::Ref<engine::Toggle> CreateToggle() const;

  static void Describe(meta::Class<UIScrollPageDot, Component>& c);

 protected:
  void Start() override;

 private:
  std::vector<engine::Ref<engine::Toggle>> toggleList;
};

}  // namespace game
