// Reading JSON without a tree: the same texts accepted and the same numbers as
// a tree parser gives, the limits on every value, and messages that say where.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/JsonCursor.h"

namespace quobble {
namespace {

constexpr JsonCursor::Limits kGenerous{64, 1000, std::numeric_limits<double>::max()};

bool Accepts(const std::string& text, JsonCursor::Limits limits = kGenerous) {
  try {
    JsonCursor in(text, limits);
    in.Skip();
    in.End();
    return true;
  } catch (const JsonCursor::Error&) {
    return false;
  }
}

std::string Refusal(const std::string& text, JsonCursor::Limits limits) {
  try {
    JsonCursor in(text, limits);
    in.Skip();
    in.End();
  } catch (const JsonCursor::Error& e) {
    return e.what();
  }
  return "";
}

TEST(JsonCursor, AcceptsExactlyTheTextsATreeParserAccepts) {
  const std::vector<std::string> texts = {
      R"({"a": [1, -2.5e3, true, false, null, "x"], "b": {}})", "[]", " \n\t[ ] ", "0",
      "\xEF\xBB\xBF[1]",  // a byte order mark
      R"("\" \\ \/ \b \f \n \r \t \u00e9 \ud83d\ude00")",
      "\"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80\"",
      // refused:
      "", "   ", "[1,]", "{,}", R"({"a" 1})", R"({"a": 1,})", "[1 2]", "[1] [2]", "tru", "nul",
      "01", "-", "1.", ".5", "1e", "1e+", "+1", "0x10", "1.5e3.2", "NaN", "[1", R"({"a": )",
      R"("\x")", R"("\u12")", R"("\ud83d")", R"("\ude00")", R"("\ud83d\u0041")",
      std::string("\"a") + char(0x01) + "\"", "\"\xC0\x80\"", "\"\xE0\x80\x80\"",
      "\"\xED\xA0\x80\"", "\"\xF4\x90\x80\x80\"", "\"\xC3\"", "\"\x80\"", "\"\xFF\"",
      "\xEF\xBB[1]"};
  for (const std::string& text : texts)
    EXPECT_EQ(Accepts(text), nlohmann::json::accept(text)) << text;
}

std::uint64_t Bits(double d) {
  std::uint64_t u;
  std::memcpy(&u, &d, sizeof u);
  return u;
}

TEST(JsonCursor, NumbersAreTheDoublesATreeParserHolds) {
  const char* numbers[] = {"0",
                           "-0",
                           "-0.0",
                           "0.4253",
                           "-0.198",
                           "0.1",
                           "0.30000000000000004",
                           "999999.999999999",
                           "123456789012345678",
                           "1234567890123456789",
                           "9999999999999999999",  // one digit past what fits as it is read
                           "-99999999999999999999.5",
                           "1234567890.12345678",
                           "0.000000000000000000000001",
                           "2.5e3",
                           "1E-7",
                           "4.9406564584124654e-324",
                           "1.7976931348623157e308"};
  for (const char* text : numbers) {
    JsonCursor in(text, kGenerous);
    const double read = in.ReadNumber().value;
    const nlohmann::json tree = nlohmann::json::parse(text);
    EXPECT_EQ(Bits(read), Bits(tree.get<double>())) << text;
    EXPECT_EQ(static_cast<float>(read), tree.get<float>()) << text;
  }
}

TEST(JsonCursor, LimitsHoldForEveryValueReadOrSkipped) {
  const JsonCursor::Limits limits{3, 4, 100.0};
  const struct {
    std::string text;
    const char* refusal;  // empty: accepted
  } cases[] = {
      {R"({"a": [[1]]})", ""},
      {R"({"a": [[[1]]]})", "nested deeper than 3 levels"},
      {R"({"a": "[[[[[[{{{"})", ""},
      {"[1, 2, 3, 4]", ""},
      {"[1, 2, 3, 4, 5]", "more than 4 entries"},
      {R"({"a": 1, "b": 2, "c": 3, "d": 4, "e": 5})", "more than 4 entries"},
      {"[-100, 100.0]", ""},
      {R"({"skipped": [1e30]})", "the number 1e30 is beyond ±100"},
      {"[100.000001]", "beyond"},
      {"[1e400]", "beyond"},
      {"[1, 2", "the text ends inside a value"},
      {"[1] x", "more follows the value"},
      {std::string("[1]") + '\0' + "[2]", "more follows the value"},  // not the end of the text
  };
  for (const auto& c : cases) {
    const std::string refusal = Refusal(c.text, limits);
    if (*c.refusal == '\0')
      EXPECT_EQ(refusal, "") << c.text;
    else
      EXPECT_NE(refusal.find(c.refusal), std::string::npos) << c.text << ": " << refusal;
  }
}

TEST(JsonCursor, ReadsMembersInPlaceAndSaysWhereAValueIsWrong) {
  const std::string text = "{\"n\\u0061me\": {\"inner\": [1, 2]},\n \"list\": [\"x\", 3]}";
  JsonCursor in(text, kGenerous);
  std::vector<std::string> seen;
  std::string message;
  try {
    in.Object([&](std::string_view key) {
      if (key == "list") {
        in.Array([&] { seen.push_back(in.String()); });
        return;
      }
      in.Object([&](std::string_view inner) {
        seen.push_back(std::string(inner));
        in.Skip();
      });
      seen.push_back(std::string(key));  // an escaped key stays whole while its value is read
    });
  } catch (const JsonCursor::Error& e) {
    message = e.what();
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"inner", "name", "x"}));
  EXPECT_EQ(message, "\"list\": a number where a string belongs (line 2)");
}

}  // namespace
}  // namespace quobble
