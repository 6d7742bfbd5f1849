#pragma once

/// What both updaters do first.
namespace game {

/// Logs where the package, the local data, the logs and the configuration lie.
void LogFolders();

/// Reads the localization tables; logs a failure and answers false.
bool InitLocalization();

}  // namespace game
