/*
 * Keeps the preferences as one file that is replaced whole. Write puts the new text in a draft
 * beside it, forces that to the disk and only then renames it over the old file; SetAside moves a
 * damaged file to a free name by the same rename. A file that does not exist reads as nothing, and
 * other failures throw with the path and the system's reason.
 */
#include "Engine/Storage/FileStorage.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "Engine/Core/Error.h"

namespace dizerod {
namespace {

using File = std::unique_ptr<std::FILE, decltype(&std::fclose)>;

File Open(const std::string& path, const char* mode) {
  return {std::fopen(path.c_str(), mode), &std::fclose};
}

Error Failure(const std::string& path) {
  return Error("{}: {}", path, std::strerror(errno));
}

void WriteToDisk(const std::string& path, const std::string& text) {
  const File file = Open(path, "wb");
  // The flush hands the library's buffer to the system, and must come before fsync, which sees
  // only what the system has.
  if (!file || std::fwrite(text.data(), 1, text.size(), file.get()) != text.size() ||
      std::fflush(file.get()) != 0 || fsync(fileno(file.get())) != 0) {
    throw Failure(path);
  }
}

// Until its folder is synced, a rename may be undone by a power cut.
void Move(const std::string& from, const std::string& to) {
  if (std::rename(from.c_str(), to.c_str()) != 0) throw Failure(to);
  const size_t slash = to.find_last_of('/');
  // "save/a.json" gives "save/", and "/a.json" gives "/".
  const std::string folder = slash == std::string::npos ? "." : to.substr(0, slash + 1);
  const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) throw Failure(folder);
  // Some file systems cannot sync a folder, and keep a rename without it.
  const bool isSynced = fsync(descriptor) == 0 || errno == EINVAL;
  // Closing may change errno, which Failure reads for its message.
  const int error = errno;
  close(descriptor);
  errno = error;
  if (!isSynced) throw Failure(folder);
}

}  // namespace

std::optional<std::string> FileStorage::Read() {
  const File file = Open(path, "rb");
  if (!file && errno == ENOENT) return std::nullopt;
  if (!file) throw Failure(path);

  std::string text;
  std::array<char, 4096> block{};
  while (const size_t count = std::fread(block.data(), 1, block.size(), file.get())) {
    text.append(block.data(), count);
  }
  // A count of zero means the end or an error, and only this tells them apart.
  if (std::ferror(file.get())) throw Failure(path);
  return text;
}

void FileStorage::Write(const std::string& text) {
  const std::string draft = path + ".tmp";
  WriteToDisk(draft, text);
  Move(draft, path);
}

std::string FileStorage::SetAside() {
  std::string refuge =
      FreeDamagedName(path, [](const std::string& name) { return access(name.c_str(), F_OK) == 0; });
  Move(path, refuge);
  return refuge;
}

}  // namespace dizerod
