#pragma once
// A save folder of the bench's own, empty at the start and gone at the end, so a figure never
// depends on the developer's own save (a full bag, for one, stops the drops).
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "engine/paths.h"

class FreshDataFolder {
 public:
  explicit FreshDataFolder(const std::string& name)
      : _path(std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()))) {
    std::error_code ec;
    std::filesystem::remove_all(_path, ec);
    std::filesystem::create_directories(_path, ec);
    engine::Paths::SetDataFolder(_path.string());
  }
  ~FreshDataFolder() {
    std::error_code ec;
    std::filesystem::remove_all(_path, ec);
  }
  FreshDataFolder(const FreshDataFolder&) = delete;
  FreshDataFolder& operator=(const FreshDataFolder&) = delete;

 private:
  std::filesystem::path _path;
};
