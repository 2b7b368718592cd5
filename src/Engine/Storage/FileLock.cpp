#include "Engine/Storage/FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "Engine/Core/Error.h"

namespace dizerod {

std::optional<FileLock> FileLock::TryTake(const std::string& path) {
  // Without O_CLOEXEC, a browser opened from the game would hold the lock long after the game ended.
  FileLock lock(open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644));
  // A folder that has become read-only still has the file of an earlier start, and a lock on it.
  if (lock.descriptor < 0) {
    const int error = errno;
    lock.descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    errno = error;
  }
  if (lock.descriptor < 0) throw Error("{}: {}", path, std::strerror(errno));
  if (flock(lock.descriptor, LOCK_EX | LOCK_NB) == 0) return lock;
  if (errno == EWOULDBLOCK) return std::nullopt;
  throw Error("{}: {}", path, std::strerror(errno));
}

FileLock::~FileLock() {
  if (descriptor >= 0) close(descriptor);
}

}  // namespace dizerod
