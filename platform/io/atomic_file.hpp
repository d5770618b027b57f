#pragma once
// Replacing a file so that an interrupted write (a crash, a kill, a full disk) leaves the old
// contents readable: the new contents go to a temporary file in the same folder, are flushed
// and synced to disk, and the temporary file is then renamed over the old one.

#include <filesystem>
#include <string_view>

namespace orbitkit {

// Creates the folder if needed. Throws std::system_error (naming the file) on failure; the old
// file is then untouched and the temporary file removed.
void WriteFileAtomically(const std::filesystem::path& file, std::string_view contents);

}  // namespace orbitkit
