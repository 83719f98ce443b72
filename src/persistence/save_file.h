#pragma once
// The save on disk, as files: save.json, its backup save.json.bak, and the copies kept aside.
// It knows nothing of what a save holds; the save record decides what is sound.
//
// A write never leaves half a file: the new text goes to a temporary file named for this writer
// (so two games on one folder never rename each other's), is synced, and is renamed over the
// save; the folder is synced after. The save it replaces becomes the backup first, written the
// same way, so at every instant save.json is a whole save and the backup a whole earlier one.
// Nothing the player might want back is overwritten: files are kept aside under a new name with
// the reason and the time ("save.json.damaged-20250314-091502"), never over another file.
#include <functional>
#include <string>

class SaveFile {
 public:
  // The steps of a write, in order, as a test's hook sees them (with the file each acts on).
  // Copies kept aside are synced as SyncTemp, and every sync of the folder is SyncFolder.
  enum class Step { CreateTemp, WriteTemp, SyncTemp, RenameTemp, SyncFolder };
  // What a hook returns: go on, or an errno value the step then fails with, or one of these.
  static constexpr int GO = 0;
  static constexpr int STOP = -1;  // the write ends there, files as they are, as if the game died
  static constexpr int SKIP = -2;  // a sync step is left out (keeps long test walks quick)
  using StepHook = std::function<int(Step step, const std::string& file)>;
  // Process-wide, for tests; an empty hook lets every step run.
  static void SetStepHook(StepHook hook);

  struct Contents {
    enum class Kind { Missing, Unreadable, Read };
    Kind kind = Kind::Missing;
    std::string bytes;   // when Read
    std::string reason;  // when Unreadable
  };

  explicit SaveFile(std::string path) : _path(std::move(path)) {}
  const std::string& Path() const { return _path; }
  std::string BackupPath() const { return _path + ".bak"; }

  // Missing only when nothing at all is at the path; a folder, a device or a file the game may
  // not open is Unreadable, with the reason.
  Contents Read() const { return ReadAt(_path); }
  Contents ReadBackup() const { return ReadAt(BackupPath()); }

  // Moves whatever is at the save path aside as "<save>.<why>-<local time>" (with "-2", "-3"...
  // when that name is taken). The new path, or empty with `reason` set when it could not move.
  std::string MoveAside(const std::string& why, std::string& reason) const;
  // Writes `bytes` to a new file beside the save named as MoveAside names; same results.
  std::string CopyAside(const std::string& bytes, const std::string& why, std::string& reason) const;

  // Replaces the save with `bytes`. With `previous`, the backup is first replaced with it. On
  // failure the file at the save path is the one before, and `reason` names the file and the
  // error; false too when a hook stopped the write (`reason` empty).
  bool Replace(const std::string& bytes, const std::string* previous, std::string& reason) const;

  // Removes temporary files beside the save left by writers that are no longer running.
  void RemoveStaleTemporaries() const;

 private:
  static Contents ReadAt(const std::string& path);
  // Writes `bytes` to `target` through this writer's temporary file.
  bool ReplaceOne(const std::string& target, const std::string& bytes, std::string& reason) const;
  std::string AsideName(const std::string& why, int attempt) const;
  std::string _path;
};
