/*
 * Writes and reads local times with one shared pattern. Each public function makes its own
 * TimeLocale, which picks the locale from the environment and frees it on return; the formatter
 * and the parser take both pattern and locale from it. Text is read with the pattern it was
 * written in only while the environment names the same locale.
 */
#include "platform/scene/date_time.hpp"

#include <langinfo.h>
#include <locale.h>

#include <cctype>
#include <cstdlib>
#include <ctime>

namespace orbitkit {
namespace {

constexpr const char* kInvariant = "%m/%d/%Y %H:%M:%S";

std::string_view TimeLocaleName() {
  for (const char* variable : {"LC_ALL", "LC_TIME", "LANG"})
    if (const char* v = std::getenv(variable); v != nullptr && *v != '\0') return v;
  return "C";
}

bool IsPlainLocale(std::string_view name) {
  // The prefix catches names such as C.UTF-8.
  return name == "C" || name == "POSIX" || name.starts_with("C.");
}

// The user's LC_TIME locale, or nullptr for the invariant form. Made for each call: the
// environment may change between runs of a test.
class TimeLocale {
 public:
  TimeLocale() {
    const std::string name(TimeLocaleName());
    // newlocale returns a null locale on failure, which leaves the invariant pattern in use.
    if (!IsPlainLocale(name)) locale_ = newlocale(LC_TIME_MASK, name.c_str(), locale_t{});
  }
  ~TimeLocale() {
    if (locale_ != locale_t{}) freelocale(locale_);
  }
  // A copy would free the same locale twice.
  TimeLocale(const TimeLocale&) = delete;
  TimeLocale& operator=(const TimeLocale&) = delete;

  locale_t Get() const { return locale_; }
  std::string Pattern() const {
    if (locale_ == locale_t{}) return kInvariant;
    return std::string(nl_langinfo_l(D_FMT, locale_)) + " " + nl_langinfo_l(T_FMT, locale_);
  }

 private:
  locale_t locale_{};
};

}  // namespace

std::string LocalDateTimePattern() {
  return TimeLocale().Pattern();
}

std::string FormatLocalDateTime(Clock::TimePoint time) {
  const TimeLocale locale;
  // floor also rounds down before the epoch: -0.5 s becomes -1, where a cast would give 0.
  const std::time_t seconds =
      std::chrono::system_clock::to_time_t(std::chrono::floor<std::chrono::seconds>(time));
  std::tm local{};
  localtime_r(&seconds, &local);
  char text[128];
  const std::string pattern = locale.Pattern();
  const std::size_t n = locale.Get() != locale_t{}
                            ? strftime_l(text, sizeof text, pattern.c_str(), &local, locale.Get())
                            : std::strftime(text, sizeof text, pattern.c_str(), &local);
  // strftime gives 0 when the text doesn't fit, and the result is then empty.
  return std::string(text, n);
}

std::optional<Clock::TimePoint> ParseLocalDateTime(std::string_view text) {
  const TimeLocale locale;
  // strptime needs a terminated string, which a string_view doesn't promise; end points into this
  // copy.
  const std::string copy(text);
  const std::string pattern = locale.Pattern();
  std::tm local{};
  const char* end = locale.Get() != locale_t{}
                        ? strptime_l(copy.c_str(), pattern.c_str(), &local, locale.Get())
                        : strptime(copy.c_str(), pattern.c_str(), &local);
  if (end == nullptr) return std::nullopt;
  while (std::isspace(static_cast<unsigned char>(*end)))
    ++end;
  if (*end != '\0') return std::nullopt;
  local.tm_isdst = -1;  // let the time zone say whether daylight saving time was in force
  const std::time_t seconds = std::mktime(&local);
  if (seconds == static_cast<std::time_t>(-1)) return std::nullopt;
  return std::chrono::system_clock::from_time_t(seconds);
}

}  // namespace orbitkit
