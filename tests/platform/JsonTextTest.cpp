#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/JsonText.h"

namespace quobble {
namespace {

TEST(JsonText, AcceptsOnlyAWholeValueWithinItsNesting) {
  struct Case {
    std::string text;
    bool accepted;
  };
  const std::vector<Case> cases = {
      {R"({"a":[1,{"b":2}]})", true},     // depth 3
      {R"({"a":[1,[[2]]]})", false},      // depth 4
      {R"({"a":"[[[[[[\"{{{{"})", true},  // brackets inside a text do not nest
      {" [1, 2] \n", true},               // white space around the value
      {R"([1] [2])", false},              // a second value
      {std::string("[1]") + '\0' + "x", false},
      {std::string(200000, '['), false},  // refused before the parser sees it
      {"[1,", false},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_EQ(JsonText::Parse(c.text, 3, error).has_value(), c.accepted) << c.text.substr(0, 40);
    EXPECT_EQ(error.empty(), c.accepted) << error;
  }
}

}  // namespace
}  // namespace quobble
