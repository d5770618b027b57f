/*
 * Fills a temporary file through a raw descriptor, moves it over the target and turns failed
 * system calls into exceptions through Fail. The order is write, fsync, close, rename, then a sync
 * of the folder. The target's name isn't touched before the rename, so a failure up to there has
 * just the temporary file to clean up.
 */
#include "platform/io/atomic_file.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>
#include <vector>

namespace orbitkit {
namespace {
[[noreturn]] void Fail(const std::string& what, const std::filesystem::path& file, int error) {
  throw std::system_error(error, std::generic_category(), what + " " + file.string());
}
}  // namespace

void WriteFileAtomically(const std::filesystem::path& file, std::string_view contents) {
  const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) Fail("can't create the folder of", file, ec.value());

  // rename can't cross file systems, hence the same folder. mkstemp fills in the six X's: "a.json"
  // becomes something like "a.json.tmp-k3Pq9Z".
  std::string pattern = (folder / (file.filename().string() + ".tmp-XXXXXX")).string();
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  const int fd = ::mkstemp(name.data());  // mode 0600
  if (fd < 0) Fail("can't create a temporary file for", file, errno);
  const std::string temp(name.data());

  auto abandon = [&](const char* what) {
    // Saved first, because close and unlink may overwrite errno.
    const int error = errno;
    ::close(fd);
    ::unlink(temp.c_str());
    Fail(what, file, error);
  };
  std::size_t written = 0;
  while (written < contents.size()) {
    const ssize_t n = ::write(fd, contents.data() + written, contents.size() - written);
    // Interrupted before any byte was written, so the same range is tried again.
    if (n < 0 && errno == EINTR) continue;
    // A zero return sets no errno; without this the error would carry a stale code.
    if (n == 0) errno = EIO;
    if (n <= 0) abandon("can't write");
    written += static_cast<std::size_t>(n);
  }
  if (::fsync(fd) != 0) abandon("can't sync");
  // Not through abandon, which would close the descriptor a second time.
  if (::close(fd) != 0) {
    const int error = errno;
    ::unlink(temp.c_str());
    Fail("can't close", file, error);
  }
  if (::rename(temp.c_str(), file.c_str()) != 0) {
    const int error = errno;
    ::unlink(temp.c_str());
    Fail("can't replace", file, error);
  }
  // Make the rename itself durable.
  const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  // Best effort: the new contents are already in place, so a failure here isn't reported.
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
}

}  // namespace orbitkit
