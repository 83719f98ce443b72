#include "persistence/save_file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>

#include "base/static_state.h"
#include "engine/log.h"
#include "engine/paths.h"

namespace {
SaveFile::StepHook& Hook() {
  static SaveFile::StepHook hook;
  return hook;
}

int RunHook(SaveFile::Step step, const std::string& file) { return Hook() ? Hook()(step, file) : SaveFile::GO; }

std::string Folder(const std::string& path) {
  const std::filesystem::path p(path);
  return p.has_parent_path() ? p.parent_path().string() : std::string(".");
}

bool WriteAll(int fd, const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = EIO;
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

// The renames in the folder reach the disk only once the folder itself is synced. Failing here
// is not failing the write; the caller decides what to say.
bool SyncFolder(const std::string& folder) {
  const int verdict = RunHook(SaveFile::Step::SyncFolder, folder);
  if (verdict == SaveFile::SKIP || verdict == SaveFile::STOP) return true;
  if (verdict > 0) return errno = verdict, false;
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool ok = ::fsync(fd) == 0;
  const int saved = errno;
  ::close(fd);
  errno = saved;
  return ok;
}

// A number no other live writer uses for its temporary files: the process and a counter.
std::string TemporaryName(const std::string& target) {
  static unsigned counter = 0;
  return target + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(++counter);
}

std::string Failure(const std::string& file, int error) { return file + ": " + std::strerror(error); }
}  // namespace

void SaveFile::SetStepHook(StepHook hook) { Hook() = std::move(hook); }

SaveFile::Contents SaveFile::ReadAt(const std::string& path) {
  Contents c;
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) {
    if (errno == ENOENT) return c;
    c.kind = Contents::Kind::Unreadable;
    c.reason = std::strerror(errno);
    return c;
  }
  if (!engine::ReadWholeFile(path, c.bytes, &c.reason)) {
    c.kind = Contents::Kind::Unreadable;
    c.bytes.clear();
    return c;
  }
  c.kind = Contents::Kind::Read;
  return c;
}

std::string SaveFile::AsideName(const std::string& why, int attempt) const {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  ::localtime_r(&now, &local);
  char stamp[32] = "00000000-000000";
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  std::string name = _path + "." + why + "-" + stamp;
  if (attempt > 1) name += "-" + std::to_string(attempt);
  return name;
}

std::string SaveFile::MoveAside(const std::string& why, std::string& reason) const {
  for (int attempt = 1; attempt <= 1000; ++attempt) {
    const std::string aside = AsideName(why, attempt);
    // A hard link cannot replace a file that is there, so no name is ever taken twice; folders
    // and file systems without links fall back to a rename after a look.
    if (::link(_path.c_str(), aside.c_str()) == 0) {
      ::unlink(_path.c_str());
      SyncFolder(Folder(_path));
      return aside;
    }
    if (errno == EEXIST) continue;
    struct stat st {};
    if (::lstat(aside.c_str(), &st) == 0) continue;
    if (::rename(_path.c_str(), aside.c_str()) == 0) {
      SyncFolder(Folder(_path));
      return aside;
    }
    reason = std::strerror(errno);
    return {};
  }
  reason = "every name for it is taken";
  return {};
}

std::string SaveFile::CopyAside(const std::string& bytes, const std::string& why, std::string& reason) const {
  for (int attempt = 1; attempt <= 1000; ++attempt) {
    const std::string aside = AsideName(why, attempt);
    const int fd = ::open(aside.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0 && errno == EEXIST) continue;
    if (fd < 0) {
      reason = Failure(aside, errno);
      return {};
    }
    const int verdict = RunHook(Step::SyncTemp, aside);
    const bool ok = WriteAll(fd, bytes) && (verdict == SKIP || ::fsync(fd) == 0);
    const int error = errno;
    ::close(fd);
    if (!ok) {
      ::unlink(aside.c_str());
      reason = Failure(aside, error);
      return {};
    }
    SyncFolder(Folder(_path));
    return aside;
  }
  reason = "every name for it is taken";
  return {};
}

bool SaveFile::ReplaceOne(const std::string& target, const std::string& bytes, std::string& reason) const {
  const std::string temp = TemporaryName(target);
  // Each step: the hook may stop the write there, fail the step with an error, or skip a sync.
  int verdict = RunHook(Step::CreateTemp, temp);
  if (verdict == STOP) return false;
  const int fd =
      verdict > 0 ? (errno = verdict, -1) : ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) {
    reason = Failure(temp, errno);
    return false;
  }
  auto fail = [&](int error) {
    ::close(fd);
    ::unlink(temp.c_str());
    reason = Failure(temp, error);
    return false;
  };
  verdict = RunHook(Step::WriteTemp, temp);
  if (verdict == STOP) return ::close(fd), false;
  if (verdict > 0 || !WriteAll(fd, bytes)) return fail(verdict > 0 ? verdict : errno);
  verdict = RunHook(Step::SyncTemp, temp);
  if (verdict == STOP) return ::close(fd), false;
  if (verdict > 0 || (verdict != SKIP && ::fsync(fd) != 0)) return fail(verdict > 0 ? verdict : errno);
  if (::close(fd) != 0) {
    const int error = errno;
    ::unlink(temp.c_str());
    reason = Failure(temp, error);
    return false;
  }
  verdict = RunHook(Step::RenameTemp, target);
  if (verdict == STOP) return false;
  if (verdict > 0 || ::rename(temp.c_str(), target.c_str()) != 0) {
    const int error = verdict > 0 ? verdict : errno;
    ::unlink(temp.c_str());
    reason = Failure(target, error);
    return false;
  }
  return true;
}

bool SaveFile::Replace(const std::string& bytes, const std::string* previous, std::string& reason) const {
  reason.clear();
  std::error_code ec;
  std::filesystem::create_directories(Folder(_path), ec);  // a failure shows in the first step
  if (previous && !ReplaceOne(BackupPath(), *previous, reason)) return false;
  if (!ReplaceOne(_path, bytes, reason)) return false;
  // The new save is in place; only its surviving a power cut is in doubt.
  if (!SyncFolder(Folder(_path)))
    engine::Log::Warning("Could not sync the folder of {0} ({1}); the save may not survive a power cut.", _path,
                         std::strerror(errno));
  return true;
}

void SaveFile::RemoveStaleTemporaries() const {
  namespace fs = std::filesystem;
  std::error_code ec;
  const std::string stem = fs::path(_path).filename().string();
  for (fs::directory_iterator it(Folder(_path), ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    const size_t mark = name.find(".tmp-");
    if (name.rfind(stem, 0) != 0 || mark == std::string::npos) continue;
    const long pid = std::strtol(name.c_str() + mark + 5, nullptr, 10);
    // A writer that is still running may be about to rename its file: only the dead's go.
    if (pid <= 0 || pid == ::getpid() || ::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;
    std::error_code ignored;
    fs::remove(it->path(), ignored);
  }
}

// Reset with the rest of the process-wide state (base/static_state.h).
static const base::StaticState::Registration kSaveFileState{"SaveFile", base::StaticState::PATHS,
                                                            [] { SaveFile::SetStepHook(nullptr); }};
