#include <gtest/gtest.h>

#include "platform/TextFormat.h"

namespace quobble {
namespace {

TEST(TextFormat, FormatsEachPlaceholderKind) {
  const Culture en = Culture::English();
  EXPECT_EQ(TextFormat::Format(en, "YOU HAVE {0}", {42}), "YOU HAVE 42");
  EXPECT_EQ(TextFormat::Format(en, "{0}", {0.1f}), "0.1");
  EXPECT_EQ(TextFormat::Format(en, "{0}", {2.5}), "2.5");
  EXPECT_EQ(TextFormat::Format(en, "{0}|{1}", {"a", std::string("b")}), "a|b");
  EXPECT_EQ(TextFormat::Format(en, "{0:N1}", {1234.56}), "1,234.6");
  EXPECT_EQ(TextFormat::Format(en, "{0:N0}", {2.5}), "3");  // half away from zero
  EXPECT_EQ(TextFormat::Format(en, "{0:N0}", {-2.5}), "-3");
  EXPECT_EQ(TextFormat::Format(en, "{0:N2}", {1234567}), "1,234,567.00");
  EXPECT_EQ(TextFormat::Format(en, "{0:D2}", {7}), "07");
  EXPECT_EQ(TextFormat::Format(en, "{0:D2}", {123}), "123");
  EXPECT_EQ(TextFormat::Format(en, "{0:D3}", {-7}), "-007");
  EXPECT_EQ(TextFormat::Format(en, "{0:#,#}", {1234567}), "1,234,567");
  EXPECT_EQ(TextFormat::Format(en, "[{0:#,#}]", {0}), "[]");
  EXPECT_EQ(TextFormat::Format(en, "{{{0}}}", {1}), "{1}");
  EXPECT_EQ(TextFormat::Format(en, "{1}{0}", {"x", "y"}), "yx");
  // Extreme values neither crash nor lose their magnitude.
  EXPECT_EQ(TextFormat::Format(en, "{0}", {1e300}).size(), 301u);
  EXPECT_EQ(TextFormat::Format(en, "{0:D2}", {1e30}), "9200000000000000000");
}

TEST(TextFormat, UnreadablePlaceholdersAreCopied) {
  const Culture en = Culture::English();
  EXPECT_EQ(TextFormat::Format(en, "{2} {x} {0:Q} {0", {1}), "{2} {x} {0:Q} {0");
  std::string error;
  EXPECT_TRUE(TextFormat::Check("{0:D2}d:{1:D2}h {{x}}", 2, error));
  EXPECT_FALSE(TextFormat::Check("{0:D2}d:{1:D2}h", 1, error));
  EXPECT_FALSE(TextFormat::Check("{0:Z}", 1, error));
  EXPECT_FALSE(TextFormat::Check("a } b", 1, error));
}

TEST(Culture, NumbersInGermanAndFrench) {
  EXPECT_EQ(TextFormat::Format(Culture("de_DE"), "{0:N1}", {1234.5}), "1.234,5");
  EXPECT_EQ(TextFormat::Format(Culture("de_DE"), "{0}", {0.5f}), "0,5");
  // French groups with a narrow no-break space.
  EXPECT_EQ(TextFormat::Format(Culture("fr_FR"), "{0:N1}", {1234.5}), "1\u202F234,5");
}

// Every format writes a number as the culture's own formatter does: its
// digits, minus sign and decimal mark, in every language.
TEST(Culture, EveryFormatWritesTheCulturesOwnDigits) {
  const Culture ar("ar");
  EXPECT_EQ(TextFormat::Format(ar, "{0}", {1234567}), "\u0661\u0662\u0663\u0664\u0665\u0666\u0667");
  EXPECT_EQ(TextFormat::Format(ar, "{0:D2}:{1:D2}", {2, 27}), "\u0660\u0662:\u0662\u0667");
  EXPECT_EQ(TextFormat::Format(ar, "{0}", {428.9f}), TextFormat::Format(ar, "{0:N1}", {428.9}));
  EXPECT_EQ(TextFormat::Format(ar, "+{0}x{1}", {10, 2}), "+\u0661\u0660x\u0662");
  for (std::size_t i = 0; !Culture::LanguageName(i).empty(); ++i) {
    const std::string language(Culture::LanguageName(i));
    SCOPED_TRACE(language);
    const Culture c(Culture::LocaleOfLanguage(language));
    EXPECT_EQ(TextFormat::Format(c, "{0}", {1234567890}), c.FormatNumber(1234567890.0, 0, false));
    EXPECT_EQ(TextFormat::Format(c, "{0}", {-5}), c.FormatNumber(-5.0, 0, false));
    EXPECT_EQ(TextFormat::Format(c, "{0}", {0.25f}), c.FormatNumber(0.25, 2, false));
    EXPECT_EQ(TextFormat::Format(c, "{0:D2}", {7}),
              c.FormatNumber(0.0, 0, false) + c.FormatNumber(7.0, 0, false));
    EXPECT_EQ(TextFormat::Format(c, "{0:#,#}", {1234}), TextFormat::Format(c, "{0:N0}", {1234}));
  }
}

TEST(Culture, DeviceLocaleFromLanguageNameOrEnvironment) {
  EXPECT_EQ(Culture::DeviceLocaleName("German"), "de");
  EXPECT_EQ(Culture::DeviceLocaleName("french"), "fr");
  EXPECT_EQ(Culture::DeviceLocaleName("pt_BR.UTF-8"), "pt_BR");
  EXPECT_EQ(Culture::DeviceLocaleName("Klingon!"), "en_US");
  EXPECT_EQ(Culture::LocaleOfLanguage("C"), "");
  EXPECT_EQ(Culture::LocaleOfLanguage("de_DE.UTF-8@euro"), "de_DE");
}

}  // namespace
}  // namespace quobble
