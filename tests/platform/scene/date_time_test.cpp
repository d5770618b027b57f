// The local date and time as text, both ways.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/scene/date_time.hpp"

namespace orbitkit {
namespace {

// Sets LC_ALL for the test's length.
class TimeLocaleTest : public ::testing::Test {
 protected:
  // The value is copied into a string before setenv runs, because setenv may invalidate the
  // pointer that getenv returned.
  TimeLocaleTest() {
    if (const char* v = std::getenv("LC_ALL")) saved_ = v;
    setenv("LC_ALL", "C", 1);
  }
  ~TimeLocaleTest() override {
    // A variable that was unset and one that was empty look the same here; both end up unset.
    if (saved_.empty())
      unsetenv("LC_ALL");
    else
      setenv("LC_ALL", saved_.c_str(), 1);
  }

 private:
  std::string saved_;
};

TEST_F(TimeLocaleTest, ThePlainLocaleWritesAFourDigitYearAndReadsItBack) {
  EXPECT_EQ(LocalDateTimePattern(), "%m/%d/%Y %H:%M:%S");
  const Clock::TimePoint t = Clock::TimePoint(std::chrono::seconds(1798761600)) +
                             std::chrono::milliseconds(90'750);  // the fraction is dropped
  const std::string text = FormatLocalDateTime(t);
  // Two-digit fields and a four-digit year: 10 characters of date, a space and 8 of time.
  EXPECT_EQ(text.size(), 19u);
  const auto read = ParseLocalDateTime("  " + text + " ");
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(*read, std::chrono::floor<std::chrono::seconds>(t));
}

TEST_F(TimeLocaleTest, TextThatIsNoDateAndTimeReadsAsNothing) {
  // The whole text must match: a missing time, trailing words and a month of 13 each give no
  // value.
  for (const char* text :
       {"", "yesterday", "01/02/2027", "01/02/2027 10:11:12 and more", "13/45/2027 10:11:12"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(ParseLocalDateTime(text).has_value());
  }
}

}  // namespace
}  // namespace orbitkit
