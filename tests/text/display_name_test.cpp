// File names on screen: last path part, made safe, shortened on whole characters.
#include "text/display_name.h"

#include <gtest/gtest.h>

namespace torvin {
namespace {

struct NameCase {
  const char* path;
  int maxColumns;
  Rendition rendition;
  std::string shown;
};

TEST(DisplayNameTest, Table) {
  const NameCase cases[] = {
      {"maze.mz", 19, Rendition::Utf8Narrow, "maze.mz"},
      {"/home/u/mazes/maze.mz", 19, Rendition::Utf8Narrow, "maze.mz"},
      {"c:\\map\\old.mz", 19, Rendition::Utf8Narrow, "old.mz"},
      {"dir/", 19, Rendition::Utf8Narrow, ""},
      {"nineteen_bytes_.mz1", 19, Rendition::Cp949, "nineteen_bytes_.mz1"},
      {"twenty_four_bytes_xxx.mz", 19, Rendition::Cp949, "twenty_four_bytes\xA1\xA6"},
      {"twenty_four_bytes_xxx.mz", 19, Rendition::Utf8Narrow, "twenty_four_bytes… "},
      {"twenty_four_bytes_xxx.mz", 19, Rendition::Utf8Wide, "twenty_four_bytes…"},
      // A two-column character straddling column 17 is left out whole.
      {"sixteen_bytes___\xB0\xA1xyz", 19, Rendition::Cp949, "sixteen_bytes___\xA1\xA6"},
      {"sixteen_bytes___한xyz", 19, Rendition::Utf8Narrow, "sixteen_bytes___… "},
      {"한국어한국어한국어한국어", 19, Rendition::Utf8Narrow, "한국어한국어한국… "},
      {"twenty_seven_bytes_name.mz1", 27, Rendition::Cp949, "twenty_seven_bytes_name.mz1"},
      {"thirty_ascii_bytes_in_the_name", 27, Rendition::Cp949, "thirty_ascii_bytes_in_the\xA1\xA6"},
      // Cut by columns, whatever the characters: emoji are two, zero-width characters
      // and combining marks none and stay with the character before them.
      {"🚀🚀🚀🚀🚀🚀🚀🚀🚀🚀🚀🚀🚀🚀🚀🚀🚀🚀🚀🚀🚀🚀🚀🚀🚀🚀🚀.mz", 27, Rendition::Utf8Narrow, "🚀🚀🚀🚀🚀🚀🚀🚀🚀🚀🚀🚀… "},
      {"⌚☔🛑🩰⌚☔🛑🩰⌚☔🛑🩰", 19, Rendition::Utf8Wide,
       "⌚☔🛑🩰⌚☔🛑🩰…"},
      {"a\u200b\u2060\ufeff\u202e\U000E0001\u1160b.mz", 19, Rendition::Utf8Narrow,
       "a\u200b\u2060\ufeff\u202e\U000E0001\u1160b.mz"},
      {"e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301", 5, Rendition::Utf8Narrow,
       "e\u0301e\u0301e\u0301… "},
      {"\u302a\u302a\u302ax", 1, Rendition::Utf8Narrow, "\u302a\u302a\u302ax"},
      // Nothing in a name may reach the terminal as a control.
      {"evil\x1b[2Jname", 19, Rendition::Utf8Narrow, "evil?[2Jname"},
      {"bad\xff\xc3utf8", 19, Rendition::Utf8Narrow, "bad??utf8"},
      {"c1\xc2\x9b", 19, Rendition::Utf8Narrow, "c1?"},
      {"tab\there", 19, Rendition::Cp949, "tab?here"},
  };
  for (const NameCase& c : cases) {
    EXPECT_EQ(displayName(c.path, c.maxColumns, c.rendition), c.shown) << c.path;
  }
}

}  // namespace
}  // namespace torvin
