/*
 * Checks how preferences survive in a file and how a FileLock beside it behaves, including full
 * disks, read-only disks and damaged files. Launch plays a restart of the program by putting a new
 * engine on the same path, and Save changes one number and flushes it. The tests then compare the
 * file's content, the values that come back and the errors that were logged.
 */
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>

#include "Engine/Storage/FileLock.h"
#include "Engine/Storage/FileStorage.h"
#include "Support/EngineTest.h"

namespace dizerod {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

class StorageTest : public EngineTest {
 protected:
  ~StorageTest() override { fs::remove_all(folder); }

  static fs::path MakeFolder() {
    std::string pattern = testing::TempDir() + "dizerod-XXXXXX";
    // mkdtemp fills in the X's in place, so it needs a writable buffer. The path is made from its
    // result before that buffer goes.
    return mkdtemp(pattern.data());
  }

  static std::string ContentOf(const std::string& file) {
    std::ifstream stream(file);
    return {std::istreambuf_iterator<char>(stream), {}};
  }

  Preferences& Launch() {
    // The old engine ends before the new one opens the same file. References from an earlier
    // Launch are dead from here on.
    engine.reset();
    engine = std::make_unique<Engine>(EngineSettings{.storage = std::make_shared<FileStorage>(path)});
    return engine->preferences;
  }

  static void Save(Preferences& preferences, int stage) {
    preferences.SetInt("stage", stage);
    preferences.Flush();
  }

  fs::path folder = MakeFolder();
  std::string path = folder / "preferences.json";
};

TEST_F(StorageTest, OnlyWhatWasFlushedComesBack) {
  const std::string story = "Coração" + std::string(10000, '!');
  Preferences& first = Launch();
  first.SetString("story", story);
  Save(first, 3);
  // Never flushed, so the restart must bring back 3 and not 4.
  first.SetInt("stage", 4);

  const Preferences& second = Launch();
  EXPECT_EQ(second.GetString("story"), story);
  EXPECT_EQ(second.GetInt("stage"), 3);
}

TEST_F(StorageTest, AFailedWriteLeavesTheOldFileAndIsMadeGoodByTheNext) {
  Preferences& preferences = Launch();
  Save(preferences, 1);
  const std::string old = ContentOf(path);

  // Writes to /dev/full fail for want of space. Putting it in place of the temporary file makes
  // the save fail before the real file is touched.
  fs::create_symlink("/dev/full", path + ".tmp");
  Save(preferences, 2);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("No space left")));
  EXPECT_EQ(ContentOf(path), old);

  fs::remove(path + ".tmp");
  // No value is set again: the flush itself has to write the 2 that failed before.
  preferences.Flush();
  EXPECT_EQ(Launch().GetInt("stage"), 2);
}

TEST_F(StorageTest, EveryDamagedFileIsKept) {
  // Cut off, valid JSON but not an object, and nested a hundred deep. The map sorts its keys, so
  // the suffixes come in the same order in which the launches hand them out.
  const std::map<std::string, std::string> damaged{
      {".damaged", R"({"stage": )"},
      {".damaged.2", "[1]"},
      {".damaged.3", R"({"stage": )" + std::string(100, '[') + std::string(100, ']') + "}"}};
  for (const auto& [suffix, text] : damaged) {
    std::ofstream(path) << text;
    Preferences& preferences = Launch();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(path + suffix)));
    EXPECT_FALSE(preferences.HasKey("stage"));
    Save(preferences, 7);
    EXPECT_EQ(Launch().GetInt("stage"), 7);
  }
  // Checked once all three exist, so that a later damaged file can't have replaced an earlier one
  // unnoticed.
  for (const auto& [suffix, text] : damaged) EXPECT_EQ(ContentOf(path + suffix), text);
}

TEST_F(StorageTest, AnEntryOfAnotherKindAloneIsSetAside) {
  // Neither true nor 1.5 is kept under its key; each moves as text to its key with ".damaged". For
  // the note that name is taken, so 1.5 goes to "note.damaged.2" and the older text stays.
  std::ofstream(path) << R"({"audio-muted": true, "stage": 3, "note": 1.5, "note.damaged": "older"})";
  Preferences& preferences = Launch();
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("'audio-muted'"), HasSubstr("'note'")));
  EXPECT_EQ(preferences.GetInt("stage"), 3);
  EXPECT_FALSE(preferences.HasKey("audio-muted"));
  EXPECT_EQ(preferences.GetString("audio-muted.damaged"), "true");
  EXPECT_EQ(preferences.GetString("note.damaged"), "older");
  EXPECT_EQ(preferences.GetString("note.damaged.2"), "1.5");
  EXPECT_FALSE(fs::exists(path + ".damaged"));

  Save(preferences, 4);
  EXPECT_EQ(Launch().GetString("audio-muted.damaged"), "true");
}

TEST_F(StorageTest, AFullDiskFailsSavesUntilThereIsRoomAndEachRunOfFailuresCounts) {
  const std::unique_ptr<TinyDisk> disk = TinyDisk::Mount(64);
  if (!disk) GTEST_SKIP() << "mounting a file system takes root";
  path = disk->folder + "/preferences.json";
  const std::string filler = disk->folder + "/filler";
  // An ofstream doesn't throw when a write fails, so the filler simply takes whatever room is
  // left.
  const auto fill = [&filler] { std::ofstream(filler) << std::string(64 * 1024, '!'); };
  Preferences& preferences = Launch();
  Save(preferences, 1);
  const std::string old = ContentOf(path);

  fill();
  // Two failed saves log two errors but form one run, so the counter stays at 1. It reaches 2 only
  // after a save has worked and another has failed.
  Save(preferences, 2);
  Save(preferences, 3);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("No space left"), HasSubstr("No space left")));
  EXPECT_EQ(ContentOf(path), old);
  EXPECT_EQ(preferences.SaveFailures(), 1);

  fs::remove(filler);
  Save(preferences, 4);
  EXPECT_EQ(preferences.SaveFailures(), 1);
  fill();
  Save(preferences, 5);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("No space left")));
  EXPECT_EQ(preferences.SaveFailures(), 2);
  fs::remove(filler);
  EXPECT_EQ(Launch().GetInt("stage"), 4);
}

TEST_F(StorageTest, AFolderThatBecameReadOnlyKeepsItsSaveAndItsLock) {
  const std::unique_ptr<TinyDisk> disk = TinyDisk::Mount(64);
  if (!disk) GTEST_SKIP() << "mounting a file system takes root";
  path = disk->folder + "/preferences.json";
  Save(Launch(), 5);
  // Taken and dropped at once, to leave a lock file behind: the disk can still lock an existing
  // file once it is read-only, but can't create the ".other" one.
  FileLock::TryTake(path + ".lock");
  disk->MakeReadOnly();

  const std::optional<FileLock> lock = FileLock::TryTake(path + ".lock");
  EXPECT_TRUE(lock);
  EXPECT_FALSE(FileLock::TryTake(path + ".lock"));
  EXPECT_THAT(ErrorOf([&] { FileLock::TryTake(path + ".other"); }), HasSubstr("Read-only"));
  Preferences& preferences = Launch();
  EXPECT_EQ(preferences.GetInt("stage"), 5);
  Save(preferences, 6);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Read-only")));
  EXPECT_EQ(preferences.SaveFailures(), 1);
}

TEST_F(StorageTest, AnUnreadableFileIsNeverOverwritten) {
  // A link to itself, because permissions would not stop root.
  fs::create_symlink(path, path);
  // Reading fails at launch, and after that the save is refused as well. A save that renamed a new
  // file over the path would have replaced the link.
  Save(Launch(), 1);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Can't read"), HasSubstr("Can't save")));
  EXPECT_TRUE(fs::is_symlink(path));
}

TEST_F(StorageTest, ADamagedFileThatCannotBeMovedIsNeverOverwritten) {
  // The longest name that leaves room for ".tmp", and so none for ".damaged".
  path = folder / std::string(251, 'p');
  // 251 characters and ".tmp" make 255, the usual limit for a name; with ".damaged" it would be
  // 259. The file can't be set aside, so saving must leave it alone.
  std::ofstream(path) << "{";
  Save(Launch(), 1);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Can't read"), HasSubstr("Can't save")));
  EXPECT_EQ(ContentOf(path), "{");
}

TEST_F(StorageTest, ALockIsHeldByOneOpenFileAndByNoProgramStartedMeanwhile) {
  std::optional<FileLock> lock = FileLock::TryTake(path + ".lock");
  ASSERT_TRUE(lock);
  // Refused even within the same process, because the lock belongs to the open file.
  EXPECT_FALSE(FileLock::TryTake(path + ".lock"));

  // As a browser would be, opened from the title.
  pid_t program = 0;
  std::array<char*, 3> arguments{const_cast<char*>("sleep"), const_cast<char*>("60"), nullptr};
  ASSERT_EQ(posix_spawnp(&program, "sleep", nullptr, nullptr, arguments.data(), environ), 0);
  // A started program inherits files that aren't marked to close on exec. Had it got this one, the
  // lock would still be held while it sleeps.
  lock.reset();
  EXPECT_TRUE(FileLock::TryTake(path + ".lock"));
  // Ends the sleep early, and waiting for it leaves no dead process behind.
  kill(program, SIGKILL);
  waitpid(program, nullptr, 0);
}

}  // namespace
}  // namespace dizerod
