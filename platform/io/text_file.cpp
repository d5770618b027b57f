#include "platform/io/text_file.hpp"

#include <fstream>
#include <sstream>

#include <fmt/format.h>

namespace orbitkit {
namespace {

// Why `file` can't be read as text, or empty when it is a regular file.
std::string NotARegularFile(const std::filesystem::path& file, std::string_view kind) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::file_status status = fs::status(file, ec);
  switch (status.type()) {
    case fs::file_type::regular:
      return {};
    case fs::file_type::not_found:
      return "no such file";
    case fs::file_type::directory:
      return fmt::format("a folder, not a {}", kind);
    case fs::file_type::fifo:
      return fmt::format("a FIFO (named pipe), not a {}", kind);
    case fs::file_type::socket:
      return fmt::format("a socket, not a {}", kind);
    case fs::file_type::block:
    case fs::file_type::character:
      return fmt::format("a device, not a {}", kind);
    default:
      return ec ? "the file can't be read: " + ec.message() : "not a regular file";
  }
}

}  // namespace

std::optional<std::string> ReadTextFile(const std::filesystem::path& file, SceneProblem& problem,
                                        std::string_view kind) {
  if (std::string why = NotARegularFile(file, kind); !why.empty()) {
    problem = SceneProblem{file.string(), "", std::move(why)};
    return std::nullopt;
  }
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  if (in) text << in.rdbuf();
  if (!in || in.bad()) {
    problem = SceneProblem{file.string(), "", "the file can't be read"};
    return std::nullopt;
  }
  return text.str();
}

}  // namespace orbitkit
