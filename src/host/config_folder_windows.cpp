#include <windows.h>

#include <string>

#include "host/config_folder.h"

namespace zembrolt {

namespace {

// An environment variable in UTF-8, whatever the code page; "" when unset.
std::string environmentUtf8(const wchar_t* name) {
  wchar_t value[MAX_PATH * 4];
  const DWORD length = GetEnvironmentVariableW(name, value, std::size(value));
  if (length == 0 || length >= std::size(value)) return "";
  const int bytes = WideCharToMultiByte(CP_UTF8, 0, value, length, nullptr, 0,
                                        nullptr, nullptr);
  std::string text(bytes, '\0');
  WideCharToMultiByte(CP_UTF8, 0, value, length, text.data(), bytes, nullptr,
                      nullptr);
  return text;
}

}  // namespace

std::string configFilePath(std::string_view name) {
  const std::string appData = environmentUtf8(L"APPDATA");
  if (appData.empty()) return "";
  return appData + "\\zembrolt\\" + std::string(name);
}

std::string configFileUsualPath(std::string_view name) {
  return "%APPDATA%\\zembrolt\\" + std::string(name);
}

const char* configFolderMissing() { return "no APPDATA"; }

}  // namespace zembrolt
