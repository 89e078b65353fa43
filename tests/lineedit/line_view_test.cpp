// Drawing the typed line: the exact bytes of a redraw across the wrap, and wide characters at the
// edge.
#include "lineedit/line_view.h"

#include <gtest/gtest.h>

#include <string>

namespace torvin {
namespace {

// A 10-column terminal, a 6-column prompt: "abcdefgh" takes columns 6 to 9 of the
// prompt's line and 0 to 3 of the next.
TEST(LineViewTest, GoldenRedrawOfAWrappingLine) {
  LineView view(6, Rendition::Utf8Narrow);
  // Cursor at the end: the text, then back nowhere.
  EXPECT_EQ(view.redraw("abcdefgh", 8, 10), "\r\x1b[6Cabcdefgh\x1b[J\r\x1b[4C");
  // From the second line: up to the prompt's line; the cursor goes back before "b".
  EXPECT_EQ(view.redraw("abcdefgh", 1, 10), "\x1b[1A\r\x1b[6Cabcdefgh\x1b[J\x1b[1A\r\x1b[7C");
  // A shorter line clears what the longer one left; the cursor was on the first line.
  EXPECT_EQ(view.redraw("abc", 3, 10), "\r\x1b[6Cabc\x1b[J\r\x1b[9C");
}

TEST(LineViewTest, ALineEndingAtTheEdgeMovesToTheNextLine) {
  LineView view(6, Rendition::Utf8Narrow);
  EXPECT_EQ(view.redraw("abcd", 4, 10), "\r\x1b[6Cabcd\r\n\x1b[J\r");
  EXPECT_EQ(view.redraw("abcd", 0, 10), "\x1b[1A\r\x1b[6Cabcd\r\n\x1b[J\x1b[1A\r\x1b[6C");
}

TEST(LineViewTest, AWideCharacterThatWouldStraddleTheEdgeStartsTheNextLine) {
  LineView view(7, Rendition::Utf8Narrow);
  // "ab" fill columns 7 and 8; "한" does not fit in column 9 and goes below.
  EXPECT_EQ(view.redraw("ab한c", 2, 10), "\r\x1b[7Cab 한c\x1b[J\r");
}

TEST(LineViewTest, EmojiTakeTwoColumnsAndZeroWidthCharactersNone) {
  LineView view(7, Rendition::Utf8Narrow);
  // The rocket does not fit in column 9; the joiner after it takes no column.
  EXPECT_EQ(view.redraw("ab🚀\u200dc", 10, 10), "\r\x1b[7Cab 🚀\u200dc\x1b[J\r\x1b[3C");
  // A mark after the last column is drawn over the character in it: the line ends there.
  LineView edge(8, Rendition::Utf8Narrow);
  EXPECT_EQ(edge.redraw("ab\u0301", 4, 10), "\r\x1b[8Cab\u0301\r\n\x1b[J\r");
}

TEST(LineViewTest, BrokenBytesAreDrawnAsQuestionMarksAndFinishEndsTheLine) {
  LineView view(2, Rendition::Cp949);
  EXPECT_EQ(LineView::shown("a\x80\xb0\xa1\x1b", Rendition::Cp949), "a?\xb0\xa1?");
  EXPECT_EQ(view.finish("a\x80", 80), "\r\x1b[2Ca?\x1b[J\r\x1b[4C\r\n");
}

}  // namespace
}  // namespace torvin
