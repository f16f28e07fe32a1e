/*
 * Checks how TextDataFile turns JSON into a TextData record and back. The built-in English record
 * is the fallback: whatever a file leaves out or gets wrong keeps its English text, so Read hands
 * back a full record even for broken input. The captured log tells the cases apart, since a
 * missing key raises no error but a bad one does. The last tests cover writing, the field table
 * and the counting of placeholders.
 */
#include <gtest/gtest.h>

#include "localization/TextDataFile.h"
#include "platform/Log.h"

namespace quobble {
namespace {

TEST(TextDataFile, AFileWithOneKeyTranslatesOnlyThatKey) {
  LogCapture log;
  const TextData texts = TextDataFile::Read(R"({"tapToStart": "TIPPEN ZUM STARTEN"})", "test");
  EXPECT_EQ(texts.tapToStart, "TIPPEN ZUM STARTEN");
  EXPECT_EQ(texts.holdLeft, TextData{}.holdLeft);
  EXPECT_EQ(texts.dead, TextData{}.dead);
  EXPECT_EQ(log.CountOf(LogType::Error), 0u);
}

TEST(TextDataFile, AFileThatDoesNotParseLeavesEveryTextEnglish) {
  // A parser that recurses once per bracket could run out of stack at this depth, so the nesting
  // has to be refused as an ordinary error.
  const std::string deep =
      "{\"dead\": " + std::string(100000, '[') + std::string(100000, ']') + "}";
  // The part before the NUL is a complete JSON object, so only a reader that goes by the string's
  // full length notices the junk.
  const std::string afterNul = std::string("{\"tapToStart\": \"TIPPEN\"}") + '\0' + "junk";
  // Valid JSON is not enough: an array, a string or null at the top level is refused just like a
  // cut-off file.
  for (const std::string& json :
       {std::string("{\"tapToStart\": \"TIPPEN"), std::string(), std::string("[\"a\"]"),
        std::string("\"text\""), std::string("null"), deep, afterNul}) {
    LogCapture log;
    const TextData texts = TextDataFile::Read(json, "text_German.json");
    EXPECT_EQ(texts.tapToStart, "TAP TO START") << json.substr(0, 40);
    // One error for the whole file, not one for each field that stays English.
    EXPECT_EQ(log.CountOf(LogType::Error), 1u) << json.substr(0, 40);
    EXPECT_TRUE(log.Contains("text_German.json")) << json.substr(0, 40);
  }
}

// Each bad member costs its own key only; the sound ones next to it load.
TEST(TextDataFile, ABadMemberKeepsOnlyItsKeyEnglish) {
  LogCapture log;
  const TextData texts = TextDataFile::Read(R"({
    "tapToStart": 5,
    "holdLeft": "LANGSAMER",
    "dead": "OH NEIN!",
    "alive_close": [],
    "alive_normal": ["JA!", 3],
    "skin_currentCurrency": "DU HAST {1}",
    "skin_dist": "DU BIST {0} GELAUFEN",
    "statSuffix_timeFormat_ms": "{0:D2}:{1:X}",
    "statSuffix_timeFormat_s": "{0:D2} s",
    "titleX": null,
    "noSuchKey": "ignored",
    "holdRight": ")" + std::string(TextDataFile::kMaxTextBytes + 1, 'X') +
                                                R"("
  })",
                                            "test");
  const TextData english;
  EXPECT_EQ(texts.tapToStart, english.tapToStart);
  EXPECT_EQ(texts.holdLeft, "LANGSAMER");
  EXPECT_EQ(texts.dead, english.dead);
  EXPECT_EQ(texts.alive_close, english.alive_close);
  // A single wrong element, the 3, costs the whole list, so "JA!" is dropped with it.
  EXPECT_EQ(texts.alive_normal, english.alive_normal);
  // The German text asks for {1}, an argument the English text does not supply.
  EXPECT_EQ(texts.skin_currentCurrency, english.skin_currentCurrency);
  EXPECT_EQ(texts.skin_dist, "DU BIST {0} GELAUFEN");
  EXPECT_EQ(texts.statSuffix_timeFormat_ms, english.statSuffix_timeFormat_ms);
  EXPECT_EQ(texts.statSuffix_timeFormat_s, "{0:D2} s");
  EXPECT_EQ(texts.titleX, english.titleX);
  EXPECT_EQ(texts.holdRight, english.holdRight);
  // The eight are tapToStart, dead, alive_close, alive_normal, skin_currentCurrency,
  // statSuffix_timeFormat_ms, titleX and holdRight, which is one byte or more over the limit. The
  // unknown key is the single warning.
  EXPECT_EQ(log.CountOf(LogType::Error), 8u);
  EXPECT_EQ(log.CountOf(LogType::Warning), 1u);
  EXPECT_TRUE(log.Contains("'skin_currentCurrency'"));
}

TEST(TextDataFile, WrittenFileReadsBackToTheSameRecord) {
  TextData texts;
  texts.tapToStart = "APPUIE POUR JOUER";
  // A non-ASCII letter and quotation marks, which the writer must encode so that they survive the
  // way back.
  texts.dead = {"A\u00cfE !", "\"quoted\""};
  const std::string written = TextDataFile::Write(texts);
  LogCapture log;
  const TextData read = TextDataFile::Read(written, "written");
  EXPECT_EQ(log.Entries().size(), 0u);
  for (const TextData::Field& field : TextData::Fields())
    std::visit([&](auto member) { EXPECT_EQ(read.*member, texts.*member) << field.key; },
               field.member);
  // Pins the layout: two spaces of indent, and start3 first, so the keys are not sorted by name.
  EXPECT_EQ(written.substr(0, 16), "{\n  \"start3\": \"3");
}

TEST(TextDataFile, EveryKeyIsAFieldOnce) {
  EXPECT_EQ(TextData::Find("powerup_fullstop_n")->key, std::string("powerup_fullstop_n"));
  EXPECT_EQ(TextData::Find("noSuchKey"), nullptr);
  // Compares addresses, not names: if two entries shared a key, Find would return the same one for
  // both and the other would fail.
  for (const TextData::Field& field : TextData::Fields())
    EXPECT_EQ(TextData::Find(field.key), &field) << field.key;
  EXPECT_EQ(TextDataFile::ArgumentCount("{0:D2}d:{1:D2}h:{2:D2}m:{3:D2}s"), 4);
  EXPECT_EQ(TextDataFile::ArgumentCount("GO!"), 0);
}

}  // namespace
}  // namespace quobble
