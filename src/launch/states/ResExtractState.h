#pragma once

#include "core/frame/CCoroutineMgr.h"
#include "core/states/IState.h"

namespace game {

/// A newer application has been installed: drops what was downloaded for the old one and starts from its package.
class ResExtractState : public BaseState {
 public:
  void OnStateEnter() override;
  void OnStateLeave() override;

  static void Describe(meta::Class<ResExtractState, BaseState>& c);

 private:
  CCoroutineMgr::Started extraction_;
};

}  // namespace game
