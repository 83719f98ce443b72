#include "engine/paths.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "base/static_state.h"
#include "engine/log.h"

namespace engine {

namespace {
struct PathState {
  std::string content = NONOQUEST_CONTENT_DIR;
  std::string data;
};
PathState& S() {
  static PathState s;
  return s;
}
std::string DefaultDataFolder() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && *xdg) return std::string(xdg) + "/nonoquest";
  const char* home = std::getenv("HOME");
  return std::string(home && *home ? home : ".") + "/.local/share/nonoquest";
}
}  // namespace

const std::string& Paths::ContentRoot() { return S().content; }
void Paths::SetContentRoot(std::string root) { S().content = std::move(root); }
std::string Paths::StreamingAssets() { return S().content + "/StreamingAssets"; }

const std::string& Paths::DataFolder() {
  if (S().data.empty()) S().data = DefaultDataFolder();
  return S().data;
}
void Paths::SetDataFolder(std::string folder) { S().data = std::move(folder); }

std::string Paths::InstalledContentFor(const std::string& programPath) {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (programPath.empty()) return {};
  const fs::path program = fs::absolute(programPath, ec);
  if (ec) return {};
  const fs::path content = (program.parent_path() / ".." / "share" / "nonoquest").lexically_normal();
  if (!fs::is_regular_file(content / "Tweak.json", ec)) return {};
  return content.string();
}

std::string Paths::ProgramPath(const std::string& fallback) {
  std::error_code ec;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec || self.empty() ? fallback : self.string();
}

bool Paths::ResolveInside(const std::string& root, const std::string& relative, std::string& out) {
  bool bad = relative.empty() || relative.front() == '/' || relative.find('\\') != std::string::npos ||
             relative.find('\0') != std::string::npos;
  if (!bad) {
    for (const auto& part : std::filesystem::path(relative))
      if (part == "..") bad = true;
  }
  if (bad) {
    Log::Error("Refused a path outside the content root: \"{0}\"", relative);
    return false;
  }
  out = root + "/" + relative;
  return true;
}

void Paths::Reset() { S() = PathState{}; }

bool ReadWholeFile(const std::string& path, std::string& out, std::string* reason) {
  auto fail = [reason](std::string why) {
    if (reason) *reason = std::move(why);
    return false;
  };
  // Opened without blocking and checked on the open descriptor: a FIFO in the file's place must
  // not hang the start, and a device must not be read for ever.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return fail(std::strerror(errno));
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return fail("not a regular file");
  }
  if (static_cast<unsigned long long>(st.st_size) > MAX_FILE_BYTES) {
    ::close(fd);
    return fail(Log::Format("larger than {0} bytes", MAX_FILE_BYTES));
  }
  std::string data;
  data.reserve(static_cast<size_t>(st.st_size));
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      const std::string why = std::strerror(errno);
      ::close(fd);
      return fail(why);
    }
    if (n == 0) break;
    // The file may grow while it is read; the limit holds all the same.
    if (data.size() + static_cast<size_t>(n) > MAX_FILE_BYTES) {
      ::close(fd);
      return fail(Log::Format("larger than {0} bytes", MAX_FILE_BYTES));
    }
    data.append(buffer, static_cast<size_t>(n));
  }
  ::close(fd);
  out = std::move(data);
  return true;
}

bool WriteWholeFileAtomic(const std::string& path, const std::string& data) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path target(path);
  if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
  const std::string temp = path + ".tmp";
  {
    std::FILE* f = std::fopen(temp.c_str(), "wb");
    if (!f) {
      Log::Error("Cannot write {0}.", temp);
      return false;
    }
    const bool ok = std::fwrite(data.data(), 1, data.size(), f) == data.size() && std::fflush(f) == 0;
    std::fclose(f);
    if (!ok) {
      Log::Error("Cannot write {0}.", temp);
      fs::remove(temp, ec);
      return false;
    }
  }
  fs::rename(temp, target, ec);
  if (ec) {
    Log::Error("Cannot replace {0}: {1}", path, ec.message());
    fs::remove(temp, ec);
    return false;
  }
  return true;
}

}  // namespace engine

// Reset with the rest of the process-wide state (base/static_state.h).
static const base::StaticState::Registration kPathsState{"Paths", base::StaticState::PATHS,
                                                         [] { engine::Paths::Reset(); }};
