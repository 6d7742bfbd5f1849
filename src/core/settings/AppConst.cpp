/*
 * Backs the writable settings with one `Settings` service and registers the constants and settings
 * for scripts. The three accessors return references into that same object, so an assignment
 * through one is seen by every later reader.
 */
#include "core/settings/AppConst.h"

#include "engine/base/Service.h"
#include "engine/meta/Class.h"
#include "engine/platform/Application.h"

namespace game {
namespace {

struct Settings {
  std::string userId;
  std::string socketAddress;
  int socketPort = 0;
};

}  // namespace

std::string& AppConst::UserId() { return engine::Service<Settings>().userId; }
std::string& AppConst::SocketAddress() { return engine::Service<Settings>().socketAddress; }
int& AppConst::SocketPort() { return engine::Service<Settings>().socketPort; }

// With a data path of "/data" this gives "/data/VedUdir".
std::string AppConst::FrameworkRoot() { return engine::Application::dataPath() + '/' + AppName; }

void AppConst::Describe(meta::Class<AppConst>& c) {
  c.Publish("ClientFramework");
  c.Constant("ActionDatas", ActionDatas);
  c.Constant("AppArt", AppArt);
  c.Constant("AppName", AppName);
  c.Constant("AppPrefix", AppPrefix);
  c.Constant("AssetDir", AssetDir);
  c.Constant("BOOT_OBJ", BOOT_OBJ);
  c.Constant("ExtName", ExtName);
  c.Constant("LuaTempDir", LuaTempDir);
  c.Constant("PackAssets", PackAssets);
  c.StaticProperty<&FrameworkRoot>("FrameworkRoot");
  // A script may assign this, but the setter drops the value, so reading it back still gives 1.
  c.StaticProperty<&ResourceMode, &setResourceMode>("ResourceMode");
  c.StaticField<&UserId>("UserId");
  c.StaticField<&SocketAddress>("SocketAddress");
  c.StaticField<&SocketPort>("SocketPort");
}

}  // namespace game
