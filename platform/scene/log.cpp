/*
 * Sends log lines to one process-wide sink, which prints to standard error until it is replaced.
 * Both writes end in the three-argument one, which builds the entry. A capture swaps its own sink
 * in and restores the previous one when destroyed.
 */
#include "platform/scene/log.hpp"

#include <cstdio>

namespace orbitkit {
namespace {
const char* LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return "info";
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Error:
      return "error";
  }
  return "?";
}

Log::Sink& CurrentSink() {
  // Built on first use, so logging works even during static initialisation.
  static Log::Sink sink = [](const LogEntry& e) {
    if (e.context.empty())
      std::fprintf(stderr, "[%s] %s\n", LevelName(e.level), e.message.c_str());
    else
      std::fprintf(stderr, "[%s] %s: %s\n", LevelName(e.level), e.context.c_str(),
                   e.message.c_str());
  };
  return sink;
}
}  // namespace

void Log::Write(LogLevel level, std::string message) {
  Write(level, std::move(message), {});
}

void Log::Write(LogLevel level, std::string message, std::string context) {
  const LogEntry entry{level, std::move(message), std::move(context)};
  // An empty sink drops the line.
  if (CurrentSink()) CurrentSink()(entry);
}

Log::Sink Log::SetSink(Sink sink) {
  Sink previous = std::move(CurrentSink());
  CurrentSink() = std::move(sink);
  return previous;
}

LogCapture::LogCapture() {
  previous_ = Log::SetSink([this](const LogEntry& e) { entries_.push_back(e); });
}

LogCapture::~LogCapture() {
  // Nested captures must end in reverse order, or a destroyed one's sink is put back.
  Log::SetSink(std::move(previous_));
}

int LogCapture::Count(LogLevel level, std::string_view text) const {
  int n = 0;
  for (const LogEntry& e : entries_)
    if (e.level == level && e.message.find(text) != std::string::npos) ++n;
  return n;
}

}  // namespace orbitkit
