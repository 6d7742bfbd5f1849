#pragma once

#include <map>
#include <string>

namespace support {

/// The source files of a game: `files`, and of the least that a game needs to start whatever `files` lacks.
inline std::map<std::string, std::string> SmallGame(std::map<std::string, std::string> files = {}) {
  files.insert({
      {"lua/Main.lua", "GameApp = {}"},
      {"Datas/app.zqt", "DEFAULT_REGION=cn\nDEFAULT_LANGUAGE=zh\n"},
      {"Datas/localization_region.zqt", "code\tid\tname\tflag\tmoney\ncn\t1\t1\tflag\tCNY\n"},
      {"Datas/localization_language.zqt", "code\tid\tname\tfolder\ttranslation\nzh\t1\t1\tzh\tzh\n"},
      {"Datas/zh/localize.zqt", "id\ttext\n1\t中文\n"},
  });
  return files;
}

}  // namespace support
