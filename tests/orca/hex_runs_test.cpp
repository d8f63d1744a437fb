// The $$HEX runs of ANSI exports: well-formed runs become their characters, anything else
// stays byte for byte.

#include "orca/hex_runs.h"

#include <gtest/gtest.h>

#include <string>

namespace tavimor::orca {
namespace {

TEST(HexRuns, WellFormedRunsBecomeTheirCharactersAndMalformedOnesStayAsTheyAre) {
  struct Case {
    const char* what;
    std::string text;
    std::string decoded;
  } cases[] = {
      {"no run", "if a > b then return", "if a > b then return"},
      {"a no-break space", "succeeds and$$HEX1$$a000$$ENDHEX$$-1", "succeeds and\u00a0-1"},
      {"several units, upper-case digits", "$$HEX3$$2B04A0003504$$ENDHEX$$", "\u042b\u00a0\u0435"},
      {"a surrogate pair", "x$$HEX2$$3dd800de$$ENDHEX$$y", "x\U0001F600y"},
      {"two runs", "$$HEX1$$ac20$$ENDHEX$$ and $$HEX1$$1404$$ENDHEX$$", "\u20ac and \u0414"},
      {"a count too large", "a$$HEX2$$a000$$ENDHEX$$b", "a$$HEX2$$a000$$ENDHEX$$b"},
      {"a count too small", "a$$HEX1$$a000a000$$ENDHEX$$b", "a$$HEX1$$a000a000$$ENDHEX$$b"},
      {"odd digits", "$$HEX1$$a00$$ENDHEX$$", "$$HEX1$$a00$$ENDHEX$$"},
      {"no hex digit", "$$HEX1$$a0g0$$ENDHEX$$", "$$HEX1$$a0g0$$ENDHEX$$"},
      {"no end marker", "$$HEX1$$a000 and so on", "$$HEX1$$a000 and so on"},
      {"no count", "$$HEX$$a000$$ENDHEX$$", "$$HEX$$a000$$ENDHEX$$"},
      {"a zero count", "$$HEX0$$$$ENDHEX$$", "$$HEX0$$$$ENDHEX$$"},
      {"a huge count", "$$HEX99999999999$$a000$$ENDHEX$$", "$$HEX99999999999$$a000$$ENDHEX$$"},
      {"U+0000", "$$HEX1$$0000$$ENDHEX$$", "$$HEX1$$0000$$ENDHEX$$"},
      {"half a surrogate pair", "$$HEX1$$3dd8$$ENDHEX$$", "$$HEX1$$3dd8$$ENDHEX$$"},
      {"a bad run before a good one", "$$HEX2$$a000$$ENDHEX$$$$HEX1$$a000$$ENDHEX$$", "$$HEX2$$a000$$ENDHEX$$\u00a0"},
      {"cut at the end", "text $$HEX1", "text $$HEX1"},
  };
  for (const Case& c : cases) EXPECT_EQ(decodeHexRuns(c.text), c.decoded) << c.what;
}

}  // namespace
}  // namespace tavimor::orca
