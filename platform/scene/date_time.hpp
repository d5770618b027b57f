#pragma once
// The local date and time as text, in the user's regional format: the short date, a space, then
// the time to whole seconds, as the LC_TIME locale (LC_ALL, else LC_TIME, else LANG) writes them
// (its D_FMT and T_FMT). The C and POSIX locales, and a locale that isn't installed, use the
// invariant form "%m/%d/%Y %H:%M:%S" (their own short date has a two-digit year). Reading takes
// the same form back; a difference between two readings is one between absolute instants, so a
// change of daylight saving time between them adds no hour.
//
// Times come from Time::Now() (time.hpp), which the manual clock drives in headless runs.

#include <optional>
#include <string>
#include <string_view>

#include "platform/scene/time.hpp"

namespace orbitkit {

// The pattern in use (strftime conversions).
std::string LocalDateTimePattern();
// `time` in local time, in that pattern (the fraction of a second is dropped).
std::string FormatLocalDateTime(Clock::TimePoint time);
// The instant `text` names in that pattern, or nullopt when it doesn't read as one (leading and
// trailing spaces are allowed).
std::optional<Clock::TimePoint> ParseLocalDateTime(std::string_view text);

}  // namespace orbitkit
